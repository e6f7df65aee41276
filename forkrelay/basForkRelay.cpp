/*
 * Starts the viewer as a single instance and opens its windows. Main takes the lock, prepares the
 * start, shows the main window and then initialises it. The two Show functions make their windows
 * by class name through OpenWindowList, hand them the system object and show them modeless over
 * the main form. A team window is made anew at each call, while an open auto-print window is used
 * again.
 */
#include "forkrelay/basForkRelay.h"

#include <QCoreApplication>
#include <QLocale>

#include "client/system/FirstRunSetup.h"
#include "common/CbasGeneralText.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "common/basCommonFunctionWindows.h"
#include "controls/shell/OpenWindowList.h"
#include "forkrelay/clsForkRelaySystem.h"
#include "forkrelay/frmForkRelayMain.h"
#include "forkrelay/windows/frmForkRelayStageAutoPrint.h"
#include "forkrelay/windows/frmForkRelayTeamInfo.h"
#include "platform/SingleInstanceLock.h"

namespace OrvikForkRelay2::basForkRelay {

bool TakeSingleInstanceLock() {
  return Platform::TakeSingleInstanceLock(QStringLiteral("OrvikForkRelay2"));
}

QPointer<frmForkRelayMain> Main(const QStringList& arguments) {
  if (!TakeSingleInstanceLock()) return nullptr;
  OrvikClient2::FirstRunSetup::PrepareProgramStart();
  auto* window = new frmForkRelayMain(arguments);
  // The window deletes itself on closing, which is why the caller gets a QPointer: it turns null
  // then instead of dangling.
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->show();
  // Lets the shown window handle its pending events, painting among them, before Init begins.
  QCoreApplication::processEvents();
  window->Init();
  return window;
}

QString FormatStageOrdinal(int stageIndex) {
  if (QLocale().language() == QLocale::Japanese)
    return QString(QChar(0x7B2C)) + QString::number(stageIndex) + QString(QChar(0x533A)) +
           QString(QChar(0x9593));
  return Common::CbasGeneral::ToOrdinalText(stageIndex, QString());
}

frmForkRelayTeamInfo* ShowForkRelayTeamInfo(clsForkRelaySystem* system, const QString& objectId) {
  if (system == nullptr || !objectId.startsWith(QStringLiteral("FORK_RELAY_TEAM_"))) return nullptr;
  // Made by name, so that windows of one team cascade from the last one.
  auto* window = qobject_cast<frmForkRelayTeamInfo*>(
      OrvikClientCtrl2::OpenWindowList::Create(QStringLiteral("frmForkRelayTeamInfo")));
  // The cast gives null both when no window was made and when the name led to another type.
  if (window == nullptr) return nullptr;
  window->DataSet(system, objectId);
  Common::basCommonFunction::ShowFormModeless(system->MainFormObject(), window);
  return window;
}

frmForkRelayStageAutoPrint* ShowStageAutoPrintWindow(clsForkRelaySystem* system) {
  using OrvikClientCtrl2::OpenWindowList;
  const QString className = QStringLiteral("frmForkRelayStageAutoPrint");
  if (QWidget* open = OpenWindowList::First(className)) {
    OpenWindowList::BringForward(open);
    return qobject_cast<frmForkRelayStageAutoPrint*>(open);
  }
  auto* window = qobject_cast<frmForkRelayStageAutoPrint*>(OpenWindowList::Create(className));
  if (window == nullptr) return nullptr;
  window->DataSet(system);
  // Without a system the window is still shown, with no owner.
  Common::basCommonFunction::ShowFormModeless(system != nullptr ? system->MainFormObject() : nullptr,
                                              window);
  return window;
}

}  // namespace OrvikForkRelay2::basForkRelay
