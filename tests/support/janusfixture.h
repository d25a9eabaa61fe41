#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

// A private Janus for one test program, from the configuration in tools/janus,
// on 127.0.0.1. Meant for a private network namespace
// (tools/janus/private-network.sh), where the port is the program's own.
// The server is our child under a parent-death signal.
class JanusFixture
{
public:
    JanusFixture();
    ~JanusFixture();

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
};
