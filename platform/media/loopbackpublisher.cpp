#include "loopbackpublisher.h"

#include "loopbackmediahub.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace media {

namespace {

constexpr uchar black = 16;
constexpr uchar white = 235;
constexpr uchar neutral = 128;
constexpr int counterBits = 16;

// Distinct video-range colours; a uid picks one.
constexpr LoopbackPublisher::Yuv palette[] = {
    {81, 90, 240},    // red
    {145, 54, 34},    // green
    {41, 240, 110},   // blue
    {210, 16, 146},   // yellow
    {170, 166, 16},   // cyan
    {106, 202, 222},  // magenta
};

void fillRect(VideoFrame &frame, int plane, int x, int y, int w, int h, uchar value)
{
    const int right = std::min(x + w, frame.planeWidth(plane));
    const int bottom = std::min(y + h, frame.planeHeight(plane));
    for (int row = std::max(0, y); row < bottom; ++row) {
        if (right > x)
            std::memset(frame.buffer(plane) + size_t(row) * size_t(frame.stride(plane)) + x, value, size_t(right - x));
    }
}

// Both chroma planes and luminance for a rectangle given in luminance pixels.
void fillYuv(VideoFrame &frame, int x, int y, int w, int h, LoopbackPublisher::Yuv colour)
{
    fillRect(frame, VideoFrame::YPlane, x, y, w, h, colour.y);
    fillRect(frame, VideoFrame::UPlane, x / 2, y / 2, (w + 1) / 2, (h + 1) / 2, colour.u);
    fillRect(frame, VideoFrame::VPlane, x / 2, y / 2, (w + 1) / 2, (h + 1) / 2, colour.v);
}

} // namespace

LoopbackPublisher::LoopbackPublisher(const QString &channel, quint32 uid, const SyntheticVideo &video)
    : m_channel(channel)
    , m_uid(uid)
    , m_video(video)
{
}

LoopbackPublisher::~LoopbackPublisher()
{
    stop();
}

LoopbackPublisher::Yuv LoopbackPublisher::colourOf(quint32 uid)
{
    return palette[uid % (sizeof palette / sizeof palette[0])];
}

void LoopbackPublisher::paint(VideoFrame &frame, quint32 uid, quint64 counter)
{
    const int width = frame.width();
    const int height = frame.height();
    // Padding bytes get a value no picture has, so a reader that ignores the
    // stride shows it at once.
    for (int plane = 0; plane < 3; ++plane)
        std::memset(frame.buffer(plane), 255, size_t(frame.stride(plane)) * size_t(frame.planeHeight(plane)));
    fillYuv(frame, 0, 0, width, height, colourOf(uid));
    const int bar = std::max(2, width / 16) & ~1;
    fillYuv(frame, int((counter * 8) % quint64(std::max(1, width - bar))) & ~1, 0, bar, height / 2,
            Yuv{white, neutral, neutral});
    const int square = std::max(2, std::min(width / counterBits, 16)) & ~1;
    for (int bit = 0; bit < counterBits; ++bit)
        fillYuv(frame, bit * square, 0, square, square,
                Yuv{(counter >> bit) & 1 ? white : black, neutral, neutral});
}

void LoopbackPublisher::start()
{
    std::lock_guard<std::mutex> locker(m_lock);
    if (m_thread.joinable())
        return;
    m_stopping = false;
    LoopbackMediaHub::instance()->publish(this, m_channel, m_uid);
    m_thread = std::thread([this] { run(); });
}

void LoopbackPublisher::stop()
{
    {
        std::lock_guard<std::mutex> locker(m_lock);
        if (!m_thread.joinable())
            return;
        m_stopping = true;
    }
    m_wake.notify_all();
    m_thread.join();
    LoopbackMediaHub::instance()->unpublish(this);
}

void LoopbackPublisher::run()
{
    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::nanoseconds(1000000000LL / std::max(1, m_video.fps));
    VideoFrame frame;
    const int chromaStride = VideoFrame::chromaWidth(m_video.width) + m_video.stridePadding;
    frame.allocate(m_video.width, m_video.height, m_video.width + m_video.stridePadding, chromaStride,
                   chromaStride);
    auto next = Clock::now();
    std::unique_lock<std::mutex> locker(m_lock);
    while (!m_stopping) {
        locker.unlock();
        paint(frame, m_uid, m_sent);
        LoopbackMediaHub::instance()->deliver(this, frame, m_video.rotation);
        ++m_sent;
        next += period;
        locker.lock();
        m_wake.wait_until(locker, next, [this] { return m_stopping; });
    }
}

} // namespace media
