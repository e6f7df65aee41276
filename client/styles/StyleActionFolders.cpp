#include "client/styles/StyleActionFolders.h"

#include <QDir>
#include <QFileInfo>

#include "client/base/clsStyleItem.h"
#include "common/CbasGeneralFiles.h"
#include "common/CbasGeneralText.h"
#include "common/basCommonFunctionSettings.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2 {

namespace {

namespace gen = Common::CbasGeneral;

// The clean absolute form, with the deepest existing folder's links resolved.
QString RealPath(const QString& path) {
  const QString clean = QDir::cleanPath(QFileInfo(gen::ToPlatformSeparators(path)).absoluteFilePath());
  QString existing = clean;
  QString rest;
  while (!existing.isEmpty() && !QFileInfo::exists(existing)) {
    const qsizetype slash = existing.lastIndexOf(QLatin1Char('/'));
    if (slash <= 0) return clean;
    rest = existing.mid(slash) + rest;
    existing = existing.left(slash);
  }
  const QString canonical = QFileInfo(existing).canonicalFilePath();
  return canonical.isEmpty() ? clean : canonical + rest;
}

}  // namespace

StyleActionFolders::StyleActionFolders(const clsStyleItem& style) {
  for (const QString& folder :
       {gen::GetFolderPart(style.DefinitionFileName), style.DefaultFolder,
        gen::GetFolderPart(style.LastExportFile), Common::basCommonFunction::GetAppTempFolder()}) {
    if (folder.trimmed().isEmpty()) continue;
    const QString root = RealPath(folder);
    if (root != QLatin1String("/") && !roots_.contains(root)) roots_ << root;
  }
}

QString StyleActionFolders::Confine(const QString& path) const {
  if (path.trimmed().isEmpty())
    throw Platform::RuntimeError(Platform::ErrorCode::InvalidArgument,
                                 QStringLiteral("An action names no path"));
  const QString real = RealPath(path);
  for (const QString& root : roots_)
    if (real.startsWith(root + QLatin1Char('/')) && real.size() > root.size() + 1) return real;
  throw Platform::RuntimeError(
      Platform::ErrorCode::InvalidArgument,
      QStringLiteral("%1 lies outside the folders of the style and its exports").arg(path));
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
