#pragma once

#include <QObject>

// Runs the content jobs on the content task thread, one at a time, in the
// order they were asked for. Stateless; lives in the task thread.
class MovraTaskWorker : public QObject
{
    Q_OBJECT

public:
    explicit MovraTaskWorker(QThread *thread);

public slots:
    // taskEngine is the YoxEmotion instance; unknown types do nothing.
    void doWork(int type, void *taskEngine);
};
