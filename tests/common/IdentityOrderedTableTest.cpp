#include <gtest/gtest.h>

#include <QStringList>

#include "common/IdentityOrderedTable.h"
#include "support/RuntimeErrorCode.h"

namespace {

using Common::IdentityOrderedTable;
using Platform::ErrorCode;
using TestSupport::RuntimeErrorCode;

QStringList Walk(const IdentityOrderedTable<int>& table) {
  QStringList keys;
  for (const int item : table) keys << QStringLiteral("RUNNER_%1").arg(item);
  return keys;
}

void AddRunner(IdentityOrderedTable<int>& table, int number) {
  table.Add(number, QStringLiteral("RUNNER_%1").arg(number));
}

// A node that followed the race and one that loaded it list the same runners
// alike, whatever order they came in: shorter identities first, so numbers
// stand in number order.
TEST(IdentityOrderedTableTest, ListsItsItemsInIdentityOrderWhateverOrderTheyCameIn) {
  const QStringList expected{"RUNNER_1", "RUNNER_4", "RUNNER_30", "RUNNER_102", "RUNNER_1000"};
  const struct Case {
    const char* name;
    QList<int> order;
  } cases[] = {
      {"ascending", {1, 4, 30, 102, 1000}},
      {"descending", {1000, 102, 30, 4, 1}},
      {"scattered", {30, 1000, 1, 102, 4}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    IdentityOrderedTable<int> table;
    for (const int number : test.order) AddRunner(table, number);
    EXPECT_EQ(table.Count(), 5);
    EXPECT_EQ(Walk(table), expected);
    table.Remove(QStringLiteral("RUNNER_30"));
    AddRunner(table, 7);
    EXPECT_EQ(Walk(table), QStringList({"RUNNER_1", "RUNNER_4", "RUNNER_7", "RUNNER_102", "RUNNER_1000"}));
  }
}

// Identities longer than the part a search compares first stand in the
// same order: those that differ only past it, and those of one length that
// differ within it.
TEST(IdentityOrderedTableTest, LongIdentitiesStandInIdentityOrder) {
  const QStringList expected{"RELAY_TEAM_OF_A_CLUB_2", "RELAY_TEAM_OF_A_CLUB_9", "RELAY_TEAM_OF_B_CLUB_1",
                             "RELAY_TEAM_OF_A_CLUB_10"};
  for (const QList<int>& order : {QList<int>{0, 1, 2, 3}, QList<int>{3, 2, 1, 0}, QList<int>{2, 0, 3, 1}}) {
    IdentityOrderedTable<int> table;
    for (const int index : order) table.Add(index, expected[index]);
    QStringList walked;
    for (const int index : table) walked << expected[index];
    EXPECT_EQ(walked, expected);
    EXPECT_EQ(RuntimeErrorCode([&] { table.Add(9, expected[3]); }), ErrorCode::DuplicateKey);
    table.Remove(expected[1]);
    EXPECT_EQ(table.Count(), 3);
  }
}

TEST(IdentityOrderedTableTest, ATakenOrMissingKeyIsRefusedAndChangesNothing) {
  IdentityOrderedTable<int> table;
  AddRunner(table, 2);
  AddRunner(table, 10);
  EXPECT_EQ(RuntimeErrorCode([&] { table.Add(99, QStringLiteral("RUNNER_2")); }), ErrorCode::DuplicateKey);
  EXPECT_EQ(RuntimeErrorCode([&] { table.Remove(QStringLiteral("RUNNER_3")); }), ErrorCode::InvalidArgument);
  EXPECT_EQ(Walk(table), QStringList({"RUNNER_2", "RUNNER_10"}));
}

}  // namespace
