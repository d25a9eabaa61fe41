// The simulated robot's answers to the application commands.
#include "simulatedrobot.h"

#include "simulatedrobotrules.h"

#include <QJsonArray>

using namespace SimulatedRobotRules;

void SimulatedRobot::setLanguage(const Command &command)
{
    const QString language = oneOf(command.content, "language", {QStringLiteral("zh"), QStringLiteral("en")});
    const QString country = oneOf(command.content, "country",
                                  {QStringLiteral("CN"), QStringLiteral("TW"), QStringLiteral("US")});
    if (language.isEmpty() || country.isEmpty()) {
        reply(command, invalidData);
        return;
    }
    m_language = language;
    m_country = country;
    m_speakers = speakersFor(language);
    if (!m_speakers.contains(m_currentSpeaker))
        m_currentSpeaker = m_speakers.value(0);
    reply(command, success, {{QStringLiteral("speaker_list"), QJsonArray::fromStringList(m_speakers)},
                             {QStringLiteral("cur_speaker"), m_currentSpeaker}});
}

void SimulatedRobot::getMotionSetting(const Command &command)
{
    reply(command, success, {{QStringLiteral("get_hand_motion_state"), m_handMotion},
                             {QStringLiteral("get_chassis_motion_state"), m_chassisMotion}});
}

void SimulatedRobot::setMotionSetting(const Command &command)
{
    const QStringList words{QStringLiteral("true"), QStringLiteral("false")};
    const QString hand = oneOf(command.content, "set_hand_motion_state", words);
    const QString chassis = oneOf(command.content, "set_chassis_motion_state", words);
    if (hand.isEmpty() || chassis.isEmpty()) {
        reply(command, invalidData);
        return;
    }
    m_handMotion = hand == words.first();
    m_chassisMotion = chassis == words.first();
    reply(command, success);
}

// The marks of a new map come in its data file, which the simulated robot
// does not fetch: the map has no points, and the robot no position on it yet.
void SimulatedRobot::setMap(const Command &command)
{
    const QJsonObject map = command.content.value(QLatin1String("map_list")).toArray().at(0).toObject();
    if (map.value(QLatin1String("map_name")).toString().isEmpty()) {
        reply(command, invalidData);
        return;
    }
    m_map = map.toVariantMap();
    m_position.clear();
    if (m_fetchFiles) {
        fetchThenReply(command, {map.value(QLatin1String("map_original_url")).toString(),
                                 map.value(QLatin1String("map_modify_url")).toString(),
                                 map.value(QLatin1String("map_data_url")).toString()});
        return;
    }
    reply(command, success);
}

void SimulatedRobot::currentMap(const Command &command)
{
    const QString name = m_map.value(QStringLiteral("map_name")).toString();
    if (name.isEmpty())
        reply(command, QStringLiteral("no_map_data"));
    else
        reply(command, success, {{QStringLiteral("map_name"), name}});
}

QJsonObject SimulatedRobot::positionFields() const
{
    if (m_map.isEmpty())
        return {{QStringLiteral("status"), QStringLiteral("no_map_data")}};
    if (m_position.isEmpty())
        return {{QStringLiteral("status"), QStringLiteral("no_location_data")}};
    return {{QStringLiteral("status"), QStringLiteral("location")},
            {QStringLiteral("display_x"), m_position.value(QStringLiteral("display_x")).toDouble()},
            {QStringLiteral("display_y"), m_position.value(QStringLiteral("display_y")).toDouble()},
            {QStringLiteral("display_theta"), m_position.value(QStringLiteral("display_theta")).toDouble()}};
}

// Subscriptions live until the subscriber unsubscribes, leaves or the robot
// goes offline; position subscribers hear where the robot is at once.
void SimulatedRobot::subscribe(const Command &command)
{
    m_subscriptions[command.key].insert(command.from, command);
    reply(command, success,
          command.key == QLatin1String("subscribe_position") ? positionFields() : QJsonObject());
}

void SimulatedRobot::unsubscribe(const Command &command)
{
    m_subscriptions[command.key.mid(2)].remove(command.from);
    reply(command, success);
}

void SimulatedRobot::getPosition(const Command &command)
{
    QVariantMap fields = m_map;
    fields.remove(QStringLiteral("points"));
    const bool located = !m_map.isEmpty() && !m_position.isEmpty();
    if (located) {
        for (auto it = m_position.cbegin(); it != m_position.cend(); ++it)
            fields.insert(it.key(), it.value());
    }
    reply(command, located ? success : QStringLiteral("no_location_data"), QJsonObject::fromVariantMap(fields));
}

void SimulatedRobot::startNavigate(const Command &command)
{
    if (!m_navigation.title.isEmpty()) {
        reply(command, success, {{QStringLiteral("status"), navConflict}});
        return;
    }
    const QVariantMap target = findPoint(m_map, command.content.value(QLatin1String("point_name")).toString());
    if (m_map.isEmpty()
        || command.content.value(QLatin1String("map_name")).toString() != m_map.value(QStringLiteral("map_name")).toString()
        || target.isEmpty()) {
        reply(command, invalidData);
        return;
    }
    if (!m_chassisMotion) {
        reply(command, innerError, innerErrorDetail(QStringLiteral("chassis motion disabled")));
        return;
    }
    m_navigation = command;
    m_target = target;
    runNavigation(m_position.isEmpty() ? QVariantList{navStart, navFailed} : m_navigationStates);
}

// Reports the states in turn on the start command's id; a final state ends
// the navigation, the robot arriving at its target when it finished.
void SimulatedRobot::runNavigation(const QVariantList &states)
{
    for (const QVariant &value : states) {
        const int state = value.toInt();
        QJsonObject fields{{QStringLiteral("status"), state}};
        if (state == navFinished) {
            m_position = {{QStringLiteral("map_x"), m_target.value(QStringLiteral("map_x"))},
                          {QStringLiteral("map_y"), m_target.value(QStringLiteral("map_y"))},
                          {QStringLiteral("map_theta"), m_target.value(QStringLiteral("theta"))},
                          {QStringLiteral("display_x"), m_target.value(QStringLiteral("display_x"))},
                          {QStringLiteral("display_y"), m_target.value(QStringLiteral("display_y"))},
                          {QStringLiteral("display_theta"), m_target.value(QStringLiteral("theta"))}};
            changed();
        }
        if (state == navGoing || state == navGoingAlias || state == navFinished) {
            const QJsonObject where = positionFields();
            for (const QString &key : {QStringLiteral("display_x"), QStringLiteral("display_y"),
                                       QStringLiteral("display_theta")})
                fields.insert(key, where.value(key));
        }
        if (state == navFailed)
            fields.insert(QStringLiteral("message"), m_position.isEmpty() ? QStringLiteral("locate_failed")
                                                                          : QStringLiteral("unreachable"));
        const Command navigation = m_navigation;
        const bool final = state == navFinished || state == navCancel || state == navFailed || state == navConflict;
        if (final)
            m_navigation = Command();
        reply(navigation, success, fields);
        if (state == navFinished)
            pushToSubscribers(QStringLiteral("subscribe_position"), positionFields());
        if (final)
            return;
    }
}

void SimulatedRobot::stopNavigate(const Command &command)
{
    reply(command, success);
    if (!m_navigation.title.isEmpty())
        runNavigation({navCancel});
}

void SimulatedRobot::goToCharge(const Command &command)
{
    if (m_charging) {
        reply(command, innerError, {{QStringLiteral("status"), chargeCharging}});
        return;
    }
    if (!hasPointOfType(m_map, QStringLiteral("charge_position"))) {
        reply(command, innerError, {{QStringLiteral("status"), chargeNoStation}});
        return;
    }
    m_charge = command;
    runCharge(m_chargeStates);
}

// Progress states keep the charge going; charging or a failure state ends it.
void SimulatedRobot::runCharge(const QVariantList &states)
{
    for (const QVariant &value : states) {
        const int state = value.toInt();
        const QJsonObject fields{{QStringLiteral("status"), state}};
        if (state == chargeNavigating || state == chargeDocking) {
            reply(m_charge, success, fields);
            continue;
        }
        if (state == chargeCharging) {
            m_charging = true;
            reply(m_charge, success, fields);
        } else {
            reply(m_charge, innerError, fields);
        }
        m_charge = Command();
        return;
    }
}

// The answer carries the id of the charge it cancels, the one the operator
// waits on.
void SimulatedRobot::cancelCharge(const Command &command)
{
    if (m_charge.title.isEmpty()) {
        reply(command, innerError, innerErrorDetail(QStringLiteral("not going to charge")));
        return;
    }
    Command cancelled = m_charge;
    cancelled.key = command.key;
    m_charge = Command();
    reply(cancelled, success);
}

void SimulatedRobot::batteryInfo(const Command &command)
{
    const qint64 level = qBound(0, m_battery, 100);
    reply(command, success, {{QStringLiteral("battery_level"), m_battery},
                             {QStringLiteral("battery_lefttime_mil"), double(level * msPerPercent)},
                             {QStringLiteral("battery_usedtime_mil"), double((100 - level) * msPerPercent)}});
}

void SimulatedRobot::getTroubles(const Command &command)
{
    reply(command, success, {{QStringLiteral("trouble_list"), QJsonArray::fromVariantList(m_troubles)}});
}

// One reply per page of users, numbered from 1; no users is one empty page.
void SimulatedRobot::getAllUsers(const Command &command)
{
    const int pageSize = qMax(1, m_usersPageSize);
    const int count = m_users.size();
    const int pages = qMax(1, (count + pageSize - 1) / pageSize);
    for (int page = 0; page < pages; ++page) {
        reply(command, success,
              {{QStringLiteral("msg_num"), page + 1},
               {QStringLiteral("user_list"), QJsonArray::fromVariantList(m_users.mid(page * pageSize, pageSize))},
               {QStringLiteral("user_count"), count}});
    }
}

void SimulatedRobot::setUser(const Command &command)
{
    const QJsonObject user = command.content.value(QLatin1String("user")).toObject();
    const QString id = user.value(QLatin1String("id")).toString();
    if (id.isEmpty() || !user.value(QLatin1String("name")).isString()) {
        reply(command, invalidData);
        return;
    }
    QVariantMap record = user.toVariantMap();
    for (QVariant &entry : m_users) {
        if (entry.toMap().value(QStringLiteral("id")).toString() == id) {
            if (!record.contains(QStringLiteral("size")))
                record.insert(QStringLiteral("size"), entry.toMap().value(QStringLiteral("size")));
            entry = record;
            reply(command, success);
            return;
        }
    }
    m_users.append(record);
    reply(command, success);
}

void SimulatedRobot::setPackage(const Command &command)
{
    const QString url = command.content.value(QLatin1String("fileUrl")).toString();
    if (url.isEmpty()) {
        reply(command, invalidData);
        return;
    }
    m_packages.insert(command.key, url);
    if (m_fetchFiles) {
        fetchThenReply(command, {url});
        return;
    }
    reply(command, success);
}

void SimulatedRobot::getEmotions(const Command &command)
{
    const QString url = m_emotions.value(command.content.value(QLatin1String("language")).toString()).toString();
    if (url.isEmpty())
        reply(command, QStringLiteral("empty"));
    else
        reply(command, success, {{QStringLiteral("file_url"), url}});
}

void SimulatedRobot::setEmotions(const Command &command)
{
    const QString language = command.content.value(QLatin1String("language")).toString();
    const QString url = command.content.value(QLatin1String("file_url")).toString();
    if (language.isEmpty() || url.isEmpty()) {
        reply(command, invalidData);
        return;
    }
    m_emotions.insert(language, url);
    const QJsonObject fields{{QStringLiteral("conflict_list"), QJsonArray()}};
    if (m_fetchFiles) {
        fetchThenReply(command, {url}, fields);
        return;
    }
    reply(command, success, fields);
}
