#pragma once

#include <QString>
#include <QStringView>
#include <QVariant>
#include <type_traits>

namespace Common {

// The key a sorted list orders its lines by: a number (time values included)
// or a text. Numbers compare numerically, texts by their UTF-16 code units
// (binary, case-sensitive), and any number sorts below any text.
class SortKey {
 public:
  SortKey() = default;
  template <class Number>
  requires std::is_arithmetic_v<Number> SortKey(Number number)
      : number_(static_cast<double>(number)) {}                 // NOLINT: implicit by design
  SortKey(const QString& text) : text_(text), isText_(true) {}  // NOLINT: implicit by design

  bool IsText() const { return isText_; }
  double Number() const { return number_; }
  const QString& Text() const { return text_; }
  // The key as the variant callers stored it as: a double or a text.
  QVariant ToVariant() const;

  // Negative, zero or positive as this key sorts before, with or after other.
  int Compare(const SortKey& other) const {
    if (isText_ || other.isText_) {
      if (isText_ != other.isText_) return isText_ ? 1 : -1;
      return CompareTexts(text_, other.text_);
    }
    return CompareNumbers(number_, other.number_);
  }
  friend bool operator==(const SortKey& a, const SortKey& b) { return a.Compare(b) == 0; }
  friend bool operator<(const SortKey& a, const SortKey& b) { return a.Compare(b) < 0; }

  // The orders of the two kinds, for keys kept in another form.
  static int CompareNumbers(double a, double b) {
    if (a < b) return -1;
    return a > b ? 1 : 0;
  }
  static int CompareTexts(QStringView a, QStringView b);

 private:
  double number_ = 0.0;
  QString text_;
  bool isText_ = false;
};

}  // namespace Common
