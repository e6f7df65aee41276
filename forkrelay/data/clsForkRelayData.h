#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>
#include <memory>
#include <vector>

#include "forkrelay/data/ForkRelaySources.h"
#include "forkrelay/data/clsForkRelayDataEvntItm.h"
#include "forkrelay/data/clsForkRelayTeamSnpsht.h"

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikForkRelay2 {

class clsForkRelayClassData;
class clsForkRelayTeamData;

// The forked relays of the event: classes and teams read from the two
// channels at each initial data, every team's result recomputed as its
// members' results change, the data events of each refresh, and the three
// events its views listen to.
class clsForkRelayData : public QObject {
  Q_OBJECT

 public:
  explicit clsForkRelayData(QObject* parent = nullptr);
  ~clsForkRelayData() override;

  static inline const QString kClassDataName = QStringLiteral("FORK_RELAY_CLASS");
  static inline const QString kTeamDataName = QStringLiteral("FORK_RELAY_TEAM");

  // Binds to the client system's data objects and the two channels, which
  // must be registered before.
  void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);
  OrvikClient2::clsClientSystem* ClientSystemObject() const { return clientSystem_; }
  // Binds to other sources (the client system binding makes its own).
  void SetSources(ForkRelaySources sources);

  int MilliSecOrder() const { return milliSecOrder_; }
  bool UseMsecForRank() const { return useMsecForRank_; }
  // Teams rank on the times the lists show, tenths of a second only when the
  // event shows milliseconds or ranks in them, as relay teams and runners do.
  bool RanksInTenths() const { return useMsecForRank_ || milliSecOrder_ != 0; }
  QString DisqualifyExpression() const { return disqualifyExpression_; }
  int TeamNameDefault() const { return teamNameDefault_; }
  int ClubNameDefault() const { return clubNameDefault_; }
  int CountryNameDefault() const { return countryNameDefault_; }

  clsForkRelayTeamData* ForkRelayTeamFromRunner(const QString& runnerId) const;
  // By identity or 1-based position; none when missing.
  clsForkRelayClassData* ForkRelayClassData(const QString& objectId) const;
  clsForkRelayClassData* ForkRelayClassData(int position) const;
  clsForkRelayTeamData* ForkRelayTeamData(const QString& objectId) const;
  clsForkRelayTeamData* ForkRelayTeamData(int position) const;
  int ForkRelayClassCount() const { return static_cast<int>(classes_.size()); }
  int ForkRelayTeamCount() const { return static_cast<int>(teams_.size()); }
  const std::vector<std::unique_ptr<clsForkRelayClassData>>& ForkRelayClassTable() const {
    return classes_;
  }
  const std::vector<std::unique_ptr<clsForkRelayTeamData>>& ForkRelayTeamTable() const {
    return teams_;
  }
  const QList<clsForkRelayDataEvntItm>& DataEventList() const { return dataEvents_; }
  const QList<clsForkRelayDataEvntItm>& DataEventHistory() const { return history_; }
  const QStringList& ErrorList() const { return errors_; }

  OrvikClient2::clsRunnerData* Runner(const QString& runnerId) const;
  ForkRelayFirstLaps LapData(const QString& runnerId, bool ignoreManualLap) const;

  // The data system's notices, public for the binding.
  void OnFinishInitData();
  void OnFinishRefreshEvent();
  void OnEventSettingsRenewed();
  void OnPersonalItemChanged(const QString& itemName);

 signals:
  void Refreshed();
  void Initialized();
  void ExpressionDefaultChanged();

 private:
  friend class ForkRelayTableLoader;

  void ResetTables();
  void ReadEventSettings();
  // False when neither the millisecond order nor the ranking in milliseconds changed.
  bool ReadRankingSettings();
  void TakeTeamSnapshot(const clsForkRelayTeamData& team);
  // A failing team leaves every list and is reported; the others go on.
  void ComputeTeam(clsForkRelayTeamData& team);
  void RefreshData(bool afterLoad);
  clsForkRelayTeamSnpsht SnapshotOf(const clsForkRelayTeamData& team) const;

  OrvikClient2::clsClientSystem* clientSystem_ = nullptr;
  ForkRelaySources sources_;
  std::vector<std::unique_ptr<clsForkRelayClassData>> classes_;
  QHash<QString, clsForkRelayClassData*> classIndex_;
  std::vector<std::unique_ptr<clsForkRelayTeamData>> teams_;
  QHash<QString, clsForkRelayTeamData*> teamIndex_;
  QHash<QString, clsForkRelayTeamData*> runnerTeamIndex_;
  QStringList classOptionFieldNames_;
  QStringList teamOptionFieldNames_;
  int teamNameDefault_ = 0;
  int clubNameDefault_ = 0;
  int countryNameDefault_ = 0;
  int milliSecOrder_ = 0;
  bool useMsecForRank_ = false;
  QString disqualifyExpression_ = QStringLiteral("DISQ");
  QList<clsForkRelayDataEvntItm> dataEvents_;
  QList<clsForkRelayTeamSnpsht> snapshots_;
  QHash<QString, int> snapshotIndex_;
  QList<clsForkRelayDataEvntItm> history_;
  QStringList errors_;
  bool reloadPending_ = false;
};

}  // namespace OrvikForkRelay2
