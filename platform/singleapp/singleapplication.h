#pragma once

#include <QApplication>
#include <QLockFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <memory>

// A QApplication of which only one runs per user and application id.
// The first process holds a lock file and listens on a local socket; a later
// process finds the lock taken and may hand the first one a text message,
// which is acknowledged once the first process has read it.
class SingleApplication : public QApplication
{
    Q_OBJECT

public:
    SingleApplication(const QString &appId, int &argc, char **argv);
    ~SingleApplication() override;

    // True when another live process holds this application id.
    bool isRunning() const { return m_running; }

    // Sends a message to the running instance; true once it acknowledged
    // receipt within timeoutMs. Always false in the instance that runs.
    // When nobody listens and no live process holds the lock (a stale lock
    // whose process id now names another process), this process takes the
    // lock over instead: isRunning() is then false and it runs as the first.
    bool sendMessage(const QString &message, int timeoutMs = 5000);

    // Where the lock and the socket live; derived from the id and the user.
    QString serverName() const { return m_serverName; }
    static QString lockFilePath(const QString &appId);

signals:
    void messageReceived(const QString &message);

private:
    bool takeOverLock();
    void listen();
    void readConnection(QLocalSocket *socket);

    QString                       m_serverName;
    std::unique_ptr<QLockFile>    m_lock;
    QLocalServer                 *m_server  = nullptr;
    bool                          m_running = false;
};
