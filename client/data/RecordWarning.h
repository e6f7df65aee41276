#pragma once

#include <QString>
#include <cstdint>

#include "client/data/WarningDataLink.h"
#include "common/CbasGeneralTime.h"
#include "common/CclsSplit.h"
#include "common/basCommonFunctionResources.h"

namespace OrvikClient2 {

// The kind of warning a change record raises when it names an identity the
// tables do not hold.
inline constexpr int32_t kUnknownObjectIdWarning = 0;

// A warning raised by a change record, dated and keyed by the record so that
// every node raises the same one: for an unknown identity the resource text
// and the identity, for any other kind the text as given.
inline WarningItemValues RecordWarning(const Common::CclsSplit& lineData, const QString& subject,
                                       int32_t warningType) {
  WarningItemValues warning;
  warning.ConfirmedFlag = false;
  warning.Expression = warningType == kUnknownObjectIdWarning
                           ? Common::basCommonFunction::GetResourceText(
                                 QStringLiteral("RES_CLIENT_WARNING_UNKNOWN_OBJECT_ID")) +
                                 QLatin1Char(' ') + subject
                           : subject;
  warning.SourceDate = Common::CbasGeneral::TextToDate(lineData.Value(0), 0.0);
  warning.SourceId = lineData.Value(1);
  warning.WarningType = warningType;
  return warning;
}

}  // namespace OrvikClient2
