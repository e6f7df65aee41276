/*
 * Drives the extra-view window on the root of the sample event network. Choosing a style runs its
 * transform, which writes a table file to the temp folder; the window reads that file, deletes it,
 * lists the sheet titles in a combo and shows one sheet in a grid. WriteTableStyle puts a test's
 * own styles on disk and has to run before Open(), which loads the style table and then opens the
 * window. Choose stands in for the user at a combo, and the other helpers read back what the
 * window shows.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include "client/data/clsMainData.h"
#include "client/entities/clsClassData.h"
#include "client/journal/clsChangesData.h"
#include "common/basCommonFunctionSettings.h"
#include "common/frmTwips.h"
#include "controls/print/frmExtraView.h"
#include "controls/shell/OpenWindowList.h"
#include "support/WindowScreenshot.h"
#include "tests/controls/print/PrintTestStyles.h"
#include "tests/controls/shell/SampleEventNetwork.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::frmTwips::ToPixels;

// Entry text of a delivered style. With no styles of the test's own, it is the one entry after the
// empty one.
constexpr char kCounts[] = "Entries per class and club";

// An extra-view style of the test whose transform writes `table` as it stands.
void WriteTableStyle(const QString& folder, const QString& name, const QByteArray& table) {
  // QFile::open creates no missing folders, so the path has to exist first.
  QDir().mkpath(folder);
  QFile style(folder + QLatin1Char('/') + name + QStringLiteral(".xml"));
  ASSERT_TRUE(style.open(QIODevice::WriteOnly));
  // The one name serves as file name, style name and transform reference, and Choose later finds
  // the combo entry by it. It goes into the XML unescaped, so it must hold no markup characters.
  style.write("<orvik version=\"2.29\"><style><name>" + name.toUtf8() +
              "</name><method>extra-view</method><type>test</type><command><export>"
              "<folder>$temp</folder><file-name>ExtraViewCase.xml</file-name>"
              "<transform method=\"xml\">" + name.toUtf8() + ".xsl</transform>"
              "</export></command></style></orvik>");
  QFile sheet(folder + QLatin1Char('/') + name + QStringLiteral(".xsl"));
  ASSERT_TRUE(sheet.open(QIODevice::WriteOnly));
  // The table stands as literal elements in the root template, so the result is the same whatever
  // the exported input holds. It has to be well-formed XML, and curly braces in its attributes
  // would be evaluated as XPath.
  sheet.write("<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
              "<xsl:output method=\"xml\"/><xsl:template match=\"/\">" + table +
              "</xsl:template></xsl:stylesheet>");
}

// Keeps blank entries and the order of the combo, so a comparison checks both.
QStringList TitleEntries(const QComboBox* combo) {
  QStringList texts;
  for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
  return texts;
}

// The window as the dialog launcher opens it on the root of the sample
// event, whose style table holds the delivered styles and the test's own.
class ExtraViewTest : public SampleEventNetworkTest {
 protected:
  // Styles are loaded before the window opens, so that its style combo can list them. The checks
  // are EXPECT_ because ASSERT_ needs a function returning void.
  frmExtraView& Open() {
    EXPECT_TRUE(PrintTest::LoadTestStyles(root.clientSystem));
    hostA.Dialog().ShowExtraViewWindow();
    const QList<QWidget*> opened = OpenWindowList::Windows(QStringLiteral("frmExtraView"));
    EXPECT_EQ(opened.size(), 1);
    auto* view = qobject_cast<frmExtraView*>(opened.value(0));
    EXPECT_NE(view, nullptr) << "the library's own window";
    return *view;
  }
  // setCurrentIndex does not send activated, which Qt keeps for a choice by the user, so it is
  // emitted by hand. findText takes the first exact match: sheets sharing a title must be chosen
  // by index instead. A failed ASSERT_ leaves only this helper, and the test goes on with the old
  // choice.
  static void Choose(QComboBox* combo, const QString& text) {
    const int index = combo->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    combo->setCurrentIndex(index);
    emit combo->activated(index);
  }
  // isHidden tells what was set on the control itself, so it also works before the window is on
  // screen. This is not the opposite of NothingShown: with only some of the three controls hidden,
  // both return false.
  static bool TableShown(const frmExtraView& view) {
    return !view.Grid()->isHidden() && !view.TitleCombo()->isHidden() &&
           !view.RefreshButton()->isHidden();
  }
  static bool NothingShown(const frmExtraView& view) {
    return view.Grid()->isHidden() && view.TitleCombo()->isHidden() &&
           view.RefreshButton()->isHidden();
  }
  // Reads the display texts from the model, so column widths and scrolling do not matter.
  static QStringList Row(const frmExtraView& view, int row) {
    QStringList cells;
    const QAbstractItemModel* model = view.Grid()->model();
    for (int column = 0; column < model->columnCount(); ++column)
      cells << model->index(row, column).data().toString();
    return cells;
  }
  // Must name the file that WriteTableStyle gives in its export command. If the two differ, the
  // checks that the file is gone pass without testing anything.
  static QString TableFile() {
    return Common::basCommonFunction::GetAppTempFolder() + QStringLiteral("/ExtraViewCase.xml");
  }
  QString UserStyles() { return PrintTest::UserStyleFolder(root.clientSystem); }
};

TEST_F(ExtraViewTest, AChosenStyleShowsItsSheetsAndTheEmptyEntryHidesThem) {
  frmExtraView& view = Open();
  // The null string stands for the empty entry at the top, since QString compares null and empty
  // as equal.
  EXPECT_EQ(TitleEntries(view.StyleCombo()), (QStringList{QString(), kCounts}));
  EXPECT_TRUE(NothingShown(view));
  view.show();
  Choose(view.StyleCombo(), kCounts);
  ASSERT_TRUE(TableShown(view));
  EXPECT_EQ(TitleEntries(view.TitleCombo()),
            (QStringList{"Competitors per class", "Competitors per club"}));
  const OrvikClient2::clsMainData& main = *root.clientSystem.DataSystemObject()->MainDataObject();
  const QAbstractItemModel* grid = view.Grid()->model();
  // The first sheet has one row for each class of the event.
  ASSERT_EQ(grid->rowCount(), main.ClassDataTable()->Count());
  // Data tables count from 1 and grid rows from 0, so row 0 belongs to Item(1).
  EXPECT_EQ(Row(view, 0).at(0), main.ClassDataTable()->Item(1)->ClassName());
  EXPECT_EQ(grid->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Competitors"));
  EXPECT_EQ(view.Grid()->currentIndex().row(), 0);
  // One selected index per column means exactly one whole row is selected.
  EXPECT_EQ(view.Grid()->selectionModel()->selectedIndexes().size(), grid->columnCount())
      << "the first row chosen across";
  EXPECT_TRUE(SaveWindowScreenshot(view, QStringLiteral("ExtraViewSheet")));

  // Going back to the empty entry has to hide a table that is on show, not merely leave the window
  // as it opened.
  Choose(view.StyleCombo(), QString());
  EXPECT_TRUE(NothingShown(view));
  EXPECT_TRUE(SaveWindowScreenshot(view, QStringLiteral("ExtraViewNothingToShow")));
  EXPECT_EQ(prompt.MessageTexts(), QStringList());
}

// Hostile and odd table files through the real style engine and reader: each
// shows what it can or nothing, and every file found is deleted.
TEST_F(ExtraViewTest, OddTableFilesShowWhatTheyHoldOrNothing) {
  // The defaulted members let the cases that show nothing give just a name and a table.
  struct Case {
    const char* name;
    QByteArray table;
    QStringList titles{};       // empty: nothing to show
    QList<int> widths{};        // twips of the first sheet's columns
    QList<QStringList> rows{};  // of the first sheet
  };
  // RowLengths drops the third cell of the first row, which has no column, and fills the missing
  // second cell of the next with a blank. In Widths a width that is absent, 0 or negative becomes
  // 900 twips, 100 gives 1500, and 1e12 is held at 30000. A sheet that has columns but no rows
  // still shows one blank row, and a sheet without a title gets an empty entry.
  const Case cases[] = {
      {"WrongRoot", "<table><extra-view><sheet><title>T</title></sheet></extra-view></table>"},
      {"WrongFirstChild",
       "<orvik><export/><extra-view><sheet><title>T</title></sheet></extra-view></orvik>"},
      {"NoSheet", "<orvik><extra-view><other/></extra-view></orvik>"},
      {"RowLengths",
       "<orvik><extra-view><sheet><title>R</title><column>A</column><column>B</column>"
       "<row><cell>1</cell><cell>2</cell><cell>3</cell></row><row><cell>4</cell></row>"
       "</sheet></extra-view></orvik>",
       {"R"}, {900, 900}, {{"1", "2"}, {"4", ""}}},
      {"Widths",
       "<orvik><extra-view><sheet><title>W</title><column width=\"0\">a</column>"
       "<column>b</column><column width=\"100\">c</column><column width=\"1e12\">d</column>"
       "<column width=\"-5\">e</column></sheet></extra-view></orvik>",
       {"W"}, {900, 900, 1500, 30000, 900}, {{"", "", "", "", ""}}},
      {"Untitled",
       "<orvik><extra-view><sheet><title>First</title><column>a</column></sheet>"
       "<sheet><row><cell>x</cell><cell>y</cell></row><row><cell>z</cell></row></sheet>"
       "</extra-view></orvik>",
       {"First", ""}, {900}, {{""}}},
  };
  for (const Case& c : cases)
    WriteTableStyle(UserStyles(), QLatin1String(c.name), c.table);
  frmExtraView& view = Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Choose(view.StyleCombo(), QLatin1String(c.name));
    // Checked before the cases part, as the file has to go even when its content is refused.
    EXPECT_FALSE(QFile::exists(TableFile())) << "the table file is deleted";
    if (c.titles.isEmpty()) {
      EXPECT_TRUE(NothingShown(view));
      // The window must keep no sheets in memory either, not only hide the controls.
      EXPECT_TRUE(view.Sheets().isEmpty());
      continue;
    }
    ASSERT_TRUE(TableShown(view));
    EXPECT_EQ(TitleEntries(view.TitleCombo()), c.titles);
    // Fatal, because the loop below indexes the grid's columns by the expected widths.
    ASSERT_EQ(view.Grid()->model()->columnCount(), c.widths.size());
    for (int i = 0; i < c.widths.size(); ++i)
      EXPECT_EQ(view.Grid()->columnWidth(i), ToPixels(c.widths[i])) << i;
    ASSERT_EQ(view.Grid()->model()->rowCount(), c.rows.size());
    for (int r = 0; r < c.rows.size(); ++r) EXPECT_EQ(Row(view, r), c.rows[r]);
  }
  // A sheet without columns has as many unnamed ones as its widest row.
  Choose(view.StyleCombo(), QStringLiteral("Untitled"));
  // Moves to the second sheet by index. It has rows of two cells and one cell, so it gets two
  // columns and the short row ends in a blank.
  view.TitleCombo()->setCurrentIndex(1);
  emit view.TitleCombo()->activated(1);
  EXPECT_EQ(Row(view, 0), (QStringList{"x", "y"}));
  EXPECT_EQ(Row(view, 1), (QStringList{"z", ""}));
  EXPECT_EQ(prompt.MessageTexts(), QStringList());
}

// The attribute is compared with case: "Center" is not recognised and falls back to left, while
// "center" and "right" take effect. All three stay centred vertically.
TEST_F(ExtraViewTest, AlignmentFollowsTheExactAttribute) {
  WriteTableStyle(UserStyles(), QStringLiteral("Aligned"),
                  "<orvik><extra-view><sheet><title>A</title><column align=\"Center\">a</column>"
                  "<column align=\"center\">b</column><column align=\"right\">c</column>"
                  "<row><cell>1</cell><cell>2</cell><cell>3</cell></row></sheet></extra-view></orvik>");
  frmExtraView& view = Open();
  Choose(view.StyleCombo(), QStringLiteral("Aligned"));
  const QAbstractItemModel* grid = view.Grid()->model();
  const auto alignment = [grid](int column) {
    return grid->index(0, column).data(Qt::TextAlignmentRole).value<Qt::Alignment>();
  };
  EXPECT_EQ(alignment(0), Qt::AlignLeft | Qt::AlignVCenter);
  EXPECT_EQ(alignment(1), Qt::AlignHCenter | Qt::AlignVCenter);
  EXPECT_EQ(alignment(2), Qt::AlignRight | Qt::AlignVCenter);
}

// Two sheets of one title: each entry shows its own; a refresh comes back to
// the last of that title, and to the first sheet when the title is gone.
TEST_F(ExtraViewTest, RefreshStaysOnTheSheetOfTheSameTitle) {
  // The sheets have no column elements, so each takes its single column from its one cell.
  WriteTableStyle(UserStyles(), QStringLiteral("Twins"),
                  "<orvik><extra-view>"
                  "<sheet><title>Other</title><row><cell>o</cell></row></sheet>"
                  "<sheet><title>Same</title><row><cell>first</cell></row></sheet>"
                  "<sheet><title>Same</title><row><cell>second</cell></row></sheet>"
                  "</extra-view></orvik>");
  frmExtraView& view = Open();
  Choose(view.StyleCombo(), QStringLiteral("Twins"));
  // Going 1, 2 and back to 1 shows that the entry's index picks the sheet. A lookup by title would
  // give the same sheet for both entries.
  for (const auto& [index, cell] : {std::pair{1, "first"}, std::pair{2, "second"}, std::pair{1, "first"}}) {
    view.TitleCombo()->setCurrentIndex(index);
    emit view.TitleCombo()->activated(index);
    EXPECT_EQ(Row(view, 0), QStringList{QLatin1String(cell)});
  }
  // The sheet on show is now index 1, "first". Refresh looks for the title "Same" and ends on its
  // last match, index 2, so the cell changes to "second".
  view.RefreshButton()->click();
  EXPECT_EQ(view.TitleCombo()->currentIndex(), 2);
  EXPECT_EQ(Row(view, 0), QStringList{QStringLiteral("second")});
  EXPECT_FALSE(QFile::exists(TableFile()));
}

// The view on node A reads the event through its client system: a competitor
// entered on node B through the change journal is counted after Refresh.
TEST_F(ExtraViewTest, ACompetitorAddedOnAnotherNodeShowsAfterRefresh) {
  frmExtraView& view = Open();
  Choose(view.StyleCombo(), kCounts);
  Choose(view.TitleCombo(), QStringLiteral("Competitors per club"));
  // Looks the club up in column 0 and returns the number in column 1. A club without a row counts
  // as 0, just as one with no competitors would.
  const auto clubCount = [&view](const QString& club) {
    const QAbstractItemModel* grid = view.Grid()->model();
    for (int row = 0; row < grid->rowCount(); ++row)
      if (grid->index(row, 0).data().toString() == club)
        return grid->index(row, 1).data().toInt();
    return 0;
  };
  const QString club = QStringLiteral("Loopback OK");
  EXPECT_EQ(clubCount(club), 0);
  OrvikClient2::clsMainData& deskMain = *desk.clientSystem.DataSystemObject()->MainDataObject();
  OrvikClient2::clsMainData& rootMain = *root.clientSystem.DataSystemObject()->MainDataObject();
  // Taken before the entry is made, so that the wait below can tell when it has reached the root.
  const int before = rootMain.RunnerDataTable()->Count();
  OrvikClient2::clsChangesData& journal = *desk.clientSystem.DataSystemObject()->ChangesDataObject();
  // The class comes from the desk's own table, as the entry goes into the desk's journal.
  journal.AddOpenEntryInput(QStringLiteral("RUNNER_9001"), deskMain.ClassDataTable()->Item(1).get(),
                            nullptr, 0, 0, QStringLiteral("Nora Net"), QString(), club, QString(),
                            30, OrvikClient2::OrvikRunnerSex::Female);
  ASSERT_TRUE(journal.FlashStock());
  // Waits on the root's data, not on the window. Otherwise the next check could pass merely
  // because the competitor had not arrived yet.
  ASSERT_TRUE(NetViewsTest::WaitFor([&] { return rootMain.RunnerDataTable()->Count() == before + 1; }));
  EXPECT_EQ(clubCount(club), 0) << "the view does not refresh by itself";
  view.RefreshButton()->click();
  // Refresh rebuilds the sheets but keeps the second one chosen by its title; on the first sheet
  // the club would not be found.
  EXPECT_EQ(view.TitleCombo()->currentText(), QStringLiteral("Competitors per club"));
  EXPECT_EQ(clubCount(club), 1);
}

}  // namespace
}  // namespace OrvikClientCtrl2
