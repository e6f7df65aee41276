#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <memory>

class QCheckBox;
class QLabel;

namespace OrvikClient2 {
class clsClientSystem;
class clsPhysicalCardData;
class clsPrintManager;
class clsRunnerData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class ctlRunnerTextBox;
class ctlSmartView;
class ctlStyleCombo;
class ctlStyleSelect;

// The desk that prints one competitor's personal result on demand: the
// operator types the start number (Enter or the print button prints),
// clicks the competitor in the report pane (which only fills the number) or
// reads the competitor's card. Three options refuse a printout with a beep:
// not finished, rank not fixed, the same competitor twice in a row. The last
// four printouts stay listed, newest first. In score mode the window offers
// the score personal results instead.
class frmRunnerManualPrint : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kHistoryCount = 4;

  explicit frmRunnerManualPrint(QWidget* parent = nullptr);
  ~frmRunnerManualPrint() override;

  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem, bool aIsScore);

  // Selects the competitor as the number box's print does.
  void SelectRunner(const QString& runnerObjectId);

  // The controls, for tests and screenshots.
  ctlRunnerTextBox* RunnerBox() const { return txtRunner_; }
  QWidget* CardReader() const { return comReader_; }
  ctlSmartView* ReportPane() const { return viewSmart_; }
  ctlStyleCombo* StyleCombo() const { return cboStyle_; }
  ctlStyleSelect* StylePanel() const { return pnlStyle_; }
  QCheckBox* PreviewCheck() const { return chkPreview_; }
  QCheckBox* NoAgainCheck() const { return chkOptionNoAgain_; }
  QCheckBox* NoFixCheck() const { return chkOptionNoFix_; }
  QCheckBox* NoDataCheck() const { return chkOptionNoData_; }
  QLabel* RunnerName2Label() const { return lblRunnerName2_; }
  QLabel* RunnerResultLabel() const { return lblRunnerResult_; }
  QLabel* HistoryLabel(int index) const { return lblHistory_.at(index); }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private slots:
  void OnGotCardData(std::shared_ptr<OrvikClient2::clsPhysicalCardData> PysicalCardData);

 private:
  QString TargetType() const;
  // Why a competitor may not be printed now; true when one of the options refuses.
  bool Refused(const OrvikClient2::clsRunnerData& runner) const;
  void Print(const OrvikClient2::clsRunnerData& runner);
  void AddToHistory(const OrvikClient2::clsRunnerData& runner);
  void ShowEnteredRunner();
  void ShowClickedRunner(const QString& objectId);
  void ChooseStyleFor(const OrvikClient2::clsRunnerData& runner);
  void StyleChosen();
  void LayOut();

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsPrintManager> printManager_;
  bool isScore_ = false;
  bool loading_ = false;
  // Set while this window's own printout is in the style engine, so that it
  // answers only its own previews.
  bool printing_ = false;
  QString lastRunnerId_;
  std::array<QString, kHistoryCount> history_;

  ctlRunnerTextBox* txtRunner_;
  QWidget* comReader_;
  ctlSmartView* viewSmart_;
  ctlStyleCombo* cboStyle_;
  ctlStyleSelect* pnlStyle_;
  QCheckBox* chkPreview_;
  QCheckBox* chkOptionNoAgain_;
  QCheckBox* chkOptionNoFix_;
  QCheckBox* chkOptionNoData_;
  QLabel* lblRunnerName2_;
  QLabel* lblRunnerResult_;
  QLabel* lblHistoryCaption_;
  std::array<QLabel*, kHistoryCount> lblHistory_{};
  QLabel* lblStyle_;
  QLabel* lblTarget_;
  QLabel* lblInputNumber_;
  QLabel* lblMessage_;
};

}  // namespace OrvikClientCtrl2
