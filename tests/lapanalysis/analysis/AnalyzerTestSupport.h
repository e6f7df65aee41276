/*
 * Gives a class runners with known laps and a result text, so that the tests of the analysis and
 * the charts can run the library on figures worked out beforehand.
 */
#pragma once

#include <QList>
#include <QString>
#include <memory>

#include "lapanalysis/LapAnalysisTestSupport.h"
#include "lapanalysis/model/clsClassData.h"
#include "lapanalysis/model/clsLapData.h"

namespace TelvaneTest {

inline constexpr double S = kSecond;
inline constexpr double kSkipLap = -1.0;
inline constexpr double kDisqLap = -2.0;

// A runner of `classData` with laps in seconds (or -1 skip, -2 disqualified,
// 0 no data) and a result text.
inline std::shared_ptr<Telvane2::clsLapData> AddRunner(Telvane2::clsClassData& classData, const QString& name,
                                                       const QList<double>& lapSeconds, const QString& result,
                                                       const QString& rank = QString()) {
  auto runner = classData.AddLap();
  runner->RunnerName = name;
  runner->Rank = rank;
  runner->SetClassName(classData.ClassName());
  for (int i = 0; i < lapSeconds.size(); ++i) {
    const double lap = lapSeconds.at(i);
    // Only positive laps are scaled from seconds. The codes must go in as they are: -1 times
    // kSecond would be a small negative time and no longer a skip.
    runner->SetLap(i + 1, lap > 0 ? lap * kSecond : lap);
  }
  runner->SetResult(result);
  return runner;
}

}  // namespace TelvaneTest
