/*
 * Writes a costly PNG into the object's own temporary folder and measures peak resident memory
 * against a stored baseline.
 */
#include "qmlhostiledata.h"

#include "hostiledata.h"

#include <QFile>

QString QmlHostileData::writePngBomb(const QString &name, int width, int height)
{
    QFile file(m_dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(HostileData::pngBomb(width, height)) < 0)
        return QString();
    return file.fileName();
}

void QmlHostileData::resetPeakMemory()
{
    HostileData::resetPeakResident();
    // Read after the reset, so that later differences start near zero.
    m_baseMiB = HostileData::peakResidentMiB();
}

double QmlHostileData::peakMemoryAddedMiB() const
{
    return HostileData::peakResidentMiB() - m_baseMiB;
}
