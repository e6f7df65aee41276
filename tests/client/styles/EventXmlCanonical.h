#pragma once

#include <libxml/tree.h>

#include <QString>

#include "platform/XmlDocument.h"

namespace OrvikClient2::EventXmlTest {

inline QString FixturePath(const QString& name) {
  return QString::fromLocal8Bit(qgetenv("ORVIK_FIXTURES")) + QStringLiteral("/eventxml/") + name;
}

// The document as one line an element: name, attributes in their order,
// then its text; blank texts between elements left out, so a golden file
// may be indented as it likes.
inline void Canonical(const Platform::XmlNode& node, int depth, QString& out) {
  out += QString(depth * 2, QLatin1Char(' ')) + node.LocalName();
  const auto* attribute = node.Handle()->properties;
  for (; attribute != nullptr; attribute = attribute->next) {
    const QString name = QString::fromUtf8(reinterpret_cast<const char*>(attribute->name));
    out += QStringLiteral(" %1=\"%2\"").arg(name, node.Attribute(name, QString()));
  }
  const QList<Platform::XmlNode> elements = node.ChildElements();
  if (elements.isEmpty() && !node.Text().isEmpty()) out += QStringLiteral(" :") + node.Text();
  out += QLatin1Char('\n');
  for (const Platform::XmlNode& child : elements) Canonical(child, depth + 1, out);
}

inline QString Canonical(const Platform::XmlNode& node) {
  QString out;
  Canonical(node, 0, out);
  return out;
}

inline QString Golden(const QString& name) {
  auto document = Platform::XmlDocument::LoadFile(FixturePath(name));
  return document ? Canonical(document->Root()) : QStringLiteral("(no golden file ") + name + ')';
}

}  // namespace OrvikClient2::EventXmlTest
