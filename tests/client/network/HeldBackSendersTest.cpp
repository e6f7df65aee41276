/*
 * Checks that once some of a sender's records are refused, its later ones are held back too, so
 * that they are not stored ahead of them. Each test notes a refusal with NoteRefused, then passes
 * a group of changes to TakeHeldBack, which returns the changes to refuse and leaves the rest in
 * the group. Times are plain millisecond numbers handed in, so no test waits.
 */
#include <gtest/gtest.h>

#include "client/network/HeldBackSenders.h"
#include "common/DelimiterTokens.h"

namespace OrvikClient2 {
namespace {

// A journal record of the node "10Desk1Key" (its four last key characters
// count its records).
QString Record(const QString& node, const QString& counter) {
  return "2026/05/17 14:05:09,10" + node + counter + ",MAIN,RUNNER_MEMO_EDIT,RUNNER_1,x";
}

// Each string becomes one change, even when it joins several records with the line delimiter;
// `lines` joins all changes in the same order.
SyncChangeQueue::Group GroupOf(const QStringList& changes) {
  SyncChangeQueue::Group group{QStringLiteral("CHANGES"), {}, {}};
  for (const QString& lines : changes) group.changes.push_back({group.dataName, lines, 1});
  group.lines = changes.join(Common::DelimiterTokens::kLineDelimiter);
  return group;
}

// desk1's records 0001 and 0002 were refused; which changes may be stored now.
TEST(HeldBackSendersTest, ASendersLaterRecordsWaitUntilItsRefusedOnesComeBack) {
  const QString& delimiter = Common::DelimiterTokens::kLineDelimiter;
  const QString refusedPair = Record("Desk1Key", "0001") + delimiter + Record("Desk1Key", "0002");
  struct Case {
    const char* name;
    QString change;
    qint64 afterMs;
    bool refused;
  } cases[] = {
      {"a later record of the sender", Record("Desk1Key", "0003"), 0, true},
      {"one refused record without the other", Record("Desk1Key", "0002"), 0, true},
      {"another sender's record", Record("Desk2Key", "0001"), 0, false},
      {"a line without a key", QStringLiteral("2026/05/17 14:05:09"), 0, false},
      {"the refused records sent again with a later one",
       refusedPair + delimiter + Record("Desk1Key", "0003"), 0, false},
      {"a later record after the sender's hold ran out", Record("Desk1Key", "0003"),
       HeldBackSenders::kHoldMs + 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new object for each case, so no hold carries over from the one before.
    HeldBackSenders senders;
    senders.NoteRefused(refusedPair, 1000);
    // Desk2's record 0009 comes first and must stay in every case: holding back desk1 may not cost
    // another sender its place.
    SyncChangeQueue::Group group = GroupOf({Record("Desk2Key", "0009"), c.change});
    const std::vector<SyncChangeQueue::Change> refused =
        senders.TakeHeldBack(group, 1000 + c.afterMs);
    // Asserted, as refused[0] is read below.
    ASSERT_EQ(refused.size(), c.refused ? 1U : 0U);
    ASSERT_EQ(group.changes.size(), c.refused ? 1U : 2U);
    // The joined text must shrink along with the list of changes, or a held record would still be
    // in it.
    EXPECT_EQ(group.lines, c.refused ? Record("Desk2Key", "0009")
                                     : Record("Desk2Key", "0009") + delimiter + c.change);
    if (c.refused) {
      EXPECT_EQ(refused[0].lines, c.change);
    }
  }
}

// Once the refused records came back, the sender is let go.
TEST(HeldBackSendersTest, TheRefusedRecordsComingBackLetTheSenderGo) {
  HeldBackSenders senders;
  senders.NoteRefused(Record("Desk1Key", "0001"), 0);
  SyncChangeQueue::Group back = GroupOf({Record("Desk1Key", "0001")});
  EXPECT_TRUE(senders.TakeHeldBack(back, 10).empty());
  EXPECT_TRUE(senders.IsEmpty());
  SyncChangeQueue::Group later = GroupOf({Record("Desk1Key", "0002")});
  EXPECT_TRUE(senders.TakeHeldBack(later, 20).empty());
}

}  // namespace
}  // namespace OrvikClient2
