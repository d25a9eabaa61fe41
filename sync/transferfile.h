#pragma once

#include "cloudstorageclient.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QLoggingCategory>

#include <functional>

class AgoraSigEngine;
class HttpDownloadThread;
class QThread;

Q_DECLARE_LOGGING_CATEGORY(lcTransfer)

// The transfer service, published to QML as transferFile: uploads lists of
// files to the cloud bucket under their keys (one job at a time in the whole
// process), answers whether a key exists there, sends the map and user sync
// commands from threads of their own, keeps the per-robot command flags of
// the sync page, and downloads text files on its download worker.
//
// Threads: lives in the GUI thread; jobs and command threads emit its signals
// from their own threads, so QML receives them queued, in emission order.
class TransferFile : public QObject
{
    Q_OBJECT

public:
    // What a stat says about a key: only Absent means "not uploaded".
    enum class ObjectState { Present, Absent, Error };

    // Waits and limits; tests shorten them, the product keeps these.
    struct Timings {
        int    uploadPauseMs     = 1000;   // before an upload job's final word
        int    replyWaitMs       = 60000;  // for the robot's reply to a sync command
        int    replyPollMs       = 200;
        int    downloadTimeoutMs = 30000;  // a download that sends nothing this long fails
        // The marks JSON of a robot's map, read whole afterwards: a few hundred
        // bytes a location and path, so even large maps stay far below this.
        qint64 downloadMaxBytes  = 16 * 1024 * 1024;
        // One existence check of several keys, all of them together: a storage
        // host answers a stat in well under a second, and the operator who
        // pressed "Sync" should not wait on a silent one longer than this.
        int    existsDeadlineMs  = 10000;
        // Of each stat, chunk and file-making request of the storage client.
        CloudStorageClient::Deadlines storageDeadlines;
    };

    static TransferFile *getInstance();

    explicit TransferFile(AgoraSigEngine *sigEngine, QObject *parent = nullptr);
    ~TransferFile() override;

    // Uploads
    Q_INVOKABLE void uploadFile(const QString &key, const QStringList &remoteList, const QStringList &localList,
                                uint deleteDays = 0);
    Q_INVOKABLE void uploadFile(const QString &key, const QString &remote, const QString &local,
                                uint deleteDays = 0);
    // True when the key exists in the bucket; blocks during one request.
    Q_INVOKABLE bool isFileUploadedOnQiniu(const QString &fileName);
    // The same question for several keys, asked on a worker: a request id
    // now, uploadedChecked() once, when every key has been asked or the
    // deadline has passed; a key without an answer by then counts as absent.
    Q_INVOKABLE QString checkUploaded(const QStringList &keys);
    // The cloud keys of local files (their content digest and suffix, empty
    // for a file that cannot be read), made on a worker: a request id now,
    // fileKeysMade() once with the keys in the order of files.
    Q_INVOKABLE QString makeFileKeys(const QStringList &files);

    // Map and user sync commands
    Q_INVOKABLE void syncMap(const QString &sn, const QString &key, const QString &msg, const QString &local,
                             uint deleteDays = 0);
    Q_INVOKABLE void syncUser(const QString &sn, const QString &key, const QString &msg);
    // The robot's command flag belongs to the item that set it: a clear that
    // names another item's key leaves it set. Without a key: unconditional.
    Q_INVOKABLE void setSyncStatus(const QString &sn, bool status, const QString &key = QString());
    Q_INVOKABLE bool getSyncStatus(const QString &sn) const;

    // Downloads: a request id now, one of the two download signals later.
    Q_INVOKABLE QString downloadFile(const QString &fileUrl, const QString &downloadFilePath);

    // For the job and command threads
    ObjectState objectState(CloudStorageClient &client, const QString &key) const;
    CloudStorageClient *newStorageClient(const std::function<bool()> &cancelled = {}) const;
    QByteArray uploadToken(const QString &key, uint deleteDays) const;
    AgoraSigEngine *sigEngine() const { return m_sigEngine; }
    Timings timings() const { return m_timings; }
    // Test-only: shorter waits. Call before starting work.
    void setTimingsForTests(const Timings &timings);

signals:
    void upload(const QString &key, const QString &result);
    void uploadProgress(const QString &key, qulonglong progress);
    void uploadedChecked(const QString &requestId, const QStringList &presentKeys);
    void fileKeysMade(const QString &requestId, const QStringList &keys);
    void sigDownloadFile(const QString &requestId, const QString &fileUrl, const QString &downloadFilePath);
    void sigDownloadError(const QString &requestId);
    void sigDownloadFinished(const QString &requestId);

private:
    struct UploadCheck {
        QStringList       present;
        QPointer<QThread> thread;
    };

    void track(QThread *thread);
    void endCheck(const QString &requestId, bool answered);

    AgoraSigEngine           *m_sigEngine = nullptr;
    HttpDownloadThread       *m_downloader = nullptr;
    Timings                   m_timings;
    QHash<QString, QString>   m_syncHolders;   // sn -> key of the item whose command is in flight (GUI thread)
    QList<QPointer<QThread>>  m_threads;       // jobs and command threads still alive (GUI thread)
    QHash<QString, UploadCheck> m_checks;      // existence checks under way, by request id (GUI thread)
};
