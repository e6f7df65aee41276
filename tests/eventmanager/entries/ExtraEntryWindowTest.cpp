/*
 * Drives the late-entry window the way an operator would: settings go into the store, an event is
 * built, the window is opened from the entry list page, boxes are filled and buttons clicked. The
 * results are read back from the entries in the document, the widgets, the stored settings, the
 * beep count and the scripted prompts. Answers to message boxes and file dialogs are queued before
 * the click that raises them, and UnscriptedCount staying at 0 shows that no further question came
 * up. Settings written to the store reach an open form through RefreshEntryFields or the settings
 * window's OK. A closed window is gone after the deferred deletes are sent, which has to happen
 * before a fresh one is opened.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

#include "common/basCommonFunctionResources.h"
#include "controls/edit/frmCompetitorIdList.h"
#include "controls/edit/frmGroupMemberEdit.h"
#include "controls/shell/ModelGrid.h"
#include "eventmanager/entries/StartNumberInfo.h"
#include "platform/DesktopWorkArea.h"
#include "support/WidgetInput.h"
#include "support/WindowScreenshot.h"
#include "tests/eventmanager/entries/ExtraEntryTestSupport.h"

namespace OrvikEventManager2::EntryPagesTest {
namespace {

using Common::basCommonFunction::GetResourceText;

// Adds a small event and the expected number text to the fixture. Tests that need known classes
// call MakeSmallEvent before opening the window; those that only look at the form's own behaviour
// run on the sample event.
class ExtraEntryWindowTest : public ExtraEntryFixture {
 protected:
  // Classes A (first course), B (second course), C (first course, drawn
  // 10:00 every 2 minutes, 4 slots) and D without a course, and entries.
  void MakeSmallEvent(const std::vector<PlannedEntry>& entries = {}) {
    // Course names are read from the event's own course table, so the table must still hold at
    // least two courses at this point. A and C share a course on purpose: a start time taken in
    // one class is then taken for the other as well.
    MakeEvent({{u"A"_qs, CourseName(1)},
               {u"B"_qs, CourseName(2)},
               {u"C"_qs, CourseName(1), u"10:00:00"_qs, 2, 4},
               {u"D"_qs, QString()}},
              entries);
  }
  // Builds the expected label from the same resource text as the program, so the check holds in
  // whatever language is loaded. The first free number goes into $1 and the largest used one into
  // $2.
  QString InfoText(const QString& gap, const QString& largest) const {
    return GetResourceText("RES_LABEL_CURRENT_STARTNO_INFO").replace(u"$1"_qs, gap).replace(u"$2"_qs, largest);
  }
};

// On a desktop whose panel leaves less than the screen, the window centred on
// a main window low on the screen stands whole on the work area, its title
// bar and its Close button included.
TEST_F(ExtraEntryWindowTest, TheWindowStandsWholeOnTheWorkArea) {
  // The work area is 1032 pixels high, so its bottom() is 1031, the last row that still belongs to
  // it.
  const QRect area(0, 0, 1920, 1032);
  Platform::DesktopWorkArea::SetPixelsForTest(area);
  // The guard gives back an empty rectangle even when an ASSERT leaves the test early; otherwise
  // the made-up work area would stay set for the tests that follow.
  const auto restore = qScopeGuard([] { Platform::DesktopWorkArea::SetPixelsForTest(QRect()); });
  // Puts the middle of the main window at about y = 931, 100 pixels above the bottom of the area.
  // A window centred there and taller than some 200 pixels would run over the edge unless it is
  // moved up.
  window->move(100, area.bottom() - 100 - window->frameGeometry().height() / 2);
  frmExtraEntry* opened = Open();
  ASSERT_NE(opened, nullptr);
  // Pending show and move events are handled first, so that the frame geometry read below is the
  // final one.
  QApplication::processEvents();
  EXPECT_TRUE(area.contains(opened->frameGeometry())) << opened->frameGeometry().bottom();
  // The button's position is relative to its parent, so it is mapped to the screen before it is
  // compared with the work area.
  const QRect close(opened->CloseButton()->mapToGlobal(QPoint()), opened->CloseButton()->size());
  EXPECT_TRUE(area.contains(close)) << close.bottom();
}

TEST_F(ExtraEntryWindowTest, StartNumberInformationAndTheNextAutomaticNumber) {
  struct Case {
    std::vector<int> numbers;
    QString gap, largest, next;
  };
  // The gap is looked for upwards from the smallest used number, not from 1: {5, 6} gives 7
  // although 1 to 4 are free, and {12, 10} gives 11. The next automatic number is the largest plus
  // one, 13 for {12, 10}, so it does not fill the gap. An event without numbers starts at 101 and
  // shows dashes.
  const Case cases[] = {{{}, u"---"_qs, u"---"_qs, u"101"_qs},
                        {{1, 2, 3}, u"4"_qs, u"3"_qs, u"4"_qs},
                        {{12, 10}, u"11"_qs, u"12"_qs, u"13"_qs},
                        {{5, 6}, u"7"_qs, u"6"_qs, u"7"_qs},
                        {{7}, u"8"_qs, u"7"_qs, u"8"_qs}};
  for (const Case& c : cases) {
    std::vector<PlannedEntry> entries;
    for (int number : c.numbers) entries.push_back({number, u"A"_qs, QString(), u"Runner"_qs, QString()});
    MakeSmallEvent(entries);
    frmExtraEntry* opened = Open();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->StartNumberInfoLabel()->text(), InfoText(c.gap, c.largest)) << c.next.toStdString();
    EXPECT_EQ(opened->StartNumberBox()->text(), c.next);
    EXPECT_FALSE(opened->StartNumberBox()->isEnabled()) << "automatic numbering is the default";
    opened->close();
    // Closing only schedules the deletion. It is carried out here so that the next case opens a
    // new window that reads the new event, instead of meeting the old one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Adding one to the largest 32-bit number would overflow; 0 is the answer for "none", and 0 is
  // itself refused as a start number.
  EXPECT_EQ(StartNumberInfo::FromNumbers({std::numeric_limits<qint32>::max()}).Next(), 0)
      << "no number follows the largest one";
}

TEST_F(ExtraEntryWindowTest, RefusedStartNumbersBeepAndChangeNothing) {
  MakeSmallEvent({{12, u"A"_qs, QString(), u"Runner"_qs, QString()}});
  frmExtraEntry* opened = Open();
  ASSERT_NE(opened, nullptr);
  opened->AutoNumberCheck()->click();
  ASSERT_TRUE(opened->StartNumberBox()->isEnabled());
  // 12 is already in use, 0 and -5 are not positive, and 0.3 must not be rounded to a number.
  // 4294967296 is 2 to the power of 32 and would turn into 0 if it were cut to 32 bits. Each is
  // refused with exactly one beep, and the typed text stays for correction.
  for (const QString& typed : {u"12"_qs, u"0"_qs, u"-5"_qs, u"abc"_qs, QString(), u"0.3"_qs, u"4294967296"_qs}) {
    const int before = beeps.count;
    opened->StartNumberBox()->setText(typed);
    PressEnter(opened->StartNumberBox());
    EXPECT_EQ(beeps.count, before + 1) << typed.toStdString();
    EXPECT_FALSE(opened->EntryForm()->isVisible()) << typed.toStdString();
    EXPECT_EQ(opened->StartNumberBox()->text(), typed);
  }
  // The two full-width digits spell 13, which is free because only 12 is taken.
  opened->StartNumberBox()->setText(u"\uFF11\uFF13"_qs);
  PressEnter(opened->StartNumberBox());
  ASSERT_TRUE(opened->EntryForm()->isVisible()) << "full-width digits read as their number";
  EXPECT_EQ(opened->EntryForm()->StartNumber(), 13);
  // While the form is open the number is settled: the box, OK and the automatic tick are locked,
  // and Close and the number information are hidden, so the entry is ended through the form's own
  // buttons.
  EXPECT_FALSE(opened->StartNumberBox()->isEnabled());
  EXPECT_FALSE(opened->OkButton()->isEnabled());
  EXPECT_FALSE(opened->AutoNumberCheck()->isEnabled());
  EXPECT_TRUE(opened->CloseButton()->isHidden());
  EXPECT_TRUE(opened->StartNumberInfoLabel()->isHidden());
}

TEST_F(ExtraEntryWindowTest, AutomaticNumberingIsStoredAtTheClickAndSurvivesEachEntry) {
  MakeSmallEvent({{12, u"A"_qs, QString(), u"Runner"_qs, QString()}});
  frmExtraEntry* opened = Open();
  ASSERT_NE(opened, nullptr);
  opened->AutoNumberCheck()->click();
  // The choice is in the store right after the click, before an entry is made or the window is
  // closed.
  EXPECT_EQ(Store().Value(u"EVENT_MANAGER"_qs, u"EXTRA_ENTRY_AUTO_NUMBER"_qs), u"0"_qs);
  EXPECT_TRUE(opened->StartNumberBox()->isEnabled());
  EXPECT_EQ(opened->StartNumberBox()->text(), u"13"_qs) << "the automatic number stays, now editable";
  opened->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  opened = Open();
  ASSERT_NE(opened, nullptr);
  EXPECT_FALSE(opened->AutoNumberCheck()->isChecked()) << "the next window starts with the choice";
  // Typed: Cancel keeps the number, an entry empties the box.
  opened->StartNumberBox()->setText(u"50"_qs);
  // With automatic numbering off, OK takes the typed 50 and opens the form for it.
  opened->OkButton()->click();
  ctlExtraEntry* form = opened->EntryForm();
  ASSERT_TRUE(form->isVisible());
  form->CancelButton()->click();
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(opened->StartNumberBox()->text(), u"50"_qs);
  EXPECT_FALSE(opened->CloseButton()->isHidden());
  opened->OkButton()->click();
  form->NameBox(Field::kRunnerName1)->setText(u"Late One"_qs);
  // Queued answers are used up in the order of the questions, and OK asks about the class before
  // the card. The name is filled in, so these two are the only questions.
  prompt.QueueAnswer(Prompt::Answer::Ok);  // no class
  prompt.QueueAnswer(Prompt::Answer::Ok);  // no card
  form->OkButton()->click();
  ASSERT_TRUE(Entry(50));
  // An emptied box keeps the number just used from being offered a second time when numbers are
  // typed by hand.
  EXPECT_TRUE(opened->StartNumberBox()->text().isEmpty());
  // The used numbers are now 12 and 50, so the first gap is 13 and the largest is 50.
  EXPECT_EQ(opened->StartNumberInfoLabel()->text(), InfoText(u"13"_qs, u"50"_qs));
  // Automatic again: the box shows the new next number.
  opened->AutoNumberCheck()->click();
  // The next number follows the largest one, 50 + 1, and not the gap at 13.
  EXPECT_EQ(opened->StartNumberBox()->text(), u"51"_qs);
  EXPECT_FALSE(opened->StartNumberBox()->isEnabled());
  EXPECT_EQ(prompt.UnscriptedCount(), 0);
}

TEST_F(ExtraEntryWindowTest, FieldSettingsFollowTheStoredItems) {
  struct Case {
    QString stored;
    bool on;
  };
  // Only the exact text "1" turns a field on. A leading space or the word "true" counts as off, so
  // whatever writes these items has to store plain "1" and "0".
  for (const Case& c : {Case{u"1"_qs, true}, Case{u"true"_qs, false}, Case{u" 1"_qs, false}, Case{u"0"_qs, false}})
    EXPECT_EQ(ExtraEntrySettings::IsOn(c.stored), c.on) << c.stored.toStdString();

  ctlExtraEntry* form = OpenForm();
  ASSERT_NE(form, nullptr);
  // Defaults: card number, club name 1 and competitor id.
  EXPECT_FALSE(form->CardNumberBox()->isHidden());
  EXPECT_FALSE(form->NameBox(Field::kClubName1)->isHidden());
  EXPECT_FALSE(form->CompetitorIdBox()->isHidden());
  // The boxes have different types; the casts give the list a single element type. isVisible is
  // also false when a parent is hidden, so the boxes expected to show are checked above on the
  // opened form.
  for (QWidget* hidden : {static_cast<QWidget*>(form->CourseBox()), static_cast<QWidget*>(form->StartTimeBox()),
                          static_cast<QWidget*>(form->NameBox(Field::kRunnerName2)),
                          static_cast<QWidget*>(form->NameBox(Field::kClubName2)),
                          static_cast<QWidget*>(form->AgeBox()), static_cast<QWidget*>(form->SexOption(0)),
                          static_cast<QWidget*>(form->EntryIdBox()),
                          static_cast<QWidget*>(form->GroupMemberButton())})
    EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();

  // Expected positions in twips, the unit that Left and Width convert the pixel values to. The
  // four lefts stand for runner name 1, runner name 2, club name 1 and club name 2, in the order
  // of the Field values.
  struct Layout {
    std::initializer_list<std::pair<Item, bool>> fields;
    int competitorLeft, listLeft, width;
    std::array<int, 4> lefts;  // -1: hidden
  };
  // Two or three name columns are 2355 wide and begin 2520 apart: 120, 2640, 5160. With all four
  // shown they shrink to 1755 and begin 1920 apart: 120, 2040, 3960, 5880. A shown start time
  // pushes the competitor id from 120 to 2040. Settings carry over from one layout to the next,
  // which is why the third one switches two fields off explicitly.
  const Layout layouts[] = {
      {{}, 120, 1500, 2355, {120, -1, 2640, -1}},
      {{{Item::kStartTime, true}, {Item::kRunnerName2, true}, {Item::kClubName2, true}},
       2040, 3420, 1755, {120, 2040, 3960, 5880}},
      {{{Item::kStartTime, false}, {Item::kRunnerName2, false}, {Item::kClubName2, true}}, 120, 1500, 2355, {120, -1, 2640, 5160}},
  };
  for (const Layout& layout : layouts) {
    SetFields(layout.fields);
    // SetFields writes only to the store; the open form changes its layout when it is told to read
    // the items again.
    form->RefreshEntryFields();
    EXPECT_EQ(Left(form->CompetitorIdBox()), layout.competitorLeft);
    EXPECT_EQ(Left(form->CompetitorListButton()), layout.listLeft);
    for (int field = 0; field < 4; ++field) {
      const auto which = static_cast<Field>(field);
      EXPECT_EQ(form->NameBox(which)->isVisible(), layout.lefts[field] >= 0) << field;
      // A hidden box has no expected position, so its left edge and width are not compared.
      if (layout.lefts[field] < 0) continue;
      EXPECT_EQ(Left(form->NameBox(which)), layout.lefts[field]) << field;
      EXPECT_EQ(Left(form->NameList(which)), layout.lefts[field]) << field;
      EXPECT_EQ(Left(form->NameLabel(which)), layout.lefts[field]) << field;
      EXPECT_EQ(Width(form->NameBox(which)), layout.width) << field;
      EXPECT_EQ(Width(form->NameList(which)), layout.width) << field;
    }
  }
}

TEST_F(ExtraEntryWindowTest, TheCourseAreaNeedsCoursesInTheEvent) {
  SetFields({{Item::kCourse, true}});
  MakeSmallEvent();
  // The courses are taken away after the event is built, since MakeSmallEvent reads their names
  // from this table. The course field stays switched on in the settings, so only the missing
  // courses can hide the area.
  Document().setCourseTable(CourseTableType());
  ctlExtraEntry* form = OpenForm();
  ASSERT_NE(form, nullptr);
  EXPECT_FALSE(form->CourseBox()->isVisible());
  form->ClassBox()->setEditText(u"a"_qs);
  form->NameBox(Field::kRunnerName1)->setText(u"Runner"_qs);
  form->CardNumberBox()->setText(u"77"_qs);
  form->OkButton()->click();
  ASSERT_TRUE(Entry(101));
  EXPECT_TRUE(Entry(101)->SpecifiedCourseName().isEmpty());
  EXPECT_EQ(prompt.UnscriptedCount(), 0) << "no course question without a course area";
}

// What OK stores: the record in the form's field order, the fields left
// hidden at their new-record values.
TEST_F(ExtraEntryWindowTest, OkStoresTheEntryAndKeepsOnlyTheTickAndTheCourseOption) {
  // The settings are written before the window is opened, so the form comes up with every field
  // shown and no refresh is needed.
  SetAllFields(true);
  MakeSmallEvent();
  frmExtraEntry* opened = Open();
  opened->OkButton()->click();
  ctlExtraEntry* form = opened->EntryForm();
  ASSERT_TRUE(form->isVisible());
  form->ClassBox()->setEditText(u"b"_qs);
  // Enter runs the class check: the typed "b" becomes the event's spelling "B", and the class's
  // own course, the second one, is filled in.
  PressEnter(form->ClassBox()->lineEdit());
  EXPECT_EQ(form->ClassBox()->currentText(), u"B"_qs);
  EXPECT_EQ(form->CourseBox()->currentText(), CourseName(2));
  // A course of its own under the specified-course option outlives OK's class check.
  form->CourseOption(1)->click();
  // The course is typed in lower case and is expected back in the spelling of the course table. It
  // differs from B's own course, so a class check that put the default back would show in the
  // stored entry.
  form->CourseBox()->setEditText(CourseName(1).toLower());
  // Three digits are read as hour and minutes, so 930 is stored as 9:30:00.
  form->StartTimeBox()->setText(u"930"_qs);
  // Full-width digits are accepted here as well and are stored as card 55.
  form->CardNumberBox()->setText(u"\uFF15\uFF15"_qs);
  form->NameBox(Field::kRunnerName1)->setText(u"Ann Late"_qs);
  form->NameBox(Field::kRunnerName2)->setText(u"Late Ann"_qs);
  form->NameBox(Field::kClubName1)->setText(u"North OK"_qs);
  form->NameBox(Field::kClubName2)->setText(u"North"_qs);
  form->AgeBox()->setText(u"34"_qs);
  form->SexOption(1)->click();
  form->CompetitorIdBox()->setText(u"SE-9"_qs);
  form->EntryIdBox()->setText(u"E-7"_qs);
  form->NotCompeteCheck()->setChecked(true);
  // The member names are taken over by the member window's own OK. They belong to the form until
  // its OK writes them into the entry.
  form->OpenGroupMembers();
  ASSERT_NE(form->MemberEditForm(), nullptr);
  form->MemberEditForm()->Box(1)->setText(u"Guest"_qs);
  form->MemberEditForm()->OkButton()->click();
  form->OkButton()->click();
  ASSERT_FALSE(form->isVisible());
  const RunnerPointer entry = Entry(101);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->ClassName(), u"B"_qs);
  // Both course values name the first course: the one the entry runs and the one chosen for it
  // alone, although class B has the second.
  EXPECT_EQ(entry->CourseName(), CourseName(1));
  EXPECT_EQ(entry->SpecifiedCourseName(), CourseName(1));
  EXPECT_EQ(entry->StartListStartTimeToString(), u"9:30:00"_qs);
  EXPECT_EQ(entry->CardNumber(), 55);
  EXPECT_EQ(entry->RunnerName2(), u"Late Ann"_qs);
  EXPECT_EQ(entry->ClubName2(), u"North"_qs);
  EXPECT_EQ(entry->Age(), 34);
  EXPECT_EQ(entry->Sex(), OrvikClient2::OrvikRunnerSex::Female);
  EXPECT_EQ(entry->CompetitorId(), u"SE-9"_qs);
  EXPECT_EQ(entry->MultiDayEntryId(), u"E-7"_qs);
  EXPECT_EQ(entry->GroupMemberName(1), u"Guest"_qs);
  EXPECT_TRUE(entry->NotCompeteFlag());
  // An entry with a start time must also be in its class's list of settled start times, where it
  // is found by its number as text.
  EXPECT_TRUE(ClassNamed(u"B"_qs)->StartTimeSettledRunnerList().Find(u"101"_qs) != nullptr);
  // The row for 101 is demanded only when class B is chosen on the entry list page; with another
  // class there the second condition holds.
  EXPECT_TRUE(Rows(EntryPage().Table(), {0}).join(u'|').contains(u"(101)"_qs) ||
              EntryPage().ClassBox()->currentText() != u"B"_qs);

  // The next entry: the tick and the course option stay, the rest is new.
  opened->OkButton()->click();
  // The same form object is used again for the next entry, so whatever it does not reset would
  // leak from 101 into 102.
  EXPECT_EQ(form->StartNumber(), 102);
  EXPECT_TRUE(form->NotCompeteCheck()->isChecked());
  EXPECT_TRUE(form->CourseOption(1)->isChecked());
  EXPECT_TRUE(form->GroupMembers().isEmpty());
  EXPECT_FALSE(form->SexOption(1)->isChecked());
  EXPECT_TRUE(form->NameBox(Field::kRunnerName1)->text().isEmpty());
  // Only a changed class brings its default course.
  form->ClassBox()->setEditText(u"A"_qs);
  // The specified-course option is still ticked from the last entry, and the change from no class
  // to A fills in the first course all the same.
  PressEnter(form->ClassBox()->lineEdit());
  EXPECT_EQ(form->CourseBox()->currentText(), CourseName(1));

  // Hidden fields store the new-record values.
  SetAllFields(false);
  // The fields are hidden while the form is open for 102. Only the class and the name reach the
  // entry, and the hidden card box raises no question about an empty card.
  form->RefreshEntryFields();
  form->NameBox(Field::kRunnerName1)->setText(u"Bare"_qs);
  form->OkButton()->click();
  const RunnerPointer bare = Entry(102);
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->CardNumber(), 0);
  EXPECT_EQ(bare->Sex(), OrvikClient2::OrvikRunnerSex::None);
  EXPECT_EQ(bare->StartListStartTime(), Common::CbasGeneral::kNoTime);
  EXPECT_TRUE(bare->ClubName1().isEmpty());
  EXPECT_EQ(bare->GroupMemberCount(), 0);
  EXPECT_EQ(prompt.UnscriptedCount(), 0);
}

TEST_F(ExtraEntryWindowTest, OkRefusesWhatCannotBeStored) {
  SetFields({{Item::kStartTime, true}, {Item::kAge, true}});
  MakeSmallEvent();
  ctlExtraEntry* form = OpenForm();
  ASSERT_NE(form, nullptr);
  // Qt reports a focus widget only for the active window, and the cases below check where the
  // focus ends up.
  QApplication::setActiveWindow(form->window());
  // One refused OK: the five texts typed, the answers to the questions it raises, the box that
  // must get the focus, and whether it beeps. No answers means that no question may appear.
  struct Case {
    const char* what;
    QString className, name, startTime, card, age;
    std::vector<Prompt::Answer> answers;
    QWidget* focus;
    bool beep;
  };
  // Each row breaks one thing and keeps the rest acceptable, so the refusal can only come from the
  // field under test. 4294967297 would turn into card 1 if it were cut to 32 bits. Cancelling the
  // empty class does not beep, while cancelling the empty card does.
  const Case cases[] = {
      {"unknown class", u"Z"_qs, u"N"_qs, QString(), u"5"_qs, QString(), {}, form->ClassBox(), true},
      {"empty class, Cancel", QString(), u"N"_qs, QString(), u"5"_qs, QString(), {Prompt::Answer::Cancel},
       form->ClassBox(), false},
      {"empty name", u"A"_qs, QString(), QString(), u"5"_qs, QString(), {}, form->NameBox(Field::kRunnerName1), true},
      {"no time", u"A"_qs, u"N"_qs, u"9:7x"_qs, u"5"_qs, QString(), {}, form->StartTimeBox(), true},
      {"card 0", u"A"_qs, u"N"_qs, QString(), u"0"_qs, QString(), {}, form->CardNumberBox(), true},
      {"card negative", u"A"_qs, u"N"_qs, QString(), u"-4"_qs, QString(), {}, form->CardNumberBox(), true},
      {"card no number", u"A"_qs, u"N"_qs, QString(), u"x5"_qs, QString(), {}, form->CardNumberBox(), true},
      {"card beyond 32 bits", u"A"_qs, u"N"_qs, QString(), u"4294967297"_qs, QString(), {}, form->CardNumberBox(),
       true},
      {"empty card, Cancel", u"A"_qs, u"N"_qs, QString(), QString(), QString(), {Prompt::Answer::Cancel},
       form->CardNumberBox(), true},
      {"age beyond 32 bits", u"A"_qs, u"N"_qs, QString(), u"5"_qs, u"9999999999"_qs, {}, form->AgeBox(), true},
  };
  // The form stays open after a refusal, so all five boxes are written anew for each case; a text
  // left over from the case before would be refused in its place.
  for (const Case& c : cases) {
    form->ClassBox()->setEditText(c.className);
    form->NameBox(Field::kRunnerName1)->setText(c.name);
    form->StartTimeBox()->setText(c.startTime);
    form->CardNumberBox()->setText(c.card);
    form->AgeBox()->setText(c.age);
    for (Prompt::Answer answer : c.answers) prompt.QueueAnswer(answer);
    const int before = beeps.count;
    const qsizetype messages = prompt.Records().size();
    form->OkButton()->click();
    EXPECT_EQ(Document().RunnerTable().Count(), 0) << c.what;
    EXPECT_TRUE(form->isVisible()) << c.what;
    EXPECT_EQ(beeps.count > before, c.beep) << c.what;
    // As many questions must have been asked as answers were queued, so a missing question is
    // noticed as well as an extra one.
    EXPECT_EQ(prompt.Records().size() - messages, static_cast<qsizetype>(c.answers.size())) << c.what;
    QWidget* focused = QApplication::focusWidget();
    // An editable combo box hands the focus to its inner line edit, so a focused child of the
    // expected box counts too.
    EXPECT_TRUE(focused == c.focus || (focused != nullptr && focused->parentWidget() == c.focus)) << c.what;
  }
  // The questions: Cancel the default of the class question, OK of the card one.
  const auto& records = prompt.Records();
  // Only two cases ask a question: the empty class comes first in the table and the empty card
  // last, hence the first and the last record. Default button 1 is OK and 2 is Cancel.
  ASSERT_GE(records.size(), 2);
  EXPECT_EQ(records.first().message.text, GetResourceText("RES_MESSAGE_CLASS_EMPTY_CONFIRM"));
  EXPECT_EQ(records.first().message.defaultButton, 2);
  EXPECT_EQ(records.first().message.title, GetResourceText("RES_WINDOW_TITLE_EXTRA_ENTRY"));
  EXPECT_EQ(records.last().message.text, GetResourceText("RES_CONFIRM_CARD_NUMBER_IS_EMPTY"));
  EXPECT_EQ(records.last().message.defaultButton, 1);

  // A class without a course leaves the course box empty: asked, Cancel the default.
  SetFields({{Item::kCourse, true}});
  form->RefreshEntryFields();
  form->ClassBox()->setEditText(u"D"_qs);
  form->NameBox(Field::kRunnerName1)->setText(u"N"_qs);
  form->CardNumberBox()->setText(u"5"_qs);
  // The last case left an age that is refused, so it is cleared for the course question to be
  // reached.
  form->AgeBox()->clear();
  prompt.QueueAnswer(Prompt::Answer::Cancel);
  form->OkButton()->click();
  EXPECT_EQ(Document().RunnerTable().Count(), 0);
  EXPECT_EQ(prompt.Records().last().message.text, GetResourceText("RES_MESSAGE_COURSE_EMPTY_CONFIRM"));
  EXPECT_EQ(prompt.Records().last().message.defaultButton, 2);
  EXPECT_TRUE(form->CourseOption(1)->isChecked()) << "a class without a course chooses a course of its own";
  QWidget* focused = QApplication::focusWidget();
  EXPECT_TRUE(focused == form->CourseBox() || focused == form->CourseBox()->lineEdit())
      << (focused ? focused->objectName().toStdString() : "none");
  // The course field is hidden again, so that the entries below raise only the card question.
  SetFields({{Item::kCourse, false}});
  form->RefreshEntryFields();

  // An empty card confirmed is stored as 0; the start time shapes as on leaving.
  struct Time {
    QString typed, shown;
  };
  int number = 101;
  // 1234 and 12.34 both become 12:34:00, and an empty box is stored as no time at all.
  for (const Time& t : {Time{u"1234"_qs, u"12:34:00"_qs}, Time{u"12.34"_qs, u"12:34:00"_qs}, Time{QString(), QString()}}) {
    form->ClassBox()->setEditText(u"A"_qs);
    form->NameBox(Field::kRunnerName1)->setText(u"N"_qs);
    form->StartTimeBox()->setText(t.typed);
    form->CardNumberBox()->clear();
    form->AgeBox()->clear();
    // One OK for each pass, for the question about the empty card.
    prompt.QueueAnswer(Prompt::Answer::Ok);
    form->OkButton()->click();
    const RunnerPointer stored = Entry(number);
    ASSERT_TRUE(stored) << t.typed.toStdString();
    EXPECT_EQ(stored->CardNumber(), 0);
    EXPECT_EQ(form->StartTimeBox()->text(), t.shown);
    if (t.shown.isEmpty())
      EXPECT_EQ(stored->StartListStartTime(), Common::CbasGeneral::kNoTime);
    else
      EXPECT_EQ(stored->StartListStartTimeToString(), t.shown);
    // Hands the form its next number directly, without the window around it. The increment comes
    // first, so the form and the lookup in the next pass both use 102, then 103.
    form->SetStartNumber(++number);
  }
  EXPECT_EQ(prompt.UnscriptedCount(), 0);
}

// Normalisation of names under a Japanese language setting, and none under another.
TEST_F(ExtraEntryWindowTest, TypedNamesAreTidiedUnderJapaneseOnly) {
  struct Case {
    QString typed, japanese;
  };
  // Spaces are halved in a single pass, each pair becoming one: four give two, three give two (a
  // pair and a single), two give one. An ideographic space becomes a plain one and stays in front.
  // Full-width letters and digits become ordinary ones, while the full-width exclamation mark is
  // kept.
  const Case cases[] = {
      {u"Yama    Taro"_qs, u"Yama  Taro"_qs},
      {u"Yama   Taro"_qs, u"Yama  Taro"_qs},
      {u"Yama  Taro"_qs, u"Yama Taro"_qs},
      {u"\u3000Yama"_qs, u" Yama"_qs},
      {u"\uFF39\uFF41\uFF4D\uFF41\uFF11"_qs, u"Yama1"_qs},
      {u"Yama\uFF01"_qs, u"Yama\uFF01"_qs},
  };
  ctlExtraEntry* form = OpenForm();
  ASSERT_NE(form, nullptr);
  for (const Case& c : cases) {
    form->NameBox(Field::kRunnerName1)->setText(c.typed);
    // The tidying belongs to leaving the box. Sending the event directly triggers it without a
    // real change of focus.
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(form->NameBox(Field::kRunnerName1), &out);
    EXPECT_EQ(form->NameBox(Field::kRunnerName1)->text(), c.typed) << "English leaves it as typed";
  }
  form->window()->close();
  // The English window has to be gone before the language changes, so that OpenForm builds a new
  // one.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  // The language comes from the ini file in the program folder. The file and the Japanese resource
  // text are put in place first, and only then are the loaded texts reset, so that the next read
  // finds both.
  QFile ini(texts.Folder() + QStringLiteral("Orvik2.ini"));
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write("LANGUAGE=ja\r\n");
  ini.close();
  Common::basCommonFunction::SetProgramFolder(texts.Folder());
  QFile::copy(qEnvironmentVariable("ORVIK_SOURCE_DIR") + QStringLiteral("/resources/resource-ja.txt"),
              texts.Folder() + QStringLiteral("resource-ja.txt"));
  Common::basCommonFunction::ResetResourceTexts();
  form = OpenForm();
  ASSERT_NE(form, nullptr);
  for (const Case& c : cases) {
    form->NameBox(Field::kRunnerName1)->setText(c.typed);
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(form->NameBox(Field::kRunnerName1), &out);
    EXPECT_EQ(form->NameBox(Field::kRunnerName1)->text(), c.japanese) << c.typed.toStdString();
  }
  // A name of spaces only is emptied and refused.
  form->NameBox(Field::kRunnerName1)->setText(u"   "_qs);
  form->CardNumberBox()->setText(u"5"_qs);
  const int before = beeps.count;
  // The class box is empty and is checked before the name, so its question has to be answered with
  // OK before the name can be refused.
  prompt.QueueAnswer(Prompt::Answer::Ok);  // no class
  form->OkButton()->click();
  EXPECT_TRUE(form->NameBox(Field::kRunnerName1)->text().isEmpty());
  EXPECT_EQ(beeps.count, before + 1);
  EXPECT_EQ(Document().RunnerTable().Find(u"%1"_qs.arg(form->StartNumber())), nullptr);
  Common::basCommonFunction::ResetResourceTexts();
}

TEST_F(ExtraEntryWindowTest, SuggestionsComeFromTheNameDatabase) {
  LoadOrienteers();
  SetFields({{Item::kRunnerName2, true}, {Item::kClubName2, true}});
  ctlExtraEntry* form = OpenForm();
  ASSERT_NE(form, nullptr);
  // Flattens the four suggestion lists into one text each, in the order of the Field values.
  const auto lists = [form] {
    QStringList all;
    for (int field = 0; field < 4; ++field) all << Items(form->NameList(static_cast<Field>(field))).join(u',');
    return all;
  };
  struct Case {
    QLineEdit* box;
    QString typed;
    QStringList expected;  // the four lists, each joined by ","
  };
  // Case, spaces and full-width letters do not matter: "an" finds Anna, ANDERS and the full-width
  // Annika, and "annaberg" finds "Anna Berg". Namesakes appear once in the runner list. While
  // several names match, the other lists stay empty; with a single name left they fill, here with
  // both clubs of the two Anna Bergs. A club fills all lists at once. Card 0 and a text that is no
  // number find nothing.
  const Case cases[] = {
      {form->NameBox(Field::kRunnerName1), u"an"_qs,
       {u"Anna Berg,ANDERS  berg,\uFF21\uFF4E\uFF4E\uFF49\uFF4B\uFF41 Ek"_qs, QString(), QString(), QString()}},
      {form->NameBox(Field::kRunnerName1), u"annaberg"_qs,
       {u"Anna Berg"_qs, u"Berg Anna"_qs, u"North OK,Lund OK"_qs, u"North,Lund"_qs}},
      {form->NameBox(Field::kClubName1), u"North OK"_qs,
       {u"Anna Berg,ANDERS  berg,\uFF21\uFF4E\uFF4E\uFF49\uFF4B\uFF41 Ek"_qs, u"Berg Anna,Berg Anders,Ek Annika"_qs,
        u"North OK"_qs, u"North"_qs}},
      {form->CardNumberBox(), u"4001"_qs, {u"Bo Alm"_qs, u"Alm Bo"_qs, u"Hill OK"_qs, u"Hill"_qs}},
      {form->CardNumberBox(), u"0"_qs, {QString(), QString(), QString(), QString()}},
      {form->CardNumberBox(), u"x12"_qs, {QString(), QString(), QString(), QString()}},
  };
  for (const Case& c : cases) {
    c.box->setText(c.typed);
    QStringList got = lists();
    // The database gives its own order; compare as sets per list.
    for (int list = 0; list < 4; ++list) {
      // Splitting an empty text would give one empty item, so empty parts are skipped and an empty
      // list compares as no items.
      QStringList a = got[list].split(u',', Qt::SkipEmptyParts), b = c.expected[list].split(u',', Qt::SkipEmptyParts);
      a.sort();
      b.sort();
      EXPECT_EQ(a, b) << c.typed.toStdString() << " list " << list;
    }
    // The box is emptied before the next case, so that two filled boxes do not narrow the lookup
    // together.
    c.box->clear();
  }
  // Runner name 2 refreshes only the runner lists.
  form->NameBox(Field::kClubName1)->setText(u"Hill OK"_qs);
  form->NameBox(Field::kRunnerName2)->setText(u"alm"_qs);
  EXPECT_EQ(Items(form->NameList(Field::kRunnerName2)), QStringList{u"Alm Bo"_qs});
  EXPECT_EQ(Items(form->NameList(Field::kClubName1)), QStringList{u"Hill OK"_qs}) << "the club list stays";
  // A pick fills its own box and looks up again.
  form->NameBox(Field::kRunnerName1)->setText(u"bo"_qs);
  ASSERT_EQ(form->NameList(Field::kRunnerName1)->count(), 1);
  form->NameList(Field::kRunnerName1)->setCurrentRow(0);
  // Selecting a row from code sends no click, so the signal that a mouse click would cause is sent
  // by hand.
  emit form->NameList(Field::kRunnerName1)->itemClicked(form->NameList(Field::kRunnerName1)->item(0));
  EXPECT_EQ(form->NameBox(Field::kRunnerName1)->text(), u"Bo Alm"_qs);
  EXPECT_EQ(Items(form->NameList(Field::kRunnerName2)), QStringList{u"Alm Bo"_qs});

  // Competitor ids: spelt with a dash or spaces, duplicates unmerged.
  for (const QString& id : {u"SE-1"_qs, u"se 1"_qs, u"SE1"_qs}) {
    form->CompetitorIdBox()->setText(id);
    // SE-1 belongs to two people, so both cards are offered. Their common name is listed twice,
    // whereas a search by name shows it once.
    EXPECT_EQ(Items(form->CardNumberList()), (QStringList{u"1001"_qs, u"1002"_qs})) << id.toStdString();
    EXPECT_TRUE(form->CardNumberList()->isVisible());
    EXPECT_EQ(Items(form->NameList(Field::kRunnerName1)), (QStringList{u"Anna Berg"_qs, u"Anna Berg"_qs}));
  }
  // An id that nobody has hides the card list, and so does an emptied box.
  form->CompetitorIdBox()->setText(u"XX-404"_qs);
  EXPECT_FALSE(form->CardNumberList()->isVisible());
  form->CompetitorIdBox()->clear();
  EXPECT_FALSE(form->CardNumberList()->isVisible());
}

TEST_F(ExtraEntryWindowTest, TypedLetterByLetterTheListsShowWhatTheWholeTextShows) {
  LoadOrienteers();
  SetFields({{Item::kRunnerName2, true}, {Item::kClubName2, true}});
  ctlExtraEntry* form = OpenForm();
  ASSERT_NE(form, nullptr);
  const auto lists = [form] {
    QList<QStringList> all;
    for (int field = 0; field < 4; ++field) all << Items(form->NameList(static_cast<Field>(field)));
    return all;
  };
  QLineEdit* box = form->NameBox(Field::kRunnerName1);
  // On and back, with a name that also fills the other lists.
  for (const QString& text : {u"a"_qs, u"an"_qs, u"ann"_qs, u"anna"_qs, u"anna "_qs, u"anna b"_qs, u"annaberg"_qs,
                              u"anna b"_qs, u"an"_qs, u"b"_qs, QString()}) {
    box->setText(text);
    const QList<QStringList> typed = lists();
    // Clearing first makes the second lookup start from nothing. The two results are compared in
    // order and with repeats, so a different sequence fails too.
    box->clear();
    box->setText(text);
    EXPECT_EQ(typed, lists()) << text.toStdString();
  }
}

TEST_F(ExtraEntryWindowTest, APersonFromTheCompetitorIdRegister) {
  LoadOrienteers();
  SetFields({{Item::kStartTime, true}, {Item::kAge, true}, {Item::kRunnerName2, true}, {Item::kClubName2, true}});
  MakeSmallEvent();
  ctlExtraEntry* form = OpenForm();
  ASSERT_NE(form, nullptr);
  // Class, start time and age are not part of the register. They are filled in beforehand to show
  // that picking a person leaves them alone.
  form->ClassBox()->setEditText(u"A"_qs);
  form->StartTimeBox()->setText(u"10:05:00"_qs);
  form->AgeBox()->setText(u"40"_qs);
  form->CompetitorListButton()->click();
  OrvikClientCtrl2::frmCompetitorIdList* list = form->CompetitorListForm();
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(list->isVisible());
  form->CompetitorListButton()->click();
  EXPECT_EQ(form->CompetitorListForm(), list) << "a second click only brings it forward";
  // -1 stands for not found and the search begins at row 1, so the check for a row above 0 catches
  // a missing id before it is used as an index.
  int row = -1;
  for (int r = 1; r < list->Table().rowCount(); ++r)
    if (list->Table().Text(r, 0) == u"SE-2"_qs) row = r;
  ASSERT_GT(row, 0);
  list->Grid()->setCurrentIndex(list->Table().index(row, 0));
  list->SelectButton()->click();
  EXPECT_EQ(form->CompetitorIdBox()->text(), u"SE-2"_qs);
  EXPECT_EQ(form->CardNumberBox()->text(), u"2001"_qs);
  EXPECT_EQ(form->NameBox(Field::kRunnerName1)->text(), u"ANDERS  berg"_qs);
  EXPECT_EQ(form->NameBox(Field::kRunnerName2)->text(), u"Berg Anders"_qs);
  EXPECT_EQ(form->NameBox(Field::kClubName1)->text(), u"North OK"_qs);
  EXPECT_EQ(form->NameBox(Field::kClubName2)->text(), u"North"_qs);
  EXPECT_EQ(form->ClassBox()->currentText(), u"A"_qs);
  EXPECT_EQ(form->StartTimeBox()->text(), u"10:05:00"_qs);
  EXPECT_EQ(form->AgeBox()->text(), u"40"_qs);
  // The pick sets the id without opening the card list that a typed id brings up, since the
  // person's card has already been filled in.
  EXPECT_FALSE(form->CardNumberList()->isVisible());
  // Later typing looks up again.
  form->NameBox(Field::kRunnerName1)->setText(u"bo"_qs);
  // The lookup that was held back during the pick must work again afterwards.
  EXPECT_EQ(Items(form->NameList(Field::kRunnerName1)), QStringList{u"Bo Alm"_qs});
}

TEST_F(ExtraEntryWindowTest, TheClassStartListWithItsVacancies) {
  SetFields({{Item::kStartTime, true}});
  // C has slots at 10:00, 10:02, 10:04 and 10:06. Entry 1 holds 10:02 in C itself and entry 2
  // holds 10:04 on the same course, which leaves 10:00 and 10:06 vacant. Entry 4 starts at 10:00
  // on another course and does not block that slot. Entry 3 has no time and is listed first.
  MakeSmallEvent({{1, u"C"_qs, u"10:02:00"_qs, u"Timed C"_qs, u"Club"_qs},
                  {2, u"A"_qs, u"10:04:00"_qs, u"Timed A"_qs, u"Club"_qs},
                  {3, u"C"_qs, QString(), u"Untimed C"_qs, u"Club"_qs},
                  {4, u"B"_qs, u"10:00:00"_qs, u"Timed B"_qs, u"Club"_qs}});
  ctlExtraEntry* form = OpenForm();
  ASSERT_NE(form, nullptr);
  form->ClassBox()->setEditText(u"c"_qs);
  PressEnter(form->ClassBox()->lineEdit());
  ASSERT_TRUE(form->StartListGrid()->isVisible());
  // 10:04 is taken in A on the same course; B runs another course.
  EXPECT_EQ(Rows(form->StartListTable(), {0, 1, 2}),
            (QStringList{u"(003)|---|Untimed C"_qs, u"|10:00:00|-- VACANT --"_qs, u"(001)|10:02:00|Timed C"_qs,
                         u"|10:06:00|-- VACANT --"_qs}));
  const int builds = form->StartListBuildCount();
  struct Step {
    QString className;
    int rebuilt;
  };
  // The list is built again only when the class changes: C once more costs nothing, while A, B and
  // A again cost one build each.
  for (const Step& s : {Step{u"C"_qs, 0}, Step{u"A"_qs, 1}, Step{u"B"_qs, 1}, Step{u"A"_qs, 1}}) {
    const int before = form->StartListBuildCount();
    form->ClassBox()->setEditText(s.className);
    PressEnter(form->ClassBox()->lineEdit());
    EXPECT_EQ(form->StartListBuildCount() - before, s.rebuilt) << s.className.toStdString();
  }
  EXPECT_GT(form->StartListBuildCount(), builds);
  EXPECT_EQ(Rows(form->StartListTable(), {0, 1, 2}), QStringList{u"(002)|10:04:00|Timed A"_qs})
      << "A never drawn: no vacancy lines";

  // A mass start (interval 0) offers one slot at most.
  ClassNamed(u"B"_qs)->setStartDrawSlotBegin(TimeOf(u"11:00:00"_qs));
  ClassNamed(u"B"_qs)->setStartDrawSlotInterval(0);
  ClassNamed(u"B"_qs)->setStartDrawSlotSize(5);
  form->ClassBox()->setEditText(u"B"_qs);
  PressEnter(form->ClassBox()->lineEdit());
  EXPECT_EQ(Rows(form->StartListTable(), {0, 1, 2}),
            (QStringList{u"(004)|10:00:00|Timed B"_qs, u"|11:00:00|-- VACANT --"_qs}));

  // The start time hidden: the grid never shows.
  SetFields({{Item::kStartTime, false}});
  // The refresh hides the grid at once, and choosing a class with a start list afterwards must not
  // bring it back.
  form->RefreshEntryFields();
  EXPECT_FALSE(form->StartListGrid()->isVisible());
  form->ClassBox()->setEditText(u"C"_qs);
  PressEnter(form->ClassBox()->lineEdit());
  EXPECT_FALSE(form->StartListGrid()->isVisible());
}

TEST_F(ExtraEntryWindowTest, EnterMovesToTheNextEmptyField) {
  SetFields({{Item::kStartTime, true}, {Item::kAge, true}, {Item::kSex, true}, {Item::kMultiDay, true}});
  MakeSmallEvent();
  frmExtraEntry* opened = Open();
  ASSERT_NE(opened, nullptr);
  QApplication::setActiveWindow(opened);
  opened->StartNumberBox()->setFocus();
  PressEnter(opened->StartNumberBox());
  ctlExtraEntry* form = opened->EntryForm();
  ASSERT_TRUE(form->isVisible()) << "Enter presses the default button";
  struct Step {
    QWidget* box;
    QString text;
    QWidget* next;
  };
  // Each step fills one box and presses Enter; the focus then goes to the next shown field that is
  // still empty. The sex options are shown but are no stop on this way. After the age nothing is
  // left to fill, and the focus lands on OK.
  const Step steps[] = {
      {form->ClassBox()->lineEdit(), u"a"_qs, form->StartTimeBox()},
      {form->StartTimeBox(), u"1015"_qs, form->CompetitorIdBox()},
      {form->CompetitorIdBox(), u"X1"_qs, form->CardNumberBox()},
      {form->CardNumberBox(), u"66"_qs, form->NameBox(Field::kRunnerName1)},
      {form->NameBox(Field::kRunnerName1), u"Runner"_qs, form->NameBox(Field::kClubName1)},
      {form->NameBox(Field::kClubName1), u"Club"_qs, form->AgeBox()},
      {form->AgeBox(), u"20"_qs, form->OkButton()},
  };
  for (const Step& s : steps) {
    s.box->setFocus();
    static_cast<QLineEdit*>(s.box)->setText(s.text);
    PressEnter(s.box);
    QWidget* focused = QApplication::focusWidget();
    EXPECT_TRUE(focused == s.next || (focused != nullptr && focused->parentWidget() == s.next))
        << s.text.toStdString() << " -> " << (focused ? focused->objectName().toStdString() : "none");
  }
  // Leaving the box with Enter also puts the time into its full shape, 1015 into 10:15:00.
  EXPECT_EQ(form->StartTimeBox()->text(), u"10:15:00"_qs);
  // A sex option click moves on the same way.
  form->AgeBox()->clear();
  // The age is the only emptied field on the way, so the click on the option sends the focus there
  // and not to OK.
  form->SexOption(0)->click();
  EXPECT_EQ(QApplication::focusWidget(), form->AgeBox());
}

// A class typed and left with a click into the card box: the card typed
// next lands there. Only a pick from the class list moves on by itself.
TEST_F(ExtraEntryWindowTest, LeavingATypedClassKeepsTheFocusWhereTheTypistWent) {
  MakeSmallEvent();
  ctlExtraEntry* form = OpenForm();
  ASSERT_NE(form, nullptr);
  // This local name hides the fixture's main window: from here on the keys go to the extra entry
  // window.
  QWidget* window = form->window();
  QApplication::setActiveWindow(window);
  form->ClassBox()->lineEdit()->setFocus();
  // The keys go to whichever widget has the focus, as real typing does. If the class check moved
  // the focus on its own, the 55 typed below would end up in the competitor id box.
  ASSERT_TRUE(TypeOnFocus(window, u"b"_qs));
  // The mouse reason makes this the same as a click into the card box, unlike the Enter key
  // further down.
  form->CardNumberBox()->setFocus(Qt::MouseFocusReason);
  ASSERT_TRUE(TypeOnFocus(window, u"55"_qs));
  EXPECT_EQ(form->CardNumberBox()->text(), u"55"_qs);
  EXPECT_TRUE(form->CompetitorIdBox()->text().isEmpty());
  EXPECT_EQ(form->ClassBox()->currentText(), u"B"_qs) << "the class check of leaving the box";

  // Enter typed into the class box moves on, as a pick from the list does.
  form->SetStartNumber(102);
  form->ClassBox()->lineEdit()->setFocus();
  ASSERT_TRUE(TypeOnFocus(window, u"a"_qs));
  ASSERT_TRUE(PressKeyOnFocus(window, Qt::Key_Return));
  EXPECT_EQ(form->ClassBox()->currentText(), u"A"_qs);
  // The start time is hidden by default, which makes the competitor id the first empty box after
  // the class.
  EXPECT_EQ(QApplication::focusWidget(), form->CompetitorIdBox()) << "Enter moves on";
  // A pick from the list's popup: Enter on its second class.
  form->SetStartNumber(103);
  form->ClassBox()->lineEdit()->setFocus();
  form->ClassBox()->showPopup();
  QAbstractItemView* list = form->ClassBox()->view();
  // The list begins with A at row 0, so row 1 is B.
  list->setCurrentIndex(list->model()->index(1, 0));
  PressKeyOn(list, Qt::Key_Return);
  EXPECT_EQ(form->ClassBox()->currentText(), u"B"_qs);
  EXPECT_EQ(QApplication::focusWidget(), form->CompetitorIdBox()) << "a pick moves on";
}

// A card another entry holds is given only after Yes to the question that
// names that entry; No keeps the form and the focus in the card box.
TEST_F(ExtraEntryWindowTest, ACardOfAnotherEntryIsGivenOnlyAfterYes) {
  // The last value is the card of entry 7, the one the late entry will ask for.
  MakeSmallEvent({{7, u"A"_qs, QString(), u"Eve"_qs, u"Club"_qs, 4711}});
  ctlExtraEntry* form = OpenForm();
  ASSERT_NE(form, nullptr);
  QApplication::setActiveWindow(form->window());
  const auto fill = [&] {
    form->ClassBox()->setEditText(u"A"_qs);
    form->NameBox(Field::kRunnerName1)->setText(u"Late"_qs);
    form->CardNumberBox()->setText(u"4711"_qs);
  };
  fill();
  prompt.QueueAnswer(Prompt::Answer::No);
  form->OkButton()->click();
  ASSERT_EQ(prompt.Records().size(), 1);
  const auto& question = prompt.Records().first().message;
  // The question names the holder by its number, padded to three digits, and its name: (007) Eve.
  EXPECT_EQ(question.text, GetResourceText("RES_MESSAGE_CARD_NUMBER_USED").replace(u"$1"_qs, u"(007) Eve"_qs));
  EXPECT_EQ(question.title, GetResourceText("RES_WINDOW_TITLE_EXTRA_ENTRY"));
  EXPECT_EQ(question.buttons, Prompt::Buttons::YesNo);
  EXPECT_EQ(Document().RunnerTable().Count(), 1);
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), form->CardNumberBox());

  // After No the form still holds its texts, so OK alone repeats the question. Yes then stores the
  // card for the new entry too.
  prompt.QueueAnswer(Prompt::Answer::Yes);
  form->OkButton()->click();
  const RunnerPointer entry = Entry(form->StartNumber());
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->CardNumber(), 4711);
  EXPECT_EQ(prompt.UnscriptedCount(), 0);
}

TEST_F(ExtraEntryWindowTest, TheFieldSettingsWindowStoresOnOkOnly) {
  ctlExtraEntry* form = OpenForm();
  ASSERT_NE(form, nullptr);
  frmExtraEntry* opened = frmExtraEntry::OpenWindow();
  // This text is here to be lost: hiding the card box later must empty it, so that an unseen
  // number is not stored.
  form->CardNumberBox()->setText(u"123"_qs);
  opened->FieldSettingButton()->click();
  opened->FieldSettingButton()->click();
  QList<frmExtraEntrySetting*> windows = opened->findChildren<frmExtraEntrySetting*>();
  ASSERT_EQ(windows.size(), 2) << "every click opens another window";
  // Both windows took their ticks from the store when they were opened, so what is ticked in the
  // first one does not show in the second.
  frmExtraEntrySetting* first = windows[0];
  EXPECT_TRUE(first->Check(Item::kCardNumber)->isChecked());
  EXPECT_FALSE(first->Check(Item::kCourse)->isChecked());
  // Cancel writes nothing.
  first->Check(Item::kAge)->setChecked(true);
  first->CancelButton()->click();
  // An empty value means that the item has never been written; a stored "off" would read "0".
  EXPECT_TRUE(Store().Value(u"EVENT_MANAGER"_qs, u"EXTRA_ENTRY_AGE"_qs).isEmpty());
  EXPECT_FALSE(form->AgeBox()->isVisible());
  // OK writes all eleven items and the open form follows at once.
  frmExtraEntrySetting* second = windows[1];
  second->Check(Item::kCardNumber)->setChecked(false);
  second->Check(Item::kGroupMember)->setChecked(true);
  second->Check(Item::kAge)->setChecked(true);
  second->OkButton()->click();
  EXPECT_FALSE(form->CardNumberBox()->isVisible());
  EXPECT_TRUE(form->CardNumberBox()->text().isEmpty());
  EXPECT_TRUE(form->AgeBox()->isVisible());
  EXPECT_TRUE(form->GroupMemberButton()->isVisible());
  QStringList stored;
  for (int item = 0; item < ExtraEntrySettings::kFieldItemCount; ++item)
    stored << Store().Value(u"EVENT_MANAGER"_qs, ExtraEntrySettings::ItemName(static_cast<Item>(item)));
  // One digit for each of the eleven items, in the order of the Item values. The four ones are the
  // two remaining defaults, club name 1 and competitor id, and the newly ticked age and group
  // members. The card number has gone to 0.
  EXPECT_EQ(stored.join(QString()), u"00001010011"_qs);
  // Turning the group member button off drops the list.
  form->OpenGroupMembers();
  form->MemberEditForm()->Box(1)->setText(u"Guest"_qs);
  form->MemberEditForm()->OkButton()->click();
  ASSERT_EQ(form->GroupMembers().size(), 1);
  SetFields({{Item::kGroupMember, false}});
  // Hiding the button also drops the names behind it, so members that can no longer be seen are
  // not stored with the entry.
  form->RefreshEntryFields();
  EXPECT_TRUE(form->GroupMembers().isEmpty());
}

TEST_F(ExtraEntryWindowTest, ImportingAnOrienteerFileFeedsTheSuggestions) {
  ctlExtraEntry* form = OpenForm();
  ASSERT_NE(form, nullptr);
  frmExtraEntry* opened = frmExtraEntry::OpenWindow();
  QDir().mkpath(DatabaseFolder());
  // Two files are in the database folder before the import. The chosen file shares its name with
  // desk.csv, so the import must replace that one and leave other.csv alone.
  WriteOrienteerFile(DatabaseFolder() + QStringLiteral("/other.csv"), "Name\tClub\r\nOlle Other\tOther OK\r\n");
  WriteOrienteerFile(DatabaseFolder() + QStringLiteral("/desk.csv"), "Name\tClub\r\nOld Name\tOld OK\r\n");
  const QString chosen = temp.Path() + QStringLiteral("/desk.csv");
  WriteOrienteerFile(chosen, kExtraEntryOrienteers);
  frmExtraEntrySetting* settings = opened->OpenFieldSetting();
  ASSERT_NE(settings, nullptr);
  // The path is queued as the answer to the file dialog that the button opens.
  prompt.QueueFiles({chosen});
  settings->OrienteerButton()->click();
  EXPECT_TRUE(settings->isVisible()) << "the window stays open";
  // "o" would match the beginning of both "Olle Other" and "Old Name". Finding only the first
  // shows that the old desk.csv is gone and the untouched file is still read. "Bo Alm" is not
  // listed, because the match is at the start of the name.
  form->NameBox(Field::kRunnerName1)->setText(u"o"_qs);
  EXPECT_EQ(Items(form->NameList(Field::kRunnerName1)), QStringList{u"Olle Other"_qs}) << "the same name replaced";
  form->NameBox(Field::kRunnerName1)->setText(u"bo"_qs);
  EXPECT_EQ(Items(form->NameList(Field::kRunnerName1)), QStringList{u"Bo Alm"_qs});

  // A file that lies in the folder already stays intact.
  prompt.QueueFiles({DatabaseFolder() + QStringLiteral("/other.csv")});
  settings->OrienteerButton()->click();
  QFile other(DatabaseFolder() + QStringLiteral("/other.csv"));
  ASSERT_TRUE(other.open(QIODevice::ReadOnly));
  EXPECT_GT(other.size(), 10);
  // Cancelled and missing files do nothing; a failed copy says so.
  prompt.QueueFiles({});
  settings->OrienteerButton()->click();
  prompt.QueueFiles({temp.Path() + QStringLiteral("/missing.csv")});
  settings->OrienteerButton()->click();
  EXPECT_EQ(prompt.UnscriptedCount(), 0);
  // A plain file now has the folder's name, so the folder cannot be made and the copy has to fail.
  // The queued OK answers the message about it.
  QDir(DatabaseFolder()).removeRecursively();
  QFile blocker(DatabaseFolder());
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)) << "a file where the folder should be";
  blocker.close();
  prompt.QueueFiles({chosen});
  prompt.QueueAnswer(Prompt::Answer::Ok);
  settings->OrienteerButton()->click();
  ASSERT_FALSE(prompt.Records().isEmpty());
  EXPECT_EQ(prompt.Records().last().message.title, settings->windowTitle());
  // The names loaded before the failure are still found, although their folder no longer exists.
  form->NameBox(Field::kRunnerName1)->setText(u"bo"_qs);
  EXPECT_EQ(Items(form->NameList(Field::kRunnerName1)), QStringList{u"Bo Alm"_qs}) << "the database as it was";
}

TEST_F(ExtraEntryWindowTest, ClosingTheWindowDropsTheEntryAndItsHelpers) {
  LoadOrienteers();
  SetFields({{Item::kGroupMember, true}});
  ctlExtraEntry* form = OpenForm();
  ASSERT_NE(form, nullptr);
  form->NameBox(Field::kRunnerName1)->setText(u"Dropped"_qs);
  const QString number = QString::number(form->StartNumber());
  form->OpenGroupMembers();
  form->OpenCompetitorList();
  // QPointer turns null when its window is deleted, so the checks further down work whether or not
  // the helper windows go away together with the form.
  QPointer<OrvikClientCtrl2::frmGroupMemberEdit> members = form->MemberEditForm();
  QPointer<OrvikClientCtrl2::frmCompetitorIdList> register_ = form->CompetitorListForm();
  ASSERT_TRUE(members && register_);
  // OpenWindow returns the existing window and does not create one, as the null after closing
  // shows.
  EXPECT_EQ(frmExtraEntry::OpenWindow(), form->window());
  EntryPage().AddEntryButton()->click();
  EXPECT_EQ(frmExtraEntry::OpenWindow(), form->window()) << "one extra entry window in the program";
  form->window()->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(frmExtraEntry::OpenWindow(), nullptr);
  // If the member window is still there, its OK must do no harm without the form and must not
  // bring the dropped entry back.
  if (members) members->OkButton()->click();
  if (register_) register_->close();
  EXPECT_EQ(Document().RunnerTable().Find(number), nullptr);
}

TEST_F(ExtraEntryWindowTest, Screenshots) {
  LoadOrienteers();
  MakeSmallEvent({{1, u"C"_qs, u"10:02:00"_qs, u"Timed C"_qs, u"Club"_qs}});
  frmExtraEntry* opened = Open();
  ASSERT_NE(opened, nullptr);
  EXPECT_TRUE(SaveWindowScreenshot(*opened, u"extra-entry-waiting"_qs));
  opened->OkButton()->click();
  ctlExtraEntry* form = opened->EntryForm();
  EXPECT_TRUE(SaveWindowScreenshot(*opened, u"extra-entry-default-fields"_qs));
  SetAllFields(true);
  form->RefreshEntryFields();
  // The name is typed once more after the id, so that the lists in the picture come from the
  // lookup for "anna" and not from the one for SE-1.
  form->NameBox(Field::kRunnerName1)->setText(u"an"_qs);
  form->CompetitorIdBox()->setText(u"SE-1"_qs);
  form->NameBox(Field::kRunnerName1)->setText(u"anna"_qs);
  EXPECT_TRUE(SaveWindowScreenshot(*opened, u"extra-entry-all-fields-suggestions"_qs));
  // Only 10:02 is taken on this course, so the picture shows the entry together with the vacant
  // slots at 10:00, 10:04 and 10:06.
  form->ClassBox()->setEditText(u"C"_qs);
  PressEnter(form->ClassBox()->lineEdit());
  EXPECT_TRUE(SaveWindowScreenshot(*opened, u"extra-entry-class-start-list"_qs));
  frmExtraEntrySetting* settings = opened->OpenFieldSetting();
  ASSERT_NE(settings, nullptr);
  EXPECT_TRUE(SaveWindowScreenshot(*settings, u"extra-entry-field-settings"_qs));
}

}  // namespace
}  // namespace OrvikEventManager2::EntryPagesTest
