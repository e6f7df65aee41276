/*
 * Builds small sets of courses, lets the root derive the stretches of controls that several
 * courses share, and checks their names, sizes and tables. The fixture gives each course a class
 * of its own, and MakeSegmentSet works on what the root holds at that moment, so it runs after the
 * last AddCourse. Segments are then read by index from 1.
 */
#include <gtest/gtest.h>

#include "lapanalysis/LapAnalysisTestSupport.h"
#include "lapanalysis/model/clsClassData.h"
#include "lapanalysis/model/clsCourseData.h"
#include "lapanalysis/model/clsSegmentData.h"
#include "lapanalysis/model/clsTelvane2.h"

namespace {

using namespace Telvane2;
using TelvaneTest::LibraryFolder;

class TelvaneSegmentTest : public ::testing::Test {
 protected:
  LibraryFolder folder_;
  std::shared_ptr<clsTelvane2> root_ = clsTelvane2::Create();

  void AddCourse(int number, const QList<int>& controls, const QString& className) {
    auto course = root_->AddCourse(number);
    course->SetControlCount(static_cast<int>(controls.size()));
    for (int i = 0; i < controls.size(); ++i) course->SetControlNum(i + 1, controls.at(i));
    root_->AddClass(className)->CourseNum = number;
  }
  static QStringList Entries(const Platform::KeyedCollection<QString>& table) {
    QStringList entries;
    for (const QString& entry : table) entries << entry;
    return entries;
  }
};

// Courses 1 and 2 agree up to the finish, course 3 only as far as control 2, which leaves two
// stretches; later starts such as 1-2-3-F add no segment.
TEST_F(TelvaneSegmentTest, SharedStretchesAndThePrunedSuffixes) {
  AddCourse(1, {1, 2, 3}, QStringLiteral("A"));
  AddCourse(2, {1, 2, 3}, QStringLiteral("B"));
  AddCourse(3, {1, 2, 9}, QStringLiteral("C"));
  root_->MakeSegmentSet();
  ASSERT_EQ(root_->SegmentCount(), 2);
  const auto first = root_->SegmentData(1);
  EXPECT_EQ(first->SegmentName(), QStringLiteral("S-1-2"));
  // Four digits a control, the start as 0000: 0000, 0001, 0002.
  EXPECT_EQ(first->SegmentBinaryName(), QStringLiteral("000000010002"));
  // The two ends do not count: S-1-2 has one control between them, S-1-2-3-F three.
  EXPECT_EQ(first->ControlCount(), 1);
  EXPECT_EQ(Entries(first->TargetCourseTable), QStringList({"1\t0", "3\t0", "2\t0"}));
  EXPECT_EQ(Entries(first->TargetClassList), QStringList({"A;0", "C;0", "B;0"}));
  const auto second = root_->SegmentData(2);
  EXPECT_EQ(second->SegmentName(), QStringLiteral("S-1-2-3-F"));
  EXPECT_EQ(second->ControlCount(), 3);
  EXPECT_EQ(Entries(second->TargetCourseTable), QStringList({"1\t0", "2\t0"}));
}

TEST_F(TelvaneSegmentTest, OneSharedLegIsNoSegment) {
  AddCourse(1, {1, 2}, QStringLiteral("A"));
  AddCourse(2, {1, 5}, QStringLiteral("B"));
  root_->MakeSegmentSet();
  EXPECT_EQ(root_->SegmentCount(), 0);
}

TEST_F(TelvaneSegmentTest, ACourseHoldingTheStretchTwiceListsItsClassOnce) {
  AddCourse(1, {31, 32, 33, 40, 31, 32, 33}, QStringLiteral("A"));
  AddCourse(2, {50, 31, 32, 33, 60}, QStringLiteral("B"));
  root_->MakeSegmentSet();
  ASSERT_EQ(root_->SegmentCount(), 1);
  const auto segment = root_->SegmentData(1);
  EXPECT_EQ(segment->SegmentName(), QStringLiteral("31-32-33"));
  // An entry is the course and the position where the stretch begins; control 31 stands at 1 and 5
  // in course 1.
  EXPECT_EQ(Entries(segment->TargetCourseTable), QStringList({"1\t1", "2\t2", "1\t5"}));
  EXPECT_EQ(Entries(segment->TargetClassList), QStringList({"A;1", "B;2"}));
}

}  // namespace
