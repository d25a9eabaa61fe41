#pragma once

#include "syntheticcamera.h"
#include "videoframe.h"

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>

typedef struct _GstElement GstElement;
typedef struct _GstPad GstPad;

namespace media {

// One WebRTC peer connection on GStreamer's webrtcbin. A receiving peer
// answers the server's offer, decodes every video stream it brings into I420
// frames, handed on by the stream's mid, and plays every sound stream; a sending peer offers the
// frames pushed into it (VP8) and a test tone (Opus), or this machine's camera
// and microphone, whose pictures it hands on as sent (with an empty mid). webrtcbin calls back on
// its own threads: everything but the frames is queued to this object's
// thread, and the pipeline stops before this object goes.
class WebRtcPeer : public QObject
{
    Q_OBJECT

public:
    enum Direction { Receive, Send };
    // A decoded frame of the stream with this mid, on a streaming thread.
    using FrameSink = std::function<void(const QByteArray &mid, const VideoFrame &frame)>;

    // Makes GStreamer ready once per process; false when webrtcbin or the
    // codecs are missing.
    static bool initialize();

    // localAddress: gather ICE candidates on this address alone (a server on this
    // machine's loopback). video: what a sending peer sends.
    WebRtcPeer(Direction direction, const QString &localAddress, const SyntheticVideo &video = SyntheticVideo(),
               QObject *parent = nullptr);
    // Sends a camera's and a microphone's elements, which it takes over;
    // either may be null.
    WebRtcPeer(GstElement *camera, GstElement *microphone, const QString &localAddress, QObject *parent = nullptr);
    ~WebRtcPeer() override;

    bool isValid() const { return m_pipeline != nullptr; }
    void setFrameSink(FrameSink sink);

    // Receive: the server's offer, answered with localDescription("answer").
    void setRemoteOffer(const QByteArray &sdp);
    // Send: the server's answer to our offer.
    void setRemoteAnswer(const QByteArray &sdp);
    // Send: one picture, from any thread.
    void pushFrame(const VideoFrame &frame);
    // Receive: the level of the sound played (1 as received), the mids of
    // the streams that are silent, and the speaker that plays them (its
    // device id; empty: the system's default), also for the streams playing.
    void setPlayback(double level, const QSet<QByteArray> &silentMids, const QByteArray &speaker);
    // Receive: asks for the packets received and lost so far over every
    // stream; receivedStats follows.
    void requestStats();
    // Send: whether the camera's pictures and the sound go out, and the
    // sound's level (1 as captured).
    void setSending(bool audio, bool video, double level);
    // Send: a camera ("camera") or microphone ("sound") in place of the one
    // sending, which it takes over; the stream goes on. Nothing changes
    // without one or when the call sends no such device.
    void replaceDevice(GstElement *device, const char *to);

signals:
    void localDescription(const QString &type, const QByteArray &sdp);
    void localCandidate(int mline, const QString &candidate);
    void gatheringDone();
    void failed(const QString &why);
    // The connection's ICE or DTLS state failed: nothing passes any more.
    void connectionFailed();
    void receivedStats(qint64 received, qint64 lost);

private:
    struct Guard;
    static void onPadAdded(GstElement *webrtc, void *pad, void *data);
    static void onNegotiationNeeded(GstElement *webrtc, void *data);
    static void onIceCandidate(GstElement *webrtc, unsigned mline, char *candidate, void *data);
    static void onGatheringState(GstElement *webrtc, void *spec, void *data);
    static void onConnectionState(GstElement *webrtc, void *spec, void *data);
    // Runs f on this object's thread, unless it is gone by then.
    static void queue(const std::shared_ptr<Guard> &guard, std::function<void(WebRtcPeer *)> f);

    void setUp(Direction direction, const SyntheticVideo *synthetic, GstElement *camera, GstElement *microphone,
               const QString &localAddress);
    void build(Direction direction, const SyntheticVideo *synthetic, GstElement *camera, GstElement *microphone);
    bool attachSource(GstElement *source, const char *to);
    void pinTo(const QString &localAddress);
    void decode(void *pad);
    void unblock(GstPad *pad, unsigned long probe);
    void takeFrames(GstElement *appsink, GstPad *pad);
    void applyPlayback();
    static void playOn(GstElement *volume, const QByteArray &speaker);
    void createAndSet(bool offer);

    GstElement              *m_pipeline = nullptr;
    GstElement              *m_webrtc = nullptr;
    GstElement              *m_source = nullptr;   // Send: the frames' appsrc
    std::shared_ptr<Guard>   m_guard;
    QMutex                   m_sinkLock;            // guards m_sink against the streaming threads
    FrameSink                m_sink;
    // Receive, on this object's thread: each played stream's pad and volume.
    QList<QPair<GstPad *, GstElement *>> m_players;
    double                   m_playbackLevel = 1.0;
    QSet<QByteArray>         m_silentMids;
    QByteArray               m_speaker;
};

} // namespace media
