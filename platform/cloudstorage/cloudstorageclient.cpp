#include "cloudstorageclient.h"

#include "cloudstorageauth.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QVector>

#include <curl/curl.h>
#include <libdeflate.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

Q_LOGGING_CATEGORY(lcCloudStorage, "movra.cloudstorage")

namespace {

// The service answers with small JSON (a block's context, a file's stat, an
// error) of a few hundred bytes, and a few header lines; 64 KiB for either
// leaves room and keeps a wrong or hostile host from filling memory. Asked
// for no coding, libcurl inflates nothing.
constexpr int maxReplyBytes = 64 * 1024;

// Nothing thrown may cross the transfer library: the callbacks it calls catch
// everything and end the transfer as failed.

size_t appendTo(char *data, size_t size, size_t count, void *target) noexcept
{
    try {
        auto *bytes = static_cast<QByteArray *>(target);
        const size_t length = size * count;
        // Taking less than given ends the transfer with a write error.
        if (bytes->size() + length > size_t(maxReplyBytes)) {
            qCWarning(lcCloudStorage) << "appendTo reply passed maxReplyBytes of" << maxReplyBytes << "bytes, aborted";
            return 0;
        }
        bytes->append(data, int(length));
        return length;
    } catch (...) {
        qCWarning(lcCloudStorage) << "appendTo could not keep the reply, aborted";
        return 0;
    }
}

int abortWhenCancelled(void *cancelled, curl_off_t, curl_off_t, curl_off_t, curl_off_t) noexcept
{
    try {
        const auto &asked = *static_cast<const std::function<bool()> *>(cancelled);
        return asked && asked() ? 1 : 0;
    } catch (...) {
        qCWarning(lcCloudStorage) << "abortWhenCancelled the cancel check threw, request ended";
        return 1;
    }
}

QByteArray baseUrl(QByteArray host)
{
    while (host.endsWith('/'))
        host.chop(1);
    return host.contains("://") ? host : "https://" + host;
}

// Where a reply sends the next request: its host under the configured
// scheme, never another one (an https upload must not go on in the clear).
// Empty when the reply names another scheme.
QByteArray namedHost(const QByteArray &named, const QByteArray &configured)
{
    const QByteArray scheme = configured.left(configured.indexOf("://"));
    const QByteArray host = baseUrl(named.contains("://") ? named : scheme + "://" + named);
    return host.left(host.indexOf("://")).toLower() == scheme.toLower() ? host : QByteArray();
}

QJsonObject replyObject(const CloudStorageClient::Result &result)
{
    return QJsonDocument::fromJson(result.body).object();
}

// A failure whose cause lies on this side of the wire.
CloudStorageClient::Result localError(const QByteArray &message, bool openFailed = false)
{
    CloudStorageClient::Result result;
    result.code = CloudStorageClient::LocalError;
    result.message = message;
    result.openFailed = openFailed;
    return result;
}

}

void CloudStorageClient::globalInit()
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

void CloudStorageClient::globalCleanup()
{
    curl_global_cleanup();
}

CloudStorageClient::CloudStorageClient(const Config &config)
    : m_config(config)
    , m_curl(curl_easy_init())
{
    m_config.uploadHost = baseUrl(m_config.uploadHost);
    m_config.managementHost = baseUrl(m_config.managementHost);
}

CloudStorageClient::~CloudStorageClient()
{
    curl_easy_cleanup(static_cast<CURL *>(m_curl));
}

namespace {

curl_slist *requestHeaders(const QByteArray &authorization, const char *contentType)
{
    curl_slist *headers = curl_slist_append(nullptr, ("Authorization: " + authorization).constData());
    if (contentType)
        headers = curl_slist_append(headers, (QByteArray("Content-Type: ") + contentType).constData());
    // Each chunk goes at once; waiting for "100 Continue" only costs a round trip.
    return curl_slist_append(headers, "Expect:");
}

// One connection that sends blocks of the file, chunk by chunk. The
// transfer library reads each chunk from the file straight into its own
// send buffer, and the chunk's CRC is taken there while the bytes are hot:
// no copy of our own, no second pass over the chunk.
struct BlockWorker {
    CURL                        *easy = curl_easy_init();
    curl_slist                  *headers = nullptr;
    int                          fd = -1;          // of the local file
    int                          block = -1;       // -1: idle
    qint64                       blockSize = 0;
    qint64                       offset = 0;       // bytes of the block acknowledged
    qint64                       length = 0;       // of the chunk on the wire
    qint64                       handed = 0;       // bytes of the chunk given to the library
    quint32                      crc = 0;          // of the bytes handed
    bool                         readFailed = false;
    QByteArray                   context;
    QByteArray                   host;             // of the next request
    QByteArray                   url;
    CloudStorageClient::Result   reply;

    ~BlockWorker()
    {
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
};

// Neither reading nor hashing throws.
size_t readChunk(char *buffer, size_t size, size_t count, void *target) noexcept
{
    auto &w = *static_cast<BlockWorker *>(target);
    const qint64 wanted = qMin(qint64(size * count), w.length - w.handed);
    if (wanted <= 0)
        return 0;
    const qint64 at = qint64(w.block) * CloudStorageClient::BlockSize + w.offset + w.handed;
    const ssize_t got = ::pread(w.fd, buffer, size_t(wanted), off_t(at));
    if (got != wanted) {
        w.readFailed = true;
        return CURL_READFUNC_ABORT;
    }
    w.crc = quint32(libdeflate_crc32(w.crc, buffer, size_t(got)));
    w.handed += got;
    return size_t(got);
}

// A request sent again on a fresh connection starts its chunk over.
int rewindChunk(void *target, curl_off_t offset, int origin) noexcept
{
    auto &w = *static_cast<BlockWorker *>(target);
    if (origin != SEEK_SET || offset != 0)
        return CURL_SEEKFUNC_CANTSEEK;
    w.handed = 0;
    w.crc = 0;
    return CURL_SEEKFUNC_OK;
}

}

CloudStorageClient::Result CloudStorageClient::putFile(const QByteArray &token, const QByteArray &key,
                                                       const QString &localPath, const Progress &progress,
                                                       const BlockError &blockError)
{
    QFile file(localPath);
    if (localPath.isEmpty() || !file.open(QIODevice::ReadOnly))
        return localError("cannot open the local file", true);

    const QByteArray authorization = "UpToken " + token;
    const qint64 fileSize = file.size();
    const int blockCount = int((fileSize + BlockSize - 1) / BlockSize);
    QVector<QByteArray> lastContexts(blockCount);
    int nextBlock = 0;
    QByteArray lastHost = m_config.uploadHost;
    Result failure;
    bool failed = false;
    int failedBlock = -1;
    qint64 failedBlockSize = 0;

    const Deadline chunkDeadline{"deadlines.chunkMs", m_config.deadlines.chunkMs};
    CURLM *multi = curl_multi_init();
    int running = 0;
    std::vector<std::unique_ptr<BlockWorker>> workers;
    const auto sendChunk = [&](BlockWorker &w) {
        w.length = qMin(ChunkSize, w.blockSize - w.offset);
        w.handed = 0;
        w.crc = 0;
        // The first chunk creates the block; each context is good for the next chunk only.
        w.url = w.offset == 0 ? w.host + "/mkblk/" + QByteArray::number(w.blockSize)
                              : w.host + "/bput/" + w.context + '/' + QByteArray::number(w.offset);
        // The handle keeps its other options and its upload buffer from chunk to chunk.
        w.reply = Result();
        curl_easy_setopt(w.easy, CURLOPT_URL, w.url.constData());
        curl_easy_setopt(w.easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(w.length));
        curl_multi_add_handle(multi, w.easy);
        curl_multi_perform(multi, &running);
    };
    const auto startBlock = [&](BlockWorker &w) {
        w.block = nextBlock < blockCount ? nextBlock++ : -1;
        if (w.block < 0)
            return;
        w.blockSize = qMin(BlockSize, fileSize - qint64(w.block) * BlockSize);
        w.offset = 0;
        w.context.clear();
        sendChunk(w);
    };
    for (int i = 0; i < qBound(1, m_config.blockWorkers, qMax(blockCount, 1)); ++i) {
        workers.push_back(std::make_unique<BlockWorker>());
        BlockWorker &w = *workers.back();
        w.headers = requestHeaders(authorization, "application/octet-stream");
        w.host = m_config.uploadHost;
        w.fd = file.handle();
        prepare(w.easy, w.headers, &w.reply, chunkDeadline);
        curl_easy_setopt(w.easy, CURLOPT_POST, 1L);
        curl_easy_setopt(w.easy, CURLOPT_READFUNCTION, readChunk);
        curl_easy_setopt(w.easy, CURLOPT_READDATA, &w);
        curl_easy_setopt(w.easy, CURLOPT_SEEKFUNCTION, rewindChunk);
        curl_easy_setopt(w.easy, CURLOPT_SEEKDATA, &w);
        if (!failed)
            startBlock(*workers.back());
    }
    const auto busy = [&workers] {
        return std::any_of(workers.begin(), workers.end(), [](const auto &w) { return w->block >= 0; });
    };

    while (!failed && busy()) {
        curl_multi_perform(multi, &running);
        int queued = 0;
        while (CURLMsg *message = failed ? nullptr : curl_multi_info_read(multi, &queued)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            CURL *easy = message->easy_handle;
            const CURLcode transfer = message->data.result;
            curl_multi_remove_handle(multi, easy);
            BlockWorker &w = **std::find_if(workers.begin(), workers.end(),
                                            [easy](const auto &candidate) { return candidate->easy == easy; });
            if (w.readFailed) {
                failure = localError("cannot read the local file");
                failed = true;
                failedBlock = w.block;
                failedBlockSize = w.blockSize;
                break;
            }
            const Result reply = finish(easy, transfer, w.reply, chunkDeadline);
            const QJsonObject fields = replyObject(reply);
            w.context = fields.value(QLatin1String("ctx")).toString().toLatin1();
            w.offset += w.length;
            // The service says where the next request goes; an empty answer keeps the host.
            const QByteArray named = fields.value(QLatin1String("host")).toString().toLatin1();
            const QByteArray next = named.isEmpty() ? w.host : namedHost(named, m_config.uploadHost);
            if (reply.code != Ok) {
                failure = reply;
                failed = true;
            } else if (next.isEmpty()) {
                failure = reply;
                failure.code = LocalError;
                failure.message = "the service named a host of another scheme";
                failed = true;
            } else if (w.context.isEmpty() || quint32(fields.value(QLatin1String("crc32")).toDouble()) != w.crc
                       || qint64(fields.value(QLatin1String("offset")).toDouble()) != w.offset) {
                // The service must have stored exactly this chunk where it belongs.
                failure = reply;
                failure.code = LocalError;
                failure.message = "the service acknowledged another chunk";
                failed = true;
            } else {
                lastHost = w.host = next;
                if (progress)
                    progress(w.block, w.blockSize, w.offset);
                if (w.offset < w.blockSize) {
                    sendChunk(w);
                } else {
                    lastContexts[w.block] = w.context;
                    startBlock(w);
                }
            }
            if (failed && failedBlock < 0) {
                failedBlock = w.block;
                failedBlockSize = w.blockSize;
            }
        }
        if (failed || !busy())
            break;
        if (isCancelled()) {
            failure = Result{NoReply, "cancelled", {}, {}, false};
            failed = true;
            break;
        }
        curl_multi_poll(multi, nullptr, 0, 100, nullptr);
    }
    // Connections still sending end here.
    for (const auto &w : workers)
        curl_multi_remove_handle(multi, w->easy);
    workers.clear();
    curl_multi_cleanup(multi);
    if (failed) {
        if (blockError && failedBlock >= 0)
            blockError(failedBlock, failedBlockSize, failure.code, failure.message);
        return failure;
    }

    QByteArray contexts;
    for (const QByteArray &context : qAsConst(lastContexts))
        contexts += (contexts.isEmpty() ? "" : ",") + context;
    return post(lastHost + "/mkfile/" + QByteArray::number(fileSize) + "/key/"
                    + CloudStorageAuth::urlSafeBase64(key),
                authorization, "text/plain", contexts.constData(), contexts.size(),
                Deadline{"deadlines.makeFileMs", m_config.deadlines.makeFileMs});
}

CloudStorageClient::Result CloudStorageClient::stat(const QByteArray &bucket, const QByteArray &key, StatInfo *info)
{
    const QByteArray path = "/stat/" + CloudStorageAuth::encodedEntryUri(bucket, key);
    Result reply = get(m_config.managementHost + path,
                       CloudStorageAuth::managementAuthorization(m_config.accessKey, m_config.secretKey, path),
                       Deadline{"deadlines.statMs", m_config.deadlines.statMs});
    if (reply.code == Ok && info) {
        const QJsonObject fields = replyObject(reply);
        info->fsize = qint64(fields.value(QLatin1String("fsize")).toDouble());
        info->hash = fields.value(QLatin1String("hash")).toString().toUtf8();
        info->mimeType = fields.value(QLatin1String("mimeType")).toString().toUtf8();
    }
    return reply;
}

CloudStorageClient::Result CloudStorageClient::post(const QByteArray &url, const QByteArray &authorization,
                                                    const char *contentType, const char *data, qint64 size,
                                                    const Deadline &deadline)
{
    CURL *curl = static_cast<CURL *>(m_curl);
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, data);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(size));
    return perform(url, authorization, contentType, deadline);
}

CloudStorageClient::Result CloudStorageClient::get(const QByteArray &url, const QByteArray &authorization,
                                                   const Deadline &deadline)
{
    curl_easy_setopt(static_cast<CURL *>(m_curl), CURLOPT_HTTPGET, 1L);
    return perform(url, authorization, nullptr, deadline);
}

CloudStorageClient::Result CloudStorageClient::perform(const QByteArray &url, const QByteArray &authorization,
                                                       const char *contentType, const Deadline &deadline)
{
    Result result;
    CURL *curl = static_cast<CURL *>(m_curl);
    if (!curl)
        return localError("no transfer handle");
    if (isCancelled())
        return Result{NoReply, "cancelled", {}, {}, false};
    curl_slist *headers = requestHeaders(authorization, contentType);
    prepare(curl, headers, &result, deadline);
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    const CURLcode transfer = curl_easy_perform(curl);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
    curl_slist_free_all(headers);
    return finish(curl, transfer, result, deadline);
}

void CloudStorageClient::prepare(void *handle, void *headers, Result *result, const Deadline &deadline)
{
    CURL *curl = static_cast<CURL *>(handle);
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 0L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, static_cast<curl_slist *>(headers));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(m_config.connectTimeoutMs));
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long(m_config.stallTimeoutSecs));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(deadline.ms));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendTo);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &result->body);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, appendTo);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &result->header);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, abortWhenCancelled);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &m_config.cancelled);
}

CloudStorageClient::Result CloudStorageClient::finish(void *handle, int transfer, Result result,
                                                      const Deadline &deadline)
{
    // The stall limit and the connect time-out end a transfer with the same
    // code, but seconds sooner; the transfer's own time rounds below the
    // deadline by a millisecond or two.
    curl_off_t tookUs = 0;
    curl_easy_getinfo(static_cast<CURL *>(handle), CURLINFO_TOTAL_TIME_T, &tookUs);
    if (transfer == CURLE_OPERATION_TIMEDOUT && tookUs / 1000 + 10 >= deadline.ms) {
        qCWarning(lcCloudStorage) << "finish request passed" << deadline.name << "of" << deadline.ms << "ms, ended";
        result.code = NoReply;
        result.message = QByteArray("no whole reply within ") + deadline.name + " of "
                         + QByteArray::number(deadline.ms) + " ms";
        return result;
    }
    if (transfer != CURLE_OK) {
        result.code = NoReply;
        // Our reply callbacks refuse only a reply past its bound (short of memory, they log it).
        result.message = transfer == CURLE_WRITE_ERROR
            ? "reply longer than maxReplyBytes of " + QByteArray::number(maxReplyBytes) + " bytes"
            : QByteArray(curl_easy_strerror(CURLcode(transfer)));
        return result;
    }
    long status = 0;
    curl_easy_getinfo(static_cast<CURL *>(handle), CURLINFO_RESPONSE_CODE, &status);
    result.code = int(status);
    if (result.code != Ok)
        result.message = replyObject(result).value(QLatin1String("error")).toString().toUtf8();
    return result;
}
