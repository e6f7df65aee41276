/*
 * Drives the open entry window on a desk client through its register, group member and multi-day
 * windows and its copy button, and checks what comes back into the panel and what OK sends to the
 * root. The tests share one path: open the window, open a start number, fill boxes, click a
 * button, answer the helper window or prompt, then read the panel again. Where an entry is
 * written, its records can be read in the desk's waiting list first, and the root's runner data is
 * polled with WaitFor because it changes only after network traffic. The fixtures add what a
 * helper needs beforehand, a register file or a stage of a series.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <optional>

#include "client/entities/clsRunnerData.h"
#include "client/journal/clsLocalNameData.h"
#include "controls/edit/DeskWindowTestSupport.h"
#include "controls/edit/frmCompetitorIdList.h"
#include "controls/edit/frmGroupMemberEdit.h"
#include "controls/multiscore/frmRunnerMultiDayEdit.h"
#include "controls/netviews/NetViewsTestSupport.h"
#include "controls/shell/ModelGrid.h"
#include "controls/shell/ModelGridTable.h"
#include "controls/shell/SampleEventNetwork.h"
#include "controls/shell/clsRunnerMultiDayEdit.h"
#include "support/WindowScreenshot.h"
#include "tests/controls/multiscore/MultiDaySeriesStage.h"
#include "controls/setup/OpenEntryDesk.h"

namespace OrvikClientCtrl2 {
namespace {

using DeskWindowTest::Press;
using NetViewsTest::WaitFor;
using OpenEntryTest::kOpenEntryAllFields;
using OpenEntryTest::OpenEntryInputTest;
using OpenEntryTest::OpenEntrySuggestionTest;
using SecondaryBox = ctlOpenEntryInput::Box;
using SecondaryList = clsOpenEntrySuggestions::List;

// Null stands for no window, for several windows and for a window of another type, so a non-null
// result also proves that no duplicate is open.
template <typename Window>
Window* OnlyWindow(const char* className) {
  const QList<QWidget*> windows = OpenWindowList::Windows(QString::fromLatin1(className));
  return windows.size() == 1 ? qobject_cast<Window*>(windows.first()) : nullptr;
}

// The texts of every box of the panel, in box order.
QStringList BoxTexts(const ctlOpenEntryInput& panel) {
  QStringList texts;
  // The expected lists in the tests compare by position: start time, competitor id, card number,
  // runner names 1 and 2, club names 1 and 2, age.
  for (int box = 0; box < SecondaryBox::kBoxCount; ++box)
    texts << panel.DataBox(static_cast<SecondaryBox>(box))->text();
  return texts;
}

// The class, start time and card an entry needs before OK writes it at once.
void CompleteEntry(ctlOpenEntryInput& panel, const QString& cardNumber = QString()) {
  panel.ClassCombo()->setEditText(QStringLiteral("H21"));
  panel.CourseOption(0)->click();
  panel.DataBox(SecondaryBox::kStartTime)->setText(QStringLiteral("11:00:00"));
  // Without a card number the box is left alone, so a card that came from the register (42) or
  // from the multi-day entry (123) survives this call.
  if (!cardNumber.isEmpty()) panel.DataBox(SecondaryBox::kCardNumber)->setText(cardNumber);
}

// The desk's name database holds a register of competitor ids besides the
// persons of the fixture file.
class OpenEntryRegisterTest : public OpenEntrySuggestionTest {
 protected:
  // The register is written into the folder the base fixture has prepared, and the name data is
  // then loaded a second time, because the first load could not have seen this file.
  void SetUp() override {
    OpenEntrySuggestionTest::SetUp();
    // A failed ASSERT in the base SetUp only returns from that function, so without this test the
    // code below would go on with a half-built desk.
    if (HasFatalFailure()) return;
    QFile file(Folder() + QStringLiteral("/register.csv"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The columns are separated by tabs. Bo Alm has card 0 and Anna Berg card 42, which gives the
    // tests one person without a card and one with.
    file.write("Name\tName2\tClub\tClub2\tSex\tCard\tCompetitorId\n"
               "Anna Berg\tBerg Anna\tNorth OK\tNorth\tF\t42\tSE-1\n"
               "Bo Alm\tAlm Bo\tHill OK\tHill\tM\t0\tSE-2\n");
    // Closing flushes the buffered text to disk, which has to happen before the reload reads the
    // file.
    file.close();
    desk.clientSystem.LocalSystemObject()->ReloadLocalNameData();
    ASSERT_TRUE(desk.clientSystem.LocalSystemObject()->LocalNameDataObject()->CompetitorIdListExists());
  }
  // Chooses the register's person of the id with Select.
  static void Choose(frmCompetitorIdList& list, const QString& id) {
    // Row 0 is skipped and column 0 holds the id. An unknown id leaves the current row as it was,
    // and Select is clicked all the same.
    for (int row = 1; row < list.Table().rowCount(); ++row)
      if (list.Table().Text(row, 0) == id) list.Grid()->setCurrentIndex(list.Table().index(row, 0));
    // Selecting a person closes the window, so a caller must not use its list pointer afterwards
    // and looks the window up again for the next choice.
    list.SelectButton()->click();
  }
};

TEST_F(OpenEntryInputTest, TheListButtonNeedsARegisterAndTheCopyButtonTheExtraOptions) {
  SetFields(kOpenEntryAllFields);
  frmOpenEntryInput* window = Open();
  ASSERT_NE(window, nullptr);
  ctlOpenEntryInput* panel = window->EditPanel();
  ASSERT_TRUE(OpenNumber(*window, QStringLiteral("519")));
  EXPECT_TRUE(panel->CompetitorListButton()->isHidden()) << "no register on this computer";
  EXPECT_FALSE(panel->GroupMemberButton()->isHidden());
  EXPECT_FALSE(panel->MultiDayButton()->isHidden());
  EXPECT_TRUE(panel->CopyButton()->isHidden());
  // From here the copy button follows two switches: options on shows it, number input on hides it,
  // number input off shows it again, and options off hides it. It is visible only with options on
  // and number input off.
  panel->ShowOptionBox()->click();
  EXPECT_FALSE(panel->CopyButton()->isHidden());
  panel->InputNumberBox()->click();
  EXPECT_TRUE(panel->CopyButton()->isHidden()) << "the card reader stands there";
  panel->InputNumberBox()->click();
  EXPECT_FALSE(panel->CopyButton()->isHidden());
  panel->ShowOptionBox()->click();
  EXPECT_TRUE(panel->CopyButton()->isHidden());
}

// An entry filled from the register: the window opens once, a person
// without card empties the card box, and the panel's suggestions and checks
// work at once; the entry reaches the root with the chosen names and card.
TEST_F(OpenEntryRegisterTest, AnEntryFilledFromTheRegisterArrivesOnTheRoot) {
  frmOpenEntryInput* window = Open();
  ASSERT_NE(window, nullptr);
  ctlOpenEntryInput* panel = window->EditPanel();
  ASSERT_TRUE(OpenNumber(*window, QStringLiteral("512")));
  ASSERT_FALSE(panel->CompetitorListButton()->isHidden());
  // The options are opened for the screenshot alone; the second click puts the panel back before
  // the real steps begin.
  panel->ShowOptionBox()->click();
  SaveWindowScreenshot(*window, QStringLiteral("frmOpenEntryInput-secondary-buttons"));
  panel->ShowOptionBox()->click();

  // A card typed beforehand makes the later check meaningful: choosing a person with card 0 has to
  // clear the box, not merely leave it empty.
  panel->DataBox(SecondaryBox::kCardNumber)->setText(QStringLiteral("8009512"));
  panel->CompetitorListButton()->click();
  auto* list = OnlyWindow<frmCompetitorIdList>("frmCompetitorIdList");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->ShownCount(), 2);
  // Minimizing first shows that the second click brings the same window back to the front of use,
  // besides not opening another.
  list->showMinimized();
  panel->CompetitorListButton()->click();
  EXPECT_EQ(OpenWindowList::Windows(QStringLiteral("frmCompetitorIdList")).size(), 1);
  EXPECT_FALSE(list->isMinimized());
  Choose(*list, QStringLiteral("SE-2"));
  EXPECT_TRUE(OpenWindowList::Windows(QStringLiteral("frmCompetitorIdList")).isEmpty());
  EXPECT_EQ(BoxTexts(*panel),
            (QStringList{"", "SE-2", "", "Bo Alm", "Alm Bo", "Hill OK", "Hill", ""}))
      << "card 0 empties the card box";
  // The card box has just changed, yet its suggestion list must stay closed, since the change came
  // from the register and not from typing.
  EXPECT_TRUE(panel->SuggestionList(SecondaryList::kCardNumber)->isHidden());
  EXPECT_EQ(Items(panel->SuggestionList(SecondaryList::kRunnerName1)), QStringList{"Bo Alm"})
      << "the lists follow runner name 1, written last";
  EXPECT_EQ(Items(panel->SuggestionList(SecondaryList::kRunnerName2)), QStringList{"Alm Bo"});

  // The first window closed with the choice, so the button opens a new one and the pointer is
  // fetched anew.
  panel->CompetitorListButton()->click();
  list = OnlyWindow<frmCompetitorIdList>("frmCompetitorIdList");
  ASSERT_NE(list, nullptr);
  Choose(*list, QStringLiteral("SE-1"));
  EXPECT_EQ(panel->DataBox(SecondaryBox::kCardNumber)->text(), QStringLiteral("42"));
  EXPECT_TRUE(panel->SuggestionList(SecondaryList::kCardNumber)->isHidden());
  // Nothing suspends the panel's own checks and suggestions afterwards.
  panel->ClassCombo()->setFocus();
  // Return has to turn h21 into the event's class H21. That would fail if filling the boxes from
  // the register had left the panel's checks switched off.
  panel->ClassCombo()->setEditText(QStringLiteral("h21"));
  Press(window, Qt::Key_Return);
  EXPECT_EQ(panel->ClassCombo()->currentText(), QStringLiteral("H21"));
  panel->DataBox(SecondaryBox::kRunnerName2)->setText(QStringLiteral("Alm"));
  EXPECT_EQ(Items(panel->SuggestionList(SecondaryList::kRunnerName2)), QStringList{"Alm Bo"});
  // The chosen name goes back into the box after the suggestion test, because the root is expected
  // to receive Berg Anna as runner name 2.
  panel->DataBox(SecondaryBox::kRunnerName2)->setText(QStringLiteral("Berg Anna"));

  CompleteEntry(*panel);
  panel->OkButton()->click();
  // The runner does not exist on the root until the entry arrives, so the wait also makes the
  // dereference on the next statement valid.
  ASSERT_TRUE(WaitFor([this] { return Main(root).RunnerData(QStringLiteral("RUNNER_512")); }));
  const OrvikClient2::clsRunnerData& runner = *Main(root).RunnerData(QStringLiteral("RUNNER_512"));
  EXPECT_EQ(runner.RunnerName1(), QStringLiteral("Anna Berg"));
  EXPECT_EQ(runner.RunnerName2(), QStringLiteral("Berg Anna"));
  EXPECT_EQ(runner.ClubName1(), QStringLiteral("North OK"));
  EXPECT_EQ(runner.ClubName2(), QStringLiteral("North"));
  EXPECT_EQ(runner.CardNumber(), 42);
}

// Copy asks for a start number; anything that names no competitor changes
// nothing, and a copy takes the person's data, never the entry's own.
TEST_F(OpenEntryInputTest, CopyTakesTheNamesAndCardOfTheCompetitorOfTheNumber) {
  SetFields(kOpenEntryAllFields);
  // The changes are made on the root and have to travel to the desk, where the panel reads the
  // competitor it copies.
  OrvikClient2::clsChangesData& journal = Journal(root);
  journal.AddRunnerGroupMemberEdit(QStringLiteral("RUNNER_104"), {QStringLiteral("Kid One")});
  journal.AddRunnerMultiDayEntryIdEdit(QStringLiteral("RUNNER_104"), QStringLiteral("57"));
  // RUNNER_561 is the sparse source: copying it later must leave card and age empty and the sex
  // not given.
  journal.AddOpenEntryInput(QStringLiteral("RUNNER_561"), nullptr, nullptr, 10.0, 0,
                            QStringLiteral("Cara Dahl"), QString(), QStringLiteral("West OK"),
                            QString(), 0, OrvikClient2::OrvikRunnerSex::None);
  ASSERT_TRUE(journal.FlashStock());
  // The desk must already know the group member of RUNNER_104 and the new RUNNER_561. Otherwise
  // the later check that no members were copied would pass merely because there were none yet.
  ASSERT_TRUE(WaitFor([this] {
    const auto* runner = Main(desk).RunnerData(QStringLiteral("RUNNER_104"));
    return Main(desk).RunnerData(QStringLiteral("RUNNER_561")) && runner->GroupMemberCount() == 1;
  }));
  frmOpenEntryInput* window = Open();
  ASSERT_NE(window, nullptr);
  ctlOpenEntryInput* panel = window->EditPanel();
  ASSERT_TRUE(OpenNumber(*window, QStringLiteral("520")));
  panel->ShowOptionBox()->click();
  // The entry gets its own class, start time, card, name, age, sex and not-compete mark, so that
  // each can be seen either to stay or to be replaced by the copy.
  CompleteEntry(*panel, QStringLiteral("8009520"));
  panel->DataBox(SecondaryBox::kRunnerName1)->setText(QStringLiteral("Typed Name"));
  panel->DataBox(SecondaryBox::kAge)->setText(QStringLiteral("30"));
  panel->SexButton(ctlOpenEntryInput::kFemale)->click();
  panel->NotCompeteBox()->setChecked(true);
  const QStringList typed = BoxTexts(*panel);

  // These answers name no competitor: zero, a negative number, letters, a number nobody has, an
  // empty text and a cancelled prompt, for which nullopt stands.
  const std::optional<QString> ignored[] = {QStringLiteral("0"), QStringLiteral("-104"),
                                            QStringLiteral("abc"), QStringLiteral("999"),
                                            QString(), std::nullopt};
  for (const std::optional<QString>& answer : ignored) {
    SCOPED_TRACE(answer.value_or(QStringLiteral("(cancelled)")).toStdString());
    prompt.QueueText(answer);
    panel->CopyButton()->click();
    EXPECT_EQ(BoxTexts(*panel), typed);
    EXPECT_TRUE(panel->SexButton(ctlOpenEntryInput::kFemale)->isChecked());
  }
  // The list must hold a record before last() may be called on it; the record read is the one of
  // the cancelled prompt.
  ASSERT_FALSE(prompt.Records().isEmpty());
  EXPECT_EQ(prompt.Records().last().input.title, panel->CopyButton()->text());
  EXPECT_FALSE(prompt.Records().last().input.prompt.isEmpty());

  // Spaces before and inside the number are dropped, so this answer finds RUNNER_104.
  prompt.QueueText(QStringLiteral(" 1 04"));
  panel->CopyButton()->click();
  const OrvikClient2::clsRunnerData& source = *Main(desk).RunnerData(QStringLiteral("RUNNER_104"));
  // The start time 11:00:00 is the entry's own and stays, while the typed card 8009520 gives way
  // to the source's 8001092, and Typed Name and age 30 to the source's values.
  EXPECT_EQ(BoxTexts(*panel),
            (QStringList{"11:00:00", source.CompetitorId(), "8001092", source.RunnerName1(),
                         source.RunnerName2(), source.ClubName1(), source.ClubName2(),
                         source.AgeToString(QStringLiteral("0"))}));
  EXPECT_TRUE(panel->SexButton(ctlOpenEntryInput::kMale)->isChecked());
  EXPECT_EQ(panel->ClassCombo()->currentText(), QStringLiteral("H21"));
  EXPECT_TRUE(panel->NotCompeteBox()->isChecked());
  // RUNNER_104 has a group member and multi-day entry 57, and neither may come along: the panel
  // holds no members and no multi-day object.
  EXPECT_TRUE(panel->GroupMembers().isEmpty());
  EXPECT_FALSE(panel->GroupMembersReturned());
  EXPECT_EQ(panel->MultiDayEdit(), nullptr);

  // A second copy replaces what the first one left. Values the source lacks empty their boxes, so
  // nothing of RUNNER_104 remains mixed with Cara Dahl.
  prompt.QueueText(QStringLiteral("561"));
  panel->CopyButton()->click();
  EXPECT_EQ(panel->DataBox(SecondaryBox::kCardNumber)->text(), QString());
  EXPECT_EQ(panel->DataBox(SecondaryBox::kAge)->text(), QString());
  EXPECT_EQ(panel->DataBox(SecondaryBox::kRunnerName1)->text(), QStringLiteral("Cara Dahl"));
  EXPECT_TRUE(panel->SexButton(ctlOpenEntryInput::kSexNotGiven)->isChecked());

  // The copy from 561 emptied the card box, so a card is typed again before OK.
  panel->DataBox(SecondaryBox::kCardNumber)->setText(QStringLiteral("8009520"));
  panel->OkButton()->click();
  // One copy of the waiting list is taken right after OK, so the count and the loop look at the
  // same records even if the network empties the list meanwhile.
  const QStringList waiting = Waiting();
  EXPECT_EQ(waiting.size(), 2) << waiting.join(u'|').toStdString();
  for (const QString& record : waiting) {
    EXPECT_FALSE(record.contains(QStringLiteral("GROUP_MEMBER"))) << record.toStdString();
    EXPECT_FALSE(record.contains(QStringLiteral("MULTI_DAY"))) << record.toStdString();
  }
  ASSERT_TRUE(WaitFor([this] { return Main(root).RunnerData(QStringLiteral("RUNNER_520")); }));
  EXPECT_EQ(Main(root).RunnerData(QStringLiteral("RUNNER_520"))->RunnerName1(),
            QStringLiteral("Cara Dahl"));
}

// The group member window of the panel: one window in the program, names
// in box order, the runner name back into the panel; only an entry whose
// window returned a list writes one.
TEST_F(OpenEntrySuggestionTest, GroupMembersReturnedByTheWindowAreWrittenWithTheEntry) {
  frmOpenEntryInput* window = Open();
  ASSERT_NE(window, nullptr);
  ctlOpenEntryInput* panel = window->EditPanel();
  ASSERT_TRUE(OpenNumber(*window, QStringLiteral("513")));
  panel->DataBox(SecondaryBox::kRunnerName1)->setText(QStringLiteral("Eva"));
  panel->GroupMemberButton()->click();
  auto* members = OnlyWindow<frmGroupMemberEdit>("frmGroupMemberEdit");
  ASSERT_NE(members, nullptr);
  // The first box of the member window starts with the panel's runner name 1; the boxes after it
  // hold the members.
  EXPECT_EQ(members->Box(0)->text(), QStringLiteral("Eva"));
  members->showMinimized();
  panel->GroupMemberButton()->click();
  EXPECT_EQ(OpenWindowList::Windows(QStringLiteral("frmGroupMemberEdit")).size(), 1);
  EXPECT_FALSE(members->isMinimized());
  // Names are put in boxes 2, 5 and 9 with gaps between them and stray spaces. The returned list
  // closes the gaps and trims, giving Kid A, Kid B, Kid C, while box 0 goes back as the runner
  // name.
  members->Box(0)->setText(QStringLiteral("  Anna Berg "));
  members->Box(2)->setText(QStringLiteral("Kid A"));
  members->Box(5)->setText(QStringLiteral(" Kid B "));
  members->Box(9)->setText(QStringLiteral("Kid C"));
  SaveWindowScreenshot(*members, QStringLiteral("frmGroupMemberEdit-open-entry"));
  members->OkButton()->click();
  const QStringList three{"Kid A", "Kid B", "Kid C"};
  EXPECT_EQ(panel->GroupMembers(), three);
  EXPECT_TRUE(panel->GroupMembersReturned());
  EXPECT_EQ(panel->DataBox(SecondaryBox::kRunnerName1)->text(), QStringLiteral("Anna Berg"))
      << "formatted: trimmed";
  EXPECT_EQ(Items(panel->SuggestionList(SecondaryList::kRunnerName2)), QStringList{"Berg Anna"})
      << "the suggestions follow the name";

  CompleteEntry(*panel, QStringLiteral("8009513"));
  panel->OkButton()->click();
  EXPECT_TRUE(Waiting().contains(QStringLiteral("MAIN,RUNNER_GROUP_MEMBER_EDIT,RUNNER_513,Kid A,Kid B,Kid C")))
      << Waiting().join(u'|').toStdString();
  // The runner can arrive before its members do, so the wait tests for the runner first and then
  // for the count of three.
  ASSERT_TRUE(WaitFor([this] {
    const auto* runner = Main(root).RunnerData(QStringLiteral("RUNNER_513"));
    return runner && runner->GroupMemberCount() == 3;
  }));
  // GroupMemberName counts from 1, so 3 is the last of the three names.
  EXPECT_EQ(Main(root).RunnerData(QStringLiteral("RUNNER_513"))->GroupMemberName(3), QStringLiteral("Kid C"));
  EXPECT_EQ(Main(root).RunnerData(QStringLiteral("RUNNER_513"))->RunnerName1(), QStringLiteral("Anna Berg"));
  // Both waits finish the entry of 513 first, so that the records looked at after the next OK
  // belong to 514 alone.
  ASSERT_TRUE(WaitFor([this] { return Journal(desk).NetworkWaitList().Entries().isEmpty(); }));
  ASSERT_TRUE(Freed(QStringLiteral("RUNNER_513")));

  // The next entry did not use the window.
  ASSERT_TRUE(OpenNumber(*window, QStringLiteral("514")));
  // Opening another number has to drop the members of the previous entry, or they would be written
  // for the wrong competitor.
  EXPECT_TRUE(panel->GroupMembers().isEmpty());
  EXPECT_FALSE(panel->GroupMembersReturned());
  panel->DataBox(SecondaryBox::kRunnerName1)->setText(QStringLiteral("Eva"));
  CompleteEntry(*panel, QStringLiteral("8009514"));
  panel->OkButton()->click();
  // An empty list would let the loop below pass without testing a single record.
  ASSERT_FALSE(Waiting().isEmpty());
  for (const QString& record : Waiting()) {
    EXPECT_FALSE(record.contains(QStringLiteral("GROUP_MEMBER"))) << record.toStdString();
  }
  ASSERT_TRUE(WaitFor([this] { return Journal(desk).NetworkWaitList().Entries().isEmpty(); }));
  ASSERT_TRUE(Freed(QStringLiteral("RUNNER_514")));

  // An existing entry brings its members; Cancel leaves them as they were.
  window->RunnerBox()->Clear();
  ASSERT_TRUE(OpenNumber(*window, QStringLiteral("513")));
  EXPECT_EQ(panel->GroupMembers(), three);
  panel->GroupMemberButton()->click();
  members = OnlyWindow<frmGroupMemberEdit>("frmGroupMemberEdit");
  ASSERT_NE(members, nullptr);
  // The stored list has no gaps, so Kid C, typed into box 9, now stands in box 3 and box 4 is
  // empty.
  EXPECT_EQ(members->Box(3)->text(), QStringLiteral("Kid C"));
  EXPECT_EQ(members->Box(4)->text(), QString());
  members->CancelButton()->click();
  EXPECT_EQ(panel->GroupMembers(), three);
  // The list is filled from the existing entry, but the flag stays false because the window
  // returned nothing. OK therefore writes no member record.
  EXPECT_FALSE(panel->GroupMembersReturned());
  panel->OkButton()->click();
  for (const QString& record : Waiting()) {
    EXPECT_FALSE(record.contains(QStringLiteral("GROUP_MEMBER"))) << record.toStdString();
  }
}

// Today's event is stage D2 of a series whose entry 57 is Anna Berg of
// OK Linne, card 123, age 34, female.
class OpenEntryMultiDayTest : public OpenEntryInputTest {
 protected:
  // The base fixture changes the event first; the series, with its edited entry, is then stored in
  // the same folder as stage D2.
  void ChangeEvent() override {
    OpenEntryInputTest::ChangeEvent();
    OrvikClient2::MultiDayTest::Series series(QStringLiteral("Spring Week"), 4);
    MultiScoreTest::AddEditedEntry(series);
    ASSERT_TRUE(OrvikClient2::MultiDayTest::StoreStageFile(folder.path(), series,
                                                           QStringLiteral("D2")));
  }
  void SetUp() override {
    OpenEntryInputTest::SetUp();
    SetFields(kOpenEntryAllFields);
  }
  // Opens the multi-day window from the panel and answers it with the id.
  static std::shared_ptr<clsRunnerMultiDayEdit> AnswerWith(ctlOpenEntryInput& panel,
                                                           const QString& entryId) {
    panel.MultiDayButton()->click();
    auto* dialog = OnlyWindow<frmRunnerMultiDayEdit>("frmRunnerMultiDayEdit");
    // A missing or duplicate window ends in a null result, which the callers assert on before they
    // go on.
    if (dialog == nullptr) return nullptr;
    // The object is taken before OK, so a caller can check that the panel still holds the very
    // same one after the answer.
    const std::shared_ptr<clsRunnerMultiDayEdit> made = panel.MultiDayEdit();
    dialog->EntryIdBox()->setText(entryId);
    dialog->OkButton()->click();
    return made;
  }
};

// The editor object is made from the fields; the answer fills only empty
// fields; a second click reopens the window on the object the panel holds;
// OK writes the link, which reaches the root.
TEST_F(OpenEntryMultiDayTest, ANewEntryLinkedToItsMultiDayEntryArrivesOnTheRoot) {
  frmOpenEntryInput* window = Open();
  ASSERT_NE(window, nullptr);
  ctlOpenEntryInput* panel = window->EditPanel();
  ASSERT_TRUE(OpenNumber(*window, QStringLiteral("515")));
  panel->DataBox(SecondaryBox::kRunnerName2)->setText(QStringLiteral("Typed Two"));
  panel->DataBox(SecondaryBox::kClubName1)->setText(QStringLiteral("Own Club"));
  // Spaces in the card box and a letter in the age box test input that is no number: the editor
  // object gets 0 for both.
  panel->DataBox(SecondaryBox::kCardNumber)->setText(QStringLiteral("   "));
  panel->DataBox(SecondaryBox::kAge)->setText(QStringLiteral("x"));
  panel->SexButton(ctlOpenEntryInput::kMale)->click();
  panel->NotCompeteBox()->setChecked(true);
  panel->MultiDayButton()->click();
  auto* dialog = OnlyWindow<frmRunnerMultiDayEdit>("frmRunnerMultiDayEdit");
  ASSERT_NE(dialog, nullptr);
  const std::shared_ptr<clsRunnerMultiDayEdit> made = panel->MultiDayEdit();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->CardNumber(), 0) << "spaces only";
  EXPECT_EQ(made->Age(), 0);
  EXPECT_EQ(made->RunnerObjectId(), QStringLiteral("RUNNER_515"));
  EXPECT_EQ(made->RunnerName1(), QString());
  EXPECT_EQ(made->RunnerName2(), QStringLiteral("Typed Two"));
  EXPECT_EQ(made->ClubName1(), QStringLiteral("Own Club"));
  // The object stores the sex as a number; 1 is what the chosen male button gives.
  EXPECT_EQ(made->Sex(), 1);
  EXPECT_TRUE(made->NotCompeteFlag());
  EXPECT_EQ(made->MultiDayEntryId(), QString());
  dialog->showMinimized();
  panel->MultiDayButton()->click();
  EXPECT_EQ(OpenWindowList::Windows(QStringLiteral("frmRunnerMultiDayEdit")).size(), 1);
  EXPECT_FALSE(dialog->isMinimized());
  dialog->EntryIdBox()->setText(QStringLiteral("57"));
  dialog->OkButton()->click();

  EXPECT_EQ(panel->MultiDayEdit(), made) << "the window edits the panel's object";
  EXPECT_EQ(made->MultiDayEntryId(), QStringLiteral("57"));
  // The card box held only spaces and counts as empty, so it takes 123. Runner name 1 was empty,
  // so both names are replaced, and Typed Two gives way to the entry's empty second name. Own Club
  // stays, and so does x, because a box with any such text is not empty.
  EXPECT_EQ(BoxTexts(*panel), (QStringList{"", "", "123", "Anna Berg", "", "Own Club", "", "x"}))
      << "both runner names, as runner name 1 was empty; the club and age kept";
  EXPECT_TRUE(panel->SexButton(ctlOpenEntryInput::kMale)->isChecked()) << "a chosen sex stays";

  // Reopening has to show 57 again, and Cancel must leave the panel with the same object, so the
  // link survives to the OK below.
  panel->MultiDayButton()->click();
  dialog = OnlyWindow<frmRunnerMultiDayEdit>("frmRunnerMultiDayEdit");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->EntryIdBox()->text(), QStringLiteral("57")) << "the object the panel holds";
  dialog->CancelButton()->click();
  EXPECT_EQ(panel->MultiDayEdit(), made);

  // The x served the test of kept fields and is cleared before the entry is written.
  panel->DataBox(SecondaryBox::kAge)->clear();
  CompleteEntry(*panel);
  panel->OkButton()->click();
  EXPECT_TRUE(Waiting().contains(QStringLiteral("MAIN,RUNNER_MULTI_DAY_ENTRY_ID_EDIT,RUNNER_515,57")))
      << Waiting().join(u'|').toStdString();
  ASSERT_TRUE(WaitFor([this] {
    const auto* runner = Main(root).RunnerData(QStringLiteral("RUNNER_515"));
    return runner && runner->MultiDayEntryId() == QStringLiteral("57");
  }));
  const OrvikClient2::clsRunnerData& runner = *Main(root).RunnerData(QStringLiteral("RUNNER_515"));
  EXPECT_EQ(runner.RunnerName1(), QStringLiteral("Anna Berg"));
  EXPECT_EQ(runner.CardNumber(), 123);
  // The wait list must be empty and the number freed before the next entry begins.
  ASSERT_TRUE(WaitFor([this] { return Journal(desk).NetworkWaitList().Entries().isEmpty(); }));
  ASSERT_TRUE(Freed(QStringLiteral("RUNNER_515")));

  // The next entry starts without multi-day settings; a typed runner name
  // keeps both names, and the other empty fields fill.
  window->RunnerBox()->Clear();
  ASSERT_TRUE(OpenNumber(*window, QStringLiteral("516")));
  EXPECT_EQ(panel->MultiDayEdit(), nullptr);
  panel->DataBox(SecondaryBox::kRunnerName1)->setText(QStringLiteral("Own Name"));
  panel->DataBox(SecondaryBox::kCardNumber)->setText(QStringLiteral("777"));
  // Runner name 1 is typed this time, so both name boxes stay as they are, with the second one
  // empty. Card 777 stays too, while club OK Linne, age 34 and the sex, not chosen yet, are filled
  // from the entry.
  ASSERT_NE(AnswerWith(*panel, QStringLiteral("57")), nullptr);
  EXPECT_EQ(BoxTexts(*panel),
            (QStringList{"", "", "777", "Own Name", "", "OK Linne", "", "34"}));
  EXPECT_TRUE(panel->SexButton(ctlOpenEntryInput::kFemale)->isChecked());
  panel->CancelButton()->click();
}

// For a competitor of the event the answer only replaces the object, which
// OK writes as a change of the competitor's link.
TEST_F(OpenEntryMultiDayTest, AnExistingCompetitorKeepsItsFieldsAndGetsTheLink) {
  frmOpenEntryInput* window = Open();
  ASSERT_NE(window, nullptr);
  ctlOpenEntryInput* panel = window->EditPanel();
  ASSERT_TRUE(OpenNumber(*window, QStringLiteral("104")));
  // Clearing the age leaves a gap that entry 57 could fill with 34. The unchanged box texts after
  // the answer prove that an existing competitor's fields are not touched.
  panel->DataBox(SecondaryBox::kAge)->clear();
  const QStringList shown = BoxTexts(*panel);
  const std::shared_ptr<clsRunnerMultiDayEdit> made = AnswerWith(*panel, QStringLiteral("57"));
  ASSERT_NE(made, nullptr);
  // Only the object reaches OK here, so the link on the root must come from it and not from any
  // box.
  EXPECT_EQ(panel->MultiDayEdit(), made);
  EXPECT_EQ(BoxTexts(*panel), shown);
  panel->OkButton()->click();
  ASSERT_TRUE(WaitFor([this] {
    return Main(root).RunnerData(QStringLiteral("RUNNER_104"))->MultiDayEntryId() == QStringLiteral("57");
  }));
}

}  // namespace
}  // namespace OrvikClientCtrl2
