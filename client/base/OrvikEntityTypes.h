#pragma once

#include "common/CbasGeneralTime.h"

// Enumerations shared by the competitor, class, course and relay records.
namespace OrvikClient2 {

enum class OrvikRunnerSex { None = 0, Male = 1, Female = 2 };

// Where a runner is filed: none (in no table), still out, finished, not started.
enum class OrvikRunnerStatus { orsNone = 0, orsNotFinish = 1, orsFinish = 2, orsNotStart = 3 };

// Where a relay team stands: not checked yet, started, not started.
enum class OrvikTeamStatus { otsNone = 0, otsStart = 1, otsNotStart = 2 };

// The name setting (team, club) that shows the second name instead of the first.
inline constexpr int kSecondNameForm = 2;

// How a class's percentage time limit is rounded to its unit.
enum OrvikRoundType { ortNone = 0, ortRoundOff = 1, ortRoundDown = 2, ortRoundUp = 3 };

// 10.0: no start time, no limit; -1.0: no record, finish or gross time.
using Common::CbasGeneral::kNoTime;
inline constexpr double kNoRecordTime = -1.0;
// A read card's missing start, finish or punch time.
inline constexpr double kNoCardTime = -1.0;
using Common::CbasGeneral::kOneSecond;
inline constexpr double kOneMinute = 60.0 * kOneSecond;

}  // namespace OrvikClient2
