/*
 * Runs a local object store and redirects the process's storage settings to it while the object
 * lives. componentComplete starts the server, writes a private copy of the settings file with the
 * server's address and keys, then reloads the settings and sets the transfer timings; the
 * destructor undoes this. Delay and request deadline may be set before or after that, as their
 * setters keep the value and pass it on only once a server exists. The seeding, fault and query
 * calls go straight to the server, so they need componentComplete to have run.
 */
#include "qmlobjectstoresim.h"

#include "installationsettings.h"
#include "objectstoresimulator.h"
#include "transferfile.h"

#include <QFile>
#include <QQmlInfo>
#include <QSettings>

namespace {
// Test keys of the local server only: 40 characters each, as the service's.
const QByteArray accessKey = "qml-sync-access-key-0123456789abcdefghij";
const QByteArray secretKey = "qml-sync-secret-key-0123456789abcdefghij";
const QByteArray bucket = "movra-qml";
}

QmlObjectStoreSim::QmlObjectStoreSim(QObject *parent)
    : QObject(parent)
{
}

QmlObjectStoreSim::~QmlObjectStoreSim()
{
    // Still empty when componentComplete gave up early: nothing was redirected, so nothing is
    // restored.
    if (m_baseUrl.isEmpty())
        return;
    // This runs before m_server is destroyed, so the settings stop naming the server while it
    // still exists.
    qputenv("MOVRA_SETTINGS", m_formerSettings);
    InstallationSettings::getInstance()->reload();
    TransferFile::getInstance()->setTimingsForTests(TransferFile::Timings());
}

// The settings of the harness, with the storage ones pointing here.
void QmlObjectStoreSim::componentComplete()
{
    if (!m_dir.isValid()) {
        qmlWarning(this) << "componentComplete has no folder for its settings";
        return;
    }
    m_server = std::make_unique<ObjectStoreThread>(accessKey, secretKey, bucket);
    (*m_server)->setDelay(m_delay);
    const QString base = QString::fromLatin1((*m_server)->baseUrl());
    m_formerSettings = qgetenv("MOVRA_SETTINGS");
    const QString path = m_dir.filePath(QStringLiteral("installation.ini"));
    // Starting from a copy keeps the harness settings that aren't overwritten below.
    QFile::copy(QFile::decodeName(m_formerSettings), path);
    // The copy takes over the source's permissions; a read-only source would otherwise block the
    // writes below.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    {
        // QSettings writes pending changes out when it is destroyed, so this block must close
        // before the reload.
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue(QLatin1String(InstallationSettings::StorageBucket), QString::fromLatin1(bucket));
        settings.setValue(QLatin1String(InstallationSettings::StorageAccessKey), QString::fromLatin1(accessKey));
        settings.setValue(QLatin1String(InstallationSettings::StorageSecretKey), QString::fromLatin1(secretKey));
        settings.setValue(QLatin1String(InstallationSettings::StorageUploadHost), base);
        settings.setValue(QLatin1String(InstallationSettings::StorageManagementHost), base);
        settings.setValue(QLatin1String(InstallationSettings::ContentDeliveryBaseUrl), base + QLatin1Char('/'));
    }
    qputenv("MOVRA_SETTINGS", QFile::encodeName(path));
    InstallationSettings::getInstance()->reload();
    TransferFile::getInstance()->setTimingsForTests(timings());
    // Set last, since the destructor takes a non-empty URL to mean there are settings to restore.
    m_baseUrl = base;
    emit baseUrlChanged();
}

TransferFile::Timings QmlObjectStoreSim::timings() const
{
    TransferFile::Timings timings;
    timings.uploadPauseMs = m_uploadPause;
    timings.replyWaitMs = m_commandReplyWait;
    timings.existsDeadlineMs = m_existsDeadline;
    // At 0 the defaults of Timings stay; 500 makes all three deadlines 500 ms.
    if (m_requestDeadline > 0)
        timings.storageDeadlines = {m_requestDeadline, m_requestDeadline, m_requestDeadline};
    return timings;
}

void QmlObjectStoreSim::setRequestDeadline(int ms)
{
    if (ms == m_requestDeadline)
        return;
    m_requestDeadline = ms;
    if (m_server)
        TransferFile::getInstance()->setTimingsForTests(timings());
    emit waitsChanged();
}

void QmlObjectStoreSim::setDelay(int ms)
{
    if (ms == m_delay)
        return;
    m_delay = ms;
    if (m_server)
        (*m_server)->setDelay(ms);
    emit delayChanged();
}

void QmlObjectStoreSim::seedObject(const QString &key, const QString &text)
{
    (*m_server)->seedObject(key.toUtf8(), text.toUtf8());
}

void QmlObjectStoreSim::seedFile(const QString &key, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("seedFile: cannot read %s", qPrintable(path));
    (*m_server)->seedObject(key.toUtf8(), file.readAll());
}

void QmlObjectStoreSim::removeObject(const QString &key)
{
    (*m_server)->removeObject(key.toUtf8());
}

bool QmlObjectStoreSim::hasObject(const QString &key) const
{
    return (*m_server)->hasObject(key.toUtf8());
}

int QmlObjectStoreSim::objectSize(const QString &key) const
{
    return (*m_server)->object(key.toUtf8()).size();
}

void QmlObjectStoreSim::failChunk(int n, int status)
{
    (*m_server)->failChunk(n, status);
}

void QmlObjectStoreSim::setEndlessReplies(const QStringList &requests, int dripMs)
{
    QList<QByteArray> names;
    for (const QString &request : requests)
        names.append(request.toLatin1());
    (*m_server)->setEndlessReplies(names, dripMs);
}

int QmlObjectStoreSim::chunkRequests() const
{
    return (*m_server)->chunkRequests();
}
