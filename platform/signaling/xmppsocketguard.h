#pragma once

#include "xmlstanzaguard.h"

#include <QObject>

class QSslSocket;
class QXmppClient;
class QXmppOutgoingClient;

// Our hold on the socket under a QXmppClient, which QXmpp 1.4 does not offer:
// - incoming bytes pass an XmlStanzaGuard before QXmpp parses them, so that a
//   peer's deep, huge or crowded stanza is dropped instead of crashing or
//   stalling us; the session goes on with the next stanza;
// - the socket sends without Nagle's delay: a command is one small write, and
//   waiting for the previous one's acknowledgement cost ~40 ms a round trip.
// Install it right after creating the client, before it connects; it lives as
// the client's child.
class XmppSocketGuard : public QObject
{
    Q_OBJECT

public:
    explicit XmppSocketGuard(QXmppClient *client);

private:
    void onReadyRead();

    QXmppOutgoingClient *m_stream = nullptr;
    QSslSocket          *m_socket = nullptr;
    XmlStanzaGuard       m_guard;
};
