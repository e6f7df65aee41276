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
class clsLockData;
class clsMainData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class ctlCardView;

// The read cards of one competitor: their numbers in a drop-down and the
// chosen one in a card view. It follows the event's data and keeps the card
// it shows; it opens the competitor's course's correct label pattern, and
// closes once the card view settled the competitor's result. It opens the
// card support window for the competitor and closes then.
class frmRunnerCardInfo : public QWidget {
  Q_OBJECT

 public:
  explicit frmRunnerCardInfo(QWidget* parent = nullptr);

  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem,
                           const QString& runnerObjectId);
  // The owner of the card support window; the client system's main window
  // when none is given. The correct label window belongs to this window.
  Q_INVOKABLE void setParentWindowObject(QWidget* window) { parentWindow_ = window; }

  QComboBox* CardNumberCombo() const { return cboCardNumber_; }
  ctlCardView* CardView() const { return pnlCard_; }
  QPushButton* ShowLabelButton() const { return cmdShowLabel_; }
  QPushButton* SupportButton() const { return cmdSupport_; }
  QPushButton* CloseButton() const { return cmdClose_; }

 private:
  void RefreshCardList();
  void ShowCorrectLabel();
  // The card support button: hidden while not connected, greyed while any
  // node holds the competitor's lock.
  void RefreshLockState();
  void OpenCardSupport();

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsMainData> mainData_;
  QPointer<OrvikClient2::clsLockData> lockData_;
  QPointer<QWidget> parentWindow_;
  QString runnerId_;
  bool filling_ = false;
  // The card identities of the drop-down's entries, in its order.
  QStringList cardIds_;
  QString shownCardId_;

  QLabel* lblCardNumber_;
  QComboBox* cboCardNumber_;
  ctlCardView* pnlCard_;
  QPushButton* cmdShowLabel_;
  QPushButton* cmdSupport_;
  QPushButton* cmdClose_;
};

}  // namespace OrvikClientCtrl2
