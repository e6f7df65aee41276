#pragma once

#include <QString>

namespace Telvane2 {

// The miss time of a leg or a run: -10 (never set) and -2 are no data, -1 skipped.
class clsMissTimeValue {
 public:
  static constexpr double kNoData = -10.0;

  // The stored value, no data (-10) reading as 0.
  double Value() const { return value_ == kNoData ? 0.0 : value_; }
  QString ToString(const QString& formatExpression = QStringLiteral("hh:nn:ss"), bool compact = false,
                   const QString& noDataValue = QStringLiteral("\uFF0D"),
                   const QString& skipValue = QStringLiteral("\u2193")) const;

  // Set by the analyzer.
  void SetValue(double value) { value_ = value; }
  void ClearValue() { value_ = kNoData; }

 private:
  double value_ = kNoData;
};

}  // namespace Telvane2
