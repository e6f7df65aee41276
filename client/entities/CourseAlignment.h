#pragma once

#include <cstdint>
#include <vector>

namespace OrvikClient2 {

class CourseControlCodes;

// Matches a run of punches to a course in the course's order so that as few
// controls as possible are missing. A dynamic programme over "controls settled
// so far", pruned by bounds on the best total, keeping one path per state.
// Its tables are sized to the course and the card, so a merged card with any
// number of punches aligns.
class CourseAlignment {
 public:
  struct Match {
    int ControlIndex = 0;
    int PunchIndex = 0;
  };

  // `codes` holds the card's punch codes at indexes 1..; punches first..last
  // are matched (an empty range matches nothing).
  CourseAlignment(const CourseControlCodes& course, const std::vector<int32_t>& codes, int first,
                  int last);

  // The number of controls the best path leaves out.
  int MissingCount() const { return missing_; }
  // The best path's (control, punch) pairs, both rising.
  const std::vector<Match>& Matches() const { return matches_; }

 private:
  int missing_ = 0;
  std::vector<Match> matches_;
};

}  // namespace OrvikClient2
