/*
 * Runs a private Prosody server as a child process and hands tests what they need to talk to it:
 * its address, login tokens, a connected raw client or a settings file. A first start picks a free
 * port and may change it between attempts, while a restart keeps the port, and both go through the
 * same launch step. Readiness is read from the server's log, not from a connection. The port is
 * shared by everything that describes the server, so those calls make sense only after a start.
 */
#include "prosodyfixture.h"

#include "signalingtoken.h"
#include "installationsettings.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSettings>
#include <QTcpServer>
#include <QSignalSpy>
#include <QTest>
#include <QXmppClient.h>
#include <QXmppConfiguration.h>

namespace {
const char *const toolsDir = MOVRA_PROSODY_TOOLS;
}

ProsodyFixture::ProsodyFixture(int readTimeoutSecs)
    : m_readTimeout(readTimeoutSecs)
{
    // Standard error joins the output, so the readAll() in launch() has both for its error text.
    m_process.setProcessChannelMode(QProcess::MergedChannels);
}

// Once the server is stopped the members go in reverse order: the process first, its temporary
// folder after it.
ProsodyFixture::~ProsodyFixture()
{
    stop();
}

QString ProsodyFixture::domain()
{
    return QStringLiteral("movra.test");
}

QString ProsodyFixture::roomService()
{
    return QStringLiteral("channels.movra.test");
}

QString ProsodyFixture::appId()
{
    return QStringLiteral("0123456789abcdef0123456789abcdef");
}

QString ProsodyFixture::appCertificate()
{
    return QStringLiteral("fedcba9876543210fedcba9876543210");
}

bool ProsodyFixture::start()
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    // Another program may take the free port before the server binds it: try again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (startOnce())
            return true;
        // QProcess refuses to start while its child still runs, so a failed attempt is cleared
        // away first. The next one picks a new port, and m_error keeps the reason of the last.
        stop();
    }
    return false;
}

bool ProsodyFixture::startOnce()
{
    QTcpServer probe;
    // Port 0 lets the system choose a free one.
    if (!probe.listen(QHostAddress::LocalHost, 0)) {
        m_error = QStringLiteral("no free port");
        return false;
    }
    m_port = probe.serverPort();
    // The probe has to release the port before the server can bind it.
    probe.close();
    return launch();
}

bool ProsodyFixture::restart()
{
    stop();
    // The old server's socket may linger a moment.
    QDeadlineTimer deadline(5000);
    // The deadline is checked between launches only: a launch that hangs runs to its own limit
    // first, and one that finds the port taken returns early and is repeated.
    while (!deadline.hasExpired()) {
        if (launch())
            return true;
        stop();
    }
    return false;
}

bool ProsodyFixture::launch()
{
    // The folder is named after the port, so a new attempt gets a fresh one while a restart finds
    // the old server's data again.
    const QString dir = m_dir.filePath(QString::number(m_port));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("MOVRA_APP_ID"), appId());
    env.insert(QStringLiteral("MOVRA_APP_CERTIFICATE"), appCertificate());
    env.insert(QStringLiteral("MOVRA_XMPP_DOMAIN"), domain());
    // Read at launch, so setLenient() affects the next start and not a server already running.
    if (m_lenient)
        env.insert(QStringLiteral("MOVRA_PROSODY_LENIENT"), QStringLiteral("1"));
    m_process.setProcessEnvironment(env);
    QFile::remove(dir + QStringLiteral("/prosody.log")); // a restart must not read the last run's lines
    m_process.start(QStringLiteral("setpriv"),
                    {QStringLiteral("--pdeathsig"), QStringLiteral("KILL"), QStringLiteral("--"),
                     QString::fromLocal8Bit(toolsDir) + QStringLiteral("/start-prosody.sh"), dir,
                     QString::number(m_port), QString::number(m_readTimeout)});
    if (!m_process.waitForStarted(5000)) {
        m_error = QStringLiteral("cannot run prosody: ") + m_process.errorString();
        return false;
    }

    // The line names the port, so it is the client service on this very port that counts as ready.
    const QByteArray ready = "Activated service 'c2s' on [127.0.0.1]:" + QByteArray::number(m_port);
    QFile log(dir + QStringLiteral("/prosody.log"));
    // The end of a start that hangs; the loop ends as soon as the server says it is ready.
    QDeadlineTimer deadline(60000);
    while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
        if (log.isOpen() || log.open(QIODevice::ReadOnly)) {
            // The whole log is read again at each poll, so a line that was half written last time
            // is found complete now.
            log.seek(0);
            const QByteArray text = log.readAll();
            if (text.contains(ready))
                return true;
            // Returning at once lets the caller retry without sitting out the 60 s.
            if (text.contains("Failed to open server port")) {
                m_error = QStringLiteral("port taken");
                return false;
            }
        }
        // This wait runs the event loop, through which QProcess notices that the child has ended;
        // a plain sleep would leave state() at Running.
        QTest::qWait(10);
    }
    m_error = QStringLiteral("prosody did not start: ") + QString::fromLocal8Bit(m_process.readAll());
    return false;
}

void ProsodyFixture::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.kill();
    // The wait makes sure the process is gone before a caller launches another with the same
    // QProcess.
    m_process.waitForFinished(5000);
}

// Gives milliseconds: a first field of 1500000 becomes 1.5. Without a running process there is no
// such file and the result is 0.
double ProsodyFixture::cpuMs() const
{
    // The first field: nanoseconds spent on a CPU.
    QFile stat(QStringLiteral("/proc/%1/schedstat").arg(m_process.processId()));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    return stat.readAll().split(' ').value(0).toDouble() / 1e6;
}

SignalingServer ProsodyFixture::server() const
{
    SignalingServer server;
    server.backend = QStringLiteral("xmpp");
    server.host = QStringLiteral("127.0.0.1");
    server.port = m_port;
    server.domain = domain();
    server.roomService = roomService();
    return server;
}

// Signed with the same ID and certificate that launch() passes to the server.
QString ProsodyFixture::token(const QString &account, qint64 nowSecs) const
{
    return SignalingToken::make(appId(), appCertificate(), account, nowSecs);
}

std::unique_ptr<QXmppClient> ProsodyFixture::rawClient(const QString &account, const QString &resource) const
{
    auto client = std::make_unique<QXmppClient>();
    QXmppConfiguration config;
    config.setHost(QStringLiteral("127.0.0.1"));
    config.setPort(m_port);
    config.setDomain(domain());
    config.setUser(account);
    config.setPassword(token(account));
    config.setResource(resource);
    // A client the server drops stays dropped, so a test sees the loss.
    config.setAutoReconnectionEnabled(false);
    config.setStreamSecurityMode(QXmppConfiguration::TLSDisabled);
    // The spy must exist before the connection begins, or it could miss the signal. On a time-out
    // it is destroyed before the client it watches.
    QSignalSpy connected(client.get(), &QXmppClient::connected);
    client->connectToServer(config);
    if (!connected.wait(5000))
        return nullptr;
    return client;
}

bool ProsodyFixture::writeInstallationSettings(const QString &path) const
{
    QSettings ini(path, QSettings::IniFormat);
    ini.setValue(QLatin1String(InstallationSettings::MessagingBackend), QStringLiteral("xmpp"));
    ini.setValue(QLatin1String(InstallationSettings::MessagingHost), QStringLiteral("127.0.0.1"));
    ini.setValue(QLatin1String(InstallationSettings::MessagingPort), m_port);
    ini.setValue(QLatin1String(InstallationSettings::MessagingDomain), domain());
    ini.setValue(QLatin1String(InstallationSettings::MessagingRoomService), roomService());
    ini.setValue(QLatin1String(InstallationSettings::MediaAppId), appId());
    ini.setValue(QLatin1String(InstallationSettings::MediaAppCertificate), appCertificate());
    // Flushes the values, so that status() covers the writing of the file.
    ini.sync();
    return ini.status() == QSettings::NoError;
}
