#include "mapimageprovider.h"
#include "hostiledata.h"
#include "mappackages.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

// The display image's copy: within the bound and the size asked for, the
// aspect kept, every part of the picture where it was.
class TestMapImageProvider : public QObject
{
    Q_OBJECT

private slots:
    void copyKeepsThePictureWithinTheBound_data();
    void copyKeepsThePictureWithinTheBound();
    void refused_data();
    void refused();
    void cancelledCopyStopsUnread();
    void fetchedPictureDecodedWholeIsBounded();
    void decoderHoldingTooMuchIsRefusedUnread_data();
    void decoderHoldingTooMuchIsRefusedUnread();

private:
    QTemporaryDir m_dir;
};

namespace {

// The copy of the picture in the file at path.
QImage copyOf(const QString &path, const QSize &requested, QString *error,
              const std::atomic<bool> *cancelled = nullptr)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return QImage();
    }
    return MapImageProvider::copy(&file, requested, error, cancelled);
}

// Left half red, right half blue, in the format given; with alpha, half opaque.
QImage halves(const QSize &size, QImage::Format format)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const int alpha = format == QImage::Format_ARGB32 ? 128 : 255;
    painter.fillRect(0, 0, size.width() / 2, size.height(), QColor(255, 0, 0, alpha));
    painter.fillRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height(), QColor(0, 0, 255, alpha));
    painter.end();
    return format == QImage::Format_Indexed8 ? image.convertToFormat(format, Qt::ThresholdDither)
                                              : image.convertToFormat(format);
}

}

void TestMapImageProvider::copyKeepsThePictureWithinTheBound_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<int>("format");
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("copy");
    QTest::addColumn<int>("tolerance");   // per channel; a JPEG is not exact
    const QSize none(-1, -1);
    const int rgb = QImage::Format_RGB32;
    QTest::newRow("PNG past the bound") << QSize(6000, 300) << rgb << QByteArray("png") << none << QSize(4096, 204) << 0;
    QTest::newRow("PNG within the bound") << QSize(4000, 30) << rgb << QByteArray("png") << none << QSize(4000, 30) << 0;
    QTest::newRow("PNG for a card") << QSize(6000, 300) << rgb << QByteArray("png") << QSize(188, 108) << QSize(188, 9) << 0;
    QTest::newRow("PNG asked for by width") << QSize(6000, 300) << rgb << QByteArray("png") << QSize(600, 0) << QSize(600, 30) << 0;
    QTest::newRow("PNG with alpha") << QSize(8000, 20) << int(QImage::Format_ARGB32) << QByteArray("png") << none
                                    << QSize(4096, 10) << 2;
    QTest::newRow("PNG with a palette") << QSize(5000, 10) << int(QImage::Format_Indexed8) << QByteArray("png") << none
                                        << QSize(4096, 8) << 0;
    QTest::newRow("JPEG, scaled by its decoder") << QSize(8192, 64) << rgb << QByteArray("jpg") << none
                                                 << QSize(4096, 32) << 24;
}

void TestMapImageProvider::copyKeepsThePictureWithinTheBound()
{
    QFETCH(QSize, picture);
    QFETCH(int, format);
    QFETCH(QByteArray, type);
    QFETCH(QSize, requested);
    QFETCH(QSize, copy);
    QFETCH(int, tolerance);
    const QString path = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + '.' + type);
    const QImage source = halves(picture, QImage::Format(format));
    QVERIFY(source.save(path, type.constData()));

    QString error;
    const QImage image = copyOf(path, requested, &error);
    QVERIFY2(!image.isNull(), qPrintable(error));
    QCOMPARE(image.size(), copy);
    QCOMPARE(image.hasAlphaChannel(), source.hasAlphaChannel());
    // A quarter in from either side: the colour of its half.
    const auto near = [tolerance](QRgb a, QRgb b) {
        return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance
               && qAbs(qBlue(a) - qBlue(b)) <= tolerance && qAbs(qAlpha(a) - qAlpha(b)) <= tolerance;
    };
    for (const double at : {0.25, 0.75}) {
        const QRgb want = source.pixel(int(picture.width() * at), picture.height() / 2);
        const QRgb got = image.convertToFormat(QImage::Format_ARGB32).pixel(int(copy.width() * at), copy.height() / 2);
        QVERIFY2(near(got, want), qPrintable(QString::number(got, 16) + " for " + QString::number(want, 16)));
    }
}

void TestMapImageProvider::refused_data()
{
    QTest::addColumn<QSize>("picture");   // empty: not a picture
    QTest::newRow("a side past the import's bound") << QSize(16385, 1);
    QTest::newRow("not a picture") << QSize();
}

void TestMapImageProvider::refused()
{
    QFETCH(QSize, picture);
    const QString path = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".png");
    if (picture.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("no picture") > 0);
    } else {
        QImage image(picture, QImage::Format_Mono);
        image.fill(0);
        QVERIFY(image.save(path, "PNG"));
    }
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("display image refused"));
    QString error;
    QVERIFY(copyOf(path, QSize(), &error).isNull());
    QVERIFY(!error.isEmpty());
}

// An item that no longer shows the map stops its decode: nothing is read.
void TestMapImageProvider::cancelledCopyStopsUnread()
{
    const QString path = m_dir.filePath(QStringLiteral("cancelled.png"));
    QVERIFY(halves(QSize(6000, 300), QImage::Format_RGB32).save(path, "PNG"));
    const std::atomic<bool> cancelled {true};
    QString error;
    QVERIFY(copyOf(path, QSize(), &error, &cancelled).isNull());
    QVERIFY(error.isEmpty());
}

// A robot's picture that is not read a row at a time is decoded whole: past
// the pixels of a full copy it is refused unread, while a map's own file of
// the same size still shows.
void TestMapImageProvider::fetchedPictureDecodedWholeIsBounded()
{
    const QSize picture(8192, int(MapImageProvider::maxWholePixels / 8192) + 1);
    QByteArray bytes;
    QBuffer out(&bytes);
    QVERIFY(out.open(QIODevice::WriteOnly) && halves(picture, QImage::Format_RGB32).save(&out, "JPG"));
    QBuffer in(&bytes);
    QVERIFY(in.open(QIODevice::ReadOnly));
    QString error;
    QVERIFY2(!MapImageProvider::copy(&in, QSize(), &error).isNull(), qPrintable(error));
    in.seek(0);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("display image refused"));
    QVERIFY(MapImageProvider::copy(&in, QSize(), &error, nullptr, true).isNull());
    QVERIFY(error.contains("maxWholePixels"));
}

// A display image decoded whole is charged what its decoder holds before a
// pixel is read: a few bytes must not cost hundreds of megabytes.
void TestMapImageProvider::decoderHoldingTooMuchIsRefusedUnread_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("BMP read whole, 9000 x 9000") << MapPackages::bmpHead(9000, 9000);
    QTest::newRow("progressive JPEG, 12000 x 12000")
        << HostileData::jpegBomb(12000, 12000, HostileData::JpegScans::Progressive);
}

void TestMapImageProvider::decoderHoldingTooMuchIsRefusedUnread()
{
    QFETCH(QByteArray, bytes);
    const QString path = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("display image refused"));
    QString error;
    QVERIFY(copyOf(path, QSize(), &error).isNull());
    QVERIFY2(error.startsWith("Decoding the picture would hold more than"), qPrintable(error));
}

QTEST_GUILESS_MAIN(TestMapImageProvider)
#include "tst_mapimageprovider.moc"
