#pragma once

#include <QString>

namespace Telvane2 {

// A calendar date (the event date); 0 is no date.
class clsDateValue {
 public:
  double Value() const { return value_; }
  void SetValue(double value) { value_ = value; }
  // Empty for 0; otherwise the date written with the pattern.
  QString ToString(const QString& formatExpression = QStringLiteral("yyyy/mm/dd")) const;

 private:
  double value_ = 0.0;
};

}  // namespace Telvane2
