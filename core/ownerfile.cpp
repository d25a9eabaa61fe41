#include "ownerfile.h"

#include <QFile>
#include <QLoggingCategory>
#include <QSaveFile>

Q_LOGGING_CATEGORY(lcOwnerFile, "movra.files")

namespace {
const qint64 copyBlockSize = 1 << 20;

// Streams bytes from fill() into a temporary file beside path and renames it
// over path when fill() succeeded.
template<typename Fill>
bool replace(const QString &path, Fill fill)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcOwnerFile) << "cannot open" << path << file.errorString();
        return false;
    }
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) || !fill(file)) {
        qCWarning(lcOwnerFile) << "cannot write" << path << file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        qCWarning(lcOwnerFile) << "cannot replace" << path << file.errorString();
        return false;
    }
    return true;
}
}

namespace OwnerFile {

bool write(const QString &path, const QByteArray &bytes)
{
    return replace(path, [&bytes](QSaveFile &file) { return file.write(bytes) == bytes.size(); });
}

bool copy(const QString &source, const QString &target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        qCWarning(lcOwnerFile) << "cannot read" << source << in.errorString();
        return false;
    }
    return replace(target, [&in](QSaveFile &file) {
        // Read to the end the file really has: a size of 0 proves nothing.
        QByteArray block(copyBlockSize, Qt::Uninitialized);
        for (;;) {
            const qint64 n = in.read(block.data(), block.size());
            if (n <= 0)
                return n == 0;
            if (file.write(block.constData(), n) != n)
                return false;
        }
    });
}

}
