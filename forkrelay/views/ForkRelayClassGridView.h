#pragma once

#include <QPointer>

#include "controls/shell/PaneToolStrip.h"
#include "controls/shell/ctlPaneView.h"
#include "forkrelay/clsForkRelaySystem.h"

class QTableView;

namespace OrvikForkRelay2 {

class ForkRelayGridTable;
class clsForkRelayClassData;
class clsForkRelayData;
class ctlForkRelayClassCombo;

// What the result and entry views share: the pane frame with the class
// combo on its tool strip above a grid of one forked-relay class, refilled
// with every click of the combo (so after every refresh of the data) and
// when the data set's display defaults change, and a double click that
// opens the team of the row.
class ForkRelayClassGridView : public OrvikClientCtrl2::ctlPaneView {
  Q_OBJECT

 public:
  ~ForkRelayClassGridView() override;

  void setForkRelaySystemObject(clsForkRelaySystem* system);
  void HideTitle();

  ctlForkRelayClassCombo* ClassCombo() const { return cboClass_; }
  QTableView* Grid() const { return grdObject_; }
  const ForkRelayGridTable& Table() const { return *table_; }
  // The team a grid row stands for: any row of its block; none for the
  // heading row or without a class.
  virtual QString TeamOfRow(int row) const = 0;
  // Opens the team of the current row, as a double click does.
  void OpenCurrentTeam();
  // Fills for the class; none shows the headings over one empty row.
  virtual void Fill(clsForkRelayClassData* classData) = 0;

 signals:
  // A fill ran; the tests count them.
  void Filled();

 protected:
  // `captionKey`: the title's text key; `name`: the view's object name.
  ForkRelayClassGridView(const QString& captionKey, const QString& name, QWidget* parent);

  ForkRelayGridTable& GridTable() { return *table_; }
  clsForkRelaySystem* ForkRelaySystem() const { return system_; }
  void resizeEvent(QResizeEvent* event) override;

 private:
  void LayoutToolStrip();

  QPointer<clsForkRelaySystem> system_;
  QPointer<clsForkRelayData> data_;
  OrvikClientCtrl2::PaneToolStrip toolStrip_;
  ctlForkRelayClassCombo* cboClass_;
  ForkRelayGridTable* table_;
  QTableView* grdObject_;
};

}  // namespace OrvikForkRelay2
