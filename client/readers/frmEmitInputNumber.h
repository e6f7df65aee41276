#pragma once

#include <QDialog>
#include <QPointer>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace OrvikClient2 {

class ClientSystemHost;
class clsPhysicalCardData;
class clsRunnerData;

// Asks the operator for the start number of a read card's runner. OK with a
// confirmed runner hands the card back to its reading service with that
// start number; any other close abandons the card's handling, which the card
// manager records as unattended. One dialog per card; it deletes itself
// when closed.
class frmEmitInputNumber : public QDialog {
  Q_OBJECT

 public:
  explicit frmEmitInputNumber(QWidget* parent = nullptr);

  void setClientSystemObject(ClientSystemHost* clientSystem);
  std::shared_ptr<clsPhysicalCardData> PhysicalCardDataObject() const { return card_; }
  // Fills the card number, the read time and the caption.
  void setPhysicalCardDataObject(std::shared_ptr<clsPhysicalCardData> card);

  // The open dialog of the card with that identity; nullptr when none.
  static frmEmitInputNumber* OpenDialogOfCard(const QString& cardObjectId);

  QLineEdit* StartNumberBox() const { return txtSearch_; }
  QString RunnerInfo() const;
  // OK as the button does it.
  void Confirm();

 protected:
  void done(int result) override;

 private:
  // The runner of the typed start number, shown under the box.
  clsRunnerData* LookUpRunner();
  void PlaceBesideOtherDialogs();
  void CancelCardHandling();

  QPointer<ClientSystemHost> clientSystem_;
  std::shared_ptr<clsPhysicalCardData> card_;
  QLineEdit* txtSearch_;
  QLabel* lblInfo_;
  QLabel* lblCardNumber_;
  QLabel* lblReadTime_;
  QPushButton* cmdSearchNumber_;
  bool handedOver_ = false;
  bool closed_ = false;
};

}  // namespace OrvikClient2
