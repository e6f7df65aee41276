#pragma once

#include <cstdint>
#include <vector>

namespace OrvikClient2 {

class clsRunnerData;
class clsSICardData;

// A SPORTident card's times made times of day for a course check. A 12-hour
// card (number 499999 or less) stores times modulo 12 hours: the half-days
// come back from a start reference, the runner's start time or the card's own
// start. On a 24-hour card a race run over midnight gets a day added after
// the midnight when the event asks for it. -1 stays "no time".
class SIModifiedTimes {
 public:
  static constexpr int32_t kLastTwelveHourCard = 499999;

  // Copies the card's times and fixes them; punch i at index i (0 unused).
  void Fix(const clsSICardData& card, const clsRunnerData* runner, bool overnightFlag);

  double StartTime = -1.0;
  int32_t StartMilliSec = 0;
  double FinishTime = -1.0;
  int32_t FinishMilliSec = 0;
  double CheckTime = -1.0;
  std::vector<double> PunchTimes;
  std::vector<int32_t> PunchMilliSecs;

 private:
  void Copy(const clsSICardData& card);
  void FixTwelveHourCard(const clsSICardData& card, const clsRunnerData* runner);
  void FixOvernight(const clsSICardData& card, const clsRunnerData* runner);
  void TakeStartAndFinishRecords(const clsSICardData& card);
};

}  // namespace OrvikClient2
