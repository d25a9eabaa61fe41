#pragma once

#include <QColor>
#include <QMutex>
#include <QQuickItem>

class QQuickWindow;

namespace media {
class VideoFrame;
}

// A QML item that shows the latest frame the media layer handed to it, drawn
// by the window's own render pass (see VideoNode); until the first frame it
// shows its fill colour.
// Threads: deliverFrame runs on the layer's frame threads, updatePaintNode and
// cleanup on Qt Quick's rendering thread, the rest on the GUI thread; m_lock
// guards the held frame, its rotation and the view's mirroring.
class AVideoWidget : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(bool   localVideo READ localVideo WRITE setLocalVideo NOTIFY localVideoChanged)
    Q_PROPERTY(QColor fillColor  READ fillColor  WRITE setFillColor  NOTIFY fillColorChanged)

public:
    explicit AVideoWidget(QQuickItem *parent = nullptr);
    ~AVideoWidget() override;

    bool localVideo() const { return m_localVideo; }
    void setLocalVideo(bool localVideo);
    QColor fillColor() const { return m_fillColor; }
    void setFillColor(const QColor &color);

    // From the media layer's side.
    int deliverFrame(const media::VideoFrame &frame, int rotation, bool mirrored);
    int setViewProperties(int zOrder, float left, float top, float right, float bottom);

signals:
    void frameDelivered();
    void widgetInvalidated();
    void viewSizeChanged(int width, int height);
    void localVideoChanged();
    void fillColorChanged();

public slots:
    void renderFrame();
    void handleWindowChanged(QQuickWindow *win);
    void cleanup();

protected:
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    QMutex             m_lock;
    media::VideoFrame *m_frame = nullptr;     // under m_lock; the next to show, or storage for it
    int                m_rotation = 0;
    bool               m_mirrored = false;
    bool               m_newFrame = false;    // under m_lock; not yet handed to the node
    bool               m_invalidated = false; // under m_lock; an item is not revived
    bool               m_localVideo = false;  // GUI thread
    QColor             m_fillColor = Qt::transparent;   // GUI thread
};
