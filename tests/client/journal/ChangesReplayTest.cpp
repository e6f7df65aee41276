/*
 * Replays change records into one journal node and compares what its receivers logged and which
 * events it raised. Lines come in along two paths: a batch handed to the node's file object,
 * answered by one round of refreshes, or a whole journal that is set first and then started with
 * GotInitData, which leaves the refreshes to the caller. The log holds applied lines and refresh
 * steps in the order they ran, and the events list holds the notices. Many checks compare whole
 * lists, so a changed order fails them as surely as a missing entry.
 */
#include <gtest/gtest.h>

#include <vector>

#include "JournalTestSupport.h"
#include "client/data/clsEventData.h"
#include "common/DelimiterTokens.h"
#include "common/basCommonFunctionDebugLog.h"
#include "support/TemporaryHome.h"

namespace {

using namespace JournalTest;

// With no fields the line still ends in a comma, so a key of 10A gives the stamp followed by
// ",10A,MAIN,X,". An empty key leaves two commas side by side, which is how the old version lines
// are built.
QString Line(const QString& key, const QString& dataClass, const QString& command,
             const QString& fields = QString()) {
  return kStamp + ',' + key + ',' + dataClass + ',' + command + ',' + fields;
}

// What a receiver logs for a line: its name, then the fields joined by "|".
QString Applied(const QString& receiver, const QString& line, bool isInitData = false) {
  // For the key 10A, class MAIN and command X this gives "MAIN ", the stamp, then "|10A|MAIN|X|
  // more". The last word shows which replay path handed the line over.
  return receiver + ' ' + QString(line).replace(',', '|') + (isInitData ? " init" : " more");
}

// The order matters, because the log is compared as a list. VER1 takes lines but has no refresh
// step here.
const QStringList kRefreshOrder{"CARD",     "MAIN",    "RELAY",         "SCORE",     "TEAM",
                                "EMIT_RTR", "WARNING", "MANUAL_FINISH", "CONDITION", "MULTI_DAY"};

QStringList Refreshes(bool isInitData = false) {
  QStringList steps;
  for (const QString& name : kRefreshOrder)
    steps << name + (isInitData ? " refresh init" : " refresh more");
  return steps;
}

// Replays arrive on the root node as the root's own echo would bring them.
class ChangesReplayTest : public ::testing::Test {
 protected:
  ChangesReplayTest() : node_(nullptr) {}

  // The lines are joined into one text and handed over in one call, so they count as one batch
  // with one refresh at its end.
  void ArriveBatch(const QStringList& lines) {
    node_.file.AddData(lines.join(Common::DelimiterTokens::kLineDelimiter));
  }
  // The lines must be in place before GotInitData, which is the call that starts the replay.
  void ReplayJournal(const QStringList& lines) {
    node_.file.SetInitData(lines);
    node_.journal.GotInitData();
  }

  JournalNode node_;
};

TEST_F(ChangesReplayTest, EachLineGoesToTheReceiverOfItsDataClassAndOneRefreshFollowsTheBatch) {
  // The data class alone does not pick the receiver: GOT_STANDARD_POINT stays with SCORE, while
  // RUNNER_CARD and CHANGE_CARD_NUMBER carry the class SCORE and go to MAIN.
  const struct {
    QString dataClass;
    QString command;
    QString receiver;
  } cases[] = {
      {"MAIN", "RUNNER_MEMO_EDIT", "MAIN"},
      {"RELAY", "RELAY_TEAM_NAME_EDIT", "RELAY"},
      {"SCORE", "GOT_STANDARD_POINT", "SCORE"},
      {"SCORE", "RUNNER_CARD", "MAIN"},
      {"SCORE", "CHANGE_CARD_NUMBER", "MAIN"},
      {"TEAM", "TEAM_NOT_COMPETE_EDIT", "TEAM"},
      {"CARD", "CARD_READ", "CARD"},
      {"EMIT_RTR", "PACKAGE", "EMIT_RTR"},
      {"WARNING", "CONFIRMED", "WARNING"},
      {"MANUAL_FINISH", "FINISH_TIME", "MANUAL_FINISH"},
      {"CONDITION", "SYNC_TIME", "CONDITION"},
      {"MULTI_DAY", "DELETE_ENTRY", "MULTI_DAY"},
      {"VER1", "欠席", "VER1"},
  };
  QStringList lines;
  QStringList expected;
  int number = 0;
  for (const auto& each : cases) {
    // The number is padded to 13 digits, so the first key is 100000000000001. The keys have to
    // differ, since a key already replayed would be dropped and its case would miss from the log.
    lines << Line(QStringLiteral("10%1").arg(++number, 13, 10, QLatin1Char('0')), each.dataClass,
                  each.command, "RUNNER_1");
    expected << Applied(each.receiver, lines.last());
  }
  ArriveBatch(lines);
  // Lines are applied in batch order, and the refreshes start after the last of them.
  EXPECT_EQ(node_.log, expected + Refreshes());
  EXPECT_EQ(node_.events, QStringList({"StartRefreshEvent", "FinishRefreshEvent"}));
}

TEST_F(ChangesReplayTest, ALineOfAnUnknownDataClassIsRaisedAndTheOthersStillApply) {
  // The class name is matched with its case, so "main" is unknown. The two trailing spaces on that
  // line show that the event carries the line trimmed.
  const QStringList lines{Line("10A", "MAIN", "DELETE_START_NUMBER", "RUNNER_1"),
                          Line("10B", "main", "DELETE_START_NUMBER", "RUNNER_2") + "  ",
                          Line("10C", "MAIN", "DELETE_START_NUMBER", "RUNNER_3")};
  ArriveBatch(lines);
  EXPECT_EQ(node_.log,
            QStringList({Applied("MAIN", lines[0]), Applied("MAIN", lines[2])}) + Refreshes());
  // The unknown line is raised while the batch is being read, ahead of the refresh events.
  EXPECT_EQ(node_.events, QStringList({"Extra main [" + lines[1].trimmed() + "] more",
                                       "StartRefreshEvent", "FinishRefreshEvent"}));
}

TEST_F(ChangesReplayTest,
       TheInitialReplayAppliesWithTheInitFlagAndLeavesTheRefreshToTheDataSystem) {
  // The blank line and the empty one are neither applied nor raised as extra, unlike the line of
  // the class OTHER.
  const QStringList lines{Line("10A", "MAIN", "DELETE_START_NUMBER", "RUNNER_1"), "   ", "",
                          Line("10B", "OTHER", "X")};
  ReplayJournal(lines);
  EXPECT_EQ(node_.log, QStringList({Applied("MAIN", lines[0], true)}));
  EXPECT_EQ(node_.events, QStringList({"StartInitData", "Progress 0",
                                       "Extra OTHER [" + lines[3] + "] init", "FinishInitData"}));

  // The caller does by hand what the initial replay left undone: one call refreshes the receivers
  // with the init flag, a second clears their flags. The log shows ten refreshes and then ten
  // clears, not pairs.
  node_.ClearRecords();
  node_.journal.CheckRefreshEvent(true);
  node_.journal.ClearFlag();
  QStringList clears;
  for (const QString& name : kRefreshOrder) clears << name + " clear";
  EXPECT_EQ(node_.log, Refreshes(true) + clears);
}

TEST_F(ChangesReplayTest, TheInitialReplayReportsItsProgressEveryFiftyLines) {
  QStringList lines;
  // The expected figures fit the indexes 0, 50 and 100 measured against the last index, 119: 5000
  // / 119 is about 42.02 and 10000 / 119 about 84.03. Measured against the count of 120, the last
  // one would be about 83.3.
  for (int index = 0; index < 120; ++index)
    lines << Line(QStringLiteral("10K%1").arg(index), "MAIN", "DELETE_START_NUMBER");
  ReplayJournal(lines);
  EXPECT_EQ(node_.events, QStringList({"StartInitData", "Progress 0", "Progress 42", "Progress 84",
                                       "FinishInitData"}));
  EXPECT_EQ(node_.log.size(), 120);

  // The same line may be replayed again here because an initial replay starts with no keys
  // remembered.
  node_.ClearRecords();
  ReplayJournal({lines[0]});
  EXPECT_EQ(node_.events, QStringList({"StartInitData", "FinishInitData"}))
      << "a single line reports nothing";
}

TEST_F(ChangesReplayTest, FailingLinesAreCollectedWithTheirIndexAndTheReplayGoesOn) {
  // The command FAIL makes the fake receiver fail, so these lines leave no entry in the log. The
  // good line between them shows that the batch was not given up at the first failure.
  const QStringList batch{Line("10A", "MAIN", "FAIL", "RUNNER_1"),
                          Line("10B", "MAIN", "DELETE_START_NUMBER", "RUNNER_2"),
                          Line("10C", "CARD", "FAIL")};
  ArriveBatch(batch);
  EXPECT_EQ(node_.log, QStringList({Applied("MAIN", batch[1])}) + Refreshes());
  ASSERT_EQ(node_.journal.ReplayErrorList().size(), 2);
  EXPECT_EQ(node_.journal.ReplayErrorList()[0].MessageText(), "Type mismatch\n0:  " + batch[0]);
  // Indexes count from 0 within the batch, so the third line is 2 even though the line before it
  // succeeded.
  EXPECT_EQ(node_.journal.ReplayErrorList()[1].LineIndex, 2);
  EXPECT_EQ(node_.events.count("ReplayErrorsAdded"), 1) << "one notice per batch, not per line";

  node_.journal.ClearReplayErrorList();
  node_.ClearRecords();
  // The empty line at index 0 is skipped but still counted, which gives the failing line the index
  // 1.
  ReplayJournal({"", Line("10D", "MAIN", "FAIL")});
  ASSERT_EQ(node_.journal.ReplayErrorList().size(), 1);
  EXPECT_EQ(node_.journal.ReplayErrorList()[0].LineIndex, 1);
  EXPECT_EQ(node_.events,
            QStringList({"StartInitData", "Progress 0", "ReplayErrorsAdded", "FinishInitData"}));
}

TEST_F(ChangesReplayTest, TheLastStampIsKeptAndAFieldThatIsNoDateLeavesItAlone) {
  EXPECT_EQ(node_.journal.LastSyncDataDate(), 0.0);
  ArriveBatch({"2026/05/18 09:05:03,10A,MAIN,X,", "no date,10B,MAIN,X,"});
  // The stamp is held as days since 30 December 1899 plus a fraction of a day: 09:05:03 is 32703
  // seconds, or about 0.3785.
  const double nineFiveThree =
      QDate(1899, 12, 30).daysTo(QDate(2026, 5, 18)) + (9 * 3600 + 5 * 60 + 3) / 86400.0;
  // The tolerance of 1e-9 days is under a tenth of a millisecond, far below the one second that
  // separates the stamps used here. The second line's text is no date and did not reset the value.
  EXPECT_NEAR(node_.journal.LastSyncDataDate(), nineFiveThree, 1e-9);

  // Runs of one stamp, and of one text that is no date, read alike.
  ArriveBatch({"2026/05/18 09:05:04,10C,MAIN,X,", "2026/05/18 09:05:04,10D,MAIN,X,",
               "no date,10E,MAIN,X,", "no date,10F,MAIN,X,"});
  EXPECT_NEAR(node_.journal.LastSyncDataDate(), nineFiveThree + 1 / 86400.0, 1e-9);
  // The last stamp to arrive counts, not the latest one, so an earlier time moves the value back
  // by a second.
  ArriveBatch({"2026/05/18 09:05:03,10G,MAIN,X,"});
  EXPECT_NEAR(node_.journal.LastSyncDataDate(), nineFiveThree, 1e-9);
}

// Races still running are judged at the clock's time of day, unless the
// event is looked at more than a day after its last record.
TEST_F(ChangesReplayTest, ThePresentTimeOfDayFollowsTheClockUntilTheLastRecordIsADayOld) {
  ArriveBatch({"2026/05/18 09:05:03,10A,MAIN,X,"});
  // Results are fractions of a day without the date, so 11:00 is 11 / 24.
  const double nineFiveThree = (9 * 3600 + 5 * 60 + 3) / 86400.0;
  struct Case {
    const char* what;
    QDateTime clock;
    double expected;
  };
  // A day after the record ends at 09:05:03 on the 19th. At 08:00 that morning the clock still
  // counts, while at 09:05:04 the record's own time is taken instead.
  const std::vector<Case> cases{
      {"the same day", QDateTime(QDate(2026, 5, 18), QTime(11, 0)), 11 / 24.0},
      {"the next morning", QDateTime(QDate(2026, 5, 19), QTime(8, 0)), 8 / 24.0},
      {"a day and a second later", QDateTime(QDate(2026, 5, 19), QTime(9, 5, 4)), nineFiveThree},
      {"two days later in the afternoon", QDateTime(QDate(2026, 5, 20), QTime(14, 0)),
       nineFiveThree},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Platform::TestClock clock(c.clock);
    Platform::ScopedClock scopedClock(clock);
    EXPECT_NEAR(node_.journal.PresentTimeOfDay(), c.expected, 1e-9);
  }
}

TEST_F(ChangesReplayTest, AKeyAlreadyReplayedIsNotAppliedAgain) {
  const QString line = Line("10Ab3dE6gH9001c", "MAIN", "GOT_PRIMARY_TIME", "RUNNER_1");
  const QString sameKeyLater = Line("10Ab3dE6gH9001c", "MAIN", "GOT_PRIMARY_TIME", "RUNNER_1");
  const QString otherCase = Line("10Ab3dE6gH9001C", "MAIN", "GOT_PRIMARY_TIME", "RUNNER_1");
  const QString oldVersion = Line("", "VER1", "欠席", "1");
  // Keys are compared with their case, so the one ending in C is another record. An empty key does
  // not count as seen: the old version line is applied both times.
  ArriveBatch({line, sameKeyLater, otherCase, oldVersion, oldVersion});
  EXPECT_EQ(node_.log, QStringList({Applied("MAIN", line), Applied("MAIN", otherCase),
                                    Applied("VER1", oldVersion), Applied("VER1", oldVersion)}) +
                           Refreshes());

  node_.ClearRecords();
  // The initial replay forgets the keys of the earlier batch but still drops a key repeated within
  // its own lines.
  ReplayJournal({line, sameKeyLater});
  EXPECT_EQ(node_.log, QStringList({Applied("MAIN", line, true)}))
      << "the reloaded tables get every record once again";
}

TEST_F(ChangesReplayTest, InDebugModeTheReplayAndItsFailuresAreTraced) {
  TemporaryHome home;
  Platform::TestClock clock(QDateTime(QDate(2026, 5, 18), QTime(9, 5, 3)));
  Platform::ScopedClock scopedClock(clock);
  node_.journal.setDebugMode(true);
  const QString failing = Line("10A", "MAIN", "FAIL");
  ArriveBatch({failing});
  ReplayJournal({});

  // The file is named after the scoped clock's date, 2026-05-18, so the clock must be set before
  // the first trace is written.
  QFile logFile(Common::basCommonFunction::DebugLogFolder() + "/20260518.log");
  ASSERT_TRUE(logFile.open(QIODevice::ReadOnly));
  const QString written = QString::fromUtf8(logFile.readAll());
  const QStringList traces{"clsChangesData.mChangesSyncData_GotAdditionalData Started",
                           "clsChangesData.mChangesSyncData_GotAdditionalData Command = " + failing,
                           "Type mismatch\n0:  " + failing,
                           "clsChangesData.mChangesSyncData_GotAdditionalData Finished",
                           "clsChangesData.GotInitData Started",
                           "clsChangesData.GotInitData Finished"};
  // An empty journal still writes its start and finish. The search looks for the texts anywhere in
  // the file and does not check their order.
  for (const QString& trace : traces) EXPECT_TRUE(written.contains(trace)) << trace.toStdString();
}

TEST_F(ChangesReplayTest, RenewedEventSettingsRefreshTheReceivers) {
  OrvikClient2::clsEventData eventData;
  node_.journal.SetEventDataObject(&eventData);
  emit eventData.RenewFinished();
  EXPECT_EQ(node_.log, Refreshes());
  // The event data is a local that goes before the fixture's node, so it is detached first.
  node_.journal.SetEventDataObject(nullptr);
}

}  // namespace
