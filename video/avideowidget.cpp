#include "avideowidget.h"

#include "videoframe.h"
#include "videorendereropengl.h"

#include <QLoggingCategory>
#include <QMutexLocker>
#include <QPainter>
#include <QPointer>
#include <QQuickWindow>
#include <QRunnable>
#include <QScreen>
#include <QTimer>

Q_LOGGING_CATEGORY(lcVideoWidget, "movra.video.item")

namespace {

// Ends a renderer on the rendering thread, where its context is current.
class EndRenderer : public QRunnable
{
public:
    explicit EndRenderer(VideoRendererOpenGL *renderer) : m_renderer(renderer) {}
    ~EndRenderer() override { delete m_renderer; }
    void run() override {}

private:
    VideoRendererOpenGL *m_renderer;
};

// One per window: the repaints that new frames ask for, gathered so that one
// render of the window serves every item with a new frame. Streams arrive out
// of step; repainting for each frame would render the whole window once per
// frame of every stream.
class FramePacer : public QObject
{
public:
    static FramePacer *of(QQuickWindow *window)
    {
        auto *pacer = dynamic_cast<FramePacer *>(window->findChild<QObject *>(name(), Qt::FindDirectChildrenOnly));
        return pacer ? pacer : new FramePacer(window);
    }

    // Repaints at once when the window rendered for frames longer than a
    // frame interval ago, else with the others at the end of the interval.
    void request(QQuickItem *item)
    {
        if (!m_waiting.contains(item))
            m_waiting.append(item);
        if (!m_next.isActive())
            flush();
    }

private:
    static QString name() { return QStringLiteral("movra-frame-pacer"); }

    explicit FramePacer(QQuickWindow *window) : QObject(window)
    {
        setObjectName(name());
        // At most 40 renders a second, fewer on a slower screen: a 30 fps
        // stream still has every picture drawn when it comes a few
        // milliseconds late, and nine of them cost 40 renders, not 270.
        const qreal hz = window->screen() ? window->screen()->refreshRate() : 0.0;
        m_next.setInterval(qRound(1000.0 / qBound(30.0, hz > 0 ? hz : 40.0, 40.0)));
        m_next.setSingleShot(true);
        m_next.setTimerType(Qt::PreciseTimer);
        connect(&m_next, &QTimer::timeout, this, &FramePacer::flush);
    }

    void flush()
    {
        if (m_waiting.isEmpty())
            return;
        const QList<QPointer<QQuickItem>> waiting = std::exchange(m_waiting, {});
        for (const QPointer<QQuickItem> &item : waiting) {
            if (item)
                item->update();
        }
        m_next.start();
    }

    QList<QPointer<QQuickItem>> m_waiting;
    QTimer                      m_next;
};

} // namespace

AVideoWidget::AVideoWidget(QQuickItem *parent)
    : QQuickPaintedItem(parent)
    , m_renderer(new VideoRendererOpenGL(int(width()), int(height())))
{
    setRenderTarget(QQuickPaintedItem::FramebufferObject);
    connect(this, &AVideoWidget::frameDelivered, this, &AVideoWidget::renderFrame);
    connect(this, &QQuickItem::windowChanged, this, &AVideoWidget::handleWindowChanged);
}

AVideoWidget::~AVideoWidget()
{
    qCDebug(lcVideoWidget) << "~AVideoWidget";
    // The GL objects belong to the window's context: they end on its rendering
    // thread (the job runs and is deleted there, or with the window).
    VideoRendererOpenGL *renderer = nullptr;
    {
        QMutexLocker locker(&m_lock);
        std::swap(renderer, m_renderer);
    }
    if (renderer && window())
        window()->scheduleRenderJob(new EndRenderer(renderer), QQuickWindow::NoStage);
    else
        delete renderer;
    cleanup();
}

void AVideoWidget::setLocalVideo(bool localVideo)
{
    if (m_localVideo == localVideo)
        return;
    m_localVideo = localVideo;
    emit localVideoChanged();
}

int AVideoWidget::deliverFrame(const media::VideoFrame &frame, int rotation, bool mirrored)
{
    if (frame.isEmpty())
        return -1;
    int result = -1;
    {
        QMutexLocker locker(&m_lock);
        if (m_invalidated)
            return -1;
        m_rotation = rotation;
        m_mirrored = mirrored;
        result = frame.copyFrame(&m_frame);
        m_newFrame = true;
    }
    emit frameDelivered();
    return result;
}

int AVideoWidget::setViewProperties(int zOrder, float left, float top, float right, float bottom)
{
    // The kit describes the view as seen from the camera; a remote picture is
    // shown the other way round, the local one as in a mirror.
    const bool local = m_localVideo;
    QMutexLocker locker(&m_lock);
    if (!m_renderer)
        return -1;
    return local ? m_renderer->setStreamProperties(zOrder, left, top, right, bottom)
                 : m_renderer->setStreamProperties(zOrder, right, top, left, bottom);
}

void AVideoWidget::renderFrame()
{
    if (QQuickWindow *win = window())
        FramePacer::of(win)->request(this);
}

void AVideoWidget::handleWindowChanged(QQuickWindow *win)
{
    if (win)
        connect(win, &QQuickWindow::sceneGraphInvalidated, this, &AVideoWidget::cleanup, Qt::DirectConnection);
}

void AVideoWidget::paint(QPainter *painter)
{
    QMutexLocker locker(&m_lock);
    if (!m_renderer)
        return;
    painter->beginNativePainting();
    if (!m_renderer->hasProgram())
        m_renderer->initialize(int(width()), int(height()));
    m_renderer->setFrameInfo(m_rotation, m_mirrored);
    if (m_frame)
        m_renderer->renderFrame(*m_frame, std::exchange(m_newFrame, false));
    painter->endNativePainting();
}

void AVideoWidget::cleanup()
{
    VideoRendererOpenGL *renderer = nullptr;
    media::VideoFrame *frame = nullptr;
    {
        QMutexLocker locker(&m_lock);
        if (m_invalidated)
            return;
        m_invalidated = true;
        std::swap(renderer, m_renderer);
        std::swap(frame, m_frame);
    }
    if (frame)
        frame->release();
    delete renderer;
    emit widgetInvalidated();
}

void AVideoWidget::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    if (newGeometry.size() != oldGeometry.size()) {
        const int w = int(newGeometry.width());
        const int h = int(newGeometry.height());
        {
            QMutexLocker locker(&m_lock);
            if (m_renderer)
                m_renderer->setSize(w, h);
        }
        emit viewSizeChanged(w, h);
    }
    QQuickPaintedItem::geometryChanged(newGeometry, oldGeometry);
}
