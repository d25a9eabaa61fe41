#pragma once

#include "mediaengine.h"

#include <QMutex>
#include <QObject>

class AVideoWidget;

// The media layer's renderer for one video item: frames from the layer's
// threads go to the item while it lives. m_lock guards the view and the
// callback; it is taken before the item's own lock, never after.
class VideoRenderImpl : public QObject, public media::ExternalVideoRender
{
    Q_OBJECT

public:
    explicit VideoRenderImpl(const media::ExternalVideoRenderContext &context);
    ~VideoRenderImpl() override;

    void release() override;
    int initialize() override { return 0; }
    int deliverFrame(const media::VideoFrame &frame, int rotation, bool mirrored) override;

public slots:
    void handleWidgetInvalidated();
    void handleViewSizeChanged(int width, int height);

private:
    QMutex                               m_lock;
    AVideoWidget                        *m_view = nullptr;
    media::ExternalVideoRenderCallback  *m_callback = nullptr;
};
