#include "client/journal/ReplayedKeys.h"

#include <gtest/gtest.h>

namespace {

using OrvikClient2::ReplayedKeys;

QString Key(int i) { return QStringLiteral("10AB%1").arg(i, 4, 36, QLatin1Char('0')); }

// However many keys come against the number expected, each is taken once,
// found afterwards and told apart from keys that differ by case only.
TEST(ReplayedKeysTest, EveryKeyIsTakenOnceAndFoundExactly) {
  const struct {
    const char* what;
    qsizetype expected;
    int keys;
  } cases[] = {
      {"as many as expected", 5000, 5000},
      {"many more than expected", 10, 5000},
      {"never cleared", -1, 300},
  };
  for (const auto& c : cases) {
    ReplayedKeys keys;
    if (c.expected >= 0) keys.Clear(c.expected);
    for (int i = 0; i < c.keys; ++i) ASSERT_TRUE(keys.Insert(Key(i))) << c.what << " " << i;
    for (int i = 0; i < c.keys; ++i) {
      EXPECT_FALSE(keys.Insert(Key(i))) << c.what << " " << i;
      EXPECT_TRUE(keys.Contains(Key(i))) << c.what << " " << i;
    }
    EXPECT_FALSE(keys.Contains(Key(c.keys))) << c.what;
    EXPECT_FALSE(keys.Contains(Key(7).toLower())) << c.what;
    keys.Clear(0);
    EXPECT_FALSE(keys.Contains(Key(7))) << c.what;
    EXPECT_TRUE(keys.Insert(Key(7))) << c.what;
  }
  EXPECT_FALSE(ReplayedKeys().Contains(Key(1)));
}

// Keys stand one after another: no key is found in the joins of its
// neighbours, however the text between them is cut.
TEST(ReplayedKeysTest, KeysOfEveryLengthAreFoundOnlyWhole) {
  ReplayedKeys keys;
  keys.Clear(2);
  for (const QString& key : {u"ab"_qs, u"c"_qs, u"long key of the journal"_qs, u"d"_qs})
    ASSERT_TRUE(keys.Insert(key)) << key.toStdString();
  for (const QString& part : {u"a"_qs, u"bc"_qs, u"abc"_qs, u"cl"_qs, u"journald"_qs, QString()})
    EXPECT_FALSE(keys.Contains(part)) << part.toStdString();
  for (const QString& key : {u"ab"_qs, u"c"_qs, u"long key of the journal"_qs, u"d"_qs})
    EXPECT_FALSE(keys.Insert(key)) << key.toStdString();
  EXPECT_TRUE(keys.Insert(u"a"_qs));
  EXPECT_TRUE(keys.Contains(u"a"_qs));
}

}  // namespace
