/*
 * Exercises the five paged value windows through their boxes, buttons and keys, and compares the
 * result with the records, the list pages and the beep counter. The tests share one pattern: open
 * the event, grow a table to a size that forces the wanted number of pages, open a window, act on
 * it, then confirm or cancel before the next case. Tables of cases hold the typed text next to the
 * expected outcome. The document is not reset between the cases of a test, so their order matters
 * where a case changes records or adds items.
 */
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>

#include "eventmanager/classes/ClassCourseTestSupport.h"
#include "eventmanager/classes/PagedValueTestSupport.h"
#include "support/WindowScreenshot.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikEventManager2::ClassCourseTest {
namespace {

using OrvikClient2::clsManagerClass;
using OrvikClient2::clsManagerCourse;
using TimeLimitBox = frmTimeLimit::TimeLimitKind;

class PagedValueWindowsTest : public PagedValueFixture {
 protected:
  // Goes to the page by the arrows.
  static void GoTo(PagedValueWindow& dialog, int page) {
    while (dialog.CurrentPage() < page) dialog.TurnPage(1);
    while (dialog.CurrentPage() > page) dialog.TurnPage(-1);
  }
  // Surplus boxes on a partly filled page are hidden, not removed, so visibility is what tells how
  // many items the page shows.
  static int ShownRows(const PagedValueWindow& dialog) {
    int rows = 0;
    for (int row = 0; row < dialog.RowsPerPage(); ++row)
      if (dialog.Box(0, row)->isVisible()) ++rows;
    return rows;
  }
  // A header stands above each column of rows. The loop visits as many columns as a full page
  // needs, so a short last page is expected to report fewer: a full page of 45 rows has three, a
  // page with one item has one.
  static int ShownHeaderColumns(const PagedValueWindow& dialog, int kind) {
    int columns = 0;
    for (int column = 0; column * PagedValueWindow::kRowsPerColumn < dialog.RowsPerPage(); ++column)
      if (dialog.Header(kind, column)->isVisible()) ++columns;
    return columns;
  }
  // Types into the box of an item (0-based) on whatever page shows it, and leaves it with Enter.
  static void TypeIntoItem(PagedValueWindow& dialog, int kind, int item, const QString& text) {
    // Pages count from 1 and rows from 0. With 45 rows per page, item 45 is on page 45 / 45 + 1 =
    // 2 in row 45 % 45 = 0.
    GoTo(dialog, item / dialog.RowsPerPage() + 1);
    QLineEdit* box = dialog.Box(kind, item % dialog.RowsPerPage());
    box->setFocus();
    TypeAndEnter(box, text);
  }
};

TEST_F(PagedValueWindowsTest, PagesHoldFortyFiveItemsOrThirtyClassesWithArrowsLabelAndHeaders) {
  Open();
  // The class windows share one table and GrowTo only adds, so the item counts of the class cases
  // must never fall from one case to the next. The same holds for the course cases. A new case has
  // to be placed accordingly, or the ItemCount assertion fails.
  const struct {
    Window window;
    int items;
    int pages;
    int lastPageRows;
    int lastPageHeaderColumns;
  } cases[] = {
      {Window::kTimeLimit, 30, 1, 30, 2},    {Window::kTimeLimit, 31, 2, 1, 1},
      {Window::kPrizeCount, 45, 1, 45, 3},   {Window::kQualifyCount, 45, 1, 45, 3},
      {Window::kPrizeCount, 46, 2, 1, 1},    {Window::kWinningTime, 46, 2, 1, 1},
      {Window::kQualifyCount, 46, 2, 1, 1},  {Window::kCourseLength, 45, 1, 45, 3},
      {Window::kCourseLength, 46, 2, 1, 1},  {Window::kTimeLimit, 60, 2, 30, 2},
      {Window::kQualifyCount, 90, 2, 45, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << WindowName(c.window).toStdString() << " " << c.items);
    GrowTo(c.window, c.items);
    PagedValueWindow& dialog = OpenWindow(c.window);
    ASSERT_EQ(dialog.ItemCount(), c.items);
    EXPECT_EQ(dialog.PageCount(), c.pages);
    EXPECT_FALSE(dialog.LeftButton()->isVisible());
    EXPECT_EQ(dialog.RightButton()->isVisible(), c.pages > 1);
    EXPECT_EQ(dialog.PageLabel()->isVisible(), c.pages > 1);
    if (c.pages > 1) {
      // The fixed total is right only while no case in the table has more than two pages.
      EXPECT_EQ(dialog.PageLabel()->text(), "1 / 2");
    }
    EXPECT_EQ(ShownRows(dialog), std::min(c.items, dialog.RowsPerPage()));
    EXPECT_EQ(dialog.NameLabel(0)->text(), ItemName(c.window, 0));
    if (c.pages > 1) {
      dialog.RightButton()->Click();
      EXPECT_EQ(dialog.CurrentPage(), 2);
      EXPECT_EQ(dialog.PageLabel()->text(), "2 / 2");
      EXPECT_TRUE(dialog.LeftButton()->isVisible());
      // The first row of page 2 continues where page 1 stopped: with 45 rows per page it is item
      // 45, counted from 0.
      EXPECT_EQ(dialog.NameLabel(0)->text(), ItemName(c.window, dialog.RowsPerPage()));
    }
    // From here on the dialog is on its last page in every case, since a single page is both first
    // and last.
    EXPECT_FALSE(dialog.RightButton()->isVisible()) << "no arrow past the last page";
    EXPECT_EQ(ShownRows(dialog), c.lastPageRows);
    for (int kind = 0; kind < KindCount(c.window); ++kind)
      EXPECT_EQ(ShownHeaderColumns(dialog, kind), c.lastPageHeaderColumns);
    dialog.CancelButton()->click();
  }
}

// What a box shows when it is left with Enter; an empty `shown` is refused
// with the beep, the text kept and the focus in the box.
TEST_F(PagedValueWindowsTest, ABoxConvertsWhatItAcceptsAndRefusesTheRestWithTheBeep) {
  Open();
  // Time rows mark the borders between readings of a plain number. 9.4 rounds to 9 and means
  // hours, 9.5 rounds to 10 and means minutes, 300 is still minutes, and 301 is read as 3:01. A
  // result of 24 hours or more is refused, as 2400 and 25:00 show. The count rows probe the
  // integer range: 2147483648 is one more than a signed 32-bit integer can hold.
  const struct {
    Window window;
    int kind;
    QString typed;
    QString shown;
  } cases[] = {
      {Window::kTimeLimit, TimeLimitBox::kLimitTime, "2", "2:00:00"},
      {Window::kTimeLimit, TimeLimitBox::kLimitTime, "9.4", "9:00:00"},
      {Window::kTimeLimit, TimeLimitBox::kLimitTime, "9.5", "0:10:00"},
      {Window::kTimeLimit, TimeLimitBox::kLimitTime, "10", "0:10:00"},
      {Window::kTimeLimit, TimeLimitBox::kLimitTime, "300", "5:00:00"},
      {Window::kTimeLimit, TimeLimitBox::kLimitTime, "301", "3:01:00"},
      {Window::kTimeLimit, TimeLimitBox::kLimitTime, "1230", "12:30:00"},
      {Window::kTimeLimit, TimeLimitBox::kLimitTime, "1:15", "1:15:00"},
      {Window::kTimeLimit, TimeLimitBox::kLimitTime, "0", "0:00:00"},
      {Window::kTimeLimit, TimeLimitBox::kLimitTime, "2400", ""},
      {Window::kTimeLimit, TimeLimitBox::kLimitTime, "25:00", ""},
      {Window::kTimeLimit, TimeLimitBox::kLimitTime, "99999999999", ""},
      {Window::kTimeLimit, TimeLimitBox::kLimitTime, "soon", ""},
      {Window::kTimeLimit, TimeLimitBox::kLimitTime, "-2", ""},
      {Window::kTimeLimit, TimeLimitBox::kFinishLimit, "2", "2:00:00"},
      {Window::kTimeLimit, TimeLimitBox::kFinishLimit, "12.30", "12:30:00"},
      {Window::kTimeLimit, TimeLimitBox::kFinishLimit, "1815", "18:15:00"},
      {Window::kTimeLimit, TimeLimitBox::kFinishLimit, "2400", ""},
      {Window::kWinningTime, 0, "90", "1:30:00"},
      {Window::kWinningTime, 0, "1230", "12:30:00"},
      {Window::kWinningTime, 0, "fast", ""},
      {Window::kCourseLength, 0, "1234.5", "1234.5"},
      {Window::kCourseLength, 1, "85", "85"},
      {Window::kCourseLength, 0, "99999999999", ""},
      {Window::kCourseLength, 1, "steep", ""},
      {Window::kQualifyCount, 0, "2.5", "2.5"},
      {Window::kQualifyCount, 0, "-2", "-2"},
      {Window::kQualifyCount, 0, "4294967296", ""},
      {Window::kQualifyCount, 0, "all", ""},
      {Window::kPrizeCount, 0, "-2", "-2"},
      {Window::kPrizeCount, 0, "", ""},
      {Window::kPrizeCount, 0, "2147483648", ""},
      {Window::kPrizeCount, 0, "three", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << WindowName(c.window).toStdString() << " " << c.kind << " "
                                    << c.typed.toStdString());
    PagedValueWindow& dialog = OpenWindow(c.window);
    QLineEdit* box = dialog.Box(c.kind, 0);
    box->setFocus();
    // The beep counter runs on through all cases, so only the difference counts.
    const int before = beeps.count;
    TypeAndEnter(box, c.typed);
    // An empty expectation has two meanings. With text typed it stands for a refusal, but an
    // emptied box is accepted and simply stays empty.
    const bool accepted = !c.shown.isEmpty() || c.typed.isEmpty();
    EXPECT_EQ(beeps.count, before + (accepted ? 0 : 1));
    EXPECT_EQ(box->text(), accepted ? c.shown : c.typed);
    // Enter moves an accepted box on to the same kind in the next row, so the table needs at least
    // two items here.
    EXPECT_EQ(dialog.focusWidget(), accepted ? dialog.Box(c.kind, 1) : box);
    // Cancel drops the text, even a refused one, so the next case starts from the records again.
    dialog.CancelButton()->click();
  }
}

// What OK writes, also for items on a page not on show, and what the dialog
// shows when it opens again. Each case types into the first and the last of
// 46 items, the last on page 2, and goes back to page 1 before OK.
TEST_F(PagedValueWindowsTest, OkWritesEveryItemOnEveryPageAndEmptiedBoxesWriteTheirNoValue) {
  Open();
  GrowTo(Window::kPrizeCount, 46);
  GrowTo(Window::kCourseLength, 46);
  using ClassRead = double (*)(const clsManagerClass&);
  using CourseRead = double (*)(const clsManagerCourse&);
  // Lambdas without captures convert to plain function pointers, which lets the case table hold
  // them. Counts and lengths are widened to double so that one comparison serves all fields.
  const ClassRead limit = [](const clsManagerClass& r) { return r.LimitTime(); };
  const ClassRead finish = [](const clsManagerClass& r) { return r.FinishTimeLimit(); };
  const ClassRead winning = [](const clsManagerClass& r) { return r.WinningTime(); };
  const ClassRead prize = [](const clsManagerClass& r) { return double(r.PrizeCount()); };
  const ClassRead qualify = [](const clsManagerClass& r) { return double(r.QualifyCount()); };
  const CourseRead length = [](const clsManagerCourse& r) { return double(r.CourseLength()); };
  const CourseRead climb = [](const clsManagerCourse& r) { return double(r.CourseClimb()); };
  // Exactly one of the two readers is set in a case, matching the table its window edits. Times
  // are in days, so 90 minutes is 1.5 / 24. An emptied time limit writes 10 days while a typed 0
  // writes 0, so the two stay distinct. Halves go to the even neighbour: 2.5 is written as 2 and
  // 3.5 as 4, and likewise 1234.5 as 1234 and 1235.5 as 1236.
  const struct {
    Window window;
    int kind;
    QString typed;
    ClassRead classRead;
    CourseRead courseRead;
    double written;
    QString reopened;
  } cases[] = {
      {Window::kTimeLimit, TimeLimitBox::kLimitTime, "90", limit, nullptr, 1.5 / 24, "1:30:00"},
      {Window::kTimeLimit, TimeLimitBox::kLimitTime, "", limit, nullptr, 10.0, ""},
      {Window::kTimeLimit, TimeLimitBox::kLimitTime, "0", limit, nullptr, 0.0, "0:00:00"},
      {Window::kTimeLimit, TimeLimitBox::kFinishLimit, "1815", finish, nullptr, 18.25 / 24, "18:15:00"},
      {Window::kTimeLimit, TimeLimitBox::kFinishLimit, "", finish, nullptr, 10.0, ""},
      {Window::kWinningTime, 0, "90", winning, nullptr, 1.5 / 24, "1:30:00"},
      {Window::kWinningTime, 0, "", winning, nullptr, 0.0, ""},
      {Window::kPrizeCount, 0, "-2", prize, nullptr, -2, "-2"},
      {Window::kPrizeCount, 0, "0", prize, nullptr, 0, "0"},
      {Window::kPrizeCount, 0, "１２", prize, nullptr, 12, "12"},
      {Window::kPrizeCount, 0, "", prize, nullptr, 0, "0"},
      {Window::kQualifyCount, 0, "2.5", qualify, nullptr, 2, "2"},
      {Window::kQualifyCount, 0, "3.5", qualify, nullptr, 4, "4"},
      {Window::kQualifyCount, 0, "0", qualify, nullptr, 0, ""},
      {Window::kQualifyCount, 0, "", qualify, nullptr, 0, ""},
      {Window::kCourseLength, 0, "1234.5", nullptr, length, 1234, "1234"},
      {Window::kCourseLength, 0, "1235.5", nullptr, length, 1236, "1236"},
      {Window::kCourseLength, 0, "-5", nullptr, length, -5, ""},
      {Window::kCourseLength, 1, "85", nullptr, climb, 85, "85"},
      {Window::kCourseLength, 1, "", nullptr, climb, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << WindowName(c.window).toStdString() << " " << c.kind << " "
                                    << c.typed.toStdString());
    PagedValueWindow& dialog = OpenWindow(c.window);
    // Item 45 is the 46th. It is row 0 of page 2 where a page holds 45 items, and row 15 of page 2
    // in the time limit window with its 30.
    const int last = dialog.ItemCount() - 1;
    TypeIntoItem(dialog, c.kind, 0, c.typed);
    TypeIntoItem(dialog, c.kind, last, c.typed);
    // Puts the last item off the screen, so OK has to take its value from what the dialog kept and
    // not from a visible box.
    GoTo(dialog, 1);
    ASSERT_TRUE(dialog.Confirm());
    for (int item : {0, last}) {
      const double written = c.classRead ? c.classRead(*Document().ClassTable().Item(item + 1))
                                         : c.courseRead(*Document().CourseTable().Item(item + 1));
      // The tolerance is in days for the times, which is less than a tenth of a millisecond.
      EXPECT_NEAR(written, c.written, 1e-9) << item;
    }
    EXPECT_TRUE(window->ApplyButton()->isEnabled()) << "the main window shows the event modified";
    PagedValueWindow& again = OpenWindow(c.window);
    // The reopened box shows what the record holds, not what was typed: 2.5 comes back as 2. Some
    // stored values show as an empty box, such as a qualifying count of 0 or a length of -5, while
    // a prize count of 0 shows as 0.
    EXPECT_EQ(again.Box(c.kind, 0)->text(), c.reopened);
    again.CancelButton()->click();
  }
  // Both grid checks depend on the last cases that touched the first class and the first course.
  // The final case empties the climb, hence the empty cell.
  EXPECT_EQ(ClassPage().Grid()->Text(1, 5), "-") << "the class page redrew";
  EXPECT_EQ(CoursePage().Grid()->Text(1, 2), "") << "the course page redrew";
}

TEST_F(PagedValueWindowsTest, CancelAndTheCloseBoxLeaveEveryRecordAsItWas) {
  Open();
  GrowTo(Window::kPrizeCount, 100);
  GrowTo(Window::kCourseLength, 100);
  // Saving after the tables have grown clears the modified state, so an enabled button at the end
  // could only come from the windows.
  window->ApplyButton()->click();
  ASSERT_FALSE(window->ApplyButton()->isEnabled());
  const QStringList before = TablesDump();
  for (Window kind : kAllWindows)
    for (bool closeBox : {false, true}) {
      SCOPED_TRACE(testing::Message() << WindowName(kind).toStdString() << " " << closeBox);
      PagedValueWindow& dialog = OpenWindow(kind);
      // The items lie on different pages. With 30 rows per page, items 0, 50 and 99 are on pages
      // 1, 2 and 4, and with 45 rows on pages 1, 2 and 3. The text 3 is valid in every window, so
      // no box refuses to be left.
      for (int item : {0, 50, dialog.ItemCount() - 1})
        for (int box = 0; box < KindCount(kind); ++box) TypeIntoItem(dialog, box, item, QStringLiteral("3"));
      // The cast gives null for the other windows. The answer is queued only for the time limit
      // window, which asks for it, so none is left over for a later prompt.
      if (auto* limits = qobject_cast<frmTimeLimit*>(&dialog)) {
        prompt.QueueText(QStringLiteral("90"));
        limits->LimitTimeButton()->click();
      }
      if (closeBox)
        dialog.close();
      else
        dialog.CancelButton()->click();
      EXPECT_TRUE(Opened(kind).isEmpty());
    }
  // Compared once after all windows and both ways of closing, so a write by any of them shows up
  // here.
  EXPECT_EQ(TablesDump(), before);
  EXPECT_FALSE(window->ApplyButton()->isEnabled());
}

TEST_F(PagedValueWindowsTest, BulkCommandsFillEveryClassOnEveryPageAndReachTheRecordsOnlyOnOk) {
  Open();
  // 61 classes make three pages of 30, 30 and 1, so a fill that reached only the page on show
  // would be noticed.
  GrowTo(Window::kTimeLimit, 61);
  const QStringList before = TablesDump();
  auto& dialog = static_cast<frmTimeLimit&>(OpenWindow(Window::kTimeLimit));
  // One dialog stays open for all cases and keeps what they fill in. The answers that must change
  // nothing come first, and the last two leave the values that OK writes at the end. No answer at
  // all means the prompt was cancelled; like an empty answer it passes without a beep, whereas an
  // unusable text beeps.
  const struct {
    int kind;
    std::optional<QString> answer;
    QString filled;  // empty: every box as it was
    bool beep;
  } cases[] = {
      {TimeLimitBox::kLimitTime, QString(), "", false},
      {TimeLimitBox::kLimitTime, std::nullopt, "", false},
      {TimeLimitBox::kLimitTime, QStringLiteral("2400"), "", true},
      {TimeLimitBox::kFinishLimit, QStringLiteral("noon"), "", true},
      {TimeLimitBox::kLimitTime, QStringLiteral("90"), "1:30:00", false},
      {TimeLimitBox::kFinishLimit, QStringLiteral("1815"), "18:15:00", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << c.answer.value_or("(cancel)").toStdString());
    QStringList was;
    // Value addresses an item on any page, while Box reaches only rows of the current page. The
    // snapshot is taken anew in each case because earlier fills remain.
    for (int item = 0; item < dialog.ItemCount(); ++item) was << dialog.Value(c.kind, item);
    const int beepsBefore = beeps.count;
    prompt.QueueText(c.answer);
    (c.kind == TimeLimitBox::kLimitTime ? dialog.LimitTimeButton() : dialog.FinishLimitButton())->click();
    EXPECT_EQ(beeps.count, beepsBefore + (c.beep ? 1 : 0));
    for (int item = 0; item < dialog.ItemCount(); ++item)
      EXPECT_EQ(dialog.Value(c.kind, item), c.filled.isEmpty() ? was[item] : c.filled) << item;
    EXPECT_EQ(dialog.Box(c.kind, 0)->text(), c.filled.isEmpty() ? was[0] : c.filled) << "page redrawn";
    // The bulk buttons work on the dialog's own values only. The records must stay as they were
    // until Confirm.
    EXPECT_EQ(TablesDump(), before) << "nothing before OK";
  }
  // Page 3 holds the single item 60, which was not on show during the fills.
  GoTo(dialog, 3);
  EXPECT_EQ(dialog.Box(TimeLimitBox::kLimitTime, 0)->text(), "1:30:00");
  GoTo(dialog, 1);
  Shoot(dialog, QStringLiteral("frmTimeLimit_bulk"));
  // Collects the percentage settings, which the window does not edit but which sit in the same
  // records as the limits it writes.
  const auto percents = [this] {
    QStringList kept;
    for (const auto& record : Document().ClassTable())
      kept << QStringLiteral("%1/%2/%3")
                  .arg(record->LimitPercent())
                  .arg(static_cast<int>(record->LimitRoundType()))
                  .arg(record->LimitRoundUnit());
    return kept;
  };
  const QStringList percentsBefore = percents();
  ASSERT_TRUE(dialog.Confirm());
  for (const auto& record : Document().ClassTable()) {
    EXPECT_NEAR(record->LimitTime(), 1.5 / 24, 1e-9) << record->ClassName().toStdString();
    EXPECT_NEAR(record->FinishTimeLimit(), 18.25 / 24, 1e-9) << record->ClassName().toStdString();
  }
  EXPECT_EQ(percents(), percentsBefore);
  // Grid rows count from 1 here, so row 61 is the last class.
  EXPECT_EQ(ClassPage().Grid()->Text(61, 3), "1:30:00");
}

// Enter and Down check the box and move to the same box of the next row,
// Up to the row above; both turn the page at its ends and stay at the ends
// of the list; a refused box stays.
TEST_F(PagedValueWindowsTest, TheArrowKeysAndEnterWalkTheRowsAndTurnThePages) {
  Open();
  GrowTo(Window::kQualifyCount, 46);
  GrowTo(Window::kCourseLength, 46);
  // The first three numbers place the focus, the key is sent, and the last three tell where the
  // focus must be afterwards.
  struct Step {
    int page;
    int kind;
    int row;
    Qt::Key key;
    int toPage;
    int toKind;
    int toRow;
  };
  // Turning a page by key lands on the first box of the row, whichever box was left: Down in the
  // climb of row 44 leads to the length of row 0 on page 2. Within a page, and at the ends of the
  // list, the kind is kept. With 46 classes the time limit window has 16 on page 2, so row 15 is
  // the end of the list.
  const struct {
    Window window;
    std::vector<Step> steps;
  } cases[] = {
      {Window::kQualifyCount,
       {{1, 0, 0, Qt::Key_Down, 1, 0, 1},
        {1, 0, 14, Qt::Key_Return, 1, 0, 15},
        {1, 0, 15, Qt::Key_Up, 1, 0, 14},
        {1, 0, 44, Qt::Key_Enter, 2, 0, 0},
        {2, 0, 0, Qt::Key_Down, 2, 0, 0},
        {2, 0, 0, Qt::Key_Up, 1, 0, 44},
        {1, 0, 0, Qt::Key_Up, 1, 0, 0}}},
      {Window::kTimeLimit,
       {{1, TimeLimitBox::kFinishLimit, 14, Qt::Key_Down, 1, TimeLimitBox::kFinishLimit, 15},
        {1, TimeLimitBox::kFinishLimit, 29, Qt::Key_Return, 2, TimeLimitBox::kLimitTime, 0},
        {2, TimeLimitBox::kFinishLimit, 15, Qt::Key_Down, 2, TimeLimitBox::kFinishLimit, 15},
        {2, TimeLimitBox::kFinishLimit, 0, Qt::Key_Up, 1, TimeLimitBox::kLimitTime, 29},
        {1, TimeLimitBox::kFinishLimit, 5, Qt::Key_Up, 1, TimeLimitBox::kFinishLimit, 4}}},
      {Window::kCourseLength,
       {{1, 1, 3, Qt::Key_Down, 1, 1, 4},
        {1, 1, 44, Qt::Key_Down, 2, 0, 0},
        {2, 1, 0, Qt::Key_Up, 1, 0, 44}}},
  };
  for (const auto& c : cases) {
    PagedValueWindow& dialog = OpenWindow(c.window);
    for (const Step& step : c.steps) {
      SCOPED_TRACE(testing::Message() << WindowName(c.window).toStdString() << " page " << step.page << " box "
                                      << step.kind << " row " << step.row << " key " << step.key);
      GoTo(dialog, step.page);
      QLineEdit* from = dialog.Box(step.kind, step.row);
      from->setFocus();
      // The event goes straight to the box and is handled before sendEvent returns, so page and
      // focus can be checked at once.
      QKeyEvent press(QEvent::KeyPress, step.key, Qt::NoModifier);
      EXPECT_TRUE(QApplication::sendEvent(from, &press)) << "the key is swallowed";
      EXPECT_EQ(dialog.CurrentPage(), step.toPage);
      EXPECT_EQ(dialog.focusWidget(), dialog.Box(step.toKind, step.toRow));
    }
    // A refused box keeps the focus on every key, and on a page arrow.
    GoTo(dialog, 1);
    // Rows 20 and 21 exist on page 1 of each window in the table, and x is not a number in any of
    // them.
    QLineEdit* refused = dialog.Box(0, 20);
    refused->setFocus();
    refused->setText(QStringLiteral("x"));
    const int before = beeps.count;
    dialog.Box(0, 21)->setFocus();
    // Lets queued events run before the focus is checked.
    QApplication::processEvents();
    EXPECT_EQ(dialog.focusWidget(), refused) << "leaving the box checks it too";
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Return}) {
      QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
      QApplication::sendEvent(refused, &press);
    }
    dialog.TurnPage(1);
    EXPECT_EQ(dialog.CurrentPage(), 1);
    EXPECT_EQ(dialog.focusWidget(), refused);
    // Five refusals: one for moving the focus away, three for the keys and one for the page turn.
    // Confirm then adds the sixth.
    EXPECT_EQ(beeps.count, before + 5);
    EXPECT_FALSE(dialog.Confirm()) << "OK checks the box in use";
    EXPECT_EQ(beeps.count, before + 6);
    // An empty box is acceptable, so nothing is left to refuse when the window is cancelled.
    refused->clear();
    dialog.CancelButton()->click();
  }
}

// The course length and time limit windows tab along the rows (both boxes
// of a row first); the one-box windows down the rows.
TEST_F(PagedValueWindowsTest, TheTabOrderRunsAlongTheRows) {
  Open();
  for (Window kind : kAllWindows) {
    SCOPED_TRACE(WindowName(kind).toStdString());
    PagedValueWindow& dialog = OpenWindow(kind);
    // Three rows are enough to tell the two directions apart. With two kinds the expected order is
    // both boxes of row 0, then both of row 1, then both of row 2.
    QList<QWidget*> expected;
    for (int row = 0; row < 3; ++row)
      for (int box = 0; box < KindCount(kind); ++box) expected << dialog.Box(box, row);
    QList<QWidget*> chain{dialog.Box(0, 0)};
    while (chain.size() < expected.size()) {
      // The focus chain also holds widgets other than line edits, and these are skipped. The chain
      // is circular, so the search ends at the latest back at the box it started from.
      QWidget* next = chain.last()->nextInFocusChain();
      while (!qobject_cast<QLineEdit*>(next)) next = next->nextInFocusChain();
      chain << next;
    }
    EXPECT_EQ(chain, expected);
    dialog.CancelButton()->click();
  }
}

// A class or course added, deleted or moved on the pages while a window is
// open: OK writes each value to the record it was read from, leaves a record
// that has left the table and one that came after, and writes nothing else.
TEST_F(PagedValueWindowsTest, OkWritesToTheRecordsItReadWhenTheTableChangedMeanwhile) {
  Open();
  // The question is answered from the queue, so the Yes has to be there before the button is
  // clicked.
  const auto deleteRow = [this](ManagerListPage& page, int row) {
    page.SelectRecord(row);
    prompt.QueueAnswer(Prompt::Answer::Yes);
    page.DeleteButton()->click();
  };
  const auto addNew = [this](ManagerListPage& page, const QString& name) {
    prompt.QueueText(name);
    page.NewButton()->click();
  };
  // Reorders the table through the sort window, whose text lists the class names one per line. The
  // records stay the same and only their positions change, so writing by position would hit the
  // wrong ones.
  const auto reverseClasses = [this] {
    ClassPage().SortButton()->click();
    frmSort& sort = *Owned<frmSort>().last();
    QStringList reversed = ClassNames();
    std::reverse(reversed.begin(), reversed.end());
    sort.SortText()->setPlainText(reversed.join(QStringLiteral("\r\n")));
    sort.OkButton()->click();
  };
  // The expected text is the number as QString prints it, with six significant digits: 60 minutes
  // is 1/24 of a day, shown as 0.0416667, and 45 minutes is 0.03125. The changes add up over the
  // cases, as the document is not reset.
  const struct {
    Window window;
    QString typed;
    QString written;
    std::function<void()> change;
  } cases[] = {
      {Window::kPrizeCount, "7", "7", [&] { deleteRow(ClassPage(), 1); addNew(ClassPage(), "X1"); }},
      {Window::kQualifyCount, "5", "5", reverseClasses},
      {Window::kWinningTime, "60", "0.0416667", [&] { deleteRow(ClassPage(), 3); reverseClasses(); }},
      {Window::kTimeLimit, "45", "0.03125", [&] { addNew(ClassPage(), "X2"); deleteRow(ClassPage(), 1); }},
      {Window::kCourseLength, "3100", "3100", [&] { deleteRow(CoursePage(), 2); addNew(CoursePage(), "X3"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WindowName(c.window).toStdString());
    PagedValueWindow& dialog = OpenWindow(c.window);
    // The compile-time branch is needed because courses lack the class getters and classes lack
    // the course ones; an ordinary if would not compile for either. The default case stands for
    // the time limit.
    const auto valueOf = [&c](const auto& record) {
      if constexpr (std::is_same_v<std::decay_t<decltype(record)>, clsManagerCourse>) {
        return QString::number(record.CourseLength());
      } else {
        switch (c.window) {
          case Window::kPrizeCount: return QString::number(record.PrizeCount());
          case Window::kQualifyCount: return QString::number(record.QualifyCount());
          case Window::kWinningTime: return QString::number(record.WinningTime());
          default: return QString::number(record.LimitTime());
        }
      }
    };
    // Takes a function that returns the table, not the table itself, so that each loop looks at
    // the present state after the change. A failed ASSERT inside ends only this lambda, and the
    // outer loop goes on to the next case.
    const auto run = [&](auto tableOf) {
      using Record = typename std::decay_t<decltype(*tableOf().begin())>::element_type;
      // Shared ownership keeps a deleted record alive, so its value can still be read. It also
      // prevents a new record from getting the same address and being taken for an old one.
      std::vector<std::shared_ptr<Record>> read;
      std::map<const Record*, QString> before;
      for (const auto& record : tableOf()) {
        read.push_back(record);
        before[record.get()] = valueOf(*record);
      }
      const auto wasRead = [&read](const Record* record) {
        return std::any_of(read.begin(), read.end(), [record](const auto& r) { return r.get() == record; });
      };
      for (int item = 0; item < dialog.ItemCount(); ++item) TypeIntoItem(dialog, 0, item, c.typed);
      c.change();
      // Adds only records that appeared since the dialog opened. Those already in the map keep the
      // value noted before any typing.
      for (const auto& record : tableOf()) before.try_emplace(record.get(), valueOf(*record));
      ASSERT_TRUE(dialog.Confirm());
      int written = 0;
      for (const auto& record : tableOf()) {
        const bool read = wasRead(record.get());
        written += read ? 1 : 0;
        // A record the dialog read must hold the typed value wherever it now stands; one that came
        // later must hold what it had before OK.
        EXPECT_EQ(valueOf(*record), read ? c.written : before[record.get()]) << record.get();
      }
      // Guards against a pass without evidence, in case none of the records read were still in the
      // table.
      EXPECT_GT(written, 0);
      for (const auto& record : read) {
        bool held = false;
        // Compares addresses, since neither position nor name is what identifies a record here.
        for (const auto& now : tableOf()) held = held || now.get() == record.get();
        if (!held) {
          EXPECT_EQ(valueOf(*record), before[record.get()]) << "a record that left the table";
        }
      }
    };
    // The return types are written out because a lambda would otherwise return the table by value,
    // and each call would give a copy.
    if (OnCourses(c.window))
      run([this]() -> CourseTableType& { return Document().CourseTable(); });
    else
      run([this]() -> ClassTableType& { return Document().ClassTable(); });
  }
}

TEST_F(PagedValueWindowsTest, EachWindowIsOpenOnceAndASecondClickRestoresItWithItsInput) {
  Open();
  for (Window kind : kAllWindows) {
    SCOPED_TRACE(WindowName(kind).toStdString());
    PagedValueWindow& dialog = OpenWindow(kind);
    // The text is set without Enter, so it is neither checked nor converted. A time box that had
    // been left would show 0:42:00 instead of 42.
    dialog.Box(0, 1)->setText(QStringLiteral("42"));
    dialog.showMinimized();
    ASSERT_TRUE(dialog.isMinimized());
    PagedValueWindow& again = OpenWindow(kind);
    // The same address proves that the second click brought back the existing dialog rather than
    // building another.
    EXPECT_EQ(&again, &dialog);
    EXPECT_FALSE(dialog.isMinimized());
    EXPECT_EQ(dialog.Box(0, 1)->text(), "42");
    // Value gives the current text of a box on show, even one not yet left.
    EXPECT_EQ(dialog.Value(0, 1), "42");
    dialog.CancelButton()->click();
  }
  // The winning times need a course; the button stays enabled with the classes.
  Document().setCourseTable({});
  Document().NoticeCourseDataChanged();
  QPushButton* winning = ClassPage().WholeButton(ctlSingleEventClass::kWholeWinningTime);
  EXPECT_TRUE(winning->isEnabled());
  // Clicked directly and not through OpenWindow, which expects a window to appear. Without courses
  // the click must open nothing, although the button is enabled.
  winning->click();
  EXPECT_TRUE(Opened(Window::kWinningTime).isEmpty());
  EXPECT_FALSE(CoursePage().WholeButton(ctlSingleEventCourse::kWholeCourseLength)->isEnabled());
}

TEST_F(PagedValueWindowsTest, ScreenshotsOfEachWindowOnItsTwoPages) {
  Open();
  // 50 items give two pages in each window: 30 and 20 for the time limits, 45 and 5 for the
  // others.
  GrowTo(Window::kQualifyCount, 50);
  GrowTo(Window::kCourseLength, 50);
  for (Window kind : kAllWindows) {
    PagedValueWindow& dialog = OpenWindow(kind);
    // The text is put in as the box would show it after conversion, since setting it directly
    // skips that step.
    dialog.Box(0, 2)->setText(kind == Window::kWinningTime || kind == Window::kTimeLimit ? QStringLiteral("12:30:00")
                                                                                      : QStringLiteral("1250"));
    Shoot(dialog, WindowName(kind) + QStringLiteral("_page1"));
    dialog.TurnPage(1);
    Shoot(dialog, WindowName(kind) + QStringLiteral("_page2"));
    dialog.CancelButton()->click();
  }
}

}  // namespace
}  // namespace OrvikEventManager2::ClassCourseTest
