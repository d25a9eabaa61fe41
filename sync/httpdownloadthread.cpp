#include "httpdownloadthread.h"

#include "boundedreply.h"
#include "dataroot.h"
#include "localfiles.h"
#include "ownerfile.h"
#include "transferfile.h"
#include "transfermanager.h"

#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace {
// The marks of a map are a few hundred KB and arrive in seconds; the cap of
// 16 MiB arrives within this at 1.1 Mbit/s. The transfer time-out ends only a
// silent reply: one that trickles in ends here.
constexpr int downloadDeadlineMs = 120000;

const auto requestIdAttribute = QNetworkRequest::Attribute(QNetworkRequest::User + 1);
const auto pathAttribute = QNetworkRequest::Attribute(QNetworkRequest::User + 2);
}

HttpDownloadThread::HttpDownloadThread(int timeoutMs, qint64 maxBytes)
    : m_timeoutMs(timeoutMs)
    , m_maxBytes(maxBytes)
{
    moveToThread(&m_thread);
    m_thread.start();
}

HttpDownloadThread::~HttpDownloadThread()
{
    // Replies and their managers end on their own thread, before it stops.
    QMetaObject::invokeMethod(this, [this] {
        for (auto *manager : findChildren<QNetworkAccessManager *>(QString(), Qt::FindDirectChildrenOnly))
            TransferManager::retire(manager);
    }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void HttpDownloadThread::setLimits(int timeoutMs, qint64 maxBytes)
{
    m_timeoutMs = timeoutMs;
    m_maxBytes = maxBytes;
}

void HttpDownloadThread::onDownloadFile(const QString &requestId, const QString &fileUrl,
                                        const QString &downloadFilePath)
{
    const QUrl url(fileUrl, QUrl::TolerantMode);
    const QString path = LocalFiles::canonicalFilePath(downloadFilePath);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        qCWarning(lcTransfer) << "onDownloadFile" << "refused: not an http or https URL";
        emit sigDownloadError(requestId);
        return;
    }
    if (!DataRoot::allowsChange(path)) {
        qCWarning(lcTransfer) << "onDownloadFile" << "refused: the target lies outside the data root";
        emit sigDownloadError(requestId);
        return;
    }

    QNetworkRequest request(url);
    request.setAttribute(requestIdAttribute, requestId);
    request.setAttribute(pathAttribute, path);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(m_timeoutMs);
    BoundedReply::prepare(&request);
    // A flooded head holds only its own manager's network thread.
    auto *manager = new QNetworkAccessManager(this);
    QNetworkReply *reply = manager->get(request);
    new BoundedReply(reply, m_maxBytes, "downloadMaxBytes", downloadDeadlineMs, "downloadDeadlineMs");
    connect(reply, &QNetworkReply::finished, this, &HttpDownloadThread::onDownloadFinished);
}

void HttpDownloadThread::onDownloadFinished()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    // The reply is the manager's child and goes with it.
    TransferManager::retireLater(reply->manager());
    const QString requestId = reply->request().attribute(requestIdAttribute).toString();
    const QString path = reply->request().attribute(pathAttribute).toString();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    BoundedReply *bounded = BoundedReply::of(reply);
    bounded->drain();

    if (bounded->refused()) {
        qCWarning(lcTransfer) << "onDownloadFinished" << "failed:" << bounded->errorString();
        emit sigDownloadError(requestId);
        return;
    }
    if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
        qCWarning(lcTransfer) << "onDownloadFinished" << "failed:" << reply->error() << "status" << status;
        emit sigDownloadError(requestId);
        return;
    }
    if (!saveFile(path, bounded->body())) {
        emit sigDownloadError(requestId);
        return;
    }
    emit sigDownloadFinished(requestId);
}

bool HttpDownloadThread::saveFile(const QString &path, const QByteArray &data)
{
    // The files are text: whatever follows a NUL byte is not.
    const int nul = data.indexOf('\0');
    if (!OwnerFile::write(path, nul < 0 ? data : data.left(nul))) {
        qCWarning(lcTransfer) << "saveFile" << "cannot write the download";
        return false;
    }
    return true;
}
