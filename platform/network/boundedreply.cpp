#include "boundedreply.h"

#include <QIODevice>
#include <QLoggingCategory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

Q_LOGGING_CATEGORY(lcBoundedReply, "movra.http.bound")

namespace {

// What the reply may hold unread: Qt stops reading the socket while this much
// waits, so a body never piles up in Qt's buffers between two reads here.
constexpr qint64 readBufferBytes = 64 * 1024;

}

void BoundedReply::prepare(QNetworkRequest *request)
{
    // Asking for a coding of our own keeps Qt from offering gzip and inflating it.
    request->setRawHeader("Accept-Encoding", "identity");
}

BoundedReply::BoundedReply(QNetworkReply *reply, qint64 maxBytes, const char *boundName, int deadlineMs,
                           const char *deadlineName, QIODevice *target, int headMs)
    : QObject(reply)
    , m_reply(reply)
    , m_maxBytes(maxBytes)
    , m_boundName(boundName)
    , m_target(target)
{
    // Qt's network thread heeds a size set before the request starts (a GET
    // starts later) or once it has started (a POST starts at once): either
    // alone let tens of MB through on a busy machine.
    reply->setReadBufferSize(readBufferBytes);
    QTimer::singleShot(0, reply, [reply] { reply->setReadBufferSize(readBufferBytes); });
    connect(reply, &QNetworkReply::metaDataChanged, this, &BoundedReply::checkHead);
    connect(reply, &QNetworkReply::readyRead, this, &BoundedReply::drain);
    deadline(shortened(deadlineMs), deadlineName);
    QTimer *head = deadline(shortened(headMs), "maxHeadMs");
    connect(reply, &QNetworkReply::metaDataChanged, head, &QTimer::stop);
}

QTimer *BoundedReply::deadline(int ms, const char *name)
{
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this, ms, name] {
        qCWarning(lcBoundedReply) << "passDeadline reply passed" << name << "of" << ms << "ms, aborted";
        m_late = true;
        refuse(QStringLiteral("The reply took longer than %1 ms").arg(ms));
    });
    // Connected before the caller's handler: a reply that has ended is not ended again.
    connect(m_reply, &QNetworkReply::finished, timer, &QTimer::stop);
    timer->start(ms);
    return timer;
}

int BoundedReply::shortened(int deadlineMs)
{
    static const int testMs = qEnvironmentVariableIntValue("MOVRA_HTTP_DEADLINE_MS");
    return testMs > 0 ? qMin(testMs, deadlineMs) : deadlineMs;
}

BoundedReply *BoundedReply::of(const QNetworkReply *reply)
{
    return reply->findChild<BoundedReply *>(QString(), Qt::FindDirectChildrenOnly);
}

void BoundedReply::checkHead()
{
    if (refused())
        return;
    const QByteArray coding = m_reply->rawHeader("Content-Encoding").trimmed().toLower();
    if (!coding.isEmpty() && coding != "identity") {
        qCWarning(lcBoundedReply) << "checkHead reply compressed although no coding was asked for, aborted";
        refuse(QStringLiteral("The reply is coded although no coding was asked for"));
    } else if (m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > m_maxBytes) {
        // Refused before a byte of it is taken.
        qCWarning(lcBoundedReply) << "checkHead reply announces more than" << m_boundName << "of" << m_maxBytes
                                  << "bytes, aborted";
        refuse(QStringLiteral("The reply is larger than %1 bytes").arg(m_maxBytes));
    }
}

void BoundedReply::drain()
{
    // An aborted reply is closed and has nothing more to read.
    while (!refused() && m_reply->isOpen() && m_reply->bytesAvailable() > 0) {
        const QByteArray chunk = m_reply->read(readBufferBytes);
        m_received += chunk.size();
        if (m_received > m_maxBytes) {
            qCWarning(lcBoundedReply) << "drain reply passed" << m_boundName << "of" << m_maxBytes << "bytes, aborted";
            refuse(QStringLiteral("The reply is larger than %1 bytes").arg(m_maxBytes));
            return;
        }
        if (m_target)
            m_target->write(chunk);
        else
            m_body += chunk;
    }
}

void BoundedReply::refuse(const QString &why)
{
    m_refusal = why;
    m_body.clear();
    m_body.squeeze();
    // Emits finished at once; nothing here is touched afterwards.
    m_reply->abort();
}
