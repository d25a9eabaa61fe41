#pragma once

#include "videoframe.h"

#include <QString>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace media {

// What a simulated robot's camera sends.
struct SyntheticVideo
{
    int width = 640;
    int height = 480;
    int fps = 30;
    int stridePadding = 0;   // bytes after each row of every plane
    int rotation = 0;        // degrees, passed with each frame
};

// A simulated robot in a loopback channel: it joins under its uid and sends
// synthetic I420 frames from a thread of its own: the colour of its uid, a bar
// that moves across the upper half and the frame counter as white and black
// squares in the top row.
class LoopbackPublisher
{
public:
    struct Yuv { uchar y, u, v; };

    LoopbackPublisher(const QString &channel, quint32 uid, const SyntheticVideo &video = SyntheticVideo());
    ~LoopbackPublisher();

    void start();
    // Leaves the channel: the engines there see the uid go offline (quit).
    void stop();
    quint64 framesSent() const { return m_sent; }

    static Yuv colourOf(quint32 uid);
    // Fills a frame of the configured size for this uid and counter.
    static void paint(VideoFrame &frame, quint32 uid, quint64 counter);

private:
    void run();

    const QString         m_channel;
    const quint32         m_uid;
    const SyntheticVideo  m_video;
    std::thread           m_thread;
    std::mutex            m_lock;
    std::condition_variable m_wake;
    bool                  m_stopping = false;   // under m_lock
    std::atomic<quint64>  m_sent{0};
};

} // namespace media
