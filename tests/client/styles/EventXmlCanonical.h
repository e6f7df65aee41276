/*
 * Finds fixtures below the folder that ORVIK_FIXTURES names and turns documents into canonical
 * text for comparing as strings; a golden file that cannot be loaded yields a text with its name,
 * which the failed comparison then prints.
 */
#pragma once

#include <QString>

#include "platform/XmlDocument.h"
#include "support/XmlCanonical.h"

namespace OrvikClient2::EventXmlTest {

inline QString FixturePath(const QString& name) {
  return QString::fromLocal8Bit(qgetenv("ORVIK_FIXTURES")) + QStringLiteral("/eventxml/") + name;
}

inline QString Canonical(const Platform::XmlNode& node) {
  return TestSupport::CanonicalXml(node);
}

inline QString Golden(const QString& name) {
  auto document = Platform::XmlDocument::LoadFile(FixturePath(name));
  return document ? Canonical(document->Root()) : QStringLiteral("(no golden file ") + name + ')';
}

}  // namespace OrvikClient2::EventXmlTest
