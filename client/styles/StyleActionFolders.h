#pragma once

#include <QString>
#include <QStringList>

namespace OrvikClient2 {

class clsStyleItem;

// The folders the file actions of a style may change: the style's own
// folder, its export folder, the folder of the file it last exported and
// the application temp folder. A path is taken only when it lies strictly
// inside one of them (links followed), so an action can never delete or
// overwrite anything else, nor a whole folder tree by an empty or root path.
class StyleActionFolders {
 public:
  explicit StyleActionFolders(const clsStyleItem& style);

  // The path (separators of either kind; a wildcard pattern in the last part
  // allowed) made absolute and clean. Platform::RuntimeError when it is
  // empty or lies outside the folders.
  QString Confine(const QString& path) const;

  // The action text split at spaces outside double quotes, the quotes
  // removed and each part trimmed; empty parts are kept.
  static QStringList SplitArguments(const QString& text);
  // The path with "." or ".." at its start resolved against `folder`.
  static QString ResolveRelative(const QString& path, const QString& folder);

 private:
  QStringList roots_;
};

}  // namespace OrvikClient2
