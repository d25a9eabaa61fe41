// The simulated robot's answers to the robot control commands.
#include "simulatedrobot.h"

#include "simulatedrobotrules.h"

#include <QJsonArray>

#include <cmath>

using namespace SimulatedRobotRules;

// Unlike the other handlers here, this one puts the lock state, "locked" or "unlocked", where they
// put success or a failure word. broadcastStatus() builds its message from the same two helpers.
void SimulatedRobot::robotStatus(const Command &command)
{
    reply(command, statusResult(), statusFields());
}

// The checks run from the request's own data to the robot's state, and the first that fails
// decides the answer. For a robot bound to room "A" and a correct password, a request for "A" gets
// fail_already_bound with the name, and one for "B" gets fail_not_in_some_room. Only a robot with
// no company takes the new room, so moving it means unbinding first.
void SimulatedRobot::boundRobot(const Command &command)
{
    const QString pwd = command.content.value(QLatin1String("pwd")).toString();
    const QString room = command.content.value(QLatin1String("room_no")).toString();
    const QJsonObject name{{QStringLiteral("name"), m_name}};
    if (pwd.isEmpty() || room.isEmpty())
        reply(command, invalidData);
    else if (pwd != m_password)
        reply(command, QStringLiteral("fail_invalid_pwd"));
    else if (room == m_company)
        reply(command, QStringLiteral("fail_already_bound"), name);
    else if (!m_company.isEmpty())
        reply(command, QStringLiteral("fail_not_in_some_room"));
    else {
        setCompany(room);
        reply(command, success, name);
    }
}

void SimulatedRobot::unboundRobot(const Command &command)
{
    if (command.content.value(QLatin1String("pwd")).toString() != m_password) {
        reply(command, QStringLiteral("fail_invalid_pwd"));
        return;
    }
    // The answer is made while m_company is still set; binding does it the other way round and
    // sets the company first.
    reply(command, success);
    setCompany(QString());
}

// Takes the lock for the sender. The robot must be bound to the very room named, and nobody else
// may hold the lock. The order of the checks matters, as each answer assumes that the earlier ones
// passed.
void SimulatedRobot::connectRobot(const Command &command)
{
    const QString room = command.content.value(QLatin1String("room_no")).toString();
    if (room.isEmpty()) {
        reply(command, invalidData);
    } else if (m_company.isEmpty()) {
        reply(command, QStringLiteral("fail_not_bound"));
    } else if (room != m_company) {
        reply(command, QStringLiteral("fail_not_in_some_room"));
    } else if (!m_lockedBy.isEmpty() && m_lockedBy != command.from) {
        // The holder may connect again: it passes this check, and the idle check below applies
        // only to an unlocked robot. So a holder gets success and fresh fields even when the
        // status is not idle.
        reply(command, QStringLiteral("fail_locked"));
    } else if (m_lockedBy.isEmpty() && m_statusCode != QLatin1String(IdleStatus)) {
        reply(command, QStringLiteral("fail_no_permission"), {{QStringLiteral("status"), m_statusCode}});
    } else {
        QJsonObject fields{{QStringLiteral("speaker_list"), QJsonArray::fromStringList(m_speakers)},
                           {QStringLiteral("cur_speaker"), m_currentSpeaker},
                           {QStringLiteral("country"), m_country},
                           {QStringLiteral("cur_volume"), m_volume},
                           {QStringLiteral("name"), m_name},
                           {QStringLiteral("agora_video_uuid"), QString::number(m_mediaUid)}};
        // The two motion fields are left out altogether, not sent as "false", when the robot is
        // set not to report them on connect. When sent they are the texts "true" and "false", not
        // JSON booleans.
        if (m_motionOnConnect) {
            fields.insert(QStringLiteral("hand_motion"), boolText(m_handMotion));
            fields.insert(QStringLiteral("chassic_motion"), boolText(m_chassisMotion));
        }
        reply(command, success, fields);
        setLockedBy(command.from);
    }
}

void SimulatedRobot::disconnectRobot(const Command &command)
{
    // Only the holder can release the lock. Any other sender gets fail_not_connect and the lock
    // stays as it is.
    if (m_lockedBy != command.from) {
        reply(command, QStringLiteral("fail_not_connect"));
        return;
    }
    reply(command, success);
    setLockedBy(QString());
}

void SimulatedRobot::succeed(const Command &command)
{
    reply(command, success);
}

// Picks the axis and the sign first, so that one range check and one update serve all four
// directions. Up and right count as +1, down and left as -1.
void SimulatedRobot::eyeControl(const Command &command)
{
    const QString direction = command.content.value(QLatin1String("direction")).toString();
    int *axis = nullptr;
    int step = 0;
    if (direction == QLatin1String("up") || direction == QLatin1String("down")) {
        axis = &m_headTilt;
        step = direction == QLatin1String("up") ? 1 : -1;
    } else if (direction == QLatin1String("left") || direction == QLatin1String("right")) {
        axis = &m_headPan;
        step = direction == QLatin1String("right") ? 1 : -1;
    } else {
        reply(command, invalidData);
        return;
    }
    const QJsonObject fields{{QStringLiteral("direction"), direction}};
    // The new place is tested before it is stored, so a refused step leaves the head where it was.
    // With headSteps at 3, three "up" from 0 reach 3, a fourth would give 4 and fails, and "down"
    // then gives 2.
    if (std::abs(*axis + step) > headSteps) {
        reply(command, QStringLiteral("fail_out_of_range"), fields);
        return;
    }
    *axis += step;
    reply(command, success, fields);
}

void SimulatedRobot::robotExercise(const Command &command)
{
    // Both speeds must be JSON numbers: the text "0.5" or a missing field is invalid data. The
    // speeds are only checked, and no position changes here.
    if (!command.content.value(QLatin1String("v_right")).isDouble()
        || !command.content.value(QLatin1String("v_up")).isDouble())
        reply(command, invalidData);
    else if (!m_chassisMotion)
        reply(command, innerError, innerErrorDetail(QStringLiteral("chassis motion disabled")));
    else
        reply(command, success);
}

void SimulatedRobot::playFace(const Command &command)
{
    reply(command, command.content.value(QLatin1String("action")).toString().isEmpty() ? invalidData : success);
}

void SimulatedRobot::playBehavior(const Command &command)
{
    if (command.content.value(QLatin1String("action")).toString() == QLatin1String("stop")) {
        // A stop clears only a playback started under the same title, so it leaves a running dance
        // alone. The answer is success either way. Being handled first, a stop needs no
        // action_list.
        if (m_playback.title == command.title)
            m_playback = Command();
        reply(command, success);
        return;
    }
    if (!command.content.value(QLatin1String("action_list")).isArray()) {
        reply(command, invalidData);
        return;
    }
    // An empty list is accepted even with arm motion disabled, since it asks for no arm action.
    if (!command.content.value(QLatin1String("action_list")).toArray().isEmpty() && !m_handMotion) {
        reply(command, innerError, innerErrorDetail(QStringLiteral("arm motion disabled")));
        return;
    }
    // The whole command is kept because finishPlayback() later answers it with "complete". A new
    // one replaces the old, which then gets no "complete".
    m_playback = command;
    reply(command, success);
}

void SimulatedRobot::playDance(const Command &command)
{
    if (!m_dances.contains(command.content.value(QLatin1String("action")).toString())) {
        reply(command, invalidData);
        return;
    }
    // The dance name is checked before the arms, so an unknown dance gets invalid data even when
    // arm motion is disabled.
    if (!m_handMotion) {
        reply(command, innerError, innerErrorDetail(QStringLiteral("arm motion disabled")));
        return;
    }
    m_playback = command;
    reply(command, success);
}

void SimulatedRobot::stopDance(const Command &command)
{
    // Behaviors share m_playback with dances, so the title tells whether it is a dance that is to
    // be stopped.
    if (m_playback.title == QLatin1String("request_play_dance"))
        m_playback = Command();
    reply(command, success);
}

void SimulatedRobot::danceList(const Command &command)
{
    reply(command, success, {{QStringLiteral("dance_list"), QJsonArray::fromStringList(m_dances)}});
}

void SimulatedRobot::changeVolume(const Command &command)
{
    bool ok = false;
    // Going through text accepts the volume as a number or a string: 7 and "7" both give 7. A
    // missing field or "loud" leaves ok false, so it is not taken for volume 0.
    const int volume = command.content.value(QLatin1String("volume")).toVariant().toString().toInt(&ok);
    if (!ok || volume < 0 || volume > maxVolume) {
        reply(command, invalidData);
        return;
    }
    m_volume = volume;
    reply(command, success);
}

void SimulatedRobot::currentSpeaker(const Command &command)
{
    reply(command, success, {{QStringLiteral("cur_speaker"), m_currentSpeaker}});
}

void SimulatedRobot::speakerList(const Command &command)
{
    reply(command, success, {{QStringLiteral("speaker_list"), QJsonArray::fromStringList(m_speakers)}});
}

void SimulatedRobot::changeSpeaker(const Command &command)
{
    const QString speaker = command.content.value(QLatin1String("speaker")).toString();
    if (!m_speakers.contains(speaker)) {
        reply(command, invalidData);
        return;
    }
    m_currentSpeaker = speaker;
    reply(command, success);
}

// Files are taken as they are announced: the simulated robot reports each one
// downloaded and adds music and videos to its lists.
void SimulatedRobot::transport(const Command &command)
{
    const QJsonArray files = command.content.value(QLatin1String("file_list")).toArray();
    // All or nothing: one entry without a file_url refuses the whole list before any file is kept
    // or fetched. An empty or missing list is refused too.
    bool valid = !files.isEmpty();
    for (const QJsonValue &file : files)
        valid = valid && !file.toObject().value(QLatin1String("file_url")).toString().isEmpty();
    if (!valid) {
        reply(command, invalidData);
        return;
    }
    // fetchTransport() makes all further replies itself as the downloads proceed, so nothing is
    // answered here.
    if (m_fetchFiles) {
        fetchTransport(command, files);
        return;
    }
    for (const QJsonValue &file : files) {
        const QString url = file.toObject().value(QLatin1String("file_url")).toString();
        QString name = file.toObject().value(QLatin1String("file_name")).toString();
        // Without a file_name the last part of the URL serves: "media/a.mp3" gives "a.mp3".
        if (name.isEmpty())
            name = url.section(QLatin1Char('/'), -1);
        keepMedia(name, url);
        // One reply for each file, all to the same command, so a list of three gets three answers.
        reply(command, QStringLiteral("has_downloaded"),
              {{QStringLiteral("file_url"), url}, {QStringLiteral("progress"), 100}});
    }
}

void SimulatedRobot::powerControl(const Command &command)
{
    if (command.content.value(QLatin1String("action")).toString() != QLatin1String("power_off")) {
        reply(command, invalidData);
        return;
    }
    reply(command, success);
    // Going offline is handed to afterReplies() instead of being called here, so that the success
    // answer above comes first.
    afterReplies([this] { goOffline(); });
}

void SimulatedRobot::resetRobot(const Command &command)
{
    // Emptied commands mean that nothing is playing, so finishPlayback() sends no "complete"
    // afterwards. The lock, the company and the volume are not touched.
    m_playback = Command();
    m_player = Command();
    reply(command, success);
}
