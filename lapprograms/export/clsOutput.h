#pragma once

#include <QString>

#include "platform/XmlDocument.h"

namespace TelvaneExport {

// One output of an export definition: which intermediate document of each
// data set it starts from, the optional style sheet that turns it into
// another XML document or into text, and the pattern of the file's name.
class clsOutput {
 public:
  // The document an output starts from.
  enum Type { AnalyzedDocument = 0, ResultsDocument = 1 };

  // Read an "each-analyzed-xml" or an "each-results-xml" element.
  bool SetEachAnalyzedXml(const Platform::XmlNode& element);
  bool SetEachResultsXml(const Platform::XmlNode& element);

  int OutputType() const { return outputType_; }
  const QString& TransformToXml() const { return transformToXml_; }
  const QString& TransformToText() const { return transformToText_; }
  // Relative to the output folder, with "%keyword%" and "%class%".
  const QString& OutputFileName() const { return outputFileName_; }

 private:
  bool ReadSettings(const Platform::XmlNode& element, Type type);

  int outputType_ = AnalyzedDocument;
  // For the definition's author only; it changes nothing in an export.
  QString indexCaption_;
  QString transformToXml_;
  QString transformToText_;
  QString outputFileName_;
};

}  // namespace TelvaneExport
