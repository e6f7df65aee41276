/*
 * Drives a collection whose items are reached by a position counted from 1 or by an optional key
 * compared without case. The tests change it by adding, inserting, removing, copying and moving,
 * and check after each kind of change that positions, keys and count still agree. Errors are
 * compared by the code that RuntimeErrorCode gives for the call in the lambda.
 */
#include "platform/KeyedCollection.h"

#include <gtest/gtest.h>

#include <set>

#include "support/RuntimeErrorCode.h"

using Platform::ErrorCode;
using Platform::KeyedCollection;
using TestSupport::RuntimeErrorCode;

TEST(KeyedCollection, KeepsInsertionOrderAndFindsKeysWithoutCase) {
  KeyedCollection<int> c;
  c.Add(1, "One");
  c.Add(2);
  c.Add(3, "three");
  ASSERT_EQ(c.Count(), 3);
  EXPECT_EQ(c.Item(1), 1);
  EXPECT_EQ(c.Item(3), 3);
  EXPECT_EQ(c.Item("ONE"), 1);
  EXPECT_TRUE(c.HasKey("Three"));
  EXPECT_FALSE(c.HasKey(""));
  EXPECT_EQ(c.Find("two"), nullptr);
  // Position comes first, then the item: 0 goes in before the present first item. The others move
  // up by one, so the key "one" must now lead to position 2.
  c.Insert(1, 0, "zero");
  EXPECT_EQ(c.Item(1), 0);
  EXPECT_EQ(c.Item("one"), 1);
  std::vector<int> walked(c.begin(), c.end());
  EXPECT_EQ(walked, (std::vector<int>{0, 1, 2, 3}));
}

// With one item, 1 is the only valid position, so 0 and 2 lie just outside on both sides. "KEY"
// collides with "Key", and the refused Add must not leave its item behind without a key.
TEST(KeyedCollection, ErrorsLeaveTheCollectionUnchanged) {
  KeyedCollection<QString> c;
  c.Add("a", "Key");
  EXPECT_EQ(RuntimeErrorCode([&] { c.Add("b", "KEY"); }), ErrorCode::DuplicateKey);
  EXPECT_EQ(c.Count(), 1);
  EXPECT_EQ(RuntimeErrorCode([&] { c.Item(0); }), ErrorCode::InvalidArgument);
  EXPECT_EQ(RuntimeErrorCode([&] { c.Item(2); }), ErrorCode::InvalidArgument);
  EXPECT_EQ(RuntimeErrorCode([&] { c.Item("missing"); }), ErrorCode::InvalidArgument);
  EXPECT_EQ(RuntimeErrorCode([&] { c.Remove("missing"); }), ErrorCode::InvalidArgument);
  EXPECT_EQ(c.Count(), 1);
}

TEST(KeyedCollection, RemovalFreesTheKeyAndCopiesAreIndependent) {
  KeyedCollection<int> c;
  for (int i = 1; i <= 5; ++i) c.Add(i, QString("k%1").arg(i));
  c.Remove("K3");
  // Items 2, 4 and 5 are left after this. The 30 added below goes to the end, which makes it
  // position 4.
  c.Remove(1);
  EXPECT_EQ(c.Count(), 3);
  EXPECT_EQ(c.Item(1), 2);
  EXPECT_FALSE(c.HasKey("k3"));
  c.Add(30, "k3");
  KeyedCollection<int> copy = c;
  // Item gives a reference, so this writes into the copy. The original must keep its 30.
  copy.Item("k3") = 99;
  EXPECT_EQ(c.Item("k3"), 30);
  EXPECT_EQ(copy.Item(4), 99);
}

// Plain ASCII keys are folded apart from the others: every kind of key must
// still find its item without case, and only letters may fold.
TEST(KeyedCollection, EveryKindOfKeyFoldsOnlyItsLetters) {
  const QString longKey = QString("Runner_").repeated(10);
  // The signs @ and [ lie exactly 32 below ` and {, the same distance as between capital and small
  // letters, so folding by that bit without checking for a letter would match them. U+212A is the
  // Kelvin sign, which Unicode folds to k.
  const struct {
    const char* what;
    QString key;
    QString lookup;
    bool found;
  } cases[] = {
      {"ASCII identity", "RUNNER_12", "runner_12", true},
      {"letters beyond ASCII", QString::fromUtf8("Åre IK"), QString::fromUtf8("åRE ik"), true},
      {"key longer than a short one", longKey, longKey.toUpper(), true},
      {"signs next to the letters do not fold", "A@[", "a`{", false},
      {"digits do not fold", "K1", "k!", false},
      {"a sign beyond ASCII that folds to a letter", "LOCK", QString("loc") + QChar(0x212A), true},
  };
  for (const auto& c : cases) {
    KeyedCollection<int> collection;
    collection.Add(1, c.key);
    EXPECT_EQ(collection.KeyAt(1), c.key) << c.what;
    EXPECT_EQ(collection.HasKey(c.lookup), c.found) << c.what;
    EXPECT_EQ(collection.Find(c.lookup) != nullptr, c.found) << c.what;
    // The key has to go with its item, or the Add of the other spelling below would be refused as
    // a duplicate.
    collection.Remove(1);
    EXPECT_FALSE(collection.HasKey(c.key)) << c.what;
    collection.Add(2, c.lookup);
    EXPECT_EQ(collection.Count(), 1) << c.what;
  }
}

// Many keys, removed from the middle by key and by position: every key left
// is found in any case, every key taken out is gone and may be given again.
// Short, long (kept outside the entry) and non-ASCII keys alike.
TEST(KeyedCollection, KeysLeftAfterManyRemovalsAreAllFound) {
  const struct {
    const char* what;
    QString stem;
  } kinds[] = {
      {"short ASCII", "RUNNER_"},
      {"longer than a short key", "RUNNER_OF_A_LONG_IDENTITY_"},
      {"beyond ASCII", QString::fromUtf8("LÄUFER_")},
  };
  constexpr int kKeys = 2000;
  for (const auto& kind : kinds) {
    KeyedCollection<int> c;
    for (int i = 0; i < kKeys; ++i) c.Add(i, kind.stem + QString::number(i));
    // Takes out 0, 3, 6 up to 1998, which is 667 keys. With item 1 removed by position as well,
    // 1332 are left.
    for (int i = 0; i < kKeys; i += 3) c.Remove(kind.stem.toLower() + QString::number(i));
    c.Remove(1);  // the item 1
    std::set<int> left;
    for (int item : c) left.insert(item);
    // A set drops duplicates, so equal sizes mean that the walk met no item twice.
    ASSERT_EQ(static_cast<int>(left.size()), c.Count()) << kind.what;
    for (int i = 0; i < kKeys; ++i) {
      const QString key = kind.stem.toLower() + QString::number(i);
      const int* found = c.Find(key);
      ASSERT_EQ(found != nullptr, left.count(i) == 1) << kind.what << " " << i;
      if (found) {
        EXPECT_EQ(*found, i) << kind.what;
      }
    }
    c.Add(-3, kind.stem + "3");
    EXPECT_EQ(c.Item(kind.stem + "3"), -3) << kind.what;
    // The test asks more of the moved-from collection than a valid state: it must know none of its
    // old keys and take "2" again as new.
    KeyedCollection<int> moved = std::move(c);
    EXPECT_EQ(moved.Item(kind.stem + "2"), 2) << kind.what;
    EXPECT_FALSE(c.HasKey(kind.stem + "2")) << kind.what;
    c.Add(7, kind.stem + "2");
    EXPECT_EQ(c.Item(kind.stem + "2"), 7) << kind.what;
  }
}
