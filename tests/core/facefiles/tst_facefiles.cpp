// Faces of robots' users stay within their total, the least recently used
// leaving first; faces no stored list names leave; the disk's last free space
// is never theirs; every other file of the folder is left alone.
#include "facefiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr qint64 faceBytes = 1000;

// The name the users page gives face n of a user.
QString faceName(const QString &user)
{
    return QStringLiteral("user_head_")
        + QString::fromLatin1(QCryptographicHash::hash(user.toUtf8(), QCryptographicHash::Md5).toHex().toUpper());
}

}

class TestFaceFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void test_repeatedLoadsStayWithinTheTotal();
    void test_usedFacesLeaveLast();
    void test_unlistedFacesLeave();
    void test_noFaceTakesTheLastFreeSpace();

private:
    // Writes the face of user as a download does; its path.
    QString store(FaceFiles &faces, const QString &user, qint64 bytes = faceBytes)
    {
        const QString path = m_dir->filePath(faceName(user));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(int(bytes), 'f')) != bytes)
            return QString();
        file.close();
        faces.stored(path);
        return path;
    }

    qint64 facesOnDisk(QStringList *names = nullptr) const
    {
        qint64 total = 0;
        for (const QFileInfo &file : QDir(m_dir->path()).entryInfoList(QDir::Files)) {
            if (!FaceFiles::isFace(file.fileName()))
                continue;
            total += file.size();
            if (names)
                names->append(file.fileName());
        }
        return total;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString                        m_other;
};

void TestFaceFiles::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Not a face: a talk picture downloaded beside them, larger than their total.
    m_other = m_dir->filePath(QStringLiteral("user_head_talk.png"));
    QFile other(m_other);
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write(QByteArray(int(faceBytes * 20), 't'));
}

// Each load names 8 new users; ten faces fit.
void TestFaceFiles::test_repeatedLoadsStayWithinTheTotal()
{
    FaceFiles faces(10 * faceBytes, 0);
    QStringList lastLoad;
    for (int load = 0; load < 5; ++load) {
        lastLoad.clear();
        for (int user = 0; user < 8; ++user) {
            lastLoad << faceName(QStringLiteral("load %1 user %2").arg(load).arg(user));
            QVERIFY(!store(faces, QStringLiteral("load %1 user %2").arg(load).arg(user)).isEmpty());
            QVERIFY2(facesOnDisk() <= 10 * faceBytes, qPrintable(QString::number(facesOnDisk())));
        }
    }
    QStringList kept;
    QCOMPARE(facesOnDisk(&kept), 10 * faceBytes);
    for (const QString &name : lastLoad)
        QVERIFY2(kept.contains(name), qPrintable(name));
    QVERIFY(QFileInfo::exists(m_other));
}

void TestFaceFiles::test_usedFacesLeaveLast()
{
    FaceFiles faces(3 * faceBytes, 0);
    const QString a = store(faces, "a");
    const QString b = store(faces, "b");
    const QString c = store(faces, "c");
    faces.use({a});
    store(faces, "d");
    QVERIFY(QFileInfo::exists(a));
    QVERIFY(!QFileInfo::exists(b));
    QVERIFY(QFileInfo::exists(c));

    // The order holds for a reader that starts afresh from the files.
    FaceFiles again(2 * faceBytes, 0);
    again.use({a});
    QVERIFY(QFileInfo::exists(a));
    QCOMPARE(facesOnDisk(), 2 * faceBytes);
    QVERIFY(!QFileInfo::exists(c));
}

void TestFaceFiles::test_unlistedFacesLeave()
{
    FaceFiles faces;
    const QString a = store(faces, "a");
    const QString b = store(faces, "b");
    // Written by an earlier run, known only from the folder.
    const QString c = m_dir->filePath(faceName("c"));
    QFile old(c);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.close();

    faces.keepOnly(m_dir->path(), {b, QStringLiteral("/elsewhere/") + faceName("a"), QString()});
    QVERIFY(!QFileInfo::exists(a));
    QVERIFY(QFileInfo::exists(b));
    QVERIFY(!QFileInfo::exists(c));
    QVERIFY(QFileInfo::exists(m_other));
}

void TestFaceFiles::test_noFaceTakesTheLastFreeSpace()
{
    const QStorageInfo storage(m_dir->path());
    QVERIFY(storage.bytesAvailable() > 0);
    QVERIFY(FaceFiles(FaceFiles::maxTotalBytes, 0).roomFor(m_dir->path(), faceBytes));
    // As if the disk kept less than the room faces leave: never more is free
    // than the disk holds, whatever other programs remove meanwhile.
    QVERIFY(!FaceFiles(FaceFiles::maxTotalBytes, storage.bytesTotal()).roomFor(m_dir->path(), faceBytes));
}

QTEST_GUILESS_MAIN(TestFaceFiles)
#include "tst_facefiles.moc"
