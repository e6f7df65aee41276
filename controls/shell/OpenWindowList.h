#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "common/basCommonFunctionWindows.h"

class QWidget;

namespace OrvikClientCtrl2 {

// The windows of the control library that its openers made, in the order
// they were made, each under the class name it was made by. A window leaves
// the list when it closes or ends; a minimised window stays. The openers
// find "the open window of a class" here, whichever host or control asked
// for it.
class OpenWindowList {
 public:
  // A new window of the class, made by the control factory without owner and
  // listed; fails (CannotCreateObject) naming the window when the library has
  // none of that name.
  static QWidget* Create(const QString& className);
  // For a window the program holds once: an open one of the class, whoever
  // opened it, is brought forward and nullptr given back; else Create.
  static QWidget* CreateUnlessOpen(const QString& className);
  // The first listed window of the class that `accept` takes (every one when
  // it is empty); nullptr when there is none.
  static QWidget* First(const QString& className, const std::function<bool(QWidget*)>& accept = {});
  // Every listed window of the class, oldest first.
  static QList<QWidget*> Windows(const QString& className);
  // Gives the window the focus and restores it when minimised.
  static void BringForward(QWidget* window);
  // Places a new window of the class 300 twips right of and below the open
  // one whose top lies lowest (tops above the screen's edge not counted), so
  // that repeated windows cascade; else centred across the screen with its
  // top `raiseWhenFirst` twips above the vertical centre (the card windows
  // stand a little high; information windows are centred, 0).
  static void PlaceCascaded(QWidget* window, const QString& className, int raiseWhenFirst = 300);
  // For an information window shown once per object: an older window of
  // the class that shows the same ObjectId() gives way, then the window
  // cascades among the others as an information window.
  template <class Window>
  static void PlaceInsteadOfSameObject(Window* window, const QString& className) {
    for (QWidget* listed : Windows(className)) {
      auto* other = qobject_cast<Window*>(listed);
      if (other != nullptr && other != window && other->ObjectId() == window->ObjectId())
        Common::basCommonFunction::SafeUnload(other);
    }
    PlaceCascaded(window, className, 0);
  }
};

}  // namespace OrvikClientCtrl2
