/*
 * Copies each decoded picture out of GStreamer's memory into a frame of our own before handing it
 * on, and takes pipelines down in the order that makes this safe to end.
 */
#include <gst/app/gstappsink.h>
#include <gst/video/video.h>

#include "gstframes.h"

#include <cstring>

namespace media {

namespace {

struct Branch
{
    VideoFrame                                frame;
    std::function<void(const VideoFrame &)>   deliver;
};

GstFlowReturn onSample(GstAppSink *sink, gpointer data)
{
    auto *branch = static_cast<Branch *>(data);
    GstSample *sample = gst_app_sink_pull_sample(sink);
    // Null at end of stream or once the sink is stopping; neither is an error to send upstream.
    if (!sample)
        return GST_FLOW_OK;
    GstVideoInfo info;
    GstVideoFrame mapped;
    // A sample whose caps or buffer cannot be read is skipped, and the stream goes on.
    if (gst_video_info_from_caps(&info, gst_sample_get_caps(sample))
        && gst_video_frame_map(&mapped, &info, gst_sample_get_buffer(sample), GST_MAP_READ)) {
        const int width = GST_VIDEO_FRAME_WIDTH(&mapped);
        const int height = GST_VIDEO_FRAME_HEIGHT(&mapped);
        // Taking over the source's strides lets each plane go in one copy, padding included:
        // stride 640 by 480 rows is 307200 bytes.
        branch->frame.allocate(width, height, GST_VIDEO_FRAME_PLANE_STRIDE(&mapped, 0),
                               GST_VIDEO_FRAME_PLANE_STRIDE(&mapped, 1), GST_VIDEO_FRAME_PLANE_STRIDE(&mapped, 2));
        for (int plane = 0; plane < 3; ++plane) {
            const size_t bytes = size_t(branch->frame.stride(plane)) * size_t(branch->frame.planeHeight(plane));
            std::memcpy(branch->frame.buffer(plane), GST_VIDEO_FRAME_PLANE_DATA(&mapped, plane), bytes);
        }
        gst_video_frame_unmap(&mapped);
        branch->deliver(branch->frame);
    }
    gst_sample_unref(sample);
    return GST_FLOW_OK;
}

} // namespace

void takeFrames(GstElement *appsink, std::function<void(const VideoFrame &frame)> deliver)
{
    auto *branch = new Branch;
    branch->deliver = std::move(deliver);
    GstAppSinkCallbacks callbacks{};
    callbacks.new_sample = onSample;
    // The sink copies the callbacks, so the local may go; it owns the branch and deletes it
    // through this notify.
    gst_app_sink_set_callbacks(GST_APP_SINK(appsink), &callbacks, branch,
                               [](gpointer data) { delete static_cast<Branch *>(data); });
}

void endPipeline(GstElement *pipeline)
{
    // Waits for the streaming threads, so a call from one of them would deadlock.
    gst_element_set_state(pipeline, GST_STATE_NULL);
    GstBus *bus = gst_element_get_bus(pipeline);
    gst_bus_set_sync_handler(bus, nullptr, nullptr, nullptr);
    gst_object_unref(bus);
    gst_object_unref(pipeline);
}

} // namespace media
