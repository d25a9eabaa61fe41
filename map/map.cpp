/*
 * Imports map packages, draws their display images, reads and writes their marks, and exports them
 * again. An import has two steps: importInto() checks the package and puts copies, named by the
 * digest of the original map, into a staging folder; then commitImport() renames them into the
 * maps folder or discardImport() drops them. Slow work runs on pool threads and reports by a
 * signal with the ticket its start method returned. m_lastImport tells which import still counts,
 * m_stagedDigest which one waits for a commit, and m_drawingGate which drawing may save.
 */
#include "map.h"

#include "dataroot.h"
#include "decodercost.h"
#include "installationsettings.h"
#include "localfiles.h"
#include "movrapathadm.h"
#include "ownerfile.h"
#include "pngrows.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QPainter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtConcurrentRun>

#include <cerrno>
#include <cmath>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

Q_LOGGING_CATEGORY(lcMap, "movra.map")

Map *Map::m_map = nullptr;
QMutex Map::mutex;

// Which drawing may still save: the one started last, until its import is
// given up.
struct Map::DrawingGate
{
    // Held over the ticket check and the write together. Released between them, a discard could
    // slip in and the picture would appear after it.
    QMutex lock;
    // 0 lets no drawing save; discardImport() sets it, and drawDisplayImage() replaces it with its
    // own ticket.
    int    ticket = 0;
};

namespace {

// Runs work on the thread pool and hands its result to done on owner's
// thread: the maps' slow file work, away from the GUI thread.
template<typename Work, typename Done>
void runOffGuiThread(QObject *owner, Work work, Done done)
{
    // The watcher is a child of owner, and owner is also the context of the connection, so done
    // runs on owner's thread and is not called once owner is gone. The connection is made before
    // setFuture(), so work that ends at once is still reported.
    auto *watcher = new QFutureWatcher<decltype(work())>(owner);
    QObject::connect(watcher, &QFutureWatcherBase::finished, owner, [watcher, done] {
        // Not deleted directly: this runs inside the watcher's own signal, and its result is read
        // on the next line.
        watcher->deleteLater();
        done(watcher->result());
    });
    // work outlives the calling function, so it must capture copies, not references to locals.
    watcher->setFuture(QtConcurrent::run(work));
}

// The import looks for a package's media under the same name that an export creates. Changing it
// would make packages exported before fail their media check.
const char exportMediaName[] = "mediaFiles";

bool isUrl(const QString &value)
{
    // Only lower-case "http:" counts. An "https:" value is taken for a file name, which
    // isComponent() then refuses because of its colon.
    return value.startsWith(QLatin1String("http:"));
}

// One path component, and no scheme or drive either.
bool isComponent(const QString &name)
{
    return MovraPathAdm::isPlainName(name) && !name.contains(QLatin1Char(':'));
}

// dir/name is a regular file that, links resolved, still lies in dir.
bool isFileIn(const QString &dir, const QString &name)
{
    if (!isComponent(name))
        return false;
    const QFileInfo info(dir + QLatin1Char('/') + name);
    const QString real = LocalFiles::realPath(info.absoluteFilePath());
    // Both sides are resolved, so dir itself may be reached through a link, while a link inside
    // dir that leads elsewhere fails: dir/a.png linked to /other/a.png has the folder /other.
    return info.isFile() && !real.isEmpty() && QFileInfo(real).path() == LocalFiles::realPath(dir);
}

bool readText(const QString &path, QString *text)
{
    // The settings file is refused here for import, marks and export alike. On false, text stays
    // as the caller passed it.
    if (path.isEmpty() || InstallationSettings::getInstance()->isSettingsFile(path))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = file.readAll();
    // The text ends at the first NUL, as a C string does: the bytes {} NUL xx give "{}".
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    *text = QString::fromUtf8(bytes);
    return true;
}

QString downloadUrl(const QString &path)
{
    // Base and name are joined without a slash, so the setting has to end with its own.
    return InstallationSettings::getInstance()->value(InstallationSettings::ContentDeliveryBaseUrl)
           + QFileInfo(path).fileName();
}

// Visits every media reference that the media walk of import and export
// visits (tour pictures and videos, location files), letting visit() rewrite
// it; false as soon as visit() refuses one.
bool walkMedia(QJsonObject &marks, const std::function<bool(QString &)> &visit)
{
    // JSON objects and arrays are values here: what visit() changes is a copy, which must be put
    // back into its parent at each level, from item to media to owner, or the new reference is
    // lost.
    const auto walkList = [&visit](QJsonObject &owner, const std::function<QString(const QJsonObject &)> &keyOf) {
        if (!owner.contains(QLatin1String("play_media")))
            return true;
        QJsonArray media = owner.value(QLatin1String("play_media")).toArray();
        for (int i = 0; i < media.size(); ++i) {
            QJsonObject item = media.at(i).toObject();
            const QString key = keyOf(item);
            QString ref = item.value(key).toString();
            // An item without a reference under its key is no error and stays as it is.
            if (ref.isEmpty())
                continue;
            if (!visit(ref))
                return false;
            item.insert(key, ref);
            media.replace(i, item);
        }
        owner.insert(QLatin1String("play_media"), media);
        return true;
    };
    const auto tourKey = [](const QJsonObject &item) {
        // Type 2 is a video, so {"media_type": 2, "video_url": "a.mp4"} is visited under
        // video_url. Other types, and a missing one, which toInt() reads as 0, are looked up under
        // image_url.
        return QLatin1String(item.value(QLatin1String("media_type")).toInt() == 2 ? "video_url" : "image_url");
    };
    const auto locationKey = [](const QJsonObject &) { return QStringLiteral("file_url"); };

    // Tour media lie at travel_routine[r].path_points[p].play_media, location media one level
    // higher at points[p].play_media. When the second list is refused, the first may already be
    // rewritten, so callers must give marks up on false.
    if (marks.contains(QLatin1String("travel_routine"))) {
        QJsonArray routines = marks.value(QLatin1String("travel_routine")).toArray();
        for (int r = 0; r < routines.size(); ++r) {
            QJsonObject routine = routines.at(r).toObject();
            QJsonArray points = routine.value(QLatin1String("path_points")).toArray();
            for (int p = 0; p < points.size(); ++p) {
                QJsonObject point = points.at(p).toObject();
                if (!walkList(point, tourKey))
                    return false;
                points.replace(p, point);
            }
            routine.insert(QLatin1String("path_points"), points);
            routines.replace(r, routine);
        }
        marks.insert(QLatin1String("travel_routine"), routines);
    }
    if (marks.contains(QLatin1String("points"))) {
        QJsonArray points = marks.value(QLatin1String("points")).toArray();
        for (int p = 0; p < points.size(); ++p) {
            QJsonObject point = points.at(p).toObject();
            if (!walkList(point, locationKey))
                return false;
            points.replace(p, point);
        }
        marks.insert(QLatin1String("points"), points);
    }
    return true;
}

// A marks text the editor can load: empty, or an object whose locations have
// distinct names (the editor finds them by name).
bool parseMarks(const QString &text, QJsonObject *marks)
{
    // Empty text is valid because a map imported without marks is stored with an empty marks file;
    // marks then stays as the caller passed it.
    if (text.isEmpty())
        return true;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    if (!doc.isObject())
        return false;
    *marks = doc.object();
    // A point without a point_name reads as an empty name, so two of them clash just as two equal
    // names do.
    QSet<QString> names;
    for (const QJsonValue &point : marks->value(QLatin1String("points")).toArray()) {
        const QString name = point.toObject().value(QLatin1String("point_name")).toString();
        if (names.contains(name))
            return false;
        names.insert(name);
    }
    return true;
}

// A marks text as the pages write it: four-blank indentation and every
// object's members in their written order (JSON objects here sort them).
QByteArray marksText(const QJsonValue &value, int depth = 0)
{
    static const QStringList order {
        "version", "map_name", "resolution", "bmp_x", "bmp_y", "bmp_w", "bmp_h", "display_w", "display_h",
        "travel_path", "travel_routine", "points", "path_name", "return_point", "path_points", "point_name",
        "point_type", "map_x", "map_y", "theta", "display_x", "display_y", "description", "media_type", "tts",
        "image_url", "image_play_time", "video_url", "image_extra_time", "file_url", "play_media"};
    const auto scalar = [](const QJsonValue &v) {
        // QJsonDocument writes only whole arrays or objects, so the value is wrapped in an array
        // and the two brackets are cut off: 5 becomes [5] and then 5. Escaping and number format
        // are thus Qt's own.
        const QByteArray array = QJsonDocument(QJsonArray {v}).toJson(QJsonDocument::Compact);
        return array.mid(1, array.size() - 2);
    };
    // Members stand one level deeper than the closing bracket: at depth 1 they get 8 blanks and
    // the bracket 4.
    const QByteArray pad((depth + 1) * 4, ' ');
    const QByteArray end(depth * 4, ' ');
    QByteArrayList items;
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        QStringList keys = object.keys();
        const auto rank = [](const QString &key) {
            // Names outside the list share the rank 31, the size of order, and so follow the known
            // ones. The sort is stable, so among themselves they keep the alphabetical order of
            // QJsonObject: "area" before "zone".
            const int index = order.indexOf(key);
            return index < 0 ? order.size() : index;
        };
        std::stable_sort(keys.begin(), keys.end(), [&rank](const QString &a, const QString &b) { return rank(a) < rank(b); });
        for (const QString &key : keys)
            items << pad + scalar(key) + ": " + marksText(object.value(key), depth + 1);
        return items.isEmpty() ? QByteArray("{}") : "{\n" + items.join(",\n") + "\n" + end + "}";
    }
    if (value.isArray()) {
        for (const QJsonValue &item : value.toArray())
            items << pad + marksText(item, depth + 1);
        return items.isEmpty() ? QByteArray("[]") : "[\n" + items.join(",\n") + "\n" + end + "]";
    }
    return scalar(value);
}

QString general(double value)
{
    // Six significant digits, with an exponent for large values: 0.05 gives "0.05" and 1234567
    // gives "1.23457e+06".
    return QString::number(value, 'g', 6);
}

bool inSide(int value)
{
    return value > 0 && value <= MapConfig::maxSide;
}

// What a worker needs to draw a display image, all of it copied.
struct Drawing
{
    QString      source;
    QString      target;
    QPointF      origin;      // bmp_x, bmp_y
    int          mapWidth = 0;
    // Each entry is a list of four numbers, x1, y1, x2, y2, in map coordinates. Entries of another
    // length are skipped when drawing.
    QVariantList paths;
    QVariantList walls;
};

// A display image that is not read a row at a time (other formats, an
// interlaced PNG) is drawn and shown decoded whole, so it is held to the
// bound on what such a decode holds; only its head is read here.
bool decodedWholeWithinBound(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    if (PngRowReader(&file).isValid())
        return true;
    // The PNG check has already read from the file, so it is rewound for the image reader.
    file.seek(0);
    QImageReader reader(&file);
    // Asked first: once the head is read, some readers no longer tell.
    const QByteArray format = reader.format();
    const qint64 held = DecoderCost::heldBytes(format, &file, 0, reader.size(), QSize());
    // A negative answer refuses the picture just as one beyond the bound does.
    return held >= 0 && held <= MapConfig::maxDecodedWholeBytes;
}

// Rows of the display image drawn at a time: 16 MB at the largest side,
// where the whole picture would be 1 GB.
constexpr int drawnBandRows = 256;

// Draws the picture with the paths and walls over it as the map pages show
// them, and encodes it as PNG; empty when the picture does not load. A PNG
// is read, drawn and written a band of rows at a time; other pictures are
// decoded whole. Runs on a worker thread: it touches no object.
QByteArray drawnPng(const Drawing &d)
{
    QFile file(d.source);
    if (!file.open(QIODevice::ReadOnly)) {
        qCCritical(lcMap) << "drawDisplayImage" << d.source << file.errorString();
        return QByteArray();
    }
    PngRowReader rows(&file);
    const bool streamed = rows.isValid();
    QImage whole;
    if (!streamed) {
        file.seek(0);
        QImageReader reader(&file);
        whole = reader.read();
        if (whole.isNull()) {
            qCCritical(lcMap) << "drawDisplayImage" << d.source << reader.errorString();
            return QByteArray();
        }
        // The same two formats are chosen for band below, so rows of equal width have equal length
        // and can be copied byte for byte.
        whole = whole.convertToFormat(whole.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    }
    // The import checked that the picture has its declared size.
    const QSize size = streamed ? rows.size() : whole.size();
    const bool alpha = streamed ? rows.hasAlpha() : whole.hasAlphaChannel();
    // The height chosen here is also the step of the loop below: a picture of 600 rows goes in
    // bands of 256, 256 and 88, one of 100 rows in a single band.
    QImage band(size.width(), qMin(drawnBandRows, size.height()), alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    QByteArray png;
    QBuffer buffer(&png);
    if (band.isNull() || !buffer.open(QIODevice::WriteOnly))
        return QByteArray();
    PngRowWriter writer(&buffer, size, alpha);
    // Map pixels to display pixels; the map's y axis points up.
    const double scale = d.mapWidth > 0 ? size.width() / double(d.mapWidth) : 0;
    // The origin is the map position of the picture's top left corner. With a bitmap 1000 wide
    // shown 2000 wide, the scale is 2, and for the origin (-10, 20) the point (0, 5) lands at ((0
    // + 10) * 2, (20 - 5) * 2) = (20, 30).
    const auto at = [&d, scale](double x, double y) {
        return QPointF((x - d.origin.x()) * scale, (d.origin.y() - y) * scale);
    };
    // The paths, then the walls over them: read once, drawn in the bands they cross.
    struct Stroke {
        QLineF line;
        QPen   pen;
    };
    std::vector<Stroke> strokes;
    const auto add = [&](const QVariantList &segments, QRgb colour, int width, Qt::PenCapStyle cap) {
        for (const QVariant &segment : segments) {
            const QVariantList n = segment.toList();
            if (n.size() == 4)
                strokes.push_back({QLineF(at(n.at(0).toDouble(), n.at(1).toDouble()), at(n.at(2).toDouble(), n.at(3).toDouble())),
                                   QPen(QColor(colour), width, Qt::SolidLine, cap)});
        }
    };
    // QColor ignores the alpha byte of a QRgb, so these values without one are drawn opaque.
    add(d.paths, 0x1FB608, 2, Qt::FlatCap);
    add(d.walls, 0xED4948, 4, Qt::RoundCap);
    for (int top = 0; top < size.height(); top += band.height()) {
        const int count = qMin(band.height(), size.height() - top);
        // These rows are overwritten before painting, so no stroke of the previous band shows
        // through. In a shorter last band only the first count rows are filled, and only those are
        // written.
        for (int i = 0; i < count; ++i) {
            if (!streamed)
                std::copy_n(whole.constScanLine(top + i), band.bytesPerLine(), band.scanLine(i));
            else if (!rows.readRow(band.scanLine(i))) {
                qCCritical(lcMap) << "drawDisplayImage" << d.source << rows.errorString();
                return QByteArray();
            }
        }
        QPainter painter(&band);
        painter.setRenderHint(QPainter::Antialiasing);
        // Strokes keep the coordinates of the whole picture; the shift brings them into the band.
        // In the band from row 256, y = 300 is painted at row 44. A line across a border is drawn
        // in both bands, each cutting off what lies outside.
        painter.translate(0, -top);
        for (const Stroke &stroke : strokes) {
            // The full pen width is more than a stroke spreads to one side, which leaves room for
            // antialiasing. A wall of width 4 with its ends at y = 250 and 251 reaches 255 at most
            // and is skipped in the band from 256.
            const double reach = stroke.pen.widthF();
            if (qMax(stroke.line.y1(), stroke.line.y2()) + reach < top
                || qMin(stroke.line.y1(), stroke.line.y2()) - reach > top + count)
                continue;
            painter.setPen(stroke.pen);
            painter.drawLine(stroke.line);
        }
        // Painting must be complete before the rows go to the writer.
        painter.end();
        for (int i = 0; i < count; ++i) {
            if (!writer.writeRow(band.constScanLine(i)))
                return QByteArray();
        }
    }
    // png is filled through buffer. If the end cannot be written, the incomplete picture is
    // dropped and the empty result tells drawDisplayImage() of the failure.
    return writer.finish() ? png : QByteArray();
}

// The names of every map's copies, all in the maps folder.
const QRegularExpression &copyName()
{
    // Fits names such as <digest>.0.pgm, <digest>_local.3.json and <digest>.map. The first capture
    // is the digest, the one thing that ties the files of a map together; for a foreign name it is
    // empty.
    static const QRegularExpression name(QStringLiteral("^([0-9a-f]{32})(_local)?\\."));
    return name;
}
}

Map *Map::getInstance()
{
    if (!m_map) {
        QMutexLocker lock(&mutex);
        if (!m_map)
            m_map = new Map;
    }
    return m_map;
}

// Workers read these folders without a lock, so they must not change once work can be running.
Map::Map()
    : m_mapsDir(DataRoot::maps()), m_mediaRoot(DataRoot::mapMedia()), m_stagingDir(DataRoot::mapStaging()),
      m_drawingGate(std::make_shared<DrawingGate>())
{
    init();
}

// Clears only what describes a map. Staged files and their digest stay, which is why an import
// calls discardImport() as well.
void Map::init()
{
    m_cfg = MapConfig();
    m_mapName.clear();
    m_mapOriginalUrl.clear();
    m_mapBmpUrl.clear();
    m_mapBeautifyUrl.clear();
    m_mapJsonURL.clear();
    m_mapCfg.clear();
}

void Map::parseMapJsonCfg(const QString &text)
{
    m_cfg = MapConfig::parse(text);
}

// Import

QStringList Map::inputMap(const QString &mapName, const QString &filePath)
{
    // The blocking form of startInputMap(): checks and copies run on the calling thread, and the
    // list that mapInput() would carry is returned directly.
    init();
    // One import at a time: one that was never committed is given up.
    discardImport();
    Imported imported;
    const QStringList result = importInto(mapName, LocalFiles::canonicalFilePath(filePath), imported);
    takeImport(result, imported);
    return result;
}

// Returns a ticket at once; mapInput() follows with the same ticket and the list of importInto().
// If a discard or another import comes first, no signal is sent for this ticket.
int Map::startInputMap(const QString &mapName, const QString &filePath)
{
    init();
    discardImport();
    // Counted up after discardImport(), which raises the same counter; the other way round, this
    // import would be given up before it started.
    const int ticket = ++m_lastImport;
    const QString cfgFile = LocalFiles::canonicalFilePath(filePath);
    // The digest and the copies of a raw map of hundreds of MB stay off the GUI thread.
    runOffGuiThread(this, [this, mapName, cfgFile] {
        // importInto() is const and fills this local record, so the worker changes no member.
        // takeImport() copies the record later on the object's own thread.
        Imported imported;
        const QStringList result = importInto(mapName, cfgFile, imported);
        return qMakePair(result, imported);
    }, [this, ticket](const QPair<QStringList, Imported> &done) {
        // Given up meanwhile (another import, a discard): its copies go at
        // the next discard, and a commit takes only its own digest's files.
        if (ticket != m_lastImport) {
            qCWarning(lcMap) << "startInputMap: given up, not taken";
            return;
        }
        takeImport(done.first, done.second);
        emit mapInput(ticket, done.first);
    });
    return ticket;
}

void Map::takeImport(const QStringList &result, const Imported &imported)
{
    // The record is taken from a failed import too, as far as it was filled; only the digest, and
    // with it the right to commit, depends on success.
    m_cfg = imported.cfg;
    m_mapOriginalUrl = imported.originalUrl;
    m_mapBmpUrl = imported.bmpUrl;
    m_mapBeautifyUrl = imported.beautifyUrl;
    m_mapJsonURL = imported.jsonUrl;
    m_mapCfg = imported.mapCfg;
    // Index 19 is the digest in the list that importInto() returns on success. A field inserted
    // before it there would shift this index.
    if (result.constFirst() == QLatin1String("success"))
        m_stagedDigest = result.at(19);
    else
        discardImport();
}

// Checks the package, then copies it; nothing is written before the checks have passed. A copy
// that fails leaves the earlier ones in the staging folder, where takeImport() discards them. The
// result is "success" with 20 further fields or a failure word, to which "fail_copy" adds the
// reason.
QStringList Map::importInto(const QString &mapName, const QString &cfgFile, Imported &out) const
{
    const auto fail = [](const char *word, const char *message) {
        qCCritical(lcMap) << "inputMap" << message;
        return QStringList {QString::fromLatin1(word)};
    };
    const QString packageDir = QFileInfo(cfgFile).absolutePath();
    // The name becomes a folder name and part of table names.
    if (!isComponent(mapName))
        return fail("fail_input_map", "not a map name.");

    QString text;
    if (!readText(cfgFile, &text))
        return fail("fail_input_map", "Open file failed.");
    qCDebug(lcMap) << "inputMap" << text;
    out.cfg = MapConfig::parse(text);
    if (!out.cfg.isObject)
        return fail("fail_input_map", "not a map configuration.");
    // Written as !(x > 0) so that NaN is refused as well, since it compares false; infinity passes
    // that and is caught by isfinite(). The sides of the display image count only if one is named,
    // as otherwise those of the bitmap are used.
    if (!(out.cfg.resolution > 0) || !std::isfinite(out.cfg.resolution) || !std::isfinite(out.cfg.bmpX)
        || !std::isfinite(out.cfg.bmpY) || !inSide(out.cfg.bmpW) || !inSide(out.cfg.bmpH) || !out.cfg.segmentsValid
        || (!out.cfg.beautify.isEmpty() && (!inSide(out.cfg.beautifyW) || !inSide(out.cfg.beautifyH))))
        return fail("fail_input_map", "bad map geometry.");
    // The name x stands for an entry of the folder, to ask whether files in it may be changed; no
    // such file is made.
    if (!DataRoot::allowsChange(m_mapsDir + QStringLiteral("/x")))
        return fail("fail_input_map", "no maps folder.");

    // Check everything the package names before anything is copied.
    if (!isFileIn(packageDir, out.cfg.original))
        return fail("fail_original", "no original map.");
    // Only the original map enters the digest. Two packages with the same original but different
    // bitmaps or marks therefore count as the same map below.
    const QString digest = LocalFiles::fileContentMd5(packageDir + QLatin1Char('/') + out.cfg.original);
    if (digest.isEmpty())
        return fail("fail_original", "no original map.");
    // A bitmap given by URL passes here, but it cannot stand in for a display image: with no
    // beautify image named, the local-image check below answers fail_bmp.
    if (!isUrl(out.cfg.bmp) && !isFileIn(packageDir, out.cfg.bmp))
        return fail("fail_bmp", "no bmp map.");
    if (!out.cfg.beautify.isEmpty() && !isUrl(out.cfg.beautify)
        && (!isComponent(out.cfg.beautify)
            || (QFileInfo::exists(packageDir + QLatin1Char('/') + out.cfg.beautify)
                && !isFileIn(packageDir, out.cfg.beautify))))
        return fail("fail_input_map", "bad beautify map.");
    // The page draws the display image, or the bitmap standing in for it, at
    // its declared size: it must be a local image of that size (a size
    // declared far larger than the image would stall the window for nothing).
    // Only its header is read here; the page loads it, and fails the import
    // when it does not load.
    const bool bitmapShown = out.cfg.beautify.isEmpty();
    const QString shown = bitmapShown ? out.cfg.bmp : out.cfg.beautify;
    if (isUrl(shown) || !isFileIn(packageDir, shown))
        return bitmapShown ? fail("fail_bmp", "no display image.") : fail("fail_input_map", "no display image.");
    const QSize declared = bitmapShown ? QSize(out.cfg.bmpW, out.cfg.bmpH) : QSize(out.cfg.beautifyW, out.cfg.beautifyH);
    // A picture whose header cannot be read gives the invalid size -1 by -1. That equals no
    // declared size, because the sides were checked above to be greater than 0.
    if (QImageReader(packageDir + QLatin1Char('/') + shown).size() != declared)
        return fail("fail_input_map", "display image is not an image of its declared size.");
    if (!decodedWholeWithinBound(packageDir + QLatin1Char('/') + shown))
        return fail("fail_input_map", "display image would hold too much to decode.");

    // Marks given by URL are not fetched; such a map is stored like one without marks.
    const bool hasMarks = !out.cfg.data.isEmpty() && !isUrl(out.cfg.data);
    QString marksSource, localSource, marksText, localText;
    QJsonObject localMarks;
    if (hasMarks) {
        marksSource = packageDir + QLatin1Char('/') + out.cfg.data;
        // A package can hold two marks files, such as hall.json and hall_local.json. Without the
        // second, the first serves as both, and the media of its references are checked in the
        // same way.
        localSource = getLocalSaveMapJsonFile(marksSource);
        if (!QFileInfo::exists(localSource))
            localSource = marksSource;
        QJsonObject marks;
        if (!isFileIn(packageDir, out.cfg.data) || !isFileIn(packageDir, QFileInfo(localSource).fileName())
            || !readText(marksSource, &marksText) || !readText(localSource, &localText)
            || !parseMarks(marksText, &marks) || !parseMarks(localText, &localMarks))
            return fail("fail_json", "bad mapJson.");
        // The media of the local marks come from the package's media folder:
        // a folder of the package itself, as a linked file is no file of it.
        const QString mediaDir = mapExportMediaPath(packageDir);
        const bool mediaDirOwn = !QFileInfo(mediaDir).isSymLink();
        // Only the file name of a reference counts. An export writes references with the full path
        // of its own folder, which may have been moved or copied to another machine since. The
        // visitor changes nothing here; it only answers whether the file is there.
        const bool mediaPresent = walkMedia(localMarks, [this, &mediaDir, mediaDirOwn](QString &ref) {
            return mediaDirOwn && isFileIn(mediaDir, mediaFileName(ref));
        });
        if (!mediaPresent)
            return fail("fail_json", "media of mapJson missing.");
    }

    // Copies are named after the digest: a second import would overwrite the
    // first map's copies, its marks above all.
    const QStringList sameDigest = QDir(m_mapsDir).entryList(
        {digest + QStringLiteral(".*"), digest + QStringLiteral("_local.*")}, QDir::AllEntries | QDir::System);
    // Folders and dangling links with such a name count too, since they would stand in the way of
    // the renames. commitImport() tests again, as a file may appear in the meantime.
    if (!sameDigest.isEmpty())
        return fail("fail_same_map", "same map exists.");

    // Copies go to the staging folder; their paths are those they will have
    // in the maps folder. Whatever the package holds was checked above, so a
    // copy that fails is the data root's fault (full, read-only).
    QString reason;
    // Cleared so that a value left by an earlier call is not reported as the reason. If it is
    // still 0 after a refusal, the fixed text is used.
    errno = 0;
    if (!DataRoot::makePath(m_mediaRoot) || !DataRoot::makePath(m_stagingDir)
        || !DataRoot::allowsChange(m_stagingDir + QStringLiteral("/x")))
        reason = errno != 0 ? qt_error_string(errno) : QStringLiteral("no staging folder");
    const auto copyFailed = [&reason](const QString &what) {
        qCCritical(lcMap) << "inputMap" << "Failed to copy file " << what << reason;
        return QStringList {QStringLiteral("fail_copy"), reason};
    };
    if (!reason.isEmpty())
        return copyFailed(m_stagingDir);
    // An empty result means that the write failed. write() gets the staging path, while the caller
    // gets the final one: <digest>.1.png is written to staging and returned as a path in the maps
    // folder.
    const auto stage = [&](const QString &targetName, const std::function<bool(const QString &)> &write) {
        return write(m_stagingDir + QLatin1Char('/') + targetName) ? m_mapsDir + QLatin1Char('/') + targetName
                                                                   : QString();
    };
    const auto copyTo = [&](const QString &source, const QString &targetName) {
        return stage(targetName, [&](const QString &target) { return OwnerFile::copy(source, target, &reason); });
    };

    // The complete suffix is what follows the first dot, so hall.v2.pgm becomes <digest>.0.v2.pgm.
    // The bitmap and the display image below keep only the part after the last dot.
    const QString original = copyTo(packageDir + QLatin1Char('/') + out.cfg.original,
                                    digest + QStringLiteral(".0.") + QFileInfo(out.cfg.original).completeSuffix());
    if (original.isEmpty())
        return copyFailed(out.cfg.original);
    out.cfg.original = original;
    out.originalUrl = downloadUrl(original);

    if (isUrl(out.cfg.bmp)) {
        out.bmpUrl = out.cfg.bmp;
    } else {
        const QString bmp = copyTo(packageDir + QLatin1Char('/') + out.cfg.bmp,
                                   digest + QStringLiteral(".1.") + QFileInfo(out.cfg.bmp).suffix());
        if (bmp.isEmpty())
            return copyFailed(out.cfg.bmp);
        out.cfg.bmp = bmp;
        out.bmpUrl = downloadUrl(bmp);
    }

    // The bitmap's copy, address and size stand in, so no second copy is made and later steps
    // never meet an empty beautify name.
    if (out.cfg.beautify.isEmpty()) {
        out.cfg.beautify = out.cfg.bmp;
        out.beautifyUrl = out.bmpUrl;
        out.cfg.beautifyW = out.cfg.bmpW;
        out.cfg.beautifyH = out.cfg.bmpH;
    } else if (isUrl(out.cfg.beautify)) {
        out.beautifyUrl = out.cfg.beautify;
    } else {
        const QString beautify = copyTo(packageDir + QLatin1Char('/') + out.cfg.beautify,
                                        digest + QStringLiteral(".2.") + QFileInfo(out.cfg.beautify).suffix());
        if (beautify.isEmpty())
            return copyFailed(out.cfg.beautify);
        out.cfg.beautify = beautify;
        out.beautifyUrl = downloadUrl(out.cfg.beautify);
    }

    const QString marksTarget = m_mapsDir + QLatin1Char('/') + digest + QStringLiteral(".3.json");
    out.cfg.data = marksTarget;
    out.jsonUrl = downloadUrl(marksTarget);
    const auto writeTo = [&](const QString &targetName, const QByteArray &bytes) {
        return stage(targetName, [&](const QString &target) { return OwnerFile::write(target, bytes, &reason); });
    };
    // An empty file is stored, so that the marks path and address in the result name a file that
    // exists after the commit.
    if (!hasMarks) {
        if (writeTo(QFileInfo(marksTarget).fileName(), QByteArray()).isEmpty())
            return copyFailed(QStringLiteral("mapJson"));
    } else {
        if (copyTo(marksSource, QFileInfo(marksTarget).fileName()).isEmpty())
            return copyFailed(out.cfg.data);
        // The local marks keep their own file, <digest>_local.3.json, even when the package had
        // only one marks file; both copies then start with the same content.
        if (copyTo(localSource, QFileInfo(getLocalSaveMapJsonFile(marksTarget)).fileName()).isEmpty())
            return copyFailed(QFileInfo(localSource).fileName());
    }

    out.mapCfg = m_mapsDir + QLatin1Char('/') + digest + QStringLiteral(".map");
    MapConfig copy = out.cfg;
    // The stored configuration holds bare file names, which exportInto() looks up in the maps
    // folder; URLs stay whole. This happens on a copy, because out.cfg must keep the full paths
    // for the result and for m_cfg.
    for (QString *name : {&copy.original, &copy.bmp, &copy.beautify, &copy.data}) {
        if (!isUrl(*name))
            *name = QFileInfo(*name).fileName();
    }
    if (writeTo(QFileInfo(out.mapCfg).fileName(), copy.toCopyText()).isEmpty())
        return copyFailed(QStringLiteral("mapCfg"));

    return {QStringLiteral("success"), mapName, QString::number(out.cfg.mapType), out.cfg.original, out.originalUrl,
            out.cfg.bmp, out.bmpUrl, general(out.cfg.resolution), QString::number(out.cfg.bmpW),
            QString::number(out.cfg.bmpH), general(out.cfg.bmpX), general(out.cfg.bmpY), out.cfg.beautify,
            QString::number(out.cfg.beautifyW), QString::number(out.cfg.beautifyH), out.beautifyUrl, out.cfg.data,
            out.jsonUrl, out.mapCfg, digest, QString::number(out.cfg.modifiedTime)};
}

// Gives the staging path that belongs to a file of the waiting import, or an empty string when
// none waits or the name carries another digest. Only the file name is looked at.
// drawDisplayImage() compares the result with its target and so accepts nothing outside the
// staging folder.
QString Map::stagedFile(const QString &mapsFile) const
{
    const QString name = QFileInfo(LocalFiles::canonicalFilePath(mapsFile)).fileName();
    const QRegularExpressionMatch match = copyName().match(name);
    if (m_stagedDigest.isEmpty() || !match.hasMatch() || match.captured(1) != m_stagedDigest)
        return QString();
    return m_stagingDir + QLatin1Char('/') + name;
}

QStringList Map::commitImport()
{
    if (m_stagedDigest.isEmpty()) {
        qCCritical(lcMap) << "commitImport refused: no import waits";
        return {QStringLiteral("fail_input_map")};
    }
    // Everything staged, the display image drawn by the page included.
    const QStringList names = QDir(m_stagingDir).entryList(QDir::Files | QDir::Hidden | QDir::System);
    // Names moved so far. If a later rename fails they are deleted again, so a map arrives with
    // its full set of files or not at all; the package itself is untouched and can be imported
    // again.
    QStringList moved;
    for (const QString &name : names) {
        // Files of an import that was given up can lie here as well. They are passed over and go
        // when discardImport() removes the folder.
        if (copyName().match(name).captured(1) != m_stagedDigest)
            continue;
        // A rename in the one data root: the file is in one place or the other.
        const QString target = m_mapsDir + QLatin1Char('/') + name;
        // rename() replaces an existing file without asking, so the target is looked for first;
        // isSymLink() adds dangling links, which exists() reports as missing. errno is cleared
        // because 0 afterwards means that the target was taken, not that a call failed.
        errno = 0;
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()
            || std::rename(QFile::encodeName(m_stagingDir + QLatin1Char('/') + name).constData(),
                           QFile::encodeName(target).constData()) != 0) {
            const QString reason = errno != 0 ? qt_error_string(errno) : QStringLiteral("a copy of this map exists");
            qCCritical(lcMap) << "commitImport" << "Failed to copy file " << name << reason;
            for (const QString &done : moved)
                QFile::remove(m_mapsDir + QLatin1Char('/') + done);
            discardImport();
            return {QStringLiteral("fail_copy"), reason};
        }
        moved << name;
    }
    // What was to be kept has been moved out, so the folder can go. This also clears the digest,
    // and a second commit is refused.
    discardImport();
    return {QStringLiteral("success")};
}

// Ends a commit and a failed import as well. The gate is closed before the folder is removed: a
// drawing that has passed its ticket check finishes its write first, and the file then goes with
// the folder, while a later one finds ticket 0 and saves nothing.
void Map::discardImport()
{
    // An import still running on its worker is given up too.
    ++m_lastImport;
    m_stagedDigest.clear();
    {
        // A drawing under way saves nothing from now on.
        QMutexLocker lock(&m_drawingGate->lock);
        m_drawingGate->ticket = 0;
    }
    if (QFileInfo::exists(m_stagingDir) && DataRoot::allowsChange(m_stagingDir))
        QDir(m_stagingDir).removeRecursively();
}

// Draws the paths and walls of m_cfg over imageFile on a worker and saves the PNG as target. A
// refusal is answered in the same way as a failed drawing, by displayImageDrawn() with the
// returned ticket and false, so callers have one path to handle.
int Map::drawDisplayImage(const QString &imageFile, const QString &target)
{
    const int ticket = ++m_lastTicket;
    Drawing drawing;
    drawing.source = LocalFiles::canonicalFilePath(imageFile);
    drawing.target = LocalFiles::canonicalFilePath(target);
    // Taken from m_cfg now, on the object's thread; a new import may replace m_cfg while the
    // worker is still drawing.
    drawing.origin = QPointF(m_cfg.bmpX, m_cfg.bmpY);
    drawing.mapWidth = m_cfg.bmpW;
    drawing.paths = m_cfg.virtualPath;
    drawing.walls = m_cfg.virtualWall;
    const bool staged = !drawing.target.isEmpty() && stagedFile(drawing.target) == drawing.target;
    if (!staged)
        qCCritical(lcMap) << "drawDisplayImage refused: not a file of the staged import";
    {
        // The newest drawing takes over the gate, so an earlier one that is still running will not
        // save.
        QMutexLocker lock(&m_drawingGate->lock);
        m_drawingGate->ticket = ticket;
    }
    runOffGuiThread(this, [drawing, staged, ticket, gate = m_drawingGate] {
        const QByteArray png = staged ? drawnPng(drawing) : QByteArray();
        if (png.isEmpty())
            return false;
        // Locked only after the slow drawing, so a discard on the object's thread waits for one
        // file write at most.
        QMutexLocker lock(&gate->lock);
        if (gate->ticket != ticket) {
            qCWarning(lcMap) << "drawDisplayImage: given up, not saved";
            return false;
        }
        return OwnerFile::write(drawing.target, png);
    }, [this, ticket](bool drawn) { emit displayImageDrawn(ticket, drawn); });
    return ticket;
}

// Deletes copies in the maps folder that registered does not name, and gives up a waiting import.
// The list must hold every file of every map to be kept, the configuration and the _local marks
// included, because each file is judged by its own name and not by its digest. Files whose names
// do not look like copies stay.
void Map::removeUnregisteredCopies(const QStringList &registered)
{
    discardImport();
    QSet<QString> kept;
    for (const QString &file : registered)
        kept.insert(QFileInfo(LocalFiles::canonicalFilePath(file)).fileName());
    const QStringList names = QDir(m_mapsDir).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (kept.contains(name) || !copyName().match(name).hasMatch())
            continue;
        qCWarning(lcMap) << "removeUnregisteredCopies: no map names" << name;
        QFile::remove(m_mapsDir + QLatin1Char('/') + name);
    }
}

// Deletes the copies listed for a map and then its media folder. Entries that are not copies of
// this map are logged and passed over without making the result false.
bool Map::removeMap(const QString &mapName, const QStringList &files)
{
    if (!isComponent(mapName)) {
        qCCritical(lcMap) << "removeMap refused: not a map name";
        return false;
    }
    // Only copies in the maps folder, and all of one map (one digest).
    QString digest;
    for (const QString &entry : files) {
        const QString file = LocalFiles::canonicalFilePath(entry);
        const QFileInfo info(file);
        const QRegularExpressionMatch match = copyName().match(info.fileName());
        // The first accepted file settles the digest, and the later ones must share it: of files
        // with the digests A, A and B, the third is left alone.
        const bool own = match.hasMatch() && (digest.isEmpty() || match.captured(1) == digest)
                         && DataRoot::allowsChangeIn(file, m_mapsDir);
        if (!own) {
            qCCritical(lcMap) << "removeMap: not a copy of this map:" << file;
            continue;
        }
        digest = match.captured(1);
        QFile::remove(file);
    }
    const QString media = m_mediaRoot + QLatin1Char('/') + mapName;
    // Only the link itself is removed. Removing recursively through it would empty the folder it
    // points to.
    if (QFileInfo(media).isSymLink())
        return QFile::remove(media);
    if (QFileInfo::exists(media) && DataRoot::allowsChange(media))
        QDir(media).removeRecursively();
    return true;
}

// Replaces a file of the maps folder, normally marks. Unlike parseMarks() it does not accept empty
// text, so marks cannot be blanked this way.
bool Map::writeMarkJson(const QString &jsonUrl, const QString &data)
{
    const QString path = LocalFiles::canonicalFilePath(jsonUrl);
    const QFileInfo info(path);
    if (!isComponent(info.fileName()) || !DataRoot::allowsChangeIn(path, m_mapsDir)) {
        qCCritical(lcMap) << "writeMarkJson refused: not a file of the maps folder";
        return false;
    }
    // What replaces a map's file must load again.
    if (!QJsonDocument::fromJson(data.toUtf8()).isObject()) {
        qCCritical(lcMap) << "writeMarkJson refused: not a JSON object";
        return false;
    }
    // The text is stored as it came and not written anew from the parsed object, which would sort
    // the members.
    return OwnerFile::write(path, data.toUtf8());
}

// A file that cannot be read gives an empty string, just like an empty marks file.
QString Map::readMarkJson(const QString &jsonUrl)
{
    QString text;
    readText(jsonUrl, &text);
    return text;
}

// Reads the points on a worker; markPointsRead() brings them with the returned ticket. An
// unreadable file, broken JSON and a missing list each give an empty list. A newer read does not
// cancel an older one, and the two may finish in either order, so receivers have to compare
// tickets.
int Map::startReadMarkPoints(const QString &jsonUrl)
{
    const int ticket = ++m_lastMarkRead;
    runOffGuiThread(this, [jsonUrl] {
        QString text;
        readText(jsonUrl, &text);
        const QJsonValue points = QJsonDocument::fromJson(text.toUtf8()).object().value(QStringLiteral("points"));
        return points.toArray().toVariantList();
    }, [this, ticket](const QVariantList &points) { emit markPointsRead(ticket, points); });
    return ticket;
}

// Reads the type without copying anything, but replaces m_cfg with the configuration it parsed.
// drawDisplayImage() takes its paths and walls from there, so this belongs before an import, not
// between an import and its drawing. After -1, m_cfg is unchanged.
int Map::getMapTypeBeforeInput(const QString &filePath)
{
    QString text;
    if (!readText(LocalFiles::canonicalFilePath(filePath), &text)) {
        qCCritical(lcMap) << "getMapTypeBeforeInput" << "Open file failed.";
        return -1;
    }
    init();
    parseMapJsonCfg(text);
    return m_cfg.mapType;
}

// Folders of media and exports

QString Map::oldMapTempDataDir()
{
    return m_mediaRoot;
}

QString Map::mapTempDataDir(const QString &mapName)
{
    if (!isComponent(mapName)) {
        qCCritical(lcMap) << "mapTempDataDir refused: not a map name";
        return QString();
    }
    const QString dir = m_mediaRoot + QLatin1Char('/') + mapName;
    // Made on each call, so a caller can store a file there at once.
    DataRoot::makePath(dir);
    return QDir::toNativeSeparators(dir);
}

QString Map::mapExportMediaPath(const QString &exportPath) const
{
    return LocalFiles::filePath(exportPath, QLatin1String(exportMediaName));
}

QString Map::mapTempDataFilePath(const QString &mapName, const QString &inputFile)
{
    const QString name = mediaFileName(inputFile);
    // The file name is checked before mapTempDataDir() is called, so a bad reference does not
    // leave a new folder behind. For the map Hall and a reference ending in a/b.png the result
    // ends in Hall/b.png.
    const QString dir = isComponent(name) ? mapTempDataDir(mapName) : QString();
    return dir.isEmpty() ? QString() : QDir::toNativeSeparators(dir + QLatin1Char('/') + name);
}

QString Map::mediaFileName(const QString &reference) const
{
    return QFileInfo(LocalFiles::canonicalFilePath(reference)).fileName();
}

QString Map::getLocalSaveMapJsonFile(const QString &jsonFile) const
{
    const QFileInfo info(jsonFile);
    // The base name ends at the first dot and the complete suffix starts after it, so ab.3.json
    // becomes ab_local.3.json. Import and export both find the local marks by this rule, and
    // copyName() allows for the added part.
    return info.path() + QLatin1Char('/') + info.baseName() + QStringLiteral("_local.") + info.completeSuffix();
}

QString Map::readMapJson(const QString &path)
{
    return readMarkJson(LocalFiles::canonicalFilePath(path));
}

QString Map::grapFilePath()
{
    // For a bitmap standing in as <digest>.1.png this gives <digest>.2.png, the number of a
    // display image, so a picture drawn there does not overwrite the bitmap. For a display image
    // already stored as <digest>.2.png it gives that same file.
    const QFileInfo info(m_cfg.beautify);
    return info.path() + QLatin1Char('/') + info.baseName() + QStringLiteral(".2.png");
}

QString Map::virtualRailStatus(const QString &jsonContent)
{
    return MapConfig::hasRail(jsonContent) ? QStringLiteral("rail") : QStringLiteral("no_rail");
}

// Export

QString Map::chooseExportFolder()
{
    // The last choice is where the dialog opens and also the only folder startExportMap() accepts.
    // Cancelling returns an empty string but leaves the earlier choice valid.
    const QString start = m_exportFolder.isEmpty()
                              ? QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)
                              : m_exportFolder;
    QFileDialog dialog(nullptr, tr("Select Export File Path"), start);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    m_exportFolder = dialog.selectedFiles().constFirst();
    return m_exportFolder;
}

// Makes the folder mapName in the chosen folder and fills it on a worker. mapExported() brings the
// ticket and a list: "success" with the export folder, its media folder and the media sources, or
// a failure word, to which "fail_exists" adds the folder in the way.
int Map::startExportMap(const QString &exportPath, const QString &mapName, const QString &mapCfg)
{
    // Drawings count on the same number, so an export and a drawing never share a ticket.
    const int ticket = ++m_lastTicket;
    const QString folder = LocalFiles::canonicalFilePath(exportPath);
    // Real paths are compared, so another spelling of the chosen folder, or a link to it, is
    // accepted too.
    const bool chosen = !m_exportFolder.isEmpty() && LocalFiles::realPath(folder) == LocalFiles::realPath(m_exportFolder)
                        && isComponent(mapName);
    if (!chosen)
        qCCritical(lcMap) << "exportMap refused: not the chosen export folder or not a map name";
    const QString dir = folder + QLatin1Char('/') + mapName;
    // The copies of a raw map of hundreds of MB stay off the GUI thread.
    const QString cfgPath = LocalFiles::canonicalFilePath(mapCfg);
    runOffGuiThread(this, [this, chosen, folder, dir, mapName, cfgPath] {
        if (!chosen)
            return QStringList {QStringLiteral("fail_export_path")};
        // An existing folder must stop the export here: the clean-up after a failure removes the
        // whole folder and would take its old content along.
        if (QFileInfo::exists(dir) || QFileInfo(dir).isSymLink())
            return QStringList {QStringLiteral("fail_exists"), dir};
        if (!QDir(folder).mkdir(mapName))
            return QStringList {QStringLiteral("fail_create")};
        const QStringList result = exportInto(dir, mapName, cfgPath);
        // This run made the folder itself, so a failed export can be removed whole.
        if (result.constFirst() != QLatin1String("success"))
            QDir(dir).removeRecursively();
        return result;
    }, [this, ticket, dir](const QStringList &result) {
        // Recorded before the signal goes out, so that a receiver can call removeExport() straight
        // away.
        if (result.constFirst() == QLatin1String("success"))
            m_exportsMade.insert(dir);
        emit mapExported(ticket, result);
    });
    return ticket;
}

// Copies the map's files under the map's name, then rewrites the local marks for their new place.
// The configuration is written at the end, because exportCopy() changes the names in cfg one after
// another to the exported ones. Nothing is cleaned up here on failure; startExportMap() removes
// the folder.
QStringList Map::exportInto(const QString &exportDir, const QString &mapName, const QString &cfgPath) const
{
    const auto fail = [](const char *word) {
        qCCritical(lcMap) << "exportMap" << word;
        return QStringList {QString::fromLatin1(word)};
    };
    // A folder startExportMap() has just made in the chosen one.
    if (!QDir(exportDir).mkdir(QLatin1String(exportMediaName)))
        return fail("fail_create");
    const QFileInfo cfgInfo(cfgPath);
    QString text;
    if (LocalFiles::realPath(cfgInfo.absolutePath()) != LocalFiles::realPath(m_mapsDir)
        || !isFileIn(m_mapsDir, cfgInfo.fileName()) || !readText(m_mapsDir + QLatin1Char('/') + cfgInfo.fileName(), &text))
        return fail("fail_cfg");
    MapConfig cfg = MapConfig::parse(text);
    if (!cfg.isObject)
        return fail("fail_cfg");

    // Each copy goes out as the map's name and the copy's complete suffix.
    const auto exportCopy = [&](QString *name, const QString &localName = QString()) {
        // For the map Hall, <digest>.1.png becomes Hall.1.png and <digest>.3.json becomes
        // Hall.3.json, with Hall_local.3.json beside it. The number kept in the suffix prevents
        // the files from overwriting each other.
        const QString exported = mapName + QLatin1Char('.') + QFileInfo(*name).completeSuffix();
        if (!isFileIn(m_mapsDir, *name)
            || !OwnerFile::copy(m_mapsDir + QLatin1Char('/') + *name, exportDir + QLatin1Char('/') + exported))
            return false;
        if (!localName.isEmpty()
            && !OwnerFile::copy(m_mapsDir + QLatin1Char('/') + localName,
                                getLocalSaveMapJsonFile(exportDir + QLatin1Char('/') + exported)))
            return false;
        *name = exported;
        return true;
    };
    if (!exportCopy(&cfg.bmp))
        return fail("fail_bmp");
    // If the bitmap stands in for the display image, both name the same copy; it is written again
    // under the same name with the same content.
    if (!exportCopy(&cfg.beautify))
        return fail("fail_beautify");
    // Derived before exportCopy() changes cfg.data, because the local file in the maps folder
    // carries the digest and not the map's name.
    const QString localName = QFileInfo(getLocalSaveMapJsonFile(cfg.data)).fileName();
    QString localText;
    if (!isFileIn(m_mapsDir, localName) || !readText(m_mapsDir + QLatin1Char('/') + localName, &localText)
        || !exportCopy(&cfg.data, localName))
        return fail("fail_json");
    if (!exportCopy(&cfg.original))
        return fail("fail_original");

    // The local marks point to the export's media folder; their sources lie
    // in the map's media folder or, for maps of earlier versions, the media root.
    QJsonObject marks;
    if (!parseMarks(localText, &marks))
        return fail("fail_json");
    const QString mediaDir = exportDir + QLatin1Char('/') + QLatin1String(exportMediaName);
    const QString mapMedia = m_mediaRoot + QLatin1Char('/') + mapName;
    QStringList sources;
    const bool mediaFound = walkMedia(marks, [&](QString &ref) {
        const QString name = mediaFileName(ref);
        // If both folders hold a file of this name, the one in the map's own folder is taken.
        const QString dir = isFileIn(mapMedia, name) ? mapMedia : m_mediaRoot;
        if (!isFileIn(dir, name))
            return false;
        // Several points may use the same file: it is listed once, while each reference to it is
        // rewritten.
        if (!sources.contains(dir + QLatin1Char('/') + name))
            sources << dir + QLatin1Char('/') + name;
        // The reference already names the place in the export, but the file is not copied here;
        // its source is handed back in the result.
        ref = LocalFiles::localUrlFilePath(mediaDir + QLatin1Char('/') + name);
        return true;
    });
    if (!mediaFound)
        return fail("fail_media");

    const QString cfgTarget = exportDir + QLatin1Char('/') + mapName + QLatin1Char('.') + cfgInfo.completeSuffix();
    // cfg.data is the exported name by now, so this is the local copy exportCopy() made, still
    // with its old references. The write below replaces it with the rewritten marks; an empty file
    // stays empty instead of becoming "{}".
    const QString localTarget = getLocalSaveMapJsonFile(exportDir + QLatin1Char('/') + cfg.data);
    if (!OwnerFile::write(cfgTarget, cfg.toCopyText())
        || !OwnerFile::write(localTarget, localText.isEmpty() ? QByteArray() : marksText(marks)))
        return fail("fail_write");
    // The media sources start at index 3; there are none when the marks name no media.
    return QStringList {QStringLiteral("success"), exportDir, mediaDir} + sources;
}

// Deletes only a folder that startExportMap() recorded during this run, given exactly as
// mapExported() reported it. The entry is taken out by the test itself, so a second call is
// refused even if the first could not delete everything.
bool Map::removeExport(const QString &exportDir)
{
    if (!m_exportsMade.remove(exportDir)) {
        qCCritical(lcMap) << "removeExport refused: not an export of this run";
        return false;
    }
    return QDir(exportDir).removeRecursively();
}
