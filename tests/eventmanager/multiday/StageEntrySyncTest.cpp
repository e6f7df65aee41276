/*
 * Checks StageEntrySync::SyncEntryData, which carries the start list of one stage back into the
 * entries of a multi-day series. The fixture builds runners and entries that agree, a test edits
 * the runners, and the sync then runs twice on the same state: first as a check, then as the
 * changing pass. The check must give the answer that the changing pass gives, and must leave the
 * entries alone. A table of hand-written edits pins the values stored for the stage, and a seeded
 * random run compares the two passes over many mixed edits.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>
#include <random>

#include "client/entities/clsManagerRunner.h"
#include "client/multiday/clsMultiDayClassData.h"
#include "client/multiday/clsMultiDayEntryData.h"
#include "client/multiday/clsMultiDayEntryEvCtegry.h"
#include "client/multiday/clsMultiDayEventResult.h"
#include "eventmanager/multiday/StageEntrySync.h"
#include "eventmanager/multiday/clsMultiDayManager.h"
#include "support/TestSeeds.h"

namespace OrvikEventManager2 {
namespace {

using OrvikClient2::clsManagerRunner;
using OrvikClient2::clsMultiDayEntryData;

// The key under which the fixture fills the per-stage tables of an entry and under which the cases
// read them back.
const QString kSyncedStage = QStringLiteral("D2");

// A series of entries 1 to 3 in the multi-day class M21E, all running D2 in
// their main class with start numbers 101 to 103, a start time, no course
// and no categories, and day-2 results; the start list that matches it.
class StageEntrySyncTest : public ::testing::Test {
 public:
  // Runs before each test, and the table of cases below calls it again for each case. It adds to
  // runners without emptying it, so a repeated call needs runners.Clear() first, or the old start
  // list would stay in front of the new one.
  void SetUp() override {
    manager.DataSet(folder.path(), nullptr, nullptr, nullptr);
    // The class must be known to the manager under MULTI_CLASS_M21E, because one case looks there
    // for the entry that the sync creates.
    OrvikClient2::MultiDayClassTable classes;
    auto m21 = std::make_shared<OrvikClient2::clsMultiDayClassData>();
    m21->setClassName(QStringLiteral("M21E"));
    classes.Add(m21, m21->ObjectId());
    manager.setMultiDayClassTable(classes);
    AddEntriesAndRunners();
  }

  // Entries 1 to 3 in M21E, each with its runner, and a runner without an entry.
  void AddEntriesAndRunners() {
    for (int k = 1; k <= 3; ++k) {
      auto entry = std::make_shared<clsMultiDayEntryData>();
      entry->setEntryId(QString::number(k));
      entry->setClassName(QStringLiteral("M21E"));
      entry->setRunnerName1(QStringLiteral("Runner %1").arg(k));
      entry->setMemo(QStringLiteral("memo"));
      // The stage gets a flag, a start number and a time, but no class of its own. A runner in
      // M21E therefore agrees through the entry's main class, and the case "stores no stage class"
      // depends on that gap.
      entry->EventEntryTable().Add(true, kSyncedStage);
      entry->EventStartNumberTable().Add(100 + k, kSyncedStage);
      entry->EventStartTimeTable().Add(StartTime(k), kSyncedStage);
      entry->setEventResult(kSyncedStage, std::make_shared<OrvikClient2::clsMultiDayEventResult>());
      manager.EntryDataTable().Add(entry, entry->ObjectId());
      // Repeats the values of the entry: for k = 2 both sides hold start number 102, class M21E
      // and StartTime(2), so the first pass finds no difference.
      runners.Add(Runner(QString::number(k), 100 + k, QStringLiteral("M21E")));
    }
    runners.Add(Runner(QString(), 200, QStringLiteral("Open")));  // no entry: ignored both ways
  }

  // Entries and runners both take their times from here, so equal k gives exactly equal doubles.
  // The divisor is a floating-point number because an integer division would give 0 for small k
  // and make the times the same.
  static double StartTime(int k) { return 0.4 + k / 1440.0; }
  // Derives the start time from the start number: 102 gives StartTime(2), as in entry 2, and 150
  // gives StartTime(50). The entry id goes into the name unchanged, so "0077" becomes "Runner
  // 0077".
  static std::shared_ptr<clsManagerRunner> Runner(const QString& entryId, int startNumber,
                                                  const QString& className) {
    auto runner = std::make_shared<clsManagerRunner>();
    runner->setStartNumber(startNumber);
    runner->setMultiDayEntryId(entryId);
    runner->setClassName(className);
    runner->setStartListStartTime(StartTime(startNumber - 100));
    runner->setRunnerName1(QStringLiteral("Runner ") + entryId);
    return runner;
  }
  // Returns the first runner with the id, also when a later one shares it. The exception ends the
  // test when an edit asks for a runner that is not in the table.
  clsManagerRunner& RunnerOf(const QString& entryId) {
    for (auto& runner : runners)
      if (runner->MultiDayEntryId() == entryId) return *runner;
    throw std::runtime_error("no runner");
  }
  // Entries are keyed by object id, so "1" is looked up as MULTI_ENTRY_1. The result is null when
  // the entry does not exist, which the cases test before they read from it.
  std::shared_ptr<clsMultiDayEntryData> Entry(const QString& id) const {
    const auto* found = manager.EntryDataTable().Find(QStringLiteral("MULTI_ENTRY_") + id);
    return found ? *found : nullptr;
  }
  bool Sync(bool checkOnly) { return StageEntrySync::SyncEntryData(runners, manager, kSyncedStage, checkOnly); }

  // Declared before the manager, so it is destroyed after it and the directory exists for as long
  // as the manager does.
  QTemporaryDir folder;
  clsMultiDayManager manager;
  // Positions count from 1: after SetUp, items 1 to 3 belong to entries 1 to 3 and item 4 is the
  // runner without an entry.
  RunnerTableType runners;
};

TEST_F(StageEntrySyncTest, AMatchingStartListChangesNothing) {
  int refreshed = 0;
  // Counts the refresh signal, since a changing pass that finds nothing to change must not
  // announce one either.
  QObject::connect(&manager, &clsMultiDayManager::EntryDataRefreshed, [&] { ++refreshed; });
  EXPECT_FALSE(Sync(true));
  EXPECT_FALSE(Sync(false));
  EXPECT_EQ(refreshed, 0);
}

// Each start-list edit and what the entry holds for the stage afterwards.
TEST_F(StageEntrySyncTest, StartListEditsAndTheEntryStageValuesAfterwards) {
  // edit prepares the start list before the two passes, and check reads the entries after them.
  // The name is more than a label: the loop below searches it for "two runners" to skip the repeat
  // check.
  struct Case {
    const char* name;
    std::function<void(StageEntrySyncTest&)> edit;
    std::function<void(StageEntrySyncTest&)> check;
  };
  const std::vector<Case> cases = {
      {"removed runner clears the stage",
       [](StageEntrySyncTest& t) { t.runners.Remove(1); },
       [](StageEntrySyncTest& t) {
         const auto e = t.Entry("1");
         ASSERT_TRUE(e);  // the entry stays in the list
         // Leaving the start list takes the stage result along with the start data. The values
         // read back as not set: -1 for the number and 10.0 for the time.
         EXPECT_FALSE(e->EventEntry(kSyncedStage));
         EXPECT_EQ(e->EventClassName(kSyncedStage), "");
         EXPECT_EQ(e->EventCourseName(kSyncedStage), "");
         EXPECT_EQ(e->EventStartNumber(kSyncedStage), -1);
         EXPECT_EQ(e->EventStartTime(kSyncedStage), 10.0);
         EXPECT_FALSE(e->EventCategory(kSyncedStage));
         EXPECT_FALSE(e->EventResult(kSyncedStage));
       }},
      {"unknown entry id makes an entry for this stage only",
       [](StageEntrySyncTest& t) {
         // The leading zeros are dropped for the entry, which is found as MULTI_ENTRY_77 with id
         // "77", while the name is copied as it stands.
         auto runner = Runner(QStringLiteral("0077"), 177, QStringLiteral("M21E"));
         runner->setCardNumber(5077);
         runner->setAge(33);
         t.runners.Add(runner);
       },
       [](StageEntrySyncTest& t) {
         const auto e = t.Entry("77");
         ASSERT_TRUE(e);
         EXPECT_EQ(e->EntryId(), "77");
         EXPECT_EQ(e->CardNumber(), 5077);
         EXPECT_EQ(e->Age(), 33);
         EXPECT_EQ(e->RunnerName1(), "Runner 0077");
         EXPECT_TRUE(e->Memo().isEmpty());
         EXPECT_TRUE(e->PhoneNumber().isEmpty());
         EXPECT_TRUE(e->CompetitorId().isEmpty());
         EXPECT_TRUE(e->EventEntry(kSyncedStage));
         EXPECT_EQ(e->EventEntryTable().Count(), 1);
         EXPECT_EQ(e->EventStartNumber(kSyncedStage), 177);
         // Adding the entry to the manager's table is not enough; it must also be listed in its
         // class.
         EXPECT_TRUE(t.manager.MultiDayClassData("MULTI_CLASS_M21E")->EntryTable().HasKey(e->ObjectId()));
       }},
      {"runner in the main class stores no stage class", [](StageEntrySyncTest&) {},
       [](StageEntrySyncTest& t) { EXPECT_FALSE(t.Entry("1")->EventClassNameTable().HasKey(kSyncedStage)); }},
      {"moved runner stores the class",
       [](StageEntrySyncTest& t) { t.RunnerOf("1").setClassName(QStringLiteral("M35")); },
       [](StageEntrySyncTest& t) { EXPECT_EQ(t.Entry("1")->EventClassName(kSyncedStage), "M35"); }},
      {"moved back stores the main class",
       [](StageEntrySyncTest& t) {
         t.RunnerOf("1").setClassName(QStringLiteral("M35"));
         // Stores M35 first, so the move back meets a stage class that exists. It is overwritten
         // with M21E and not removed, unlike the untouched runner above, for whom no key is made.
         t.Sync(false);
         t.RunnerOf("1").setClassName(QStringLiteral("M21E"));
       },
       [](StageEntrySyncTest& t) {
         ASSERT_TRUE(t.Entry("1")->EventClassNameTable().HasKey(kSyncedStage));
         EXPECT_EQ(t.Entry("1")->EventClassName(kSyncedStage), "M21E");
       }},
      {"course is stored",
       [](StageEntrySyncTest& t) { t.RunnerOf("2").setSpecifiedCourseName(QStringLiteral("Long")); },
       [](StageEntrySyncTest& t) { EXPECT_EQ(t.Entry("2")->EventCourseName(kSyncedStage), "Long"); }},
      {"start number 0 is stored",
       [](StageEntrySyncTest& t) { t.runners.Item(2)->setStartNumber(0); },
       [](StageEntrySyncTest& t) {
         // The key tells a stored 0 from a missing number, which would read as -1.
         ASSERT_TRUE(t.Entry("2")->EventStartNumberTable().HasKey(kSyncedStage));
         EXPECT_EQ(t.Entry("2")->EventStartNumber(kSyncedStage), 0);
       }},
      {"no start time stores the no-time value",
       [](StageEntrySyncTest& t) { t.RunnerOf("2").setStartListStartTime(10.0); },
       [](StageEntrySyncTest& t) { EXPECT_EQ(t.Entry("2")->EventStartTime(kSyncedStage), 10.0); }},
      {"of two runners with one id the later wins",
       [](StageEntrySyncTest& t) {
         // The first runner of entry 3 still says 103 and M21E. The twin is visited after it and
         // leaves 150 and W21, so a further pass would meet 103 against 150 again.
         auto twin = Runner(QStringLiteral("3"), 150, QStringLiteral("W21"));
         t.runners.Add(twin);
       },
       [](StageEntrySyncTest& t) {
         const auto e = t.Entry("3");
         EXPECT_TRUE(e->EventEntry(kSyncedStage));
         EXPECT_EQ(e->EventStartNumber(kSyncedStage), 150);
         EXPECT_EQ(e->EventClassName(kSyncedStage), "W21");
       }},
      {"categories: none stored, the runner has some",
       [](StageEntrySyncTest& t) {
         t.RunnerOf("1").setCategoryDataCount(2);
         t.RunnerOf("1").setCategoryName(1, QStringLiteral("Junior"));
         t.RunnerOf("1").setCategoryName(2, QStringLiteral("Club"));
       },
       [](StageEntrySyncTest& t) {
         const auto g = t.Entry("1")->EventCategory(kSyncedStage);
         ASSERT_TRUE(g);
         EXPECT_EQ(g->CategoryCount(), 2);
         EXPECT_EQ(g->CategoryName(1), "Junior");
         EXPECT_EQ(g->CategoryName(2), "Club");
       }},
      {"categories: same count, one name changed",
       [](StageEntrySyncTest& t) {
         t.RunnerOf("1").setCategoryDataCount(2);
         t.RunnerOf("1").setCategoryName(1, QStringLiteral("Junior"));
         t.RunnerOf("1").setCategoryName(2, QStringLiteral("Club"));
         // Stores Junior and Club first. The count then stays 2, so the change can be found only
         // by comparing the names.
         t.Sync(false);
         t.RunnerOf("1").setCategoryName(2, QStringLiteral("Team"));
       },
       [](StageEntrySyncTest& t) {
         const auto g = t.Entry("1")->EventCategory(kSyncedStage);
         EXPECT_EQ(g->CategoryCount(), 2);
         EXPECT_EQ(g->CategoryName(1), "Junior");
         EXPECT_EQ(g->CategoryName(2), "Team");
       }},
      {"categories: another count",
       [](StageEntrySyncTest& t) {
         t.RunnerOf("1").setCategoryDataCount(2);
         t.RunnerOf("1").setCategoryName(1, QStringLiteral("Junior"));
         t.RunnerOf("1").setCategoryName(2, QStringLiteral("Club"));
         t.Sync(false);
         t.RunnerOf("1").setCategoryDataCount(1);
         t.RunnerOf("1").setCategoryName(1, QStringLiteral("Veteran"));
       },
       [](StageEntrySyncTest& t) {
         const auto g = t.Entry("1")->EventCategory(kSyncedStage);
         EXPECT_EQ(g->CategoryCount(), 1);
         EXPECT_EQ(g->CategoryName(1), "Veteran");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    runners.Clear();
    SetUp();
    c.edit(*this);
    // The check must come first: after the changing pass the difference it should report would be
    // gone.
    const bool differs = Sync(true);
    const bool changed = Sync(false);
    EXPECT_EQ(differs, changed);
    c.check(*this);
    // Two runners of one entry are both visited, so only then does a second pass differ.
    if (std::string(c.name).find("two runners") == std::string::npos) {
      EXPECT_FALSE(Sync(true));
    }
  }
}

// The state of the entries, to show that a check-only pass touches nothing.
QString Snapshot(const clsMultiDayManager& manager) {
  QStringList lines;
  for (const auto& e : manager.EntryDataTable()) {
    QString line = e->ObjectId() + u'|' + e->RunnerName1();
    // D1 is not synced, but it is recorded as well so that a write to the wrong stage shows up.
    for (const auto& stage : {QStringLiteral("D1"), kSyncedStage})
      line += QStringLiteral("|%1,%2,%3,%4,%5,%6")
                  .arg(e->EventEntry(stage))
                  .arg(e->EventClassName(stage), e->EventCourseName(stage))
                  .arg(e->EventStartNumber(stage))
                  .arg(e->EventStartTime(stage))
                  .arg(e->EventCategory(stage) ? e->EventCategory(stage)->CategoryCount() : -1);
    if (const auto g = e->EventCategory(kSyncedStage))
      for (int i = 1; i <= g->CategoryCount(); ++i) line += u'|' + g->CategoryName(i);
    lines << line;
  }
  return lines.join(u'\n');
}

// The edits pile up over 200 rounds, so later rounds also reach states that the table above does
// not spell out, such as several runners sharing an id.
TEST_F(StageEntrySyncTest, CheckOnlyAnswersExactlyWhenTheChangingPassReportsAChangeAndChangesNothing) {
  TestSupport::ForEachSeed({20261219}, [&](std::uint32_t seed) {
    // Each draw starts from the entries and runners the fixture begins with.
    runners.Clear();
    manager.EntryDataTable().Clear();
    AddEntriesAndRunners();
    // The standard fixes the output of mt19937 for a given seed, so a failing round can be
    // repeated. Plain remainders keep that property, whereas the standard distributions may differ
    // between libraries.
    std::mt19937 random(seed);
    for (int round = 0; round < 200; ++round) {
      SCOPED_TRACE(round);
      // Between 0 and 2 edits; a round without edits tries the sync on a start list it has just
      // processed.
      const int edits = static_cast<int>(random() % 3);
      for (int k = 0; k < edits; ++k) {
        const int pick = static_cast<int>(random() % runners.Count()) + 1;
        clsManagerRunner& runner = *runners.Item(pick);
        switch (random() % 7) {
          case 0: runner.setClassName(random() % 2 ? QStringLiteral("M21E") : QStringLiteral("M35")); break;
          case 1: runner.setSpecifiedCourseName(random() % 2 ? QString() : QStringLiteral("Long")); break;
          case 2: runner.setStartListStartTime(random() % 2 ? 10.0 : StartTime(static_cast<int>(random() % 5))); break;
          case 3:
            runner.setCategoryDataCount(static_cast<int>(random() % 3));
            if (runner.CategoryDataCount() > 0) runner.setCategoryName(1, random() % 2 ? "A" : "B");
            break;
          // Ids 0 to 4 cover the fixture's entries 1 to 3 as well as ids that start without an
          // entry, and can give two runners the same id.
          case 4: runner.setMultiDayEntryId(QString::number(random() % 5)); break;
          case 5:
            // The last runner is never removed, so the remainder by runners.Count() above cannot
            // become a division by zero.
            if (runners.Count() > 1) runners.Remove(pick);
            break;
          default: runners.Add(Runner(QString::number(random() % 6), 300 + round, QStringLiteral("M21E"))); break;
        }
      }
      // The snapshot is compared before the changing pass runs, because that pass may alter the
      // entries.
      const QString before = Snapshot(manager);
      const bool differs = Sync(true);
      EXPECT_EQ(Snapshot(manager), before);
      EXPECT_EQ(differs, Sync(false));
    }
  });
}

}  // namespace
}  // namespace OrvikEventManager2
