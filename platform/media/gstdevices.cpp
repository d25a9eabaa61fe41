#include <gst/gst.h>

#include "gstdevices.h"

#include "webrtcpeer.h"

#include <QHash>
#include <QMutexLocker>

namespace media {

namespace {

const char *deviceClass(GstDevices::Kind kind)
{
    switch (kind) {
    case GstDevices::Camera: return "Video/Source";
    case GstDevices::Microphone: return "Audio/Source";
    case GstDevices::Speaker: break;
    }
    return "Audio/Sink";
}

// The devices of a kind with their ids, each held (unref with gst_object_unref).
QList<QPair<GstDevices::Entry, GstDevice *>> probe(GstDevices::Kind kind)
{
    QList<QPair<GstDevices::Entry, GstDevice *>> found;
    if (!WebRtcPeer::initialize())
        return found;
    GstDeviceMonitor *monitor = gst_device_monitor_new();
    gst_device_monitor_add_filter(monitor, deviceClass(kind), nullptr);
    GList *devices = gst_device_monitor_get_devices(monitor);
    QHash<QByteArray, int> seen;
    for (GList *item = devices; item; item = item->next) {
        auto *device = GST_DEVICE(item->data);
        gchar *display = gst_device_get_display_name(device);
        const QByteArray name(display);
        g_free(display);
        const int n = ++seen[name];
        const QByteArray id = n == 1 ? name : name + " #" + QByteArray::number(n);
        found.append({GstDevices::Entry{name, id}, device});
    }
    g_list_free(devices);   // the devices' references pass to the list above
    gst_object_unref(monitor);
    return found;
}

// Shared by both managers: choosing a device that is there, and volumes.
class Chooser
{
public:
    Chooser(std::shared_ptr<DeviceChoice> choice, std::function<void()> changed)
        : m_choice(std::move(choice)), m_changed(std::move(changed)) {}

    std::unique_ptr<DeviceCollection> devices(GstDevices::Kind kind) const
    {
        return std::make_unique<DeviceList>(GstDevices::list(kind));
    }
    int choose(GstDevices::Kind kind, const char *id)
    {
        if (!id)
            return ErrInvalidArgument;
        for (const GstDevices::Entry &entry : GstDevices::list(kind)) {
            if (entry.id == id) {
                m_choice->setId(kind, entry.id);
                m_changed();
                return Ok;
            }
        }
        return ErrInvalidArgument;
    }
    int setVolume(GstDevices::Kind kind, int volume)
    {
        if (volume < 0 || volume > 255)
            return ErrInvalidArgument;
        m_choice->setVolume(kind, volume);
        m_changed();
        return Ok;
    }
    int getVolume(GstDevices::Kind kind, int *volume) const
    {
        if (!volume)
            return ErrInvalidArgument;
        *volume = m_choice->volume(kind);
        return Ok;
    }

private:
    std::shared_ptr<DeviceChoice> m_choice;
    std::function<void()>         m_changed;
};

// The device tests of the other interface are not offered here.
class GstAudioDevices : public AudioDeviceManager, private Chooser
{
public:
    using Chooser::Chooser;
    std::unique_ptr<DeviceCollection> enumeratePlaybackDevices() override { return devices(GstDevices::Speaker); }
    std::unique_ptr<DeviceCollection> enumerateRecordingDevices() override { return devices(GstDevices::Microphone); }
    int setPlaybackDevice(const char *id) override { return choose(GstDevices::Speaker, id); }
    int setPlaybackDeviceVolume(int volume) override { return setVolume(GstDevices::Speaker, volume); }
    int getPlaybackDeviceVolume(int *volume) override { return getVolume(GstDevices::Speaker, volume); }
    int setRecordingDevice(const char *id) override { return choose(GstDevices::Microphone, id); }
    int setRecordingDeviceVolume(int volume) override { return setVolume(GstDevices::Microphone, volume); }
    int getRecordingDeviceVolume(int *volume) override { return getVolume(GstDevices::Microphone, volume); }
    int startPlaybackDeviceTest(const char *) override { return ErrNotReady; }
    int stopPlaybackDeviceTest() override { return Ok; }
    int startRecordingDeviceTest(int) override { return ErrNotReady; }
    int stopRecordingDeviceTest() override { return Ok; }
};

class GstVideoDevices : public VideoDeviceManager, private Chooser
{
public:
    using Chooser::Chooser;
    std::unique_ptr<DeviceCollection> enumerateVideoDevices() override { return devices(GstDevices::Camera); }
    int setDevice(const char *id) override { return choose(GstDevices::Camera, id); }
    int startDeviceTest(void *) override { return ErrNotReady; }
    int stopDeviceTest() override { return Ok; }
};

} // namespace

QList<GstDevices::Entry> GstDevices::list(Kind kind)
{
    QList<Entry> entries;
    for (const auto &found : probe(kind)) {
        entries.append(found.first);
        gst_object_unref(found.second);
    }
    return entries;
}

GstElement *GstDevices::makeElement(Kind kind, const QByteArray &id)
{
    const auto found = probe(kind);
    GstDevice *chosen = found.isEmpty() ? nullptr : found.first().second;
    for (const auto &device : found) {
        if (device.first.id == id)
            chosen = device.second;
    }
    GstElement *element = chosen ? gst_device_create_element(chosen, nullptr) : nullptr;
    for (const auto &device : found)
        gst_object_unref(device.second);
    return element;
}

QByteArray DeviceChoice::id(GstDevices::Kind kind) const
{
    QMutexLocker locker(&m_lock);
    return m_ids[kind];
}

void DeviceChoice::setId(GstDevices::Kind kind, const QByteArray &id)
{
    QMutexLocker locker(&m_lock);
    m_ids[kind] = id;
}

int DeviceChoice::volume(GstDevices::Kind kind) const
{
    QMutexLocker locker(&m_lock);
    return m_volumes[kind];
}

void DeviceChoice::setVolume(GstDevices::Kind kind, int volume)
{
    QMutexLocker locker(&m_lock);
    m_volumes[kind] = volume;
}

std::unique_ptr<AudioDeviceManager> gstAudioDevices(std::shared_ptr<DeviceChoice> choice, std::function<void()> changed)
{
    return std::make_unique<GstAudioDevices>(std::move(choice), std::move(changed));
}

std::unique_ptr<VideoDeviceManager> gstVideoDevices(std::shared_ptr<DeviceChoice> choice, std::function<void()> changed)
{
    return std::make_unique<GstVideoDevices>(std::move(choice), std::move(changed));
}

} // namespace media
