/*
 * Supplies export tests with input data, definition builders and readers for what was written. The
 * builders wrap output elements into a definition document, so a test spells out just the settings
 * it varies. Written XML comes back as a flat list of elements with depths, which can be filtered
 * by name and asked for attribute values. The helpers keep no state between calls, and a failure
 * comes back as an empty or false result that the caller has to check.
 */
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <utility>

#include "lapanalysis/LapAnalysisTestSupport.h"

namespace TelvaneExportTest {

// Classes A and B run course 1, class C course 2 alone: the data sets are
// A, B, C and then course 1. Amy skips leg 2, Ada is disqualified on leg 2
// and has no data after it.
inline const QByteArray kLapFile = R"(<?xml version="1.0" encoding="UTF-8"?>
<telvane version="2.00" filedate="2026/05/03 18:00:00" type="application/x-telvane2">
  <event name="Spring Cup" date="2026/05/03" terrain="North Hill" filename="spring"/>
  <classes>
    <class name="A" length="2000" climb="50" controls="2" course="1">
      <runner name="Ann" club="OK North" sex="F" age="21" seed="1" result="0:09:00" rank="1">
        <leg index="1" laptime="00:03:00"/><leg index="2" laptime="00:03:00"/><leg index="3" laptime="00:03:00"/>
      </runner>
      <runner name="Amy" club="OK South" sex="F" age="35" seed="2" result="0:10:00" rank="2">
        <leg index="1" laptime="00:03:00"/><leg index="2" laptime="+"/><leg index="3" laptime="00:07:00"/>
      </runner>
      <runner name="Ada" club="OK North" sex="F" seed="3" result="DNF">
        <leg index="1" laptime="00:03:00"/><leg index="2" laptime="X"/><leg index="3" laptime="-"/>
      </runner>
    </class>
    <class name="B" length="2000" climb="50" controls="2" course="1">
      <runner name="Ben" club="OK West" sex="M" age="40" seed="1" result="0:08:00" rank="1">
        <leg index="1" laptime="00:02:00"/><leg index="2" laptime="00:03:00"/><leg index="3" laptime="00:03:00"/>
      </runner>
    </class>
    <class name="C" length="1500" climb="30" controls="1" course="2">
      <runner name="Cat" club="OK East" sex="F" result="0:06:00" rank="1">
        <leg index="1" laptime="00:03:00"/><leg index="2" laptime="00:03:00"/>
      </runner>
    </class>
  </classes>
  <courses>
    <course number="1" controls="2"><control index="1" unit-number="31"/><control index="2" unit-number="100"/></course>
    <course number="2" controls="1"><control index="1" unit-number="100"/></course>
  </courses>
</telvane>
)";

inline const QByteArray kXmlHeader = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// An export definition of outputs given as XML text.
inline QByteArray Definition(const QByteArray& outputs) {
  // The pieces are joined without escaping, so outputs must already be well-formed XML; several
  // output elements may simply follow one another.
  return kXmlHeader + "<telvane-xhtml><name>Test</name>" + outputs + "</telvane-xhtml>";
}
// Settings are elements placed ahead of the output name; by default the name stands alone.
inline QByteArray AnalyzedOutput(const QByteArray& name, const QByteArray& settings = QByteArray()) {
  return "<each-analyzed-xml>" + settings + "<output>" + name + "</output></each-analyzed-xml>";
}
inline QByteArray ResultsOutput(const QByteArray& name, const QByteArray& settings = QByteArray()) {
  return "<each-results-xml>" + settings + "<output>" + name + "</output></each-results-xml>";
}

// One element of a written document: its name, attributes in order, and
// its depth below the document element (0 for that element).
struct Element {
  QString name;
  // A list of pairs rather than a map, so the order in which attributes were written can be
  // checked too.
  QList<std::pair<QString, QString>> attributes;
  int depth = 0;

  QStringList AttributeNames() const {
    QStringList names;
    for (const auto& attribute : attributes) names << attribute.first;
    return names;
  }
  // A missing attribute gives a marker text, which keeps it apart from an attribute written with
  // an empty value.
  QString Value(const QString& attribute) const {
    for (const auto& [key, value] : attributes)
      if (key == attribute) return value;
    return QStringLiteral("<none>");
  }
};

// The elements of a written XML file in document order; empty when it does
// not parse.
inline QList<Element> ReadElements(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QXmlStreamReader reader(&file);
  QList<Element> elements;
  // Starts below zero because a start tag raises the depth before it is stored: a root gets 0, its
  // child 1, and their two end tags bring the count back to -1.
  int depth = -1;
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isStartElement()) {
      Element element{reader.name().toString(), {}, ++depth};
      for (const QXmlStreamAttribute& attribute : reader.attributes())
        element.attributes.append({attribute.qualifiedName().toString(), attribute.value().toString()});
      elements.append(element);
    } else if (reader.isEndElement()) {
      --depth;
    }
  }
  // A parse error also ends the loop, so the elements collected up to it are dropped; otherwise a
  // truncated document would pass for a shorter one.
  if (reader.hasError()) return {};
  return elements;
}

inline QList<Element> ElementsNamed(const QList<Element>& elements, const QString& name) {
  QList<Element> found;
  for (const Element& element : elements)
    if (element.name == name) found.append(element);
  return found;
}

// A file that can not be opened gives the same result as an empty one.
inline QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Bare names in sorted order, so the lists of two folders compare directly. Subfolders are
// included, so an unexpected one shows up in the count.
inline QStringList FilesIn(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace TelvaneExportTest
