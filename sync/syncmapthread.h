#pragma once

#include "synccommandthread.h"

// The map sync command ("set_map"): one waits for its reply at a time.
class SyncMapThread : public SyncCommandThread
{
    Q_OBJECT

public:
    SyncMapThread(TransferFile *transfer, const QString &sn, const QString &key, const QString &msg);

    static QMutex mutex;
};
