/*
 * Copies queued files one at a time on a worker thread. copyFiles() records each request and posts
 * it to the worker, whose processQueue() drains its own queue and reports by signals; these arrive
 * queued on the copier's thread, where the request tables are updated. The queue and the stop
 * belong to the worker alone. Only the atomic cancel flag is written across the threads, because a
 * posted call cannot interrupt a running copy.
 */
#include "filecopier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QQueue>
#include <QSaveFile>
#include <QThread>

#include <atomic>
#include <utility>

Q_LOGGING_CATEGORY(lcFileCopier, "movra.filecopier")

namespace {
const qint64 blockSize = 256 * 1024;
}

// Lives on the copier's thread; owns the queue and the one stop.
class CopyWorker : public QObject
{
    Q_OBJECT

public:
    std::atomic_bool m_cancel {false};

public slots:
    void enqueue(int id, const QString &source, const QString &destination, bool force)
    {
        m_queue.enqueue({id, source, destination, force});
        processQueue();
    }

    void skip()
    {
        // A posted skip may arrive when no request is holding the queue; it is then ignored.
        if (m_stoppedOn < 0)
            return;
        const int id = m_stoppedOn;
        // Cleared before processQueue(), whose loop does not run while a stop is set.
        m_stoppedOn = -1;
        emit finished(id, true);
        processQueue();
    }

    void cancel()
    {
        // The stopped request ends first, then the waiting ones in order, so their finished()
        // signals all precede canceled().
        if (m_stoppedOn >= 0)
            emit finished(std::exchange(m_stoppedOn, -1), true);
        while (!m_queue.isEmpty())
            emit finished(m_queue.dequeue().id, true);
        // Requests posted after this call find the flag down and are copied normally.
        m_cancel = false;
        emit canceled();
        emit idle();
    }

signals:
    void started(int id);
    void progress(int id, qint64 bytes);
    void failed(int id, FileCopier::Error error, bool stopped);
    void finished(int id, bool error);
    void canceled();
    void idle();

private:
    struct Job {
        int id;
        QString source;
        QString destination;
        bool force;
    };

    void processQueue()
    {
        while (m_stoppedOn < 0 && !m_queue.isEmpty()) {
            const Job job = m_queue.dequeue();
            emit started(job.id);
            const FileCopier::Error result = copy(job);
            if (result == FileCopier::NoError) {
                emit finished(job.id, false);
            } else if (result == FileCopier::Canceled) {
                emit finished(job.id, true);
            } else {
                // Nothing to wait for when the source is gone or the target
                // must be kept; the caller decides on every other failure.
                const bool stop = result != FileCopier::SourceNotExists && result != FileCopier::DestinationExists;
                emit failed(job.id, result, stop);
                if (stop) {
                    // finished() is held back until skip() or cancel(). The caller's answer is
                    // posted to this same thread, so it cannot run before the stop is recorded.
                    m_stoppedOn = job.id;
                    return;
                }
                emit finished(job.id, true);
            }
        }
        // Requests arrive one by one, so this may be emitted several times within a batch;
        // onWorkerIdle() filters that.
        if (m_stoppedOn < 0)
            emit idle();
    }

    FileCopier::Error copy(const Job &job)
    {
        const QFileInfo source(job.source);
        if (!source.exists())
            return FileCopier::SourceNotExists;
        // Checked when the copy begins, not when it is queued: without Force, the second of two
        // sources with the same file name fails here once the first is in place.
        if (!job.force && QFileInfo::exists(job.destination))
            return FileCopier::DestinationExists;
        QFile in(job.source);
        if (source.isDir() || !in.open(QIODevice::ReadOnly))
            return FileCopier::CannotOpenSourceFile;
        QSaveFile out(job.destination);
        // Without a temporary file the open must fail, rather than write straight over the target.
        // Every return before commit() discards that temporary file.
        out.setDirectWriteFallback(false);
        if (!out.open(QIODevice::WriteOnly))
            return FileCopier::CannotCreateDestinationFile;
        qint64 copied = 0;
        QByteArray block(blockSize, Qt::Uninitialized);
        for (;;) {
            // Asked once per block, so a cancel waits for at most 256 KiB of copying.
            if (m_cancel) {
                out.cancelWriting();
                return FileCopier::Canceled;
            }
            const qint64 n = in.read(block.data(), block.size());
            if (n < 0)
                return FileCopier::CannotOpenSourceFile;
            if (n == 0)
                break;
            if (out.write(block.constData(), n) != n)
                return FileCopier::CannotWriteDestinationFile;
            copied += n;
            emit progress(job.id, copied);
        }
        if (!out.commit())
            return FileCopier::CannotReplaceDestinationFile;
        // An empty file never reaches the report in the loop and gets its single one here.
        if (copied == 0)
            emit progress(job.id, 0);
        return FileCopier::NoError;
    }

    QQueue<Job> m_queue;
    // Ids start at 0, so -1 marks that no request is stopped on.
    int         m_stoppedOn = -1;
};

FileCopier::FileCopier(QObject *parent)
    : QObject(parent), m_thread(new QThread(this)), m_worker(new CopyWorker)
{
    qRegisterMetaType<FileCopier::Error>();
    // The worker is made without a parent, since a QObject that has one cannot change threads.
    m_worker->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_worker, &CopyWorker::started, this, &FileCopier::started);
    connect(m_worker, &CopyWorker::progress, this, &FileCopier::dataTransferProgress);
    connect(m_worker, &CopyWorker::failed, this, [this](int id, FileCopier::Error code, bool stopped) {
        m_batchFailed = true;
        emit error(id, code, stopped);
    });
    connect(m_worker, &CopyWorker::finished, this, &FileCopier::onWorkerFinished);
    connect(m_worker, &CopyWorker::canceled, this, &FileCopier::canceled);
    connect(m_worker, &CopyWorker::idle, this, &FileCopier::onWorkerIdle);
    m_thread->setObjectName(QStringLiteral("FileCopier"));
    m_thread->start();
}

FileCopier::~FileCopier()
{
    // Ends a running copy at its next block, so wait() need not last for a whole file.
    m_worker->m_cancel = true;
    m_thread->quit();
    m_thread->wait();
}

QList<int> FileCopier::copyFiles(const QStringList &sourceFiles, const QString &destinationDir, CopyFlags flags)
{
    QList<int> ids;
    for (const QString &source : sourceFiles) {
        const int id = m_nextId++;
        const QString target = QDir(destinationDir).filePath(QFileInfo(source).fileName());
        m_requests.insert(id, {source, target});
        m_pending.append(id);
        ids.append(id);
        // Invoked by name: the argument types must match the slot's signature.
        QMetaObject::invokeMethod(m_worker, "enqueue", Qt::QueuedConnection, Q_ARG(int, id),
                                  Q_ARG(QString, source), Q_ARG(QString, target),
                                  Q_ARG(bool, flags.testFlag(Force)));
    }
    return ids;
}

QString FileCopier::sourceFilePath(int id) const
{
    return m_requests.value(id).source;
}

QString FileCopier::destinationFilePath(int id) const
{
    return m_requests.value(id).destination;
}

void FileCopier::skip()
{
    QMetaObject::invokeMethod(m_worker, "skip", Qt::QueuedConnection);
}

void FileCopier::cancelAll()
{
    m_worker->m_cancel = true;
    QMetaObject::invokeMethod(m_worker, "cancel", Qt::QueuedConnection);
}

void FileCopier::onWorkerFinished(int id, bool failed)
{
    // Removed before the signal, so a handler of the last request sees state() as Idle; the paths
    // go after it, so it can still look them up.
    m_pending.removeOne(id);
    emit finished(id, failed);
    m_requests.remove(id);
}

void FileCopier::onWorkerIdle()
{
    // A batch queued after the worker ran dry is still on its way there.
    if (!m_pending.isEmpty())
        return;
    // Only failed() sets the flag, so a batch that was merely canceled ends with done(false).
    emit done(std::exchange(m_batchFailed, false));
}

#include "filecopier.moc"
