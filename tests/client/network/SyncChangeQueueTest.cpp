/*
 * Checks how queued changes are joined into groups and what becomes of their origins. Changes go
 * in through Add, and TakeGroups hands them out and leaves the queue empty. Described flattens the
 * groups into strings, so a case can compare name, joined text and origins at once.
 */
#include "client/network/SyncChangeQueue.h"

#include <gtest/gtest.h>

#include "common/DelimiterTokens.h"

namespace OrvikClient2 {
namespace {

using Common::DelimiterTokens::kLineDelimiter;

// Each group as "data name:joined lines:origins".
QStringList Described(const std::vector<SyncChangeQueue::Group>& groups) {
  // Origins are written without a separator, so the changes from 1, 2 and 1 read "121"; this stays
  // clear only with one-digit origins.
  QStringList described;
  for (const SyncChangeQueue::Group& group : groups) {
    QString origins;
    for (const SyncChangeQueue::Change& change : group.changes)
      origins += QString::number(change.origin);
    described << group.dataName + u':' + group.lines + u':' + origins;
  }
  return described;
}

TEST(SyncChangeQueueTest, JoinsNeighboursOfOneDataNameInArrivalOrder) {
  // Three characters of room are too few for a delimiter and "x", so the next change starts a new
  // group.
  const QString nearCap(SyncChangeQueue::kMaxJoinedChars - 3, u'n');
  const QString overCap(SyncChangeQueue::kMaxJoinedChars + 1, u'o');
  const struct Case {
    const char* name;
    std::vector<SyncChangeQueue::Change> changes;
    QStringList groups;
  } cases[] = {
      {"one name", {{"CLASS", "a", 1}, {"CLASS", "b/ov2ld/c", 2}, {"CLASS", "", 1}},
       {"CLASS:a" + kLineDelimiter + "b/ov2ld/c" + kLineDelimiter + ":121"}},
      {"another name between",
       {{"CLASS", "a", 1}, {"EVENT", "e", 1}, {"CLASS", "b", 3}},
       {"CLASS:a:1", "EVENT:e:1", "CLASS:b:3"}},
      {"the joined text stays within its length",
       {{"CLASS", nearCap, 1}, {"CLASS", "x", 2}, {"CLASS", "y", 3}},
       {"CLASS:" + nearCap + ":1", "CLASS:x" + kLineDelimiter + "y:23"}},
      {"a longer change goes alone",
       {{"CLASS", "a", 1}, {"CLASS", overCap, 2}, {"CLASS", "b", 3}},
       {"CLASS:a:1", "CLASS:" + overCap + ":2", "CLASS:b:3"}},
  };
  // The empty third change of the first case still adds its delimiter and its origin.
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    SyncChangeQueue queue;
    for (const SyncChangeQueue::Change& change : test.changes) queue.Add(change);
    EXPECT_FALSE(queue.IsEmpty());
    EXPECT_EQ(Described(queue.TakeGroups()), test.groups);
    EXPECT_TRUE(queue.IsEmpty());
    EXPECT_TRUE(queue.TakeGroups().empty());
  }
}

TEST(SyncChangeQueueTest, ForgottenOriginKeepsTheChange) {
  SyncChangeQueue queue;
  queue.Add({"CLASS", "a", 2});
  queue.Add({"CLASS", "b", 3});
  // The forgotten origin 2 becomes 0 while its text stays, hence "03".
  queue.ForgetOrigin(2);
  EXPECT_EQ(Described(queue.TakeGroups()), QStringList({"CLASS:a" + kLineDelimiter + "b:03"}));
}

}  // namespace
}  // namespace OrvikClient2
