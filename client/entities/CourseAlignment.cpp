#include "client/entities/CourseAlignment.h"

#include <algorithm>

#include "client/entities/CourseControlCodes.h"

namespace OrvikClient2 {

namespace {

// A total of 199 or more missing controls counts as "no path found"; a
// course longer than that raises the bound with it.
constexpr int kClassicBound = 199;

}  // namespace

// A new node after `previous` (-1: the empty path), held once.
int CourseAlignment::AddNode(int controlIndex, int punchIndex, int previous) {
  if (previous >= 0) ++nodes_[previous].holders;
  const PathNode node{controlIndex, punchIndex, previous, 1};
  if (freeNodes_.empty()) {
    nodes_.push_back(node);
    return static_cast<int>(nodes_.size()) - 1;
  }
  const int index = freeNodes_.back();
  freeNodes_.pop_back();
  nodes_[index] = node;
  return index;
}

// Lets go of one hold on the path; a node no state's path passes through
// any more is used again, so a card of any length holds no more nodes than
// the states' paths together.
void CourseAlignment::Release(int node) {
  while (node >= 0 && --nodes_[node].holders == 0) {
    freeNodes_.push_back(node);
    node = nodes_[node].previous;
  }
}

void CourseAlignment::Drop(State& state) {
  Release(state.path);
  state = State{};
}

void CourseAlignment::Align(const CourseControlCodes& course, const std::vector<int32_t>& codes,
                            int first, int last) {
  const int n = course.ControlCount();
  const int none = std::max(kClassicBound, n + 1);
  last = std::min(last, static_cast<int>(codes.size()) - 1);

  // State s: the controls before s are settled and s is the next one to look
  // for; state n + 1: the course is through.
  states_.assign(n + 2, State{});
  nodes_.clear();
  freeNodes_.clear();
  matches_.clear();
  std::vector<State>& states = states_;
  states[1].reached = true;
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
        Drop(state);
        continue;
      }
      roundBound = c;
      const int k = course.FirstAccepting(code, s);
      if (k == 0) continue;  // an extra punch for this state

      State& next = states[k + 1];
      const int candidateMissed = c + (k - s);
      if (!next.reached || candidateMissed < next.missed) {
        const int path = AddNode(k, i, state.path);
        Drop(next);
        next = State{true, candidateMissed, path};
        if (c + n - s < bestTotal) {
          bestTotal = c + n - s;
          bestState = k + 1;
        }
      }
      if (k == s) Drop(state);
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
  for (int node = chosenPath; node >= 0; node = nodes_[node].previous)
    matches_.push_back(Match{nodes_[node].controlIndex, nodes_[node].punchIndex});
  std::reverse(matches_.begin(), matches_.end());
}

}  // namespace OrvikClient2
