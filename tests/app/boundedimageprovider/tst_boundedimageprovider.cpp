// Outside pictures are refused by what decoding them would work through, not
// only by what they declare: a camera's large JPEG shown small is read at a
// fraction of its size. A remote picture ends, shown or refused, however
// slowly its server sends.
#include "boundedimageprovider.h"
#include "httptestserver.h"

#include <QBuffer>
#include <QImage>
#include <QQuickImageResponse>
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
