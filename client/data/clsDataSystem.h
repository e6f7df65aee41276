#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>

#include "client/data/MainChangesReplay.h"
#include "client/data/clsOldVersionData.h"
#include "client/entities/CourseSearch.h"
#include "client/entities/DataSystemLinks.h"
#include "client/entities/RunnerSearch.h"

namespace OrvikClient2 {

class DataErrorWindowLink;
class clsCardItem;
class clsChangesData;
class clsCourseData;
class clsEmitCardData;
class clsEventData;
class clsLapData;
class clsLapRankData;
class clsMainData;
class clsPhysicalCardData;
class clsSICardData;
class clsSyncData;

// The owner of every data object of the event in one client process. It
// creates them once, in a fixed order, binds each to its channels, drives
// their loading each time a connection delivers the initial data, and relays
// the change journal's refresh events to the views.
class clsDataSystem : public QObject {
  Q_OBJECT

 public:
  explicit clsDataSystem(QObject* parent = nullptr);
  ~clsDataSystem() override;

  // Once, after the network system exists. `factory` makes the data objects
  // of the other roles; without one, those roles stay empty.
  void Init(DataSystemNetworkLink* networkSystem, QObject* mainForm,
            DataObjectFactory* factory = nullptr);
  void ChangeMainForm(QObject* newForm);

  clsMainData* MainDataObject() const { return mainData_.get(); }
  clsEventData* EventDataObject() const { return eventData_.get(); }
  clsChangesData* ChangesDataObject() const { return changesData_.get(); }
  // The object of a role; nullptr when the role has none.
  DataObjectLink* DataObject(DataObjectRole role) const;
  // For the factory binding a data object: the network system's channel of
  // that name, and the host window.
  clsSyncData* SyncDataObject(const QString& dataName) const;
  QObject* MainFormObject() const { return mainForm_; }

  // Laps, each built anew for its caller, who owns them. By identity: a
  // runner ("RUNNER_...", with its laps entered by hand unless ignored) or a
  // read card ("CARD_...", against the course that fits it best); none for
  // any other identity or an unknown object.
  std::unique_ptr<clsLapData> LapData(const QString& objectId, bool ignoreManualLap = false) const;
  // With useCardUser against the course of the card's user. None without an item.
  std::unique_ptr<clsLapData> LapDataByCardItem(std::shared_ptr<clsCardItem> cardItem,
                                                bool useCardUser) const;
  // A bare card against the course that fits it best.
  std::unique_ptr<clsLapData> LapDataByEmitCard(std::shared_ptr<clsEmitCardData> emitCard) const;
  std::unique_ptr<clsLapData> LapDataBySICard(std::shared_ptr<clsSICardData> siCard) const;
  // A card against a given course with given start, finish and record times.
  std::unique_ptr<clsLapData> LapDataByPhysicalCard(const clsPhysicalCardData& card,
                                                    std::shared_ptr<const clsCourseData> course,
                                                    double startTime, double finishTime,
                                                    double recordTime) const;
  // The lap ranks of a class with a course ("CLASS_...") or of a course
  // ("COURSE_..."), computed anew; none otherwise.
  std::unique_ptr<clsLapRankData> LapRankData(const QString& objectId) const;

  // ObjectIds of the runners the search windows list for the key word.
  QStringList SearchResult(const QString& keyWord) const;
  // The host's data-error window, handed to the data objects that report load problems.
  void SetDataErrorWindow(DataErrorWindowLink* window);
  // Where the search looks up the runners' read cards.
  void SetCardItemSource(const CardItemSource* cards) { cards_ = cards; }

  // Before connecting, in a host that edits the table files itself.
  void IgnoreInitDataError();
  bool DebugMode() const { return debugMode_; }
  void setDebugMode(bool debugMode);

 signals:
  void StartInitData();
  void RequireExtraDataInit();
  void FinishInitData();
  void StartRefreshEvent();
  void FinishRefreshEvent();
  // A connection starts while the progress window is wanted: the host shows it.
  void InitDataWindowRequested();

 private:
  void OnConnecting();
  void OnGotInitData();
  void OnChangesFinishInitData();
  void OnChangesFinishRefreshEvent();
  void LoadIfPresent(DataObjectRole role);
  void Trace(const QString& text) const;

  QPointer<QObject> mainForm_;
  QPointer<DataSystemNetworkLink> network_;
  std::unique_ptr<clsEventData> eventData_;
  std::unique_ptr<clsMainData> mainData_;
  // The runners' search values, kept between searches.
  std::unique_ptr<RunnerSearchIndex> searchIndex_;
  // Applies the journal's main records to the main data; lives as long as the data system.
  MainChangesReplay mainChangesReplay_;
  // Applies the previous version's journal lines to the main data.
  clsOldVersionData oldVersionData_;
  std::map<DataObjectRole, std::unique_ptr<DataObjectLink>> dataObjects_;
  std::unique_ptr<clsChangesData> changesData_;
  const CardItemSource* cards_ = nullptr;
  // The course each card read fits best, for the laps built here; the laps
  // ask for it only on this thread.
  mutable CourseChoiceMemo courseChoices_;
  bool debugMode_ = false;
  bool initWindowWanted_ = false;
};

}  // namespace OrvikClient2
