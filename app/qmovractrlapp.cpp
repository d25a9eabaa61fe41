#include "qmovractrlapp.h"

#include "cmd5.h"
#include "installationsettings.h"
#include "movrahttpadm.h"
#include "movratranslator.h"

#include <QCameraInfo>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLoggingCategory>
#include <QNetworkConfigurationManager>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTime>
#include <QUrl>
#include <QUuid>

Q_LOGGING_CATEGORY(lcApp, "movra.app")

QString g_writableLocation;
std::ofstream gOutputDebug;

namespace {
const char appId[] = "Movra";
const char wakeUpMessage[] = "Wake up!";
const int wakeUpTimeoutMs = 5000;
const char appVersion[] = "Core.1.4.20180719.21";
const char configResource[] = ":/ui/data/config.json";
const char fileUrlPrefix[] = "file:///";
const qint64 hashBlockSize = 1 << 20;

// "file:///C:/..." : a drive letter follows the three slashes.
bool isDriveForm(const QString &text)
{
    return text.startsWith(QLatin1String(fileUrlPrefix)) && text.size() > 10
           && text.at(9) == QLatin1Char(':') && text.at(10) == QLatin1Char('/');
}

// The deepest existing ancestor resolved through symbolic links, plus the rest,
// so that a path cannot leave the data root through a link or "..".
QString resolvedPath(const QString &localPath)
{
    QString path = QDir::cleanPath(localPath);
    QString rest;
    while (!path.isEmpty() && !QFileInfo::exists(path)) {
        const int slash = path.lastIndexOf(QLatin1Char('/'));
        if (slash <= 0)
            return QString();
        rest.prepend(path.mid(slash));
        path.truncate(slash);
    }
    const QString existing = QFileInfo(path).canonicalFilePath();
    return existing.isEmpty() ? QString() : existing + rest;
}

bool checkWritable(const char *function, const QString &localPath)
{
    if (QMovraCtrlApp::isInDataRoot(localPath))
        return true;
    qCCritical(lcApp) << function << "refused: path outside the data root";
    return false;
}
}

QMovraCtrlApp::QMovraCtrlApp(int &argc, char **argv)
    : SingleApplication(QString::fromLatin1(appId), argc, argv)
{
    // A second instance hands over and leaves before touching anything.
    if (isRunning()) {
        sendMessage(QString::fromLatin1(wakeUpMessage), wakeUpTimeoutMs);
        return;
    }

    g_writableLocation = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir root;
    root.mkpath(g_writableLocation);
    for (const char *dir : {"Databases", "editor", "Log", "TempData"})
        root.mkpath(g_writableLocation + QLatin1Char('/') + QLatin1String(dir));

    qCDebug(lcApp) << "QMovraCtrlApp";
    openLogFile();

    MovraHttpAdm *http = MovraHttpAdm::getInstance();
    connect(http, &MovraHttpAdm::onReceivedHttpMessage, this, &QMovraCtrlApp::onReceivedHttpMessage);
    connect(http, &MovraHttpAdm::onDownloadProgress, this, &QMovraCtrlApp::onDownloadProgress);
    connect(http, &MovraHttpAdm::networkStatus, this, &QMovraCtrlApp::networkStatus);
    connect(http, &MovraHttpAdm::networkError, this, &QMovraCtrlApp::networkError);

    qCDebug(lcApp) << "Application temp data path: " << g_writableLocation;
    connect(this, &SingleApplication::messageReceived, this, &QMovraCtrlApp::onMessageReceived);
}

QMovraCtrlApp::~QMovraCtrlApp()
{
    qCDebug(lcApp) << "~QMovraCtrlApp";
}

QString QMovraCtrlApp::chooseLogFile(const QString &logDir)
{
    const QString first = logDir + QStringLiteral("/log1.txt");
    const QString second = logDir + QStringLiteral("/log2.txt");
    const QFileInfo firstInfo(first);
    const QFileInfo secondInfo(second);
    if (!firstInfo.exists() || firstInfo.size() < logFileFullSize)
        return first;
    if (secondInfo.exists() && secondInfo.size() >= logFileFullSize) {
        QFile::remove(first);
        QFile::rename(second, first);
    }
    return second;
}

void QMovraCtrlApp::openLogFile()
{
    const QString chosen = chooseLogFile(g_writableLocation + QStringLiteral("/Log"));
    gOutputDebug.open(QFile::encodeName(chosen).constData(), std::ios::out | std::ios::app);
    const QString line = QStringLiteral("%1 run started at %2")
                             .arg(applicationName(),
                                  QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    gOutputDebug << "\n\n" << line.toLocal8Bit().constData() << "\n";
    gOutputDebug.flush();
}

void QMovraCtrlApp::onMessageReceived(const QString &msg)
{
    if (msg == QLatin1String(wakeUpMessage))
        emit sigResetWindowPos();
}

// Time and identifiers

QString QMovraCtrlApp::timestamp() const
{
    return QString::number(QDateTime::currentMSecsSinceEpoch());
}

QString QMovraCtrlApp::time() const
{
    return timestamp();
}

QString QMovraCtrlApp::timing(int secs) const
{
    if (secs < 0 || secs >= 86400)
        return QString();
    return QTime(secs / 3600, secs % 3600 / 60, secs % 60).toString(QStringLiteral("hh:mm"));
}

QString QMovraCtrlApp::displayTime(const QString &time) const
{
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(time.toLongLong());
    const MovraTranslator *translator = MovraTranslator::getInstance();
    const bool chinese = translator->isSimpleCN() || translator->isTraditionCN();
    return when.toString(chinese ? QStringLiteral("yyyy-MM-dd hh:mm:ss") : QStringLiteral("hh:mm:ss MM-dd-yyyy"));
}

QString QMovraCtrlApp::createUuid()
{
    return QUuid::createUuid().toString(QUuid::Id128).toUpper();
}

// Paths and fixed values

QString QMovraCtrlApp::canonicalFilePath(const QString &filePath)
{
    if (!filePath.startsWith(QLatin1String(fileUrlPrefix)))
        return filePath;
    // Dialogs hand out percent-encoded URLs; decode them as a local file URL.
    const QString local = QUrl(filePath).toLocalFile();
    if (isDriveForm(filePath) && local.startsWith(QLatin1Char('/')))
        return local.mid(1);
    return local;
}

QString QMovraCtrlApp::localUrlFilePath(const QString &filePath)
{
    if (filePath.startsWith(QLatin1String(fileUrlPrefix)))
        return filePath;
    return QUrl::fromLocalFile(filePath).toString();
}

QString QMovraCtrlApp::fileName(const QString &filePath) const
{
    return QFileInfo(filePath).fileName();
}

QString QMovraCtrlApp::baseFileName(const QString &filePath) const
{
    return QFileInfo(filePath).baseName();
}

QString QMovraCtrlApp::completeBaseFileName(const QString &filePath) const
{
    return QFileInfo(filePath).completeBaseName();
}

QString QMovraCtrlApp::suffix(const QString &filePath)
{
    return QFileInfo(filePath).suffix();
}

QString QMovraCtrlApp::completeSuffix(const QString &filePath) const
{
    return QFileInfo(filePath).completeSuffix();
}

QString QMovraCtrlApp::path(const QString &filePath) const
{
    return QFileInfo(canonicalFilePath(filePath)).path();
}

QString QMovraCtrlApp::filePath(const QString &path, const QString &name)
{
    return QDir::toNativeSeparators(path + QLatin1Char('/') + name);
}

QString QMovraCtrlApp::getLocalLanguagePath()
{
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources"));
}

QString QMovraCtrlApp::configFilePath() const
{
    return QString::fromLatin1(configResource);
}

QString QMovraCtrlApp::getAppVersion()
{
    return QString::fromLatin1(appVersion);
}

QString QMovraCtrlApp::installationValue(const QString &key) const
{
    for (const char *allowed : {InstallationSettings::RestDefaultBaseUrl, InstallationSettings::CloudSignInUrl,
                                InstallationSettings::DownloadsUrl, InstallationSettings::DownloadsUrlEn}) {
        if (key == QLatin1String(allowed))
            return InstallationSettings::getInstance()->value(allowed);
    }
    qCWarning(lcApp) << "installationValue: not readable by pages:" << key;
    return QString();
}

// Files and directories

bool QMovraCtrlApp::isInDataRoot(const QString &localPath)
{
    if (g_writableLocation.isEmpty() || !QFileInfo(localPath).isAbsolute())
        return false;
    const QString root = resolvedPath(g_writableLocation);
    const QString target = resolvedPath(localPath);
    return !root.isEmpty() && !target.isEmpty() && target.startsWith(root + QLatin1Char('/'));
}

bool QMovraCtrlApp::fileExist(const QString &filePath) const
{
    return QFileInfo::exists(canonicalFilePath(filePath));
}

bool QMovraCtrlApp::dirExist(const QString &dirPath) const
{
    return !dirPath.isEmpty() && QDir(dirPath).exists();
}

ulong QMovraCtrlApp::fileSize(const QString &filePath) const
{
    return ulong(QFileInfo(canonicalFilePath(filePath)).size());
}

QString QMovraCtrlApp::readFile(const QString &jsonFile) const
{
    QFile file(jsonFile);
    if (jsonFile.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        qCCritical(lcApp) << "Failed to open file: " << jsonFile;
        return QString();
    }
    QByteArray bytes = file.readAll();
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    return QString::fromUtf8(bytes);
}

bool QMovraCtrlApp::writeFile(const QString &filePath, const QString &fileContent)
{
    if (!checkWritable("writeFile", filePath))
        return false;
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        qCCritical(lcApp) << "writeFile: cannot open" << filePath;
        return false;
    }
    const QByteArray bytes = fileContent.toUtf8();
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        qCCritical(lcApp) << "writeFile: cannot write" << filePath;
        return false;
    }
    return file.commit();
}

bool QMovraCtrlApp::copyFile(const QString &strFrom, const QString &strTo, bool replaceIfExist)
{
    if (!checkWritable("copyFile", strTo))
        return false;
    if (QFileInfo::exists(strTo) && !replaceIfExist)
        return true;
    const QString source = canonicalFilePath(strFrom);
    if (source.isEmpty() || !QFileInfo(source).isFile()) {
        qCCritical(lcApp) << "File not exist. Copy file failed: " << source;
        return false;
    }
    if (QFileInfo::exists(strTo) && !QFile::remove(strTo))
        return false;
    if (!QFile::copy(source, strTo)) {
        qCCritical(lcApp) << "Failed to copy " << source << " to " << strTo;
        return false;
    }
    return true;
}

bool QMovraCtrlApp::removeFile(const QString &filePath)
{
    if (!QFileInfo::exists(filePath))
        return true;
    if (!checkWritable("removeFile", filePath))
        return false;
    return QFile::remove(filePath);
}

bool QMovraCtrlApp::setFileWritable(const QString &filePath)
{
    if (!checkWritable("setFileWritable", filePath))
        return false;
    return QFile::setPermissions(filePath, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                               | QFileDevice::ReadUser | QFileDevice::WriteUser);
}

bool QMovraCtrlApp::createDir(const QString &path, const QString &dirName)
{
    const QString parent = canonicalFilePath(path);
    if (!QDir(parent).exists() || parent.isEmpty()) {
        qCCritical(lcApp) << "Failed to create dir: " << parent << " not exist";
        return false;
    }
    if (dirName.isEmpty() || dirName.contains(QLatin1Char('/')) || dirName == QLatin1String("..")
        || !checkWritable("createDir", parent + QLatin1Char('/') + dirName))
        return false;
    return QDir(parent).mkdir(dirName);
}

bool QMovraCtrlApp::removeDir(const QString &dir)
{
    if (!QFileInfo::exists(dir))
        return true;
    if (!checkWritable("removeDir", dir))
        return false;
    QDir(dir).removeRecursively();
    return true;
}

int QMovraCtrlApp::imageWidth(const QString &strImageFile) const
{
    const QSize size = QImageReader(canonicalFilePath(strImageFile)).size();
    return size.isValid() ? size.width() : 0;
}

int QMovraCtrlApp::imageHeight(const QString &strImageFile) const
{
    const QSize size = QImageReader(canonicalFilePath(strImageFile)).size();
    return size.isValid() ? size.height() : 0;
}

// Digests, cloud keys and remote URLs

QString QMovraCtrlApp::md5(const QString &source) const
{
    const QByteArray bytes = source.toUtf8();
    CMD5 digest;
    digest.GenerateMD5(reinterpret_cast<const unsigned char *>(bytes.constData()), bytes.size());
    return QString::fromLatin1(digest.ToString());
}

QString QMovraCtrlApp::fileContentMd5(const QString &strFile)
{
    const QString path = canonicalFilePath(strFile);
    QFile file(path);
    if (!file.exists()) {
        qCCritical(lcApp) << "File " << path << " not exist";
        return QString();
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qCCritical(lcApp) << "Can't open file " << path;
        return QString();
    }
    QCryptographicHash hash(QCryptographicHash::Md5);
    while (!file.atEnd()) {
        const QByteArray block = file.read(hashBlockSize);
        if (block.isEmpty() && file.error() != QFileDevice::NoError) {
            qCCritical(lcApp) << "fileContentMd5" << "Failed add data";
            return QString();
        }
        hash.addData(block);
    }
    return QString::fromLatin1(hash.result().toHex());
}

QString QMovraCtrlApp::remoteFileName(const QString &filePath)
{
    const QString digest = fileContentMd5(filePath);
    if (digest.isEmpty())
        return QString();
    return QStringLiteral("%1.%2").arg(digest, suffix(filePath));
}

QString QMovraCtrlApp::getRemoteUrl(const QString &strFileName) const
{
    return InstallationSettings::getInstance()->value(InstallationSettings::ContentDeliveryBaseUrl) + strFileName;
}

QString QMovraCtrlApp::getMd5RemoteFileUrl(const QString &strFilePath) const
{
    const QString key = remoteFileName(strFilePath);
    return key.isEmpty() ? QString() : getRemoteUrl(key);
}

// Platform queries

QString QMovraCtrlApp::checkOs() const
{
#if defined(Q_OS_MACOS)
    return QStringLiteral("mac");
#elif defined(Q_OS_WIN)
    return QStringLiteral("win");
#else
    return QStringLiteral("linux");
#endif
}

bool QMovraCtrlApp::isOnline() const
{
    return QNetworkConfigurationManager().isOnline();
}

bool QMovraCtrlApp::hasCamera() const
{
    return !QCameraInfo::availableCameras().isEmpty();
}

// Page lock

void QMovraCtrlApp::mutexLock()
{
    m_pageLock.lock();
}

void QMovraCtrlApp::mutexUnlock()
{
    m_pageLock.unlock();
}
