#pragma once

#include "mediaengine.h"

#include <QHash>
#include <QMutex>
#include <QSet>

#include <atomic>
#include <chrono>
#include <functional>

class QObject;
class QThread;

namespace media {

class EngineRenderCallback;

// What every backend's engine does alike: the event thread, the renderers the
// application's factory makes, the first-frame events, video on and off and
// the mutes that the parameters carry. A backend adds joining and leaving and
// hands each decoded remote frame to deliverRemote. Calls come from the
// owner's thread; events go to the handler on the event thread; frames come on
// the backend's own threads.
class MediaEngineBase : public MediaEngine
{
public:
    int initialize(MediaEventHandler *handler, const QString &appId) override;
    std::unique_ptr<MediaParameters> queryParameters() override;
    std::unique_ptr<MediaRenderEngine> queryMediaEngine() override;
    int enableVideo() override;
    int disableVideo() override;
    int setupRemoteVideo(const VideoCanvas &canvas) override;
    int setupLocalVideo(const VideoCanvas &canvas) override;
    // Every user's video is received where receiving costs nothing.
    int setWatchedUsers(const QSet<quint32> &) override { return Ok; }

    // From any thread.
    void post(std::function<void(MediaEventHandler *)> event);
    int elapsed() const;
    void setRenderFactory(ExternalVideoRenderFactory *factory);
    void mutePeerVideo(quint32 uid, bool muted);
    // The remote user left, whichever way: told to the handler, and its next
    // first frame is told again. Call once no frame of its can come any more.
    void userGone(quint32 uid, int reason);
    // Owner's thread.
    void mutePeerAudio(quint32 uid, bool muted);
    void dropRenderer(quint64 serial);
    // A remote user's frame, on a frame thread: the first one is reported, and
    // it goes to the user's renderer unless video is off or the user muted.
    void deliverRemote(quint32 uid, const VideoFrame &frame, int rotation);
    // A picture of this machine's camera as it is sent, on a frame thread: to
    // the local renderer unless video is off; the first one drawn is reported.
    void deliverLocal(const VideoFrame &frame);
    // The camera test's view (null: none) and its pictures, on a frame thread.
    int setupCameraTest(void *view);
    void deliverCameraTest(const VideoFrame &frame);
    // Owner's thread; -1 leaves one as it is.
    void muteLocal(int audio, int video);

protected:
    MediaEngineBase();
    ~MediaEngineBase() override;

    // The event thread runs this object's work too (backends post to it).
    QObject *eventReceiver() const { return m_eventReceiver; }
    // Stops the events (those still queued never run), then ends the renderers.
    void stopEventsAndRenderers();
    void markJoined();
    // Remote users start again with their first frame: all, or one.
    void forgetDecoded();
    void forgetDecoded(quint32 uid);
    bool initialized() const { return m_initialized; }
    bool audioMuted() const { return m_audioMuted; }
    // The camera goes out: not muted, and video on (off is a voice call).
    bool sendsVideo() const { return !m_videoMuted && m_videoOn; }
    QSet<quint32> mutedAudioPeers() const { return m_mutedAudio; }
    // The local mutes changed (owner's thread).
    virtual void sendingChanged() = 0;
    // Whose sound is muted changed (owner's thread); only a backend with sound hears it.
    virtual void peerAudioChanged() {}

private:
    struct Renderer
    {
        ExternalVideoRender  *render = nullptr;
        EngineRenderCallback *callback = nullptr;
        bool                  drawn = false;
    };
    // Under m_renderLock.
    void endRenderer(Renderer &renderer);
    // Gives the frame to the renderer of key; true for the first it drew.
    bool draw(qint64 key, const VideoFrame &frame, int rotation);
    int setupVideo(const VideoCanvas &canvas, qint64 key);
    void setVideoEnabled(bool enabled);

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
    QHash<qint64, Renderer>           m_renderers;   // remote uid -> renderer; localKey, cameraTestKey
    QSet<quint32>                     m_decoded;     // remote users whose first frame was reported
    QSet<quint32>                     m_mutedPeers;
    bool                              m_videoEnabled = false;

    // Owner's thread only.
    bool     m_audioMuted = false;
    bool     m_videoMuted = false;
    bool     m_videoOn = false;       // m_videoEnabled as the owner set it
    QSet<quint32> m_mutedAudio;
    bool     m_initialized = false;

    std::atomic<std::chrono::steady_clock::rep> m_joinedAt{0};
};

} // namespace media
