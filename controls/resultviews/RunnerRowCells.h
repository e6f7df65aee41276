#pragma once

#include <QString>

namespace OrvikClient2 {
class clsMainData;
class clsRunnerData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// The cells every list of runners shares: the start number written as
// "(000)" (start number 7 shows as "(007)"), from which a click on the row
// reads its runner back.
class RunnerRowCells {
 public:
  static QString StartNumberCell(const OrvikClient2::clsRunnerData& runner);
  // The runner identity a start-number cell names ("(007)" names
  // "RUNNER_7"); empty when the cell holds no start number from 1.
  static QString ObjectId(const QString& startNumberCell);
  // The same, only for a runner the main data hold; empty without main data.
  static QString ExistingObjectId(const OrvikClient2::clsMainData* mainData,
                                  const QString& startNumberCell);
};

}  // namespace OrvikClientCtrl2
