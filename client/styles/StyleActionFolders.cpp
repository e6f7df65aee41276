#include "client/styles/StyleActionFolders.h"

#include <QDir>
#include <QFileInfo>

#include "client/base/clsStyleItem.h"
#include "common/CbasGeneralFiles.h"
#include "common/CbasGeneralText.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "platform/RuntimeError.h"
#include "platform/SpecialFolders.h"

namespace OrvikClient2 {

namespace {

namespace gen = Common::CbasGeneral;

// More links than this in one path are taken for a loop.
constexpr int kMostLinksFollowed = 40;

QString CleanAbsolute(const QString& path) {
  return QDir::cleanPath(QFileInfo(gen::ToPlatformSeparators(path)).absoluteFilePath());
}

// The clean absolute form with every link resolved: those of the deepest
// part that exists, and a dangling link there, whose target a write would
// create. Empty for a loop of links.
QString RealPath(const QString& path, int linksLeft = kMostLinksFollowed) {
  const QString clean = CleanAbsolute(path);
  QString existing = clean;
  QString rest;
  while (!QFileInfo::exists(existing) && !QFileInfo(existing).isSymLink()) {
    const qsizetype slash = existing.lastIndexOf(QLatin1Char('/'));
    if (slash <= 0) return clean;
    rest = existing.mid(slash) + rest;
    existing = existing.left(slash);
  }
  const QFileInfo info(existing);
  if (!info.exists()) {
    if (linksLeft == 0) return QString();
    return RealPath(info.symLinkTarget() + rest, linksLeft - 1);
  }
  const QString canonical = info.canonicalFilePath();
  return canonical.isEmpty() ? QString() : canonical + rest;
}

}  // namespace

StyleActionFolders::StyleActionFolders(const clsStyleItem& style) : styleName_(style.ShownName()) {
  QStringList folders{gen::GetFolderPart(style.DefinitionFileRead()),
                      Common::basCommonFunction::GetProcessTempFolder()};
  if (style.CameWithProgram()) folders << Platform::SpecialFolders::Documents();
  for (const QString& folder : folders) {
    if (folder.trimmed().isEmpty()) continue;
    const QString root = RealPath(folder);
    if (!root.isEmpty() && root != QLatin1String("/") && !folders_.contains(root))
      folders_ << root;
  }
  if (!style.DefaultFolder.trimmed().isEmpty() && !style.DefaultFileName.trimmed().isEmpty())
    chosenFile_ = RealPath(gen::AddPathSeparator(style.DefaultFolder) + style.DefaultFileName);
}

bool StyleActionFolders::Admits(const QString& realPath) const {
  if (realPath.isEmpty()) return false;
  if (realPath == chosenFile_) return true;
  for (const QString& root : folders_)
    if (realPath.startsWith(root + QLatin1Char('/')) && realPath.size() > root.size() + 1)
      return true;
  return false;
}

QString StyleActionFolders::RefusalText(const QString& path) const {
  return Common::basCommonFunction::FormatResourceText(
      QStringLiteral("RES_CLIENT_STYLE_PATH_REFUSED"), styleName_,
      QDir::toNativeSeparators(CleanAbsolute(path)));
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
  const bool chosenFolder = !chosenFile_.isEmpty() && real == QFileInfo(chosenFile_).path();
  if (Admits(real) || folders_.contains(real) || chosenFolder) return real;
  throw Platform::RuntimeError(Platform::ErrorCode::FileError, RefusalText(path));
}

QStringList StyleActionFolders::ConfineMatches(const QString& pattern) const {
  const QFileInfo confined(Confine(pattern));
  QStringList files;
  for (const QFileInfo& file : QDir(confined.path())
                                   .entryInfoList({confined.fileName()},
                                                  QDir::Files | QDir::Hidden | QDir::System)) {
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

QString StyleActionFolders::ResolveRelative(const QString& path, const QString& folder) {
  if (!path.startsWith(QLatin1Char('.'))) return path;
  return QDir::cleanPath(gen::ToPlatformSeparators(gen::AddPathSeparator(folder) + path));
}

}  // namespace OrvikClient2
