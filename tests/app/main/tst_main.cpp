#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/stat.h>

// The program as a desktop starts and ends it, each run in a home of its own:
// settings that others can change stop the start with a word; a logout's
// SIGTERM, Ctrl+C and a closed terminal run the window's quit sequence; a
// second start brings the window forward from wherever it is.
class TestMain : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void settingsOthersCanChangeAreRefused();
    void quitSignalRunsTheQuitSequence_data();
    void quitSignalRunsTheQuitSequence();
    void secondStartBringsTheWindowForward_data();
    void secondStartBringsTheWindowForward();

private:
    // The program in this home; ends with the test if the test dies.
    std::unique_ptr<QProcess> start(const QString &settings);
    // The pages' database of this home; empty until the program made it.
    QString databasePath() const;
    QVariant queryValue(const QString &sql);
    void exec(const QString &sql);
    bool startUpStored();
    // A second start ends well once the first instance answers it, which it
    // does from its event loop only: its start-up is over.
    bool secondStartAnswered();
    // What xdotool prints for these arguments, trimmed.
    static QByteArray xdotool(const QStringList &arguments);
    static QList<QByteArray> shownWindows(const QProcess &program);

    QTemporaryDir m_home;
    QString       m_settings;
};

void TestMain::initTestCase()
{
    QVERIFY(m_home.isValid());
    for (const char *dir : {"config", "data", "runtime"})
        QVERIFY(QDir(m_home.path()).mkdir(dir));
    QVERIFY(QFile::setPermissions(m_home.filePath("runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                 | QFileDevice::ExeOwner));
    m_settings = m_home.filePath("installation.ini");
    QFile ini(m_settings);
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[messaging]\nbackend=loopback\n");
    ini.close();
    QVERIFY(QFile::setPermissions(m_settings, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
}

std::unique_ptr<QProcess> TestMain::start(const QString &settings)
{
    auto program = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", m_home.filePath("config"));
    env.insert("XDG_DATA_HOME", m_home.filePath("data"));
    env.insert("XDG_RUNTIME_DIR", m_home.filePath("runtime"));
    env.insert("MOVRA_SETTINGS", settings);
    program->setProcessEnvironment(env);
    program->start(QStringLiteral("setpriv"), {QStringLiteral("--pdeathsig"), QStringLiteral("KILL"),
                                               QStringLiteral("--"), QStringLiteral(MOVRA_BINARY)});
    return program;
}

QString TestMain::databasePath() const
{
    QDirIterator found(m_home.filePath("config/movra/Databases"), {QStringLiteral("*.sqlite")}, QDir::Files,
                       QDirIterator::Subdirectories);
    return found.hasNext() ? found.next() : QString();
}

QVariant TestMain::queryValue(const QString &sql)
{
    QVariant value;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("pages"));
        db.setDatabaseName(databasePath());
        if (db.open()) {
            QSqlQuery query(sql, db);
            if (query.next())
                value = query.value(0);
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("pages"));
    return value;
}

void TestMain::exec(const QString &sql)
{
    bool done = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("pages"));
        db.setDatabaseName(databasePath());
        done = db.open() && QSqlQuery(db).exec(sql);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("pages"));
    QVERIFY2(done, qPrintable(sql));
}

// The window's start-up has stored the operator's account.
bool TestMain::startUpStored()
{
    return !databasePath().isEmpty() && queryValue(QStringLiteral("SELECT count(*) FROM user")).toInt() > 0;
}

bool TestMain::secondStartAnswered()
{
    const auto second = start(m_settings);
    return second->waitForFinished(20000) && second->exitStatus() == QProcess::NormalExit && second->exitCode() == 0;
}

void TestMain::settingsOthersCanChangeAreRefused()
{
    const QString settings = m_home.filePath("shared.ini");
    QVERIFY(QFile::copy(m_settings, settings));
    QCOMPARE(::chmod(QFile::encodeName(settings).constData(), 0666), 0);

    auto program = start(settings);
    QSignalSpy finished(program.get(), QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished));
    QByteArray errors;
    connect(program.get(), &QProcess::readyReadStandardError, this,
            [&] { errors += program->readAllStandardError(); });
    QTRY_VERIFY_WITH_TIMEOUT(errors.contains("chmod 600 " + QFile::encodeName(settings)), 20000);
    QCOMPARE(errors.count("chmod 600"), 1);

    // The operator who started it from a menu sees the same in a box.
    QProcess box;
    QSignalSpy boxFound(&box, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished));
    box.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--sync"),
                                          QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                          QString::number(program->processId())});
    QTRY_COMPARE_WITH_TIMEOUT(boxFound.count(), 1, 20000);
    QProcess title;
    title.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"),
                                            QString::fromLatin1(box.readAllStandardOutput().trimmed())});
    QVERIFY(title.waitForFinished(20000));
    QCOMPARE(title.readAllStandardOutput().trimmed(), QByteArray("Movra"));
    QCOMPARE(finished.count(), 0);

    ::kill(pid_t(program->processId()), SIGTERM);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
    QCOMPARE(program->exitStatus(), QProcess::NormalExit);
    QCOMPARE(program->exitCode(), 1);
    QVERIFY(databasePath().isEmpty());
}

void TestMain::quitSignalRunsTheQuitSequence_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

// The quit sequence stores the robot selected at start (the first one) for
// the next start, and the program ends normally and soon.
void TestMain::quitSignalRunsTheQuitSequence()
{
    // Only releasing robots may make a quit wait (2 s at most), and nothing
    // is released here: a quit that waits on anything else waits until it is
    // killed. Ending the process took up to 11 s beside the whole suite and
    // `stress --cpu 32` on 8 cores.
    constexpr qint64 quitBoundMs = 30000;
    QFETCH(int, signalNumber);
    if (databasePath().isEmpty()) {
        // A first run makes the database; then the operator has a robot.
        auto first = start(m_settings);
        QSignalSpy finished(first.get(), QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished));
        QTRY_VERIFY_WITH_TIMEOUT(startUpStored(), 20000);
        first->kill();
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
        exec(QStringLiteral("INSERT INTO robot (sn, name) VALUES ('SN-QUIT-1', 'Quitter')"));
    }
    exec(QStringLiteral("DELETE FROM user"));
    exec(QStringLiteral("UPDATE appdata SET movra_sn = ''"));

    auto program = start(m_settings);
    QSignalSpy finished(program.get(), QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished));
    QTRY_VERIFY_WITH_TIMEOUT(startUpStored(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(secondStartAnswered(), 60000);
    QCOMPARE(finished.count(), 0);
    QElapsedTimer quitting;
    quitting.start();
    ::kill(pid_t(program->processId()), signalNumber);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 2 * quitBoundMs);
    const qint64 took = quitting.elapsed();
    QCOMPARE(program->exitStatus(), QProcess::NormalExit);
    QCOMPARE(program->exitCode(), 0);
    QVERIFY2(took < quitBoundMs, qPrintable(QStringLiteral("%1 ms").arg(took)));
    QCOMPARE(queryValue(QStringLiteral("SELECT movra_sn FROM appdata")).toString(), QStringLiteral("SN-QUIT-1"));
}

QByteArray TestMain::xdotool(const QStringList &arguments)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    return tool.waitForFinished(20000) ? tool.readAllStandardOutput().trimmed() : QByteArray();
}

QList<QByteArray> TestMain::shownWindows(const QProcess &program)
{
    return xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                    QString::number(program.processId())})
        .split('\n');
}

void TestMain::secondStartBringsTheWindowForward_data()
{
    QTest::addColumn<QStringList>("putAway");
    QTest::newRow("on another workspace") << QStringList{QStringLiteral("set_desktop_for_window"), "%1", "1"};
    QTest::newRow("minimised") << QStringList{QStringLiteral("windowminimize"), "%1"};
}

// Under a window manager that unmaps what is on other workspaces, as desktops do.
void TestMain::secondStartBringsTheWindowForward()
{
    QFETCH(QStringList, putAway);
    if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
        QSKIP("openbox is not installed: no window manager to put the window away");
    QProcess manager;
    manager.start(QStringLiteral("setpriv"), {QStringLiteral("--pdeathsig"), QStringLiteral("KILL"), QStringLiteral("--"),
                                              QStringLiteral("openbox")});
    QTRY_VERIFY_WITH_TIMEOUT(xdotool({QStringLiteral("get_num_desktops")}).toInt() > 1, 20000);

    auto program = start(m_settings);
    QSignalSpy finished(program.get(), QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished));
    // Its one window, once shown: a loaded machine may take longer than one
    // search waits, and a start at nine times the cores in load took a minute.
    // QTRY checks its condition once more after its loop: the search that
    // found the one window is kept, as a repeated search on a loaded machine
    // can answer otherwise.
    QList<QByteArray> shown;
    const auto oneShown = [&] { return shown.size() == 1 && !shown.first().isEmpty(); };
    QTRY_VERIFY_WITH_TIMEOUT(oneShown() || (shown = shownWindows(*program), oneShown()), 240000);
    const QByteArray window = shown.first();
    for (QString &argument : putAway)
        argument.replace(QLatin1String("%1"), QString::fromLatin1(window));
    xdotool(putAway);
    QTRY_VERIFY_WITH_TIMEOUT(!shownWindows(*program).contains(window), 20000);

    QVERIFY(secondStartAnswered());
    QTRY_VERIFY_WITH_TIMEOUT(shownWindows(*program).contains(window), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(xdotool({QStringLiteral("getactivewindow")}), window, 20000);
    QCOMPARE(xdotool({QStringLiteral("get_desktop")}), xdotool({QStringLiteral("get_desktop_for_window"),
                                                                  QString::fromLatin1(window)}));

    ::kill(pid_t(program->processId()), SIGTERM);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
    manager.kill();
    manager.waitForFinished(20000);
}

QTEST_GUILESS_MAIN(TestMain)
#include "tst_main.moc"
