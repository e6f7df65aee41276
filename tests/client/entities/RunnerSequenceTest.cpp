#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "client/entities/RunnerSequence.h"
#include "support/RuntimeErrorCode.h"

namespace OrvikClient2 {
namespace {

struct Timed {
  QString id;
  int time;
};
struct TimeBelow {
  bool operator()(const Timed& a, const Timed& b) const { return a.time < b.time; }
};
using Sequence = RunnerSequence<Timed, TimeBelow>;

std::vector<QString> Order(const Sequence& sequence) {
  std::vector<QString> ids;
  for (int position = 1; position <= sequence.Count(); ++position)
    ids.push_back(sequence.At(position).id);
  return ids;
}

// Entries of equal times stand in identity order whatever order they came
// in, a key longer than the head kept beside each entry among them; a key
// already present is refused and changes nothing; one taken out leaves the
// others in their order, and a place outside the list is refused.
TEST(RunnerSequenceTest, EqualKeysStandInIdentityOrderAndATakenKeyIsRefused) {
  const QString longId = QStringLiteral("RUNNER_OF_A_LONG_IDENTITY_2");
  std::vector<Timed> entries{{"RUNNER_10", 5}, {"RUNNER_9", 5},  {"RUNNER_2", 3},
                             {longId, 5},      {"RUNNER_11", 7}, {"RUNNER_1", 5}};
  const std::vector<QString> expected{"RUNNER_2", "RUNNER_1", "RUNNER_9",
                                      "RUNNER_10", longId,     "RUNNER_11"};
  std::sort(entries.begin(), entries.end(),
            [](const Timed& a, const Timed& b) { return a.id < b.id; });
  do {
    Sequence sequence;
    for (const Timed& entry : entries) sequence.Add(entry, entry.id);
    ASSERT_EQ(Order(sequence), expected);
    EXPECT_EQ(TestSupport::RuntimeErrorCode([&] { sequence.Add({"RUNNER_9", 1}, "runner_9"); }),
              Platform::ErrorCode::DuplicateKey);
    EXPECT_EQ(Order(sequence), expected);
    sequence.Remove("runner_9");
    std::vector<QString> rest = expected;
    rest.erase(rest.begin() + 2);
    EXPECT_EQ(Order(sequence), rest);
    EXPECT_EQ(sequence.Find("RUNNER_10")->time, 5);
    EXPECT_EQ(TestSupport::RuntimeErrorCode([&] { sequence.At(sequence.Count() + 1); }),
              Platform::ErrorCode::InvalidArgument);
    EXPECT_EQ(TestSupport::RuntimeErrorCode([&] { sequence.Remove("RUNNER_9"); }),
              Platform::ErrorCode::InvalidArgument);
    EXPECT_EQ(Order(sequence), rest);
  } while (std::next_permutation(entries.begin(), entries.end(),
                                 [](const Timed& a, const Timed& b) { return a.id < b.id; }));
}

}  // namespace
}  // namespace OrvikClient2
