#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <cstdint>

#include "controls/cardreader/ReadCardItem.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace OrvikClient2 {
class clsClientSystem;
class clsMainData;
class clsRunnerData;
class clsScoreSystem;
class frmEmitSearchStartNumber;
}  // namespace OrvikClient2

namespace Platform {
class Timer;
}

namespace OrvikClientCtrl2 {

// The start number typed at a reading desk for each card read while
// start-number input is on. Cards that arrive faster than the operator
// answers wait in a queue; the head card is given to the confirmed runner
// through NumberEntered, or given up as an unattended card. A number typed
// and locked before a card arrives is offered to the next card at once.
class ctlCardUserInput : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWidthTwips = 3075;
  static constexpr int kHeightTwips = 2535;
  // The pause between a confirmed card and the next waiting one, so the
  // operator sees that a new card is being asked for.
  static constexpr int kNextRequestPauseMs = 200;
  static constexpr int kLedBlinkMs = 500;

  explicit ctlCardUserInput(QWidget* parent = nullptr);
  ~ctlCardUserInput() override;

  void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);
  // 0 Emit, 1 SPORTident: whose reading service's no-dialog mode applies.
  void setCardType(int cardType) { cardType_ = cardType; }
  void setBackColor(const QColor& color);
  // With a score system, cards given up go to it and every runner is confirmed.
  void setScoreSystemObject(OrvikClient2::clsScoreSystem* scoreSystem) { scoreSystem_ = scoreSystem; }
  // Switches input on or off as stored; waiting cards are dropped unrecorded.
  void Clear(bool Working);
  bool IsWorking() const { return working_; }
  // Queues a card for its start number; a card number already waiting keeps its first card.
  void AddRequest(int32_t CardNumber, const ReadCardItem& CardItem);
  void HideCheckBox();

  // The waiting card numbers, the head first.
  const QList<int32_t>& WaitingCardNumbers() const { return queue_; }
  bool IsNumberLocked() const;
  // The search dialog, once the search button made it.
  OrvikClient2::frmEmitSearchStartNumber* SearchWindow() const;

 signals:
  // The operator stopped or started start-number input.
  void WorkingStatusChanged(bool Working);
  // The head card's runner was confirmed; raised before the card leaves the queue.
  void NumberEntered(int32_t CardNumber, const OrvikClientCtrl2::ReadCardItem& CardItem,
                     OrvikClient2::clsRunnerData* RunnerDataObject);
  void Canceled();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Build();
  void ProcessRequests();
  void ConfirmHead();
  void Ok();
  void Cancel();
  void GiveUpHead();
  void RemoveHead();
  void Search();
  void OnRunnerSelected(const QString& runnerObjectId);
  void OnTyped();
  void OnCheckBoxClicked();
  void SetLed(bool on);
  void OpenNumber();
  void FocusNumberBox();
  bool NoDialogMode() const;
  // The runner of the typed start number, read with full-width digits made half-width.
  OrvikClient2::clsRunnerData* TypedRunner() const;
  OrvikClient2::clsRunnerData* RunnerOfNumber(double number) const;

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsMainData> mainData_;
  OrvikClient2::clsScoreSystem* scoreSystem_ = nullptr;
  QPointer<OrvikClient2::frmEmitSearchStartNumber> searchWindow_;
  int cardType_ = 0;
  QList<int32_t> queue_;
  QHash<QString, ReadCardItem> items_;
  bool working_ = false;
  bool busy_ = false;
  bool rerun_ = false;
  bool pausing_ = false;
  bool quiet_ = false;

  QCheckBox* chkInputNumber_;
  QFrame* picInputNumber_;
  QLineEdit* txtStartNumber_;
  QPushButton* cmdSearchNumber_;
  QPushButton* cmdOK_;
  QPushButton* cmdCancel_;
  QLabel* lblRunnerName_;
  QLabel* lblCardNumber_;
  QFrame* shpLed_;
  QFrame* shpRequested_;
  QFrame* shpNext_;
  QLabel* lblNext_;
  Platform::Timer* timLed_;
};

}  // namespace OrvikClientCtrl2
