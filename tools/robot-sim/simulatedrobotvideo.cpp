// The simulated robot's camera and media: monitoring, video calls in both
// directions, the music and video lists and their playback with progress.
#include "simulatedrobot.h"

#include "loopbackpublisher.h"
#include "simulatedrobotrules.h"

#include <QDateTime>
#include <QJsonArray>

using namespace SimulatedRobotRules;

namespace {

constexpr int defaultMediaMs = 200000;

// Robots report the file they play by its path on the robot.
const QString mediaFolder = QStringLiteral("/sdcard/movra/media/");

QString mediaKey(bool music)
{
    return QLatin1String(music ? "music_list" : "video_list");
}

// A list reply: names with sizes and addresses, or, as older robots send
// it, names and, when any is known, their sizes by index.
QJsonObject mediaListFields(bool music, bool legacy, const QStringList &names, const QVariantMap &files)
{
    if (!legacy)
        return {{QLatin1String(music ? "music_new_list" : "video_new_list"), mediaList(names, files)}};
    QJsonObject fields{{mediaKey(music), QJsonArray::fromStringList(names)}};
    const QJsonArray sizes = mediaSizes(names, files);
    if (!sizes.isEmpty())
        fields.insert(mediaKey(music) + QStringLiteral("_size"), sizes);
    return fields;
}

} // namespace

QString SimulatedRobot::playing() const
{
    return m_player.title.isEmpty() ? QString() : m_playingName;
}

// The camera publishes in one room at a time; a new room ends the old one.
void SimulatedRobot::startCamera(const QString &room)
{
    m_camera.reset();
    m_cameraRoom = room;
    if (m_cameraMaker)
        m_camera = m_cameraMaker(room, m_mediaUid);
    else
        m_camera = std::make_unique<media::LoopbackPublisher>(room, m_mediaUid);
    m_camera->start();
}

// Only the room the camera is in stops it: a stop for another room is stale.
void SimulatedRobot::stopCamera(const QString &room)
{
    if (!room.isEmpty() && room != m_cameraRoom)
        return;
    m_camera.reset();
    m_cameraRoom.clear();
}

// Monitoring and the operator's calls: the robot's camera joins the
// operator's room; monitoring also shows or hides the monitor icon.
void SimulatedRobot::camera(const Command &command)
{
    QStringList words{QStringLiteral("start"), QStringLiteral("stop")};
    if (command.title == QLatin1String("request_monitor"))
        words << QStringLiteral("display") << QStringLiteral("hide");
    const QString action = oneOf(command.content, "action", words);
    const QString room = command.content.value(QLatin1String("room")).toString();
    if (action.isEmpty() || room.isEmpty()) {
        reply(command, invalidData);
        return;
    }
    if (action == QLatin1String("start"))
        startCamera(room);
    else if (action == QLatin1String("stop"))
        stopCamera(room);
    else
        m_monitorIcon = action == QLatin1String("display");
    reply(command, success);
}

// The operator answers the robot's own call, echoing its id and timestamp.
void SimulatedRobot::controlVideo(const Command &command)
{
    const QString action = oneOf(command.content, "action", {QStringLiteral("start"), QStringLiteral("stop")});
    if (action.isEmpty()) {
        reply(command, invalidData);
        return;
    }
    const QString id = command.content.value(QLatin1String("id")).toString();
    if (m_call.isEmpty() || m_call.value(QLatin1String("id")).toString() != id) {
        reply(command, QStringLiteral("fail_calling_has_stoped"));
        return;
    }
    if (command.content.value(QLatin1String("timestamp")).toDouble() != m_call.value(QLatin1String("timestamp")).toDouble()) {
        reply(command, QStringLiteral("fail_timestamp_not_match"));
        return;
    }
    if (!m_lockedBy.isEmpty() && m_lockedBy != command.from) {
        reply(command, QStringLiteral("fail_locked"));
        return;
    }
    const QString room = m_call.value(QLatin1String("room")).toString();
    if (action == QLatin1String("start")) {
        startCamera(room);
    } else {
        stopCamera(room);
        m_call = QJsonObject();
    }
    reply(command, success);
}

void SimulatedRobot::musicList(const Command &command)
{
    reply(command, success, mediaListFields(true, m_legacyMediaLists, m_music, m_mediaFiles));
}

void SimulatedRobot::videoList(const Command &command)
{
    reply(command, success, mediaListFields(false, m_legacyMediaLists, m_videos, m_mediaFiles));
}

void SimulatedRobot::keepMedia(const QString &name, const QString &url, const QVariant &size)
{
    const QString suffix = name.section(QLatin1Char('.'), -1).toLower();
    QStringList *list = suffix == QLatin1String("mp3") ? &m_music
                      : QStringList{QStringLiteral("mp4"), QStringLiteral("avi"), QStringLiteral("wmv"),
                                    QStringLiteral("mov")}.contains(suffix) ? &m_videos : nullptr;
    if (!list)
        return;
    if (!list->contains(name))
        list->append(name);
    QVariantMap file{{QStringLiteral("url"), url}};
    if (size.isValid())
        file.insert(QStringLiteral("size"), size);
    m_mediaFiles.insert(name, file);
    changed();
    keepState();
}

// Music and video: play a list of names the robot holds, now or after the
// file playing ("next_time"); stop, pause and resume.
void SimulatedRobot::playMedia(const Command &command)
{
    const bool music = command.title == QLatin1String("request_play_music");
    const QString action = oneOf(command.content, "action",
                                 {QStringLiteral("play"), QStringLiteral("stop"), QStringLiteral("pause"),
                                  QStringLiteral("resume")});
    if (action.isEmpty()) {
        reply(command, invalidData);
        return;
    }
    if (action != QLatin1String("play")) {
        if (m_player.title == command.title) {
            if (action == QLatin1String("stop"))
                m_player = Command();
            m_playbackPaused = action == QLatin1String("pause");
        }
        reply(command, success);
        return;
    }
    const bool next = command.content.value(QLatin1String("exe_time")).toString() == QLatin1String("next_time")
                      && m_player.title == command.title;
    QStringList order;
    for (const QJsonValue &name : command.content.value(mediaKey(music)).toArray())
        order.append(name.toString());
    const QStringList &held = music ? m_music : m_videos;
    bool known = next || !order.isEmpty();
    for (const QString &name : qAsConst(order))
        known = known && held.contains(name);
    if (!known) {
        reply(command, invalidData);
        return;
    }
    m_player = command;
    m_playOrder = order;
    m_playRecycle = command.content.value(QLatin1String("mode")).toString() == QLatin1String("recycle");
    if (!next) {
        m_playIndex = 0;
        m_playingName = order.first();
        m_playPosition = 0;
        m_playbackPaused = false;
    } else {
        m_playIndex = -1;
    }
    reply(command, success);
}

void SimulatedRobot::advancePlayback(int ms)
{
    if (m_player.title.isEmpty() || m_playbackPaused)
        return;
    const int total = m_mediaDurations.value(m_playingName, defaultMediaMs).toInt();
    m_playPosition = qMin(total, m_playPosition + ms);
    reportPlayback(total);
    if (m_playPosition < total) {
        changed();
        return;
    }
    ++m_playIndex;
    if (m_playIndex >= m_playOrder.size() && m_playRecycle)
        m_playIndex = 0;
    if (m_playIndex >= m_playOrder.size()) {
        m_player = Command();
    } else {
        m_playingName = m_playOrder.at(m_playIndex);
        m_playPosition = 0;
    }
    changed();
}

// Progress goes to the player under its play command's id, without a result.
void SimulatedRobot::reportPlayback(int total)
{
    const QString title = QStringLiteral("response_") + m_player.title.mid(requestPrefix.size());
    send(m_player.from, title,
         {{QStringLiteral("id"), m_player.content.value(QLatin1String("id"))},
          {QStringLiteral("timestamp"), double(QDateTime::currentMSecsSinceEpoch())},
          {QStringLiteral("account"), m_sn},
          {QStringLiteral("name"), mediaFolder + m_playingName},
          {QStringLiteral("current"), m_playPosition},
          {QStringLiteral("total"), total}});
}
