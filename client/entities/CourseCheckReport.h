#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "client/entities/clsCheckDetailItem.h"

namespace OrvikClient2 {

class clsCourseData;

// What a punch stands for besides a control of the course (ControlIndexes).
inline constexpr int32_t kLiftUpStartIndex = -1;
inline constexpr int32_t kFinishIndex = -2;

// The outcome of a course check as its result, detail list and fault text
// read it; the same for both card systems. Vectors are indexed from 1 (the
// control times from 0), as the checks keep them.
struct CheckedPunches {
  const std::vector<int32_t>& Codes;           // punch codes, 1..PunchCount
  const std::vector<int32_t>& ControlIndexes;  // what each punch stands for
  const std::vector<double>& ControlTimes;     // per control; -1 = missing
  bool FinishFound = false;                    // a punching finish was punched
  // A SPORTident card's own finish record (code 9999) is never named as a
  // wrong punch.
  bool IgnoreFinishRecord = false;
};

namespace CourseCheckReport {

// "DNF", "OK" or "P" and the missing count, by the rules both card systems share.
QString ResultText(const clsCourseData& course, bool finishFound, bool lastControlMissing,
                   int32_t missing, bool useDnfResult, bool ignoreMissPunch);

// One line of the detail list before its times are filled in.
struct DetailStep {
  enum Kind { Punch, Missing, Useless };
  Kind kind = Punch;
  int32_t controlIndex = 0;
  int32_t punchIndex = -1;  // -1 for a missing control
};

// The card punch by punch in course order, a missing control where it
// belongs and one wrong punch before each missing control it may have
// replaced. Empty for a course without controls.
std::vector<DetailStep> DetailSteps(const clsCourseData& course, const CheckedPunches& punches);

// The item of a detail line with its control, punch, code and flags; its
// times are the caller's to fill in.
clsCheckDetailItem DetailItem(const DetailStep& step, const std::vector<int32_t>& codes);

// Every missing control and wrong punch in words, joined by the list
// separator; empty for a course without controls or a card without faults.
QString FaultText(const clsCourseData& course, const CheckedPunches& punches);

}  // namespace CourseCheckReport
}  // namespace OrvikClient2
