/*
 * Reads map configuration text into a MapConfig and writes one out again as text in a fixed
 * layout. parse() strips the comments, lets Qt read the JSON and sends each known key's value
 * through a converter that falls back to 0, empty text or an empty list instead of stopping. What
 * was wrong with the input shows only in isObject, segmentsValid and keysSet, so a caller looks at
 * these before it relies on the values. toCopyText() builds its text by hand, as QJsonDocument
 * would sort the keys and choose its own number format.
 */
#include "mapconfig.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

#include <cmath>
#include <limits>

Q_LOGGING_CATEGORY(lcMapConfig, "movra.map")

namespace {
// Text that is no JSON, or whose root is an array, sets *ok to false and gives an empty object, so
// keys can be looked up without asking first.
QJsonObject parseObject(const QString &text, bool *ok)
{
    const QJsonDocument doc = QJsonDocument::fromJson(MapConfig::stripComments(text).toUtf8());
    *ok = doc.isObject();
    return doc.object();
}

// Numbers may come as text; an integer as text must be digits only.
double toReal(const QJsonValue &value)
{
    // The text "0.05" and the number 0.05 give the same value; null, true, an array and text that
    // is no number give 0.
    return value.isString() ? value.toString().toDouble() : value.toDouble();
}

// Out of the target's range gives 0, never a wrapped value that looks valid.
template<typename T>
T toWhole(const QJsonValue &value)
{
    double number = 0;
    if (value.isString()) {
        const QString text = value.toString();
        // A sign or a decimal point fails here: "-5" and "1.5" as text give 0, though the number
        // -5 is kept for an int.
        for (const QChar c : text) {
            if (!c.isDigit())
                return 0;
        }
        number = text.toDouble();
    } else {
        // Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3.
        number = std::round(value.toDouble());
    }
    // Checked before the cast, since converting a double outside the target's range is undefined
    // in C++. For uint, 4294967295 passes, while 4294967296 and -1 give 0.
    if (!std::isfinite(number) || number < double(std::numeric_limits<T>::min())
        || number > double(std::numeric_limits<T>::max()))
        return 0;
    return T(number);
}

QString toText(const QJsonValue &value)
{
    // A number or a boolean becomes its text, such as 12 to "12"; an array or an object becomes
    // empty text.
    return value.isString() ? value.toString() : value.toVariant().toString();
}

// *valid is lowered but never raised, so one flag serves several lists and a good list cannot hide
// a bad one before it. Malformed segments stay in the result.
QVariantList toSegments(const QJsonValue &value, bool *valid)
{
    QVariantList segments;
    if (!value.isArray()) {
        *valid = false;
        return segments;
    }
    for (const QJsonValue &entry : value.toArray()) {
        const QJsonArray numbers = entry.toArray();
        QVariantList segment;
        for (const QJsonValue &n : numbers) {
            // [1, "2", 3, 4] lowers the flag and is stored as 1, 0, 3, 4.
            if (!n.isDouble() || !std::isfinite(n.toDouble()))
                *valid = false;
            segment << n.toDouble();
        }
        if (!entry.isArray() || numbers.size() != 4)
            *valid = false;
        // Wrapped in a QVariant, as appending the bare list would add its numbers one by one and
        // lose the segment's bounds.
        segments << QVariant(segment);
    }
    return segments;
}

QByteArray jsonString(const QString &text)
{
    // A JSON document's root is an array or an object, so the text is put in an array of one and
    // the brackets are cut off: a"b becomes ["a\"b"], then "a\"b". The compact form matters, as it
    // puts no blanks or line ends beside the brackets.
    const QByteArray array = QJsonDocument(QJsonArray {text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

QByteArray general(double value)
{
    // Six significant digits: 0.05 stays 0.05, 1234.5678 becomes 1234.57 and 1234567 becomes
    // 1.23457e+06.
    return QByteArray::number(value, 'g', 6);
}

QByteArray segmentLines(const QVariantList &segments)
{
    QByteArray out;
    for (int i = 0; i < segments.size(); ++i) {
        QByteArrayList numbers;
        const QVariantList segment = segments.at(i).toList();
        // Numbers past the fourth are dropped, and a shorter segment is written as short as it is.
        for (int k = 0; k < 4 && k < segment.size(); ++k)
            numbers << QByteArray::number(std::llround(segment.at(k).toDouble()));
        // No comma after the last segment, since JSON allows none before the closing bracket.
        out += "        [" + numbers.join(',') + "]" + (i + 1 < segments.size() ? ",\n" : "\n");
    }
    return out;
}
}

QString MapConfig::stripComments(const QString &text)
{
    QString out;
    out.reserve(text.size());
    bool inString = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (inString) {
            out += c;
            if (c == QLatin1Char('\\') && i + 1 < text.size())
                out += text.at(++i);
            else if (c == QLatin1Char('"'))
                inString = false;
        } else if (c == QLatin1Char('/') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('/')) {
            // Stops before the line end, which the next round copies: the lines keep their
            // numbers.
            while (i + 1 < text.size() && text.at(i + 1) != QLatin1Char('\n'))
                ++i;
        } else {
            inString = c == QLatin1Char('"');
            out += c;
        }
    }
    return out;
}

MapConfig MapConfig::parse(const QString &text)
{
    // A key that is absent keeps the default of its field, but one with an unusable value does
    // not: without map_type, mapType is 1; with "map_type": "x" it is 0.
    MapConfig cfg;
    const QJsonObject object = parseObject(text, &cfg.isObject);
    // A key given twice keeps its last value (the JSON reader already does so).
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString key = it.key();
        const QJsonValue value = it.value();
        if (key == QLatin1String("map_type"))
            cfg.mapType = toWhole<int>(value);
        else if (key == QLatin1String("modify_time"))
            cfg.modifiedTime = toWhole<uint>(value);
        else if (key == QLatin1String("original_url"))
            cfg.original = toText(value);
        else if (key == QLatin1String("bmp_url"))
            cfg.bmp = toText(value);
        else if (key == QLatin1String("resolution"))
            cfg.resolution = toReal(value);
        else if (key == QLatin1String("bmp_x"))
            cfg.bmpX = toReal(value);
        else if (key == QLatin1String("bmp_y"))
            cfg.bmpY = toReal(value);
        else if (key == QLatin1String("bmp_w"))
            cfg.bmpW = toWhole<int>(value);
        else if (key == QLatin1String("bmp_h"))
            cfg.bmpH = toWhole<int>(value);
        else if (key == QLatin1String("beautify_url"))
            cfg.beautify = toText(value);
        else if (key == QLatin1String("beautify_w"))
            cfg.beautifyW = toWhole<int>(value);
        else if (key == QLatin1String("beautify_h"))
            cfg.beautifyH = toWhole<int>(value);
        else if (key == QLatin1String("data_url"))
            cfg.data = toText(value);
        else if (key == QLatin1String("virtual_path"))
            cfg.virtualPath = toSegments(value, &cfg.segmentsValid);
        else if (key == QLatin1String("virtual_wall"))
            cfg.virtualWall = toSegments(value, &cfg.segmentsValid);
        else
            continue;
        // Noted even when the value was unusable, which tells a key given as 0 from one left out.
        cfg.keysSet << key;
        qCDebug(lcMapConfig) << key << ":" << toText(value);
    }
    return cfg;
}

bool MapConfig::hasRail(const QString &text)
{
    // The flag need not be read: after a failed parse the key is missing, and a missing value is
    // no array. The segments themselves are not checked.
    bool ok = false;
    const QJsonValue path = parseObject(text, &ok).value(QLatin1String("virtual_path"));
    return path.isArray() && !path.toArray().isEmpty();
}

QByteArray MapConfig::toCopyText() const
{
    // The order here is the order in the copy. Members the text never held are written too, with
    // their defaults.
    const QList<QPair<const char *, QByteArray>> members {
        {"resolution", general(resolution)},
        {"map_type", QByteArray::number(mapType)},
        {"modify_time", QByteArray::number(modifiedTime)},
        {"bmp_x", general(bmpX)},
        {"bmp_y", general(bmpY)},
        {"bmp_w", QByteArray::number(bmpW)},
        {"bmp_h", QByteArray::number(bmpH)},
        {"beautify_w", QByteArray::number(beautifyW)},
        {"beautify_h", QByteArray::number(beautifyH)},
        {"original_url", jsonString(original)},
        {"bmp_url", jsonString(bmp)},
        {"beautify_url", jsonString(beautify)},
        {"data_url", jsonString(data)},
    };
    QByteArray out = "{\n";
    // Each of these can end in a comma because the two segment lists always follow.
    for (const auto &member : members)
        out += QByteArray("    \"") + member.first + "\": " + member.second + ",\n";
    out += "    \"virtual_path\": [\n" + segmentLines(virtualPath) + "    ],\n";
    out += "    \"virtual_wall\": [\n" + segmentLines(virtualWall) + "    ]\n";
    out += "}";
    return out;
}
