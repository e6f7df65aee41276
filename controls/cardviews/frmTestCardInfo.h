#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QPushButton;

namespace OrvikClient2 {
class clsCardData;
class clsClientSystem;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class ctlCardView;

// One card read in test mode, shown in a card view. The content hides once
// the card has left the read-card registry; the window then only closes.
class frmTestCardInfo : public QWidget {
  Q_OBJECT

 public:
  explicit frmTestCardInfo(QWidget* parent = nullptr);

  Q_INVOKABLE void DataSetByCard(OrvikClient2::clsClientSystem* clientSystem,
                                 const QString& cardObjectId);

  QWidget* ObjectPanel() const { return picObject_; }
  ctlCardView* CardView() const { return pnlCard_; }
  QPushButton* CloseButton() const { return cmdClose_; }
  QString CardObjectId() const { return cardId_; }

 private:
  void ApplyVisibility();

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsCardData> cardData_;
  QString cardId_;

  QWidget* picObject_;
  ctlCardView* pnlCard_;
  QPushButton* cmdClose_;
};

}  // namespace OrvikClientCtrl2
