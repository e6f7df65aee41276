/*
 * Converts bytes between encodings through one iconv handle, whose shift state and held-back
 * letters carry over from call to call. Run converts a whole input and puts a replacement where a
 * sequence fails, while ConvertAlone starts from a reset state and reports how one sequence fared.
 * Both end through Flush, which empties that state into the output.
 */
#include "platform/IconvConverter.h"

#include <errno.h>

#include <QChar>
#include <algorithm>
#include <cstring>
#include <vector>

namespace Platform {

namespace {

bool IsSurrogatePair(const char* units) {
  char16_t pair[2] = {};
  memcpy(pair, units, sizeof pair);
  return QChar::isHighSurrogate(pair[0]) && QChar::isLowSurrogate(pair[1]);
}

}  // namespace

IconvConverter::IconvConverter(const QByteArray& to, const QByteArray& from)
    : handle_(iconv_open(to.constData(), from.constData())) {}

IconvConverter::~IconvConverter() {
  if (IsOpen()) iconv_close(handle_);
}

bool IconvConverter::IsOpen() const {
  // iconv_open reports failure as -1 cast to the handle type, not as null.
  return handle_ != reinterpret_cast<iconv_t>(-1);
}

QByteArray IconvConverter::Run(QByteArrayView input, size_t skipBytes, const QByteArray& replacement,
                               bool skipSurrogatePairs) {
  QByteArray output;
  std::vector<char> buffer(4 * static_cast<size_t>(input.size()) + 16);
  char* in = const_cast<char*>(input.data());
  size_t inLeft = static_cast<size_t>(input.size());
  while (inLeft > 0) {
    char* out = buffer.data();
    size_t outLeft = buffer.size();
    const size_t result = iconv(handle_, &in, &inLeft, &out, &outLeft);
    output.append(buffer.data(), static_cast<qsizetype>(out - buffer.data()));
    // A full buffer is no failure: iconv has already moved in and inLeft, so the next round goes
    // on from there.
    if (result != static_cast<size_t>(-1) || errno == E2BIG) continue;
    Flush(output);
    size_t skip = std::min(skipBytes, inLeft);
    // With skipBytes 2, a pair gives one replacement instead of two.
    if (skipSurrogatePairs && inLeft >= 4 && IsSurrogatePair(in)) skip = 4;
    in += skip;
    inLeft -= skip;
    output.append(replacement);
    Reset();
  }
  Flush(output);
  return output;
}

IconvConverter::Outcome IconvConverter::ConvertAlone(QByteArrayView sequence, QByteArray* output) {
  Reset();
  char buffer[64];
  char* in = const_cast<char*>(sequence.data());
  size_t inLeft = static_cast<size_t>(sequence.size());
  char* out = buffer;
  size_t outLeft = sizeof buffer;
  const size_t result = iconv(handle_, &in, &inLeft, &out, &outLeft);
  // Saved at once, since building the output array may change errno.
  const int error = errno;
  *output = QByteArray(buffer, static_cast<qsizetype>(out - buffer));
  // EINVAL means the input ends inside a sequence.
  if (result == static_cast<size_t>(-1)) return error == EINVAL ? Outcome::CutShort : Outcome::NotConverted;
  if (inLeft != 0 || !Flush(*output)) return Outcome::NotConverted;
  return Outcome::Whole;
}

bool IconvConverter::Flush(QByteArray& output) {
  char buffer[64];
  char* out = buffer;
  size_t outLeft = sizeof buffer;
  const bool flushed = iconv(handle_, nullptr, nullptr, &out, &outLeft) != static_cast<size_t>(-1);
  output.append(buffer, static_cast<qsizetype>(out - buffer));
  return flushed;
}

void IconvConverter::Reset() {
  // With no output buffer, iconv drops what it holds back, where Flush writes it.
  iconv(handle_, nullptr, nullptr, nullptr, nullptr);
}

}  // namespace Platform
