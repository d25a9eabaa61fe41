#pragma once

#include <QtGlobal>

#include <vector>

namespace media {

// One I420 picture: a luminance plane and two chroma planes of (W+1)/2 by
// (H+1)/2. Each plane has its own stride, which may exceed its width.
class VideoFrame
{
public:
    enum Plane { YPlane = 0, UPlane = 1, VPlane = 2 };

    VideoFrame() = default;
    // Sizes the planes; strides below a plane's width are raised to it.
    void allocate(int width, int height, int strideY, int strideU, int strideV);

    // Ends a frame that a copy handed out.
    void release() { delete this; }
    const uchar *buffer(int plane) const { return m_planes[plane].data(); }
    uchar *buffer(int plane) { return m_planes[plane].data(); }
    // Copies this frame into *target, creating it when null and reusing its
    // storage otherwise; 0 on success, -1 for an empty frame.
    int copyFrame(VideoFrame **target) const;
    int stride(int plane) const { return m_strides[plane]; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    bool isEmpty() const { return m_width <= 0 || m_height <= 0; }

    static int chromaWidth(int width) { return (width + 1) / 2; }
    static int chromaHeight(int height) { return (height + 1) / 2; }
    int planeWidth(int plane) const { return plane == YPlane ? m_width : chromaWidth(m_width); }
    int planeHeight(int plane) const { return plane == YPlane ? m_height : chromaHeight(m_height); }

private:
    int                m_width = 0;
    int                m_height = 0;
    int                m_strides[3] = {0, 0, 0};
    std::vector<uchar> m_planes[3];
};

} // namespace media
