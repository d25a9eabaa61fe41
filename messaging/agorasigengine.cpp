/*
 * Stands between the GUI and a SignalingClient that lives on a thread of its own. Requests are
 * passed to the client straight from the calling thread; its events are handled on its thread,
 * queued by deliver() and emitted by deliverSome() on this object's thread. login() stores the
 * channel before it asks the client, since onLoginSuccess() joins that channel from the other
 * thread. The channel and the event queue are shared and have a lock each, while the message
 * descriptions have none and belong to this object's thread. Without a client, requests reach
 * nobody, but the descriptions still work.
 */
#include "agorasigengine.h"

#include "installationsettings.h"
#include "qsigthread.h"
#include "signalingclient.h"
#include "signalingtoken.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QMutexLocker>

Q_LOGGING_CATEGORY(lcSigEngine, "movra.signaling")

namespace {

// One line per message, off unless asked for (QT_LOGGING_RULES), since a
// fleet sends many. Message texts carry bind passwords and face data: a line
// names the peer, the id and the size only, each cut short, and never parses
// the text.
Q_LOGGING_CATEGORY(lcSigMessages, "movra.signaling.messages", QtInfoMsg)

constexpr int loggedChars = 64;

QString shortText(const QString &text)
{
    // A text of 70 characters is logged as its first 64 and three dots.
    return text.size() <= loggedChars ? text : text.left(loggedChars) + QStringLiteral("...");
}

// Our service has no numeric user ids; 0 means "not known", as the pages expect
// until a robot reports its media id.
constexpr uint noUid = 0;

} // namespace

AgoraSigEngine *AgoraSigEngine::getInstance()
{
    // Made at the first call, with the settings of that moment. The thread of that call becomes
    // the one that receives the signals, so it has to be the GUI thread.
    static AgoraSigEngine *instance = new AgoraSigEngine(createSignalingClient(installationServer()));
    return instance;
}

// Takes ownership of client, which the destructor deletes. A null client is accepted and leaves
// the thread unstarted.
AgoraSigEngine::AgoraSigEngine(SignalingClient *client, QObject *parent)
    : QObject(parent)
    , m_thread(new QSigThread(this))
    , m_client(client)
{
    m_clock.start();
    m_expiry.setSingleShot(true);
    connect(&m_expiry, &QTimer::timeout, this, &AgoraSigEngine::expireDescriptions);
    if (!m_client) {
        qCCritical(lcSigEngine) << "AgoraSigEngine" << "agoraApi:" << nullptr;
        return;
    }
    // Qt does not move an object that has a parent to another thread.
    m_client->setParent(nullptr);
    m_client->moveToThread(m_thread);
    installCallbacks();
}

AgoraSigEngine::~AgoraSigEngine()
{
    qCDebug(lcSigEngine) << "~AgoraSigEngine";
    if (m_client) {
        // No event may reach this object any more.
        m_client->disconnect(this);
        m_client->channelLeave(currentChannel());
        m_client->logout();
        // A QObject has to be deleted on the thread it lives on while that thread runs, so the
        // destructor waits for the deletion there; running on the client's thread itself, it would
        // wait forever. With the thread stopped, no event loop would answer a blocking call, so
        // the client is deleted directly. The lambda takes a local pointer because the member is
        // cleared first.
        SignalingClient *client = m_client;
        m_client = nullptr;
        // The leave and logout above run first, on the client's own thread.
        if (m_thread->isRunning())
            QMetaObject::invokeMethod(client, [client] { delete client; }, Qt::BlockingQueuedConnection);
        else
            delete client;
    }
    m_thread->quit();
    // Destroying a QThread that still runs aborts the program, so its end is awaited.
    m_thread->wait();
    delete m_thread;
}

// The client's events run on its thread; these handlers log there and hand
// the signals to the GUI thread in the order reported.
void AgoraSigEngine::installCallbacks()
{
    // This object lives on another thread than the client, so Qt's default connection would queue
    // each handler by itself, past the batches of deliver(). Being direct, the handlers run on the
    // client's thread and may touch only what a lock guards.
    const auto direct = Qt::DirectConnection;
    connect(m_client, &SignalingClient::loginSuccess, this, [this] { onLoginSuccess(noUid, 0); }, direct);
    connect(m_client, &SignalingClient::logouted, this, [this](int ecode) {
        qCDebug(lcSigEngine) << "onLogout" << "ecode:" << ecode;
        deliver([=] { emit logouted(ecode); });
    }, direct);
    connect(m_client, &SignalingClient::loginFailed, this, [this](int ecode) {
        qCCritical(lcSigEngine) << "onLoginFailed" << "ecode:" << ecode;
        deliver([=] { emit loginFailed(ecode); });
    }, direct);
    connect(m_client, &SignalingClient::serverProbed, this, [this](bool reachable) {
        deliver([=] { emit serverProbed(reachable); });
    }, direct);
    connect(m_client, &SignalingClient::channelJoined, this, [this](const QString &channel) {
        qCDebug(lcSigEngine) << "onChannelJoined" << "channelID:" << channel;
        // The client's string is passed by reference and may be gone when the event runs; [=]
        // keeps a copy.
        deliver([=] { emit channelJoined(channel); });
    }, direct);
    connect(m_client, &SignalingClient::channelJoinFailed, this, [this](const QString &channel, int ecode) {
        qCCritical(lcSigEngine) << "onChannelJoinFailed" << "channelID:" << channel << ", ecode:" << ecode;
        deliver([=] { emit channelJoinFailed(channel, ecode); });
    }, direct);
    connect(m_client, &SignalingClient::channelLeaved, this, [this](const QString &channel, int ecode) {
        qCDebug(lcSigEngine) << "onChannelLeaved" << "channelID:" << channel << ", ecode:" << ecode;
        deliver([=] { emit channelLeaved(channel, ecode); });
    }, direct);
    connect(m_client, &SignalingClient::channelUserJoined, this, [this](const QString &account) {
        qCDebug(lcSigEngine) << "onChannelUserJoined" << "sn:" << account;
        deliver([=] { emit channelUserJoined(account, noUid); });
    }, direct);
    connect(m_client, &SignalingClient::channelUserLeaved, this, [this](const QString &account) {
        qCDebug(lcSigEngine) << "onChannelUserLeaved" << "sn:" << account;
        deliver([=] { emit channelUserLeaved(account, noUid); });
    }, direct);
    connect(m_client, &SignalingClient::channelUserList, this, [this](const QStringList &accounts) {
        // One "0" for each account, so that both lists have the same length and match by index.
        QStringList uids;
        for (int i = 0; i < accounts.size(); ++i)
            uids.append(QString::number(noUid));
        qCDebug(lcSigEngine) << "onChannelUserList" << "UserList:" << accounts;
        qCDebug(lcSigEngine) << "onChannelUserList" << "uidList:" << uids;
        deliver([=] { emit channelUserList(accounts, uids); });
    }, direct);
    connect(m_client, &SignalingClient::messageSendError, this, [this](const QString &msgID, int ecode) {
        qCCritical(lcSigEngine) << "onMessageSendError" << "messageID:" << shortText(msgID) << ", ecode:" << ecode;
        deliver([=] { emit messageSendError(msgID, ecode); });
        forgetWhenHandled(msgID);
    }, direct);
    connect(m_client, &SignalingClient::messageSendSuccess, this, [this](const QString &msgID) {
        qCDebug(lcSigMessages) << "onMessageSendSuccess" << "messageID:" << shortText(msgID);
        deliver([=] { emit messageSendSuccess(msgID); });
        forgetWhenHandled(msgID);
    }, direct);
    connect(m_client, &SignalingClient::messageInstantReceive, this, [this](const QString &account, const QString &msg) {
        qCDebug(lcSigMessages) << "onMessageInstantReceive" << "sn:" << shortText(account) << ", msg:" << msg.size()
                               << "characters";
        deliver([=] { emit messageInstantReceive(account, noUid, msg); });
    }, direct);
    connect(m_client, &SignalingClient::messageChannelReceive, this,
            [this](const QString &channel, const QString &account, const QString &msg) {
        qCDebug(lcSigMessages) << "onMessageChannelReceive" << "channelID:" << shortText(channel)
                               << ", sn:" << shortText(account) << ", msg:" << msg.size() << "characters";
        deliver([=] { emit messageChannelReceive(channel, account, noUid, msg); });
    }, direct);
    connect(m_client, &SignalingClient::error, this, [this](const QString &name, int ecode, const QString &desc) {
        qCCritical(lcSigEngine) << "onError" << "name:" << name << ", ecode:" << ecode << ", desc:" << desc;
        deliver([=] { emit error(name, ecode, desc); });
    }, direct);
}

// Called on the client's thread right after the outcome's signal: the
// description goes after every receiver of that signal has run.
void AgoraSigEngine::forgetWhenHandled(const QString &msgID)
{
    // Goes through the queue also because m_msgMap has no lock and must not be changed from this
    // thread.
    deliver([this, msgID] { m_msgMap.remove(msgID); });
}

// Called on the client's thread. A burst of events (hundreds of status
// replies at login) is handed to the GUI thread a few per event-loop turn,
// so that the window keeps drawing and its timers keep running; all events
// go the same way and keep their order.
void AgoraSigEngine::deliver(std::function<void()> event)
{
    QMutexLocker locker(&m_eventLock);
    m_events.enqueue(std::move(event));
    // Only the event that finds the queue empty posts a turn. deliverSome() leaves an event in the
    // queue while it runs, so a size of 1 means that no turn is pending or under way, and there is
    // never more than one.
    if (m_events.size() == 1)
        QMetaObject::invokeMethod(this, [this] { deliverSome(); }, Qt::QueuedConnection);
}

void AgoraSigEngine::deliverSome()
{
    // With 70 events waiting, three turns deliver 32, 32 and 6.
    constexpr int eventsPerTurn = 32;
    for (int n = 0; n < eventsPerTurn; ++n) {
        std::function<void()> event;
        {
            QMutexLocker locker(&m_eventLock);
            // Copied, not taken out, so that the queue does not look empty to deliver() while the
            // event runs. The lock is released before the call: the client's thread can go on
            // adding events, and receivers may take as long as they need. If a receiver opens an
            // event loop of its own, later events still wait for it to return.
            event = m_events.head();
        }
        event();
        QMutexLocker locker(&m_eventLock);
        // Removal and the test for empty share one lock. In a gap between them deliver() could
        // find the queue empty and post a second turn while this one goes on.
        m_events.dequeue();
        if (m_events.isEmpty())
            return;
    }
    // Events posted meanwhile wait for the next turn.
    QMetaObject::invokeMethod(this, [this] { deliverSome(); }, Qt::QueuedConnection);
}

void AgoraSigEngine::expireDescriptions()
{
    const qint64 now = m_clock.elapsed();
    // Entries are queued in the order of a clock that never goes back, so the search ends at the
    // first one still young enough.
    while (!m_msgOrder.isEmpty() && now - m_msgOrder.head().first >= m_descriptionLifetime)
        m_msgMap.remove(m_msgOrder.dequeue().second);
    // Runs for the rest of the oldest entry's time. With a lifetime of 1000 ms and entries made at
    // 0 and 400, the turn at 1000 drops the first and starts the timer for 400.
    if (!m_msgOrder.isEmpty())
        m_expiry.start(int(m_descriptionLifetime - (now - m_msgOrder.head().first)));
}

void AgoraSigEngine::login(const QString &account, const QString &company)
{
    m_account = account;
    setCurrentChannel(company);
    if (!m_client) {
        qCCritical(lcSigEngine) << "login" << "agoraApi:" << nullptr;
        return;
    }
    const InstallationSettings *settings = InstallationSettings::getInstance();
    // The token is made anew for each login, from the account and the current time in seconds.
    m_client->login(account, SignalingToken::make(settings->value(InstallationSettings::MediaAppId),
                                        settings->value(InstallationSettings::MediaAppCertificate),
                                        account, QDateTime::currentSecsSinceEpoch()));
    // Starting a running thread does nothing: there is only ever one work loop.
    m_thread->start(QThread::InheritPriority);
}

void AgoraSigEngine::onLoginSuccess(uint uid, int fd)
{
    qCDebug(lcSigEngine) << "onLoginSuccess" << "(uid:" << uid << ", fd:" << fd << ")";
    // Read at this moment, not at login(): after a logout() in between it is empty and nothing is
    // joined. The join is requested before loginSuccess is queued, so it is already asked for when
    // receivers hear of the login.
    const QString channel = currentChannel();
    if (!channel.isEmpty() && m_client)
        m_client->channelJoin(channel);
    deliver([=] { emit loginSuccess(uid, fd); });
}

void AgoraSigEngine::probeServer()
{
    if (!m_client)
        return;
    m_client->probeServer();
    // A probe may come before any login, so it starts the thread as well.
    m_thread->start(QThread::InheritPriority);
}

void AgoraSigEngine::logout()
{
    const QString channel = currentChannel();
    // Cleared before the client is told, so that a login success still on its way finds no channel
    // to join.
    setCurrentChannel(QString());
    if (!m_client)
        return;
    if (!channel.isEmpty())
        m_client->channelLeave(channel);
    m_client->logout();
}

void AgoraSigEngine::channelJoin(const QString &company)
{
    QString previous;
    {
        // Reading the old channel and setting the new one is one step for the other thread. The
        // client is called only after the lock is released.
        QMutexLocker locker(&m_channelLock);
        previous = m_channel;
        m_channel = company;
    }
    if (!m_client)
        return;
    // The old channel is left before the new one is joined, even when both are the same. An empty
    // company only leaves.
    if (!previous.isEmpty())
        m_client->channelLeave(previous);
    if (!company.isEmpty())
        m_client->channelJoin(company);
}

void AgoraSigEngine::channelLeave(const QString &company)
{
    if (company.isEmpty())
        return;
    if (m_client)
        m_client->channelLeave(company);
    // Forgotten only if it is the current one: leaving some other channel must not stop the next
    // login from joining this one.
    QMutexLocker locker(&m_channelLock);
    if (m_channel == company)
        m_channel.clear();
}

void AgoraSigEngine::messageInstantSend(const QString &account, const QString &msg, const QString &msgID)
{
    qCDebug(lcSigMessages) << "messageInstantSend" << "sn:" << shortText(account) << ", msgID:" << shortText(msgID)
                           << ", msg:" << msg.size() << "characters";
    if (m_client)
        m_client->messageInstantSend(account, msg, msgID);
}

void AgoraSigEngine::mapMsg(const QString &msgID, const QString &type)
{
    // The first description of an id stands; a second one changes neither its type nor its time.
    if (m_msgMap.contains(msgID)) {
        qCWarning(lcSigEngine) << "AgoraSigEngine::mapMsg, has msgID already." << shortText(msgID);
        return;
    }
    m_msgMap.insert(msgID, type);
    m_msgOrder.enqueue({m_clock.elapsed(), msgID});
    // A running timer is already set for the oldest entry. Starting it again with each message
    // would put off the expiry for as long as messages keep coming.
    if (!m_expiry.isActive())
        m_expiry.start(m_descriptionLifetime);
}

QString AgoraSigEngine::getMsgType(const QString &msgID) const
{
    // An unknown or expired id gives an empty string.
    return m_msgMap.value(msgID);
}

void AgoraSigEngine::removeMsg(const QString &msgID)
{
    // Only the description goes; its entry in m_msgOrder stays until its time is up.
    m_msgMap.remove(msgID);
}

void AgoraSigEngine::clearMsgMap()
{
    m_msgMap.clear();
    m_msgOrder.clear();
    // Nothing is left to expire; the next mapMsg() starts the timer again.
    m_expiry.stop();
}

int AgoraSigEngine::msgMapSize() const
{
    return m_msgMap.size();
}

QString AgoraSigEngine::generationToken(const QString &appId, const QString &appCertificate,
                                        const QString &account, const QString &expiredTime)
{
    return SignalingToken::digest(appId, appCertificate, account, expiredTime);
}

SignalingServer AgoraSigEngine::installationServer()
{
    const InstallationSettings *settings = InstallationSettings::getInstance();
    SignalingServer server;
    server.backend = settings->value(InstallationSettings::MessagingBackend);
    server.host = settings->value(InstallationSettings::MessagingHost);
    const QString port = settings->value(InstallationSettings::MessagingPort);
    // Without a setting, the port SignalingServer starts with remains. Text that is no number from
    // 0 to 65535, such as "70000", gives 0.
    if (!port.isEmpty())
        server.port = port.toUShort();
    server.domain = settings->value(InstallationSettings::MessagingDomain);
    server.roomService = settings->value(InstallationSettings::MessagingRoomService);
    return server;
}

QString AgoraSigEngine::currentChannel() const
{
    // The lock covers the making of the returned copy, which the caller can then use while another
    // thread changes the channel.
    QMutexLocker locker(&m_channelLock);
    return m_channel;
}

void AgoraSigEngine::setCurrentChannel(const QString &channel)
{
    QMutexLocker locker(&m_channelLock);
    m_channel = channel;
}
