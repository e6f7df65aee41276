#include <QApplication>

#include "common/basCommonFunctionSettings.h"
#include "lapprograms/export/basTelvaneExport.h"
#include "platform/StandardErrorPrompt.h"

// TelvaneExport LAPFILE DEFINITION OUTFOLDER: no window; only a failure
// shows a message box, or, where no one would see it, a line on standard
// error.
int main(int argc, char* argv[]) {
  const Platform::StandardErrorPromptWhereUnseen prompts;
  QApplication application(argc, argv);
  Common::basCommonFunction::LoadCommonSettings();
  QStringList arguments = QCoreApplication::arguments();
  arguments.removeFirst();
  return TelvaneExport::basTelvaneExport::Main(arguments, QCoreApplication::applicationDirPath());
}
