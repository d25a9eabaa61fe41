#pragma once

#include <QObject>
#include <QTemporaryDir>

// HostileDataSim (module MovraTest 1.0): pictures made to cost their reader
// dearly, written to files of its own, and what the process spent on them.
class QmlHostileData : public QObject
{
    Q_OBJECT

public:
    explicit QmlHostileData(QObject *parent = nullptr) : QObject(parent) {}

    // A PNG declaring width x height pixels in a few hundred KB; its path.
    Q_INVOKABLE QString writePngBomb(const QString &name, int width, int height);
    // The peak resident size starts again from now; then what it added, in MiB.
    Q_INVOKABLE void resetPeakMemory();
    Q_INVOKABLE double peakMemoryAddedMiB() const;

private:
    QTemporaryDir m_dir;
    double        m_baseMiB = 0;
};
