#pragma once

#include <QString>
#include <optional>

namespace OrvikClient2 {

// Stands for "no points" in every points value of a score runner, of the
// "SCORE" change records and of the result editors.
inline constexpr float NoPointValue = -1000000.0f;

}  // namespace OrvikClient2

// Points are single-precision numbers, written with up to seven significant
// digits, "." as the decimal point and no trailing zeros (12, 12.5, -3).
namespace OrvikClient2::basScorePoint {

// The points as text; NoPointValue shows as "0".
QString PointText(float points);
// The value rounded to seven significant digits, as its text shows it.
float SevenDigits(float points);
// A number as points; empty when it lies beyond the single-precision range.
std::optional<float> ToSingle(double value);

struct CombinedPoints {
  float Raw = NoPointValue;
  float Adjust = NoPointValue;
  float Total = NoPointValue;
};
// The points of a result: raw points given by hand come with their own
// adjustment (or none) and set the late deduction aside; otherwise the
// standard points take the adjustment given by hand, else the deduction.
CombinedPoints Combine(float GivenRawPoint, float GivenAdjustPoint, float StandardRawPoint,
                       float Deduction);

}  // namespace OrvikClient2::basScorePoint
