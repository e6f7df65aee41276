#include "lapanalysis/common/FastPngEncoder.h"

#include <QImage>
#include <QThread>
#include <QtEndian>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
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

// The rows are filtered eight bytes at a time, each byte in its own lane of
// a 64-bit word: the same bytes as one at a time, in an eighth of the memory
// accesses (each of which the sanitizer build checks).
using Word = std::uint64_t;
constexpr Word kHighBits = 0x8080808080808080ULL;
constexpr Word kEvenBytes = 0x00FF00FF00FF00FFULL;
constexpr Word kLanesOf16Bits = 0x0001000100010001ULL;
constexpr int kWordBytes = sizeof(Word);

Word LoadWord(const unsigned char* bytes) {
  Word word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

void StoreWord(unsigned char* bytes, Word word) { std::memcpy(bytes, &word, sizeof word); }

// Each byte of `a` less the same byte of `b`, modulo 256, no borrow between
// bytes.
Word BytesMinus(Word a, Word b) { return ((a | kHighBits) - (b & ~kHighBits)) ^ ((a ^ ~b) & kHighBits); }

unsigned Magnitude(unsigned char difference) {
  return static_cast<unsigned>(std::abs(static_cast<signed char>(difference)));
}

// The sum of the magnitudes of the word's bytes, each read as a signed value.
unsigned MagnitudeSum(Word differences) {
  const Word negative = (differences & kHighBits) >> 7;
  // Each negative byte negated: 1 to 128, so no carry reaches the next byte.
  const Word magnitudes = (differences ^ (negative * 0xFF)) + negative;
  const Word pairs = (magnitudes & kEvenBytes) + ((magnitudes >> 8) & kEvenBytes);
  return static_cast<unsigned>((pairs * kLanesOf16Bits) >> 48);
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
  // The first pixel's bytes have no left neighbour: Sub takes them as they are.
  const int head = std::min(length, kRgbBytes);
  const int words = (length - head) / kWordBytes;
  const int tail = head + words * kWordBytes;
  for (int y = first; y < end; ++y) {
    const unsigned char* row = rgb.constScanLine(y);
    const unsigned char* above = y > 0 ? rgb.constScanLine(y - 1) : blank.data();
    unsigned subCost = 0;
    unsigned upCost = 0;
    for (int i = 0; i < head; ++i) {
      subCost += Magnitude(row[i]);
      upCost += Magnitude(static_cast<unsigned char>(row[i] - above[i]));
    }
    for (int i = head; i < tail; i += kWordBytes) {
      const Word here = LoadWord(row + i);
      subCost += MagnitudeSum(BytesMinus(here, LoadWord(row + i - kRgbBytes)));
      upCost += MagnitudeSum(BytesMinus(here, LoadWord(above + i)));
    }
    for (int i = tail; i < length; ++i) {
      subCost += Magnitude(static_cast<unsigned char>(row[i] - row[i - kRgbBytes]));
      upCost += Magnitude(static_cast<unsigned char>(row[i] - above[i]));
    }
    const bool sub = subCost <= upCost;
    *target++ = sub ? kFilterSub : kFilterUp;
    // What each byte is filtered against, from the first byte that has a left neighbour.
    const auto reference = [&](int i) { return sub ? row + i - kRgbBytes : above + i; };
    for (int i = 0; i < head; ++i) target[i] = sub ? row[i] : static_cast<unsigned char>(row[i] - above[i]);
    for (int i = head; i < tail; i += kWordBytes)
      StoreWord(target + i, BytesMinus(LoadWord(row + i), LoadWord(reference(i))));
    for (int i = tail; i < length; ++i) target[i] = static_cast<unsigned char>(row[i] - *reference(i));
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
