/*
 * Paints test pictures at a fixed rate on a thread of its own and hands each to the sink, and
 * reads the painted numbers back from a luminance plane. Painting and reading both place the
 * squares with squareOf(), from the picture's width alone, so a reader must pass the width that
 * was painted. A camera can be started again after stop(), and its frame counter then carries on.
 */
#include "syntheticcamera.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace media {

namespace {

constexpr uchar black = 16;
constexpr uchar white = 235;
constexpr uchar neutral = 128;
constexpr int counterBits = 16;
constexpr int timeBits = 32;

// Distinct video-range colours; a uid picks one.
constexpr SyntheticCamera::Yuv palette[] = {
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
void fillYuv(VideoFrame &frame, int x, int y, int w, int h, SyntheticCamera::Yuv colour)
{
    fillRect(frame, VideoFrame::YPlane, x, y, w, h, colour.y);
    fillRect(frame, VideoFrame::UPlane, x / 2, y / 2, (w + 1) / 2, (h + 1) / 2, colour.u);
    fillRect(frame, VideoFrame::VPlane, x / 2, y / 2, (w + 1) / 2, (h + 1) / 2, colour.v);
}

// The side of one bit's square; the bits of both rows fit the width.
int squareOf(int width, int bits)
{
    // At most 16, at least 2, and even to line up with the half-size chroma: width 640 gives 16
    // for both rows, 320 gives 16 for the counter and 10 for the time.
    return std::max(2, std::min(width / bits, 16)) & ~1;
}

// The lowest bit is leftmost, and white means 1. Row 1 starts below the counter's squares, whose
// side may differ from its own.
void paintBits(VideoFrame &frame, int row, int bits, quint64 value)
{
    const int square = squareOf(frame.width(), bits);
    for (int bit = 0; bit < bits; ++bit)
        fillYuv(frame, bit * square, row * squareOf(frame.width(), counterBits), square, square,
                SyntheticCamera::Yuv{(value >> bit) & 1 ? white : black, neutral, neutral});
}

quint32 readBits(const uchar *luma, int stride, int width, int row, int bits)
{
    const int square = squareOf(width, bits);
    const int y = row * squareOf(width, counterBits) + square / 2;
    quint32 value = 0;
    for (int bit = 0; bit < bits; ++bit) {
        // The threshold is 125, midway between black and white, which leaves room for codec loss.
        // At width 640, bit 3 of row 1 is read at x 56, y 24.
        if (luma[size_t(y) * size_t(stride) + size_t(bit * square + square / 2)] > (black + white) / 2)
            value |= quint32(1) << bit;
    }
    return value;
}

} // namespace

SyntheticCamera::SyntheticCamera(quint32 uid, const SyntheticVideo &video)
    : m_uid(uid)
    , m_video(video)
{
}

SyntheticCamera::~SyntheticCamera()
{
    stop();
}

SyntheticCamera::Yuv SyntheticCamera::colourOf(quint32 uid)
{
    return palette[uid % (sizeof palette / sizeof palette[0])];
}

quint32 SyntheticCamera::nowMs()
{
    using namespace std::chrono;
    return quint32(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

void SyntheticCamera::paint(VideoFrame &frame, quint32 uid, quint64 counter, quint32 capturedMs)
{
    const int width = frame.width();
    const int height = frame.height();
    // Padding bytes get a value no picture has, so a reader that ignores the
    // stride shows it at once.
    for (int plane = 0; plane < 3; ++plane)
        std::memset(frame.buffer(plane), 255, size_t(frame.stride(plane)) * size_t(frame.planeHeight(plane)));
    fillYuv(frame, 0, 0, width, height, colourOf(uid));
    const int bar = std::max(2, width / 16) & ~1;
    // The bar moves 8 pixels a frame: at width 640 it is 40 wide and starts over at frame 75. It
    // is painted before the squares, which must stay on top to be readable.
    fillYuv(frame, int((counter * 8) % quint64(std::max(1, width - bar))) & ~1, 0, bar, height / 2,
            Yuv{white, neutral, neutral});
    paintBits(frame, 0, counterBits, counter);
    paintBits(frame, 1, timeBits, capturedMs);
}

// Just the low 16 bits come back: frame 70000 reads as 4464.
quint32 SyntheticCamera::counterOf(const uchar *luma, int stride, int width)
{
    return readBits(luma, stride, width, 0, counterBits);
}

quint32 SyntheticCamera::capturedMsOf(const uchar *luma, int stride, int width)
{
    return readBits(luma, stride, width, 1, timeBits);
}

void SyntheticCamera::start(Sink sink)
{
    std::lock_guard<std::mutex> locker(m_lock);
    if (m_thread.joinable())
        return;
    m_stopping = false;
    m_thread = std::thread([this, sink = std::move(sink)] { run(sink); });
}

void SyntheticCamera::stop()
{
    {
        std::lock_guard<std::mutex> locker(m_lock);
        if (!m_thread.joinable())
            return;
        m_stopping = true;
    }
    m_wake.notify_all();
    // Joined without the lock, because run() needs it to see m_stopping. The sink must not call
    // stop(), since the thread would then join itself.
    m_thread.join();
}

void SyntheticCamera::run(const Sink &sink)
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
        paint(frame, m_uid, m_sent, nowMs());
        // Called without the lock, so stop() can set its flag during a slow sink. The frame is
        // painted over next time, so a sink that keeps the picture must copy it.
        sink(frame, m_video.rotation);
        ++m_sent;
        // The deadline advances from the previous deadline, not from now, so delays do not add up;
        // after a slow sink the next frames follow at once until the schedule is met.
        next += period;
        locker.lock();
        m_wake.wait_until(locker, next, [this] { return m_stopping; });
    }
}

} // namespace media
