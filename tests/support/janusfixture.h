#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

// A private Janus for one test program, from the configuration in tools/janus,
// on a free port. Meant to run under tools/janus/private-network.sh: the
// server and its clients are on the address it names (127.0.0.1 in a network
// namespace of the program's own). The server is our child under a
// parent-death signal.
class JanusFixture
{
public:
    JanusFixture();
    ~JanusFixture();

    // Why Janus can offer no media here (private-network.sh found neither a
    // namespace nor an interface for it); empty when it can.
    static QString mediaUnavailable();

    bool start();            // false: see errorString()
    // SIGKILL: the server vanishes without a word.
    void kill();
    void stop();
    QString errorString() const { return m_error; }

    QUrl url() const;
    // The token secret the server checks (a test value, not a secret).
    static QByteArray tokenSecret();
    // How long the server keeps a session it hears nothing of, in seconds.
    static int sessionTimeoutS();
    // An installation settings file that points the application at this server.
    bool writeInstallationSettings(const QString &path, const QByteArray &secret = tokenSecret()) const;

private:
    QTemporaryDir m_dir;
    QProcess      m_process;
    QString       m_error;
    QString       m_address;
    quint16       m_port = 0;
};
