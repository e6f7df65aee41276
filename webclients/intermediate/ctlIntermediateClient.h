#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include "platform/KeyedCollection.h"
#include "platform/Timer.h"
#include "webclients/intermediate/clsInterItem.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace OrvikClient2 {
class clsChangesData;
class clsClientSystem;
class clsMainData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {
class ViewGrid;
class ctlAllInterPointCombo;
}  // namespace OrvikClientCtrl2

namespace OrvikIntermediateClient2 {

class ctlNetInter;

// One panel of the intermediate-time client: while it runs it downloads the
// list of a point code every 20 seconds, shows each runner's web time beside
// the time the event data holds at the chosen intermediate point, and records
// the web times that differ through the change journal.
class ctlIntermediateClient : public QWidget {
  Q_OBJECT

 public:
  static constexpr qint64 kDownloadMs = 20000;

  explicit ctlIntermediateClient(QWidget* parent = nullptr);
  ~ctlIntermediateClient() override;

  void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);
  void setControlIndex(qint32 index) { controlIndex_ = index; }
  qint32 ControlIndex() const { return controlIndex_; }

  const Platform::KeyedCollection<clsInterItem>& DownloadedItems() const { return downloaded_; }
  QString LastCondition() const { return lastCondition_; }
  QWidget* MainPanel() const { return picMain_; }
  QLineEdit* EventCodeBox() const { return txtEventCode_; }
  OrvikClientCtrl2::ctlAllInterPointCombo* PointCombo() const { return cboPoint_; }
  QPushButton* StartButton() const { return cmdStart_; }
  QPushButton* StopButton() const { return cmdStop_; }
  QPushButton* SyncButton() const { return cmdSync_; }
  QCheckBox* AutoSyncBox() const { return chkAutoSync_; }
  OrvikClientCtrl2::ViewGrid* Grid() const { return grdMain_; }
  QLabel* StatusLabel() const { return lblStatus_; }
  ctlNetInter* Download() const { return pnlInternet_; }

  // The answer of a download, as the download control hands it over.
  void OnGotData(int status, qint32 pointCode, const QString& resultValue);
  // Asks for a time for the runner of the row and records it.
  void SetManualTime(int row);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnConnected();
  void ShowStopped();
  void Start();
  void Stop();
  void Tick();
  void WriteCondition(const QString& condition);
  void RefreshGrid();
  void Sync();
  QString PointObjectId() const;

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsMainData> mainData_;
  QPointer<OrvikClient2::clsChangesData> changesData_;
  qint32 controlIndex_ = 0;
  Platform::KeyedCollection<clsInterItem> downloaded_;
  QList<clsInterItem> display_;
  QString lastCondition_;

  QWidget* picMain_;
  QLineEdit* txtEventCode_;
  OrvikClientCtrl2::ctlAllInterPointCombo* cboPoint_;
  QPushButton* cmdStart_;
  QPushButton* cmdStop_;
  OrvikClientCtrl2::ViewGrid* grdMain_;
  QLabel* lblStatus_;
  QCheckBox* chkAutoSync_;
  QPushButton* cmdSync_;
  Platform::Timer timGet_;
  ctlNetInter* pnlInternet_;
};

}  // namespace OrvikIntermediateClient2
