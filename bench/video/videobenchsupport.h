#pragma once

// What the video benchmarks use: the printed figure, quantiles, this
// process's CPU time, a video item that counts the frames it was given and
// the ones it drew, and a render factory that reads each picture's capture time.
#include "avideowidget.h"
#include "mediaengine.h"
#include "syntheticcamera.h"
#include "videorenderimpl.h"

#include <QMutex>
#include <QQuickWindow>

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <vector>

namespace {

inline void figure(const char *name, const QString &value, const QString &goal = QString(), int met = -1)
{
    std::printf("%-44s %-16s", name, qPrintable(value));
    if (!goal.isEmpty())
        std::printf("  goal: %-12s", qPrintable(goal));
    if (met >= 0)
        std::printf("  %s", met ? "met" : "MISSED");
    std::printf("\n");
}

inline double quantile(std::vector<double> samples, double q)
{
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    return samples[std::min(samples.size() - 1, size_t(q * double(samples.size())))];
}

inline double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// A tile that counts what it was given and what it drew.
class CountingTile : public AVideoWidget
{
public:
    explicit CountingTile(QQuickItem *parent) : AVideoWidget(parent)
    {
        connect(this, &AVideoWidget::frameDelivered, this, [this] { ++delivered; }, Qt::DirectConnection);
    }
protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override
    {
        QSGNode *node = AVideoWidget::updatePaintNode(oldNode, data);
        const quint64 now = delivered;
        if (now != m_lastPainted) {
            ++presented;
            m_lastPainted = now;
        }
        return node;
    }

public:
    std::atomic<quint64> delivered{0};
    std::atomic<quint64> presented{0};

private:
    quint64 m_lastPainted = 0;   // rendering thread
};

// Three by three tiles of 320 by 240 in the window, which is shown.
inline std::vector<CountingTile *> showTiles(QQuickWindow &window, int count)
{
    window.resize(3 * 320, 3 * 240);
    window.setColor(Qt::black);
    std::vector<CountingTile *> items;
    for (int i = 0; i < count; ++i) {
        auto *tile = new CountingTile(window.contentItem());
        tile->setPosition(QPointF((i % 3) * 320, (i / 3) * 240));
        tile->setSize(QSizeF(320, 240));
        items.push_back(tile);
    }
    window.show();
    return items;
}

// A renderer of the inner factory, with the picture's capture time read on the way.
class TimingRender : public media::ExternalVideoRender
{
public:
    TimingRender(media::ExternalVideoRender *inner, QMutex *lock, std::vector<double> *latencies)
        : m_inner(inner), m_lock(lock), m_latencies(latencies) {}
    void release() override { m_inner->release(); delete this; }
    int initialize() override { return m_inner->initialize(); }
    int deliverFrame(const media::VideoFrame &frame, int rotation, bool mirrored) override
    {
        const quint32 captured = media::SyntheticCamera::capturedMsOf(frame.buffer(0), frame.stride(0), frame.width());
        const qint32 late = qint32(media::SyntheticCamera::nowMs() - captured);
        if (late >= 0 && late < 5000) {
            QMutexLocker locker(m_lock);
            m_latencies->push_back(late);
        }
        return m_inner->deliverFrame(frame, rotation, mirrored);
    }

private:
    media::ExternalVideoRender *m_inner;
    QMutex                     *m_lock;
    std::vector<double>        *m_latencies;
};

// The application's renderers (those of `inner`, else plain ones), timed:
// capture-to-item latencies in ms, under `lock`.
class TimingFactory : public media::ExternalVideoRenderFactory
{
public:
    explicit TimingFactory(media::ExternalVideoRenderFactory *inner = nullptr) : m_inner(inner) {}
    media::ExternalVideoRender *createRenderInstance(const media::ExternalVideoRenderContext &context) override
    {
        media::ExternalVideoRender *render = m_inner ? m_inner->createRenderInstance(context)
                                                     : new VideoRenderImpl(context);
        return render ? new TimingRender(render, &lock, &latencies) : nullptr;
    }
    // Takes the latencies gathered so far.
    std::vector<double> take()
    {
        QMutexLocker locker(&lock);
        std::vector<double> taken;
        taken.swap(latencies);
        return taken;
    }
    QMutex              lock;
    std::vector<double> latencies;

private:
    media::ExternalVideoRenderFactory *m_inner;
};

} // namespace
