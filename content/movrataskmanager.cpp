#include "movrataskmanager.h"

#include "movrataskworker.h"
#include "yoxemotion.h"

#include <QLoggingCategory>
#include <QMutexLocker>

Q_LOGGING_CATEGORY(lcTask, "movra.content.task")

namespace {
// A job asked to stop ends at its next row or record, in milliseconds; only a
// wait inside the database (its busy time-out is 5 s) or inside FreeXL's
// opening of a file can hold it longer, and quitting does not wait for those.
constexpr unsigned long shutdownWaitMs = 3000;
}

QMutex MovraTaskManager::m_mutex;
MovraTaskManager *MovraTaskManager::m_pInstance = nullptr;

MovraTaskManager *MovraTaskManager::getInstance()
{
    if (!m_pInstance) {
        QMutexLocker lock(&m_mutex);
        if (!m_pInstance)
            m_pInstance = new MovraTaskManager;
    }
    return m_pInstance;
}

MovraTaskManager::MovraTaskManager()
    : m_worker(new MovraTaskWorker(&m_thread))
{
    m_thread.setObjectName(QStringLiteral("content tasks"));
    connect(this, &MovraTaskManager::startTask, m_worker, &MovraTaskWorker::doWork);
}

MovraTaskManager::~MovraTaskManager()
{
    shutdown();
    delete m_worker;
}

void MovraTaskManager::startParseExcelProcess() { start(1); }
void MovraTaskManager::startCheckNameProcess() { start(2); }
void MovraTaskManager::startCheckContentProcess() { start(3); }
void MovraTaskManager::startSaveDataProcess() { start(4); }

void MovraTaskManager::start(int type)
{
    // A thread told to stop may still be winding down; a job queued to it now
    // would wait for the next start. Let it finish, then start afresh.
    if (m_stopRequested) {
        m_thread.wait();
        m_stopRequested = false;
    }
    if (!m_thread.isRunning())
        m_thread.start(QThread::InheritPriority);
    qCDebug(lcTask) << "start task" << type;
    emit startTask(type, YoxEmotion::getInstance());
}

void MovraTaskManager::stopTask()
{
    if (m_thread.isRunning()) {
        m_thread.quit();
        m_stopRequested = true;
    }
}

void MovraTaskManager::shutdown()
{
    // The job in hand stops at its next row and stores nothing (a save rolls
    // back); jobs queued behind it never start.
    m_thread.requestInterruption();
    m_thread.quit();
    if (!m_thread.wait(shutdownWaitMs))
        qCWarning(lcTask) << "shutdown: the job in hand did not stop within" << shutdownWaitMs << "ms, left to the process's end";
}
