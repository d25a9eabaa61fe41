/*
 * Finds cameras, microphones and speakers through GStreamer, keeps the chosen ids and volumes, and
 * runs a test pipeline for each kind. list() and makeElement() both go through probe(), which
 * gives ids to the devices that devicesOf() gathers. The two managers share Chooser, which stores
 * a choice in DeviceChoice and then calls the changed callback; DeviceTests reads that choice when
 * a test starts. The choices and the table of running pipelines are guarded by locks, and starting
 * a test first stops the one of its kind.
 */
#include <gst/gst.h>

#include "gstdevices.h"

#include "gstframes.h"
#include "webrtcpeer.h"

#include <QHash>
#include <QMutexLocker>
#include <QSet>

#include <cmath>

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

// The devices of a class, each held (unref with gst_object_unref), as
// GStreamer's device monitor would list them; but a monitor asks every
// provider afresh, and PulseAudio's provider leaks its main loop and context
// (three descriptors) at each look that finds no sound server: a process
// that listed the microphone for every call ran out of descriptors. So a
// provider that can follow its devices is started once and then read as it
// follows them; a start that fails (no server yet) leaves nothing behind and
// is tried again at the next look. The others are asked each time.
QList<GstDevice *> devicesOf(const char *deviceClass)
{
    static QMutex lock;
    static QList<GstDeviceProvider *> following;   // started for good
    // Held for the whole look, so two threads cannot both find a provider missing from the list
    // and start it twice.
    QMutexLocker locker(&lock);
    QList<GstDeviceProvider *> providers;
    QSet<QByteArray> hidden;
    // Rank 1 as the minimum leaves out providers of rank 0, which GStreamer does not pick by
    // itself.
    GList *factories = gst_device_provider_factory_list_get_device_providers(GstRank(1));
    for (GList *item = factories; item; item = item->next) {
        auto *factory = GST_DEVICE_PROVIDER_FACTORY(item->data);
        if (!gst_device_provider_factory_has_classes(factory, deviceClass))
            continue;
        // GStreamer keeps one provider per factory and returns it with a new reference, which is
        // why the pointer can be looked up in the list of started ones.
        GstDeviceProvider *provider = gst_device_provider_factory_get(factory);
        if (!provider)
            continue;
        if (gst_device_provider_can_monitor(provider) && !following.contains(provider)) {
            // A provider that fails to start adds no devices to this look and hides no other
            // provider either.
            if (!gst_device_provider_start(provider)) {
                gst_object_unref(provider);
                continue;
            }
            // Nobody reads what it tells of devices that come and go: dropped, not kept.
            GstBus *bus = gst_device_provider_get_bus(provider);
            gst_bus_set_flushing(bus, TRUE);
            gst_object_unref(bus);
            // The list holds a reference of its own; the one from the factory is released after
            // the devices are read.
            following.append(GST_DEVICE_PROVIDER(gst_object_ref(provider)));
        }
        // A provider can name others that would list the same devices again. The names are
        // collected from all providers before any devices are read, because a hidden one may come
        // earlier in the list than the one that hides it.
        gchar **hides = gst_device_provider_get_hidden_providers(provider);
        for (gchar **name = hides; name && *name; ++name)
            hidden.insert(QByteArray(*name));
        g_strfreev(hides);
        providers.append(provider);
    }
    gst_plugin_feature_list_free(factories);
    QList<GstDevice *> found;
    for (GstDeviceProvider *provider : qAsConst(providers)) {
        GstDeviceProviderFactory *factory = gst_device_provider_get_factory(provider);
        const bool shown = !factory || !hidden.contains(QByteArray(GST_OBJECT_NAME(factory)));
        GList *devices = shown ? gst_device_provider_get_devices(provider) : nullptr;
        for (GList *item = devices; item; item = item->next) {
            auto *device = GST_DEVICE(item->data);
            // A device may come with only a floating reference. Sinking it makes that reference
            // ours, so every device here has one to hand on or to drop.
            if (g_object_is_floating(device))
                gst_object_ref_sink(device);
            // A provider may serve several classes, such as both sound sources and sinks, so each
            // device is checked as well.
            if (gst_device_has_classes(device, deviceClass))
                found.append(device);
            else
                gst_object_unref(device);
        }
        g_list_free(devices);
        gst_object_unref(provider);
    }
    return found;
}

// The devices of a kind with their ids, each held (unref with gst_object_unref).
QList<QPair<GstDevices::Entry, GstDevice *>> probe(GstDevices::Kind kind)
{
    QList<QPair<GstDevices::Entry, GstDevice *>> found;
    if (!WebRtcPeer::initialize())
        return found;
    QHash<QByteArray, int> seen;
    for (GstDevice *device : devicesOf(deviceClass(kind))) {
        gchar *display = gst_device_get_display_name(device);
        const QByteArray name(display);
        g_free(display);
        // Ids must be unique, but display names need not be: three devices called Cam get the ids
        // Cam, Cam #2 and Cam #3. The number follows the listing order, so if the first is
        // unplugged, the second becomes Cam.
        const int n = ++seen[name];
        const QByteArray id = n == 1 ? name : name + " #" + QByteArray::number(n);
        found.append({GstDevices::Entry{name, id}, device});
    }
    return found;
}

// Shared by both managers: choosing a device that is there, volumes and tests.
class Chooser
{
public:
    Chooser(std::shared_ptr<DeviceChoice> choice, std::shared_ptr<DeviceTests> tests, std::function<void()> changed)
        : m_tests(std::move(tests)), m_choice(std::move(choice)), m_changed(std::move(changed)) {}

    std::unique_ptr<DeviceCollection> devices(GstDevices::Kind kind) const
    {
        return std::make_unique<DeviceList>(GstDevices::list(kind));
    }
    int choose(GstDevices::Kind kind, const char *id)
    {
        if (!id)
            return ErrInvalidArgument;
        // Looked up afresh, so a device that has gone since the caller's list was taken is refused
        // and the earlier choice stays.
        for (const GstDevices::Entry &entry : GstDevices::list(kind)) {
            if (entry.id == id) {
                m_choice->setId(kind, entry.id);
                // Called after the new id is stored, so the callback can already read it. It is
                // not tested for being empty and must hold a function.
                m_changed();
                return Ok;
            }
        }
        return ErrInvalidArgument;
    }
    int setVolume(GstDevices::Kind kind, int volume)
    {
        // Both ends are allowed; the tests divide by 255, so 255 leaves the sound as it is and 0
        // silences it.
        if (volume < 0 || volume > 255)
            return ErrInvalidArgument;
        m_choice->setVolume(kind, volume);
        m_changed();
        return Ok;
    }
    // Succeeds even when no test of this kind is running.
    int stop(GstDevices::Kind kind)
    {
        m_tests->stop(kind);
        return Ok;
    }
    int getVolume(GstDevices::Kind kind, int *volume) const
    {
        if (!volume)
            return ErrInvalidArgument;
        *volume = m_choice->volume(kind);
        return Ok;
    }

protected:
    const std::shared_ptr<DeviceTests> m_tests;

private:
    std::shared_ptr<DeviceChoice> m_choice;
    std::function<void()>         m_changed;
};

// The speaker test plays a tone of its own, whatever sound file is named.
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
    int startPlaybackDeviceTest(const char *) override { return m_tests->startSpeaker(); }
    int stopPlaybackDeviceTest() override { return stop(GstDevices::Speaker); }
    int startRecordingDeviceTest(int interval) override { return m_tests->startMicrophone(interval); }
    int stopRecordingDeviceTest() override { return stop(GstDevices::Microphone); }
};

class GstVideoDevices : public VideoDeviceManager, private Chooser
{
public:
    using Chooser::Chooser;
    std::unique_ptr<DeviceCollection> enumerateVideoDevices() override { return devices(GstDevices::Camera); }
    int setDevice(const char *id) override { return choose(GstDevices::Camera, id); }
    int startDeviceTest(void *view) override { return m_tests->startCamera(view); }
    int stopDeviceTest() override { return stop(GstDevices::Camera); }
};

} // namespace

QList<GstDevices::Entry> GstDevices::list(Kind kind)
{
    QList<Entry> entries;
    for (const auto &found : probe(kind)) {
        entries.append(found.first);
        // The entries are copies of the name and id, so the device itself need not be kept.
        gst_object_unref(found.second);
    }
    return entries;
}

GstElement *GstDevices::makeElement(Kind kind, const QByteArray &id)
{
    const auto found = probe(kind);
    // The first device stands in when the id is empty or no longer present. Null is returned only
    // if there is no device at all or its element cannot be made.
    GstDevice *chosen = found.isEmpty() ? nullptr : found.first().second;
    for (const auto &device : found) {
        if (device.first.id == id)
            chosen = device.second;
    }
    GstElement *element = chosen ? gst_device_create_element(chosen, nullptr) : nullptr;
    // Released only after the element is made, since chosen borrows its reference from this list.
    for (const auto &device : found)
        gst_object_unref(device.second);
    // The caller takes charge of the element and must sink its floating reference.
    return element;
}

QByteArray DeviceChoice::id(GstDevices::Kind kind) const
{
    QMutexLocker locker(&m_lock);
    // A copy made under the lock, so a later setId() does not change what the caller holds.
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
    // Stored without a range check; Chooser::setVolume() has made that check for its callers.
    m_volumes[kind] = volume;
}

DeviceTests::DeviceTests(std::shared_ptr<DeviceChoice> choice, Reports reports)
    : m_choice(std::move(choice)), m_reports(std::move(reports))
{
}


// A tone, at the speaker's volume, until it is stopped; on the system's
// default output while none was chosen.
int DeviceTests::startSpeaker()
{
    const QByteArray id = m_choice->id(GstDevices::Speaker);
    // An empty id is not passed on, because makeElement() would answer with the first speaker
    // found, which need not be the system's default. The automatic sink also steps in when no
    // element could be made.
    GstElement *speaker = id.isEmpty() ? nullptr : GstDevices::makeElement(GstDevices::Speaker, id);
    if (!speaker && WebRtcPeer::initialize())
        speaker = gst_element_factory_make("autoaudiosink", nullptr);
    // The volume becomes a factor: 51 gives 0.2, on top of the tone's own 0.3.
    // QByteArray::number() writes a decimal point in any locale, as the pipeline text needs.
    const QByteArray description = "audiotestsrc is-live=true wave=sine freq=440 volume=0.3 ! audioconvert"
                                   " ! audioresample ! volume name=joint volume="
                                   + QByteArray::number(m_choice->volume(GstDevices::Speaker) / 255.0);
    return start(GstDevices::Speaker, description.constData(), speaker, "joint");
}

// The microphone's peak level, as 0 to 255 after its volume, every interval.
int DeviceTests::startMicrophone(int intervalMs)
{
    if (intervalMs <= 0)
        return ErrInvalidArgument;
    // The level element takes its interval in nanoseconds, so 200 ms becomes 200000000. It sits
    // behind the volume element in order to measure the adjusted sound, which the fakesink then
    // throws away.
    const QByteArray description = "audioconvert name=joint ! volume volume="
                                   + QByteArray::number(m_choice->volume(GstDevices::Microphone) / 255.0)
                                   + " ! level post-messages=true interval="
                                   + QByteArray::number(qint64(intervalMs) * GST_MSECOND)
                                   + " ! fakesink sync=false";
    // With no microphone chosen, the first one found is tested.
    return start(GstDevices::Microphone, description.constData(),
                 GstDevices::makeElement(GstDevices::Microphone, m_choice->id(GstDevices::Microphone)), "joint");
}

// The camera's pictures in the view, through the renderer the engine makes for it.
int DeviceTests::startCamera(void *view)
{
    if (!view)
        return ErrInvalidArgument;
    // Must come before showOn(view): stopping a running camera test takes the view away again. The
    // second stop() inside start() then finds nothing running and leaves the new view alone. It
    // also releases the camera before it is opened anew.
    stop(GstDevices::Camera);
    GstElement *camera = GstDevices::makeElement(GstDevices::Camera, m_choice->id(GstDevices::Camera));
    if (!camera)
        return ErrNotReady;
    // Held here until the end, so the camera is freed even when showOn() fails and start() is
    // never reached.
    gst_object_ref_sink(camera);
    int result = m_reports.showOn(view);
    // At most 30 pictures a second are passed on, as I420. The appsink keeps two and drops the
    // older ones, so a slow reader gets recent pictures instead of a growing delay.
    if (result == Ok)
        result = start(GstDevices::Camera,
                       "videorate name=joint max-rate=30 ! videoconvert ! videoscale ! video/x-raw,format=I420"
                       " ! appsink name=preview sync=false max-buffers=2 drop=true",
                       camera, "joint");
    // The view is also let go when it was accepted but the pipeline failed.
    if (result != Ok)
        m_reports.showOn(nullptr);
    gst_object_unref(camera);
    return result;
}

// The device goes in front of the joint, a speaker behind it; the pipeline
// takes a reference of its own.
int DeviceTests::start(GstDevices::Kind kind, const char *description, GstElement *device, const char *joint)
{
    // Comes before the check of the device, so a start that fails still ends the earlier test.
    stop(kind);
    if (!device)
        return ErrNotReady;   // no such device on this machine
    // Takes over a floating reference, or adds one to the camera that startCamera() already holds;
    // either way one is released below.
    gst_object_ref_sink(device);
    GError *error = nullptr;
    GstElement *pipeline = gst_parse_launch(description, &error);
    // A parse can report an error and still return a partial pipeline, so both are looked at, and
    // whatever was returned is freed on failure.
    GstElement *jointElement = pipeline && GST_IS_PIPELINE(pipeline) ? gst_bin_get_by_name(GST_BIN(pipeline), joint)
                                                                    : nullptr;
    bool linked = false;
    // The bin adds its own reference, since the device is no longer floating. Sound flows from the
    // joint into a speaker, but from a camera or microphone into the joint.
    if (!error && jointElement && gst_bin_add(GST_BIN(pipeline), device))
        linked = kind == GstDevices::Speaker ? gst_element_link(jointElement, device) : gst_element_link(device, jointElement);
    g_clear_error(&error);
    if (jointElement)
        gst_object_unref(jointElement);
    gst_object_unref(device);
    if (!linked) {
        if (pipeline)
            gst_object_unref(pipeline);
        return ErrFailed;
    }
    // Only the camera's description has an element of this name. Its frames are connected before
    // the pipeline plays, so the first ones are not missed.
    if (GstElement *preview = gst_bin_get_by_name(GST_BIN(pipeline), "preview")) {
        takeFrames(preview, m_reports.frame);
        gst_object_unref(preview);
    }
    if (kind == GstDevices::Microphone) {
        GstBus *bus = gst_element_get_bus(pipeline);
        // A sync handler runs on the thread that posts the message, so no main loop is needed; the
        // level report is called on that thread and must allow for it.
        gst_bus_set_sync_handler(bus, [](GstBus *, GstMessage *message, gpointer data) {
            const GstStructure *levels = gst_message_get_structure(message);
            // The type is tested first, because other messages may carry no structure at all.
            if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ELEMENT && gst_structure_has_name(levels, "level")) {
                const GValue *peaks = gst_structure_get_value(levels, "peak");
                // A floor in decibels that comes out as 0, so a message without channels reads as
                // silence.
                double loudest = -200.0;
// The level element delivers its peaks, one per channel, in a GValueArray, a type that GLib marks
// as deprecated.
G_GNUC_BEGIN_IGNORE_DEPRECATIONS
                auto *channels = peaks ? static_cast<GValueArray *>(g_value_get_boxed(peaks)) : nullptr;
                for (guint i = 0; channels && i < channels->n_values; ++i)
                    loudest = qMax(loudest, g_value_get_double(g_value_array_get_nth(channels, i)));
G_GNUC_END_IGNORE_DEPRECATIONS
                (*static_cast<std::function<void(int)> *>(data))(qBound(0, qRound(255.0 * std::pow(10.0, loudest / 20.0)), 255));
            }
            // Dropped is ours to free, or it keeps its source and the pipeline.
            gst_message_unref(message);
            return GST_BUS_DROP;
        }, new std::function<void(int)>(m_reports.level), [](gpointer data) {
            // The handler gets a single pointer, so it owns a heap copy of the report function,
            // deleted when the handler is removed or the bus is freed.
            delete static_cast<std::function<void(int)> *>(data);
        });
        gst_object_unref(bus);
    }
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    QMutexLocker locker(&m_lock);
    // The table takes over the pipeline's one reference, which stop() later passes to
    // endPipeline().
    m_running[kind] = pipeline;
    return Ok;
}

void DeviceTests::stop(GstDevices::Kind kind)
{
    GstElement *pipeline = nullptr;
    {
        QMutexLocker locker(&m_lock);
        // Swapped out under the lock, so of two simultaneous stops only one gets the pipeline. It
        // is ended outside the lock, so tests of other kinds need not wait for it.
        std::swap(pipeline, m_running[kind]);
    }
    if (!pipeline)
        return;
    endPipeline(pipeline);
    // The view is let go only after endPipeline() has returned.
    if (kind == GstDevices::Camera)
        m_reports.showOn(nullptr);
}

void DeviceTests::stopAll()
{
    for (GstDevices::Kind kind : {GstDevices::Camera, GstDevices::Microphone, GstDevices::Speaker})
        stop(kind);
}

// The manager shares ownership of the choice and the tests, so both live at least as long as it
// does.
std::unique_ptr<AudioDeviceManager> gstAudioDevices(std::shared_ptr<DeviceChoice> choice,
                                                    std::shared_ptr<DeviceTests> tests, std::function<void()> changed)
{
    return std::make_unique<GstAudioDevices>(std::move(choice), std::move(tests), std::move(changed));
}

std::unique_ptr<VideoDeviceManager> gstVideoDevices(std::shared_ptr<DeviceChoice> choice,
                                                    std::shared_ptr<DeviceTests> tests, std::function<void()> changed)
{
    return std::make_unique<GstVideoDevices>(std::move(choice), std::move(tests), std::move(changed));
}

} // namespace media
