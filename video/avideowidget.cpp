#include "avideowidget.h"

#include "videoframe.h"
#include "videonode.h"

#include <QLoggingCategory>
#include <QMutexLocker>
#include <QPointer>
#include <QQuickWindow>
#include <QSGSimpleRectNode>
#include <QScreen>
#include <QTimer>

Q_LOGGING_CATEGORY(lcVideoWidget, "movra.video.item")

namespace {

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
        // At most 34 renders a second, fewer on a slower screen: a 30 fps
        // stream still has every picture drawn when it comes up to 4 ms
        // late, and nine of them cost 34 renders, not 270. Under software
        // OpenGL each render of the window is most of the viewer's work.
        const qreal hz = window->screen() ? window->screen()->refreshRate() : 0.0;
        m_next.setInterval(qRound(1000.0 / qBound(30.0, hz > 0 ? hz : 34.0, 34.0)));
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
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(this, &AVideoWidget::frameDelivered, this, &AVideoWidget::renderFrame);
    connect(this, &QQuickItem::windowChanged, this, &AVideoWidget::handleWindowChanged);
}

AVideoWidget::~AVideoWidget()
{
    qCDebug(lcVideoWidget) << "~AVideoWidget";
    // The node and its textures are the scene graph's, and end with it.
    cleanup();
}

void AVideoWidget::setLocalVideo(bool localVideo)
{
    if (m_localVideo == localVideo)
        return;
    m_localVideo = localVideo;
    emit localVideoChanged();
}

void AVideoWidget::setFillColor(const QColor &color)
{
    if (m_fillColor == color)
        return;
    m_fillColor = color;
    update();
    emit fillColorChanged();
}

// The view's side decides the mirroring; the layer sends frames as taken.
int AVideoWidget::deliverFrame(const media::VideoFrame &frame, int rotation, bool /*mirrored*/)
{
    if (frame.isEmpty())
        return -1;
    int result = -1;
    {
        QMutexLocker locker(&m_lock);
        if (m_invalidated)
            return -1;
        m_rotation = rotation;
        result = frame.copyFrame(&m_frame);
        m_newFrame = true;
    }
    emit frameDelivered();
    return result;
}

int AVideoWidget::setViewProperties(int /*zOrder*/, float left, float /*top*/, float right, float /*bottom*/)
{
    // The kit describes the view as seen from the camera; a remote picture is
    // shown the other way round, the local one as in a mirror.
    const bool mirrored = m_localVideo ? left < right : right < left;
    QMutexLocker locker(&m_lock);
    if (m_invalidated)
        return -1;
    m_mirrored = mirrored;
    return 0;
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

QSGNode *AVideoWidget::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    auto *node = dynamic_cast<VideoNode *>(oldNode);
    QMutexLocker locker(&m_lock);
    // A new node (the window's scene graph was made again) starts from the
    // frame held, which was shown a frame or so ago: a paused stream keeps a
    // picture.
    if (m_frame && (m_newFrame || !node)) {
        if (!node) {
            delete oldNode;
            node = new VideoNode;
        }
        node->swapFrame(&m_frame);
        m_newFrame = false;
    }
    if (!node || !node->hasFrame()) {
        if (m_fillColor.alpha() == 0) {
            delete oldNode;
            return nullptr;
        }
        auto *fill = dynamic_cast<QSGSimpleRectNode *>(oldNode);
        if (!fill) {
            delete oldNode;
            fill = new QSGSimpleRectNode;
        }
        fill->setRect(boundingRect());
        fill->setColor(m_fillColor);
        return fill;
    }
    node->layout(size(), m_rotation, m_mirrored);
    return node;
}

void AVideoWidget::cleanup()
{
    media::VideoFrame *frame = nullptr;
    {
        QMutexLocker locker(&m_lock);
        if (m_invalidated)
            return;
        m_invalidated = true;
        std::swap(frame, m_frame);
    }
    if (frame)
        frame->release();
    emit widgetInvalidated();
}

void AVideoWidget::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    if (newGeometry.size() != oldGeometry.size()) {
        update();
        emit viewSizeChanged(int(newGeometry.width()), int(newGeometry.height()));
    }
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
}
