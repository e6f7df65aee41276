/*
 * Checks that an event's tables come through writing and reading with their data unchanged. Two
 * tests take a snapshot of the folder with DataOf, write the tables through the document or the
 * list writer, and compare a second snapshot with the first. The other two put commas, tabs and
 * quotes into values and look for the same values after a reload. In each test the document is
 * opened with OpenOnWorkCopy before it is used, and what was written is then read by a separate
 * object.
 */
#include "SingleEventTestSupport.h"
#include "client/data/basRunnerList.h"
#include "client/data/clsManagerClass.h"
#include "client/data/clsManagerCourse.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsManagerRunner.h"
#include "client/entities/clsRunnerData.h"
#include "eventmanager/document/basEventManagerTables.h"
#include "eventmanager/document/clsManagerScClass.h"

namespace OrvikEventManager2::Testing {
namespace {

using OrvikClient2::clsManagerClass;
using OrvikClient2::clsManagerCourse;
using OrvikClient2::clsManagerRunner;

// The event's data as the table writers see it, read from a folder by a
// plain client system: compares data, not the bytes of the files.
QStringList DataOf(const QString& folder) {
  FolderReader reader(folder);
  EXPECT_TRUE(reader.IsOpen());
  const OrvikClient2::clsMainData& main = reader.Main();
  ClassTableType classes;
  for (const auto& data : *main.ClassDataTable()) {
    auto record = std::make_shared<clsManagerClass>();
    record->setClassData(*data);
    classes.Add(record, data->ClassName());
  }
  CourseTableType courses;
  for (const auto& data : *main.CourseDataTable()) {
    auto record = std::make_shared<clsManagerCourse>();
    record->setCourseData(*data);
    courses.Add(record, data->CourseName());
  }
  OrvikClient2::basRunnerList::RunnerCollection runners;
  for (const auto& data : *main.RunnerDataTable()) {
    auto record = std::make_shared<clsManagerRunner>();
    record->setRunnerData(*data);
    runners << record;
  }
  QStringList options;
  for (const QString& name : *main.RunnerDataOptionFieldTable()) options << name;
  // The score table passed here is empty, so the snapshot says nothing about score settings.
  return {basEventManager::ClassTableText(classes, *main.ClassDataOptionFieldTable(),
                                          ScoreClassTableType()),
          basEventManager::CourseTableText(courses, *main.CourseDataOptionFieldTable()),
          OrvikClient2::basRunnerList::CreateRunnerListTable(runners, options, true, true,
                                                             main.StartListFieldString(), QString())};
}

TEST_F(SingleEventTest, LoadingAndSavingWithoutEditsKeepsEveryTablesData) {
  // The snapshot has to come before the save, because the save writes to the same folder.
  const QStringList before = DataOf(eventFolder);
  OpenOnWorkCopy();
  ASSERT_TRUE(document.SaveData());
  EXPECT_EQ(DataOf(eventFolder), before);
}

TEST_F(SingleEventTest, RunnerListsWrittenBackReadAsTheyWere) {
  const QStringList before = DataOf(eventFolder);
  {
    OpenOnWorkCopy();
    // The writer lives in this inner block so that it is gone before DataOf opens the folder
    // again.
    FolderReader writer(eventFolder);
    ASSERT_TRUE(writer.IsOpen());
    for (bool open : {false, true})
      basEventManager::WriteRunnerListTable(writer.clientSystem, document.RunnerTable(),
                                            document.RunnerOptionFieldTable(), open, QString());
  }
  EXPECT_EQ(DataOf(eventFolder), before);
}

// Values holding the table files' separators and quotes, saved by the
// document and read again by a new one, as the next session would.
TEST_F(SingleEventTest, CommasTabsAndQuotesSurviveASaveAndAReload) {
  const QString className = QStringLiteral("M21, \"Long\"");
  const QString courseName = QStringLiteral("Course\t\"A\", hilly");
  const QString control = QStringLiteral("K,1");
  OpenOnWorkCopy();
  document.setScoreOption(true);
  auto course = std::make_shared<clsManagerCourse>();
  course->setCourseName(courseName);
  course->setCourseShortName(courseName);
  course->setControlCount(1);
  course->setUnitCodeToString(1, QStringLiteral("31"));
  // One control makes two legs, from the start to the control and from there to the finish, so two
  // names are given. LegName counts from 1 and returns the first of them below.
  course->SetLegName({QStringLiteral("Road, \"old\""), QString()});
  document.CourseTable().Add(course, courseName);
  auto added = std::make_shared<clsManagerClass>();
  added->setClassName(className);
  added->setCourseName(courseName);
  added->setStartSlotBegin(10.0 / 24);
  added->setStartSlotInterval(2);
  document.ClassTable().Add(added, className);
  clsManagerScClass* score = document.ScoreClassData(className, true);
  score->setStandardTime(1.0 / 24);
  score->SetControlPoint(control, 10, false);
  document.ScoreControlNameTable().Add(control, control);
  document.ScoreUnitNumberListTable().Add(QStringLiteral("131"), control);
  ASSERT_TRUE(document.SaveData());

  // A second manager is filled from the folder alone, so a value that was merely kept in the first
  // document's memory would be missing here.
  clsSingleEventManager reloaded;
  reloaded.DataSet(eventFolder, nullptr, nullptr);
  ASSERT_TRUE(reloaded.LoadData());
  // The key is checked with ASSERT because the next line dereferences the item; a name split at
  // its comma would end the test here.
  ASSERT_TRUE(reloaded.ClassTable().HasKey(className));
  const clsManagerClass& readClass = *reloaded.ClassTable().Item(className);
  EXPECT_DOUBLE_EQ(readClass.StartSlotBegin(), 10.0 / 24) << "its start plan";
  EXPECT_DOUBLE_EQ(readClass.StartSlotInterval(), 2);
  ASSERT_TRUE(reloaded.CourseTable().HasKey(courseName));
  EXPECT_EQ(reloaded.CourseTable().Item(courseName)->LegName(1), QStringLiteral("Road, \"old\""));
  EXPECT_TRUE(reloaded.ScoreOption());
  EXPECT_TRUE(reloaded.ScoreControlNameTable().HasKey(control));
  clsManagerScClass* readScore = reloaded.ScoreClassData(className, false);
  ASSERT_NE(readScore, nullptr);
  EXPECT_FLOAT_EQ(readScore->ControlPoint(control), 10);
  EXPECT_EQ(reloaded.ClassTable().Count(), document.ClassTable().Count());
  reloaded.PrepareTerminate();
}

TEST_F(SingleEventTest, RunnerValuesWithSeparatorsSurviveTheRunnerLists) {
  const QString memo = QStringLiteral("paid, \"cash\"\tlate");
  const QString phone = QStringLiteral("+81, 90");
  OpenOnWorkCopy();
  clsManagerRunner& first = *document.RunnerTable().Item(1);
  first.setMemo(memo);
  first.setPhoneNumber(phone);
  first.setCategoryName(1, QStringLiteral("Elite, A"));
  // The start number is kept because the reader builds its own records, and this is how the same
  // runner is found among them.
  const int number = first.StartNumber();
  {
    FolderReader writer(eventFolder);
    ASSERT_TRUE(writer.IsOpen());
    basEventManager::WriteRunnerListTable(writer.clientSystem, document.RunnerTable(),
                                          document.RunnerOptionFieldTable(), false, QString());
  }
  FolderReader reader(eventFolder);
  ASSERT_TRUE(reader.IsOpen());
  // This points into the reader's table, so the reader must outlive it. It stays null if no runner
  // has the number, which the ASSERT catches before the values are read.
  const OrvikClient2::clsRunnerData* read = nullptr;
  for (const auto& runner : *reader.Main().RunnerDataTable())
    if (runner->StartNumber() == number) read = runner.get();
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->Memo(), memo);
  EXPECT_EQ(read->PhoneNumber(), phone);
  EXPECT_EQ(read->CategoryName(1), QStringLiteral("Elite, A"));
}

}  // namespace
}  // namespace OrvikEventManager2::Testing
