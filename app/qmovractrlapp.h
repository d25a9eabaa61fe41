#pragma once

#include "dataroot.h"
#include "singleapplication.h"

#include <QMutex>
#include <QString>

class MovraHttpAdm;

// The process's application object, published to QML as movraApp: single
// instance, data root and log file at start, and the helpers for pages, which
// hand the work to the application services below.
class QMovraCtrlApp : public SingleApplication
{
    Q_OBJECT

public:
    QMovraCtrlApp(int &argc, char **argv);
    ~QMovraCtrlApp() override;

    // In a start that found another instance: whether it took the wake-up.
    bool wakeUpDelivered() const { return m_wakeUpDelivered; }

    // Time and identifiers
    Q_INVOKABLE QString timestamp() const;
    Q_INVOKABLE QString time() const;
    Q_INVOKABLE QString timing(int secs) const;
    Q_INVOKABLE QString displayTime(const QString &time) const;
    Q_INVOKABLE static QString createUuid();

    // Paths and fixed values
    Q_INVOKABLE static QString canonicalFilePath(const QString &filePath);
    Q_INVOKABLE static QString localUrlFilePath(const QString &filePath);
    Q_INVOKABLE QString fileName(const QString &filePath) const;
    Q_INVOKABLE QString baseFileName(const QString &filePath) const;
    Q_INVOKABLE QString completeBaseFileName(const QString &filePath) const;
    Q_INVOKABLE static QString suffix(const QString &filePath);
    Q_INVOKABLE QString completeSuffix(const QString &filePath) const;
    Q_INVOKABLE QString path(const QString &filePath) const;
    Q_INVOKABLE static QString filePath(const QString &path, const QString &name);
    Q_INVOKABLE static QString getLocalLanguagePath();
    Q_INVOKABLE QString configFilePath() const;
    Q_INVOKABLE static QString getAppVersion();
    // Installation settings that pages may read: the REST base and web pages.
    // Keys, certificates and the messaging server are never handed to QML.
    Q_INVOKABLE QString installationValue(const QString &key) const;

    // Files and directories. Writes and removals stay inside the data root
    // (DataRoot::allowsChange).
    Q_INVOKABLE bool fileExist(const QString &filePath) const;
    Q_INVOKABLE bool dirExist(const QString &dirPath) const;
    Q_INVOKABLE qint64 fileSize(const QString &filePath) const;
    Q_INVOKABLE QString readFile(const QString &jsonFile) const;
    Q_INVOKABLE static bool writeFile(const QString &filePath, const QString &fileContent);
    Q_INVOKABLE bool copyFile(const QString &strFrom, const QString &strTo, bool replaceIfExist = true);
    Q_INVOKABLE bool removeFile(const QString &filePath);
    // Puts a finished copy in place of the target in one step.
    Q_INVOKABLE bool replaceFile(const QString &from, const QString &to);
    Q_INVOKABLE bool setFileWritable(const QString &filePath);
    Q_INVOKABLE static bool createDir(const QString &path, const QString &dirName);
    Q_INVOKABLE bool removeDir(const QString &dir);
    Q_INVOKABLE int imageWidth(const QString &strImageFile) const;
    Q_INVOKABLE int imageHeight(const QString &strImageFile) const;

    // Digests, cloud keys and remote URLs
    Q_INVOKABLE QString md5(const QString &source) const;
    Q_INVOKABLE static QString fileContentMd5(const QString &strFile);
    Q_INVOKABLE static QString remoteFileName(const QString &filePath);
    Q_INVOKABLE QString getRemoteUrl(const QString &strFileName) const;
    Q_INVOKABLE QString getMd5RemoteFileUrl(const QString &strFilePath) const;

    // Platform queries
    Q_INVOKABLE QString checkOs() const;
    Q_INVOKABLE bool isOnline() const;
    Q_INVOKABLE bool hasCamera() const;

    // Page lock: one non-recursive mutex for the whole process
    Q_INVOKABLE void mutexLock();
    Q_INVOKABLE void mutexUnlock();

signals:
    void onReceivedHttpMessage(const QString &strRequestID, const QString &strMessage);
    void onDownloadProgress(const QString &strRequestID, int progress);
    // The REST client lives in its own thread, where QML may not connect to it.
    void networkStatus(bool status);
    void networkError(const QString &strRequestID, const QString &errStr);
    void sigResetWindowPos();

private slots:
    void onMessageReceived(const QString &msg);

private:
    void bringHiddenWindowForward();

    QMutex m_pageLock;
    bool   m_wakeUpDelivered = false;
    MovraHttpAdm *m_http = nullptr;   // the HTTP client this instance started
};
