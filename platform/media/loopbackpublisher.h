#pragma once

#include "syntheticcamera.h"

#include <QString>

namespace media {

// A simulated robot in a loopback channel: it joins under its uid and sends
// its synthetic camera's frames.
class LoopbackPublisher
{
public:
    LoopbackPublisher(const QString &channel, quint32 uid, const SyntheticVideo &video = SyntheticVideo());
    ~LoopbackPublisher();

    void start();
    // Leaves the channel: the engines there see the uid go offline (quit).
    void stop();
    quint64 framesSent() const { return m_camera.framesSent(); }

private:
    const QString   m_channel;
    const quint32   m_uid;
    SyntheticCamera m_camera;
    bool            m_published = false;   // owner's thread
};

} // namespace media
