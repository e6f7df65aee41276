#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

class QLabel;
class QPushButton;

namespace OrvikClient2 {
class clsClientSystem;
class clsEmitMtrData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class EmitMtrSource;
class ctlEmitMtrPanel;

// The MTR connected to this computer's Emit reading service: its status,
// the searches of its stored packages, and the reading of the ticked
// packages as cards just read at the desk, so that they take the desk's own
// card road. It also sets the MTR's clock, clears its memory and opens the
// card of a found package in the detail window. Opened by basClientControl's
// ShowEmitMtrManagerWindow; it closes when the reader disconnects.
class frmEmitMtrManager : public QWidget {
  Q_OBJECT

 public:
  explicit frmEmitMtrManager(QWidget* parent = nullptr);
  ~frmEmitMtrManager() override;

  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* ClientSystemObject);

  ctlEmitMtrPanel* pnlMtr() const { return pnlMtr_; }
  QWidget* picMain() const { return picMain_; }
  QLabel* lblDisconnect() const { return lblDisconnect_; }
  QPushButton* cmdRefresh() const { return cmdRefresh_; }
  QPushButton* cmdSyncClock() const { return cmdSyncClock_; }
  QPushButton* cmdClearData() const { return cmdClearData_; }
  QPushButton* cmdClose() const { return cmdClose_; }
  QPushButton* cmdRead() const { return cmdRead_; }
  QPushButton* cmdDetail() const { return cmdDetail_; }

 signals:
  // The package of the current result row: on a row click, and once when
  // the detail window opens.
  void Click(std::shared_ptr<OrvikClient2::clsEmitMtrData> EmitMtrDataObject);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void OnStatusRefreshed(bool shown);
  void OnRead();
  void OnDetail();
  void OnSyncClock();
  void OnClearData();
  void OnTimeOut(int32_t packageNumber);
  void ReleaseReader();

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  std::unique_ptr<EmitMtrSource> source_;
  QLabel* lblDisconnect_;
  QWidget* picMain_;
  ctlEmitMtrPanel* pnlMtr_;
  QPushButton* cmdRefresh_;
  QPushButton* cmdSyncClock_;
  QPushButton* cmdClearData_;
  QPushButton* cmdClose_;
  QPushButton* cmdRead_;
  QPushButton* cmdDetail_;
};

}  // namespace OrvikClientCtrl2
