/*
 * Passes a folder path to QDesktopServices as a file URL and returns its answer.
 */
#include "eventmanager/startup/FolderOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace OrvikEventManager2 {

bool OpenFolderInFileBrowser(const QString& folder) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

}  // namespace OrvikEventManager2
