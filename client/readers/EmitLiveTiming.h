#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>

#include "client/readers/EmitLiveRecord.h"
#include "client/readers/clsEmitLiveItem.h"

namespace OrvikClient2 {

class clsChangesData;
class clsMainData;
class clsOperationData;
class clsRunnerData;

// Turns the punch records of one live punch link into times of runners: finds
// the runner of the card (choosing among the runners of a shared card), the
// pass at the online control and the timing it gives, and stocks the change
// record and the log line. One object serves one processing call (a whole
// initial batch or one new record); the times applied are kept by the caller
// across calls, since a runner's own times change only when the records come
// back through the journal. The caller flushes both stocks after the call.
class EmitLiveTiming {
 public:
  static inline const QString kPrimary = QStringLiteral("PRIMARY_TIMING");
  static inline const QString kSecondary = QStringLiteral("SECONDARY_TIMING");
  static inline const QString kBackup = QStringLiteral("BACKUP_TIMING");
  static inline const QString kStartGate = QStringLiteral("START_GATE_TIMING");
  static inline const QString kMultipleIntermediate = QStringLiteral("MULTIPLE_INTERMEDIATE_POINT");
  static constexpr int kPassCount = 5;
  // Two punches of one runner within this time are one pass.
  static constexpr double kPassWindow = 120.0 / 86400.0;

  // A time this node applied to a runner's entry whose record has not come
  // back yet: it stands in for the runner's own value while that value is
  // still the one it replaced. By runner object id, "/ov2wd/" and entry.
  struct AppliedTime {
    double Replaced = 0.0;
    double Applied = 0.0;
  };
  using AppliedTimes = QHash<QString, AppliedTime>;

  enum class Outcome { Ignored, UnknownCard, UndecidedCard, Given };
  struct Result {
    Outcome Kind = Outcome::Ignored;
    std::shared_ptr<clsEmitLiveItem> Item;
    // The runner of a given card, valid until the main data changes.
    const clsRunnerData* Runner = nullptr;
    bool Applied = false;
  };

  // `points`: the link's entries for the first to fifth pass; an empty one
  // ends the list.
  EmitLiveTiming(const clsMainData& mainData, clsChangesData& changes,
                 clsOperationData& operations, const QStringList& points, bool overnight,
                 bool useMsec, AppliedTimes& appliedTimes);

  // Ignored, with no item, for a record that does not read (EmitLiveRecord).
  Result ApplyRecord(const QString& record, bool initial);

 private:
  struct Pass {
    QString Entry;
    bool Applied = false;
    // The runner's own value of the entry.
    double Own = 0.0;
  };
  // None when the card stays undecided.
  const clsRunnerData* ChooseRunner(int32_t cardNumber, double checkTime) const;
  Pass FindPass(const clsRunnerData& runner, const EmitLiveRecord& record);
  // The runner's time for the entry and its milliseconds; false for an
  // entry that names no timing or point.
  bool CurrentValue(const clsRunnerData& runner, const QString& entry, double& value,
                    int32_t& msec, double& noValue) const;
  void Stock(const clsRunnerData& runner, const QString& entry, const EmitLiveRecord& record);

  const clsMainData& mainData_;
  clsChangesData& changes_;
  clsOperationData& operations_;
  QStringList points_;
  bool overnight_;
  bool useMsec_;
  AppliedTimes& appliedTimes_;
};

}  // namespace OrvikClient2
