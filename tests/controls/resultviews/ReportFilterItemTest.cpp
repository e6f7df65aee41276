/*
 * Checks how a report condition turns into one line of text and back. The text has four fields
 * split by /ov2rf2/: class ids, relay class ids, point ids and the colour, with list items split
 * by /ov2rf3/. Reading fills the item field by field, so a text that fails can still have changed
 * some of its lists; the tests pin that down along with the return value.
 */
#include <gtest/gtest.h>

#include "controls/resultviews/clsReportFilterItem.h"

namespace OrvikClientCtrl2 {
namespace {

using Lists = std::optional<QStringList>;

// The lists are optionals, so an unset list and a set but empty one compare as different.
void ExpectReportFilterItem(const clsReportFilterItem& item, const Lists& classes,
                            const Lists& relayClasses, const Lists& points, int32_t color) {
  EXPECT_EQ(item.ClassObjectIdList, classes);
  EXPECT_EQ(item.RelayClassObjectIdList, relayClasses);
  EXPECT_EQ(item.PointObjectIdList, points);
  EXPECT_EQ(item.TextColor, color);
}

TEST(ReportFilterItemTest, WritesTheConditionTextAndReadsItBack) {
  struct Case {
    const char* name;
    Lists classes, relayClasses, points;
    int32_t color;
    QString text;
  };
  const QString finish = clsReportFilterItem::kFinishPoint;
  const Case cases[] = {
      {"two classes, a point and the finish in red", QStringList{"CLASS_1", "CLASS_2"},
       QStringList{}, QStringList{"POINT_1", finish}, 192,
       "CLASS_1/ov2rf3/CLASS_2/ov2rf2//ov2rf2/POINT_1/ov2rf3/FINISH_POINT/ov2rf2/192"},
      {"empty lists", QStringList{}, QStringList{}, QStringList{}, 0, "/ov2rf2//ov2rf2//ov2rf2/0"},
      {"relay classes and a negative colour", QStringList{}, QStringList{"RELAY_1"},
       QStringList{finish}, -5, "/ov2rf2/RELAY_1/ov2rf2/FINISH_POINT/ov2rf2/-5"},
  };
  // Writing and reading are each held against the same literal text, so a matching error in both
  // directions would still fail.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clsReportFilterItem written;
    written.ClassObjectIdList = c.classes;
    written.RelayClassObjectIdList = c.relayClasses;
    written.PointObjectIdList = c.points;
    written.TextColor = c.color;
    EXPECT_EQ(written.SerializedValue(), c.text);

    clsReportFilterItem read;
    ASSERT_TRUE(read.setSerializedValue(c.text));
    ExpectReportFilterItem(read, c.classes, c.relayClasses, c.points, c.color);
  }
}

// An unset list and an empty one give the same text, so the difference is lost once the text is
// read back: an empty field comes back as an empty list.
TEST(ReportFilterItemTest, UnsetListsWriteEmptyFields) {
  clsReportFilterItem fresh;
  EXPECT_EQ(fresh.SerializedValue(), "/ov2rf2//ov2rf2//ov2rf2/0");
}

// Texts from another node: what is read, and which texts fail with the
// colour left as it was (7 before each read).
TEST(ReportFilterItemTest, ReadsOddTextsAsFarAsTheyGo) {
  struct Case {
    const char* name;
    QString text;
    bool read;
    Lists classes, relayClasses, points;
    int32_t color;
  };
  const Lists unset;
  // Lists whose field the text never reaches stay unset: the empty text is one empty field, so
  // just the class list is set. The colours 12.5 and 13.5 give 12 and 14, which neither cutting
  // off nor rounding halves up would. 4294967296 is 2 to the 32nd, one past the largest unsigned
  // 32-bit value.
  const Case cases[] = {
      {"trailing item token", "A/ov2rf3//ov2rf2//ov2rf2/P/ov2rf2/1", true, QStringList{"A", ""},
       QStringList{}, QStringList{"P"}, 1},
      {"text after the number", "A/ov2rf2//ov2rf2/P/ov2rf2/ 12.5kg", true, QStringList{"A"},
       QStringList{}, QStringList{"P"}, 12},
      {"half to even", "/ov2rf2//ov2rf2//ov2rf2/13.5", true, QStringList{}, QStringList{},
       QStringList{}, 14},
      {"no number", "/ov2rf2//ov2rf2//ov2rf2/red", true, QStringList{}, QStringList{},
       QStringList{}, 0},
      {"fields after the fourth", "A/ov2rf2//ov2rf2//ov2rf2/3/ov2rf2/x", true, QStringList{"A"},
       QStringList{}, QStringList{}, 3},
      {"empty text", "", false, QStringList{}, unset, unset, 7},
      {"three fields", "A/ov2rf2/R/ov2rf2/P", false, QStringList{"A"}, QStringList{"R"},
       QStringList{"P"}, 7},
      {"two fields", "A/ov2rf2/R", false, QStringList{"A"}, QStringList{"R"}, unset, 7},
      {"colour beyond 32 bits", "/ov2rf2//ov2rf2//ov2rf2/4294967296", false, QStringList{},
       QStringList{}, QStringList{}, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clsReportFilterItem item;
    item.TextColor = 7;
    EXPECT_EQ(item.setSerializedValue(c.text), c.read);
    ExpectReportFilterItem(item, c.classes, c.relayClasses, c.points, c.color);
  }
}

// The text NEW has one field, so the read fails, yet the class list is already replaced and not
// appended to. The point list keeps its old content.
TEST(ReportFilterItemTest, ReadingReplacesTheListsItHeld) {
  clsReportFilterItem item;
  item.ClassObjectIdList = QStringList{"OLD"};
  item.PointObjectIdList = QStringList{"OLD_POINT"};
  ASSERT_FALSE(item.setSerializedValue("NEW"));
  EXPECT_EQ(item.ClassObjectIdList, QStringList{"NEW"});
  EXPECT_EQ(item.PointObjectIdList, QStringList{"OLD_POINT"});
}

}  // namespace
}  // namespace OrvikClientCtrl2
