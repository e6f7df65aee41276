#include "lapanalysis/common/FastPngEncoder.h"

#include <QImage>
#include <QThread>
#include <QtEndian>
#include <algorithm>
#include <cstdlib>
#include <future>
#include <vector>
#include <zlib.h>

namespace Telvane2 {

namespace {

enum PngFilter : unsigned char { kFilterSub = 1, kFilterUp = 2 };
constexpr int kRgbBytes = 3;
// Measured on the chart modes: level 3 takes about half of Qt's writer's
// time, and its files are 1.2 to 1.5 times the size (the wide, sparse
// rank-change chart 2.5 times).
constexpr int kDeflateLevel = 3;
// Fewer rows than this are not worth a thread of their own.
constexpr int kRowsPerBandAtLeast = 64;

void AppendUint32(QByteArray& out, quint32 value) {
  const quint32 bigEndian = qToBigEndian(value);
  out.append(reinterpret_cast<const char*>(&bigEndian), sizeof bigEndian);
}

void AppendChunk(QByteArray& out, const char (&type)[5], const QByteArray& data) {
  AppendUint32(out, static_cast<quint32>(data.size()));
  const qsizetype typeStart = out.size();
  out.append(type, 4);
  out.append(data);
  const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(out.constData() + typeStart),
                          static_cast<uInt>(out.size() - typeStart));
  AppendUint32(out, static_cast<quint32>(crc));
}

unsigned Magnitude(unsigned char difference) {
  return static_cast<unsigned>(std::abs(static_cast<signed char>(difference)));
}

// Each row prefixed with its filter type and filtered with it: Sub or Up,
// whichever leaves the smaller sum of bytes (as signed values, libpng's own
// measure). Sub makes a run of one colour zeros, Up a row like the one above.
// Rows `first` up to `end` of the image.
QByteArray FilteredRows(const QImage& rgb, int first, int end) {
  const int length = rgb.width() * kRgbBytes;
  QByteArray out(static_cast<qsizetype>(end - first) * (length + 1), Qt::Uninitialized);
  auto* target = reinterpret_cast<unsigned char*>(out.data());
  const std::vector<unsigned char> blank(length, 0);
  for (int y = first; y < end; ++y) {
    const unsigned char* row = rgb.constScanLine(y);
    const unsigned char* above = y > 0 ? rgb.constScanLine(y - 1) : blank.data();
    unsigned subCost = 0;
    unsigned upCost = 0;
    for (int i = 0; i < length; ++i) {
      subCost += Magnitude(static_cast<unsigned char>(row[i] - (i >= kRgbBytes ? row[i - kRgbBytes] : 0)));
      upCost += Magnitude(static_cast<unsigned char>(row[i] - above[i]));
    }
    const bool sub = subCost <= upCost;
    *target++ = sub ? kFilterSub : kFilterUp;
    for (int i = 0; i < length; ++i)
      target[i] = static_cast<unsigned char>(row[i] - (sub ? (i >= kRgbBytes ? row[i - kRgbBytes] : 0) : above[i]));
    target += length;
  }
  return out;
}

// One band of the image's rows, filtered and deflated as raw deflate blocks
// that end on a byte boundary (the last band ends the stream), so that the
// bands joined in order are one deflate stream.
struct Band {
  QByteArray deflated;
  uLong adler = 0;
  qsizetype length = 0;
  bool ok = false;
};

Band DeflatedBand(const QImage& rgb, int first, int end, bool last) {
  const QByteArray data = FilteredRows(rgb, first, end);
  Band band;
  band.length = data.size();
  band.adler = adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(data.constData()),
                       static_cast<uInt>(data.size()));
  z_stream stream{};
  if (deflateInit2(&stream, kDeflateLevel, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return band;
  // A sync flush adds an empty stored block of five bytes.
  QByteArray out(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(data.size()))) + 8,
                 Qt::Uninitialized);
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = deflate(&stream, last ? Z_FINISH : Z_SYNC_FLUSH);
  const bool done = last ? result == Z_STREAM_END : result == Z_OK && stream.avail_in == 0;
  const auto written = static_cast<qsizetype>(stream.total_out);
  deflateEnd(&stream);
  if (!done) return band;
  out.truncate(written);
  band.deflated = std::move(out);
  band.ok = true;
  return band;
}

// The zlib stream of the filtered rows. Filtering and deflating take most of
// a chart's time, so bands of rows are done side by side, each starting
// afresh (a few hundred bytes more in all).
QByteArray Deflated(const QImage& rgb) {
  const int threads = std::max(1, QThread::idealThreadCount());
  const int rowsPerBand = std::max(kRowsPerBandAtLeast, (rgb.height() + threads - 1) / threads);
  std::vector<std::future<Band>> bands;
  for (int first = 0; first < rgb.height(); first += rowsPerBand) {
    const int end = std::min(rgb.height(), first + rowsPerBand);
    bands.push_back(std::async(std::launch::async, DeflatedBand, std::cref(rgb), first, end,
                               end == rgb.height()));
  }
  // The zlib header: deflate with a 32 KiB window, "fast" compression level.
  QByteArray out("\x78\x5e", 2);
  uLong adler = adler32(0, nullptr, 0);
  bool ok = true;
  for (auto& future : bands) {
    const Band band = future.get();
    ok = ok && band.ok;
    out.append(band.deflated);
    adler = adler32_combine(adler, band.adler, static_cast<z_off_t>(band.length));
  }
  if (!ok) return {};
  AppendUint32(out, static_cast<quint32>(adler));
  return out;
}

}  // namespace

QByteArray FastPngEncoder::Encode(const QImage& image) {
  if (image.isNull()) return {};
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  const QByteArray pixels = Deflated(rgb);
  if (pixels.isEmpty()) return {};

  QByteArray header;
  AppendUint32(header, static_cast<quint32>(rgb.width()));
  AppendUint32(header, static_cast<quint32>(rgb.height()));
  header.append(char{8});  // bits per sample
  header.append(char{2});  // colour type RGB
  header.append(char{0});  // deflate
  header.append(char{0});  // adaptive filtering
  header.append(char{0});  // no interlace

  QByteArray file("\x89PNG\r\n\x1a\n", 8);
  AppendChunk(file, "IHDR", header);
  AppendChunk(file, "IDAT", pixels);
  AppendChunk(file, "IEND", QByteArray());
  return file;
}

}  // namespace Telvane2
