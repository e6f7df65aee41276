/*
 * Fills an export definition from an XML file: the document is loaded, checked against its
 * declared type and its root name, then walked child by child, with clsOutput reading the settings
 * of each output element.
 */
#include "lapprograms/export/clsDefinition.h"

#include "platform/XmlDocument.h"

namespace TelvaneExport {

bool clsDefinition::LoadDefinitionFile(const QString& path) {
  outputFiles_.clear();
  definitionFile_ = path;
  const auto document = Platform::XmlDocument::LoadFile(path);
  if (!document || !document->ValidateDeclaredType()) return false;
  const Platform::XmlNode root = document->Root();
  if (root.LocalName() != QLatin1String("telvane-xhtml")) return false;
  // Elements with other names are skipped without failing the load, and a repeated name or target
  // keeps its last text.
  for (const Platform::XmlNode& child : root.ChildElements()) {
    const QString name = child.LocalName();
    if (name == QLatin1String("name")) {
      name_ = child.Text();
    } else if (name == QLatin1String("target")) {
      target_ = child.Text();
    } else if (name == QLatin1String("each-analyzed-xml")) {
      auto output = std::make_shared<clsOutput>();
      output->SetEachAnalyzedXml(child);
      outputFiles_.append(output);
    } else if (name == QLatin1String("each-results-xml")) {
      auto output = std::make_shared<clsOutput>();
      output->SetEachResultsXml(child);
      outputFiles_.append(output);
    }
  }
  return true;
}

}  // namespace TelvaneExport
