/*
 * Brings a path to its real form first and only then compares it with a few roots, which were
 * resolved the same way when the object was built. The Confine methods throw on a refusal, while
 * the check from SheetReads returns the refusal text, empty meaning admitted. Splitting arguments
 * and resolving relative paths check nothing, so their results still have to pass a Confine
 * method.
 */
#include "client/styles/StyleActionFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

#include "client/base/clsStyleItem.h"
#include "common/CbasGeneralFiles.h"
#include "common/CbasGeneralText.h"
#include "common/RealPath.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "platform/RuntimeError.h"
#include "platform/SpecialFolders.h"

namespace OrvikClient2 {

namespace {

namespace gen = Common::CbasGeneral;

// The path the system reaches through it, every link resolved before a
// ".." after it applies; empty for a loop of links.
QString RealPath(const QString& path) {
  return Common::RealPath::Resolved(path);
}

// The real path of a folder that may hold what a style reaches; empty for
// none and for the root of the file system.
QString RootOf(const QString& folder) {
  if (folder.trimmed().isEmpty()) return QString();
  const QString root = RealPath(folder);
  // Empty stands for no folder, and the code below takes it so. If "/" were kept, ConfineFolder
  // would accept the root of the file system itself.
  return root == QLatin1String("/") ? QString() : root;
}

// The separator is added before comparing: for the root "/data/style" the path "/data/style/a.xml"
// passes, but "/data/style2/a.xml" and the folder itself do not.
bool StrictlyInside(const QString& realPath, const QString& root) {
  return !root.isEmpty() && realPath.startsWith(root + QLatin1Char('/')) &&
         realPath.size() > root.size() + 1;
}

}  // namespace

StyleActionFolders::StyleActionFolders(const clsStyleItem& style)
    : styleName_(style.ShownName()),
      sheetFolder_(RootOf(gen::GetFolderPart(style.DefinitionFileName))) {
  // Two definition paths are in play: the folder of DefinitionFileRead is open to all actions,
  // that of DefinitionFileName, kept apart as sheetFolder_, just to SheetReads.
  QStringList folders{gen::GetFolderPart(style.DefinitionFileRead()),
                      Common::basCommonFunction::GetProcessTempFolder()};
  if (style.CameWithProgram()) folders << Platform::SpecialFolders::Documents();
  for (const QString& folder : folders) {
    const QString root = RootOf(folder);
    if (!root.isEmpty() && !folders_.contains(root)) folders_ << root;
  }
  if (!style.DefaultFolder.trimmed().isEmpty() && !style.DefaultFileName.trimmed().isEmpty())
    chosenFile_ = RealPath(gen::AddPathSeparator(style.DefaultFolder) + style.DefaultFileName);
}

bool StyleActionFolders::Admits(const QString& realPath) const {
  // Has to come first: chosenFile_ is empty when no file was chosen, and an empty path would then
  // equal it.
  if (realPath.isEmpty()) return false;
  if (realPath == chosenFile_) return true;
  return std::any_of(folders_.cbegin(), folders_.cend(),
                     [&realPath](const QString& root) { return StrictlyInside(realPath, root); });
}

QString StyleActionFolders::RefusalText(const QString& path) const {
  // The path as the style gave it, its ".." parts kept: a cleaned one may
  // read as inside. Only the separators its parts were joined with are tidied.
  static const QRegularExpression repeatedSeparators(QStringLiteral("/{2,}"));
  QString given = gen::ToPlatformSeparators(path);
  given.replace(repeatedSeparators, QStringLiteral("/"));
  return Common::basCommonFunction::FormatResourceText(
      QStringLiteral("RES_CLIENT_STYLE_PATH_REFUSED"), styleName_, given);
}

QString StyleActionFolders::RealPathOf(const QString& path) {
  if (path.trimmed().isEmpty())
    throw Platform::RuntimeError(Platform::ErrorCode::InvalidArgument,
                                 QStringLiteral("An action names no path"));
  return RealPath(path);
}

QString StyleActionFolders::Confine(const QString& path) const {
  const QString real = RealPathOf(path);
  if (Admits(real)) return real;
  throw Platform::RuntimeError(Platform::ErrorCode::FileError, RefusalText(path));
}

QString StyleActionFolders::ConfineFolder(const QString& path) const {
  const QString real = RealPathOf(path);
  // With "/out/list.html" chosen, "/out" is accepted here as a folder, while Admits does not take
  // "/out/other.html" on that ground.
  const bool chosenFolder = !chosenFile_.isEmpty() && real == QFileInfo(chosenFile_).path();
  if (Admits(real) || folders_.contains(real) || chosenFolder) return real;
  throw Platform::RuntimeError(Platform::ErrorCode::FileError, RefusalText(path));
}

Platform::StyleSheetTransform::ReadCheck StyleActionFolders::SheetReads() const {
  // The lambda holds a copy of this object, so the check may outlive the one it was asked from.
  return [folders = *this](const QString& path) {
    const QString real = RealPath(path);
    const bool admitted = folders.Admits(real) || StrictlyInside(real, folders.sheetFolder_);
    return admitted ? QString() : folders.RefusalText(path);
  };
}

QStringList StyleActionFolders::ConfineMatches(const QString& pattern) const {
  const QFileInfo confined(Confine(pattern));
  QStringList files;
  // Hidden files match too, and on Unix the System filter also lists links whose target is gone.
  for (const QFileInfo& file : QDir(confined.path())
                                   .entryInfoList({confined.fileName()},
                                                  QDir::Files | QDir::Hidden | QDir::System)) {
    // Confining the pattern settles just the folder. A match in it may be a link that leads
    // elsewhere, so each one is resolved again.
    Confine(file.absoluteFilePath());
    files << file.absoluteFilePath();
  }
  return files;
}

QStringList StyleActionFolders::SplitArguments(const QString& text) {
  QStringList parts;
  for (const QVariant& part : gen::SplitQuoted(text.trimmed(), QLatin1Char(' '), true))
    parts << part.toString();
  return parts;
}

// "../out/x.html" against "/styles/club" gives "/styles/out/x.html". A path that does not start
// with a dot, such as "a/../b", is returned unchanged.
QString StyleActionFolders::ResolveRelative(const QString& path, const QString& folder) {
  if (!path.startsWith(QLatin1Char('.'))) return path;
  return QDir::cleanPath(gen::ToPlatformSeparators(gen::AddPathSeparator(folder) + path));
}

}  // namespace OrvikClient2
