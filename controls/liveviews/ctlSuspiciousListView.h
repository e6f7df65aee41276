#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>

#include "controls/liveviews/SuspiciousListRows.h"
#include "controls/shell/ctlPaneView.h"

namespace OrvikClient2 {
class clsCardData;
class clsClientSystem;
class clsMainData;
class clsWarningData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class ModelGrid;
class ModelGridTable;

// The pane view of everything to look at before the results are trusted
// (see SuspiciousListRows), rebuilt whole after every refresh of the main,
// card or warning data. A double-click acts by the row's kind: a late-start
// possibility opens the competitor's result edit window, a card error the
// competitor's card window, any other message the competitor's window, an
// unread card the card's window; a warning or the weak-battery row asks
// whether to confirm it (or withdraw its confirmation) and records the
// answer as change records, whose replay redraws the list on every node.
class ctlSuspiciousListView : public ctlPaneView {
  Q_OBJECT

 public:
  // The result edit window opens this far right of and below the window's corner.
  static constexpr int kResultEditOffsetTwips = 900;

  explicit ctlSuspiciousListView(QWidget* parent = nullptr);
  ~ctlSuspiciousListView() override;

  Q_INVOKABLE void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);
  // The title band goes for good; the grid covers the whole view.
  void HideTitle();

  ModelGrid* Grid() const { return grid_; }
  const ModelGridTable& Table() const { return *table_; }
  // The items behind the data rows: item n is shown in row n + 1.
  const QList<SuspiciousRowItem>& RowItemList() const { return rows_.Items(); }

 private:
  void RefreshSuspiciousList();
  void OpenRow(int row);
  void OpenMessage(const OrvikClient2::clsSuspiciousMessage& message);
  void ConfirmWarning(const OrvikClient2::clsWarningItem& warning);
  void ConfirmBattery();
  // Asks with OK and Cancel under the view's caption; true for OK.
  bool AskOk(const QString& prompt) const;

  ModelGridTable* table_;
  ModelGrid* grid_;
  SuspiciousListRows rows_;
  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsMainData> mainData_;
  QPointer<OrvikClient2::clsCardData> cardData_;
  QPointer<OrvikClient2::clsWarningData> warningData_;
  QList<QMetaObject::Connection> connections_;
};

}  // namespace OrvikClientCtrl2
