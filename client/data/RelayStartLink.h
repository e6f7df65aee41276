#pragma once

#include <optional>

namespace OrvikClient2 {

class clsRunnerData;

// What the start-time check needs of the relay data: whether a runner runs in
// a relay team, and the start time of its team's relay class when known.
class RelayStartLink {
 public:
  virtual ~RelayStartLink() = default;
  virtual bool InRelayTeam(const clsRunnerData& runner) const = 0;
  virtual std::optional<double> RelayClassStartTime(const clsRunnerData& runner) const = 0;
};

}  // namespace OrvikClient2
