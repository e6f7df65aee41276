#pragma once

namespace OrvikForkRelay2 {

class clsForkRelayTeamData;

// A team's result from its members: whether it started or is disqualified,
// its completed stages and times after each, its record time and sort keys,
// the members of each stage in hand-over order (inferred from finish times
// and estimated start times, the hand-over itself is not recorded), and the
// team's moves in its class's lists with their refreshed flags. All of it
// follows from the members alone: the order they were stored in, which the
// last computation left, counts for nothing.
class clsForkRelayTeamResult {
 public:
  static void Compute(clsForkRelayTeamData& team);
  // After a failed computation: the team leaves the result, stage and
  // member lists (staying in the entry list) and shows no result, in a state
  // from which the next computation starts cleanly.
  static void Withdraw(clsForkRelayTeamData& team);
};

}  // namespace OrvikForkRelay2
