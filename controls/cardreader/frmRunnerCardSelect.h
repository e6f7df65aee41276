#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace OrvikClient2 {
class clsCardData;
class clsClientSystem;
class clsMainData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class ctlCompetitorCardView;

// Picks one of the unattended cards for a competitor being given a card:
// the list can be narrowed to a typed card number, a clicked card fills the
// number in, and OK with exactly one card selected reports it through
// Selected. The node's disconnection closes it without a report.
class frmRunnerCardSelect : public QWidget {
  Q_OBJECT

 public:
  explicit frmRunnerCardSelect(QWidget* parent = nullptr);

  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem);

  ctlCompetitorCardView* CardView() const { return viewCard_; }
  QLineEdit* CardNumberText() const { return txtCardNumber_; }
  QPushButton* SelectNumberButton() const { return cmdSelectNumber_; }
  QPushButton* ClearSelectionButton() const { return cmdClearSelection_; }
  QPushButton* OkButton() const { return cmdOK_; }
  QPushButton* CancelButton() const { return cmdCancel_; }

 signals:
  void Selected(const QString& ObjectId);

 private:
  void SelectNumber();
  void OnCardClicked(const QString& objectId);
  void Ok();

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsCardData> cardData_;
  QPointer<OrvikClient2::clsMainData> mainData_;
  QLabel* lblSelect_;
  ctlCompetitorCardView* viewCard_;
  QLabel* lblCardNumber_;
  QLineEdit* txtCardNumber_;
  QPushButton* cmdSelectNumber_;
  QPushButton* cmdClearSelection_;
  QPushButton* cmdOK_;
  QPushButton* cmdCancel_;
};

}  // namespace OrvikClientCtrl2
