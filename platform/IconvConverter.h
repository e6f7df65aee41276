#pragma once

#include <iconv.h>

#include <QByteArray>
#include <QByteArrayView>
#include <cstddef>

namespace Platform {

// One open iconv conversion, closed with the object.
class IconvConverter {
 public:
  IconvConverter(const QByteArray& to, const QByteArray& from);
  ~IconvConverter();
  IconvConverter(const IconvConverter&) = delete;
  IconvConverter& operator=(const IconvConverter&) = delete;
  bool IsOpen() const;

  // Converts the whole input; on a sequence that cannot be converted, skips
  // skipBytes (or the rest when fewer remain), or a whole UTF-16 surrogate
  // pair when asked, and writes the replacement. What the converter holds
  // back (CP1258 and CP1255 hold a letter to compose it with a mark that may
  // follow) is given out before each replacement and at the end.
  QByteArray Run(QByteArrayView input, size_t skipBytes, const QByteArray& replacement, bool skipSurrogatePairs);

  // One byte sequence converted alone from the first state, with what the
  // converter held back.
  enum class Outcome { Whole, CutShort, NotConverted };
  Outcome ConvertAlone(QByteArrayView sequence, QByteArray* output);

 private:
  // Gives out what the converter holds back; false when it could not.
  bool Flush(QByteArray& output);
  void Reset();

  iconv_t handle_;
};

}  // namespace Platform
