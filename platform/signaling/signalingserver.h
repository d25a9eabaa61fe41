#pragma once

#include <QString>

class QObject;
class SignalingClient;

// Where the signaling service is: an XMPP server (the real one) or an in-process
// loopback hub (tests). Those who use the layer say which, from their settings.
struct SignalingServer
{
    QString backend;      // "xmpp" or "loopback"
    QString host;         // XMPP: server address; loopback: the hub's name
    quint16 port = 5222;
    QString domain;       // XMPP domain of the accounts
    QString roomService;  // XMPP address of the company channels
};

// A client for the server, or nullptr when the description names no usable server.
SignalingClient *createSignalingClient(const SignalingServer &server, QObject *parent = nullptr);
