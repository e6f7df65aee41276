/*
 * Checks the analysis of a stretch that two courses have in common. SetUp builds the courses, a
 * class on each and three runners, and then lets the root work out the shared segments. The tests
 * find a segment by its name and ask it for an analyzer or a results holder, whose runners are cut
 * down to the legs of that segment. The caller still has to run Execute or CalcRank on what he
 * gets.
 */
#include <gtest/gtest.h>

#include "lapanalysis/analysis/AnalyzerTestSupport.h"
#include "lapanalysis/analysis/clsAnalyzer.h"
#include "lapanalysis/analysis/clsResultsHolder.h"
#include "lapanalysis/model/clsCourseData.h"
#include "lapanalysis/model/clsSegmentData.h"

namespace {

using namespace Telvane2;
using TelvaneTest::AddRunner;
using TelvaneTest::Hms;
using TelvaneTest::LibraryFolder;

// Courses 1: 31-45-46-47 and 2: 45-46-47 share 45-46-47-F, at position 2 of
// course 1 and position 1 of course 2.
class SegmentAnalysisTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AddCourse(1, {31, 45, 46, 47}, QStringLiteral("Long"));
    AddCourse(2, {45, 46, 47}, QStringLiteral("Short"));
    clsClassData& longClass = *root_->ClassData(QStringLiteral("Long"));
    // Legs 3 to 5 of the long course lie in the segment, here 60 seconds each. The missing leg 2
    // comes before it and must not spoil the result, although the whole run is a mispunch.
    const auto starter = AddRunner(longClass, QStringLiteral("starter"), {300, 0, 60, 60, 60, 60},
                                   QStringLiteral("MP"));
    starter->StartTime.SetValue(Hms(10, 0, 0));
    starter->Sex = QStringLiteral("M");
    // Here the missing leg is the fourth, 46 to 47, and so inside the segment.
    const auto gap = AddRunner(longClass, QStringLiteral("gap"), {300, 100, 60, 0, 60, 60}, QStringLiteral("MP"));
    gap->Sex = QStringLiteral("F");
    clsClassData& shortClass = *root_->ClassData(QStringLiteral("Short"));
    // On the short course the same stretch is legs 2 to 4, which gives 3 * 50 = 150 seconds, or
    // 0:02:30.
    const auto fast = AddRunner(shortClass, QStringLiteral("fast"), {100, 50, 50, 50, 50}, QStringLiteral("0:05:00"));
    fast->Sex = QStringLiteral("F");
    // Comes last, when both courses, their classes and the runners are in place.
    root_->MakeSegmentSet();
  }
  // Creates a course and one class that runs it. The two are tied together by the course number
  // alone, and the control numbers are stored from position 1.
  void AddCourse(int number, const QList<int>& controls, const QString& className) {
    auto course = root_->AddCourse(number);
    course->SetControlCount(static_cast<int>(controls.size()));
    for (int i = 0; i < controls.size(); ++i) course->SetControlNum(i + 1, controls.at(i));
    auto classData = root_->AddClass(className);
    classData->CourseNum = number;
    classData->ControlCount = static_cast<int>(controls.size());
  }
  // Null if the root made no segment of that name, so the tests assert the result before they use
  // it.
  std::shared_ptr<clsSegmentData> Segment(const QString& name) const {
    for (int i = 1; i <= root_->SegmentCount(); ++i)
      if (root_->SegmentData(i)->SegmentName() == name) return root_->SegmentData(i);
    return nullptr;
  }

  LibraryFolder folder_;
  std::shared_ptr<clsTelvane2> root_ = clsTelvane2::Create();
};

TEST_F(SegmentAnalysisTest, RunnersAreCutToTheSegment) {
  const auto segment = Segment(QStringLiteral("45-46-47-F"));
  ASSERT_TRUE(segment);
  auto analyzer = segment->Analyzer();
  EXPECT_FALSE(analyzer->IsExecuted());
  // The first control, 45, is where the segment starts and does not count: 46 and 47 are left, and
  // with the finish they give the three legs checked below.
  EXPECT_EQ(analyzer->ControlCount, 2);
  EXPECT_EQ(analyzer->DataSetName(), QStringLiteral("45-46-47-F"));
  analyzer->Execute();
  ASSERT_EQ(analyzer->Count(), 3);
  // Fastest first; the runner with a missing leg inside the segment has N/A.
  EXPECT_EQ(analyzer->Item(1)->RunnerName(), QStringLiteral("fast"));
  EXPECT_EQ(analyzer->Item(1)->Result(), QStringLiteral("0:02:30"));
  const auto starter = analyzer->Item(2);
  EXPECT_EQ(starter->RunnerName(), QStringLiteral("starter"));
  EXPECT_EQ(starter->Result(), QStringLiteral("0:03:00"));
  // Start 10:00:00 with legs 5:00 and no data before the segment: 10:05:00.
  EXPECT_NEAR(starter->StartTime(), Hms(10, 5, 0), 1e-9);
  EXPECT_EQ(starter->OtherData()->LegCount(), 3);
  EXPECT_EQ(analyzer->Item(3)->Result(), QStringLiteral("N/A"));
  EXPECT_EQ(analyzer->Item(3)->StartTime(), 0.0);
  // The class's own records are left as they were.
  EXPECT_EQ(root_->ClassData(QStringLiteral("Long"))->LapData(1)->Result(), QStringLiteral("MP"));
}

TEST_F(SegmentAnalysisTest, TheSexOptionFiltersAndNamesTheDataSet) {
  const auto segment = Segment(QStringLiteral("45-46-47-F"));
  ASSERT_TRUE(segment);
  auto analyzer = segment->Analyzer(QStringLiteral("F"));
  EXPECT_EQ(analyzer->DataSetName(), QStringLiteral("45-46-47-F - F"));
  // The runners gap and fast; the starter is left out by the option.
  EXPECT_EQ(analyzer->FullSetCount(), 2);
  auto holder = segment->ResultsHolder(QStringLiteral("F"));
  EXPECT_EQ(holder->DataSetName(), QStringLiteral("45-46-47-F - F"));
  EXPECT_EQ(holder->ControlCount, 2);
  holder->CalcRank();
  ASSERT_EQ(holder->Count(), 2);
  EXPECT_EQ(holder->Item(1)->RunnerName, QStringLiteral("fast"));
  EXPECT_EQ(holder->RankInDataSet(1), QStringLiteral("1"));
  EXPECT_EQ(holder->Item(2)->Result(), QStringLiteral("N/A"));
  // A runner with N/A is listed after the timed one but gets no rank.
  EXPECT_EQ(holder->RankInDataSet(2), QString());
  EXPECT_EQ(segment->ResultsHolder()->FullSetCount(), 3);
}

}  // namespace
