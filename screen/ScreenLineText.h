#pragma once

#include <QString>
#include <QStringList>

// Reading and writing the fields of a page text and of its line texts:
// decimal numbers, "True"/"False", each reading failing on a missing field
// or a number beyond 32 bits.
namespace OrvikScreen2::ScreenLineText {

// The leading number of the text (0 when there is none); false beyond 32 bits.
bool ReadNumber(const QString& text, qint32& value);
// "True"/"False" in any letter case, or a number (0 false).
bool ReadFlag(const QString& text, bool& value);
inline QString FlagText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

// The fields of a line text read in order; the first missing one fails the
// rest, and the fields read before it keep their values.
class FieldReader {
 public:
  explicit FieldReader(const QString& text);
  FieldReader& Text(QString& field);
  FieldReader& Number(qint32& field);
  FieldReader& Flag(bool& field);
  bool Ok() const { return ok_; }
  int Count() const { return static_cast<int>(fields_.size()); }

 private:
  const QString* Next();

  QStringList fields_;
  int next_ = 0;
  bool ok_ = true;
};

}  // namespace OrvikScreen2::ScreenLineText
