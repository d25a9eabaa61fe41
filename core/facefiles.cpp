/*
 * Keeps an index of the face files in one folder and deletes files when their total size exceeds
 * the bound. The index holds each face twice, by name in m_faces and by time of use in m_byUse,
 * and add() and drop() change both together with m_total. Calls that name another folder make
 * follow() scan it and replace the index. Times of use are also written to the files as
 * modification times, from which scan() rebuilds the order.
 */
#include "facefiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSet>
#include <QStorageInfo>

Q_LOGGING_CATEGORY(lcFaces, "movra.faces")

FaceFiles::FaceFiles(qint64 maxTotal, qint64 minFree)
    : m_maxTotal(maxTotal)
    , m_minFree(minFree)
{
}

bool FaceFiles::isFace(const QString &path)
{
    static const QRegularExpression name(QStringLiteral("^user_head_[0-9A-Fa-f]{32}$"));
    return name.match(QFileInfo(path).fileName()).hasMatch();
}

bool FaceFiles::roomFor(const QString &dir, qint64 bytes) const
{
    // With 70 MiB available and a minimum of 64, a face of 8 MiB is refused, since 62 would
    // remain. Storage that cannot be queried counts as having no room.
    const QStorageInfo storage(dir);
    return storage.isValid() && storage.bytesAvailable() - bytes >= m_minFree;
}

void FaceFiles::stored(const QString &path)
{
    const QFileInfo file(path);
    follow(file.absolutePath());
    // The name may be indexed already, because the face was overwritten or because follow() has
    // just scanned the folder with the new file in it. Without the drop its bytes would count
    // twice and its old entry would stay in m_byUse.
    drop(file.fileName());
    add(file.fileName(), nextUse(), file.size());
    trim();
}

void FaceFiles::removed(const QString &path)
{
    const QFileInfo file(path);
    follow(file.absolutePath());
    drop(file.fileName());
}

void FaceFiles::keepOnly(const QString &dir, const QStringList &listed)
{
    // Read again: this is seldom (a robot's complete list), and catches
    // whatever changed the folder meanwhile.
    scan(dir);
    QSet<QString> kept;
    for (const QString &path : listed) {
        const QFileInfo file(path);
        // Listed paths in other folders are skipped, so an equal file name elsewhere does not keep
        // a face here.
        if (file.absolutePath() == m_dir)
            kept.insert(file.fileName());
    }
    int removed = 0;
    // keys() returns a copy, which lets drop() erase from m_faces during the loop.
    for (const QString &name : m_faces.keys()) {
        if (kept.contains(name))
            continue;
        QFile::remove(m_dir + QLatin1Char('/') + name);
        drop(name);
        ++removed;
    }
    if (removed > 0)
        qCInfo(lcFaces) << "keepOnly removed" << removed << "faces no robot lists";
    trim();
}

void FaceFiles::use(const QStringList &paths)
{
    for (const QString &path : paths) {
        const QFileInfo file(path);
        follow(file.absolutePath());
        const auto face = m_faces.constFind(file.fileName());
        if (face == m_faces.constEnd())
            continue;
        const qint64 bytes = face->bytes;
        const qint64 used = nextUse();
        // On the file too, so that the order holds at the next start.
        QFile opened(path);
        if (opened.open(QIODevice::ReadOnly))
            opened.setFileTime(QDateTime::fromMSecsSinceEpoch(used), QFileDevice::FileModificationTime);
        // m_byUse is sorted by time, so a new time needs a new entry: the old one goes first,
        // while m_faces still holds the time it was stored under.
        drop(file.fileName());
        add(file.fileName(), used, bytes);
    }
}

void FaceFiles::follow(const QString &dir)
{
    if (QFileInfo(dir).absoluteFilePath() != m_dir)
        scan(dir);
}

void FaceFiles::scan(const QString &dir)
{
    m_dir = QFileInfo(dir).absoluteFilePath();
    m_faces.clear();
    m_byUse.clear();
    m_total = 0;
    const QFileInfoList files = QDir(m_dir).entryInfoList({QStringLiteral("user_head_*")}, QDir::Files | QDir::Hidden);
    for (const QFileInfo &file : files) {
        // The wildcard above is only a first filter; isFace() demands exactly 32 hex digits, so
        // other files with the same prefix are neither counted nor deleted.
        if (isFace(file.fileName()))
            add(file.fileName(), file.lastModified().toMSecsSinceEpoch(), file.size());
    }
    trim();
}

void FaceFiles::add(const QString &name, qint64 used, qint64 bytes)
{
    m_faces.insert(name, {used, bytes});
    m_byUse.insert({used, name});
    m_total += bytes;
    m_lastUse = qMax(m_lastUse, used);
}

void FaceFiles::drop(const QString &name)
{
    const auto face = m_faces.constFind(name);
    if (face == m_faces.constEnd())
        return;
    // The pair must carry the very time given to add(), or nothing would be erased. m_faces comes
    // last because face points into it.
    m_byUse.erase({face->used, name});
    m_total -= face->bytes;
    m_faces.erase(face);
}

void FaceFiles::trim()
{
    int removed = 0;
    while (m_total > m_maxTotal && !m_byUse.empty()) {
        // A copy, not a reference: drop() erases the set entry that holds this string.
        const QString name = m_byUse.begin()->second;
        QFile::remove(m_dir + QLatin1Char('/') + name);
        drop(name);
        ++removed;
    }
    // Once the total is reached, every face stored makes one leave: not for the log file.
    if (removed > 0)
        qCDebug(lcFaces) << "trim removed" << removed << "least recently used faces: more than maxTotalBytes of"
                         << m_maxTotal;
}

qint64 FaceFiles::nextUse()
{
    // Keeps times strictly increasing even when the clock stands still or goes back: after 1000, a
    // clock at 990 gives 1001. Since add() raises m_lastUse to the times found on disk, new uses
    // also sort after files dated in the future.
    m_lastUse = qMax(QDateTime::currentMSecsSinceEpoch(), m_lastUse + 1);
    return m_lastUse;
}
