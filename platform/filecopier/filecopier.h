#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>

class QThread;
class CopyWorker;

// Copies queued files into a directory on a thread of its own. Each copy is
// written to a temporary file beside the target and renamed over it once
// complete, so a target is either the old file or the whole new one.
//
// Protocol: every request is announced by started(id), reports
// dataTransferProgress(id, bytes so far) while it runs and once at its end,
// and ends with finished(id, error). A failure emits error(id, code, stopped)
// first: a missing source or an existing target without Force is skipped at
// once (stopped false); any other failure stops the copier on that request
// until skip() or cancelAll(). done(error) follows when the queue is empty.
//
// Threads: the public calls and all signals belong to the creating thread;
// only the worker touches the files.
class FileCopier : public QObject
{
    Q_OBJECT

public:
    enum State { Idle, Busy };
    enum CopyFlag { NoFlags = 0, Force = 1 };
    Q_DECLARE_FLAGS(CopyFlags, CopyFlag)
    enum Error {
        NoError,
        SourceNotExists,
        DestinationExists,
        CannotOpenSourceFile,
        CannotCreateDestinationFile,
        CannotWriteDestinationFile,
        CannotReplaceDestinationFile,
        Canceled
    };
    Q_ENUM(Error)

    explicit FileCopier(QObject *parent = nullptr);
    ~FileCopier() override;

    State state() const { return m_pending.isEmpty() ? Idle : Busy; }

    // Queues one request per source; returns their ids in list order.
    QList<int> copyFiles(const QStringList &sourceFiles, const QString &destinationDir, CopyFlags flags = NoFlags);
    // Known from copyFiles() until the request's finished() has been handled.
    QString sourceFilePath(int id) const;
    QString destinationFilePath(int id) const;

    // After an error that stopped the copier: drop that request and go on.
    void skip();
    // Drops every queued request; the running one ends without touching its target.
    void cancelAll();

signals:
    void started(int id);
    void dataTransferProgress(int id, qint64 progress);
    void error(int id, FileCopier::Error error, bool stopped);
    void finished(int id, bool error);
    void canceled();
    void done(bool error);

private:
    void onWorkerFinished(int id, bool failed);
    void onWorkerIdle();

    struct Request {
        QString source;
        QString destination;
    };

    QThread            *m_thread = nullptr;
    CopyWorker         *m_worker = nullptr;
    QHash<int, Request> m_requests;   // until their finished() has been emitted
    QList<int>          m_pending;    // queued or running, in order
    int                 m_nextId = 0;
    bool                m_batchFailed = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(FileCopier::CopyFlags)
