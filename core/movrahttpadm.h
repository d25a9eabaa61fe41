#pragma once

#include "facefiles.h"

#include <QNetworkAccessManager>
#include <QString>
#include <QThread>

#include <atomic>

class QHostInfo;
class QNetworkReply;
class QUrl;

// The application's HTTP client: requests to the REST service and downloads of
// files that robots report. Callers on the GUI thread hand over a request with
// an id of their own and return at once; the work runs on m_thread, where this
// object lives, and the outcome comes back as a signal carrying the same id.
// REST requests go through this manager; each download, whose host a robot
// chooses, through a manager of its own, a child of this one on m_thread.
class MovraHttpAdm : public QNetworkAccessManager
{
    Q_OBJECT

public:
    static MovraHttpAdm *getInstance();

    // Requests; each returns 0 at once (-1 once shut down)
    Q_INVOKABLE int getHttpMessage(const QString &strRequestID, const QString &strUrl, const QString &strMessage);
    Q_INVOKABLE int putHttpMessage(const QString &strRequestID, const QString &strUrl, const QString &strMessage);
    Q_INVOKABLE int postHttpMessage(const QString &strRequestID, const QString &strUrl, const QString &strMessage);
    Q_INVOKABLE int downloadFile(const QString &strRequestId, const QString &strUrl);
    // The same, stored in the temporary folder under fileName (a plain name)
    // instead of the name the URL ends with.
    Q_INVOKABLE int downloadFile(const QString &strRequestId, const QString &strUrl, const QString &fileName);

    // Where downloadFile stores strUrl; empty when the URL names no usable file
    Q_INVOKABLE QString getTempFilePath(const QString &strUrl) const;
    // The answer arrives as networkStatus
    Q_INVOKABLE void checkNetworkStatus();

    // Faces of robots' users, stored under names of their own (FaceFiles):
    // those that listed (the stored users' face paths) does not name leave
    // the disk; those of a list just opened count as used.
    Q_INVOKABLE void keepFaces(const QStringList &listed);
    Q_INVOKABLE void useFaces(const QStringList &used);

    // Ends every transfer and stops the worker thread for good, from the GUI
    // thread: the process's teardown must not meet a thread that still moves
    // sockets. Requests made afterwards return -1 and are never sent.
    void shutdown();

signals:
    // Hand-over to the worker thread
    void onGetHttpMessage(const QString &strRequestID, const QString &strUrl, const QString &strMessage);
    void onPutHttpMessage(const QString &strRequestID, const QString &strUrl, const QString &strMessage);
    void onPostHttpMessage(const QString &strRequestID, const QString &strUrl, const QString &strMessage);
    void onDownloadFile(const QString &strRequestId, const QString &strUrl, const QString &fileName);

    // Outcomes
    void onReceivedHttpMessage(const QString &strRequestID, const QString &strMessage);
    void onDownloadProgress(const QString &strRequestID, int progress);
    void networkStatus(bool status);
    void networkError(const QString &strRequestID, const QString &errStr);

private slots:
    void slotOnGetHttpMessage(const QString &strRequestID, const QString &strUrl, const QString &strMessage);
    void slotOnPutHttpMessage(const QString &strRequestID, const QString &strUrl, const QString &strMessage);
    void slotOnPostHttpMessage(const QString &strRequestID, const QString &strUrl, const QString &strMessage);
    void slotOnDownloadFile(const QString &strRequestId, const QString &strUrl, const QString &fileName);
    void slotOnDownloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void slotOnFinished();
    void slotOnLookedUp(const QHostInfo &host);

private:
    enum class Verb { Get, Put, Post };

    MovraHttpAdm();

    static int transferTimeoutFromEnvironment();
    static QString tempFilePath(const QUrl &url);

    bool ensureThreadRunning();
    void sendMessage(Verb verb, const QString &strRequestID, const QString &strUrl, const QString &strMessage);
    void finishDownload(QNetworkReply *reply, const QString &strRequestId, bool failed, const QString &replyError);

    const int m_transferTimeoutMs = transferTimeoutFromEnvironment();
    QThread   m_thread;
    // On m_thread, as the downloads that store faces.
    FaceFiles m_faces;
    bool      m_facesRefused = false;  // told once until a face is stored again
    std::atomic<bool> m_shutDown{false};
};
