#pragma once

#include <QString>
#include <cstdint>

// The whole numbers of the radio recorder's records and of their change
// records: decimal digits in which blanks count for nothing, read up to the
// first other character; 0 without digits.
namespace OrvikClient2::EmitRtrNumberText {

// Saturates at the 32-bit range rather than wrapping.
int32_t Value(const QString& text);
// True when a minus sign stands before digits that are not all 0, blanks
// counting for nothing: a negative number, which Value reads as 0.
bool IsNegative(const QString& text);

}  // namespace OrvikClient2::EmitRtrNumberText
