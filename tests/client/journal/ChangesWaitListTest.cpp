#include <gtest/gtest.h>

#include <QStringList>

#include "client/journal/ChangesWaitList.h"

namespace OrvikClient2 {
namespace {

QStringList WaitingKeys(const ChangesWaitList& list) {
  QStringList keys;
  for (const ChangesWaitList::Entry& entry : list.Entries()) keys << entry.Key;
  return keys;
}

// Records come back mostly oldest first, sometimes out of order; whatever
// the order, the list keeps the others in the order they were sent and
// finds each of them again by its key.
TEST(ChangesWaitListTest, RemovalsInAnyOrderKeepTheRestInOrderAndFindable) {
  const struct {
    const char* what;
    QStringList removed;
  } rows[] = {
      {"oldest first", {"k1", "k2", "k3"}},
      {"from within", {"k3", "k2"}},
      {"front, then within, then front", {"k1", "k3", "k2", "k5"}},
      {"newest first", {"k5", "k4", "k1"}},
      {"one twice", {"k2", "k2", "k1"}},
  };
  const QStringList sent{"k1", "k2", "k3", "k4", "k5"};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    ChangesWaitList list;
    // A list used before: the positions go on from its earlier records.
    ASSERT_TRUE(list.Add(QStringLiteral("old"), QStringLiteral("body")));
    ASSERT_TRUE(list.Remove(QStringLiteral("old")));
    for (const QString& key : sent) ASSERT_TRUE(list.Add(key, QStringLiteral("body ") + key));
    QStringList left = sent;
    for (const QString& key : row.removed) {
      EXPECT_EQ(list.Remove(key), left.removeOne(key)) << key.toStdString();
      EXPECT_EQ(WaitingKeys(list), left);
    }
    EXPECT_FALSE(list.Add(left.first(), QStringLiteral("again")));
    for (const QString& key : left) {
      EXPECT_TRUE(list.HasKey(key));
      ASSERT_TRUE(list.Remove(key)) << key.toStdString();
    }
    EXPECT_TRUE(list.IsEmpty());
    ASSERT_TRUE(list.Add(QStringLiteral("k1"), QStringLiteral("after")));
    EXPECT_EQ(list.Entries().first().Body, QStringLiteral("after"));
  }
}

}  // namespace
}  // namespace OrvikClient2
