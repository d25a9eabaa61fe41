/*
 * Registers two things with GStreamer: a provider of made-up devices, and an audio sink type
 * derived from fakesink. A probe builds device objects from the name functions, and when a device
 * is asked for an element, its class and display name choose a test source or a fakesink. Both
 * kinds of speaker report buffers through the handoff signal, which ends in the atomic counters:
 * device speakers add to loudOn, the registered sink to loud and silent. The counters only grow,
 * so a caller that wants one period must compare two readings.
 */
#include <gst/gst.h>

#include "fakedevices.h"

#include <QByteArray>

#include <atomic>

namespace {

// Atomic because fakesink emits handoff on a pipeline's streaming thread, while the getters and
// setPresent are called from elsewhere.
std::atomic<bool> present{true};
std::atomic<int> loud{0};
std::atomic<int> silent{0};
std::atomic<int> loudOn[2];

// Sound means one non-zero byte, so this suits sample formats whose silence is all zero bytes. The
// scan stops at the first such byte; an empty buffer, or one that cannot be mapped, counts as
// silent.
bool hasSound(GstBuffer *buffer)
{
    GstMapInfo map;
    if (!gst_buffer_map(buffer, &map, GST_MAP_READ))
        return false;
    bool sound = false;
    for (gsize i = 0; i < map.size && !sound; ++i)
        sound = map.data[i] != 0;
    gst_buffer_unmap(buffer, &map);
    return sound;
}

void onPlayed(GstElement *, GstBuffer *buffer, GstPad *, gpointer)
{
    ++(hasSound(buffer) ? loud : silent);
}

// The speaker's index travels inside the user data pointer itself, so there is nothing to allocate
// or free per connection.
void onPlayedOn(GstElement *, GstBuffer *buffer, GstPad *, gpointer speaker)
{
    if (hasSound(buffer))
        ++loudOn[GPOINTER_TO_INT(speaker)];
}

void speakerClassInit(gpointer klass, gpointer)
{
    // autoaudiosink picks its candidates by the words Sink and Audio in this class text, so the
    // inherited fakesink metadata would not do.
    gst_element_class_set_static_metadata(GST_ELEMENT_CLASS(klass), "Test speaker", "Sink/Audio",
                                          "Counts the sound it plays", "Movra");
}

void speakerInit(GTypeInstance *instance, gpointer)
{
    // fakesink emits handoff only with this property on, and it is off by default; without it the
    // counters stay at zero.
    g_object_set(instance, "signal-handoffs", TRUE, nullptr);
    g_signal_connect(instance, "handoff", G_CALLBACK(onPlayed), nullptr);
}

struct FakeDevice
{
    // GObject casts between the instance and its parent type, so the parent structure has to be
    // the first member.
    GstDevice parent;
};
struct FakeDeviceClass
{
    GstDeviceClass parent;
};
// Defines fake_device_get_type() and declares the two init functions, which must therefore exist
// below even when they have nothing to do.
G_DEFINE_TYPE(FakeDevice, fake_device, GST_TYPE_DEVICE)

GstElement *fakeDeviceElement(GstDevice *device, const gchar *name)
{
    // The getter returns a newly allocated string. QByteArray copies it, so it can be freed at
    // once and compared later.
    gchar *display = gst_device_get_display_name(device);
    const QByteArray shown(display);
    g_free(display);
    if (gst_device_has_classes(device, "Audio/Sink")) {
        GstElement *speaker = gst_element_factory_make("fakesink", name);
        // With sync on, the sink waits for each buffer's time on the clock, so buffers are counted
        // at playing speed and not as fast as they are made.
        g_object_set(speaker, "signal-handoffs", TRUE, "sync", TRUE, nullptr);
        // Only the second speaker's name gives index 1; any other sink counts as speaker 0.
        g_signal_connect(speaker, "handoff", G_CALLBACK(onPlayedOn),
                         GINT_TO_POINTER(shown == FakeDevices::speakerName(1) ? 1 : 0));
        return speaker;
    }
    const bool camera = gst_device_has_classes(device, "Video/Source");
    GstElement *element = gst_element_factory_make(camera ? "videotestsrc" : "audiotestsrc", name);
    // Live test sources produce data in step with the clock, as a capture device does.
    g_object_set(element, "is-live", TRUE, nullptr);
    if (shown == FakeDevices::blueCameraName())
        g_object_set(element, "pattern", 6, nullptr);   // blue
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
    // The caps property takes a reference of its own, so the one from gst_caps_from_string is
    // dropped right after.
    auto *device = GST_DEVICE(g_object_new(fake_device_get_type(), "display-name", name, "device-class",
                                           deviceClass, "caps", deviceCaps, nullptr));
    gst_caps_unref(deviceCaps);
    return device;
}

GList *fakeProbe(GstDeviceProvider *)
{
    // Read on each probe, so setPresent() shows in the next probe and does not alter lists already
    // handed out.
    if (!present)
        return nullptr;
    GList *devices = nullptr;
    devices = g_list_append(devices, newDevice(FakeDevices::cameraName(), "Video/Source", "video/x-raw"));
    devices = g_list_append(devices, newDevice(FakeDevices::blueCameraName(), "Video/Source", "video/x-raw"));
    devices = g_list_append(devices, newDevice(FakeDevices::microphoneName(), "Audio/Source", "audio/x-raw"));
    for (int speaker = 0; speaker < 2; ++speaker)
        devices = g_list_append(devices, newDevice(FakeDevices::speakerName(speaker), "Audio/Sink", "audio/x-raw"));
    return devices;
}

void fake_provider_class_init(FakeProviderClass *klass)
{
    // Only probe is supplied, without start or stop: the devices are listed on request, and no
    // arrival or removal is announced.
    GST_DEVICE_PROVIDER_CLASS(klass)->probe = fakeProbe;
    gst_device_provider_class_set_static_metadata(GST_DEVICE_PROVIDER_CLASS(klass), "Test devices",
                                                  "Audio/Video/Source/Sink", "Test cameras, microphone and speakers", "Movra");
}

void fake_provider_init(FakeProvider *) {}

} // namespace

void FakeDevices::install()
{
    gst_device_provider_register(nullptr, "movratestdevices", GST_RANK_PRIMARY, fake_provider_get_type());
}

// A fake sink under an audio sink's class, ranked above every real one.
void FakeDevices::installSpeaker()
{
    GstElementFactory *fakesink = gst_element_factory_find("fakesink");
    // Loading returns a new reference to the feature, and the element type is known only once its
    // plugin is loaded, so the type is read from this result.
    auto *loaded = GST_ELEMENT_FACTORY(gst_plugin_feature_load(GST_PLUGIN_FEATURE(fakesink)));
    const GType parent = gst_element_factory_get_element_type(loaded);
    // The subtype adds no fields, so it can borrow the parent's class and instance sizes, asked at
    // run time instead of taken from a fakesink header.
    GTypeQuery query;
    g_type_query(parent, &query);
    const GType speaker = g_type_register_static_simple(parent, "MovraTestSpeaker", query.class_size,
                                                        speakerClassInit, query.instance_size, speakerInit,
                                                        GTypeFlags(0));
    gst_element_register(nullptr, "movratestspeaker", GST_RANK_PRIMARY + 100, speaker);
    gst_object_unref(loaded);
    gst_object_unref(fakesink);
}

int FakeDevices::loudBuffers()
{
    return loud;
}

int FakeDevices::silentBuffers()
{
    return silent;
}

void FakeDevices::setPresent(bool value)
{
    present = value;
}

const char *FakeDevices::cameraName()
{
    return "Test camera";
}

const char *FakeDevices::blueCameraName()
{
    return "Test camera, blue";
}

const char *FakeDevices::microphoneName()
{
    return "Test microphone";
}

const char *FakeDevices::speakerName(int speaker)
{
    return speaker == 0 ? "Test speaker" : "Test headphones";
}

int FakeDevices::loudBuffersOn(int speaker)
{
    return loudOn[speaker];
}
