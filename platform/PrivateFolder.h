#pragma once

#include <QDateTime>
#include <QString>

// Folders of the current user alone inside a folder that every user shares
// (the temporary folder), and entries looked at without following links.
namespace Platform::PrivateFolder {

// Makes `path` a folder that only the current user can enter (mode 0700),
// creating it and its parents when missing. False, with nothing changed, when
// the name is a symbolic link or no folder, or the folder belongs to another
// user: whoever planted it could read or redirect what is put there.
bool Ensure(const QString& path);

// When the entry itself was last changed: for a symbolic link the link's own
// time, never its target's. Invalid when there is no such entry.
QDateTime OwnLastModified(const QString& path);

}  // namespace Platform::PrivateFolder
