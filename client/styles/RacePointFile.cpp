/*
 * Collects runner ids and their points from exported XML; the file variant passes its bytes to the
 * same parser and then removes the file.
 */
#include "client/styles/RacePointFile.h"

#include <QFile>

#include "platform/NumberText.h"
#include "platform/XmlDocument.h"

namespace OrvikClient2::RacePointFile {

RacePointTable Parse(const QByteArray& text) {
  RacePointTable table;
  const auto document = Platform::XmlDocument::LoadText(text);
  if (!document) return table;
  const Platform::XmlNode root = document->Root();
  if (root.IsNull() || root.LocalName() != QLatin1String("race-point")) return table;
  for (const Platform::XmlNode& child : root.ChildElements()) {
    if (child.LocalName() != QLatin1String("competitor")) continue;
    const QString runnerId = child.Attribute(QStringLiteral("object-id"), QString());
    // An entry without an id belongs to no runner and is skipped.
    if (runnerId.isEmpty() || table.contains(runnerId)) continue;
    table.insert(runnerId, Platform::NumberText::LeadingNumber(
                               child.Attribute(QStringLiteral("point"), QStringLiteral("0"))));
  }
  return table;
}

RacePointTable ReadAndDelete(const QString& path) {
  QFile file(path);
  RacePointTable table;
  // A file that cannot be opened leaves the table empty, as unreadable XML does. It is closed
  // before the removal because some systems refuse to delete an open file.
  if (file.open(QIODevice::ReadOnly)) table = Parse(file.readAll());
  file.close();
  QFile::remove(path);
  return table;
}

}  // namespace OrvikClient2::RacePointFile
