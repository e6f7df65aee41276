#pragma once

#include <functional>

#include "controls/shell/PaneToolStrip.h"
#include "controls/shell/ctlPaneView.h"

namespace OrvikClientCtrl2 {

class MergeGrid;
class MergeGridTable;
class RebuiltListCombo;

// What the relay and team pane views share: the tool strip with the class
// label and a class selector, the grid below it, the layout of both with the
// title shown or hidden, and the fill of the grid with the grid hidden. Each
// family says which classes its selector lists and each view writes its rows.
class SelectorPaneView : public ctlPaneView {
  Q_OBJECT

 public:
  ~SelectorPaneView() override;

  // The title band goes for good; the tool strip moves to the top.
  void HideTitle();

  MergeGrid* Grid() const { return grid_; }
  const MergeGridTable& Table() const { return *table_; }

 protected:
  // `selector`: the class selector, taken over by the view.
  SelectorPaneView(const QString& captionKey, RebuiltListCombo* selector, QWidget* parent);

  // Places the view's further tools right of the selector at `top` (the
  // strip's top); the labels and check boxes stand at `top` + 60 twips.
  virtual void LayoutMoreTools(int top) { Q_UNUSED(top); }

  // The team number a team-number cell shows ("[07]" gives 7); 0 for none.
  static int TeamNumberOfCell(QString text);

  // Runs `write` with the grid hidden; counts as the cycle's fill.
  void Fill(const std::function<void()>& write);
  RebuiltListCombo* Selector() const { return selector_; }
  MergeGridTable& WritableTable() { return *table_; }
  PaneToolStrip& ToolStrip() { return toolStrip_; }
  void LayoutToolStrip();
  void resizeEvent(QResizeEvent* event) override;

 private:
  PaneToolStrip toolStrip_;
  RebuiltListCombo* selector_;
  MergeGridTable* table_;
  MergeGrid* grid_;
};

}  // namespace OrvikClientCtrl2
