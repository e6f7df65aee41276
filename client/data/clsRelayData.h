#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "client/base/ChangesReceiver.h"
#include "client/data/RelayStartLink.h"
#include "client/data/RelayTables.h"
#include "client/data/clsDataEventItem.h"
#include "client/data/clsRelayTeamSnapshot.h"
#include "client/entities/DataSystemLinks.h"
#include "client/entities/RelayDataLink.h"
#include "common/CclsSplit.h"
#include "platform/KeyedCollection.h"


namespace OrvikClient2 {

class DataErrorWindowLink;
class PersonalDataLink;
class WarningDataLink;
class clsEventData;
class clsMainData;
class clsSyncData;

// The relay side of the event on every node: the relay classes and teams read
// from "RelayClass.dat" and "RelayTeam.dat" (the channels "RELAY-CLASS" and
// "RELAY-TEAM") when the initial data arrive, tied to the runners of their
// legs, and the event settings relay results depend on. Afterwards the tables
// change only through change records of data class "RELAY" and the teams'
// own status checks; after each batch the refresh ranks what changed and
// tells listeners what happened to which team.
//
// Every load builds new tables: a caller that holds a table from an earlier
// load keeps that load's contents.
class clsRelayData : public QObject,
                     public DataObjectLink,
                     public ChangesReceiver,
                     public RelayDataLink,
                     public RelayStartLink {
  Q_OBJECT

 public:
  using RelayClassTable = Platform::KeyedCollection<std::shared_ptr<clsRelayClassData>>;
  using RelayTeamTable = Platform::KeyedCollection<std::shared_ptr<clsRelayTeamData>>;
  using NameTable = Platform::KeyedCollection<QString>;
  using SnapshotTable = Platform::KeyedCollection<std::shared_ptr<clsRelayTeamSnapshot>>;
  using DataEventItems = QList<std::shared_ptr<clsDataEventItem>>;

  explicit clsRelayData(QObject* parent = nullptr);
  ~clsRelayData() override;

  // Tables of the last load, in file order, keyed by identity.
  std::shared_ptr<const RelayClassTable> RelayClassDataTable() const;
  std::shared_ptr<const RelayTeamTable> RelayTeamDataTable() const;
  // nullptr for an identity the tables do not hold.
  clsRelayClassData* RelayClassData(const QString& relayClassId) const;
  clsRelayTeamData* RelayTeamData(const QString& relayTeamId) const;

  int MilliSecOrder() const override { return ranking_.MilliSecOrder; }
  QString DisqualifyExpression() const override { return disqualifyExpression_; }
  int TeamNameDefault() const override { return teamNameDefault_; }
  int ClubNameDefault() const override { return clubNameDefault_; }
  int CountryNameDefault() const override { return countryNameDefault_; }
  // The last load met problems that are not being ignored.
  bool ErrorExistsFlag() const;
  // One text per problem of the last load; empty before the first.
  const QStringList& InitDataErrorList() const { return errors_; }

  bool RelayTeamAttributeSettingRefreshedFlag() const { return attributeSettingRefreshed_; }
  bool RelayRestartSettingRefreshedFlag() const { return restartSettingRefreshed_; }
  bool RelayRestartOperationRefreshedFlag() const { return restartOperationRefreshed_; }
  // The batch's data events and the teams as they stood before it.
  const SnapshotTable& PreviousRelayTeamSnapshotTable() const { return snapshots_; }
  const clsRelayTeamSnapshot* PreviousRelayTeamSnapshot(const QString& relayTeamId) const;
  const DataEventItems& DataEventList() const { return dataEvents_; }

  const NameTable& RelayTeamDataNotCompeteFieldTable() const override {
    return tables_->NotCompeteFieldTable;
  }
  const NameTable& RelayTeamDataMemoFieldTable() const override { return tables_->MemoFieldTable; }
  const clsClubMemberData& ClubMemberDataObject() const { return tables_->ClubMembers; }

  // For the data system: collaborators, set once before Init.
  void setDebugMode(bool debugMode) override { debugMode_ = debugMode; }
  void SetMainFormObject(QObject* mainForm);
  void ChangeMainForm(QObject* mainForm) override { SetMainFormObject(mainForm); }
  void SetDataErrorWindow(DataErrorWindowLink* window) override { errorWindow_ = window; }
  void SetEventDataObject(clsEventData* eventData);
  void SetPersonalDataObject(PersonalDataLink* personalData);
  void SetWarningDataObject(WarningDataLink* warningData) { warningData_ = warningData; }
  void SetMainDataObject(clsMainData* mainData) { mainData_ = mainData; }
  void SetRelayClassSyncDataObject(clsSyncData* syncData);
  void SetRelayTeamSyncDataObject(clsSyncData* syncData);
  void Init();

  // DataObjectLink: the initial load and what follows the initial replay.
  void LoadInitData() override;
  void IgnoreInitDataError() override { ignoreInitDataError_ = true; }
  void CheckRelayTeams() override;
  ChangesReceiver* ChangesReceiverObject() override { return this; }
  // A renewed class or team file: the tables are read again from the files
  // as they stand, with every relay record since the load applied to them,
  // as on a node that loads them now.
  QStringList RenewedChannelNames() const override;
  void Renew(const QString& dataName, const QStringList& lines) override;

  // For the teams' status checks.
  void SetRefreshFlag(bool flag) override { refreshPending_ = flag; }
  void AddRelayTeamToCheckTable(const clsRelayTeamData& team) override;

  // For the change journal: each record of data class "RELAY", then once per
  // batch the refresh and the end of the batch.
  void GotChangesData(const Common::CclsSplit& lineData, bool isInitData) override;
  void CheckRefreshEvent(bool isInitData) override;
  void ClearFlag() override;

  // For the main data's start-time check.
  bool InRelayTeam(const clsRunnerData& runner) const override;
  std::optional<double> RelayClassStartTime(const clsRunnerData& runner) const override;

 signals:
  void Refreshed();
  void Initialized();
  void ExpressionDefaultChanged();

 private:
  void ClearData();
  void TakeEventSettings();
  RelayRankingOptions EventRanking() const;
  QString CurrentDisqualifyExpression() const;
  QStringList ChannelLines(const QPointer<clsSyncData>& channel) const;
  void ReadTables(RelayTables& tables);
  // Reads the tables from the kept lines; the problems met in errors_.
  void BuildTables();
  // Takes the runners of the tables' legs out of their teams; the runners.
  std::vector<clsRunnerData*> ReleaseMembers(const RelayTables& tables) const;
  void ApplyRecord(const Common::CclsSplit& lineData, bool isInitData);
  void Trace(const QString& text) const;

  void OnEventRenewStarted();
  void OnPersonalDataChanged(const QString& itemName);

  // Change records.
  void ApplyTeamRecord(const Common::CclsSplit& lineData, bool isInitData);
  void ApplyClassRecord(const Common::CclsSplit& lineData);
  void ReplaceAttributeList(const Common::CclsSplit& lineData, NameTable& list);
  // A warning from a record: for an unknown identity the subject is the
  // identity, for any other kind the whole text.
  void AddWarning(const Common::CclsSplit& lineData, const QString& subject,
                  int32_t warningType) const;

  QPointer<QObject> mainForm_;
  QPointer<clsEventData> eventData_;
  QPointer<PersonalDataLink> personalData_;
  WarningDataLink* warningData_ = nullptr;
  DataErrorWindowLink* errorWindow_ = nullptr;
  clsMainData* mainData_ = nullptr;
  QPointer<clsSyncData> classSync_, teamSync_;
  QList<QMetaObject::Connection> eventConnections_;
  QList<QMetaObject::Connection> personalConnections_;

  std::shared_ptr<RelayTables> tables_;
  // The lines the tables were read from, and the relay records applied to
  // them since: the initial lines of a channel are gone once they are read.
  QStringList classLines_, teamLines_;
  QList<Common::CclsSplit> records_;
  QStringList errors_;
  bool loaded_ = false;

  RelayRankingOptions ranking_;
  QString disqualifyExpression_ = QStringLiteral("DISQ");
  int teamNameDefault_ = 0;
  int clubNameDefault_ = 0;
  int countryNameDefault_ = 0;

  bool ignoreInitDataError_ = false;
  bool debugMode_ = false;
  bool refreshPending_ = false;
  bool attributeSettingRefreshed_ = false;
  bool restartSettingRefreshed_ = false;
  bool restartOperationRefreshed_ = false;
  DataEventItems dataEvents_;
  SnapshotTable snapshots_;
};

}  // namespace OrvikClient2
