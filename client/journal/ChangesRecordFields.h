#pragma once

#include <QString>

#include "common/CbasGeneralTime.h"

// The text forms of the values the record builders write: times as signed
// spans, whole numbers in plain decimal and flags as "True" and "False".
namespace OrvikClient2::ChangesRecordFields {

inline QString Time(double value) {
  return Common::CbasGeneral::FormatTimeSpan(value);
}

inline QString Number(int value) {
  return QString::number(value);
}

inline QString Flag(bool value) {
  return value ? QStringLiteral("True") : QStringLiteral("False");
}

}  // namespace OrvikClient2::ChangesRecordFields
