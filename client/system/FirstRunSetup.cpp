/*
 * Decides at program start whether the set-up has to run, by comparing the stored version and
 * language with the running ones and by looking for the print styles, and runs it in its window if
 * so.
 */
#include "client/system/FirstRunSetup.h"

#include <QString>

#include "client/network/clsConfigData.h"
#include "client/system/ClientSystemWindows.h"
#include "client/system/LocalFolderSettings.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasGeneralFiles.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "common/basCommonFunctionTextForms.h"

namespace OrvikClient2::FirstRunSetup {

bool IsNeeded() {
  // DefaultStyleFolder() creates its folder when that is missing, so finding the folder itself
  // would prove nothing. Only the Print folder below it shows that styles are there.
  const QString printStyles = Common::CbasGeneral::AddPathSeparator(
                                  LocalFolderSettings().DefaultStyleFolder()) +
                              QStringLiteral("Print");
  clsConfigData settings;
  settings.setKeyName(clsClientSystem::kSettingsKey);
  const QString menu = QStringLiteral("MENU");
  // One difference is enough: an update changes the version, while a switch of language leaves the
  // version equal and is caught by the last test.
  return !Common::CbasGeneral::FolderExists(printStyles) ||
         settings.Value(menu, QStringLiteral("VERSION")) !=
             Common::basCommonFunction::GetVersionText() ||
         settings.Value(menu, QStringLiteral("LANGUAGE")) !=
             Common::basCommonFunction::GetLanguage();
}

void PrepareProgramStart() {
  Common::basCommonFunction::LoadCommonSettings();
  Common::basCommonFunction::LoadResourceTexts();
  if (!IsNeeded()) return;
  ClientSystemWindows::Current().RunSetupWindow(Common::basCommonFunction::GetAppBaseFolder());
}

}  // namespace OrvikClient2::FirstRunSetup
