#include "client/entities/CourseAlignment.h"

#include <algorithm>

#include "client/entities/CourseControlCodes.h"

namespace OrvikClient2 {

namespace {

// A total of 199 or more missing controls counts as "no path found"; a
// course longer than that raises the bound with it.
constexpr int kClassicBound = 199;

// A path is a chain of matches ending in its last one; states share the
// beginnings of their paths. A node no state's path passes through any more
// is used again, so a card of any length holds no more nodes than the
// states' paths together.
class PathNodes {
 public:
  struct Node {
    int controlIndex;
    int punchIndex;
    int previous;  // -1 ends the chain
    int holders;   // states and later nodes on this node
  };

  // A new node after `previous` (-1: the empty path), held once.
  int Add(int controlIndex, int punchIndex, int previous) {
    if (previous >= 0) ++nodes_[previous].holders;
    const Node node{controlIndex, punchIndex, previous, 1};
    if (free_.empty()) {
      nodes_.push_back(node);
      return static_cast<int>(nodes_.size()) - 1;
    }
    const int index = free_.back();
    free_.pop_back();
    nodes_[index] = node;
    return index;
  }
  // Lets go of one hold on the path; nodes nobody holds any more are freed.
  void Release(int node) {
    while (node >= 0 && --nodes_[node].holders == 0) {
      free_.push_back(node);
      node = nodes_[node].previous;
    }
  }
  const Node& At(int node) const { return nodes_[node]; }

 private:
  std::vector<Node> nodes_;
  std::vector<int> free_;
};

struct State {
  bool reached = false;
  int missed = 0;
  int path = -1;
};

}  // namespace

CourseAlignment::CourseAlignment(const CourseControlCodes& course,
                                 const std::vector<int32_t>& codes, int first, int last) {
  const int n = course.ControlCount();
  const int none = std::max(kClassicBound, n + 1);
  last = std::min(last, static_cast<int>(codes.size()) - 1);

  // State s: the controls before s are settled and s is the next one to look
  // for; state n + 1: the course is through.
  std::vector<State> states(n + 2);
  PathNodes paths;
  states[1].reached = true;
  auto drop = [&paths](State& state) {
    paths.Release(state.path);
    state = State{};
  };
  int bestTotal = none;
  int bestState = none;

  for (int i = std::max(first, 1); i <= last; ++i) {
    int roundBound = none;
    const int32_t code = codes[i];
    for (int s = n; s >= 1; --s) {
      State& state = states[s];
      if (!state.reached) continue;
      const int c = state.missed;
      const int lower = std::max(c, c + (n - s) - (last - i));
      const int upper = c + n - s + 1;
      if (lower >= bestTotal || c >= roundBound || (s > bestState && upper > bestTotal)) {
        drop(state);
        continue;
      }
      roundBound = c;
      const int k = course.FirstAccepting(code, s);
      if (k == 0) continue;  // an extra punch for this state

      State& next = states[k + 1];
      const int candidateMissed = c + (k - s);
      if (!next.reached || candidateMissed < next.missed) {
        const int path = paths.Add(k, i, state.path);
        drop(next);
        next = State{true, candidateMissed, path};
        if (c + n - s < bestTotal) {
          bestTotal = c + n - s;
          bestState = k + 1;
        }
      }
      if (k == s) drop(state);
    }
  }

  int chosenTotal = none;
  int chosenPath = -1;
  for (int s = 1; s <= n + 1; ++s) {
    if (!states[s].reached) continue;
    const int total = states[s].missed + n - s + 1;
    if (total < chosenTotal) {
      chosenTotal = total;
      chosenPath = states[s].path;
    }
  }
  missing_ = chosenTotal;
  for (int node = chosenPath; node >= 0; node = paths.At(node).previous)
    matches_.push_back(Match{paths.At(node).controlIndex, paths.At(node).punchIndex});
  std::reverse(matches_.begin(), matches_.end());
}

}  // namespace OrvikClient2
