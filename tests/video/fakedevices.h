#pragma once

// Test devices for GStreamer's device monitor in this process: two cameras
// (videotestsrc: colour bars, and plain blue), a microphone (audiotestsrc)
// and two speakers that count the sound they play, present or not as the test
// says; and a speaker that autoaudiosink prefers, which counts what it plays.
namespace FakeDevices {

// Once, after GStreamer is ready.
void install();
void setPresent(bool present);
const char *cameraName();
const char *blueCameraName();
const char *microphoneName();
// Speaker 0 or 1, and the buffers with some sound in them that it played.
const char *speakerName(int speaker);
int loudBuffersOn(int speaker);

// Once; until then the process has no sound device.
void installSpeaker();
// Buffers played with some sound in them, and silent ones.
int loudBuffers();
int silentBuffers();

} // namespace FakeDevices
