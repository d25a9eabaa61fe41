#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QIODevice;
class QTimer;
class QNetworkReply;
class QNetworkRequest;

// Reads a reply as it arrives, into memory or into a device, and ends the
// transfer as soon as more bytes arrived than its bound allows. Bodies come
// uncompressed: Qt inflates gzip and deflate with no limit of its own, a whole
// socket read at a time (a gzip bomb took 65-140 MB before a byte could be
// counted), so the request asks for no coding and a coded body is refused.
// A body announced past the bound is refused from its head.
// A reply also ends at its deadline, and its head at its own: the transfer
// time-out fires only after a silence, so a body that trickles in would
// otherwise never end, and the bytes of a head do not count for it at all.
// Lives as a child of the reply, on the reply's thread.
class BoundedReply : public QObject
{
    Q_OBJECT

public:
    // Pictures robots name (faces, answer pictures) are camera JPEGs or PNGs
    // of a few hundred KB, and answer pictures are refused above 1 MB when
    // picked; 8 MiB leaves room for a full-resolution photo.
    static constexpr qint64 maxPictureBytes = 8 * 1024 * 1024;
    // Those 8 MiB arrive within this at 1.1 Mbit/s, and an ordinary face of
    // 300 KB at 40 kbit/s; a picture slower than that is not worth the wait.
    static constexpr int maxPictureMs = 60000;
    // A head is a few hundred bytes that a server sends as its answer starts,
    // and ours answer within a second. Qt 5.15 reads a head with no bound of
    // its own and shows none of it before its end, so time bounds its bytes:
    // a head not complete after this is dripping or flooding (a flood held
    // Qt's network thread and failed the downloads beside it). Servers that
    // hold their head on purpose (a long poll) give their own.
    static constexpr int maxHeadMs = 10000;

    // Before sending: asks for the body as it is.
    static void prepare(QNetworkRequest *request);

    // boundName and deadlineName are what the log names when the bound or
    // the deadline is passed. The deadline counts from now, over the whole
    // exchange; headMs from now until the head is complete. With a target,
    // bytes go there as they come; without, they are kept here.
    BoundedReply(QNetworkReply *reply, qint64 maxBytes, const char *boundName, int deadlineMs,
                 const char *deadlineName, QIODevice *target = nullptr, int headMs = maxHeadMs);

    // The guard of a reply, null when it has none.
    static BoundedReply *of(const QNetworkReply *reply);

    // Takes what is still waiting; call once the reply has finished.
    void drain();
    // The reply was ended here: too large, too slow, or coded.
    bool refused() const { return !m_refusal.isEmpty(); }
    // Ended for its deadline or its head's: a late answer rather than a wrong one.
    bool late() const { return m_late; }
    // The body kept in memory (no target), empty once refused.
    QByteArray body() const { return m_body; }
    // Why it was refused, for callers.
    QString errorString() const { return m_refusal; }

private:
    // Tests shorten deadlines through MOVRA_HTTP_DEADLINE_MS, read once.
    static int shortened(int deadlineMs);
    void refuse(const QString &why);
    // Coded, or announced past the bound.
    void checkHead();
    // Starts a timer that ends the reply as late unless stopped first.
    QTimer *deadline(int ms, const char *name);

    QNetworkReply *m_reply;
    const qint64   m_maxBytes;
    const char    *m_boundName;
    QIODevice     *m_target;
    QByteArray     m_body;
    qint64         m_received = 0;
    QString        m_refusal;
    bool           m_late = false;
};
