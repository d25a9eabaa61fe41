#pragma once

#include "signalingserver.h"

#include <QDateTime>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class QXmppClient;

// A private Prosody for one test program, from the configuration in
// tools/prosody. Each fixture runs its own server on a free loopback port, so
// parallel test runs never meet. The server is started as our child under a
// parent-death signal: it is stopped by its pid when the fixture ends, and the
// kernel kills it if the test program dies first.
class ProsodyFixture
{
public:
    // readTimeoutSecs: how long a client may stay silent before the server pings
    // it; one that does not answer is dropped at the next timeout.
    explicit ProsodyFixture(int readTimeoutSecs = 30);
    ~ProsodyFixture();

    // The server passes stanzas of any depth and shape, as one that is not ours
    // might: for tests of the clients' own defences.
    void setLenient() { m_lenient = true; }

    bool start();            // false: see errorString()
    void stop();
    // Starts again on the same port, as after a restart of the server.
    bool restart();
    QString errorString() const { return m_error; }

    quint16 port() const { return m_port; }
    // CPU time the server has used so far: what work cost it, however busy the machine.
    double cpuMs() const;
    static QString domain();
    static QString roomService();
    // The credentials the server checks tokens with (test values, not secrets).
    static QString appId();
    static QString appCertificate();

    SignalingServer server() const;
    QString token(const QString &account, qint64 nowSecs = QDateTime::currentSecsSinceEpoch()) const;
    // A plain QXmpp client logged in as the account with this resource, for
    // tests that play a peer misbehaving; nullptr when the login fails.
    std::unique_ptr<QXmppClient> rawClient(const QString &account, const QString &resource) const;
    // An installation settings file that points the application at this server.
    bool writeInstallationSettings(const QString &path) const;

private:
    bool startOnce();
    bool launch();

    int           m_readTimeout;
    bool          m_lenient = false;
    QTemporaryDir m_dir;
    QProcess      m_process;
    quint16       m_port = 0;
    QString       m_error;
};
