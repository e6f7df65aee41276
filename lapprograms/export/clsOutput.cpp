/*
 * Copies the settings of one output element into the object; both public readers share
 * ReadSettings and differ in the document type they pass.
 */
#include "lapprograms/export/clsOutput.h"

namespace TelvaneExport {

bool clsOutput::SetEachAnalyzedXml(const Platform::XmlNode& element) {
  return ReadSettings(element, AnalyzedDocument);
}

bool clsOutput::SetEachResultsXml(const Platform::XmlNode& element) {
  return ReadSettings(element, ResultsDocument);
}

// Settings the element lacks keep their earlier values and unknown ones are skipped, so the result
// is true for every element.
bool clsOutput::ReadSettings(const Platform::XmlNode& element, Type type) {
  // A repeated setting keeps the last one read.
  for (const Platform::XmlNode& child : element.ChildElements()) {
    const QString name = child.LocalName();
    if (name == QLatin1String("index-caption"))
      indexCaption_ = child.Text();
    else if (name == QLatin1String("transform-to-xml"))
      transformToXml_ = child.Text();
    else if (name == QLatin1String("transform-to-text"))
      transformToText_ = child.Text();
    else if (name == QLatin1String("output"))
      outputFileName_ = child.Text();
  }
  outputType_ = type;
  return true;
}

}  // namespace TelvaneExport
