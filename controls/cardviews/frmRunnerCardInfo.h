#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

namespace OrvikClient2 {
class clsClientSystem;
class clsMainData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class ctlCardView;

// The read cards of one competitor: their numbers in a drop-down and the
// chosen one in a card view. It follows the event's data and keeps the card
// it shows; it opens the competitor's course's correct label pattern, and
// closes once the card view settled the competitor's result.
class frmRunnerCardInfo : public QWidget {
  Q_OBJECT

 public:
  explicit frmRunnerCardInfo(QWidget* parent = nullptr);

  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem,
                           const QString& runnerObjectId);
  // The openers name an owner for the windows opened for the competitor's
  // cards; the one this window opens belongs to itself.
  Q_INVOKABLE void setParentWindowObject(QWidget* /*window*/) {}

  QComboBox* CardNumberCombo() const { return cboCardNumber_; }
  ctlCardView* CardView() const { return pnlCard_; }
  QPushButton* ShowLabelButton() const { return cmdShowLabel_; }
  QPushButton* CloseButton() const { return cmdClose_; }

 private:
  void RefreshCardList();
  void ShowCorrectLabel();

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsMainData> mainData_;
  QString runnerId_;
  bool filling_ = false;
  // The card identities of the drop-down's entries, in its order.
  QStringList cardIds_;
  QString shownCardId_;

  QLabel* lblCardNumber_;
  QComboBox* cboCardNumber_;
  ctlCardView* pnlCard_;
  QPushButton* cmdShowLabel_;
  QPushButton* cmdClose_;
};

}  // namespace OrvikClientCtrl2
