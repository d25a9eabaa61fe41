#pragma once

#include "publisher.h"
#include "syntheticcamera.h"

#include <QString>

namespace media {

// A simulated robot in a loopback channel: it joins under its uid and sends
// its synthetic camera's frames.
class LoopbackPublisher : public Publisher
{
public:
    LoopbackPublisher(const QString &channel, quint32 uid, const SyntheticVideo &video = SyntheticVideo());
    ~LoopbackPublisher() override;

    void start() override;
    void stop() override;
    quint64 framesSent() const { return m_camera.framesSent(); }

private:
    const QString   m_channel;
    const quint32   m_uid;
    SyntheticCamera m_camera;
    bool            m_published = false;   // owner's thread
};

} // namespace media
