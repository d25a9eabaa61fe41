// GLib's headers come before Qt's: one of their structures has a field named
// after Qt's "signals" keyword.
#define GST_USE_UNSTABLE_API
#include <gst/app/gstappsink.h>
#include <gst/app/gstappsrc.h>
#include <gst/gst.h>
#include <gst/sdp/sdp.h>
#include <gst/video/video.h>
#include <gst/webrtc/webrtc.h>
#include <nice/agent.h>

#include "webrtcpeer.h"

#include "gstdevices.h"
#include "gstframes.h"

#include <QLoggingCategory>
#include <QMetaObject>

#include <cstring>

// Runs one WebRTC connection as a GStreamer pipeline around webrtcbin and turns its callbacks into
// Qt signals. Construction builds the pipeline, pins the ICE address if one is given, and starts
// playing; a pipeline that could not be built leaves m_pipeline null, which the public calls test
// or tolerate. GStreamer threads reach the object through the shared Guard: queue() posts work to
// the object's thread and does nothing once the destructor has cleared the peer. A sender goes
// from negotiation-needed to an offer, a receiver from the remote offer to an answer, both through
// createAndSet. Decoded or captured pictures skip the queue and go to the frame sink on the
// streaming thread, under m_sinkLock.
Q_LOGGING_CATEGORY(lcWebRtc, "movra.media.webrtc")

namespace media {

// Who a GStreamer callback may still post to: cleared, under its lock, before
// the pipeline stops. With it, the pads held until a decoder is behind them
// (each with a reference and its probe).
struct WebRtcPeer::Guard
{
    // Covers both fields below. It is a plain QMutex, not recursive, so code holding it must not
    // call queue() or unblock(), which take it themselves.
    QMutex                          lock;
    WebRtcPeer                     *peer = nullptr;
    // An entry stands for one pad reference and one installed probe; whoever takes the entry out
    // has to give back both.
    QList<QPair<GstPad *, gulong>>  blocked;
};

namespace {

// Each callback owns one reference to the guard, dropped with the callback.
template<typename G>
gpointer holdGuard(const std::shared_ptr<G> &guard)
{
    // GLib passes user data as one raw pointer, so a copy of the shared_ptr goes on the heap. The
    // guard therefore outlives the peer for as long as some callback can still look at it.
    return new std::shared_ptr<G>(guard);
}

template<typename G>
void dropGuard(gpointer data)
{
    delete static_cast<std::shared_ptr<G> *>(data);
}

// Borrows the callback's copy without adding a reference; valid only while that callback's data
// exists.
template<typename G>
const std::shared_ptr<G> &guardOf(gpointer data)
{
    return *static_cast<std::shared_ptr<G> *>(data);
}

// Finds the mid through the pad's transceiver. A null pad, a pad without that property (looked up
// first, because g_object_get warns about unknown ones) or a transceiver without a mid gives an
// empty array.
QByteArray midOf(GstPad *pad)
{
    if (!pad || !g_object_class_find_property(G_OBJECT_GET_CLASS(pad), "transceiver"))
        return QByteArray();
    GstWebRTCRTPTransceiver *transceiver = nullptr;
    g_object_get(pad, "transceiver", &transceiver, nullptr);
    if (!transceiver)
        return QByteArray();
    gchar *mid = nullptr;
    // g_object_get hands out a reference to the transceiver and a copy of the string, so both are
    // released below, after the bytes are copied.
    g_object_get(transceiver, "mid", &mid, nullptr);
    const QByteArray result(mid ? mid : "");
    g_free(mid);
    gst_object_unref(transceiver);
    return result;
}

QByteArray sdpText(GstWebRTCSessionDescription *description)
{
    gchar *text = gst_sdp_message_as_text(description->sdp);
    const QByteArray result(text);
    g_free(text);
    return result;
}

// Returns a description that owns the parsed message and that the caller must free; null when the
// text does not parse, with the message already freed here.
GstWebRTCSessionDescription *parseSdp(const QByteArray &sdp, GstWebRTCSDPType type)
{
    GstSDPMessage *message = nullptr;
    gst_sdp_message_new(&message);
    if (gst_sdp_message_parse_buffer(reinterpret_cast<const guint8 *>(sdp.constData()), guint(sdp.size()), message)
        != GST_SDP_OK) {
        gst_sdp_message_free(message);
        return nullptr;
    }
    return gst_webrtc_session_description_new(type, message);
}

// A counter of a statistics record, whatever integer type it has.
qint64 counter(const GstStructure *stats, const char *field)
{
    const GValue *value = gst_structure_get_value(stats, field);
    GValue number = G_VALUE_INIT;
    g_value_init(&number, G_TYPE_INT64);
    // The transform lets signed and unsigned fields of either width be read alike. A field that is
    // absent or cannot be converted counts as 0, so a sum over records simply passes over it.
    const qint64 result = value && g_value_transform(value, &number) ? g_value_get_int64(&number) : 0;
    g_value_unset(&number);
    return result;
}

} // namespace

bool WebRtcPeer::initialize()
{
    // The static's initialiser runs once even when several threads arrive together. A failure is
    // remembered too: later calls return false without looking again.
    static const bool ready = [] {
        if (!gst_is_initialized() && !gst_init_check(nullptr, nullptr, nullptr))
            return false;
        for (const char *factory : {"webrtcbin", "nicesrc", "rtpvp8depay", "vp8dec", "vp8enc", "rtpvp8pay", "rtpopusdepay", "opusdec", "autoaudiosink",
                                    "opusenc", "rtpopuspay", "appsrc", "appsink", "videoconvert", "audiotestsrc"}) {
            // Looking the elements up here makes a missing plugin show up by name in the log
            // before a pipeline is tried. A find returns a reference, hence the unref.
            GstElementFactory *found = gst_element_factory_find(factory);
            if (!found) {
                qCCritical(lcWebRtc) << "initialize: GStreamer lacks" << factory;
                return false;
            }
            gst_object_unref(found);
        }
        return true;
    }();
    return ready;
}

WebRtcPeer::WebRtcPeer(Direction direction, const QString &localAddress, const SyntheticVideo &video, QObject *parent)
    : QObject(parent)
    , m_guard(std::make_shared<Guard>())
{
    // A receiver passes no synthetic source, whatever the video argument holds, so build() gives
    // it a bare webrtcbin.
    setUp(direction, direction == Send ? &video : nullptr, nullptr, nullptr, localAddress);
}

WebRtcPeer::WebRtcPeer(GstElement *camera, GstElement *microphone, const QString &localAddress, QObject *parent)
    : QObject(parent)
    , m_guard(std::make_shared<Guard>())
{
    setUp(Send, nullptr, camera, microphone, localAddress);
}

// The order matters: the device elements are secured first, the pipeline is built with its
// handlers connected, the address is pinned, and only then does the pipeline play. Signals thus
// find their handlers, and no candidate is gathered before the address is set.
void WebRtcPeer::setUp(Direction direction, const SyntheticVideo *synthetic, GstElement *camera,
                       GstElement *microphone, const QString &localAddress)
{
    m_guard->peer = this;
    // Ours until the pipeline holds them.
    for (GstElement *source : {camera, microphone}) {
        // New elements carry a floating reference; sinking it makes it ours. Without this, a build
        // that fails before or after adding the element would leave it unclear who frees it.
        if (source)
            gst_object_ref_sink(source);
    }
    if (initialize())
        build(direction, synthetic, camera, microphone);
    // The pipeline has its own reference by now if it took the element; if the build failed, this
    // one is the last and frees the device.
    for (GstElement *source : {camera, microphone}) {
        if (source)
            gst_object_unref(source);
    }
    if (!m_pipeline)
        return;
    if (!localAddress.isEmpty())
        pinTo(localAddress);
    gst_element_set_state(m_pipeline, GST_STATE_PLAYING);
}

WebRtcPeer::~WebRtcPeer()
{
    QList<QPair<GstPad *, gulong>> blocked;
    {
        QMutexLocker locker(&m_guard->lock);
        // From here queue() posts nothing and onPadAdded blocks no further pad. Calls already
        // posted to this object are discarded by Qt when the QObject goes.
        m_guard->peer = nullptr;
        // Copied so that the pads can be let go after the lock is released: unblock() takes the
        // same lock and edits the original list.
        blocked = m_guard->blocked;
    }
    if (!m_pipeline)
        return;
    // A pad still held for a decoder that never came holds its streaming
    // thread and that thread's locks: the stop would wait for them for good.
    for (const auto &held : qAsConst(blocked))
        unblock(held.first, held.second);
    // Every streaming thread ends here, so no frame reaches the sink afterwards.
    endPipeline(m_pipeline);
    // Both references date from decode(): one on the webrtcbin pad, one on the volume element.
    // They are dropped only after the pipeline has ended.
    for (const auto &player : qAsConst(m_players)) {
        gst_object_unref(player.first);
        gst_object_unref(player.second);
    }
    if (m_source)
        gst_object_unref(m_source);
    gst_object_unref(m_webrtc);
}

void WebRtcPeer::queue(const std::shared_ptr<Guard> &guard, std::function<void(WebRtcPeer *)> f)
{
    // The lock stays held through the post, so the destructor cannot clear and destroy the peer
    // between the test and invokeMethod. f itself runs later, on the peer's thread and without the
    // lock, so it may call queue() or unblock().
    QMutexLocker locker(&guard->lock);
    WebRtcPeer *peer = guard->peer;
    if (peer)
        QMetaObject::invokeMethod(peer, [peer, f = std::move(f)] { f(peer); }, Qt::QueuedConnection);
}

// Puts a textual pipeline together from the parts this peer needs, then adds the sources that are
// ready-made elements and connects the handlers. On failure m_pipeline is null again, which is
// what isValid() reports.
void WebRtcPeer::build(Direction direction, const SyntheticVideo *synthetic, GstElement *camera,
                       GstElement *microphone)
{
    // Real time: the encoder never waits for later frames, and a late frame
    // is dropped before it, not queued. Its fastest setting on one thread:
    // nine robots of one program then keep their rate on a busy machine.
    const QString encode = QStringLiteral(
        " ! queue max-size-buffers=2 leaky=downstream"
        " ! vp8enc deadline=1 cpu-used=16 threads=1 lag-in-frames=0 keyframe-max-dist=60"
        "   target-bitrate=1500000 error-resilient=partitions"
        " ! rtpvp8pay pt=96 picture-id-mode=15-bit"
        " ! application/x-rtp,media=video,encoding-name=VP8,payload=96 ! webrtc.");
    // A receiver adds nothing to this string: its branches come later, one for each incoming
    // stream, from decode().
    QString description = QStringLiteral("webrtcbin name=webrtc bundle-policy=max-bundle");
    if (synthetic)
        description += QStringLiteral(" appsrc name=frames is-live=true format=time do-timestamp=true"
                                      " caps=video/x-raw,format=I420,width=%1,height=%2,framerate=%3/1")
                           .arg(synthetic->width).arg(synthetic->height).arg(synthetic->fps)
                       + encode;
    // A camera's pictures at the size and rate of a robot's, whatever it gives;
    // the operator sees them as they are sent, also while they are held back.
    if (camera)
        description += QStringLiteral(" videorate name=camera max-rate=30 ! videoconvert ! videoscale"
                                      " ! video/x-raw,format=I420,width=640,height=480 ! tee name=captured"
                                      " captured. ! queue max-size-buffers=2 leaky=downstream"
                                      " ! appsink name=preview sync=false max-buffers=2 drop=true"
                                      " captured. ! valve name=sendvideo")
                       + encode;
    // The chain starts at "sound" without a source; attachSource puts the microphone or the test
    // tone in front of it. The same goes for "camera" above, while synthetic video has its appsrc
    // in the text.
    if (synthetic || microphone)
        description += QStringLiteral(" audioconvert name=sound ! audioresample ! volume name=level ! opusenc"
                                      " ! rtpopuspay pt=111"
                                      " ! application/x-rtp,media=audio,encoding-name=OPUS,payload=111 ! webrtc.");
    GError *error = nullptr;
    GstElement *pipeline = gst_parse_launch(description.toUtf8().constData(), &error);
    // The parser can report an error and still return a partial pipeline, so both are checked and
    // both are released.
    if (error || !pipeline) {
        qCCritical(lcWebRtc) << "build: no pipeline:" << (error ? error->message : "");
        g_clear_error(&error);
        if (pipeline)
            gst_object_unref(pipeline);
        return;
    }
    // A description of one element gives that element, not a pipeline.
    if (!GST_IS_PIPELINE(pipeline)) {
        GstElement *alone = pipeline;
        pipeline = gst_pipeline_new(nullptr);
        gst_bin_add(GST_BIN(pipeline), alone);
    }
    m_pipeline = pipeline;
    // gst_bin_get_by_name returns a reference of our own, or null when there is no such element;
    // m_source is therefore null for a receiver and for a peer sending from devices.
    m_webrtc = gst_bin_get_by_name(GST_BIN(m_pipeline), "webrtc");
    m_source = gst_bin_get_by_name(GST_BIN(m_pipeline), "frames");
    if (synthetic) {
        // A simulated robot's microphone hears a test tone.
        microphone = gst_element_factory_make("audiotestsrc", nullptr);
        // A sine wave at 440 Hz and a fifth of full volume, produced live so that it keeps pace
        // with the clock like a real microphone.
        g_object_set(microphone, "is-live", TRUE, "wave", 0, "freq", 440.0, "volume", 0.2, nullptr);
    }
    // A null source counts as attached, so a peer with only a camera or only a microphone passes
    // here.
    if (!attachSource(camera, "camera") || !attachSource(microphone, "sound")) {
        if (m_source)
            gst_object_unref(m_source);
        gst_object_unref(m_webrtc);
        gst_object_unref(m_pipeline);
        // Clearing all three makes the peer invalid as a whole: the destructor and the public
        // calls then have nothing left to touch.
        m_source = m_webrtc = m_pipeline = nullptr;
        return;
    }
    // Present only with a camera. No pad is passed, so these pictures reach the sink under an
    // empty mid.
    if (GstElement *preview = gst_bin_get_by_name(GST_BIN(m_pipeline), "preview")) {
        takeFrames(preview, nullptr);
        gst_object_unref(preview);
    }

    // Each connection holds its own guard copy. GLib's closure notify takes two arguments, so
    // dropGuard is wrapped rather than passed directly.
    const auto connectGuarded = [this](const char *signal, GCallback callback) {
        g_signal_connect_data(m_webrtc, signal, callback, holdGuard(m_guard),
                              [](gpointer data, GClosure *) { dropGuard<Guard>(data); }, GConnectFlags(0));
    };
    connectGuarded("on-ice-candidate", G_CALLBACK(onIceCandidate));
    connectGuarded("notify::ice-gathering-state", G_CALLBACK(onGatheringState));
    connectGuarded("notify::connection-state", G_CALLBACK(onConnectionState));
    if (direction == Send) {
        connectGuarded("on-negotiation-needed", G_CALLBACK(onNegotiationNeeded));
        // Linking the payloaders to webrtcbin has created one transceiver for each sent stream.
        // They are set to send-only here, before the pipeline plays and an offer can be made, so
        // that the offer does not ask for media back.
        GArray *transceivers = nullptr;
        g_signal_emit_by_name(m_webrtc, "get-transceivers", &transceivers);
        for (guint i = 0; transceivers && i < transceivers->len; ++i)
            g_object_set(g_array_index(transceivers, GstWebRTCRTPTransceiver *, i), "direction",
                         GST_WEBRTC_RTP_TRANSCEIVER_DIRECTION_SENDONLY, nullptr);
        if (transceivers)
            g_array_unref(transceivers);
    } else {
        connectGuarded("pad-added", G_CALLBACK(onPadAdded));
    }

    GstBus *bus = gst_element_get_bus(m_pipeline);
    // A sync handler runs on the thread that posts the message, so errors arrive without a GLib
    // main loop. It must not touch the peer directly, only through queue().
    gst_bus_set_sync_handler(bus, [](GstBus *, GstMessage *message, gpointer data) {
        if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
            GError *error = nullptr;
            gst_message_parse_error(message, &error, nullptr);
            const QString why = QString::fromUtf8(error ? error->message : "");
            g_clear_error(&error);
            queue(guardOf<Guard>(data), [why](WebRtcPeer *peer) { emit peer->failed(why); });
        }
        // A dropped message is ours to free: it holds its source, and the
        // pipeline's own would keep the pipeline, its ICE thread and sockets.
        gst_message_unref(message);
        return GST_BUS_DROP;
    }, holdGuard(m_guard), [](gpointer data) { dropGuard<Guard>(data); });
    gst_object_unref(bus);
}

// A source goes in front of the element of that name; none is fine.
bool WebRtcPeer::attachSource(GstElement *source, const char *to)
{
    // Null stands for a device the call does without, not for an error.
    if (!source)
        return true;
    // Added before linking, because GStreamer links two elements only when they share a parent
    // bin. From here the pipeline holds a reference to the source.
    gst_bin_add(GST_BIN(m_pipeline), source);
    GstElement *target = gst_bin_get_by_name(GST_BIN(m_pipeline), to);
    const bool linked = target && gst_element_link(source, target);
    if (target)
        gst_object_unref(target);
    if (!linked)
        qCCritical(lcWebRtc) << "build: a device cannot feed the" << to;
    return linked;
}

// Works on elements found by name, so a part this peer does not send is passed over. For example,
// audio true, video false and level 1.0 set the valve to drop and leave the sound unmuted at 1.0.
// The valve sits behind the tee, so the preview goes on, and ahead of the encoder, so withheld
// pictures cost no encoding. Muted sound is still sent, as silence.
void WebRtcPeer::setSending(bool audio, bool video, double level)
{
    if (!m_pipeline)
        return;
    if (GstElement *camera = gst_bin_get_by_name(GST_BIN(m_pipeline), "sendvideo")) {
        g_object_set(camera, "drop", gboolean(!video), nullptr);
        gst_object_unref(camera);
    }
    if (GstElement *volume = gst_bin_get_by_name(GST_BIN(m_pipeline), "level")) {
        g_object_set(volume, "mute", gboolean(!audio), "volume", level, nullptr);
        gst_object_unref(volume);
    }
}

// Reaches the old device as the neighbour of the named element's input pad. With no pipeline, no
// such element or nothing linked to it, the chain of lookups ends in null and the new device is
// just released.
void WebRtcPeer::replaceDevice(GstElement *device, const char *to)
{
    if (!device)
        return;
    // Takes the floating reference, so the unref at the end either leaves the device to the
    // pipeline or frees it.
    gst_object_ref_sink(device);
    GstElement *target = m_pipeline ? gst_bin_get_by_name(GST_BIN(m_pipeline), to) : nullptr;
    GstPad *input = target ? gst_element_get_static_pad(target, "sink") : nullptr;
    GstPad *peer = input ? gst_pad_get_peer(input) : nullptr;
    if (peer) {
        GstElement *old = gst_pad_get_parent_element(peer);
        // Stopped first: going to NULL ends the source's streaming thread, so no buffer is under
        // way when the link is cut. An element must also be in NULL before its last reference
        // goes.
        gst_element_set_state(old, GST_STATE_NULL);
        gst_element_unlink(old, target);
        gst_bin_remove(GST_BIN(m_pipeline), old);
        // gst_pad_get_parent_element gave this reference; it kept the old device alive past its
        // removal from the bin.
        gst_object_unref(old);
        gst_object_unref(peer);
        // An element added to a running pipeline stays in NULL until told otherwise, so it is
        // brought to the pipeline's state.
        if (attachSource(device, to))
            gst_element_sync_state_with_parent(device);
    }
    if (input)
        gst_object_unref(input);
    if (target)
        gst_object_unref(target);
    gst_object_unref(device);
}

// A server on this machine: candidates on the one address it is reached on,
// none by UPnP or TCP.
void WebRtcPeer::pinTo(const QString &localAddress)
{
    GObject *ice = nullptr;
    g_object_get(m_webrtc, "ice-agent", &ice, nullptr);
    if (!ice)
        return;
    // Only an ICE object that exposes its libnice agent can be pinned; the property is looked up
    // first to avoid GLib's warning about unknown ones.
    if (g_object_class_find_property(G_OBJECT_GET_CLASS(ice), "agent")) {
        NiceAgent *agent = nullptr;
        g_object_get(ice, "agent", &agent, nullptr);
        if (agent) {
            NiceAddress address;
            nice_address_init(&address);
            nice_address_set_from_string(&address, localAddress.toLatin1().constData());
            // Once an address is added by hand, libnice gathers on the listed addresses instead of
            // on every interface.
            nice_agent_add_local_address(agent, &address);
            g_object_set(agent, "upnp", FALSE, "ice-tcp", FALSE, nullptr);
            g_object_unref(agent);
        }
    }
    g_object_unref(ice);
}

// Streaming threads hold the same lock while they call the sink, so when this returns the former
// sink is no longer running. For the same reason a sink must not call setFrameSink itself: it
// would deadlock. An empty sink discards the frames.
void WebRtcPeer::setFrameSink(FrameSink sink)
{
    QMutexLocker locker(&m_sinkLock);
    m_sink = std::move(sink);
}

// The pad holds its data until this object's thread has put a decoder behind it.
void WebRtcPeer::onPadAdded(GstElement *, void *padPointer, void *data)
{
    auto *pad = static_cast<GstPad *>(padPointer);
    // webrtcbin announces its input pads by the same signal; only source pads carry received
    // media.
    if (GST_PAD_DIRECTION(pad) != GST_PAD_SRC)
        return;
    const std::shared_ptr<Guard> &guard = guardOf<Guard>(data);
    gulong probe = 0;
    {
        // Once the peer goes, nothing would let the pad go again.
        QMutexLocker locker(&guard->lock);
        if (!guard->peer)
            return;
        // Returning OK from a blocking probe keeps the pad blocked. Probe and list entry are made
        // under one lock, so the destructor either finds this pad in the list or has cleared the
        // peer before it was blocked.
        probe = gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_BLOCK_DOWNSTREAM,
                                  [](GstPad *, GstPadProbeInfo *, gpointer) { return GST_PAD_PROBE_OK; }, nullptr,
                                  nullptr);
        guard->blocked.append({GST_PAD(gst_object_ref(pad)), probe});
    }
    // The pad lives while it is in the list, as long as the peer does.
    queue(guard, [pad, probe](WebRtcPeer *peer) {
        // Decoder first, then release: data let through to an unlinked pad would come back as a
        // not-linked error and could end the stream.
        peer->decode(pad);
        peer->unblock(pad, probe);
    });
}

// The pad's data flows on, to its decoder if it has one.
void WebRtcPeer::unblock(GstPad *pad, unsigned long probe)
{
    {
        QMutexLocker locker(&m_guard->lock);
        // The entry decides whether the probe and the reference are still to be given back, so a
        // second call for the same pad does nothing.
        if (!m_guard->blocked.removeOne({pad, probe}))
            return;
    }
    gst_pad_remove_probe(pad, probe);
    gst_object_unref(pad);
}

// A branch of its own decodes the pad's stream, on a thread of its own (the queue).
void WebRtcPeer::decode(void *padPointer)
{
    // Picks a branch by the stream's media type and codec, builds it as a bin and links it to the
    // pad, which is still blocked meanwhile. Runs on this object's thread, which is why m_players
    // needs no lock.
    auto *pad = static_cast<GstPad *>(padPointer);
    // A blocked pad may not have settled its caps yet; the query then tells what it can carry.
    GstCaps *caps = gst_pad_get_current_caps(pad);
    if (!caps)
        caps = gst_pad_query_caps(pad, nullptr);
    const GstStructure *structure = gst_caps_get_structure(caps, 0);
    const char *media = gst_structure_get_string(structure, "media");
    const char *encoding = gst_structure_get_string(structure, "encoding-name");
    // Requiring an encoding name here lets the comparisons below pass it to strcmp, which must not
    // get null.
    const bool video = media && std::strcmp(media, "video") == 0 && encoding;
    const bool audio = media && std::strcmp(media, "audio") == 0 && encoding;
    // The fallback for streams without a matching decoder: they still need something behind the
    // pad that swallows the data.
    const char *description = "fakesink sync=false async=false";
    // Without a sound device autoaudiosink plays into a fake sink: the call goes on.
    if (audio && std::strcmp(encoding, "OPUS") == 0)
        description = "queue ! rtpopusdepay ! opusdec ! audioconvert ! audioresample ! volume name=level"
                      " ! autoaudiosink";
    if (video && std::strcmp(encoding, "VP8") == 0)
        description = "queue ! rtpvp8depay ! vp8dec ! videoconvert"
                      " ! appsink name=frames caps=video/x-raw,format=I420 sync=false max-buffers=2 drop=true";
    else if (video && std::strcmp(encoding, "H264") == 0)
        description = "queue ! rtph264depay ! h264parse ! avdec_h264 ! videoconvert"
                      " ! appsink name=frames caps=video/x-raw,format=I420 sync=false max-buffers=2 drop=true";
    // media and encoding point into these caps, so they are released only after the last
    // comparison.
    gst_caps_unref(caps);

    GError *error = nullptr;
    // TRUE exposes the branch's unlinked input as a pad of the bin, the "sink" pad fetched below.
    GstElement *bin = gst_parse_bin_from_description(description, TRUE, &error);
    if (error || !bin) {
        qCWarning(lcWebRtc) << "decode: no decoder:" << (error ? error->message : "");
        g_clear_error(&error);
        return;
    }
    if (GstElement *appsink = gst_bin_get_by_name(GST_BIN(bin), "frames")) {
        // Done before the bin runs, so the first decoded picture already finds its callback.
        takeFrames(appsink, pad);
        gst_object_unref(appsink);
    }
    if (GstElement *volume = gst_bin_get_by_name(GST_BIN(bin), "level")) {
        // The list takes over the reference that gst_bin_get_by_name returned for the volume, and
        // adds one for the pad; the destructor drops both.
        m_players.append({GST_PAD(gst_object_ref(pad)), volume});
        // A stream that arrives after setPlayback gets the level and silence already chosen.
        applyPlayback();
        // The description already ends in the default sink, so only a named speaker calls for a
        // swap.
        if (!m_speaker.isEmpty())
            playOn(volume, m_speaker);
    }
    gst_bin_add(GST_BIN(m_pipeline), bin);
    // The bin joins a pipeline that is already running and would otherwise stay in NULL and take
    // no data.
    gst_element_sync_state_with_parent(bin);
    GstPad *sinkPad = gst_element_get_static_pad(bin, "sink");
    if (gst_pad_link(pad, sinkPad) != GST_PAD_LINK_OK)
        qCWarning(lcWebRtc) << "decode: cannot link a stream";
    gst_object_unref(sinkPad);
}

// The appsink's pictures go to the frame sink, under the mid of pad (none: empty).
void WebRtcPeer::takeFrames(GstElement *appsink, GstPad *pad)
{
    // The callback keeps the pad alive through this pointer. A shared_ptr built with a deleter
    // calls it for null as well, as with the preview, hence the test inside.
    const std::shared_ptr<GstPad> held(pad ? GST_PAD(gst_object_ref(pad)) : nullptr,
                                       [](GstPad *p) { if (p) gst_object_unref(p); });
    // Capturing this is sound only because the destructor ends the pipeline before the members go.
    // The mid is read anew for every picture, as the transceiver behind the pad may be given
    // another.
    media::takeFrames(appsink, [this, held](const VideoFrame &frame) {
        QMutexLocker locker(&m_sinkLock);
        if (m_sink)
            m_sink(midOf(held.get()), frame);
    });
}

void WebRtcPeer::setPlayback(double level, const QSet<QByteArray> &silentMids, const QByteArray &speaker)
{
    m_playbackLevel = level;
    m_silentMids = silentMids;
    applyPlayback();
    // An unchanged speaker leaves the sinks alone, so a mere change of level does not interrupt
    // the sound.
    if (speaker == m_speaker)
        return;
    // Remembered for streams that decode() adds later; the loop below reaches those already
    // playing.
    m_speaker = speaker;
    for (const auto &player : qAsConst(m_players))
        playOn(player.second, speaker);
}

// The sink behind the volume gives way to the speaker's, between two buffers.
void WebRtcPeer::playOn(GstElement *volume, const QByteArray &speaker)
{
    GstElement *sink = speaker.isEmpty() ? gst_element_factory_make("autoaudiosink", nullptr)
                                         : GstDevices::makeElement(GstDevices::Speaker, speaker);
    // When no sink can be made for this speaker, the stream keeps playing through the one it has.
    if (!sink)
        return;
    gst_object_ref_sink(sink);
    GstPad *out = gst_element_get_static_pad(volume, "src");
    // An idle probe runs between buffers: at once on this thread if nothing is passing through the
    // pad, otherwise on the streaming thread. The callback therefore works only from the pad and
    // the sink it is handed, not from the peer.
    gst_pad_add_probe(out, GST_PAD_PROBE_TYPE_IDLE, [](GstPad *pad, GstPadProbeInfo *, gpointer data) {
        auto *sink = static_cast<GstElement *>(data);
        GstElement *volume = gst_pad_get_parent_element(pad);
        auto *bin = GST_BIN(gst_object_get_parent(GST_OBJECT(volume)));
        if (GstPad *peer = gst_pad_get_peer(pad)) {
            GstElement *old = gst_pad_get_parent_element(peer);
            // Unlinked, stopped and removed in this order; the reference from
            // gst_pad_get_parent_element keeps the old sink alive until it has left the bin.
            gst_pad_unlink(pad, peer);
            gst_element_set_state(old, GST_STATE_NULL);
            gst_bin_remove(bin, old);
            gst_object_unref(old);
            gst_object_unref(peer);
        }
        gst_bin_add(bin, GST_ELEMENT(gst_object_ref(sink)));
        gst_element_link(volume, sink);
        gst_element_sync_state_with_parent(sink);
        gst_object_unref(bin);
        gst_object_unref(volume);
        // The swap happens once; removing the probe also lets the next buffer through, to the new
        // sink.
        return GST_PAD_PROBE_REMOVE;
    }, sink, [](gpointer data) { gst_object_unref(data); });
    gst_object_unref(out);
}

// By the mid a pad has now: the server gives a departed robot's to the next.
void WebRtcPeer::applyPlayback()
{
    // Level and mute are set together for each stream. With level 0.5 and silent mids {"3"}, the
    // pad whose mid is "3" gets volume 0.5 and mute on, another one volume 0.5 and mute off.
    for (const auto &player : qAsConst(m_players))
        g_object_set(player.second, "volume", m_playbackLevel, "mute",
                     gboolean(m_silentMids.contains(midOf(player.first))), nullptr);
}

// Asynchronous: webrtcbin fills the promise on a thread of its own, the sums are made there, and
// only the two totals travel to this object's thread.
void WebRtcPeer::requestStats()
{
    if (!m_pipeline)
        return;
    GstPromise *promise = gst_promise_new_with_change_func([](GstPromise *promise, gpointer data) {
        struct Sum { qint64 received = 0, lost = 0; } sum;
        // The change function runs when the promise is already settled, so this wait returns at
        // once. Without a reply both sums stay 0, and receivedStats is still emitted.
        const GstStructure *reply = gst_promise_wait(promise) == GST_PROMISE_RESULT_REPLIED
                                        ? gst_promise_get_reply(promise) : nullptr;
        if (reply) {
            gst_structure_foreach(reply, [](GQuark, const GValue *value, gpointer total) -> gboolean {
                // The reply is a structure of structures, one for each statistics record.
                // Returning TRUE goes on to the next field; FALSE would end the walk.
                if (!GST_VALUE_HOLDS_STRUCTURE(value))
                    return TRUE;
                const GstStructure *stats = gst_value_get_structure(value);
                GstWebRTCStatsType type = GST_WEBRTC_STATS_CODEC;
                if (gst_structure_get(stats, "type", GST_TYPE_WEBRTC_STATS_TYPE, &type, nullptr)
                    && type == GST_WEBRTC_STATS_INBOUND_RTP) {
                    static_cast<Sum *>(total)->received += counter(stats, "packets-received");
                    // The lost count can be negative, since RTP counts duplicates as received. It
                    // is clamped for each stream, so that losses of 5 and -2 add up to 5 and one
                    // stream's duplicates do not hide another's loss.
                    static_cast<Sum *>(total)->lost += qMax<qint64>(0, counter(stats, "packets-lost"));
                }
                return TRUE;
            }, &sum);
        }
        gst_promise_unref(promise);
        queue(guardOf<Guard>(data), [sum](WebRtcPeer *peer) { emit peer->receivedStats(sum.received, sum.lost); });
    }, holdGuard(m_guard), [](gpointer data) { dropGuard<Guard>(data); });
    g_signal_emit_by_name(m_webrtc, "get-stats", nullptr, promise);
}

// Emitted on a GStreamer thread; the offer is started from this object's thread.
void WebRtcPeer::onNegotiationNeeded(GstElement *, void *data)
{
    queue(guardOf<Guard>(data), [](WebRtcPeer *peer) { peer->createAndSet(true); });
}

// Makes the offer or the answer; this object's thread takes it as the local
// description and tells the server.
void WebRtcPeer::createAndSet(bool offer)
{
    // A change function gets a single pointer, so the guard and the kind of description travel
    // together.
    struct Made { std::shared_ptr<Guard> guard; bool offer; };
    GstPromise *promise = gst_promise_new_with_change_func([](GstPromise *promise, gpointer data) {
        auto *made = static_cast<Made *>(data);
        const GstStructure *reply = gst_promise_get_reply(promise);
        GstWebRTCSessionDescription *description = nullptr;
        if (reply && gst_promise_wait(promise) == GST_PROMISE_RESULT_REPLIED)
            gst_structure_get(reply, made->offer ? "offer" : "answer", GST_TYPE_WEBRTC_SESSION_DESCRIPTION,
                              &description, nullptr);
        gst_promise_unref(promise);
        if (!description) {
            queue(made->guard, [](WebRtcPeer *peer) { emit peer->failed(QStringLiteral("no session description")); });
            return;
        }
        // Shared because the lambda below is stored in a std::function, which must be copyable;
        // the last copy frees the description.
        const std::shared_ptr<GstWebRTCSessionDescription> held(description, gst_webrtc_session_description_free);
        const QString type = made->offer ? QStringLiteral("offer") : QStringLiteral("answer");
        queue(made->guard, [held, type](WebRtcPeer *peer) {
            // Setting the local description starts ICE gathering, and its candidates come through
            // queue(). As the description is announced in this same call, localDescription goes
            // out before the localCandidate signals that follow from it.
            g_signal_emit_by_name(peer->m_webrtc, "set-local-description", held.get(), nullptr);
            emit peer->localDescription(type, sdpText(held.get()));
        });
    }, new Made{m_guard, offer}, [](gpointer data) { delete static_cast<Made *>(data); });
    g_signal_emit_by_name(m_webrtc, offer ? "create-offer" : "create-answer", nullptr, promise);
}

// The answer depends on the offer, so createAndSet(false) is started from the promise of
// set-remote-description and not straight after the signal. An unreadable offer emits failed at
// once, on the caller's thread.
void WebRtcPeer::setRemoteOffer(const QByteArray &sdp)
{
    if (!m_pipeline)
        return;
    GstWebRTCSessionDescription *offer = parseSdp(sdp, GST_WEBRTC_SDP_TYPE_OFFER);
    if (!offer) {
        emit failed(QStringLiteral("unreadable offer"));
        return;
    }
    GstPromise *promise = gst_promise_new_with_change_func([](GstPromise *promise, gpointer data) {
        gst_promise_unref(promise);
        queue(guardOf<Guard>(data), [](WebRtcPeer *peer) { peer->createAndSet(false); });
    }, holdGuard(m_guard), [](gpointer data) { dropGuard<Guard>(data); });
    g_signal_emit_by_name(m_webrtc, "set-remote-description", offer, promise);
    // Passing the description to the signal does not give it away; it is still ours to free.
    gst_webrtc_session_description_free(offer);
}

void WebRtcPeer::setRemoteAnswer(const QByteArray &sdp)
{
    if (!m_pipeline)
        return;
    GstWebRTCSessionDescription *answer = parseSdp(sdp, GST_WEBRTC_SDP_TYPE_ANSWER);
    if (!answer) {
        emit failed(QStringLiteral("unreadable answer"));
        return;
    }
    // No promise is passed: unlike an offer, an answer has no next step here that would have to
    // wait for it.
    g_signal_emit_by_name(m_webrtc, "set-remote-description", answer, nullptr);
    gst_webrtc_session_description_free(answer);
}

// The text is copied before posting because the candidate string belongs to the signal emission
// and may be gone when the queued call runs.
void WebRtcPeer::onIceCandidate(GstElement *, unsigned mline, char *candidate, void *data)
{
    const QString text = QString::fromUtf8(candidate);
    queue(guardOf<Guard>(data), [mline, text](WebRtcPeer *peer) { emit peer->localCandidate(int(mline), text); });
}

void WebRtcPeer::onGatheringState(GstElement *webrtc, void *, void *data)
{
    GstWebRTCICEGatheringState state = GST_WEBRTC_ICE_GATHERING_STATE_NEW;
    // A notify signal does not carry the new value, so the state is read from the element. Only
    // completion is passed on.
    g_object_get(webrtc, "ice-gathering-state", &state, nullptr);
    if (state == GST_WEBRTC_ICE_GATHERING_STATE_COMPLETE)
        queue(guardOf<Guard>(data), [](WebRtcPeer *peer) { emit peer->gatheringDone(); });
}

void WebRtcPeer::onConnectionState(GstElement *webrtc, void *, void *data)
{
    GstWebRTCPeerConnectionState state = GST_WEBRTC_PEER_CONNECTION_STATE_NEW;
    g_object_get(webrtc, "connection-state", &state, nullptr);
    // Other states are ignored, among them disconnected, from which a connection can still
    // recover.
    if (state == GST_WEBRTC_PEER_CONNECTION_STATE_FAILED)
        queue(guardOf<Guard>(data), [](WebRtcPeer *peer) { emit peer->connectionFailed(); });
}

// Copies the picture into a buffer of GStreamer's own layout, so the caller may reuse the frame as
// soon as this returns. Without an appsrc, as in a receiver or a peer with devices, or with an
// empty frame, it does nothing. The size should match the one the appsrc's caps were built with.
void WebRtcPeer::pushFrame(const VideoFrame &frame)
{
    if (!m_source || frame.isEmpty())
        return;
    GstVideoInfo info;
    gst_video_info_set_format(&info, GST_VIDEO_FORMAT_I420, guint(frame.width()), guint(frame.height()));
    GstBuffer *buffer = gst_buffer_new_allocate(nullptr, GST_VIDEO_INFO_SIZE(&info), nullptr);
    GstVideoFrame mapped;
    if (!gst_video_frame_map(&mapped, &info, buffer, GST_MAP_WRITE)) {
        gst_buffer_unref(buffer);
        return;
    }
    for (int plane = 0; plane < 3; ++plane) {
        auto *target = static_cast<uchar *>(GST_VIDEO_FRAME_PLANE_DATA(&mapped, plane));
        const int targetStride = GST_VIDEO_FRAME_PLANE_STRIDE(&mapped, plane);
        // Rows are copied one by one because the two strides may differ. A 5 by 3 picture has
        // chroma planes of 3 by 2; GStreamer pads its rows to 8 and 4 bytes, so 5 and 3 bytes are
        // copied for each row and the padding is left alone.
        for (int row = 0; row < frame.planeHeight(plane); ++row)
            std::memcpy(target + size_t(row) * size_t(targetStride),
                        frame.buffer(plane) + size_t(row) * size_t(frame.stride(plane)), size_t(frame.planeWidth(plane)));
    }
    // Unmapped before the push, since the encoder's side may read the buffer as soon as it is
    // handed over.
    gst_video_frame_unmap(&mapped);
    // The push takes over the buffer, so there is no unref here. No timestamp is set either: the
    // appsrc stamps buffers itself through do-timestamp.
    gst_app_src_push_buffer(GST_APP_SRC(m_source), buffer);
}

} // namespace media
