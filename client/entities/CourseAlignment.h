#pragma once

#include <cstdint>
#include <vector>

namespace OrvikClient2 {

class CourseControlCodes;

// Matches a run of punches to a course in the course's order so that as few
// controls as possible are missing. A dynamic programme over "controls settled
// so far", pruned by bounds on the best total, keeping one path per state.
// Its tables grow to the course and the card, so a merged card with any
// number of punches aligns; they are kept from one alignment to the next, so
// a checker run against every course of an event allocates only while they
// grow to the largest.
class CourseAlignment {
 public:
  struct Match {
    int ControlIndex = 0;
    int PunchIndex = 0;
  };

  // `codes` holds the card's punch codes at indexes 1..; punches first..last
  // are matched (an empty range matches nothing).
  void Align(const CourseControlCodes& course, const std::vector<int32_t>& codes, int first,
             int last);

  // The number of controls the best path of the last alignment leaves out.
  int MissingCount() const { return missing_; }
  // That path's (control, punch) pairs, both rising.
  const std::vector<Match>& Matches() const { return matches_; }

 private:
  // A path is a chain of matches ending in its last one; states share the
  // beginnings of their paths.
  struct PathNode {
    int controlIndex;
    int punchIndex;
    int previous;  // -1 ends the chain
    int holders;   // states and later nodes on this node
  };
  struct State {
    bool reached = false;
    int missed = 0;
    int path = -1;
  };

  int AddNode(int controlIndex, int punchIndex, int previous);
  void Release(int node);
  void Drop(State& state);

  int missing_ = 0;
  std::vector<Match> matches_;
  std::vector<State> states_;
  std::vector<PathNode> nodes_;
  std::vector<int> freeNodes_;
};

}  // namespace OrvikClient2
