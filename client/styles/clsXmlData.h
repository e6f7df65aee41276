#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

#include "client/styles/StylePathVariables.h"

namespace Platform {
class XmlDocument;
class XmlNode;
}  // namespace Platform

namespace OrvikClient2 {

class GeneratedDataWriter;
class MultiDayDataGenerator;
class StyleDocumentSource;
class clsDataSystem;
class clsStyleItem;
class clsXmlGeneratedData;

using XmlDocumentPtr = std::shared_ptr<Platform::XmlDocument>;
using GeneratedDataWriterFactory = std::function<std::unique_ptr<GeneratedDataWriter>()>;

// The front of the style engine: applying a style builds the event XML
// document the style needs for its target and runs the style's command
// script over it (loops, file dialogs, kept values, loaded documents).
//
// The objects a script works on travel as QVariants holding a
// Common::ObjectRef (a runner, class, course or category of the main data,
// or an object of the host); an invalid QVariant is no object. Hosts extend
// the engine through the synchronous signals, answering by setting the
// argument passed by reference.
class clsXmlData : public QObject {
  Q_OBJECT

 public:
  explicit clsXmlData(QObject* parent = nullptr);
  ~clsXmlData() override;

  void SetDataSystemObject(clsDataSystem* dataSystem);
  // The builders of the event documents.
  void SetDocumentSource(StyleDocumentSource* source) { documentSource_ = source; }
  // Makers of the multi-day and score writers the applications need.
  void SetGeneratedDataWriterFactories(GeneratedDataWriterFactory multiDay,
                                       GeneratedDataWriterFactory score);
  // Supplies a ready multi-day writer ahead of the factory.
  void setExternalDataGenerator(MultiDayDataGenerator* generator) {
    externalGenerator_ = generator;
  }
  void SetOrienteerFolder(std::function<QString()> folder);

  // Runs the style's command script for the object of `TargetObjectId` (empty:
  // the whole event). `ShowPreview` turns its print actions into previews,
  // `aNoDialog` skips its dialogs. True when the script ran to its end.
  bool ApplyStyle(clsStyleItem* StyleObject, const QString& TargetObjectId, bool ShowPreview,
                  bool aNoDialog);
  // The same over an explicit list of runners, with no current object.
  bool ApplyStyleWithCompetitors(clsStyleItem* StyleObject, const QStringList& TargetObjectIdList,
                                 bool ShowPreview, bool aNoDialog);

  // Runs the commands of a command list (the script's "command" element or
  // a loop element) in order; false as soon as one fails, after its message.
  bool ExecuteCommand(clsStyleItem& style, XmlDocumentPtr document, clsXmlGeneratedData& holder,
                      const Platform::XmlNode& commandList, const QVariant& currentObject,
                      bool previewFlag, bool noDialog);
  // The command's "condition" holds.
  bool IsCommandEnabled(const clsStyleItem& style, const Platform::XmlNode& command) const;
  // "name = value": the style's option of that name has that selected value.
  // An empty condition, or one without a name, holds.
  bool EvaluateCondition(const clsStyleItem& style, const QString& condition) const;

  bool ExecuteDialog(clsStyleItem& style, const XmlDocumentPtr& document,
                     clsXmlGeneratedData& holder, const Platform::XmlNode& command,
                     const QVariant& currentObject);
  bool ExecuteStore(clsStyleItem& style, const XmlDocumentPtr& document,
                    clsXmlGeneratedData& holder, const Platform::XmlNode& command,
                    const QVariant& currentObject);
  // Replaces `document` with the loaded one.
  bool ExecuteLoad(clsStyleItem& style, XmlDocumentPtr& document, clsXmlGeneratedData& holder,
                   const Platform::XmlNode& command, const QVariant& currentObject);

  const StylePathVariables& PathVariables() const { return pathVariables_; }

 signals:
  void RequestExtraTargetTypeData(clsStyleItem* StyleObject, const QString& TargetType,
                                  XmlDocumentPtr& TargetData, const QVariant& CurrentObject);
  void RequestTargetObject(const QString& ObjectId, QVariant& TargetObject);
  void RequestEnumElementSize(const QString& EnumCommand, const QVariant& CurrentObject,
                              int& EnumElementSize);
  void RequestEnumElement(const QString& EnumCommand, const QVariant& CurrentObject,
                          int EnumElementIndex, QVariant& EnumElement);
  void RequestReplaceMetaExpression(const QVariant& CurrentObject, QString& Expression);
  void XmlDocCreating();
  void XmlDocCreated();

 private:
  std::unique_ptr<clsXmlGeneratedData> MakeGeneratedData(const clsStyleItem& style,
                                                         const Platform::XmlNode& command);
  QVariant FindTarget(const QString& targetObjectId);
  XmlDocumentPtr BuildDocument(const QString& kind, clsStyleItem& style, const QVariant& target,
                               clsXmlGeneratedData& holder);
  bool RunScript(clsStyleItem& style, const XmlDocumentPtr& definition, XmlDocumentPtr document,
                 clsXmlGeneratedData& holder, const QVariant& currentObject, bool showPreview,
                 bool noDialog);
  bool RunLoop(clsStyleItem& style, const XmlDocumentPtr& document, clsXmlGeneratedData& holder,
               const Platform::XmlNode& loop, const QVariant& outerObject, bool previewFlag,
               bool noDialog);
  QList<QVariant> LoopElements(const clsStyleItem& style, clsXmlGeneratedData& holder,
                               const QString& loopName, const QVariant& outerObject);

  clsDataSystem* dataSystem_ = nullptr;
  StyleDocumentSource* documentSource_ = nullptr;
  MultiDayDataGenerator* externalGenerator_ = nullptr;
  GeneratedDataWriterFactory multiDayFactory_;
  GeneratedDataWriterFactory scoreFactory_;
  StylePathVariables pathVariables_;
};

}  // namespace OrvikClient2
