#pragma once

#include <QMutex>
#include <QQuickPaintedItem>

class QQuickWindow;
class VideoRendererOpenGL;

namespace media {
class VideoFrame;
}

// A QML item that shows the latest frame the media layer handed to it.
// Threads: deliverFrame runs on the layer's frame threads, paint and cleanup on
// Qt Quick's rendering thread, the rest on the GUI thread; m_lock guards the
// held frame, its rotation and mirroring, and the renderer.
class AVideoWidget : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(bool localVideo READ localVideo WRITE setLocalVideo NOTIFY localVideoChanged)

public:
    explicit AVideoWidget(QQuickItem *parent = nullptr);
    ~AVideoWidget() override;

    bool localVideo() const { return m_localVideo; }
    void setLocalVideo(bool localVideo);

    // From the media layer's side.
    int deliverFrame(const media::VideoFrame &frame, int rotation, bool mirrored);
    int setViewProperties(int zOrder, float left, float top, float right, float bottom);

    void paint(QPainter *painter) override;

signals:
    void frameDelivered();
    void widgetInvalidated();
    void viewSizeChanged(int width, int height);
    void localVideoChanged();

public slots:
    void renderFrame();
    void handleWindowChanged(QQuickWindow *win);
    void cleanup();

protected:
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    QMutex               m_lock;
    VideoRendererOpenGL *m_renderer = nullptr;
    media::VideoFrame   *m_frame = nullptr;
    int                  m_rotation = 0;
    bool                 m_mirrored = false;
    bool                 m_newFrame = false;      // under m_lock; not yet uploaded
    bool                 m_invalidated = false;   // under m_lock; an item is not revived
    bool                 m_localVideo = false;    // GUI thread
};
