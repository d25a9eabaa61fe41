// movra-bench-outsidedata: outside data made to hurt, against the readers the
// application uses, in one process: REST replies through the HTTP client
// (a 300 MB body, an endless chunked body, a 3 GB gzip bomb, a body that drips
// a byte at a time) and robots' face pictures: the users page's download of a
// head image (300 MB, endless, dripping) and its
// head image item (a PNG declaring 20000 x 20000, from a file and over HTTP;
// a progressive JPEG of a few hundred bytes declaring 20000 x 20000; 300 MB
// over HTTP); the transfer service's download of a map's marks (the
// gzip bomb) and a storage host's reply (300 MB), and storage hosts whose
// stat or chunk answers never end (a flood, a drip). Per case: the longest stall of
// the GUI thread (a 1 ms timer that should tick on time) and the peak
// resident memory added. The test server runs on a thread of its own.
// A Janus session against a server whose long poll or POST answer never ends,
// or drips; the engine as the pages join a room that lists 3,000 publishers.
// One row per case, in the table of scripts/run-benchmarks.sh.
#include "boundedimageprovider.h"
#include "boundedreply.h"
#include "channelkey.h"
#include "cloudstorageclient.h"
#include "dataroot.h"
#include "hostiledata.h"
#include "httptestserver.h"
#include "janussession.h"
#include "mediaengine.h"
#include "movrahttpadm.h"
#include "transferfile.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <QUuid>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace {

constexpr double stallGoalMs = 100;
constexpr double memoryGoalMB = 150;
// A case that has not ended by then is reported as such.
constexpr int caseLimitMs = 120000;

// The longest gap between two ticks of a 1 ms timer on the GUI thread.
class StallWatch : public QObject
{
public:
    StallWatch()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            m_longestMs = qMax(m_longestMs, m_clock.nsecsElapsed() / 1e6);
            m_clock.restart();
        });
    }
    void start()
    {
        m_longestMs = 0;
        m_clock.start();
        m_timer.start();
    }
    double stop()
    {
        m_timer.stop();
        return m_longestMs;
    }

private:
    QTimer        m_timer;
    QElapsedTimer m_clock;
    double        m_longestMs = 0;
};

void row(const QString &name, double stallMs, double addedMiB, const QString &note = QString())
{
    QTextStream out(stdout);
    const double addedMB = addedMiB * 1.048576;
    out << "hostile outside data | " << name
        << " | GUI stall " << QString::number(stallMs, 'f', 0) << " ms (goal <= " << stallGoalMs << ")"
        << " | round trip - ms (goal <= 50)"
        << " | memory +" << QString::number(qMax(0.0, addedMB), 'f', 0) << " MB (goal <= " << memoryGoalMB << ")"
        << (stallMs <= stallGoalMs && addedMB <= memoryGoalMB ? "  met" : "  MISSED")
        << (note.isEmpty() ? QString() : QStringLiteral("  (") + note + QLatin1Char(')')) << Qt::endl;
}

// Runs act, which calls done() once the case has ended, under the watch.
void measure(const QString &name, const std::function<void(std::function<void(QString)>)> &act)
{
    StallWatch watch;
    QEventLoop loop;
    QString note;
    bool ended = false;
    QTimer::singleShot(caseLimitMs, &loop, [&] { note = QStringLiteral("did not end"); loop.quit(); });
    HostileData::resetPeakResident();
    const double base = HostileData::peakResidentMiB();
    QElapsedTimer took;
    took.start();
    watch.start();
    act([&](const QString &outcome) {
        if (ended)
            return;
        ended = true;
        note = outcome + QStringLiteral(" after %1 s").arg(took.elapsed() / 1000.0, 0, 'f', 2);
        loop.quit();
    });
    if (!ended)
        loop.exec();
    row(name, watch.stop(), HostileData::peakResidentMiB() - base, note);
}

// The test server on a thread of its own, so that its sending is not the GUI
// thread's work.
class ServerThread
{
public:
    ServerThread()
    {
        m_thread.start();
        // Made on its thread, so that its listening socket lives there too.
        onThread([this] {
            m_server = new HttpTestServer;
            m_server->listen();
        });
    }
    ~ServerThread()
    {
        onThread([this] { delete m_server; });
        m_thread.quit();
        m_thread.wait();
    }
    // The answer for every other path; the server's base URL.
    QString serveElsewhere(const HttpTestServer::Response &response)
    {
        onThread([&] { m_server->setDefaultResponse(response); });
        return m_server->url("").toString();
    }
    QString serve(const QByteArray &path, const HttpTestServer::Response &response)
    {
        onThread([&] { m_server->setResponse(path, response); });
        return m_server->url(path).toString();
    }
    // Answers computed per request, on the server's thread; the URL of path.
    QString handle(const QByteArray &path, HttpTestServer::Handler handler)
    {
        onThread([&] { m_server->setHandler(std::move(handler)); });
        return m_server->url(path).toString();
    }

private:
    void onThread(const std::function<void()> &work)
    {
        QObject context;
        context.moveToThread(&m_thread);
        QMetaObject::invokeMethod(&context, work, Qt::BlockingQueuedConnection);
    }

    QThread         m_thread;
    HttpTestServer *m_server = nullptr;
};

void restCase(ServerThread &server, const QString &name, const HttpTestServer::Response &response)
{
    MovraHttpAdm *http = MovraHttpAdm::getInstance();
    const QString url = server.serve("/rest/charge", response);
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    QObject listener;  // the case's connections end with it
    measure(name, [&](std::function<void(QString)> done) {
        QObject::connect(http, &MovraHttpAdm::networkError, &listener, [id, done](const QString &forId, const QString &) {
            if (forId == id)
                done(QStringLiteral("refused as a network failure"));
        });
        QObject::connect(http, &MovraHttpAdm::onReceivedHttpMessage, &listener, [id, done](const QString &forId, const QString &body) {
            if (forId == id)
                done(QStringLiteral("taken whole: %1 characters").arg(body.size()));
        });
        http->getHttpMessage(id, url, QString());
    });
}

QString writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// A face download of the users page, as it stores a robot's head image.
void downloadCase(ServerThread &server, const QString &name, const HttpTestServer::Response &response)
{
    MovraHttpAdm *http = MovraHttpAdm::getInstance();
    const QString url = server.serve("/faces/head.jpg", response);
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    QObject listener;
    measure(name, [&](std::function<void(QString)> done) {
        QObject::connect(http, &MovraHttpAdm::networkError, &listener, [id, done](const QString &forId, const QString &) {
            if (forId == id)
                done(QStringLiteral("refused as a network failure"));
        });
        QObject::connect(http, &MovraHttpAdm::onDownloadProgress, &listener, [id, done](const QString &forId, int percent) {
            if (forId == id && percent == 100)
                done(QStringLiteral("stored whole"));
        });
        http->downloadFile(id, url, QStringLiteral("user_head_bench"));
    });
}

// The marks JSON of a robot's map, as the remote navigation page fetches it.
void mapMarksCase(ServerThread &server, const QString &name, const HttpTestServer::Response &response)
{
    TransferFile transfer(nullptr);
    const QString url = server.serve("/maps/marks.json", response);
    measure(name, [&](std::function<void(QString)> done) {
        QObject::connect(&transfer, &TransferFile::sigDownloadError, [done] {
            done(QStringLiteral("refused as a failed download"));
        });
        QObject::connect(&transfer, &TransferFile::sigDownloadFinished, [done] { done(QStringLiteral("stored")); });
        transfer.downloadFile(url, DataRoot::tempData() + QStringLiteral("/downloadMap.json"));
    });
}

// A storage stat (uploadFile empty) or the upload of uploadFile, on a worker
// as the transfer service makes them, with the product's deadlines.
void storageCase(ServerThread &server, const QString &name, const HttpTestServer::Response &response,
                 const QString &uploadFile = QString())
{
    CloudStorageClient::Config config;
    config.uploadHost = config.managementHost = server.serveElsewhere(response).toUtf8();
    config.accessKey = config.secretKey = "bench";
    measure(name, [&](std::function<void(QString)> done) {
        std::thread([config, done, uploadFile] {
            CloudStorageClient client(config);
            const CloudStorageClient::Result result = uploadFile.isEmpty()
                ? client.stat("bucket", "face.png")
                : client.putFile("bench:token", "bench.bin", uploadFile);
            const QString note = result.code == CloudStorageClient::NoReply
                ? QStringLiteral("no reply: %1").arg(QString::fromUtf8(result.message))
                : QStringLiteral("answered %1").arg(result.code);
            QMetaObject::invokeMethod(qApp, [done, note] { done(note); });
        }).detach();
    });
}

// Storage hosts whose answers never end, as a flood or a drip of one byte
// every 0.5 s: a stat, and the upload of a file of 1 MiB whose first chunk is
// answered so. With the product's deadlines, run here at full length.
void storageEndlessCases(ServerThread &server, const QString &dir)
{
    const CloudStorageClient::Deadlines deadlines;
    HttpTestServer::Response endless{200, QByteArray(64 * 1024, ' '), "application/json"};
    endless.endless = true;
    HttpTestServer::Response dripping{200, QByteArray(R"({"ctx":"c","crc32":0,"offset":0,"host":""})"),
                                      "application/json"};
    dripping.dripMs = 500;
    const QString file = writeFile(dir + QStringLiteral("/upload.bin"), QByteArray(1024 * 1024, 'u'));
    storageCase(server, QStringLiteral("storage stat, endless (maxReplyBytes 64 KiB)"), endless);
    storageCase(server, QStringLiteral("storage stat, a byte every 0.5 s (deadlines.statMs %1 s)")
                            .arg(deadlines.statMs / 1000), dripping);
    storageCase(server, QStringLiteral("storage upload of 1 MiB, endless chunk reply (maxReplyBytes 64 KiB)"),
                endless, file);
    storageCase(server, QStringLiteral("storage upload of 1 MiB, chunk reply a byte every 0.5 s (deadlines.chunkMs %1 s)")
                            .arg(deadlines.chunkMs / 1000), dripping, file);
}

void pictureCase(QQmlEngine *engine, const QString &name, const QString &source)
{
    QQmlComponent component(engine);
    component.setData("import QtQuick 2.12\nimport QtQuick.Window 2.12\nimport \"qrc:/ui/userpage\"\n"
                      "Window { width: 200; height: 200; visible: true\n"
                      "    HeadImage { objectName: \"head\"; width: 120; height: 120 } }\n",
                      QUrl(QStringLiteral("qrc:/bench/outsidedata.qml")));
    std::unique_ptr<QObject> window(component.create());
    if (!window) {
        QTextStream(stderr) << component.errorString();
        return;
    }
    auto *quickWindow = qobject_cast<QQuickWindow *>(window.get());
    QObject *head = window->findChild<QObject *>(QStringLiteral("head"));
    QObject *picture = window->findChild<QObject *>(QStringLiteral("headPicture"));
    // The placeholder's first frame is not the picture's cost.
    QEventLoop shown;
    QObject::connect(quickWindow, &QQuickWindow::frameSwapped, &shown, &QEventLoop::quit);
    shown.exec();

    measure(name, [&](std::function<void(QString)> done) {
        // Ready = 1, Error = 3 (QQuickImageBase::Status).
        auto *poll = new QTimer(window.get());
        QObject::connect(poll, &QTimer::timeout, poll, [picture, done] {
            const int status = picture->property("status").toInt();
            if (status == 1)
                done(QStringLiteral("shown"));
            else if (status == 3)
                done(QStringLiteral("refused, placeholder shown"));
        });
        poll->start(5);
        head->setProperty("source", source);
    });
}

// Robots' pictures and REST replies that never end by themselves: an endless
// body ends at its bound, one that drips a byte every 0.5 s (never silent long
// enough for the transfer time-out) at its deadline, run here at full length.
void endlessAndDrippingCases(ServerThread &server)
{
    HttpTestServer::Response endless{200, QByteArray(64 * 1024, ' '), "image/jpeg"};
    endless.endless = true;
    downloadCase(server, QStringLiteral("face download, endless chunked (maxPictureBytes 8 MiB)"), endless);

    HttpTestServer::Response dripping{200, QByteArray(1024, ' '), "image/jpeg"};
    dripping.dripMs = 500;
    const QString pictureDeadline = QString::number(BoundedReply::maxPictureMs / 1000);
    downloadCase(server, QStringLiteral("face download, a byte every 0.5 s (maxPictureMs %1 s)").arg(pictureDeadline),
                 dripping);
    dripping.contentType = "application/json";
    restCase(server, QStringLiteral("REST reply, a byte every 0.5 s (maxReplyMs 60 s)"), dripping);
}

// Janus: a server with one session (7), whose requests of one method and
// path get the hostile answer (counted); the others are answered as Janus
// does, but that the long poll has nothing to say.
HttpTestServer::Handler janusServer(const QByteArray &hostileMethod, const QByteArray &hostilePath,
                                    const HttpTestServer::Response &hostile, std::shared_ptr<std::atomic<int>> hostileAnswers)
{
    return [=](const HttpTestServer::Request &request) {
        if (request.method == hostileMethod && request.path() == hostilePath) {
            ++*hostileAnswers;
            return hostile;
        }
        HttpTestServer::Response response{200, R"({"janus":"ack"})", "application/json"};
        if (request.path() == "/janus")
            response.body = R"({"janus":"success","data":{"id":7}})";
        else if (request.path() == "/janus/7" && request.method == "GET")
            response.stall = true;
        return response;
    };
}

// A session on the GUI thread; the case ends when it is lost, once the
// hostile request went a second time, or (untilMade) once the session is made.
void janusSessionCase(ServerThread &server, const QString &name, const QByteArray &hostileMethod,
                      const QByteArray &hostilePath, const HttpTestServer::Response &hostile, bool untilMade = false)
{
    auto hostileAnswers = std::make_shared<std::atomic<int>>(0);
    const QUrl url(server.handle("/janus", janusServer(hostileMethod, hostilePath, hostile, hostileAnswers)));
    media::JanusSession session(url, "bench");
    measure(name, [&](std::function<void(QString)> done) {
        QObject::connect(&session, &media::JanusSession::lost, [done] { done(QStringLiteral("session lost")); });
        auto *again = new QTimer(&session);
        QObject::connect(again, &QTimer::timeout, [hostileAnswers, done] {
            if (*hostileAnswers >= 2)
                done(QStringLiteral("ended and sent again"));
        });
        again->start(5);
        session.create([done, untilMade](bool ok, int) {
            if (ok && untilMade)
                done(QStringLiteral("session made"));
        });
    });
}

// The engine as the pages join a room whose join answer lists 3,000
// publishers. Ends at the first keepalive, two seconds after the answer,
// which comes after every request the answer caused.
void janusRoomCase(ServerThread &server)
{
    QByteArrayList publishers;
    for (int uid = 1; uid <= 3000; ++uid)
        publishers.append(R"({"id":)" + QByteArray::number(uid) + R"(,"display":"robot","streams":)"
                          R"([{"type":"video","mid":"0"},{"type":"audio","mid":"1"}]})");
    const QByteArray joined = R"({"janus":"event","plugindata":{"data":{"videoroom":"joined","publishers":[)"
                              + publishers.join(',') + "]}}}";
    auto attaches = std::make_shared<std::atomic<int>>(0);
    auto keepalives = std::make_shared<std::atomic<int>>(0);
    const QUrl url(server.handle("/janus", [=](const HttpTestServer::Request &request) {
        const QJsonObject message = QJsonDocument::fromJson(request.body).object();
        const QJsonObject body = message.value(QLatin1String("body")).toObject();
        HttpTestServer::Response response{200, R"({"janus":"ack"})", "application/json"};
        if (request.path() == "/janus")
            response.body = R"({"janus":"success","data":{"id":7}})";
        else if (request.method == "GET")
            response.stall = request.path() == "/janus/7";
        else if (message.value(QLatin1String("janus")) == QLatin1String("attach"))
            response.body = R"({"janus":"success","data":{"id":)" + QByteArray::number(100 + (*attaches)++) + "}}";
        else if (message.value(QLatin1String("janus")) == QLatin1String("keepalive"))
            ++*keepalives;
        else if (body.value(QLatin1String("ptype")) == QLatin1String("publisher"))
            response.body = joined;
        return response;
    }));

    struct Events : media::MediaEventHandler
    {
        std::atomic<qint64> joinedMs{-1};
        QElapsedTimer clock;
        void onJoinChannelSuccess(const char *, quint32, int) override { joinedMs = clock.elapsed(); }
    } events;
    media::MediaEngine *engine = media::createMediaEngine(media::MediaServer{QStringLiteral("janus"), url, "bench"});
    const QByteArray appId = "0123456789abcdef0123456789abcdef";
    engine->initialize(&events, QString::fromLatin1(appId));
    engine->queryParameters()->setParameters(R"({"rtc.audio.mute_me":true,"rtc.video.mute_me":true})");
    const QByteArray key = media::DynamicKey4::generateMediaChannelKey(
        appId, "fedcba9876543210fedcba9876543210", "room", quint32(QDateTime::currentSecsSinceEpoch()), 1, 900000, 0);
    QObject context;
    measure(QStringLiteral("Janus room listing 3,000 publishers"), [&](std::function<void(QString)> done) {
        events.clock.start();
        auto *poll = new QTimer(&context);
        QObject::connect(poll, &QTimer::timeout, [&events, attaches, keepalives, done] {
            if (*keepalives >= 1)
                done(QStringLiteral("%1 attach requests (goal <= 10); joined in %2 ms")
                         .arg(int(*attaches)).arg(qint64(events.joinedMs)));
        });
        poll->start(5);
        engine->joinChannel(key, "room", nullptr, 900000);
    });
    engine->release(false);
}

void janusCases(ServerThread &server, const HttpTestServer::Response &endless)
{
    const HttpTestServer::Response created{200, R"({"janus":"success","data":{"id":7}})", "application/json"};
    janusSessionCase(server, QStringLiteral("anchor: Janus session made"), "NONE", "", created, true);
    janusSessionCase(server, QStringLiteral("Janus long poll answered endlessly"), "GET", "/janus/7", endless);
    janusSessionCase(server, QStringLiteral("Janus POST answered endlessly"), "POST", "/janus", endless);
    HttpTestServer::Response dripping = created;
    dripping.dripMs = 500;
    janusSessionCase(server, QStringLiteral("Janus POST answer dripping 1 byte / 0.5 s (deadline 10 s)"), "POST", "/janus",
                     dripping);
    janusRoomCase(server);
}

}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    ServerThread server;

    // Anchors: ordinary data through the same readers in the same run.
    HttpTestServer::Response docks{200, QByteArray(2048, ' '), "application/json"};
    restCase(server, QStringLiteral("anchor: REST reply of 2 KB"), docks);

    HttpTestServer::Response huge{200, QByteArray(64 * 1024, ' '), "application/json"};
    huge.repeat = 300 * 16;
    restCase(server, QStringLiteral("REST reply of 300 MB"), huge);

    HttpTestServer::Response endless{200, QByteArray(64 * 1024, ' '), "application/json"};
    endless.endless = true;
    restCase(server, QStringLiteral("REST reply, endless chunked"), endless);

    HttpTestServer::Response bomb{200, HostileData::gzipBomb(qint64(3) * 1000 * 1000 * 1000), "application/json"};
    bomb.contentEncoding = "gzip";
    restCase(server, QStringLiteral("REST reply, %1 MB gzip to 3 GB").arg(bomb.body.size() / 1e6, 0, 'f', 1), bomb);

    DataRoot::setLocation(dir.path());
    DataRoot::createStartFolders();
    downloadCase(server, QStringLiteral("face download of 300 MB"), huge);
    endlessAndDrippingCases(server);
    mapMarksCase(server, QStringLiteral("map marks download, %1 MB gzip to 3 GB").arg(bomb.body.size() / 1e6, 0, 'f', 1), bomb);
    storageCase(server, QStringLiteral("storage reply of 300 MB"), huge);
    storageEndlessCases(server, dir.path());

    QQmlEngine engine;
    engine.addImageProvider(BoundedImageProvider::providerId, new BoundedImageProvider);
    const QString face = writeFile(dir.filePath(QStringLiteral("user_head_face")), HostileData::pngBomb(640, 480));
    pictureCase(&engine, QStringLiteral("anchor: face picture, PNG of 640 x 480, stored"), face);

    const QByteArray png = HostileData::pngBomb(20000, 20000);
    const QString stored = writeFile(dir.filePath(QStringLiteral("user_head_bomb")), png);
    const QString size = QString::number(png.size() / 1e6, 'f', 1);
    pictureCase(&engine, QStringLiteral("face picture, %1 MB PNG of 20000 x 20000, stored").arg(size), stored);
    HttpTestServer::Response remote{200, png, "image/png"};
    pictureCase(&engine, QStringLiteral("face picture, %1 MB PNG of 20000 x 20000, over HTTP").arg(size),
                server.serve("/faces/head.png", remote));
    pictureCase(&engine, QStringLiteral("face picture of 300 MB over HTTP"), server.serve("/faces/huge.png", huge));
    const QByteArray progressive = HostileData::jpegBomb(20000, 20000, HostileData::JpegScans::Progressive);
    pictureCase(&engine,
                QStringLiteral("face picture, %1-byte progressive JPEG of 20000 x 20000, stored").arg(progressive.size()),
                writeFile(dir.filePath(QStringLiteral("user_head_progressive")), progressive));

    janusCases(server, endless);
    return 0;
}
