#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QStringList>

#include "controls/shell/ModelGrid.h"
#include "controls/shell/ctlPaneView.h"

namespace OrvikClient2 {
class clsClientSystem;
class clsMainData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class ModelGridTable;
class NameChoiceWatch;

// A pane view that lists the runners of what its tool bar chooses (a class,
// a course) in a model grid under the bar. The grid's layout may change with
// the choice; one of its columns shows the start number as "(000)", from
// which a click reports the row's runner and a double-click opens the
// runner's window. A change of the name display settings is gathered and
// rebuilds the list once, at the personal data's next refresh.
class RunnerListView : public ctlPaneView {
  Q_OBJECT

 public:
  ~RunnerListView() override;

  // The title band goes for good; the bar and the grid move up.
  void HideTitle();

  ModelGrid* Grid() const { return grid_; }
  const ModelGridTable& Table() const { return *table_; }
  // The grid column that shows the start number.
  int StartNumberColumn() const { return startNumberColumn_; }

 protected:
  using Column = ModelGrid::Column;
  RunnerListView(const QString& captionKey, QWidget* parent);

  // The band under the title that holds the view's choices.
  QWidget* ToolBar() const { return toolBar_; }
  // Once the tool bar is filled: its height follows its combos', and the
  // grid takes the rest of the view.
  void SetToolBarHeight(int comboHeight);
  // Header and one empty row in the columns given.
  void SetLayout(const QList<Column>& columns, int startNumberColumn);
  // Drops the bindings of an earlier client system and binds to this one's
  // main and personal data; the subclass then hands it to its combos.
  void BindClientSystem(OrvikClient2::clsClientSystem* clientSystem);
  OrvikClient2::clsClientSystem* ClientSystem() const;
  OrvikClient2::clsMainData* MainData() const;
  // A binding dropped with the client system.
  void KeepConnection(const QMetaObject::Connection& connection) { connections_ << connection; }
  // Rebuilds the list from what the tool bar chooses.
  virtual void Refresh() = 0;
  // Writes the rows `rows` gives into the grid, which is hidden meanwhile
  // (`rows` may set another layout); no rows leave one empty row.
  void FillGrid(const std::function<QList<QStringList>()>& rows);
  // Places the controls inside the tool bar, which the view has placed.
  virtual void PlaceToolBar() = 0;
  // Runs a handler of an outside event; what fails in it is logged.
  void RunGuarded(const std::function<void()>& handler) const;
  // The object a data row (from 1) stands for, which a click reports: the
  // runner its start-number cell names. The same, only for an object the
  // event holds, which a double-click opens.
  virtual QString ObjectOfRow(int row) const;
  virtual QString ExistingObjectOfRow(int row) const;

  void resizeEvent(QResizeEvent* event) override;

 private:
  void PlaceBar();

  QWidget* toolBar_;
  int comboHeight_ = 0;
  ModelGridTable* table_;
  ModelGrid* grid_;
  int startNumberColumn_ = 0;
  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsMainData> mainData_;
  NameChoiceWatch* nameChoices_;
  QList<QMetaObject::Connection> connections_;
};

}  // namespace OrvikClientCtrl2
