#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <deque>
#include <optional>

#include "screen/ScreenRealTimeRotation.h"
#include "screen/clsScreenDataEvent.h"

namespace OrvikClient2 {
class clsClientSystem;
class clsDataSystem;
class clsMainData;
class clsRelayData;
class clsRunnerData;
}  // namespace OrvikClient2

namespace OrvikScreen2 {

// The pages of the REALTIME mode. Finishes and intermediate passages of
// every refresh are queued as arrivals; a page request shows the oldest
// waiting arrival among the leaders with the class's fresh arrivals in
// yellow, or, with nothing waiting, the rotation over the open classes.
// A new arrival that concerns the page on show (or any arrival while no
// arrival page shows) asks for the next page at once.
class clsScreenRealTimeManager : public QObject {
  Q_OBJECT

 public:
  explicit clsScreenRealTimeManager(QObject* parent = nullptr);

  // Inactive afterwards, with 6 lines.
  void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);
  // Seconds a shown arrival stays queued.
  void setContentsInterval(int seconds) { interval_ = seconds; }
  // The own list pagers begin anew; the queue stays.
  void Init() { rotation_.InitPagers(); }
  void Activate(int aScreenLineSize);
  void Deactivate();
  bool Active() const { return active_; }
  int QueueCount() const { return static_cast<int>(queue_.size()); }
  // None when neither an arrival nor the rotation gives a page.
  ScreenPage NextContents(qint32 contentsType, const std::optional<QStringList>& selectedClassIds,
                          const std::optional<QStringList>& aSelectedInterPointIdList);

 signals:
  void StepPageRequested();

 private:
  // What the arrivals of a refresh are compared with.
  struct PageKey {
    qint32 ContentsType = sctNone;
    QString ClassObjectId, PointObjectId;
    qint32 FinishedMemberCount = 0, LatestIntermediatePointIndex = 0;
  };

  void ResetQueue();
  void OnFinishRefreshEvent();
  void CollectArrivals();
  bool ConcernsLastPage(const OrvikClient2::clsDataEventItem& event) const;
  bool Followed(const OrvikClient2::clsRunnerData* runner) const;
  OrvikClient2::clsRunnerData* RunnerOf(const clsScreenDataEvent& entry) const;
  void PruneQueue();
  bool Keeps(const clsScreenDataEvent& entry, int finishesQueued, bool& moveToEnd) const;
  void ExpireQueue();
  ScreenPage ArrivalPage(clsScreenDataEvent& first);
  ScreenPage IndividualArrivalPage(clsScreenDataEvent& first, OrvikClient2::clsRunnerData& runner);
  ScreenPage RelayArrivalPage(OrvikClient2::clsRunnerData& runner);
  OrvikClient2::clsDataSystem* DataSystem() const;
  OrvikClient2::clsMainData* MainData() const;
  OrvikClient2::clsRelayData* RelayData() const;
  bool RelayMode() const;

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QList<QMetaObject::Connection> dataConnections_;
  ScreenRealTimeRotation rotation_;
  int interval_ = 10;
  bool active_ = false;
  std::deque<clsScreenDataEvent> queue_;
  bool arrivalPage_ = false;
  std::optional<PageKey> lastPage_;
  std::optional<QStringList> classIds_;
  std::optional<QStringList> pointIds_;
  int lineCount_ = 6;
};

// The relay page's times as the leader's time and the others' "+ " gaps.
void RewriteRelayResultTexts(clsScreenContents& page);

}  // namespace OrvikScreen2
