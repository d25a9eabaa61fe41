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

// A JPEG declaring width x height (at most 65535 a side) in a few hundred
// bytes, three components sampled alike, its scans of the given kind:
// Progressive (SOF2) or Separate (sequential, one component a scan), whose
// decoder keeps the coefficients of every declared pixel (2 bytes a sample)
// whatever size it decodes at; or Interleaved (one sequential scan of all
// three), which it reads as it goes.
enum class JpegScans { Progressive, Separate, Interleaved };
QByteArray jpegBomb(int width, int height, JpegScans scans);

// What such an input cost: the peak resident size of this process in MiB
// since the last resetPeakResident() (Linux).
void resetPeakResident();
double peakResidentMiB();

} // namespace HostileData
