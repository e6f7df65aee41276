/*
 * Tests the window that edits one entry, from filling its boxes to storing or deleting. Each test
 * starts from the same three entries in two classes, plus a class without a course, and opens
 * editors through Open. Changes are made in the widgets and take effect with Confirm, which checks
 * the input, asks its questions and then writes to the document. Answers must therefore be queued
 * before Confirm, in the order in which the questions come. Results are read from the entries, the
 * class lists, the recorded prompts and the list of open editors.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "controls/edit/frmGroupMemberEdit.h"
#include "support/WindowScreenshot.h"
#include "tests/eventmanager/entries/EntryPagesTestSupport.h"

namespace OrvikEventManager2::EntryPagesTest {
namespace {

using Common::basCommonFunction::GetResourceText;

class EntryEditWindowTest : public EntryPagesFixture {
 protected:
  void SetUp() override {
    EntryPagesFixture::SetUp();
    // Entry 2 has no start time, so storing it brings one question more than storing entry 1 or 3.
    // OPEN has an empty course name to exercise the specified-course option.
    MakeEvent({{"M21", "A"}, {"W21", "B"}, {"OPEN", ""}},
              {{1, "M21", "10:00:00", "Ann Berg", "Red", 501},
               {2, "W21", "", "Bea Lind", "Blue", 502},
               {3, "M21", "10:02:00", "Cid Holm", "Red", 503}});
    Document().NoticeClassDataChanged();
  }
  // The editor is given its entry before it is shown, and the main window is its parent. Values
  // that a test wants to see in the boxes must be set on the entry before this call.
  frmEditEntry* Open(int startNumber) {
    auto* editor = new frmEditEntry(window);
    editor->DataSet(&Document(), Entry(startNumber));
    Common::basCommonFunction::ShowFormModeless(window, editor);
    return editor;
  }
  // Changes the text without emitting activated, so the class takes effect later, when the box
  // loses focus or OK checks it.
  static void TypeClass(frmEditEntry& editor, const QString& text) { editor.ClassBox()->setEditText(text); }
  // Picks from the list as a user does; activated is emitted by hand because setCurrentIndex does
  // not send it.
  static void PickClass(frmEditEntry& editor, const QString& name) {
    const int index = editor.ClassBox()->findText(name);
    editor.ClassBox()->setCurrentIndex(index);
    emit editor.ClassBox()->activated(index);
  }
  // Counts from 1, and 0 means the runner is not in the table. Runners are compared by pointer,
  // not by start number.
  int RunnerPosition(const RunnerPointer& runner) const {
    int position = 0;
    for (const RunnerPointer& each : Document().RunnerTable()) {
      ++position;
      if (each == runner) return position;
    }
    return 0;
  }
};

TEST_F(EntryEditWindowTest, OpensWithTheEntryAndItsClassDefaultCourse) {
  Entry(2)->setCardNumber2(9002);
  Entry(2)->setAge(34);
  Entry(2)->setSex(OrvikClient2::OrvikRunnerSex::Female);
  frmEditEntry* editor = Open(2);
  EXPECT_EQ(editor->StartNumberLabel()->text(), u"2"_qs);
  EXPECT_EQ(editor->ClassBox()->currentText(), u"W21"_qs);
  // Option 0 takes the course from the class, so the course box is disabled and shows B, the
  // course of W21.
  EXPECT_TRUE(editor->CourseOption(0)->isChecked());
  EXPECT_FALSE(editor->CourseBox()->isEnabled());
  EXPECT_EQ(editor->CourseBox()->currentText(), u"B"_qs);
  EXPECT_TRUE(editor->StartTimeBox()->text().isEmpty());
  EXPECT_EQ(editor->DataBox(frmEditEntry::kCardNumber)->text(), u"502"_qs);
  EXPECT_EQ(editor->DataBox(frmEditEntry::kAge)->text(), u"34"_qs);
  EXPECT_TRUE(editor->SexOption(1)->isChecked());
  EXPECT_EQ(editor->windowTitle(), GetResourceText("RES_WINDOW_TITLE_EDIT_ENTRY"));
}

TEST_F(EntryEditWindowTest, TheClassAndCourseChoicesFollowTheClasses) {
  frmEditEntry* editor = Open(1);
  // A class typed in other letter case becomes its own spelling with its course.
  TypeClass(*editor, u"w21"_qs);
  editor->OkButton()->setFocus();
  // The focus event is sent directly to the box, so the check of the typed class does not depend
  // on the window system moving the focus.
  QFocusEvent leave(QEvent::FocusOut);
  QApplication::sendEvent(editor->ClassBox(), &leave);
  EXPECT_EQ(editor->ClassBox()->currentText(), u"W21"_qs);
  EXPECT_EQ(editor->CourseBox()->currentText(), u"B"_qs);

  // A class without a course chooses the specified-course option.
  PickClass(*editor, u"OPEN"_qs);
  EXPECT_TRUE(editor->CourseOption(1)->isChecked());
  EXPECT_TRUE(editor->CourseBox()->isEnabled());

  // The class-default option refills the class's course.
  PickClass(*editor, u"M21"_qs);
  // C is not the course of M21; clicking the class-default option must replace it with A.
  editor->CourseBox()->setEditText(u"C"_qs);
  editor->CourseOption(0)->click();
  EXPECT_EQ(editor->CourseBox()->currentText(), u"A"_qs);
  EXPECT_FALSE(editor->CourseBox()->isEnabled());

  // A course chosen under the specified-course option stays through OK's class check.
  editor->CourseOption(1)->click();
  // The lower-case c is matched without regard to case and stored in the spelling C.
  editor->CourseBox()->setEditText(u"c"_qs);
  prompt.QueueAnswer(Prompt::Answer::Ok);
  editor->Confirm();
  EXPECT_EQ(Entry(1)->ClassName(), u"M21"_qs);
  EXPECT_EQ(Entry(1)->CourseName(), u"C"_qs);
  EXPECT_EQ(Entry(1)->SpecifiedCourseName(), u"C"_qs);
  EXPECT_TRUE(OpenEditors().isEmpty());
}

TEST_F(EntryEditWindowTest, OkRefusesOrAsksBeforeStoring) {
  // One faulty or changed input with its expected outcome: the answers are queued in order,
  // questionKeys names the messages in the order asked, and stored tells whether the edit reaches
  // the entry.
  struct Case {
    const char* what;
    std::function<void(frmEditEntry&)> type;
    QList<Prompt::Answer> answers;
    QStringList questionKeys;
    int beeps;
    bool stored;
  };
  // Cancelling the empty start time question beeps, while cancelling the class, course or change
  // question does not. The storing case must stay last: the cases share entry 1, and once its
  // first name is Changed, the refusing cases would fail their check on that name.
  const std::vector<Case> cases{
      {"a class matching none beeps", [](frmEditEntry& e) { TypeClass(e, u"X99"_qs); }, {}, {}, 1, false},
      {"an empty class asks, Cancel returns", [](frmEditEntry& e) { TypeClass(e, QString()); },
       {Prompt::Answer::Cancel}, {"RES_MESSAGE_CLASS_EMPTY_CONFIRM"}, 0, false},
      {"an empty course asks while courses exist",
       [](frmEditEntry& e) {
         // The option is switched first, because under the class default the course box is
         // disabled and the course follows the class.
         e.CourseOption(1)->click();
         e.CourseBox()->setEditText(QString());
       },
       {Prompt::Answer::Cancel}, {"RES_MESSAGE_COURSE_EMPTY_CONFIRM"}, 0, false},
      {"a course matching none beeps",
       [](frmEditEntry& e) {
         e.CourseOption(1)->click();
         e.CourseBox()->setEditText(u"ZZ"_qs);
       },
       {}, {}, 1, false},
      {"an empty start time asks, Cancel beeps", [](frmEditEntry& e) { e.StartTimeBox()->clear(); },
       {Prompt::Answer::Cancel}, {"RES_CONFIRM_START_TIME_IS_EMPTY"}, 1, false},
      {"a start time that does not parse beeps", [](frmEditEntry& e) { e.StartTimeBox()->setText(u"9:7x"_qs); },
       {}, {}, 1, false},
      {"a card number that is no number beeps",
       [](frmEditEntry& e) { e.DataBox(frmEditEntry::kCardNumber)->setText(u"12a"_qs); }, {}, {}, 1, false},
      {"the change question answered Cancel stores nothing",
       [](frmEditEntry& e) { e.DataBox(frmEditEntry::kName1)->setText(u"Changed"_qs); },
       {Prompt::Answer::Cancel}, {"RES_MESSAGE_CHANGE_CONFIRM"}, 0, false},
      {"confirmed, the edit is stored",
       [](frmEditEntry& e) { e.DataBox(frmEditEntry::kName1)->setText(u"Changed"_qs); },
       {Prompt::Answer::Ok}, {"RES_MESSAGE_CHANGE_CONFIRM"}, 0, true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    frmEditEntry* editor = Open(1);
    each.type(*editor);
    for (Prompt::Answer answer : each.answers) prompt.QueueAnswer(answer);
    // Prompts and beeps add up over the loop, so both are marked here and just the part added by
    // Confirm is compared.
    const int promptsBefore = prompt.Records().size();
    const int beepsBefore = beeps.count;
    editor->Confirm();
    QStringList asked;
    for (int i = promptsBefore; i < prompt.Records().size(); ++i) asked << prompt.Records()[i].message.text;
    QStringList expected;
    for (const QString& key : each.questionKeys) expected << GetResourceText(key.toLatin1().constData());
    EXPECT_EQ(asked, expected);
    EXPECT_EQ(beeps.count - beepsBefore, each.beeps);
    // Compares two truth values, so a refused edit that was stored fails as well as a confirmed
    // one that was not.
    EXPECT_EQ(Entry(1)->RunnerName1() == u"Changed"_qs, each.stored);
    // Only the pointer value is looked up, which is valid even if the stored editor is already
    // gone; the close below is limited to editors that stayed open.
    EXPECT_EQ(OpenEditors().contains(editor), !each.stored) << "a refusal leaves the window open";
    if (!each.stored) editor->close();
  }
}

TEST_F(EntryEditWindowTest, AnEditStoresEveryFieldAndRefilesTheEntry) {
  // The editor has no boxes for cards 2 and 5, so these values show whether storing keeps what it
  // does not display.
  Entry(1)->setCardNumber2(9001);
  Entry(1)->setCardNumber5(9005);
  int startListChanges = 0;
  QObject::connect(&Document(), &clsSingleEventManager::StartListChanged, [&] { ++startListChanges; });
  frmEditEntry* editor = Open(1);
  PickClass(*editor, u"W21"_qs);
  editor->StartTimeBox()->clear();
  // The texts stand in the order of the box numbers, so their count must cover kBoxCount. The
  // seventh, x7, goes into the age box, and the empty eighth clears the card number 501.
  const QStringList texts{"Eva Berg", "Eva B.", "Blue", "Blue 2", "SWE", "FIN", "x7",
                          "", "loan", "555-12", "C-1", "a memo", "ME-9"};
  for (int box = 0; box < frmEditEntry::kBoxCount; ++box) editor->DataBox(box)->setText(texts[box]);
  editor->SexOption(0)->setChecked(true);
  editor->NotCompeteBox()->setChecked(true);
  // The two questions come in this order, so the first answer belongs to the cleared start time.
  prompt.QueueAnswer(Prompt::Answer::Ok);  // no start time
  prompt.QueueAnswer(Prompt::Answer::Ok);  // the change
  editor->Confirm();

  // The entry is looked up again by its start number, since storing files it anew.
  const RunnerPointer entry = Entry(1);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->StartNumber(), 1);
  EXPECT_EQ(entry->ClassName(), u"W21"_qs);
  EXPECT_EQ(entry->CourseName(), u"B"_qs);
  // The class default is still chosen, so the course comes from W21 and no specified course is
  // stored.
  EXPECT_TRUE(entry->SpecifiedCourseName().isEmpty());
  EXPECT_EQ(entry->StartListStartTime(), Common::CbasGeneral::kNoTime);
  EXPECT_EQ(entry->RunnerName2(), u"Eva B."_qs);
  EXPECT_EQ(entry->CountryName2(), u"FIN"_qs);
  EXPECT_EQ(entry->Age(), 0) << "an age without a leading number";
  EXPECT_EQ(entry->CardNumber(), 0) << "a cleared card number";
  EXPECT_EQ(entry->CardNumber2(), 9001);
  EXPECT_EQ(entry->CardNumber5(), 9005);
  EXPECT_EQ(entry->PhoneNumber(), u"555-12"_qs);
  EXPECT_EQ(entry->CompetitorId(), u"C-1"_qs);
  EXPECT_EQ(entry->MultiDayEntryId(), u"ME-9"_qs);
  EXPECT_EQ(entry->Sex(), OrvikClient2::OrvikRunnerSex::Male);
  EXPECT_TRUE(entry->NotCompeteFlag());
  EXPECT_EQ(RunnerPosition(entry), Document().RunnerTable().Count()) << "at the end of the runner table";
  // A class keeps entries with and without a start time in separate lists, keyed by the start
  // number as text. Moving from M21 to W21 without a time must leave the settled list of M21 and
  // enter the other list of W21.
  EXPECT_TRUE(ClassNamed(u"W21"_qs)->StartTimeNoneRunnerList().HasKey(u"1"_qs));
  EXPECT_FALSE(ClassNamed(u"M21"_qs)->StartTimeSettledRunnerList().HasKey(u"1"_qs));
  // Changing class, time and boxes together announces the start list once, not once for each
  // field.
  EXPECT_EQ(startListChanges, 1);
  EXPECT_TRUE(Document().RunnerListModifiedFlag());

  // With a start time again it files among the timed entries of its class.
  editor = Open(1);
  // A time typed without colons is accepted: 1105 becomes 11:05:00. With a start time present, one
  // answer is enough.
  editor->StartTimeBox()->setText(u"1105"_qs);
  prompt.QueueAnswer(Prompt::Answer::Ok);
  editor->Confirm();
  EXPECT_EQ(Entry(1)->StartListStartTimeToString(), u"11:05:00"_qs);
  EXPECT_TRUE(ClassNamed(u"W21"_qs)->StartTimeSettledRunnerList().HasKey(u"1"_qs));
  EXPECT_FALSE(ClassNamed(u"W21"_qs)->StartTimeNoneRunnerList().HasKey(u"1"_qs));
}

TEST_F(EntryEditWindowTest, DeleteAsksAndRemovesTheEntryOnly) {
  int startListChanges = 0;
  QObject::connect(&Document(), &clsSingleEventManager::StartListChanged, [&] { ++startListChanges; });
  const int count = Document().RunnerTable().Count();
  frmEditEntry* editor = Open(3);
  editor->DeleteOption()->setChecked(true);
  EXPECT_TRUE(editor->EditPanel()->isHidden());
  // Cancel removes nothing and leaves the editor open in delete mode, so the same editor can be
  // confirmed again.
  prompt.QueueAnswer(Prompt::Answer::Cancel);
  editor->Confirm();
  EXPECT_EQ(Document().RunnerTable().Count(), count);
  prompt.QueueAnswer(Prompt::Answer::Ok);
  editor->Confirm();
  EXPECT_EQ(prompt.MessageTexts().last(), GetResourceText("RES_MESSAGE_DELETE_CONFIRM"));
  EXPECT_EQ(Document().RunnerTable().Count(), count - 1);
  // A start number that no longer exists gives a null entry.
  EXPECT_FALSE(Entry(3));
  EXPECT_FALSE(ClassNamed(u"M21"_qs)->StartTimeSettledRunnerList().HasKey(u"3"_qs));
  EXPECT_EQ(startListChanges, 2);
  EXPECT_TRUE(OpenEditors().isEmpty());
}

TEST_F(EntryEditWindowTest, GroupMembersComeThroughTheMemberEditorAndAreStoredOnOk) {
  // Eleven members are one more than the member editor shows, so the last has no box and could be
  // lost on storing.
  for (int i = 1; i <= 11; ++i) Entry(2)->setGroupMemberName(i, QStringLiteral("Member %1").arg(i));
  frmEditEntry* editor = Open(2);
  editor->OpenGroupMemberEditor();
  OrvikClientCtrl2::frmGroupMemberEdit* members = editor->MemberEditForm();
  ASSERT_NE(members, nullptr);
  editor->OpenGroupMemberEditor();
  EXPECT_EQ(editor->MemberEditForm(), members) << "an open editor is brought forward";
  EXPECT_EQ(members->Box(1)->text(), u"Member 1"_qs);
  // Box 0 is the runner's own name and the members start at box 1.
  members->Box(0)->setText(u"Bea Lind-Holm"_qs);
  members->Box(2)->clear();
  members->OkButton()->click();
  EXPECT_EQ(editor->DataBox(frmEditEntry::kName1)->text(), u"Bea Lind-Holm"_qs);
  // The member editor's OK hands its values to the entry editor, while the entry itself still has
  // eleven members.
  EXPECT_EQ(Entry(2)->GroupMemberCount(), 11) << "nothing is stored before OK";
  prompt.QueueAnswer(Prompt::Answer::Ok);  // no start time
  prompt.QueueAnswer(Prompt::Answer::Ok);
  editor->Confirm();
  // The editor shows ten members; the eleventh stays after them.
  ASSERT_EQ(Entry(2)->GroupMemberCount(), 10);
  EXPECT_EQ(Entry(2)->GroupMemberName(2), u"Member 3"_qs);
  EXPECT_EQ(Entry(2)->GroupMemberName(10), u"Member 11"_qs);
  EXPECT_EQ(Entry(2)->RunnerName1(), u"Bea Lind-Holm"_qs);
}

TEST_F(EntryEditWindowTest, EnterPressesOkAndEscCancels) {
  frmEditEntry* editor = Open(1);
  // The editor is made the active window first, so that focus and the Enter key apply to it.
  QApplication::setActiveWindow(editor);
  editor->DataBox(frmEditEntry::kMemo)->setFocus();
  editor->DataBox(frmEditEntry::kMemo)->setText(u"by Enter"_qs);
  prompt.QueueAnswer(Prompt::Answer::Ok);
  PressEnter(editor->DataBox(frmEditEntry::kMemo));
  EXPECT_EQ(Entry(1)->Memo(), u"by Enter"_qs);
  EXPECT_FALSE(OpenEditors().contains(editor));

  editor = Open(3);
  editor->ClassBox()->setEditText(u"w21"_qs);
  // Entry 3 has a start time, so the change is the one question to answer.
  prompt.QueueAnswer(Prompt::Answer::Ok);
  PressEnter(editor->ClassBox());
  EXPECT_EQ(Entry(3)->ClassName(), u"W21"_qs) << "Enter in the class box presses OK too";

  editor = Open(2);
  editor->DataBox(frmEditEntry::kMemo)->setText(u"dropped"_qs);
  // The key goes to a text box inside the window, as it would while typing, and must still cancel
  // the whole editor.
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(editor->DataBox(frmEditEntry::kMemo), &escape);
  // Carries out pending deferred deletions now; otherwise they would wait for an event loop that
  // this test does not run.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(OpenEditors().isEmpty());
  EXPECT_TRUE(Entry(2)->Memo().isEmpty());
}

TEST_F(EntryEditWindowTest, ScreenshotsInEditAndDeleteMode) {
  Entry(1)->setCardMemo(u"rented"_qs);
  frmEditEntry* editor = Open(1);
  EXPECT_TRUE(SaveWindowScreenshot(*editor, u"EntryEditWindow-edit"_qs));
  // The same editor is switched over, so the second picture shows the window after its edit panel
  // was hidden.
  editor->DeleteOption()->setChecked(true);
  EXPECT_TRUE(SaveWindowScreenshot(*editor, u"EntryEditWindow-delete"_qs));
}

}  // namespace
}  // namespace OrvikEventManager2::EntryPagesTest
