#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "client/base/ChangesReceiver.h"
#include "client/data/clsDataEventItem.h"
#include "client/data/clsMainData.h"
#include "client/entities/DataSystemLinks.h"
#include "client/score/TeamTables.h"
#include "client/score/clsTeamSnapshot.h"
#include "platform/KeyedCollection.h"

namespace Common {
class CclsSplit;
}

namespace OrvikClient2 {

class DataErrorWindowLink;
class PersonalDataLink;
class WarningDataLink;
class clsCardData;
class clsEventData;
class clsRunnerData;
class clsSyncData;

// The team competition of the event on every node: teams of individual
// runners, each in a team class and any number of team categories, read
// from "TeamClass.dat" and "Team.dat" (the channels "TEAM-CLASS" and "TEAM")
// when the initial data arrive. Afterwards it changes through change records
// of data class "TEAM" (results and not-compete flags given by hand) and
// through its members' results: after each batch it rechecks the teams whose
// members changed, ranks the lists that changed and tells listeners which
// team's result and place changed.
//
// What other code reads: the three tables in file order, the teams a runner
// runs for, each team's members, result, status and places, and each class's
// and category's ranked result list.
class clsTeamSystem : public QObject, public DataObjectLink, public ChangesReceiver {
  Q_OBJECT

 public:
  using TeamClassTable = Platform::KeyedCollection<std::shared_ptr<clsTeamClassData>>;
  using TeamTable = Platform::KeyedCollection<std::shared_ptr<clsTeamData>>;
  using TeamCategoryTable = Platform::KeyedCollection<std::shared_ptr<clsTeamCategoryData>>;
  using SnapshotTable = Platform::KeyedCollection<std::shared_ptr<clsTeamSnapshot>>;
  using DataEventItems = QList<std::shared_ptr<clsDataEventItem>>;

  explicit clsTeamSystem(QObject* parent = nullptr);
  ~clsTeamSystem() override;

  const TeamClassTable& TeamClassDataTable() const { return tables_->TeamClassDataTable; }
  const TeamTable& TeamDataTable() const { return tables_->TeamDataTable; }
  const TeamCategoryTable& TeamCategoryDataTable() const {
    return tables_->TeamCategoryDataTable;
  }
  // By identity or by 1-based position; nullptr when there is none.
  clsTeamClassData* TeamClassData(const QString& teamClassId) const;
  clsTeamClassData* TeamClassData(int position) const;
  clsTeamCategoryData* TeamCategoryData(const QString& teamCategoryId) const;
  clsTeamCategoryData* TeamCategoryData(int position) const;
  clsTeamData* TeamData(const QString& teamId) const;
  clsTeamData* TeamData(int position) const;

  int MilliSecOrder() const { return milliSecOrder_; }
  QString DisqualifyExpression() const { return disqualifyExpression_; }
  bool UseMsecForRank() const { return useMsecForRank_; }
  bool RankTimeOverLower() const { return rankTimeOverLower_; }
  // 2 shows the second form of the names, any other value the first.
  int TeamNameDefault() const { return teamNameDefault_; }
  int ClubNameDefault() const { return clubNameDefault_; }
  int CountryNameDefault() const { return countryNameDefault_; }
  // The last load found at least one team class.
  bool IsDataExists() const { return isDataExists_; }
  // The last load met problems that are not being ignored.
  bool ErrorExistsFlag() const;
  const QStringList& InitDataErrorList() const { return errors_; }

  // The batch's data events and the teams as they stood before it.
  const SnapshotTable& PreviousTeamSnapshotTable() const { return snapshots_; }
  const clsTeamSnapshot* PreviousTeamSnapshot(const QString& teamId) const;
  const DataEventItems& DataEventList() const { return dataEvents_; }

  // The teams the runner runs for, in table order; empty when none.
  QList<clsTeamData*> GetRelatedTeamList(const clsRunnerData& aRunner) const;
  // The team as the result dialog would leave it with this result ("OK",
  // a time, "DNS", "?" or a disqualification text) and this signed offset;
  // a copy in no table or list, for showing only.
  std::unique_ptr<clsTeamData> GetResultEditResult(const clsTeamData& aTeamData,
                                                   const QString& aResult,
                                                   const QString& aAdditional) const;

  // For the data system: collaborators, set once before Init.
  void setDebugMode(bool debugMode) override { debugMode_ = debugMode; }
  void SetMainFormObject(QObject* mainForm);
  void ChangeMainForm(QObject* mainForm) override { SetMainFormObject(mainForm); }
  void SetDataErrorWindow(DataErrorWindowLink* window) override { errorWindow_ = window; }
  void SetEventDataObject(clsEventData* eventData);
  void SetPersonalDataObject(PersonalDataLink* personalData);
  void SetWarningDataObject(WarningDataLink* warningData) { warningData_ = warningData; }
  void SetMainDataObject(clsMainData* mainData) { mainData_ = mainData; }
  void SetCardDataObject(clsCardData* cardData) { cardData_ = cardData; }
  void SetTeamClassSyncDataObject(clsSyncData* syncData);
  void SetTeamSyncDataObject(clsSyncData* syncData);
  void Init();
  void LoadInitData() override;
  void IgnoreInitDataError() override { ignoreInitDataError_ = true; }
  ChangesReceiver* ChangesReceiverObject() override { return this; }

  // For the teams and their restrictions.
  void SetRefreshFlag(bool flag) { refreshPending_ = flag; }
  const clsCardData* CardDataObject() const { return cardData_; }

  // For the change journal: each record of data class "TEAM", then once per
  // batch the refresh and the end of the batch.
  void GotChangesData(const Common::CclsSplit& lineData, bool isInitData) override;
  void CheckRefreshEvent(bool isInitData) override;
  void ClearFlag() override;

 signals:
  void Refreshed();
  void Initialized();
  void ExpressionDefaultChanged();

 private:
  void ResetData();
  void TakeEventSettings();
  bool MainTablesReplaced() const;
  QStringList ChannelLines(const QPointer<clsSyncData>& channel) const;
  void TakeTeamSnapshot(const clsTeamData& team);
  void CheckTeamsOfChangedRunners();
  void MakeDataEvents();
  void AddUnknownTeamWarning(const Common::CclsSplit& lineData) const;
  void Trace(const QString& text) const;

  void OnEventRenewStarted();
  void OnPersonalDataChanged(const QString& itemName);

  QPointer<QObject> mainForm_;
  QPointer<clsEventData> eventData_;
  QPointer<PersonalDataLink> personalData_;
  WarningDataLink* warningData_ = nullptr;
  DataErrorWindowLink* errorWindow_ = nullptr;
  clsMainData* mainData_ = nullptr;
  clsCardData* cardData_ = nullptr;
  QPointer<clsSyncData> classSync_, teamSync_;
  QList<QMetaObject::Connection> eventConnections_;
  QList<QMetaObject::Connection> personalConnections_;

  std::shared_ptr<TeamTables> tables_;
  // The runner table of the main data the teams' members belong to.
  std::weak_ptr<const clsMainData::RunnerTable> loadedRunners_;
  QStringList errors_;
  bool loaded_ = false;
  bool isDataExists_ = false;

  int milliSecOrder_ = 0;
  QString disqualifyExpression_ = QStringLiteral("DISQ");
  bool useMsecForRank_ = false;
  bool rankTimeOverLower_ = false;
  int teamNameDefault_ = 0;
  int clubNameDefault_ = 0;
  int countryNameDefault_ = 0;

  bool ignoreInitDataError_ = false;
  bool debugMode_ = false;
  bool refreshPending_ = false;
  DataEventItems dataEvents_;
  SnapshotTable snapshots_;
};

}  // namespace OrvikClient2
