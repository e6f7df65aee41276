/*
 * Drives two bulk windows of the score page, the whole late penalty and the time limits, through
 * their real widgets: text goes into the boxes, a key press or click follows, and the checks read
 * the widgets and the document. The penalty window is built on its own and answers by a signal
 * whose values the fixture collects. The time limits window is opened from a loaded event instead,
 * because its OK writes score records. Prompt answers are queued before the click that asks for
 * them, and beeps are compared with a count taken just before the input.
 */
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "client/data/clsManagerClass.h"
#include "common/frmTwips.h"
#include "eventmanager/classes/ScoreTestSupport.h"
#include "eventmanager/classes/frmScoreTimeLimit.h"
#include "eventmanager/classes/frmWholeLatePenalty.h"
#include "support/InstalledLanguage.h"
#include "support/WindowScreenshot.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikEventManager2::ScoreTest {
namespace {

using Common::frmTwips::ToPixels;
using Limits = frmScoreTimeLimit;

// sendEvent delivers straight to the target and returns after the handlers have run, so the caller
// can check the result on the next line and the window need not be active. Only the press is sent,
// no release.
void Press(QWidget* target, Qt::Key key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
}

// The late penalty window alone: it touches no data.
class LatePenaltyWindowTest : public EventManagerTest::EventManagerFixture {
 protected:
  LatePenaltyWindowTest() {
    // The signal carries the points first and the seconds second, the reverse of the $1, $2
    // numbering in the sentence; the collected pairs keep the signal's order.
    QObject::connect(&window, &frmWholeLatePenalty::Selected, [this](float points, int32_t seconds) {
      reported << std::pair{points, seconds};
    });
  }
  frmWholeLatePenalty window;
  QList<std::pair<float, int32_t>> reported;
};

// The boxes stand where the sentence has its placeholders, the first of the
// line first in the tab order; a missing placeholder puts its box at the end.
TEST_F(LatePenaltyWindowTest, TheLineFollowsThePlaceholdersOfTheSentence) {
  // $1 is the seconds box and $2 the points box. In "$2 pt off every $1 s" nothing stands before
  // $2, so there is no leading label and the points box comes first; the " s" after $1 needs the
  // trailing label.
  const struct {
    QString sentence;
    bool secondsFirst;
    bool leadingLabel;
    bool trailingLabel;
  } cases[] = {
      {"$2 pt off every $1 s", false, false, true},
      {"Every $1 s costs $2", true, true, false},
      {"$1$2", true, false, false},
      {"Take $2 points", false, true, false},  // no "$1": the seconds box ends the line
      {"No placeholder", true, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sentence.toStdString());
    window.LayOutLine(c.sentence);
    QLineEdit* first = c.secondsFirst ? window.SecondBox() : window.PointBox();
    QLineEdit* second = c.secondsFirst ? window.PointBox() : window.SecondBox();
    EXPECT_LT(first->geometry().right(), second->x());
    EXPECT_EQ(first->nextInFocusChain(), second);
    // Labels 0, 1 and 2 stand before, between and after the two boxes. The test never opens the
    // window, so isVisible would be false for all of them; isHidden tells which ones were hidden
    // on purpose.
    EXPECT_EQ(window.CaptionLabel(0)->isHidden(), !c.leadingLabel);
    EXPECT_EQ(window.CaptionLabel(2)->isHidden(), !c.trailingLabel);
    EXPECT_FALSE(window.CaptionLabel(1)->isHidden());
    if (!c.leadingLabel) {
      // Without a leading label the first box itself starts the line, at the fixed left margin of
      // 360 twips.
      EXPECT_EQ(first->x(), ToPixels(360));
    }
    else EXPECT_LT(window.CaptionLabel(0)->geometry().right(), first->x());
    // Equality is allowed because "$1$2" leaves the middle label without text, and it may then
    // start where the second box does.
    EXPECT_LE(window.CaptionLabel(1)->x(), second->x());
  }
}

TEST_F(LatePenaltyWindowTest, OkReportsOnlyTwoValuesAboveZeroAndEnterAndEscapeAnswer) {
  // Seconds become a whole number with halves going to the even neighbour: 60.5 and 59.5 both give
  // 60. Points keep their fraction, so 0.5 is reported as 0.5. An empty, zero, negative or
  // non-numeric value in either box blocks the report.
  const struct {
    QString seconds;
    QString points;
    bool reported;
    int32_t shownSeconds;
    float shownPoints;
  } cases[] = {
      {"30", "0.5", true, 30, 0.5F}, {"60.5", "1", true, 60, 1},  {"59.5", "2", true, 60, 2},
      {"", "1", false, 0, 0},        {"60", "0", false, 0, 0},    {"-60", "1", false, 0, 0},
      {"60", "-1", false, 0, 0},     {"abc", "1", false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds.toStdString() + " / " + c.points.toStdString());
    // A refused case leaves the window open and an accepted one closes it, so each case opens it
    // afresh and drops the earlier report.
    window.Open();
    reported.clear();
    window.SecondBox()->setText(c.seconds);
    window.PointBox()->setText(c.points);
    Press(window.PointBox(), Qt::Key_Return);
    EXPECT_EQ(window.isVisible(), !c.reported);
    // Must stop the test on a mismatch, as reported[0] below needs an entry.
    ASSERT_EQ(reported.size(), c.reported ? 1 : 0);
    if (c.reported) {
      EXPECT_EQ(reported[0], (std::pair{c.shownPoints, c.shownSeconds}));
    }
  }
  // The last case, "abc", was refused, so the window is still open here with nothing reported;
  // Escape then has to close it and still report nothing.
  Press(window.SecondBox(), Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(reported.isEmpty());
  window.Open();
  EXPECT_TRUE(window.SecondBox()->text().isEmpty()) << "each opening starts empty";
}

TEST_F(LatePenaltyWindowTest, TheWindowInBothPlaceholderOrders) {
  window.Open();
  SaveWindowScreenshot(window, QStringLiteral("frmWholeLatePenalty"));
  window.LayOutLine(QStringLiteral("Every $1 s late: $2 pt"));
  SaveWindowScreenshot(window, QStringLiteral("frmWholeLatePenalty_seconds_first"));
}

// The time limits window opened from the score page of an event of `count`
// classes (the sample's eight and classes C9 on).
class TimeLimitWindowTest : public ScoreFixture {
 protected:
  // Counting from the table's size plus one adds only the classes that are lacking: from eight
  // classes, 31 creates C9 to C31. The classes are announced once, before the window is opened.
  // Exactly one time limits window may exist afterwards, so a test that calls this again must
  // first get rid of the earlier one.
  Limits& OpenWith(int count) {
    OpenScorePanel();
    for (int n = Document().ClassTable().Count() + 1; n <= count; ++n)
      Document().CreateNewClass(QStringLiteral("C%1").arg(n));
    Document().NoticeClassDataChanged();
    ScoreClassPage().ShowTimeLimitWindow();
    EXPECT_EQ(Owned<Limits>().size(), 1);
    return *Owned<Limits>().first();
  }
  // The row is a place on the page shown, from 1 to 30, not a class number: on page 2, row 1
  // belongs to class 31.
  static QLineEdit* Standard(Limits& limits, int row) { return limits.Box(Limits::kStandardTime, row); }
};

// In Japanese "フィニッシュ閉鎖" is wider than its column: it takes a second
// line instead of running into the header beside it.
TEST_F(TimeLimitWindowTest, InJapaneseAHeaderWiderThanItsColumnRunsIntoNoOther) {
  // Installed before OpenWith creates the window, so that its headers are laid out with the
  // Japanese texts.
  const TestSupport::InstalledLanguage japanese(texts, QStringLiteral("ja"));
  Limits& limits = OpenWith(31);
  // Compared as one joined string so that a failure prints the texts that overlap.
  EXPECT_EQ(TestSupport::OverlappingTexts(limits).join(QLatin1Char('\n')).toStdString(), "");
  EXPECT_TRUE(SaveWindowScreenshot(limits, QStringLiteral("frmScoreTimeLimit-ja")));
}

TEST_F(TimeLimitWindowTest, PagesOf30ShowTheirLabelArrowsAndTheHeadingsOfTheBlocksInUse) {
  // A page holds 30 rows in two blocks of 15. 30 classes just fit on one page, 31 put a single row
  // on page 2, and 60 fill it.
  const struct {
    int classes;
    bool pageLabel;
    bool nextArrow;
    int lastRowOfPage2;  // 0: no page 2
  } cases[] = {{30, false, false, 0}, {31, true, true, 1}, {60, true, true, 30}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.classes);
    Limits& limits = OpenWith(c.classes);
    EXPECT_EQ(limits.PageLabel()->isVisible(), c.pageLabel);
    EXPECT_EQ(limits.NextPageArrow()->isVisible(), c.nextArrow);
    EXPECT_FALSE(limits.PreviousPageArrow()->isVisible());
    EXPECT_TRUE(limits.Header(Limits::kMaximumTime, 2)->isVisible());
    // focusWidget of the window names the child that would have the focus, which holds even when
    // the window is not the active one.
    EXPECT_EQ(limits.focusWidget(), Standard(limits, 1));
    if (c.classes == 31) {
      EXPECT_EQ(limits.PageLabel()->text(), "1 / 2");
      SaveWindowScreenshot(limits, QStringLiteral("frmScoreTimeLimit"));
    }
    if (c.lastRowOfPage2 > 0) {
      limits.ShowNextPage();
      EXPECT_EQ(limits.Page(), 2);
      EXPECT_EQ(limits.NameLabel(1)->text(), "C31");
      EXPECT_TRUE(Standard(limits, c.lastRowOfPage2)->isVisible());
      // When page 2 is full there is no row 31 to ask for.
      if (c.lastRowOfPage2 < Limits::kRowsPerPage) {
        EXPECT_FALSE(Standard(limits, c.lastRowOfPage2 + 1)->isVisible());
      }
      // The second block starts at row 16. With 31 classes page 2 uses only row 1 and hides that
      // block's heading; with 60 it reaches row 30 and shows it.
      EXPECT_EQ(limits.Header(Limits::kStandardTime, 2)->isVisible(), c.lastRowOfPage2 > 15);
      EXPECT_FALSE(limits.NextPageArrow()->isVisible());
      EXPECT_TRUE(limits.PreviousPageArrow()->isVisible());
      limits.ShowPreviousPage();
      EXPECT_EQ(limits.focusWidget(), Standard(limits, Limits::kRowsPerPage)) << "the last row of page 1";
    }
    // The next round expects a single time limits window, so the main window goes first and takes
    // this one with it.
    delete window.data();
  }
}

TEST_F(TimeLimitWindowTest, EnterAndTheArrowsMoveAlongTheColumnAcrossBlocksAndPages) {
  Limits& limits = OpenWith(60);
  QLineEdit* maximum15 = limits.Box(Limits::kMaximumTime, 15);
  EXPECT_EQ(limits.Box(Limits::kStandardTime, 1)->nextInFocusChain(), limits.Box(Limits::kMaximumTime, 1))
      << "Tab moves along the row";
  maximum15->setFocus();
  Press(maximum15, Qt::Key_Down);
  EXPECT_EQ(limits.focusWidget(), limits.Box(Limits::kMaximumTime, 16)) << "into the second block";
  Press(limits.Box(Limits::kMaximumTime, 16), Qt::Key_Up);
  EXPECT_EQ(limits.focusWidget(), maximum15);

  // Row 30 is the end of page 1: Return there turns to page 2 and lands on row 1, and Up from that
  // row comes back to row 30.
  Standard(limits, 30)->setFocus();
  Press(Standard(limits, 30), Qt::Key_Return);
  EXPECT_EQ(limits.Page(), 2);
  EXPECT_EQ(limits.focusWidget(), Standard(limits, 1));
  Press(Standard(limits, 1), Qt::Key_Up);
  EXPECT_EQ(limits.Page(), 1);
  EXPECT_EQ(limits.focusWidget(), Standard(limits, 30));
  limits.ShowNextPage();
  Standard(limits, 30)->setFocus();
  Press(Standard(limits, 30), Qt::Key_Return);
  EXPECT_EQ(limits.Page(), 2) << "no page 3";
  EXPECT_EQ(limits.focusWidget(), Standard(limits, 30));

  // A refused text beeps and keeps the focus; an accepted one is rewritten.
  const struct {
    // The same digits are read by size and column: "9" is nine hours but "10" ten minutes, the
    // maximum "300" is 300 minutes, thus 5:00:00, while "301" is 3 hours 1 minute. A finish limit
    // of "130" is 1:30:00.
    int column;
    QString typed;
    QString shown;  // empty: refused
  } cases[] = {
      {Limits::kStandardTime, "9", "9:00:00"},  {Limits::kStandardTime, "10", "0:10:00"},
      {Limits::kStandardTime, "301", "3:01:00"}, {Limits::kStandardTime, "2500", ""},
      {Limits::kMaximumTime, "300", "5:00:00"},  {Limits::kFinishLimit, "5", "5:00:00"},
      {Limits::kFinishLimit, "130", "1:30:00"},  {Limits::kFinishLimit, "x", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    QLineEdit* box = limits.Box(c.column, 3);
    box->setFocus();
    box->setText(c.typed);
    const int before = beeps.count;
    Press(box, Qt::Key_Return);
    EXPECT_EQ(beeps.count, before + (c.shown.isEmpty() ? 1 : 0));
    EXPECT_EQ(box->text(), c.shown.isEmpty() ? c.typed : c.shown);
    EXPECT_EQ(limits.focusWidget(), c.shown.isEmpty() ? box : limits.Box(c.column, 4));
    // Emptied so that a refused text does not stay behind in row 3 when the next case moves the
    // focus.
    box->clear();
  }
}

TEST_F(TimeLimitWindowTest, BulkValuesFillEveryPageCancelWritesNothingAndOkWritesEveryClassOnce) {
  Limits& limits = OpenWith(31);
  // "90" is taken as 90 minutes and "1730" as 17:30:00, by the same reading as typed boxes. "2500"
  // in between is refused with a beep and must leave the maximum column empty.
  prompt.QueueText(QStringLiteral("90"));
  limits.BulkButton(Limits::kStandardTime)->click();
  EXPECT_EQ(prompt.Records().last().input.title, limits.BulkButton(Limits::kStandardTime)->text());
  prompt.QueueText(QStringLiteral("2500"));
  const int before = beeps.count;
  limits.BulkButton(Limits::kMaximumTime)->click();
  EXPECT_EQ(beeps.count, before + 1);
  prompt.QueueText(QStringLiteral("1730"));
  limits.BulkButton(Limits::kFinishLimit)->click();
  EXPECT_EQ(Standard(limits, 1)->text(), "1:30:00");
  EXPECT_EQ(limits.Box(Limits::kMaximumTime, 1)->text(), "");
  limits.ShowNextPage();
  EXPECT_EQ(Standard(limits, 1)->text(), "1:30:00") << "page 2 too";
  EXPECT_EQ(limits.Box(Limits::kFinishLimit, 1)->text(), "17:30:00");

  limits.CancelButton()->click();
  // Cancel leaves no score record behind, and C31 keeps 10.0, the value that stands for no limit.
  EXPECT_EQ(Document().ScoreClassTable().Count(), 0);
  EXPECT_EQ(ClassNamed(QStringLiteral("C31"))->FinishTimeLimit(), 10.0);

  ScoreClassPage().ShowTimeLimitWindow();
  Limits& again = *Owned<Limits>().first();
  prompt.QueueText(QStringLiteral("1"));
  again.BulkButton(Limits::kStandardTime)->click();
  Standard(again, 2)->setText(QString());  // W21E keeps no competition time
  // Changes of the class list meanwhile: one class goes, one comes.
  Document().ClassTable().Remove(QStringLiteral("M40"));
  Document().CreateNewClass(QStringLiteral("Late"));
  // Counting starts after the class list was changed, so the one notice expected below can only
  // come from OK, however many classes it writes.
  NoticeCounter notices(Document());
  again.OkButton()->click();
  EXPECT_FALSE(again.isVisible());
  EXPECT_EQ(notices.classes, 1);
  // Times are stored as fractions of a day, so the bulk value "1", one hour, is 1.0 / 24.
  EXPECT_EQ(Score(QStringLiteral("M21E"))->StandardTime(), 1.0 / 24);
  EXPECT_EQ(Score(QStringLiteral("W21E"))->StandardTime(), 10.0);
  EXPECT_EQ(Score(QStringLiteral("C31"))->StandardTime(), 1.0 / 24);
  EXPECT_EQ(Score(QStringLiteral("M40")), nullptr) << "a deleted class is skipped";
  EXPECT_EQ(Score(QStringLiteral("Late")), nullptr) << "an added class is left alone";
  // The window was filled with 31 classes; M40 is gone and "Late" gets no record, which leaves 30.
  // W21E is among them, as its emptied box is written as 10.0.
  EXPECT_EQ(Document().ScoreClassTable().Count(), 30);
}

}  // namespace
}  // namespace OrvikEventManager2::ScoreTest
