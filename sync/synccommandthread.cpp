/*
 * Sends one command to a robot and waits, on the command's own thread, for its answer or a
 * time-out. run() takes the kind's lock, announces the start, sends the message and sleeps on a
 * semaphore; onMessageInstantReceive() filters incoming messages and wakes it. Both sides claim
 * the outcome through m_waiting, so a reply and a time-out cannot both count.
 */
#include "synccommandthread.h"

#include "agorasigengine.h"
#include "transferfile.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QMutexLocker>

SyncCommandThread::SyncCommandThread(TransferFile *transfer, const Kind &kind, const QString &sn,
                                     const QString &key, const QString &msg)
    : m_transfer(transfer)
    , m_kind(kind)
    , m_sn(sn)
    , m_key(key)
    , m_msg(msg)
{
}

void SyncCommandThread::run()
{
    // Held until run() returns, so the next command of this kind sends nothing before then.
    QMutexLocker locker(m_kind.lock);
    if (isInterruptionRequested())
        return;
    AgoraSigEngine *sigEngine = m_transfer->sigEngine();
    connect(sigEngine, &AgoraSigEngine::messageInstantReceive, this, &SyncCommandThread::onMessageInstantReceive);
    emit m_transfer->upload(m_key, QString::fromLatin1(m_kind.startWord));

    const TransferFile::Timings timings = m_transfer->timings();
    // Set before sending: a reply that came while this was still false would be dropped.
    m_waiting = true;
    sigEngine->messageInstantSend(m_sn, m_msg, m_key);

    // The reply wakes us at once; the slices only let a quitting application in.
    QElapsedTimer waited;
    waited.start();
    bool replied = false;
    for (;;) {
        // With 60000 ms allowed and 59900 gone, the next slice is 100 ms, not 200; past the end it
        // is 0, a final try without blocking.
        const qint64 left = timings.replyWaitMs - waited.elapsed();
        replied = m_replied.tryAcquire(1, int(qBound<qint64>(0, left, timings.replyPollMs)));
        if (replied || left <= 0 || isInterruptionRequested())
            break;
    }
    disconnect(sigEngine, &AgoraSigEngine::messageInstantReceive, this, &SyncCommandThread::onMessageInstantReceive);
    if (replied || isInterruptionRequested())
        return;
    // A reply seen just as the time ran out still counts.
    if (m_waiting.exchange(false)) {
        qCCritical(lcTransfer) << "run" << "(err: timeout" << ", key:" << m_key << ")";
        emit m_transfer->upload(m_key, QString::fromLatin1(m_kind.failedWord));
    }
}

void SyncCommandThread::onMessageInstantReceive(const QString &account, uint, const QString &msg)
{
    // Only the robot that was asked answers for its command.
    if (account.compare(m_sn, Qt::CaseInsensitive) != 0)
        return;
    const QJsonObject message = QJsonDocument::fromJson(msg.toUtf8()).object();
    if (message.value(QLatin1String("title")).toString() != QLatin1String("response_other_apk_command")
        || message.value(QLatin1String("content")).toObject().value(QLatin1String("id")).toString() != m_key)
        return;
    // A repeated reply finds the flag already cleared and adds no second permit.
    if (m_waiting.exchange(false))
        m_replied.release();
}
