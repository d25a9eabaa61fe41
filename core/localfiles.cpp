/*
 * Converts between file URLs and local paths, resolves paths to their real place on disk, and
 * names files by their content. The hashing functions accept either form, since fileContentMd5()
 * passes its argument through canonicalFilePath(). realPath() expects a plain absolute path and
 * reports failure with an empty string, which callers must check before comparing.
 */
#include "localfiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStringList>
#include <QUrl>

Q_LOGGING_CATEGORY(lcFiles, "movra.files")

namespace {
const char fileUrlPrefix[] = "file:///";
const qint64 hashBlockSize = 1 << 20;

// "file:///C:/..." : a drive letter follows the three slashes.
bool isDriveForm(const QString &text)
{
    // The prefix fills indexes 0 to 7 and the drive letter sits at 8, which leaves the colon at 9
    // and the slash at 10.
    return text.startsWith(QLatin1String(fileUrlPrefix)) && text.size() > 10
           && text.at(9) == QLatin1Char(':') && text.at(10) == QLatin1Char('/');
}
}

namespace LocalFiles {

QString canonicalFilePath(const QString &filePath)
{
    // Plain paths pass unchanged, so a percent sign in a file name is not decoded.
    if (!filePath.startsWith(QLatin1String(fileUrlPrefix)))
        return filePath;
    // Dialogs hand out percent-encoded URLs; decode them as a local file URL.
    const QString local = QUrl(filePath).toLocalFile();
    if (isDriveForm(filePath) && local.startsWith(QLatin1Char('/')))
        return local.mid(1);
    return local;
}

QString localUrlFilePath(const QString &filePath)
{
    if (filePath.startsWith(QLatin1String(fileUrlPrefix)))
        return filePath;
    return QUrl::fromLocalFile(filePath).toString();
}

QString filePath(const QString &path, const QString &name)
{
    return QDir::toNativeSeparators(path + QLatin1Char('/') + name);
}

QString realPath(const QString &localPath)
{
    QString path = QDir::fromNativeSeparators(localPath);
    // A relative path would depend on the working directory, so it gets no answer.
    if (!QFileInfo(path).isAbsolute())
        return QString();
    QStringList rest;
    // Climbs until something exists and collects the missing names in rest. If only /data exists,
    // "/data/new/a.json" leaves path at "/data" and rest as "new", "a.json"; the end of the
    // function joins them to the resolved "/data".
    for (;;) {
        while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
            path.chop(1);
        const QFileInfo info(path);
        if (info.exists())
            break;
        // A dangling link: what it would create lies wherever the link points.
        if (info.isSymLink())
            return QString();
        const int slash = path.lastIndexOf(QLatin1Char('/'));
        const QString name = path.mid(slash + 1);
        // Below a missing folder the kernel resolves nothing; a ".." there is a trick.
        if (slash < 0 || name == QLatin1String(".") || name == QLatin1String(".."))
            return QString();
        if (!name.isEmpty())
            rest.prepend(name);
        path = slash == 0 ? QStringLiteral("/") : path.left(slash);
    }
    // realpath(3): "link/.." is the link target's parent, as the kernel sees it.
    const QString existing = QFileInfo(path).canonicalFilePath();
    if (existing.isEmpty())
        return QString();
    if (rest.isEmpty())
        return existing;
    // The root already is a slash, so it is replaced by nothing to avoid a result like "//new".
    return (existing == QLatin1String("/") ? QString() : existing) + QLatin1Char('/') + rest.join(QLatin1Char('/'));
}

QString fileContentMd5(const QString &strFile)
{
    const QString path = canonicalFilePath(strFile);
    QFile file(path);
    if (!file.exists()) {
        qCCritical(lcFiles) << "File " << path << " not exist";
        return QString();
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qCCritical(lcFiles) << "Can't open file " << path;
        return QString();
    }
    QCryptographicHash hash(QCryptographicHash::Md5);
    // Reads blocks of 1 MiB, so memory use does not grow with the file. An empty block with an
    // error gives up, as a digest of part of the content would pass for that of the whole file.
    while (!file.atEnd()) {
        const QByteArray block = file.read(hashBlockSize);
        if (block.isEmpty() && file.error() != QFileDevice::NoError) {
            qCCritical(lcFiles) << "fileContentMd5" << "Failed add data";
            return QString();
        }
        hash.addData(block);
    }
    return QString::fromLatin1(hash.result().toHex());
}

QString remoteFileName(const QString &filePath)
{
    const QString digest = fileContentMd5(filePath);
    if (digest.isEmpty())
        return QString();
    // Equal content with an equal suffix gives an equal name, whatever the file was called. The
    // suffix is the text after the last dot: "a.tar.gz" contributes "gz".
    return QStringLiteral("%1.%2").arg(digest, QFileInfo(filePath).suffix());
}

}
