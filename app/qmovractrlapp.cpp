/*
 * Brings the process up as a single instance and gives the pages their helpers. The constructor
 * first settles which instance runs, then sets the file mask, the data root, the log and the HTTP
 * client in that order, as each step builds on those before it; the destructor stops the client.
 * The helpers mostly pass work on to LocalFiles, OwnerFile, InstallationSettings and
 * MovraTranslator. Those that change files ask checkWritable before they touch anything, and
 * readFile and copyFile refuse to give out the installation settings.
 */
#include "qmovractrlapp.h"

#include "cmd5.h"
#include "installationsettings.h"
#include "localfiles.h"
#include "logfile.h"
#include "movrahttpadm.h"
#include "movratranslator.h"
#include "movraversion.h"
#include "ownerfile.h"
#include "windowactivation.h"

#include <QCameraInfo>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLoggingCategory>
#include <QNetworkConfigurationManager>
#include <QTime>
#include <QUuid>
#include <QWindow>

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>

Q_LOGGING_CATEGORY(lcApp, "movra.app")

namespace {
const char appId[] = "Movra";
// Sent by a second start and compared in onMessageReceived, so both ends have to use the same
// text. Any other message still brings the window forward but does not reset its position.
const char wakeUpMessage[] = "Wake up!";
const int wakeUpTimeoutMs = 5000;
const char configResource[] = ":/ui/data/config.json";
// Has to equal the objectName of the main window, or bringHiddenWindowForward finds nothing to
// raise.
const char mainWindowName[] = "mainWindow";

// Shared gate of the methods that change files. The function name serves the log alone; the
// refused path is left out of the message.
bool checkWritable(const char *function, const QString &localPath)
{
    if (DataRoot::allowsChange(localPath))
        return true;
    qCCritical(lcApp) << function << "refused: not a changeable path of the data root";
    return false;
}
}

QMovraCtrlApp::QMovraCtrlApp(int &argc, char **argv)
    : SingleApplication(QString::fromLatin1(appId), argc, argv)
{
    // Comes before the instance check so that the messages of a second start follow the same
    // rules.
    LogFile::applyDefaultRules();
    // A second instance hands over and leaves before touching anything, unless
    // the lock it found had no live holder: then it runs as the first.
    if (isRunning()) {
        m_wakeUpDelivered = sendMessage(QString::fromLatin1(wakeUpMessage), wakeUpTimeoutMs);
        // Asked again because sendMessage can end with this process holding the lock.
        if (isRunning()) {
            if (!m_wakeUpDelivered)
                qCCritical(lcApp) << "Another instance holds the single-instance lock but did not answer within"
                                  << wakeUpTimeoutMs << "ms";
            // Leaves m_http null and the data root and log untouched; the caller has to test
            // isRunning() before it uses the object further.
            return;
        }
        qCWarning(lcApp) << "Took over the single-instance lock of a process that did not answer";
    }

    // Faces, the account and the logs are nobody else's business.
    umask(S_IRWXG | S_IRWXO);
    // Has to follow umask: folders requested with mode 0777 then come out as 0700 and files
    // requested with 0666 as 0600. The location is set before the folders are made and before the
    // log asks for its path.
    DataRoot::setLocation(DataRoot::standardLocation());
    DataRoot::createStartFolders();

    qCDebug(lcApp) << "QMovraCtrlApp";
    LogFile::open(DataRoot::log(), applicationName());

    m_http = MovraHttpAdm::getInstance();
    // Signals connected to signals: what the client emits in its own thread is queued and emitted
    // again in this object's thread.
    connect(m_http, &MovraHttpAdm::onReceivedHttpMessage, this, &QMovraCtrlApp::onReceivedHttpMessage);
    connect(m_http, &MovraHttpAdm::onDownloadProgress, this, &QMovraCtrlApp::onDownloadProgress);
    connect(m_http, &MovraHttpAdm::networkStatus, this, &QMovraCtrlApp::networkStatus);
    connect(m_http, &MovraHttpAdm::networkError, this, &QMovraCtrlApp::networkError);

    qCDebug(lcApp) << "Application temp data path: " << g_writableLocation;
    connect(this, &SingleApplication::messageReceived, this, &QMovraCtrlApp::onMessageReceived);
}

QMovraCtrlApp::~QMovraCtrlApp()
{
    // m_http is null in a start that handed over to another instance, and then there is nothing to
    // shut down.
    qCDebug(lcApp) << "~QMovraCtrlApp";
    // Its thread would otherwise still be moving sockets while the process
    // tears down Qt's own objects under it.
    if (m_http)
        m_http->shutdown();
}

void QMovraCtrlApp::onMessageReceived(const QString &msg)
{
    if (msg == QLatin1String(wakeUpMessage))
        emit sigResetWindowPos();
    // The pages show, raise and activate the window on every message, after
    // this slot; a window that is still not shown then lies on another
    // workspace, where only the window manager can reach it.
    QMetaObject::invokeMethod(this, &QMovraCtrlApp::bringHiddenWindowForward, Qt::QueuedConnection);
}

void QMovraCtrlApp::bringHiddenWindowForward()
{
    for (QWindow *window : topLevelWindows()) {
        // Visible but not exposed means the window was shown, yet no part of it is on the screen.
        // A window the pages have just raised normally fails this test and is left alone.
        if (window->objectName() == QLatin1String(mainWindowName) && window->isVisible() && !window->isExposed())
            WindowActivation::bringToCurrentWorkspace(window);
    }
}

// Time and identifiers

QString QMovraCtrlApp::timestamp() const
{
    // Milliseconds since 1970 in UTC, as decimal text, the form displayTime takes.
    return QString::number(QDateTime::currentMSecsSinceEpoch());
}

QString QMovraCtrlApp::time() const
{
    return timestamp();
}

QString QMovraCtrlApp::timing(int secs) const
{
    // A day ends at 86399 seconds; QTime has no 24:00. Within the range, 3725 seconds are 1 h 2
    // min 5 s and give "01:02", with the seconds dropped.
    if (secs < 0 || secs >= 86400)
        return QString();
    return QTime(secs / 3600, secs % 3600 / 60, secs % 60).toString(QStringLiteral("hh:mm"));
}

QString QMovraCtrlApp::displayTime(const QString &time) const
{
    // Shown in local time. Text that is not a number converts to 0 and so displays the start of
    // 1970 rather than an error.
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(time.toLongLong());
    const MovraTranslator *translator = MovraTranslator::getInstance();
    const bool chinese = translator->isSimpleCN() || translator->isTraditionCN();
    return when.toString(chinese ? QStringLiteral("yyyy-MM-dd hh:mm:ss") : QStringLiteral("hh:mm:ss MM-dd-yyyy"));
}

QString QMovraCtrlApp::createUuid()
{
    // Id128 leaves out braces and dashes, which makes 32 hexadecimal digits.
    return QUuid::createUuid().toString(QUuid::Id128).toUpper();
}

// Paths and fixed values

QString QMovraCtrlApp::canonicalFilePath(const QString &filePath)
{
    return LocalFiles::canonicalFilePath(filePath);
}

QString QMovraCtrlApp::localUrlFilePath(const QString &filePath)
{
    return LocalFiles::localUrlFilePath(filePath);
}

QString QMovraCtrlApp::fileName(const QString &filePath) const
{
    return QFileInfo(filePath).fileName();
}

QString QMovraCtrlApp::baseFileName(const QString &filePath) const
{
    // Cuts at the first dot, where completeBaseFileName cuts at the last: "face.v2.png" gives
    // "face" here and "face.v2" there. In the same way suffix gives "png" and completeSuffix
    // "v2.png".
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
    // Works on the canonical path, unlike the name helpers above, which split the text as given.
    return QFileInfo(canonicalFilePath(filePath)).path();
}

QString QMovraCtrlApp::filePath(const QString &path, const QString &name)
{
    return LocalFiles::filePath(path, name);
}

QString QMovraCtrlApp::getLocalLanguagePath()
{
    return MovraTranslator::languageDirectory();
}

QString QMovraCtrlApp::configFilePath() const
{
    return QString::fromLatin1(configResource);
}

QString QMovraCtrlApp::getAppVersion()
{
    return QString::fromLatin1(movraAppVersion);
}

QString QMovraCtrlApp::installationValue(const QString &key) const
{
    // The complete list of what pages may read. A new setting stays hidden from them until it is
    // added here.
    for (const char *allowed : {InstallationSettings::RestDefaultBaseUrl, InstallationSettings::CloudSignInUrl,
                                InstallationSettings::DownloadsUrl, InstallationSettings::DownloadsUrlEn}) {
        if (key == QLatin1String(allowed))
            return InstallationSettings::getInstance()->value(allowed);
    }
    qCWarning(lcApp) << "installationValue: not readable by pages:" << key;
    return QString();
}

// Files and directories

bool QMovraCtrlApp::fileExist(const QString &filePath) const
{
    return QFileInfo::exists(canonicalFilePath(filePath));
}

bool QMovraCtrlApp::dirExist(const QString &dirPath) const
{
    // QDir takes an empty path for the current directory, which would count as existing.
    return !dirPath.isEmpty() && QDir(dirPath).exists();
}

qint64 QMovraCtrlApp::fileSize(const QString &filePath) const
{
    // A missing file gives 0, the same as an empty one; fileExist tells them apart.
    return QFileInfo(canonicalFilePath(filePath)).size();
}

QString QMovraCtrlApp::readFile(const QString &jsonFile) const
{
    // Comes before the file is opened, so none of the settings' content is read.
    if (InstallationSettings::getInstance()->isSettingsFile(jsonFile)) {
        qCCritical(lcApp) << "readFile refused: the installation settings";
        return QString();
    }
    QFile file(jsonFile);
    if (jsonFile.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        qCCritical(lcApp) << "Failed to open file: " << jsonFile;
        return QString();
    }
    QByteArray bytes = file.readAll();
    // The text ends at the first null byte: "abc", a null and "def" give "abc". An empty result
    // can mean an empty file, a failed open or a refusal.
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    return QString::fromUtf8(bytes);
}

bool QMovraCtrlApp::writeFile(const QString &filePath, const QString &fileContent)
{
    return checkWritable("writeFile", filePath) && OwnerFile::write(filePath, fileContent.toUtf8());
}

bool QMovraCtrlApp::copyFile(const QString &strFrom, const QString &strTo, bool replaceIfExist)
{
    if (!checkWritable("copyFile", strTo))
        return false;
    // Keeping an existing target counts as success, and the source is then not looked at.
    if (QFileInfo::exists(strTo) && !replaceIfExist)
        return true;
    const QString source = canonicalFilePath(strFrom);
    // Tests the canonical path, the same one that is copied below.
    if (InstallationSettings::getInstance()->isSettingsFile(source)) {
        qCCritical(lcApp) << "copyFile refused: the installation settings";
        return false;
    }
    if (source.isEmpty() || !QFileInfo(source).isFile()) {
        qCCritical(lcApp) << "File not exist. Copy file failed: " << source;
        return false;
    }
    // The old target stays until the copy is complete.
    if (!OwnerFile::copy(source, strTo)) {
        qCCritical(lcApp) << "Failed to copy " << source << " to " << strTo;
        return false;
    }
    return true;
}

bool QMovraCtrlApp::removeFile(const QString &filePath)
{
    // exists() follows links, so a link whose target is gone looks missing. The second test lets
    // such a link through to be removed.
    if (!QFileInfo::exists(filePath) && !QFileInfo(filePath).isSymLink())
        return true;
    if (!checkWritable("removeFile", filePath))
        return false;
    return QFile::remove(filePath);
}

bool QMovraCtrlApp::replaceFile(const QString &from, const QString &to)
{
    // Both ends are checked because a rename also takes the file away from its old place.
    if (!checkWritable("replaceFile", from) || !checkWritable("replaceFile", to))
        return false;
    if (!DataRoot::makePath(QFileInfo(to).absolutePath())) {
        qCCritical(lcApp) << "replaceFile: cannot make the target's folder";
        return false;
    }
    // rename(2) swaps the old file for the new in one step, unlike QFile::rename.
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) {
        // rename also fails when the two paths lie on different file systems; both files then stay
        // as they were.
        qCCritical(lcApp) << "replaceFile: rename failed, errno" << errno;
        return false;
    }
    return true;
}

bool QMovraCtrlApp::setFileWritable(const QString &filePath)
{
    if (!checkWritable("setFileWritable", filePath))
        return false;
    // Replaces the whole set of permissions, so execute bits and rights of the group and others
    // go. On Unix the result is 0600.
    return QFile::setPermissions(filePath, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                               | QFileDevice::ReadUser | QFileDevice::WriteUser);
}

bool QMovraCtrlApp::createDir(const QString &path, const QString &dirName)
{
    const QString parent = canonicalFilePath(path);
    // An empty parent would stand for the current directory, so existence alone is not enough.
    if (!QDir(parent).exists() || parent.isEmpty()) {
        qCCritical(lcApp) << "Failed to create dir: " << parent << " not exist";
        return false;
    }
    // The new folder has to lie directly in parent, so a name with a slash or ".." is refused. The
    // path check covers the joined path, not just the parent.
    if (dirName.isEmpty() || dirName.contains(QLatin1Char('/')) || dirName == QLatin1String("..")
        || !checkWritable("createDir", parent + QLatin1Char('/') + dirName))
        return false;
    // Makes one level only; in Qt 5 a folder that already exists gives false.
    return QDir(parent).mkdir(dirName);
}

bool QMovraCtrlApp::removeDir(const QString &dir)
{
    // A folder that is not there counts as removed, even outside the data root, since nothing
    // would change.
    if (!QFileInfo::exists(dir))
        return true;
    if (!checkWritable("removeDir", dir))
        return false;
    if (QDir(dir).removeRecursively())
        return true;
    // Entries that could be deleted are gone by now; the removal is not undone.
    qCCritical(lcApp) << "removeDir: could not remove everything in" << dir;
    return false;
}

int QMovraCtrlApp::imageWidth(const QString &strImageFile) const
{
    // Asks the reader for the size without requesting the pixels. 0 stands for a file that is
    // missing, unreadable or of a format that does not tell its size.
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
    // The digest is taken over the UTF-8 bytes. They are held in a variable because GenerateMD5
    // gets a bare pointer into them.
    const QByteArray bytes = source.toUtf8();
    CMD5 digest;
    digest.GenerateMD5(reinterpret_cast<const unsigned char *>(bytes.constData()), bytes.size());
    return QString::fromLatin1(digest.ToString());
}

QString QMovraCtrlApp::fileContentMd5(const QString &strFile)
{
    return LocalFiles::fileContentMd5(strFile);
}

QString QMovraCtrlApp::remoteFileName(const QString &filePath)
{
    return LocalFiles::remoteFileName(filePath);
}

QString QMovraCtrlApp::getRemoteUrl(const QString &strFileName) const
{
    // A plain join that adds no slash, so the separator has to come from the base setting or from
    // the name.
    return InstallationSettings::getInstance()->value(InstallationSettings::ContentDeliveryBaseUrl) + strFileName;
}

QString QMovraCtrlApp::getMd5RemoteFileUrl(const QString &strFilePath) const
{
    const QString key = remoteFileName(strFilePath);
    // Without a key the result is empty, not the bare base address, which would look like a usable
    // URL.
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
    // Chosen at compile time; a system that is neither macOS nor Windows is reported as "linux".
    return QStringLiteral("linux");
#endif
}

bool QMovraCtrlApp::isOnline() const
{
    // Deprecated in 5.15 without a successor before Qt 6; the pages ask the system's view.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    return QNetworkConfigurationManager().isOnline();
    QT_WARNING_POP
}

bool QMovraCtrlApp::hasCamera() const
{
    return !QCameraInfo::availableCameras().isEmpty();
}

// Page lock

void QMovraCtrlApp::mutexLock()
{
    // Blocks the calling thread until the lock is free. A second call from the same thread before
    // mutexUnlock would wait forever.
    m_pageLock.lock();
}

void QMovraCtrlApp::mutexUnlock()
{
    // Has to come from the thread that locked, once for each mutexLock; QMutex leaves anything
    // else undefined.
    m_pageLock.unlock();
}
