#pragma once

#include "signalingserver.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <QVariantList>
#include <QMap>
#include <QVariantMap>

#include <functional>
#include <memory>

class QNetworkAccessManager;
class SignalingClient;

namespace media {
class Publisher;
}

// One simulated robot for tests and for trying the application by hand: it logs
// in with its serial number, sits in its company's channel and answers the
// robot commands the way the pages expect, from a small state of its own.
// Deterministic: replies follow from the state and the command alone; the only
// timers are the reply delay of the fault knobs, the pace of navigation and
// charging, the charge time and the next login after the server went away.
// Lives in one thread, with its signaling client.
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
    // Older robots leave the motion settings out of the connection reply.
    Q_PROPERTY(bool         motionOnConnect   MEMBER m_motionOnConnect                    NOTIFY stateChanged)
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
    // Camera and media playback
    Q_PROPERTY(uint         mediaUid          MEMBER m_mediaUid                           NOTIFY stateChanged)
    Q_PROPERTY(QString      cameraRoom        READ cameraRoom                             NOTIFY stateChanged)
    Q_PROPERTY(bool         monitorIcon       MEMBER m_monitorIcon                        NOTIFY stateChanged)
    Q_PROPERTY(bool         legacyMediaLists  MEMBER m_legacyMediaLists                   NOTIFY stateChanged)
    // What the music and video lists tell of a file: name -> {size, url}
    // (bytes, download address); a fetched file is added with its own.
    Q_PROPERTY(QVariantMap  mediaFiles        MEMBER m_mediaFiles                         NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap  mediaDurations    MEMBER m_mediaDurations                     NOTIFY stateChanged)
    Q_PROPERTY(QString      playing           READ playing                                NOTIFY stateChanged)
    Q_PROPERTY(bool         playbackPaused    MEMBER m_playbackPaused                     NOTIFY stateChanged)
    // Content fetching: when on, files, maps and packages of a sync are fetched
    // from their URLs, with download progress; fetched: URL -> bytes.
    Q_PROPERTY(bool         fetchFiles        MEMBER m_fetchFiles                         NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap  fetched           MEMBER m_fetched                            NOTIFY stateChanged)
    // Fault knobs
    Q_PROPERTY(QStringList  silentCommands    MEMBER m_silentCommands                     NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap  failures          MEMBER m_failures                           NOTIFY stateChanged)
    // key -> inner_error_detail of a "fail_inner_error" from the failures knob
    Q_PROPERTY(QVariantMap  failureDetails    MEMBER m_failureDetails                     NOTIFY stateChanged)
    Q_PROPERTY(int          replyDelay        MEMBER m_replyDelay                         NOTIFY stateChanged)
    Q_PROPERTY(bool         duplicateReplies  MEMBER m_duplicateReplies                   NOTIFY stateChanged)
    Q_PROPERTY(int          usersPageSize     MEMBER m_usersPageSize                      NOTIFY stateChanged)
    Q_PROPERTY(QVariantList usersPageOrder    MEMBER m_usersPageOrder                     NOTIFY stateChanged)
    Q_PROPERTY(QVariantList navigationStates  MEMBER m_navigationStates                   NOTIFY stateChanged)
    Q_PROPERTY(QVariantList chargeStates      MEMBER m_chargeStates                       NOTIFY stateChanged)
    // Pace: navigation and charge states come stepTime ms apart (0: all at
    // once); a robot that starts charging powers off, as real robots do, and
    // comes back online fully charged chargeTime ms later (negative: it stays on).
    Q_PROPERTY(int          stepTime          MEMBER m_stepTime                           NOTIFY stateChanged)
    Q_PROPERTY(int          chargeTime        MEMBER m_chargeTime                         NOTIFY stateChanged)
    // What a sync sets (map, users, media lists, packages, questions and
    // answers) is kept in this file and read from it when set; empty: nowhere.
    Q_PROPERTY(QString      stateFile         READ stateFile      WRITE setStateFile      NOTIFY stateChanged)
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
    QString stateFile() const { return m_stateFile; }
    void setStateFile(const QString &path);
    // The media room the camera publishes in, empty while it is off.
    QString cameraRoom() const { return m_cameraRoom; }
    // Where the camera publishes: what the maker gives for a room and the
    // robot's media user id; without one, on the in-process media service.
    using CameraMaker = std::function<std::unique_ptr<media::Publisher>(const QString &room, quint32 uid)>;
    void setCameraMaker(CameraMaker maker) { m_cameraMaker = std::move(maker); }
    // The music or video file playing, empty when none.
    QString playing() const;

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
    // The map view's live position: the robot moves to a display-image point
    // (or loses its location) and tells its position subscribers.
    Q_INVOKABLE void moveTo(double displayX, double displayY, double displayTheta);
    Q_INVOKABLE void loseLocation();
    // Who holds a subscription ("subscribe_position", "subscribe_trouble",
    // "subscribe_charge_fault").
    Q_INVOKABLE QStringList subscribers(const QString &subscription) const;
    // Asks the operators for a video call (action "start") or withdraws it
    // ("stop"): as a peer message to the operator's account, or on the company
    // channel when `to` is empty. Both name the robot's current call; a stop
    // ends it. Returns the content sent, empty when nothing could be sent.
    Q_INVOKABLE QVariantMap requestCallVideo(const QString &action, const QString &to = QString());
    // Music or video plays on by ms: the player hears the progress, and a
    // file that ends gives way to the next of its play list.
    Q_INVOKABLE void advancePlayback(int ms);

signals:
    void stateChanged();
    void onlineChanged();
    void loginFailed(int ecode);
    // Every command heard, silent or not; key is the title, or the business of
    // an application command.
    void commandReceived(const QString &from, const QString &key);
    // The same with the command's content.
    void commandHeard(const QString &from, const QString &key, const QVariantMap &content);
    void controllerStatusReceived(const QString &from, const QString &id, const QString &result);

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
    QJsonObject knobFields(const QString &key, const QString &word) const;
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
    void camera(const Command &command);
    void controlVideo(const Command &command);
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

    // Fetching what a sync names (simulatedrobotsync.cpp): the URLs in turn,
    // each reported to progress (URL, percent, and at 100 its bytes) on its
    // way; done(failed URL or "") once all arrived or one failed.
    using Progress = std::function<void(const QString &, int, const QByteArray &)>;
    void fetch(const QStringList &urls, const Progress &progress, const std::function<void(const QString &)> &done);
    void fetchTransport(const Command &command, const QJsonArray &files);
    void fetchThenReply(const Command &command, const QStringList &urls, const QJsonObject &fields = {},
                        const std::function<void(const QString &, const QByteArray &)> &arrived = {});

    // Helpers of the commands
    QJsonObject positionFields() const;
    // Where a robot stands on a map it was given, and the locations it reads
    // from the map's marks file.
    void standOnMap();
    void takeMarks(const QByteArray &marks);
    void keepState();
    void runNavigation(const QVariantList &states);
    void runCharge(const QVariantList &states);
    // Runs step() now and then every stepTime ms for as long as it says there
    // is more; a new run of the same kind (its counter moved on) ends it.
    void pace(const quint64 *run, const std::function<bool()> &step);
    void powerOffToCharge();
    void pushToSubscribers(const QString &subscription, const QJsonObject &fields);
    void startCamera(const QString &room);
    void stopCamera(const QString &room = QString());
    void reportPlayback(int current);
    // A music or video file that arrived joins its list (other files are
    // kept nowhere); url and size are what the lists tell of it.
    void keepMedia(const QString &name, const QString &url, const QVariant &size = QVariant());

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
    bool         m_motionOnConnect = true;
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
    QString      m_stateFile;
    bool         m_fetchFiles = false;
    QVariantMap  m_fetched;
    QNetworkAccessManager *m_network = nullptr;   // made in the robot's thread at the first fetch

    // Fault knobs
    QStringList  m_silentCommands;  // keys never answered; "*" silences all
    QVariantMap  m_failures;        // key -> result word replied instead of running the command
    QVariantMap  m_failureDetails;
    int          m_replyDelay       = 0;
    bool         m_duplicateReplies = false;
    int          m_usersPageSize    = 10;
    QVariantList m_usersPageOrder;  // page numbers sent, repeats allowed; empty: each page once, in order
    QVariantList m_navigationStates;  // reported in turn; no final state leaves it going
    QVariantList m_chargeStates;
    int          m_stepTime         = 0;
    int          m_chargeTime       = -1;

    // Running work
    int          m_headPan  = 0;
    int          m_headTilt = 0;
    Command      m_playback;        // behaviour or dance that has not completed
    Command      m_navigation;      // start_navigate still going
    QVariantMap  m_target;          // its point
    Command      m_charge;          // go_to_charge still going
    quint64      m_navigationRun = 0;  // counts navigations started or ended, so a paced one knows it is over
    quint64      m_chargeRun     = 0;
    QTimer       m_chargedTimer;       // powered off on the dock until it fires
    QJsonObject  m_call;            // id, room and timestamp of the video call asked for
    quint32      m_mediaUid;
    QString      m_cameraRoom;
    std::unique_ptr<media::Publisher> m_camera;
    CameraMaker  m_cameraMaker;     // null: on the in-process media service
    bool         m_monitorIcon      = false;
    bool         m_legacyMediaLists = false;  // lists of names only, as older robots send them
    QVariantMap  m_mediaFiles;
    QVariantMap  m_mediaDurations;  // name -> ms; 200,000 for names not given
    Command      m_player;          // the play command of the music or video playing
    QStringList  m_playOrder;       // what plays, in turn
    int          m_playIndex        = -1;  // in m_playOrder; -1: the file before a new order
    QString      m_playingName;
    bool         m_playRecycle      = false;
    bool         m_playbackPaused   = false;
    int          m_playPosition     = 0;   // ms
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
