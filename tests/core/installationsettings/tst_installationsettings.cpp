/*
 * Checks how the settings object treats the permissions of its file. Before each case init()
 * points MOVRA_SETTINGS at a path, and the case then calls reload() on the shared instance. The
 * order matters: variable, file and mode first, then reload(), then value() and refusal().
 */
#include "installationsettings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

// Which settings files are used: one that other users can change is refused,
// with a message that names it and the fix; the one the application creates
// is its owner's alone.
class TestInstallationSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();
    void fileOthersCanChangeIsRefused_data();
    void fileOthersCanChangeIsRefused();
    void createdFileIsOwnerOnly();

private:
    QString m_path;
    QTemporaryDir m_dir;
};

void TestInstallationSettings::init()
{
    // The row's tag keeps the cases apart: "owner only" becomes installation-owner-only.ini. A
    // test without rows has no tag, so createdFileIsOwnerOnly() starts from a path where no file
    // exists yet.
    m_path = m_dir.filePath(QStringLiteral("installation-%1.ini").arg(QTest::currentDataTag()).replace(' ', '-'));
    qputenv("MOVRA_SETTINGS", QFile::encodeName(m_path));
}

void TestInstallationSettings::cleanupTestCase()
{
    qunsetenv("MOVRA_SETTINGS");
}

void TestInstallationSettings::fileOthersCanChangeIsRefused_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("used");
    // A file is refused when its mode has 0020 or 0002 set: 0640 & 0022 is 0, so it is used; 0620
    // & 0022 is 0020, so it is not.
    QTest::newRow("owner only") << 0600 << true;
    QTest::newRow("readable by all") << 0644 << true;
    QTest::newRow("group reads") << 0640 << true;
    QTest::newRow("group writes") << 0660 << false;
    QTest::newRow("group writes only") << 0620 << false;
    QTest::newRow("others write") << 0602 << false;
    QTest::newRow("everyone writes") << 0666 << false;
}

void TestInstallationSettings::fileOthersCanChangeIsRefused()
{
    QFETCH(int, mode);
    QFETCH(bool, used);
    QFile file(m_path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[messaging]\nhost=messaging.test\n");
    file.close();
    // chmod() sets exactly these bits, while a mode given at creation would be cut by the umask.
    QCOMPARE(::chmod(QFile::encodeName(m_path).constData(), mode_t(mode)), 0);

    InstallationSettings *settings = InstallationSettings::getInstance();
    settings->reload();
    QCOMPARE(settings->value(InstallationSettings::MessagingHost), used ? QStringLiteral("messaging.test") : QString());
    if (used) {
        QCOMPARE(settings->refusal(), QString());
        return;
    }
    QVERIFY2(settings->refusal().contains(QStringLiteral("chmod 600 ") + m_path), qPrintable(settings->refusal()));
    QVERIFY(!settings->refusal().contains(QStringLiteral("messaging.test")));
}

// Even under a umask that lets everyone write.
void TestInstallationSettings::createdFileIsOwnerOnly()
{
    // The umask belongs to the whole process, so it is put back straight after reload(). At 0 it
    // masks nothing, so the 0600 checked below must come from the creating code itself.
    const mode_t before = ::umask(0);
    InstallationSettings::getInstance()->reload();
    ::umask(before);
    struct stat info;
    QCOMPARE(::stat(QFile::encodeName(m_path).constData(), &info), 0);
    QCOMPARE(int(info.st_mode & 0777), 0600);
    QCOMPARE(InstallationSettings::getInstance()->refusal(), QString());
}

QTEST_GUILESS_MAIN(TestInstallationSettings)
#include "tst_installationsettings.moc"
