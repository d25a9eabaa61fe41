/*
 * Hands the media layer's callbacks on as signals of the engine wrapper, one signal per callback,
 * with the numbers passed through unchanged. C strings become QStrings before the emit, so a
 * queued receiver holds its own copy rather than a pointer into the layer's buffer. Warnings,
 * errors, lost users and a lost connection are also logged, before their signal goes out.
 */
#include "agorartcengineevent.h"

#include "agorartcengine.h"

#include <QLoggingCategory>

// Only declares the category; exactly one other source file has to define it, or the program does
// not link.
Q_DECLARE_LOGGING_CATEGORY(lcRtcEngine)

namespace {

// Copies the characters, and turns a null pointer into a null QString, so the handlers need no
// check of their own.
QString text(const char *value)
{
    return value ? QString::fromLatin1(value) : QString();
}

} // namespace

void AgoraRtcEngineEvent::onJoinChannelSuccess(const char *channel, quint32 uid, int elapsed)
{
    emit m_engine->joinedChannelSuccess(text(channel), uid, elapsed);
}

void AgoraRtcEngineEvent::onRejoinChannelSuccess(const char *channel, quint32 uid, int elapsed)
{
    emit m_engine->rejoinChannelSuccess(text(channel), uid, elapsed);
}

void AgoraRtcEngineEvent::onWarning(int warn, const char *msg)
{
    qCWarning(lcRtcEngine) << "onWarning" << "(warn:" << warn << ", msg:" << text(msg) << ")";
    emit m_engine->warning(warn, text(msg));
}

void AgoraRtcEngineEvent::onError(int err, const char *msg)
{
    qCCritical(lcRtcEngine) << "onError" << "(err:" << err << ", msg:" << text(msg) << ")";
    emit m_engine->error(err, text(msg));
}

void AgoraRtcEngineEvent::onAudioQuality(quint32 uid, int quality, int delay, int lost)
{
    emit m_engine->audioQuality(uid, quality, delay, lost);
}

void AgoraRtcEngineEvent::onNetworkQuality(quint32 uid, int txQuality, int rxQuality)
{
    emit m_engine->networkQuality(uid, txQuality, rxQuality);
}

void AgoraRtcEngineEvent::onFirstLocalVideoFrame(int width, int height, int elapsed)
{
    emit m_engine->firstLocalVideoFrame(width, height, elapsed);
}

void AgoraRtcEngineEvent::onFirstRemoteVideoDecoded(quint32 uid, int width, int height, int elapsed)
{
    qCDebug(lcRtcEngine) << "onFirstRemoteVideoDecoded" << "(uid:" << uid << ", width:" << width
                         << ", height:" << height << ")";
    emit m_engine->firstRemoteVideoDecoded(uid, width, height, elapsed);
}

// Goes out under another name, firstRemoteVideoFrameDrawn, and is separate from
// firstRemoteVideoDecoded above.
void AgoraRtcEngineEvent::onFirstRemoteVideoFrame(quint32 uid, int width, int height, int elapsed)
{
    qCDebug(lcRtcEngine) << "onFirstRemoteVideoFrame" << "(uid:" << uid << ", width:" << width
                         << ", height:" << height << ")";
    emit m_engine->firstRemoteVideoFrameDrawn(uid, width, height, elapsed);
}

void AgoraRtcEngineEvent::onUserJoined(quint32 uid, int elapsed)
{
    emit m_engine->userJoined(uid, elapsed);
}

void AgoraRtcEngineEvent::onUserOffline(quint32 uid, int reason)
{
    qCCritical(lcRtcEngine) << "onUserOffline" << "(reason:" << reason << ")";
    emit m_engine->userOffline(uid, reason);
}

void AgoraRtcEngineEvent::onVideoStopped()
{
    emit m_engine->videoStopped();
}

void AgoraRtcEngineEvent::onConnectionLost()
{
    qCCritical(lcRtcEngine) << "onConnectionLost";
    emit m_engine->connectionLost();
}
