#pragma once

#include "objectstorethread.h"
#include "transferfile.h"

#include <QByteArray>
#include <QObject>
#include <QQmlParserStatus>
#include <QTemporaryDir>

#include <memory>

// ObjectStoreSim (module MovraTest 1.0): the local object-storage server in a
// thread of its own, for a QML test's uploads, stats and robot downloads.
// Once its properties are set it listens and points the installation's
// storage settings (keys, hosts, content-delivery base) at itself through a
// settings file of its own; the former settings come back when it goes.
class QmlObjectStoreSim : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString baseUrl READ baseUrl NOTIFY baseUrlChanged)
    Q_PROPERTY(int delay READ delay WRITE setDelay NOTIFY delayChanged)
    // The transfer service's waits while this server lives: the pause before
    // an upload job's final word and the sync threads' wait for a reply (ms).
    Q_PROPERTY(int uploadPause MEMBER m_uploadPause NOTIFY waitsChanged)
    Q_PROPERTY(int commandReplyWait MEMBER m_commandReplyWait NOTIFY waitsChanged)
    // ... and the deadline of one existence check of keys (ms).
    Q_PROPERTY(int existsDeadline MEMBER m_existsDeadline NOTIFY waitsChanged)
    // The deadline of each stat, chunk and file-making request (ms; 0: the
    // product's). Takes effect for the requests that start after it is set.
    Q_PROPERTY(int requestDeadline READ requestDeadline WRITE setRequestDeadline NOTIFY waitsChanged)

public:
    explicit QmlObjectStoreSim(QObject *parent = nullptr);
    ~QmlObjectStoreSim() override;

    void classBegin() override {}
    void componentComplete() override;

    QString baseUrl() const { return m_baseUrl; }
    int delay() const { return m_delay; }
    void setDelay(int ms);
    int requestDeadline() const { return m_requestDeadline; }
    void setRequestDeadline(int ms);

    Q_INVOKABLE void seedObject(const QString &key, const QString &text);
    // The bytes of a local file, e.g. a picture a test made.
    Q_INVOKABLE void seedFile(const QString &key, const QString &path);
    Q_INVOKABLE void removeObject(const QString &key);
    Q_INVOKABLE bool hasObject(const QString &key) const;
    Q_INVOKABLE int objectSize(const QString &key) const;
    // The n-th chunk from now answers status.
    Q_INVOKABLE void failChunk(int n, int status);
    Q_INVOKABLE int chunkRequests() const;
    // Answers to the requests named ("stat", "mkblk", "bput", "mkfile") never
    // end: as fast as taken (dripMs 0) or a byte every dripMs. [] ends it.
    Q_INVOKABLE void setEndlessReplies(const QStringList &requests, int dripMs);

signals:
    void baseUrlChanged();
    void delayChanged();
    void waitsChanged();

private:
    TransferFile::Timings timings() const;

    std::unique_ptr<ObjectStoreThread> m_server;
    QTemporaryDir                      m_dir;
    QByteArray                         m_formerSettings;
    QString                            m_baseUrl;
    int                                m_delay = 0;
    int                                m_uploadPause = 10;
    int                                m_commandReplyWait = 60000;
    int                                m_existsDeadline = 10000;
    int                                m_requestDeadline = 0;
};
