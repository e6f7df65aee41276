/*
 * Tests a splitter that cuts a text at a delimiter into fields counted from 0, lets them be read
 * and overwritten, and joins them again. Value gives a field without its outer spaces, while
 * Expression and AfterValue join the fields as they are stored. Bound is the index of the last
 * field. Several tests give one splitter a series of texts or writes, so their steps depend on the
 * order.
 */
#include <gtest/gtest.h>

#include "common/CclsSplit.h"
#include "support/RuntimeErrorCode.h"

using Common::CclsSplit;
using Platform::ErrorCode;
using TestSupport::RuntimeErrorCode;

namespace {

// The splitter takes the delimiter before the text; this helper turns the two round so that the
// delimiter can default to a comma.
CclsSplit Split(const QString& text, const QString& delimiter = u","_qs) {
  CclsSplit split;
  split.setExpression(delimiter, text);
  return split;
}

}  // namespace

TEST(CclsSplit, SplitsIntoFieldsWithTheirBound) {
  const struct {
    QString text, delimiter;
    // One less than the number of fields: "a,b," ends in an empty third field and gives 2, and an
    // empty text gives -1.
    int bound;
    std::vector<QString> values;
  } cases[] = {
      {QString(), u","_qs, -1, {}},
      {u"abc"_qs, u","_qs, 0, {u"abc"_qs}},
      {u"a,,b"_qs, u","_qs, 2, {u"a"_qs, QString(), u"b"_qs}},
      {u","_qs, u","_qs, 1, {QString(), QString()}},
      {u"a,b,"_qs, u","_qs, 2, {u"a"_qs, u"b"_qs, QString()}},
      {u"a/ov2od/b/OV2OD/c"_qs, u"/ov2od/"_qs, 1, {u"a"_qs, u"b/OV2OD/c"_qs}},
      {u"a//b///c"_qs, u"//"_qs, 2, {u"a"_qs, u"b"_qs, u"/c"_qs}},  // overlapping delimiters
      {u"a,b"_qs, QString(), 0, {u"a,b"_qs}},
      {u" a , b "_qs, u","_qs, 1, {u"a"_qs, u"b"_qs}},
      {u"\ta\t"_qs, u","_qs, 0, {u"\ta\t"_qs}},  // only spaces are trimmed
  };
  for (const auto& c : cases) {
    const CclsSplit split = Split(c.text, c.delimiter);
    EXPECT_EQ(split.Bound(), c.bound) << c.text.toStdString();
    for (int i = 0; i < static_cast<int>(c.values.size()); ++i)
      EXPECT_EQ(split.Value(i), c.values[i]);
    // One past the last field reads as empty, without an error. For the empty text this is field
    // 0.
    EXPECT_EQ(split.Value(c.bound + 1), QString());
    EXPECT_EQ(split.Value(-1), QString());
    EXPECT_EQ(split.Expression(c.delimiter), c.text);
  }
}

TEST(CclsSplit, AfterValueJoinsTheRestUntrimmed) {
  const CclsSplit split = Split(u"a, b ,c"_qs);
  EXPECT_EQ(split.Bound(), 2);
  EXPECT_EQ(split.Value(3), QString());
  EXPECT_EQ(split.AfterValue(1, u","_qs), u" b ,c"_qs);
  // The delimiter passed in is used only for joining, so it may differ from the one that split the
  // text.
  EXPECT_EQ(split.AfterValue(1, u";"_qs), u" b ;c"_qs);
  EXPECT_EQ(split.AfterValue(0, u","_qs), u"a, b ,c"_qs);
  EXPECT_EQ(split.AfterValue(2, u","_qs), u"c"_qs);
  EXPECT_EQ(split.AfterValue(3, u","_qs), QString());
  EXPECT_EQ(split.AfterValue(-1, u","_qs), QString());
}

TEST(CclsSplit, WritingReplacesTrimmedOrExtendsTheRecord) {
  CclsSplit split = Split(u" a ,b,c"_qs);
  EXPECT_EQ(split.Expression(u","_qs), u" a ,b,c"_qs);
  // The new value is trimmed as it is stored, but the spaces of the untouched fields survive.
  split.setValue(1, u" B "_qs);
  EXPECT_EQ(split.Expression(u","_qs), u" a ,B,c"_qs);

  // An empty value beyond the end does not extend the record; the non-empty one below does,
  // filling fields 3 and 4 with empty ones.
  split.setValue(5, QString());
  EXPECT_EQ(split.Bound(), 2);
  EXPECT_EQ(split.Expression(u","_qs), u" a ,B,c"_qs);

  split.setValue(5, u"x "_qs);
  EXPECT_EQ(split.Bound(), 5);
  EXPECT_EQ(split.Expression(u","_qs), u" a ,B,c,,,x"_qs);

  split.setValue(0, QString());
  EXPECT_EQ(split.Expression(u","_qs), u",B,c,,,x"_qs);
  // A negative index fails on writing, whatever the value, though reading one gives an empty
  // string.
  EXPECT_EQ(RuntimeErrorCode([&] { split.setValue(-1, u"y"_qs); }), ErrorCode::SubscriptOutOfRange);
  EXPECT_EQ(RuntimeErrorCode([&] { split.setValue(-1, QString()); }),
            ErrorCode::SubscriptOutOfRange);

  CclsSplit empty = Split(QString());
  empty.setValue(0, u"first"_qs);
  EXPECT_EQ(empty.Bound(), 0);
  EXPECT_EQ(empty.Value(0), u"first"_qs);
}

TEST(CclsSplit, ANewSplitterHoldsNoFieldAndRefusesReadsAtZero) {
  CclsSplit split;
  // Bound alone cannot tell this state from a single field: both give 0, but reading field 0 fails
  // here until something non-empty is written to it.
  EXPECT_EQ(split.Bound(), 0);
  EXPECT_EQ(split.Expression(u","_qs), QString());
  EXPECT_EQ(RuntimeErrorCode([&] { split.Value(0); }), ErrorCode::SubscriptOutOfRange);
  EXPECT_EQ(RuntimeErrorCode([&] { split.AfterValue(0, u","_qs); }),
            ErrorCode::SubscriptOutOfRange);
  EXPECT_EQ(split.Value(1), QString());

  split.setValue(0, QString());
  EXPECT_EQ(RuntimeErrorCode([&] { split.Value(0); }), ErrorCode::SubscriptOutOfRange);
  split.setValue(0, u"a"_qs);  // writing the first field creates it
  EXPECT_EQ(split.Value(0), u"a"_qs);
  EXPECT_EQ(split.Expression(u","_qs), u"a"_qs);

  CclsSplit extended;
  extended.setValue(2, u"c"_qs);
  EXPECT_EQ(extended.Bound(), 2);
  EXPECT_EQ(extended.Expression(u","_qs), u",,c"_qs);
}

TEST(CclsSplit, EachTextGivenToOneSplitterReplacesTheLastAndLeavesTakenFieldsAlone) {
  const struct {
    QString text;
    int bound;
    QString expression, afterSecond;
  } texts[] = {
      {u"long first field,b,c,d"_qs, 3, u"long first field,b,c,d"_qs, u"b,c,d"_qs},
      {u"x,yy"_qs, 1, u"x,yy"_qs, u"yy"_qs},
      {QString(), -1, QString(), QString()},
      {u"1,22,333,4444,55555"_qs, 4, u"1,22,333,4444,55555"_qs, u"22,333,4444,55555"_qs},
      {u",,"_qs, 2, u",,"_qs, u","_qs},
      {u"only"_qs, 0, u"only"_qs, QString()},
  };
  CclsSplit split = Split(u"start"_qs);
  for (const auto& t : texts) {
    const QString takenBefore = split.Value(0);
    // Built from the raw characters, so it shares no storage with takenBefore. A plain copy would
    // share it, and would change along with it if the splitter reused the buffer in place.
    const QString takenBeforeCopy = QString(takenBefore.constData(), takenBefore.size());
    split.setExpression(u","_qs, t.text);
    EXPECT_EQ(split.Bound(), t.bound) << t.text.toStdString();
    EXPECT_EQ(split.Expression(u","_qs), t.expression);
    EXPECT_EQ(split.AfterValue(1, u","_qs), t.afterSecond);
    EXPECT_EQ(split.Value(t.bound + 1), QString());
    EXPECT_EQ(takenBefore, takenBeforeCopy) << "a field read before the next text";
  }
  // The gap is filled with empty fields, not with leftovers of the longer texts split before.
  split.setValue(3, u"d"_qs);
  EXPECT_EQ(split.Expression(u","_qs), u"only,,,d"_qs);
}

TEST(CclsSplit, AnEmptyFieldAfterALongerOneHoldsNoMemory) {
  CclsSplit split = Split(u"a,a long field,b"_qs);
  split.setExpression(u","_qs, u"a,,b"_qs);
  EXPECT_EQ(split.Value(1), QString());
  // An empty string that still carried the longer field's buffer would pass the comparison above,
  // so the capacity is checked too.
  EXPECT_EQ(split.Value(1).capacity(), 0);
  // Empty as every split field is, not null as a field never written.
  EXPECT_FALSE(split.Value(1).isNull());
  // The next line's field goes into the room kept.
  split.setExpression(u","_qs, u"a,long again,b"_qs);
  EXPECT_EQ(split.Value(1), u"long again"_qs);
}
