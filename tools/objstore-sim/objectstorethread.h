#pragma once

#include <QThread>

class ObjectStoreSimulator;

// A simulator running in a thread of its own, listening on a free port, for
// callers that block while they talk to it (stat from the GUI thread).
class ObjectStoreThread
{
public:
    ObjectStoreThread(const QByteArray &accessKey, const QByteArray &secretKey, const QByteArray &bucket);
    ~ObjectStoreThread();

    ObjectStoreSimulator *operator->() const { return m_server; }
    ObjectStoreSimulator *server() const { return m_server; }

private:
    QThread               m_thread;
    ObjectStoreSimulator *m_server = nullptr;
};
