#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

#include "controls/shell/frmSearchStartNumber.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace OrvikClient2 {
class clsCardData;
class clsCardManager;
class clsClientSystem;
class clsEmitChecker;
class clsMainData;
class clsRunnerData;
struct clsCardReaderNotice;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class ctlEmitLabelView;

// One card-reading notice in detail: the card, its times, whose it is, what
// the card manager made of it and the runner's current result, with the
// label drawing of an Emit card. A reading that named no runner, or several,
// gets a start number from the operator and is handled again for that runner.
class ctlCardMonitor : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWidthTwips = 8610;
  static constexpr int kHeightTwips = 4875;

  explicit ctlCardMonitor(QWidget* parent = nullptr);
  ~ctlCardMonitor() override;

  // Replaces the shown notice.
  void DataSet(OrvikClient2::clsClientSystem* clientSystem,
               std::shared_ptr<OrvikClient2::clsCardReaderNotice> readerNotice);

  QLabel* CardNumberLabel() const { return lblCardNumber_; }
  QLabel* Data1Label() const { return lblData1_; }
  QLabel* Data2Label() const { return lblData2_; }
  QLabel* InfoLabel() const { return lblInfo_; }
  QLabel* ActivateTimeCaption() const { return lblActivateTimeStatic_; }
  QLabel* ActivateTimeLabel() const { return lblActivateTime_; }
  QLabel* ReadTimeLabel() const { return lblReadTime_; }
  ctlEmitLabelView* LabelView() const { return pnlLabel_; }
  QWidget* InputPanel() const { return picInput_; }
  QListWidget* RunnerList() const { return lstRunner_; }
  QLineEdit* StartNumberText() const { return txtSearch_; }
  QPushButton* OkButton() const { return cmdOK_; }
  QPushButton* SearchNumberButton() const { return cmdSearchNumber_; }
  QPushButton* ShowDetailButton() const { return cmdShowDetail_; }
  frmSearchStartNumber* SearchWindow() const { return searchWindow_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ShowNotice();
  void ShowTimes();
  void ShowLabel(const OrvikClient2::clsRunnerData* runner);
  void RebuildCandidates();
  void RefreshRunnerResult();
  void PickCandidate();
  void HandleStartNumber();
  void SearchNumber();
  void ShowDetail();

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsCardData> cardData_;
  QPointer<OrvikClient2::clsMainData> mainData_;
  QPointer<OrvikClient2::clsCardManager> cardManager_;
  std::shared_ptr<OrvikClient2::clsCardReaderNotice> notice_;
  QString shownRunnerId_;
  QStringList candidateIds_;
  bool filling_ = false;
  // The drawing keeps a pointer to the check it shows.
  std::unique_ptr<OrvikClient2::clsEmitChecker> checker_;
  QPointer<frmSearchStartNumber> searchWindow_;

  QLabel* lblCardNumber_;
  QPushButton* cmdShowDetail_;
  QLabel* lblData1_;
  QLabel* lblData2_;
  QLabel* lblInfo_;
  QLabel* lblActivateTimeStatic_;
  QLabel* lblActivateTime_;
  QLabel* lblReadTimeStatic_;
  QLabel* lblReadTime_;
  ctlEmitLabelView* pnlLabel_;
  QWidget* picInput_;
  QLabel* lblSelectMessage_;
  QListWidget* lstRunner_;
  QLabel* lblStartNumber_;
  QLineEdit* txtSearch_;
  QPushButton* cmdOK_;
  QPushButton* cmdSearchNumber_;
};

}  // namespace OrvikClientCtrl2
