#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP (a desktop's logout, Ctrl+C, a closed
// terminal) into quitRequested on the thread that made this object, so that
// they end the application through its own quit sequence. The handler only
// writes the signal's number to a socket pair; a second delivery of the same
// signal takes its default action, for a quit sequence that does not end.
// One instance per process.
class QuitSignalNotifier : public QObject
{
    Q_OBJECT

public:
    explicit QuitSignalNotifier(QObject *parent = nullptr);
    ~QuitSignalNotifier() override;

signals:
    void quitRequested(int signalNumber);

private:
    void readSignal();

    QSocketNotifier *m_notifier = nullptr;
};
