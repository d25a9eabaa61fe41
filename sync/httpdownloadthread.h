#pragma once

#include <QObject>
#include <QString>
#include <QThread>

#include <atomic>

class QNetworkReply;

// Downloads text files (a robot's marks JSON) into local files under the data
// root, on a thread of its own. Each download ends in exactly one signal:
// sigDownloadFinished when the reply was 2xx and the file is written in full,
// else sigDownloadError. Only http and https, at most a size cap, and a reply
// that stays silent past the time-out or runs past its deadline fails; the
// target changes only on success.
//
// Threads: the worker, each download's network manager and its reply live on
// m_thread.
class HttpDownloadThread : public QObject
{
    Q_OBJECT

public:
    HttpDownloadThread(int timeoutMs, qint64 maxBytes);
    ~HttpDownloadThread() override;

    // Tests shorten them; effective for downloads that start afterwards.
    void setLimits(int timeoutMs, qint64 maxBytes);

public slots:
    void onDownloadFile(const QString &requestId, const QString &fileUrl, const QString &downloadFilePath);

signals:
    void sigDownloadError(const QString &requestId);
    void sigDownloadFinished(const QString &requestId);

private slots:
    void onDownloadFinished();

private:
    bool saveFile(const QString &path, const QByteArray &data);

    QThread                 m_thread;
    std::atomic<int>        m_timeoutMs;
    std::atomic<qint64>     m_maxBytes;
};
