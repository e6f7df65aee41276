#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <array>
#include <cstdint>

#include "client/base/ChangesReceiver.h"
#include "client/entities/DataSystemLinks.h"

namespace Common {
class CclsSplit;
}

namespace OrvikClient2 {

class WarningDataLink;
class clsMainData;

// The hand-timed finish of the event on every node. Finish staff record two
// streams on each of three lines: a key pressed as a runner crosses the line
// gives a time, and the start numbers typed in arrival order give numbers.
// Each arrives as a change record of data class "MANUAL_FINISH"; the times
// and numbers wait in queues and are paired first in, first out. A pair
// becomes a finish time of the runner with that start number (line 1 the
// primary time, line 2 the secondary, line 3 the backup), applied on each
// node as a local "MAIN" record that is never sent, since every node pairs
// the same records alike. The pair table keeps every row for display.
//
// Lists are 0-based here; row k of a line's pair table is entry k of its
// four pair-table lists.
class clsManualFinishData : public QObject, public DataObjectLink, public ChangesReceiver {
  Q_OBJECT

 public:
  static constexpr int kLineCount = 3;
  // The time and number of a separator row, written when a line is synchronised.
  static constexpr double kSeparatorTime = -1.0;
  static constexpr int32_t kSeparatorNumber = -1;

  explicit clsManualFinishData(QObject* parent = nullptr);
  ~clsManualFinishData() override;

  // The lists of line Index (1 to 3); another index raises
  // Platform::RuntimeError(SubscriptOutOfRange). Pair table: the time of each
  // row (0 for a row without one, -1 on a separator), its start number (0
  // without, -1 on a separator) and the time typed with the number (-1 for none).
  const QList<double>& FinishTimeList(int Index) const;
  const QList<int32_t>& FinishNumberList(int Index) const;
  const QList<double>& FinishNumberTimeList(int Index) const;
  // The queues of times and numbers waiting for their partner.
  const QList<double>& UnpairedFinishTimeList(int Index) const;
  const QList<int32_t>& UnpairedFinishNumberList(int Index) const;
  const QList<double>& UnpairedFinishNumberTimeList(int Index) const;

  // For the data system: collaborators, set once before Init.
  void SetMainDataObject(clsMainData* mainData) { mainData_ = mainData; }
  // Where a pair whose start number has no runner is reported.
  void SetWarningDataObject(WarningDataLink* warningData) { warningData_ = warningData; }
  void Init();

  // DataObjectLink: empties every line before the journal is replayed.
  void LoadInitData() override;
  ChangesReceiver* ChangesReceiverObject() override { return this; }

  // For the change journal. A record naming a line outside 1 to 3 raises
  // Platform::RuntimeError(SubscriptOutOfRange) before anything changes.
  void GotChangesData(const Common::CclsSplit& lineData, bool isInitData) override;
  void CheckRefreshEvent(bool isInitData) override;
  void ClearFlag() override { ClearRefreshFlag(); }
  void ClearRefreshFlag() { refreshPending_ = false; }

 signals:
  void Refreshed();
  void Initialized();

 private:
  struct Line {
    // The pair table.
    QList<double> FinishTime;
    QList<int32_t> FinishMilliSec;
    QList<int32_t> FinishNumber;
    QList<double> FinishNumberTime;
    // The queues.
    QList<double> UnpairedTime;
    QList<int32_t> UnpairedMilliSec;
    QList<int32_t> UnpairedNumber;
    QList<double> UnpairedNumberTime;

    void AddRow(double time, int32_t milliSec, int32_t number, double numberTime);
    void QueueTime(double time, int32_t milliSec);
    void QueueNumber(int32_t number, double numberTime);
  };

  Line& LineAt(int index);
  const Line& LineAt(int index) const;
  // Each applies one record and tells whether it changed anything.
  bool ApplyCommand(const Common::CclsSplit& lineData, bool isInitData);
  bool AddFinishTime(const Common::CclsSplit& lineData, bool isInitData);
  bool AddFinishNumber(const Common::CclsSplit& lineData, bool isInitData);
  void PairLine(int index, const Common::CclsSplit& lineData, bool isInitData);
  void Synchronise(Line& line, bool keepMilliSec);
  bool ClearUnpairedLine();
  // Applies the finish time of a pair to its runner through the main data.
  void PassOn(int index, const Common::CclsSplit& lineData, int32_t number, double time,
              int32_t milliSec, bool isInitData);
  void WarnNoRunner(const Common::CclsSplit& lineData, int32_t number, double time) const;

  std::array<Line, kLineCount> lines_;
  clsMainData* mainData_ = nullptr;
  WarningDataLink* warningData_ = nullptr;
  bool refreshPending_ = false;
};

}  // namespace OrvikClient2
