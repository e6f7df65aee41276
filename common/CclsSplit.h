#pragma once

#include <QString>
#include <QStringList>

namespace Common {

// One text split into fields at a delimiter, so that a record can be read
// field by field, changed and joined again. Positions are 0-based; Bound is
// the highest one (-1 after splitting an empty text, 0 in a new splitter,
// which holds no field yet). Reading out of range gives the empty text;
// writing at a negative position, or reading position 0 of a splitter that
// holds no field and was never given a text, raises
// Platform::RuntimeError(SubscriptOutOfRange).
class CclsSplit {
 public:
  // Splits at every exact, case-sensitive occurrence of the delimiter; an
  // empty delimiter keeps the whole text as field 0. A splitter given one
  // text after another writes each field over the one it held before, so a
  // reader that keeps one splitter for many lines allocates nothing per field.
  void setExpression(const QString& delimiter, const QString& text);
  QString Expression(const QString& delimiter) const;
  // The fields from position through Bound joined with the delimiter, untrimmed.
  QString AfterValue(int position, const QString& delimiter) const;
  // The field trimmed of spaces.
  QString Value(int position) const;
  // Stores the text trimmed of spaces; a position beyond Bound extends the
  // fields with empty ones when the text is not empty, else changes nothing.
  void setValue(int position, const QString& text);
  int Bound() const { return bound_; }

 private:
  void CheckReadable(int position) const;
  void AppendField(QStringView field);
  void AppendField(const QString& field);
  QStringList Fields() const { return fields_.mid(0, count_); }

  // The first count_ are the fields; those after them are kept from an
  // earlier text to be written over.
  QStringList fields_;
  qsizetype count_ = 0;
  int bound_ = 0;
  bool split_ = false;
};

}  // namespace Common
