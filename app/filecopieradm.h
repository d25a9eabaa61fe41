#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>

#include "filecopier.h"

// Copies one batch of files into a directory at a time for the pages, with one
// progress figure for the whole batch, tagged with the page's task id.
// Published as fileCopierAdm; lives and is called on the GUI thread, where the
// copier delivers its signals.
//
// A batch ends with exactly one sigFinished, also when it is empty or files
// failed; sigProgress reaches 100 only at the end of a batch without errors,
// so a page that reads 100 as success is never misled.
class FileCopierAdm : public QObject
{
    Q_OBJECT

public:
    explicit FileCopierAdm(QObject *parent = nullptr);

    // False, and nothing else happens, while a batch is running.
    Q_INVOKABLE bool copyFiles(const QString &taskId, const QStringList &srcFiles, const QString &descDir);
    Q_INVOKABLE bool copyFile(const QString &taskId, const QString &srcFile, const QString &descDir);

signals:
    void sigProgress(const QString &taskId, int progress);
    void sigFinished(const QString &taskId, int errCode);
    void sigError(const QString &taskId, int errCode);

private slots:
    void onCopyStarted(int id);
    void onCopyCancel();
    void onDataTransferProgress(int id, qint64 progress);
    void onCopyError(int id, FileCopier::Error error, bool stopped);
    void onCopyFinished(int id, bool error);
    void onCopyDone();

private:
    int percent() const;

    QString                     m_taskId;
    QString                     m_destDir;
    quint64                     m_totalSize    = 0;
    quint64                     m_copiedSize   = 0;
    quint64                     m_finishedSize = 0;
    QHash<int, quint64>         m_fileSizes;          // of the running batch, by request id
    bool                        m_running      = false;
    bool                        m_batchFailed  = false;
    FileCopier                 *m_copier;             // child; copies on its own thread
};
