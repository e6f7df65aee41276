#pragma once

#include <QFrame>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

#include "controls/cardreader/frmRunnerCardSelect.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace OrvikClient2 {
class clsCardData;
class clsCardItem;
class clsChangesData;
class clsClientSystem;
class clsPhysicalCardData;
class clsScoreCardManager;
class clsScoreSystem;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {
class ctlRunnerTextBox;
class ctlSimpleCardReader;
}  // namespace OrvikClientCtrl2

namespace OrvikScore2 {

// The reading desk of score orienteering. Each card the reader delivers
// starts an operation of a score card manager, which finds the competitor
// (by the card, or by the start number the operator gives), scores the
// punches and sends the result once the competitor is known; the operator
// may give the finish time, collect several cards for one competitor, and
// confirm or cancel. Every Emit reading is kept once in this computer's
// Emit card log, and a repeated reading is handed over as the card known
// already. No read card is lost: a card nobody takes is posted as unattended.
class frmScoreCardReader : public QWidget {
  Q_OBJECT

 public:
  explicit frmScoreCardReader(QWidget* parent = nullptr);
  ~frmScoreCardReader() override;

  void DataSet(OrvikClient2::clsScoreSystem* scoreSystem);

  bool IsOperating() const { return isOperating_; }
  const OrvikClient2::clsScoreCardManager* CardManager() const { return cardManager_.get(); }
  int EmitCardStockCount() const { return static_cast<int>(emitCardStock_.size()); }

  OrvikClientCtrl2::ctlSimpleCardReader* Reader() const { return comReader_; }
  QLabel* CardNumberBadge() const { return lblCardNumber_; }
  QCheckBox* InputNumberCheck() const { return chkInputNumber_; }
  QCheckBox* UseMultiCheck() const { return chkUseMulti_; }
  QWidget* OperationPanel() const { return picMain_; }
  QTableWidget* ControlGrid() const { return grdCode_; }
  QListWidget* CardList() const { return lstCard_; }
  QPushButton* AddButton() const { return cmdAdd_; }
  QPushButton* DeleteButton() const { return cmdDelete_; }
  QLineEdit* FinishTimeText() const { return txtFinishTime_; }
  QWidget* FinishTimeBand() const { return shpFinishTime_; }
  QWidget* InputNumberPanel() const { return picInputNumber_; }
  OrvikClientCtrl2::ctlRunnerTextBox* RunnerBox() const { return txtRunner_; }
  QWidget* RunnerBand() const { return shpRunner_; }
  QPushButton* OkButton() const { return cmdOK_; }
  QPushButton* CancelButton() const { return cmdCancel_; }
  QWidget* ButtonBand() const { return shpButton_; }
  QWidget* ResultPanel() const { return picResult_; }
  QLabel* RunnerNameLabel() const { return lblRunnerName_; }
  QLabel* FinishTimeLabel() const { return lblFinishTime_; }
  QLabel* RawLabel() const { return lblRaw_; }
  QLabel* AdjustLabel() const { return lblAdjust_; }
  QLabel* ResultLabel() const { return lblResult_; }
  QLabel* ManualEditLabel() const { return lblManualEdit_; }
  OrvikClientCtrl2::frmRunnerCardSelect* CardSelectWindow() const { return mCardSelect; }

  // A card as the reader hands it over.
  void GotCardData(std::shared_ptr<OrvikClient2::clsPhysicalCardData> card);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void SetCaptions();
  void ShowNetworkState(bool connected);
  void LoadEmitCardStock();
  bool AddToEmitCardStock(std::shared_ptr<OrvikClient2::clsPhysicalCardData>& card);
  void StockCard(const std::shared_ptr<OrvikClient2::clsPhysicalCardData>& card);
  bool IsUnregisteredCard(const OrvikClient2::clsPhysicalCardData& card) const;
  void PostUnattendedCard(const OrvikClient2::clsPhysicalCardData& card, bool flush);
  void StartOperation(const std::shared_ptr<OrvikClient2::clsPhysicalCardData>& card,
                      bool unregistered);
  void SetOperating(bool operating);
  bool TakesInput() const;
  void OnRunnerSelected(const QString& objectId);
  void OnRunnerChanged();
  // False when the typed text is no time; the box then keeps the focus.
  bool ValidateFinishTime();
  void AddCard();
  void OnCardSelected(const QString& objectId);
  void DeleteCard();
  void Ok();
  void Cancel();
  void EndOperation();
  void RefreshDisplay();
  void FitControlGrid();
  void ShowSentResult();
  void ShowOpenOperation();

  OrvikClient2::clsScoreSystem* scoreSystem_ = nullptr;
  QPointer<OrvikClient2::clsClientSystem> mClientSystem;
  QPointer<OrvikClient2::clsChangesData> changesData_;
  QPointer<OrvikClient2::clsCardData> mCardData;
  QPointer<OrvikClientCtrl2::frmRunnerCardSelect> mCardSelect;
  std::unique_ptr<OrvikClient2::clsScoreCardManager> cardManager_;
  bool isOperating_ = false;
  bool isRefreshing_ = false;
  // Every Emit reading this desk knows, by its stock key.
  QHash<QString, std::shared_ptr<OrvikClient2::clsPhysicalCardData>> emitCardStock_;

  OrvikClientCtrl2::ctlSimpleCardReader* comReader_;
  QFrame* shpCardNumber_;
  QLabel* lblCardNumber_;
  QCheckBox* chkInputNumber_;
  QCheckBox* chkUseMulti_;
  QFrame* picMain_;
  QTableWidget* grdCode_;
  QLabel* lblUsedCard_;
  QListWidget* lstCard_;
  QPushButton* cmdAdd_;
  QPushButton* cmdDelete_;
  QFrame* shpFinishTime_;
  QLabel* lblFinishTimeCaption_;
  QLineEdit* txtFinishTime_;
  QWidget* picInputNumber_;
  QFrame* shpRunner_;
  QLabel* lblInputUserNumber_;
  OrvikClientCtrl2::ctlRunnerTextBox* txtRunner_;
  QFrame* shpButton_;
  QPushButton* cmdOK_;
  QPushButton* cmdCancel_;
  QFrame* picResult_;
  QLabel* lblNameCaption_;
  QLabel* lblRunnerName_;
  QLabel* lblFinishTimeCaption2_;
  QLabel* lblFinishTime_;
  QLabel* lblRawCaption_;
  QLabel* lblRaw_;
  QLabel* lblAdjustCaption_;
  QLabel* lblAdjust_;
  QLabel* lblResultCaption_;
  QLabel* lblResult_;
  QLabel* lblManualEdit_;
};

}  // namespace OrvikScore2
