#pragma once

#include <QList>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

// A test that draws its data from a seed takes the seed from the
// environment, prints it, and names it in every failure, so that any draw
// can be run again alone and a range of them run over (tools/test-seeds).
// Every seeded test reads ORVIK_TEST_SEEDS; the live-against-fresh race,
// which builds its nodes from its seed, reads ORVIK_RACE_SEED, one seed at a
// time (tools/race-seeds).
namespace TestSupport {

inline constexpr char kTestSeedsVariable[] = "ORVIK_TEST_SEEDS";

// What a seed variable holds: seeds (whole numbers from 0 to 4294967295)
// separated by commas or blanks, each alone or as a range FIRST-LAST.
struct GivenSeeds {
  // The variable holds more than blanks.
  bool given = false;
  QList<std::uint32_t> seeds;
  // Why the text is no list of seeds; empty when it is one.
  std::string error;
};
GivenSeeds SeedsOfEnvironment(const char* variable);

// How to run one draw again alone: "ORVIK_TEST_SEEDS=7".
std::string SeedReplay(const char* variable, std::uint32_t seed);

// Runs `draw` once for each seed of ORVIK_TEST_SEEDS when it is set, else
// for each of `defaults`: the line "seed: ORVIK_TEST_SEEDS=N" comes first,
// and every failure of the draw names it. A failed ASSERT ends that seed's
// draw only. A variable that holds no list of seeds fails the test.
void ForEachSeed(std::initializer_list<std::uint32_t> defaults,
                 const std::function<void(std::uint32_t seed)>& draw);

}  // namespace TestSupport
