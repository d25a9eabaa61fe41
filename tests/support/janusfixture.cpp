/*
 * Runs a Janus server as a child process for tests and writes settings that point the application
 * at it. A start launches the script with the token secret in its environment, then polls the port
 * until a connection succeeds. The server's output goes to a log in the temporary folder, which
 * supplies the error text when the start fails. Stopping asks politely first and falls back to a
 * kill.
 */
#include "janusfixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QNetworkProxy>
#include <QSettings>
#include <QTcpSocket>
#include <QThread>

namespace {

// The launch, the probe and url() share this fixed port, so the URL is known before start() runs.
constexpr quint16 port = 8188;
// The end of a start that hangs: on a loaded machine a start took over 10 s.
constexpr int startTimeoutMs = 60000;

} // namespace

JanusFixture::JanusFixture() = default;

// The process is stopped before the members go; the temporary folder, declared before the process,
// is removed last.
JanusFixture::~JanusFixture()
{
    stop();
}

QUrl JanusFixture::url() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/janus").arg(port));
}

QByteArray JanusFixture::tokenSecret()
{
    return QByteArrayLiteral("movra-test-janus-secret");
}

bool JanusFixture::start()
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MOVRA_JANUS_SECRET"), QString::fromLatin1(tokenSecret()));
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    // With merged channels the file receives standard error too. It is truncated at each start, so
    // it holds the latest run only.
    m_process.setStandardOutputFile(m_dir.filePath(QStringLiteral("janus.log")));
    m_process.start(QStringLiteral("setpriv"),
                    {QStringLiteral("--pdeathsig"), QStringLiteral("KILL"), QStringLiteral("--"),
                     QStringLiteral(MOVRA_JANUS_TOOLS "/start-janus.sh"), m_dir.filePath(QStringLiteral("janus")),
                     QString::number(port), QStringLiteral("20000-20999")});
    if (!m_process.waitForStarted()) {
        m_error = QStringLiteral("the start script did not run");
        return false;
    }
    // The HTTP API answers some tens of milliseconds after the launch.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < startTimeoutMs && m_process.state() == QProcess::Running) {
        QTcpSocket probe;
        // The probe must reach loopback directly, whatever proxy the application has set.
        probe.setProxy(QNetworkProxy::NoProxy);
        probe.connectToHost(QStringLiteral("127.0.0.1"), port);
        if (probe.waitForConnected(200))
            return true;
        QThread::msleep(20);
    }
    QFile log(m_dir.filePath(QStringLiteral("janus.log")));
    log.open(QIODevice::ReadOnly);
    // Only the last 2000 bytes are kept, as the reason for a failure tends to stand at the end.
    m_error = QStringLiteral("Janus did not start: ") + QString::fromUtf8(log.readAll().right(2000));
    return false;
}

void JanusFixture::kill()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.kill();
    // Waiting here reaps the child, so the state is NotRunning on return and a new start is
    // possible.
    m_process.waitForFinished();
}

void JanusFixture::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    // A server that ignores the request to end for 5 s is killed.
    if (!m_process.waitForFinished(5000))
        kill();
}

bool JanusFixture::writeInstallationSettings(const QString &path, const QByteArray &secret) const
{
    QSettings ini(path, QSettings::IniFormat);
    ini.setValue(QStringLiteral("media/appId"), QStringLiteral("0123456789abcdef0123456789abcdef"));
    ini.setValue(QStringLiteral("media/appCertificate"), QStringLiteral("fedcba9876543210fedcba9876543210"));
    ini.setValue(QStringLiteral("media/backend"), QStringLiteral("janus"));
    ini.setValue(QStringLiteral("media/janusUrl"), url().toString());
    ini.setValue(QStringLiteral("media/janusTokenSecret"), QString::fromLatin1(secret));
    // Write errors show in status() only after the values have been flushed to the file.
    ini.sync();
    return ini.status() == QSettings::NoError;
}
