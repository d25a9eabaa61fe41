/*
 * Supplies the lock and status words with which the base runs user commands.
 */
#include "syncuserthread.h"

QMutex SyncUserThread::mutex;

SyncUserThread::SyncUserThread(TransferFile *transfer, const QString &sn, const QString &key, const QString &msg)
    : SyncCommandThread(transfer, Kind{&mutex, "sync_user_start", "sync_user_failed"}, sn, key, msg)
{
}
