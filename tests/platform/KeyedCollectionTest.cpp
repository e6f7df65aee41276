#include "platform/KeyedCollection.h"

#include <gtest/gtest.h>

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
  c.Insert(1, 0, "zero");
  EXPECT_EQ(c.Item(1), 0);
  EXPECT_EQ(c.Item("one"), 1);
  std::vector<int> walked(c.begin(), c.end());
  EXPECT_EQ(walked, (std::vector<int>{0, 1, 2, 3}));
}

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
  c.Remove(1);
  EXPECT_EQ(c.Count(), 3);
  EXPECT_EQ(c.Item(1), 2);
  EXPECT_FALSE(c.HasKey("k3"));
  c.Add(30, "k3");
  KeyedCollection<int> copy = c;
  copy.Item("k3") = 99;
  EXPECT_EQ(c.Item("k3"), 30);
  EXPECT_EQ(copy.Item(4), 99);
}
