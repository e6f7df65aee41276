#pragma once

#include "controls/resultviews/RunnerListView.h"

class QLabel;

namespace OrvikClientCtrl2 {

class ctlClassCombo;

// The live start list of one class, chosen on the tool bar: its runners in
// start order with start number, start time, name, club, course and the
// result so far. It follows every refresh of the main data through its
// combo, and the name display settings.
class ctlStartListView : public RunnerListView {
  Q_OBJECT

 public:
  explicit ctlStartListView(QWidget* parent = nullptr);

  Q_INVOKABLE void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);

  ctlClassCombo* ClassCombo() const { return cboClass_; }

 protected:
  void Refresh() override;
  void PlaceToolBar() override;

 private:
  QList<QStringList> Rows() const;

  QLabel* lblClass_;
  ctlClassCombo* cboClass_;
};

}  // namespace OrvikClientCtrl2
