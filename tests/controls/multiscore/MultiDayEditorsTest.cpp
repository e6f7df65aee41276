/*
 * Drives the personal and the entry editor of a multi-day series through their real widgets and
 * reads back what they show and return. The shared base fixture shows a window with a spare line
 * edit, so that moving the focus there makes a box check its text. The editors are children of
 * that window and take their tables from a ParsedStage, which also fixes the stage that counts as
 * today. A test starts with Show, which hands tables, entry id and an optional record to DataSet;
 * the edit switch then moves the editor between stored values and input.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <memory>

#include "common/frmTwips.h"
#include "controls/multiscore/ctlMultiDayEntryEdit.h"
#include "controls/multiscore/ctlMultiDayPersonalEdit.h"
#include "controls/multiscore/ctlMultiDaySingleEvent.h"
#include "controls/netviews/NetViewsTestSupport.h"
#include "controls/shell/clsRunnerMultiDayEdit.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"
#include "support/WidgetInput.h"
#include "tests/controls/multiscore/MultiDaySeriesStage.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikClientCtrl2 {
namespace {

using MultiScoreTest::kHour;
using MultiScoreTest::ParsedStage;

// A shown window with the focus, so that leaving a box runs its check.
class EditorWindowTest : public ::testing::Test {
 protected:
  // Derived fixtures call this first, since their editors need the shown window as parent. The
  // later checks depend on it: isVisible is false for a child of a hidden window, and hasFocus
  // needs an active one.
  void SetUp() override {
    window.resize(900, 400);
    other = new QLineEdit(&window);
    other->setObjectName(QStringLiteral("other"));
    other->move(0, 360);
    window.show();
    QApplication::setActiveWindow(&window);
  }
  // Puts the focus into the box, then tries to move it on.
  void Leave(QWidget* box) {
    // The focus has to be in the box first, or the second call would take nothing away from it and
    // no check would run. A refusing box takes the focus back, so the tests ask hasFocus to learn
    // the outcome.
    box->setFocus();
    other->setFocus();
  }

  TemporaryHome home;
  InstalledTexts texts;
  NetViewsTest::RecordedBeeps beeps;
  // Declared after the home, the texts and the beep recorder, so it is destroyed before them,
  // together with the editors it owns as children.
  QWidget window;
  QLineEdit* other = nullptr;
};

class PersonalEditTest : public EditorWindowTest {
 protected:
  void SetUp() override {
    EditorWindowTest::SetUp();
    editor = new ctlMultiDayPersonalEdit(&window);
    editor->show();
  }
  // The record is shared: a test can keep its own pointer, change the record and show it again. It
  // may be null.
  void Show(const QString& entryId, std::shared_ptr<clsRunnerMultiDayEdit> record) {
    editor->DataSet(&stage.Parsed().EntryDataTable(), entryId, &stage.Parsed().MultiDayClassTable(),
                    std::move(record));
  }
  QString Label(const char* name) const {
    return editor->findChild<QLabel*>(QLatin1String(name))->text();
  }
  // click() acts like the user and does nothing on a disabled switch, so this has an effect for a
  // stored entry but not for a new id.
  void Tick() { editor->EditSwitch()->click(); }

  // Three stages, read as D2. Entry 57 is in the tables; 58 is not and serves as the new id.
  ParsedStage stage{3, QStringLiteral("D2")};
  ctlMultiDayPersonalEdit* editor = nullptr;
};

TEST_F(PersonalEditTest, TheSwitchFollowsTheEntryAndTheRecord) {
  // A new id: on and greyed, the labels empty, the fields the opener's.
  auto record = std::make_shared<clsRunnerMultiDayEdit>();
  record->setRunnerName1(QStringLiteral("Kim Lee"));
  record->setCardNumber(4711);
  record->setSex(1);
  Show(QStringLiteral("58"), record);
  EXPECT_TRUE(editor->EditSwitch()->isChecked());
  EXPECT_FALSE(editor->EditSwitch()->isEnabled());
  EXPECT_TRUE(editor->Editing());
  EXPECT_EQ(Label("lblRunnerName1"), QString());
  EXPECT_EQ(editor->TextBox(ctlMultiDayPersonalEdit::kRunnerName1)->text(), QStringLiteral("Kim Lee"));
  EXPECT_EQ(editor->CardNumber(), 4711);
  EXPECT_EQ(editor->Sex(), 1);
  EXPECT_EQ(editor->ClassName(), QString());

  // A stored entry: off with the stored values, filled from the entry when ticked.
  Show(QStringLiteral("57"), record);
  // The record still says Kim Lee, but nothing has marked it as a personal edit, so the entry's
  // own values are shown.
  EXPECT_FALSE(editor->EditSwitch()->isChecked());
  EXPECT_TRUE(editor->EditSwitch()->isEnabled());
  EXPECT_FALSE(editor->Editing());
  EXPECT_FALSE(editor->TextBox(0)->isVisible());
  EXPECT_EQ(Label("lblRunnerName1"), QStringLiteral("Anna Berg"));
  // The label pads card number 123 to four digits within brackets, while the text box checked
  // below holds the bare number.
  EXPECT_EQ(Label("lblCardNumber"), QStringLiteral("<0123>"));
  EXPECT_EQ(Label("lblAge"), QStringLiteral("34"));
  EXPECT_EQ(Label("lblClass"), QStringLiteral("W21E"));
  Tick();
  EXPECT_TRUE(editor->Editing());
  EXPECT_TRUE(editor->TextBox(0)->isVisible());
  EXPECT_EQ(editor->TextBox(ctlMultiDayPersonalEdit::kRunnerName1)->text(), QStringLiteral("Anna Berg"));
  EXPECT_EQ(editor->TextBox(ctlMultiDayPersonalEdit::kCardNumber)->text(), QStringLiteral("123"));
  EXPECT_EQ(editor->Sex(), 2);
  EXPECT_EQ(editor->ClassName(), QStringLiteral("W21E"));

  // An earlier edit in the record: on with it; off and on refills from the entry.
  record->setEditPersonalData(true);
  record->setRunnerName1(QStringLiteral("Anna Lind"));
  // Shown anew so that the editor takes in the mark and the changed name.
  Show(QStringLiteral("57"), record);
  EXPECT_TRUE(editor->EditSwitch()->isChecked());
  EXPECT_EQ(editor->RunnerName1(), QStringLiteral("Anna Lind"));
  // Switching off drops Anna Lind; the next tick reads Anna Berg from the entry and not from the
  // record.
  Tick();
  EXPECT_FALSE(editor->Editing());
  Tick();
  EXPECT_EQ(editor->RunnerName1(), QStringLiteral("Anna Berg"));
}

TEST_F(PersonalEditTest, TheClassBoxTakesTheSeriesOwnFormAndRefusesAnUnknownClass) {
  Show(QStringLiteral("58"), nullptr);
  QComboBox* box = editor->ClassBox();
  // Lower case, full width and both at once are three spellings of one class; leaving the box puts
  // the spelling of the class table in their place.
  for (const QString& typed : {QStringLiteral("w21e"), QStringLiteral("Ｗ２１Ｅ"),
                               QStringLiteral("ｗ２１ｅ")}) {
    SCOPED_TRACE(typed.toStdString());
    box->setEditText(typed);
    Leave(box);
    EXPECT_EQ(box->currentText(), QStringLiteral("W21E"));
    EXPECT_TRUE(other->hasFocus());
  }
  EXPECT_EQ(beeps.count, 0);
  // W35 is not one of the multi-day classes. The refusal beeps once, takes the focus back and
  // leaves the typed text in place for correction.
  box->setEditText(QStringLiteral("W35"));
  Leave(box);
  EXPECT_EQ(beeps.count, 1);
  EXPECT_TRUE(box->hasFocus());
  EXPECT_EQ(box->currentText(), QStringLiteral("W35"));
  // Enter checks as well, and an empty class passes.
  PressKeyOn(box->lineEdit(), Qt::Key_Return);
  // The second beep is for the same W35, still in the box.
  EXPECT_EQ(beeps.count, 2);
  box->setEditText(QString());
  Leave(box);
  EXPECT_TRUE(other->hasFocus());
}

TEST_F(PersonalEditTest, AgeAndCardNumberReadTheNumberTheBoxStartsWith) {
  Show(QStringLiteral("58"), nullptr);
  QLineEdit* age = editor->TextBox(ctlMultiDayPersonalEdit::kAge);
  // A half goes to the even neighbour: 12.5 gives 12 and 13.5 gives 14. Blanks are skipped, so " 3
  // 4" reads as 34. Reading stops at the first letter, and text without a number at its start
  // gives 0.
  const struct {
    const char* typed;
    int32_t value;
  } cases[] = {{"12.5", 12}, {"13.5", 14}, {"7 years", 7}, {" 3 4", 34}, {"", 0}, {"abc", 0},
               {"４０", 40}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // Decoded as UTF-8 because the full-width digits in the last case take several bytes each.
    age->setText(QString::fromUtf8(c.typed));
    EXPECT_EQ(editor->Age(), c.value);
  }
  // Beyond 32 bits: refused at the box with a beep.
  QLineEdit* card = editor->TextBox(ctlMultiDayPersonalEdit::kCardNumber);
  // This is 2 to the power 32. The 2147483647 further down is the largest signed 32-bit value and
  // passes.
  card->setText(QStringLiteral("4294967296"));
  Leave(card);
  EXPECT_EQ(beeps.count, 1);
  EXPECT_TRUE(card->hasFocus());
  // CheckInputs judges the text as it stands: it fails on the refused number and passes right
  // after setText, without the focus moving.
  EXPECT_FALSE(editor->CheckInputs());
  card->setText(QStringLiteral("2147483647"));
  EXPECT_TRUE(editor->CheckInputs());
  EXPECT_EQ(editor->CardNumber(), 2147483647);
}

// The stage is an argument of Show and not a member, because the tests differ in the number of
// events and in which of them is today.
class EntryEditTest : public EditorWindowTest {
 protected:
  void SetUp() override {
    EditorWindowTest::SetUp();
    editor = new ctlMultiDayEntryEdit(&window);
    editor->show();
  }
  void Show(ParsedStage& stage, const QString& entryId,
            std::shared_ptr<clsRunnerMultiDayEdit> record = nullptr) {
    editor->DataSet(&stage.Parsed().EntryDataTable(), entryId,
                    stage.Parsed().SingleEventDataList(), std::move(record),
                    stage.Parsed().ThisMultiDayEventId());
  }
  // Rows count from 1. Joining index and top position shows, when a comparison fails, both which
  // rows were visible and where they stood.
  QStringList VisibleRows() const {
    QStringList rows;
    for (int index = 1; index <= editor->RowCount(); ++index)
      if (editor->Row(index)->isVisible())
        rows << QStringLiteral("%1@%2").arg(index).arg(editor->Row(index)->y());
    return rows;
  }

  ctlMultiDayEntryEdit* editor = nullptr;
};

TEST_F(EntryEditTest, TheRowsPageSevenAtATime) {
  // The expected place is converted from twips like the layout, so the test does not depend on the
  // pixel scale.
  const int firstTop = Common::frmTwips::ToPixels(840);
  struct Case {
    int events;
    int page;
    int firstRow;
    int lastRow;
    bool left;
    bool right;
    QString label;
  };
  // 15 events make three pages: 1 to 7, 8 to 14 and 15 alone, so page 2 has both buttons and "2 /
  // 3". 7 events fit on one page, and buttons and label stay hidden.
  const Case cases[] = {{7, 1, 1, 7, false, false, QString()},
                        {8, 1, 1, 7, false, true, QStringLiteral("1 / 2")},
                        {8, 2, 8, 8, true, false, QStringLiteral("2 / 2")},
                        {14, 2, 8, 14, true, false, QStringLiteral("2 / 2")},
                        {15, 2, 8, 14, true, true, QStringLiteral("2 / 3")}};
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 events, page %2").arg(c.events).arg(c.page).toStdString());
    ParsedStage stage(c.events, QStringLiteral("D2"));
    Show(stage, QStringLiteral("57"));
    ASSERT_EQ(editor->RowCount(), c.events);
    // DataSet puts the editor back on page 1 even if the case before left it on page 2, so page 2
    // is one click away.
    for (int step = 1; step < c.page; ++step) editor->RightButton()->Click();
    EXPECT_EQ(editor->Page(), c.page);
    // The tops are taken from the rows themselves, so this comparison settles which rows are
    // visible; the check after it pins the place of the first.
    QStringList expected;
    for (int row = c.firstRow; row <= c.lastRow; ++row)
      expected << QStringLiteral("%1@%2")
                      .arg(row)
                      .arg(editor->Row(row)->y());
    EXPECT_EQ(VisibleRows(), expected);
    // On page 2, row 8 has to stand where row 1 stood on page 1.
    EXPECT_EQ(editor->Row(c.firstRow)->y(), firstTop) << "the page starts at the first place";
    EXPECT_EQ(editor->LeftButton()->isVisible(), c.left);
    EXPECT_EQ(editor->RightButton()->isVisible(), c.right);
    EXPECT_EQ(editor->PageLabel()->isVisible(), !c.label.isEmpty());
    if (!c.label.isEmpty()) {
      EXPECT_EQ(editor->PageLabel()->text(), c.label);
    }
  }
  // The editor is still on page 2 of 15 events from the last case.
  editor->LeftButton()->Click();
  EXPECT_EQ(editor->Page(), 1);
}

TEST_F(EntryEditTest, OnlyTheEventsAfterTodayTakeInput) {
  // With D2 as today, events 1 and 2 are closed while 3 and 4 lie ahead. Entry 57 is in D1 and D3,
  // which gives an entered and a not entered event on both sides.
  ParsedStage stage(4, QStringLiteral("D2"));
  Show(stage, QStringLiteral("57"));
  EXPECT_FALSE(editor->Editing());
  EXPECT_EQ(editor->Row(1)->StartNumberLabel()->text(), QStringLiteral("101"));
  EXPECT_EQ(editor->Row(1)->StartTimeLabel()->text(), QStringLiteral("10:00:00"));
  // The class stored for D3 itself, W21, takes precedence over the entry's W21E.
  EXPECT_EQ(editor->Row(3)->ClassLabel()->text(), QStringLiteral("W21"));
  EXPECT_EQ(editor->Row(2)->StartNumberLabel()->text(), QString()) << "not entered";
  const QColor grey(128, 128, 128);
  // Two truth values are compared, so a grey label on a later event fails just as a label of
  // another colour on a past one does.
  for (int index = 1; index <= 4; ++index)
    EXPECT_EQ(editor->Row(index)->EventLabel()->palette().color(QPalette::WindowText) == grey,
              index <= 2)
        << index;
  editor->EditBox()->click();
  EXPECT_TRUE(editor->Editing());
  EXPECT_FALSE(editor->EventEditing(1));
  EXPECT_FALSE(editor->EventEditing(2)) << "today";
  EXPECT_TRUE(editor->EventEditing(3));
  EXPECT_TRUE(editor->Row(3)->StartNumberBox()->isEnabled());
  EXPECT_EQ(editor->Row(3)->StartNumberBox()->text(), QStringLiteral("103"));
  // Event 4 lies after today, yet its number box stays disabled as long as the event has no entry.
  EXPECT_FALSE(editor->Row(4)->StartNumberBox()->isEnabled()) << "not entered";

  // Typing, clearing and ticking again shows the stored values.
  editor->Row(3)->StartNumberBox()->setText(QStringLiteral("999"));
  editor->Row(3)->ClassBox()->setEditText(QStringLiteral("M21"));
  editor->EditBox()->click();
  EXPECT_FALSE(editor->EventEditing(3));
  editor->EditBox()->click();
  EXPECT_EQ(editor->EventStartNumber(3), 103);
  EXPECT_EQ(editor->EventClassName(3), QStringLiteral("W21"));
  // 10.5 hours are 0.4375 of a day, the 10:30:00 stored for D3.
  EXPECT_DOUBLE_EQ(editor->EventStartTime(3), 10.5 * kHour);

  // Today the last day: nothing to edit.
  ParsedStage last(4, QStringLiteral("D4"));
  // The switch can still be turned on, but no event comes after D4, so no row takes input.
  Show(last, QStringLiteral("57"));
  editor->EditBox()->click();
  EXPECT_TRUE(editor->Editing());
  for (int index = 1; index <= 4; ++index) EXPECT_FALSE(editor->EventEditing(index)) << index;
}

TEST_F(EntryEditTest, ANewEntryStartsInEditModeNotEntered) {
  ParsedStage stage(3, QStringLiteral("D1"));
  Show(stage, QStringLiteral("58"));
  EXPECT_TRUE(editor->Editing());
  EXPECT_TRUE(editor->EditBox()->isChecked());
  EXPECT_FALSE(editor->EditBox()->isEnabled());
  EXPECT_TRUE(editor->EditBox()->isVisible());
  EXPECT_TRUE(editor->EventEditing(2));
  EXPECT_FALSE(editor->EventEntry(2));
  // An open row is not enough: the number box waits until the entry box is ticked.
  EXPECT_FALSE(editor->Row(2)->StartNumberBox()->isEnabled());
  editor->Row(2)->EntryBox()->click();
  EXPECT_TRUE(editor->Row(2)->StartNumberBox()->isEnabled());
  // No id and no entry under the competitor: the box is hidden.
  auto record = std::make_shared<clsRunnerMultiDayEdit>();
  record->setRunnerObjectId(QStringLiteral("RUNNER_104"));
  Show(stage, QString(), record);
  EXPECT_TRUE(editor->Editing());
  // Hidden here, while the unknown id 58 above shows the box ticked and greyed.
  EXPECT_FALSE(editor->EditBox()->isVisible());
}

TEST_F(EntryEditTest, TheInputsOfARowCheckWhatIsTypedAndEnterMovesOn) {
  ParsedStage stage(3, QStringLiteral("D1"));
  Show(stage, QStringLiteral("58"));
  ctlMultiDaySingleEvent* row = editor->Row(2);
  // Without this tick the number box is disabled and could not take the focus that Leave gives it.
  row->EntryBox()->click();
  QLineEdit* number = row->StartNumberBox();
  // The type is spelled out because a loop cannot deduce one from nested braces.
  for (const auto& [typed, shown] : std::initializer_list<std::pair<const char*, const char*>>{
           {"12", "12"}, {" 7 ", "7"}, {"12.5", "12"}, {"", ""}}) {
    SCOPED_TRACE(typed);
    number->setText(QLatin1String(typed));
    Leave(number);
    EXPECT_EQ(number->text(), QLatin1String(shown));
    EXPECT_TRUE(other->hasFocus());
  }
  // The box is still empty from the last pair. Empty reads as 0 and is accepted, although a typed
  // 0 is refused below.
  EXPECT_EQ(row->StartNumber(), 0) << "empty";
  for (const char* refused : {"0", "-3", "abc"}) {
    SCOPED_TRACE(refused);
    number->setText(QLatin1String(refused));
    Leave(number);
    EXPECT_TRUE(number->hasFocus());
    PressKeyOn(number, Qt::Key_Return);
    EXPECT_TRUE(number->hasFocus()) << "Enter does not move on either";
  }
  EXPECT_EQ(beeps.count, 0) << "a refused start number does not beep";

  // Enter: start number, then start time, then the class.
  number->setText(QStringLiteral("12"));
  number->setFocus();
  PressKeyOn(number, Qt::Key_Return);
  EXPECT_TRUE(row->StartTimeBox()->hasFocus());
  // 930 is taken as hours and minutes: Enter rewrites it as 9:30:00, which is 9.5 hours or about
  // 0.3958 of a day.
  row->StartTimeBox()->setText(QStringLiteral("930"));
  PressKeyOn(row->StartTimeBox(), Qt::Key_Return);
  EXPECT_EQ(row->StartTimeBox()->text(), QStringLiteral("9:30:00"));
  EXPECT_DOUBLE_EQ(row->StartTime(), 9.5 * kHour);
  EXPECT_TRUE(row->ClassBox()->hasFocus());
  // The letter is full width and the digits are not; the mixed form still finds the stage's class
  // W21.
  row->ClassBox()->setEditText(QStringLiteral("ｗ21"));
  PressKeyOn(row->ClassBox()->lineEdit(), Qt::Key_Return);
  EXPECT_EQ(row->ClassName(), QStringLiteral("W21"));
  EXPECT_TRUE(row->ClassBox()->hasFocus()) << "Enter stays in the class box";
  // M35 is not among the stage's classes M21, W21 and W21E. Unlike a refused start number, this
  // refusal beeps.
  row->ClassBox()->setEditText(QStringLiteral("M35"));
  Leave(row->ClassBox());
  EXPECT_EQ(beeps.count, 1);
  EXPECT_TRUE(row->ClassBox()->hasFocus());
  row->StartTimeBox()->clear();
  // Times are fractions of a day, so 10.0 lies beyond any time of day and an emptied box cannot be
  // mistaken for midnight, which is 0.
  EXPECT_EQ(row->StartTime(), 10.0);
}

}  // namespace
}  // namespace OrvikClientCtrl2
