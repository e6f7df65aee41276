/*
 * Checks how extra-view XML is read into sheets of columns and rows, and how a column's attributes
 * turn into a width and an alignment. The readers give back an optional that is empty for input
 * that is no such table, so a test asserts it before looking inside. Reading keeps attributes as
 * the text they were; ShownColumns, ColumnWidthTwips and ColumnAlignment interpret them
 * afterwards, and the tests cover the two steps apart.
 */
#include <gtest/gtest.h>

#include "client/styles/ExtraViewTable.h"

namespace OrvikClient2 {
namespace {

namespace table = ExtraViewTable;

// The fixtures are found through ORVIK_SOURCE_DIR, which has to be set when the tests run; without
// it the path starts at /tests and no fixture is found there.
QString Fixture(const char* name) {
  return qEnvironmentVariable("ORVIK_SOURCE_DIR") + QStringLiteral("/tests/fixtures/extraview/") +
         QLatin1String(name);
}

QStringList Titles(const QList<ExtraViewSheet>& sheets) {
  QStringList titles;
  for (const ExtraViewSheet& sheet : sheets) titles << sheet.title;
  return titles;
}

TEST(ExtraViewTableTest, SheetsColumnsAndRowsAreReadInFileOrder) {
  const auto sheets = table::ReadExtraViewXml(Fixture("two-sheets.xml"));
  ASSERT_TRUE(sheets);
  EXPECT_EQ(Titles(*sheets), (QStringList{"Classes", "Clubs"}));
  const ExtraViewSheet& classes = sheets->at(0);
  ASSERT_EQ(classes.columns.size(), 3);
  EXPECT_EQ(classes.columns[1].heading, QStringLiteral("Entries"));
  EXPECT_EQ(classes.columns[1].width, QStringLiteral("0"));
  EXPECT_EQ(classes.columns[2].width, QString()) << "an absent attribute reads empty";
  EXPECT_EQ(classes.rows, (QList<QStringList>{{"M21", "12", "40%"}, {"W21", "18", "60%"}}));
}

// Prefixed names count by their local name; a sheet keeps the last of its
// titles, and one without a title gets none of the sheet before it; other
// children are passed over and a cell's text includes its descendants.
TEST(ExtraViewTableTest, OddButValidSheetsAreReadAsTheyStand) {
  const auto sheets = table::ReadExtraViewXml(Fixture("odd-rows.xml"));
  ASSERT_TRUE(sheets);
  EXPECT_EQ(Titles(*sheets), (QStringList{"Odd rows", QString()}));
  EXPECT_EQ(sheets->at(0).rows,
            (QList<QStringList>{{"a", "b", "dropped"}, {"only"}, {"bold text"}}));
  // This sheet declares no columns, so ShownColumns makes up blank ones, enough for its widest
  // row.
  const QList<ExtraViewColumn> unnamed = table::ShownColumns(sheets->at(1));
  ASSERT_EQ(unnamed.size(), 3) << "as many as the widest row";
  for (const ExtraViewColumn& column : unnamed) {
    EXPECT_TRUE(column.heading.isEmpty());
    EXPECT_EQ(table::ColumnWidthTwips(column.width), table::kDefaultColumnTwips);
  }
  EXPECT_EQ(table::ShownColumns(sheets->at(0)).size(), 2) << "a sheet's own columns stand";
}

TEST(ExtraViewTableTest, FilesThatAreNoExtraViewTableShowNothing) {
  for (const char* name : {"wrong-child.xml", "truncated.xml", "missing.xml"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(table::ReadExtraViewXml(Fixture(name)));
  }
  // The root must be spelled exactly "orvik", and a comment or text ahead of the extra-view
  // element is enough to turn the file down.
  const struct {
    const char* text;
    bool table;
  } cases[] = {
      {"<orvik><extra-view/></orvik>", true},
      {"<orvik>\n  <!-- made by hand -->\n  <extra-view/></orvik>", false},
      {"<Orvik><extra-view/></Orvik>", false},
      {"<orvik>text<extra-view/></orvik>", false},
      {"<view><extra-view/></view>", false},
      {"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(table::ReadExtraViewText(QByteArray(c.text)).has_value(), c.table);
  }
  // The title alone is kMaxFileBytes long, so the tags around it push the text past the cap. The
  // XML is otherwise well formed, which leaves size as the reason for refusal.
  QByteArray huge = "<orvik><extra-view><sheet><title>";
  huge += QByteArray(table::kMaxFileBytes, 'x') + "</title></sheet></extra-view></orvik>";
  EXPECT_FALSE(table::ReadExtraViewText(huge)) << "past the size cap";
}

// The file comes from other computers' data: nothing it declares is fetched
// or substituted.
TEST(ExtraViewTableTest, EntitiesAreNeitherLoadedNorSubstituted) {
  const auto sheets = table::ReadExtraViewXml(Fixture("entities.xml"));
  ASSERT_TRUE(sheets);
  ASSERT_EQ(sheets->size(), 1);
  EXPECT_NE(sheets->at(0).title, QStringLiteral("expanded"));
  EXPECT_FALSE(sheets->at(0).columns.at(0).heading.contains(QStringLiteral("root:")));
}

TEST(ExtraViewTableTest, WidthsAndAlignmentsFollowTheirAttributes) {
  // A width is cut to a whole number and multiplied by 15: "100.4px" gives 100 and 1500 twips,
  // "2.5" gives 2 and 30. Whatever comes to zero or less, or is no number, gets the default of
  // 900, so "0.4" does too. Huge values stop at 30000.
  const struct {
    const char* width;
    int twips;
  } widths[] = {{"0", 900},   {"", 900},        {"100", 1500}, {"100.4px", 1500},
                {"-5", 900},  {"1e12", 30000},  {"abc", 900},  {"0.4", 900},
                {"2.5", 30}};
  for (const auto& c : widths)
    EXPECT_EQ(table::ColumnWidthTwips(QLatin1String(c.width)), c.twips) << c.width;
  const Qt::Alignment vcenter = Qt::AlignVCenter;
  EXPECT_EQ(table::ColumnAlignment(QStringLiteral("right")), Qt::AlignRight | vcenter);
  EXPECT_EQ(table::ColumnAlignment(QStringLiteral("center")), Qt::AlignHCenter | vcenter);
  // The match is case-sensitive: "Center" is as unknown as "middle", and unknown words fall back
  // to left.
  for (const char* align : {"Center", "left", "", "middle"})
    EXPECT_EQ(table::ColumnAlignment(QLatin1String(align)), Qt::AlignLeft | vcenter) << align;
}

}  // namespace
}  // namespace OrvikClient2
