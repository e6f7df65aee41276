/*
 * Reads an option package's XML description into four text values. Each check that fails returns
 * the still empty struct, so a caller recognises an unusable description by its empty Type rather
 * than by an error.
 */
#include "launcher/OptionPackageDescription.h"

#include <QFileInfo>

#include "client/styles/StyleDefinitionReader.h"
#include "platform/XmlDocument.h"

namespace OrvikMenu2 {

namespace {

// A description names four short values; anything larger is no description.
constexpr qint64 kMaxDescriptionBytes = 1024 * 1024;

}  // namespace

OptionPackageDescription OptionPackageDescription::Read(const QString& path) {
  OptionPackageDescription description;
  // The size is tested before parsing, so a huge file is never loaded. A missing file has size 0,
  // passes this test and is left to LoadFile.
  if (QFileInfo(path).size() > kMaxDescriptionBytes) return description;
  const auto document = Platform::XmlDocument::LoadFile(path);
  if (!document) return description;
  const Platform::XmlNode root = document->Root();
  if (root.LocalName() != QLatin1String("orvik")) return description;
  // The same format versions as the style definitions: "2.29" passes, "2.3" does not.
  if (OrvikClient2::StyleDefinitionReader::ReadVersion(
          root.Attribute(QStringLiteral("version"), QString())) >
      OrvikClient2::StyleDefinitionReader::kNewestVersion)
    return description;
  // Values from several option elements end up in the same struct, a later one overwriting an
  // earlier one; elements with other names are skipped.
  for (const Platform::XmlNode& option : root.ChildElements()) {
    if (option.LocalName() != QLatin1String("option")) continue;
    for (const Platform::XmlNode& child : option.ChildElements()) {
      const QString name = child.LocalName();
      if (name == QLatin1String("type"))
        description.Type = child.Text();
      else if (name == QLatin1String("name"))
        description.Name = child.Text();
      else if (name == QLatin1String("id"))
        description.Id = child.Text();
      else if (name == QLatin1String("version"))
        description.Version = child.Text();
    }
  }
  return description;
}

}  // namespace OrvikMenu2
