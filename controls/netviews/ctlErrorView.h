#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>

#include "controls/shell/ctlPaneView.h"

namespace OrvikClient2 {
class clsNetworkData;
class clsNetworkSystem;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class ViewGrid;

// The network errors of this node since the process started, newest first:
// time, socket, computer and description. Refilled on every new error; a
// click shows the whole description of a row as the grid's tooltip.
class ctlErrorView : public ctlPaneView {
  Q_OBJECT

 public:
  explicit ctlErrorView(QWidget* parent = nullptr);
  ~ctlErrorView() override;

  // Errors before the binding show with the next refill.
  Q_INVOKABLE void setNetworkSystemObject(OrvikClient2::clsNetworkSystem* networkSystem);
  ViewGrid* Grid() const { return grid_; }

 private:
  void Refill();
  void OnGridClicked(int row);

  QPointer<OrvikClient2::clsNetworkData> networkData_;
  QList<QMetaObject::Connection> connections_;
  ViewGrid* grid_;
};

}  // namespace OrvikClientCtrl2
