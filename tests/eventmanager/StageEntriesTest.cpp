/*
 * Checks how a table of multi-day entries becomes the runners of one stage: who stays, who is
 * rebuilt, which start numbers are given and which classes and courses arise. The fixture loads
 * the sample event on a work copy and clears its runners, so each test starts from runners it adds
 * itself, applies a table and compares the start list as number:id strings in table order. The
 * last test instead connects a second document to the folder itself, saves directly and reads the
 * result back after disconnecting.
 */
#include <gtest/gtest.h>

#include "client/data/clsManagerClass.h"
#include "client/data/clsManagerCourse.h"
#include "client/entities/clsManagerRunner.h"
#include "client/multiday/clsMultiDayEntryData.h"
#include "client/multiday/clsMultiDayEntryEvCtegry.h"
#include "eventmanager/SingleEventTestSupport.h"

namespace OrvikEventManager2 {
namespace {

using OrvikClient2::clsManagerClass;
using OrvikClient2::clsManagerRunner;
using OrvikClient2::clsMultiDayEntryData;
using OrvikClient2::MultiDayEntryTable;

// Stage values are filed under this name and Apply passes the same one, which is how an entry's
// values are found.
const QString kStage = QStringLiteral("S2");

// A stage entry: `startNumber` -1 for none.
std::shared_ptr<clsMultiDayEntryData> StageEntry(const QString& id, int startNumber = -1,
                                                 bool runsStage = true) {
  auto entry = std::make_shared<clsMultiDayEntryData>();
  entry->setEntryId(id);
  entry->setClassName(QStringLiteral("H21"));
  entry->setRunnerName1(QStringLiteral("Entry ") + id);
  // Without this mark the entry does not run the stage and gets no runner, as entry 8 in the first
  // test shows.
  if (runsStage) entry->EventEntryTable().Add(true, kStage);
  if (startNumber != -1) entry->EventStartNumberTable().Add(startNumber, kStage);
  return entry;
}

// The table shares the entry objects with its caller, so numbers written back by the document can
// be read from them afterwards. The order of the list is the order in which new runners are
// appended.
MultiDayEntryTable Table(const QList<std::shared_ptr<clsMultiDayEntryData>>& list) {
  MultiDayEntryTable table;
  for (const auto& entry : list) table.Add(entry, entry->ObjectId());
  return table;
}

// The document's change events in the order they are raised.
struct StageEventOrder {
  explicit StageEventOrder(clsSingleEventManager& document) {
    // Makes a slot that appends a fixed word, so names shows the order of the events and any
    // repeat.
    const auto note = [this](const char* name) { return [this, name] { names << name; }; };
    QObject::connect(&document, &clsSingleEventManager::ClassListChanged, note("class"));
    QObject::connect(&document, &clsSingleEventManager::CourseListChanged, note("course"));
    QObject::connect(&document, &clsSingleEventManager::StartListChanged, note("start"));
    QObject::connect(&document, &clsSingleEventManager::ModifiedFlagRefreshed, note("flag"));
  }
  QStringList names;
};

// The sample event's document with a start list of the test's own runners.
class StageEntriesTest : public Testing::SingleEventTest {
 protected:
  // The base class must set the folder before the work copy can be opened, and the class name can
  // be read only once the data is loaded.
  void SetUp() override {
    SingleEventTest::SetUp();
    OpenOnWorkCopy();
    className = document.ClassTable().Item(1)->ClassName();
    ClearRunners();
  }
  void ClearRunners() {
    // Collected first because deleting from the table while looping over it would upset the loop;
    // the shared pointers also keep each runner alive during its own deletion.
    QList<std::shared_ptr<clsManagerRunner>> all;
    for (const auto& runner : document.RunnerTable()) all << runner;
    for (const auto& runner : all) document.DeleteEntry(*runner, true);
  }
  // An empty entryId makes a runner that came from no entry.
  void AddRunner(int startNumber, const QString& entryId = QString(), const QString& name = QString()) {
    auto runner = std::make_shared<clsManagerRunner>();
    runner->setStartNumber(startNumber);
    runner->setClassName(className);
    runner->setMultiDayEntryId(entryId);
    runner->setRunnerName1(name.isEmpty() ? QStringLiteral("Runner %1").arg(startNumber) : name);
    document.AppendExtraEntry(runner, true);
  }
  // Start number and entry id (or "-") of every runner, in table order.
  QStringList Runners() {
    QStringList list;
    for (const auto& runner : document.RunnerTable())
      list << QStringLiteral("%1:%2").arg(runner->StartNumber()).arg(
          runner->MultiDayEntryId().isEmpty() ? QStringLiteral("-") : runner->MultiDayEntryId());
    return list;
  }
  // Gives null when no runner has the id. The pointer belongs to the document's table and is good
  // only while the runner stays there.
  const clsManagerRunner* RunnerOf(const QString& entryId) {
    for (const auto& runner : document.RunnerTable())
      if (runner->MultiDayEntryId() == entryId) return runner.get();
    return nullptr;
  }
  void Apply(const MultiDayEntryTable& entries, bool replace, bool overwrite,
             const NameTableType* deleted = nullptr) {
    document.ApplyEntryDataTable(kStage, entries, replace, overwrite, false, deleted);
  }

  QString className;
};

// Entry 5 tells the modes apart. Keep leaves its runner in place with the old name; overwrite
// removes it and appends a new one, so it moves behind 9. Replace drops every runner with an entry
// id, so 9 goes as well, while runner 1 stays because it has none. Adding overwrite to replace
// changes nothing.
TEST_F(StageEntriesTest, RunnersAreKeptOrRebuiltAsAsked) {
  struct Case {
    const char* name;
    bool replace;
    bool overwrite;
    QStringList runners;  // start number:entry id after the call
    QString nameOf5;      // the name of entry 5's runner
  };
  // Runner 1 came from no entry, 5 from the entry 5 of the table, 9 from
  // the entry 9 that the table no longer holds.
  const std::vector<Case> cases{
      {"keep", false, false, {"1:-", "5:5", "9:9", "7:7"}, "Old five"},
      {"overwrite", false, true, {"1:-", "9:9", "5:5", "7:7"}, "Entry 5"},
      {"replace", true, false, {"1:-", "5:5", "7:7"}, "Entry 5"},
      {"replace and overwrite", true, true, {"1:-", "5:5", "7:7"}, "Entry 5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearRunners();
    AddRunner(1);
    AddRunner(5, QStringLiteral("5"), QStringLiteral("Old five"));
    AddRunner(9, QStringLiteral("9"));
    Apply(Table({StageEntry(QStringLiteral("5")), StageEntry(QStringLiteral("7")),
                 StageEntry(QStringLiteral("8"), -1, false)}),
          c.replace, c.overwrite);
    EXPECT_EQ(Runners(), c.runners);
    ASSERT_NE(RunnerOf(QStringLiteral("5")), nullptr);
    EXPECT_EQ(RunnerOf(QStringLiteral("5"))->RunnerName1(), c.nameOf5);
  }
  // A rebuilt runner takes number 5 again without a message, so the old one no longer holds it by
  // then.
  EXPECT_EQ(prompt.Records().size(), 0);
}

// A numeric id becomes the start number if it is free; other entries draw upwards from a base. The
// rows fit a base of the highest number rounded up to a thousand, plus 1000: none gives 1000, 345
// gives 2000, 1500 gives 3000. Kept runners and numbers set on entries count for it, ids do not:
// with 345 kept, id 2003 leaves the base at 2000, and the draw goes 2001, 2002, 2004, 2005.
TEST_F(StageEntriesTest, FreeStartNumbers) {
  struct Case {
    const char* name;
    QList<int> kept;
    QList<std::pair<const char*, int>> entries;  // id, stage start number
    QStringList added;                           // start number:entry id of the new runners
  };
  const std::vector<Case> cases{
      {"after kept runners up to 345", {100, 345}, {{"12", -1}, {"A1", -1}, {"B1", -1}},
       {"12:12", "2001:A1", "2002:B1"}},
      {"no numbers at all", {}, {{"X", -1}, {"Y", -1}}, {"1001:X", "1002:Y"}},
      {"an id already used draws from the base", {12}, {{"12", -1}}, {"2001:12"}},
      {"a number of the entry raises the base", {}, {{"1234", -1}, {"Q", 1500}, {"R", -1}},
       {"1234:1234", "1500:Q", "3001:R"}},
      // An id that claimed a number of the base: the draw passes it by.
      {"drawn numbers skip numbers the ids hold", {345},
       {{"2003", -1}, {"A", -1}, {"B", -1}, {"C", -1}, {"D", -1}},
       {"2003:2003", "2001:A", "2002:B", "2004:C", "2005:D"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Runners left from the row before would raise the base and take numbers.
    ClearRunners();
    for (int number : c.kept) AddRunner(number);
    QList<std::shared_ptr<clsMultiDayEntryData>> list;
    for (const auto& [id, number] : c.entries) list << StageEntry(QString::fromUtf8(id), number);
    const MultiDayEntryTable entries = Table(list);
    Apply(entries, false, false);
    const QStringList all = Runners();
    EXPECT_EQ(all.mid(c.kept.size()), c.added);
    // Numbers given here go back into the entries.
    for (int i = 1; i <= entries.Count(); ++i) {
      // Entries count from 1 and the list from 0, behind the kept runners: with two kept, entry 1
      // is at index 2. value() gives an empty string past the end, so a missing runner fails the
      // comparison instead of crashing.
      const auto& entry = entries.Item(i);
      EXPECT_EQ(QStringLiteral("%1:%2").arg(entry->EventStartNumber(kStage)).arg(entry->EntryId()),
                all.value(c.kept.size() + i - 1));
    }
  }
  EXPECT_EQ(prompt.Records().size(), 0);
}

TEST_F(StageEntriesTest, ANumberAlreadyHeldIsReportedAndItsRunnerLeftOut) {
  AddRunner(40);
  // A number set on the entry is not swapped for another when it is taken, unlike a numeric id,
  // which then draws a free one. Only entry A is dropped; B is still added.
  Apply(Table({StageEntry(QStringLiteral("A"), 40), StageEntry(QStringLiteral("B"))}), false, false);
  // The entry's own 40 counts as the highest number: the base is 2000.
  EXPECT_EQ(Runners(), (QStringList{"40:-", "2001:B"}));
  ASSERT_EQ(prompt.Records().size(), 1);
  EXPECT_EQ(prompt.MessageTexts(), QStringList{QStringLiteral("Start number : 40 is already used !")});
}

// Runner 3 keeps its place and number and loses only the id, because its entry is named in the
// deleted table. Runner 9 in the keep case above has no entry either but, not being named as
// deleted, keeps its id.
TEST_F(StageEntriesTest, DeletedEntriesLeaveTheirRunnersWithoutAnId) {
  AddRunner(3, QStringLiteral("3"));
  AddRunner(4, QStringLiteral("4"));
  NameTableType deleted;
  deleted.Add(QStringLiteral("3"), QStringLiteral("3"));
  Apply(Table({StageEntry(QStringLiteral("4"))}), false, false, &deleted);
  EXPECT_EQ(Runners(), (QStringList{"3:-", "4:4"}));
}

// Entry 21 has values for the stage that win over its general ones: Open x over H21, Stage over
// General. Entry 22 has none and falls back to the general values, with no start time.
TEST_F(StageEntriesTest, StageValuesMakeTheRunnerAndItsNewClassAndCourse) {
  auto entry = StageEntry(QStringLiteral("21"));
  entry->EventClassNameTable().Add(QStringLiteral("Open x"), kStage);
  entry->EventCourseNameTable().Add(QStringLiteral("Long q"), kStage);
  entry->EventStartTimeTable().Add(0.5, kStage);
  entry->setClubName1(QStringLiteral("Pine"));
  entry->setCategoryName(1, QStringLiteral("General"));
  auto stageCategories = std::make_shared<OrvikClient2::clsMultiDayEntryEvCtegry>();
  stageCategories->setCategoryName(1, QStringLiteral("Stage"));
  entry->EventCategoryTable().Add(stageCategories, kStage);
  auto plain = StageEntry(QStringLiteral("22"));
  plain->setCategoryName(1, QStringLiteral("General"));
  const int classes = document.ClassTable().Count();
  // Connected only now, so that events from loading and clearing are not recorded.
  StageEventOrder order(document);
  Apply(Table({entry, plain}), false, false);

  // Each event comes once for the whole call, although two classes are added, and the flag comes
  // last.
  EXPECT_EQ(order.names, (QStringList{"class", "course", "start", "flag"}));
  EXPECT_TRUE(document.ModifiedFlag());
  EXPECT_TRUE(document.RunnerListModifiedFlag());
  ASSERT_EQ(document.ClassTable().Count(), classes + 2);  // "Open x" and the entries' "H21"
  // Keys are held in upper case and found in either spelling, while the class keeps its name as
  // written.
  ASSERT_TRUE(document.ClassTable().HasKey(QStringLiteral("OPEN X")));
  clsManagerClass& created = *document.ClassTable().Item(QStringLiteral("Open x"));
  EXPECT_EQ(created.ClassName(), QStringLiteral("Open x"));
  // The stage's course goes to the runner alone; the new class gets neither a course nor a file.
  EXPECT_EQ(created.CourseName(), QString());
  EXPECT_EQ(created.FileName(), QString());
  EXPECT_EQ(document.ClassTable().KeyAt(classes + 1), QStringLiteral("OPEN X"));
  ASSERT_TRUE(document.CourseTable().HasKey(QStringLiteral("Long q")));
  EXPECT_EQ(document.CourseTable().KeyAt(document.CourseTable().Count()), QStringLiteral("LONG Q"));

  const clsManagerRunner* runner = RunnerOf(QStringLiteral("21"));
  ASSERT_NE(runner, nullptr);
  EXPECT_EQ(runner->StartNumber(), 21);
  EXPECT_EQ(runner->ClassName(), QStringLiteral("Open x"));
  EXPECT_EQ(runner->CourseName(), QStringLiteral("Long q"));
  EXPECT_EQ(runner->SpecifiedCourseName(), QStringLiteral("Long q"));
  EXPECT_EQ(runner->StartListStartTime(), 0.5);
  EXPECT_EQ(runner->ClubName1(), QStringLiteral("Pine"));
  EXPECT_EQ(runner->CategoryName(1), QStringLiteral("Stage"));
  EXPECT_TRUE(created.StartTimeSettledRunnerList().HasKey(QStringLiteral("21")));
  const clsManagerRunner* other = RunnerOf(QStringLiteral("22"));
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->ClassName(), QStringLiteral("H21"));
  EXPECT_EQ(other->CategoryName(1), QStringLiteral("General"));
  EXPECT_EQ(other->StartListStartTime(), OrvikClient2::kNoTime);
}

// Straight into a stage folder that holds no work copy: the document is
// connected, the start list written and the folder read by a plain root.
TEST_F(StageEntriesTest, DirectSavingWritesTheStartListEvenWithNothingAdded) {
  // The fixture's own document works on its copy with the runners cleared; this one reads the
  // folder, where the sample's runners still stand.
  clsSingleEventManager stage;
  stage.DataSet(eventFolder, &window, nullptr);
  ASSERT_TRUE(stage.Connect());
  QList<std::shared_ptr<clsManagerRunner>> all;
  for (const auto& runner : stage.RunnerTable()) all << runner;
  ASSERT_FALSE(all.isEmpty());
  // The first runner came from an entry no longer held: replacing drops it.
  all.first()->setMultiDayEntryId(QStringLiteral("999"));
  const int before = all.size();
  StageEventOrder order(stage);
  // With an empty table nothing can be added, so the one runner given an entry id is the only
  // change to be saved.
  stage.ApplyEntryDataTable(kStage, MultiDayEntryTable(), true, false, true, nullptr);
  stage.Disconnect();
  // Checked after Disconnect: direct saving raises none of the recorded events and leaves nothing
  // marked as modified.
  EXPECT_TRUE(order.names.isEmpty());
  EXPECT_FALSE(stage.ModifiedFlag());
  stage.PrepareTerminate();

  Testing::FolderReader reader(eventFolder);
  ASSERT_TRUE(reader.IsOpen());
  EXPECT_EQ(reader.Main().RunnerDataTable()->Count(), before - 1);
}

}  // namespace
}  // namespace OrvikEventManager2
