#pragma once

#include <QPointer>

#include "controls/shell/PaneToolStrip.h"
#include "controls/shell/ctlPaneView.h"

namespace OrvikClient2 {
class clsDataSystem;
class clsRelayClassData;
class clsRelayData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class MergeGrid;
class MergeGridTable;
class ctlRelayClassCombo;

// What the relay pane views share: the tool strip with the class label and
// the relay class selector, the grid below it, and the rule that a refresh
// cycle of the data fills the grid once: by the selector's click when it
// came in the cycle, else at the cycle's end. Each view writes its own rows.
class RelayPaneView : public ctlPaneView {
  Q_OBJECT

 public:
  ~RelayPaneView() override;

  // Binds the view: it follows the data system's refresh cycles, then hands
  // the client system to its selector, whose first click makes the first fill.
  Q_INVOKABLE void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);
  // The title band goes for good; the tool strip moves to the top.
  void HideTitle();

  ctlRelayClassCombo* ClassCombo() const { return cboClass_; }
  MergeGrid* Grid() const { return grid_; }
  const MergeGridTable& Table() const { return *table_; }

  // The leg's header, 1st or the number and the leg mark in Japanese.
  static QString LegHeader(int leg);
  // The leg's number between the leg prefix and suffix, as the lists say it.
  static QString LegText(int leg);

 protected:
  RelayPaneView(const QString& captionKey, QWidget* parent);

  // Writes the grid for `relayClass` (nullptr for none) into the table.
  virtual void WriteGrid(OrvikClient2::clsRelayClassData* relayClass) = 0;
  // Places the view's further tools right of the selector at `top` (the
  // strip's top); the labels and check boxes stand at `top` + 60 twips.
  virtual void LayoutMoreTools(int top) { Q_UNUSED(top); }
  // Called before the selector is bound.
  virtual void PrepareSelector() {}

  // Fills the grid for the class, with the grid hidden; counts as the cycle's fill.
  void Fill(OrvikClient2::clsRelayClassData* relayClass);
  OrvikClient2::clsRelayData* RelayData() const;
  OrvikClient2::clsDataSystem* DataSystem() const;
  MergeGridTable& WritableTable() { return *table_; }
  PaneToolStrip& ToolStrip() { return toolStrip_; }
  void LayoutToolStrip();
  void resizeEvent(QResizeEvent* event) override;

 private:
  QPointer<OrvikClient2::clsDataSystem> dataSystem_;
  QPointer<OrvikClient2::clsRelayData> relayData_;
  PaneToolStrip toolStrip_;
  ctlRelayClassCombo* cboClass_;
  MergeGridTable* table_;
  MergeGrid* grid_;
};

}  // namespace OrvikClientCtrl2
