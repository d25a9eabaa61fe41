#pragma once

#include "devicelist.h"
#include "videoframe.h"

#include <QByteArray>
#include <QList>
#include <QMutex>

#include <functional>
#include <memory>

typedef struct _GstElement GstElement;

namespace media {

// This machine's cameras, microphones and speakers as GStreamer's device
// providers find them, as they are at each look (devices come and go).
namespace GstDevices {

enum Kind { Camera = 0, Microphone = 1, Speaker = 2 };

// The id is the name, numbered when several devices share it.
using Entry = DeviceEntry;

QList<Entry> list(Kind kind);
// A new element for the device with this id, or for the first device when the
// id is empty or no longer there; null when there is none.
GstElement *makeElement(Kind kind, const QByteArray &id);

} // namespace GstDevices

// What the operator chose: a device of each kind and the volumes (0–255).
// From any thread.
class DeviceChoice
{
public:
    QByteArray id(GstDevices::Kind kind) const;
    void setId(GstDevices::Kind kind, const QByteArray &id);
    int volume(GstDevices::Kind kind) const;
    void setVolume(GstDevices::Kind kind, int volume);

private:
    mutable QMutex m_lock;
    QByteArray     m_ids[3];
    int            m_volumes[3] = {255, 255, 255};
};

// The operator's device tests on the chosen devices: a tone on the speaker,
// the microphone's level, the camera's pictures; one of each kind at a time.
// Calls from the owner's thread; reports on GStreamer's threads.
class DeviceTests
{
public:
    struct Reports
    {
        std::function<void(int level)>            level;   // the microphone's peak, 0–255, each interval
        std::function<int(void *view)>            showOn;  // the camera test's view; null: none any more
        std::function<void(const VideoFrame &)>   frame;   // the camera test's pictures
    };

    DeviceTests(std::shared_ptr<DeviceChoice> choice, Reports reports);
    ~DeviceTests() { stopAll(); }

    int startSpeaker();
    int startMicrophone(int intervalMs);
    int startCamera(void *view);
    void stop(GstDevices::Kind kind);
    // No report comes afterwards.
    void stopAll();

private:
    int start(GstDevices::Kind kind, const char *description, GstElement *device, const char *joint);

    const std::shared_ptr<DeviceChoice> m_choice;
    const Reports                       m_reports;
    QMutex                              m_lock;
    GstElement                         *m_running[3] = {nullptr, nullptr, nullptr};   // by kind
};

// The device managers on GStreamer's devices; changed runs on the caller's
// thread after a device or a volume was chosen; tests run the device tests.
std::unique_ptr<AudioDeviceManager> gstAudioDevices(std::shared_ptr<DeviceChoice> choice,
                                                    std::shared_ptr<DeviceTests> tests,
                                                    std::function<void()> changed);
std::unique_ptr<VideoDeviceManager> gstVideoDevices(std::shared_ptr<DeviceChoice> choice,
                                                    std::shared_ptr<DeviceTests> tests,
                                                    std::function<void()> changed);

} // namespace media
