#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

class QLabel;
class QPushButton;

namespace OrvikClient2 {
class clsCardData;
class clsCardManager;
class clsClientSystem;
class clsLockRequest;
class clsPhysicalCardData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class ctlCardView;

// One read competitor card: the card view, its check status (attended, or
// unattended with the user the card manager would find) and the card
// manager's last decision on it. A re-check, once confirmed, locks the card,
// hands it to the card manager again and releases the lock when the card
// manager has returned; its decision shows when it reports the card.
class frmCompetitorCardInfo : public QWidget {
  Q_OBJECT

 public:
  explicit frmCompetitorCardInfo(QWidget* parent = nullptr);
  ~frmCompetitorCardInfo() override;

  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem,
                           const QString& cardObjectId);

  QWidget* ObjectPanel() const { return picObject_; }
  ctlCardView* CardView() const { return pnlCard_; }
  QLabel* CheckStatusLabel() const { return lblCheckStatus_; }
  QPushButton* RecheckButton() const { return cmdRecheck_; }
  QPushButton* CloseButton() const { return cmdClose_; }

 private:
  void ShowStatus();
  // The unattended card's status with the user the card manager would find.
  QString UnattendedStatus(const OrvikClient2::clsPhysicalCardData& card) const;
  void Recheck();
  void OnLockSucceeded(const QString& objectId);
  void OnLockFailed();
  void DropLockRequest();

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsCardData> cardData_;
  QPointer<OrvikClient2::clsCardManager> cardManager_;
  std::unique_ptr<OrvikClient2::clsLockRequest> checkLockRequest_;
  QString cardId_;
  QString recheckedCardId_;
  QString lastDecision_;

  QWidget* picObject_;
  ctlCardView* pnlCard_;
  QLabel* lblCheckStatus_;
  QPushButton* cmdRecheck_;
  QPushButton* cmdClose_;
};

}  // namespace OrvikClientCtrl2
