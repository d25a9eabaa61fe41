/*
 * Supplies the lock and status words with which the base runs map commands.
 */
#include "syncmapthread.h"

QMutex SyncMapThread::mutex;

SyncMapThread::SyncMapThread(TransferFile *transfer, const QString &sn, const QString &key, const QString &msg)
    : SyncCommandThread(transfer, Kind{&mutex, "sync_map_start", "sync_map_failed"}, sn, key, msg)
{
}
