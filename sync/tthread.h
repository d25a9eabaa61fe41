#pragma once

#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>

class CloudStorageClient;
class TransferFile;

// One upload job: the files of the local list go to the bucket under the keys
// of the remote list, in order, reported through the transfer service's
// signals under the job's key. Jobs run one at a time in the process.
//
// Threads: run() and the progress it reports are on the job's thread; the
// statics belong to the job that holds the mutex.
class TThread : public QThread
{
    Q_OBJECT

public:
    TThread(TransferFile *transfer, const QString &key, const QStringList &remoteList,
            const QStringList &localList, uint deleteDays);

    static QMutex  mutex;
    static QString uploadKey;
    static quint64 uploadProgress;  // bytes of completed blocks of the running job

protected:
    void run() override;

private:
    enum class Outcome { Done, Failed, OpenFailed, Cancelled };

    Outcome uploadOne(CloudStorageClient &client, const QString &remote, const QString &local);
    void finish(const char *const *words);
    // Waits ms, or less when the application quits.
    void pause(int ms);

    TransferFile *m_transfer;
    QString       m_key;
    QStringList   m_remoteList;
    QStringList   m_localList;
    uint          m_deleteDays;
};
