// The simulated robot's answers to the application commands.
#include "simulatedrobot.h"

#include "simulatedrobotrules.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>

#include <algorithm>
#include <memory>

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

// A new map is the current one from now on. Its locations come in its marks
// file: a robot that fetches takes them from there and stands at the map's
// charge dock (else at its first location); until then, and for good when it
// does not fetch, it knows no locations and stands in the middle of the map.
void SimulatedRobot::setMap(const Command &command)
{
    const QJsonObject map = command.content.value(QLatin1String("map_list")).toArray().at(0).toObject();
    if (map.value(QLatin1String("map_name")).toString().isEmpty()) {
        reply(command, invalidData);
        return;
    }
    m_map = map.toVariantMap();
    m_map.remove(QStringLiteral("points"));
    standOnMap();
    keepState();
    if (m_fetchFiles) {
        const QString marksUrl = map.value(QLatin1String("map_data_url")).toString();
        QPointer<SimulatedRobot> self(this);
        fetchThenReply(command, {map.value(QLatin1String("map_original_url")).toString(),
                                 map.value(QLatin1String("map_modify_url")).toString(), marksUrl},
                       {}, [self, marksUrl](const QString &url, const QByteArray &body) {
                           if (self && url == marksUrl)
                               self->takeMarks(body);
                       });
        return;
    }
    reply(command, success);
}

// The locations of the marks file as the robot keeps them; points of other
// types (standby locations) are not driven to, and a file that is no marks
// file leaves the map without locations.
void SimulatedRobot::takeMarks(const QByteArray &marks)
{
    QVariantList points;
    const QStringList types{QStringLiteral("normal_position"), chargePoint, QStringLiteral("travel_position")};
    for (const QJsonValue &entry : QJsonDocument::fromJson(marks).object().value(QLatin1String("points")).toArray()) {
        const QVariantMap p = entry.toObject().toVariantMap();
        const QString type = p.value(QStringLiteral("point_type")).toString();
        if (!types.contains(type))
            continue;
        points.append(mapPoint(p.value(QStringLiteral("point_name")).toString(), type,
                               p.value(QStringLiteral("map_x")).toDouble(), p.value(QStringLiteral("map_y")).toDouble(),
                               p.value(QStringLiteral("theta")).toDouble(),
                               p.value(QStringLiteral("display_x")).toDouble(),
                               p.value(QStringLiteral("display_y")).toDouble()));
    }
    m_map.insert(QStringLiteral("points"), points);
    standOnMap();
    keepState();
}

void SimulatedRobot::standOnMap()
{
    QVariantMap place = firstPointOfType(m_map, chargePoint);
    if (place.isEmpty())
        place = m_map.value(QStringLiteral("points")).toList().value(0).toMap();
    m_position = place.isEmpty() ? middleOf(m_map) : positionAt(place);
    changed();
    pushToSubscribers(QStringLiteral("subscribe_position"), positionFields());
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

// A location the robot does not have, or one off its map, cannot be reached:
// it starts and fails, as it does when it does not know where it is.
void SimulatedRobot::startNavigate(const Command &command)
{
    if (!m_navigation.title.isEmpty()) {
        reply(command, success, {{QStringLiteral("status"), navConflict}});
        return;
    }
    if (m_map.isEmpty()
        || command.content.value(QLatin1String("map_name")).toString() != m_map.value(QStringLiteral("map_name")).toString()) {
        reply(command, invalidData);
        return;
    }
    if (!m_chassisMotion) {
        reply(command, innerError, innerErrorDetail(QStringLiteral("chassis motion disabled")));
        return;
    }
    m_navigation = command;
    m_target = findPoint(m_map, command.content.value(QLatin1String("point_name")).toString());
    const bool reachable = !m_target.isEmpty() && liesOnImage(m_map, m_target);
    runNavigation(m_position.isEmpty() || !reachable ? QVariantList{navStart, navFailed} : m_navigationStates);
}

// Reports the states in turn on the start command's id, at the robot's pace;
// a final state ends the navigation, the robot arriving at its target when it
// finished. Each going state finds the robot further along the straight way
// there, at the target by the last one before a finish (operators see it
// arrive by those reports alone), short of it when the navigation will not
// finish.
void SimulatedRobot::runNavigation(const QVariantList &states)
{
    const auto going = [](const QVariant &state) { return state.toInt() == navGoing || state.toInt() == navGoingAlias; };
    const int steps = int(std::count_if(states.cbegin(), states.cend(), going))
                      + (states.contains(QVariant(navFinished)) ? 0 : 1);
    const QVariantMap start = m_position;
    auto left = std::make_shared<QVariantList>(states);
    auto step = std::make_shared<int>(0);
    ++m_navigationRun;
    pace(&m_navigationRun, [this, going, steps, start, left, step] {
        if (left->isEmpty())
            return false;
        const QVariant value = left->takeFirst();
        const int state = value.toInt();
        QJsonObject fields{{QStringLiteral("status"), state}};
        if (going(value) && !start.isEmpty()) {
            m_position = between(start, positionAt(m_target), double(++*step) / steps);
            changed();
        }
        if (state == navFinished) {
            m_position = positionAt(m_target);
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
        return !final && !left->isEmpty();
    });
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
    if (firstPointOfType(m_map, chargePoint).isEmpty()) {
        reply(command, innerError, {{QStringLiteral("status"), chargeNoStation}});
        return;
    }
    m_charge = command;
    runCharge(m_chargeStates);
}

// Progress states keep the charge going, at the robot's pace; charging or a
// failure state ends it.
void SimulatedRobot::runCharge(const QVariantList &states)
{
    auto left = std::make_shared<QVariantList>(states);
    ++m_chargeRun;
    pace(&m_chargeRun, [this, left] {
        if (left->isEmpty())
            return false;
        const int state = left->takeFirst().toInt();
        const QJsonObject fields{{QStringLiteral("status"), state}};
        if (state == chargeNavigating || state == chargeDocking) {
            reply(m_charge, success, fields);
            return !left->isEmpty();
        }
        if (state == chargeCharging) {
            // On the dock now: its subscribers see it there.
            m_charging = true;
            m_position = positionAt(firstPointOfType(m_map, chargePoint));
            reply(m_charge, success, fields);
            pushToSubscribers(QStringLiteral("subscribe_position"), positionFields());
            if (m_chargeTime >= 0)
                afterReplies([this] { powerOffToCharge(); });
        } else {
            reply(m_charge, innerError, fields);
        }
        m_charge = Command();
        return false;
    });
}

// Off while it charges, as the charge reply told the operator; back online
// with a full battery once the charge time is over.
void SimulatedRobot::powerOffToCharge()
{
    goOffline();
    m_chargedTimer.start(m_chargeTime);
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
    ++m_chargeRun;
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

void SimulatedRobot::setPackage(const Command &command)
{
    const QString url = command.content.value(QLatin1String("fileUrl")).toString();
    if (url.isEmpty()) {
        reply(command, invalidData);
        return;
    }
    m_packages.insert(command.key, url);
    keepState();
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
    keepState();
    const QJsonObject fields{{QStringLiteral("conflict_list"), QJsonArray()}};
    if (m_fetchFiles) {
        fetchThenReply(command, {url}, fields);
        return;
    }
    reply(command, success, fields);
}
