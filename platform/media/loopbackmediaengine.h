#pragma once

#include "mediaengine.h"

#include <QHash>
#include <QMutex>
#include <QSet>
#include <QString>

#include <atomic>
#include <chrono>
#include <functional>

class QObject;
class QThread;

namespace media {

class LoopbackRenderCallback;

// An engine on the in-process hub. Calls come from the owner's thread; events
// go to the handler on the engine's own event thread; frames reach the
// renderers on the publishers' threads.
class LoopbackMediaEngine : public MediaEngine
{
public:
    LoopbackMediaEngine();

    void release(bool sync) override;
    int initialize(MediaEventHandler *handler, const QString &appId) override;

    std::unique_ptr<AudioDeviceManager> queryAudioDeviceManager() override;
    std::unique_ptr<VideoDeviceManager> queryVideoDeviceManager() override;
    std::unique_ptr<MediaParameters> queryParameters() override;
    std::unique_ptr<MediaRenderEngine> queryMediaEngine() override;

    int joinChannel(const QByteArray &channelKey, const QByteArray &channelName, const char *info,
                    quint32 uid) override;
    int leaveChannel() override;
    int enableVideo() override;
    int disableVideo() override;
    int setupRemoteVideo(const VideoCanvas &canvas) override;
    int setupLocalVideo(const VideoCanvas &canvas) override;

    // Used by the hub, the parameters and the render callbacks, from any thread.
    void post(std::function<void(MediaEventHandler *)> event);
    int elapsed() const;
    void deliverRemote(quint32 uid, const VideoFrame &frame, int rotation);
    void setRenderFactory(ExternalVideoRenderFactory *factory);
    void muteLocal(int audio, int video);   // -1 leaves one as it is
    void mutePeerVideo(quint32 uid, bool muted);
    void dropRenderer(quint64 serial);

private:
    ~LoopbackMediaEngine() override;

    struct Renderer
    {
        ExternalVideoRender    *render = nullptr;
        LoopbackRenderCallback *callback = nullptr;
        bool                    drawn = false;
    };
    // Under m_renderLock.
    void endRenderer(Renderer &renderer);
    int setupVideo(const VideoCanvas &canvas, quint32 key);

    // The event thread and its receiver; post() refuses once m_stopped.
    QThread            *m_events = nullptr;
    QObject            *m_eventReceiver = nullptr;
    QMutex              m_postLock;
    bool                m_stopped = false;
    MediaEventHandler  *m_handler = nullptr;

    // Renderers, the factory and what frames may pass; guarded by m_renderLock,
    // which frame delivery holds while it calls a renderer.
    QMutex                            m_renderLock;
    ExternalVideoRenderFactory       *m_factory = nullptr;
    quint64                           m_nextSerial = 0;
    QHash<quint32, Renderer>          m_renderers;   // remote uid -> renderer; localKey for the camera
    QSet<quint32>                     m_decoded;     // remote users whose first frame was reported
    QSet<quint32>                     m_mutedPeers;
    bool                              m_videoEnabled = false;

    // Owner's thread only.
    QString  m_channel;
    quint32  m_uid = 0;
    bool     m_audioMuted = false;
    bool     m_videoMuted = false;
    bool     m_initialized = false;

    std::atomic<std::chrono::steady_clock::rep> m_joinedAt{0};
};

} // namespace media
