#pragma once

// Test devices for GStreamer's device monitor in this process: a camera
// (videotestsrc) and a microphone (audiotestsrc), present or not as the test
// says.
namespace FakeDevices {

// Once, after GStreamer is ready.
void install();
void setPresent(bool present);
const char *cameraName();
const char *microphoneName();

} // namespace FakeDevices
