#pragma once

#include "synccommandthread.h"

// The robot user sync command ("set_user"): one waits for its reply at a time.
class SyncUserThread : public SyncCommandThread
{
    Q_OBJECT

public:
    SyncUserThread(TransferFile *transfer, const QString &sn, const QString &key, const QString &msg);

    static QMutex mutex;
};
