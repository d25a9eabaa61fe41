#include "movrahttpadm.h"

#include "boundedreply.h"
#include "installationsettings.h"
#include "dataroot.h"
#include "movrapathadm.h"
#include "transfermanager.h"

#include <QDateTime>
#include <QFile>
#include <QHostInfo>
#include <QLoggingCategory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QUrl>

#include <memory>
#include <utility>

Q_LOGGING_CATEGORY(lcHttp, "movra.http")

namespace {

// A stalled server must not leave a caller waiting for ever.
constexpr int defaultTransferTimeoutMs = 30000;

// The largest REST reply is a map's list of charge docks, about 150 bytes a
// dock, a few KB in all; 256 KiB holds over a thousand docks and keeps a
// hostile reply far from costing the application memory.
constexpr qint64 maxReplyBytes = 256 * 1024;
// The service answers in well under a second. Twice the transfer time-out:
// a reply that starts late still arrives, and 256 KiB need only 35 kbit/s over
// it, while one that trickles in ends.
constexpr int maxReplyMs = 60000;

constexpr auto kindAttribute = QNetworkRequest::Attribute(QNetworkRequest::User + 1);
constexpr auto idAttribute   = QNetworkRequest::Attribute(QNetworkRequest::User + 2);

const QString kindMessage  = QStringLiteral("HttpRequestUploadChargePosition");
const QString kindPut      = QStringLiteral("HttpRequestVerifyCompany");
const QString kindDownload = QStringLiteral("HttpRequestDownloadFile");

// Queries may carry tokens and user data: logs get scheme, host and path only.
QString loggableUrl(const QUrl &url)
{
    return url.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment).toDisplayString();
}

int httpStatus(const QNetworkReply *reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// Qt flags error statuses only once the reply has finished; the status is known
// as soon as the head has arrived.
bool isFailed(const QNetworkReply *reply)
{
    return reply->error() != QNetworkReply::NoError || httpStatus(reply) >= 300;
}

QString requestId(const QNetworkReply *reply)
{
    return reply->request().attribute(idAttribute).toString();
}

// The file name a download is stored under: the URL's last path segment,
// percent-decoded. Empty when that is no plain name inside one directory.
QString downloadFileName(const QUrl &url)
{
    const QString segment = url.path(QUrl::FullyEncoded).section(QLatin1Char('/'), -1);
    const QString name = QUrl::fromPercentEncoding(segment.toUtf8());
    return MovraPathAdm::isPlainName(name) ? name : QString();
}

}

MovraHttpAdm *MovraHttpAdm::getInstance()
{
    static MovraHttpAdm *instance = new MovraHttpAdm;
    return instance;
}

MovraHttpAdm::MovraHttpAdm()
{
    connect(this, &MovraHttpAdm::onGetHttpMessage, this, &MovraHttpAdm::slotOnGetHttpMessage);
    connect(this, &MovraHttpAdm::onPutHttpMessage, this, &MovraHttpAdm::slotOnPutHttpMessage);
    connect(this, &MovraHttpAdm::onPostHttpMessage, this, &MovraHttpAdm::slotOnPostHttpMessage);
    connect(this, &MovraHttpAdm::onDownloadFile, this, &MovraHttpAdm::slotOnDownloadFile);
    // Follow redirects, but never from HTTPS down to HTTP; one left unfollowed is a failure.
    setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    moveToThread(&m_thread);
    m_thread.start();
}

int MovraHttpAdm::transferTimeoutFromEnvironment()
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("MOVRA_HTTP_TIMEOUT_MS", &ok);
    return ok && ms > 0 ? ms : defaultTransferTimeoutMs;
}

QString MovraHttpAdm::tempFilePath(const QUrl &url)
{
    const QString name = downloadFileName(url);
    return name.isEmpty() || DataRoot::tempData().isEmpty() ? QString() : DataRoot::tempData() + QLatin1Char('/') + name;
}

bool MovraHttpAdm::ensureThreadRunning()
{
    if (m_shutDown)
        return false;
    if (!m_thread.isRunning())
        m_thread.start();
    return true;
}

void MovraHttpAdm::shutdown()
{
    if (m_shutDown.exchange(true) || !m_thread.isRunning())
        return;
    // Runs after the hand-overs already queued, so their replies end here too.
    QMetaObject::invokeMethod(this, [this] {
        for (QNetworkReply *reply : findChildren<QNetworkReply *>()) {
            reply->disconnect(this);
            reply->abort();
        }
        // A download's manager may have a network thread that a host holds.
        for (auto *manager : findChildren<QNetworkAccessManager *>(QString(), Qt::FindDirectChildrenOnly))
            TransferManager::retire(manager);
        qDeleteAll(findChildren<QNetworkReply *>(QString(), Qt::FindDirectChildrenOnly));
        // Closes the kept connections and ends the manager's own transfer thread.
        clearConnectionCache();
    }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

int MovraHttpAdm::getHttpMessage(const QString &strRequestID, const QString &strUrl, const QString &strMessage)
{
    if (!ensureThreadRunning())
        return -1;
    emit onGetHttpMessage(strRequestID, strUrl, strMessage);
    return 0;
}

int MovraHttpAdm::putHttpMessage(const QString &strRequestID, const QString &strUrl, const QString &strMessage)
{
    if (!ensureThreadRunning())
        return -1;
    emit onPutHttpMessage(strRequestID, strUrl, strMessage);
    return 0;
}

int MovraHttpAdm::postHttpMessage(const QString &strRequestID, const QString &strUrl, const QString &strMessage)
{
    if (!ensureThreadRunning())
        return -1;
    emit onPostHttpMessage(strRequestID, strUrl, strMessage);
    return 0;
}

int MovraHttpAdm::downloadFile(const QString &strRequestId, const QString &strUrl)
{
    return downloadFile(strRequestId, strUrl, QString());
}

int MovraHttpAdm::downloadFile(const QString &strRequestId, const QString &strUrl, const QString &fileName)
{
    if (!ensureThreadRunning())
        return -1;
    emit onDownloadFile(strRequestId, strUrl, fileName);
    return 0;
}

QString MovraHttpAdm::getTempFilePath(const QString &strUrl) const
{
    return strUrl.isEmpty() ? QString() : tempFilePath(QUrl(strUrl));
}

void MovraHttpAdm::checkNetworkStatus()
{
    if (!ensureThreadRunning())
        return;
    const QString host = InstallationSettings::getInstance()->value(InstallationSettings::ReachabilityHost);
    if (host.isEmpty()) {
        qCWarning(lcHttp) << "checkNetworkStatus no probe host configured";
        // Answered later, as a lookup would be, so callers see one behaviour.
        QMetaObject::invokeMethod(this, [this] { emit networkStatus(false); }, Qt::QueuedConnection);
        return;
    }
    QHostInfo::lookupHost(host, this, &MovraHttpAdm::slotOnLookedUp);
}

void MovraHttpAdm::keepFaces(const QStringList &listed)
{
    if (ensureThreadRunning())
        QMetaObject::invokeMethod(this, [this, listed] { m_faces.keepOnly(DataRoot::tempData(), listed); });
}

void MovraHttpAdm::useFaces(const QStringList &used)
{
    if (ensureThreadRunning())
        QMetaObject::invokeMethod(this, [this, used] { m_faces.use(used); });
}

void MovraHttpAdm::slotOnLookedUp(const QHostInfo &host)
{
    if (host.error() != QHostInfo::NoError) {
        qCDebug(lcHttp) << "slotOnLookedUp lookup failed:" << host.errorString();
        emit networkStatus(false);
        return;
    }
    for (const QHostAddress &address : host.addresses())
        qCDebug(lcHttp) << "slotOnLookedUp Found address:" << address.toString();
    emit networkStatus(true);
}

void MovraHttpAdm::slotOnGetHttpMessage(const QString &strRequestID, const QString &strUrl, const QString &strMessage)
{
    sendMessage(Verb::Get, strRequestID, strUrl, strMessage);
}

void MovraHttpAdm::slotOnPutHttpMessage(const QString &strRequestID, const QString &strUrl, const QString &strMessage)
{
    sendMessage(Verb::Put, strRequestID, strUrl, strMessage);
}

void MovraHttpAdm::slotOnPostHttpMessage(const QString &strRequestID, const QString &strUrl, const QString &strMessage)
{
    sendMessage(Verb::Post, strRequestID, strUrl, strMessage);
}

void MovraHttpAdm::sendMessage(Verb verb, const QString &strRequestID, const QString &strUrl, const QString &strMessage)
{
    const QUrl url(strUrl, QUrl::TolerantMode);
    qCDebug(lcHttp) << "sendMessage" << (verb == Verb::Get ? "GET" : verb == Verb::Put ? "PUT" : "POST")
                    << "RequestID:" << strRequestID << "Url:" << loggableUrl(url);

    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json;charset=UTF-8"));
    request.setTransferTimeout(m_transferTimeoutMs);
    if (verb != Verb::Put) {
        request.setRawHeader("requestId", strRequestID.toLocal8Bit());
        request.setRawHeader("timestamp", QByteArray::number(QDateTime::currentMSecsSinceEpoch()));
    }
    request.setAttribute(kindAttribute, verb == Verb::Put ? kindPut : kindMessage);
    request.setAttribute(idAttribute, strRequestID);
    BoundedReply::prepare(&request);

    // A GET sends no body; its message is only the caller's note.
    QNetworkReply *reply = verb == Verb::Get ? get(request)
                         : verb == Verb::Put ? put(request, strMessage.toUtf8())
                                             : post(request, strMessage.toUtf8());
    new BoundedReply(reply, maxReplyBytes, "maxReplyBytes", maxReplyMs, "maxReplyMs");
    connect(reply, &QNetworkReply::finished, this, &MovraHttpAdm::slotOnFinished);
}

void MovraHttpAdm::slotOnDownloadFile(const QString &strRequestId, const QString &strUrl, const QString &fileName)
{
    if (strUrl.isEmpty())
        return;
    const QUrl url(strUrl, QUrl::TolerantMode);
    qCDebug(lcHttp) << "slotOnDownloadFile RequestID:" << strRequestId << "Url:" << loggableUrl(url) << ", start download";

    const QString target = fileName.isEmpty() ? tempFilePath(url)
                         : MovraPathAdm::isPlainName(fileName) && !DataRoot::tempData().isEmpty()
                             ? DataRoot::tempData() + QLatin1Char('/') + fileName
                             : QString();
    if (target.isEmpty()) {
        qCWarning(lcHttp) << "slotOnDownloadFile RequestID:" << strRequestId << "no usable file name";
        emit networkError(strRequestId, QStringLiteral("The URL names no usable file"));
        return;
    }
    // An old copy must never pass for this download, even when it fails.
    QFile::remove(target);
    if (FaceFiles::isFace(target)) {
        m_faces.removed(target);
        if (!m_faces.roomFor(DataRoot::tempData(), BoundedReply::maxPictureBytes)) {
            if (!std::exchange(m_facesRefused, true))
                qCWarning(lcHttp) << "slotOnDownloadFile faces are not stored while the disk keeps less than"
                                  << "minFreeBytes of" << FaceFiles::minFreeBytes << "beside one";
            emit networkError(strRequestId, QStringLiteral("The disk is too full for faces"));
            return;
        }
    }

    // Bytes go to a temporary file of this download alone, which replaces the
    // target only once complete; parallel downloads of one name never mix.
    auto file = std::make_unique<QSaveFile>(target);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        qCWarning(lcHttp) << "slotOnDownloadFile RequestID:" << strRequestId << "cannot create the file";
        emit networkError(strRequestId, file->errorString());
        return;
    }

    // The stamp defeats caches between us and the robot's server.
    QUrl requestUrl = url;
    const QString stamp = QStringLiteral("v=%1").arg(QDateTime::currentMSecsSinceEpoch());
    requestUrl.setQuery(url.hasQuery() ? url.query(QUrl::FullyEncoded) + QLatin1Char('&') + stamp : stamp);

    QNetworkRequest request(requestUrl);
    request.setTransferTimeout(m_transferTimeoutMs);
    request.setAttribute(kindAttribute, kindDownload);
    request.setAttribute(idAttribute, strRequestId);
    BoundedReply::prepare(&request);

    // The host is the robot's choice: a manager of its own keeps a flooded
    // head from holding the REST calls and the other downloads.
    auto *manager = new QNetworkAccessManager(this);
    manager->setRedirectPolicy(redirectPolicy());
    QNetworkReply *reply = manager->get(request);
    // Straight to disk as it comes: a large file never sits whole in memory,
    // and the bound on pictures (downloads are the pictures robots name) keeps
    // one robot from filling the disk, the deadline from holding a download
    // open for ever. An error page lands there too but is never committed.
    new BoundedReply(reply, BoundedReply::maxPictureBytes, "maxPictureBytes", BoundedReply::maxPictureMs,
                     "maxPictureMs", file.get());
    file.release()->setParent(reply);  // goes with the reply; discarded unless committed
    connect(reply, &QNetworkReply::downloadProgress, this, &MovraHttpAdm::slotOnDownloadProgress);
    connect(reply, &QNetworkReply::finished, this, &MovraHttpAdm::slotOnFinished);
}

void MovraHttpAdm::slotOnDownloadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    const auto *reply = qobject_cast<QNetworkReply *>(sender());
    // 100 comes from slotOnFinished once the file is in place; without a
    // total there is no percentage to give.
    if (bytesReceived <= 0 || bytesTotal <= 0 || bytesReceived >= bytesTotal || isFailed(reply))
        return;
    emit onDownloadProgress(requestId(reply), int(bytesReceived * 100 / bytesTotal));
}

void MovraHttpAdm::slotOnFinished()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    reply->deleteLater();
    const QString id = requestId(reply);
    BoundedReply *bounded = BoundedReply::of(reply);
    bounded->drain();
    const bool failed = bounded->refused() || isFailed(reply);
    if (failed)
        qCWarning(lcHttp) << "slotOnFinished Http reply error RequestID:" << id
                          << "status:" << httpStatus(reply) << reply->error();
    else
        qCDebug(lcHttp) << "slotOnFinished RequestID:" << id << "status:" << httpStatus(reply);

    const QString error = bounded->refused() ? bounded->errorString() : reply->errorString();
    if (reply->request().attribute(kindAttribute).toString() == kindDownload) {
        TransferManager::retireLater(reply->manager());
        finishDownload(reply, id, failed, error);
        return;
    }
    // Callers expect the error first and then whatever body came with it.
    if (failed)
        emit networkError(id, error);
    emit onReceivedHttpMessage(id, QString::fromUtf8(bounded->body()));
}

void MovraHttpAdm::finishDownload(QNetworkReply *reply, const QString &strRequestId, bool failed,
                                  const QString &replyError)
{
    std::unique_ptr<QSaveFile> file(reply->findChild<QSaveFile *>());
    const bool stored = !failed && file->commit();
    const QString error = failed ? replyError : file->errorString();
    const QString target = file->fileName();
    // Settle the file first: a failed download leaves no temporary copy behind
    // by the time anyone hears of it.
    file.reset();
    if (!stored) {
        if (!failed)
            qCWarning(lcHttp) << "finishDownload RequestID:" << strRequestId << "cannot store the file";
        emit networkError(strRequestId, error);
        return;
    }
    if (FaceFiles::isFace(target)) {
        m_faces.stored(target);
        m_facesRefused = false;
    }
    emit onDownloadProgress(strRequestId, 100);
}
