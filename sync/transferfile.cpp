/*
 * Starts uploads, key checks, key making and sync commands on a thread each, and hands downloads
 * to a single worker object. Each of these threads goes through track(), which keeps the list the
 * destructor uses to stop them. Results come back as signals; a key check posts its findings to
 * this object's thread rather than touch m_checks itself. Cloud requests share one path:
 * newStorageClient() builds a client from the settings, and objectState() turns its stat into one
 * of three answers.
 */
#include "transferfile.h"

#include "agorasigengine.h"
#include "cloudstorageauth.h"
#include "cloudstorageclient.h"
#include "httpdownloadthread.h"
#include "installationsettings.h"
#include "localfiles.h"
#include "syncmapthread.h"
#include "syncuserthread.h"
#include "tthread.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>
#include <QUuid>

#include <memory>

Q_LOGGING_CATEGORY(lcTransfer, "movra.transfer")

namespace {
// The storage client's default lifetime of an upload token.
constexpr qint64 tokenLifetimeSecs = 3600;

QByteArray setting(const char *key)
{
    return InstallationSettings::getInstance()->value(key).toUtf8();
}
}

TransferFile *TransferFile::getInstance()
{
    // Created on the first call and owned by the application object, whose destruction runs the
    // destructor below.
    static TransferFile *instance = new TransferFile(AgoraSigEngine::getInstance(), QCoreApplication::instance());
    return instance;
}

TransferFile::TransferFile(AgoraSigEngine *sigEngine, QObject *parent)
    : QObject(parent)
    , m_sigEngine(sigEngine)
{
    CloudStorageClient::globalInit();
    m_downloader = new HttpDownloadThread(m_timings.downloadTimeoutMs, m_timings.downloadMaxBytes);
    connect(m_downloader, &HttpDownloadThread::sigDownloadError, this, &TransferFile::sigDownloadError);
    connect(m_downloader, &HttpDownloadThread::sigDownloadFinished, this, &TransferFile::sigDownloadFinished);
    // The downloader lives on its own thread, so this emission is queued there and the caller does
    // not wait for the transfer.
    connect(this, &TransferFile::sigDownloadFile, m_downloader, &HttpDownloadThread::onDownloadFile);
}

TransferFile::~TransferFile()
{
    qCDebug(lcTransfer) << "~TransferFile";
    // Uploads and waits end first: nothing may be cleaned up under them.
    for (const QPointer<QThread> &thread : qAsConst(m_threads)) {
        // All are asked before the first wait, so they wind down together instead of one after
        // another.
        if (thread)
            thread->requestInterruption();
    }
    for (const QPointer<QThread> &thread : qAsConst(m_threads)) {
        if (thread) {
            thread->wait();
            // A deleteLater() still pending from finished() is dropped with the object, so the
            // thread is not deleted twice.
            delete thread;
        }
    }
    delete m_downloader;
    CloudStorageClient::globalCleanup();
}

void TransferFile::track(QThread *thread)
{
    // Threads that deleted themselves have left null pointers here; clearing them keeps the list
    // from growing with every job.
    m_threads.removeAll(QPointer<QThread>());
    m_threads.append(thread);
    // Connected before the start, so that even a thread that ends at once is deleted. The deletion
    // runs in the thread that created the object, not in the one that ended.
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

void TransferFile::uploadFile(const QString &key, const QStringList &remoteList, const QStringList &localList,
                              uint deleteDays)
{
    track(new TThread(this, key, remoteList, localList, deleteDays));
}

void TransferFile::uploadFile(const QString &key, const QString &remote, const QString &local, uint deleteDays)
{
    uploadFile(key, QStringList{remote}, QStringList{local}, deleteDays);
}

bool TransferFile::isFileUploadedOnQiniu(const QString &fileName)
{
    const std::unique_ptr<CloudStorageClient> client(newStorageClient());
    // A failed request gives false too, just like a missing key; a caller that must tell them
    // apart needs objectState().
    return objectState(*client, fileName) == ObjectState::Present;
}

QString TransferFile::checkUploaded(const QStringList &keys)
{
    const QString requestId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    QThread *thread = QThread::create([this, requestId, keys] {
        // Created inside the worker, so currentThread() in the callback is meant to be this
        // worker, whose interruption endCheck() requests at the deadline.
        const std::unique_ptr<CloudStorageClient> client(
            newStorageClient([] { return QThread::currentThread()->isInterruptionRequested(); }));
        for (const QString &key : keys) {
            if (QThread::currentThread()->isInterruptionRequested())
                return;
            // Absent and Error are both left out. For keys A, B and C, with A present, B failing
            // and C unanswered after 10000 ms, the signal carries only A.
            if (objectState(*client, key) != ObjectState::Present)
                continue;
            QMetaObject::invokeMethod(this, [this, requestId, key] {
                // The check may have ended at its deadline while this call was queued; the key is
                // then dropped.
                const auto check = m_checks.find(requestId);
                if (check != m_checks.end())
                    check->present << key;
            }, Qt::QueuedConnection);
        }
        // Queued after the calls for the keys, and delivered in that order, so the list is
        // complete when the check ends.
        QMetaObject::invokeMethod(this, [this, requestId] { endCheck(requestId, true); }, Qt::QueuedConnection);
    });
    m_checks.insert(requestId, UploadCheck {{}, thread});
    // Not stopped when the answer comes first: endCheck() then finds no entry for the id and does
    // nothing.
    QTimer::singleShot(m_timings.existsDeadlineMs, this, [this, requestId] { endCheck(requestId, false); });
    track(thread);
    return requestId;
}

QString TransferFile::makeFileKeys(const QStringList &files)
{
    const QString requestId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Media of hundreds of MB each: their digests stay off the GUI thread.
    track(QThread::create([this, requestId, files] {
        QStringList keys;
        for (const QString &file : files) {
            if (QThread::currentThread()->isInterruptionRequested())
                return;
            // Central control's entries name no local file: their keys are the caller's.
            const bool local = QFileInfo::exists(LocalFiles::canonicalFilePath(file));
            // One entry for each file, even without a key, so that index i of the result still
            // belongs to index i of files.
            keys << (local ? LocalFiles::remoteFileName(file) : QString());
        }
        emit fileKeysMade(requestId, keys);
    }));
    return requestId;
}

void TransferFile::endCheck(const QString &requestId, bool answered)
{
    const auto check = m_checks.find(requestId);
    if (check == m_checks.end())
        return;
    // Copied out first, since erasing destroys the entry. It is gone before the signal, so a slot
    // that starts another check can change m_checks freely.
    const UploadCheck ended = check.value();
    m_checks.erase(check);
    if (!answered) {
        qCWarning(lcTransfer) << "checkUploaded: no answer within existsDeadlineMs =" << m_timings.existsDeadlineMs
                              << "ms; the keys not answered count as not uploaded";
        // Stops the worker from asking for the remaining keys; whatever it still posts for this id
        // is ignored.
        if (ended.thread)
            ended.thread->requestInterruption();
    }
    emit uploadedChecked(requestId, ended.present);
}

TransferFile::ObjectState TransferFile::objectState(CloudStorageClient &client, const QString &key) const
{
    qCDebug(lcTransfer) << "requestFileStatusOnQiniu" << "Get File Info On Qiniu: " << key;
    CloudStorageClient::StatInfo info;
    const auto result = client.stat(setting(InstallationSettings::StorageBucket), key.toUtf8(), &info);
    switch (result.code) {
    case CloudStorageClient::Ok:
        qCDebug(lcTransfer) << "requestFileStatusOnQiniu" << "FileSize: " << info.fsize << ", mimeType: " << info.mimeType;
        return ObjectState::Present;
    case CloudStorageClient::NotFound:
        return ObjectState::Absent;
    default:
        // Not an answer about the object: the caller must not take it as absent.
        qCWarning(lcTransfer).noquote() << QStringLiteral("error code: %1, message: %2")
                                               .arg(result.code).arg(QString::fromUtf8(result.message));
        return ObjectState::Error;
    }
}

CloudStorageClient *TransferFile::newStorageClient(const std::function<bool()> &cancelled) const
{
    // Settings are read anew for each client, and the caller owns what is returned. Without a
    // cancelled callback, as in isFileUploadedOnQiniu(), a thread interruption is not passed on to
    // the client.
    CloudStorageClient::Config config;
    config.uploadHost = setting(InstallationSettings::StorageUploadHost);
    config.managementHost = setting(InstallationSettings::StorageManagementHost);
    config.accessKey = setting(InstallationSettings::StorageAccessKey);
    config.secretKey = setting(InstallationSettings::StorageSecretKey);
    config.deadlines = m_timings.storageDeadlines;
    config.cancelled = cancelled;
    return new CloudStorageClient(config);
}

QByteArray TransferFile::uploadToken(const QString &key, uint deleteDays) const
{
    // Made for each file, so that a long job never outlives its token.
    const QByteArray policy = CloudStorageAuth::putPolicy(setting(InstallationSettings::StorageBucket), key.toUtf8(),
                                                          QDateTime::currentSecsSinceEpoch() + tokenLifetimeSecs,
                                                          deleteDays);
    return CloudStorageAuth::uploadToken(setting(InstallationSettings::StorageAccessKey),
                                         setting(InstallationSettings::StorageSecretKey), policy);
}

void TransferFile::syncMap(const QString &sn, const QString &key, const QString &msg, const QString &, uint)
{
    track(new SyncMapThread(this, sn, key, msg));
}

void TransferFile::syncUser(const QString &sn, const QString &key, const QString &msg)
{
    track(new SyncUserThread(this, sn, key, msg));
}

void TransferFile::setSyncStatus(const QString &sn, bool status, const QString &key)
{
    qCDebug(lcTransfer) << "setSyncStatus" << "sn = " << sn << "  status = " << (status ? "true" : "false");
    if (status) {
        // Replaces an earlier holder of the same robot, whose own late clear then no longer
        // matches.
        m_syncHolders.insert(sn, key);
        return;
    }
    const auto holder = m_syncHolders.constFind(sn);
    if (holder == m_syncHolders.cend())
        return;
    // A late word about an item that already ended must not free the robot
    // for a second command while its next item's command is in flight.
    if (!key.isEmpty() && !holder->isEmpty() && *holder != key) {
        qCDebug(lcTransfer) << "setSyncStatus" << "kept: the flag belongs to another item";
        return;
    }
    m_syncHolders.erase(holder);
}

bool TransferFile::getSyncStatus(const QString &sn) const
{
    return m_syncHolders.contains(sn);
}

QString TransferFile::downloadFile(const QString &fileUrl, const QString &downloadFilePath)
{
    // User info and query are left out of the log because they can carry credentials.
    qCDebug(lcTransfer) << "downloadFile" << "download: " << QUrl(fileUrl).toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery)
                        << " to " << downloadFilePath;
    const QString requestId = QUuid::createUuid().toString(QUuid::Id128).toUpper();
    emit sigDownloadFile(requestId, fileUrl, downloadFilePath);
    return requestId;
}

void TransferFile::setTimingsForTests(const Timings &timings)
{
    m_timings = timings;
    // The downloader keeps its own copies of these two limits; the other waits are read from
    // m_timings when work starts.
    m_downloader->setLimits(timings.downloadTimeoutMs, timings.downloadMaxBytes);
}
