/*
 * Turns a job number into one call on the YoxEmotion object, blocking the task thread until that
 * job returns.
 */
#include "movrataskworker.h"

#include "yoxemotion.h"

#include <QThread>

MovraTaskWorker::MovraTaskWorker(QThread *thread)
{
    // From here on, queued startTask signals run doWork in that thread's event loop.
    moveToThread(thread);
}

void MovraTaskWorker::doWork(int type, void *taskEngine)
{
    // Queued behind a job that quitting stopped.
    if (QThread::currentThread()->isInterruptionRequested())
        return;
    auto *emotion = static_cast<YoxEmotion *>(taskEngine);
    switch (type) {
    case 1:
        emotion->parseExcelFile();
        break;
    case 2:
        emotion->checkNameDuplicate();
        break;
    case 3:
        emotion->checkContentDuplicate();
        break;
    case 4:
        emotion->saveExcelData();
        break;
    default:
        break;
    }
}
