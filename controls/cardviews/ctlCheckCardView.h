#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QStringList>
#include <optional>

#include "controls/cardviews/CclsNamedCollection.h"
#include "controls/shell/ctlPaneView.h"

namespace OrvikClient2 {
class clsCardData;
class clsMainData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class ViewGrid;

// The card check desk's counts: for the runners with a card number, how many
// cards have been read in check mode and how many not, one row per card memo
// (the small memos together once there are many), then an empty row and the
// total. A double-click on a group opens the list of its unchecked runners.
class ctlCheckCardView : public ctlPaneView {
  Q_OBJECT

 public:
  explicit ctlCheckCardView(QWidget* parent = nullptr);
  ~ctlCheckCardView() override;

  // An empty reference drops the data and hides the grid.
  Q_INVOKABLE void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);
  void HideTitle();
  ViewGrid* Grid() const { return grid_; }
  // Whether a runner with this card number has had the card read in check mode.
  static bool IsCardChecked(const OrvikClient2::clsCardData& cardData, int32_t cardNumber);

 private:
  void GroupRunners();
  void RefreshCounts();
  void OpenUncheckedList(int row);

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsCardData> cardData_;
  QPointer<OrvikClient2::clsMainData> mainData_;
  QList<QMetaObject::Connection> connections_;
  // Runners without a card memo; none before the first grouping.
  std::optional<QStringList> emptyMemoList_;
  // Runners of the small groups when there are many groups.
  QStringList otherList_;
  QList<CclsNamedCollection> shownGroups_;
  // The runners counted in each data row (from 1), as last filled.
  QList<QStringList> rowLists_;
  ViewGrid* grid_;
};

}  // namespace OrvikClientCtrl2
