#include <gtest/gtest.h>

#include <QStringList>

#include "client/journal/AcknowledgedRecords.h"
#include "client/journal/ReplayedKeys.h"

namespace OrvikClient2 {
namespace {

QStringList KeysOf(const QList<ChangesWaitList::Entry>& entries) {
  QStringList keys;
  for (const ChangesWaitList::Entry& entry : entries) keys << entry.Key;
  return keys;
}

// A desk that makes records all day keeps no more of them than its bound:
// the oldest go first, and a record kept twice counts once.
TEST(AcknowledgedRecordsTest, TheOldestAreLetGoPastTheBound) {
  AcknowledgedRecords records(12);
  records.Add(QStringLiteral("k1"), QStringLiteral("aaaa"));
  records.Add(QStringLiteral("k2"), QStringLiteral("bbbb"));
  records.Add(QStringLiteral("k2"), QStringLiteral("bbbb"));
  EXPECT_EQ(KeysOf(records.Entries()), QStringList({"k1", "k2"}));
  records.Add(QStringLiteral("k3"), QStringLiteral("cccc"));
  EXPECT_EQ(KeysOf(records.Entries()), QStringList({"k2", "k3"}));
  records.Add(QStringLiteral("k4"), QStringLiteral("dddddddddd"));
  EXPECT_EQ(KeysOf(records.Entries()), QStringList({"k4"}));

  records.Clear();
  EXPECT_TRUE(records.Entries().isEmpty());
  records.Add(QStringLiteral("k5"), QStringLiteral("e"));
  records.Add(QStringLiteral("k6"), QStringLiteral("f"));
  ReplayedKeys replayed;
  replayed.Clear(1);
  replayed.Insert(QStringLiteral("k5"));
  EXPECT_EQ(KeysOf(records.NotIn(replayed)), QStringList({"k6"}));
}

}  // namespace
}  // namespace OrvikClient2
