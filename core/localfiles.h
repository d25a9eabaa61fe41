#pragma once

#include <QString>

// Stateless helpers on local files and the file URLs that pages pass, shared by
// the application object (which offers them to the pages) and native services.
namespace LocalFiles {

// A "file:///" URL as a local path (a drive-form URL keeps its drive letter);
// any other text unchanged.
QString canonicalFilePath(const QString &filePath);
// A local path as a file URL; a file URL unchanged.
QString localUrlFilePath(const QString &filePath);
// path + "/" + name in the platform's separators.
QString filePath(const QString &path, const QString &name);

// The path as the kernel reaches it: the deepest existing ancestor with its
// links and ".." resolved, then the missing rest, which may hold no link,
// "." or "..". Empty when that cannot be said (also for a relative path).
QString realPath(const QString &localPath);

// Lower-case MD5 of the file's bytes; "" (and a log line) when it cannot be read.
QString fileContentMd5(const QString &strFile);
// The cloud key "<content md5>.<suffix>"; "" when the file cannot be hashed.
QString remoteFileName(const QString &filePath);

}
