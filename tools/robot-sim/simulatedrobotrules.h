#pragma once

// The protocol's words and the small rules that the simulated robot's command
// handlers share (simulatedrobot*.cpp). Not for use outside the robot.

#include <QJsonArray>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QString>
#include <QStringList>
#include <QVariantMap>

Q_DECLARE_LOGGING_CATEGORY(lcRobotSim)

namespace SimulatedRobotRules {

inline const QString requestPrefix = QStringLiteral("request_");
inline const QString appCommand = QStringLiteral("request_other_apk_command");
inline const QString success = QStringLiteral("success");
inline const QString invalidData = QStringLiteral("fail_invalid_data");
inline const QString innerError = QStringLiteral("fail_inner_error");

// How far the camera head turns from the middle, in steps of one command.
constexpr int headSteps = 3;
constexpr int maxVolume = 15;
// Battery time the simulated robot has for each percent of charge.
constexpr qint64 msPerPercent = 360000;

// Navigation states: the last ones end a navigation.
constexpr int navStart = 0;
constexpr int navGoing = 1;
constexpr int navGoingAlias = 1000;
constexpr int navFinished = 2;
constexpr int navCancel = 3;
constexpr int navFailed = 5;
constexpr int navConflict = 6;

// Charge states: progress, then charging or a failure.
constexpr int chargeNavigating = 2;
constexpr int chargeDocking = 5;
constexpr int chargeCharging = 8;
constexpr int chargeNoStation = 1;

inline QJsonObject innerErrorDetail(const QString &detail)
{
    return {{QStringLiteral("inner_error_detail"), detail}};
}

inline QStringList speakersFor(const QString &language)
{
    if (language == QLatin1String("en"))
        return {QStringLiteral("Samantha")};
    return {QStringLiteral("xiaoyan"), QStringLiteral("xiaofeng"), QStringLiteral("qzvf1")};
}

inline const QString chargePoint = QStringLiteral("charge_position");

inline QVariantMap mapPoint(const QString &name, const QString &type, double x, double y, double theta,
                            double displayX, double displayY)
{
    return {{QStringLiteral("point_name"), name}, {QStringLiteral("point_type"), type},
            {QStringLiteral("map_x"), x}, {QStringLiteral("map_y"), y}, {QStringLiteral("theta"), theta},
            {QStringLiteral("display_x"), displayX}, {QStringLiteral("display_y"), displayY}};
}

inline QVariantMap findPoint(const QVariantMap &map, const QString &name)
{
    for (const QVariant &entry : map.value(QStringLiteral("points")).toList()) {
        const QVariantMap p = entry.toMap();
        if (p.value(QStringLiteral("point_name")).toString() == name)
            return p;
    }
    return {};
}

// The first point of that type; empty when the map has none.
inline QVariantMap firstPointOfType(const QVariantMap &map, const QString &type)
{
    for (const QVariant &entry : map.value(QStringLiteral("points")).toList()) {
        if (entry.toMap().value(QStringLiteral("point_type")).toString() == type)
            return entry.toMap();
    }
    return {};
}

// Standing on a point, facing its way.
inline QVariantMap positionAt(const QVariantMap &point)
{
    return {{QStringLiteral("map_x"), point.value(QStringLiteral("map_x")).toDouble()},
            {QStringLiteral("map_y"), point.value(QStringLiteral("map_y")).toDouble()},
            {QStringLiteral("map_theta"), point.value(QStringLiteral("theta")).toDouble()},
            {QStringLiteral("display_x"), point.value(QStringLiteral("display_x")).toDouble()},
            {QStringLiteral("display_y"), point.value(QStringLiteral("display_y")).toDouble()},
            {QStringLiteral("display_theta"), point.value(QStringLiteral("theta")).toDouble()}};
}

// A share of the way from one position to another (0: from, 1: to), facing
// the way of the second.
inline QVariantMap between(const QVariantMap &from, const QVariantMap &to, double share)
{
    QVariantMap position = to;
    for (const char *key : {"map_x", "map_y", "display_x", "display_y"}) {
        const double a = from.value(QLatin1String(key)).toDouble();
        position.insert(QLatin1String(key), a + (to.value(QLatin1String(key)).toDouble() - a) * share);
    }
    return position;
}

// The middle of the display image, in metres as well: display pixels scale to
// bitmap cells, whose top-left corner lies at (bmp_x, bmp_y) with y upward.
inline QVariantMap middleOf(const QVariantMap &map)
{
    const double displayW = map.value(QStringLiteral("display_w")).toDouble();
    const double displayH = map.value(QStringLiteral("display_h")).toDouble();
    const double cellX = map.value(QStringLiteral("bmp_w")).toDouble() / 2;
    const double cellY = map.value(QStringLiteral("bmp_h")).toDouble() / 2;
    const double resolution = map.value(QStringLiteral("resolution")).toDouble();
    return {{QStringLiteral("map_x"), (cellX + map.value(QStringLiteral("bmp_x")).toDouble()) * resolution},
            {QStringLiteral("map_y"), (map.value(QStringLiteral("bmp_y")).toDouble() - cellY) * resolution},
            {QStringLiteral("map_theta"), 0.0},
            {QStringLiteral("display_x"), displayW / 2}, {QStringLiteral("display_y"), displayH / 2},
            {QStringLiteral("display_theta"), 0.0}};
}

// What a robot can drive to: a point on its display image.
inline bool liesOnImage(const QVariantMap &map, const QVariantMap &point)
{
    const double x = point.value(QStringLiteral("display_x")).toDouble();
    const double y = point.value(QStringLiteral("display_y")).toDouble();
    return x >= 0 && y >= 0 && x <= map.value(QStringLiteral("display_w")).toDouble()
           && y <= map.value(QStringLiteral("display_h")).toDouble();
}

// A text field that must be one of the given words; "" when it is not.
inline QString oneOf(const QJsonObject &content, const char *key, const QStringList &words)
{
    const QString value = content.value(QLatin1String(key)).toString();
    return words.contains(value) ? value : QString();
}

inline QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// The list form of current robots: names with their size and download
// address (files: name -> {size, url}; a name without one has neither).
inline QJsonArray mediaList(const QStringList &names, const QVariantMap &files)
{
    QJsonArray list;
    for (const QString &name : names) {
        const QVariantMap file = files.value(name).toMap();
        list.append(QJsonObject{{QStringLiteral("name"), name},
                                {QStringLiteral("size"), file.value(QStringLiteral("size"), 0).toDouble()},
                                {QStringLiteral("url"), file.value(QStringLiteral("url")).toString()}});
    }
    return list;
}

// The sizes of the older list form, by index; empty when no size is known,
// as older robots then leave the field out.
inline QJsonArray mediaSizes(const QStringList &names, const QVariantMap &files)
{
    QJsonArray sizes;
    bool known = false;
    for (const QString &name : names) {
        const QVariant size = files.value(name).toMap().value(QStringLiteral("size"));
        known = known || size.isValid();
        sizes.append(size.toDouble());
    }
    return known ? sizes : QJsonArray();
}

} // namespace SimulatedRobotRules
