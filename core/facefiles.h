#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <set>
#include <utility>

// The faces of robots' users that the users page stores in the temporary
// folder, named "user_head_" and 32 hex digits (UserPage.js headImageName):
// within a total that the least recently used leave first, and only while
// some robot's stored users name them. A face is used when it is stored and
// when a list naming it is opened. The disk's last free space is never theirs.
// Every other file of the folder is left alone. Not thread-safe: the HTTP
// client's thread, which stores the faces, owns it.
class FaceFiles
{
public:
    // A face of a robot's camera is tens of KB (8 MiB at most, the bound on
    // pictures): 3,000 users of 80 KB fit with room to spare, and a robot that
    // names 1,900 faces of 8 MiB costs 256 MiB, not 15 GB.
    static constexpr qint64 maxTotalBytes = 256 * 1024 * 1024;
    // Free space faces never take, so that the database and the log can still
    // write: the log is at most two files of 2 MiB, a load of 3,000 users
    // writes a few MB of rows, journal included.
    static constexpr qint64 minFreeBytes = 64 * 1024 * 1024;

    explicit FaceFiles(qint64 maxTotal = maxTotalBytes, qint64 minFree = minFreeBytes);

    static bool isFace(const QString &path);

    // Whether a face of up to bytes may be written into dir: the disk keeps
    // minFree beside it.
    bool roomFor(const QString &dir, qint64 bytes) const;
    // The face at path was just written: used now; the least recently used
    // leave until the total is within bound again.
    void stored(const QString &path);
    // The face at path is gone.
    void removed(const QString &path);
    // The faces in dir that listed (paths) does not name are removed.
    void keepOnly(const QString &dir, const QStringList &listed);
    // The faces at these paths are used now.
    void use(const QStringList &paths);

private:
    struct Face
    {
        qint64 used = 0;
        qint64 bytes = 0;
    };

    // Reads dir's faces when it is not the one known.
    void follow(const QString &dir);
    void scan(const QString &dir);
    void add(const QString &name, qint64 used, qint64 bytes);
    void drop(const QString &name);
    void trim();
    // Now, in ms, after every use handed out before: a stable order.
    qint64 nextUse();

    const qint64 m_maxTotal;
    const qint64 m_minFree;
    QString      m_dir;
    qint64       m_total = 0;
    qint64       m_lastUse = 0;
    QHash<QString, Face>                 m_faces;  // by file name
    std::set<std::pair<qint64, QString>> m_byUse;  // (used, file name), least recent first
};
