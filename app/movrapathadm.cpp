/*
 * Knows where each kind of application data lies below one root, the platform's configuration
 * folder for the application. The constructor makes the fixed folders once, and their getters
 * merely join strings. Folders for a single item are made when they are asked for. Names given by
 * callers pass isPlainName before they become part of a path, and a refused name gives an empty
 * string, which callers have to check for.
 */
#include "movrapathadm.h"

#include "qmovractrlapp.h"

#include <QDir>
#include <QLoggingCategory>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcPath, "movra.path")

namespace {
const char typicalSetting[] = "/TypicalSetting";

QString versionDirName()
{
    const QStringList parts = QMovraCtrlApp::getAppVersion().split(QLatin1Char('.'));
    QString name;
    for (int i = 0; i < 3 && i < parts.size(); ++i) {
        if (!name.isEmpty())
            name += QLatin1Char('-');
        name += parts.at(i);
    }
    qCDebug(lcPath) << "versionDirName" << name << parts;
    return name;
}
}

MovraPathAdm *MovraPathAdm::getInstance()
{
    // Made at the first call and never deleted. The root is fixed then, and it depends on the
    // application's name, so the first call has to come after that name is set.
    static MovraPathAdm *instance = new MovraPathAdm;
    return instance;
}

MovraPathAdm::MovraPathAdm()
    : m_root(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
    , m_versionDirName(versionDirName())
{
    // The getters need m_root and m_versionDirName, both set by now. mkpath makes missing parents
    // too and accepts folders that exist.
    QDir dir;
    for (const QString &path : {m_root, getPrivateDir(), getDirDatabase(), getDirEditor(), getDirLog(),
                                getDirTempData(), getDirTypicalSetting(), getDirWelcomeMedia(),
                                getDirAdvertise(), getDirTimer()})
        dir.mkpath(path);
}

// Keeps a name to one path component, so what is joined from it lies directly in the intended
// folder: "summer" passes, "a/b" and ".." do not. A null character would end the path early in
// system calls.
bool MovraPathAdm::isPlainName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
           && !name.contains(QChar(0));
}

QString MovraPathAdm::getPrivateDir() const { return m_root + QStringLiteral("/private/") + m_versionDirName; }
QString MovraPathAdm::getDirDatabase() const { return m_root + QStringLiteral("/Databases"); }
QString MovraPathAdm::getDirEditor() const { return getPrivateDir() + QStringLiteral("/editor"); }
QString MovraPathAdm::getDirLog() const { return m_root + QStringLiteral("/Log"); }
QString MovraPathAdm::getDirTempData() const { return m_root + QStringLiteral("/TempData"); }
QString MovraPathAdm::getDirTypicalSetting() const { return m_root + QLatin1String(typicalSetting); }
QString MovraPathAdm::getDirWelcomeMedia() const { return getDirTypicalSetting() + QStringLiteral("/GreetMedia"); }
QString MovraPathAdm::getDirAdvertise() const { return getDirTypicalSetting() + QStringLiteral("/Advertise"); }
QString MovraPathAdm::getDirTimer() const { return getDirTypicalSetting() + QStringLiteral("/TimerMedia"); }

// Asking for an item's folder creates it, so the getters built on this are not mere lookups. The
// path is returned even when mkpath fails.
QString MovraPathAdm::itemDir(const QString &path) const
{
    QDir().mkpath(path);
    return path;
}

QString MovraPathAdm::getDirAdvertiseMedia(const QString &adName) const
{
    if (!isPlainName(adName))
        return QString();
    return itemDir(getDirAdvertise() + QLatin1Char('/') + adName);
}

QString MovraPathAdm::getDirTimerMedia(const QString &timerId) const
{
    if (!isPlainName(timerId))
        return QString();
    return itemDir(getDirTimer() + QLatin1Char('/') + timerId);
}

QString MovraPathAdm::getDirTalkMedia(const QString &type, const QString &talkName) const
{
    if (!isPlainName(type))
        return QString();
    const QString typeDir = getDirTypicalSetting() + QStringLiteral("/LocalTalk/") + type;
    // An empty name means the whole folder of media fetched from robots, which
    // is cleared at quit; the operator's own media are only reached by name.
    if (talkName.isEmpty() && type == QLatin1String("fromRobot"))
        return itemDir(typeDir);
    // Stops an empty name for the other types as well, since isPlainName refuses it.
    if (!isPlainName(talkName))
        return QString();
    return itemDir(typeDir + QLatin1Char('/') + talkName);
}

QString MovraPathAdm::packagePath(const QString &dir, const QString &name) const
{
    if (!isPlainName(name))
        return QString();
    return QDir::toNativeSeparators(dir + QLatin1Char('/') + name + QStringLiteral(".json"));
}

QString MovraPathAdm::greetJsonFilePath(const QString &name) const { return packagePath(getDirWelcomeMedia(), name); }
QString MovraPathAdm::adJsonFilePath(const QString &name) const { return packagePath(getDirAdvertise(), name); }
QString MovraPathAdm::timerJsonFilePath(const QString &name) const { return packagePath(getDirTimer(), name); }

// Talk files lie in LocalTalk itself, next to the type folders. That folder is not among those
// made at start; getDirTalkMedia makes it along with a type's folder.
QString MovraPathAdm::talkJsonFilePath(const QString &name) const
{
    if (!isPlainName(name))
        return QString();
    return getDirTypicalSetting() + QStringLiteral("/LocalTalk/") + name + QStringLiteral(".json");
}

QString MovraPathAdm::downloadMapJsonFilePath() const
{
    return QDir::toNativeSeparators(getDirTempData() + QStringLiteral("/downloadMap.json"));
}

QString MovraPathAdm::filePath(const QString &path, const QString &name) const
{
    return QMovraCtrlApp::filePath(path, name);
}

bool MovraPathAdm::removeDir(const QString &path) const
{
    // A folder that is already gone counts as removed.
    if (!QDir(path).exists())
        return true;
    // QDir takes an empty path for the current directory, which exists, so the empty path gets
    // this far and has to be refused here.
    if (path.isEmpty() || !QMovraCtrlApp::isInDataRoot(path)) {
        qCCritical(lcPath) << "removeDir refused: path outside the data root";
        return false;
    }
    // Goes on past entries it cannot delete, so false can mean that part of the folder is gone.
    return QDir(path).removeRecursively();
}
