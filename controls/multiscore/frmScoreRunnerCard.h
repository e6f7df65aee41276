#pragma once

#include <QPointer>
#include <QString>
#include <memory>

#include "client/score/clsScoreSystem.h"
#include "controls/cardreader/frmRunnerCardSelect.h"
#include "controls/edit/frmLockedEditWindow.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace OrvikClient2 {
class clsScoreCardManager;
class clsScoreRunnerData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// The cards that count for a score-orienteering competitor, changed under
// the competitor's lock: the score card manager checks the listed cards
// again after every change, and OK has it record the new assignment and
// result. Nothing but a removed card the registry did not know yet is
// recorded before OK.
class frmScoreRunnerCard : public frmLockedEditWindow {
  Q_OBJECT

 public:
  explicit frmScoreRunnerCard(QWidget* parent = nullptr);
  ~frmScoreRunnerCard() override;

  Q_INVOKABLE void DataSet2(OrvikClient2::clsClientSystem* aClientSystem, const QString& ObjectId) {
    DataSet(aClientSystem, ObjectId);
  }

  QListWidget* CardList() const { return lstCard_; }
  QPushButton* AddButton() const { return cmdAdd_; }
  QPushButton* DeleteButton() const { return cmdDelete_; }
  QTableWidget* ControlGrid() const { return grdCode_; }
  // The card choice window open from this dialog; nullptr without one.
  frmRunnerCardSelect* CardSelectWindow() const { return mCardSelect; }

 protected:
  bool FindObject(OrvikClient2::clsClientSystem& clientSystem, const QString& objectId) override;
  void FillFields() override;
  void ClearFields() override;
  QWidget* FirstInput() const override;
  clsLockedEdit::Writer OkWriter() override;

 private:
  OrvikClient2::clsScoreRunnerData* ScoreRecord() const;
  void ShowCheckResult();
  void ShowControlCheckList();
  void AddCard();
  void OnCardSelected(const QString& cardObjectId);
  void DeleteCard();
  void OpenCardWindow(int position);

  OrvikClient2::clsScoreSystem scoreSystem_;
  QString objectId_;
  std::unique_ptr<OrvikClient2::clsScoreCardManager> manager_;
  QPointer<frmRunnerCardSelect> mCardSelect;

  QLabel* lblRunnerName_;
  QListWidget* lstCard_;
  QPushButton* cmdAdd_;
  QPushButton* cmdDelete_;
  QTableWidget* grdCode_;
  QLabel* lblFinishTime_;
  QLabel* lblRaw_;
  QLabel* lblAdjust_;
  QLabel* lblResult_;
  QLabel* lblManualEdit_;
};

}  // namespace OrvikClientCtrl2
