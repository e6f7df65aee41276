#pragma once

#include <QDateTime>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

namespace OrvikClient2 {

class clsNetworkData;
class clsNetworkTreeData;
class clsRequest;

// Watches this computer's clock against another computer of the event
// network. About every twenty minutes while connected it asks the first other
// computer that answers network time requests for its time of day; when the
// two clocks differ by five seconds or more three times in a row it reports
// a clock gap. A smaller difference ends the check at once.
class NetTimeCheck : public QObject {
  Q_OBJECT

 public:
  static constexpr qint64 kGapMs = 5000;
  static constexpr int kSampleCount = 3;

  // `gapFound` records the gap for this computer.
  explicit NetTimeCheck(std::function<void()> gapFound, QObject* parent = nullptr);
  ~NetTimeCheck() override;

  // Once; the first check falls due a day ahead, or a minute after connecting.
  void SetNetworkObjects(clsNetworkData* networkData, clsNetworkTreeData* networkTreeData);

  QDateTime NextCheck() const { return nextCheck_; }
  // How far the other clock ran ahead of this one in each answer of the present check.
  const QList<qint64>& Samples() const { return samples_; }

 private:
  void OnClock();
  void StartCheck();
  void SendRequest();
  void OnAnswered(const QString& value);
  void ScheduleFromNow(qint64 milliseconds);

  std::function<void()> gapFound_;
  QPointer<clsNetworkData> mNetworkData;
  QPointer<clsNetworkTreeData> mNetworkTreeData;
  QList<QMetaObject::Connection> connections_;
  std::unique_ptr<clsRequest> mRequest;
  QDateTime nextCheck_;
  qint64 requestTick_ = 0;
  QList<qint64> samples_;
};

}  // namespace OrvikClient2
