#pragma once

#include "mediaengine.h"

class AgoraRtcEngine;

// The media layer's event handler: each event becomes a signal of the wrapper,
// emitted on the layer's event thread (receivers on the GUI thread get it queued).
class AgoraRtcEngineEvent : public media::MediaEventHandler
{
public:
    explicit AgoraRtcEngineEvent(AgoraRtcEngine *engine) : m_engine(engine) {}

    void onJoinChannelSuccess(const char *channel, quint32 uid, int elapsed) override;
    void onRejoinChannelSuccess(const char *channel, quint32 uid, int elapsed) override;
    void onWarning(int warn, const char *msg) override;
    void onError(int err, const char *msg) override;
    void onAudioQuality(quint32 uid, int quality, int delay, int lost) override;
    void onNetworkQuality(quint32 uid, int txQuality, int rxQuality) override;
    void onFirstLocalVideoFrame(int width, int height, int elapsed) override;
    void onFirstRemoteVideoDecoded(quint32 uid, int width, int height, int elapsed) override;
    void onFirstRemoteVideoFrame(quint32 uid, int width, int height, int elapsed) override;
    void onUserJoined(quint32 uid, int elapsed) override;
    void onUserOffline(quint32 uid, int reason) override;
    void onVideoStopped() override;
    void onConnectionLost() override;

private:
    AgoraRtcEngine *m_engine;
};
