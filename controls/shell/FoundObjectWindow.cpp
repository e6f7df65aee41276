/*
 * Passes a found value through a fixed order of choices: the host's own window, then a list of
 * identities, then a single identity. A list of one goes through the whole order again as a plain
 * string, so the host is asked about the list first and about the identity after it.
 */
#include "controls/shell/FoundObjectWindow.h"

#include <QStringList>
#include <QWidget>

#include "client/system/clsClientSystem.h"
#include "common/basCommonFunctionWindows.h"
#include "controls/shell/frmSearchResult.h"
#include "platform/RuntimeError.h"

namespace OrvikClientCtrl2 {

QObject* ShowFoundObjectWindow(OrvikClient2::clsClientSystem* clientSystem,
                               const QVariant& objectValue) {
  if (!clientSystem) return nullptr;
  if (QObject* hostWindow = clientSystem->CheckInterceptObjectWindow(objectValue))
    return hostWindow;
  if (objectValue.typeId() == QMetaType::QStringList) {
    const QStringList objectIds = objectValue.toStringList();
    // The identity becomes a string variant, which does not enter this branch again, so the
    // recursion ends after one step.
    if (objectIds.size() == 1) return ShowFoundObjectWindow(clientSystem, objectIds.first());
    if (objectIds.isEmpty()) return nullptr;
    auto* window = new frmSearchResult;
    window->DataSet(clientSystem, objectIds);
    Common::basCommonFunction::ShowFormModeless(clientSystem->MainFormObject(), window);
    return window;
  }
  // Reached by a single identity only: competitors in a list of several go to the result window
  // above and do not throw.
  if (objectValue.typeId() == QMetaType::QString &&
      objectValue.toString().startsWith(QLatin1String("RUNNER_")))
    throw Platform::RuntimeError(
        Platform::ErrorCode::InvalidArgument,
        QStringLiteral("The competitor information window (frmRunnerInfo) is not in the control "
                       "library"));
  return nullptr;
}

}  // namespace OrvikClientCtrl2
