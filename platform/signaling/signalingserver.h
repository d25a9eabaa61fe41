#pragma once

#include <QString>

class QObject;
class SignalingClient;

// Where the signaling service is: an XMPP server (the real one) or an in-process
// loopback hub (tests), as the installation settings say.
struct SignalingServer
{
    QString backend;      // "xmpp" or "loopback"
    QString host;         // XMPP: server address; loopback: the hub's name
    quint16 port = 5222;
    QString domain;       // XMPP domain of the accounts
    QString roomService;  // XMPP address of the company channels

    static SignalingServer fromInstallation();
};

// A client for the server, or nullptr when the settings name no usable server.
SignalingClient *createSignalingClient(const SignalingServer &server = SignalingServer::fromInstallation(),
                                       QObject *parent = nullptr);
