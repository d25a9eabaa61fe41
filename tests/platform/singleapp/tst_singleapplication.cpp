#include "singleapplication.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

namespace {
const char holderId[] = "Holder";

// Exit codes of a later start.
enum LaterStart { Delivered = 0, RanFirst = 10, TookOver = 20, NoAnswer = 30 };

int laterStart(const QString &appId, int timeoutMs, int &argc, char **argv)
{
    SingleApplication app(appId, argc, argv);
    if (!app.isRunning())
        return RanFirst;
    if (app.sendMessage(QStringLiteral("hello"), timeoutMs))
        return Delivered;
    return app.isRunning() ? NoAnswer : TookOver;
}
}

class TestSingleApplication : public QObject
{
    Q_OBJECT

public:
    explicit TestSingleApplication(SingleApplication *app) : m_app(app) {}

private slots:
    void laterStartWakesAnsweringHolder();
    void laterStartFailsWhenHolderDoesNotAnswer();
    void staleLockNamingLiveProcessIsTakenOver();
    void socketAtPublicNameIsNotOurs();

private:
    void startLater(QProcess &process, const char *appId, int timeoutMs)
    {
        process.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--later"), QString::fromLatin1(appId), QString::number(timeoutMs)});
        QVERIFY(process.waitForStarted());
    }

    SingleApplication *m_app;
};

void TestSingleApplication::laterStartWakesAnsweringHolder()
{
    QSignalSpy received(m_app, &SingleApplication::messageReceived);
    QProcess later;
    QSignalSpy finished(&later, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished));
    startLater(later, holderId, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
    QCOMPARE(later.exitCode(), int(Delivered));
    QCOMPARE(received.count(), 1);
}

void TestSingleApplication::laterStartFailsWhenHolderDoesNotAnswer()
{
    // The holder is busy (no event loop runs while we wait here): the later
    // start reaches its socket but gets no answer, and must not take the lock.
    QProcess later;
    startLater(later, holderId, 300);
    QVERIFY(later.waitForFinished(20000));
    QCOMPARE(later.exitCode(), int(NoAnswer));
    QCoreApplication::processEvents();
}

void TestSingleApplication::staleLockNamingLiveProcessIsTakenOver()
{
    // A lock left by a dead process whose id now belongs to a live process of
    // the same program (this one, of another configuration home): the file
    // is a real lock file of ours, but nobody holds it.
    const QString path = SingleApplication::lockFilePath(QStringLiteral("Stale"));
    QByteArray content;
    {
        QLockFile lock(path);
        QVERIFY(lock.tryLock(0));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        content = file.readAll();
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();

    QProcess later;
    startLater(later, "Stale", 5000);
    QVERIFY(later.waitForFinished(20000));
    QCOMPARE(later.exitCode(), int(TookOver));
}

void TestSingleApplication::socketAtPublicNameIsNotOurs()
{
    // Another local user may listen under our name in the shared temporary
    // folder before we start; our socket must not be there, and a later start
    // must still reach us.
    const QFileInfo socket(m_app->serverName());
    QCOMPARE(socket.absolutePath(), QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    QVERIFY(QFileInfo(socket.absolutePath()).permissions()
            == (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser));
    const QString publicName = QDir::tempPath() + QLatin1Char('/') + socket.fileName();
    QLocalServer::removeServer(publicName);
    QLocalServer squatter;
    QVERIFY(squatter.listen(publicName));
    QSignalSpy taken(&squatter, &QLocalServer::newConnection);

    QProcess later;
    startLater(later, holderId, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(later.state() == QProcess::NotRunning, 20000);
    // Only the holder acknowledges.
    QCOMPARE(later.exitCode(), int(Delivered));
    QCOMPARE(taken.count(), 0);
}

int main(int argc, char *argv[])
{
    if (argc == 4 && qstrcmp(argv[1], "--later") == 0) {
        int childArgc = 1;
        return laterStart(QString::fromLatin1(argv[2]), QByteArray(argv[3]).toInt(), childArgc, argv);
    }
    // A private runtime folder, inherited by the later starts: sockets and
    // locks of killed runs end with it.
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    SingleApplication app(QString::fromLatin1(holderId), argc, argv);
    if (app.isRunning())
        return 1;
    TestSingleApplication test(&app);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_singleapplication.moc"
