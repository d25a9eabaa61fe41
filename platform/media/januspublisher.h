#pragma once

#include "publisher.h"
#include "syntheticcamera.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

namespace media {

class JanusSession;
class WebRtcPeer;

// A simulated robot in a Janus VideoRoom room: it joins the channel's room
// under its uid and publishes its synthetic camera (VP8) and a test tone
// (Opus). Lives in one thread, which runs its session.
class JanusPublisher : public QObject, public Publisher
{
    Q_OBJECT

public:
    JanusPublisher(const QUrl &server, const QByteArray &tokenSecret, const QString &channel, quint32 uid,
                   const SyntheticVideo &video = SyntheticVideo(), QObject *parent = nullptr);
    // Leaves as stop() does.
    ~JanusPublisher() override;

    void start() override;
    void stop() override;
    quint64 framesSent() const { return m_camera.framesSent(); }

signals:
    // The server took the stream.
    void publishing();
    // The server refused (its error code) or went away (0).
    void failed(int code);

private:
    void publish();
    void fail(int code);
    void end(bool clean);

    const QUrl        m_server;
    const QByteArray  m_secret;
    const QString     m_channel;
    const quint32     m_uid;
    const SyntheticVideo m_video;
    SyntheticCamera   m_camera;
    JanusSession     *m_session = nullptr;
    WebRtcPeer       *m_peer = nullptr;
    quint64           m_handle = 0;
};

} // namespace media
