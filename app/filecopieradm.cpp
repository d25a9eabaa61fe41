/*
 * Runs a batch of copies and turns the copier's signals for single files into one percentage.
 * copyFiles resets the counters, queues the files and adds up their sizes; the slots then move the
 * counters until onCopyDone closes the batch. m_finishedSize holds the files copied whole,
 * m_copiedSize adds the progress of the current one, and a failed file is taken out of
 * m_totalSize.
 */
#include "filecopieradm.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QTimer>

#include <algorithm>

Q_LOGGING_CATEGORY(lcFileCopierAdm, "movra.copy")

FileCopierAdm::FileCopierAdm(QObject *parent)
    : QObject(parent), m_copier(new FileCopier(this))
{
    connect(m_copier, &FileCopier::started, this, &FileCopierAdm::onCopyStarted);
    connect(m_copier, &FileCopier::canceled, this, &FileCopierAdm::onCopyCancel);
    connect(m_copier, &FileCopier::dataTransferProgress, this, &FileCopierAdm::onDataTransferProgress);
    connect(m_copier, &FileCopier::error, this, &FileCopierAdm::onCopyError);
    connect(m_copier, &FileCopier::finished, this, &FileCopierAdm::onCopyFinished);
    connect(m_copier, &FileCopier::done, this, &FileCopierAdm::onCopyDone);
}

bool FileCopierAdm::copyFiles(const QString &taskId, const QStringList &srcFiles, const QString &descDir)
{
    // Both tests are needed: an empty batch waits for its end with the copier idle, and m_running
    // alone shows it.
    if (m_running || m_copier->state() != FileCopier::Idle)
        return false;
    m_running = true;
    m_batchFailed = false;
    m_totalSize = m_copiedSize = m_finishedSize = 0;
    m_fileSizes.clear();
    m_taskId = taskId;
    m_destDir = descDir;

    // The copier has nothing to report for an empty batch; it still ends,
    // after the caller has had the answer.
    if (srcFiles.isEmpty()) {
        // Goes through the event loop, so sigFinished comes after copyFiles has returned true.
        QTimer::singleShot(0, this, &FileCopierAdm::onCopyDone);
        qCDebug(lcFileCopierAdm) << "Total size: " << 0;
        return true;
    }
    const QList<int> ids = m_copier->copyFiles(srcFiles, descDir, FileCopier::Force);
    for (int id : ids) {
        // Sizes are kept by request id because later signals name a file by its id alone. A
        // missing source counts as 0 bytes.
        const quint64 size = quint64(std::max<qint64>(0, QFileInfo(m_copier->sourceFilePath(id)).size()));
        m_fileSizes.insert(id, size);
        m_totalSize += size;
    }
    qCDebug(lcFileCopierAdm) << "Total size: " << m_totalSize;
    return true;
}

bool FileCopierAdm::copyFile(const QString &taskId, const QString &srcFile, const QString &descDir)
{
    return copyFiles(taskId, QStringList {srcFile}, descDir);
}

int FileCopierAdm::percent() const
{
    // Also the case of a batch of empty files, which stays at 0 until its end. Otherwise 50 of 200
    // bytes give 25, and 200 of 200 are held at 99.
    if (m_totalSize == 0)
        return 0;
    // 100 belongs to the batch's end.
    return std::min(99, int(double(m_copiedSize) / double(m_totalSize) * 100.0));
}

void FileCopierAdm::onCopyStarted(int id)
{
    qCDebug(lcFileCopierAdm) << "Start copy file: " << m_copier->sourceFilePath(id) << " to " << m_destDir;
}

void FileCopierAdm::onCopyCancel()
{
    qCDebug(lcFileCopierAdm) << "onCopyCancel";
}

void FileCopierAdm::onDataTransferProgress(int id, qint64 progress)
{
    // progress counts within the current file, so the finished files are added: 300 bytes finished
    // and 100 of the next make 400.
    Q_UNUSED(id)
    m_copiedSize = m_finishedSize + quint64(std::max<qint64>(0, progress));
    const int p = percent();
    qCDebug(lcFileCopierAdm) << "onDataTransferProgress" << "Copy Files: percent=" << p;
    emit sigProgress(m_taskId, p);
}

void FileCopierAdm::onCopyError(int id, FileCopier::Error error, bool stopped)
{
    qCCritical(lcFileCopierAdm) << "onCopyError" << " stopped=" << stopped
                                << " Error occurs while copy file: " << m_copier->sourceFilePath(id);
    // The failed file leaves the batch whether or not the copier waits for us.
    m_batchFailed = true;
    // Drops the bytes already counted for the failed file.
    m_copiedSize = m_finishedSize;
    // take() also forgets the id, so a second error for the same file subtracts 0. The min keeps
    // the unsigned total from wrapping below zero.
    m_totalSize -= std::min(m_totalSize, m_fileSizes.take(id));
    if (stopped)
        m_copier->skip();
    emit sigError(m_taskId, int(error));
}

void FileCopierAdm::onCopyFinished(int id, bool error)
{
    qCDebug(lcFileCopierAdm) << "onCopyFinished" << "Copy file finished: " << m_copier->sourceFilePath(id);
    if (error)
        m_batchFailed = true;
    else
        m_finishedSize += m_fileSizes.value(id);
    m_copiedSize = m_finishedSize;
}

void FileCopierAdm::onCopyDone()
{
    // A done signal outside a batch must not produce another sigFinished.
    if (!m_running)
        return;
    // Cleared before the signals, so this flag does not turn away a handler of sigFinished that
    // starts the next batch.
    m_running = false;
    if (!m_batchFailed)
        emit sigProgress(m_taskId, 100);
    // The code is 0 even when files failed; failures are told by sigError alone.
    emit sigFinished(m_taskId, 0);
}
