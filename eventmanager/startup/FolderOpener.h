#pragma once

#include <QString>

namespace OrvikEventManager2 {

// Shows a folder in the desktop's file browser. The path goes to the desktop
// services as a local-file address, never through a shell, so no character
// of a folder name can run anything. False when nothing could be opened.
bool OpenFolderInFileBrowser(const QString& folder);

}  // namespace OrvikEventManager2
