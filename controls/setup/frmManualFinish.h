#pragma once

#include <QList>
#include <QPointer>
#include <QRgb>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace OrvikClient2 {
class clsClientSystem;
class clsManualFinishData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class ViewGrid;

// The timekeeper's station at the finish when times are taken by hand: a
// key press as a runner crosses the line sends a time, the start numbers
// typed in arrival order are sent with Enter; every node pairs them alike in
// the manual finish data, for the line (primary, secondary or backup
// timing) chosen here. What this window sent shows at once below the paired
// lines, until the data's own lines come back. The panel turns light red
// while the node is cut off, or while the window, working, lost the focus.
class frmManualFinish : public QWidget {
  Q_OBJECT

 public:
  static constexpr QRgb kConnectedBackColor = 0xE0E0E0;
  static constexpr QRgb kDisconnectedBackColor = 0xFFC0C0;
  static constexpr QRgb kNumberWorkingBackColor = 0xFFFFC0;
  static constexpr QRgb kNumberStoppedBackColor = 0xC0C0C0;
  // Lines the grid shows below its header.
  static constexpr int kShownLines = 21;

  explicit frmManualFinish(QWidget* parent = nullptr);

  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem);

  // Rewrites the grid from the data and this window's pending entries.
  void RefreshList();

  bool Working() const { return mWorking; }
  int TargetIndex() const { return mTargetIndex; }
  QWidget* MainPicture() const { return picMain_; }
  QComboBox* ModeList() const { return cboMode_; }
  QCheckBox* TenKeyBox() const { return chkTenKey_; }
  QLineEdit* NumberText() const { return txtNumber_; }
  QPushButton* ModeButton() const { return cmdMode_; }
  QPushButton* ExportButton() const { return cmdPrint_; }
  QLabel* InfoLabel() const { return lblInfo_; }
  ViewGrid* Grid() const { return grdObject_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void OnModeClicked();
  void OnExportClicked();
  void OnModeListChosen(int index);
  void OnRefreshed();
  void SetWorking(bool working);
  void ShowBackColor(QRgb color);
  bool Connected() const;
  // True when the key was the station's and goes no further.
  bool HandleKey(const QKeyEvent& key);
  // The moment of a key press in days from the midnight of the base day:
  // the event day in an overnight event, today otherwise.
  double KeyMoment() const;
  void TakeTime(double moment);
  void EnterNumber();
  void FillLine(int row, double time, int number, double numberTime);

  QPointer<OrvikClient2::clsClientSystem> mClientSystem;
  QPointer<OrvikClient2::clsManualFinishData> mManualFinishData;
  int mTargetIndex = 1;
  bool mWorking = false;
  bool mFilling = false;
  QList<int> mPendingNumbers;
  QList<double> mPendingTimes;

  QWidget* picMain_;
  QLabel* lblMode_;
  QComboBox* cboMode_;
  QCheckBox* chkTenKey_;
  QLineEdit* txtNumber_;
  QPushButton* cmdMode_;
  QPushButton* cmdPrint_;
  QLabel* lblInfo_;
  QLabel* lblManual1_;
  QLabel* lblManual2_;
  QLabel* lblManual3_;
  ViewGrid* grdObject_;
};

}  // namespace OrvikClientCtrl2
