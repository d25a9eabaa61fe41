/*
 * Sizes the three planes of a picture and makes deep copies of it.
 */
#include "videoframe.h"

#include <algorithm>
#include <cstring>

namespace media {

void VideoFrame::allocate(int width, int height, int strideY, int strideU, int strideV)
{
    m_width = std::max(0, width);
    m_height = std::max(0, height);
    const int strides[3] = {strideY, strideU, strideV};
    for (int plane = 0; plane < 3; ++plane) {
        // Needs the new size set above. A stride below the plane's width is raised to it: 600 for
        // a plane 640 wide becomes 640.
        m_strides[plane] = std::max(strides[plane], planeWidth(plane));
        m_planes[plane].resize(size_t(m_strides[plane]) * size_t(planeHeight(plane)));
    }
}

int VideoFrame::copyFrame(VideoFrame **target) const
{
    // On -1 the caller's pointer is untouched; otherwise a null one receives a new frame, which
    // the caller then owns.
    if (!target || isEmpty())
        return -1;
    if (!*target)
        *target = new VideoFrame;
    VideoFrame *copy = *target;
    // vector::resize keeps its capacity, so a target of the same size is refilled in place.
    copy->allocate(m_width, m_height, m_strides[0], m_strides[1], m_strides[2]);
    for (int plane = 0; plane < 3; ++plane)
        std::memcpy(copy->m_planes[plane].data(), m_planes[plane].data(), m_planes[plane].size());
    return 0;
}

} // namespace media
