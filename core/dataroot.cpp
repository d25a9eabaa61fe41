#include "dataroot.h"

#include "installationsettings.h"
#include "movraversion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QStringList>

Q_LOGGING_CATEGORY(lcDataRoot, "movra.dataroot")

namespace {
QString s_root;

const QFileDevice::Permissions ownerOnlyDir =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
    | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;

bool isStrictlyInside(const QString &path, const QString &dir)
{
    return !dir.isEmpty() && path.startsWith(dir == QLatin1String("/") ? dir : dir + QLatin1Char('/'))
           && path.size() > dir.size() + 1;
}
}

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
    for (QString dir = QDir::cleanPath(path); dir == root || isStrictlyInside(dir, root);
         dir = QFileInfo(dir).path()) {
        if (!QFile::setPermissions(dir, ownerOnlyDir))
            qCWarning(lcDataRoot) << "makePath: cannot make a folder owner-only";
        if (dir == root)
            break;
    }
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
QString DataRoot::typicalSetting() { return folder(QStringLiteral("TypicalSetting")); }
QString DataRoot::localTalk() { return folder(QStringLiteral("TypicalSetting/LocalTalk")); }
QString DataRoot::privateDir() { return folder(QStringLiteral("private/") + versionDirName()); }
QString DataRoot::versionEditor() { return folder(QStringLiteral("private/") + versionDirName() + QStringLiteral("/editor")); }

QString DataRoot::versionDirName()
{
    static const QString name = [] {
        const QStringList parts = QString::fromLatin1(movraAppVersion).split(QLatin1Char('.'));
        QString joined;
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

QString DataRoot::realPath(const QString &localPath)
{
    QString path = QDir::fromNativeSeparators(localPath);
    if (!QFileInfo(path).isAbsolute())
        return QString();
    QStringList rest;
    for (;;) {
        while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
            path.chop(1);
        const QFileInfo info(path);
        if (info.exists())
            break;
        // A dangling link: what it would create lies wherever the link points.
        if (info.isSymLink())
            return QString();
        const int slash = path.lastIndexOf(QLatin1Char('/'));
        const QString name = path.mid(slash + 1);
        // Below a missing folder the kernel resolves nothing; a ".." there is a trick.
        if (slash < 0 || name == QLatin1String(".") || name == QLatin1String(".."))
            return QString();
        if (!name.isEmpty())
            rest.prepend(name);
        path = slash == 0 ? QStringLiteral("/") : path.left(slash);
    }
    // realpath(3): "link/.." is the link target's parent, as the kernel sees it.
    const QString existing = QFileInfo(path).canonicalFilePath();
    if (existing.isEmpty())
        return QString();
    if (rest.isEmpty())
        return existing;
    return (existing == QLatin1String("/") ? QString() : existing) + QLatin1Char('/') + rest.join(QLatin1Char('/'));
}

bool DataRoot::allowsChange(const QString &localPath)
{
    if (s_root.isEmpty() || localPath.isEmpty())
        return false;
    // The last component is used as it is: a link there would be followed on
    // writing and could point anywhere.
    if (QFileInfo(localPath).isSymLink())
        return false;
    const QString root = realPath(s_root);
    const QString target = realPath(localPath);
    if (target.isEmpty() || !isStrictlyInside(target, root))
        return false;
    const QString settings = realPath(InstallationSettings::getInstance()->filePath());
    return settings.isEmpty() || (target != settings && !isStrictlyInside(settings, target));
}
