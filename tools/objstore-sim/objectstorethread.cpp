/*
 * Runs an object-store simulator in its own thread: it is created by the caller, moved over, then
 * told to listen, and later deleted, through calls that block until the thread has done them.
 */
#include "objectstorethread.h"

#include "objectstoresimulator.h"

ObjectStoreThread::ObjectStoreThread(const QByteArray &accessKey, const QByteArray &secretKey,
                                     const QByteArray &bucket)
    : m_server(new ObjectStoreSimulator)
{
    m_server->setCredentials(accessKey, secretKey, bucket);
    m_server->moveToThread(&m_thread);
    m_thread.start();
    ObjectStoreSimulator *server = m_server;
    QMetaObject::invokeMethod(m_server, [server] { server->listen(); }, Qt::BlockingQueuedConnection);
}

ObjectStoreThread::~ObjectStoreThread()
{
    ObjectStoreSimulator *server = m_server;
    // Deletion comes before quit(), because the queued call needs the thread's event loop still
    // running.
    QMetaObject::invokeMethod(m_server, [server] { delete server; }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}
