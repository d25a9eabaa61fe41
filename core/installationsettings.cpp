/*
 * Loads the installation's settings from one INI file into memory, where value() looks them up.
 * reload() fixes the order of the steps: find the path, create an empty template if the file is
 * missing, check who may write to it, and only then read it. After a refusal the map stays empty,
 * so value() gives an empty string for each key.
 */
#include "installationsettings.h"

#include "localfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

#include <sys/stat.h>

Q_LOGGING_CATEGORY(lcSettings, "movra.settings")

namespace {
// Serves both the template and the reading: a key missing from this list is never loaded. Keys of
// one group must stay next to each other, because createTemplate() starts a new section whenever
// the group changes.
const char *const allKeys[] = {
    InstallationSettings::MediaAppId, InstallationSettings::MediaAppCertificate,
    InstallationSettings::MediaBackend, InstallationSettings::MediaJanusUrl,
    InstallationSettings::MediaJanusTokenSecret,
    InstallationSettings::StorageBucket, InstallationSettings::StorageAccessKey,
    InstallationSettings::StorageSecretKey, InstallationSettings::StorageUploadHost,
    InstallationSettings::StorageManagementHost, InstallationSettings::ContentDeliveryBaseUrl,
    InstallationSettings::RestDefaultBaseUrl, InstallationSettings::ReachabilityHost,
    InstallationSettings::CloudSignInUrl, InstallationSettings::DownloadsUrl,
    InstallationSettings::DownloadsUrlEn,
    InstallationSettings::MessagingBackend, InstallationSettings::MessagingHost,
    InstallationSettings::MessagingPort, InstallationSettings::MessagingDomain,
    InstallationSettings::MessagingRoomService,
};

QString defaultPath()
{
    // A variable that is set but empty counts as not set.
    const QString env = qEnvironmentVariable("MOVRA_SETTINGS");
    if (!env.isEmpty())
        return env;
    // Beside the data root, not in it: the pages' file functions reach only the root.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/movra-installation.ini");
}

// A template with every key and no value, readable by its owner only.
void createTemplate(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcSettings) << "createTemplate: cannot create the settings file";
        return;
    }
    // Set before any text is written, so the file already has its narrow permissions when commit()
    // puts it in place.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QString group;
    QByteArray text;
    for (const char *key : allKeys) {
        const QString k = QString::fromLatin1(key);
        const QString g = k.section(QLatin1Char('/'), 0, 0);
        if (g != group) {
            // For "media/appId" this writes "[media]" and then "appId=" below; a blank line
            // separates later groups.
            text += (group.isEmpty() ? "" : "\n") + QByteArray("[") + g.toLatin1() + "]\n";
            group = g;
        }
        text += k.section(QLatin1Char('/'), 1).toLatin1() + "=\n";
    }
    file.write(text);
    // QSaveFile writes to a temporary file until here; without the commit no settings file would
    // appear.
    file.commit();
}

// Another local user who can change the file could send the logins, whose
// tokens live long, and the uploads to a server of theirs.
QString refusalOf(const QString &path)
{
    struct stat info;
    // Only write permission for group or others counts: mode 0664 is refused, 0644 is accepted.
    // stat follows links, so the mode is that of the file finally reached. If stat fails there is
    // no refusal, and a missing file simply yields empty values.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !(info.st_mode & (S_IWGRP | S_IWOTH)))
        return QString();
    return QStringLiteral("The installation settings file %1 can be changed by other users and is not used. "
                          "Make it writable by its owner only: chmod 600 %1")
        .arg(path);
}
}

InstallationSettings *InstallationSettings::getInstance()
{
    static InstallationSettings *instance = new InstallationSettings;
    return instance;
}

InstallationSettings::InstallationSettings()
{
    reload();
}

void InstallationSettings::reload()
{
    m_filePath = defaultPath();
    // Cleared before the check, so that a refused file does not leave values of an earlier load in
    // use.
    m_values.clear();
    if (!QFileInfo::exists(m_filePath))
        createTemplate(m_filePath);
    m_refusal = refusalOf(m_filePath);
    if (!m_refusal.isEmpty()) {
        qCCritical(lcSettings).noquote() << m_refusal;
        return;
    }
    QSettings ini(m_filePath, QSettings::IniFormat);
    for (const char *key : allKeys)
        m_values.insert(QString::fromLatin1(key), ini.value(QString::fromLatin1(key)).toString().trimmed());
}

bool InstallationSettings::isSettingsFile(const QString &localPath) const
{
    // Both paths are resolved, so a link or a ".." leading to the file is recognised as well. An
    // unresolvable settings path matches nothing; without that test two empty results would
    // compare equal.
    const QString settings = LocalFiles::realPath(m_filePath);
    return !settings.isEmpty() && LocalFiles::realPath(localPath) == settings;
}

QString InstallationSettings::value(const char *key) const
{
    return m_values.value(QString::fromLatin1(key));
}
