#include <gst/gst.h>

#include "fakedevices.h"

#include <atomic>

namespace {

std::atomic<bool> present{true};

struct FakeDevice
{
    GstDevice parent;
};
struct FakeDeviceClass
{
    GstDeviceClass parent;
};
G_DEFINE_TYPE(FakeDevice, fake_device, GST_TYPE_DEVICE)

GstElement *fakeDeviceElement(GstDevice *device, const gchar *name)
{
    const bool camera = gst_device_has_classes(device, "Video/Source");
    GstElement *element = gst_element_factory_make(camera ? "videotestsrc" : "audiotestsrc", name);
    g_object_set(element, "is-live", TRUE, nullptr);
    return element;
}

void fake_device_class_init(FakeDeviceClass *klass)
{
    GST_DEVICE_CLASS(klass)->create_element = fakeDeviceElement;
}

void fake_device_init(FakeDevice *) {}

struct FakeProvider
{
    GstDeviceProvider parent;
};
struct FakeProviderClass
{
    GstDeviceProviderClass parent;
};
G_DEFINE_TYPE(FakeProvider, fake_provider, GST_TYPE_DEVICE_PROVIDER)

GstDevice *newDevice(const char *name, const char *deviceClass, const char *caps)
{
    GstCaps *deviceCaps = gst_caps_from_string(caps);
    auto *device = GST_DEVICE(g_object_new(fake_device_get_type(), "display-name", name, "device-class",
                                           deviceClass, "caps", deviceCaps, nullptr));
    gst_caps_unref(deviceCaps);
    return device;
}

GList *fakeProbe(GstDeviceProvider *)
{
    if (!present)
        return nullptr;
    GList *devices = nullptr;
    devices = g_list_append(devices, newDevice(FakeDevices::cameraName(), "Video/Source", "video/x-raw"));
    devices = g_list_append(devices, newDevice(FakeDevices::microphoneName(), "Audio/Source", "audio/x-raw"));
    return devices;
}

void fake_provider_class_init(FakeProviderClass *klass)
{
    GST_DEVICE_PROVIDER_CLASS(klass)->probe = fakeProbe;
    gst_device_provider_class_set_static_metadata(GST_DEVICE_PROVIDER_CLASS(klass), "Test devices",
                                                  "Audio/Video/Source", "A test camera and microphone", "Movra");
}

void fake_provider_init(FakeProvider *) {}

} // namespace

void FakeDevices::install()
{
    gst_device_provider_register(nullptr, "movratestdevices", GST_RANK_PRIMARY, fake_provider_get_type());
}

void FakeDevices::setPresent(bool value)
{
    present = value;
}

const char *FakeDevices::cameraName()
{
    return "Test camera";
}

const char *FakeDevices::microphoneName()
{
    return "Test microphone";
}
