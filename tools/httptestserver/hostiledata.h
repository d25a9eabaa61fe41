#pragma once

#include <QByteArray>

// Small inputs that cost a reader dearly, for tests and benchmarks (made
// here, never stored), and the measure of what they cost.
namespace HostileData {

// A gzip body that inflates to inflatedBytes zero bytes (about 1:1000).
QByteArray gzipBomb(qint64 inflatedBytes);
// A valid PNG of width x height transparent black pixels (8-bit RGBA), whose
// image data is one small zlib stream: a few hundred KB that decode into
// 4 x width x height bytes.
QByteArray pngBomb(int width, int height);

// What such an input cost: the peak resident size of this process in MiB
// since the last resetPeakResident() (Linux).
void resetPeakResident();
double peakResidentMiB();

} // namespace HostileData
