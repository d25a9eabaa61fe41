/*
 * Gives the handler's events empty default bodies and picks the engine that fits a server's
 * backend name.
 */
#include "mediaengine.h"

#include "janusmediaengine.h"
#include "loopbackmediaengine.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcMediaEngine, "movra.media.engine")

namespace media {

// Handlers override what they need; the rest is ignored.
void MediaEventHandler::onJoinChannelSuccess(const char *, quint32, int) {}
void MediaEventHandler::onRejoinChannelSuccess(const char *, quint32, int) {}
void MediaEventHandler::onWarning(int, const char *) {}
void MediaEventHandler::onError(int, const char *) {}
void MediaEventHandler::onAudioQuality(quint32, int, int, int) {}
void MediaEventHandler::onNetworkQuality(quint32, int, int) {}
void MediaEventHandler::onAudioVolumeIndication(int) {}
void MediaEventHandler::onFirstLocalVideoFrame(int, int, int) {}
void MediaEventHandler::onFirstRemoteVideoDecoded(quint32, int, int, int) {}
void MediaEventHandler::onFirstRemoteVideoFrame(quint32, int, int, int) {}
void MediaEventHandler::onUserJoined(quint32, int) {}
void MediaEventHandler::onUserOffline(quint32, int) {}
void MediaEventHandler::onVideoStopped() {}
void MediaEventHandler::onConnectionLost() {}
void MediaEventHandler::onLeaveChannel() {}

// Returns a new engine in every case, so an unknown backend shows up in the log and not as a null
// pointer. An empty name means janus. The match is exact: "Loopback" with a capital counts as
// unknown.
MediaEngine *createMediaEngine(const MediaServer &server)
{
    if (server.backend == QLatin1String("loopback"))
        return new LoopbackMediaEngine;
    if (server.backend.isEmpty() || server.backend == QLatin1String("janus"))
        return new JanusMediaEngine(server);
    qCCritical(lcMediaEngine) << "createMediaEngine: unknown media backend; no channel can be joined";
    // Built from a default MediaServer and not from the one given, so none of the settings that
    // came with the unknown name are used.
    return new JanusMediaEngine(MediaServer());
}

} // namespace media
