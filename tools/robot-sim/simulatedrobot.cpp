#include "simulatedrobot.h"

#include "agorasigengine.h"
#include "signalingclient.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

#include <cmath>

// Debug lines, one per command, are off unless asked for: a fleet hears many.
Q_LOGGING_CATEGORY(lcRobotSim, "movra.robotsim", QtInfoMsg)

namespace {

const QString requestPrefix = QStringLiteral("request_");
const QString appCommand = QStringLiteral("request_other_apk_command");
const QString success = QStringLiteral("success");
const QString invalidData = QStringLiteral("fail_invalid_data");
const QString innerError = QStringLiteral("fail_inner_error");

// Waits before logging in again after the server went away.
constexpr int firstRetryMs = 500;
constexpr int maxRetryMs = 30000;

// How far the camera head turns from the middle, in steps of one command.
constexpr int headSteps = 3;
constexpr int maxVolume = 15;
// Battery time the simulated robot has for each percent of charge.
constexpr qint64 msPerPercent = 360000;

// Navigation states: the last ones end a navigation.
constexpr int navStart = 0;
constexpr int navGoing = 1;
constexpr int navGoingAlias = 1000;
constexpr int navFinished = 2;
constexpr int navCancel = 3;
constexpr int navFailed = 5;
constexpr int navConflict = 6;

// Charge states: progress, then charging or a failure.
constexpr int chargeNavigating = 2;
constexpr int chargeDocking = 5;
constexpr int chargeCharging = 8;
constexpr int chargeNoStation = 1;

QJsonObject innerErrorDetail(const QString &detail)
{
    return {{QStringLiteral("inner_error_detail"), detail}};
}

QStringList speakersFor(const QString &language)
{
    if (language == QLatin1String("en"))
        return {QStringLiteral("Samantha")};
    return {QStringLiteral("xiaoyan"), QStringLiteral("xiaofeng"), QStringLiteral("qzvf1")};
}

QVariantMap point(const QString &name, const QString &type, double x, double y, double displayX, double displayY)
{
    return {{QStringLiteral("point_name"), name}, {QStringLiteral("point_type"), type},
            {QStringLiteral("map_x"), x}, {QStringLiteral("map_y"), y}, {QStringLiteral("theta"), 0.0},
            {QStringLiteral("display_x"), displayX}, {QStringLiteral("display_y"), displayY}};
}

// A small office with one location and one charge dock, so that navigation
// and charging work out of the box.
QVariantMap defaultMap()
{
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
                 point(QStringLiteral("Reception"), QStringLiteral("normal_position"), 2.0, 3.0, 440, 340),
                 point(QStringLiteral("Dock"), QStringLiteral("charge_position"), -4.0, 1.0, 320, 380)}}};
}

QVariantMap defaultPosition()
{
    return {{QStringLiteral("map_x"), 0.0}, {QStringLiteral("map_y"), 0.0}, {QStringLiteral("map_theta"), 0.0},
            {QStringLiteral("display_x"), 400.0}, {QStringLiteral("display_y"), 400.0},
            {QStringLiteral("display_theta"), 0.0}};
}

QVariantMap findPoint(const QVariantMap &map, const QString &name)
{
    for (const QVariant &entry : map.value(QStringLiteral("points")).toList()) {
        const QVariantMap p = entry.toMap();
        if (p.value(QStringLiteral("point_name")).toString() == name)
            return p;
    }
    return {};
}

bool hasPointOfType(const QVariantMap &map, const QString &type)
{
    for (const QVariant &entry : map.value(QStringLiteral("points")).toList()) {
        if (entry.toMap().value(QStringLiteral("point_type")).toString() == type)
            return true;
    }
    return false;
}

// A text field that must be one of the given words; "" when it is not.
QString oneOf(const QJsonObject &content, const char *key, const QStringList &words)
{
    const QString value = content.value(QLatin1String(key)).toString();
    return words.contains(value) ? value : QString();
}

// Replies carry the command's id back. The application's ids are 32 hex
// digits; anything that could not be an id of ours, and could do harm echoed,
// is not answered.
bool isEchoableId(const QJsonValue &id)
{
    static const QRegularExpression form(QStringLiteral("^[A-Za-z0-9_-]{1,64}$"));
    return id.isString() && form.match(id.toString()).hasMatch();
}

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// The list form of current robots: names with their download address, which
// the simulated robot does not serve.
QJsonArray mediaList(const QStringList &names)
{
    QJsonArray list;
    for (const QString &name : names)
        list.append(QJsonObject{{QStringLiteral("name"), name}, {QStringLiteral("size"), 0},
                                {QStringLiteral("url"), QString()}});
    return list;
}

} // namespace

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
{
    m_retryTimer.setSingleShot(true);
    connect(&m_retryTimer, &QTimer::timeout, this, [this] {
        if (m_client && !m_loggedIn)
            login();
    });
}

// The client goes with the robot: its channels see the robot leave.
SimulatedRobot::~SimulatedRobot() = default;

void SimulatedRobot::start(const SignalingServer &server, const QString &appId, const QString &appCertificate)
{
    m_server = server;
    m_appId = appId;
    m_appCertificate = appCertificate;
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
        m_loggedIn = true;
        m_retryDelay = 0;
        if (!m_company.isEmpty())
            m_client->channelJoin(m_company);
        updateOnline();
    });
    connect(m_client, &SignalingClient::loginFailed, this, [this](int ecode) {
        m_loggedIn = false;
        updateOnline();
        if (ecode == SignalingClient::LoginNetwork) {
            retryLogin();
            return;
        }
        qCWarning(lcRobotSim) << "start login refused for" << m_sn << "code" << ecode;
        emit loginFailed(ecode);
    });
    connect(m_client, &SignalingClient::logouted, this, [this](int ecode) {
        m_loggedIn = false;
        m_joined = false;
        m_members.clear();
        updateOnline();
        // Logged in elsewhere: taking the account back at once would only start a tug of war.
        if (ecode != SignalingClient::LogoutByUser && ecode != SignalingClient::LogoutTakenOver)
            retryLogin();
    });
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
    login();
}

void SimulatedRobot::login()
{
    m_client->login(m_sn, AgoraSigEngine::loginToken(m_appId, m_appCertificate, m_sn,
                                                     QDateTime::currentSecsSinceEpoch()));
}

// As real robots do when the server went away: log in again, waiting longer
// after each failure. The first wait differs a little per robot, so that a
// fleet does not come back all in the same instant.
void SimulatedRobot::retryLogin()
{
    if (!m_poweredOn)
        return;
    m_retryDelay = m_retryDelay == 0 ? firstRetryMs + int(qHash(m_sn) % firstRetryMs)
                                     : qMin(2 * m_retryDelay, maxRetryMs);
    qCInfo(lcRobotSim) << "retryLogin" << m_sn << "in" << m_retryDelay << "ms";
    m_retryTimer.start(m_retryDelay);
}

void SimulatedRobot::updateOnline()
{
    const bool online = m_loggedIn && (m_company.isEmpty() || m_joined);
    if (online == m_online)
        return;
    m_online = online;
    emit onlineChanged();
}

void SimulatedRobot::setSn(const QString &sn)
{
    if (sn == m_sn)
        return;
    m_sn = sn;
    changed();
}

void SimulatedRobot::setCompany(const QString &company)
{
    if (company == m_company)
        return;
    const QString previous = m_company;
    m_company = company;
    m_lockedBy.clear();
    m_members.clear();
    m_joined = false;
    if (m_loggedIn) {
        if (!previous.isEmpty())
            m_client->channelLeave(previous);
        if (!company.isEmpty())
            m_client->channelJoin(company);
    }
    updateOnline();
    changed();
}

void SimulatedRobot::setLockedBy(const QString &account)
{
    if (account == m_lockedBy)
        return;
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
    m_poweredOn = false;
    m_retryTimer.stop();
    if (!m_client || !m_loggedIn)
        return;
    m_client->logout();
    m_loggedIn = false;
    m_joined = false;
    m_members.clear();
    m_lockedBy.clear();
    m_subscriptions.clear();
    m_navigation = Command();
    m_charge = Command();
    m_playback = Command();
    m_call = QJsonObject();
    updateOnline();
    changed();
}

void SimulatedRobot::goOnline()
{
    m_poweredOn = true;
    if (m_client && !m_loggedIn && !m_retryTimer.isActive())
        login();
}

void SimulatedRobot::onMemberLeft(const QString &account)
{
    m_members.remove(account);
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
    const QByteArray seed = m_sn.toUtf8() + ':' + QByteArray::number(++m_sent);
    return QString::fromLatin1(QCryptographicHash::hash(seed, QCryptographicHash::Md5).toHex().toUpper());
}

void SimulatedRobot::send(const QString &to, const QString &title, const QJsonObject &content)
{
    const QString text = QString::fromUtf8(
        QJsonDocument(QJsonObject{{QStringLiteral("title"), title}, {QStringLiteral("content"), content}}).toJson());
    const int copies = m_duplicateReplies ? 2 : 1;
    for (int i = 0; i < copies; ++i) {
        const QString msgID = nextId();
        QPointer<SignalingClient> client = m_client;
        auto deliver = [client, to, text, msgID] {
            if (client)
                client->messageInstantSend(to, text, msgID);
        };
        if (m_replyDelay > 0)
            QTimer::singleShot(m_replyDelay, this, deliver);
        else
            deliver();
    }
}

// Runs after the replies sent so far have left, late ones included.
void SimulatedRobot::afterReplies(const std::function<void()> &action)
{
    if (m_replyDelay > 0)
        QTimer::singleShot(m_replyDelay, this, action);
    else
        action();
}

void SimulatedRobot::reply(const Command &command, const QString &result, const QJsonObject &fields)
{
    QJsonObject content = fields;
    content.insert(QStringLiteral("id"), command.content.value(QLatin1String("id")));
    content.insert(QStringLiteral("timestamp"), double(QDateTime::currentMSecsSinceEpoch()));
    content.insert(QStringLiteral("account"), m_sn);
    if (command.title == appCommand)
        content.insert(QStringLiteral("business"), command.key);
    content.insert(QStringLiteral("result"), result);
    send(command.from, QStringLiteral("response_") + command.title.mid(requestPrefix.size()), content);
}

void SimulatedRobot::onMessage(const QString &from, const QString &text)
{
    const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
    const QString title = message.value(QLatin1String("title")).toString();
    const QJsonObject content = message.value(QLatin1String("content")).toObject();
    if (title == QLatin1String("response_controler_status")) {
        emit controllerStatusReceived(from, content.value(QLatin1String("id")).toString(),
                                      content.value(QLatin1String("result")).toString());
        return;
    }
    if (!title.startsWith(requestPrefix) || !isEchoableId(content.value(QLatin1String("id")))) {
        qCDebug(lcRobotSim) << "onMessage not a command from" << from;
        return;
    }
    Command command{from, title, title, content};
    if (title == appCommand)
        command.key = content.value(QLatin1String("business")).toString();
    dispatch(command);
}

void SimulatedRobot::dispatch(const Command &command)
{
    qCDebug(lcRobotSim) << "dispatch" << m_sn << command.key.left(64) << "from" << command.from
                        << "id" << command.content.value(QLatin1String("id")).toString();
    emit commandReceived(command.from, command.key);
    if (m_silentCommands.contains(command.key) || m_silentCommands.contains(QStringLiteral("*")))
        return;
    const QString knob = m_failures.value(command.key).toString();
    if (!knob.isEmpty()) {
        reply(command, knob, knobFields(knob));
        return;
    }
    const auto entry = commands().constFind(command.key);
    if (entry == commands().cend()) {
        reply(command, invalidData);
        return;
    }
    Access access = entry->access;
    if (access == Access::Controller && command.content.value(QLatin1String("need_connected")).toString() == QLatin1String("false"))
        access = Access::Company;
    const QString refusal = accessFailure(command, access);
    if (!refusal.isEmpty()) {
        reply(command, refusal);
        return;
    }
    (this->*entry->handler)(command);
    changed();
}

// Commands that name the company are judged by that name; the others by the
// sender's presence in the company's channel.
QString SimulatedRobot::accessFailure(const Command &command, Access access) const
{
    if (access == Access::Anyone)
        return QString();
    const QJsonValue room = command.content.value(QLatin1String("room_no"));
    const bool ofCompany = !m_company.isEmpty()
                           && (room.isUndefined() ? m_members.contains(command.from) : room.toString() == m_company);
    if (!ofCompany)
        return QStringLiteral("fail_not_bound");
    if (access == Access::Controller && m_lockedBy != command.from)
        return QStringLiteral("fail_not_connect");
    return QString();
}

QJsonObject SimulatedRobot::knobFields(const QString &word) const
{
    if (word == innerError)
        return innerErrorDetail(QStringLiteral("simulated failure"));
    if (word == QLatin1String("fail_no_permission"))
        return {{QStringLiteral("status"), m_statusCode}};
    return {};
}

const QMap<QString, SimulatedRobot::Entry> &SimulatedRobot::commands()
{
    using R = SimulatedRobot;
    static const QMap<QString, Entry> table{
        // Robot control commands
        {QStringLiteral("request_robot_status"),        {Access::Company,    &R::robotStatus}},
        {QStringLiteral("request_bound_robot"),         {Access::Anyone,     &R::boundRobot}},
        {QStringLiteral("request_unbound_robot"),       {Access::Company,    &R::unboundRobot}},
        {QStringLiteral("request_connect_robot"),       {Access::Anyone,     &R::connectRobot}},
        {QStringLiteral("request_disconnect_robot"),    {Access::Company,    &R::disconnectRobot}},
        {QStringLiteral("request_control_video"),       {Access::Company,    &R::succeed}},
        {QStringLiteral("request_video"),               {Access::Controller, &R::succeed}},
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
        {QStringLiteral("request_monitor"),             {Access::Controller, &R::monitor}},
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

// ---------------------------------------------------------------------------
// Status and messages the robot starts

QString SimulatedRobot::statusResult() const
{
    return m_lockedBy.isEmpty() ? QStringLiteral("unlocked") : QStringLiteral("locked");
}

QJsonObject SimulatedRobot::statusFields() const
{
    return {{QStringLiteral("locked_by"), m_lockedBy}, {QStringLiteral("status"), m_statusCode},
            {QStringLiteral("name"), m_name}};
}

void SimulatedRobot::broadcastStatus()
{
    if (!m_client || !m_joined)
        return;
    QJsonObject content = statusFields();
    const QString id = nextId();
    content.insert(QStringLiteral("id"), id);
    content.insert(QStringLiteral("timestamp"), double(QDateTime::currentMSecsSinceEpoch()));
    content.insert(QStringLiteral("account"), m_sn);
    content.insert(QStringLiteral("result"), statusResult());
    broadcast(QStringLiteral("response_robot_status"), content, id);
}

void SimulatedRobot::broadcast(const QString &title, const QJsonObject &content, const QString &msgID)
{
    const QJsonObject message{{QStringLiteral("title"), title}, {QStringLiteral("content"), content}};
    m_client->messageChannelSend(m_company, QString::fromUtf8(QJsonDocument(message).toJson()), msgID);
}

QVariantMap SimulatedRobot::requestCallVideo(const QString &action, const QString &to)
{
    if (action != QLatin1String("start") && action != QLatin1String("stop")) {
        qCWarning(lcRobotSim) << "requestCallVideo unknown action" << action;
        return {};
    }
    if (!m_client || !m_loggedIn || (to.isEmpty() && !m_joined))
        return {};
    if (m_call.isEmpty()) {
        const QString id = nextId();
        m_call = {{QStringLiteral("id"), id},
                  {QStringLiteral("room"), QStringLiteral("call_") + id},
                  {QStringLiteral("timestamp"), double(QDateTime::currentMSecsSinceEpoch())}};
    }
    QJsonObject content = m_call;
    content.insert(QStringLiteral("action"), action);
    content.insert(QStringLiteral("account"), m_sn);
    if (action == QLatin1String("stop"))
        m_call = QJsonObject();
    const QString title = QStringLiteral("request_call_video");
    if (to.isEmpty())
        broadcast(title, content, nextId());
    else
        send(to, title, content);
    return content.toVariantMap();
}

QString SimulatedRobot::askControllerStatus(const QString &to)
{
    const QString target = to.isEmpty() ? m_lockedBy : to;
    if (target.isEmpty())
        return QString();
    const QString id = nextId();
    send(target, QStringLiteral("request_controler_status"),
         {{QStringLiteral("id"), id}, {QStringLiteral("timestamp"), double(QDateTime::currentMSecsSinceEpoch())},
          {QStringLiteral("account"), m_sn}});
    return id;
}

void SimulatedRobot::finishPlayback()
{
    if (m_playback.title.isEmpty())
        return;
    reply(m_playback, QStringLiteral("complete"));
    m_playback = Command();
}

void SimulatedRobot::finishNavigation()
{
    if (!m_navigation.title.isEmpty())
        runNavigation({navFinished});
}

void SimulatedRobot::reportTrouble(const QString &key, const QString &value)
{
    const QVariantMap trouble{{QStringLiteral("key"), key}, {QStringLiteral("value"), value}};
    bool replaced = false;
    for (QVariant &entry : m_troubles) {
        if (entry.toMap().value(QStringLiteral("key")).toString() == key) {
            entry = trouble;
            replaced = true;
        }
    }
    if (!replaced)
        m_troubles.append(trouble);
    changed();
    pushToSubscribers(QStringLiteral("subscribe_trouble"), QJsonObject::fromVariantMap(trouble));
}

void SimulatedRobot::reportChargeFault(const QString &faultCode)
{
    pushToSubscribers(QStringLiteral("subscribe_charge_fault"), {{QStringLiteral("fault_code"), faultCode}});
}

void SimulatedRobot::pushToSubscribers(const QString &subscription, const QJsonObject &fields)
{
    for (const Command &command : m_subscriptions.value(subscription))
        reply(command, success, fields);
}

// ---------------------------------------------------------------------------
// Robot control commands

void SimulatedRobot::robotStatus(const Command &command)
{
    reply(command, statusResult(), statusFields());
}

void SimulatedRobot::boundRobot(const Command &command)
{
    const QString pwd = command.content.value(QLatin1String("pwd")).toString();
    const QString room = command.content.value(QLatin1String("room_no")).toString();
    const QJsonObject name{{QStringLiteral("name"), m_name}};
    if (pwd.isEmpty() || room.isEmpty())
        reply(command, invalidData);
    else if (pwd != m_password)
        reply(command, QStringLiteral("fail_invalid_pwd"));
    else if (room == m_company)
        reply(command, QStringLiteral("fail_already_bound"), name);
    else if (!m_company.isEmpty())
        reply(command, QStringLiteral("fail_not_in_some_room"));
    else {
        setCompany(room);
        reply(command, success, name);
    }
}

void SimulatedRobot::unboundRobot(const Command &command)
{
    if (command.content.value(QLatin1String("pwd")).toString() != m_password) {
        reply(command, QStringLiteral("fail_invalid_pwd"));
        return;
    }
    reply(command, success);
    setCompany(QString());
}

void SimulatedRobot::connectRobot(const Command &command)
{
    const QString room = command.content.value(QLatin1String("room_no")).toString();
    if (room.isEmpty()) {
        reply(command, invalidData);
    } else if (m_company.isEmpty()) {
        reply(command, QStringLiteral("fail_not_bound"));
    } else if (room != m_company) {
        reply(command, QStringLiteral("fail_not_in_some_room"));
    } else if (!m_lockedBy.isEmpty() && m_lockedBy != command.from) {
        reply(command, QStringLiteral("fail_locked"));
    } else if (m_lockedBy.isEmpty() && m_statusCode != QLatin1String(IdleStatus)) {
        reply(command, QStringLiteral("fail_no_permission"), {{QStringLiteral("status"), m_statusCode}});
    } else {
        reply(command, success,
              {{QStringLiteral("speaker_list"), QJsonArray::fromStringList(m_speakers)},
               {QStringLiteral("cur_speaker"), m_currentSpeaker},
               {QStringLiteral("country"), m_country},
               {QStringLiteral("cur_volume"), m_volume},
               {QStringLiteral("name"), m_name},
               {QStringLiteral("hand_motion"), boolText(m_handMotion)},
               {QStringLiteral("chassic_motion"), boolText(m_chassisMotion)}});
        setLockedBy(command.from);
    }
}

void SimulatedRobot::disconnectRobot(const Command &command)
{
    if (m_lockedBy != command.from) {
        reply(command, QStringLiteral("fail_not_connect"));
        return;
    }
    reply(command, success);
    setLockedBy(QString());
}

void SimulatedRobot::succeed(const Command &command)
{
    reply(command, success);
}

void SimulatedRobot::eyeControl(const Command &command)
{
    const QString direction = command.content.value(QLatin1String("direction")).toString();
    int *axis = nullptr;
    int step = 0;
    if (direction == QLatin1String("up") || direction == QLatin1String("down")) {
        axis = &m_headTilt;
        step = direction == QLatin1String("up") ? 1 : -1;
    } else if (direction == QLatin1String("left") || direction == QLatin1String("right")) {
        axis = &m_headPan;
        step = direction == QLatin1String("right") ? 1 : -1;
    } else {
        reply(command, invalidData);
        return;
    }
    const QJsonObject fields{{QStringLiteral("direction"), direction}};
    if (std::abs(*axis + step) > headSteps) {
        reply(command, QStringLiteral("fail_out_of_range"), fields);
        return;
    }
    *axis += step;
    reply(command, success, fields);
}

void SimulatedRobot::robotExercise(const Command &command)
{
    if (!command.content.value(QLatin1String("v_right")).isDouble()
        || !command.content.value(QLatin1String("v_up")).isDouble())
        reply(command, invalidData);
    else if (!m_chassisMotion)
        reply(command, innerError, innerErrorDetail(QStringLiteral("chassis motion disabled")));
    else
        reply(command, success);
}

void SimulatedRobot::playFace(const Command &command)
{
    reply(command, command.content.value(QLatin1String("action")).toString().isEmpty() ? invalidData : success);
}

void SimulatedRobot::playBehavior(const Command &command)
{
    if (command.content.value(QLatin1String("action")).toString() == QLatin1String("stop")) {
        if (m_playback.title == command.title)
            m_playback = Command();
        reply(command, success);
        return;
    }
    if (!command.content.value(QLatin1String("action_list")).isArray()) {
        reply(command, invalidData);
        return;
    }
    if (!command.content.value(QLatin1String("action_list")).toArray().isEmpty() && !m_handMotion) {
        reply(command, innerError, innerErrorDetail(QStringLiteral("arm motion disabled")));
        return;
    }
    m_playback = command;
    reply(command, success);
}

void SimulatedRobot::playDance(const Command &command)
{
    if (!m_dances.contains(command.content.value(QLatin1String("action")).toString())) {
        reply(command, invalidData);
        return;
    }
    if (!m_handMotion) {
        reply(command, innerError, innerErrorDetail(QStringLiteral("arm motion disabled")));
        return;
    }
    m_playback = command;
    reply(command, success);
}

void SimulatedRobot::stopDance(const Command &command)
{
    if (m_playback.title == QLatin1String("request_play_dance"))
        m_playback = Command();
    reply(command, success);
}

void SimulatedRobot::danceList(const Command &command)
{
    reply(command, success, {{QStringLiteral("dance_list"), QJsonArray::fromStringList(m_dances)}});
}

void SimulatedRobot::musicList(const Command &command)
{
    reply(command, success, {{QStringLiteral("music_new_list"), mediaList(m_music)}});
}

void SimulatedRobot::videoList(const Command &command)
{
    reply(command, success, {{QStringLiteral("video_new_list"), mediaList(m_videos)}});
}

// Music and video: play names the robot holds; stop, pause and resume.
void SimulatedRobot::playMedia(const Command &command)
{
    const bool music = command.title == QLatin1String("request_play_music");
    const QString action = oneOf(command.content, "action",
                                 {QStringLiteral("play"), QStringLiteral("stop"), QStringLiteral("pause"),
                                  QStringLiteral("resume")});
    if (action.isEmpty()) {
        reply(command, invalidData);
        return;
    }
    if (action == QLatin1String("play")) {
        const QJsonArray list = command.content.value(QLatin1String(music ? "music_list" : "video_list")).toArray();
        const QStringList &held = music ? m_music : m_videos;
        bool known = !list.isEmpty();
        for (const QJsonValue &name : list)
            known = known && held.contains(name.toString());
        if (!known) {
            reply(command, invalidData);
            return;
        }
    }
    reply(command, success);
}

void SimulatedRobot::changeVolume(const Command &command)
{
    bool ok = false;
    const int volume = command.content.value(QLatin1String("volume")).toVariant().toString().toInt(&ok);
    if (!ok || volume < 0 || volume > maxVolume) {
        reply(command, invalidData);
        return;
    }
    m_volume = volume;
    reply(command, success);
}

void SimulatedRobot::currentSpeaker(const Command &command)
{
    reply(command, success, {{QStringLiteral("cur_speaker"), m_currentSpeaker}});
}

void SimulatedRobot::speakerList(const Command &command)
{
    reply(command, success, {{QStringLiteral("speaker_list"), QJsonArray::fromStringList(m_speakers)}});
}

void SimulatedRobot::changeSpeaker(const Command &command)
{
    const QString speaker = command.content.value(QLatin1String("speaker")).toString();
    if (!m_speakers.contains(speaker)) {
        reply(command, invalidData);
        return;
    }
    m_currentSpeaker = speaker;
    reply(command, success);
}

void SimulatedRobot::monitor(const Command &command)
{
    const QString action = oneOf(command.content, "action",
                                 {QStringLiteral("start"), QStringLiteral("stop"), QStringLiteral("display"),
                                  QStringLiteral("hide")});
    reply(command, action.isEmpty() ? invalidData : success);
}

// Files are taken as they are announced: the simulated robot reports each one
// downloaded and adds music and videos to its lists.
void SimulatedRobot::transport(const Command &command)
{
    const QJsonArray files = command.content.value(QLatin1String("file_list")).toArray();
    bool valid = !files.isEmpty();
    for (const QJsonValue &file : files)
        valid = valid && !file.toObject().value(QLatin1String("file_url")).toString().isEmpty();
    if (!valid) {
        reply(command, invalidData);
        return;
    }
    for (const QJsonValue &file : files) {
        const QString url = file.toObject().value(QLatin1String("file_url")).toString();
        QString name = file.toObject().value(QLatin1String("file_name")).toString();
        if (name.isEmpty())
            name = url.section(QLatin1Char('/'), -1);
        const QString suffix = name.section(QLatin1Char('.'), -1).toLower();
        QStringList *list = suffix == QLatin1String("mp3") ? &m_music
                          : QStringList{QStringLiteral("mp4"), QStringLiteral("avi"), QStringLiteral("wmv"),
                                        QStringLiteral("mov")}.contains(suffix) ? &m_videos : nullptr;
        if (list && !list->contains(name))
            list->append(name);
        reply(command, QStringLiteral("has_downloaded"),
              {{QStringLiteral("file_url"), url}, {QStringLiteral("progress"), 100}});
    }
}

void SimulatedRobot::powerControl(const Command &command)
{
    if (command.content.value(QLatin1String("action")).toString() != QLatin1String("power_off")) {
        reply(command, invalidData);
        return;
    }
    reply(command, success);
    afterReplies([this] { goOffline(); });
}

void SimulatedRobot::resetRobot(const Command &command)
{
    m_playback = Command();
    reply(command, success);
}

// ---------------------------------------------------------------------------
// Application commands

void SimulatedRobot::setLanguage(const Command &command)
{
    const QString language = oneOf(command.content, "language", {QStringLiteral("zh"), QStringLiteral("en")});
    const QString country = oneOf(command.content, "country",
                                  {QStringLiteral("CN"), QStringLiteral("TW"), QStringLiteral("US")});
    if (language.isEmpty() || country.isEmpty()) {
        reply(command, invalidData);
        return;
    }
    m_language = language;
    m_country = country;
    m_speakers = speakersFor(language);
    if (!m_speakers.contains(m_currentSpeaker))
        m_currentSpeaker = m_speakers.value(0);
    reply(command, success, {{QStringLiteral("speaker_list"), QJsonArray::fromStringList(m_speakers)},
                             {QStringLiteral("cur_speaker"), m_currentSpeaker}});
}

void SimulatedRobot::getMotionSetting(const Command &command)
{
    reply(command, success, {{QStringLiteral("get_hand_motion_state"), m_handMotion},
                             {QStringLiteral("get_chassis_motion_state"), m_chassisMotion}});
}

void SimulatedRobot::setMotionSetting(const Command &command)
{
    const QStringList words{QStringLiteral("true"), QStringLiteral("false")};
    const QString hand = oneOf(command.content, "set_hand_motion_state", words);
    const QString chassis = oneOf(command.content, "set_chassis_motion_state", words);
    if (hand.isEmpty() || chassis.isEmpty()) {
        reply(command, invalidData);
        return;
    }
    m_handMotion = hand == words.first();
    m_chassisMotion = chassis == words.first();
    reply(command, success);
}

// The marks of a new map come in its data file, which the simulated robot
// does not fetch: the map has no points, and the robot no position on it yet.
void SimulatedRobot::setMap(const Command &command)
{
    const QJsonObject map = command.content.value(QLatin1String("map_list")).toArray().at(0).toObject();
    if (map.value(QLatin1String("map_name")).toString().isEmpty()) {
        reply(command, invalidData);
        return;
    }
    m_map = map.toVariantMap();
    m_position.clear();
    reply(command, success);
}

void SimulatedRobot::currentMap(const Command &command)
{
    const QString name = m_map.value(QStringLiteral("map_name")).toString();
    if (name.isEmpty())
        reply(command, QStringLiteral("no_map_data"));
    else
        reply(command, success, {{QStringLiteral("map_name"), name}});
}

QJsonObject SimulatedRobot::positionFields() const
{
    if (m_map.isEmpty())
        return {{QStringLiteral("status"), QStringLiteral("no_map_data")}};
    if (m_position.isEmpty())
        return {{QStringLiteral("status"), QStringLiteral("no_location_data")}};
    return {{QStringLiteral("status"), QStringLiteral("location")},
            {QStringLiteral("display_x"), m_position.value(QStringLiteral("display_x")).toDouble()},
            {QStringLiteral("display_y"), m_position.value(QStringLiteral("display_y")).toDouble()},
            {QStringLiteral("display_theta"), m_position.value(QStringLiteral("display_theta")).toDouble()}};
}

// Subscriptions live until the subscriber unsubscribes, leaves or the robot
// goes offline; position subscribers hear where the robot is at once.
void SimulatedRobot::subscribe(const Command &command)
{
    m_subscriptions[command.key].insert(command.from, command);
    reply(command, success,
          command.key == QLatin1String("subscribe_position") ? positionFields() : QJsonObject());
}

void SimulatedRobot::unsubscribe(const Command &command)
{
    m_subscriptions[command.key.mid(2)].remove(command.from);
    reply(command, success);
}

void SimulatedRobot::getPosition(const Command &command)
{
    QVariantMap fields = m_map;
    fields.remove(QStringLiteral("points"));
    const bool located = !m_map.isEmpty() && !m_position.isEmpty();
    if (located) {
        for (auto it = m_position.cbegin(); it != m_position.cend(); ++it)
            fields.insert(it.key(), it.value());
    }
    reply(command, located ? success : QStringLiteral("no_location_data"), QJsonObject::fromVariantMap(fields));
}

void SimulatedRobot::startNavigate(const Command &command)
{
    if (!m_navigation.title.isEmpty()) {
        reply(command, success, {{QStringLiteral("status"), navConflict}});
        return;
    }
    const QVariantMap target = findPoint(m_map, command.content.value(QLatin1String("point_name")).toString());
    if (m_map.isEmpty()
        || command.content.value(QLatin1String("map_name")).toString() != m_map.value(QStringLiteral("map_name")).toString()
        || target.isEmpty()) {
        reply(command, invalidData);
        return;
    }
    if (!m_chassisMotion) {
        reply(command, innerError, innerErrorDetail(QStringLiteral("chassis motion disabled")));
        return;
    }
    m_navigation = command;
    m_target = target;
    runNavigation(m_position.isEmpty() ? QVariantList{navStart, navFailed} : m_navigationStates);
}

// Reports the states in turn on the start command's id; a final state ends
// the navigation, the robot arriving at its target when it finished.
void SimulatedRobot::runNavigation(const QVariantList &states)
{
    for (const QVariant &value : states) {
        const int state = value.toInt();
        QJsonObject fields{{QStringLiteral("status"), state}};
        if (state == navFinished) {
            m_position = {{QStringLiteral("map_x"), m_target.value(QStringLiteral("map_x"))},
                          {QStringLiteral("map_y"), m_target.value(QStringLiteral("map_y"))},
                          {QStringLiteral("map_theta"), m_target.value(QStringLiteral("theta"))},
                          {QStringLiteral("display_x"), m_target.value(QStringLiteral("display_x"))},
                          {QStringLiteral("display_y"), m_target.value(QStringLiteral("display_y"))},
                          {QStringLiteral("display_theta"), m_target.value(QStringLiteral("theta"))}};
            changed();
        }
        if (state == navGoing || state == navGoingAlias || state == navFinished) {
            const QJsonObject where = positionFields();
            for (const QString &key : {QStringLiteral("display_x"), QStringLiteral("display_y"),
                                       QStringLiteral("display_theta")})
                fields.insert(key, where.value(key));
        }
        if (state == navFailed)
            fields.insert(QStringLiteral("message"), m_position.isEmpty() ? QStringLiteral("locate_failed")
                                                                          : QStringLiteral("unreachable"));
        const Command navigation = m_navigation;
        const bool final = state == navFinished || state == navCancel || state == navFailed || state == navConflict;
        if (final)
            m_navigation = Command();
        reply(navigation, success, fields);
        if (state == navFinished)
            pushToSubscribers(QStringLiteral("subscribe_position"), positionFields());
        if (final)
            return;
    }
}

void SimulatedRobot::stopNavigate(const Command &command)
{
    reply(command, success);
    if (!m_navigation.title.isEmpty())
        runNavigation({navCancel});
}

void SimulatedRobot::goToCharge(const Command &command)
{
    if (m_charging) {
        reply(command, innerError, {{QStringLiteral("status"), chargeCharging}});
        return;
    }
    if (!hasPointOfType(m_map, QStringLiteral("charge_position"))) {
        reply(command, innerError, {{QStringLiteral("status"), chargeNoStation}});
        return;
    }
    m_charge = command;
    runCharge(m_chargeStates);
}

// Progress states keep the charge going; charging or a failure state ends it.
void SimulatedRobot::runCharge(const QVariantList &states)
{
    for (const QVariant &value : states) {
        const int state = value.toInt();
        const QJsonObject fields{{QStringLiteral("status"), state}};
        if (state == chargeNavigating || state == chargeDocking) {
            reply(m_charge, success, fields);
            continue;
        }
        if (state == chargeCharging) {
            m_charging = true;
            reply(m_charge, success, fields);
        } else {
            reply(m_charge, innerError, fields);
        }
        m_charge = Command();
        return;
    }
}

// The answer carries the id of the charge it cancels, the one the operator
// waits on.
void SimulatedRobot::cancelCharge(const Command &command)
{
    if (m_charge.title.isEmpty()) {
        reply(command, innerError, innerErrorDetail(QStringLiteral("not going to charge")));
        return;
    }
    Command cancelled = m_charge;
    cancelled.key = command.key;
    m_charge = Command();
    reply(cancelled, success);
}

void SimulatedRobot::batteryInfo(const Command &command)
{
    const qint64 level = qBound(0, m_battery, 100);
    reply(command, success, {{QStringLiteral("battery_level"), m_battery},
                             {QStringLiteral("battery_lefttime_mil"), double(level * msPerPercent)},
                             {QStringLiteral("battery_usedtime_mil"), double((100 - level) * msPerPercent)}});
}

void SimulatedRobot::getTroubles(const Command &command)
{
    reply(command, success, {{QStringLiteral("trouble_list"), QJsonArray::fromVariantList(m_troubles)}});
}

// One reply per page of users, numbered from 1; no users is one empty page.
void SimulatedRobot::getAllUsers(const Command &command)
{
    const int pageSize = qMax(1, m_usersPageSize);
    const int count = m_users.size();
    const int pages = qMax(1, (count + pageSize - 1) / pageSize);
    for (int page = 0; page < pages; ++page) {
        reply(command, success,
              {{QStringLiteral("msg_num"), page + 1},
               {QStringLiteral("user_list"), QJsonArray::fromVariantList(m_users.mid(page * pageSize, pageSize))},
               {QStringLiteral("user_count"), count}});
    }
}

void SimulatedRobot::setUser(const Command &command)
{
    const QJsonObject user = command.content.value(QLatin1String("user")).toObject();
    const QString id = user.value(QLatin1String("id")).toString();
    if (id.isEmpty() || !user.value(QLatin1String("name")).isString()) {
        reply(command, invalidData);
        return;
    }
    QVariantMap record = user.toVariantMap();
    for (QVariant &entry : m_users) {
        if (entry.toMap().value(QStringLiteral("id")).toString() == id) {
            if (!record.contains(QStringLiteral("size")))
                record.insert(QStringLiteral("size"), entry.toMap().value(QStringLiteral("size")));
            entry = record;
            reply(command, success);
            return;
        }
    }
    m_users.append(record);
    reply(command, success);
}

void SimulatedRobot::setPackage(const Command &command)
{
    const QString url = command.content.value(QLatin1String("fileUrl")).toString();
    if (url.isEmpty()) {
        reply(command, invalidData);
        return;
    }
    m_packages.insert(command.key, url);
    reply(command, success);
}

void SimulatedRobot::getEmotions(const Command &command)
{
    const QString url = m_emotions.value(command.content.value(QLatin1String("language")).toString()).toString();
    if (url.isEmpty())
        reply(command, QStringLiteral("empty"));
    else
        reply(command, success, {{QStringLiteral("file_url"), url}});
}

void SimulatedRobot::setEmotions(const Command &command)
{
    const QString language = command.content.value(QLatin1String("language")).toString();
    const QString url = command.content.value(QLatin1String("file_url")).toString();
    if (language.isEmpty() || url.isEmpty()) {
        reply(command, invalidData);
        return;
    }
    m_emotions.insert(language, url);
    reply(command, success, {{QStringLiteral("conflict_list"), QJsonArray()}});
}
