#pragma once

#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QStringList>
#include <memory>

#include "controls/shell/ctlPaneView.h"

namespace OrvikClient2 {
class clsCardData;
class clsCardItem;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class ModelGrid;
class ModelGridTable;

// The cards read in test mode, as a pane view: the latest card in the first
// row, with read time, card number, course, time and a memo of the check.
// A double-click on a row opens that card's test card window. The texts of
// a listed card are kept until the event's data changes, so that a card read
// checks only itself against the courses, not every card listed before it.
class ctlTestCardView : public ctlPaneView {
  Q_OBJECT

 public:
  explicit ctlTestCardView(QWidget* parent = nullptr);
  ~ctlTestCardView() override;

  Q_INVOKABLE void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);
  void HideTitle();
  ModelGrid* Grid() const { return grid_; }
  const ModelGridTable& Table() const { return *table_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void RefreshTestCardList();
  void SelectFirstRow();
  QStringList RowTexts(const std::shared_ptr<OrvikClient2::clsCardItem>& item) const;
  void OpenCardOfRow(int row);

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsCardData> cardData_;
  QList<QMetaObject::Connection> connections_;
  // The five texts of a listed card's row, by the card's identity.
  QHash<QString, QStringList> rowTexts_;
  ModelGridTable* table_;
  ModelGrid* grid_;
};

}  // namespace OrvikClientCtrl2
