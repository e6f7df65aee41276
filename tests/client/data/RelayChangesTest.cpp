/*
 * Runs change records, runner checks and settings changes against a loaded relay event and checks
 * what the relay data then holds and reports. Most tests load the event fixture, send record
 * bodies or finished runners through a batch, and read the entities, the flags and the returned
 * event strings. An event string has the form "type:object id:before value", so "11:RELAY_TEAM_1:"
 * is an event of type 11 with an empty before value. Finish works outside a batch, and its effect
 * on events is seen in the next Batch call.
 */
#include <gtest/gtest.h>

#include <functional>

#include "RelayDataTestSupport.h"
#include "client/base/OrvikDataEventTypes.h"

namespace OrvikClient2::Testing {
namespace {

// The lookup result is dereferenced unchecked, so the number must be that of a loaded team; the
// event fixture has 1 to 4.
clsRelayTeamData& Team(const RelayDataHarness& harness, int number) {
  return *harness.relay.RelayTeamData(QStringLiteral("RELAY_TEAM_%1").arg(number));
}

clsRelayClassData& H21(const RelayDataHarness& harness) {
  return *harness.relay.RelayClassData("RELAY_CLASS_H21");
}

// A runner's card read within a batch: its check hands on along the legs.
void Finish(RelayDataHarness& harness, int startNumber, double recordTime) {
  clsMainData& main = harness.main.main;
  clsRunnerData& runner = *main.RunnerData(QStringLiteral("RUNNER_%1").arg(startNumber));
  main.AddRunnerToCheckTable(runner);
  // The time goes in before CheckStatus, which has to judge the runner by it. Times are durations:
  // three legs of At(0, 30) add up to a team result of 1:30:00.
  runner.SetPrimaryTime(QStringLiteral("OK"), recordTime, 0, kNoRecordTime, 0);
  runner.CheckStatus(false);
  main.MarkRefreshPending();
}

// The event fixture's relay files, loaded as a node loads them, with the
// given records in its initial replay.
void LoadEvent(RelayDataHarness& harness, const QStringList& initialRecords = {}) {
  // Only fills the channels' lines, so it must come before Load, which reads them. The folder
  // given to Load is for the main tables.
  harness.SetRelayFolder(RelayDataHarness::Fixture("event"));
  harness.Load(RelayDataHarness::Fixture("event"), initialRecords);
}

// One record and what it should do. The body starts at the command; the harness puts the stamp,
// the key and "RELAY" in front. The same check runs after a live batch and after an initial
// replay, so it may rely only on what both leave behind.
struct RecordCase {
  const char* name;
  QString body;
  std::function<void(const RelayDataHarness&)> check;
  // True if the live batch must report exactly one event, of type 11, for the team in the body's
  // second field; false if it must report none.
  bool teamEvent;
  // Expected refreshedFlags of the live batch, in the order in which Batch tests them.
  QStringList flags;
};

TEST(RelayChangesTest, EachRecordChangesWhatItNamesLiveAndInTheInitialReplay) {
  ScopedEnglishTexts texts;
  // Each case starts from the fixture's own values, chosen so that a record without effect would
  // fail. Team 4, for example, loads with its simple flag set, so the lower-case "true" has to
  // clear it.
  const QList<RecordCase> cases = {
      {"six names, a comma in one",
       "RELAY_TEAM_NAME_EDIT,RELAY_TEAM_1,Forest/ov2ec/ A,FOREST,Skog,SKOG,Sweden,SWE",
       [](const RelayDataHarness& h) {
         // A plain comma would split the first name into two fields and shift the other five. The
         // escape /ov2ec/ survives the split and reads back as a comma.
         const clsRelayTeamData& team = Team(h, 1);
         EXPECT_EQ(QStringList({team.TeamName1(), team.TeamName2(), team.ClubName1(),
                                team.ClubName2(), team.CountryName1(), team.CountryName2()}),
                   (QStringList{"Forest, A", "FOREST", "Skog", "SKOG", "Sweden", "SWE"}));
       },
       true,
       {}},
      {"simple memo",
       "RELAY_TEAM_SIMPLE_MEMO,RELAY_TEAM_1,late/ov2ec/ but fine",
       [](const RelayDataHarness& h) { EXPECT_EQ(Team(h, 1).Memo(), "late, but fine"); },
       true,
       {}},
      {"attribute values cleared",
       "RELAY_TEAM_ELEMENT_CLEAR,RELAY_TEAM_2",
       [](const RelayDataHarness& h) {
         // Team 2 loads with JUNIOR set, which also gives it the memo "JUNIOR", so both lines show
         // a real change.
         EXPECT_FALSE(Team(h, 2).NotCompeteElement("JUNIOR"));
         EXPECT_EQ(Team(h, 2).Memo(), "");
       },
       true,
       {}},
      {"the simple flag is set by True alone",
       "RELAY_TEAM_SIMPLE_NOT_COMPETE,RELAY_TEAM_4,true",
       [](const RelayDataHarness& h) { EXPECT_FALSE(Team(h, 4).SimpleNotCompeteFlag()); },
       true,
       {}},
      {"a not-compete value",
       "RELAY_TEAM_NOT_COMPETE_ELEMENT,RELAY_TEAM_1,JUNIOR,True",
       [](const RelayDataHarness& h) { EXPECT_TRUE(Team(h, 1).NotCompeteFlag()); },
       true,
       {}},
      {"a memo value",
       "RELAY_TEAM_MEMO_ELEMENT,RELAY_TEAM_1,LOCAL,True",
       [](const RelayDataHarness& h) { EXPECT_TRUE(Team(h, 1).MemoElement("local")); },
       true,
       {}},
      {"no attributes",
       "RELAY_TEAM_NOT_COMPETE_ATTRIBUTE_SETTING_EDIT,",
       [](const RelayDataHarness& h) {
         // The body ends in a comma, so its one name is empty; the fixture's single attribute
         // JUNIOR is gone and the count falls from 1 to 0.
         EXPECT_EQ(h.relay.RelayTeamDataNotCompeteFieldTable().Count(), 0);
       },
       false,
       {"attributes"}},
      {"memo attributes, one named twice",
       "RELAY_TEAM_MEMO_ATTRIBUTE_SETTING_EDIT,LOCAL,,Guest/ov2ec/ VIP,local",
       [](const RelayDataHarness& h) {
         // Four names are sent: LOCAL, an empty one, "Guest, VIP" and local. The empty one is
         // skipped and the last repeats the first but for letter case, which leaves two, counted
         // from 1.
         const auto& names = h.relay.RelayTeamDataMemoFieldTable();
         ASSERT_EQ(names.Count(), 2);
         EXPECT_EQ(names.Item(2), "Guest, VIP");
         int repeated = 0;
         // Counts by type and not by list size, because in the initial run the warnings of the
         // load itself are still in the list.
         for (const auto& warning : h.main.warnings.items) repeated += warning.WarningType == 4;
         EXPECT_EQ(repeated, 1);
       },
       false,
       {"attributes"}},
      {"class start",
       "RELAY_START_TIME_EDIT,RELAY_CLASS_H21,10:15:00",
       [](const RelayDataHarness& h) {
         // The class loads with 10:00:00. Its first runners took that start when the tables were
         // read, before any record was applied.
         EXPECT_EQ(H21(h).StartTimeToString(), "10:15:00");
         EXPECT_EQ(Team(h, 1).Member(1)->StartListStartTime(), At(10, 0))
             << "the first runners keep their start";
       },
       false,
       {}},
      {"change-over closing of leg 2",
       "RELAY_CHANGE_OVER_LIMIT_TIME_EDIT,RELAY_CLASS_H21,2,11:20:00",
       [](const RelayDataHarness& h) {
         EXPECT_EQ(H21(h).ChangeOverLimitTimeToString(2), "11:20:00");
       },
       false,
       {"restart settings"}},
      {"a restart of leg 1 changes nothing",
       "RELAY_RESTART_TIME_EDIT,RELAY_CLASS_H21,1,11:00:00",
       [](const RelayDataHarness& h) {
         // Leg 1 has no restart and stays at 0.0, and leg 2 keeps the fixture's 11:30:00. The live
         // batch still raises the settings flag, though no value moved.
         EXPECT_EQ(H21(h).RestartTime(1), 0.0);
         EXPECT_EQ(H21(h).RestartTimeToString(2), "11:30:00");
       },
       false,
       {"restart settings"}},
      {"restart of leg 3 done",
       "RELAY_RESTART_OPERATION_DONE,RELAY_CLASS_H21,3,True",
       [](const RelayDataHarness& h) { EXPECT_TRUE(H21(h).RestartDoneFlag(3)); },
       false,
       {"restart done"}},
  };
  for (const RecordCase& c : cases) {
    // Each run gets a fresh harness, so no record acts on top of another.
    for (const bool live : {true, false}) {
      SCOPED_TRACE(QStringLiteral("%1, %2").arg(c.name, live ? "live" : "initial").toStdString());
      RelayDataHarness harness;
      if (live) {
        LoadEvent(harness);
        // The event fixture raises two start time warnings while loading; they are dropped so that
        // a live case sees only its own.
        harness.main.warnings.items.clear();
        // Takes the second field, so a body "RELAY_TEAM_CLEAR,RELAY_TEAM_2" would give
        // "11:RELAY_TEAM_2:".
        const QStringList team = {"11:" + c.body.section(',', 1, 1) + ":"};
        EXPECT_EQ(harness.Batch({c.body}), c.teamEvent ? team : QStringList());
        EXPECT_EQ(harness.refreshedFlags, c.flags);
      } else {
        LoadEvent(harness, {c.body});
        EXPECT_TRUE(harness.relay.DataEventList().isEmpty());
      }
      c.check(harness);
    }
  }
}

TEST(RelayChangesTest, RecordsForMissingTeamsOrClassesOnlyWarn) {
  ScopedEnglishTexts texts;
  RelayDataHarness harness;
  LoadEvent(harness);
  harness.main.warnings.items.clear();
  int refreshes = 0;
  // Connected after the load, whose own Refreshed would otherwise be counted.
  QObject::connect(&harness.relay, &clsRelayData::Refreshed, [&] { ++refreshes; });
  const QStringList events = harness.Batch({"RELAY_TEAM_SIMPLE_MEMO,RELAY_TEAM_999,x",
                                            "RELAY_RESTART_TIME_EDIT,RELAY_CLASS_X,2,11:00:00",
                                            "RELAY_SOMETHING_NEW,RELAY_TEAM_1"});
  EXPECT_TRUE(events.isEmpty());
  EXPECT_EQ(refreshes, 0) << "nothing was changed, so nothing is refreshed";
  // Three records give two warnings: the unknown team and the unknown class are reported, the
  // unknown command is passed over silently.
  ASSERT_EQ(harness.main.warnings.items.size(), 2);
  const WarningItemValues& warning = harness.main.warnings.items[0];
  EXPECT_EQ(warning.Expression, "Unknown object ID: RELAY_TEAM_999");
  EXPECT_EQ(warning.WarningType, 0);
  // The harness numbers its records from 1, and the load had none, so the first body of this batch
  // carries this key.
  EXPECT_EQ(warning.SourceId, "K00000000000001");
  EXPECT_EQ(warning.TargetObjectId, "");
  EXPECT_GT(warning.SourceDate, 0.0);
}

TEST(RelayChangesTest, ABatchReportsChangedResultsAndRanksAgainstTheFirstSnapshot) {
  ScopedEnglishTexts texts;
  RelayDataHarness harness;
  LoadEvent(harness);
  // Team 1 finishes: three checks of the team in one batch, one snapshot.
  Finish(harness, 101, At(0, 30));
  Finish(harness, 102, At(0, 31));
  Finish(harness, 103, At(0, 29));
  // The checks run before the batch, and the snapshot from the first one is kept: its result is
  // still empty although three legs are done.
  EXPECT_EQ(harness.relay.PreviousRelayTeamSnapshotTable().Count(), 1);
  EXPECT_EQ(harness.relay.PreviousRelayTeamSnapshot("RELAY_TEAM_1")->ResultToString, "");
  EXPECT_EQ(harness.Batch({}), (QStringList{"3:RELAY_TEAM_1:", "4:RELAY_TEAM_1:"}));
  // 30 + 31 + 29 minutes are 90.
  EXPECT_EQ(Team(harness, 1).ResultToString(), "1:30:00");
  EXPECT_EQ(Team(harness, 1).Rank(), 1);
  // The snapshot ends with its batch, so the next batch compares with the state left by this one.
  EXPECT_EQ(harness.relay.PreviousRelayTeamSnapshot("RELAY_TEAM_1"), nullptr);
  EXPECT_TRUE(harness.relay.DataEventList().isEmpty());

  // Team 2 competes again and finishes faster: team 1 drops from 1 to 2, yet
  // only the teams checked in the batch are reported.
  Finish(harness, 201, At(0, 20));
  Finish(harness, 202, At(0, 20));
  Finish(harness, 203, At(0, 20));
  // Until this record, JUNIOR keeps team 2 out of the competition. The record's own event comes
  // ahead of the other two.
  EXPECT_EQ(harness.Batch({"RELAY_TEAM_NOT_COMPETE_ELEMENT,RELAY_TEAM_2,JUNIOR,False"}),
            (QStringList{"11:RELAY_TEAM_2:", "3:RELAY_TEAM_2:", "4:RELAY_TEAM_2:"}));
  EXPECT_EQ(Team(harness, 2).Rank(), 1);
  EXPECT_EQ(Team(harness, 1).Rank(), 2);
  EXPECT_EQ(H21(harness).RelayResultList().FirstPlace(), &Team(harness, 2));

  // A team checked again without any change reports nothing.
  Team(harness, 1).CheckStatus();
  EXPECT_TRUE(harness.Batch({}).isEmpty());
}

TEST(RelayChangesTest, TheInitialBatchRaisesInitializedBeforeRefreshedAndKeepsNoEvents) {
  ScopedEnglishTexts texts;
  RelayDataHarness harness;
  // Both handlers are connected before the load, since Initialized and the first Refreshed are
  // raised inside it.
  QStringList raised;
  QObject::connect(&harness.relay, &clsRelayData::Initialized, [&] { raised << "Initialized"; });
  QObject::connect(&harness.relay, &clsRelayData::Refreshed, [&] {
    raised << "Refreshed";
    // The replayed record did change team 1, yet no event may be visible even while Refreshed is
    // being raised.
    EXPECT_TRUE(harness.relay.DataEventList().isEmpty());
    EXPECT_EQ(harness.relay.PreviousRelayTeamSnapshotTable().Count(), 0);
  });
  LoadEvent(harness, {"RELAY_TEAM_NAME_EDIT,RELAY_TEAM_1,A,B,C,D,E,F"});
  EXPECT_EQ(raised, (QStringList{"Initialized", "Refreshed"}));
  EXPECT_EQ(Team(harness, 1).Status(), OrvikTeamStatus::otsStart) << "checked after the replay";
  // Teams 1 to 3 run in H21; team 3 counts although it has no runner for leg 3.
  EXPECT_EQ(H21(harness).RelayEntryList().Count(), 3);
  EXPECT_FALSE(H21(harness).RelayEntryListRefreshedFlag()) << "cleared after the refresh";
}

TEST(RelayChangesTest, RenewedSettingsReRankAndRenameDisqualifications) {
  ScopedEnglishTexts texts;
  RelayDataHarness harness;
  LoadEvent(harness);
  Finish(harness, 101, At(0, 30));
  Finish(harness, 102, At(0, 30));
  Finish(harness, 103, At(0, 30));
  harness.Batch({});
  EXPECT_EQ(harness.relay.DisqualifyExpression(), "DISQ");

  // The new settings show at once, and the result list is already marked before any batch runs.
  harness.main.RenewEventSettings({"DISQ_EXPRESSION = DQ", "MILLISECOND_ORDER = 1"});
  EXPECT_EQ(harness.relay.DisqualifyExpression(), "DQ");
  EXPECT_EQ(harness.relay.MilliSecOrder(), 1);
  EXPECT_TRUE(H21(harness).RelayResultListRefreshedFlag());
  harness.Batch({});
  // The time is the same 90 minutes, now written with one decimal.
  EXPECT_EQ(Team(harness, 1).ResultToString(), "1:30:00.0");
  clsRunnerData& runner = *harness.main.main.RunnerData("RUNNER_201");
  // The runner's status stays "DISQ" whatever the setting says; only the displayed text follows
  // the setting. One disqualified leg is enough to disqualify the team.
  runner.SetCompulsoryTime("DISQ", kNoRecordTime, 0, kNoRecordTime, 0);
  runner.CheckStatus(false);
  harness.Batch({});
  EXPECT_EQ(Team(harness, 2).ResultToString(), "DQ");
}

TEST(RelayChangesTest, NameDefaultsFollowThePersonalSettingsOfThisComputer) {
  // Keeps the settings in memory and, being declared before the harness, outlives the relay data
  // that points to it.
  class Personal : public PersonalDataLink {
   public:
    QString ItemValue(const QString& name, const QString& fallback) const override {
      return values.value(name, fallback);
    }
    void Set(const QString& name, const QString& value) {
      // Stored before the signal, so a receiver that asks for the item gets the new value.
      values[name] = value;
      emit Changed(name);
    }
    QHash<QString, QString> values;
  } personal;
  ScopedEnglishTexts texts;
  RelayDataHarness harness;
  harness.relay.SetPersonalDataObject(&personal);
  LoadEvent(harness, {"RELAY_TEAM_NAME_EDIT,RELAY_TEAM_1,Forest,FOREST,Skog,SKOG,Sweden,SWE"});
  int changes = 0;
  QObject::connect(&harness.relay, &clsRelayData::ExpressionDefaultChanged, [&] { ++changes; });
  personal.Set("CLUB_NAME_DEFAULT", "2");
  personal.Set("RELAY_TEAM_NAME_DEFAULT", "2");
  personal.Set("COUNTRY_NAME_DEFAULT", "two");
  personal.Set("RUNNER_NAME_DEFAULT", "2");
  // Four items are set but only three signal a change: the runner name setting does not concern
  // the relay data, while the unusable "two" still counts.
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(Team(harness, 1).ClubName(), "SKOG");
  EXPECT_EQ(Team(harness, 1).TeamName(), "FOREST");
  EXPECT_EQ(Team(harness, 1).CountryName(), "Sweden") << "a value that is no number: the first";
}

}  // namespace
}  // namespace OrvikClient2::Testing
