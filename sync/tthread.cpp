/*
 * Runs one upload job: a list of local files, each put to the cloud under the key at the same
 * index. A static lock lets one job work at a time and covers the shared key and byte count used
 * for progress. run() calls uploadOne() for each file and stops at the first result other than
 * Done; finish() then pauses and emits the closing words, still under the lock. An interruption
 * seen on the way ends the job without them.
 */
#include "tthread.h"

#include "cloudstorageclient.h"
#include "localfiles.h"
#include "transferfile.h"

#include <QElapsedTimer>
#include <QHash>
#include <QLoggingCategory>

#include <memory>

QMutex  TThread::mutex;
QString TThread::uploadKey;
quint64 TThread::uploadProgress = 0;

namespace {
// Each list ends in a null pointer, where the loop in finish() stops. A file that cannot be opened
// gets two words: the specific one, then the general failure.
const char *const finishedWords[] = {"upload_finished", nullptr};
const char *const failedWords[] = {"upload_failed", nullptr};
const char *const openFailedWords[] = {"failed_open_file", "upload_failed", nullptr};
}

TThread::TThread(TransferFile *transfer, const QString &key, const QStringList &remoteList,
                 const QStringList &localList, uint deleteDays)
    : m_transfer(transfer)
    , m_key(key)
    , m_remoteList(remoteList)
    , m_localList(localList)
    , m_deleteDays(deleteDays)
{
}

void TThread::run()
{
    QMutexLocker locker(&mutex);
    if (isInterruptionRequested())
        return;
    uploadKey = m_key;
    // Counts over the whole job, not per file, so it is reset here and not in uploadOne().
    uploadProgress = 0;
    emit m_transfer->upload(m_key, QStringLiteral("upload_start"));

    const std::unique_ptr<CloudStorageClient> client(
        m_transfer->newStorageClient([this] { return isInterruptionRequested(); }));
    Outcome outcome = Outcome::Done;
    // Checked before the loop, which indexes both lists by the size of one. Two empty lists pass
    // and end as Done.
    if (m_remoteList.size() != m_localList.size()) {
        qCCritical(lcTransfer) << "run" << "(err: lists of different length, key:" << m_key << ")";
        outcome = Outcome::Failed;
    }
    for (int i = 0; outcome == Outcome::Done && i < m_localList.size(); ++i)
        outcome = isInterruptionRequested() ? Outcome::Cancelled
                                            : uploadOne(*client, m_remoteList.at(i), m_localList.at(i));

    switch (outcome) {
    case Outcome::Cancelled:
        // The application is quitting: nobody waits for a final word.
        return;
    case Outcome::Done:
        qCDebug(lcTransfer) << "run" << "(upload: true, key:" << m_key << ")";
        finish(finishedWords);
        return;
    case Outcome::Failed:
        finish(failedWords);
        return;
    case Outcome::OpenFailed:
        finish(openFailedWords);
        return;
    }
}

TThread::Outcome TThread::uploadOne(CloudStorageClient &client, const QString &remote, const QString &localEntry)
{
    // A key without its content digest: the file could not be hashed.
    if (remote.isEmpty() || remote.startsWith(QLatin1Char('.'))) {
        qCCritical(lcTransfer) << "run" << "(err: no content key for" << localEntry << ", key:" << m_key << ")";
        return Outcome::OpenFailed;
    }
    // Only Present skips the upload; after a failed stat the file is sent anyway. A skipped file
    // adds nothing to the progress.
    if (m_transfer->objectState(client, remote) == TransferFile::ObjectState::Present) {
        qCDebug(lcTransfer) << "File " << localEntry << " has existed on host";
        return Outcome::Done;
    }
    const QString local = LocalFiles::canonicalFilePath(localEntry);
    if (local.startsWith(QLatin1String("http:")) || local.isEmpty()) {
        // Nothing here to upload, and the robot would fetch a key that is not there.
        qCCritical(lcTransfer) << "run" << "(err: nothing to upload for" << remote << ", key:" << m_key << ")";
        return Outcome::Failed;
    }
    qCDebug(lcTransfer) << "run" << "remote:" << remote << ", local:" << local << ", deleteDays:" << m_deleteDays;

    // Blocks go up side by side: what is reported is every acknowledged byte.
    QHash<int, qint64> inFlight;   // block index -> bytes of the unfinished block
    const auto result = client.putFile(
        m_transfer->uploadToken(remote, m_deleteDays), remote.toUtf8(), local,
        [this, &inFlight](int blockIndex, qint64 blockSize, qint64 offset) {
            // A finished block moves from inFlight into the total, so its bytes are not counted
            // twice. With block 0 of 100 bytes done and block 1 at 40, 140 is reported; when block
            // 1 of 100 is done too, 200.
            if (offset == blockSize) {
                inFlight.remove(blockIndex);
                uploadProgress += quint64(blockSize);
            } else {
                inFlight.insert(blockIndex, offset);
            }
            quint64 reported = uploadProgress;
            for (const qint64 sent : qAsConst(inFlight))
                reported += quint64(sent);
            qCDebug(lcTransfer) << "rio_notify" << "progress:" << reported << ", blkIdx:" << blockIndex
                                << ", blkSize:" << blockSize;
            emit m_transfer->uploadProgress(uploadKey, reported);
        },
        [](int blockIndex, qint64 blockSize, int code, const QByteArray &message) {
            // The upload's final code decides; this only says which block broke.
            qCDebug(lcTransfer) << "rio_notifyerr" << "blkIdx:" << blockIndex << ",blkSize:" << blockSize
                                << ", err:" << code << ", msg:" << QString::fromUtf8(message);
        });
    if (result.code == CloudStorageClient::Ok)
        return Outcome::Done;
    // Checked before the error is logged: an upload cut short by quitting also comes back as not
    // Ok, but is no failure to report.
    if (isInterruptionRequested())
        return Outcome::Cancelled;
    qCCritical(lcTransfer).noquote() << QStringLiteral("\nerror code: %1, message: %2\n")
                                            .arg(result.code).arg(QString::fromUtf8(result.message))
                                     << "\nresponse header:\n" << QString::fromUtf8(result.header).remove(QLatin1Char('\r'))
                                     << "\nresponse body:\n" << QString::fromUtf8(result.body);
    qCCritical(lcTransfer) << "run" << "(err:" << result.code << ", key:" << m_key << ")";
    return result.openFailed ? Outcome::OpenFailed : Outcome::Failed;
}

void TThread::finish(const char *const *words)
{
    // The lock is still held here, so the next job's start word cannot come before this job's
    // final one.
    pause(m_transfer->timings().uploadPauseMs);
    if (isInterruptionRequested())
        return;
    for (; *words; ++words)
        emit m_transfer->upload(m_key, QString::fromLatin1(*words));
}

void TThread::pause(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!isInterruptionRequested() && timer.elapsed() < ms)
        msleep(quint64(qMin<qint64>(50, ms - timer.elapsed())));
}
