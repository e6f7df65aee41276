/*
 * Checks the map that places runners by how their time losses differ, with co-ordinates scaled to
 * at most 100 either way. Most tests go through an analyzer: the class is added, Execute prepares
 * the records, and Quillon then writes the co-ordinates into them. The last test calls the placing
 * routine directly with handmade records. Co-ordinates are preset to 55 beforehand, so a record
 * that was not written can be told from one set to 0.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "lapanalysis/analysis/AnalyzerTestSupport.h"
#include "lapanalysis/analysis/basRunnerMap.h"
#include "lapanalysis/analysis/clsAnalyzer.h"
#include "platform/RuntimeError.h"

namespace {

using namespace Telvane2;
using TelvaneTest::AddRunner;
using TelvaneTest::LibraryFolder;

class RunnerMapTest : public ::testing::Test {
 protected:
  LibraryFolder folder_;
  std::shared_ptr<clsTelvane2> root_ = clsTelvane2::Create();
  // A reference into the root, so root_ has to be declared before it.
  clsClassData& class_ = *root_->AddClass(QStringLiteral("M21"));

  // Three controls make four legs, which is why the runners below have four laps.
  void SetUp() override { class_.ControlCount = 3; }
  // Runs the whole way from the class to the map. The runners must have been added before the
  // call, and the presets go in after Execute, when the full set is filled, and before Quillon,
  // which may overwrite them.
  std::unique_ptr<clsAnalyzer> Map() {
    auto analyzer = root_->NewAnalyzer();
    analyzer->AddClass(QVariant(1));
    analyzer->Execute();
    for (int i = 1; i <= analyzer->FullSetCount(); ++i) {
      analyzer->FullSetItem(i)->SetQuillonX(55.0);
      analyzer->FullSetItem(i)->SetQuillonY(55.0);
    }
    analyzer->Quillon();
    return analyzer;
  }
  // Answers null for an unknown name; the tests use the result unchecked, so the name must be one
  // they added.
  static std::shared_ptr<clsAnalyzedRunnerData> ByName(const clsAnalyzer& analyzer, const QString& name) {
    for (int i = 1; i <= analyzer.FullSetCount(); ++i)
      if (analyzer.FullSetItem(i)->RunnerName() == name) return analyzer.FullSetItem(i);
    return nullptr;
  }
};

TEST_F(RunnerMapTest, RunnersWithMissesOnDifferentLegsSpreadOut) {
  // Three clean runners set the references; the others lose time on one leg each.
  for (const char* name : {"clean1", "clean2", "clean3"})
    AddRunner(class_, QLatin1String(name), {100, 100, 100, 100}, QStringLiteral("0:06:40"));
  // The losses against the clean runners are 60, 100 and 30 seconds, each on a leg of its own. The
  // distances at the end of the test must follow that order: lost3, lost1, lost4.
  AddRunner(class_, QStringLiteral("lost1"), {160, 100, 100, 100}, QStringLiteral("0:07:40"));
  AddRunner(class_, QStringLiteral("lost3"), {100, 100, 200, 100}, QStringLiteral("0:08:20"));
  AddRunner(class_, QStringLiteral("lost4"), {100, 100, 100, 130}, QStringLiteral("0:07:10"));
  AddRunner(class_, QStringLiteral("out"), {100, 0, 0, 0}, QStringLiteral("DNF"));
  const auto analyzer = Map();
  double largest = 0.0;
  for (int i = 1; i <= analyzer->FullSetCount(); ++i) {
    const auto r = analyzer->FullSetItem(i);
    SCOPED_TRACE(r->RunnerName().toStdString());
    EXPECT_TRUE(std::isfinite(r->QuillonX()) && std::isfinite(r->QuillonY()));
    EXPECT_LE(std::fabs(r->QuillonX()), 100.0);
    EXPECT_LE(std::fabs(r->QuillonY()), 100.0);
    largest = std::max({largest, std::fabs(r->QuillonX()), std::fabs(r->QuillonY())});
  }
  // The scale is set by the largest co-ordinate on either axis, which becomes exactly 100; the
  // limits checked in the loop would also hold for a map that is too small.
  EXPECT_EQ(largest, 100.0);
  // A faultless run coincides with the centre; the sweeps stop at a growing
  // threshold, so only to within a small part of the scale.
  const auto clean = ByName(*analyzer, QStringLiteral("clean1"));
  EXPECT_NEAR(clean->QuillonX(), 0.0, 2.0);
  EXPECT_NEAR(clean->QuillonY(), 0.0, 2.0);
  const auto out = ByName(*analyzer, QStringLiteral("out"));
  // A runner who did not finish is put exactly at the origin and does not take part in the spread.
  EXPECT_EQ(out->QuillonX(), 0.0);
  EXPECT_EQ(out->QuillonY(), 0.0);
  // The biggest loss lies farthest out.
  const auto distance = [&](const char* name) {
    const auto r = ByName(*analyzer, QLatin1String(name));
    return std::hypot(r->QuillonX(), r->QuillonY());
  };
  EXPECT_GT(distance("lost3"), distance("lost1"));
  EXPECT_GT(distance("lost1"), distance("lost4"));
}

TEST_F(RunnerMapTest, FewerThanFiveTimedRunnersWriteNothingForThem) {
  for (const char* name : {"a", "b", "c", "d"})
    AddRunner(class_, QLatin1String(name), {100, 110, 100, 100}, QStringLiteral("0:06:50"));
  // With these two the class has six runners, but only four with a time, so it is the timed ones
  // that count towards the five.
  AddRunner(class_, QStringLiteral("dns"), {}, QStringLiteral("DNS"));
  AddRunner(class_, QStringLiteral("dnf"), {100, 0, 0, 0}, QStringLiteral("DNF"));
  const auto analyzer = Map();
  EXPECT_EQ(ByName(*analyzer, QStringLiteral("a"))->QuillonX(), 55.0);
  // The runner without a time is still reset to 0, even though no map is made and the timed ones
  // keep their 55.
  EXPECT_EQ(ByName(*analyzer, QStringLiteral("dnf"))->QuillonX(), 0.0);
}

TEST_F(RunnerMapTest, AClassWithoutMissesSitsAtTheOrigin) {
  for (const char* name : {"a", "b", "c", "d", "e"})
    AddRunner(class_, QLatin1String(name), {100, 100, 100, 100}, QStringLiteral("0:06:40"));
  const auto analyzer = Map();
  for (int i = 1; i <= analyzer->FullSetCount(); ++i) {
    // Exactly 0 and not just near it: equal runners leave nothing to scale, so the largest
    // co-ordinate must not be used as a divisor.
    EXPECT_EQ(analyzer->FullSetItem(i)->QuillonX(), 0.0);
    EXPECT_EQ(analyzer->FullSetItem(i)->QuillonY(), 0.0);
  }
}

TEST(RunnerMapFailureTest, ANegativeEigenvalueFailsAndWritesNoCoOrdinate) {
  // Squared city-block distances need not be Euclidean: these miss vectors
  // (tens of seconds on three legs) give a negative eigenvalue among the two
  // largest.
  const int misses[5][3] = {{1, 2, 0}, {3, 2, 1}, {0, 0, 0}, {0, 2, 0}, {2, 2, 0}};
  std::vector<std::shared_ptr<clsAnalyzedRunnerData>> fullSet;
  for (const auto& runner : misses) {
    auto record = std::make_shared<clsAnalyzedRunnerData>();
    record->OtherData()->SetResult(QStringLiteral("0:10:00"));
    record->SetQuillonX(55.0);
    for (int leg = 1; leg <= 3; ++leg) {
      // Each runner gets the same lap of 60 seconds on each leg, so the records differ in their
      // misses only. Between the first two runners these are 20, 0 and 10 seconds apart, a
      // city-block distance of 30.
      record->SetModifiedLapTime(leg, 60 * TelvaneTest::S);
      record->MissTime(leg).SetValue(runner[leg - 1] * 10 * TelvaneTest::S);
    }
    fullSet.push_back(record);
  }
  clsAnalyzedGeneralData general(2);
  try {
    basRunnerMap::Place(fullSet, 2, general);
    // Reached only if nothing was thrown; it ends the test at once, so the loop below runs only
    // after the expected error.
    FAIL() << "the map was written";
  } catch (const Platform::RuntimeError& error) {
    EXPECT_EQ(error.code(), Platform::ErrorCode::InvalidArgument);
  }
  // The failure must come before the first write, so that a caller who catches it finds the
  // earlier co-ordinates untouched.
  for (const auto& record : fullSet) EXPECT_EQ(record->QuillonX(), 55.0);
}

}  // namespace
