#pragma once

#include <QString>
#include <QStringList>

namespace OrvikClient2 {
class clsRunnerData;
}

namespace OrvikClientCtrl2 {

// The texts of a finish list row after its running number: the finish clock
// time (marked "? " while a late start is possible, unconfirmed and
// unpenalised), the finish as minutes and seconds of the day, start number,
// class, name, club and result.
class FinishListRows {
 public:
  // Cell 0 is the clock time, 6 the result; empty outside.
  static QString Cell(const OrvikClient2::clsRunnerData& runner, int cell);
  // Whether the runner belongs in the list: finished, with a finish time.
  static bool IsListed(const OrvikClient2::clsRunnerData& runner);
  // 10:23:45.300 gives "623:45.3"; empty for a runner without finish time.
  static QString MinutesOfDay(const OrvikClient2::clsRunnerData& runner);
};

}  // namespace OrvikClientCtrl2
