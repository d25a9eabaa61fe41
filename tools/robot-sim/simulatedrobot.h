#pragma once

#include "signalingserver.h"

#include <QJsonObject>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <QVariantList>
#include <QMap>
#include <QVariantMap>

#include <functional>

class SignalingClient;

// One simulated robot for tests and for trying the application by hand: it logs
// in with its serial number, sits in its company's channel and answers the
// robot commands the way the pages expect, from a small state of its own.
// Deterministic: replies follow from the state and the command alone; the only
// timers are the reply delay of the fault knobs and the next login after the
// server went away. Lives in one thread, with its signaling client.
class SimulatedRobot : public QObject
{
    Q_OBJECT

    // Identity and binding
    Q_PROPERTY(QString      sn                READ sn             WRITE setSn             NOTIFY stateChanged)
    Q_PROPERTY(QString      password          MEMBER m_password                           NOTIFY stateChanged)
    Q_PROPERTY(QString      name              MEMBER m_name                               NOTIFY stateChanged)
    Q_PROPERTY(QString      company           READ company        WRITE setCompany        NOTIFY stateChanged)
    Q_PROPERTY(QString      lockedBy          READ lockedBy       WRITE setLockedBy       NOTIFY stateChanged)
    Q_PROPERTY(QString      statusCode        READ statusCode     WRITE setStatusCode     NOTIFY stateChanged)
    // Settings
    Q_PROPERTY(int          volume            MEMBER m_volume                             NOTIFY stateChanged)
    Q_PROPERTY(QString      language          MEMBER m_language                           NOTIFY stateChanged)
    Q_PROPERTY(QString      country           MEMBER m_country                            NOTIFY stateChanged)
    Q_PROPERTY(QStringList  speakers          MEMBER m_speakers                           NOTIFY stateChanged)
    Q_PROPERTY(QString      currentSpeaker    MEMBER m_currentSpeaker                     NOTIFY stateChanged)
    Q_PROPERTY(bool         handMotion        MEMBER m_handMotion                         NOTIFY stateChanged)
    Q_PROPERTY(bool         chassisMotion     MEMBER m_chassisMotion                      NOTIFY stateChanged)
    // Power, place and content
    Q_PROPERTY(int          battery           MEMBER m_battery                            NOTIFY stateChanged)
    Q_PROPERTY(bool         charging          MEMBER m_charging                           NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap  map               MEMBER m_map                                NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap  position          MEMBER m_position                           NOTIFY stateChanged)
    Q_PROPERTY(QVariantList users             MEMBER m_users                              NOTIFY stateChanged)
    Q_PROPERTY(QStringList  music             MEMBER m_music                              NOTIFY stateChanged)
    Q_PROPERTY(QStringList  videos            MEMBER m_videos                             NOTIFY stateChanged)
    Q_PROPERTY(QStringList  dances            MEMBER m_dances                             NOTIFY stateChanged)
    Q_PROPERTY(QVariantList troubles          MEMBER m_troubles                           NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap  packages          MEMBER m_packages                           NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap  emotions          MEMBER m_emotions                           NOTIFY stateChanged)
    // Fault knobs
    Q_PROPERTY(QStringList  silentCommands    MEMBER m_silentCommands                     NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap  failures          MEMBER m_failures                           NOTIFY stateChanged)
    Q_PROPERTY(int          replyDelay        MEMBER m_replyDelay                         NOTIFY stateChanged)
    Q_PROPERTY(bool         duplicateReplies  MEMBER m_duplicateReplies                   NOTIFY stateChanged)
    Q_PROPERTY(int          usersPageSize     MEMBER m_usersPageSize                      NOTIFY stateChanged)
    Q_PROPERTY(QVariantList navigationStates  MEMBER m_navigationStates                   NOTIFY stateChanged)
    Q_PROPERTY(QVariantList chargeStates      MEMBER m_chargeStates                       NOTIFY stateChanged)
    // Link
    Q_PROPERTY(bool         online            READ isOnline                               NOTIFY onlineChanged)

public:
    // The status code of a robot at rest: it takes connections.
    static constexpr const char *IdleStatus = "1";
    // The bind password of a robot that was given none.
    static constexpr const char *DefaultPassword = "123456";

    explicit SimulatedRobot(const QString &sn = QString(), QObject *parent = nullptr);
    ~SimulatedRobot() override;

    // Logs in (again at every goOnline, and with growing waits after the server
    // went away) with a token made from the credentials; a bound robot then
    // joins its company's channel.
    void start(const SignalingServer &server, const QString &appId, const QString &appCertificate);

    QString sn() const { return m_sn; }
    void setSn(const QString &sn);
    QString company() const { return m_company; }
    // Binding to another company moves the robot to that channel.
    void setCompany(const QString &company);
    QString lockedBy() const { return m_lockedBy; }
    void setLockedBy(const QString &account);
    QString statusCode() const { return m_statusCode; }
    void setStatusCode(const QString &code);
    bool isOnline() const { return m_online; }
    // The robot's user id in the media service, reported on connection.
    quint32 mediaUid() const;

    // Link
    Q_INVOKABLE void goOffline();
    Q_INVOKABLE void goOnline();
    // Messages the robot starts
    Q_INVOKABLE void broadcastStatus();
    // Asks an operator whether it is still there: `to`, else the one holding
    // the robot. Returns the question's id, empty when nobody is asked.
    Q_INVOKABLE QString askControllerStatus(const QString &to = QString());
    Q_INVOKABLE void finishPlayback();
    Q_INVOKABLE void finishNavigation();
    Q_INVOKABLE void reportTrouble(const QString &key, const QString &value);
    Q_INVOKABLE void reportChargeFault(const QString &faultCode);
    // Asks the operators for a video call (action "start") or withdraws it
    // ("stop"): as a peer message to the operator's account, or on the company
    // channel when `to` is empty. Both name the robot's current call; a stop
    // ends it. Returns the content sent, empty when nothing could be sent.
    Q_INVOKABLE QVariantMap requestCallVideo(const QString &action, const QString &to = QString());

signals:
    void stateChanged();
    void onlineChanged();
    void loginFailed(int ecode);
    // Every command heard, silent or not; key is the title, or the business of
    // an application command.
    void commandReceived(const QString &from, const QString &key);
    void controllerStatusReceived(const QString &from, const QString &id, const QString &result);
    // An operator asked for the camera in a media channel (on), or ended it.
    void cameraRequested(const QString &room, bool on);

private:
    struct Command {
        QString     from;     // the sender the service authenticated
        QString     title;
        QString     key;      // title, or business of an application command
        QJsonObject content;
    };
    // Who may give a command: anyone, a member of the robot's company, or the
    // operator who holds the robot.
    enum class Access { Anyone, Company, Controller };
    using Handler = void (SimulatedRobot::*)(const Command &);
    struct Entry {
        Access  access;
        Handler handler;
    };
    static const QMap<QString, Entry> &commands();

    // Link
    void login();
    void retryLogin();
    void updateOnline();
    void onMessage(const QString &from, const QString &text);
    void onMemberLeft(const QString &account);

    // Dispatch and replies
    void dispatch(const Command &command);
    QString accessFailure(const Command &command, Access access) const;
    void reply(const Command &command, const QString &result, const QJsonObject &fields = {});
    void send(const QString &to, const QString &title, const QJsonObject &content);
    void broadcast(const QString &title, const QJsonObject &content, const QString &msgID);
    void afterReplies(const std::function<void()> &action);
    QString nextId();
    QString statusResult() const;
    QJsonObject statusFields() const;
    QJsonObject knobFields(const QString &word) const;
    void changed();

    // Robot control commands
    void robotStatus(const Command &command);
    void boundRobot(const Command &command);
    void unboundRobot(const Command &command);
    void connectRobot(const Command &command);
    void disconnectRobot(const Command &command);
    void succeed(const Command &command);
    void eyeControl(const Command &command);
    void robotExercise(const Command &command);
    void playFace(const Command &command);
    void playBehavior(const Command &command);
    void playDance(const Command &command);
    void stopDance(const Command &command);
    void danceList(const Command &command);
    void musicList(const Command &command);
    void videoList(const Command &command);
    void playMedia(const Command &command);
    void changeVolume(const Command &command);
    void currentSpeaker(const Command &command);
    void speakerList(const Command &command);
    void changeSpeaker(const Command &command);
    void monitor(const Command &command);
    void transport(const Command &command);
    void powerControl(const Command &command);
    void resetRobot(const Command &command);
    void controllerStatus(const Command &command);

    // Application commands
    void setLanguage(const Command &command);
    void getMotionSetting(const Command &command);
    void setMotionSetting(const Command &command);
    void setMap(const Command &command);
    void currentMap(const Command &command);
    void subscribe(const Command &command);
    void unsubscribe(const Command &command);
    void getPosition(const Command &command);
    void startNavigate(const Command &command);
    void stopNavigate(const Command &command);
    void goToCharge(const Command &command);
    void cancelCharge(const Command &command);
    void batteryInfo(const Command &command);
    void getTroubles(const Command &command);
    void getAllUsers(const Command &command);
    void setUser(const Command &command);
    void setPackage(const Command &command);
    void getEmotions(const Command &command);
    void setEmotions(const Command &command);

    // Helpers of the commands
    QJsonObject positionFields() const;
    void runNavigation(const QVariantList &states);
    void runCharge(const QVariantList &states);
    void pushToSubscribers(const QString &subscription, const QJsonObject &fields);

    // Identity and state
    QString      m_sn;
    QString      m_password       = QLatin1String(DefaultPassword);
    QString      m_name           = QStringLiteral("Movra");
    QString      m_company;
    QString      m_lockedBy;
    QString      m_statusCode     = QLatin1String(IdleStatus);
    int          m_volume         = 8;
    QString      m_language       = QStringLiteral("zh");
    QString      m_country        = QStringLiteral("CN");
    QStringList  m_speakers;
    QString      m_currentSpeaker;
    bool         m_handMotion     = true;
    bool         m_chassisMotion  = true;
    int          m_battery        = 80;
    bool         m_charging       = false;
    QVariantMap  m_map;
    QVariantMap  m_position;
    QVariantList m_users;
    QStringList  m_music;
    QStringList  m_videos;
    QStringList  m_dances;
    QVariantList m_troubles;
    QVariantMap  m_packages;        // business -> package URL of the last sync
    QVariantMap  m_emotions;        // language -> questions-and-answers file URL

    // Fault knobs
    QStringList  m_silentCommands;  // keys never answered; "*" silences all
    QVariantMap  m_failures;        // key -> result word replied instead of running the command
    int          m_replyDelay       = 0;
    bool         m_duplicateReplies = false;
    int          m_usersPageSize    = 10;
    QVariantList m_navigationStates;  // reported in turn; no final state leaves it going
    QVariantList m_chargeStates;

    // Running work
    int          m_headPan  = 0;
    int          m_headTilt = 0;
    Command      m_playback;        // behaviour or dance that has not completed
    Command      m_navigation;      // start_navigate still going
    QVariantMap  m_target;          // its point
    Command      m_charge;          // go_to_charge still going
    QJsonObject  m_call;            // id, room and timestamp of the video call asked for
    QMap<QString, QMap<QString, Command>> m_subscriptions;  // business -> subscriber -> command

    // Link
    SignalingServer  m_server;
    QString          m_appId;
    QString          m_appCertificate;
    SignalingClient *m_client = nullptr;
    bool             m_loggedIn = false;
    bool             m_joined = false;    // the member list of the company channel came
    bool             m_online = false;
    bool             m_poweredOn = true;  // off between goOffline and goOnline
    QTimer           m_retryTimer;        // the next login after the server went away
    int              m_retryDelay = 0;    // ms; 0 until a login fails
    QSet<QString>    m_members;     // accounts in the company channel
    quint64          m_sent = 0;    // numbers the robot's own ids
};
