#pragma once

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QStringList>
#include <QMutex>
#include <QObject>
#include <QTcpServer>
#include <QTemporaryDir>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class QTcpSocket;

// The object-storage service on loopback: checks upload tokens and signed
// management requests against its keys, keeps blocks and their contexts,
// makes files of blocks, answers stat, records deleteAfterDays and serves stored
// objects by key as the content-delivery base. Also takes a whole object by
// "PUT /<key>" with an upload token, which benchmarks compare with.
//
// Threads: the server lives in one thread; objects and fault knobs may be set
// and read from any thread.
class ObjectStoreSimulator : public QObject
{
    Q_OBJECT

public:
    // Objects live in storageDir, with an index that the next store started
    // there reads, or in a temporary folder when it is empty.
    explicit ObjectStoreSimulator(const QString &storageDir = QString(), QObject *parent = nullptr);
    ~ObjectStoreSimulator() override;

    void setCredentials(const QByteArray &accessKey, const QByteArray &secretKey, const QByteArray &bucket);
    // On 127.0.0.1; port 0 takes a free one. Call in the server's thread.
    bool listen(quint16 port = 0);
    // "http://127.0.0.1:<port>": upload host, management host and delivery base.
    QByteArray baseUrl() const;

    // Objects
    void seedObject(const QByteArray &key, const QByteArray &data);
    void removeObject(const QByteArray &key);
    bool hasObject(const QByteArray &key) const;
    QByteArray object(const QByteArray &key) const;
    // Days recorded by the upload token or a lifecycle request; 0 when none.
    int deleteAfterDays(const QByteArray &key) const;

    // Fault knobs. Chunks are counted over mkblk and bput requests, from 1.
    void failChunk(int n, int status);     // the n-th chunk from now answers status
    void dropFromChunk(int n);             // from the n-th chunk from now, connections close unanswered
    void setDelay(int ms);                 // every answer waits this long
    void setStatError(int status);         // stat answers status with an error; 0 ends it
    void setStatPadding(int bytes);        // a stat's JSON ends in this many blanks
    // Answers to the requests named ("stat", "mkblk", "bput", "mkfile") come
    // without a length and never end: their body over and over, as fast as the
    // client takes it (dripMs 0) or one byte every dripMs. An empty list ends it.
    void setEndlessReplies(const QList<QByteArray> &requests, int dripMs = 0);
    // Chunk replies name the other port as the host for the next request, and
    // the requests that follow a reply (bput, mkfile) are taken only there.
    // The scheme named is the caller's ("http" is what the port speaks).
    void nameOtherHost(bool on, const QByteArray &scheme = "http");
    int chunkRequests() const;
    // Connections made to the other port.
    int otherHostConnections() const;

private:
    struct Connection;
    // Chunks go to the block's file as they come, so that storing overlaps
    // receiving; a file made of blocks is the list of their files.
    struct Block {
        QByteArray               scope;
        qint64                   size = 0;
        qint64                   stored = 0;
        quint32                  crc = 0;
        std::shared_ptr<QFile>   file;
    };
    struct Meta {
        qint64      size = 0;
        quint32     crc = 0;
        int         deleteAfterDays = 0;
        qint64      putTime = 0;
        QStringList parts;      // files whose bytes, in order, are the object
    };
    struct Token {
        QByteArray scope;
        int        deleteAfterDays = 0;
    };
    struct Answer {
        int        status = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
        bool       drop = false;
    };

    void accept(QTcpServer *server);
    void readFrom(QTcpSocket *socket, Connection *connection);
    bool readHead(QTcpSocket *socket, Connection *connection);
    Answer handle(Connection *connection);
    void send(QTcpSocket *socket, const Answer &answer);
    void sendEndless(QTcpSocket *socket, const Answer &answer, int dripMs);

    Answer chunk(Connection &connection, const QByteArray &context, qint64 offset, qint64 blockSize);
    Answer makeFile(const Connection &connection, qint64 size, const QByteArray &encodedKey);
    Answer stat(const Connection &connection, const QByteArray &entry);
    Answer lifecycle(const Connection &connection, const QByteArray &entry, int days);
    Answer deliver(const QByteArray &key) const;
    bool beginPut(Connection *connection, QByteArray *error);
    Answer finishPut(Connection *connection);

    bool checkUploadToken(const Connection &connection, Token *token, Answer *refusal) const;
    bool checkManagement(const Connection &connection, const QByteArray &entry, QByteArray *key,
                         Answer *refusal) const;
    void store(const QByteArray &key, const Meta &meta);
    void loadIndex();
    void saveIndex() const;
    QString newFilePath(const char *suffix) const;
    // Chunks are written on a thread of their own, in order, while the server
    // answers; reads of stored objects wait for the writes before them.
    void queueWrite(const std::shared_ptr<QFile> &file, QByteArray data, bool close);
    QByteArray spareBuffer();
    void drainWrites() const;
    void writeLoop();

    QTcpServer                     m_server;    // a child, so that it moves with the server's thread
    QTcpServer                     m_otherServer;
    std::unique_ptr<QTemporaryDir> m_temporary;
    QString                        m_dir;
    QByteArray                     m_accessKey;
    QByteArray                     m_secretKey;
    QByteArray                     m_bucket;

    mutable QMutex                 m_lock;      // guards everything below
    QHash<QByteArray, Block>       m_blocks;    // by the context that is good for the next chunk
    QHash<QByteArray, Meta>        m_objects;
    int                            m_chunks = 0;
    int                            m_failAt = 0;
    int                            m_failStatus = 0;
    int                            m_dropFrom = 0;
    int                            m_delay = 0;
    int                            m_statError = 0;
    int                            m_statPadding = 0;
    QList<QByteArray>              m_endless;
    int                            m_endlessDripMs = 0;
    bool                           m_nameOther = false;
    QByteArray                     m_otherScheme = "http";
    int                            m_otherConnections = 0;

    struct PendingWrite {
        std::shared_ptr<QFile> file;
        QByteArray             data;
        bool                   close = false;
    };
    mutable std::mutex              m_writeLock;    // guards the write queue
    mutable std::condition_variable m_writeChanged;
    std::deque<PendingWrite>        m_writes;
    std::vector<QByteArray>         m_spare;        // written chunk buffers, for the next bodies
    qint64                          m_queuedBytes = 0;
    bool                            m_writing = false;
    bool                            m_stopping = false;
    std::thread                     m_writer;
};
