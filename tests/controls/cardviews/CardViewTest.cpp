/*
 * Runs one parameterised test over a table of read cards, comparing the card view's two grids,
 * labels, buttons and sizes with what the row expects. A row names a runner and one of its cards,
 * and may first write records at the root, which the test waits to see at the desk. The view is
 * then created by class name, shown and filled from the desk's client system. The expected texts
 * carry placeholders for language texts, and these are resolved only in the test body.
 */
#include <gtest/gtest.h>

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <cctype>
#include <functional>
#include <ostream>
#include <string>

#include "client/entities/clsLapData.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/cardviews/ctlCardView.h"
#include "controls/cardviews/ctlEmitLabelView.h"
#include "controls/shell/ViewGrid.h"
#include "controls/shell/ctlCourseCombo.h"
#include "support/WindowScreenshot.h"
#include "tests/controls/cardviews/ReadCardNetwork.h"

namespace OrvikClientCtrl2::CardViewsTest {
namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

// Row and column count from 0 and row 0 is the heading, so the first punch data stands in row 1.
struct Cell {
  int row;
  int column;
  QString text;
};

// Applies to the whole column, heading included, because the check runs over the rows from 0.
struct ColumnPaint {
  int column;
  QColor color;
  bool bold;
};

// One read card of the fixture in the card view, against what it shows.
struct CardViewRow {
  // Serves as the printed parameter and, with other characters replaced, as the test's name, so it
  // must stay unique among the rows.
  const char* name;
  const char* runnerId;
  // Handed to CardOf together with the runner. The first two rows take cards 1 and 2 of the same
  // runner.
  int card = 1;
  // Records the root writes before the view is filled.
  std::function<void(OrvikClient2::clsChangesData&)> before;
  QString info;
  int cardRows;
  // A sample, not the full grid: cells left out are not compared, and an empty list leaves only
  // the row and column counts and the colours to check.
  std::vector<Cell> cardCells;
  std::vector<ColumnPaint> paints;
  QString checkResult;
  QColor checkColor;
  int lapRows;
  std::vector<Cell> lapCells;
  // Also decides the expected width of the card grid, which is narrower when the label view is
  // shown.
  bool label = false;
  // Empty means that the battery label is hidden and the card grid has its full height.
  QString battery;
  bool settle = false;
};

// A text of a row with each "{KEY}" as the key's language text; the rows
// are made before the texts are installed.
std::string Shown(QString text) {
  // Compiled once for all calls. A key may hold only capital letters and underscores after RES_,
  // so one with a digit would stay in the text unresolved.
  static const QRegularExpression key(QStringLiteral("\\{(RES_[A-Z_]+)\\}"));
  // A pass replaces all occurrences of the key found and then searches from the start again. The
  // loop ends when no placeholder is left, so a language text must not contain its own
  // placeholder.
  for (auto match = key.match(text); match.hasMatch(); match = key.match(text))
    text.replace(match.captured(0), GetResourceText(match.captured(1)));
  return text.toStdString();
}

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CardViewRow. Failures then show the row's name instead of its bytes.
void PrintTo(const CardViewRow& row, std::ostream* os) {
  *os << row.name;
}

// Builds the first info line for a card whose number is the user's own. "104" and "8001092" give "
// -  (104) <8001092>  " between the placeholder and the name. Only the name is read as UTF-8, as
// the numbers are plain ASCII.
QString UserText(const char* startNumber, const char* card, const char* name) {
  return QStringLiteral("{RES_COMPETITOR_CARD_REGISTERED_USER}  -  (") +
         QString::fromLatin1(startNumber) + QStringLiteral(") <") + QString::fromLatin1(card) +
         QStringLiteral(">  ") + QString::fromUtf8(name) + QStringLiteral("   A");
}

// The expected colours. A good result has the same colour in its column and in the result label,
// while a faulty one is kChosenFault in the column but the brighter kResultFault in the label.
const QColor kChosenOk(0, 0, 128);
const QColor kChosenFault(128, 0, 0);
const QColor kOtherFault(128, 64, 64);
const QColor kResultFault(192, 0, 0);

// Runs when gtest registers the tests, before a fixture exists, so it may use only constants and
// placeholders. The values are given by position and must follow the field order of CardViewRow.
std::vector<CardViewRow> CardViewRows() {
  std::vector<CardViewRow> rows;
  // The times fit together: start 10:12:00 and unit 31 at 10:15:00 give the lap 3:00, and the
  // finish at 10:52:00 gives 0:40:00. Punch numbers lag one behind the grid rows because the start
  // takes row 1, so row 7 shows 6.
  rows.push_back({"SPORTident card",
                  "RUNNER_104",
                  1,
                  nullptr,
                  UserText("104", "8001092", "木村 翔"),
                  15,
                  {{0, 0, QStringLiteral("{RES_WINDOW_PUNCH_UNIT}")},
                   {0, 1, QStringLiteral("{RES_WINDOW_PUNCH_HOUR}")},
                   {0, 2, QStringLiteral(".00")},
                   {0, 3, QStringLiteral("A")},
                   {0, 6, QStringLiteral("D")},
                   {1, 0, QStringLiteral("S")},
                   {1, 1, QStringLiteral("10:12:00")},
                   {2, 0, QStringLiteral("31")},
                   {2, 1, QStringLiteral("10:15:00")},
                   {2, 3, QStringLiteral("1")},
                   {7, 3, QStringLiteral("6")},
                   {14, 0, QStringLiteral("F")},
                   {14, 1, QStringLiteral("10:52:00")}},
                  {{3, kChosenOk, true}, {4, kOtherFault, false}},
                  QStringLiteral("OK"),
                  kChosenOk,
                  14,
                  {{0, 0, QStringLiteral("A")},
                   {1, 0, QStringLiteral("1")},
                   {1, 1, QStringLiteral("31")},
                   {1, 2, QStringLiteral("   3:00")},
                   {1, 3, QStringLiteral("0:03:00")},
                   {2, 3, QStringLiteral("0:06:00")},
                   {13, 0, QStringLiteral("F")},
                   {13, 3, QStringLiteral("0:40:00")}},
                  false,
                  QString(),
                  false});
  // The check punch takes row 1 and moves the start to row 2. Row 6 is thus the fourth punch after
  // the start, yet it is numbered 5, because lap 4 at unit 52 has no valid punch, as the lap grid
  // shows.
  rows.push_back({"SPORTident card with a check punch",
                  "RUNNER_104",
                  2,
                  nullptr,
                  UserText("104", "8001092", "木村 翔"),
                  15,
                  {{1, 0, QStringLiteral("CH")},
                   {1, 1, QStringLiteral("10:10:00")},
                   {1, 2, QString()},
                   {1, 3, QString()},
                   {2, 0, QStringLiteral("S")},
                   {6, 0, QStringLiteral("38")},
                   {6, 3, QStringLiteral("5")}},
                  {{3, kChosenFault, true}},
                  QStringLiteral("P1"),
                  kResultFault,
                  14,
                  {{4, 1, QStringLiteral("52")}, {4, 2, QStringLiteral("{RES_WINDOW_DISQ_LAP}")}},
                  false,
                  QString(),
                  false});
  // For this card column 1 holds the time since the start and column 2 the time of day: 0:03:00 at
  // 10:19:00 puts the start at 10:16:00.
  rows.push_back({"Emit card of device type EPT",
                  "RUNNER_105",
                  1,
                  nullptr,
                  UserText("105", "123456", "山口 浩"),
                  15,
                  {{0, 1, QStringLiteral("{RES_WINDOW_PUNCH_TIME}")},
                   {0, 2, QStringLiteral("{RES_WINDOW_PUNCH_HOUR}")},
                   {2, 0, QStringLiteral("31")},
                   {2, 1, QStringLiteral("0:03:00")},
                   {2, 2, QStringLiteral("10:19:00")},
                   {2, 3, QStringLiteral("1")}},
                  {{3, kChosenFault, true}},
                  QStringLiteral("DNF"),
                  kResultFault,
                  14,
                  {{1, 2, QStringLiteral("   3:00")}, {1, 3, QStringLiteral("0:03:00")}},
                  true,
                  QString(),
                  false});
  rows.push_back(
      {"card of another number than the user's",
       "RUNNER_105",
       1,
       [](OrvikClient2::clsChangesData& journal) {
         // The user's number is changed but the card read stays 123456, so the info text needs
         // both: the new number in the first line and the read one in the second.
         journal.AddRunnerCardNumberEdit(QStringLiteral("RUNNER_105"), 654321, QString());
       },
       QStringLiteral("{RES_COMPETITOR_CARD_REGISTERED_USER}") +
           QStringLiteral("  -  (105) <654321>  山口 浩   A\r\n") +
           QStringLiteral("{RES_COMPETITOR_CARD_DIFFERENT_NUMBER}") + QStringLiteral(" <123456>"),
       15,
       {},
       {{3, kChosenFault, true}},
       QStringLiteral("DNF"),
       kResultFault,
       14,
       {},
       true,
       QString(),
       false});
  rows.push_back({"user without a card number",
                  "RUNNER_105",
                  1,
                  [](OrvikClient2::clsChangesData& journal) {
                    // Number 0 means that the user has no card. Without the part in angle
                    // brackets, the one space before it and the two after it remain, which makes
                    // the three spaces expected after "(105)".
                    journal.AddRunnerCardNumberEdit(QStringLiteral("RUNNER_105"), 0, QString());
                  },
                  QStringLiteral("{RES_COMPETITOR_CARD_REGISTERED_USER}") +
                      QStringLiteral("  -  (105)   山口 浩   A\r\n<123456>"),
                  15,
                  {},
                  {{3, kChosenFault, true}},
                  QStringLiteral("DNF"),
                  kResultFault,
                  14,
                  {},
                  true,
                  QString(),
                  false});
  // The battery message ends with the units concerned, here 45 and 61, and 45 also appears among
  // the punches in row 3.
  rows.push_back(
      {"Emit card with low-battery units",
       "RUNNER_106",
       1,
       nullptr,
       UserText("106", "223344", "Jonas Berg"),
       15,
       {{3, 0, QStringLiteral("45")}},
       {{3, kChosenFault, true}},
       QStringLiteral("DNF"),
       kResultFault,
       14,
       {},
       false,
       QStringLiteral("{RES_MESSAGE_EMIT_PUNCH_BATTERY_SHORT}") + QStringLiteral(" 45 61"),
       false});
  // The one row that expects the two settling buttons.
  rows.push_back({"Emit card that was not activated",
                  "RUNNER_107",
                  1,
                  nullptr,
                  UserText("107", "323232", "橋本 亮"),
                  15,
                  {},
                  {{3, kChosenFault, true}},
                  QStringLiteral("NO ACTIVATE"),
                  kResultFault,
                  14,
                  {},
                  true,
                  QString(),
                  true});
  return rows;
}

class CardViewTableTest : public ReadCardNetworkTest,
                          public ::testing::WithParamInterface<CardViewRow> {};

// Carries out a row from the root's records to the finished view. Preconditions use ASSERT, since
// going on without them would dereference null or test old data, while the comparisons use EXPECT
// so that one run reports all differences.
TEST_P(CardViewTableTest, TheViewShowsTheCardAsItsRowSays) {
  const CardViewRow& row = GetParam();
  if (row.before) {
    row.before(Journal(root));
    ASSERT_TRUE(Journal(root).FlashStock());
    // The view reads the desk's data, not the root's, so the changed number has to arrive there
    // before the view is filled.
    ASSERT_TRUE(NetViewsTest::WaitFor([&] {
      return Runner(desk, row.runnerId).CardNumber() == Runner(root, row.runnerId).CardNumber();
    }));
  }
  auto* view = qobject_cast<ctlCardView*>(
      ControlFactory::Create(QStringLiteral("OrvikControl2.ctlCardView"), &deskWindow));
  ASSERT_NE(view, nullptr);
  // isVisible() is true only for a widget that is shown along with its ancestors, so the
  // visibility checks below depend on this call.
  view->show();
  view->DataSetByCardData(&desk.clientSystem, CardOf(row.runnerId, row.card), true);

  ASSERT_TRUE(view->ObjectPanel()->isVisible());
  // Both sides go through Shown. A view text without placeholders passes unchanged, and both
  // become std::string, which gtest prints readably.
  EXPECT_EQ(Shown(view->InfoLabel()->text()), Shown(row.info));
  const ViewGrid& grid = *view->CardGrid();
  EXPECT_EQ(grid.rowCount(), row.cardRows);
  // Three fixed columns for unit and times, then one for each course in the desk's table.
  EXPECT_EQ(grid.columnCount(), 3 + Main(desk).CourseDataTable()->Count());
  for (const Cell& cell : row.cardCells)
    EXPECT_EQ(Shown(grid.Text(cell.row, cell.column)), Shown(cell.text))
        << cell.row << "," << cell.column;
  for (const ColumnPaint& paint : row.paints) {
    for (int r = 0; r < grid.rowCount(); ++r) {
      // item() is dereferenced, so cells without text in this column need an item too. Comparing
      // names sets only red, green and blue against each other and prints them as hex.
      EXPECT_EQ(grid.item(r, paint.column)->foreground().color().name().toStdString(),
                paint.color.name().toStdString())
          << r;
      EXPECT_EQ(grid.item(r, paint.column)->font().bold(), paint.bold) << r;
    }
  }
  // The same grey is expected for every card, whatever its result.
  EXPECT_EQ(grid.CellColor(1, 0), QColor(224, 224, 224));
  EXPECT_EQ(Shown(view->CheckResultLabel()->text()), Shown(row.checkResult));
  EXPECT_EQ(view->CheckResultLabel()->palette().color(QPalette::WindowText).name().toStdString(),
            row.checkColor.name().toStdString());
  const ViewGrid& laps = *view->LapGrid();
  EXPECT_TRUE(laps.isVisible());
  EXPECT_EQ(laps.rowCount(), row.lapRows);
  for (const Cell& cell : row.lapCells)
    EXPECT_EQ(Shown(laps.Text(cell.row, cell.column)), Shown(cell.text))
        << cell.row << "," << cell.column;

  EXPECT_EQ(view->LabelView()->isVisible(), row.label);
  EXPECT_EQ(view->ClickLabel()->isVisible(), row.label);
  // The grid gives up 9195 - 6375 = 2820 twips of width when the label view is shown.
  EXPECT_EQ(grid.width(), ToPixels(row.label ? 6375 : 9195));
  EXPECT_EQ(view->BatteryLabel()->isVisible(), !row.battery.isEmpty());
  if (!row.battery.isEmpty()) {
    EXPECT_EQ(Shown(view->BatteryLabel()->text()), Shown(row.battery));
  }
  // The battery label costs the grid 4275 - 4035 = 240 twips of height.
  EXPECT_EQ(grid.height(), ToPixels(row.battery.isEmpty() ? 4275 : 4035));
  EXPECT_EQ(view->CheckOkButton()->isVisible(), row.settle);
  EXPECT_EQ(view->CheckDisqButton()->isVisible(), row.settle);
  // A read card never offers the course's pattern.
  EXPECT_FALSE(view->ShowLabelButton()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(FixtureCards, CardViewTableTest, ::testing::ValuesIn(CardViewRows()),
                         [](const auto& info) {
                           // gtest accepts no spaces or punctuation in a test name, so "Emit card
                           // of device type EPT" becomes "Emit_card_of_device_type_EPT". The cast
                           // matters because isalnum is undefined for negative char values.
                           std::string name = info.param.name;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

}  // namespace
}  // namespace OrvikClientCtrl2::CardViewsTest
