#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <vector>

#include "controls/shell/ctlPaneView.h"

class QCheckBox;

namespace OrvikClient2 {
class clsCardData;
class clsCardItem;
class clsMainData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class ModelGrid;
class ModelGridTable;

// The competitor cards read so far, attended and unattended, one row per
// card in the order they were read. The host narrows the list to a card
// number, a course or both; the user chooses the two kinds with the toolbar's
// check boxes. Every change of the card table rebuilds the whole list.
class ctlCompetitorCardView : public ctlPaneView {
  Q_OBJECT

 public:
  using CardItemList = QList<std::shared_ptr<OrvikClient2::clsCardItem>>;

  explicit ctlCompetitorCardView(QWidget* parent = nullptr);
  ~ctlCompetitorCardView() override;

  Q_INVOKABLE void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);
  void ShowUnattendedOnly();
  // 0 removes the number selection; the course selection stays.
  void SelectCardNumber(qint32 cardNumber);
  // An empty identity removes the course selection; the number selection stays.
  void SelectCourse(const QString& courseObjectId);
  void ClearSelection();
  // The cards of the selected rows, top to bottom, whichever way the
  // selection was dragged.
  CardItemList SelectedCardList() const;
  CardItemList AllShowedCardList() const;
  void HideTitle();

  ModelGrid* Grid() const { return grid_; }
  const ModelGridTable& Table() const { return *table_; }
  QCheckBox* AttendedCheck() const { return chkAttended_; }
  QCheckBox* UnattendedCheck() const { return chkUnattended_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Refill();
  bool IsShown(const OrvikClient2::clsCardItem& item) const;
  QStringList RowTexts(const OrvikClient2::clsCardItem& item, double readDate) const;
  QString CardIdOfRow(int row) const;
  void PlaceToolBar();

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsCardData> cardData_;
  QPointer<OrvikClient2::clsMainData> mainData_;
  QList<QMetaObject::Connection> connections_;
  qint32 selectedCardNumber_ = 0;
  QString selectedCourse_;
  bool checkGuard_ = false;
  // The card table's refresh filled the list in the refresh under way.
  bool filledByCardTable_ = false;
  // Row n of the grid shows line n - 1.
  CardItemList shownCards_;

  QWidget* shpToolBar_;
  QCheckBox* chkAttended_;
  QCheckBox* chkUnattended_;
  QWidget* line2_;
  ModelGridTable* table_;
  ModelGrid* grid_;
};

}  // namespace OrvikClientCtrl2
