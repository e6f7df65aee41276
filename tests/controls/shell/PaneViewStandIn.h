#pragma once

#include <QStringList>
#include <initializer_list>

#include "controls/shell/ControlFactory.h"
#include "controls/shell/ctlPaneView.h"

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikClientCtrl2 {

// A TEST pane view that stands in for a view of the library not built yet:
// it offers the members a view host passes on by name and writes each call
// down ("DataSet RUNNER_7").
class PaneViewStandIn : public ctlPaneView {
  Q_OBJECT

 public:
  explicit PaneViewStandIn(QWidget* parent = nullptr)
      : ctlPaneView(QStringLiteral("RES_CONTROL_FINISH"), 600, parent) {}

  // Registers the stand-in under each class name the library has no view of
  // yet; a real view keeps its name.
  static void RegisterFor(std::initializer_list<const char*> classNames) {
    for (const char* className : classNames)
      if (!ControlFactory::IsRegistered(ControlFactory::ProgramName(QLatin1String(className))))
        ControlFactory::Register(QLatin1String(className),
                                 [](QWidget* parent) { return new PaneViewStandIn(parent); });
  }

  Q_INVOKABLE void setClientSystemObject(OrvikClient2::clsClientSystem*) {
    calls << QStringLiteral("setClientSystemObject");
  }
  Q_INVOKABLE void DataSet(const QString& runnerObjectId) {
    calls << QStringLiteral("DataSet ") + runnerObjectId;
  }
  Q_INVOKABLE void setViewIndex(int viewIndex) {
    calls << QStringLiteral("setViewIndex %1").arg(viewIndex);
  }

  QStringList calls;
};

}  // namespace OrvikClientCtrl2
