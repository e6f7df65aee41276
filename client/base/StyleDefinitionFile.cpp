/*
 * Loads an XML definition, then visits its elements and replaces the texts and attributes that
 * name a language key. Load walks the tree and tells ResolveElement which elements are style
 * names; ResolveElement picks the targets and ResourceText looks up each replacement. The document
 * is changed in memory and handed back.
 */
#include "client/base/StyleDefinitionFile.h"

#include <QList>
#include <utility>

#include "common/basCommonFunctionResources.h"
#include "platform/XmlDocument.h"
#include "platform/XmlElement.h"

namespace OrvikClient2::StyleDefinitionFile {

namespace {

using Platform::XmlNode;

const QString kResourceSuffix = QStringLiteral("-resource");

// `styleName`: the element is the name of a style, whose text stays.
void ResolveElement(const XmlNode& element, bool styleName) {
  const Platform::XmlElement writable(element);
  for (const QString& name : element.AttributeNames()) {
    // An attribute called just "-resource" names no target and is passed over.
    if (!name.endsWith(kResourceSuffix) || name.size() == kResourceSuffix.size()) continue;
    // "title-resource" gives the target "title". An attribute the element does not have is not
    // created.
    const QString target = name.chopped(kResourceSuffix.size());
    if (target == QLatin1String("text")) {
      if (!styleName) writable.SetText(ResourceText(element, name, element.Text()));
    } else if (const auto value = element.Attribute(target)) {
      writable.SetAttribute(target, ResourceText(element, name, *value));
    }
  }
}

}  // namespace

QString ResourceText(const XmlNode& element, const QString& resource, const QString& text) {
  const QString key = element.Attribute(resource, QString()).trimmed();
  // A missing or blank key is not looked up, and both that case and an empty translation leave the
  // given text.
  const QString translated =
      key.isEmpty() ? QString() : Common::basCommonFunction::GetResourceText(key);
  return translated.isEmpty() ? text : translated;
}

std::shared_ptr<Platform::XmlDocument> Load(const QString& path) {
  auto document = Platform::XmlDocument::LoadFile(path);
  if (!document) return nullptr;
  // A list of waiting elements replaces recursion. The visiting order is free, since the flag
  // stored with each element is all it needs from its parent.
  QList<std::pair<XmlNode, bool>> pending{{document->Root(), false}};
  while (!pending.isEmpty()) {
    const auto [element, styleName] = pending.takeLast();
    ResolveElement(element, styleName);
    const bool style = element.LocalName() == QLatin1String("style");
    for (const XmlNode& child : element.ChildElements())
      pending.append({child, style && child.LocalName() == QLatin1String("name")});
  }
  return document;
}

}  // namespace OrvikClient2::StyleDefinitionFile
