/*
 * Opens the window of one stage of a three-stage series and checks what it shows, what it writes
 * and what it asks. Each test starts from the fixture's freshly made series folders, opens a stage
 * by a double-click in the stage list, and acts through the window's own buttons and fields.
 * Results are read back from the series and stage files or from the series manager, which stays
 * loaded while stage windows come and go. Closing and saving run on the test clock, so a test
 * waits for the window to be gone before it opens the next one. Answers to questions are queued
 * before the action that asks them.
 */
#include <gtest/gtest.h>

#include "client/data/clsManagerEvent.h"
#include "client/entities/clsManagerRunner.h"
#include "eventmanager/entries/ctlSingleEventRunner.h"
#include "support/WindowScreenshot.h"
#include "tests/eventmanager/multiday/StageWindowFixture.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikEventManager2::StageWindowTest {
namespace {

// A file that is missing or can't be opened gives an empty array, the same as an empty file.
QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only when the whole array was accepted. The file is closed on return, so a window opened
// next reads the new content.
bool WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

class StageWindowOpeningTest : public StageWindowFixture {};

// The panel a stage opens on, by its date against today and its journal.
TEST_F(StageWindowOpeningTest, TheFirstPanelFollowsTheDateAndTheJournal) {
  struct Case {
    const char* name;
    QString eventDate;  // empty: no date
    QDate today;
    int journalBytes;  // -1: no journal
    int panel;
  };
  // The first two rows fix the limit for a stage without a date: 20 bytes of journal open panel 1,
  // 19 bytes panel 0. With a date, the journal decides only on the day itself: the day before, a
  // 40-byte journal still gives panel 0, and the day after, panel 1 comes without one.
  const Case cases[] = {
      {"no date, journal of 20 bytes", "", QDate(2024, 5, 8), 20, 1},
      {"no date, journal of 19 bytes", "", QDate(2024, 5, 8), 19, 0},
      {"no date, no journal", "", QDate(2024, 5, 8), -1, 0},
      {"today, journal", "2024/05/08", QDate(2024, 5, 8), 40, 1},
      {"today, no journal", "2024/05/08", QDate(2024, 5, 8), -1, 0},
      {"future, journal", "2024/05/08", QDate(2024, 5, 7), 40, 0},
      {"past, no journal", "2024/05/08", QDate(2024, 5, 9), -1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the stage is opened, as the panel is chosen against the clock's date at that
    // moment.
    clock.SetDateTime(QDateTime(c.today, QTime(12, 0)));
    ASSERT_TRUE(MultiDayTest::ReplaceInUtf16File(StageFile(1, "Event.dat"),
                                                 {{"EVENT_DATE", "EVENT_DATE = " + c.eventDate}}));
    // The stage folder is shared by all cases, so the journal of the case before must go first.
    QFile::remove(StageFile(1, "Changes.dat"));
    // The count includes the two bytes of the line end: 20 means 18 times x and then CR LF. With
    // -1 no file is made.
    if (c.journalBytes >= 0) {
      // One line, its end included: a last line without one is torn, and cut off.
      ASSERT_TRUE(WriteBytes(StageFile(1, "Changes.dat"), QByteArray(c.journalBytes - 2, 'x') + "\r\n"));
    }
    QPointer<frmMultiEventSingle> window = OpenStage(1);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->MainArea()->isVisible());
    EXPECT_EQ(window->PanelIndex(), c.panel);
    // Exactly one panel is visible, and its button alone has the dark fill.
    for (int k = 0; k < frmMultiEventSingle::kPanelCount; ++k) {
      EXPECT_EQ(window->Panel(k)->isVisible(), k == c.panel);
      EXPECT_EQ(window->PanelButton(k)->FillColor(), k == c.panel ? QColor(96, 96, 96) : QColor(192, 192, 192));
    }
    // The next case needs a new window: while this one is open, a double-click would only bring it
    // back with the panel it already has.
    window->close();
    ASSERT_TRUE(Closed(window));
  }
  // Closing an unchanged window asks nothing in any of the cases.
  EXPECT_EQ(prompt.UnscriptedCount(), 0);
}

TEST_F(StageWindowOpeningTest, OneStageWindowAtATimeAndAMissingFolderIsRefused) {
  QPointer<frmMultiEventSingle> window = OpenStage(1);
  ASSERT_TRUE(window);
  EXPECT_EQ(window->StageId(), "D1");
  EXPECT_EQ(window->windowTitle(), "Spring Day 1");
  EXPECT_EQ(window->EventIdLabel()->text(), "D1");
  EXPECT_EQ(window->DisplayBox()->text(), "Day 1");
  // Minimised so that the double-click on another row has a visible effect: the D1 window comes
  // back, and D2 is not opened.
  window->showMinimized();
  List().Grid()->cellDoubleClicked(2, 0);
  ASSERT_EQ(ShownWindows<frmMultiEventSingle>().size(), 1);
  EXPECT_EQ(ShownWindows<frmMultiEventSingle>().first(), window.data());
  EXPECT_EQ(window->StageId(), "D1");
  EXPECT_FALSE(window->isMinimized());
  window->close();
  ASSERT_TRUE(Closed(window));

  // Row 3 of the list is stages[2], since rows count from 1 and the folders from 0. The refusal is
  // one message and no window.
  ASSERT_TRUE(QDir(folders.stages[2]).removeRecursively());
  List().Grid()->cellDoubleClicked(3, 0);
  EXPECT_TRUE(ShownWindows<frmMultiEventSingle>().isEmpty());
  ASSERT_EQ(prompt.MessageTexts(), QStringList{folders.stages[2] + " is not found."});
}

TEST_F(StageWindowOpeningTest, TheRefreshCommandShowsOnlyWhileTheListsDifferAndWritesWithoutBackup) {
  // The series has no start numbers yet for its entries: the lists differ.
  QPointer<frmMultiEventSingle> window = OpenStage(2);
  ASSERT_TRUE(window);
  // isHidden tells whether the button itself was hidden, so the check also holds while a panel
  // around it is not showing.
  ASSERT_FALSE(window->SaveEntryDataButton()->isHidden());
  // Any change report of the stage hides it for good.
  window->SingleEventManager()->NoticeRunnerDataChanged();
  EXPECT_TRUE(window->SaveEntryDataButton()->isHidden());
  EXPECT_TRUE(window->ApplyButton()->isEnabled() == window->IsModified());
  window->CancelButton()->click();
  ASSERT_TRUE(Closed(window));

  // Cancel wrote nothing, so the lists still differ and the command is back in the new window.
  window = OpenStage(2);
  ASSERT_FALSE(window->SaveEntryDataButton()->isHidden());
  const QByteArray before = FileBytes(SeriesFile("MultiDayEntry.dat"));
  prompt.QueueAnswer(Prompt::Answer::Ok);
  window->SaveEntryDataButton()->click();
  EXPECT_TRUE(window->SaveEntryDataButton()->isHidden());
  EXPECT_NE(FileBytes(SeriesFile("MultiDayEntry.dat")), before);
  // This command leaves no backup, unlike the entry save through OK, which makes one when the file
  // existed.
  EXPECT_TRUE(EntryBackups().isEmpty());
  EXPECT_EQ(Entry("1")->EventStartNumber("D2"), 101);
  EXPECT_EQ(Entry("2")->EventStartNumber("D2"), 102);
  window->close();
  ASSERT_TRUE(Closed(window));
  // The lists agree now: never shown.
  window = OpenStage(2);
  EXPECT_TRUE(window->SaveEntryDataButton()->isHidden());
}

class StageWindowSavingTest : public StageWindowFixture {};

TEST_F(StageWindowSavingTest, TheDefinitionFileIsRewrittenOnlyForAChangedDisplayName) {
  // A trailing blank line that a rewrite drops shows whether the file was written.
  const QString definition = SeriesFile("MultiDayEvent.dat");
  // The length is given because the bytes contain zeros, at the first of which a plain C string
  // would end. They are CR and LF in UTF-16, low byte first.
  const QByteArray marked = FileBytes(definition) + QByteArray("\r\0\n\0", 4);
  ASSERT_TRUE(WriteBytes(definition, marked));
  QPointer<frmMultiEventSingle> window = OpenStage(1);
  ASSERT_TRUE(window);
  window->ShowPanel(2);
  window->DisplayBox()->setText("Day 1 long");
  EXPECT_TRUE(window->ApplyButton()->isEnabled());
  // Typing the old name back disables Apply again, so the window compares the texts and does not
  // just remember that the box was touched.
  window->DisplayBox()->setText("Day 1");
  EXPECT_FALSE(window->ApplyButton()->isEnabled());
  // An unchanged display name: an entry change alone.
  window->SingleEventManager()->RunnerTable().Item(1)->setStartNumber(151);
  window->SingleEventManager()->NoticeRunnerDataChanged();
  window->ApplyButton()->click();
  EXPECT_EQ(FileBytes(definition), marked);
  window->DisplayBox()->setText("First day");
  window->ApplyButton()->click();
  EXPECT_NE(FileBytes(definition), marked);
  EXPECT_EQ(EventManagerTest::EventFileValue(definition, "SINGLE_EVENT_DISPLAY_NAME:D1"), "First day");
  EXPECT_FALSE(window->ApplyButton()->isEnabled());
}

TEST_F(StageWindowSavingTest, AnEntryChangeWritesTheEntryFileWithOneBackupOnlyWhenItExisted) {
  for (const bool existed : {true, false}) {
    SCOPED_TRACE(existed);
    // Removes the backups of the round before, so the count below belongs to this round alone.
    QDir(SeriesFile("Old")).removeRecursively();
    if (!existed) QFile::remove(SeriesFile("MultiDayEntry.dat"));
    QPointer<frmMultiEventSingle> window = OpenStage(1);
    ASSERT_TRUE(window);
    // The two rounds use different numbers, as the series stays loaded: with 161 twice, the second
    // check could pass on the value left by the first.
    window->SingleEventManager()->RunnerTable().Item(1)->setStartNumber(existed ? 161 : 162);
    window->SingleEventManager()->NoticeRunnerDataChanged();
    window->OkButton()->click();
    // The click only starts the save timer. Closed moves the test clock by 10 ms a poll, so the
    // 100 ms run out after about ten polls.
    EXPECT_TRUE(window->isVisible()) << "saved from the timer";
    ASSERT_TRUE(Closed(window));
    EXPECT_TRUE(QFile::exists(SeriesFile("MultiDayEntry.dat")));
    EXPECT_EQ(EntryBackups().size(), existed ? 1 : 0);
    EXPECT_EQ(Entry("1")->EventStartNumber("D1"), existed ? 161 : 162);
  }
}

TEST_F(StageWindowSavingTest, TheCloseQuestionSavesDropsOrKeepsTheWindow) {
  QPointer<frmMultiEventSingle> window = OpenStage(1);
  ASSERT_TRUE(window);
  window->ShowPanel(2);
  window->DisplayBox()->setText("Renamed");
  // Cancel keeps the window and the typed name, so the same change can be asked about again below.
  prompt.QueueAnswer(Prompt::Answer::Cancel);
  window->close();
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(prompt.Records().last().message.text, "Save the changes?");
  EXPECT_EQ(prompt.Records().last().message.title, window->windowTitle());
  EXPECT_EQ(prompt.Records().last().message.buttons, Prompt::Buttons::YesNoCancel);
  prompt.QueueAnswer(Prompt::Answer::No);
  window->close();
  ASSERT_TRUE(Closed(window));
  // After No, the manager still has the old name, so the typed text had not reached it before the
  // save.
  EXPECT_EQ(Manager().SingleEventData("D1")->MultiDayDisplayName(), "Day 1");

  window = OpenStage(1);
  window->DisplayBox()->setText("Renamed");
  prompt.QueueAnswer(Prompt::Answer::Yes);
  window->close();
  ASSERT_TRUE(Closed(window));
  EXPECT_EQ(Manager().SingleEventData("D1")->MultiDayDisplayName(), "Renamed");
  EXPECT_EQ(prompt.UnscriptedCount(), 0);
}

TEST_F(StageWindowSavingTest, ResettingTheStartListRebuildsTheLinkedRunnersInMemoryOnly) {
  // Changed in the loaded entry before the stage is opened, so the stage's start list still has
  // the old name and the reset has something to bring over.
  Entry("1")->setRunnerName1("Ann Reset");
  QPointer<frmMultiEventSingle> window = OpenStage(1);
  ASSERT_TRUE(window);
  const QByteArray startList = FileBytes(StageFile(1, "Startlist.dat"));
  EXPECT_FALSE(window->ApplyButton()->isEnabled());
  prompt.QueueAnswer(Prompt::Answer::Ok);
  window->ResetStartListButton()->click();
  bool found = false;
  // Searched by entry id in the table as it is after the reset, so the check relies on neither the
  // runner's position nor an object held from before.
  for (const auto& runner : window->SingleEventManager()->RunnerTable())
    found = found || (runner->MultiDayEntryId() == "1" && runner->RunnerName1() == "Ann Reset");
  EXPECT_TRUE(found);
  EXPECT_TRUE(window->ApplyButton()->isEnabled());
  EXPECT_TRUE(window->ResetStartListButton()->isEnabled());
  // The reset reaches the file only with a save, which Apply now offers.
  EXPECT_EQ(FileBytes(StageFile(1, "Startlist.dat")), startList);
}

}  // namespace
}  // namespace OrvikEventManager2::StageWindowTest
