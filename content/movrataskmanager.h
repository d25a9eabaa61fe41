#pragma once

#include <QMutex>
#include <QObject>
#include <QThread>

class MovraTaskWorker;

// Owns the content task thread and its worker; published to QML as
// movraTaskMg. Start operations run on the GUI thread and queue one job each.
class MovraTaskManager : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE static MovraTaskManager *getInstance();
    ~MovraTaskManager() override;

    // Start one job (types 1 to 4), starting the thread when needed
    Q_INVOKABLE void startParseExcelProcess();
    Q_INVOKABLE void startCheckNameProcess();
    Q_INVOKABLE void startCheckContentProcess();
    Q_INVOKABLE void startSaveDataProcess();

    // Lets the thread finish after the job in hand; returns at once.
    Q_INVOKABLE void stopTask();

    // For quitting: asks the job in hand to stop, with nothing stored, and
    // waits a few seconds at most for the thread to end.
    void shutdown();

signals:
    void startTask(int type, void *taskEngine);

private:
    MovraTaskManager();
    void start(int type);

    static QMutex            m_mutex;
    static MovraTaskManager *m_pInstance;

    // All members are used on the GUI thread; the worker lives in m_thread.
    QThread          m_thread;
    MovraTaskWorker *m_worker = nullptr;
    bool             m_stopRequested = false;
};
