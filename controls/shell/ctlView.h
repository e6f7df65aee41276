#pragma once

#include <QFrame>
#include <QPointer>
#include <QString>

#include "controls/shell/ctlPaneView.h"

namespace OrvikClient2 {
class clsClientSystem;
class clsNetworkSystem;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// The host of one pane view: asked once for a view type, it makes that
// view through the control factory, fills itself with it, passes the pane's
// calls on and raises the view's title, close and object reports as its own
// signals (it is the view's listener). The view is kept for the host's
// life; a second SetView changes nothing. A view reaches the host's calls
// by name: its setClientSystemObject or setNetworkSystemObject, and where it
// has them DataSet and setViewIndex, are Q_INVOKABLE.
class ctlView : public QFrame, public PaneViewListener {
  Q_OBJECT

 public:
  explicit ctlView(QWidget* parent = nullptr);

  // Makes the view of `viewType` (an OrvikViewType) unless one is hosted
  // already. False, with `error` saying why, when no view could be made
  // (a type outside the enumeration or one whose view is not built); the
  // type is kept either way.
  bool SetView(qint32 viewType, QString* error = nullptr);
  // Passed to the view when it takes that system; dropped otherwise.
  void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);
  void setNetworkSystemObject(OrvikClient2::clsNetworkSystem* networkSystem);
  void InitBySmartView();
  void SetClosable(qint32& positionFlag, QObject*& nearControl);
  // The view's title; empty while no view is hosted.
  QString Caption() const;
  qint32 ViewType() const { return viewType_; }
  // The class name of the hosted view, such as "ctlRunnerLapView"; empty
  // while no view is hosted.
  QString ControlTypeName() const;
  // Only the split graph takes a runner; any other view fails
  // (MemberNotSupported) back to the caller.
  void DataSet(QString& runnerObjectId);
  int ViewIndex() const { return viewIndex_; }
  // Kept; the report view alone is told.
  void setViewIndex(int viewIndex);
  QWidget* View() const { return view_; }

 signals:
  // The hosted view's reports, which reach the host as its listener.
  void TitleClicked() override;
  void CloseClicked(qint32& positionFlag, QObject*& nearControl) override;
  void ObjectClicked(const QString& objectId) override;

 protected:
  // Takes `view`, made for `viewType`, as the hosted view under its class
  // name `typeName`: it fills the host, which becomes its listener.
  void HostView(qint32 viewType, ctlPaneView* view, const QString& typeName);

  void resizeEvent(QResizeEvent* event) override;

 private:
  qint32 viewType_ = 0;
  QString typeName_;
  int viewIndex_ = 0;
  QPointer<ctlPaneView> view_;
};

}  // namespace OrvikClientCtrl2
