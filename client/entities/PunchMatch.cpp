/*
 * Matches a card's punches to a course's controls and records the result both ways: controlIndexes
 * by punch, controlTimes and controlMilliSecs by control. The codes must be filled before Reset,
 * which sizes the other vectors from them and from the control count. A matcher then writes the
 * matches, RetimeControls can replace their times from another list, and Checked bundles the
 * outcome.
 */
#include "client/entities/PunchMatch.h"

#include <algorithm>

#include "client/base/OrvikEntityTypes.h"
#include "client/entities/CourseAlignment.h"
#include "client/entities/CourseCheckReport.h"
#include "client/entities/CourseControlCodes.h"

namespace OrvikClient2 {

namespace {

// The list may be shorter than the punches, even empty; a punch beyond its end has 0.
int32_t MilliSecAt(const std::vector<int32_t>& milliSecs, int punch) {
  return punch < static_cast<int>(milliSecs.size()) ? milliSecs[punch] : 0;
}

}  // namespace

void PunchMatch::Reset(int controlCount) {
  controlIndexes.assign(codes.size(), 0);
  controlTimes.assign(controlCount + 1, kNoCardTime);
  controlMilliSecs.assign(controlCount + 1, 0);
}

int32_t PunchMatch::MatchFreeOrder(const CourseControlCodes& course, int first, int last,
                                   const std::vector<double>& times,
                                   const std::vector<int32_t>& milliSecs) {
  for (int i = first; i <= last; ++i) {
    controlIndexes[i] = 0;
    // If controls 2 and 5 both accept a code, its first timed punch fills 2, the second fills 5,
    // and a third finds k = 0 and stands for nothing.
    int k = course.FirstAccepting(codes[i], 1);
    while (k != 0 && controlTimes[k] != kNoCardTime) k = course.FirstAccepting(codes[i], k + 1);
    if (k == 0) continue;
    // A punch without a time leaves the control open for a later punch.
    controlTimes[k] = times[i];
    controlMilliSecs[k] = MilliSecAt(milliSecs, i);
    controlIndexes[i] = k;
  }
  return MissingControls();
}

int32_t PunchMatch::MatchInOrder(const CourseControlCodes& course, int first, int last,
                                 const std::vector<double>& times,
                                 const std::vector<int32_t>& milliSecs) {
  alignment.Align(course, codes, first, last);
  // Only matches are written, so punches and controls left out keep the values Reset gave them.
  for (const CourseAlignment::Match& match : alignment.Matches()) {
    controlTimes[match.ControlIndex] = times[match.PunchIndex];
    controlMilliSecs[match.ControlIndex] = MilliSecAt(milliSecs, match.PunchIndex);
    controlIndexes[match.PunchIndex] = match.ControlIndex;
  }
  // This is the alignment's own count, not a count of empty times: a control matched to a punch
  // without a time is not left out.
  return alignment.MissingCount();
}

int PunchMatch::RetimeControls(const CourseControlCodes& course, int next, int lastPunch,
                               const std::vector<double>& times,
                               const std::vector<int32_t>& milliSecs) {
  for (int k = 1; k < static_cast<int>(controlTimes.size()); ++k) {
    // A control already missing stays so and uses up no punch.
    if (controlTimes[k] == kNoCardTime) continue;
    int p = next;
    while (p <= lastPunch && !course.Accepts(k, codes[p])) ++p;
    // next is not moved here, so the following control searches from the same punch again.
    if (p > lastPunch) {
      controlTimes[k] = kNoCardTime;
      controlMilliSecs[k] = 0;
      continue;
    }
    controlTimes[k] = times[p];
    controlMilliSecs[k] = MilliSecAt(milliSecs, p);
    controlIndexes[p] = k;
    // Keeps the punches in course order: with next at 4 and a fit at punch 6, later controls start
    // from 7 and cannot take 4 or 5.
    next = p + 1;
  }
  return next;
}

int PunchMatch::FindFinishPunch(const CourseControlCodes& course, int next, int lastPunch) const {
  for (int p = next; p <= lastPunch; ++p)
    if (course.IsFinishCode(codes[p])) return p;
  // 0 can mean none because punches are numbered from 1.
  return 0;
}

int PunchMatch::LastFinishPunch(const CourseControlCodes& course, int lastPunch) const {
  // Walks backwards, so with finish punches at 5 and 8 it returns 8, where FindFinishPunch from 1
  // returns 5.
  for (int p = lastPunch; p >= 1; --p)
    if (course.IsFinishCode(codes[p])) return p;
  return 0;
}

int32_t PunchMatch::MissingControls() const {
  // Slot 0 is skipped because Reset sets it to kNoCardTime too, which would add one to the count.
  // Reset must have run, since an empty vector has no begin() + 1.
  return static_cast<int32_t>(
      std::count(controlTimes.begin() + 1, controlTimes.end(), kNoCardTime));
}

CheckedPunches PunchMatch::Checked(bool finishFound, bool ignoreFinishRecord) const {
  return CheckedPunches{codes, controlIndexes, controlTimes, finishFound, ignoreFinishRecord};
}

}  // namespace OrvikClient2
