/*
 * Hosts one of the three views in a pane and maps view types to the names used in stored layouts.
 * The name table is indexed by view type, so its order is tied to the constants in the class.
 * SetView has to run before the root object is passed on, as the pane keeps no copy of it.
 */
#include "forkrelay/views/ctlForkRelayView.h"

#include <QMouseEvent>
#include <array>

#include "forkrelay/views/ctlForkRelayEntryView.h"
#include "forkrelay/views/ctlForkRelayReportView.h"
#include "forkrelay/views/ctlForkRelayResultView.h"

namespace OrvikForkRelay2 {

namespace {

const std::array<QString, 3> kForkRelayViewNames{QStringLiteral("ctlForkRelayEntryView"),
                                                 QStringLiteral("ctlForkRelayResultView"),
                                                 QStringLiteral("ctlForkRelayReportView")};

}  // namespace

ctlForkRelayView::ctlForkRelayView(QWidget* parent) : ctlView(parent) {
  setObjectName(QStringLiteral("ctlForkRelayView"));
}

QString ctlForkRelayView::TypeName(qint32 viewType) {
  return viewType >= 0 && viewType < static_cast<qint32>(kForkRelayViewNames.size())
             ? kForkRelayViewNames[viewType]
             : QString();
}

// The comparison is exact and case-sensitive; an empty name also ends at the entry view.
qint32 ctlForkRelayView::ViewTypeOfName(const QString& typeName) {
  for (qint32 viewType = 0; viewType < static_cast<qint32>(kForkRelayViewNames.size()); ++viewType)
    if (kForkRelayViewNames[viewType] == typeName) return viewType;
  return kEntryView;
}

void ctlForkRelayView::SetView(qint32 viewType) {
  // A second call or an unknown type changes nothing, so after an unknown type the pane stays
  // empty.
  if (View() != nullptr || TypeName(viewType).isEmpty()) return;
  OrvikClientCtrl2::ctlPaneView* view = nullptr;
  switch (viewType) {
    case kEntryView:
      view = new ctlForkRelayEntryView(this);
      break;
    case kResultView:
      view = new ctlForkRelayResultView(this);
      break;
    // Only the report type gets here, since the check above has turned away numbers outside 0 to
    // 2.
    default:
      view = new ctlForkRelayReportView(this);
      break;
  }
  HostView(viewType, view, TypeName(viewType));
}

void ctlForkRelayView::setForkRelaySystemObject(clsForkRelaySystem* system) {
  // With no view hosted both casts give null and the call does nothing.
  if (auto* grid = qobject_cast<ForkRelayClassGridView*>(View())) {
    grid->setForkRelaySystemObject(system);
  } else if (auto* report = qobject_cast<ctlForkRelayReportView*>(View())) {
    report->setForkRelaySystemObject(system);
  }
}

void ctlForkRelayView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) emit TitleClicked();
  ctlView::mousePressEvent(event);
}

}  // namespace OrvikForkRelay2
