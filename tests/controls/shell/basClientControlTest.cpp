/*
 * Checks the helpers of basClientControl: the program key and caption lists, applying a multi-day
 * edit, the warning before the event day and the stored choice of direct entry fields. Apart from
 * the list test, the cases run on a started root node that works on a copy of the sample event. An
 * edit is first stocked by the helper, then sent by Flush, and its effects are awaited with
 * WaitFor because they need not be there when Flush returns. Clock and prompt are replaced where
 * the result depends on the time or on a message.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>

#include "client/data/clsDataSystem.h"
#include "client/data/clsEventData.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "client/multiday/clsMultiDayData.h"
#include "client/system/ClientSystemTestSupport.h"
#include "client/system/clsClientSystem.h"
#include "common/basCommonFunctionResources.h"
#include "controls/shell/basClientControl.h"
#include "controls/shell/clsRunnerMultiDayEdit.h"
#include "platform/Clock.h"
#include "platform/DateSerial.h"
#include "platform/ScriptedPrompt.h"
#include "platform/TestClock.h"
#include "support/DemoEventCopy.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"

namespace OrvikClientCtrl2 {
namespace {

using OrvikClient2::clsClientSystem;
using OrvikClient2::clsMultiDayData;
using OrvikClient2::DataObjectRole;
using OrvikClient2::ClientSystemTest::WaitFor;

// Positions count from 1. Each key is stored under itself and each caption under its program key,
// so a caller can go from a position to a key and from there to the caption. Reordering one list
// alone breaks the pairing.
TEST(RtrProgramListTest, KeysAndCaptionsShareTheFixedOrder) {
  InstalledTexts texts;
  const auto keys = basClientControl::GetRtrProgramKeys();
  const auto captions = basClientControl::GetRtrProgramCaptions();
  ASSERT_EQ(keys.Count(), 7);
  ASSERT_EQ(captions.Count(), 7);
  for (int position = 1; position <= 7; ++position) {
    EXPECT_EQ(keys.KeyAt(position), keys.Item(position));
    EXPECT_EQ(captions.KeyAt(position), keys.Item(position));
  }
  EXPECT_EQ(keys.Item(1), QStringLiteral("PROGRAM_1_START"));
  EXPECT_EQ(keys.Item(5), QStringLiteral("PROGRAM_1_MANUAL_FINISH_PRIMARY"));
  EXPECT_EQ(captions.Item(QStringLiteral("PROGRAM_6_SECONDARY")),
            Common::basCommonFunction::GetResourceText(
                QStringLiteral("RES_RTR_PROGRAM_6_SECONDARY")));
  EXPECT_FALSE(captions.Item(7).isEmpty());
}

// A root node on a copy of the sample event.
class ClientControlHelpersTest : public ::testing::Test {
 protected:
  // The copy must be complete before the root starts on that folder. Both steps are asserted, so
  // no test body runs on a node that failed to start.
  void SetUp() override {
    ASSERT_FALSE(TestSupport::CopyDemoEvent(folder.path()).isEmpty());
    ASSERT_TRUE(OrvikClient2::ClientSystemTest::StartRoot(clientSystem, folder.path()));
  }
  clsMultiDayData& MultiDay() const {
    return *dynamic_cast<clsMultiDayData*>(
        clientSystem.DataSystemObject()->DataObject(DataObjectRole::MultiDay));
  }
  // Gives the current length of the log, so tests compare with a count taken before the edit and
  // do not rely on the sample event's own lines.
  int LogLines() const { return clientSystem.OperationDataObject()->LogList().size(); }
  // Sends what the helper stocked, as the edit windows do.
  bool Flush() {
    // The result covers the changes alone: false means that there was nothing to send. The log
    // stock is flushed either way, so lines left there do not carry over into the next step.
    const bool sent = clientSystem.DataSystemObject()->ChangesDataObject()->FlashStock();
    clientSystem.OperationDataObject()->FlashStock();
    return sent;
  }

  // Members are built in this order and destroyed in reverse. The client system comes last, so it
  // goes first, while its folder, texts and windows still exist.
  TemporaryHome home;
  InstalledTexts texts;
  QTemporaryDir folder;
  OrvikClient2::ClientSystemTest::RecordingClientWindows windows;
  clsClientSystem clientSystem;
};

TEST_F(ClientControlHelpersTest, AMultiDayEditStocksTheLinkThePartsEditedAndOneLogLine) {
  // No competitor of that identity and no entry id: nothing at all.
  clsRunnerMultiDayEdit edit;
  edit.setRunnerObjectId(QStringLiteral("RUNNER_999"));
  basClientControl::ApplyRunnerMultiDayEdit(clientSystem, edit);
  EXPECT_FALSE(Flush());

  // An existing competitor gets its link and both parts, then one log line.
  const int linesBefore = LogLines();
  // Link, personal part and event entry part are all requested at once. The link goes to the
  // competitor's record, while the two parts become two commands in a fixed order, PERSONAL_EDIT
  // before EVENT_ENTRY_EDIT.
  edit.setRunnerObjectId(QStringLiteral("RUNNER_101"));
  edit.setMultiDayEntryId(QStringLiteral("7"));
  edit.setEditPersonalData(true);
  edit.setRunnerName1(QStringLiteral("Ann"));
  edit.setEditEventEntry(true);
  basClientControl::ApplyRunnerMultiDayEdit(clientSystem, edit);
  ASSERT_TRUE(Flush());
  const auto* runner =
      clientSystem.DataSystemObject()->MainDataObject()->RunnerData(QStringLiteral("RUNNER_101"));
  ASSERT_TRUE(WaitFor([&] { return MultiDay().CommandList().size() == 2; }));
  EXPECT_TRUE(MultiDay().CommandList().at(0).contains(QStringLiteral("PERSONAL_EDIT")));
  EXPECT_TRUE(MultiDay().CommandList().at(1).contains(QStringLiteral("EVENT_ENTRY_EDIT")));
  // The pointer is fetched once and read again on each poll, so the test relies on the change
  // being applied to the same record object.
  ASSERT_TRUE(WaitFor([&] { return runner->MultiDayEntryId() == QStringLiteral("7"); }));
  ASSERT_TRUE(WaitFor([&] { return LogLines() == linesBefore + 2; }))
      << "the link's line and the edit's line";

  // The same link again with nothing edited stocks nothing.
  edit.setEditPersonalData(false);
  // The edit still names RUNNER_101 and entry 7, and the record already holds that link after the
  // wait above. With both flags off no difference is left to stock.
  edit.setEditEventEntry(false);
  basClientControl::ApplyRunnerMultiDayEdit(clientSystem, edit);
  EXPECT_FALSE(Flush());

  // An entry edited without a competitor (the entry dialog): no link record.
  clsRunnerMultiDayEdit entryOnly;
  entryOnly.setMultiDayEntryId(QStringLiteral("7"));
  basClientControl::ApplyRunnerMultiDayEdit(clientSystem, entryOnly);
  EXPECT_FALSE(Flush());

  // A competitor not on this stage: the link record without a log line.
  edit.setRunnerObjectId(QStringLiteral("RUNNER_998"));
  // Unlike RUNNER_999 at the start, this edit still carries entry id 7. That is what makes the
  // difference between nothing to send and a link record for a competitor the stage does not know.
  basClientControl::ApplyRunnerMultiDayEdit(clientSystem, edit);
  EXPECT_TRUE(Flush());
}

TEST_F(ClientControlHelpersTest, TheWarningShowsUntilTheFirstSecondOfTheEventDayHasPassed) {
  const double eventDate = clientSystem.DataSystemObject()->EventDataObject()->EventDate();
  ASSERT_GT(eventDate, 0);
  // The event date is a day number that may carry a time as its fraction; floor cuts this off, so
  // the limit is the start of the day whatever the event's start time.
  const QDateTime midnight = Platform::DateSerial::ToQDateTime(std::floor(eventDate));
  struct Case {
    QDateTime now;
    bool warns;
  };
  // The limit itself still counts as before: exactly midnight warns, and one second later the
  // warning is gone.
  const Case cases[] = {
      {midnight.addDays(-3), true},
      {midnight.addSecs(-1), true},
      {midnight, true},
      {midnight.addSecs(1), false},
      {midnight.addDays(2), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now.toString(Qt::ISODate).toStdString());
    Platform::TestClock clock(c.now);
    Platform::ScopedClock useClock(clock);
    // A new prompt for each case starts with no messages, so the count below belongs to this call
    // alone.
    Platform::ScriptedPrompt prompt;
    Platform::ScopedPrompt usePrompt(prompt);
    basClientControl::WarnEditBeforeEventDay(clientSystem);
    ASSERT_EQ(prompt.MessageTexts().size(), c.warns ? 1 : 0);
    // The count was asserted just before, so first() is not reached with an empty list.
    if (c.warns) {
      EXPECT_EQ(prompt.MessageTexts().first(),
                Common::basCommonFunction::GetResourceText(
                    QStringLiteral("RES_MESSAGE_DONT_EDIT_BEFORE_EVENT_DAY")));
    }
  }
}

TEST_F(ClientControlHelpersTest, TheDirectEntryFieldsComeFromThisComputerThenTheUserThenTheDefault) {
  // Neither this computer nor the user has a value yet, so the built-in default is returned.
  EXPECT_EQ(basClientControl::GetDirectEntryField(clientSystem), QStringLiteral("V1,CLUB1,AGE,SEX"));
  clientSystem.ConfigDataObject()->setValue(QStringLiteral("MAIN_WINDOW"),
                                            QStringLiteral("DIRECT_ENTRY_FIELD"),
                                            QStringLiteral("V1,SEX"));
  EXPECT_EQ(basClientControl::GetDirectEntryField(clientSystem), QStringLiteral("V1,SEX"));

  basClientControl::SetDirectEntryField(clientSystem, QStringLiteral("V1,RUNNER2,AGE"));
  // SetDirectEntryField also writes the user's setting, and this can be read back at once, without
  // waiting.
  EXPECT_EQ(clientSystem.ConfigDataObject()->Value(QStringLiteral("MAIN_WINDOW"),
                                                   QStringLiteral("DIRECT_ENTRY_FIELD")),
            QStringLiteral("V1,RUNNER2,AGE"));
  ASSERT_TRUE(WaitFor([&] {
    return basClientControl::GetDirectEntryField(clientSystem) == QStringLiteral("V1,RUNNER2,AGE");
  }));
  // With a personal value the user's setting is not read.
  clientSystem.ConfigDataObject()->setValue(QStringLiteral("MAIN_WINDOW"),
                                            QStringLiteral("DIRECT_ENTRY_FIELD"),
                                            QStringLiteral("V1"));
  EXPECT_EQ(basClientControl::GetDirectEntryField(clientSystem), QStringLiteral("V1,RUNNER2,AGE"));

  // An empty text clears both places. The user's setting was just made "V1", so if the personal
  // value alone were cleared, "V1" would come back instead of the default.
  basClientControl::SetDirectEntryField(clientSystem, QString());
  ASSERT_TRUE(WaitFor([&] {
    return basClientControl::GetDirectEntryField(clientSystem) == QStringLiteral("V1,CLUB1,AGE,SEX");
  }));
}

}  // namespace
}  // namespace OrvikClientCtrl2
