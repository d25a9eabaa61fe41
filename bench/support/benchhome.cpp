/*
 * Lays out a throwaway home on disk, then points environment variables of this process at it. The
 * caller must keep `home` alive while the paths are in use, since QTemporaryDir by default deletes
 * the tree with itself.
 */
#include "benchhome.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QUuid>

namespace {

QString hex32()
{
    // Id128 leaves out braces and hyphens, so 32 hex digits remain.
    return QUuid::createUuid().toString(QUuid::Id128);
}

} // namespace

bool prepareBenchHome(const QTemporaryDir &home, const QMap<QString, QString> &extra)
{
    if (!home.isValid())
        return false;
    for (const char *dir : {"config", "data", "runtime"})
        QDir(home.path()).mkpath(QString::fromLatin1(dir));
    // mkpath leaves the mode to the umask, but a runtime directory must be open to its owner
    // alone.
    QFile::setPermissions(home.filePath(QStringLiteral("runtime")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.filePath(QStringLiteral("runtime"))));
    const QString settingsPath = home.filePath(QStringLiteral("installation.ini"));
    {
        // The inner scope ends before the permissions are set: the destructor writes pending
        // values, so the file exists by then.
        QSettings settings(settingsPath, QSettings::IniFormat);
        settings.setValue(QStringLiteral("messaging/backend"), QStringLiteral("loopback"));
        settings.setValue(QStringLiteral("messaging/host"), QStringLiteral("movra-qml-tests"));
        settings.setValue(QStringLiteral("network/reachabilityHost"), QStringLiteral("localhost"));
        settings.setValue(QStringLiteral("media/appId"), hex32());
        settings.setValue(QStringLiteral("media/appCertificate"), hex32());
        // Written last, so an `extra` entry for media/appId replaces the generated one.
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            settings.setValue(it.key(), it.value());
    }
    QFile::setPermissions(settingsPath, QFile::ReadOwner | QFile::WriteOwner);
    qputenv("MOVRA_SETTINGS", QFile::encodeName(settingsPath));
    return true;
}
