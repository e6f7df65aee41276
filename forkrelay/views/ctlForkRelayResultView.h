#pragma once

#include <QPointer>

#include "controls/shell/PaneToolStrip.h"
#include "controls/shell/ctlPaneView.h"

class QTableView;

namespace OrvikForkRelay2 {

class ForkRelayGridTable;
class clsForkRelayClassData;
class clsForkRelayData;
class clsForkRelayTeamData;
class clsForkRelaySystem;
class ctlForkRelayClassCombo;

// The results of one forked-relay class: a block of rows per team in result
// order (the team row with its rank, number and name and its time and rank
// after each stage, then one member a row under each stage with the finish
// result and rank, the result and the memo under the name, a thin
// separator), the class chosen in the combo of the tool strip. It refills
// with every click of the combo, so it follows every refresh of the data.
class ctlForkRelayResultView : public OrvikClientCtrl2::ctlPaneView {
  Q_OBJECT

 public:
  explicit ctlForkRelayResultView(QWidget* parent = nullptr);
  ~ctlForkRelayResultView() override;

  void setForkRelaySystemObject(clsForkRelaySystem* system);
  void HideTitle();

  ctlForkRelayClassCombo* ClassCombo() const { return cboClass_; }
  QTableView* Grid() const { return grdObject_; }
  const ForkRelayGridTable& Table() const { return *table_; }
  // The rows of one team's block for the class.
  static int BlockRows(const clsForkRelayClassData& classData);
  // The team a grid row stands for: any row of its block; none for the
  // heading row or without a class.
  QString TeamOfRow(int row) const;
  // Opens the team of the current row, as a double click does.
  void OpenCurrentTeam();
  // Fills for the class; none shows the headings over one empty row.
  void Fill(clsForkRelayClassData* classData);

 signals:
  // A fill ran; the tests count them.
  void Filled();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void LayoutToolStrip();
  void WriteTeam(int firstRow, int blockRows, const clsForkRelayTeamData& team);

  QPointer<clsForkRelaySystem> system_;
  QPointer<clsForkRelayData> data_;
  OrvikClientCtrl2::PaneToolStrip toolStrip_;
  ctlForkRelayClassCombo* cboClass_;
  ForkRelayGridTable* table_;
  QTableView* grdObject_;
};

}  // namespace OrvikForkRelay2
