#include "mediaengine.h"

#include "loopbackmediaengine.h"

namespace media {

// Handlers override what they need; the rest is ignored.
void MediaEventHandler::onJoinChannelSuccess(const char *, quint32, int) {}
void MediaEventHandler::onRejoinChannelSuccess(const char *, quint32, int) {}
void MediaEventHandler::onWarning(int, const char *) {}
void MediaEventHandler::onError(int, const char *) {}
void MediaEventHandler::onAudioQuality(quint32, int, int, int) {}
void MediaEventHandler::onNetworkQuality(quint32, int, int) {}
void MediaEventHandler::onFirstLocalVideoFrame(int, int, int) {}
void MediaEventHandler::onFirstRemoteVideoDecoded(quint32, int, int, int) {}
void MediaEventHandler::onFirstRemoteVideoFrame(quint32, int, int, int) {}
void MediaEventHandler::onUserJoined(quint32, int) {}
void MediaEventHandler::onUserOffline(quint32, int) {}
void MediaEventHandler::onVideoStopped() {}
void MediaEventHandler::onConnectionLost() {}
void MediaEventHandler::onLeaveChannel() {}

MediaEngine *createMediaEngine()
{
    return new LoopbackMediaEngine;
}

} // namespace media
