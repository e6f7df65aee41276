#pragma once

#include <cstdint>

// The kinds of the score-orienteering tables and data events.
namespace OrvikClient2 {

// What a header of the control point table ("Score.dat") names.
enum OrvikScorePointDataFieldType : int32_t {
  ftspNone = 0,
  ftspControlCode = 1,
  ftspUnitCode = 2,
  ftspClassPoint = 3,
};

// What a header of the class table names among the score rules.
enum OrvikScoreDataFieldType : int32_t {
  ftsrNone = 0,
  ftsrOther = 1,
  ftsrStandardTime = 2,
  ftsrExtendedTime = 3,
  ftsrMaximumTime = 4,
  ftsrStandardDeductionRate = 5,
  ftsrStandardDeductionPoint = 6,
  ftsrExtendedDeductionRate = 7,
  ftsrExtendedDeductionPoint = 8,
  ftsrMemberVisitTimeLimit = 9,
};

// What happened to a score runner within one batch of change records.
enum OrvikScoreDataEventType : int32_t {
  osdetResultChanged = 0,
};

}  // namespace OrvikClient2
