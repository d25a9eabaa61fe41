/*
 * Builds the folder paths from one stored root and decides which paths may be written or removed.
 * setLocation must run first: until then folder() gives empty paths, makePath turns those down and
 * allowsChange answers false. makePath creates folders and closes them to other users, while
 * allowsChange and allowsChangeIn only compare paths that LocalFiles::realPath has resolved.
 */
#include "dataroot.h"

#include "installationsettings.h"
#include "localfiles.h"
#include "movraversion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcDataRoot, "movra.dataroot")

namespace {
QString s_root;

const QFileDevice::Permissions ownerOnlyDir =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
    | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;

// The slash added to dir keeps siblings out: "/a/bc" does not lie in "/a/b". The size test also
// turns down "/a/b/", which names dir itself.
bool isStrictlyInside(const QString &path, const QString &dir)
{
    return !dir.isEmpty() && path.startsWith(dir == QLatin1String("/") ? dir : dir + QLatin1Char('/'))
           && path.size() > dir.size() + 1;
}
}

// A const reference to s_root: other code sees each new value at once but cannot assign through
// it.
const QString &g_writableLocation = s_root;

QString DataRoot::standardLocation()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

void DataRoot::setLocation(const QString &root)
{
    s_root = root;
}

void DataRoot::createStartFolders()
{
    for (const QString &dir : {s_root, databases(), userEditor(), log(), tempData()})
        makePath(dir);
}

bool DataRoot::makePath(const QString &path)
{
    if (path.isEmpty() || !QDir().mkpath(path))
        return false;
    // Earlier versions made these folders under the umask, readable by all.
    const QString root = QDir::cleanPath(s_root);
    // Climbs from the new folder to the root, so parents that mkpath made on the way are closed
    // too. A path outside the root fails the condition at once: it is created, but its permissions
    // stay as they are.
    for (QString dir = QDir::cleanPath(path); dir == root || isStrictlyInside(dir, root);
         dir = QFileInfo(dir).path()) {
        if (!QFile::setPermissions(dir, ownerOnlyDir))
            qCWarning(lcDataRoot) << "makePath: cannot make a folder owner-only";
        if (dir == root)
            break;
    }
    // Success means that the folder exists; a failed permission change is only logged.
    return true;
}

QString DataRoot::folder(const QString &relative)
{
    return s_root.isEmpty() ? QString() : s_root + QLatin1Char('/') + relative;
}

QString DataRoot::databases() { return folder(QStringLiteral("Databases")); }
QString DataRoot::userEditor() { return folder(QStringLiteral("editor")); }
QString DataRoot::log() { return folder(QStringLiteral("Log")); }
QString DataRoot::tempData() { return folder(QStringLiteral("TempData")); }
QString DataRoot::maps() { return folder(QStringLiteral("maps")); }
QString DataRoot::mapMedia() { return folder(QStringLiteral("maps/tempData")); }
QString DataRoot::mapStaging() { return folder(QStringLiteral("mapImport")); }
QString DataRoot::typicalSetting() { return folder(QStringLiteral("TypicalSetting")); }
QString DataRoot::localTalk() { return folder(QStringLiteral("TypicalSetting/LocalTalk")); }
QString DataRoot::privateDir() { return folder(QStringLiteral("private/") + versionDirName()); }
QString DataRoot::versionEditor() { return folder(QStringLiteral("private/") + versionDirName() + QStringLiteral("/editor")); }

QString DataRoot::versionDirName()
{
    static const QString name = [] {
        const QStringList parts = QString::fromLatin1(movraAppVersion).split(QLatin1Char('.'));
        QString joined;
        // Takes at most three parts: "Core.1.4.20180719.21" splits into five, and "Core", "1" and
        // "4" are joined. A shorter version gives a shorter name.
        for (int i = 0; i < 3 && i < parts.size(); ++i) {
            if (!joined.isEmpty())
                joined += QLatin1Char('-');
            joined += parts.at(i);
        }
        qCDebug(lcDataRoot) << "versionDirName" << joined << parts;
        return joined;
    }();
    return name;
}

bool DataRoot::allowsChange(const QString &localPath)
{
    if (s_root.isEmpty() || localPath.isEmpty())
        return false;
    // The last component is used as it is: a link there would be followed on
    // writing and could point anywhere.
    if (QFileInfo(localPath).isSymLink())
        return false;
    // Both sides are resolved before they are compared; otherwise a root reached through a link
    // would not be a prefix of its own files.
    const QString root = LocalFiles::realPath(s_root);
    const QString target = LocalFiles::realPath(localPath);
    if (target.isEmpty() || !isStrictlyInside(target, root))
        return false;
    const QString settings = LocalFiles::realPath(InstallationSettings::getInstance()->filePath());
    // Changing a folder takes its contents along, hence the second test: with settings in
    // /r/conf/s.ini, both that file and /r/conf are refused, while /r/maps passes.
    return settings.isEmpty() || (target != settings && !isStrictlyInside(settings, target));
}

bool DataRoot::allowsChangeIn(const QString &localPath, const QString &dir)
{
    // Compares the resolved parent of localPath with dir, so an entry one level deeper, such as
    // dir/sub/x, is refused although allowsChange alone would accept it.
    const QString parent = LocalFiles::realPath(dir);
    return !parent.isEmpty() && allowsChange(localPath)
           && LocalFiles::realPath(QFileInfo(localPath).absolutePath()) == parent;
}
