#pragma once

#include <QString>
#include <QStringList>
#include <memory>

namespace Platform {
class XmlDocument;
}

namespace OrvikClient2 {

class clsRunnerData;
class clsStyleItem;
class clsXmlGeneratedData;

// The builders of the system's own event XML documents that styles run over.
class StyleDocumentSource {
 public:
  virtual ~StyleDocumentSource() = default;

  // The document of a data kind: "all", "calc-race-point", "competitor" and
  // "competitor-splits" (of `runner`), "manual-finish" or "warning";
  // nullptr when it cannot be built.
  virtual std::shared_ptr<Platform::XmlDocument> CreateDocument(const QString& kind,
                                                                clsStyleItem& style,
                                                                clsRunnerData* runner,
                                                                clsXmlGeneratedData& holder) = 0;
  // The document of an explicit list of runners.
  virtual std::shared_ptr<Platform::XmlDocument> CreateCompetitorsDocument(
      clsStyleItem& style, const QStringList& runnerObjectIds) = 0;
};

}  // namespace OrvikClient2
