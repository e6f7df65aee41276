#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QPushButton;

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikClientCtrl2 {

class ctlDnsControl;
class ctlOperationView;
class ctlRunnerTextBox;

// Marks competitors as not started one after another: a start number and
// Select hand the competitor to the did-not-start control, which asks what
// the competitor's state calls for and writes "DNS" under the competitor's
// lock; meanwhile the number box waits, and then it is ready for the next
// number. Below, this computer's changes of competitors. Offline the whole
// panel is hidden; the window stays open.
class frmRunnerDnsInput : public QWidget {
  Q_OBJECT

 public:
  explicit frmRunnerDnsInput(QWidget* parent = nullptr);
  // The control may report its end as it goes; that is no longer the
  // window's concern.
  ~frmRunnerDnsInput() override;

  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem);

  QWidget* MainPanel() const { return picMain_; }
  ctlRunnerTextBox* RunnerBox() const { return txtRunner_; }
  ctlDnsControl* DnsControl() const { return pnlDns_; }
  ctlOperationView* OperationView() const { return viewOperation_; }
  QPushButton* CloseButton() const { return cmdClose_; }

 private:
  void ShowNetworkStatus();
  void OnRunnerSelected(const QString& objectId);
  // The number box ready for the next entry; `clear` empties it first.
  void ReadyForNext(bool clear);

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QWidget* picMain_;
  ctlRunnerTextBox* txtRunner_;
  ctlDnsControl* pnlDns_;
  ctlOperationView* viewOperation_;
  QPushButton* cmdClose_;
};

}  // namespace OrvikClientCtrl2
