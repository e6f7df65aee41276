#pragma once

#include <QWidget>
#include <memory>

#include "controls/edit/DeskWindowTestSupport.h"
#include "controls/shell/ControlFactory.h"

namespace OrvikClientCtrl2 {

// A window made by the control factory, shown on its own and bound to the
// client system of `offline`, a program that never connected.
template <typename Window>
std::unique_ptr<Window> ShowOfflineWindow(NetViewsTest::Program& offline, QWidget* owner) {
  std::unique_ptr<Window> window(qobject_cast<Window*>(ControlFactory::Create(
      QStringLiteral("OrvikControl2.") + DeskWindowTest::WindowName<Window>(), owner)));
  if (!window) return nullptr;
  window->setAttribute(Qt::WA_DeleteOnClose, false);
  window->setWindowFlag(Qt::Window);
  window->DataSet(&offline.clientSystem);
  window->show();
  return window;
}

}  // namespace OrvikClientCtrl2
