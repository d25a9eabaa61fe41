/*
 * Keeps a synthetic camera's frames flowing into a hub channel between start() and stop();
 * repeated calls of either do nothing, and destruction stops it too.
 */
#include "loopbackpublisher.h"

#include "loopbackmediahub.h"

namespace media {

LoopbackPublisher::LoopbackPublisher(const QString &channel, quint32 uid, const SyntheticVideo &video)
    : m_channel(channel)
    , m_uid(uid)
    , m_camera(uid, video)
{
}

LoopbackPublisher::~LoopbackPublisher()
{
    stop();
}

void LoopbackPublisher::start()
{
    if (m_published)
        return;
    m_published = true;
    // Joins before the camera starts, because deliver() drops frames from a publisher it cannot
    // find.
    LoopbackMediaHub::instance()->publish(this, m_channel, m_uid);
    m_camera.start([this](const VideoFrame &frame, int rotation) {
        LoopbackMediaHub::instance()->deliver(this, frame, rotation);
    });
}

void LoopbackPublisher::stop()
{
    if (!m_published)
        return;
    // The camera's callback uses this object, so it is stopped first.
    m_camera.stop();
    LoopbackMediaHub::instance()->unpublish(this);
    m_published = false;
}

} // namespace media
