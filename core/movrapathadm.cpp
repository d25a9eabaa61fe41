/*
 * Turns item names into paths below the data root and makes the folders they need. The fixed
 * folders are created once, when getInstance() first builds the object, while itemDir() creates a
 * per-item folder each time it is asked for. Item names are checked with isPlainName() before they
 * are joined to a folder, and a refusal shows as an empty path, which callers must test for.
 * Deletion goes through removeDir(), which asks DataRoot first.
 */
#include "movrapathadm.h"

#include "dataroot.h"
#include "localfiles.h"

#include <QDir>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcPath, "movra.path")

MovraPathAdm *MovraPathAdm::getInstance()
{
    static MovraPathAdm *instance = new MovraPathAdm;
    return instance;
}

MovraPathAdm::MovraPathAdm()
{
    for (const QString &path : {g_writableLocation, getPrivateDir(), getDirDatabase(), getDirEditor(), getDirLog(),
                                getDirTempData(), getDirTypicalSetting(), getDirWelcomeMedia(),
                                getDirAdvertise(), getDirTimer()})
        DataRoot::makePath(path);
}

bool MovraPathAdm::isPlainName(const QString &name)
{
    // The backslash is refused on every platform, so an accepted name is one component on Windows
    // too. A NUL would end the path early in the system's C calls. "a..b" passes, as only the
    // whole names "." and ".." have a special meaning.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
           && !name.contains(QChar(0));
}

QString MovraPathAdm::getPrivateDir() const { return DataRoot::privateDir(); }
QString MovraPathAdm::getDirDatabase() const { return DataRoot::databases(); }
QString MovraPathAdm::getDirEditor() const { return DataRoot::versionEditor(); }
QString MovraPathAdm::getDirLog() const { return DataRoot::log(); }
QString MovraPathAdm::getDirTempData() const { return DataRoot::tempData(); }
QString MovraPathAdm::getDirTypicalSetting() const { return DataRoot::typicalSetting(); }
QString MovraPathAdm::getDirWelcomeMedia() const { return under(getDirTypicalSetting(), "GreetMedia"); }
QString MovraPathAdm::getDirAdvertise() const { return under(getDirTypicalSetting(), "Advertise"); }
QString MovraPathAdm::getDirTimer() const { return under(getDirTypicalSetting(), "TimerMedia"); }

QString MovraPathAdm::under(const QString &dir, const char *name)
{
    // No data root, no folders: never a path below "/".
    return dir.isEmpty() ? QString() : dir + QLatin1Char('/') + QLatin1String(name);
}

QString MovraPathAdm::itemDir(const QString &path) const
{
    // Callers join folder and name before this test, so an empty folder and "spring" have already
    // become "/spring"; stopping here keeps such a path from being created.
    if (g_writableLocation.isEmpty())
        return QString();
    DataRoot::makePath(path);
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
    const QString typeDir = DataRoot::localTalk() + QLatin1Char('/') + type;
    // An empty name means the whole folder of media fetched from robots, which
    // is cleared at quit; the operator's own media are only reached by name.
    if (talkName.isEmpty() && type == QLatin1String("fromRobot"))
        return itemDir(typeDir);
    // An empty name for a type other than "fromRobot" ends here too, so the whole folder of such a
    // type is not handed out.
    if (!isPlainName(talkName))
        return QString();
    return itemDir(typeDir + QLatin1Char('/') + talkName);
}

QString MovraPathAdm::packagePath(const QString &dir, const QString &name) const
{
    if (!isPlainName(name) || dir.isEmpty())
        return QString();
    return QDir::toNativeSeparators(dir + QLatin1Char('/') + name + QStringLiteral(".json"));
}

QString MovraPathAdm::greetJsonFilePath(const QString &name) const { return packagePath(getDirWelcomeMedia(), name); }
QString MovraPathAdm::adJsonFilePath(const QString &name) const { return packagePath(getDirAdvertise(), name); }
QString MovraPathAdm::timerJsonFilePath(const QString &name) const { return packagePath(getDirTimer(), name); }

QString MovraPathAdm::talkJsonFilePath(const QString &name) const
{
    // The folder is made on demand: nothing else may have needed it before the first sync.
    if (!isPlainName(name) || g_writableLocation.isEmpty())
        return QString();
    // The name is appended to whatever itemDir() returns, so the root is tested above: an empty
    // result would otherwise become "/name.json".
    return itemDir(DataRoot::localTalk()) + QLatin1Char('/') + name + QStringLiteral(".json");
}

QString MovraPathAdm::downloadMapJsonFilePath() const
{
    return QDir::toNativeSeparators(getDirTempData() + QStringLiteral("/downloadMap.json"));
}

QString MovraPathAdm::filePath(const QString &path, const QString &name) const
{
    return LocalFiles::filePath(path, name);
}

bool MovraPathAdm::removeDir(const QString &path) const
{
    // A missing folder counts as removed, so calling twice succeeds.
    if (!QDir(path).exists())
        return true;
    if (!DataRoot::allowsChange(path)) {
        qCCritical(lcPath) << "removeDir refused: path outside the data root";
        return false;
    }
    // False can mean a partly emptied folder: Qt goes on past entries it cannot delete.
    return QDir(path).removeRecursively();
}
