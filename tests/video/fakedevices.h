#pragma once

// Test devices for GStreamer's device monitor in this process: a camera
// (videotestsrc) and a microphone (audiotestsrc), present or not as the test
// says; and a speaker that autoaudiosink prefers, which counts what it plays.
namespace FakeDevices {

// Once, after GStreamer is ready.
void install();
void setPresent(bool present);
const char *cameraName();
const char *microphoneName();

// Once; until then the process has no sound device.
void installSpeaker();
// Buffers played with some sound in them, and silent ones.
int loudBuffers();
int silentBuffers();

} // namespace FakeDevices
