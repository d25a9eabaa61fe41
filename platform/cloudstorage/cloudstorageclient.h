#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// A client of the object-storage service: resumable upload of a local file
// under a key with an upload token, and stat of a key. One client serves one
// thread at a time and keeps its connection between requests.
//
// Keys and tokens travel only in request headers and paths; nothing here logs,
// and the transfer library's own debug output stays off.
class CloudStorageClient
{
public:
    // How long one request may take in all, connecting, sending and
    // receiving, however its host sends: past it the request ends with
    // NoReply. The stall limit alone lets a host that drips a byte now and
    // then hold a request for ever.
    struct Deadlines {
        // A stat sends nothing and gets a few hundred bytes back: well under
        // a second on any link. The connection alone may take the connect
        // time-out (10 s); 5 s more for the answer.
        int statMs = 15000;
        // A chunk is 256 KiB, and up to four blocks' chunks share the uplink:
        // in 60 s they pass at 140 kbit/s, slower than any link a sync of
        // maps and media could finish over. A host that has not acknowledged
        // a chunk by then is not storing.
        int chunkMs = 60000;
        // Making the file sends the blocks' contexts (under 200 bytes each:
        // 50 KB for a file of 1 GB) while the service joins blocks it holds:
        // as long as a chunk.
        int makeFileMs = 60000;
    };

    struct Config {
        QByteArray uploadHost;       // base URL of uploads, e.g. "https://up.example"
        QByteArray managementHost;   // base URL of stat and lifecycle requests
        QByteArray accessKey;
        QByteArray secretKey;
        int        blockWorkers = 4;       // blocks sent at once, each on a connection of its own
        int        connectTimeoutMs = 10000;
        int        stallTimeoutSecs = 30;  // a reply that sends nothing this long fails
        Deadlines  deadlines;
        // Asked before and during every request, on the client's thread: true
        // ends the request at once with NoReply.
        std::function<bool()> cancelled;
    };

    // Codes besides the HTTP status of the last reply.
    enum Code {
        LocalError = -1,  // the file could not be read, or a reply made no sense
        NoReply    = 0,   // no HTTP answer: connection failed or dropped, time-out, cancelled
        Ok         = 200,
        NotFound   = 612, // stat: the object does not exist
    };

    struct Result {
        int        code = NoReply;
        QByteArray message;          // the service's "error", or the transport's text
        QByteArray header;           // of the last reply, for the error log
        QByteArray body;
        bool       openFailed = false;  // the local file could not be opened
    };

    struct StatInfo {
        qint64     fsize = 0;
        QByteArray hash;
        QByteArray mimeType;
    };

    // Called after each acknowledged chunk, on the calling thread: block index,
    // block size, bytes of the block stored so far. Blocks go up side by side,
    // so the reports of different blocks interleave; those of one block come
    // in order.
    using Progress = std::function<void(int blockIndex, qint64 blockSize, qint64 offset)>;
    // Called once when a chunk of a block failed, before putFile returns:
    // block index, block size, the failure's code and message.
    using BlockError = std::function<void(int blockIndex, qint64 blockSize, int code, const QByteArray &message)>;

    static constexpr qint64 BlockSize = 4 * 1024 * 1024;
    static constexpr qint64 ChunkSize = 262144;

    // Once per process, around every other use.
    static void globalInit();
    static void globalCleanup();

    explicit CloudStorageClient(const Config &config);
    ~CloudStorageClient();
    CloudStorageClient(const CloudStorageClient &) = delete;
    CloudStorageClient &operator=(const CloudStorageClient &) = delete;

    // Uploads localPath block by block, chunk by chunk, and makes the file
    // under key. Ok when the service stored it. Each chunk reply names the
    // host for the connection's next request, and the file is made at the
    // host that the last reply named.
    Result putFile(const QByteArray &token, const QByteArray &key, const QString &localPath,
                   const Progress &progress = {}, const BlockError &blockError = {});
    // Ok (info filled) when the key exists, NotFound when it does not; any
    // other code is an error that says nothing about the object.
    Result stat(const QByteArray &bucket, const QByteArray &key, StatInfo *info = nullptr);

private:
    // A request's deadline, with the name that its failure and the log give it.
    struct Deadline {
        const char *name;
        int         ms;
    };

    Result post(const QByteArray &url, const QByteArray &authorization, const char *contentType,
                const char *data, qint64 size, const Deadline &deadline);
    Result get(const QByteArray &url, const QByteArray &authorization, const Deadline &deadline);
    Result perform(const QByteArray &url, const QByteArray &authorization, const char *contentType,
                   const Deadline &deadline);
    // The options every request shares, set once per handle; the reply goes to
    // result. The upload buffer keeps the library's size: it is allocated for
    // every request, and a chunk-sized one came back as fresh pages each time.
    void prepare(void *handle, void *headers, Result *result, const Deadline &deadline);
    // The outcome of a transfer, told apart from its deadline by the time it took.
    static Result finish(void *handle, int transfer, Result result, const Deadline &deadline);
    bool isCancelled() const { return m_config.cancelled && m_config.cancelled(); }

    Config  m_config;
    void   *m_curl = nullptr;
};
