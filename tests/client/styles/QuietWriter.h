#pragma once

#include "client/styles/GeneratedDataWriter.h"
#include "client/styles/clsXmlData.h"

namespace OrvikClient2::StyleTest {

// A generated-data writer that holds nothing: no document, empty loops and
// every text left as given. A test overrides what it looks at.
class QuietWriter : public GeneratedDataWriter {
 public:
  XmlDocumentPtr GetXmlDocument(clsXmlData&, clsStyleItem&, const QString&, const QVariant&,
                                clsXmlGeneratedData&) override {
    return nullptr;
  }
  int GetEnumElementSize(const QString&, const QVariant&) override { return 0; }
  QVariant GetEnumElement(const QString&, const QVariant&, int) override { return QVariant(); }
  QString ReplaceMetaExpression(const QVariant&, const QString& expression) override {
    return expression;
  }
  void PrepareTerminate() override {}
};

}  // namespace OrvikClient2::StyleTest
