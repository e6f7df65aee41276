#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "client/base/clsPhysicalCardData.h"
#include "client/entities/CourseAlignment.h"

namespace OrvikClient2 {

class CourseControlCodes;
struct CheckedPunches;

// Which punch of a card stands for which control of a course, and each
// control's time: what the course checks of both card systems build, on
// times of day (SPORTident) or card times (Emit). Vectors are indexed from 1
// (the controls from 0); -1 is no time.
struct PunchMatch {
  std::vector<int32_t> codes;             // punch codes
  std::vector<int32_t> controlIndexes;    // what each punch stands for
  std::vector<double> controlTimes;       // per control; -1 = missing
  std::vector<int32_t> controlMilliSecs;  // per control
  CourseAlignment alignment;              // its tables kept for the next match

  int PunchCount() const { return static_cast<int>(codes.size()) - 1; }
  // Nothing matched yet to a course of `controlCount` controls.
  void Reset(int controlCount);

  // Each punch first..last fills the first control that accepts it and is
  // still empty. Returns the number of controls left empty.
  int32_t MatchFreeOrder(const CourseControlCodes& course, int first, int last,
                         const std::vector<double>& times, const std::vector<int32_t>& milliSecs);
  // Punches first..last matched in course order leaving out the fewest
  // controls; a matched control gets the given time of its punch. Returns
  // the number of controls left out.
  int32_t MatchInOrder(const CourseControlCodes& course, int first, int last,
                       const std::vector<double>& times, const std::vector<int32_t>& milliSecs);
  // Each matched control in course order takes the earliest fitting punch
  // from `next` to `lastPunch`, or counts as missing. Returns the punch after
  // the last one taken.
  int RetimeControls(const CourseControlCodes& course, int next, int lastPunch,
                     const std::vector<double>& times, const std::vector<int32_t>& milliSecs);
  // The first punch from `next` to `lastPunch` with a finish code; 0 for none.
  int FindFinishPunch(const CourseControlCodes& course, int next, int lastPunch) const;
  // The last punch up to `lastPunch` with a finish code; 0 for none.
  int LastFinishPunch(const CourseControlCodes& course, int lastPunch) const;
  int32_t MissingControls() const;

  CheckedPunches Checked(bool finishFound, bool ignoreFinishRecord) const;
};

// The card a check works on: the given one, or with a backup list a copy
// with the punches of the backup cards of the same card system merged in;
// the given card is left as it was.
template <class Card>
std::shared_ptr<Card> CardWithBackups(const std::shared_ptr<Card>& card,
                                      const PhysicalCardList* backups,
                                      std::shared_ptr<Card> (clsPhysicalCardData::*cardOf)() const) {
  if (!backups) return card;
  auto merged = std::make_shared<Card>();
  merged->setOrvikFormat(card->OrvikFormat());
  for (const auto& backup : *backups) {
    if (!backup) continue;
    if (const auto other = ((*backup).*cardOf)()) merged->MergeCardData(*other);
  }
  return merged;
}

}  // namespace OrvikClient2
