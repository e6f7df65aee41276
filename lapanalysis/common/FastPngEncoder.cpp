#include "lapanalysis/common/FastPngEncoder.h"

#include <QImage>
#include <QtEndian>
#include <algorithm>
#include <cstdlib>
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
QByteArray FilteredRows(const QImage& rgb) {
  const int length = rgb.width() * kRgbBytes;
  QByteArray out(static_cast<qsizetype>(rgb.height()) * (length + 1), Qt::Uninitialized);
  auto* target = reinterpret_cast<unsigned char*>(out.data());
  const std::vector<unsigned char> blank(length, 0);
  for (int y = 0; y < rgb.height(); ++y) {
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

QByteArray Deflated(const QByteArray& data) {
  z_stream stream{};
  if (deflateInit2(&stream, kDeflateLevel, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
  QByteArray out(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(data.size()))), Qt::Uninitialized);
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = deflate(&stream, Z_FINISH);
  const auto written = static_cast<qsizetype>(stream.total_out);
  deflateEnd(&stream);
  if (result != Z_STREAM_END) return {};
  out.truncate(written);
  return out;
}

}  // namespace

QByteArray FastPngEncoder::Encode(const QImage& image) {
  if (image.isNull()) return {};
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  const QByteArray pixels = Deflated(FilteredRows(rgb));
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
