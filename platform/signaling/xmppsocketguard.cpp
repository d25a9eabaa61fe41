#include "xmppsocketguard.h"

#include <QLoggingCategory>
#include <QSslSocket>
#include <QXmppClient.h>
#include <QXmppOutgoingClient.h>

Q_LOGGING_CATEGORY(lcXmppGuard, "movra.signaling.xmpp.guard", QtInfoMsg)

XmppSocketGuard::XmppSocketGuard(QXmppClient *client)
    : QObject(client)
    , m_stream(client->findChild<QXmppOutgoingClient *>())
    , m_socket(m_stream ? m_stream->socket() : nullptr)
{
    if (!m_socket) {
        qCCritical(lcXmppGuard) << "XmppSocketGuard: the client has no stream socket";
        return;
    }
    // The stream reads whatever the socket holds when told; from now on we tell it.
    disconnect(m_socket, &QIODevice::readyRead, m_stream, nullptr);
    connect(m_socket, &QIODevice::readyRead, this, &XmppSocketGuard::onReadyRead);
    connect(m_socket, &QAbstractSocket::connected, this,
            [this] { m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1); });
}

void XmppSocketGuard::onReadyRead()
{
    const int refusedBefore = m_guard.refused();
    const QByteArray passed = m_guard.feed(m_socket->readAll());
    if (m_guard.refused() != refusedBefore)
        qCWarning(lcXmppGuard).noquote() << "onReadyRead: dropped" << m_guard.refused() - refusedBefore
                                         << "stanza(s), the last past" << m_guard.describe(m_guard.lastRefusal());
    if (passed.isEmpty())
        return;
    // Put what passed back in front of the socket's buffer (now empty) and let
    // the stream read it as if it had just arrived.
    for (int i = passed.size() - 1; i >= 0; --i)
        m_socket->ungetChar(passed.at(i));
    if (!QMetaObject::invokeMethod(m_stream, "_q_socketReadyRead", Qt::DirectConnection))
        qCCritical(lcXmppGuard) << "onReadyRead: this QXmpp has no stream slot to hand the data to";
}
