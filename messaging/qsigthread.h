#pragma once

#include <QThread>

// The signaling client's work loop: an event loop in which the client and all
// of its events run.
class QSigThread : public QThread
{
    Q_OBJECT

public:
    explicit QSigThread(QObject *parent = nullptr);
    ~QSigThread() override;

protected:
    void run() override;
};
