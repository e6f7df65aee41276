/*
 * Checks the root object through the records it hands out: classes with their runners, courses,
 * the event and the texts derived from them. The fixture creates a fresh root for each test, fills
 * it through AddClass, AddCourse and AddLap, and reads it back by position or by key. Positions
 * count from 1 and follow the order of adding until SortClass changes it. Where a call is expected
 * to throw, several tests read the state again to show that the failed call changed nothing.
 */
#include <gtest/gtest.h>

#include "lapanalysis/LapAnalysisTestSupport.h"
#include "common/ComponentFactory.h"
#include "lapanalysis/model/clsClassData.h"
#include "lapanalysis/model/clsCourseData.h"
#include "lapanalysis/model/clsLapData.h"
#include "lapanalysis/model/clsSegmentData.h"
#include "lapanalysis/model/clsTelvane2.h"
#include "platform/RuntimeError.h"

namespace {

using Telvane2::clsTelvane2;
using TelvaneTest::LibraryFolder;

class TelvaneRootTest : public ::testing::Test {
 protected:
  LibraryFolder folder_;
  std::shared_ptr<clsTelvane2> root_ = clsTelvane2::Create();

  // The laps stay empty, since the tests using this helper look at runner counts, serial numbers
  // and the class name a runner reports.
  void AddClassWithRunners(const QString& name, int course, int runners) {
    auto cls = root_->AddClass(name);
    cls->CourseNum = course;
    for (int i = 0; i < runners; ++i) cls->AddLap();
  }
  QStringList ClassNames() const {
    QStringList names;
    for (int i = 1; i <= root_->ClassCount(); ++i) names << root_->ClassData(i)->ClassName();
    return names;
  }
};

// The fixture already made a root, so Current equal to the new one shows that the latest creation
// takes over. An unknown name gives null and fills the error text.
TEST_F(TelvaneRootTest, HostsCreateTheRootByNameAndItBecomesCurrent) {
  QString error;
  auto created = Common::ComponentFactory::Create<clsTelvane2>(QStringLiteral("Telvane2.clsTelvane2"), &error);
  ASSERT_TRUE(created) << error.toStdString();
  EXPECT_EQ(clsTelvane2::Current(), created);
  EXPECT_FALSE(Common::ComponentFactory::Create<clsTelvane2>(QStringLiteral("Telvane2.clsNoSuchClass"), &error));
  EXPECT_TRUE(error.contains(QStringLiteral("no such class"))) << error.toStdString();
}

TEST_F(TelvaneRootTest, KeyedTables) {
  auto m21 = root_->AddClass(QStringLiteral("M21"));
  EXPECT_EQ(root_->AddClass(QStringLiteral("M21")), m21);
  // Keys ignore case, and adding a held name hands back the existing class instead of a second
  // one.
  EXPECT_EQ(root_->AddClass(QStringLiteral("m21")), m21);
  EXPECT_EQ(root_->ClassCount(), 1);
  EXPECT_TRUE(root_->IsClassExists(QStringLiteral("m21")));
  EXPECT_EQ(root_->ClassData(1), m21);
  EXPECT_EQ(root_->ClassData(2), nullptr);
  EXPECT_EQ(root_->ClassData(QStringLiteral("W21")), nullptr);
  // Removing an unknown name is quietly ignored.
  root_->RemoveClass(QStringLiteral("nothing"));
  root_->RemoveClass(QStringLiteral("M21"));
  EXPECT_EQ(root_->ClassCount(), 0);

  root_->AddCourse(7);
  auto three = root_->AddCourse(3);
  // A number asks for the position, a string for the course number. Course 3 was added second, so
  // 2 finds it while "2" finds nothing.
  EXPECT_EQ(root_->CourseData(2), three);
  EXPECT_EQ(root_->CourseData(QStringLiteral("2")), nullptr);
  EXPECT_EQ(root_->CourseData(QStringLiteral("3")), three);
  EXPECT_TRUE(root_->IsCourseExists(7));
  root_->ClearCourse();
  EXPECT_EQ(root_->CourseCount(), 0);
}

TEST_F(TelvaneRootTest, DataSetListOfClassesAndSharedCourses) {
  AddClassWithRunners(QStringLiteral("A"), 1, 5);
  AddClassWithRunners(QStringLiteral("B"), 2, 4);
  AddClassWithRunners(QStringLiteral("C"), 1, 7);
  // The fields are class position, course number, name, file name and runners. Course 1 is run by
  // A and C and gets a further line with 5 + 7 = 12 runners; course 2 has B alone and gets none.
  const QStringList lines = root_->ClassAndCourseList();
  EXPECT_EQ(lines, QStringList({QStringLiteral("1,,A,a,5"), QStringLiteral("2,,B,b,4"), QStringLiteral("3,,C,c,7"),
                                QStringLiteral(",1,A/C,a_c,12")}));
  const auto value = clsTelvane2::SeparateClassAndCourseValue(lines.last());
  EXPECT_EQ(value.ClassIndex, 0);
  EXPECT_EQ(value.CourseNum, 1);
  EXPECT_EQ(value.ValueName, QStringLiteral("A/C"));
  EXPECT_EQ(value.FileName, QStringLiteral("a_c"));
  EXPECT_EQ(value.RunnerCount, 12);
  // Blanks around a number are dropped, and a field that is missing or no number reads as 0.
  const auto shortLine = clsTelvane2::SeparateClassAndCourseValue(QStringLiteral(" 2 ,x"));
  EXPECT_EQ(shortLine.ClassIndex, 2);
  EXPECT_EQ(shortLine.CourseNum, 0);
  EXPECT_EQ(shortLine.RunnerCount, 0);
}

TEST_F(TelvaneRootTest, SortClassPutsTheListedFirst) {
  for (const char* name : {"A", "B", "C"}) root_->AddClass(QLatin1String(name));
  root_->SortClass(QString());
  EXPECT_EQ(ClassNames(), QStringList({"A", "B", "C"}));
  root_->SortClass(QStringLiteral("2"));
  EXPECT_EQ(ClassNames(), QStringList({"B", "A", "C"}));
  // Positions refer to the present order B, A, C: 3 takes C, 0 and -1 are passed over, 1 takes B,
  // and the unlisted A follows.
  root_->SortClass(QStringLiteral("3,0,-1,1"));
  EXPECT_EQ(ClassNames(), QStringList({"C", "B", "A"}));
  EXPECT_TRUE(root_->IsClassExists(QStringLiteral("A")));
  // Position 4 lies beyond the three classes. The call throws before moving anything, even though
  // the 1 ahead of it is valid.
  EXPECT_THROW(root_->SortClass(QStringLiteral("1,4")), Platform::RuntimeError);
  EXPECT_EQ(ClassNames(), QStringList({"C", "B", "A"}));
}

TEST_F(TelvaneRootTest, RenameClassKeepsThePositionAndFailsOntoAHeldName) {
  AddClassWithRunners(QStringLiteral("A"), 0, 2);
  AddClassWithRunners(QStringLiteral("B"), 0, 1);
  root_->RenameClass(QStringLiteral("a"), QStringLiteral("Z"));  // exact names only
  EXPECT_EQ(ClassNames(), QStringList({"A", "B"}));
  // The new name has to reach the derived file name and the runners too, as the checks on z below
  // show.
  root_->RenameClass(QStringLiteral("A"), QStringLiteral("Z"));
  EXPECT_EQ(ClassNames(), QStringList({"Z", "B"}));
  auto z = root_->ClassData(QStringLiteral("Z"));
  EXPECT_EQ(z->FileName(), QStringLiteral("z"));
  EXPECT_EQ(z->LapData(1)->ClassName(), QStringLiteral("Z"));
  EXPECT_EQ(z->LapData(2)->ClassName(), QStringLiteral("Z"));

  try {
    // Since keys ignore case, "z" collides with the held "Z". B must keep its name, its file name
    // and its runners' class name after the throw.
    root_->RenameClass(QStringLiteral("B"), QStringLiteral("z"));
    ADD_FAILURE() << "renamed onto a held name";
  } catch (const Platform::RuntimeError& error) {
    EXPECT_EQ(error.code(), Platform::ErrorCode::DuplicateKey);
  }
  EXPECT_EQ(ClassNames(), QStringList({"Z", "B"}));
  auto b = root_->ClassData(QStringLiteral("B"));
  EXPECT_EQ(b->FileName(), QStringLiteral("b"));
  EXPECT_EQ(b->LapData(1)->ClassName(), QStringLiteral("B"));
}

TEST_F(TelvaneRootTest, VersionAndSerialNumbers) {
  // The minor number is padded to two digits, so 8 becomes 08.
  EXPECT_EQ(clsTelvane2::VersionText(2, 8, 15, true), QStringLiteral("2.08 ( Build 15 )"));
  EXPECT_EQ(clsTelvane2::VersionText(2, 8, 15, false), QStringLiteral("2.08"));
  EXPECT_TRUE(root_->Version().startsWith(root_->Version(false) + QStringLiteral(" ( Build ")));
  EXPECT_FALSE(root_->Version(false).contains(QStringLiteral("Build")));

  AddClassWithRunners(QStringLiteral("A"), 0, 3);
  EXPECT_EQ(root_->ClassData(1)->LapData(3)->SerialNum(), 3);
  // Clear also restarts the runner numbering, hence the 1 for the next runner after three were
  // numbered.
  root_->Clear();
  EXPECT_EQ(root_->ClassCount(), 0);
  EXPECT_EQ(root_->AddClass(QStringLiteral("W21"))->AddLap()->SerialNum(), 1);
}

TEST_F(TelvaneRootTest, CourseAndEventRecords) {
  auto course = root_->AddCourse(4);
  course->SetControlCount(3);
  for (int p = 1; p <= 3; ++p) course->SetControlNum(p, QList<int>({31, 45, 60}).at(p - 1));
  // Position 0 is the start and still reads 0 after this write. With three controls, position 4
  // and anything later, such as 70, read 9999.
  course->SetControlNum(0, 77);
  const QList<int> expected = {0, 31, 45, 60, 9999};
  for (int p = 0; p <= 4; ++p) EXPECT_EQ(course->ControlNum(p), expected.at(p)) << p;
  EXPECT_EQ(course->ControlNum(70), 9999);
  EXPECT_THROW(course->ControlNum(-1), Platform::RuntimeError);
  EXPECT_THROW(course->SetControlNum(51, 1), Platform::RuntimeError);

  Telvane2::clsEventData& event = root_->EventData();
  event.EventName = QStringLiteral("Cup");
  EXPECT_EQ(event.ToString(), QStringLiteral("Cup"));
  event.Terrain = QStringLiteral("Wood");
  event.EventDate.SetValue(45000);  // 2023/03/15
  EXPECT_EQ(event.ToString(), QStringLiteral("Cup [Wood]  2023/03/15"));
}

TEST_F(TelvaneRootTest, FileNameFormsStayOneNameInTheOutputFolder) {
  const struct {
    const char* name;
    const char* form;
  } cases[] = {
      {"M21 Elite", "m21 elite"},
      {"M21/W21", "w21"},
      {"..\\..\\x", "x"},
      {"a\\..", "__"},
      {"..", "__"},
      {"../", "lapdata"},
      {"W<21>|", "w21"},
  };
  auto cls = root_->AddClass(QStringLiteral("x"));
  for (const auto& c : cases) {
    cls->SetClassName(QString::fromUtf8(c.name));
    EXPECT_EQ(cls->FileName(), QString::fromUtf8(c.form)) << c.name;
  }
  // Full-width letters and digits turn into their ASCII forms, and the kanji into "u" with its
  // hexadecimal code.
  cls->SetClassName(QStringLiteral("\uFF2D\uFF12\uFF11\u5973"));  // full-width M21 and a kanji
  EXPECT_EQ(cls->FileName(), QStringLiteral("M21u5973"));
  cls->SetFileName(QStringLiteral("Given"));
  EXPECT_EQ(cls->FileName(), QStringLiteral("given"));
  // "0" withdraws the given name, so the one derived from the class name comes back.
  cls->SetFileName(QStringLiteral("0"));
  EXPECT_EQ(cls->FileName(), QStringLiteral("M21u5973"));
}

}  // namespace
