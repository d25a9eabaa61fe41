/*
 * Serves texts to QML tests over HTTP: put() and hold() register a body under a name and return
 * its URL, and release() takes the same name to address a held response.
 */
#include "qmlfileserver.h"

QmlFileServer::QmlFileServer(QObject *parent)
    : QObject(parent)
{
    m_server.setRecording(false);
}

void QmlFileServer::componentComplete()
{
    m_server.listen();
}

QString QmlFileServer::put(const QString &name, const QString &text)
{
    HttpTestServer::Response response;
    response.body = text.toUtf8();
    // The name "a.qml" becomes the path "/a.qml", as in url().
    m_server.setResponse("/" + name.toUtf8(), response);
    return url(name);
}

QString QmlFileServer::url(const QString &name) const
{
    return m_server.url("/" + name.toUtf8()).toString();
}

QString QmlFileServer::hold(const QString &name, const QString &text)
{
    HttpTestServer::Response response;
    response.body = text.toUtf8();
    // The only difference from put().
    response.holdAfter = 0;
    m_server.setResponse("/" + name.toUtf8(), response);
    return url(name);
}

void QmlFileServer::release(const QString &name)
{
    m_server.release("/" + name.toUtf8());
}
