#pragma once

#include <QByteArray>
#include <QString>

// The one way the application writes a file under the data root: into a
// temporary file beside the target that is renamed over it once complete, and
// readable by its owner only. A failed write leaves the old file as it was.
// Callers check first that the target is theirs to write (DataRoot::allowsChange).
namespace OwnerFile {

bool write(const QString &path, const QByteArray &bytes);
// Copies a regular file to target the same way.
bool copy(const QString &source, const QString &target);

}
