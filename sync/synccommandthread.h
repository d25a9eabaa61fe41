#pragma once

#include <QMutex>
#include <QSemaphore>
#include <QString>
#include <QThread>

#include <atomic>

class TransferFile;

// A sync command sent to a robot from a thread of its own: sent with the sync
// item's key as message id, then waited for until the robot's
// response_other_apk_command with that id comes or the wait runs out. The
// commands of one kind take turns through the kind's lock; the outcome of a
// reply is the sync page's to judge, only the start and a time-out are said here.
//
// Threads: run() on the command's thread; the object and its reply slot in the
// GUI thread; `m_waiting` is shared between them.
class SyncCommandThread : public QThread
{
    Q_OBJECT

public:
    struct Kind {
        QMutex     *lock;
        const char *startWord;
        const char *failedWord;
    };

    SyncCommandThread(TransferFile *transfer, const Kind &kind, const QString &sn, const QString &key,
                      const QString &msg);

public slots:
    void onMessageInstantReceive(const QString &account, uint uid, const QString &msg);

protected:
    void run() override;

private:
    TransferFile      *m_transfer;
    Kind               m_kind;
    QString            m_sn;
    QString            m_key;
    QString            m_msg;
    std::atomic<bool>  m_waiting{false};
    QSemaphore         m_replied;
};
