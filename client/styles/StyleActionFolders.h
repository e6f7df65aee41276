#pragma once

#include <QString>
#include <QStringList>

#include "platform/StyleSheetTransform.h"

namespace OrvikClient2 {

class clsStyleItem;

// Where a style may write, read, delete and open files: only in places the
// program and the operator give it, never in one the style names itself.
// They are the folder of the style's definition, this process's temporary
// folder ("$temp"), the file the operator chose in the style's dialog and,
// for a style that came with the program, the documents folder its file
// exports write to. A path is taken only when its real path (every link
// followed, a dangling one too) is that chosen file or lies strictly inside
// one of the folders, so a style can never reach anything else, nor a whole
// folder tree by an empty or root path. Its style sheets also read in the
// folder they are found in (for a delivered style that a user's file
// overrides, the program's own).
class StyleActionFolders {
 public:
  explicit StyleActionFolders(const clsStyleItem& style);

  // The path (separators of either kind; a wildcard pattern in the last part
  // allowed) as the system reaches it (Common::RealPath): the path to write
  // or read. Platform::RuntimeError when it is empty, or, naming the style
  // and the path as given, when it lies outside.
  QString Confine(const QString& path) const;
  // The files matching the last part of the confined pattern (wildcards
  // allowed), as they lie in its folder. The real path of each must be
  // admitted too: the error of the first one outside comes before any file
  // is given, so an action refused changes nothing.
  QStringList ConfineMatches(const QString& pattern) const;
  // The folder an export writes into, as Confine gives it: it may also be
  // one of the folders itself, or the folder of the chosen file.
  QString ConfineFolder(const QString& path) const;
  // The check of every file the style's style sheet transforms read: the
  // sheet, what it imports or includes, the documents of document(). A file
  // outside is refused with the message of Confine.
  Platform::StyleSheetTransform::ReadCheck SheetReads() const;

  // The action text split at spaces outside double quotes, the quotes
  // removed and each part trimmed; empty parts are kept.
  static QStringList SplitArguments(const QString& text);
  // The path with "." or ".." at its start resolved against `folder`.
  static QString ResolveRelative(const QString& path, const QString& folder);

 private:
  // The real path of a path an action names; Platform::RuntimeError when
  // it names none.
  static QString RealPathOf(const QString& path);
  bool Admits(const QString& realPath) const;
  // The message naming the style and the path.
  QString RefusalText(const QString& path) const;

  QString styleName_;
  QString sheetFolder_;
  QStringList folders_;
  QString chosenFile_;
};

}  // namespace OrvikClient2
