/*
 * Checks the stored text of the report view settings in both directions, and the copying of filter
 * conditions. Text() joins ten True/False fields and then one field per condition with /ov2rf1/;
 * inside a condition /ov2rf2/ parts four values, among them the classes, the points and the text
 * colour. What Read() took in is judged through Text(), so the literal texts, not the round trip
 * alone, pin the format.
 */
#include <gtest/gtest.h>

#include "controls/resultviews/ReportViewSettings.h"

namespace OrvikClientCtrl2 {
namespace {

const QString kDefaultReportFlags =
    "True/ov2rf1/True/ov2rf1/False/ov2rf1/True/ov2rf1/False/ov2rf1/False/ov2rf1/False/ov2rf1/"
    "False/ov2rf1/True/ov2rf1/False";

TEST(ReportViewSettingsTest, WritesTenFlagsThenOneFieldPerCondition) {
  ReportViewSettings settings;
  EXPECT_EQ(settings.Text(), kDefaultReportFlags);

  settings.AllShowMode = false;
  settings.ShowSex = true;
  for (const char* classId : {"A", "B"}) {
    auto condition = std::make_shared<clsReportFilterItem>();
    condition->ClassObjectIdList = QStringList{classId};
    condition->PointObjectIdList = QStringList{clsReportFilterItem::kFinishPoint};
    condition->TextColor = 192;
    settings.FilterList.append(condition);
  }
  const QString text = settings.Text();
  EXPECT_EQ(text,
            "False/ov2rf1/True/ov2rf1/False/ov2rf1/True/ov2rf1/False/ov2rf1/False/ov2rf1/False/"
            "ov2rf1/False/ov2rf1/True/ov2rf1/True/ov2rf1/A/ov2rf2//ov2rf2/FINISH_POINT/ov2rf2/192/"
            "ov2rf1/B/ov2rf2//ov2rf2/FINISH_POINT/ov2rf2/192");

  ReportViewSettings read;
  read.Read(text);
  EXPECT_EQ(read.Text(), text);
}

// Stored texts come from other nodes too: a bad field keeps its flag, and a
// bad condition is kept with what it read.
TEST(ReportViewSettingsTest, ReadsWhatItCanOfAStoredText) {
  struct Case {
    const char* name;
    QString text;
    QString expected;
  };
  // Of the given flags, 0 and false read as False, 2 and TRUE as True, while x leaves the second
  // flag at its default True; the five flags after TRUE are missing and keep their defaults too.
  const Case cases[] = {
      {"flags as numbers, unreadable and missing", "0/ov2rf1/x/ov2rf1/2/ov2rf1/false/ov2rf1/TRUE",
       "False/ov2rf1/True/ov2rf1/True/ov2rf1/False/ov2rf1/True/ov2rf1/False/ov2rf1/False/ov2rf1/"
       "False/ov2rf1/True/ov2rf1/False"},
      {"an incomplete condition", kDefaultReportFlags + "/ov2rf1/A/ov2rf2/B",
       kDefaultReportFlags + "/ov2rf1/A/ov2rf2/B/ov2rf2//ov2rf2/0"},
      {"an empty condition field", kDefaultReportFlags + "/ov2rf1/",
       kDefaultReportFlags + "/ov2rf1//ov2rf2//ov2rf2//ov2rf2/0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReportViewSettings settings;
    // This earlier condition has to vanish: the expected texts hold none but those read, so Read()
    // replaces the list.
    settings.FilterList.append(std::make_shared<clsReportFilterItem>());
    settings.Read(c.text);
    EXPECT_EQ(settings.Text(), c.expected);
  }
}

TEST(ReportViewSettingsTest, CopiesAreNewConditions) {
  ReportViewSettings::Conditions conditions{std::make_shared<clsReportFilterItem>()};
  conditions[0]->TextColor = 5;
  const ReportViewSettings::Conditions copies = ReportViewSettings::Copies(conditions);
  ASSERT_EQ(copies.size(), 1);
  // Shared pointers compare by address, so this asks for a different object, not for different
  // contents.
  EXPECT_NE(copies[0], conditions[0]);
  copies[0]->TextColor = 6;
  EXPECT_EQ(conditions[0]->TextColor, 5);
}

}  // namespace
}  // namespace OrvikClientCtrl2
