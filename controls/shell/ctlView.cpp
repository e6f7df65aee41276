/*
 * Hosts one pane view, created by type through the control factory, and forwards calls to it.
 * SetView or HostView has to come first: forwarded calls made while no view is hosted are dropped
 * and not repeated later. The stored view type then decides which system object and which optional
 * calls reach the view.
 */
#include "controls/shell/ctlView.h"

#include "client/network/clsNetworkSystem.h"
#include "client/system/clsClientSystem.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/OrvikViewType.h"
#include "controls/shell/WidgetColors.h"
#include "controls/shell/WindowMember.h"

namespace OrvikClientCtrl2 {

ctlView::ctlView(QWidget* parent) : QFrame(parent) {
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  SetWidgetColor(this, QPalette::Window, QColor(224, 224, 224));
}

bool ctlView::SetView(qint32 viewType, QString* error) {
  // Returning before the type is stored keeps viewType_ matched to the hosted view, even when
  // another type is asked for.
  if (view_ != nullptr) return true;
  viewType_ = viewType;
  const QString className = ViewClassName(viewType);
  if (className.isEmpty()) {
    if (error) *error = QStringLiteral("There is no view of type %1").arg(viewType);
    return false;
  }
  QWidget* control = ControlFactory::Create(ControlFactory::ProgramName(className), this, error);
  if (control == nullptr) return false;
  auto* view = qobject_cast<ctlPaneView*>(control);
  if (view == nullptr) {
    // The control was created with this host as parent, so without the delete it would stay behind
    // as a stray child.
    delete control;
    if (error) *error = QStringLiteral("The control %1 is no pane view").arg(className);
    return false;
  }
  HostView(viewType, view, className);
  return true;
}

void ctlView::HostView(qint32 viewType, ctlPaneView* view, const QString& typeName) {
  viewType_ = viewType;
  typeName_ = typeName;
  view_ = view;
  view_->setObjectName(typeName + QLatin1Char('1'));
  setFrameShape(QFrame::NoFrame);
  // resizeEvent only follows later size changes, so the view must be fitted here to the size the
  // host already has.
  view_->setGeometry(rect());
  view_->show();
  view_->setEventListenerObject(this);
}

void ctlView::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  // This test and the one in setNetworkSystemObject are opposites, so a hosted view receives
  // exactly one of the two systems and a caller may offer both.
  if (view_ == nullptr || ViewTakesNetworkSystem(viewType_)) return;
  WindowMember::Call(view_, ControlTypeName(), QStringLiteral("setClientSystemObject"),
                     {QVariant::fromValue(clientSystem)});
}

void ctlView::setNetworkSystemObject(OrvikClient2::clsNetworkSystem* networkSystem) {
  if (view_ == nullptr || !ViewTakesNetworkSystem(viewType_)) return;
  WindowMember::Call(view_, ControlTypeName(), QStringLiteral("setNetworkSystemObject"),
                     {QVariant::fromValue(networkSystem)});
}

void ctlView::InitBySmartView() {
  if (view_ != nullptr) view_->InitBySmartView();
}

void ctlView::SetClosable(qint32& positionFlag, QObject*& nearControl) {
  if (view_ != nullptr) view_->SetClosable(positionFlag, nearControl);
}

QString ctlView::Caption() const {
  return view_ != nullptr ? view_->Caption() : QString();
}

QString ctlView::ControlTypeName() const {
  // The guarded pointer clears itself if the view is destroyed while typeName_ stays, so the
  // pointer decides whether there is a name.
  return view_ != nullptr ? typeName_ : QString();
}

void ctlView::DataSet(QString& runnerObjectId) {
  if (view_ != nullptr)
    WindowMember::Call(view_, ControlTypeName(), QStringLiteral("DataSet"), {runnerObjectId});
}

void ctlView::setViewIndex(int viewIndex) {
  // The index is stored even without a view, but HostView does not pass it on; a report view
  // learns it only from a call made after hosting.
  viewIndex_ = viewIndex;
  if (view_ != nullptr && viewType_ == ovtReportView)
    WindowMember::Call(view_, ControlTypeName(), QStringLiteral("setViewIndex"), {viewIndex});
}

void ctlView::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  if (view_ != nullptr) view_->setGeometry(rect());
}

ORVIK_REGISTER_CONTROL(ctlView)

}  // namespace OrvikClientCtrl2
