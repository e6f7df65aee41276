#pragma once

#include <QString>
#include <QStringList>

namespace OrvikEventManager2 {

// What a folder chooser's drop-down list offers: the entries' texts, the
// folder each stands for, and the entry to select (-1: none).
struct EventFolderListContent {
  QStringList texts;
  QStringList folders;
  int selected = -1;
};

// The rules by which the folder choosers list event folders, kept apart from
// the controls so the lists can be checked and timed without a window.
namespace EventFolderList {

// The names of the subfolders of `parentFolder` that hold `requiredFileName`,
// in ascending order. "." and ".." are never among them: they would offer the
// searched folder or the one above it as a folder of its own.
QStringList EventFolderNames(const QString& parentFolder, const QString& requiredFileName);

// The folder above `folder`, with a trailing separator.
QString ParentFolder(const QString& folder);
// The name an entry shows for `folder`: its last part.
QString EntryText(const QString& folder);
// A list of one entry: `folder` alone, selected.
EventFolderListContent OneFolder(const QString& folder);

// The event folders under `parentFolder` (a trailing separator), the one equal
// to `currentFolder` selected (else the first). With `extraEntries`, the
// default data folder's entry (`defaultFolderText`) when `defaultFolder` is
// another folder that exists, and always last the another-folder entry
// (`anotherFolderText`), whose folder is the parent folder and that text.
EventFolderListContent BuildList(const QString& parentFolder, const QString& currentFolder,
                                 const QString& requiredFileName, bool extraEntries,
                                 const QString& defaultFolder = QString(),
                                 const QString& defaultFolderText = QString(),
                                 const QString& anotherFolderText = QString());

}  // namespace EventFolderList

}  // namespace OrvikEventManager2
