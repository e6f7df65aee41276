#pragma once

#include <QMetaObject>
#include <QPointer>

#include "controls/shell/ctlPaneView.h"

namespace OrvikClient2 {
class clsEmitRtrData;
}

namespace OrvikClientCtrl2 {

class ViewGrid;

// The radio recorder sessions of the event in the order they were created:
// name, recorder program and the numbers of start, finish and unattended
// times. Row k is the k-th session, which a double-click opens.
class ctlEmitRtrListView : public ctlPaneView {
  Q_OBJECT

 public:
  explicit ctlEmitRtrListView(QWidget* parent = nullptr);
  ~ctlEmitRtrListView() override;

  Q_INVOKABLE void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);
  void HideTitle();
  ViewGrid* Grid() const { return grid_; }

 private:
  void RefreshControl();
  QString SessionIdOfRow(int row) const;

  QPointer<OrvikClient2::clsEmitRtrData> emitRtrData_;
  QMetaObject::Connection refreshConnection_;
  ViewGrid* grid_;
};

}  // namespace OrvikClientCtrl2
