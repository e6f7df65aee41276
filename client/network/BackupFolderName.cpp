#include "client/network/BackupFolderName.h"

#include <QDir>

#include "common/CbasGeneralFiles.h"
#include "common/CbasGeneralText.h"

namespace OrvikClient2 {

namespace {
constexpr int kMaxNameBytes = 200;
}  // namespace

QString BackupFolderName(const QString& base, const QDateTime& connectedAt,
                         const QString& topNodeName, const QString& connectFolderName) {
  using namespace Common::CbasGeneral;
  QString name = base + connectedAt.toString(QStringLiteral("yyyyMMddHHmmss")) +
                 QStringLiteral(" [") + ToSinglePathComponent(topNodeName) + u']';
  // The root may run on either system: a separator of either kind counts.
  const QString rootFolder = RemovePathSeparator(connectFolderName);
  if (rootFolder.contains(u'\\') || rootFolder.contains(u'/'))
    name += u' ' + ToSinglePathComponent(GetFileName(rootFolder));
  if (AnsiByteLength(name).toInt() > kMaxNameBytes) name = MidByWidth(name, 1, kMaxNameBytes);
  // A cut inside the base leaves no folder of its own.
  const QString cleanBase = AddPathSeparator(QDir::cleanPath(base));
  const QString cleanName = QDir::cleanPath(name);
  if (!cleanName.startsWith(cleanBase) || cleanName.size() == cleanBase.size()) return QString();
  return name;
}

}  // namespace OrvikClient2
