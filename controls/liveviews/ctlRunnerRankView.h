#pragma once

#include <QPointer>
#include <QStringList>

#include "controls/shell/PaneToolStrip.h"
#include "controls/shell/ctlPaneView.h"

namespace OrvikClient2 {
class clsChangesData;
class clsClassData;
class clsMainData;
}  // namespace OrvikClient2

namespace Platform {
class Timer;
}

namespace OrvikClientCtrl2 {

class ModelGrid;
class NameChoiceWatch;
class RunnerRankTable;
class ctlClassCombo;

// The live ranking of the class chosen in its class combo, as a pane view:
// per intermediate point and the finish a rank and a time column, then name
// and club. Finishers stand in result order, runners still out among them
// by their last split and how long they have been out, the disqualified
// last; the cells of the last point each runner reached are highlighted,
// and a runner still out shows its running time so far in grey under the
// next point. Refreshed after every batch of the main data, every 10
// seconds while it shows runners, and when the name choices change. A
// click reports the runner of the row, a double-click opens its window.
class ctlRunnerRankView : public ctlPaneView {
  Q_OBJECT

 public:
  static constexpr qint64 kRefreshInterval = 10000;

  explicit ctlRunnerRankView(QWidget* parent = nullptr);

  Q_INVOKABLE void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);
  // The title band goes for good; the class bar moves to the top.
  void HideTitle();

  ctlClassCombo* ClassCombo() const { return cboClass_; }
  ModelGrid* Grid() const { return grid_; }
  const RunnerRankTable& Table() const { return *table_; }
  // The runners of the rows as last shown, row 1 first.
  const QStringList& RankObjectIds() const { return rankObjectIds_; }
  bool IsRefreshTimerOn() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void RefreshRankList(OrvikClient2::clsClassData* classData);
  void OnTimer();
  QString RunnerOfRow(int row) const;
  QString ExistingRunnerOfRow(int row) const;
  void LayoutClassBar();

  QPointer<OrvikClient2::clsMainData> mainData_;
  QPointer<OrvikClient2::clsChangesData> changesData_;
  QStringList rankObjectIds_;
  PaneToolStrip toolBar_;
  ctlClassCombo* cboClass_;
  RunnerRankTable* table_;
  ModelGrid* grid_;
  Platform::Timer* timRefresh_;
  NameChoiceWatch* nameChoices_;
};

}  // namespace OrvikClientCtrl2
