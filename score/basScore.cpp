/*
 * Starts the score desk and opens its windows. Main takes the single-instance lock before anything
 * else, then builds and initialises the main window. Most Show functions go through
 * ShowSingleWindow, which looks for an open window of the type among the application's top-level
 * widgets, so no list of windows is kept here. The windows are set to delete themselves on close.
 */
#include "score/basScore.h"

#include <QApplication>

#include "client/system/FirstRunSetup.h"
#include "client/score/clsScoreSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "common/basCommonFunctionWindows.h"
#include "controls/shell/OpenWindowList.h"
#include "platform/SingleInstanceLock.h"
#include "score/frmScoreAutoPrint.h"
#include "score/frmScoreCardList.h"
#include "score/frmScoreCardReader.h"
#include "score/frmScoreClassInfo.h"
#include "score/frmScoreMain.h"
#include "score/frmScoreRecalc.h"

namespace OrvikScore2::basScore {

namespace {

// The open window of that class, if any; a closed one waiting for its
// deletion does not count.
template <class Window>
Window* OpenWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* window = qobject_cast<Window*>(widget); window != nullptr && !window->isHidden())
      return window;
  return nullptr;
}

template <class Window, class Argument>
QWidget* ShowSingleWindow(QWidget* owner, Argument argument) {
  if (Window* open = OpenWindow<Window>()) {
    // The argument is not passed on here: an open window keeps the data it was first given.
    OrvikClientCtrl2::OpenWindowList::BringForward(open);
    return open;
  }
  auto* window = new Window();
  window->setAttribute(Qt::WA_DeleteOnClose);
  // The data goes in before the window is shown, so the window never appears without it.
  window->DataSet(argument);
  Common::basCommonFunction::ShowFormModeless(owner, window);
  return window;
}

}  // namespace

bool TakeSingleInstanceLock() {
  return Platform::TakeSingleInstanceLock(QStringLiteral("OrvikScore2"));
}

QPointer<frmScoreMain> Main(const QStringList& arguments) {
  if (!TakeSingleInstanceLock()) return nullptr;
  OrvikClient2::FirstRunSetup::PrepareProgramStart();
  auto* window = new frmScoreMain(arguments);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->show();
  // Lets the pending paint events run, so the window is on screen before Init does its work.
  QCoreApplication::processEvents();
  window->Init();
  // The returned QPointer turns null once the window is closed and deleted.
  return window;
}

QWidget* ShowScoreCardReaderWindow(OrvikClient2::clsScoreSystem* scoreSystem) {
  return ShowSingleWindow<frmScoreCardReader>(scoreSystem->MainFormObject(), scoreSystem);
}

QWidget* ShowScoreCardListWindow(OrvikClient2::clsScoreSystem* scoreSystem) {
  return ShowSingleWindow<frmScoreCardList>(
      scoreSystem->MainFormObject(),
      qobject_cast<OrvikClient2::clsClientSystem*>(scoreSystem->ClientSystemObject()));
}

QWidget* ShowScoreRecalcWindow(OrvikClient2::clsScoreSystem* scoreSystem) {
  return ShowSingleWindow<frmScoreRecalc>(scoreSystem->MainFormObject(), scoreSystem);
}

QWidget* ShowScoreAutoPrintWindow(OrvikClient2::clsClientSystem* clientSystem) {
  return ShowSingleWindow<frmScoreAutoPrint>(
      clientSystem->MainFormObject(), clientSystem);
}

QWidget* ShowScoreClassInfoWindow(OrvikClient2::clsScoreSystem* scoreSystem,
                                  const QString& classObjectId) {
  // There is no search for an open window here, so rules views of different classes can stand side
  // by side.
  auto* window = new frmScoreClassInfo();
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->DataSet(scoreSystem, classObjectId);
  Common::basCommonFunction::ShowFormModeless(scoreSystem->MainFormObject(), window);
  return window;
}

}  // namespace OrvikScore2::basScore
