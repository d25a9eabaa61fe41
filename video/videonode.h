#pragma once

#include <QSGGeometryNode>
#include <QSize>
#include <QSizeF>

namespace media {
class VideoFrame;
}

class VideoMaterial;

// One video item's picture in the window's scene graph: an I420 frame drawn
// straight into the window by the render pass that draws everything else, with
// BT.601 video-range conversion in the fragment shader, rotation in steps of 90
// degrees, mirroring and cropping to fill the item. Drawing through a
// framebuffer of its own first would cost every tile a second pass and, under
// software OpenGL, a flush of the window's rendering per tile.
// Lives on Qt Quick's rendering thread; the item changes it only while it
// synchronises.
class VideoNode : public QSGGeometryNode
{
public:
    VideoNode();

    // Takes *frame and hands back the frame held before (null at first): the
    // item reuses its storage for the next one, so no frame is copied here.
    void swapFrame(media::VideoFrame **frame);
    bool hasFrame() const;
    // Places the frame in an item of this size, mirrored or as sent, turned by
    // rotation degrees clockwise.
    void layout(const QSizeF &size, int rotation, bool mirrored);

private:
    QSGGeometry    m_geometry;
    VideoMaterial *m_material;   // owned by the node
    QSizeF         m_laidOutSize;  // the layout the geometry has, to keep it when nothing changed
    QSize          m_laidOutFrame;
    int            m_laidOutRotation = 0;
    bool           m_laidOutMirrored = false;
};
