#pragma once

#include <QByteArray>
#include <QString>

// The one way the application writes a file under the data root: into a
// temporary file beside the target that is renamed over it once complete, and
// readable by its owner only. A failed write leaves the old file as it was.
// Callers check first that the target is theirs to write (DataRoot::allowsChange).
// On failure, error (when given) receives the system's reason ("No space left
// on device", "Permission denied").
namespace OwnerFile {

bool write(const QString &path, const QByteArray &bytes, QString *error = nullptr);
// Copies a regular file to target the same way.
bool copy(const QString &source, const QString &target, QString *error = nullptr);

}
