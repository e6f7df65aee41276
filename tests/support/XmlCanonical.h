#pragma once

#include <libxml/tree.h>

#include <QString>

#include "platform/XmlDocument.h"

namespace TestSupport {

// A document as one line an element: name, attributes in their order, then
// its text; blank texts between elements left out, so a golden file may be
// indented as it likes.
inline void CanonicalXml(const Platform::XmlNode& node, int depth, QString& out) {
  out += QString(depth * 2, QLatin1Char(' ')) + node.LocalName();
  const auto* attribute = node.Handle()->properties;
  for (; attribute != nullptr; attribute = attribute->next) {
    const QString name = QString::fromUtf8(reinterpret_cast<const char*>(attribute->name));
    out += QStringLiteral(" %1=\"%2\"").arg(name, node.Attribute(name, QString()));
  }
  const QList<Platform::XmlNode> elements = node.ChildElements();
  if (elements.isEmpty() && !node.Text().isEmpty()) out += QStringLiteral(" :") + node.Text();
  out += QLatin1Char('\n');
  for (const Platform::XmlNode& child : elements) CanonicalXml(child, depth + 1, out);
}

inline QString CanonicalXml(const Platform::XmlNode& node) {
  QString out;
  CanonicalXml(node, 0, out);
  return out;
}

}  // namespace TestSupport
