#pragma once

#include <QString>

// Names of files inside an event's data folder. The folder may come from a
// system whose file names ignore letter case, so existing entries are found
// without regard to case; new files get the name exactly as given.
namespace OrvikClient2::DataFolderFiles {

// True for one plain file name: not empty, no separator of either kind, no
// drive or stream colon, no control character, and not "." or "..". File
// names written into the shared options by any node must pass this before
// they are joined to the folder.
bool IsPlainFileName(const QString& name);

// The path of `name` inside `folder`: the existing entry whose name matches
// without regard to case, else `name` as given. Empty when `name` is not a
// plain file name or the path would not lie directly inside the folder.
QString ResolvePath(const QString& folder, const QString& name);

}  // namespace OrvikClient2::DataFolderFiles
