#pragma once

#include <QString>

namespace Telvane2 {

// A ratio shown as a percentage (1 = 100 %): 0 and -2 no data, -1 skipped.
class clsPercentValue {
 public:
  // The stored ratio, 0 when it is negative.
  float Value() const { return value_ < 0 ? 0.0f : value_; }
  QString ToString(const QString& formatExpression = QStringLiteral("#0"),
                   const QString& noDataValue = QStringLiteral("\uFF0D"),
                   const QString& skipValue = QStringLiteral("\u2193")) const;

  // Set by the analyzer.
  void SetValue(float value) { value_ = value; }

 private:
  float value_ = 0.0f;
};

}  // namespace Telvane2
