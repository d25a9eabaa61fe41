#pragma once

#include "videoframe.h"

#include <atomic>
#include <condition_variable>
#include <functional>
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

// A simulated robot's camera: I420 frames at a steady rate from a thread of
// its own, painted in the colour of the robot's uid, with a bar that moves
// across the upper half, the frame counter in the top row and the time of
// capture in the row below, as white and black squares that survive a video
// codec, so that a viewer can tell which frame it shows and how late.
class SyntheticCamera
{
public:
    struct Yuv { uchar y, u, v; };
    // Called on the camera's thread with each frame.
    using Sink = std::function<void(const VideoFrame &frame, int rotation)>;

    SyntheticCamera(quint32 uid, const SyntheticVideo &video = SyntheticVideo());
    ~SyntheticCamera();

    void start(Sink sink);
    // Returns once the sink is no longer called.
    void stop();
    quint64 framesSent() const { return m_sent; }

    static Yuv colourOf(quint32 uid);
    // Fills a frame of the configured size for this uid, counter and capture time.
    static void paint(VideoFrame &frame, quint32 uid, quint64 counter, quint32 capturedMs);
    // Milliseconds of the system clock, modulo 2^32: what the pictures carry.
    static quint32 nowMs();
    // What a picture carries, read from its luminance plane (as decoded: the
    // squares are read at their centres); 16 and 32 bits.
    static quint32 counterOf(const uchar *luma, int stride, int width);
    static quint32 capturedMsOf(const uchar *luma, int stride, int width);

private:
    void run(const Sink &sink);

    const quint32           m_uid;
    const SyntheticVideo    m_video;
    std::thread             m_thread;
    std::mutex              m_lock;
    std::condition_variable m_wake;
    bool                    m_stopping = false;   // under m_lock
    std::atomic<quint64>    m_sent{0};
};

} // namespace media
