/*
 * Links one AVideoWidget to the media layer: frames go in through deliverFrame, and the widget's
 * signals come back as callback notices. Both directions test m_view under m_lock, and null means
 * the link has ended. Either the widget's invalidation or release ends it; release also deletes
 * the object.
 */
#include "videorenderimpl.h"

#include "avideowidget.h"

#include <QLoggingCategory>
#include <QMutexLocker>

Q_LOGGING_CATEGORY(lcVideoRender, "movra.video.render")

VideoRenderImpl::VideoRenderImpl(const media::ExternalVideoRenderContext &context)
    : m_view(static_cast<AVideoWidget *>(context.view))
    , m_callback(context.renderCallback)
{
    qCDebug(lcVideoRender) << "VideoRenderImpl" << "create video render" << this << "for view" << m_view;
    m_view->setViewProperties(context.zOrder, context.left, context.top, context.right, context.bottom);
    // Direct, so the slot finishes before the emit returns; a queued call could leave m_view
    // dangling meanwhile.
    connect(m_view, &AVideoWidget::widgetInvalidated, this, &VideoRenderImpl::handleWidgetInvalidated,
            Qt::DirectConnection);
    connect(m_view, &AVideoWidget::viewSizeChanged, this, &VideoRenderImpl::handleViewSizeChanged,
            Qt::DirectConnection);
}

VideoRenderImpl::~VideoRenderImpl()
{
    qCDebug(lcVideoRender) << "~VideoRenderImpl";
}

void VideoRenderImpl::release()
{
    // Waits for a delivery or a notice in progress; after the disconnect the
    // item can no longer reach this object.
    {
        QMutexLocker locker(&m_lock);
        if (m_view)
            disconnect(m_view, nullptr, this, nullptr);
        m_view = nullptr;
    }
    // The locker's scope must close first, because this destroys the mutex it unlocks.
    delete this;
}

int VideoRenderImpl::deliverFrame(const media::VideoFrame &frame, int rotation, bool mirrored)
{
    QMutexLocker locker(&m_lock);
    return m_view ? m_view->deliverFrame(frame, rotation, mirrored) : -1;
}

void VideoRenderImpl::handleWidgetInvalidated()
{
    QMutexLocker locker(&m_lock);
    if (!m_view)
        return;
    disconnect(m_view, nullptr, this, nullptr);
    m_view = nullptr;
    // The non-recursive m_lock is still held, so a callback that calls release or deliverFrame on
    // this thread would deadlock.
    if (m_callback)
        m_callback->onViewDestroyed();
}

void VideoRenderImpl::handleViewSizeChanged(int width, int height)
{
    QMutexLocker locker(&m_lock);
    if (m_callback && m_view)
        m_callback->onViewSizeChanged(width, height);
}
