#pragma once

#include <QMutex>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QVariantList>

#include <memory>

#include "mapconfig.h"

// The native side of the map pages, published as movraMap: imports map
// packages into the maps folder of the data root, reads and writes a map's
// configuration and marks files, names the folders of its media and exports a
// map into a folder that the operator picked. GUI thread only; the import of
// startInputMap(), the export of startExportMap() and the drawing of the
// display image run on worker threads, and a signal tells each one's end.
//
// Everything a package names must be one path component inside the package
// (or its media folder); the import refuses the rest with its failure words:
// "fail_input_map", "fail_original", "fail_bmp", "fail_json", and
// "fail_same_map" when a map with the same package digest exists already;
// ["fail_copy", reason] when the data root would not take a copy.
//
// An import is all or nothing, also across a crash: inputMap() gathers the
// copies in a staging folder (their paths in its result are where they will
// be), the page draws its display image there and registers the map in the
// transaction that calls commitImport(), which moves them into the maps
// folder. At start the page hands removeUnregisteredCopies() the files its
// rows name; staged left-overs and unnamed copies go.
//
// drawDisplayImage() draws the picture imageFile (the import checked that it
// has its declared size) with the virtual paths and walls of the imported
// configuration over it, off the GUI thread, and saves it as PNG to target,
// a file of the staged import.
// It answers the attempt's ticket; displayImageDrawn(ticket, ok) follows once,
// later, false when the picture does not load or the drawing is not saved.
// An attempt whose import is given up (discardImport(), the next inputMap(),
// the next drawing) saves nothing.
class Map : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString      mapName         READ getMapName         WRITE setMapName)
    Q_PROPERTY(int          mapType         READ getMapType         WRITE setMapType)
    Q_PROPERTY(uint         modifiedTime    READ getModifiedTime    WRITE setModifiedTime)
    Q_PROPERTY(QString      mapOriginal     READ getMapOriginal     WRITE setMapOriginal)
    Q_PROPERTY(QString      mapOriginalUrl  READ getMapOriginalUrl  WRITE setMapOriginalUrl)
    Q_PROPERTY(QString      mapBmp          READ getMapBmp          WRITE setMapBmp)
    Q_PROPERTY(QString      mapBmpUrl       READ getMapBmpUrl       WRITE setMapBmpUrl)
    Q_PROPERTY(double       mapResolution   READ getMapResolution   WRITE setMapResolution)
    Q_PROPERTY(int          mapBmpW         READ getMapBmpW         WRITE setMapBmpW)
    Q_PROPERTY(int          mapBmpH         READ getMapBmpH         WRITE setMapBmpH)
    Q_PROPERTY(double       mapBmpX         READ getMapBmpX         WRITE setMapBmpX)
    Q_PROPERTY(double       mapBmpY         READ getMapBmpY         WRITE setMapBmpY)
    Q_PROPERTY(QString      mapBeautify     READ getMapBeautify     WRITE setMapBeautify)
    Q_PROPERTY(int          mapBeautifyW    READ getMapBeautifyW    WRITE setMapBeautifyW)
    Q_PROPERTY(int          mapBeautifyH    READ getMapBeautifyH    WRITE setMapBeautifyH)
    Q_PROPERTY(QString      mapBeautifyUrl  READ getMapBeautifyUrl  WRITE setMapBeautifyUrl)
    Q_PROPERTY(QString      mapJson         READ getMapJson         WRITE setMapJson)
    Q_PROPERTY(QString      mapJsonURL      READ getMapJsonURL      WRITE setMapJsonURL)
    Q_PROPERTY(QString      mapCfg          READ getMapCfg          WRITE setMapCfg)
    Q_PROPERTY(QVariantList mapVirtualPath  READ getMapVirtualPath  WRITE setMapVirtualPath)
    Q_PROPERTY(QVariantList mapVirtualWall  READ getMapVirtualWall  WRITE setMapVirtualWall)

public:
    static Map *getInstance();

    // Import, removal and the map's files
    Q_INVOKABLE QStringList inputMap(const QString &mapName, const QString &filePath);
    // The same import on a worker: a ticket now, mapInput(ticket, result)
    // later with inputMap()'s result, the properties set as inputMap() sets
    // them. Only the import started last answers.
    Q_INVOKABLE int startInputMap(const QString &mapName, const QString &filePath);
    Q_INVOKABLE bool removeMap(const QString &mapName, const QStringList &files);
    Q_INVOKABLE bool writeMarkJson(const QString &jsonUrl, const QString &data);
    Q_INVOKABLE QString readMarkJson(const QString &jsonUrl);
    // The `points` of a marks file, read and parsed on a worker (a robot's
    // file is up to the download's bound): a ticket now, markPointsRead(ticket,
    // points) later; no points when the file is missing or not a marks file.
    Q_INVOKABLE int startReadMarkPoints(const QString &jsonUrl);
    Q_INVOKABLE int getMapTypeBeforeInput(const QString &filePath);

    // The staged import: where a copy of the result lies until the commit,
    // the move into the maps folder (["success"] or ["fail_copy", reason]),
    // and its removal.
    Q_INVOKABLE QString stagedFile(const QString &mapsFile) const;
    Q_INVOKABLE QStringList commitImport();
    Q_INVOKABLE void discardImport();
    Q_INVOKABLE void removeUnregisteredCopies(const QStringList &registered);
    Q_INVOKABLE int drawDisplayImage(const QString &imageFile, const QString &target);

    // Folders of media and exports
    Q_INVOKABLE QString oldMapTempDataDir();
    Q_INVOKABLE QString mapTempDataDir(const QString &mapName);
    Q_INVOKABLE QString mapExportMediaPath(const QString &exportPath) const;
    Q_INVOKABLE QString mapTempDataFilePath(const QString &mapName, const QString &inputFile);
    // The file name a media reference of a marks file names, whatever its
    // form (a path, the application's file URL, a percent-encoded one): the
    // one rule of the package check, the media import and the export.
    Q_INVOKABLE QString mediaFileName(const QString &reference) const;
    Q_INVOKABLE QString getLocalSaveMapJsonFile(const QString &jsonFile) const;
    Q_INVOKABLE QString readMapJson(const QString &path);
    Q_INVOKABLE QString grapFilePath();
    Q_INVOKABLE QString virtualRailStatus(const QString &jsonContent);

    // Export. Only the folder picked in chooseExportFolder() (empty when the
    // operator cancelled) is written; startExportMap() copies the map's files
    // there on a worker: a ticket now, mapExported(ticket, result) later with
    // ["success", export folder, its media folder, media sources...] for the
    // file copier, or [failure word] having removed what it made;
    // removeExport() takes back a folder that an export made.
    Q_INVOKABLE QString chooseExportFolder();
    Q_INVOKABLE int startExportMap(const QString &exportPath, const QString &mapName, const QString &mapCfg);
    Q_INVOKABLE bool removeExport(const QString &exportDir);

    void init();
    void parseMapJsonCfg(const QString &text);

    QString getMapName() const { return m_mapName; }
    void setMapName(const QString &v) { m_mapName = v; }
    int getMapType() const { return m_cfg.mapType; }
    void setMapType(int v) { m_cfg.mapType = v; }
    uint getModifiedTime() const { return m_cfg.modifiedTime; }
    void setModifiedTime(uint v) { m_cfg.modifiedTime = v; }
    QString getMapOriginal() const { return m_cfg.original; }
    void setMapOriginal(const QString &v) { m_cfg.original = v; }
    QString getMapOriginalUrl() const { return m_mapOriginalUrl; }
    void setMapOriginalUrl(const QString &v) { m_mapOriginalUrl = v; }
    QString getMapBmp() const { return m_cfg.bmp; }
    void setMapBmp(const QString &v) { m_cfg.bmp = v; }
    QString getMapBmpUrl() const { return m_mapBmpUrl; }
    void setMapBmpUrl(const QString &v) { m_mapBmpUrl = v; }
    double getMapResolution() const { return m_cfg.resolution; }
    void setMapResolution(double v) { m_cfg.resolution = v; }
    int getMapBmpW() const { return m_cfg.bmpW; }
    void setMapBmpW(int v) { m_cfg.bmpW = v; }
    int getMapBmpH() const { return m_cfg.bmpH; }
    void setMapBmpH(int v) { m_cfg.bmpH = v; }
    double getMapBmpX() const { return m_cfg.bmpX; }
    void setMapBmpX(double v) { m_cfg.bmpX = v; }
    double getMapBmpY() const { return m_cfg.bmpY; }
    void setMapBmpY(double v) { m_cfg.bmpY = v; }
    QString getMapBeautify() const { return m_cfg.beautify; }
    void setMapBeautify(const QString &v) { m_cfg.beautify = v; }
    int getMapBeautifyW() const { return m_cfg.beautifyW; }
    void setMapBeautifyW(int v) { m_cfg.beautifyW = v; }
    int getMapBeautifyH() const { return m_cfg.beautifyH; }
    void setMapBeautifyH(int v) { m_cfg.beautifyH = v; }
    QString getMapBeautifyUrl() const { return m_mapBeautifyUrl; }
    void setMapBeautifyUrl(const QString &v) { m_mapBeautifyUrl = v; }
    QString getMapJson() const { return m_cfg.data; }
    void setMapJson(const QString &v) { m_cfg.data = v; }
    QString getMapJsonURL() const { return m_mapJsonURL; }
    void setMapJsonURL(const QString &v) { m_mapJsonURL = v; }
    QString getMapCfg() const { return m_mapCfg; }
    void setMapCfg(const QString &v) { m_mapCfg = v; }
    QVariantList getMapVirtualPath() const { return m_cfg.virtualPath; }
    void setMapVirtualPath(const QVariantList &v) { m_cfg.virtualPath = v; }
    QVariantList getMapVirtualWall() const { return m_cfg.virtualWall; }
    void setMapVirtualWall(const QVariantList &v) { m_cfg.virtualWall = v; }

signals:
    void displayImageDrawn(int ticket, bool ok);
    void mapInput(int ticket, const QStringList &result);
    void markPointsRead(int ticket, const QVariantList &points);
    void mapExported(int ticket, const QStringList &result);

private:
    struct DrawingGate;
    // What an import sets besides its result: the properties it describes.
    struct Imported {
        MapConfig cfg;
        QString   originalUrl;
        QString   bmpUrl;
        QString   beautifyUrl;
        QString   jsonUrl;
        QString   mapCfg;
    };

    Map();

    // Reads only constant members: runs on a worker too.
    QStringList importInto(const QString &mapName, const QString &cfgFile, Imported &out) const;
    void takeImport(const QStringList &result, const Imported &imported);
    // Reads only constant members: runs on a worker.
    QStringList exportInto(const QString &exportDir, const QString &mapName, const QString &cfgPath) const;

    static Map  *m_map;
    static QMutex mutex;

    const QString m_mapsDir;
    const QString m_mediaRoot;
    const QString m_stagingDir;
    QString       m_stagedDigest;   // of the import waiting for its commit
    QString       m_exportFolder;   // the folder the operator picked last
    QSet<QString> m_exportsMade;    // folders the exports made in it
    int           m_lastTicket = 0;      // of drawings and exports
    int           m_lastMarkRead = 0;    // ticket of the last marks file read
    int           m_lastImport = 0;      // ticket of the import started last
    const std::shared_ptr<DrawingGate> m_drawingGate;   // shared with the drawings under way

    MapConfig m_cfg;                // the configuration values, or the copies after an import
    QString   m_mapName;
    QString   m_mapOriginalUrl;
    QString   m_mapBmpUrl;
    QString   m_mapBeautifyUrl;
    QString   m_mapJsonURL;
    QString   m_mapCfg;
};
