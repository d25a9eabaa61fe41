// Channel keys of version "004", checked against keys computed without our key code.
#include "channelkey.h"

#include <QMessageAuthenticationCode>
#include <QtTest>

using namespace media;

namespace {

// Both values are used as text, not decoded from hex: appId goes unchanged into the signed text
// and the key, and the 32 characters of certificate are the HMAC key.
const QByteArray appId = QByteArrayLiteral("0123456789abcdef0123456789abcdef");
const QByteArray certificate = QByteArrayLiteral("fedcba9876543210fedcba9876543210");

// The layout written out again with Qt's own HMAC and formatting.
QByteArray expectedKey(const QByteArray &channel, quint32 ts, quint32 nonce, quint32 uid)
{
    // Fixed widths that hold any quint32: ten decimal digits and eight lowercase hex digits. A ts
    // of 42 and a nonce of 0x1f give "0000000042" and "0000001f".
    const QByteArray fields = QString::asprintf("%010u%08x", ts, nonce).toLatin1();
    // The channel and uid enter only the signed text, not the returned key, so whoever verifies a
    // key has to supply them.
    const QByteArray text = "ACS" + appId + fields + channel + QString::asprintf("%010u", uid).toLatin1()
        + "0000000000";
    const QByteArray signature =
        QMessageAuthenticationCode::hash(text, certificate, QCryptographicHash::Sha1).toHex();
    return "004" + signature + appId + fields + "0000000000";
}

} // namespace

class TestChannelKey : public QObject
{
    Q_OBJECT

private slots:
    void matchesIndependentVectors_data();
    void matchesIndependentVectors();
    void keyIsFixedLayout();
    void emptyCertificateGivesNoSignature();
    void channelEndsAtFirstZeroByte();
    void verifyAcceptsOnlyTheSignedChannelAndUid_data();
    void verifyAcceptsOnlyTheSignedChannelAndUid();
    void drawsDifferEachTime();
};

void TestChannelKey::matchesIndependentVectors_data()
{
    QTest::addColumn<QByteArray>("channel");
    QTest::addColumn<quint32>("ts");
    QTest::addColumn<quint32>("nonce");
    QTest::addColumn<quint32>("uid");
    QTest::addColumn<QByteArray>("key");
    // Computed once with Python's hmac module.
    QTest::newRow("ascii, large uid") << QByteArray("robot-7") << 1529400000u << 0xdeadbeefu << 4000000000u
        << QByteArray("004bb872ac68949f4fa3cc417637076b5fbf367cdea0123456789abcdef0123456789abcdef"
                      "1529400000deadbeef0000000000");
    // Covers zero padding, with 12345 becoming "0000012345" and 0xabc becoming "00000abc", and a
    // channel whose UTF-8 bytes are signed.
    QTest::newRow("utf-8, short time, small nonce and uid") << QString::fromUtf8("机器人 A").toUtf8()
        << 12345u << 0xabcu << 7u
        << QByteArray("004d846ae145f050b1093265828f2b0f3f23cf117c10123456789abcdef0123456789abcdef"
                      "000001234500000abc0000000000");
}

void TestChannelKey::matchesIndependentVectors()
{
    QFETCH(QByteArray, channel);
    QFETCH(quint32, ts);
    QFETCH(quint32, nonce);
    QFETCH(quint32, uid);
    QFETCH(QByteArray, key);
    QCOMPARE(DynamicKey4::generateMediaChannelKey(appId, certificate, channel, ts, nonce, uid, 0), key);
    // Ties expectedKey() to the same fixed vectors, so that other tests can rely on it for inputs
    // without a stored key.
    QCOMPARE(expectedKey(channel, ts, nonce, uid), key);
}

void TestChannelKey::keyIsFixedLayout()
{
    // These uids have one, five and ten decimal digits, so the signed text is checked with and
    // without padding.
    for (quint32 uid : {1u, 99999u, 0xffffffffu}) {
        const QByteArray key = DynamicKey4::generateMediaChannelKey(appId, certificate, "c", 42, 0x1f, uid, 0);
        // 3 for the version, 40 for the SHA-1 signature in hex, 32 for appId, 10 for ts, 8 for the
        // nonce and 10 for the last field.
        QCOMPARE(key.size(), 103);
        QCOMPARE(key, expectedKey("c", 42, 0x1f, uid));
        QVERIFY(key.endsWith("0000000042" "0000001f" "0000000000"));
    }
}

void TestChannelKey::emptyCertificateGivesNoSignature()
{
    const QByteArray key = DynamicKey4::generateMediaChannelKey(appId, QByteArray(), "x", 1529400000, 1, 1, 0);
    // The signature is left out rather than filled with zeros, so this key has 63 characters
    // instead of 103.
    QCOMPARE(key, QByteArray("004" + appId + "1529400000" "00000001" "0000000000"));
}

void TestChannelKey::channelEndsAtFirstZeroByte()
{
    // The explicit length of 9 keeps the zero byte and "tail" in the array. Without it the
    // constructor would stop at the zero and the test would prove nothing.
    const QByteArray withZero("room\0tail", 9);
    QCOMPARE(DynamicKey4::generateMediaChannelKey(appId, certificate, withZero, 5, 6, 7, 0),
             expectedKey("room", 5, 6, 7));
}

void TestChannelKey::verifyAcceptsOnlyTheSignedChannelAndUid_data()
{
    QTest::addColumn<QByteArray>("channel");
    QTest::addColumn<quint32>("uid");
    QTest::addColumn<QByteArray>("cert");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("as signed") << QByteArray("robot-7") << 77u << certificate << true;
    QTest::newRow("other channel") << QByteArray("robot-8") << 77u << certificate << false;
    QTest::newRow("other uid") << QByteArray("robot-7") << 78u << certificate << false;
    QTest::newRow("other certificate") << QByteArray("robot-7") << 77u << QByteArray(32, 'a') << false;
}

void TestChannelKey::verifyAcceptsOnlyTheSignedChannelAndUid()
{
    QFETCH(QByteArray, channel);
    QFETCH(quint32, uid);
    QFETCH(QByteArray, cert);
    QFETCH(bool, accepted);
    // The key is always signed with the same channel, uid and certificate. The row's values go
    // only to verify(), and each rejected row changes just one of them.
    const QByteArray key = DynamicKey4::generateMediaChannelKey(appId, certificate, "robot-7", 1000, 2000, 77, 0);
    QCOMPARE(DynamicKey4::verify(key, appId, cert, channel, uid), accepted);
    // One character is cut off and all other arguments match, so only the shortened key can cause
    // the refusal.
    QVERIFY(!DynamicKey4::verify(key.left(102), appId, certificate, "robot-7", 77));
}

void TestChannelKey::drawsDifferEachTime()
{
    QSet<quint32> seen;
    for (int i = 0; i < 64; ++i)
        seen.insert(secureRandom32());
    // The set drops duplicates, so 64 entries mean that no value came twice. With evenly spread
    // 32-bit values a chance repeat among 64 draws has odds of about one in two million.
    QCOMPARE(seen.size(), 64);
}

// No application object is created, as these tests call plain functions and wait for no events.
QTEST_APPLESS_MAIN(TestChannelKey)
#include "tst_channelkey.moc"
