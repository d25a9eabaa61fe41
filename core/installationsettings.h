#pragma once

#include <QHash>
#include <QString>

// The settings of one installation: service addresses, keys and web links that
// differ between deployments and must never be compiled in, logged or shown.
// Read once from an INI file: $MOVRA_SETTINGS, else movra-installation.ini in the
// user's configuration directory, outside the data root (created owner-only with
// empty values when missing). A file that other users can change is refused, as
// ssh refuses such a key: its values stay empty and refusal() says why.
class InstallationSettings
{
public:
    // Keys, grouped as in the file.
    static constexpr const char *MediaAppId           = "media/appId";
    static constexpr const char *MediaAppCertificate  = "media/appCertificate";
    static constexpr const char *MediaBackend         = "media/backend";
    static constexpr const char *MediaJanusUrl        = "media/janusUrl";
    static constexpr const char *MediaJanusTokenSecret = "media/janusTokenSecret";
    static constexpr const char *StorageBucket        = "storage/bucket";
    static constexpr const char *StorageAccessKey     = "storage/accessKey";
    static constexpr const char *StorageSecretKey     = "storage/secretKey";
    static constexpr const char *StorageUploadHost    = "storage/uploadHost";
    static constexpr const char *StorageManagementHost = "storage/managementHost";
    static constexpr const char *ContentDeliveryBaseUrl = "storage/contentDeliveryBaseUrl";
    static constexpr const char *RestDefaultBaseUrl   = "rest/defaultBaseUrl";
    static constexpr const char *ReachabilityHost     = "network/reachabilityHost";
    static constexpr const char *CloudSignInUrl       = "web/cloudSignInUrl";
    static constexpr const char *DownloadsUrl         = "web/downloadsUrl";
    static constexpr const char *DownloadsUrlEn       = "web/downloadsUrlEn";
    static constexpr const char *MessagingBackend     = "messaging/backend";
    static constexpr const char *MessagingHost        = "messaging/host";
    static constexpr const char *MessagingPort        = "messaging/port";
    static constexpr const char *MessagingDomain      = "messaging/domain";
    static constexpr const char *MessagingRoomService = "messaging/roomService";

    static InstallationSettings *getInstance();

    QString value(const char *key) const;
    QString filePath() const { return m_filePath; }
    // Why the file was not used (names the file and the fix); empty when it was.
    QString refusal() const { return m_refusal; }
    // True when a local path names this file, by whatever way; the pages'
    // file functions never read, copy or change it.
    bool isSettingsFile(const QString &localPath) const;

    // Re-reads the file; tests change $MOVRA_SETTINGS between cases.
    void reload();

private:
    InstallationSettings();

    QString                 m_filePath;
    QString                 m_refusal;
    QHash<QString, QString> m_values;
};
