/*
 * Drives the open entry window at a desk joined to a root node and checks what the operator sees,
 * what is sent and what both nodes hold afterwards. A test types a number, waits for the root's
 * lock, fills the panel and presses OK; the record then stands in the desk's wait list until it
 * comes back, and the lock is freed. Checks of the sent text therefore come straight after OK,
 * while checks of the data wait. The suggestion tests add a local name database, and two further
 * fixtures change the event's tables before the programs start using them.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>

#include "client/cards/clsCardData.h"
#include "client/cards/clsCardManager.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsLocalNameData.h"
#include "client/journal/clsLocalSystem.h"
#include "client/journal/clsOperationData.h"
#include "client/network/clsConfigData.h"
#include "client/network/clsLockData.h"
#include "client/network/clsNetworkSystem.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "common/frmTwips.h"
#include "controls/edit/DeskWindowTestSupport.h"
#include "controls/netviews/ctlOperationView.h"
#include "controls/setup/OpenEntryDesk.h"
#include "controls/setup/OpenEntryFieldList.h"
#include "controls/setup/ctlOpenEntryInput.h"
#include "controls/setup/frmOpenEntryInput.h"
#include "controls/setup/frmOpenEntrySetting.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/SampleEventNetwork.h"
#include "controls/shell/basClientControl.h"
#include "controls/shell/ctlRunnerTextBox.h"
#include "platform/CodePage.h"
#include "platform/RecordingProcessLauncher.h"
#include "support/WindowScreenshot.h"
#include "tests/controls/cardviews/CompetitorCardNetwork.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikClientCtrl2 {
namespace {

using EntryBox = ctlOpenEntryInput::Box;
using EntryList = clsOpenEntrySuggestions::List;
using DeskWindowTest::Press;
using DeskWindowTest::Type;
using NetViewsTest::WaitFor;
using State = clsLockedEdit::State;
using Common::frmTwips::ToPixels;
using OpenEntryTest::kOpenEntryAllFields;
using OpenEntryTest::OpenEntryInputTest;
using OpenEntryTest::OpenEntrySuggestionTest;
using OpenEntryTest::RewriteOpenEntryTable;

// Checks the layout arithmetic without a window, in twips. A column starts one width plus 165
// after the one before it, and the first starts at 420: with four columns 420 + 1755 + 165 = 2340,
// then 4260 and 6180; with up to three the width is 2395, which gives 2980 and 5540.
TEST(OpenEntryFieldListTest, TheFieldListArrangesTheNameColumns) {
  struct Case {
    const char* fieldList;
    bool runnerName2, clubName1, clubName2, age, sex, competitorId;
    int width, left2, leftClub1, leftClub2;
  };
  // A left edge of -1 marks a hidden column. The order of the items in the text has no effect, as
  // the second and third rows show, and an unknown item such as PHONE is passed over.
  const Case cases[] = {
      {"V1,CLUB2", false, false, true, false, false, false, 2395, -1, -1, 2980},
      {"V1,RUNNER2,CLUB1,CLUB2", true, true, true, false, false, false, 1755, 2340, 4260, 6180},
      {"V1,CLUB2,CLUB1,RUNNER2", true, true, true, false, false, false, 1755, 2340, 4260, 6180},
      {"V1,SEX,CLUB1", false, true, false, false, true, false, 2395, -1, 2980, -1},
      {"V1,CLUB1,SEX", false, true, false, false, true, false, 2395, -1, 2980, -1},
      // Whatever the first item is, it is the version tag.
      {"CLUB1,AGE", false, false, false, true, false, false, 2395, -1, -1, -1},
      {"V1,RUNNER2,CLUB2,COMPETITOR_ID,PHONE", true, false, true, false, false, true, 2395, 2980,
       -1, 5540},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fieldList);
    // Braces with a QString pick the constructor that parses the text; the getters below then read
    // the result of that one parse.
    const OpenEntryFieldList fields{QString::fromLatin1(c.fieldList)};
    EXPECT_EQ(fields.RunnerName2(), c.runnerName2);
    EXPECT_EQ(fields.ClubName1(), c.clubName1);
    EXPECT_EQ(fields.ClubName2(), c.clubName2);
    EXPECT_EQ(fields.Age(), c.age);
    EXPECT_EQ(fields.Sex(), c.sex);
    EXPECT_EQ(fields.CompetitorId(), c.competitorId);
    EXPECT_EQ(fields.ColumnWidth(), c.width);
    EXPECT_EQ(fields.RunnerName2Left(), c.left2);
    EXPECT_EQ(fields.ClubName1Left(), c.leftClub1);
    EXPECT_EQ(fields.ClubName2Left(), c.leftClub2);
  }
}

// One window per process; the help page opens through the platform's
// document opener; a change of the number gives the lock back, and a
// disconnection closes the window.
TEST_F(OpenEntryInputTest, TheWindowOpensOnceShowsHelpAndClosesOnDisconnection) {
  // The factory knows the window by its full name with the prefix, while the list of open windows
  // uses the bare class name.
  EXPECT_TRUE(ControlFactory::IsRegistered(QStringLiteral("OrvikControl2.frmOpenEntryInput")));
  // The disconnection at the end deletes the window. A QPointer turns null at that moment, so the
  // last check can see the deletion where a plain pointer would dangle.
  QPointer<frmOpenEntryInput> window = Open();
  ASSERT_FALSE(window.isNull());
  // Minimized first, so that the second request has to bring the same window back as well as not
  // make another.
  window->showMinimized();
  hostB.Dialog().ShowOpenEntryInputWindow();
  EXPECT_EQ(OpenWindowList::Windows(QStringLiteral("frmOpenEntryInput")).size(), 1);
  EXPECT_FALSE(window->isMinimized());

  Platform::RecordingProcessLauncher launcher;
  // The recorder is a local object, so the launcher is reset right after the click and before the
  // first ASSERT, which could leave the test while the process still pointed at it.
  Platform::ProcessLauncher::SetCurrent(&launcher);
  emit window->HelpButton()->Click();
  Platform::ProcessLauncher::SetCurrent(nullptr);
  ASSERT_EQ(launcher.Launches().size(), 1);
  EXPECT_EQ(launcher.Launches().first().kind, Platform::RecordingProcessLauncher::Kind::Open);
  EXPECT_TRUE(launcher.Launches().first().target.endsWith(QStringLiteral("/Manual/orienteerdb.htm")));

  window->activateWindow();
  ASSERT_TRUE(OpenNumber(*window, QStringLiteral("105")));
  // The lock is looked up at the root, which shows that the desk's request has crossed the network
  // and not just been noted locally.
  ASSERT_TRUE(root.clientSystem.NetworkSystemObject()->LockDataObject()->IsLocked(
      QStringLiteral("RUNNER_105")));
  // The number box is disabled while an entry is open, so the test enables it by hand to reach the
  // case of a number changed under an open entry: 105 becomes 106 and the lock of 105 has to go.
  window->RunnerBox()->setEnabled(true);
  window->RunnerBox()->setText(QStringLiteral("106"));
  EXPECT_TRUE(window->EditPanel()->isHidden());
  EXPECT_FALSE(window->OperationView()->isHidden());
  EXPECT_TRUE(window->CloseButton()->isEnabled());
  EXPECT_TRUE(Freed(QStringLiteral("RUNNER_105")));

  // The window closes through the event loop some time after the call, hence the wait.
  desk.clientSystem.Disconnect();
  EXPECT_TRUE(WaitFor([&window] { return window.isNull(); }));
}

// A number no runner has opens an empty entry; Enter walks the chain, OK
// writes one open entry record and one log line, and the new competitor
// reaches both nodes while the desk's log shows this computer's line.
TEST_F(OpenEntryInputTest, ANewNumberIsEnteredWithEnterAndCreatedOnBothNodes) {
  frmOpenEntryInput* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->EditPanel()->isHidden());
  EXPECT_FALSE(window->OperationView()->isHidden());
  // The operation log and the edit panel share one place in the window, and one is hidden while
  // the other is shown.
  EXPECT_EQ(window->OperationView()->geometry(), window->EditPanel()->geometry());
  ctlOpenEntryInput* panel = window->EditPanel();
  // OpenNumber returns true just when the state reached is Editing, so a refused lock fails here
  // and not at some later check.
  ASSERT_TRUE(OpenNumber(*window, QStringLiteral("512")));
  EXPECT_TRUE(window->OperationView()->isHidden());
  EXPECT_FALSE(window->CloseButton()->isEnabled());
  EXPECT_FALSE(window->RunnerBox()->isEnabled());
  EXPECT_EQ(Focused(window), panel->ClassCombo()) << "an empty entry";
  // Selecting again while the panel is shown changes nothing.
  window->RunnerBox()->SelectButton()->click();
  EXPECT_EQ(panel->Frame().ObjectId(), QStringLiteral("RUNNER_512"));

  // The class is typed in lower case and found as H21. Its course A is shown with it and option 0,
  // the class's own course, is checked, so Enter passes over the course controls to the start
  // time.
  Type(window, QStringLiteral("h21"));
  Press(window, Qt::Key_Return);
  EXPECT_EQ(panel->ClassCombo()->currentText(), QStringLiteral("H21"));
  EXPECT_EQ(panel->CourseCombo()->currentText(), QStringLiteral("A"));
  EXPECT_TRUE(panel->CourseOption(0)->isChecked());
  ASSERT_EQ(Focused(window), panel->DataBox(EntryBox::kStartTime));
  // The last two digits are read as minutes: 930 becomes 9:30:00 when Enter leaves the box.
  Type(window, QStringLiteral("930"));
  Press(window, Qt::Key_Return);
  EXPECT_EQ(panel->DataBox(EntryBox::kStartTime)->text(), QStringLiteral("9:30:00"));
  // The desk has no field list of its own here, and the default hides the competitor id and both
  // second names. The Enter chain skips hidden boxes, which is what the following focus checks
  // trace.
  ASSERT_EQ(Focused(window), panel->DataBox(EntryBox::kCardNumber)) << "competitor id hidden";
  Type(window, QStringLiteral("8009512"));
  Press(window, Qt::Key_Return);
  ASSERT_EQ(Focused(window), panel->DataBox(EntryBox::kRunnerName1));
  Type(window, QStringLiteral("Eva Lind"));
  Press(window, Qt::Key_Return);
  ASSERT_EQ(Focused(window), panel->DataBox(EntryBox::kClubName1)) << "runner name 2 hidden";
  Type(window, QStringLiteral("OK Linne"));
  Press(window, Qt::Key_Return);
  ASSERT_EQ(Focused(window), panel->DataBox(EntryBox::kAge)) << "club name 2 hidden";
  Type(window, QStringLiteral("34"));
  Press(window, Qt::Key_Return);
  ASSERT_EQ(Focused(window), panel->SexButton(ctlOpenEntryInput::kMale));
  // Enter stops at the first sex button, and choosing either one by click sends the focus on to
  // OK. Female is picked to tell a real choice from the button that merely had the focus.
  panel->SexButton(ctlOpenEntryInput::kFemale)->click();
  EXPECT_EQ(Focused(window), panel->OkButton());
  SaveWindowScreenshot(*window, QStringLiteral("frmOpenEntryInput-entering"));

  const int logBefore = LogLines(desk);
  // The space key presses the focused OK button. With each needed field filled no question may
  // appear, so no answer is queued.
  Press(window, Qt::Key_Space, QStringLiteral(" "));
  EXPECT_TRUE(prompt.Records().isEmpty()) << prompt.MessageTexts().join(QLatin1Char('|')).toStdString();
  // Read before anything waits, since the record leaves this list once the desk has seen it come
  // back.
  const QStringList waiting = Waiting();
  ASSERT_EQ(waiting.size(), 1) << waiting.join(QLatin1Char('|')).toStdString();
  // COURSE is followed by nothing although the panel shows A: a runner who takes the class's
  // course is stored without one, so a later change of the class's course reaches this runner too.
  EXPECT_TRUE(waiting.first().startsWith(QStringLiteral("MAIN,OPEN_ENTRY,RUNNER_512,CLASS,CLASS_H21,COURSE,,")))
      << waiting.first().toStdString();
  EXPECT_TRUE(window->EditPanel()->isHidden());
  EXPECT_EQ(window->RunnerBox()->Text(), QString());
  EXPECT_EQ(Focused(window), window->RunnerBox()->NumberText());
  // The root and the desk are checked alike, as the desk has to take in its own record from the
  // network just as the root does.
  for (NetViewsTest::Program* node : {&root, &desk}) {
    ASSERT_TRUE(WaitFor([&] { return Main(*node).RunnerData(QStringLiteral("RUNNER_512")); }));
    const OrvikClient2::clsRunnerData& runner = *Main(*node).RunnerData(QStringLiteral("RUNNER_512"));
    EXPECT_TRUE(runner.OpenEntryFlag());
    EXPECT_EQ(runner.ClassName(), QStringLiteral("H21"));
    // Null stands for "no course of its own", matching the empty COURSE value in the record.
    EXPECT_EQ(runner.SpecificCourseData(), nullptr);
    EXPECT_EQ(runner.StartTimeToString(), QStringLiteral("9:30:00"));
    EXPECT_EQ(runner.CardNumber(), 8009512);
    EXPECT_EQ(runner.RunnerName1(), QStringLiteral("Eva Lind"));
    EXPECT_EQ(runner.ClubName1(), QStringLiteral("OK Linne"));
    EXPECT_EQ(runner.Age(), 34);
    EXPECT_EQ(runner.Sex(), OrvikClient2::OrvikRunnerSex::Female);
  }
  // Compared with the count taken before OK, because the sample event may already have log lines.
  ASSERT_TRUE(WaitFor([&] { return LogLines(desk) == logBefore + 1; }));
  EXPECT_TRUE(Freed(QStringLiteral("RUNNER_512")));
  // The view fills after the log does, so it gets a wait of its own. Exactly one record is shown.
  ASSERT_TRUE(WaitFor([window] { return window->OperationView()->ShownRecords().size() == 1; }));
  const auto shown = window->OperationView()->ShownRecords().first();
  EXPECT_EQ(shown.ComputerName, QStringLiteral("desk2"));
  EXPECT_TRUE(shown.ObjectIdList.contains(QStringLiteral("RUNNER_512")));
  SaveWindowScreenshot(*window, QStringLiteral("frmOpenEntryInput-choosing"));
}

// An existing competitor's number fills its entry; OK without a change
// still sends the record, carrying the object id alone, and a log line.
TEST_F(OpenEntryInputTest, AnExistingCompetitorOpensFilledAndOkWithoutChangeSendsTheIdAlone) {
  // All fields are shown here on purpose: a hidden field would be written empty and the record
  // would no longer carry the id alone.
  SetFields(kOpenEntryAllFields);
  frmOpenEntryInput* window = Open();
  ASSERT_NE(window, nullptr);
  ctlOpenEntryInput* panel = window->EditPanel();
  ASSERT_TRUE(OpenNumber(*window, QStringLiteral("104")));
  const OrvikClient2::clsRunnerData& runner = *Main(desk).RunnerData(QStringLiteral("RUNNER_104"));
  EXPECT_EQ(panel->ClassCombo()->currentText(), QStringLiteral("M21E"));
  EXPECT_EQ(panel->CourseCombo()->currentText(), QStringLiteral("A"));
  EXPECT_TRUE(panel->CourseOption(0)->isChecked());
  // The course box can be edited just when the runner has an own course; with option 0 it merely
  // shows the class's course.
  EXPECT_FALSE(panel->CourseCombo()->isEnabled());
  EXPECT_EQ(panel->DataBox(EntryBox::kStartTime)->text(), QStringLiteral("10:12:00"));
  EXPECT_EQ(panel->DataBox(EntryBox::kCardNumber)->text(), QStringLiteral("8001092"));
  EXPECT_EQ(panel->DataBox(EntryBox::kRunnerName1)->text(), runner.RunnerName1());
  EXPECT_EQ(panel->DataBox(EntryBox::kRunnerName2)->text(), QStringLiteral("Sho Kimura"));
  EXPECT_TRUE(panel->SexButton(ctlOpenEntryInput::kMale)->isChecked());
  // For an empty entry the focus starts at the class. Here class, start time, card and names are
  // filled, so it lands on the competitor id.
  EXPECT_EQ(Focused(window), panel->DataBox(EntryBox::kCompetitorId)) << "the first empty field";

  const int logBefore = LogLines(desk);
  panel->OkButton()->click();
  // A record lists the fields that differ from the stored runner. Nothing was changed, so no field
  // name follows the id.
  EXPECT_EQ(Waiting(), QStringList{QStringLiteral("MAIN,OPEN_ENTRY,RUNNER_104")});
  EXPECT_TRUE(WaitFor([&] { return LogLines(desk) == logBefore + 1; }));
  EXPECT_TRUE(Freed(QStringLiteral("RUNNER_104")));
}

// Fields the field list hides are written empty.
TEST_F(OpenEntryInputTest, HiddenFieldsOfAnExistingCompetitorAreWrittenEmpty) {
  // This list leaves out the second names, the age and the competitor id. The record below names
  // RUNNER2 and CLUB2, the two whose stored value changes by being emptied.
  SetFields(QStringLiteral("V1,CLUB1,SEX"));
  frmOpenEntryInput* window = Open();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(OpenNumber(*window, QStringLiteral("104")));
  EXPECT_TRUE(window->EditPanel()->DataBox(EntryBox::kClubName2)->isHidden());
  window->EditPanel()->OkButton()->click();
  ASSERT_EQ(Waiting().size(), 1);
  EXPECT_EQ(Waiting().first(),
            QStringLiteral("MAIN,OPEN_ENTRY,RUNNER_104,RUNNER2,,CLUB2,"));
  // The wait covers club name 2; runner name 2 travels in the same record, so it needs no wait of
  // its own.
  ASSERT_TRUE(WaitFor([this] {
    return Main(desk).RunnerData(QStringLiteral("RUNNER_104"))->ClubName2().isEmpty();
  }));
  EXPECT_TRUE(Main(desk).RunnerData(QStringLiteral("RUNNER_104"))->RunnerName2().isEmpty());
}

// The commit's checks and questions, one entry of a new number per case;
// the answers are scripted and what was sent is read from the desk.
TEST_F(OpenEntryInputTest, OkChecksAndAsksBeforeItWrites) {
  using Answer = Platform::Prompt::Answer;
  // One row is one complete entry. A record start holds %1 for the competitor's number, and just
  // the beginning is compared, so later fields don't have to be spelled out.
  struct Case {
    const char* name;
    const char* className;
    const char* startTime;
    const char* cardNumber;
    const char* runnerName1;
    bool ownCourse;
    bool notCompete;
    QList<Answer> answers;
    // Empty: nothing written.
    const char* recordStart;
    // kBoxCount means no data box. In a row that writes nothing it says the focus belongs on the
    // class combo, since the class is not one of the data boxes; rows that do write ignore it.
    EntryBox focusOnRefusal;
    int questions;
  };
  // Missing values are treated in two ways. An empty runner name 1 and card numbers such as 0 or
  // 99999999999, which exceeds a 32-bit integer, are refused with a beep and no question. An empty
  // class, course, start time or card number is asked about, and OK writes it: the start time as
  // 10, the card as 0. An empty class brings a second question because no class means no course
  // either.
  const Case cases[] = {
      {"runner name 1 empty", "H21", "930", "8009001", "", false, false, {}, nullptr,
       EntryBox::kRunnerName1, 0},
      {"empty class answered OK, course too", "", "930", "8009002", "Eva", false, false,
       {Answer::Ok, Answer::Ok}, "MAIN,OPEN_ENTRY,RUNNER_%1,CLASS,,COURSE,,STARTTIME,9:30:00,CARD,8009002",
       EntryBox::kBoxCount, 2},
      {"empty class answered Cancel", "", "930", "8009003", "Eva", false, false, {Answer::Cancel},
       nullptr, EntryBox::kBoxCount, 1},
      {"the class's course is written as none", "H21", "1015", "8009004", "Eva", false, false, {},
       "MAIN,OPEN_ENTRY,RUNNER_%1,CLASS,CLASS_H21,COURSE,,STARTTIME,10:15:00,CARD,8009004",
       EntryBox::kBoxCount, 0},
      {"an own course is written", "H21", "1015", "8009005", "Eva", true, false, {},
       "MAIN,OPEN_ENTRY,RUNNER_%1,CLASS,CLASS_H21,COURSE,COURSE_B,", EntryBox::kBoxCount, 0},
      {"empty start time answered OK", "H21", "", "8009006", "Eva", false, false, {Answer::Ok},
       "MAIN,OPEN_ENTRY,RUNNER_%1,CLASS,CLASS_H21,COURSE,,STARTTIME,10,CARD,8009006",
       EntryBox::kBoxCount, 1},
      {"empty start time answered Cancel", "H21", "", "8009007", "Eva", false, false,
       {Answer::Cancel}, nullptr, EntryBox::kStartTime, 1},
      {"empty card number answered OK", "H21", "930", "", "Eva", false, false, {Answer::Ok},
       "MAIN,OPEN_ENTRY,RUNNER_%1,CLASS,CLASS_H21,COURSE,,STARTTIME,9:30:00,CARD,0,",
       EntryBox::kBoxCount, 1},
      {"card number 0", "H21", "930", "0", "Eva", false, false, {}, nullptr, EntryBox::kCardNumber, 0},
      {"card number beyond the numbers", "H21", "930", "99999999999", "Eva", false, false, {},
       nullptr, EntryBox::kCardNumber, 0},
      {"full-width card digits", "H21", "930", "\xEF\xBC\x98\xEF\xBC\x90\xEF\xBC\x90\xEF\xBC\x99",
       "Eva", false, false, {}, "MAIN,OPEN_ENTRY,RUNNER_%1,CLASS,CLASS_H21,COURSE,,STARTTIME,9:30:00,CARD,8009,",
       EntryBox::kBoxCount, 0},
      {"not competing checked", "H21", "930", "8009010", "Eva", false, true, {},
       "MAIN,OPEN_ENTRY,RUNNER_%1,", EntryBox::kBoxCount, 0},
  };
  frmOpenEntryInput* window = Open();
  ASSERT_NE(window, nullptr);
  ctlOpenEntryInput* panel = window->EditPanel();
  // Counted up before use, so the twelve rows take 601 to 612 and none meets a runner written by
  // an earlier row.
  int number = 600;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ++number;
    // Starts from an empty box, so the typed digits can't join a number left over from the row
    // before.
    window->RunnerBox()->Clear();
    ASSERT_TRUE(OpenNumber(*window, QString::number(number)));
    panel->ClassCombo()->setFocus();
    panel->ClassCombo()->setEditText(QString::fromUtf8(c.className));
    // Enter in the class box runs the class check, which brings the class's course along. It has
    // to come before the own course is chosen below, or the check could put that choice back.
    Press(window, Qt::Key_Return);
    if (c.ownCourse) {
      // Option 1 is the own course. It is clicked before the text is set, because the course box
      // is disabled under option 0.
      panel->CourseOption(1)->click();
      panel->CourseCombo()->setEditText(QStringLiteral("B"));
    }
    // The boxes are set directly and never left with Enter, so OK has to convert the texts itself:
    // 930 still has to reach the record as 9:30:00, and full-width digits as 8009.
    panel->DataBox(EntryBox::kStartTime)->setText(QString::fromUtf8(c.startTime));
    panel->DataBox(EntryBox::kCardNumber)->setText(QString::fromUtf8(c.cardNumber));
    panel->DataBox(EntryBox::kRunnerName1)->setText(QString::fromUtf8(c.runnerName1));
    panel->NotCompeteBox()->setChecked(c.notCompete);
    // Questions are answered while the click is still running, so the answers have to be waiting
    // beforehand, in the order of the questions.
    for (Answer answer : c.answers) prompt.QueueAnswer(answer);
    // The prompt's records and the beeps pile up over all rows, so each row compares with the
    // count at its own start.
    const int promptsBefore = static_cast<int>(prompt.Records().size());
    const int beepsBefore = beeps.count;
    panel->OkButton()->click();
    EXPECT_EQ(prompt.Records().size() - promptsBefore, c.questions) << prompt.MessageTexts().join(QLatin1Char('|')).toStdString();
    const QStringList waiting = Waiting();
    // A row without a record start was refused or cancelled. The entry must then stay open with
    // its lock held, so the operator can correct it.
    if (!c.recordStart) {
      EXPECT_TRUE(waiting.isEmpty()) << waiting.join(QLatin1Char('|')).toStdString();
      EXPECT_EQ(panel->Frame().CurrentState(), State::Editing) << "the lock is kept";
      if (c.focusOnRefusal != EntryBox::kBoxCount) {
        EXPECT_EQ(Focused(window), panel->DataBox(c.focusOnRefusal))
            << (Focused(window) ? Focused(window)->objectName().toStdString() : "none");
        EXPECT_GT(beeps.count, beepsBefore);
      } else {
        EXPECT_EQ(Focused(window), panel->ClassCombo());
      }
      // Closes the refused entry and gives its lock back before the next row opens another number.
      panel->CancelButton()->click();
      ASSERT_TRUE(Freed(QStringLiteral("RUNNER_%1").arg(number)));
      continue;
    }
    ASSERT_FALSE(waiting.isEmpty());
    EXPECT_TRUE(waiting.first().startsWith(QString::fromLatin1(c.recordStart).arg(number)))
        << waiting.first().toStdString();
    // Not competing travels as a second record after the entry itself; it is no field of the first
    // one.
    EXPECT_EQ(waiting.size(), c.notCompete ? 2 : 1) << waiting.join(QLatin1Char('|')).toStdString();
    if (c.notCompete) {
      EXPECT_TRUE(waiting.last().contains(QStringLiteral("NOT_COMPETE"))) << waiting.last().toStdString();
    }
    ASSERT_TRUE(WaitFor([&] { return Main(desk).RunnerData(QStringLiteral("RUNNER_%1").arg(number)); }));
    // The next row reads the wait list and expects its own records alone, so this one must have
    // drained.
    ASSERT_TRUE(WaitFor([this] { return Journal(desk).NetworkWaitList().Entries().isEmpty(); }));
    ASSERT_TRUE(Freed(QStringLiteral("RUNNER_%1").arg(number)));
    const OrvikClient2::clsRunnerData& runner =
        *Main(desk).RunnerData(QStringLiteral("RUNNER_%1").arg(number));
    EXPECT_EQ(runner.NotCompeteFlag(), c.notCompete);
    // An empty start time that was answered with OK is stored as 10.0, the value sent as
    // STARTTIME,10.
    if (QByteArray(c.startTime).isEmpty()) {
      EXPECT_EQ(runner.StartListStartTime(), 10.0);
    }
  }
}

// A class typed in full width or lower case is found; one without a
// course switches to the own course; the default-class option starts the
// next entry with the class of the last.
TEST_F(OpenEntryInputTest, TheClassCheckFindsTheClassAndTheDefaultClassCarriesOver) {
  frmOpenEntryInput* window = Open();
  ASSERT_NE(window, nullptr);
  ctlOpenEntryInput* panel = window->EditPanel();
  ASSERT_TRUE(OpenNumber(*window, QStringLiteral("530")));
  // The first text is A1 in full-width characters, the second is lower case. Both are replaced by
  // the class's real name, which shows that the check writes back what it found.
  for (const QString& typed : {QStringLiteral("\uFF21\uFF11"), QStringLiteral("a1")}) {
    panel->ClassCombo()->setEditText(typed);
    panel->ClassCombo()->setFocus();
    Press(window, Qt::Key_Return);
    EXPECT_EQ(panel->ClassCombo()->currentText(), QStringLiteral("A1"));
    // The A1 row of the event has an empty course column. With no course to take over, the panel
    // switches to the own course, opens the course box and puts the focus there.
    EXPECT_TRUE(panel->CourseOption(1)->isChecked()) << "A1 has no course";
    EXPECT_TRUE(panel->CourseCombo()->isEnabled());
    EXPECT_EQ(Focused(window), panel->CourseCombo());
  }
  const int beepsBefore = beeps.count;
  // No class is called Z9: the check beeps once and keeps the focus, so Enter can't carry an
  // unknown class further.
  panel->ClassCombo()->setEditText(QStringLiteral("Z9"));
  panel->ClassCombo()->setFocus();
  Press(window, Qt::Key_Return);
  EXPECT_EQ(beeps.count, beepsBefore + 1);
  EXPECT_EQ(Focused(window), panel->ClassCombo());

  // The default-class box belongs to the extra options and is shown with them.
  panel->ShowOptionBox()->click();
  EXPECT_FALSE(panel->DefaultClassBox()->isHidden());
  panel->DefaultClassBox()->setChecked(true);
  panel->ClassCombo()->setFocus();
  panel->ClassCombo()->setEditText(QStringLiteral("H21"));
  Press(window, Qt::Key_Return);
  panel->DataBox(EntryBox::kStartTime)->setText(QStringLiteral("10:00:00"));
  panel->DataBox(EntryBox::kCardNumber)->setText(QStringLiteral("8009530"));
  panel->DataBox(EntryBox::kRunnerName1)->setText(QStringLiteral("Eva"));
  // The A1 checks had switched this entry to the own course, so the class's course is chosen again
  // before OK.
  panel->CourseOption(0)->click();
  panel->OkButton()->click();
  // The class is remembered when the entry is written; the next number then opens with H21 and,
  // through it, course A.
  EXPECT_EQ(panel->RememberedClassName(), QStringLiteral("H21"));
  ASSERT_TRUE(Freed(QStringLiteral("RUNNER_530")));
  ASSERT_TRUE(OpenNumber(*window, QStringLiteral("531")));
  EXPECT_EQ(panel->ClassCombo()->currentText(), QStringLiteral("H21"));
  EXPECT_EQ(panel->CourseCombo()->currentText(), QStringLiteral("A"));
  // The class is already filled, so the start time is the first empty field and takes the focus in
  // place of the class.
  EXPECT_EQ(Focused(window), panel->DataBox(EntryBox::kStartTime));
  SaveWindowScreenshot(*window, QStringLiteral("frmOpenEntryInput-extra-options"));
}

// A new field list stored by the field setting window re-arranges the
// open panel at once and keeps what was typed.
TEST_F(OpenEntryInputTest, TheFieldSettingWindowReArrangesAnOpenPanel) {
  frmOpenEntryInput* window = Open();
  ASSERT_NE(window, nullptr);
  ctlOpenEntryInput* panel = window->EditPanel();
  ASSERT_TRUE(OpenNumber(*window, QStringLiteral("540")));
  EXPECT_TRUE(panel->DataBox(EntryBox::kClubName2)->isHidden());
  // Typed but not yet written, so this text exists in the panel alone and would be lost if the new
  // layout reloaded the entry.
  panel->DataBox(EntryBox::kRunnerName1)->setText(QStringLiteral("Eva Lind"));
  panel->FieldSettingButton()->click();
  auto* setting =
      qobject_cast<frmOpenEntrySetting*>(OpenWindowList::First(QStringLiteral("frmOpenEntrySetting")));
  ASSERT_NE(setting, nullptr);
  // The second click has to find the window that is already open, as the count below shows.
  panel->FieldSettingButton()->click();
  EXPECT_EQ(OpenWindowList::Windows(QStringLiteral("frmOpenEntrySetting")).size(), 1);
  // Relies on the order of the setting window's fields: those up to kClubName2 are checked and the
  // rest cleared. That yields four name columns, so the widths and positions below are those of
  // the four-column rows in the field list test.
  for (int field = 0; field < frmOpenEntrySetting::kFieldCount; ++field)
    setting->FieldBox(static_cast<frmOpenEntrySetting::Field>(field))
        ->setChecked(field <= frmOpenEntrySetting::kClubName2);
  setting->OkButton()->click();
  // The stored list reaches the open panel through the event loop, not during the click.
  ASSERT_TRUE(WaitFor([panel] { return !panel->DataBox(EntryBox::kClubName2)->isHidden(); }));
  for (EntryBox box : {EntryBox::kRunnerName1, EntryBox::kRunnerName2, EntryBox::kClubName1, EntryBox::kClubName2}) {
    EXPECT_EQ(panel->DataBox(box)->width(), ToPixels(1755));
  }
  EXPECT_EQ(panel->DataBox(EntryBox::kRunnerName2)->x(), ToPixels(2340));
  EXPECT_EQ(panel->DataBox(EntryBox::kClubName1)->x(), ToPixels(4260));
  EXPECT_EQ(panel->DataBox(EntryBox::kClubName2)->x(), ToPixels(6180));
  // A suggestion list has to move with the box above it, so both have the same left edge.
  EXPECT_EQ(panel->SuggestionList(EntryList::kClubName2)->x(), ToPixels(6180));
  EXPECT_TRUE(panel->DataBox(EntryBox::kAge)->isHidden());
  EXPECT_EQ(panel->DataBox(EntryBox::kRunnerName1)->text(), QStringLiteral("Eva Lind"));
  EXPECT_EQ(panel->Frame().CurrentState(), State::Editing);
}


// Checks the suggestions typed text brings up, using the fixture's name file. Lists returns them
// in a fixed order: 0 and 1 are the runner names, 2 and 3 the clubs. The beginning of a name
// narrows its own list; a complete name also fills the others with that person's data. Where the
// order of the items doesn't matter, the lists are sorted before they are compared.
TEST_F(OpenEntrySuggestionTest, TypedNamesNarrowTheListsAndExactNamesFillTheOthers) {
  frmOpenEntryInput* window = Open();
  ASSERT_NE(window, nullptr);
  ctlOpenEntryInput* panel = window->EditPanel();
  ASSERT_TRUE(OpenNumber(*window, QStringLiteral("550")));
  panel->DataBox(EntryBox::kRunnerName1)->setFocus();
  // Typed in three steps into the same box, so the text grows from A to Ann to Anna Berg and the
  // lists have to follow at each step.
  Type(window, QStringLiteral("A"));
  EXPECT_EQ(Sorted(Lists(*panel).at(0)), (QStringList{"Anders Berg", "Anna Berg"}));
  Type(window, QStringLiteral("nn"));
  EXPECT_EQ(Lists(*panel).at(0), QStringList{"Anna Berg"});
  EXPECT_TRUE(Lists(*panel).at(1).isEmpty()) << "only the beginning of a name";
  EXPECT_TRUE(Lists(*panel).at(2).isEmpty());
  Type(window, QStringLiteral("a Berg"));
  // Kept as the yardstick for the variants below. Anna Berg is stored with two clubs, yet her name
  // stands once in the runner lists while both clubs are offered.
  const QList<QStringList> exact = Lists(*panel);
  EXPECT_EQ(exact.at(1), QStringList{"Berg Anna"});
  EXPECT_EQ(Sorted(exact.at(2)), (QStringList{"Lund OK", "North OK"}));
  EXPECT_EQ(Sorted(exact.at(3)), (QStringList{"Lund", "North"}));

  // Spaces, full width and lower case give the same lists.
  for (const QString& typed :
       {QStringLiteral("A n n a B e r g"), QStringLiteral("\uFF21\uFF4E\uFF4E\uFF41\u3000\uFF22\uFF45\uFF52\uFF47"),
        QStringLiteral("anna berg")}) {
    SCOPED_TRACE(typed.toStdString());
    // The three variants differ from "Anna Berg" in spaces, in width, including the full-width
    // space, and in case; comparing all lists shows that these differences are dropped before the
    // search.
    panel->DataBox(EntryBox::kRunnerName1)->setText(typed);
    EXPECT_EQ(Lists(*panel), exact);
  }
  // Runner name 2 leaves the club lists alone, club name 2 the runner lists.
  panel->DataBox(EntryBox::kRunnerName2)->setText(QStringLiteral("Alm"));
  // "Alm" is the beginning of the second name "Alm Bo". It narrows both runner lists to that
  // person, while the clubs still come from Anna Berg.
  EXPECT_EQ(Lists(*panel).at(1), QStringList{"Alm Bo"});
  EXPECT_EQ(Lists(*panel).at(0), QStringList{"Bo Alm"});
  EXPECT_EQ(Lists(*panel).at(2), exact.at(2));
  EXPECT_EQ(Lists(*panel).at(3), exact.at(3));
  panel->DataBox(EntryBox::kClubName2)->setText(QStringLiteral("Hill"));
  EXPECT_EQ(Lists(*panel).at(3), QStringList{"Hill"});
  EXPECT_EQ(Lists(*panel).at(2), QStringList{"Hill OK"});
  EXPECT_EQ(Lists(*panel).at(0), QStringList{"Bo Alm"});
  SaveWindowScreenshot(*window, QStringLiteral("frmOpenEntryInput-suggestions"));

  // A chosen name goes into its box and the focus moves on.
  panel->DataBox(EntryBox::kRunnerName1)->setText(QStringLiteral("An"));
  // "An" fits both Anna and Anders, so the item is looked up by its text and not by a row number.
  QListWidget* names = panel->SuggestionList(EntryList::kRunnerName1);
  const auto found = names->findItems(QStringLiteral("Anders Berg"), Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1);
  // Emitting the signal stands in for a mouse click on the item. The chosen text is a complete
  // name, so the second name's list follows it at once.
  emit names->itemClicked(found.first());
  EXPECT_EQ(panel->DataBox(EntryBox::kRunnerName1)->text(), QStringLiteral("Anders Berg"));
  EXPECT_EQ(Lists(*panel).at(1), QStringList{"Berg Anders"});
  EXPECT_EQ(Focused(window), panel->DataBox(EntryBox::kRunnerName2));
  // The card number finds the person's names and clubs.
  panel->DataBox(EntryBox::kCardNumber)->setText(QStringLiteral("\uFF13\uFF10\uFF10\uFF11"));
  EXPECT_EQ(Lists(*panel).at(0), QStringList{"Bo Alm"});
  EXPECT_EQ(Lists(*panel).at(2), QStringList{"Hill OK"});
  panel->DataBox(EntryBox::kCardNumber)->setText(QStringLiteral("x"));
  EXPECT_TRUE(Lists(*panel).at(0).isEmpty());
}

// A competitor id typed in lower case, with dashes or spaces, finds the
// persons stored under it: both persons' cards and names, a name twice.
TEST_F(OpenEntrySuggestionTest, ACompetitorIdFillsEveryListAndShowsTheCards) {
  {
    // The inner block closes the file before the reload reads it; until then the rows could still
    // sit in the write buffer.
    QFile file(Folder() + QStringLiteral("/ids.csv"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Two rows share one id. The second has card 0 and no second names, which lets the test see
    // that a card number of 0 is not offered.
    file.write("Name\tName2\tClub\tClub2\tCard\tJOA\n"
               "Carl Dahl\tDahl Carl\tWest OK\tWest\t4001\tSE12AB\n"
               "Carl Dahl\t\tEast OK\t\t0\tSE12AB\n");
  }
  desk.clientSystem.LocalSystemObject()->ReloadLocalNameData();
  frmOpenEntryInput* window = Open();
  ASSERT_NE(window, nullptr);
  ctlOpenEntryInput* panel = window->EditPanel();
  ASSERT_TRUE(OpenNumber(*window, QStringLiteral("555")));
  QListWidget* cards = panel->SuggestionList(EntryList::kCardNumber);
  // The card list takes part in the window just when an id has brought up card numbers, so it
  // starts hidden.
  EXPECT_TRUE(cards->isHidden());
  // Dashes, spaces and case are dropped before the search, so this finds SE12AB.
  panel->DataBox(EntryBox::kCompetitorId)->setText(QStringLiteral("se-12 ab"));
  EXPECT_FALSE(cards->isHidden());
  const QList<QStringList> lists = Lists(*panel);
  EXPECT_EQ(lists.at(4), QStringList{"4001"});
  // Under an id each stored person counts, so equal names are kept here, unlike the lists for a
  // typed name. The clubs stand in the order of the rows.
  EXPECT_EQ(lists.at(0), (QStringList{"Carl Dahl", "Carl Dahl"}));
  EXPECT_EQ(lists.at(2), (QStringList{"West OK", "East OK"}));
  emit cards->itemClicked(cards->item(0));
  EXPECT_EQ(panel->DataBox(EntryBox::kCardNumber)->text(), QStringLiteral("4001"));
  // The selection is cleared after the choice, so the same number can be picked again.
  EXPECT_EQ(cards->currentRow(), -1);
  EXPECT_EQ(Focused(window), panel->DataBox(EntryBox::kRunnerName1));
  // No person has this id: the card list is hidden again and the names of the last hit are
  // cleared.
  panel->DataBox(EntryBox::kCompetitorId)->setText(QStringLiteral("XX99"));
  EXPECT_TRUE(cards->isHidden());
  EXPECT_TRUE(Lists(*panel).at(0).isEmpty());
}

// An existing competitor's entry fills its boxes without a refill for each
// box: the lists show the suggestions of its runner name 1 alone.
TEST_F(OpenEntrySuggestionTest, NothingChangesWhileThePanelFillsItself) {
  OrvikClient2::clsChangesData& journal = Journal(root);
  // The three filled fields point to different persons: runner name 1 to Anna Berg, card 3001 and
  // Hill OK to Bo Alm. A refill by the card or the club would therefore show up as Bo Alm in the
  // lists.
  journal.AddOpenEntryInput(QStringLiteral("RUNNER_560"), nullptr, nullptr, 10.0, 3001,
                            QStringLiteral("Anna Berg"), QString(), QStringLiteral("Hill OK"),
                            QString(), 0, OrvikClient2::OrvikRunnerSex::None);
  // Sends the stocked entry from the root; the desk can open it as an existing competitor once the
  // record has arrived.
  ASSERT_TRUE(journal.FlashStock());
  ASSERT_TRUE(WaitFor([this] { return Main(desk).RunnerData(QStringLiteral("RUNNER_560")); }));
  frmOpenEntryInput* window = Open();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(OpenNumber(*window, QStringLiteral("560")));
  // Anna Berg's clubs are offered and not the Hill OK that stands in the club box, so runner name
  // 1 alone decided the lists.
  const QList<QStringList> lists = Lists(*window->EditPanel());
  EXPECT_EQ(lists.at(0), QStringList{"Anna Berg"});
  EXPECT_EQ(lists.at(1), QStringList{"Berg Anna"}) << "not the card's or the club's";
  EXPECT_EQ(Sorted(lists.at(2)), (QStringList{"Lund OK", "North OK"}));
}

// Two unattended cards of the entry's number: No to the first asks about
// the second, and Yes opens that card's window once the panel has closed.
TEST_F(OpenEntryInputTest, AnUnattendedCardOfTheNumberIsOfferedAfterWriting) {
  OrvikClient2::clsCardManager& manager = *root.clientSystem.CardManagerObject();
  // Two different runs on the same card.
  for (const int skip : {0, 52}) {
    using namespace OrvikClient2::CardManagerTest;
    // The cards are fed in at the root and reach the desk over the network. Both carry number
    // 9000005, the one typed into the entry below.
    auto si = std::make_shared<OrvikClient2::clsSICardData>();
    si->setOrvikFormat(SICardText(WithNumber(Runner104Card(skip), 9000005)));
    auto card = std::make_shared<OrvikClient2::clsPhysicalCardData>();
    card->SetSICardData(si);
    manager.ManageCompetitorCard(card, true, true, false, false, true, true, -1, 0);
  }
  // Looks the table up anew at each call, so the wait below sees the desk's present state.
  const auto cards = [this] {
    return dynamic_cast<OrvikClient2::clsCardData*>(
        desk.clientSystem.DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Card));
  };
  // The result of the wait is left unused, because the ASSERT after it reports the actual count if
  // the two cards don't arrive.
  WaitFor([&] { return cards()->UnattendedCardTable()->Count() == 2; });
  ASSERT_EQ(cards()->UnattendedCardTable()->Count(), 2);
  frmOpenEntryInput* window = Open();
  ASSERT_NE(window, nullptr);
  ctlOpenEntryInput* panel = window->EditPanel();
  ASSERT_TRUE(OpenNumber(*window, QStringLiteral("570")));
  panel->ClassCombo()->setFocus();
  panel->ClassCombo()->setEditText(QStringLiteral("H21"));
  Press(window, Qt::Key_Return);
  panel->DataBox(EntryBox::kStartTime)->setText(QStringLiteral("11:00:00"));
  panel->DataBox(EntryBox::kCardNumber)->setText(QStringLiteral("9000005"));
  panel->DataBox(EntryBox::kRunnerName1)->setText(QStringLiteral("Eva"));
  bool windowBeforeHidden = false;
  // The slot below holds references to local variables. With this object as context the connection
  // ends when the test body does, while the panel lives on until TearDown and may be hidden then.
  QObject scope;
  QObject::connect(panel, &ctlLockedEditPanel::Hidden, &scope, [&] {
    // Runs at the moment the panel hides and stays true once set, so a card window that opened too
    // early can't go unnoticed.
    windowBeforeHidden |= !OpenWindowList::Windows(QStringLiteral("frmCompetitorCardInfo")).isEmpty();
  });
  // One answer per card: No passes the first over, Yes accepts the second.
  prompt.QueueAnswer(Platform::Prompt::Answer::No);
  prompt.QueueAnswer(Platform::Prompt::Answer::Yes);
  panel->OkButton()->click();
  const QStringList asked = prompt.MessageTexts();
  ASSERT_EQ(asked.size(), 2);
  for (const QString& text : asked) EXPECT_TRUE(text.contains(QStringLiteral("9000005"))) << text.toStdString();
  // Checked right after OK and again after the wait, since the card window opens later through the
  // event loop and the panel's signal could still come in between.
  EXPECT_FALSE(windowBeforeHidden);
  ASSERT_TRUE(WaitFor(
      [] { return OpenWindowList::Windows(QStringLiteral("frmCompetitorCardInfo")).size() == 1; }));
  EXPECT_FALSE(windowBeforeHidden);
  EXPECT_TRUE(panel->isHidden());
}

// A chosen orienteer file is copied into the database folder, replacing
// one of its name, and the database reloads; a copy that fails says so and
// leaves the database as it was.
TEST_F(OpenEntrySuggestionTest, AnImportedFileReplacesItsNamesakeAndAFailedCopyIsReported) {
  frmOpenEntryInput* window = Open();
  ASSERT_NE(window, nullptr);
  QTemporaryDir source;
  const QString chosen = source.filePath(QStringLiteral("desk.csv"));
  {
    QFile file(chosen);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Name\tName2\tClub\tClub2\tCard\nCarl Dahl\tDahl Carl\tWest OK\tWest\t4001\n");
  }
  // The reference is held across the reloads, so the checks below look at the very object the desk
  // goes on using.
  OrvikClient2::clsLocalNameData& names = *desk.clientSystem.LocalSystemObject()->LocalNameDataObject();
  const auto found = [&names](const char* name) {
    return !names.GetRunner1KeyListFromRunnerName1(QString::fromLatin1(name)).isEmpty();
  };
  // Makes sure the name is there to be lost; its absence after the import would otherwise prove
  // nothing.
  ASSERT_TRUE(found("Anna"));
  // The queued path is what the file dialog returns. It has the same file name as the fixture's
  // file, so the copy overwrites that one and Anna disappears with it.
  prompt.QueueFiles({chosen});
  window->OrienteerButton()->click();
  EXPECT_TRUE(prompt.MessageTexts().isEmpty());
  EXPECT_TRUE(found("Carl")) << "reloaded";
  EXPECT_FALSE(found("Anna")) << "the file of the same name was replaced";

  // A folder where the file should go cannot take it.
  const QString other = source.filePath(QStringLiteral("club.csv"));
  ASSERT_TRUE(QFile::copy(chosen, other));
  // A directory called club.csv occupies the target name, which makes the copy fail on any
  // platform without touching permissions.
  ASSERT_TRUE(QDir().mkpath(Folder() + QStringLiteral("/club.csv")));
  prompt.QueueFiles({other});
  window->OrienteerButton()->click();
  ASSERT_EQ(prompt.MessageTexts().size(), 1);
  // The message names the database folder in the platform's own notation, so the separators are
  // converted before the comparison.
  EXPECT_TRUE(prompt.MessageTexts().first().contains(QDir::toNativeSeparators(Folder())))
      << prompt.MessageTexts().first().toStdString();
  EXPECT_TRUE(found("Carl"));
  // A cancelled dialog changes nothing.
  prompt.QueueFiles({});
  // An empty file list stands for a cancelled dialog. The message count stays at the one from the
  // failed copy.
  window->OrienteerButton()->click();
  EXPECT_EQ(prompt.MessageTexts().size(), 1);
}

// In Japanese the default field list asks for the second runner name,
// the name formatting options show with the extra options, and they
// format all four name and club boxes.
TEST_F(OpenEntrySuggestionTest, JapaneseShowsTheNameFormattingOptions) {
  // SetUp stored a list with all fields; an empty text takes it away, so the language's default
  // list applies.
  desk.clientSystem.ConfigDataObject()->setValue(QStringLiteral("MAIN_WINDOW"),
                                                 QStringLiteral("DIRECT_ENTRY_FIELD"), QString());
  QFile ini(texts.Folder() + QStringLiteral("Orvik2.ini"));
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write("LANGUAGE=ja\r\n");
  ini.close();
  ASSERT_TRUE(QFile::copy(
      qEnvironmentVariable("ORVIK_SOURCE_DIR") + QStringLiteral("/resources/resource-ja.txt"),
      texts.Folder() + QStringLiteral("resource-ja.txt")));
  // The texts are kept once read, so they are dropped after the folder and its language setting
  // are in place and before the window is made.
  Common::basCommonFunction::SetProgramFolder(texts.Folder());
  Common::basCommonFunction::ResetResourceTexts();
  {
    frmOpenEntryInput* window = Open();
    ASSERT_NE(window, nullptr);
    ctlOpenEntryInput* panel = window->EditPanel();
    ASSERT_TRUE(OpenNumber(*window, QStringLiteral("115")));
    EXPECT_FALSE(panel->DataBox(EntryBox::kRunnerName2)->isHidden());
    EXPECT_TRUE(panel->DataBox(EntryBox::kClubName2)->isHidden());
    EXPECT_TRUE(panel->ProperBox()->isHidden());
    panel->ShowOptionBox()->click();
    EXPECT_FALSE(panel->ProperBox()->isHidden());
    EXPECT_FALSE(panel->SpaceBox()->isHidden());
    // Full-width letters with one space at each end and three full-width spaces inside. The first
    // option narrows the letters and trims the ends but leaves the inner spaces; the second then
    // turns the three into two ordinary ones.
    panel->DataBox(EntryBox::kRunnerName1)->setText(
        QStringLiteral(" \uFF39\uFF41\uFF4D\uFF41\u3000\u3000\u3000\uFF34\uFF41\uFF52\uFF4F "));
    panel->DataBox(EntryBox::kClubName1)->setText(QStringLiteral("OK  Linne"));
    panel->ProperBox()->click();
    EXPECT_EQ(panel->DataBox(EntryBox::kRunnerName1)->text(),
              QStringLiteral("Yama\u3000\u3000\u3000Taro"));
    panel->SpaceBox()->click();
    EXPECT_EQ(panel->DataBox(EntryBox::kRunnerName1)->text(), QStringLiteral("Yama  Taro"))
        << "three spaces become two";
    // Two spaces in a club name shrink to one, which also shows that the option works on the club
    // box and not just on the box changed last.
    EXPECT_EQ(panel->DataBox(EntryBox::kClubName1)->text(), QStringLiteral("OK Linne"));
    panel->DataBox(EntryBox::kRunnerName1)->setText(QStringLiteral("\u6E21"));
    SaveWindowScreenshot(*window, QStringLiteral("frmOpenEntryInput-japanese"));
    panel->ShowOptionBox()->click();
    DeskWindowTest::CloseAll<frmOpenEntryInput>();
  }
  // The code page belongs to the whole process and outlives the fixture, so a fixed one is set for
  // the tests that follow.
  Platform::CodePage::SetSystemCodePage("CP1252");
}

// An event without courses: the course controls stay hidden and OK never
// asks about a course.
class OpenEntryNoCourseTest : public OpenEntryInputTest {
 protected:
  // Replaces the base version and doesn't call it. Keeping no line leaves just the header of the
  // course table; the class table is emptied as well, because its rows name courses, and gets one
  // H21 with an empty course column.
  void ChangeEvent() override {
    ASSERT_NO_FATAL_FAILURE(RewriteOpenEntryTable(folder.path() + QStringLiteral("/Course.dat"),
                                                  [](const QString&) { return false; }));
    ASSERT_NO_FATAL_FAILURE(RewriteOpenEntryTable(
        folder.path() + QStringLiteral("/Class.dat"), [](const QString&) { return false; },
        {QStringLiteral("H21,,,,3,2:00:00")}));
  }
};

TEST_F(OpenEntryNoCourseTest, AnEventWithoutCoursesNeverAsksAboutTheCourse) {
  // Confirms that the rewritten table was really loaded; the hidden controls below mean little
  // otherwise.
  ASSERT_EQ(Main(desk).CourseDataTable()->Count(), 0);
  frmOpenEntryInput* window = Open();
  ASSERT_NE(window, nullptr);
  ctlOpenEntryInput* panel = window->EditPanel();
  ASSERT_TRUE(OpenNumber(*window, QStringLiteral("590")));
  EXPECT_TRUE(panel->CourseCombo()->isHidden());
  EXPECT_TRUE(panel->CourseOption(0)->isHidden());
  Type(window, QStringLiteral("H21"));
  Press(window, Qt::Key_Return);
  // In an event with courses a class without one leads to the course box, as A1 does. Here there
  // is nothing to choose, so the focus goes on to the start time.
  EXPECT_EQ(Focused(window), panel->DataBox(EntryBox::kStartTime)) << "no course to choose";
  panel->DataBox(EntryBox::kStartTime)->setText(QStringLiteral("10:00:00"));
  panel->DataBox(EntryBox::kCardNumber)->setText(QStringLiteral("8009590"));
  panel->DataBox(EntryBox::kRunnerName1)->setText(QStringLiteral("Eva"));
  panel->OkButton()->click();
  // No answer was queued, and none was needed: the missing course passes without a question and is
  // sent as an empty COURSE.
  EXPECT_TRUE(prompt.Records().isEmpty()) << prompt.MessageTexts().join(QLatin1Char('|')).toStdString();
  ASSERT_EQ(Waiting().size(), 1);
  EXPECT_TRUE(Waiting().first().startsWith(QStringLiteral("MAIN,OPEN_ENTRY,RUNNER_590,CLASS,CLASS_H21,COURSE,,")));
}

// With the increment option the desk moves on to the next higher number
// a runner has, and clears the box after the highest.
class OpenEntryIncrementTest : public OpenEntryInputTest {
 protected:
  // Builds on the base event, so H21 is available, and then cuts the start list down to 101, 105,
  // 107 and 120 by the number before the first comma. The open list is emptied too, as its runners
  // would count as next numbers.
  void ChangeEvent() override {
    OpenEntryInputTest::ChangeEvent();
    ASSERT_NO_FATAL_FAILURE(RewriteOpenEntryTable(folder.path() + QStringLiteral("/Startlist.dat"),
                                         [](const QString& line) {
                                           const QString number = line.section(QLatin1Char(','), 0, 0);
                                           return QStringList{QStringLiteral("101"), QStringLiteral("105"),
                                                              QStringLiteral("107"), QStringLiteral("120")}
                                               .contains(number);
                                         }));
    ASSERT_NO_FATAL_FAILURE(RewriteOpenEntryTable(folder.path() + QStringLiteral("/Openlist.dat"),
                                         [](const QString&) { return false; }));
  }
};

TEST_F(OpenEntryIncrementTest, OkPutsTheNextHigherNumberIntoTheBox) {
  frmOpenEntryInput* window = Open();
  ASSERT_NE(window, nullptr);
  // Four runners prove that no other table brings in a number that would shift the expected next
  // one.
  ASSERT_EQ(Main(desk).RunnerDataTable()->Count(), 4);
  window->IncrementBox()->setChecked(true);
  struct Case {
    const char* number;
    const char* next;
  };
  // From 105 the next is 107, because 106 has no runner. 120 is the highest, and 700 is a new
  // number above all others, so both leave the box empty.
  for (const Case& c : {Case{"105", "107"}, Case{"120", ""}, Case{"700", ""}}) {
    SCOPED_TRACE(c.number);
    // After the first case the box holds 107, which has to go before the next number is typed.
    window->RunnerBox()->Clear();
    ASSERT_TRUE(OpenNumber(*window, QString::fromLatin1(c.number)));
    ctlOpenEntryInput* panel = window->EditPanel();
    panel->ClassCombo()->setFocus();
    panel->ClassCombo()->setEditText(QStringLiteral("H21"));
    Press(window, Qt::Key_Return);
    panel->DataBox(EntryBox::kStartTime)->setText(QStringLiteral("10:00:00"));
    panel->DataBox(EntryBox::kCardNumber)->setText(QStringLiteral("8009700"));
    panel->DataBox(EntryBox::kRunnerName1)->setText(QStringLiteral("Eva"));
    panel->OkButton()->click();
    // Read without a wait, so the next number has to be in the box by the time the click returns.
    EXPECT_EQ(window->RunnerBox()->Text(), QString::fromLatin1(c.next));
    EXPECT_TRUE(panel->isHidden());
    EXPECT_TRUE(window->RunnerBox()->isEnabled());
    ASSERT_TRUE(Freed(QStringLiteral("RUNNER_") + QString::fromLatin1(c.number)));
    // Lets the record come back before the next case starts, so each one begins with an empty wait
    // list and up-to-date runners.
    ASSERT_TRUE(WaitFor([this] { return Journal(desk).NetworkWaitList().Entries().isEmpty(); }));
  }
}

}  // namespace
}  // namespace OrvikClientCtrl2
