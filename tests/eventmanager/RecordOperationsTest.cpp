/*
 * Checks how the event document adds, files and removes class, course and runner records, and
 * which flags and change events each operation leaves behind. Preparation puts records straight
 * into the tables; the operation under test then runs, and tables, flags and the noted order of
 * events are compared. Two flags are kept apart: one for the document as a whole, and one for the
 * runner lists, which makes the next save write them. For runners, the start time decides which of
 * two lists of the class holds them.
 */
#include <gtest/gtest.h>

#include "client/data/clsManagerClass.h"
#include "client/data/clsManagerCourse.h"
#include "client/entities/clsManagerRunner.h"
#include "eventmanager/SingleEventTestSupport.h"
#include "eventmanager/EventManagerTestSupport.h"

namespace OrvikEventManager2 {
namespace {

using OrvikClient2::clsManagerClass;
using OrvikClient2::clsManagerCourse;
using OrvikClient2::clsManagerRunner;

// The document's change events in the order they are raised.
struct DocumentEventOrder {
  // The slots write through `this`, so the object has to stay in one place: a copy would not
  // receive the events. It is created after the preparation, and the list then starts with the
  // first event of the operation under test.
  explicit DocumentEventOrder(clsSingleEventManager& document) {
    // Calling `note` with a name gives back a slot that appends this name each time its signal
    // fires.
    const auto note = [this](const char* name) { return [this, name] { names << name; }; };
    QObject::connect(&document, &clsSingleEventManager::ClassListChanged, note("class"));
    QObject::connect(&document, &clsSingleEventManager::CourseListChanged, note("course"));
    QObject::connect(&document, &clsSingleEventManager::StartListChanged, note("start"));
    QObject::connect(&document, &clsSingleEventManager::ScoreDataChanged, note("score"));
    QObject::connect(&document, &clsSingleEventManager::ModifiedFlagRefreshed, note("flag"));
  }
  QStringList names;
};

class RecordOperationsTest : public Testing::SingleEventTest {
 protected:
  void AddCourse(const QString& name) {
    auto course = std::make_shared<clsManagerCourse>();
    course->setCourseName(name);
    document.CourseTable().Add(course, name);
  }
  // Goes round CreateNewClass, so the document is not marked: the entry test below still finds
  // ModifiedFlag() false after it.
  void AddClass(const QString& name) {
    auto record = std::make_shared<clsManagerClass>();
    record->setClassName(name);
    document.ClassTable().Add(record, name);
  }
  // The start number is given as a number but serves as a text key: runner 7 is found under "7".
  // kNoTime as start time puts the runner into the list without start times.
  static std::shared_ptr<clsManagerRunner> Runner(int startNumber, const QString& className,
                                                  double startTime) {
    auto runner = std::make_shared<clsManagerRunner>();
    runner->setStartNumber(startNumber);
    runner->setClassName(className);
    runner->setStartListStartTime(startTime);
    return runner;
  }
  // Dereferences what the table returns, so the class has to be in it.
  clsManagerClass& ClassRecord(const QString& name) { return *document.ClassTable().Item(name); }
};

TEST_F(RecordOperationsTest, ANewClassFindsItsCourseInTheComparisonForm) {
  // In the first row both the second and the third course match "H21 A" once case and width are
  // levelled, and the earlier one is taken. In the third row the small full-width letters become
  // "h21 a" and are not raised to capitals, so they do not equal "H21 A" and the class gets no
  // course.
  const struct {
    const char* title;
    QStringList courses;
    const char* found;
  } cases[] = {
      {"ASCII letters in another case, the first in table order", {"X", "h21 a", "Ｈ２１ Ａ"},
       "h21 a"},
      {"full-width capitals and ideographic space", {"Ｈ２１\u3000Ａ"}, "Ｈ２１\u3000Ａ"},
      {"full-width small letters stay small", {"ｈ２１ ａ"}, ""},
      {"no course", {}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    // Both tables are emptied for each row. A class "H21 A" left from the row before would make
    // the new record be dropped, and courses left over could be found in place of the row's own.
    document.setCourseTable(CourseTableType());
    document.setClassTable(ClassTableType());
    for (const QString& course : c.courses) AddCourse(course);
    document.CreateNewClass("H21 A");
    const clsManagerClass& created = ClassRecord("H21 A");
    EXPECT_EQ(created.CourseName(), QString::fromUtf8(c.found));
    // The file name is derived from the class name, in small letters and with an underscore for
    // the space, whichever course was found.
    EXPECT_EQ(created.FileName(), "h21_a");
    EXPECT_EQ(created.FinishTimeLimit(), OrvikClient2::kNoTime);
    EXPECT_EQ(created.LimitTime(), OrvikClient2::kNoTime);
    EXPECT_EQ(created.LimitRoundType(), OrvikClient2::ortRoundUp);
    // A day has 1440 minutes, so the unit is one minute written as a fraction of a day.
    EXPECT_DOUBLE_EQ(created.LimitRoundUnit(), 1.0 / 1440);
    EXPECT_EQ(created.LimitPercent(), 0);
    EXPECT_EQ(created.WinningTime(), 0.0);
  }
}

TEST_F(RecordOperationsTest, ANameHeldAlreadyDropsTheNewRecordButStillMarksTheDocument) {
  AddClass("M21");
  AddCourse("Blue");
  DocumentEventOrder events(document);
  document.CreateNewClass("m21");
  EXPECT_EQ(document.ClassTable().Count(), 1);
  // Item() with a number takes a position counted from 1. The capitals show that the first record
  // stayed and "m21" did not replace it, the keys being compared without case.
  EXPECT_EQ(document.ClassTable().Item(1)->ClassName(), "M21");
  EXPECT_TRUE(document.ModifiedFlag());
  document.CreateNewCourse("BLUE");
  EXPECT_EQ(document.CourseTable().Count(), 1);
  // Each call raises its list event and then the flag event although nothing was added, and the
  // second call does so on a document that is already marked.
  EXPECT_EQ(events.names, QStringList({"class", "flag", "course", "flag"}));
}

TEST_F(RecordOperationsTest, ANewCourseTakesItsShortNameAfterTheFirstDash) {
  // The name is split at the first dash, with or without spaces around it, and the rest is
  // trimmed: "A-B - C" gives "B - C". With no dash the short name is the whole name. The file name
  // keeps dashes, turns spaces and the slash into underscores and full-width letters into small
  // ASCII ones, so "Ｒｅｄ/Ｋ" gives "red_k".
  const struct {
    const char* name;
    const char* shortName;
    const char* fileName;
  } cases[] = {{"Course - Long", "Long", "course_-_long"},
               {"Blue", "Blue", "blue"},
               {"A-B - C", "B - C", "a-b_-_c"},
               {"Ｒｅｄ/Ｋ", "Ｒｅｄ/Ｋ", "red_k"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    document.CreateNewCourse(QString::fromUtf8(c.name));
    const clsManagerCourse& course = *document.CourseTable().Item(QString::fromUtf8(c.name));
    EXPECT_EQ(course.CourseShortName(), QString::fromUtf8(c.shortName));
    EXPECT_EQ(course.FileName(), QString::fromUtf8(c.fileName));
    EXPECT_FALSE(course.IsLiftUpStart());
    EXPECT_TRUE(course.StartIsNotDefined());
    EXPECT_TRUE(course.FinishIsNotDefined());
  }
}

TEST_F(RecordOperationsTest, EntriesGoIntoTheClassListOfTheirStartTime) {
  AddClass("M21");
  DocumentEventOrder events(document);
  // The last argument true adds the entry silently, with neither flag set and no event; false sets
  // both flags and raises the flag event.
  document.AppendExtraEntry(Runner(7, "M21", OrvikClient2::kNoTime), true);
  document.AppendExtraEntry(Runner(8, "m21", 0.42), true);
  // An unknown class is no error: the runner goes into the table, which makes the count 3, and
  // into no class list.
  document.AppendExtraEntry(Runner(9, "Nobody", 0.42), true);
  EXPECT_TRUE(events.names.isEmpty()) << "no events asked for";
  EXPECT_FALSE(document.ModifiedFlag());
  EXPECT_FALSE(document.RunnerListModifiedFlag());
  EXPECT_EQ(document.RunnerTable().Count(), 3);
  EXPECT_TRUE(ClassRecord("M21").StartTimeNoneRunnerList().HasKey("7"));
  EXPECT_TRUE(ClassRecord("M21").StartTimeSettledRunnerList().HasKey("8"));
  EXPECT_EQ(ClassRecord("M21").StartTimeSettledRunnerList().Count(), 1);

  document.AppendExtraEntry(Runner(10, "M21", 0.5), false);
  EXPECT_TRUE(document.ModifiedFlag());
  EXPECT_TRUE(document.RunnerListModifiedFlag());
  EXPECT_EQ(events.names, QStringList({"flag"})) << "the caller sends the runner notice";

  // A start number held already keeps its record, in the table and the lists alike.
  const auto second = Runner(10, "M21", OrvikClient2::kNoTime);
  // This record has no start time, while the one held has 0.5. If it were filed after all, it
  // would show in the list without start times, where the last check looks.
  document.AppendExtraEntry(second, true);
  // Compares the pointers: the object in the table must be the first one, whatever its values are.
  EXPECT_NE(document.RunnerTable().Item("10"), second);
  EXPECT_FALSE(ClassRecord("M21").StartTimeNoneRunnerList().HasKey("10"));
}

TEST_F(RecordOperationsTest, DeletingAnEntryTakesItFromItsClassListEvenWhenTheTableLacksIt) {
  AddClass("M21");
  const auto runner = Runner(7, "M21", 0.42);
  document.AppendExtraEntry(runner, true);
  // Removed from the table directly, so the class list still holds the runner and the two
  // disagree.
  document.RunnerTable().Remove("7");
  DocumentEventOrder events(document);
  document.DeleteEntry(*runner, true);
  EXPECT_TRUE(ClassRecord("M21").StartTimeSettledRunnerList().IsEmpty());
  EXPECT_FALSE(document.RunnerListModifiedFlag());

  document.AppendExtraEntry(runner, true);
  runner->setStartListStartTime(OrvikClient2::kNoTime);  // changed since it was filed
  // The start time can no longer tell where the runner was filed: it now says none, while the
  // runner still sits in the list with start times. Deleting has to find it there all the same.
  document.DeleteEntry(*runner, false);
  EXPECT_TRUE(document.RunnerTable().IsEmpty());
  EXPECT_TRUE(ClassRecord("M21").StartTimeSettledRunnerList().IsEmpty());
  // With false, deleting differs from appending: it marks the runner lists and raises the start
  // event, but leaves the modified flag and its event to the notice.
  EXPECT_TRUE(document.RunnerListModifiedFlag());
  EXPECT_FALSE(document.ModifiedFlag()) << "the caller sends the runner notice";
  EXPECT_EQ(events.names, QStringList({"start"}));
}

TEST_F(RecordOperationsTest, EachNoticeMarksTheDocumentAndRaisesItsEventBeforeTheFlag) {
  using Notice = void (clsSingleEventManager::*)();
  const struct {
    Notice notice;
    const char* event;
    bool runnerList;
  } cases[] = {{&clsSingleEventManager::NoticeClassDataChanged, "class", false},
               {&clsSingleEventManager::NoticeCourseDataChanged, "course", false},
               {&clsSingleEventManager::NoticeRunnerDataChanged, "start", true},
               {&clsSingleEventManager::NoticeScoreDataChanged, "score", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.event);
    // A new document for each row, because a flag once set stays set and would hide a notice that
    // fails to set it.
    clsSingleEventManager fresh;
    DocumentEventOrder events(fresh);
    (fresh.*c.notice)();
    EXPECT_TRUE(fresh.ModifiedFlag());
    EXPECT_EQ(fresh.RunnerListModifiedFlag(), c.runnerList);
    EXPECT_EQ(events.names, QStringList({c.event, "flag"}));
  }
}

// Cancel clears the modified flag alone: the runner lists are still written
// at the next save.
TEST_F(RecordOperationsTest, AReplacedEntryIsSavedAfterTheModifiedFlagWasCancelled) {
  OpenOnWorkCopy();
  const auto old = document.RunnerTable().Item("101");
  auto replaced = std::make_shared<clsManagerRunner>(*old);
  replaced->setRunnerName1(QStringLiteral("Replaced Runner"));
  // The deletion has to come first: both records have start number 101, and appending a number
  // already held keeps the old record and drops the new one.
  document.DeleteEntry(*old, false);
  document.AppendExtraEntry(replaced, false);
  document.NoticeRunnerDataChanged();
  document.CancelModifedFlag();
  EXPECT_FALSE(document.ModifiedFlag());
  EXPECT_TRUE(document.RunnerListModifiedFlag());
  ASSERT_TRUE(document.SaveData());
  // Read from the event folder and not from the work copy, so the save must also have copied the
  // list back. Exactly one line shows that the runner was written once.
  EXPECT_EQ(EventManagerTest::EventFileLines(EventFile("Startlist.dat")).filter("Replaced Runner").size(),
            1);
}

}  // namespace
}  // namespace OrvikEventManager2
