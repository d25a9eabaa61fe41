#include "ownerfile.h"

#include <QFile>
#include <QLoggingCategory>
#include <QSaveFile>

#include <cerrno>

Q_LOGGING_CATEGORY(lcOwnerFile, "movra.files")

namespace {
const qint64 copyBlockSize = 1 << 20;

bool failed(const char *what, const QString &path, const QString &reason, QString *error)
{
    qCWarning(lcOwnerFile) << what << path << reason;
    if (error)
        *error = reason;
    return false;
}

// Streams bytes from fill() into a temporary file beside path and renames it
// over path when fill() succeeded.
template<typename Fill>
bool replace(const QString &path, Fill fill, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed("cannot open", path, file.errorString(), error);
    errno = 0;
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) || !fill(file)) {
        // A short write (a full disk) sets no error of the file, only errno.
        const int cause = errno;
        const QString reason = file.error() == QFileDevice::NoError && cause != 0 ? qt_error_string(cause)
                                                                                  : file.errorString();
        file.cancelWriting();
        return failed("cannot write", path, reason, error);
    }
    if (!file.commit())
        return failed("cannot replace", path, file.errorString(), error);
    return true;
}
}

namespace OwnerFile {

bool write(const QString &path, const QByteArray &bytes, QString *error)
{
    return replace(path, [&bytes](QSaveFile &file) { return file.write(bytes) == bytes.size(); }, error);
}

bool copy(const QString &source, const QString &target, QString *error)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return failed("cannot read", source, in.errorString(), error);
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
    }, error);
}

}
