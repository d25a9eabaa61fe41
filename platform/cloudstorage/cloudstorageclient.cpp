#include "cloudstorageclient.h"

#include "cloudstorageauth.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <curl/curl.h>
#include <zlib.h>

namespace {

size_t appendTo(char *data, size_t size, size_t count, void *target)
{
    static_cast<QByteArray *>(target)->append(data, int(size * count));
    return size * count;
}

int abortWhenCancelled(void *cancelled, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto &asked = *static_cast<const std::function<bool()> *>(cancelled);
    return asked && asked() ? 1 : 0;
}

QByteArray baseUrl(QByteArray host)
{
    while (host.endsWith('/'))
        host.chop(1);
    return host.contains("://") ? host : "https://" + host;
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

CloudStorageClient::Result CloudStorageClient::putFile(const QByteArray &token, const QByteArray &key,
                                                       const QString &localPath, const Progress &progress)
{
    QFile file(localPath);
    if (localPath.isEmpty() || !file.open(QIODevice::ReadOnly))
        return localError("cannot open the local file", true);

    const QByteArray authorization = "UpToken " + token;
    const qint64 fileSize = file.size();
    QByteArray chunk(int(ChunkSize), Qt::Uninitialized);
    QList<QByteArray> lastContexts;

    for (qint64 blockStart = 0; blockStart < fileSize; blockStart += BlockSize) {
        const int blockIndex = int(blockStart / BlockSize);
        const qint64 blockSize = qMin(BlockSize, fileSize - blockStart);
        QByteArray context;
        for (qint64 offset = 0; offset < blockSize;) {
            const qint64 length = file.read(chunk.data(), qMin(ChunkSize, blockSize - offset));
            if (length <= 0)
                return localError("cannot read the local file");
            // The first chunk creates the block; each context is good for the next chunk only.
            const QByteArray url = offset == 0
                ? m_config.uploadHost + "/mkblk/" + QByteArray::number(blockSize)
                : m_config.uploadHost + "/bput/" + context + '/' + QByteArray::number(offset);
            Result reply = post(url, authorization, "application/octet-stream", chunk.constData(), length);
            if (reply.code != Ok)
                return reply;
            const QJsonObject fields = replyObject(reply);
            const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef *>(chunk.constData()), uInt(length)));
            context = fields.value(QLatin1String("ctx")).toString().toLatin1();
            offset += length;
            // The service must have stored exactly this chunk where it belongs.
            if (context.isEmpty() || quint32(fields.value(QLatin1String("crc32")).toDouble()) != crc
                || qint64(fields.value(QLatin1String("offset")).toDouble()) != offset) {
                reply.code = LocalError;
                reply.message = "the service acknowledged another chunk";
                return reply;
            }
            if (progress)
                progress(blockIndex, blockSize, offset);
        }
        lastContexts.append(context);
    }

    QByteArray contexts;
    for (const QByteArray &context : qAsConst(lastContexts))
        contexts += (contexts.isEmpty() ? "" : ",") + context;
    return post(m_config.uploadHost + "/mkfile/" + QByteArray::number(fileSize) + "/key/"
                    + CloudStorageAuth::urlSafeBase64(key),
                authorization, "text/plain", contexts.constData(), contexts.size());
}

CloudStorageClient::Result CloudStorageClient::stat(const QByteArray &bucket, const QByteArray &key, StatInfo *info)
{
    const QByteArray path = "/stat/" + CloudStorageAuth::encodedEntryUri(bucket, key);
    Result reply = get(m_config.managementHost + path,
                       CloudStorageAuth::managementAuthorization(m_config.accessKey, m_config.secretKey, path));
    if (reply.code == Ok && info) {
        const QJsonObject fields = replyObject(reply);
        info->fsize = qint64(fields.value(QLatin1String("fsize")).toDouble());
        info->hash = fields.value(QLatin1String("hash")).toString().toUtf8();
        info->mimeType = fields.value(QLatin1String("mimeType")).toString().toUtf8();
    }
    return reply;
}

CloudStorageClient::Result CloudStorageClient::post(const QByteArray &url, const QByteArray &authorization,
                                                    const char *contentType, const char *data, qint64 size)
{
    CURL *curl = static_cast<CURL *>(m_curl);
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, data);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(size));
    return perform(url, authorization, contentType);
}

CloudStorageClient::Result CloudStorageClient::get(const QByteArray &url, const QByteArray &authorization)
{
    curl_easy_setopt(static_cast<CURL *>(m_curl), CURLOPT_HTTPGET, 1L);
    return perform(url, authorization, nullptr);
}

CloudStorageClient::Result CloudStorageClient::perform(const QByteArray &url, const QByteArray &authorization,
                                                       const char *contentType)
{
    Result result;
    CURL *curl = static_cast<CURL *>(m_curl);
    if (!curl)
        return localError("no transfer handle");
    if (m_config.cancelled && m_config.cancelled())
        return Result{NoReply, "cancelled", {}, {}, false};

    curl_slist *headers = nullptr;
    headers = curl_slist_append(headers, ("Authorization: " + authorization).constData());
    if (contentType)
        headers = curl_slist_append(headers, (QByteArray("Content-Type: ") + contentType).constData());
    // Each chunk goes at once; waiting for "100 Continue" only costs a round trip.
    headers = curl_slist_append(headers, "Expect:");

    curl_easy_setopt(curl, CURLOPT_VERBOSE, 0L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(m_config.connectTimeoutMs));
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long(m_config.stallTimeoutSecs));
    curl_easy_setopt(curl, CURLOPT_UPLOAD_BUFFERSIZE, long(ChunkSize));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendTo);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &result.body);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, appendTo);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &result.header);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, abortWhenCancelled);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &m_config.cancelled);

    const CURLcode transfer = curl_easy_perform(curl);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
    curl_slist_free_all(headers);

    if (transfer != CURLE_OK) {
        result.code = NoReply;
        result.message = curl_easy_strerror(transfer);
        return result;
    }
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    result.code = int(status);
    if (result.code != Ok)
        result.message = replyObject(result).value(QLatin1String("error")).toString().toUtf8();
    return result;
}
