#pragma once

#include "videoframe.h"

#include <functional>

typedef struct _GstElement GstElement;

namespace media {

// Hands every picture an appsink takes (I420) to deliver, on the sink's
// streaming thread, in one frame reused for each picture. deliver goes when
// the sink does.
void takeFrames(GstElement *appsink, std::function<void(const VideoFrame &frame)> deliver);

// Stops the pipeline, every streaming thread of it ended on return (no
// picture or message comes afterwards), and drops its bus handler and the
// caller's reference.
void endPipeline(GstElement *pipeline);

} // namespace media
