#pragma once

#include <QHash>
#include <QString>

#include "client/base/OldVersionChangesReceiver.h"

namespace OrvikClient2 {

class clsMainData;
class clsRunnerData;

// Reads the journal lines the previous version wrote (data class "VER1"), so
// that an event begun with it can be carried on. Its commands are Japanese
// words and name competitors by start number; each changes the runner
// directly and checks it again. A line for a start number or intermediate
// point the event lacks, or with a command this reader does not know,
// changes nothing.
class clsOldVersionData : public OldVersionChangesReceiver {
 public:
  clsOldVersionData();

  void SetMainDataObject(clsMainData* mainData) { mainData_ = mainData; }

  // Reads the whole line before it changes anything; a value out of range
  // raises Platform::RuntimeError and leaves the runner as it was.
  void GotChangesData(const Common::CclsSplit& lineData, bool isInitData) override;

 private:
  using Command = void (clsOldVersionData::*)(clsRunnerData& runner,
                                              const Common::CclsSplit& lineData);

  void ResultCorrection(clsRunnerData& runner, const Common::CclsSplit& lineData);
  void AutomaticTiming(clsRunnerData& runner, const Common::CclsSplit& lineData);
  void ManualTiming(clsRunnerData& runner, const Common::CclsSplit& lineData);
  void Absent(clsRunnerData& runner, const Common::CclsSplit& lineData);
  void ReferenceOnly(clsRunnerData& runner, const Common::CclsSplit& lineData);
  void Substitute(clsRunnerData& runner, const Common::CclsSplit& lineData);
  void CardLog(clsRunnerData& runner, const Common::CclsSplit& lineData);
  void StartTimeChange(clsRunnerData& runner, const Common::CclsSplit& lineData);
  void CompetitorOption(clsRunnerData& runner, const Common::CclsSplit& lineData);
  void NextRunner(clsRunnerData& runner, const Common::CclsSplit& lineData);
  void EntryChange(clsRunnerData& runner, const Common::CclsSplit& lineData);
  void Intermediate(clsRunnerData& runner, const Common::CclsSplit& lineData);

  // The timing records of both kinds; the automatic one reads times not
  // above 0 as none.
  void Timing(clsRunnerData& runner, const Common::CclsSplit& lineData, bool automatic);
  // Makes the runner of the start number the runner's next leg, or, without
  // such a runner, detaches the runner's next leg.
  void LinkNextRunner(clsRunnerData& runner, const QString& startNumberText);
  void DetachNextRunner(clsRunnerData& runner);
  clsRunnerData* RunnerOfStartNumber(const QString& text) const;

  QHash<QString, Command> commands_;
  clsMainData* mainData_ = nullptr;
};

}  // namespace OrvikClient2
