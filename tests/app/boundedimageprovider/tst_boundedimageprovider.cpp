// Outside pictures are refused by what decoding them would work through, not
// only by what they declare: a camera's large JPEG shown small is read at a
// fraction of its size. A remote picture ends, shown or refused, however
// slowly its server sends.
#include "boundedimageprovider.h"
#include "hostiledata.h"
#include "httptestserver.h"

#include <QBuffer>
#include <QImage>
#include <QQuickImageResponse>
#include <QtEndian>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(HttpTestServer::Response)

class TestBoundedImageProvider : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void test_refusesWhatItWouldHoldWhole_data();
    void test_refusesWhatItWouldHoldWhole();
    void test_refusesWhatItsDecoderHoldsBeforeDecoding_data();
    void test_refusesWhatItsDecoderHoldsBeforeDecoding();
    void test_remotePictureEnds_data();
    void test_remotePictureEnds();
};

void TestBoundedImageProvider::initTestCase()
{
    qputenv("MOVRA_HTTP_DEADLINE_MS", "1500");
}

void TestBoundedImageProvider::test_refusesWhatItWouldHoldWhole_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("declared");
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("decoded");

    // 5000 x 4000 is past the bound whole; a JPEG read at 1/8 holds 625 x 500.
    QTest::newRow("large JPEG shown small") << QByteArray("JPG") << QSize(5000, 4000) << QSize(200, 160)
                                            << QSize(200, 160);
    QTest::newRow("large JPEG at its own size") << QByteArray("JPG") << QSize(5000, 4000) << QSize() << QSize();
    QTest::newRow("large JPEG shown almost whole")
        << QByteArray("JPG") << QSize(5000, 4000) << QSize(4000, 3200) << QSize();
    // A PNG reader works through every pixel whatever is asked.
    QTest::newRow("large PNG shown small") << QByteArray("PNG") << QSize(5000, 4000) << QSize(200, 160) << QSize();
    QTest::newRow("ordinary PNG shown small") << QByteArray("PNG") << QSize(640, 480) << QSize(160, 120)
                                              << QSize(160, 120);
    QTest::newRow("ordinary BMP shown small") << QByteArray("BMP") << QSize(640, 480) << QSize(160, 120)
                                              << QSize(160, 120);
}

void TestBoundedImageProvider::test_refusesWhatItWouldHoldWhole()
{
    QFETCH(QByteArray, format);
    QFETCH(QSize, declared);
    QFETCH(QSize, requested);
    QFETCH(QSize, decoded);

    QImage picture(declared, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    QVERIFY(picture.save(&buffer, format.constData()));
    picture = QImage();
    buffer.seek(0);

    QString error;
    const QImage image = BoundedImageProvider::decode(&buffer, requested, &error);
    QCOMPARE(image.isNull(), !decoded.isValid());
    if (decoded.isValid())
        QCOMPARE(image.size(), decoded);
    QCOMPARE(error.isEmpty(), decoded.isValid());
}

// An icon: one entry of 256 x 256 whose picture is the PNG given.
static QByteArray iconHolding(const QByteArray &png)
{
    QByteArray icon("\0\0\1\0\1\0", 6);
    QByteArray entry("\0\0\0\0\1\0\x20\0", 8);
    entry += QByteArray(8, '\0');
    qToLittleEndian<quint32>(quint32(png.size()), entry.data() + 8);
    qToLittleEndian<quint32>(quint32(icon.size() + 16), entry.data() + 12);
    return icon + entry + png;
}

void TestBoundedImageProvider::test_refusesWhatItsDecoderHoldsBeforeDecoding_data()
{
    QTest::addColumn<QByteArray>("picture");
    QTest::addColumn<bool>("shown");

    // Shown at 100 x 100, each declaring 12000 x 12000 in a few hundred
    // bytes. A JPEG that keeps every coefficient holds 864 MB, however small
    // its output; the icon's PNG is decoded whole, 576 MB.
    using HostileData::JpegScans;
    QTest::newRow("progressive JPEG") << HostileData::jpegBomb(12000, 12000, JpegScans::Progressive) << false;
    QTest::newRow("JPEG with a scan per component") << HostileData::jpegBomb(12000, 12000, JpegScans::Separate)
                                                    << false;
    QTest::newRow("icon holding a large PNG") << iconHolding(HostileData::pngBomb(12000, 12000)) << false;
    // Read at 1/8 as it comes: 1500 x 1500. Then a GIF of one pixel.
    QTest::newRow("interleaved JPEG") << HostileData::jpegBomb(12000, 12000, JpegScans::Interleaved) << true;
    QTest::newRow("GIF") << QByteArray("GIF89a\1\0\1\0\x80\0\0\xFF\xFF\xFF\0\0\0,\0\0\0\0\1\0\1\0\0\2\2D\1\0;", 35)
                         << true;
}

// Refused from its head, before the decoder takes the memory.
void TestBoundedImageProvider::test_refusesWhatItsDecoderHoldsBeforeDecoding()
{
    QFETCH(QByteArray, picture);
    QFETCH(bool, shown);
    constexpr double allowedMiB = 150;

    QBuffer buffer(&picture);
    buffer.open(QIODevice::ReadOnly);
    HostileData::resetPeakResident();
    const double before = HostileData::peakResidentMiB();
    QString error;
    const QImage image = BoundedImageProvider::decode(&buffer, QSize(100, 100), &error);
    const double added = HostileData::peakResidentMiB() - before;
    QVERIFY2(added <= allowedMiB, qPrintable(QString::number(added) + " MiB added"));
    QCOMPARE(image.isNull(), !shown);
    QCOMPARE(error.isEmpty(), shown);
}

void TestBoundedImageProvider::test_remotePictureEnds_data()
{
    QTest::addColumn<HttpTestServer::Response>("response");
    QTest::addColumn<bool>("shown");

    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    picture.save(&png, "PNG");
    QTest::newRow("served whole") << HttpTestServer::Response{200, png.data(), "image/png"} << true;
    // Never silent long enough for the transfer time-out, never done.
    HttpTestServer::Response dripping{200, png.data(), "image/png"};
    dripping.dripMs = 100;
    QTest::newRow("dripping") << dripping << false;
}

void TestBoundedImageProvider::test_remotePictureEnds()
{
    QFETCH(HttpTestServer::Response, response);
    QFETCH(bool, shown);
    HttpTestServer server;
    QVERIFY(server.listen());
    server.setResponse("/faces/head.png", response);
    BoundedImageProvider provider;

    const QString url = server.url("/faces/head.png").toString();
    std::unique_ptr<QQuickImageResponse> picture(
        provider.requestImageResponse(QString::fromLatin1(QUrl::toPercentEncoding(url)), QSize(32, 24)));
    QSignalSpy finished(picture.get(), &QQuickImageResponse::finished);
    QVERIFY(finished.wait(10000));
    QCOMPARE(picture->errorString().isEmpty(), shown);
}

QTEST_GUILESS_MAIN(TestBoundedImageProvider)
#include "tst_boundedimageprovider.moc"
