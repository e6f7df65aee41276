#pragma once

#include <QString>

namespace Telvane2 {

// A time (a start time, a time without misses) with its text form: 0 no
// data, -1 skipped, -2 disqualified, shown with the caller's texts.
class clsTimeValue {
 public:
  double Value() const { return value_; }
  void SetValue(double value) { value_ = value; }
  QString ToString(const QString& formatExpression = QStringLiteral("hh:nn:ss"), bool compact = false,
                   const QString& noDataValue = QStringLiteral("\uFF0D"),
                   const QString& skipValue = QStringLiteral("\u2193"),
                   const QString& disqValue = QStringLiteral("\u00D7")) const;

 private:
  double value_ = 0.0;
};

}  // namespace Telvane2
