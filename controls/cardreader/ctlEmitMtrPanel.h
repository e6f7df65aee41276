#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>

#include "client/readers/ctlEmitCardReader.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace OrvikClient2 {
class clsEmitMtrData;
class clsMainData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class EmitMtrSource;

// The MTR's status block, its three searches (by session, time stamp and
// package number, each with its checks), the wait panel while packages
// arrive and the check-box list of the packages found, over one MTR source.
// A host window adds its own buttons beside the result list and decides what
// reading a package means.
class ctlEmitMtrPanel : public QWidget {
  Q_OBJECT

 public:
  explicit ctlEmitMtrPanel(QWidget* parent = nullptr);
  ~ctlEmitMtrPanel() override;

  // The source is followed for its packages, status and search results;
  // the main data names the holders of the cards found.
  void setSource(EmitMtrSource* source, OrvikClient2::clsMainData* mainData);
  // True when the status block shows an MTR with a status.
  bool RefreshStatusDisplay();
  void RefreshPackageRange();
  void ShowSearchWaiting();
  void ShowSearchResult(const OrvikClient2::EmitMtrDataList& result);
  bool Waiting() const;
  const OrvikClient2::EmitMtrDataList& SearchResult() const { return searchResult_; }
  // The package of the current row, or nullptr.
  std::shared_ptr<OrvikClient2::clsEmitMtrData> CurrentPackage() const;
  // The ticked packages from the first row to the last.
  OrvikClient2::EmitMtrDataList TickedPackages() const;
  // Where a host places its own buttons of the result panel.
  QWidget* ResultButtonArea() const { return picResultButtons_; }

  QLabel* lblRecentNumber() const { return lblRecentNumber_; }
  QLabel* lblOldestNumber() const { return lblOldestNumber_; }
  QLabel* lblBatteryStatus() const { return lblBatteryStatus_; }
  QLabel* lblPCTime() const { return lblPCTime_; }
  QLabel* lblMTRTime() const { return lblMTRTime_; }
  QLabel* lblCurrentPackage() const { return lblCurrentPackage_; }
  QLabel* lblCurrentTimestamp() const { return lblCurrentTimestamp_; }
  QLabel* lblPreviousPackage(int index) const { return lblPreviousPackage_.at(index); }
  QLabel* lblPreviousTimestamp(int index) const { return lblPreviousTimestamp_.at(index); }
  QRadioButton* optSession(int index) const { return optSession_.at(index); }
  QComboBox* cboSession() const { return cboSession_; }
  QLabel* lblPackageRange() const { return lblPackageRange_; }
  QLineEdit* txtSelectTimestamp(int index) const { return txtSelectTimestamp_.at(index); }
  QLineEdit* txtSelectNumber(int index) const { return txtSelectNumber_.at(index); }
  QPushButton* cmdSearchSession() const { return cmdSearchSession_; }
  QPushButton* cmdSearchTimestamp() const { return cmdSearchTimestamp_; }
  QPushButton* cmdSearchNumber() const { return cmdSearchNumber_; }
  QWidget* picSearch() const { return picSearch_; }
  QLabel* lblWait() const { return lblWait_; }
  QLabel* lblWaitCounter() const { return lblWaitCounter_; }
  QPushButton* cmdCancel(int index) const { return cmdCancel_.at(index); }
  QWidget* picSearchResult() const { return picSearchResult_; }
  QListWidget* lstResult() const { return lstResult_; }
  QPushButton* cmdSelectAll() const { return cmdSelectAll_; }
  QPushButton* cmdClearAll() const { return cmdClearAll_; }
  // The Search button Enter presses, that of the box that last had the focus.
  QPushButton* DefaultSearchButton() const { return defaultSearch_; }

 signals:
  // The package of a row the operator clicked.
  void Click(std::shared_ptr<OrvikClient2::clsEmitMtrData> EmitMtrDataObject);
  // After every status refresh: whether the status block shows an MTR.
  void StatusRefreshed(bool shown);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildStatusBlock(QWidget* area);
  void BuildSearchRows(QWidget* area);
  void BuildWaitAndResult();
  void LayoutSessionRow();
  int SelectedSession() const;
  void SetSearchButtonsEnabled(bool enabled);
  void SetAllTicks(bool ticked);
  // Validation on leaving a number box; false keeps the focus there.
  bool LeaveNumberBox(QLineEdit* box);
  void OnSearchSession();
  void OnSearchTimestamp();
  void OnSearchNumber();
  void OnCancel();
  void OnSessionOption();
  void OnDataMessage(std::shared_ptr<OrvikClient2::clsEmitMtrData> data);
  void OnRowClicked();

  QPointer<EmitMtrSource> source_;
  QPointer<OrvikClient2::clsMainData> mainData_;
  OrvikClient2::EmitMtrDataList searchResult_;
  bool suppressRowClick_ = false;

  QLabel* lblRecentNumber_ = nullptr;
  QLabel* lblOldestNumber_ = nullptr;
  QLabel* lblBatteryStatus_ = nullptr;
  QLabel* lblPCTime_ = nullptr;
  QLabel* lblMTRTime_ = nullptr;
  QLabel* lblCurrentPackage_ = nullptr;
  QLabel* lblCurrentTimestamp_ = nullptr;
  QList<QLabel*> lblPreviousIndex_;
  QList<QLabel*> lblPreviousPackage_;
  QList<QLabel*> lblPreviousTimestamp_;
  QWidget* picSearchRows_ = nullptr;
  QLabel* lblSelectSession_ = nullptr;
  QList<QRadioButton*> optSession_;
  QComboBox* cboSession_ = nullptr;
  QPushButton* cmdSearchSession_ = nullptr;
  QLabel* lblPackageRange_ = nullptr;
  QLabel* lblSelectTimestamp_ = nullptr;
  QList<QLineEdit*> txtSelectTimestamp_;
  QLabel* lblTilde_ = nullptr;
  QPushButton* cmdSearchTimestamp_ = nullptr;
  QLabel* lblSelectNumber_ = nullptr;
  QList<QLineEdit*> txtSelectNumber_;
  QLabel* lblTilde2_ = nullptr;
  QPushButton* cmdSearchNumber_ = nullptr;
  QWidget* picSearch_ = nullptr;
  QLabel* lblWait_ = nullptr;
  QLabel* lblWaitCounter_ = nullptr;
  QList<QPushButton*> cmdCancel_;
  QWidget* picSearchResult_ = nullptr;
  QLabel* lblResult_ = nullptr;
  QListWidget* lstResult_ = nullptr;
  QPushButton* cmdSelectAll_ = nullptr;
  QPushButton* cmdClearAll_ = nullptr;
  QWidget* picResultButtons_ = nullptr;
  QPushButton* defaultSearch_ = nullptr;
};

}  // namespace OrvikClientCtrl2
