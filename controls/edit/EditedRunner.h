#pragma once

#include <QPointer>
#include <QString>

namespace OrvikClient2 {
class clsClientSystem;
class clsMainData;
class clsRunnerData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// The competitor a lock-protected edit works on. The record is looked up by
// its identity on every use: a replay may replace it while the edit is open.
class EditedRunner {
 public:
  // Keeps the main data and the identity; false when no such competitor.
  bool Find(OrvikClient2::clsClientSystem& clientSystem, const QString& objectId);
  void Clear();

  // Empty before Find, after Clear and once the competitor is gone.
  const OrvikClient2::clsRunnerData* Runner() const;
  OrvikClient2::clsMainData* MainData() const;
  QString ObjectId() const { return runnerId_; }

 private:
  QPointer<OrvikClient2::clsMainData> mainData_;
  QString runnerId_;
};

}  // namespace OrvikClientCtrl2
