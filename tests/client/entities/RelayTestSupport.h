#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

#include "FakeMainData.h"
#include "client/entities/RelayDataLink.h"
#include "client/entities/clsRelayClassData.h"
#include "client/entities/clsRelayTeamData.h"

namespace OrvikClient2::Testing {

// Stands in for the relay data: the settings teams read, the attribute
// names, and a log of the snapshots and refresh requests the teams make.
class FakeRelayData : public RelayDataLink {
 public:
  int MilliSecOrder() const override { return milliSecOrder; }
  QString DisqualifyExpression() const override { return disqualifyExpression; }
  int TeamNameDefault() const override { return teamNameDefault; }
  int ClubNameDefault() const override { return clubNameDefault; }
  int CountryNameDefault() const override { return countryNameDefault; }
  const Platform::KeyedCollection<QString>& RelayTeamDataNotCompeteFieldTable() const override {
    return notCompeteFields;
  }
  const Platform::KeyedCollection<QString>& RelayTeamDataMemoFieldTable() const override {
    return memoFields;
  }
  void AddRelayTeamToCheckTable(const clsRelayTeamData& team) override {
    snapshotsAsked << team.ObjectId();
  }
  void SetRefreshFlag(bool flag) override { refreshFlag = flag; }

  int milliSecOrder = 0;
  QString disqualifyExpression = QStringLiteral("DISQ");
  int teamNameDefault = 0;
  int clubNameDefault = 0;
  int countryNameDefault = 0;
  Platform::KeyedCollection<QString> notCompeteFields;
  Platform::KeyedCollection<QString> memoFields;
  QStringList snapshotsAsked;
  bool refreshFlag = false;
};

// One relay class of an event whose runners run their real status checks:
// a runner's finish hands on to the next leg and then to its team.
class RelayEvent {
 public:
  // Legs of the class, and the event's intermediate points given to it in order.
  explicit RelayEvent(int legs, int points = 0);

  // A team of the class with the runners of the given start numbers on legs
  // 1, 2, ... (0: no runner), linked as the relay data links them; leg 1
  // starts at the class's start. Not checked yet.
  std::shared_ptr<clsRelayTeamData> AddTeam(int teamNumber, const QList<int>& startNumbers);
  // The runner of a start number.
  clsRunnerData& Runner(int startNumber) const;
  // Gives the runner its running time; its check hands on along the legs.
  void Finish(int startNumber, double recordTime, int recordMilliSec = 0);
  // Every team's status check, then the ranking of the class's flagged lists.
  void CheckAndRank();
  // The ranking the relay data's refresh runs, then the end of the batch.
  void Rank();

  FakeMainData main;
  FakeRelayData relay;
  std::shared_ptr<clsClassData> classData;
  std::shared_ptr<clsRelayClassData> relayClass;
  QList<std::shared_ptr<clsRelayTeamData>> teams;
};

}  // namespace OrvikClient2::Testing
