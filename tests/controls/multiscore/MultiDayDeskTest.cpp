/*
 * Tests the multi-day series at the desk on two connected nodes: the entry list, the entry dialog,
 * the totals view and the print window. The base fixture stores a series with day 1 results as a
 * stage file and then ties two of today's runners to their entries. The two fixtures derived from
 * it add a workspace pane and a PDF printer. What node B edits is awaited on node A, sometimes
 * with a click on Refresh in each try. The filter's delay runs on the test clock, which the tests
 * advance themselves.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "client/entities/clsPersonalData.h"
#include "client/multiday/clsMultiDayData.h"
#include "client/multiday/clsMultiDayEntryData.h"
#include "client/multiday/clsMultiDayEventResult.h"
#include "client/multiday/clsMultiDayParsed.h"
#include "client/multiday/clsMultiDayResultData.h"
#include "controls/edit/RunnerEditNetwork.h"
#include "controls/multiscore/ctlMultiDayPersonalEdit.h"
#include "controls/multiscore/ctlMultiDayRsltLstView.h"
#include "controls/multiscore/frmMultiDayEntryEdit.h"
#include "controls/multiscore/frmMultiDayEntryList.h"
#include "controls/multiscore/frmMultiDayPrint.h"
#include "controls/print/ctlExport.h"
#include "controls/shell/ModelGrid.h"
#include "controls/shell/ModelGridTable.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/OrvikViewType.h"
#include "controls/shell/basClientControlWindows.h"
#include "controls/shell/ctlView.h"
#include "platform/TestClock.h"
#include "client/services/FakePrinterDevices.h"
#include "client/services/PrintTestBooks.h"
#include "client/journal/clsLocalSystem.h"
#include "client/journal/clsOperationData.h"
#include "client/styles/StyleSelectionDefaults.h"
#include "client/styles/clsStyleData.h"
#include "tests/controls/print/PrintTestStyles.h"
#include <QFile>
#include <QListWidget>
#include "support/WidgetInput.h"
#include "support/WindowScreenshot.h"
#include "tests/controls/multiscore/MultiDaySeriesStage.h"

namespace OrvikClientCtrl2::MultiDayDesk {
namespace {

using MultiScoreTest::kHour;
using NetViewsTest::WaitFor;

const QString kRunner = QStringLiteral("RUNNER_104");
// Runs today in M21E as entry 7.
const QString kRunnerOfSeven = QStringLiteral("RUNNER_105");
// In the order by id both come after the numbers. They are compared as text, so the eleven A's
// stand before the ten Z's in spite of their length.
const QString kLongId = QStringLiteral("AAAAAAAAAAA");
const QString kTenId = QStringLiteral("ZZZZZZZZZZ");

// The test clock comes first, so that it outlives the windows and every
// timer they start on it.
struct DeskClock {
  // The order of the two members matters: the clock must exist before the scope installs it, and
  // it must still exist when the scope ends, as members are destroyed in reverse.
  Platform::TestClock clock{QDateTime(QDate(2026, 5, 2), QTime(9, 0))};
  Platform::ScopedClock clockScope{clock};
};

// Today's event is D2 of three of the series; competitor 104 runs as
// entry 57. Besides the entries 1 to 3 of M21E and 57 of W21E, the series
// holds 7 (club Hillside, today start number 105), 12 (club as 57's; today
// in W21E at 10:05 as number 57, on day 1 without a start time), the
// not-competing W21E entry of ten letters and the H50 entry (no multi-day
// class) of eleven. The root "hq" is node A, the desk "desk2" node B.
class MultiDayDeskTest : public DeskClock, public RunnerEditNetworkTest {
 protected:
  // Builds the series in memory and writes it out at the end, with D2 as today's stage. Entries
  // and results have to be added before StoreStageFile is called, or the file would lack them.
  void ChangeEvent() override {
    OrvikClient2::MultiDayTest::Series series(QStringLiteral("Spring Week"), 3);
    MultiScoreTest::AddEditedEntry(series);
    const auto hill = series.AddEntry(QStringLiteral("7"), QStringLiteral("M21E"),
                                      QStringLiteral("Carl Moss"));
    hill->setClubName1(QStringLiteral("Hillside"));
    hill->EventEntryTable().Add(true, QStringLiteral("D2"));
    hill->EventStartNumberTable().Add(105, QStringLiteral("D2"));
    const auto twelve = series.AddEntry(QStringLiteral("12"), QStringLiteral("M21E"),
                                        QStringLiteral("Dan Lund"));
    twelve->setRunnerName2(QStringLiteral("Daniel Lund"));
    twelve->setClubName1(QStringLiteral("OK Linne"));
    // The entry takes part on both days but gets a start time for D2 alone, so the list shows
    // **:** in its day 1 cell.
    twelve->EventEntryTable().Add(true, QStringLiteral("D1"));
    twelve->EventEntryTable().Add(true, QStringLiteral("D2"));
    // The class for D2 replaces the entry's own M21E in that day's cell only. In the totals the
    // entry still stands under M21E.
    twelve->EventClassNameTable().Add(QStringLiteral("W21E"), QStringLiteral("D2"));
    // Times are fractions of a day. Ten hours and 5.0 / 1440.0, which is five minutes, give the
    // 10:05 that the list shows.
    twelve->EventStartTimeTable().Add(10 * kHour + 5.0 / 1440.0, QStringLiteral("D2"));
    twelve->EventStartNumberTable().Add(57, QStringLiteral("D2"));
    // A competitor outside the competition is still listed in the class, but the totals show the
    // text for rank -1 in place of a rank.
    series.AddEntry(kTenId, QStringLiteral("W21E"), QStringLiteral("Eva Zed"))
        ->setNotCompeteFlag(true);
    series.AddEntry(kLongId, QStringLiteral("H50"), QStringLiteral("Finn Old"))
        ->setClubName1(QStringLiteral("Zeta"));
    // Day 1's results: a total needs a finished day.
    const struct {
      const char* id;
      const char* result;
      int rank;
    } dayOne[] = {{"1", "1:00:00", 3}, {"7", "0:45:00", 1}, {"12", "0:48:00", 2},
                  {"57", "0:50:00", 1}, {"ZZZZZZZZZZ", "0:55:00", 2}};
    // The ranks count within the entry's own class: 7, 12 and 1 take places 1 to 3 in M21E, and 57
    // and the ten-letter id take 1 and 2 in W21E. The other entries stay without a result.
    for (const auto& day : dayOne) {
      // The table's keys carry the prefix MULTI_ENTRY_, which EntryId() leaves out. The id must
      // exist, because the find result is dereferenced at once.
      const auto entry = *series.entries->Find(QStringLiteral("MULTI_ENTRY_") + QLatin1String(day.id));
      auto result = std::make_shared<OrvikClient2::clsMultiDayEventResult>();
      result->setMultiDayEventId(QStringLiteral("D1"));
      result->setClassName(entry->ClassName());
      result->setResult(QLatin1String(day.result));
      result->setRank(day.rank);
      entry->setEventResult(QStringLiteral("D1"), result);
    }
    ASSERT_TRUE(OrvikClient2::MultiDayTest::StoreStageFile(folder.path(), series,
                                                           QStringLiteral("D2")));
  }
  void SetUp() override {
    RunnerEditNetworkTest::SetUp();
    // Entry 7 is linked last, and its runner is the one the condition watches.
    ASSERT_NO_FATAL_FAILURE(RootWrites(
        [](OrvikClient2::clsChangesData& journal) {
          journal.AddRunnerMultiDayEntryIdEdit(kRunner, QStringLiteral("57"));
          journal.AddRunnerMultiDayEntryIdEdit(kRunnerOfSeven, QStringLiteral("7"));
        },
        [](const OrvikClient2::clsRunnerData& runner) {
          return runner.MultiDayEntryId() == QStringLiteral("7");
        },
        kRunnerOfSeven));
  }
  // The windows are deleted outright, and before the base class takes down the nodes, because they
  // work on those nodes' client systems.
  void TearDown() override {
    for (const char* name : {"frmMultiDayEntryList", "frmMultiDayEntryEdit", "frmMultiDayPrint",
                             "frmRunnerInfo"})
      for (QWidget* window : OpenWindowList::Windows(QLatin1String(name))) delete window;
    RunnerEditNetworkTest::TearDown();
  }
  // Windows of another type than the one asked for are left out, so the list holds no null
  // pointers. With QWidget as the type, the class name alone decides.
  template <typename Window>
  static QList<Window*> Windows(const char* className) {
    QList<Window*> found;
    for (QWidget* window : OpenWindowList::Windows(QLatin1String(className)))
      if (auto* typed = qobject_cast<Window*>(window)) found << typed;
    return found;
  }
  // The entry list node A's launcher opened.
  frmMultiDayEntryList* OpenList() {
    hostA.Dialog().ShowMultiDayEntryListWindow();
    const auto lists = Windows<frmMultiDayEntryList>("frmMultiDayEntryList");
    // Null stands for no list as well as for more than one, so the caller's single check covers
    // both.
    return lists.size() == 1 ? lists.first() : nullptr;
  }
  static QStringList ShownIds(const frmMultiDayEntryList& list) {
    QStringList ids;
    for (const auto& entry : list.ShownEntries()) ids << entry->EntryId();
    return ids;
  }
  static QPoint LinePoint(ModelGrid& grid, int line, int column = 0) {
    // The line is scrolled into view first; otherwise its rectangle could lie outside the viewport
    // and a click at its centre would miss it.
    grid.scrollTo(grid.model()->index(line, column));
    return grid.visualRect(grid.model()->index(line, column)).center();
  }
  static void SelectLine(ModelGrid& grid, int line) {
    grid.setCurrentIndex(grid.model()->index(line, 0));
  }
};

TEST_F(MultiDayDeskTest, TheListShowsEveryEntryWithItsDayCells) {
  frmMultiDayEntryList* list = OpenList();
  ASSERT_NE(list, nullptr);
  const ModelGridTable& table = list->Table();
  // Five fixed columns come first, so D1, D2 and D3 are columns 5, 6 and 7.
  ASSERT_EQ(table.columnCount(), 5 + 3) << "one column per day";
  EXPECT_EQ(table.Text(0, 5), QStringLiteral("D1"));
  const auto line = [&](const QString& id) {
    const QStringList ids = ShownIds(*list);
    return static_cast<int>(ids.indexOf(id)) + 1;
  };
  struct Case {
    const char* id;
    int column;
    const char* text;
  };
  // Entry 12 shows the three forms of a day cell: its class of the day with the time, stars for a
  // day without a time, and nothing for D3, on which it is not entered.
  const std::vector<Case> cases{
      {"12", 6, "W21E 10:05"}, {"12", 5, "**:**"}, {"12", 7, ""},
      {"57", 5, "10:00"},      {"57", 7, "W21 10:30"},
      {"57", 4, "<0123>"},     {"7", 4, ""},      {"57", 3, "OK Linne"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(table.Text(line(QLatin1String(c.id)), c.column), QLatin1String(c.text))
        << c.id << " column " << c.column;
  EXPECT_EQ(list->windowTitle(), Common::basCommonFunction::GetResourceText(
                                     QStringLiteral("RES_WINDOW_TITLE_MULTI_DAY_ENTRY_LIST")));
  hostA.Dialog().ShowMultiDayEntryListWindow();
  EXPECT_EQ(Windows<frmMultiDayEntryList>("frmMultiDayEntryList").size(), 1) << "single";
}

// The orders, the class choice and the text filter, each as the operator
// sets them on one open list; the ids are those of the shown lines.
TEST_F(MultiDayDeskTest, OrdersClassAndFilterChooseTheLines) {
  frmMultiDayEntryList* list = OpenList();
  ASSERT_NE(list, nullptr);
  list->activateWindow();
  struct Case {
    const char* name;
    int order;
    int classItem;
    bool filter;
    QString text;
    QStringList ids;
  };
  // Numbers stand in the order of their value, 7 before 12 before 57, which a plain comparison of
  // the texts would not give.
  const QStringList all{"1", "2", "3", "7", "12", "57", kLongId, kTenId};
  // Class item 0 means all classes and item 2 is W21E; entry 12 is missing there, since it runs in
  // that class only today. In the patterns "?" takes exactly one character, so "?7" finds 57 but
  // not 7, and "#" takes one digit, so "*#2" finds 12 but not 2. By name, Anna Berg, Carl Moss and
  // Dan Lund come first, hence 57, 7, 12.
  const std::vector<Case> cases{
      {"ids right-aligned, long ids as written", 0, 0, false, {}, all},
      {"class order leaves out H50", 1, 0, false, {}, {"1", "2", "3", "7", "12", "57", kTenId}},
      // Club and id make one key: the ten-letter id of no club sorts after the clubs.
      {"equal clubs by id", 2, 0, false, {}, {"1", "2", "3", "7", "12", "57", kTenId, kLongId}},
      {"runner name", 3, 0, false, {}, {"57", "7", "12", kTenId, kLongId, "1", "2", "3"}},
      {"one class", 0, 2, false, {}, {"57", kTenId}},
      {"ticked with no text", 0, 0, true, {}, all},
      {"hill is contained", 0, 0, true, QStringLiteral("hill"), {"7"}},
      {"side is contained", 0, 0, true, QStringLiteral("side"), {"7"}},
      {"hill* from the start", 0, 0, true, QStringLiteral("hill*"), {"7"}},
      {"*side to the end", 0, 0, true, QStringLiteral("*side"), {"7"}},
      {"side* is not the whole name", 0, 0, true, QStringLiteral("side*"), {}},
      {"full-width capitals", 0, 0, true, QStringLiteral("ＨＩＬＬ"), {"7"}},
      {"full-width small letters", 0, 0, true, QStringLiteral("ｈｉｌｌ"), {"7"}},
      {"? and the id", 0, 0, true, QStringLiteral("?7"), {"57"}},
      {"# one digit", 0, 0, true, QStringLiteral("*#2"), {"12"}},
      {"[list] and [!list]", 0, 0, true, QStringLiteral("[A-D]*[!E]"), {"7", "12", "57", kLongId}},
      {"an open list matches nothing", 0, 0, true, QStringLiteral("ab[c*"), {}},
  };
  // Each case sets the order, the class, the text and the tick, so it does not depend on what the
  // case before it left behind.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    list->OrderCombo()->setCurrentIndex(c.order);
    // setCurrentIndex() does not emit activated(), which Qt sends only for a choice by the user,
    // so the signal is emitted by hand.
    emit list->OrderCombo()->activated(c.order);
    list->ClassCombo()->setCurrentIndex(c.classItem);
    emit list->ClassCombo()->activated(c.classItem);
    list->FilterBox()->setText(c.text);
    // click() toggles the box, so it is used only when the state differs from the wanted one.
    if (list->FilterCheck()->isChecked() != c.filter) list->FilterCheck()->click();
    // Enter applies the text at once; without it a changed text would take effect only after the
    // filter's delay.
    PressKeyOn(list->FilterBox(), Qt::Key_Return);
    EXPECT_EQ(ShownIds(*list), c.ids);
    // The row count includes the header. For a filter without a match one line remains, as max(1,
    // 0) is 1, and its first cell must be blank.
    const int lines = list->Table().rowCount() - 1;
    EXPECT_EQ(lines, std::max<int>(1, static_cast<int>(c.ids.size()))) << "one empty line for none";
    if (c.ids.isEmpty()) {
      EXPECT_EQ(list->Table().Text(1, 0), QString());
    }
  }
}

TEST_F(MultiDayDeskTest, TheFilterFollowsTheTickTheTimerAndEnter) {
  frmMultiDayEntryList* list = OpenList();
  ASSERT_NE(list, nullptr);
  QLineEdit* box = list->FilterBox();
  box->setText(QStringLiteral("hill"));
  // Two seconds are twice the filter's delay, so a timer started by the typing would have run out.
  clock.Advance(2000);
  EXPECT_EQ(ShownIds(*list).size(), 8) << "unticked: typing changes nothing";
  list->FilterCheck()->click();
  EXPECT_EQ(ShownIds(*list), QStringList{"7"}) << "ticking applies the text at once";

  box->setText(QStringLiteral("lund"));
  clock.Advance(999);
  EXPECT_EQ(ShownIds(*list), QStringList{"7"}) << "not yet";
  // Adding a space and taking it away again makes two changes that end in the same text. After the
  // next 999 ms the first typing is 1998 ms old, yet the filter still waits; one more millisecond
  // completes the second since the last change.
  box->setText(QStringLiteral("lund "));
  box->setText(QStringLiteral("lund"));
  clock.Advance(999);
  EXPECT_EQ(ShownIds(*list), QStringList{"7"}) << "each key starts the second again";
  clock.Advance(1);
  EXPECT_EQ(ShownIds(*list), QStringList{"12"});

  box->setText(QStringLiteral("berg"));
  PressKeyOn(box, Qt::Key_Return);
  EXPECT_EQ(ShownIds(*list), QStringList{"57"}) << "Enter applies at once";
  // The delay begun by typing runs out here, after Enter has already applied the text, and must
  // leave the lines as they are.
  clock.Advance(1000);
  EXPECT_EQ(ShownIds(*list), QStringList{"57"});

  // The box selects its text when it gets the focus.
  list->activateWindow();
  // A widget gets the focus only in an active window, so the activation is awaited. The focus then
  // goes to the combo box first, so that moving it to the text box is a real change.
  ASSERT_TRUE(WaitFor([&] { return list->isActiveWindow(); }));
  list->OrderCombo()->setFocus();
  box->setFocus();
  EXPECT_TRUE(WaitFor([&] { return box->selectedText() == QStringLiteral("berg"); }));

  list->OrderCombo()->setCurrentIndex(1);
  emit list->OrderCombo()->activated(1);
  box->setText(QString());
  PressKeyOn(box, Qt::Key_Return);
  list->resize(list->size() + QSize(120, 0));
  SaveWindowScreenshot(*list, QStringLiteral("multiday-entry-list-class-order-filter"));
}

// Node B edits and deletes through the entry dialog; node A's open list
// follows after the multi-day data's refresh, keeping its current line.
TEST_F(MultiDayDeskTest, EditsFromTheOtherNodeReachTheOpenListAndItsLineStays) {
  frmMultiDayEntryList* list = OpenList();
  ASSERT_NE(list, nullptr);
  ModelGrid& grid = *list->Grid();
  SelectLine(grid, 6);
  ASSERT_EQ(list->ShownEntries()[5]->EntryId(), QStringLiteral("57"));

  basClientControl::ShowMultiDayEntryEditWindow(&desk.clientSystem, QStringLiteral("MULTI_ENTRY_57"));
  auto dialogs = Windows<frmMultiDayEntryEdit>("frmMultiDayEntryEdit");
  ASSERT_EQ(dialogs.size(), 1);
  dialogs.first()->PersonalPanel()->EditSwitch()->click();
  dialogs.first()->PersonalPanel()->TextBox(ctlMultiDayPersonalEdit::kClubName1)->setText(
      QStringLiteral("OK Forest"));
  dialogs.first()->OkButton()->click();
  // The wait looks at node A's list, where column 3 is the club. The edit does not move the line,
  // because the list is ordered by id.
  ASSERT_TRUE(WaitFor([&] { return list->Table().Text(6, 3) == QStringLiteral("OK Forest"); }));
  EXPECT_EQ(grid.currentIndex().row(), 6);

  SelectLine(grid, 8);
  basClientControl::ShowMultiDayEntryEditWindow(&desk.clientSystem,
                                                QStringLiteral("MULTI_ENTRY_") + kTenId);
  dialogs = Windows<frmMultiDayEntryEdit>("frmMultiDayEntryEdit");
  // The dialog of entry 57 may still be among the open windows, so no exact number is demanded,
  // and the last in the list is taken as the new one.
  ASSERT_FALSE(dialogs.isEmpty());
  // Deleting asks for a confirmation during the click, so the answer has to be queued beforehand.
  prompt.QueueAnswer(Platform::Prompt::Answer::Ok);
  dialogs.last()->DeleteButton()->click();
  ASSERT_TRUE(WaitFor([&] { return list->ShownEntries().size() == 7; }));
  EXPECT_EQ(grid.currentIndex().row(), 7) << "the last line once the list shrank";
  EXPECT_FALSE(ShownIds(*list).contains(kTenId));
}

TEST_F(MultiDayDeskTest, DoubleClicksOpenADialogEachAndANewConnectionClosesTheList) {
  frmMultiDayEntryList* list = OpenList();
  ASSERT_NE(list, nullptr);
  ModelGrid& grid = *list->Grid();
  DoubleClickWidgetAt(grid.viewport(), LinePoint(grid, 6, 2));
  DoubleClickWidgetAt(grid.viewport(), LinePoint(grid, 6, 2));
  const auto dialogs = Windows<frmMultiDayEntryEdit>("frmMultiDayEntryEdit");
  ASSERT_EQ(dialogs.size(), 2) << "a dialog per double click";
  for (frmMultiDayEntryEdit* dialog : dialogs)
    EXPECT_EQ(dialog->EntryIdLabel()->text(), QStringLiteral("57"));

  // Hillside ends in "side" but does not begin with it, so the pattern finds nothing and only the
  // blank line is left for the double-click.
  list->FilterCheck()->click();
  list->FilterBox()->setText(QStringLiteral("side*"));
  PressKeyOn(list->FilterBox(), Qt::Key_Return);
  DoubleClickWidgetAt(grid.viewport(), LinePoint(grid, 1, 2));
  EXPECT_EQ(Windows<frmMultiDayEntryEdit>("frmMultiDayEntryEdit").size(), 2)
      << "the empty line opens nothing";

  // A QPointer turns null when its window is deleted, so the condition is met whether the list is
  // destroyed or merely hidden.
  QPointer<QWidget> window(list);
  // Only the signal is sent; no connection is made. The list has to close in response to it.
  emit root.clientSystem.Connecting();
  EXPECT_TRUE(WaitFor([&] { return window.isNull() || !window->isVisible(); }));
}

// The totals view in a workspace pane on node A; today's result is entered
// on node B.
class MultiDayTotalViewTest : public MultiDayDeskTest {
 protected:
  void SetUp() override {
    MultiDayDeskTest::SetUp();
    host.emplace();
    host->resize(600, 420);
    ASSERT_TRUE(host->SetView(ovtMultiDayResultView));
    view = qobject_cast<ctlMultiDayRsltLstView*>(host->View());
    ASSERT_NE(view, nullptr);
    // Connected before the client system is handed over, so that the very first fill is counted
    // too.
    QObject::connect(&view->Table(), &QAbstractItemModel::modelReset, [this] { ++fills; });
    host->setClientSystemObject(&root.clientSystem);
    host->show();
  }
  void TearDown() override {
    // The pane goes before the base class takes down the nodes, since it shows the root's data.
    host.reset();
    MultiDayDeskTest::TearDown();
  }
  // The row of the entry of that first name form; 0 when none shows it.
  int RowOf(const QString& name) const {
    // The search starts at 1 to pass over the header; column 2 holds the name.
    for (int row = 1; row < view->Table().rowCount(); ++row)
      if (view->Table().Text(row, 2) == name) return row;
    return 0;
  }
  // For a name that is not shown RowOf gives 0, and the text returned is then that of the header.
  QString Cell(const QString& name, int column) const {
    return view->Table().Text(RowOf(name), column);
  }

  // Optional, so that the pane can be built after the base set-up and destroyed before the base
  // teardown.
  std::optional<ctlView> host;
  ctlMultiDayRsltLstView* view = nullptr;
  // The grid's refills.
  int fills = 0;
};

TEST_F(MultiDayTotalViewTest, OpeningFillsOnceAndTodaysResultsCountAfterRefresh) {
  EXPECT_EQ(fills, 1) << "filled once";
  // The two classes are M21E and W21E. H50 is no multi-day class and is not offered.
  ASSERT_EQ(view->ClassCombo()->count(), 2);
  EXPECT_EQ(view->ClassCombo()->currentText(), QStringLiteral("M21E"));
  EXPECT_NE(RowOf(QStringLiteral("Carl Moss")), 0);
  // Column 4 shows today's start number in brackets, here the 57 stored for D2.
  EXPECT_EQ(Cell(QStringLiteral("Dan Lund"), 4), QStringLiteral("(57)"));

  EXPECT_EQ(Cell(QStringLiteral("Carl Moss"), 0), QStringLiteral("1"));
  EXPECT_EQ(Cell(QStringLiteral("Runner 1"), 4), QString()) << "not running today";

  // Here the change of index is enough to refill the grid, without the activated() signal that the
  // entry list needs.
  view->ClassCombo()->setCurrentIndex(1);
  EXPECT_EQ(fills, 2);
  EXPECT_EQ(Cell(QStringLiteral("Anna Berg"), 0), QStringLiteral("1"));
  // The figure before R is the number of days in the total: 1 while only day 1 counts, and 2 for
  // Carl Moss once today's result is in.
  EXPECT_TRUE(Cell(QStringLiteral("Anna Berg"), 1).contains(QStringLiteral("(1R")))
      << Cell(QStringLiteral("Anna Berg"), 1).toStdString();
  EXPECT_EQ(Cell(QStringLiteral("Anna Berg"), 4), QString()) << "not running today";
  EXPECT_EQ(Cell(QStringLiteral("Eva Zed"), 0),
            OrvikClient2::clsMultiDayResultData::RankToString(-1));

  view->RefreshButton()->click();
  EXPECT_EQ(fills, 3) << "Refresh fills again";

  // Today's result on node B, for Carl Moss running as competitor 105.
  view->ClassCombo()->setCurrentIndex(0);
  // One minute as a fraction of a day. The 52 minutes of today and the 0:45:00 of day 1 add up to
  // 97 minutes, the 1:37:00 expected below.
  constexpr double kMinute = 1.0 / 1440.0;
  Journal(desk).AddGotPrimaryTime(kRunnerOfSeven, QStringLiteral("OK"), 52 * kMinute, 0,
                                  662 * kMinute, 0);
  ASSERT_TRUE(Journal(desk).FlashStock());
  // The view takes in today's result only on a refresh, so each try clicks the button before it
  // reads the cell.
  ASSERT_TRUE(WaitFor([&] {
    view->RefreshButton()->click();
    return Cell(QStringLiteral("Carl Moss"), 1).contains(QStringLiteral("(2R"));
  })) << Cell(QStringLiteral("Carl Moss"), 1).toStdString();
  EXPECT_EQ(Cell(QStringLiteral("Carl Moss"), 0), QStringLiteral("1"));
  EXPECT_EQ(Cell(QStringLiteral("Carl Moss"), 1), QStringLiteral("1:37:00 (2R)"));
  EXPECT_EQ(Cell(QStringLiteral("Carl Moss"), 4), QStringLiteral("(105)"));
  EXPECT_EQ(Cell(QStringLiteral("Dan Lund"), 0), QString()) << "a day fewer than the most: no rank";
  EXPECT_EQ(RowOf(QStringLiteral("Carl Moss")), 1) << "first in the ranking";
  SaveWindowScreenshot(*host, QStringLiteral("multiday-total-view"));
  view->HideTitle();
  SaveWindowScreenshot(*host, QStringLiteral("multiday-total-view-title-hidden"));
}

TEST_F(MultiDayTotalViewTest, ClicksReportTodaysRunnerAndDoubleClicksOpenOnlyOneOfToday) {
  QStringList reported;
  QObject::connect(&*host, &ctlView::ObjectClicked,
                   [&](const QString& objectId) { reported << objectId; });
  ModelGrid& grid = *view->Grid();
  // The reported id is made from today's start number. Dan Lund has 57, so RUNNER_57 is reported
  // although no such competitor runs today; the double-click below is what makes that difference.
  ClickWidgetAt(grid.viewport(), LinePoint(grid, RowOf(QStringLiteral("Dan Lund")), 2));
  ClickWidgetAt(grid.viewport(), LinePoint(grid, RowOf(QStringLiteral("Runner 1")), 2));
  EXPECT_EQ(reported, QStringList{"RUNNER_57"}) << "a row without a start number reports nothing";

  DoubleClickWidgetAt(grid.viewport(), LinePoint(grid, RowOf(QStringLiteral("Dan Lund")), 2));
  EXPECT_TRUE(Windows<QWidget>("frmRunnerInfo").isEmpty()) << "57 does not run today";
  // Carl Moss has start number 105, and RUNNER_105 does run today, so his window opens.
  DoubleClickWidgetAt(grid.viewport(), LinePoint(grid, RowOf(QStringLiteral("Carl Moss")), 2));
  EXPECT_TRUE(WaitFor([&] { return Windows<QWidget>("frmRunnerInfo").size() == 1; }));
}

TEST_F(MultiDayTotalViewTest, TheSecondNameFormShowsWhenChosen) {
  auto* personal = dynamic_cast<OrvikClient2::clsPersonalData*>(
      root.clientSystem.DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Personal));
  ASSERT_NE(personal, nullptr);
  personal->setItemValue(QStringLiteral("RUNNER_NAME_DEFAULT"), QStringLiteral("1"),
                         QStringLiteral("2"));
  // The new name form must have reached the main data before Refresh is clicked, or the view would
  // be filled with the first form again.
  ASSERT_TRUE(WaitFor([&] { return Main(root).RunnerNameDefault() == 2; }));
  view->RefreshButton()->click();
  // RowOf compares the shown name, so the same entry is now found as Daniel Lund and no longer as
  // Dan Lund.
  EXPECT_NE(RowOf(QStringLiteral("Daniel Lund")), 0);
  EXPECT_EQ(RowOf(QStringLiteral("Dan Lund")), 0);
}

// The print window on node A, with the delivered styles and a style of
// another target type beside them, printing to a PDF printer.
class MultiDayPrintTest : public MultiDayDeskTest {
 protected:
  void SetUp() override {
    MultiDayDeskTest::SetUp();
    // The styles are loaded before the defaults are applied, since the defaults work on the style
    // data.
    ASSERT_TRUE(PrintTest::LoadTestStyles(root.clientSystem));
    OrvikClient2::ApplySelectionDefaults(*root.clientSystem.LocalSystemObject()->StyleDataObject(),
                                         *root.clientSystem.DataSystemObject());
    // The name must match that of the one device in the printers list.
    printers.defaultName = QStringLiteral("PDF");
  }
  // Gives an empty text while the file does not exist. simplified() turns line breaks and runs of
  // spaces into single spaces, so a name of two words is found even when it was broken across
  // lines.
  QString PrintedText() const {
    return QFile::exists(pdf) ? PrintTestBooks::PdfPageTexts(pdf).join(u'\n').simplified()
                              : QString();
  }
  static QStringList LogTexts(NetViewsTest::Program& node) {
    QStringList texts;
    for (const auto& line : node.clientSystem.OperationDataObject()->LogList())
      texts << line.Description;
    return texts;
  }

  // These members depend on one another in this order: the printers take the path, and the scope
  // takes the printers. The scope is therefore also the first of them to end.
  QString pdf = folder.filePath(QStringLiteral("printed.pdf"));
  FakePrinterDevices printers{
      {{QStringLiteral("PDF"), Platform::PrinterPaper::kPaperA4, 150, {}, {}}}, pdf};
  Platform::ScopedPrinterDevices printerScope{printers};
};

TEST_F(MultiDayPrintTest, OpensOnceListsTheMultiDayStylesPrintsAndClosesItself) {
  hostA.Dialog().ShowMultiDayPrintWindow();
  auto windows = Windows<frmMultiDayPrint>("frmMultiDayPrint");
  ASSERT_EQ(windows.size(), 1);
  frmMultiDayPrint* window = windows.first();
  ctlExport& panel = *window->Panel();
  EXPECT_TRUE(panel.isVisible()) << "prepared before it is shown";
  EXPECT_EQ(panel.TargetType(), QStringLiteral("multi-day"));
  QStringList styles;
  for (int row = 0; row < panel.StyleList()->count(); ++row)
    styles << panel.StyleList()->item(row)->text();
  EXPECT_EQ(styles, QStringList{QStringLiteral("Multi-day results")}) << "only multi-day styles";
  SaveWindowScreenshot(*window, QStringLiteral("multiday-print-window"));

  window->showMinimized();
  hostA.Dialog().ShowMultiDayPrintWindow();
  // The lists compare pointers, so this demands the very same window and not merely one of its
  // class.
  EXPECT_EQ(Windows<frmMultiDayPrint>("frmMultiDayPrint"), windows) << "brought forward";
  EXPECT_FALSE(window->isMinimized());

  // Counted before the export, so that the line which printing on the root adds to the desk's log
  // can be told from the earlier ones.
  const int deskLogBefore = LogLines(desk);
  // The export closes the window and may delete it, so after the click only this guard is used,
  // and neither window nor panel.
  QPointer<QWidget> guard(window);
  panel.ExportButton()->click();
  EXPECT_TRUE(WaitFor([&] { return guard.isNull() || !guard->isVisible(); })) << "closed itself";
  const QString printed = PrintedText();
  // The words cover the series name, both multi-day classes and one competitor from each: Anna
  // Berg of W21E and Carl Moss of M21E.
  for (const char* shown : {"Spring Week", "M21E", "W21E", "Anna Berg", "Carl Moss"})
    EXPECT_TRUE(printed.contains(QString::fromUtf8(shown))) << shown;
  // The log line comes over the network after the print is done. Only when the count has grown is
  // the last line the one to read.
  EXPECT_TRUE(WaitFor([&] { return LogLines(desk) > deskLogBefore; }));
  EXPECT_TRUE(LogTexts(desk).last().contains(QStringLiteral("Multi-day results")))
      << LogTexts(desk).last().toStdString();
}

TEST_F(MultiDayPrintTest, ANewConnectionClosesTheWindow) {
  hostA.Dialog().ShowMultiDayPrintWindow();
  const auto windows = Windows<frmMultiDayPrint>("frmMultiDayPrint");
  ASSERT_EQ(windows.size(), 1);
  QPointer<QWidget> guard(windows.first());
  // As with the entry list, the signal alone must make the window close.
  emit root.clientSystem.Connecting();
  EXPECT_TRUE(WaitFor([&] { return guard.isNull() || !guard->isVisible(); }));
}

}  // namespace
}  // namespace OrvikClientCtrl2::MultiDayDesk
