#pragma once

#include <QString>

namespace Telvane2 {

// A rank; 0 is no rank.
class clsLegRankValue {
 public:
  int Value() const { return value_; }
  QString ToString(bool useHyphen = true, bool useParentheses = false) const;

  void SetValue(int value) { value_ = value; }

 private:
  int value_ = 0;
};

}  // namespace Telvane2
