/*
 * Runs an object store over HTTP on loopback: uploads arrive as blocks of chunks or as one PUT,
 * are kept as files in a folder, and are served back by key. A socket's bytes go from accept to
 * readFrom, which takes a head with readHead, collects the body and has handle or finishPut
 * compute an Answer to send. Body data is written by a separate writer thread fed through
 * queueWrite, so whatever needs complete files calls drainWrites first. m_lock guards objects,
 * open blocks and the test knobs, while m_writeLock guards the write queue and the spare buffers.
 * Signed requests are checked against the credentials, so setCredentials comes before the first of
 * them.
 */
#include "objectstoresimulator.h"

#include "cloudstorageauth.h"
#include "httptestserver.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QMutexLocker>
#include <QPointer>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <zlib.h>

#include <utility>

Q_LOGGING_CATEGORY(lcObjectStore, "movra.objstoresim")

namespace {

// Bounds the request line and headers together; readHead aborts the connection beyond it.
constexpr int maxHeadBytes = 64 * 1024;
// The limit for a block and for a body held in memory. A PUT body may be longer, as readFrom
// passes it on in pieces of at most this size.
constexpr qint64 maxBlockSize = 4 * 1024 * 1024;
// Chunks waiting for the disk before the server stops reading more.
constexpr qint64 maxQueuedBytes = 64 * 1024 * 1024;
// Written chunk buffers kept for the next bodies: fresh ones cost page faults.
constexpr size_t maxSpareBuffers = 16;
// The index of a store in its own folder: a try-out's maps, media and packages
// are some thousands of objects, about 200 bytes each in the index; a larger
// file is none this store wrote.
constexpr qint64 maxIndexBytes = 16 * 1024 * 1024;
const QString indexName = QStringLiteral("objects.json");

QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Error answers share one JSON shape: "bad token" becomes {"error":"bad token"}.
QByteArray errorBody(const char *text)
{
    return json({{QStringLiteral("error"), QString::fromLatin1(text)}});
}

// Codes outside the table, such as the 599, 612 and 701 used below, go out with the plain word
// "Status"; the number carries the meaning.
QByteArray reason(int status)
{
    switch (status) {
    case 100: return "Continue";
    case 200: return "OK";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    case 411: return "Length Required";
    case 413: return "Payload Too Large";
    default:  return "Status";
    }
}

// Passing an earlier result as crc continues that checksum over more data; 0 starts a new one.
quint32 crcOf(const QByteArray &data, quint32 crc = 0)
{
    return quint32(crc32(crc, reinterpret_cast<const Bytef *>(data.constData()), uInt(data.size())));
}

// Four 32-bit words are 16 random bytes, written as 32 hex digits. The text serves both as a
// block's context and as a file name, and hex fits unescaped into a URL path and a file name
// alike.
QByteArray newContext()
{
    quint32 words[4];
    QRandomGenerator::global()->fillRange(words);
    return QByteArray(reinterpret_cast<const char *>(words), sizeof words).toHex();
}

}

// What one socket has to remember between two readyRead signals. It outlives a single request:
// readHead resets the counters for the next one, and the body buffer is reused.
struct ObjectStoreSimulator::Connection {
    QByteArray                      head;       // bytes of a head not yet complete
    bool                            inBody = false;
    HttpTestServer::Request         request;    // head only: the body goes below
    // The announced Content-Length; the request is complete once received has reached it.
    qint64                          length = 0;
    qint64                          received = 0;
    // Sized to length by readHead before any body byte is read, for requests other than PUT.
    // chunk() hands the buffer to the writer and puts a spare one here.
    QByteArray                      body;
    // Being set is also the mark of a PUT in progress: readFrom chooses its path by it, so it has
    // to be empty again before the next request.
    std::shared_ptr<QFile>          putFile;    // PUT: the body goes to disk piece by piece
    quint32                         putCrc = 0; // PUT: hashed as it is stored, like chunks
    QByteArray                      putKey;
    Token                           putToken;
    bool                            atOtherHost = false;
};

// Without a folder the store lives in a temporary one that goes with this object. With a folder,
// the earlier objects are loaded before a connection can ask for them.
ObjectStoreSimulator::ObjectStoreSimulator(const QString &storageDir, QObject *parent)
    : QObject(parent)
    , m_server(this)
    , m_otherServer(this)
    , m_dir(storageDir)
{
    if (m_dir.isEmpty()) {
        m_temporary = std::make_unique<QTemporaryDir>();
        m_dir = m_temporary->path();
    } else {
        loadIndex();
    }
    connect(&m_server, &QTcpServer::newConnection, this, [this] { accept(&m_server); });
    connect(&m_otherServer, &QTcpServer::newConnection, this, [this] { accept(&m_otherServer); });
    // Started last, when the folder and the queue the thread works on are in place.
    m_writer = std::thread([this] { writeLoop(); });
}

// Ends the writer and waits for it before the members it uses are destroyed. Writes still queued
// are carried out first, because writeLoop leaves only on an empty queue.
ObjectStoreSimulator::~ObjectStoreSimulator()
{
    {
        // The flag is set under the lock so that the change cannot fall between the writer's look
        // at it and its going to sleep, which would lose the wake-up.
        std::lock_guard<std::mutex> guard(m_writeLock);
        m_stopping = true;
    }
    m_writeChanged.notify_all();
    m_writer.join();
}

// Hands data to the writer thread. One queue and one thread keep the pieces of a file in the order
// they were queued, and close takes effect after the piece it comes with.
void ObjectStoreSimulator::queueWrite(const std::shared_ptr<QFile> &file, QByteArray data, bool close)
{
    std::unique_lock<std::mutex> guard(m_writeLock);
    // Blocks the calling thread, and with it the reading of sockets, until the disk catches up.
    // The test comes before the addition, so the total may pass the limit by one piece: 63 MiB
    // queued still admits 4 MiB more.
    m_writeChanged.wait(guard, [this] { return m_queuedBytes < maxQueuedBytes; });
    m_queuedBytes += data.size();
    m_writes.push_back({file, std::move(data), close});
    m_writeChanged.notify_all();
}

// The buffer comes back with its old size and bytes; it is the allocation that is worth keeping.
// Callers resize it and overwrite the contents. With none to spare, an empty array is returned.
QByteArray ObjectStoreSimulator::spareBuffer()
{
    std::lock_guard<std::mutex> guard(m_writeLock);
    if (m_spare.empty())
        return QByteArray();
    QByteArray buffer = std::move(m_spare.back());
    m_spare.pop_back();
    return buffer;
}

// An empty queue is not enough: the writer takes an entry off before writing it, and m_writing
// covers that last one.
void ObjectStoreSimulator::drainWrites() const
{
    std::unique_lock<std::mutex> guard(m_writeLock);
    m_writeChanged.wait(guard, [this] { return m_writes.empty() && !m_writing; });
}

// The writer thread's body. It holds m_writeLock except during the disk work, so the server can go
// on queueing meanwhile.
void ObjectStoreSimulator::writeLoop()
{
    std::unique_lock<std::mutex> guard(m_writeLock);
    for (;;) {
        m_writeChanged.wait(guard, [this] { return m_stopping || !m_writes.empty(); });
        // Woken with nothing to write means m_stopping is set; with writes left, the loop goes on
        // until they are done.
        if (m_writes.empty())
            return;
        PendingWrite write = std::move(m_writes.front());
        m_writes.pop_front();
        m_writing = true;
        guard.unlock();
        if (write.file->write(write.data) != write.data.size())
            qWarning("objstore-sim: cannot store a chunk");
        if (write.close)
            write.file->close();
        guard.lock();
        m_writing = false;
        // The size is taken off before the buffer is moved to the spares, since a moved-from array
        // no longer tells it.
        m_queuedBytes -= write.data.size();
        if (m_spare.size() < maxSpareBuffers)
            m_spare.push_back(std::move(write.data));
        // The condition is shared by queueWrite, waiting for room, and drainWrites, waiting for
        // the end, so both are woken to look again.
        m_writeChanged.notify_all();
    }
}

void ObjectStoreSimulator::setCredentials(const QByteArray &accessKey, const QByteArray &secretKey,
                                          const QByteArray &bucket)
{
    QMutexLocker locker(&m_lock);
    m_accessKey = accessKey;
    m_secretKey = secretKey;
    m_bucket = bucket;
}

// The given port is for the main server; the second one, which nameOtherHost brings into play,
// takes a free port.
bool ObjectStoreSimulator::listen(quint16 port)
{
    return m_server.listen(QHostAddress::LocalHost, port) && m_otherServer.listen(QHostAddress::LocalHost, 0);
}

// Carries the real port once listen() has succeeded, also when port 0 was asked for.
QByteArray ObjectStoreSimulator::baseUrl() const
{
    return "http://127.0.0.1:" + QByteArray::number(m_server.serverPort());
}

QString ObjectStoreSimulator::newFilePath(const char *suffix) const
{
    return m_dir + QLatin1Char('/') + QString::fromLatin1(newContext() + suffix);
}

// Puts an object in place without a request or a token. The file is written here directly, not
// through the queue, and the putTime of 0 is replaced in store().
void ObjectStoreSimulator::seedObject(const QByteArray &key, const QByteArray &data)
{
    const QString path = newFilePath(".obj");
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(data);
    store(key, Meta{data.size(), crcOf(data), 0, 0, {path}});
}

// An unknown key yields an entry without parts, so no file is removed; the index is written again
// all the same.
void ObjectStoreSimulator::removeObject(const QByteArray &key)
{
    drainWrites();
    QMutexLocker locker(&m_lock);
    for (const QString &part : m_objects.take(key).parts)
        QFile::remove(part);
    saveIndex();
}

// A store in a folder of its own is found again by its next start: every
// object's size, checksum, lifecycle and the files that hold it, by key.
void ObjectStoreSimulator::loadIndex()
{
    QFile file(QDir(m_dir).filePath(indexName));
    // No index yet is the normal first start in a folder, so it passes without a warning.
    if (!file.exists())
        return;
    if (file.size() > maxIndexBytes || !file.open(QIODevice::ReadOnly)) {
        qCWarning(lcObjectStore) << "loadIndex not read: above" << maxIndexBytes << "bytes or unreadable";
        return;
    }
    // Text that does not parse as JSON gives an empty object, and the store then starts without
    // objects.
    const QJsonObject index = QJsonDocument::fromJson(file.read(maxIndexBytes)).object();
    for (auto it = index.constBegin(); it != index.constEnd(); ++it) {
        const QJsonObject entry = it.value().toObject();
        Meta meta;
        meta.size = qint64(entry.value(QLatin1String("size")).toDouble());
        meta.crc = quint32(entry.value(QLatin1String("crc")).toDouble());
        meta.deleteAfterDays = entry.value(QLatin1String("deleteAfterDays")).toInt();
        meta.putTime = qint64(entry.value(QLatin1String("putTime")).toDouble());
        for (const QJsonValue &part : entry.value(QLatin1String("parts")).toArray())
            meta.parts.append(QDir(m_dir).filePath(part.toString()));
        m_objects.insert(it.key().toUtf8(), meta);
    }
}

// Called with the lock held; only for a folder of the caller's.
void ObjectStoreSimulator::saveIndex() const
{
    // A temporary folder is gone with this object, so no later start could read an index from it.
    if (m_temporary)
        return;
    QJsonObject index;
    const QDir dir(m_dir);
    for (auto it = m_objects.cbegin(); it != m_objects.cend(); ++it) {
        QJsonArray parts;
        for (const QString &part : it->parts)
            parts.append(dir.relativeFilePath(part));
        index.insert(QString::fromUtf8(it.key()),
                     QJsonObject{{QStringLiteral("size"), double(it->size)}, {QStringLiteral("crc"), double(it->crc)},
                                 {QStringLiteral("deleteAfterDays"), it->deleteAfterDays},
                                 {QStringLiteral("putTime"), double(it->putTime)}, {QStringLiteral("parts"), parts}});
    }
    // QSaveFile writes beside the old index and replaces it at commit, so an interrupted write
    // leaves the earlier index whole.
    QSaveFile file(dir.filePath(indexName));
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(index).toJson(QJsonDocument::Compact)) < 0
        || !file.commit())
        qCWarning(lcObjectStore) << "saveIndex cannot write the index";
}

bool ObjectStoreSimulator::hasObject(const QByteArray &key) const
{
    QMutexLocker locker(&m_lock);
    return m_objects.contains(key);
}

// Joins the object's files in the order of its parts, which is the order of the blocks in the
// upload. An unknown key gives an empty array, the same as an empty object.
QByteArray ObjectStoreSimulator::object(const QByteArray &key) const
{
    drainWrites();
    QStringList parts;
    {
        // The lock covers just the copy of the list; the files are read after it is released.
        QMutexLocker locker(&m_lock);
        parts = m_objects.value(key).parts;
    }
    QByteArray data;
    for (const QString &part : qAsConst(parts)) {
        QFile file(part);
        if (file.open(QIODevice::ReadOnly))
            data += file.readAll();
    }
    return data;
}

int ObjectStoreSimulator::deleteAfterDays(const QByteArray &key) const
{
    QMutexLocker locker(&m_lock);
    return m_objects.value(key).deleteAfterDays;
}

// n counts from now, with 1 for the next chunk request: after 3 requests, failChunk(2, 500) sets
// m_failAt to 5, and the fifth alone is answered with 500.
void ObjectStoreSimulator::failChunk(int n, int status)
{
    QMutexLocker locker(&m_lock);
    m_failAt = m_chunks + n;
    m_failStatus = status;
}

// Counts like failChunk, but applies to the nth request and those after it: the connections are
// aborted without an answer.
void ObjectStoreSimulator::dropFromChunk(int n)
{
    QMutexLocker locker(&m_lock);
    m_dropFrom = m_chunks + n;
}

// Applies to answers from then on; endless replies and dropped connections do not wait for it.
void ObjectStoreSimulator::setDelay(int ms)
{
    QMutexLocker locker(&m_lock);
    m_delay = ms;
}

// 0 turns the injected status off.
void ObjectStoreSimulator::setStatError(int status)
{
    QMutexLocker locker(&m_lock);
    m_statError = status;
}

void ObjectStoreSimulator::setStatPadding(int bytes)
{
    QMutexLocker locker(&m_lock);
    m_statPadding = bytes;
}

// The names are compared with the first path segment, so "mkblk" matches /mkblk/4194304. A dripMs
// of 0 sends as fast as the client takes it, a larger one a byte per interval.
void ObjectStoreSimulator::setEndlessReplies(const QList<QByteArray> &requests, int dripMs)
{
    QMutexLocker locker(&m_lock);
    m_endless = requests;
    m_endlessDripMs = dripMs;
}

// While on, chunk answers name the second server as their host, and bput and mkfile are refused on
// the first one. That shows whether a client follows the host it was given.
void ObjectStoreSimulator::nameOtherHost(bool on, const QByteArray &scheme)
{
    QMutexLocker locker(&m_lock);
    m_nameOther = on;
    m_otherScheme = scheme;
}

int ObjectStoreSimulator::otherHostConnections() const
{
    QMutexLocker locker(&m_lock);
    return m_otherConnections;
}

int ObjectStoreSimulator::chunkRequests() const
{
    QMutexLocker locker(&m_lock);
    return m_chunks;
}

// Makes an object visible under its key, replacing an earlier one. Takes m_lock itself, so callers
// have released it before.
void ObjectStoreSimulator::store(const QByteArray &key, const Meta &meta)
{
    // Queued pieces are written out before the object is listed, and the wait happens before
    // m_lock is taken so that other callers are not held up by the disk.
    drainWrites();
    QMutexLocker locker(&m_lock);
    // An overwritten object's files go.
    for (const QString &part : m_objects.value(key).parts) {
        if (!meta.parts.contains(part))
            QFile::remove(part);
    }
    Meta stored = meta;
    // Milliseconds times 10000 gives units of 100 ns: 1700000000000 becomes 17000000000000000.
    // That is above 2^53, but as a multiple of 16 it still fits a JSON double exactly.
    stored.putTime = QDateTime::currentMSecsSinceEpoch() * 10000;
    m_objects.insert(key, stored);
    saveIndex();
}

void ObjectStoreSimulator::accept(QTcpServer *server)
{
    // One newConnection signal may stand for several waiting sockets, so the queue is emptied.
    while (QTcpSocket *socket = server->nextPendingConnection()) {
        auto connection = std::make_shared<Connection>();
        connection->atOtherHost = server == &m_otherServer;
        if (connection->atOtherHost) {
            QMutexLocker locker(&m_lock);
            ++m_otherConnections;
        }
        // A whole chunk fits in the kernel's buffer: one wake-up reads it.
        socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4 * 1024 * 1024);
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // The lambda's copy of the shared pointer keeps the Connection alive for as long as the
        // signal is connected. sendEndless relies on this object being the receiver when it
        // disconnects the signal.
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, connection] {
            readFrom(socket, connection.get());
        });
    }
}

// Keep-alive HTTP/1.1 with Content-Length bodies, one request at a time.
// Bodies are read straight into a buffer the connection keeps.
void ObjectStoreSimulator::readFrom(QTcpSocket *socket, Connection *c)
{
    while (socket->bytesAvailable() > 0) {
        // A request without a body goes straight on from here to its answer, as received and
        // length are both 0 and no further readyRead would come.
        if (!c->inBody && !readHead(socket, c))
            return;
        if (c->putFile) {
            // Pieces of the body reach the disk on the writer's thread, as chunks do.
            const qint64 n = qMin(qMin(socket->bytesAvailable(), c->length - c->received), maxBlockSize);
            // n is the least of what has arrived, what the body still lacks and maxBlockSize: 10
            // MiB waiting go out as pieces of 4, 4 and 2 MiB. It is 0 when the head came alone.
            if (n > 0) {
                QByteArray piece = spareBuffer();
                piece.resize(int(n));
                c->received += socket->read(piece.data(), n);
                // The checksum is taken before the piece is moved into the queue, after which its
                // bytes belong to the writer.
                c->putCrc = quint32(crc32(c->putCrc, reinterpret_cast<const Bytef *>(piece.constData()), uInt(n)));
                queueWrite(c->putFile, std::move(piece), false);
            }
        } else {
            c->received += socket->read(c->body.data() + c->received, c->length - c->received);
        }
        // A block-sized piece may leave more of the body read from the socket
        // already: no readyRead comes for it.
        if (c->received < c->length)
            continue;

        // From here the next bytes on the socket are read as a new head.
        c->inBody = false;
        const Answer answer = c->putFile ? finishPut(c) : handle(c);
        int delay;
        {
            QMutexLocker locker(&m_lock);
            delay = m_delay;
        }
        // A dropped request gets no answer at all: abort() closes the socket at once.
        if (answer.drop) {
            socket->abort();
            return;
        }
        // -1 stands for an ordinary answer, since 0 is a valid interval.
        int dripMs = -1;
        {
            QMutexLocker locker(&m_lock);
            if (m_endless.contains(c->request.path().split('/').value(1)))
                dripMs = m_endlessDripMs;
        }
        if (dripMs >= 0) {
            sendEndless(socket, answer, dripMs);
            return;
        }
        if (delay > 0) {
            // The client may leave before the timer fires and the socket be deleted; the QPointer
            // is null then and the answer is skipped.
            QPointer<QTcpSocket> guarded(socket);
            QTimer::singleShot(delay, this, [this, guarded, answer] {
                if (guarded)
                    send(guarded, answer);
            });
        } else {
            send(socket, answer);
        }
    }
}

// Takes a complete head off the socket, line by line so that the body stays
// there for readFrom to read in place; false while the head has not all come,
// or when the request was refused (and the connection closed).
bool ObjectStoreSimulator::readHead(QTcpSocket *socket, Connection *c)
{
    bool complete = false;
    while (!complete && c->head.size() <= maxHeadBytes && socket->canReadLine()) {
        const QByteArray line = socket->readLine(maxHeadBytes + 1);
        complete = line == "\r\n" && !c->head.isEmpty();
        c->head += line;
    }
    if (!complete) {
        // Bytes still in the socket count too: a line without an end is not taken by the loop
        // above and would otherwise grow unnoticed. 60 KiB taken and 5 KiB waiting are over the
        // limit.
        if (c->head.size() + socket->bytesAvailable() > maxHeadBytes)
            socket->abort();
        return false;
    }
    // The four bytes cut off are the line end of the last header and the blank line after it.
    c->request.parseHead(c->head.left(c->head.size() - 4));
    c->head.clear();
    c->inBody = true;
    c->received = 0;
    c->putCrc = 0;
    // A missing or unreadable length counts as 0, a request without a body.
    c->length = c->request.headers.value("content-length", "0").toLongLong();

    // The refusal is a status in text form. A PUT has no size limit here but must pass beginPut,
    // which fills in its own status; other requests are refused with 413 when the body is over
    // maxBlockSize.
    QByteArray refusal;
    if (c->request.headers.contains("transfer-encoding"))
        refusal = "411";
    else if (c->request.method == "PUT" ? !beginPut(c, &refusal) : c->length > maxBlockSize)
        refusal = refusal.isEmpty() ? "413" : refusal;
    if (!refusal.isEmpty()) {
        // The body is not read: answer and close.
        send(socket, Answer{refusal.toInt(), errorBody("refused"), "application/json", false});
        socket->disconnectFromHost();
        return false;
    }
    // Such a client holds its body back until this line arrives. It is sent after the checks, so a
    // refused upload is told so before sending its data.
    if (c->request.headers.value("expect").toLower() == "100-continue")
        socket->write("HTTP/1.1 100 Continue\r\n\r\n");
    if (!c->putFile) {
        // resize(0) keeps a reserved buffer: one allocation for the connection's life.
        if (c->body.capacity() < c->length)
            c->body.reserve(int(c->length));
        c->body.resize(int(c->length));
    }
    // Requests are not pipelined: a head never comes before its answer.
    return true;
}

// The connection stays open, so the client finds the end of the answer by Content-Length.
void ObjectStoreSimulator::send(QTcpSocket *socket, const Answer &answer)
{
    socket->write("HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + reason(answer.status) + "\r\n"
                  + "Content-Type: " + answer.contentType + "\r\n"
                  + "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n\r\n" + answer.body);
}

// The connection ends with this answer: nothing more is read from it.
void ObjectStoreSimulator::sendEndless(QTcpSocket *socket, const Answer &answer, int dripMs)
{
    // The repeated body has no length and ends with the connection, so later requests on this
    // socket could not be answered.
    disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
    socket->write("HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + reason(answer.status) + "\r\n"
                  + "Content-Type: " + answer.contentType + "\r\nConnection: close\r\n\r\n");
    // An empty body would leave nothing to repeat; a space takes its place.
    const QByteArray body = answer.body.isEmpty() ? QByteArray(" ") : answer.body;
    if (dripMs > 0)
        HttpTestServer::drip(socket, body, dripMs);
    else
        HttpTestServer::stream(socket, body, -1);
}

// Chooses the operation by method, first path segment and number of segments. The leading slash
// makes segment 0 empty: /mkblk/4194304 splits into "", "mkblk" and "4194304", three parts.
ObjectStoreSimulator::Answer ObjectStoreSimulator::handle(Connection *c)
{
    const QByteArray path = c->request.path();
    const QList<QByteArray> parts = path.split('/');
    const QByteArray op = parts.value(1);
    // mkblk is not held to the named host, because the answer to it is where a client first learns
    // that name.
    if (op == "bput" || op == "mkfile") {
        QMutexLocker locker(&m_lock);
        if (m_nameOther && !c->atOtherHost)
            return Answer{400, errorBody("not the host that was named")};
    }
    if (c->request.method == "POST" && op == "mkblk" && parts.size() == 3)
        return chunk(*c, QByteArray(), 0, parts.at(2).toLongLong());
    if (c->request.method == "POST" && op == "bput" && parts.size() == 4)
        return chunk(*c, parts.at(2), parts.at(3).toLongLong(), 0);
    if (c->request.method == "POST" && op == "mkfile" && parts.size() >= 5 && parts.at(3) == "key")
        return makeFile(*c, parts.at(2).toLongLong(), parts.at(4));
    if (c->request.method == "GET" && op == "stat" && parts.size() == 3)
        return stat(*c, parts.at(2));
    if (c->request.method == "POST" && op == "deleteAfterDays" && parts.size() == 4)
        return lifecycle(*c, parts.at(2), parts.at(3).toInt());
    // A GET of another shape is a download. The key is the whole path after the first slash,
    // percent-decoded, so it may contain slashes itself.
    if (c->request.method == "GET" && parts.size() >= 2)
        return deliver(QUrl::fromPercentEncoding(path.mid(1)).toUtf8());
    return Answer{400, errorBody("bad request")};
}

// Accepts "UpToken key:signature:policy" and fills token from the policy. refusal is set to the
// 401 answer at the start and keeps it on success too, which makeFile uses. Whether the scope fits
// the object's key is left to the callers.
bool ObjectStoreSimulator::checkUploadToken(const Connection &c, Token *token, Answer *refusal) const
{
    *refusal = Answer{401, errorBody("bad token")};
    const QByteArray authorization = c.request.headers.value("authorization");
    if (!authorization.startsWith("UpToken "))
        return false;
    const QList<QByteArray> parts = authorization.mid(8).split(':');
    QMutexLocker locker(&m_lock);
    // The signature covers the policy in its encoded form as sent, so it is compared before
    // anything in the policy is decoded or believed.
    if (parts.size() != 3 || parts.at(0) != m_accessKey
        || parts.at(1) != CloudStorageAuth::urlSafeBase64(CloudStorageAuth::hmacSha1(m_secretKey, parts.at(2))))
        return false;
    const QJsonObject policy = QJsonDocument::fromJson(
        QByteArray::fromBase64(parts.at(2), QByteArray::Base64UrlEncoding)).object();
    // The deadline is in seconds since the epoch; a token is still accepted in the very second it
    // names.
    if (qint64(policy.value(QLatin1String("deadline")).toDouble()) < QDateTime::currentSecsSinceEpoch()) {
        *refusal = Answer{401, errorBody("token out of date")};
        return false;
    }
    token->scope = policy.value(QLatin1String("scope")).toString().toUtf8();
    token->deleteAfterDays = policy.value(QLatin1String("deleteAfterDays")).toInt();
    if (!token->scope.startsWith(m_bucket + ':'))
        return false;
    return true;
}

// The signature is computed over the request target as sent, query included. The entry decodes to
// bucket:key, so with a bucket "maps" the entry "maps:a/b.bin" gives the key "a/b.bin".
bool ObjectStoreSimulator::checkManagement(const Connection &c, const QByteArray &entry, QByteArray *key,
                                           Answer *refusal) const
{
    *refusal = Answer{401, errorBody("bad token")};
    QMutexLocker locker(&m_lock);
    if (c.request.headers.value("authorization")
        != CloudStorageAuth::managementAuthorization(m_accessKey, m_secretKey, c.request.target))
        return false;
    const QByteArray decoded = QByteArray::fromBase64(entry, QByteArray::Base64UrlEncoding);
    if (!decoded.startsWith(m_bucket + ':')) {
        *refusal = Answer{400, errorBody("no such bucket")};
        return false;
    }
    *key = decoded.mid(m_bucket.size() + 1);
    return true;
}

// Serves both chunk requests: an empty context opens a new block of blockSize bytes, otherwise the
// context names the block to continue at offset.
ObjectStoreSimulator::Answer ObjectStoreSimulator::chunk(Connection &c, const QByteArray &context,
                                                         qint64 offset, qint64 blockSize)
{
    {
        // Counted before the token is checked, so refused requests take a number too. A drop wins
        // over an injected failure for the same chunk.
        QMutexLocker locker(&m_lock);
        ++m_chunks;
        if (m_dropFrom > 0 && m_chunks >= m_dropFrom)
            return Answer{0, {}, {}, true};
        if (m_chunks == m_failAt)
            return Answer{m_failStatus, errorBody("injected failure")};
    }
    Token token;
    Answer refusal;
    if (!checkUploadToken(c, &token, &refusal))
        return refusal;

    QMutexLocker locker(&m_lock);
    Block block;
    if (context.isEmpty()) {
        // The first chunk comes with the request that opens the block, so an empty body is
        // refused, as is one longer than the block.
        if (blockSize <= 0 || blockSize > maxBlockSize || c.body.isEmpty() || c.body.size() > blockSize)
            return Answer{400, errorBody("bad block size")};
        block.scope = token.scope;
        block.size = blockSize;
        block.file = std::make_shared<QFile>(newFilePath(".blk"));
        if (!block.file->open(QIODevice::WriteOnly))
            return Answer{599, errorBody("cannot store")};
    } else {
        // A context is good for the very next chunk of its block only.
        const auto found = m_blocks.constFind(context);
        // The offset must equal what the block already holds, and the token must have the scope
        // that opened it.
        if (found == m_blocks.cend() || found->stored != offset || found->scope != token.scope)
            return Answer{701, errorBody("bad context")};
        if (c.body.isEmpty() || found->stored + c.body.size() > found->size)
            return Answer{400, errorBody("chunk past the block")};
        // Taken out only after the checks, so a refused chunk leaves its context usable for
        // another try.
        block = m_blocks.take(context);
    }
    const quint32 crc = crcOf(c.body);
    // Joins the checksum of the bytes before with that of this chunk by its length, without
    // reading the earlier bytes again.
    block.crc = quint32(crc32_combine(block.crc, crc, c.body.size()));
    block.stored += c.body.size();
    const QByteArray next = newContext();
    const qint64 stored = block.stored;
    m_blocks.insert(next, block);
    const QByteArray host = m_nameOther ? m_otherScheme + "://127.0.0.1:" + QByteArray::number(m_otherServer.serverPort())
                                        : baseUrl();
    // queueWrite may wait for the disk, and m_lock should not be held for that long.
    locker.unlock();
    // The chunk reaches the disk while the answer goes out; its buffer goes
    // with it and the connection takes a spare one for the next body.
    queueWrite(block.file, std::exchange(c.body, spareBuffer()), stored == block.size);
    // crc32 covers this chunk alone, while offset is the block's total so far: after two chunks of
    // 1 MiB it is 2097152, the number the next bput has to carry in its path.
    return Answer{200, json({{QStringLiteral("ctx"), QString::fromLatin1(next)},
                             {QStringLiteral("checksum"), QString()},
                             {QStringLiteral("crc32"), double(crc)},
                             {QStringLiteral("offset"), double(stored)},
                             {QStringLiteral("host"), QString::fromLatin1(host)}})};
}

// Joins finished blocks into an object without copying data: their files become its parts, in the
// order the body lists the contexts.
ObjectStoreSimulator::Answer ObjectStoreSimulator::makeFile(const Connection &c, qint64 size,
                                                            const QByteArray &encodedKey)
{
    Token token;
    Answer refusal;
    if (!checkUploadToken(c, &token, &refusal))
        return refusal;
    const QByteArray key = QByteArray::fromBase64(encodedKey, QByteArray::Base64UrlEncoding);
    QByteArray bucket;
    {
        QMutexLocker locker(&m_lock);
        bucket = m_bucket;
    }
    // The token itself was good, but for another key; refusal still holds the 401 set by
    // checkUploadToken.
    if (token.scope != bucket + ':' + key)
        return refusal;

    // Splitting an empty body would give one empty context. It is taken as no blocks at all
    // instead, which makes an object of size 0 possible.
    const QList<QByteArray> contexts = c.body.isEmpty() ? QList<QByteArray>() : c.body.split(',');
    Meta meta{size, 0, token.deleteAfterDays, 0, {}};
    qint64 total = 0;
    {
        QMutexLocker locker(&m_lock);
        for (const QByteArray &context : contexts) {
            const auto found = m_blocks.constFind(context);
            if (found == m_blocks.cend() || found->stored != found->size || found->scope != token.scope)
                return Answer{400, errorBody("incomplete or unknown block")};
            // Combining from 0 in list order gives the checksum of the whole object. Blocks of 4
            // MiB and 1 MiB must add up to the size 5242880 in the path.
            meta.crc = quint32(crc32_combine(meta.crc, found->crc, found->size));
            meta.parts.append(found->file->fileName());
            total += found->size;
        }
        if (total != size)
            return Answer{400, errorBody("size mismatch")};
        // Removed in a second pass, when the whole list has passed, so a refused request leaves
        // the blocks there for another mkfile.
        for (const QByteArray &context : contexts)
            m_blocks.remove(context);
    }
    // Outside the lock, which store() takes itself; it also waits until the last chunks are
    // written.
    store(key, meta);
    return Answer{200, json({{QStringLiteral("hash"), QString::number(meta.crc, 16)},
                             {QStringLiteral("key"), QString::fromUtf8(key)}})};
}

// The signature is checked before the injected status, so a badly signed request gets its 401
// either way. The padding is spaces after the JSON, which a parser skips, so the answer grows
// without changing its meaning.
ObjectStoreSimulator::Answer ObjectStoreSimulator::stat(const Connection &c, const QByteArray &entry)
{
    QByteArray key;
    Answer refusal;
    if (!checkManagement(c, entry, &key, &refusal))
        return refusal;
    QMutexLocker locker(&m_lock);
    if (m_statError)
        return Answer{m_statError, errorBody("injected failure")};
    if (!m_objects.contains(key))
        return Answer{612, errorBody("no such file or directory")};
    const Meta meta = m_objects.value(key);
    return Answer{200, json({{QStringLiteral("fsize"), double(meta.size)},
                             {QStringLiteral("hash"), QString::number(meta.crc, 16)},
                             {QStringLiteral("mimeType"), QStringLiteral("application/octet-stream")},
                             {QStringLiteral("type"), 0},
                             {QStringLiteral("putTime"), double(meta.putTime)}})
                      + QByteArray(m_statPadding, ' ')};
}

// The days are recorded and saved in the index; deliver does not look at them.
ObjectStoreSimulator::Answer ObjectStoreSimulator::lifecycle(const Connection &c, const QByteArray &entry, int days)
{
    QByteArray key;
    Answer refusal;
    if (!checkManagement(c, entry, &key, &refusal))
        return refusal;
    QMutexLocker locker(&m_lock);
    if (!m_objects.contains(key))
        return Answer{612, errorBody("no such file or directory")};
    m_objects[key].deleteAfterDays = days;
    saveIndex();
    return Answer{200, "{}"};
}

// hasObject is asked first because object() cannot tell an unknown key from an empty object.
ObjectStoreSimulator::Answer ObjectStoreSimulator::deliver(const QByteArray &key) const
{
    if (!hasObject(key))
        return Answer{404, errorBody("not found")};
    return Answer{200, object(key), "application/octet-stream"};
}

// Runs on the head alone, so a PUT with a bad token is refused before its body is read. The token
// is kept in the connection, as finishPut needs its lifecycle days.
bool ObjectStoreSimulator::beginPut(Connection *c, QByteArray *error)
{
    Answer refusal;
    c->putKey = QUrl::fromPercentEncoding(c->request.path().mid(1)).toUtf8();
    QByteArray bucket;
    {
        QMutexLocker locker(&m_lock);
        bucket = m_bucket;
    }
    if (!checkUploadToken(*c, &c->putToken, &refusal) || c->putToken.scope != bucket + ':' + c->putKey) {
        *error = "401";
        return false;
    }
    c->putFile = std::make_shared<QFile>(newFilePath(".obj"));
    if (!c->putFile->open(QIODevice::WriteOnly)) {
        // Cleared so that the connection is not taken to have a PUT under way.
        c->putFile.reset();
        *error = "599";
        return false;
    }
    return true;
}

ObjectStoreSimulator::Answer ObjectStoreSimulator::finishPut(Connection *c)
{
    // Moving the pointer out ends the PUT for this connection; the next request on it is read as
    // an ordinary one unless it opens a file again.
    const std::shared_ptr<QFile> file = std::move(c->putFile);
    // An empty piece that carries just the close: queued behind the body, it closes the file after
    // the last byte. store() then waits for it before listing the object.
    queueWrite(file, QByteArray(), true);
    store(c->putKey, Meta{c->length, c->putCrc, c->putToken.deleteAfterDays, 0, {file->fileName()}});
    return Answer{200, json({{QStringLiteral("key"), QString::fromUtf8(c->putKey)}})};
}
