#include <gtest/gtest.h>

#include <QString>
#include <vector>

#include "tests/controls/cardreader/EmitDeskSupport.h"

namespace OrvikClientCtrl2 {
namespace {

using EmitDeskTest::frmCardManagement;

// The sample's class "Open E" runs with Emit cards on the course "Emit":
// controls 34, 41, 150, 57, 49, 63, 160 and 100, and the finish unit 90,
// which the runner punches on the line before the card is read.
const std::vector<int> kEmitCourse{34, 41, 150, 57, 49, 63, 160, 100};
constexpr int kFinishUnit = 90;
constexpr int kRaceEnd = 250;

// A card activated at 10:38, punched every four minutes from card time
// 0:04:00 and at the finish unit at 0:40:30 (unless `finished` is false),
// read at 11:20:00 (card time 0:42:00, the race end the reading unit
// writes). `skip` leaves a control out.
QByteArray OpenCard(int cardNumber, int skip, bool finished) {
  std::vector<std::pair<int, int>> punches{{0, 0}};
  int minute = 4;
  for (int code : kEmitCourse) {
    if (code != skip) punches.emplace_back(code, minute * 60);
    minute += 4;
  }
  if (finished) punches.emplace_back(kFinishUnit, 40 * 60 + 30);
  punches.emplace_back(kRaceEnd, 42 * 60);
  return OrvikClient2::Testing::Scrambled(OrvikClient2::Testing::CheckedCardFrame(
      OrvikClient2::Testing::EmitFrameBuilder().CardNumber(cardNumber).Production(12, 24).Punches(
          punches)));
}

class SampleEmitClassTest : public EmitDeskTest::EmitDesk {};

// Each card is read at the desk's reading unit in competition mode; the
// check and the time its finish-unit punch gives reach the root. Runner 201
// starts at 10:40, 202 at 10:42 and 203 at 10:44.
TEST_F(SampleEmitClassTest, AnOpenCompetitorsCardChecksAgainstTheEmitCourseAndGetsItsTime) {
  const struct {
    const char* runner;
    int card;
    int skip;
    bool finished;
    const char* result;
    const char* time;
  } cases[] = {
      {"RUNNER_201", 402101, 0, true, "OK", "0:38:30"},
      {"RUNNER_202", 402114, 57, true, "P1", "0:36:30"},
      {"RUNNER_203", 402127, 0, false, "DNF", ""},
  };
  for (const auto& step : cases) {
    SCOPED_TRACE(step.runner);
    ASSERT_EQ(Runner(desk, step.runner)->CardNumber(), step.card);
    clock.SetDateTime(QDateTime(clock.CurrentDateTime().date(), QTime(11, 20)));
    frmCardManagement* dialog = TestSupport::NewOpenWindow<frmCardManagement>([&] {
      unitPort->Feed(OpenCard(step.card, step.skip, step.finished));
      clock.Advance(10);
      QCoreApplication::processEvents();
    });
    delete dialog;
    ASSERT_TRUE(WaitUntil([&] { return !Runner(root, step.runner)->SecondaryResult().isEmpty(); }));
    const OrvikClient2::clsRunnerData& atRoot = *Runner(root, step.runner);
    EXPECT_EQ(atRoot.SecondaryResult(), QLatin1String(step.result));
    EXPECT_EQ(atRoot.RecordTimeToString(), QLatin1String(step.time));
  }
}

}  // namespace
}  // namespace OrvikClientCtrl2
