#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QStringList>

#include "controls/shell/PaneToolStrip.h"
#include "controls/shell/ctlPaneView.h"

class QLabel;

namespace OrvikClient2 {
class clsInterTimeList;
class clsMainData;
class clsResultList;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class ModelGrid;
class ModelGridTable;
class NameChoiceWatch;
class ctlClassCombo;
class ctlInterPointCombo;

// The times of one class at one intermediate point, or its results at the
// finish, as a pane view: rank, time, start number, name and club in the
// order of the list. The class combo chooses the class and drives the point
// combo after every batch of the main data; the point combo's click fills
// the grid. A change of the name choices refills it at the personal data's
// next refresh. A click reports the runner whose start number the row
// shows, a double-click opens its window.
class ctlInterListView : public ctlPaneView {
  Q_OBJECT

 public:
  explicit ctlInterListView(QWidget* parent = nullptr);
  ~ctlInterListView() override;

  Q_INVOKABLE void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);
  // The title band goes for good; the tool row moves to the top.
  void HideTitle();

  ctlClassCombo* ClassCombo() const { return cboClass_; }
  ctlInterPointCombo* PointCombo() const { return cboPoint_; }
  ModelGrid* Grid() const { return grid_; }
  const ModelGridTable& Table() const { return *table_; }

  // The rows the view shows for a point's list, or for a class's result
  // list at the finish; none for neither.
  static QList<QStringList> Rows(const OrvikClient2::clsInterTimeList* interTimeList,
                                 const OrvikClient2::clsResultList* resultList);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Fill();
  void LayoutToolRow();
  QString RunnerOfRow(int row) const;
  QString ExistingRunnerOfRow(int row) const;

  QPointer<OrvikClient2::clsMainData> mainData_;
  PaneToolStrip toolStrip_;
  ctlClassCombo* cboClass_;
  ctlInterPointCombo* cboPoint_;
  ModelGridTable* table_;
  ModelGrid* grid_;
  NameChoiceWatch* nameChoices_;
};

}  // namespace OrvikClientCtrl2
