/*
 * Shows the preview window modally and reads the user's decision from the list of answers it was
 * handed. An exception or a window that cannot be made ends the call before the flag is touched.
 */
#include "controls/print/PrintPreviewHandshake.h"

#include <QStringList>
#include <exception>

#include "controls/print/frmPrintPreview.h"
#include "controls/shell/ControlFactory.h"
#include "platform/ModalDialogs.h"

namespace OrvikClientCtrl2::PrintPreviewHandshake {

void Answer(QWidget* host, OrvikClient2::clsClientSystem* clientSystem,
            const std::shared_ptr<OrvikClient2::clsPrintBook>& book, const QString& deviceName,
            int32_t paperSize, int32_t copyCount, bool& executePrint) {
  // The window is given this list's address, so the list is declared first and outlives it.
  QStringList answers;
  try {
    const std::unique_ptr<frmPrintPreview> window(qobject_cast<frmPrintPreview*>(
        ControlFactory::Create(ControlFactory::ProgramName(QStringLiteral("frmPrintPreview")), host)));
    if (!window) return;
    window->DataSet(clientSystem, book, deviceName, paperSize, copyCount, &answers);
    Platform::ModalDialogs::Show(*window);
  } catch (const std::exception&) {
    return;
  }
  // Any entry at all means print; the flag is raised here but never lowered.
  if (!answers.isEmpty()) executePrint = true;
}

}  // namespace OrvikClientCtrl2::PrintPreviewHandshake
