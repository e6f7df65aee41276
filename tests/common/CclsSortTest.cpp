/*
 * Tests a list that keeps lines sorted by a number or text key, each with a text, number or object
 * as its payload. Most checks add lines, let CalcRankOrder assign the ranks and then read
 * positions, which count from 1. Larger inputs go through ExpectMatchesReference, which compares
 * the list with an independent model built on std::stable_sort. The remaining tests cover payload
 * types, lookup by string key, duplicates, failing reads and clearing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "common/CclsSort.h"
#include "support/RuntimeErrorCode.h"
#include "support/TestSeeds.h"

using Common::CclsSort;
using Common::SortKey;
using Platform::ErrorCode;
using TestSupport::RuntimeErrorCode;

namespace {

std::vector<QString> StringItems(const CclsSort& sort) {
  std::vector<QString> items;
  for (int i = 1; i <= sort.Count(); ++i) items.push_back(sort.StringItem(i));
  return items;
}

// Ranks in list order. They are meaningful only after CalcRankOrder, since a line's rank reads 0
// until then.
std::vector<int> Ranks(const CclsSort& sort) {
  std::vector<int> ranks;
  for (const auto& line : sort.LineSet()) ranks.push_back(line.RankOrder);
  return ranks;
}

// What the list must hold after adding keys in this order: ascending keys,
// the later of two equal keys first, and competition ranks.
struct Expected {
  // Indexes into the keys, in the order in which the list should hold them.
  std::vector<int> additionOrder;
  std::vector<int> ranks;
};

// Lays the indexes down from last to first, so that the stable sort leaves the later of two equal
// keys in front. For keys {5, 3, 5} it starts with {2, 1, 0}, sorts to {1, 2, 0} and gives the
// ranks {1, 2, 2}.
template <class Key>
Expected Reference(const std::vector<Key>& keys) {
  Expected expected;
  for (int i = static_cast<int>(keys.size()) - 1; i >= 0; --i) expected.additionOrder.push_back(i);
  std::stable_sort(expected.additionOrder.begin(), expected.additionOrder.end(),
                   [&](int a, int b) { return keys[a] < keys[b]; });
  for (size_t p = 0; p < keys.size(); ++p) {
    const bool tie =
        p > 0 && keys[expected.additionOrder[p]] == keys[expected.additionOrder[p - 1]];
    // A tie repeats the rank before it; any other line takes its position counted from 1, so the
    // rank after a tie skips ahead, as in 1, 2, 2, 4.
    expected.ranks.push_back(tie ? expected.ranks.back() : static_cast<int>(p) + 1);
  }
  return expected;
}

// readAfter: how many lines have been added each time the list is read on the
// way, which places the lines added since (a few one by one, many at once).
template <class Key>
void ExpectMatchesReference(const std::vector<Key>& keys, const std::vector<int>& readAfter = {}) {
  CclsSort sort;
  for (int i = 0; i < static_cast<int>(keys.size()); ++i) {
    if (std::find(readAfter.begin(), readAfter.end(), i) != readAfter.end()) {
      // LineSet is called here for its effect as much as for its result: it is the read that
      // places the lines added so far. The list may be empty only when nothing has been added yet,
      // at i == 0.
      ASSERT_EQ(sort.LineSet().begin() == sort.LineSet().end(), i == 0);
    }
    // The payload is the index of the addition, which lets the loop below tell equal keys apart.
    sort.AddLong(keys[i], i);
  }
  sort.CalcRankOrder();
  const Expected expected = Reference(keys);
  ASSERT_EQ(sort.Count(), static_cast<int>(keys.size()));
  int position = 0;
  for (const auto& line : sort.LineSet()) {
    // A failing ASSERT leaves only this helper, so a long list reports its first wrong line and
    // the calling test carries on.
    ASSERT_EQ(line.Item.toInt(), expected.additionOrder[position]) << "position " << position + 1;
    ASSERT_EQ(line.RankOrder, expected.ranks[position]) << "position " << position + 1;
    ++position;
  }
}

}  // namespace

TEST(CclsSort, EqualKeysPutTheLatestFirstAndShareTheirRank) {
  CclsSort sort;
  EXPECT_EQ(sort.Count(), 0);
  sort.AddString(5, u"five-first"_qs);
  sort.AddString(3, u"three"_qs);
  sort.AddString(9, u"nine"_qs);
  sort.AddString(5, u"five-second"_qs);
  EXPECT_EQ(StringItems(sort),
            (std::vector<QString>{u"three"_qs, u"five-second"_qs, u"five-first"_qs, u"nine"_qs}));
  // A known key whose rank has not been calculated gives 0, while an unknown key is an error.
  EXPECT_EQ(sort.RankOrder(u"five-first"_qs), 0);
  sort.CalcRankOrder();
  EXPECT_EQ(Ranks(sort), (std::vector<int>{1, 2, 2, 4}));
  // The item text given to AddString doubles as the lookup key, and case is ignored in finding it.
  EXPECT_EQ(sort.RankOrder(u"FIVE-FIRST"_qs), 2);
  EXPECT_EQ(sort.RankOrder(u"nine"_qs), 4);
  // Lines added after a lookup by key move the others; the lookup follows.
  sort.AddString(1, u"one"_qs);
  sort.CalcRankOrder();
  EXPECT_EQ(sort.RankOrder(u"nine"_qs), 5);
  EXPECT_EQ(sort.RankOrder(u"one"_qs), 1);

  CclsSort same;
  for (const QString& name : {u"A"_qs, u"B"_qs, u"C"_qs}) same.AddString(u"key"_qs, name);
  same.CalcRankOrder();
  EXPECT_EQ(StringItems(same), (std::vector<QString>{u"C"_qs, u"B"_qs, u"A"_qs}));
  EXPECT_EQ(Ranks(same), (std::vector<int>{1, 1, 1}));
}

TEST(CclsSort, MatchesAReferenceOnRandomKeysWithTies) {
  TestSupport::ForEachSeed({42}, [](std::uint32_t seed) {
    std::mt19937 random(seed);
    // With 10000 lines, 10 distinct keys give long runs of ties, while 100000 leave most keys
    // without a partner.
    for (const int distinct : {10, 1000, 100000}) {
      std::uniform_int_distribution<int> key(0, distinct - 1);
      std::vector<double> keys(10000);
      for (double& k : keys) k = key(random);
      ExpectMatchesReference(keys);
    }
    // Negative and fractional keys, zeros of both signs (equal keys) and far
    // apart magnitudes, which differ in other parts of a number's bits.
    const double spread[] = {-0.0, 0.0, -1e300, 1e-300, -2.5, 2.5, 1.0 / 3, -86400.75, 7e10};
    std::uniform_int_distribution<int> pick(0, static_cast<int>(std::size(spread)) - 1);
    std::uniform_int_distribution<int> factor(1, 3);
    std::vector<double> mixed(10000);
    for (double& k : mixed) k = spread[pick(random)] * factor(random);
    ExpectMatchesReference(mixed);
    // Text keys with ties, ordered by comparison.
    std::vector<QString> texts(3000);
    // Numbers written as text compare character by character, so "10" comes before "2".
    for (QString& text : texts) text = QString::number(pick(random) * factor(random));
    ExpectMatchesReference(texts);
  });
}

TEST(CclsSort, KeepsOrderForAscendingDescendingAndZigzagAdditions) {
  const int n = 1000;
  std::vector<double> ascending, descending, zigzag, sawtooth;
  for (int i = 0; i < n; ++i) {
    ascending.push_back(i);
    descending.push_back(n - i);
    // Gives 0, 1, -2, 3, -4 and so on: from the second key on, each is a new largest or a new
    // smallest, so additions alternate between the two ends.
    zigzag.push_back(i % 2 ? i : -i);
    sawtooth.push_back(i % 37);
  }
  for (const auto* keys : {&ascending, &descending, &zigzag, &sawtooth})
    ExpectMatchesReference(*keys);
  // Every length around the points where the search starts with a longer step.
  for (int length = 0; length <= 70; ++length) {
    std::vector<double> keys;
    // Cycles through 0, 2, 4, 1, 3, so every length above 5 contains ties.
    for (int i = 0; i < length; ++i) keys.push_back((i * 7) % 5);
    ExpectMatchesReference(keys);
  }
}

TEST(CclsSort, LinesAddedBetweenReadsGoWhereTheyWouldHaveGoneAtOnce) {
  TestSupport::ForEachSeed({5}, [](std::uint32_t seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> key(0, 300);
    std::vector<double> keys(12000);
    for (double& k : keys) k = key(random);
    // Single lines, a large batch into a short list, a few lines into a long
    // one, and a large batch into a long one; equal keys meet across batches.
    ExpectMatchesReference(keys, {0, 1, 2, 3, 5003, 5004, 5005, 5010, 5040, 9000});
  });
}

TEST(CclsSort, AKeyThatIsNotANumberNeitherLosesNorRepeatsLines) {
  CclsSort sort;
  // NaN compares false with everything, itself included, so no order can be expected of these
  // lines. Sorting the payloads before comparing checks just that each line is present once.
  const double keys[] = {3, std::nan(""), 1, 2, std::nan(""), 1};
  for (int i = 0; i < 6; ++i) sort.AddLong(keys[i], i);
  sort.CalcRankOrder();
  std::vector<int> items;
  for (int i = 1; i <= sort.Count(); ++i) items.push_back(sort.LongItem(i));
  std::sort(items.begin(), items.end());
  EXPECT_EQ(items, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST(CclsSort, LapTimesComeOutFastestFirst) {
  CclsSort legs;
  // Times are fractions of a day, so one second is 1/86400.
  const double second = 1.0 / 86400;
  const struct {
    const char* name;
    double time;
  } laps[] = {
      {"Ada", 612 * second}, {"Bo", 598 * second}, {"Cy", 640 * second}, {"Di", 598.5 * second}};
  for (const auto& lap : laps) legs.AddString(lap.time, QString::fromLatin1(lap.name));
  EXPECT_EQ(StringItems(legs), (std::vector<QString>{u"Bo"_qs, u"Di"_qs, u"Ada"_qs, u"Cy"_qs}));
}

TEST(CclsSort, TextKeysSortByCodeUnitsAndAfterNumbers) {
  CclsSort sort;
  // U+10000 is stored as the surrogate pair D800 DC00. By code units it therefore sorts before
  // U+FF21, although its code point is higher.
  const QString texts[] = {u"b"_qs, u"B"_qs,  u"\uFF21"_qs, u"\U00010000"_qs,
                           u"a"_qs, u"ab"_qs, QString()};
  for (const QString& text : texts) sort.AddLong(text, 0);
  sort.AddLong(1e9, 1);
  sort.AddLong(-5, 2);
  std::vector<QVariant> keys;
  for (int i = 1; i <= sort.Count(); ++i) keys.push_back(sort.SortKey(i).ToVariant());
  const std::vector<QVariant> expected{-5.0,     1e9,     QString(),        u"B"_qs,     u"a"_qs,
                                       u"ab"_qs, u"b"_qs, u"\U00010000"_qs, u"\uFF21"_qs};
  EXPECT_EQ(keys, expected);
  EXPECT_TRUE(SortKey(2) < SortKey(u""_qs));
  EXPECT_TRUE(SortKey(2) == SortKey(2.0));
  EXPECT_FALSE(SortKey(u"a"_qs) == SortKey(u"A"_qs));
}

TEST(CclsSort, PayloadsAreReadAsTheirKindOnly) {
  struct Runner {
    QString name;
  };
  struct Club {};
  Runner runner{u"Ada"_qs};
  Club club;
  CclsSort sort;
  sort.AddString(1, u"text"_qs);
  sort.AddLong(2, 42);
  sort.AddObject(3, &runner);
  // A null object still makes a line of type Runner: reading it gives a null pointer and not a
  // type mismatch.
  sort.AddObject<Runner>(4, nullptr);

  EXPECT_EQ(sort.StringItem(1), u"text"_qs);
  EXPECT_EQ(sort.LongItem(2), 42);
  // The conversion goes one way: a number can be read as text, but a text line read as a number
  // fails below.
  EXPECT_EQ(sort.StringItem(2), u"42"_qs);
  EXPECT_EQ(sort.ObjectItem<Runner>(3), &runner);
  EXPECT_EQ(sort.ObjectItem<Runner>(4), nullptr);
  EXPECT_EQ(sort.LineObject(2).Item, QVariant(42));
  EXPECT_EQ(sort.SortKey(3).Number(), 3.0);

  const struct {
    const char* what;
    std::function<void()> read;
  } mismatches[] = {
      {"text of an object line", [&] { sort.StringItem(3); }},
      {"number of an object line", [&] { sort.LongItem(3); }},
      {"number of a text line", [&] { sort.LongItem(1); }},
      {"object of a text line", [&] { sort.ObjectItem<Runner>(1); }},
      {"object of a number line", [&] { sort.ObjectItem<Runner>(2); }},
      {"object as another type", [&] { sort.ObjectItem<Club>(3); }},
  };
  for (const auto& m : mismatches)
    EXPECT_EQ(RuntimeErrorCode(m.read), ErrorCode::TypeMismatch) << m.what;
  (void)club;

  const struct {
    const char* what;
    std::function<void()> read;
  } outside[] = {
      {"position 0", [&] { sort.StringItem(0); }},
      {"position past the end", [&] { sort.LongItem(5); }},
      {"line past the end", [&] { sort.LineObject(5); }},
      {"key of position 0", [&] { sort.SortKey(0); }},
      {"object past the end", [&] { sort.ObjectItem<Runner>(5); }},
      {"rank of a keyless line", [&] { sort.RankOrder(u"42"_qs); }},
      {"rank of an unknown key", [&] { sort.RankOrder(u"none"_qs); }},
      {"rank of the empty key", [&] { sort.RankOrder(QString()); }},
  };
  for (const auto& o : outside)
    EXPECT_EQ(RuntimeErrorCode(o.read), ErrorCode::InvalidArgument) << o.what;
}

TEST(CclsSort, DuplicateKeysFailOrAreSkippedWithoutChangingTheList) {
  CclsSort strings;
  strings.AddString(1, u"Ada"_qs);
  // Sort key 0 would have put this line first, so "Ada" still standing at position 1 shows that
  // the failed call inserted nothing.
  EXPECT_EQ(RuntimeErrorCode([&] { strings.AddString(0, u"ADA"_qs); }), ErrorCode::DuplicateKey);
  EXPECT_EQ(strings.Count(), 1);
  EXPECT_EQ(strings.StringItem(1), u"Ada"_qs);

  int first = 1, second = 2;
  QString label = u"label object"_qs;
  CclsSort objects;
  objects.AddObjectByStringKey(u"Key"_qs, &first, QVariant(7));
  // Unlike AddString, a repeated key is passed over silently here, and the first object and its
  // label stay. Only the key has to be unique: the next call adds the object refused here under
  // another key.
  objects.AddObjectByStringKey(u"KEY"_qs, &second, QVariant(8));
  objects.AddObjectByStringKey(u"other"_qs, &second, Common::ObjectRef::Of(&label));
  EXPECT_EQ(objects.Count(), 2);
  EXPECT_EQ(objects.ObjectItem<int>(1), &first);
  EXPECT_EQ(objects.LineObject(1).ItemLabel, QVariant(7));
  EXPECT_EQ(Common::ObjectRef::As<QString>(objects.LineObject(2).ItemLabel), &label);
  objects.CalcRankOrder();
  EXPECT_EQ(objects.RankOrder(u"key"_qs), 1);
  EXPECT_EQ(objects.RankOrder(u"OTHER"_qs), 2);
}

TEST(CclsSort, ClearStartsOver) {
  CclsSort sort;
  for (int i = 0; i < 100; ++i) sort.AddString(i, QString::number(i));
  sort.Clear();
  EXPECT_EQ(sort.Count(), 0);
  EXPECT_EQ(sort.LineSet().begin(), sort.LineSet().end());
  sort.AddString(2, u"5"_qs);  // the old key is free again
  sort.AddString(1, u"b"_qs);
  EXPECT_EQ(StringItems(sort), (std::vector<QString>{u"b"_qs, u"5"_qs}));
}
