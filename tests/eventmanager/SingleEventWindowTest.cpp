/*
 * Drives the event edit window by its buttons and its close event on a copied sample event, then
 * reads the event's folder to see what was saved. Edits land in a work copy, so the folder changes
 * only on Apply, OK or a Yes to the save question. Answers must be queued before the action that
 * asks. OK and Yes save later, from a timer, so those tests install the test clock before opening
 * the window, advance it and wait. The parameterized test at the end writes the event file and the
 * journal itself before opening.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "eventmanager/EventManagerTestSupport.h"
#include "eventmanager/document/clsSingleEventManager.h"
#include "eventmanager/startup/clsManagerConfig.h"
#include "eventmanager/startup/frmNewSingleEvent.h"
#include "eventmanager/window/frmSingleEventEdit.h"
#include "controls/setup/ctlEventEdit.h"
#include "platform/QtPrompt.h"
#include "platform/TestClock.h"
#include "support/WindowScreenshot.h"

namespace OrvikEventManager2 {
namespace {

using EventManagerTest::EventFileValue;
using EventManagerTest::WaitFor;
using Platform::Prompt;

// The window pointer turns null when the window is deleted, and closing may hide or delete it, so
// the tests accept either as closed.
class SingleEventWindowTest : public EventManagerTest::EventManagerFixture {
 protected:
  void SetUp() override { folder = CopySampleEvent(QStringLiteral("Kitayama")); }
  // A test may leave the window open with changes, so a No is queued first to answer the save
  // question. The current clock is reset because it may point to a member of this fixture, which
  // is destroyed after the test.
  void TearDown() override {
    if (window) {
      prompt.QueueAnswer(Prompt::Answer::No);
      window->close();
    }
    EventManagerFixture::TearDown();
    Platform::Clock::SetCurrent(nullptr);
  }
  // Runs the window's timer and today's date from the test's clock.
  void UseTestClock(const QDateTime& now) {
    clock.SetDateTime(now);
    Platform::Clock::SetCurrent(&clock);
  }

  // The main window opened on the folder, as the selection window opens it.
  frmSingleEventEdit& Open(const QString& eventFolder) {
    window = new frmSingleEventEdit;
    // The load-failure test comes through here too, so true from DataSet does not mean that an
    // event was loaded.
    EXPECT_TRUE(window->DataSet(eventFolder, std::make_shared<clsManagerConfig>()));
    window->show();
    return *window;
  }
  // The work copies in the program's temporary folder.
  QStringList WorkCopies() const {
    return QDir(Common::basCommonFunction::GetAppTempFolder())
        .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  }
  // Edits the event's name in the event-data dialog and confirms it.
  void EditEventName(const QString& name) {
    window->EventEditButton()->click();
    // The dialog may be deleted while the last wait runs, so a QPointer holds it and a null one
    // counts as closed. A failed ASSERT leaves only this helper; the calling test goes on.
    QPointer<frmNewSingleEvent> dialog = window->EventDataDialog();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(WaitFor([&] { return dialog->EditPanel()->isVisible(); }));
    dialog->Editor()->EventNameBox()->setText(name);
    dialog->Editor()->FileNameBox()->setText(QStringLiteral("kitayama_results"));
    dialog->Confirm();
    ASSERT_TRUE(WaitFor([&] { return dialog.isNull() || !dialog->isVisible(); }));
  }
  // Reads the event's own folder, not the work copy, so an edit shows up here only after a save.
  QString SavedName() const {
    return EventFileValue(folder + QStringLiteral("/Event.dat"), QStringLiteral("EVENT_NAME_1"));
  }

  Platform::TestClock clock;
  QString folder;
  QPointer<frmSingleEventEdit> window;
};

TEST_F(SingleEventWindowTest, OpensOnAWorkCopyWithApplyOffAndDeletesTheCopyWhenClosed) {
  frmSingleEventEdit& main = Open(folder);
  EXPECT_TRUE(main.MainArea()->isVisible());
  EXPECT_FALSE(main.ApplyButton()->isEnabled());
  EXPECT_EQ(main.windowTitle(), "Event Manager");
  ASSERT_EQ(WorkCopies().size(), 1);
  EXPECT_NE(main.Document()->FolderPath(), folder);
  EXPECT_TRUE(prompt.Records().isEmpty()) << "a sample without journal opens without a word";
  SaveWindowScreenshot(main, QStringLiteral("frmSingleEventEdit"));
  main.close();
  EXPECT_TRUE(window.isNull() || !window->isVisible());
  EXPECT_TRUE(prompt.Records().isEmpty()) << "nothing changed, nothing asked";
  EXPECT_TRUE(WorkCopies().isEmpty());
}

TEST_F(SingleEventWindowTest, AFolderThatFailsToLoadLeavesAnEmptyWindowThatClosesWithoutAQuestion) {
  frmSingleEventEdit& main = Open(DataFolder() + QStringLiteral("Gone"));
  EXPECT_FALSE(main.MainArea()->isVisible());
  SaveWindowScreenshot(main, QStringLiteral("frmSingleEventEdit_load_failed"));
  // A failed load may raise messages of its own, so only those added by the close count.
  const qsizetype asked = prompt.Records().size();
  main.close();
  EXPECT_EQ(prompt.Records().size(), asked);
  EXPECT_TRUE(WorkCopies().isEmpty());
}

// The event data written into the work copy is a change like any other:
// Apply comes on, and closing asks; No leaves the folder as it was.
TEST_F(SingleEventWindowTest, EditedEventDataEnablesApplyAndClosingWithNoLeavesTheFolderAsItWas) {
  Open(folder);
  const QString before = SavedName();
  EditEventName(QStringLiteral("Renamed Middle"));
  EXPECT_TRUE(window->ApplyButton()->isEnabled());
  EXPECT_TRUE(window->Document()->ModifiedFlag());
  prompt.QueueAnswer(Prompt::Answer::No);
  window->close();
  ASSERT_EQ(prompt.MessageTexts(), QStringList{"Save the changes?"});
  EXPECT_EQ(prompt.Records().last().message.buttons, Prompt::Buttons::YesNoCancel);
  EXPECT_TRUE(window.isNull() || !window->isVisible());
  EXPECT_EQ(SavedName(), before);
}

// Two closes, two questions. Cancel drops the first close; Yes only arranges the save, and the
// window stays up until the clock moves. The close that follows the save asks nothing more, so the
// count ends at 2.
TEST_F(SingleEventWindowTest, YesSavesAndClosesThroughTheTimerAndCancelKeepsTheWindow) {
  UseTestClock(QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
  Open(folder);
  EditEventName(QStringLiteral("Saved On Close"));
  prompt.QueueAnswer(Prompt::Answer::Cancel);
  window->close();
  EXPECT_TRUE(window && window->isVisible()) << "Cancel keeps the window";
  prompt.QueueAnswer(Prompt::Answer::Yes);
  window->close();
  EXPECT_TRUE(window && window->isVisible()) << "the save runs from the timer";
  clock.Advance(100);
  EXPECT_TRUE(WaitFor([&] { return window.isNull() || !window->isVisible(); }));
  EXPECT_EQ(SavedName(), "Saved On Close");
  EXPECT_EQ(prompt.MessageTexts().size(), 2);
}

// Apply writes at once: the folder is read straight after the click, without a wait. The second
// edit reaches only the work copy, and the Cancel button drops it unasked, where closing the
// window would ask.
TEST_F(SingleEventWindowTest, ApplySavesAndTurnsItselfOffAndCancelAfterApplyKeepsTheAppliedChanges) {
  Open(folder);
  EditEventName(QStringLiteral("Applied Name"));
  window->ApplyButton()->click();
  EXPECT_FALSE(window->ApplyButton()->isEnabled());
  EXPECT_EQ(SavedName(), "Applied Name");
  EditEventName(QStringLiteral("Cancelled Name"));
  EXPECT_TRUE(window->ApplyButton()->isEnabled());
  window->CancelButton()->click();
  EXPECT_TRUE(window.isNull() || !window->isVisible());
  EXPECT_TRUE(prompt.Records().isEmpty()) << "Cancel asks nothing";
  EXPECT_EQ(SavedName(), "Applied Name");
}

// Cancel stops the close but not the request for direct editing: the plain close that follows
// still opens the folder, and it is the event's own folder, not the work copy.
TEST_F(SingleEventWindowTest, DirectEditAsksFirstAndOpensTheFolderOnlyWhenTheWindowCloses) {
  Open(folder);
  EditEventName(QStringLiteral("Direct"));
  prompt.QueueAnswer(Prompt::Answer::Cancel);
  window->DirectEditButton()->click();
  EXPECT_TRUE(window && window->isVisible());
  EXPECT_TRUE(folderOpener.opened.isEmpty());
  prompt.QueueAnswer(Prompt::Answer::No);
  window->close();
  EXPECT_EQ(folderOpener.opened, QStringList{folder});
}

TEST_F(SingleEventWindowTest, OkSavesFromTheTimerWithItsButtonsOff) {
  UseTestClock(QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
  Open(folder);
  EditEventName(QStringLiteral("Saved By OK"));
  window->OkButton()->click();
  EXPECT_FALSE(window->OkButton()->isEnabled());
  EXPECT_FALSE(window->CancelButton()->isEnabled());
  EXPECT_FALSE(window->ApplyButton()->isEnabled());
  EXPECT_NE(SavedName(), "Saved By OK");
  clock.Advance(100);
  EXPECT_TRUE(WaitFor([&] { return window.isNull() || !window->isVisible(); }));
  EXPECT_EQ(SavedName(), "Saved By OK");
  EXPECT_TRUE(prompt.Records().isEmpty());
}

TEST_F(SingleEventWindowTest, TheSaveQuestionAsTheOrganiserSeesIt) {
  Open(folder);
  EditEventName(QStringLiteral("Asked"));
  Platform::QtPrompt qtPrompt;
  Platform::ScopedPrompt real(qtPrompt);
  bool shown = false;
  // Queued before the close because close() blocks inside the modal message box. The callback then
  // runs from the box's own event loop and clicks Cancel to let close() return; the shown flag
  // proves that the box was reached.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    shown = true;
    SaveWindowScreenshot(*box, QStringLiteral("frmSingleEventEdit_save_question"));
    box->button(QMessageBox::Cancel)->click();
  });
  window->close();
  EXPECT_TRUE(shown);
  EXPECT_TRUE(window && window->isVisible());
}

struct JournalCase {
  // Becomes the end of the test's name, so it must be unique and hold no spaces.
  const char* name;
  int dayOffset;  // the event's date from today; none when below -100
  int journalBytes;
  bool warned;
};

class JournalWarningTest : public SingleEventWindowTest,
                           public ::testing::WithParamInterface<JournalCase> {};

TEST_P(JournalWarningTest, WarnsOnlyForAnEventOfTodayWithAJournalOfTwentyBytes) {
  const JournalCase& row = GetParam();
  const QDate today(2026, 4, 19);
  UseTestClock(QDateTime(today, QTime(7, 30)));
  QStringList lines = {QStringLiteral("EVENT_NAME_1 = Journal"),
                       QStringLiteral("EVENT_ID = 20260419482913")};
  // An offset of -1000 writes no date line at all; -1 gives 2026/04/18.
  if (row.dayOffset > -100)
    lines << QStringLiteral("EVENT_DATE = ") +
                 today.addDays(row.dayOffset).toString(QStringLiteral("yyyy/MM/dd"));
  ASSERT_TRUE(EventManagerTest::WriteDataFile(folder + QStringLiteral("/Event.dat"), lines));
  // journalBytes includes the line end: 20 gives 18 letters x and the two bytes of CR LF.
  QFile journal(folder + QStringLiteral("/Changes.dat"));
  ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
  // One line, its end included: a last line without one is torn, and cut off.
  journal.write(QByteArray(row.journalBytes - 2, 'x') + "\r\n");
  // Closing flushes the bytes to the file before the window reads it.
  journal.close();
  Open(folder);
  const bool warned = prompt.MessageTexts().size() == 1;
  EXPECT_EQ(warned, row.warned) << prompt.MessageTexts().join(u'|').toStdString();
  if (warned) {
    EXPECT_TRUE(prompt.MessageTexts()[0].startsWith("The change journal of this event"));
    EXPECT_EQ(prompt.Records()[0].message.icon, Prompt::Icon::Exclamation);
  }
}

// Twenty bytes warn for today and for yesterday. The other rows each take away one condition: a
// date in the future, no date, or one byte too few.
INSTANTIATE_TEST_SUITE_P(
    Cases, JournalWarningTest,
    ::testing::Values(JournalCase{"TodayTwentyBytes", 0, 20, true},
                      JournalCase{"YesterdayTwentyBytes", -1, 20, true},
                      JournalCase{"Tomorrow", 1, 20, false},
                      JournalCase{"NoDate", -1000, 20, false},
                      JournalCase{"NineteenBytes", 0, 19, false}),
    [](const ::testing::TestParamInfo<JournalCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace OrvikEventManager2
