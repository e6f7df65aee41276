#pragma once

#include <QString>
#include <QVariant>
#include <memory>

namespace Platform {
class XmlDocument;
}

namespace OrvikClient2 {

class MultiDayXmlSections;
class clsRunnerData;
class clsStyleItem;
class clsXmlData;
class clsXmlGeneratedData;

// What the style engine uses of the multi-day and the score-orienteering XML
// writers: their documents, their loops ("each-event", "each-score-class",
// "each-score-leg") and their own path variables. Objects travel as
// QVariants holding Common::ObjectRef; an invalid QVariant is no object.
class GeneratedDataWriter {
 public:
  virtual ~GeneratedDataWriter() = default;

  virtual std::shared_ptr<Platform::XmlDocument> GetXmlDocument(clsXmlData& xmlData,
                                                                clsStyleItem& style,
                                                                const QString& targetType,
                                                                const QVariant& target,
                                                                clsXmlGeneratedData& holder) = 0;
  virtual int GetEnumElementSize(const QString& enumCommand, const QVariant& currentObject) = 0;
  // Element `index`, counted from 1.
  virtual QVariant GetEnumElement(const QString& enumCommand, const QVariant& currentObject,
                                  int index) = 0;
  virtual QString ReplaceMetaExpression(const QVariant& currentObject,
                                        const QString& expression) = 0;
  // The writer's own competitor print placeholders ("%%multi-day-...",
  // "%%score-..."): their text for the runner; empty for any other name.
  virtual QString ReplaceCompetitorPrintItemParam(const clsRunnerData* /*runner*/,
                                                  const QString& /*format*/,
                                                  const QString& /*fieldName*/) const {
    return QString();
  }
  // Drops the data the writer holds.
  virtual void PrepareTerminate() = 0;
  // The multi-day sections of the event's "all" document; none from a
  // writer of another kind.
  virtual MultiDayXmlSections* MultiDaySections() { return nullptr; }
};

// Hands a ready multi-day XML writer to the style engine (the event manager's
// multi-day manager sets one).
class MultiDayDataGenerator {
 public:
  virtual ~MultiDayDataGenerator() = default;
  virtual std::unique_ptr<GeneratedDataWriter> PrepareMultiDayXmlData() = 0;
};

}  // namespace OrvikClient2
