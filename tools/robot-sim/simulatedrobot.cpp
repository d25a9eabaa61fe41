/*
 * Plays a robot on the signaling service: it logs in, joins its company's channel, answers
 * commands and logs in again when the connection is lost. start() makes the client and connects
 * its signals, which keep the login, channel and member state from which updateOnline() derives
 * whether the robot is online. A message goes through onMessage() to dispatch(), which applies the
 * simulated silences and failures, then the access rule from the command table, and only then runs
 * the handler. Replies leave through reply() and send(), which can delay or double them.
 */
#include "simulatedrobot.h"

#include "loopbackpublisher.h"
#include "signalingclient.h"
#include "signalingtoken.h"
#include "simulatedrobotrules.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

// Debug lines, one per command, are off unless asked for: a fleet hears many.
Q_LOGGING_CATEGORY(lcRobotSim, "movra.robotsim", QtInfoMsg)

using namespace SimulatedRobotRules;

namespace {

// Waits before logging in again after the server went away.
constexpr int firstRetryMs = 500;
constexpr int maxRetryMs = 30000;

// A small office with one location and one charge dock, so that navigation
// and charging work out of the box.
QVariantMap defaultMap()
{
    // The last two numbers of a point follow from its map position at 20 per unit around (400,
    // 400), with y running the other way: Reception at (2.0, 3.0) gives 400 + 40 = 440 and 400 -
    // 60 = 340. A changed or added point has to keep the two pairs in step.
    return {{QStringLiteral("map_name"), QStringLiteral("Office")},
            {QStringLiteral("map_type"), 1},
            {QStringLiteral("resolution"), 0.05},
            {QStringLiteral("bmp_x"), -10.0}, {QStringLiteral("bmp_y"), 10.0},
            {QStringLiteral("bmp_w"), 400}, {QStringLiteral("bmp_h"), 400},
            {QStringLiteral("display_w"), 800}, {QStringLiteral("display_h"), 800},
            {QStringLiteral("rail_mode"), QStringLiteral("no_rail")},
            {QStringLiteral("rail_mode_in_use"), QStringLiteral("no_rail")},
            {QStringLiteral("map_original_url"), QString()},
            {QStringLiteral("map_modify_url"), QString()},
            {QStringLiteral("map_data_url"), QString()},
            {QStringLiteral("points"), QVariantList{
                 mapPoint(QStringLiteral("Reception"), QStringLiteral("normal_position"), 2.0, 3.0, 0.0, 440, 340),
                 mapPoint(QStringLiteral("Dock"), chargePoint, -4.0, 1.0, 0.0, 320, 380)}}};
}

// The robot starts at the map's origin, which is (400, 400) on the display, the centre the default
// map's points are laid out around.
QVariantMap defaultPosition()
{
    return {{QStringLiteral("map_x"), 0.0}, {QStringLiteral("map_y"), 0.0}, {QStringLiteral("map_theta"), 0.0},
            {QStringLiteral("display_x"), 400.0}, {QStringLiteral("display_y"), 400.0},
            {QStringLiteral("display_theta"), 0.0}};
}

// Replies carry the command's id back. The application's ids are 32 hex
// digits; anything that could not be an id of ours, and could do harm echoed,
// is not answered.
bool isEchoableId(const QJsonValue &id)
{
    // An empty string fails the lower bound of 1 and a missing or numeric id fails isString(), so
    // neither gets a reply.
    static const QRegularExpression form(QStringLiteral("^[A-Za-z0-9_-]{1,64}$"));
    return id.isString() && form.match(id.toString()).hasMatch();
}

// Each robot its own media user id, never 0 (which names no user), the same at every start.
quint32 mediaUidOf(const QString &sn)
{
    // The remainder runs from 0 to 999999, so the ids lie between 1000 and 1000999.
    return 1000 + qHash(sn) % 1000000;
}

} // namespace

// Some initialisers read other members: the speakers need the language, and the current speaker
// needs the speakers. C++ initialises in the order of declaration in the class, not in the order
// written here, so those declarations must keep that order.
SimulatedRobot::SimulatedRobot(const QString &sn, QObject *parent)
    : QObject(parent)
    , m_sn(sn)
    , m_speakers(speakersFor(m_language))
    , m_currentSpeaker(m_speakers.value(0))
    , m_map(defaultMap())
    , m_position(defaultPosition())
    , m_music({QStringLiteral("Morning.mp3"), QStringLiteral("Evening.mp3")})
    , m_videos({QStringLiteral("Welcome.mp4")})
    , m_dances({QStringLiteral("Modern Dance"), QStringLiteral("Play Violin"), QStringLiteral("Arabian Dance"),
                QStringLiteral("Flamenco"), QStringLiteral("Robot Dance")})
    , m_navigationStates({navStart, navGoing, navFinished})
    , m_chargeStates({chargeNavigating, chargeDocking, chargeCharging})
    , m_mediaUid(mediaUidOf(sn))
{
    m_retryTimer.setSingleShot(true);
    // start() can log in anew while this timer is still running, so the timeout acts only if the
    // robot is still logged out.
    connect(&m_retryTimer, &QTimer::timeout, this, [this] {
        if (m_client && !m_loggedIn)
            login();
    });
    m_chargedTimer.setSingleShot(true);
    // The end of charging also powers the robot on. For one that is already logged in, goOnline()
    // does no more than set the power flag.
    connect(&m_chargedTimer, &QTimer::timeout, this, [this] {
        m_battery = 100;
        m_charging = false;
        changed();
        goOnline();
    });
}

// The client goes with the robot: its channels see the robot leave.
SimulatedRobot::~SimulatedRobot() = default;

void SimulatedRobot::start(const SignalingServer &server, const QString &appId, const QString &appCertificate)
{
    m_server = server;
    m_appId = appId;
    m_appCertificate = appCertificate;
    // Deleting the old client on a repeated start also drops its connections, so the handlers
    // below do not run twice for one event.
    delete m_client;
    m_client = createSignalingClient(server, this);
    if (!m_client) {
        qCCritical(lcRobotSim) << "start no signaling client for" << m_sn;
        // Reported later, as a refused login is, so callers see one behaviour.
        QMetaObject::invokeMethod(this, [this] { emit loginFailed(SignalingClient::WrongParameter); },
                                  Qt::QueuedConnection);
        return;
    }
    connect(m_client, &SignalingClient::loginSuccess, this, [this] {
        // Powered off while the login was on its way: the robot stays off.
        if (!m_poweredOn) {
            m_client->logout();
            return;
        }
        m_loggedIn = true;
        // The next outage begins with the short first wait again, not with the last doubled one.
        m_retryDelay = 0;
        if (!m_company.isEmpty())
            m_client->channelJoin(m_company);
        // With a company set, the robot does not count as online until channelUserList has set
        // m_joined.
        updateOnline();
    });
    connect(m_client, &SignalingClient::loginFailed, this, [this](int ecode) {
        m_loggedIn = false;
        updateOnline();
        // A network failure is retried without telling the caller. Any other code counts as a
        // refusal: it is reported and not tried again here.
        if (ecode == SignalingClient::LoginNetwork) {
            retryLogin();
            return;
        }
        qCWarning(lcRobotSim) << "start login refused for" << m_sn << "code" << ecode;
        emit loginFailed(ecode);
    });
    // Channel membership ends with the login, so it is forgotten here and built up again by the
    // join after the next login and the user list that follows.
    connect(m_client, &SignalingClient::logouted, this, [this](int ecode) {
        m_loggedIn = false;
        m_joined = false;
        m_members.clear();
        updateOnline();
        // Logged in elsewhere: taking the account back at once would only start a tug of war.
        if (ecode != SignalingClient::LogoutByUser && ecode != SignalingClient::LogoutTakenOver)
            retryLogin();
    });
    // The list is a full snapshot, so it replaces the member set instead of adding to it, and the
    // robot's own account is taken out.
    connect(m_client, &SignalingClient::channelUserList, this, [this](const QStringList &accounts) {
        m_members = QSet<QString>(accounts.cbegin(), accounts.cend());
        m_members.remove(m_sn);
        m_joined = true;
        updateOnline();
        broadcastStatus();
    });
    connect(m_client, &SignalingClient::channelUserJoined, this,
            [this](const QString &account) { m_members.insert(account); });
    connect(m_client, &SignalingClient::channelUserLeaved, this, &SimulatedRobot::onMemberLeft);
    connect(m_client, &SignalingClient::messageInstantReceive, this, &SimulatedRobot::onMessage);
    // Logging in comes last, so that even a client that answers at once finds all the handlers
    // connected.
    login();
}

void SimulatedRobot::login()
{
    // The token is made from the current time at each login, so a retry after a long wait does not
    // present an old one.
    m_client->login(m_sn, SignalingToken::make(m_appId, m_appCertificate, m_sn,
                                                     QDateTime::currentSecsSinceEpoch()));
}

// As real robots do when the server went away: log in again, waiting longer
// after each failure. The first wait differs a little per robot, so that a
// fleet does not come back all in the same instant.
void SimulatedRobot::retryLogin()
{
    // A failure or logout reported after powering off must not start the timer that goOffline()
    // has stopped.
    if (!m_poweredOn)
        return;
    // Zero marks a fresh series of attempts. The first wait is 500 ms plus 0 to 499 ms taken from
    // the serial number, then it doubles up to the limit: a robot with the remainder 120 waits
    // 620, 1240, 2480, 4960, 9920, 19840 and from then on 30000 ms.
    m_retryDelay = m_retryDelay == 0 ? firstRetryMs + int(qHash(m_sn) % firstRetryMs)
                                     : qMin(2 * m_retryDelay, maxRetryMs);
    qCInfo(lcRobotSim) << "retryLogin" << m_sn << "in" << m_retryDelay << "ms";
    // Starting a running timer restarts it, so two failures in a row leave one login pending, not
    // two.
    m_retryTimer.start(m_retryDelay);
}

void SimulatedRobot::updateOnline()
{
    // A robot without a company has no channel to wait for: being logged in is enough.
    const bool online = m_loggedIn && (m_company.isEmpty() || m_joined);
    // The signal goes out on real changes only, so this may be called after any step that could
    // matter.
    if (online == m_online)
        return;
    m_online = online;
    emit onlineChanged();
}

void SimulatedRobot::setSn(const QString &sn)
{
    if (sn == m_sn)
        return;
    // The media id is derived from the serial number, so the two change together. login() uses the
    // new number the next time it runs.
    m_sn = sn;
    m_mediaUid = mediaUidOf(sn);
    changed();
}

void SimulatedRobot::setCompany(const QString &company)
{
    if (company == m_company)
        return;
    const QString previous = m_company;
    m_company = company;
    // The lock and the members belong to the channel being left: a controller from the former
    // company must not keep hold of the robot.
    m_lockedBy.clear();
    m_members.clear();
    m_joined = false;
    // While logged out there is nothing to leave or join; the loginSuccess handler joins whatever
    // company is set by then.
    if (m_loggedIn) {
        if (!previous.isEmpty())
            m_client->channelLeave(previous);
        if (!company.isEmpty())
            m_client->channelJoin(company);
    }
    // Moving from one company to another takes the robot offline until the new channel's user list
    // arrives. Clearing the company lets it count as online with the login alone.
    updateOnline();
    changed();
}

void SimulatedRobot::setLockedBy(const QString &account)
{
    if (account == m_lockedBy)
        return;
    // An empty account means that nobody controls the robot.
    m_lockedBy = account;
    changed();
    broadcastStatus();
}

void SimulatedRobot::setStatusCode(const QString &code)
{
    if (code == m_statusCode)
        return;
    m_statusCode = code;
    changed();
    broadcastStatus();
}

void SimulatedRobot::changed()
{
    emit stateChanged();
}

// Powering off ends whatever the robot was doing for its operators.
void SimulatedRobot::goOffline()
{
    // Set before anything else, because the loginSuccess handler and retryLogin() read it: a login
    // still on its way is then undone, and no new one is scheduled.
    m_poweredOn = false;
    // Only the retry timer is stopped. A charged timer that is running goes on, and powers the
    // robot on again when it ends.
    m_retryTimer.stop();
    // Raising the counters ends the step sequences that pace() runs against them: a step still
    // waiting finds another number and does not run.
    ++m_navigationRun;
    ++m_chargeRun;
    if (!m_client || !m_loggedIn)
        return;
    m_client->logout();
    // Cleared here and not left to the logouted handler, so that the robot is offline by the time
    // this function returns, however late the client reports the logout.
    m_loggedIn = false;
    m_joined = false;
    m_members.clear();
    m_lockedBy.clear();
    m_subscriptions.clear();
    m_navigation = Command();
    m_charge = Command();
    m_playback = Command();
    m_call = QJsonObject();
    m_player = Command();
    m_playingName.clear();
    stopCamera();
    updateOnline();
    changed();
}

void SimulatedRobot::goOnline()
{
    m_poweredOn = true;
    // If a retry is already waiting, its timeout does the login; logging in here as well would
    // make two attempts.
    if (m_client && !m_loggedIn && !m_retryTimer.isActive())
        login();
}

void SimulatedRobot::onMemberLeft(const QString &account)
{
    m_members.remove(account);
    // Taken out of the subscriptions whether or not this was the controller, as any member may be
    // in them.
    for (auto &subscribers : m_subscriptions)
        subscribers.remove(account);
    // The controller is gone: the robot is free again.
    if (account == m_lockedBy)
        setLockedBy(QString());
}

// ---------------------------------------------------------------------------
// Messages

QString SimulatedRobot::nextId()
{
    // The serial number sets robots apart and the counter sets one robot's messages apart. MD5
    // serves only to give the id its form of 32 hex digits, here in capitals.
    const QByteArray seed = m_sn.toUtf8() + ':' + QByteArray::number(++m_sent);
    return QString::fromLatin1(QCryptographicHash::hash(seed, QCryptographicHash::Md5).toHex().toUpper());
}

void SimulatedRobot::send(const QString &to, const QString &title, const QJsonObject &content)
{
    const QString text = QString::fromUtf8(
        QJsonDocument(QJsonObject{{QStringLiteral("title"), title}, {QStringLiteral("content"), content}}).toJson());
    const int copies = m_duplicateReplies ? 2 : 1;
    for (int i = 0; i < copies; ++i) {
        // Each copy gets a message id of its own while the text stays the same, so a receiver can
        // tell a doubled reply only by the command id in its content.
        const QString msgID = nextId();
        // start() may delete the client while a delayed message waits. The guarded pointer is then
        // null and the message is dropped, not sent through the new client.
        QPointer<SignalingClient> client = m_client;
        auto deliver = [client, to, text, msgID] {
            if (client)
                client->messageInstantSend(to, text, msgID);
        };
        // With the robot as the timer's context, a message still waiting is cancelled when the
        // robot is destroyed.
        if (m_replyDelay > 0)
            QTimer::singleShot(m_replyDelay, this, deliver);
        else
            deliver();
    }
}

// Repeats a step until it returns false. The first step runs at once, and each later one after
// m_stepTime as long as the counter behind run has not changed. The counter is read again at each
// timeout, so run must point to something that lives as long as the robot, not to a local
// variable.
void SimulatedRobot::pace(const quint64 *run, const std::function<bool()> &step)
{
    // Without a step time the whole sequence runs before this returns, so a step has to return
    // false at some point or the loop does not end.
    if (m_stepTime <= 0) {
        while (step()) {
        }
        return;
    }
    if (!step())
        return;
    // The number is remembered for the comparison at the timeout: if the counter goes from 7 to 8
    // while a step waits, the saved 7 no longer matches and the sequence ends there.
    const quint64 mine = *run;
    QTimer::singleShot(m_stepTime, this, [this, run, mine, step] {
        if (*run == mine)
            pace(run, step);
    });
}

// Runs after the replies sent so far have left, late ones included.
void SimulatedRobot::afterReplies(const std::function<void()> &action)
{
    // The delay is the one send() uses, so this has to be called after the reply it should follow.
    // An action such as logging out, done directly, would overtake a delayed reply.
    if (m_replyDelay > 0)
        QTimer::singleShot(m_replyDelay, this, action);
    else
        action();
}

void SimulatedRobot::reply(const Command &command, const QString &result, const QJsonObject &fields)
{
    // The caller's fields go in first; the common ones inserted below replace any of the same
    // name.
    QJsonObject content = fields;
    content.insert(QStringLiteral("id"), command.content.value(QLatin1String("id")));
    content.insert(QStringLiteral("timestamp"), double(QDateTime::currentMSecsSinceEpoch()));
    content.insert(QStringLiteral("account"), m_sn);
    // Application commands share one title, so the reply needs the business name to show which of
    // them it answers.
    if (command.title == appCommand)
        content.insert(QStringLiteral("business"), command.key);
    content.insert(QStringLiteral("result"), result);
    // onMessage() has checked that the title begins with the request prefix, so mid() cuts off
    // exactly that and the rest is kept behind "response_".
    send(command.from, QStringLiteral("response_") + command.title.mid(requestPrefix.size()), content);
}

void SimulatedRobot::onMessage(const QString &from, const QString &text)
{
    // Text that is not a JSON object gives an empty object here, hence an empty title, and ends at
    // the prefix check below without an error path of its own.
    const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
    const QString title = message.value(QLatin1String("title")).toString();
    const QJsonObject content = message.value(QLatin1String("content")).toObject();
    // This is an answer to the robot, not a command, so it is handed on as a signal and gets no
    // reply. It has to be caught before the prefix check, which would drop it.
    if (title == QLatin1String("response_controler_status")) {
        emit controllerStatusReceived(from, content.value(QLatin1String("id")).toString(),
                                      content.value(QLatin1String("result")).toString());
        return;
    }
    if (!title.startsWith(requestPrefix) || !isEchoableId(content.value(QLatin1String("id")))) {
        qCDebug(lcRobotSim) << "onMessage not a command from" << from;
        return;
    }
    // The key is the name under which dispatch() looks up silences, failures and the handler. It
    // starts as the title; for an application command the business takes its place, and a missing
    // business leaves an empty key, for which the table has no entry.
    Command command{from, title, title, content};
    if (title == appCommand)
        command.key = content.value(QLatin1String("business")).toString();
    dispatch(command);
}

void SimulatedRobot::dispatch(const Command &command)
{
    // The key comes from the sender and may be of any length, so the log line takes its first 64
    // characters.
    qCDebug(lcRobotSim) << "dispatch" << m_sn << command.key.left(64) << "from" << command.from
                        << "id" << command.content.value(QLatin1String("id")).toString();
    // Both signals go out before any check, so listeners also hear of commands that are then
    // ignored or refused.
    emit commandReceived(command.from, command.key);
    emit commandHeard(command.from, command.key, command.content.toVariantMap());
    // A silent command is neither answered nor carried out, which to the sender looks like a lost
    // message. The entry "*" silences all commands.
    if (m_silentCommands.contains(command.key) || m_silentCommands.contains(QStringLiteral("*")))
        return;
    // A failure set for this key is answered ahead of the table and the access check, so it
    // reaches any sender and works even for a key without a handler.
    const QString knob = m_failures.value(command.key).toString();
    if (!knob.isEmpty()) {
        reply(command, knob, knobFields(command.key, knob));
        return;
    }
    const auto entry = commands().constFind(command.key);
    if (entry == commands().cend()) {
        reply(command, invalidData);
        return;
    }
    Access access = entry->access;
    // Only the text "false" lowers the demand: a JSON false turns into an empty string in
    // toString() and changes nothing. The demand drops to Company, not to Anyone, so the company
    // check still applies.
    if (access == Access::Controller && command.content.value(QLatin1String("need_connected")).toString() == QLatin1String("false"))
        access = Access::Company;
    const QString refusal = accessFailure(command, access);
    if (!refusal.isEmpty()) {
        reply(command, refusal);
        return;
    }
    (this->*entry->handler)(command);
    // Sent after each handler that ran, whether or not it altered anything, so a handler need not
    // report its own changes.
    changed();
}

// Commands that name the company are judged by that name; the others by the
// sender's presence in the company's channel.
QString SimulatedRobot::accessFailure(const Command &command, Access access) const
{
    if (access == Access::Anyone)
        return QString();
    const QJsonValue room = command.content.value(QLatin1String("room_no"));
    // A room_no that is present decides alone, and the member set counts only when the field is
    // missing. A null or numeric room_no is present but reads as an empty string, which cannot
    // equal a company that is set. A robot without a company fails in both cases.
    const bool ofCompany = !m_company.isEmpty()
                           && (room.isUndefined() ? m_members.contains(command.from) : room.toString() == m_company);
    if (!ofCompany)
        return QStringLiteral("fail_not_bound");
    // This comes after the company check, so an outsider hears that the robot is not bound,
    // whoever controls it. While nobody does, m_lockedBy is empty and a named sender is refused as
    // well.
    if (access == Access::Controller && m_lockedBy != command.from)
        return QStringLiteral("fail_not_connect");
    return QString();
}

// Gives the extra fields that go with a simulated failure. Two words have some, the detail of an
// inner error and the status code of a missing permission; other words are sent without any.
QJsonObject SimulatedRobot::knobFields(const QString &key, const QString &word) const
{
    if (word == innerError)
        return innerErrorDetail(m_failureDetails.value(key, QStringLiteral("simulated failure")).toString());
    if (word == QLatin1String("fail_no_permission"))
        return {{QStringLiteral("status"), m_statusCode}};
    return {};
}

const QMap<QString, SimulatedRobot::Entry> &SimulatedRobot::commands()
{
    using R = SimulatedRobot;
    // Built at the first call and shared by all robots, which works because an entry holds a
    // member function pointer that dispatch() applies to its own robot. Titles and business names
    // share the one key space, so a new name must differ from both kinds. A command without an
    // entry is answered with invalidData. Where several keys name one handler, the command passed
    // to it still carries the key.
    static const QMap<QString, Entry> table{
        // Robot control commands
        {QStringLiteral("request_robot_status"),        {Access::Company,    &R::robotStatus}},
        {QStringLiteral("request_bound_robot"),         {Access::Anyone,     &R::boundRobot}},
        {QStringLiteral("request_unbound_robot"),       {Access::Company,    &R::unboundRobot}},
        {QStringLiteral("request_connect_robot"),       {Access::Anyone,     &R::connectRobot}},
        {QStringLiteral("request_disconnect_robot"),    {Access::Company,    &R::disconnectRobot}},
        {QStringLiteral("request_control_video"),       {Access::Company,    &R::controlVideo}},
        {QStringLiteral("request_video"),               {Access::Controller, &R::camera}},
        {QStringLiteral("request_eye_control"),         {Access::Controller, &R::eyeControl}},
        {QStringLiteral("request_robot_exercise"),      {Access::Controller, &R::robotExercise}},
        {QStringLiteral("request_play_tts"),            {Access::Controller, &R::succeed}},
        {QStringLiteral("request_play_face"),           {Access::Controller, &R::playFace}},
        {QStringLiteral("request_play_behavior"),       {Access::Controller, &R::playBehavior}},
        {QStringLiteral("request_dance_list"),          {Access::Controller, &R::danceList}},
        {QStringLiteral("request_play_dance"),          {Access::Controller, &R::playDance}},
        {QStringLiteral("request_stop_dance"),          {Access::Controller, &R::stopDance}},
        {QStringLiteral("request_music_list"),          {Access::Controller, &R::musicList}},
        {QStringLiteral("request_play_music"),          {Access::Controller, &R::playMedia}},
        {QStringLiteral("request_video_list"),          {Access::Controller, &R::videoList}},
        {QStringLiteral("request_play_video"),          {Access::Controller, &R::playMedia}},
        {QStringLiteral("request_change_volume"),       {Access::Controller, &R::changeVolume}},
        {QStringLiteral("request_robot_cur_speaker"),   {Access::Controller, &R::currentSpeaker}},
        {QStringLiteral("request_change_speaker"),      {Access::Controller, &R::changeSpeaker}},
        {QStringLiteral("request_robot_speaker_list"),  {Access::Controller, &R::speakerList}},
        {QStringLiteral("request_monitor"),             {Access::Controller, &R::camera}},
        {QStringLiteral("request_transport"),           {Access::Controller, &R::transport}},
        {QStringLiteral("request_power_control"),       {Access::Controller, &R::powerControl}},
        {QStringLiteral("request_reset_robot"),         {Access::Company,    &R::resetRobot}},
        // Application commands, by business
        {QStringLiteral("set_language"),                {Access::Controller, &R::setLanguage}},
        {QStringLiteral("get_motion_setting"),          {Access::Controller, &R::getMotionSetting}},
        {QStringLiteral("set_motion_setting"),          {Access::Controller, &R::setMotionSetting}},
        {QStringLiteral("set_map"),                     {Access::Controller, &R::setMap}},
        {QStringLiteral("get_curr_map"),                {Access::Controller, &R::currentMap}},
        {QStringLiteral("subscribe_position"),          {Access::Controller, &R::subscribe}},
        {QStringLiteral("unsubscribe_position"),        {Access::Controller, &R::unsubscribe}},
        {QStringLiteral("get_position"),                {Access::Controller, &R::getPosition}},
        {QStringLiteral("start_navigate"),              {Access::Controller, &R::startNavigate}},
        {QStringLiteral("stop_navigate"),               {Access::Controller, &R::stopNavigate}},
        {QStringLiteral("go_to_charge"),                {Access::Controller, &R::goToCharge}},
        {QStringLiteral("cancel_charge"),               {Access::Controller, &R::cancelCharge}},
        {QStringLiteral("get_battery_info"),            {Access::Company,    &R::batteryInfo}},
        {QStringLiteral("subscribe_charge_fault"),      {Access::Controller, &R::subscribe}},
        {QStringLiteral("unsubscribe_charge_fault"),    {Access::Controller, &R::unsubscribe}},
        {QStringLiteral("get_all_users"),               {Access::Company,    &R::getAllUsers}},
        {QStringLiteral("set_user"),                    {Access::Company,    &R::setUser}},
        {QStringLiteral("set_greets"),                  {Access::Controller, &R::setPackage}},
        {QStringLiteral("set_timer"),                   {Access::Controller, &R::setPackage}},
        {QStringLiteral("set_ad"),                      {Access::Controller, &R::setPackage}},
        {QStringLiteral("get_all_emotions"),            {Access::Controller, &R::getEmotions}},
        {QStringLiteral("set_emotions"),                {Access::Controller, &R::setEmotions}},
        {QStringLiteral("get_troubles"),                {Access::Controller, &R::getTroubles}},
        {QStringLiteral("subscribe_trouble"),           {Access::Controller, &R::subscribe}},
        {QStringLiteral("unsubscribe_trouble"),         {Access::Controller, &R::unsubscribe}},
    };
    return table;
}
