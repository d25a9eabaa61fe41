/*
 * Puts a Qt object in front of a media engine for channels, video views, muting and device choice.
 * The constructor brings the engine up muted; joining makes a key and a user id together, and
 * leaving mutes again. Muting travels as JSON text through setParameter(), while device calls ask
 * the engine for a manager each time and fall back to -1, 0 or an empty map without one. The
 * engine also holds this object as its renderer factory and reports to the handler made here, so
 * it is released before either goes away.
 */
#include "agorartcengine.h"

#include "agorartcengineevent.h"
#include "avideowidget.h"
#include "channelkey.h"
#include "dataroot.h"
#include "installationsettings.h"
#include "videorenderimpl.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLoggingCategory>
#include <QQuickItem>
#include <QStringList>
#include <QUrl>
#include <QUuid>

#include <cstdarg>

Q_LOGGING_CATEGORY(lcRtcEngine, "movra.media")

namespace {

constexpr int parameterBufferSize = 512;
constexpr int noParameters = media::ErrNotInitialized;

// Spells a bool as JSON needs it, for the %s in the parameter texts.
const char *flag(bool value)
{
    return value ? "true" : "false";
}

QString setting(const char *key)
{
    return InstallationSettings::getInstance()->value(key);
}

// The media server of this installation.
media::MediaServer installationServer()
{
    media::MediaServer server;
    server.backend = setting(InstallationSettings::MediaBackend);
    server.janusUrl = QUrl(setting(InstallationSettings::MediaJanusUrl));
    server.tokenSecret = setting(InstallationSettings::MediaJanusTokenSecret).toUtf8();
    return server;
}

media::VideoCanvas canvas(QQuickItem *view, quint32 uid)
{
    media::VideoCanvas result;
    result.view = view;
    result.renderMode = 1;
    result.uid = uid;
    return result;
}

} // namespace

// The parent passed in is ignored; the application object becomes the parent. An engine passed in
// takes the place of the one made from the installation's settings.
AgoraRtcEngine::AgoraRtcEngine(QObject *, media::MediaEngine *engine)
    : QObject(QCoreApplication::instance())
    , m_engine(engine ? engine : media::createMediaEngine(installationServer()))
    , m_handler(std::make_unique<AgoraRtcEngineEvent>(this))
{
    // The engine gets its handler and app id before anything else is asked of it; the calls below
    // build on that.
    m_engine->initialize(m_handler.get(), setting(InstallationSettings::MediaAppId));
    if (auto mediaEngine = m_engine->queryMediaEngine())
        mediaEngine->registerVideoRenderFactory(this);
    m_engine->enableVideo();
    if (auto parameters = m_engine->queryParameters())
        parameters->setString("rtc.log_file", (g_writableLocation + QStringLiteral("/Log/agoraLog.txt")).toUtf8().constData());
    // Nothing of the operator is sent until a call asks for it.
    muteLocalVideoStream(true);
}

// The release stands in the body because members, among them the handler, are destroyed only after
// the body has run.
AgoraRtcEngine::~AgoraRtcEngine()
{
    qCDebug(lcRtcEngine) << "~AgoraRtcEngine";
    // Returns only when no event or frame callback can run any more.
    m_engine->release(false);
}

media::ExternalVideoRender *AgoraRtcEngine::createRenderInstance(const media::ExternalVideoRenderContext &context)
{
    // Only our own video items can take frames; anything else a page passes is refused.
    auto *widget = qobject_cast<AVideoWidget *>(static_cast<QQuickItem *>(context.view));
    if (!widget)
        return nullptr;
    // The context is const, so a copy carries the checked widget. This class keeps no pointer to
    // the new renderer.
    media::ExternalVideoRenderContext ours = context;
    ours.view = widget;
    return new VideoRenderImpl(ours);
}

// Also stores the drawn id in m_uid. The key is made for that id, so the join that uses the key
// has to pass the same one. Each call draws a new id, after which an earlier key no longer belongs
// to m_uid.
QString AgoraRtcEngine::generateMediaChannelKey(const QString &channelName)
{
    const quint32 unixTs = quint32(QDateTime::currentSecsSinceEpoch());
    const quint32 randomInt = media::secureRandom32();
    // 0 is no user to the service: draw again.
    quint32 uid = 0;
    while (uid == 0)
        uid = media::secureRandom32();
    m_uid = uid;
    return QString::fromLatin1(media::DynamicKey4::generateMediaChannelKey(
        setting(InstallationSettings::MediaAppId).toLatin1(),
        setting(InstallationSettings::MediaAppCertificate).toLatin1(), channelName.toUtf8(), unixTs,
        randomInt, uid, 0));
}

int AgoraRtcEngine::joinChannel(const QString &channel)
{
    // Has to come before the join, since making the key sets the m_uid passed there.
    m_channelKey = generateMediaChannelKey(channel).toLatin1();
    m_channelName = channel.toUtf8();
    // Calls the engine directly: leaveChannel() of this class would also mute camera and
    // microphone and emit leavingChannel. A mute state chosen before the join is therefore not
    // changed here.
    m_engine->leaveChannel();
    m_engine->enableVideo();
    const int result = m_engine->joinChannel(m_channelKey, m_channelName, nullptr, m_uid);
    if (result == 0)
        emit joiningChannel();
    return result;
}

int AgoraRtcEngine::joinChannel()
{
    QString name = QUuid::createUuid().toString().toUpper();
    // Strips braces and hyphens, leaving 32 upper-case hex digits as a fresh channel name.
    name.remove(QLatin1Char('{')).remove(QLatin1Char('}')).remove(QLatin1Char('-'));
    return joinChannel(name);
}

// Mutes even if the engine reports a failure, while the signal goes out only on success. The
// result is that of leaving, not of muting.
int AgoraRtcEngine::leaveChannel()
{
    const int result = m_engine->leaveChannel();
    // The next channel may be a monitoring one: the camera and microphone go quiet again.
    muteLocalVideoStream(true);
    if (result == 0)
        emit leavingChannel();
    return result;
}

int AgoraRtcEngine::enableVideo(bool enabled)
{
    qCDebug(lcRtcEngine) << "enableVideo" << "enabled: " << enabled;
    const int result = enabled ? m_engine->enableVideo() : m_engine->disableVideo();
    qCDebug(lcRtcEngine) << "enableVideo" << "nRet: " << result;
    return result;
}

int AgoraRtcEngine::setupLocalVideo(QQuickItem *view)
{
    // User id 0 marks the local view here; setupRemoteVideo() passes the remote user's id instead.
    return m_engine->setupLocalVideo(canvas(view, 0));
}

int AgoraRtcEngine::setupRemoteVideo(uint uid, QQuickItem *view)
{
    return m_engine->setupRemoteVideo(canvas(view, uid));
}

// key null: the text is a set of parameters; else the value of that key.
int AgoraRtcEngine::setParameter(const char *key, const char *format, ...)
{
    auto parameters = m_engine->queryParameters();
    if (!parameters)
        return noParameters;
    // Holds 511 bytes of text and the terminator; vsnprintf cuts anything longer. Variable
    // arguments aren't converted, so a %s needs a const char *, as flag() returns, and not a
    // QString.
    char buffer[parameterBufferSize];
    va_list args;
    va_start(args, format);
    vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return key ? parameters->setObject(key, buffer) : parameters->setParameters(buffer);
}

int AgoraRtcEngine::muteLocalAudioStream(bool muted)
{
    return setParameter(nullptr, "{\"rtc.audio.mute_me\":%s,\"che.audio.mute_me\":%s}", flag(muted), flag(muted));
}

// The two settings run in opposite senses: muted = true sends "rtc.video.mute_me":true with
// "che.video.local.send":false. Since the microphone is set here too, a separate
// muteLocalAudioStream() lasts only until the next call of this method. Only the video result is
// returned.
int AgoraRtcEngine::muteLocalVideoStream(bool muted)
{
    // The pages switch only the camera: for a call, and off for monitoring. The
    // microphone follows it, so that no monitoring channel hears the operator.
    const int result = setParameter(nullptr, "{\"rtc.video.mute_me\":%s,\"che.video.local.send\":%s}",
                                    flag(muted), flag(!muted));
    muteLocalAudioStream(muted);
    return result;
}

int AgoraRtcEngine::muteRemoteAudioStream(uint uid, bool muted)
{
    // For uid 7 and muted = true the value under this key is {"uid":7,"mute":true}.
    return setParameter("rtc.audio.mute_peer", "{\"uid\":%u,\"mute\":%s}", uid, flag(muted));
}

int AgoraRtcEngine::muteRemoteVideoStream(uint uid, bool muted)
{
    return setParameter("rtc.video.mute_peer", "{\"uid\":%u,\"mute\":%s}", uid, flag(muted));
}

int AgoraRtcEngine::setWatchedUsers(const QVariantList &uids)
{
    QSet<quint32> watched;
    // Values that don't convert to a number and the id 0 are skipped, and duplicates merge: [5,
    // "5", 0, "x"] becomes {5}. An empty set is still passed on.
    for (const QVariant &value : uids) {
        bool ok = false;
        const uint uid = value.toUInt(&ok);
        if (ok && uid != 0)
            watched.insert(uid);
    }
    return m_engine->setWatchedUsers(watched);
}

// Takes ownership of the collection, which is freed on return. An empty map, without a "length"
// key, stands for no devices.
QVariantMap AgoraRtcEngine::deviceList(std::unique_ptr<media::DeviceCollection> devices) const
{
    if (!devices || devices->getCount() <= 0)
        return QVariantMap();
    QStringList names;
    QStringList ids;
    char name[media::DeviceCollection::MaxDeviceIdLength];
    char id[media::DeviceCollection::MaxDeviceIdLength];
    for (int i = 0; i < devices->getCount(); ++i) {
        // A device that can't be read is left out of both lists, so a name and its guid keep the
        // same index. "length" counts the entries kept: 2 if one of three fails.
        if (devices->getDevice(i, name, id) == 0) {
            names.append(QString::fromUtf8(name));
            ids.append(QString::fromUtf8(id));
        }
    }
    return QVariantMap{{QStringLiteral("name"), names},
                       {QStringLiteral("guid"), ids},
                       {QStringLiteral("length"), names.size()}};
}

QVariantMap AgoraRtcEngine::getRecordingDeviceList()
{
    auto manager = m_engine->queryAudioDeviceManager();
    return manager ? deviceList(manager->enumerateRecordingDevices()) : QVariantMap();
}

QVariantMap AgoraRtcEngine::getPlayoutDeviceList()
{
    auto manager = m_engine->queryAudioDeviceManager();
    return manager ? deviceList(manager->enumeratePlaybackDevices()) : QVariantMap();
}

QVariantMap AgoraRtcEngine::getVideoDeviceList()
{
    auto manager = m_engine->queryVideoDeviceManager();
    return manager ? deviceList(manager->enumerateVideoDevices()) : QVariantMap();
}

int AgoraRtcEngine::setRecordingDevice(const QString &guid)
{
    // An empty guid gives -1 without asking the engine, the same result as a missing manager.
    auto manager = guid.isEmpty() ? nullptr : m_engine->queryAudioDeviceManager();
    return manager ? manager->setRecordingDevice(guid.toUtf8().constData()) : -1;
}

int AgoraRtcEngine::setPlayoutDevice(const QString &guid)
{
    auto manager = guid.isEmpty() ? nullptr : m_engine->queryAudioDeviceManager();
    return manager ? manager->setPlaybackDevice(guid.toUtf8().constData()) : -1;
}

int AgoraRtcEngine::setVideoDevice(const QString &guid)
{
    auto manager = guid.isEmpty() ? nullptr : m_engine->queryVideoDeviceManager();
    return manager ? manager->setDevice(guid.toUtf8().constData()) : -1;
}

int AgoraRtcEngine::getRecordingDeviceVolume()
{
    int volume = 0;
    auto manager = m_engine->queryAudioDeviceManager();
    // 0 stands for a real volume of 0 as well as for a missing manager or a failed reading; the
    // caller can't tell them apart.
    return manager && manager->getRecordingDeviceVolume(&volume) == 0 ? volume : 0;
}

int AgoraRtcEngine::getPalyoutDeviceVolume()
{
    int volume = 0;
    auto manager = m_engine->queryAudioDeviceManager();
    return manager && manager->getPlaybackDeviceVolume(&volume) == 0 ? volume : 0;
}

int AgoraRtcEngine::setRecordingDeviceVolume(int volume)
{
    auto manager = m_engine->queryAudioDeviceManager();
    return manager ? manager->setRecordingDeviceVolume(volume) : -1;
}

int AgoraRtcEngine::setPalyoutDeviceVolume(int volume)
{
    auto manager = m_engine->queryAudioDeviceManager();
    return manager ? manager->setPlaybackDeviceVolume(volume) : -1;
}

int AgoraRtcEngine::testMicrophone(bool start, int interval)
{
    auto manager = m_engine->queryAudioDeviceManager();
    if (!manager)
        return -1;
    // interval matters only when starting; stopping ignores it.
    return start ? manager->startRecordingDeviceTest(interval) : manager->stopRecordingDeviceTest();
}

int AgoraRtcEngine::testSpeaker(bool start)
{
    auto manager = m_engine->queryAudioDeviceManager();
    if (!manager)
        return -1;
    return start ? manager->startPlaybackDeviceTest("audio_sample.wav") : manager->stopPlaybackDeviceTest();
}

int AgoraRtcEngine::testCamera(bool start, QQuickItem *view)
{
    auto manager = m_engine->queryVideoDeviceManager();
    if (!manager)
        return -1;
    // view is used only to start the test, so a stop may come without one.
    return start ? manager->startDeviceTest(view) : manager->stopDeviceTest();
}
