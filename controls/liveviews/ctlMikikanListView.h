#pragma once

#include "controls/liveviews/MainDataGridView.h"

namespace OrvikClientCtrl2 {

// The runners not yet returned as a pane view: every runner who started and
// has not finished, with start number, class, start time, name, club and
// age, in the order of the runner table. A click reports the runner of the
// row, a double-click opens the runner's window. The not-yet-returned window
// shows it without its title.
class ctlMikikanListView : public MainDataGridView {
  Q_OBJECT

 public:
  explicit ctlMikikanListView(QWidget* parent = nullptr);

  // The title band goes for good; the grid covers the whole view.
  void HideTitle();

 protected:
  QList<QStringList> Rows(const OrvikClient2::clsMainData& mainData) const override;

 private:
  QString RunnerOfRow(int row) const;
  QString ExistingRunnerOfRow(int row) const;
};

}  // namespace OrvikClientCtrl2
