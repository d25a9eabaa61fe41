// The video item, its frame hand-over and the scene-graph node that draws it,
// checked on the pixels of a real window.
#include "agorartcengine.h"
#include "avideowidget.h"
#include "loopbackpublisher.h"
#include "videoframe.h"
#include "videorenderimpl.h"

#include <QQuickWindow>
#include <QtTest>

#include <memory>

using media::LoopbackPublisher;
using media::VideoFrame;

namespace {

struct Yuv { uchar y, u, v; };
// Limited-range BT.601 values: luma runs from 16 for black to 235 for white, and 128 in u and v
// means no colour.
const Yuv red{81, 90, 240}, green{145, 54, 34}, blue{41, 240, 110}, white{235, 128, 128};

// The same colours as the window shows them.
QRgb rgbOf(const Yuv &c)
{
    // Luma alone tells the colours apart (81, 145, 41), and any other value is taken for white. A
    // new colour therefore needs a luma of its own and a line here.
    if (c.y == red.y) return qRgb(255, 0, 0);
    if (c.y == green.y) return qRgb(0, 255, 0);
    if (c.y == blue.y) return qRgb(0, 0, 255);
    return qRgb(255, 255, 255);
}

// Fills columns x0 to x1 - 1 and rows y0 to y1 - 1. One chroma sample covers two by two pixels:
// pixel (5, 3) writes u and v at column 2, row 1. Areas should therefore start at even positions,
// or they overwrite a neighbour's chroma.
void fill(VideoFrame &frame, int x0, int y0, int x1, int y1, const Yuv &c)
{
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            frame.buffer(0)[y * frame.stride(0) + x] = c.y;
            frame.buffer(1)[(y / 2) * frame.stride(1) + x / 2] = c.u;
            frame.buffer(2)[(y / 2) * frame.stride(2) + x / 2] = c.v;
        }
    }
}

// Red, green / blue, white, with padding bytes that no picture should show.
std::unique_ptr<VideoFrame> quadrants(int width, int height, int padding)
{
    auto frame = std::make_unique<VideoFrame>();
    const int chroma = VideoFrame::chromaWidth(width) + padding;
    frame->allocate(width, height, width + padding, chroma, chroma);
    // Whole planes are set to 255, padding included. The quadrants then cover the picture itself,
    // so a renderer that ignores the stride would show these bytes.
    for (int plane = 0; plane < 3; ++plane)
        memset(frame->buffer(plane), 255, size_t(frame->stride(plane)) * size_t(frame->planeHeight(plane)));
    // Rounded down to even so that no two quadrants share a chroma sample: a width of 63 gives 31
    // and then 30.
    const int midX = (width / 2) & ~1, midY = (height / 2) & ~1;
    fill(*frame, 0, 0, midX, midY, red);
    fill(*frame, midX, 0, width, midY, green);
    fill(*frame, 0, midY, midX, height, blue);
    fill(*frame, midX, midY, width, height, white);
    return frame;
}

// Takes four edges for three stripes, even ones because of the halved chroma; the width must be
// even too, as the chroma strides are exactly half of it.
std::unique_ptr<VideoFrame> stripes(int width, int height, const QVector<int> &edges)
{
    auto frame = std::make_unique<VideoFrame>();
    frame->allocate(width, height, width, width / 2, width / 2);
    const Yuv colours[] = {red, green, blue};
    for (int i = 0; i < 3; ++i)
        fill(*frame, edges[i], 0, edges[i + 1], height, colours[i]);
    return frame;
}

// Allows each channel to be off by up to 23, room for rounding in the colour conversion and for
// texture filtering. Alpha is not compared.
bool near(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) < 24 && qAbs(qGreen(a) - qGreen(b)) < 24 && qAbs(qBlue(a) - qBlue(b)) < 24;
}

// Stands in for the media layer as receiver of a view's notices. Sizes are kept in order, and the
// destroyed count shows whether the end was reported exactly once.
class NoticeLog : public media::ExternalVideoRenderCallback
{
public:
    void onViewSizeChanged(int width, int height) override { sizes.append(QSize(width, height)); }
    void onViewDestroyed() override { destroyed++; }
    QList<QSize> sizes;
    std::atomic<int> destroyed{0};
};

} // namespace

// Each test has a window of its own, and its items are children of that window's content item, so
// dropping the window removes them. Most checks deliver a frame, then grab the window again and
// again until the expected colour shows, because rendering happens some time after delivery.
class TestAVideoWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void colours_data();
    void colours();
    void orientation_data();
    void orientation();
    void cropFillsTheView();
    void emptyFrameIsRefused();
    void sameSizeIsNoChange();
    void goneViewTakesNoFrames();
    void robotStreamShowsAndSurvivesItsItem();
    void oneRenderServesEveryNewFrame();
    void repaintWithoutNewFrameKeepsThePicture();

private:
    AVideoWidget *newItem(QRectF geometry, bool local);
    QRgb pixel(AVideoWidget *item, qreal fx, qreal fy);

    std::unique_ptr<QQuickWindow> m_window;
    // Raised on the rendering thread and read by the test, hence atomic.
    std::atomic<int>              m_renders{0};
};

void TestAVideoWidget::init()
{
    m_window = std::make_unique<QQuickWindow>();
    // Large enough for the biggest item used here, 640 by 480 at the origin; a point outside the
    // window could not be read back.
    m_window->resize(700, 520);
    m_window->setColor(Qt::black);
    m_window->show();
    // Nothing is rendered before the window is exposed, so tests must not start earlier.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestAVideoWidget::cleanup()
{
    m_window.reset();
}

AVideoWidget *TestAVideoWidget::newItem(QRectF geometry, bool local)
{
    // Given the content item as parent, the item is both shown in the window and deleted with it.
    auto *item = new AVideoWidget(m_window->contentItem());
    item->setLocalVideo(local);
    item->setFillColor(Qt::black);
    item->setPosition(geometry.topLeft());
    item->setSize(geometry.size());
    // As the media layer describes a whole view.
    item->setViewProperties(0, 0.0f, 0.0f, 1.0f, 1.0f);
    return item;
}

// The window's colour at a fraction of the item's width and height.
QRgb TestAVideoWidget::pixel(AVideoWidget *item, qreal fx, qreal fy)
{
    // Every call grabs a new picture of the window. For an item at (10, 10) of 160 by 120,
    // fractions of 0.5 read the point (90, 70).
    const QImage image = m_window->grabWindow();
    const QPointF at = item->mapToScene(QPointF(item->width() * fx, item->height() * fy));
    return image.pixel(at.toPoint());
}

void TestAVideoWidget::colours_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("u");
    QTest::addColumn<int>("v");
    QTest::addColumn<QColor>("shown");
    QTest::newRow("red") << 81 << 90 << 240 << QColor(255, 0, 0);
    QTest::newRow("green") << 145 << 54 << 34 << QColor(0, 255, 0);
    QTest::newRow("blue") << 41 << 240 << 110 << QColor(0, 0, 255);
    QTest::newRow("video black") << 16 << 128 << 128 << QColor(0, 0, 0);
    // Limited range is stretched to full: (126 - 16) * 255 / 219 is about 128, just as 16 becomes
    // 0 and 235 becomes 255.
    QTest::newRow("mid grey") << 126 << 128 << 128 << QColor(128, 128, 128);
    QTest::newRow("video white") << 235 << 128 << 128 << QColor(255, 255, 255);
}

void TestAVideoWidget::colours()
{
    QFETCH(int, y);
    QFETCH(int, u);
    QFETCH(int, v);
    QFETCH(QColor, shown);
    AVideoWidget *item = newItem(QRectF(10, 10, 160, 120), false);
    VideoFrame frame;
    frame.allocate(32, 24, 32, 16, 16);
    fill(frame, 0, 0, 32, 24, Yuv{uchar(y), uchar(u), uchar(v)});
    // The return value covers only the hand-over; the picture appears with a later render, so the
    // colour is polled.
    QCOMPARE(item->deliverFrame(frame, 0, false), 0);
    QTRY_VERIFY2(near(pixel(item, 0.5, 0.5), shown.rgb()),
                 qPrintable(QColor(pixel(item, 0.5, 0.5)).name()));
}

void TestAVideoWidget::orientation_data()
{
    QTest::addColumn<bool>("local");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("padding");
    // What the view shows at top left, top right, bottom left, bottom right.
    QTest::addColumn<QVector<QRgb>>("corners");
    // The frame is sent as red, green / blue, white. Turning it by 90 degrees is clockwise: blue
    // moves from bottom left to top left, giving blue, red / white, green. A turn of -90 must look
    // the same as 270.
    const QRgb r = rgbOf(red), g = rgbOf(green), b = rgbOf(blue), w = rgbOf(white);
    QTest::newRow("remote as sent") << false << 0 << 64 << 0 << QVector<QRgb>{r, g, b, w};
    QTest::newRow("local as in a mirror") << true << 0 << 64 << 0 << QVector<QRgb>{g, r, w, b};
    QTest::newRow("remote 90") << false << 90 << 64 << 0 << QVector<QRgb>{b, r, w, g};
    QTest::newRow("remote 180") << false << 180 << 64 << 0 << QVector<QRgb>{w, b, g, r};
    QTest::newRow("remote 270") << false << 270 << 64 << 0 << QVector<QRgb>{g, w, r, b};
    QTest::newRow("remote -90") << false << -90 << 64 << 0 << QVector<QRgb>{g, w, r, b};
    QTest::newRow("padded rows") << false << 0 << 64 << 24 << QVector<QRgb>{r, g, b, w};
    QTest::newRow("odd width, padded") << false << 0 << 63 << 5 << QVector<QRgb>{r, g, b, w};
}

void TestAVideoWidget::orientation()
{
    QFETCH(bool, local);
    QFETCH(int, rotation);
    QFETCH(int, width);
    QFETCH(int, padding);
    QFETCH(QVector<QRgb>, corners);
    // A square item for a frame that is square or nearly so, so that cropping cannot remove a
    // corner.
    AVideoWidget *item = newItem(QRectF(20, 20, 240, 240), local);
    auto frame = quadrants(width, 64, padding);
    QCOMPARE(item->deliverFrame(*frame, rotation, false), 0);
    // A tenth in from the edges keeps the points well inside their quadrants, away from blended
    // borders.
    const QPointF at[] = {{0.1, 0.1}, {0.9, 0.1}, {0.1, 0.9}, {0.9, 0.9}};
    for (int i = 0; i < 4; ++i) {
        QTRY_VERIFY2(near(pixel(item, at[i].x(), at[i].y()), corners[i]),
                     qPrintable(QStringLiteral("corner %1 shows %2").arg(i).arg(QColor(pixel(item, at[i].x(), at[i].y())).name())));
    }
}

void TestAVideoWidget::cropFillsTheView()
{
    // 1280 by 720 in 640 by 480: frame columns 160 to 1120 fill the width,
    // also when the item had another shape when the first frame came.
    AVideoWidget *item = newItem(QRectF(0, 0, 320, 480), false);
    // At 480 / 720 the scale is 2/3, so 960 columns are visible and the edges 428 and 852 land at
    // x 179 and 461.
    auto frame = stripes(1280, 720, {0, 428, 852, 1280});
    QCOMPARE(item->deliverFrame(*frame, 0, false), 0);
    const QRgb r = rgbOf(red), g = rgbOf(green), b = rgbOf(blue);
    QTRY_VERIFY(near(pixel(item, 0.5, 0.5), g));
    // Only the item's shape changes here, and the same frame follows, so a crop kept from the
    // 320-wide view would show up as wrong columns.
    item->setWidth(640);
    QCOMPARE(item->deliverFrame(*frame, 0, false), 0);
    // These points lie 16 to 19 pixels from the stripe edges on either side. Were the frame
    // squeezed instead of cropped, the edges would be at 214 and 426, and both green points would
    // fail.
    const QVector<QPair<int, QRgb>> columns{{160, r}, {195, g}, {445, g}, {480, b}};
    for (const auto &column : columns) {
        QTRY_VERIFY2(near(pixel(item, column.first / 640.0, 0.5), column.second),
                     qPrintable(QStringLiteral("x %1 shows %2").arg(column.first).arg(QColor(pixel(item, column.first / 640.0, 0.5)).name())));
    }
    // Fitting the whole frame would leave bars of 60 pixels above and below, so green this close
    // to the edges shows that there are none.
    QVERIFY(near(pixel(item, 0.5, 0.01), g));
    QVERIFY(near(pixel(item, 0.5, 0.99), g));
}

void TestAVideoWidget::emptyFrameIsRefused()
{
    AVideoWidget *item = newItem(QRectF(0, 0, 100, 100), false);
    QSignalSpy delivered(item, &AVideoWidget::frameDelivered);
    // A default VideoFrame was never allocated. The refusal is -1, and no frameDelivered signal
    // may follow it.
    QCOMPARE(item->deliverFrame(VideoFrame(), 0, false), -1);
    QCOMPARE(delivered.count(), 0);
}

void TestAVideoWidget::sameSizeIsNoChange()
{
    AVideoWidget *item = newItem(QRectF(0, 0, 100, 80), false);
    // Created after newItem(), so the item's first sizing is not counted.
    QSignalSpy sizes(item, &AVideoWidget::viewSizeChanged);
    item->setSize(QSizeF(100, 80));
    QCOMPARE(sizes.count(), 0);
    // The signal carries whole numbers cut down, not rounded: 120.6 is reported as 120.
    item->setSize(QSizeF(120.6, 80));
    QCOMPARE(sizes.value(0), (QList<QVariant>{120, 80}));
}

void TestAVideoWidget::goneViewTakesNoFrames()
{
    AVideoWidget *item = newItem(QRectF(0, 0, 100, 80), false);
    NoticeLog notices;
    media::ExternalVideoRenderContext context;
    context.renderCallback = &notices;
    context.view = item;
    // Handed back with release() at the end and not deleted here. It is meant to outlive its view.
    auto *render = new VideoRenderImpl(context);
    auto frame = quadrants(32, 32, 0);
    QCOMPARE(render->deliverFrame(*frame, 0, false), 0);
    item->setSize(QSizeF(90, 70));
    // One entry only, because the item already had its first size when the render object was made.
    QCOMPARE(notices.sizes, QList<QSize>{QSize(90, 70)});
    m_window.reset();   // the scene graph goes, and the item with it
    // Read without waiting, so the notice has to arrive while the window is being destroyed.
    QCOMPARE(notices.destroyed.load(), 1);
    // The render object still exists but its view does not, so delivery must be refused with -1
    // and not reach the deleted item.
    QCOMPARE(render->deliverFrame(*frame, 0, false), -1);
    render->release();
}

void TestAVideoWidget::robotStreamShowsAndSurvivesItsItem()
{
    AgoraRtcEngine engine;
    QSignalSpy decoded(&engine, &AgoraRtcEngine::firstRemoteVideoDecoded);
    LoopbackPublisher robot(QStringLiteral("robot-stream"), 20, media::SyntheticVideo{320, 240, 120, 8, 0});
    robot.start();
    QCOMPARE(engine.joinChannel(QStringLiteral("robot-stream")), 0);
    // The view is attached only after the stream is decoding, so the picture has to start in the
    // middle of a running stream.
    QTRY_COMPARE(decoded.count(), 1);
    AVideoWidget *item = newItem(QRectF(0, 0, 320, 240), false);
    QCOMPARE(engine.setupRemoteVideo(20, item), 0);
    // The robot's colour follows from its uid, so the expected colour shows that the item displays
    // stream 20.
    const media::SyntheticCamera::Yuv c = media::SyntheticCamera::colourOf(20);
    const QRgb expected = rgbOf(Yuv{c.y, c.u, c.v});
    QTRY_VERIFY2(near(pixel(item, 0.5, 0.8), expected), qPrintable(QColor(pixel(item, 0.5, 0.8)).name()));

    // Pages drop items while frames keep coming.
    delete item;
    // The robot must send at least eleven more frames with its view gone, which shows that the
    // stream goes on without the item.
    const quint64 sent = robot.framesSent();
    QTRY_VERIFY(robot.framesSent() > sent + 10);
}

// Nine streams at nine rates, so never in step: the window renders at most
// once per frame interval (34 a second at most), not once per frame of every
// stream.
void TestAVideoWidget::oneRenderServesEveryNewFrame()
{
    constexpr int streams = 9;
    constexpr double fastestRenderMs = 1000.0 / 34.0;
    // Declared before the engine and the robots, because locals are destroyed in reverse: the
    // streams stop first, and no late frame can raise a counter that is gone.
    std::atomic<int> delivered{0};
    QObject counting;   // the frames' counter is connected until the streams stopped
    AgoraRtcEngine engine;
    QSignalSpy decoded(&engine, &AgoraRtcEngine::firstRemoteVideoDecoded);
    std::vector<std::unique_ptr<LoopbackPublisher>> robots;
    QList<AVideoWidget *> items;
    for (int i = 0; i < streams; ++i) {
        // The third video value runs from 40 to 64 in steps of 3, giving each stream its own pace.
        robots.push_back(std::make_unique<LoopbackPublisher>(QStringLiteral("many-streams"), quint32(30 + i),
                                                             media::SyntheticVideo{64, 48, 40 + 3 * i, 0, 0}));
        robots.back()->start();
        // A grid of three by three with gaps between the items: number 5 sits at (220, 90).
        items.append(newItem(QRectF((i % 3) * 110, (i / 3) * 90, 100, 80), false));
        // Counted directly on the delivering thread, so a busy test thread does not hold the count
        // back.
        connect(items.last(), &AVideoWidget::frameDelivered, &counting, [&delivered] { ++delivered; },
                Qt::DirectConnection);
    }
    QCOMPARE(engine.joinChannel(QStringLiteral("many-streams")), 0);
    QTRY_COMPARE(decoded.count(), streams);
    // Created before the views are attached, so that no first drawn frame is missed.
    QSignalSpy drawn(&engine, &AgoraRtcEngine::firstRemoteVideoFrameDrawn);
    for (int i = 0; i < streams; ++i)
        QCOMPARE(engine.setupRemoteVideo(quint32(30 + i), items[i]), 0);
    // Measuring starts only when all nine streams have been drawn once, which leaves the start-up
    // renders out.
    QTRY_COMPARE(drawn.count(), streams);

    // Counted on the rendering thread for as long as the window lives.
    connect(m_window.get(), &QQuickWindow::frameSwapped, m_window.get(), [this] { ++m_renders; },
            Qt::DirectConnection);
    const int rendersBefore = m_renders;
    QElapsedTimer span;
    span.start();
    // Paces of 40 to 64 frames a second add up to 468, so the 1000 frames awaited below take a
    // little over two seconds.
    const int deliveredBefore = delivered;
    // About two seconds of frames, however long the machine takes for them.
    QTRY_VERIFY_WITH_TIMEOUT(delivered - deliveredBefore >= 1000, 60000);
    const qint64 elapsedMs = span.elapsed();
    const int rendered = m_renders - rendersBefore;
    // Over 2100 ms the limit is 71 renders plus 3 for the edges of the span, while one render per
    // delivered frame would make 1000 or more. Because the limit grows with the measured time, a
    // slow machine does not fail the test.
    QVERIFY2(rendered <= int(double(elapsedMs) / fastestRenderMs) + 3,
             qPrintable(QStringLiteral("%1 renders in %2 ms for %3 frames").arg(rendered).arg(elapsedMs)
                            .arg(delivered - deliveredBefore)));
}

// A repaint with no new frame (a resize) draws the frame the item holds, not
// what another item uploaded last.
void TestAVideoWidget::repaintWithoutNewFrameKeepsThePicture()
{
    AVideoWidget *first = newItem(QRectF(0, 0, 160, 120), false);
    AVideoWidget *second = newItem(QRectF(200, 0, 160, 120), false);
    VideoFrame frame;
    frame.allocate(32, 24, 32, 16, 16);
    fill(frame, 0, 0, 32, 24, red);
    QCOMPARE(first->deliverFrame(frame, 0, false), 0);
    QTRY_VERIFY(near(pixel(first, 0.5, 0.5), rgbOf(red)));
    // The same frame object is painted blue and given to the second item, while the first must go
    // on showing the red it received earlier.
    fill(frame, 0, 0, 32, 24, blue);
    QCOMPARE(second->deliverFrame(frame, 0, false), 0);
    QTRY_VERIFY(near(pixel(second, 0.5, 0.5), rgbOf(blue)));
    // The new size forces a repaint of the first item without a new frame. The blue picture was
    // uploaded last, so blue here would mean the items share what they draw from.
    first->setSize(QSizeF(150, 110));
    QSignalSpy rendered(m_window.get(), &QQuickWindow::frameSwapped);
    // Waits for a real swap after the resize, for up to ten seconds, so that the pixel read next
    // comes after the repaint.
    QVERIFY(rendered.wait(10000));
    QVERIFY2(near(pixel(first, 0.5, 0.5), rgbOf(red)), qPrintable(QColor(pixel(first, 0.5, 0.5)).name()));
}

// Unlike the guiless variant, this creates an application that can open windows, which
// QQuickWindow needs.
QTEST_MAIN(TestAVideoWidget)
#include "tst_avideowidget.moc"
