#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

#include "client/base/clsStyleItem.h"
#include "client/services/PrintPlaceholders.h"
#include "client/services/clsPrintItem.h"
#include "client/styles/StylePathVariables.h"
#include "platform/StyleSheetTransform.h"

namespace Platform {
class XmlDocument;
class XmlElement;
class XmlNode;
}  // namespace Platform

namespace OrvikClient2 {

class EventXmlSections;
class GeneratedDataWriter;
class MultiDayDataGenerator;
class StyleActionFolders;
class StyleDocumentSource;
class clsCategoryData;
class clsClassData;
class clsCourseData;
class clsDataSystem;
class clsInterPointData;
class clsMainData;
class clsPrintManager;
class clsRelayClassData;
class clsRelayData;
class clsRunnerData;
class clsXmlGeneratedData;

using XmlDocumentPtr = std::shared_ptr<Platform::XmlDocument>;
using GeneratedDataWriterFactory = std::function<std::unique_ptr<GeneratedDataWriter>()>;

// The front of the style engine: applying a style builds the event XML
// document the style needs for its target and runs the style's command
// script over it (loops, file dialogs, kept values, loaded documents).
//
// The objects a script works on travel as QVariants holding a
// Common::ObjectRef (a runner, class, course or category of the main data, a
// relay class or relay team of the relay data, or an object of the host); an
// invalid QVariant is no object. Hosts extend
// the engine through the synchronous signals, answering by setting the
// argument passed by reference.
class clsXmlData : public QObject {
  Q_OBJECT

 public:
  explicit clsXmlData(QObject* parent = nullptr);
  ~clsXmlData() override;

  void SetDataSystemObject(clsDataSystem* dataSystem);
  // Builders that replace the event documents of this object (a host's own).
  void SetDocumentSource(StyleDocumentSource* source) { documentSource_ = source; }
  // The writers of the sections that other builders own (competitor
  // elements, relay teams, manual-finish and warning lists, analysis and
  // team elements); without them those sections are left out.
  void SetEventXmlSections(EventXmlSections* sections) { sections_ = sections; }
  // Makers of the multi-day and score writers the applications need.
  void SetGeneratedDataWriterFactories(GeneratedDataWriterFactory multiDay,
                                       GeneratedDataWriterFactory score);
  // Supplies a ready multi-day writer ahead of the factory.
  void setExternalDataGenerator(MultiDayDataGenerator* generator) {
    externalGenerator_ = generator;
  }
  void SetOrienteerFolder(std::function<QString()> folder);
  // The print manager that the print-data command reads layouts with and
  // the print actions print through.
  void SetPrintManagerObject(clsPrintManager* printManager) { printManager_ = printManager; }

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
  // Replaces `document` with the one loaded from a file the style's folders
  // admit (StyleActionFolders).
  bool ExecuteLoad(clsStyleItem& style, XmlDocumentPtr& document, clsXmlGeneratedData& holder,
                   const Platform::XmlNode& command, const QVariant& currentObject);

  // Writes the working document, transformed by the style sheet of the
  // "transform" child or as it is, by the output method, to a path the
  // style's folders admit (StyleActionFolders).
  bool ExecuteExport(clsStyleItem& style, const XmlDocumentPtr& document,
                     clsXmlGeneratedData& holder, const Platform::XmlNode& command,
                     const QVariant& currentObject);
  // Runs the action children in order. A failure after a file action of the
  // same element reaches the caller as Platform::RuntimeError. Every file an
  // action writes, reads, deletes or opens must lie where the style's folders
  // admit (StyleActionFolders); one outside stops the script with one message.
  // `noDialog` (unattended printing) asks nothing: a program or document
  // that would need the operator's yes is skipped, a browser print goes
  // without its dialog.
  bool ExecuteAction(clsStyleItem& style, const XmlDocumentPtr& document,
                     clsXmlGeneratedData& holder, const Platform::XmlNode& command,
                     const QVariant& currentObject, bool previewFlag, bool noDialog);
  // Builds the print book of the layout into the style's LastPrintBook.
  bool ExecuteCreatePrintData(clsStyleItem& style, const XmlDocumentPtr& document,
                              clsXmlGeneratedData& holder, const Platform::XmlNode& command,
                              const QVariant& currentObject);

  // Fills the placeholders of a competitor's line or sheet, after dropping
  // the items whose condition fails.
  void ReplaceCompetitorPrintParams(const clsStyleItem& style, clsRunnerData& runner,
                                    const QString& nameText, const QString& rankText,
                                    PrintItemList& items, clsXmlGeneratedData& holder);
  // The same for the heads and feet of a class, course or category list.
  void ReplaceListPrintParams(const clsStyleItem& style, const QVariant& group,
                              PrintItemList& items);

  const StylePathVariables& PathVariables() const { return pathVariables_; }

  // The event document of a data kind ("all", "calc-race-point",
  // "competitor" and "competitor-splits" of `runner`, "manual-finish",
  // "warning") as applying a style builds it; nullptr when building fails or
  // a competitor kind has no runner.
  XmlDocumentPtr CreateEventDocument(const QString& kind, clsStyleItem& style,
                                     clsRunnerData* runner, clsXmlGeneratedData& holder);
  // The document of an explicit list of runners.
  XmlDocumentPtr CreateCompetitorsXmlDocument(clsStyleItem& style,
                                              const QStringList& runnerObjectIds);

  // Builders of the event document's elements. Each appends its element as
  // the last child of `ParentNodeObject` (through that element's document)
  // and raises on failure, which ends the document being built. A selection
  // not set stands for every object, an empty one for none.
  void AddSystemNode(const Platform::XmlElement& ParentNodeObject);
  void AddApplicationNode(const Platform::XmlElement& ParentNodeObject);
  void AddEventNode(const Platform::XmlElement& ParentNodeObject, bool aExportEventDetail);
  void AddIntermediatePointListNode(const Platform::XmlElement& ParentNodeObject);
  void AddClassesNode(const Platform::XmlElement& ParentNodeObject,
                      const StyleSelection& ClassSelectionObjectIdList, bool aGrossTimeFlag);
  void AddCoursesNode(const Platform::XmlElement& ParentNodeObject,
                      const StyleSelection& CourseSelectionObjectIdList);
  void AddCategoriesNode(const Platform::XmlElement& ParentNodeObject,
                         const StyleSelection& CategorySelectionObjectIdList, bool aGrossTimeFlag);
  void AddRelayClassesNode(const Platform::XmlElement& ParentNodeObject,
                           const StyleSelection& RelayClassSelectionObjectIdList);
  // Ids in the selection that no runner has are passed over.
  void AddCompetitorsNode(const Platform::XmlElement& ParentNodeObject,
                          const StyleSelection& RunnerSelectionObjectIdList, bool PenacheckDataFlag,
                          bool aGrossTimeFlag, bool aCalcPointsFlag,
                          const QString& aCalcPointsStyleObjectId, bool aExportCountryId);
  void AddMultiDayXmlData(clsXmlGeneratedData& aGenerated, const Platform::XmlElement& aParentNode);
  void AddOptionsFieldsNode(const Platform::XmlElement& ParentNodeObject);
  void AddRelayAttributesNode(const Platform::XmlElement& ParentNodeObject);
  void AddClubsNode(const Platform::XmlElement& ParentNodeObject,
                    const StyleSelection& ClubSelectionList);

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
  void XmlTransforming();
  void XmlTransformed();
  // A current object of the host's own kind: the host names the style
  // sheet parameter it stands for.
  void RequestTargetObjectParamNode(const QVariant& CurrentObject, QString& ParamName,
                                    QString& ParamText);
  // A placeholder the print layouts do not know: the host may answer it.
  void RequestReplaceCompetitorPrintItemParam(const QVariant& aRunner, const QString& aFormat,
                                              QString& aExpression);

 private:
  // "2.29": the version of the event document.
  static QString EventXmlVersionText();
  // The event documents, one per kind; nullptr when building fails.
  XmlDocumentPtr CreateAllXmlDocument(clsStyleItem& style, clsXmlGeneratedData& holder);
  XmlDocumentPtr CreateCompetitorXmlDocument(clsStyleItem& style, clsRunnerData& runner);
  XmlDocumentPtr CreateCompetitorSplitsXmlDocument(clsStyleItem& style, clsRunnerData& runner);
  XmlDocumentPtr CreateCalcRacePointXmlDocument(clsStyleItem& style);
  XmlDocumentPtr CreateManualFinishXmlDocument(clsStyleItem& style);
  XmlDocumentPtr CreateWarningXmlDocument(clsStyleItem& style);
  // Raises XmlDocCreating, builds the frame of `exportType`, lets `sections`
  // fill its "export" element and raises XmlDocCreated; nullptr when a
  // section fails.
  XmlDocumentPtr BuildEventDocument(
      const QString& exportType, const std::function<void(const Platform::XmlElement&)>& sections);
  // "system", "application" and "event", which open most documents.
  void AddHeaderNodes(const Platform::XmlElement& exportElement, bool eventDetail);
  // The sections every competitor document opens with.
  void AddCompetitorDocumentLists(const Platform::XmlElement& exportElement,
                                  const clsStyleItem& style);
  // "team-classes", "team-categories" and "teams" when the event has team data.
  void AddTeamNodes(const Platform::XmlElement& exportElement);

  void AddIntermediatePointNode(const Platform::XmlElement& list, const clsInterPointData& point);
  void AddClassNode(const Platform::XmlElement& classes, clsClassData& classData, bool selected,
                    bool grossTimeFlag);
  void AddCourseNode(const Platform::XmlElement& courses, clsCourseData& course, bool selected);
  void AddCategoryNode(const Platform::XmlElement& categories, clsCategoryData& category,
                       bool selected, bool grossTimeFlag);
  void AddRelayClassNode(const Platform::XmlElement& relayClasses, clsRelayClassData& relayClass,
                         bool selected);
  clsMainData& MainData() const;
  // nullptr when the event has no relay data object.
  clsRelayData* RelayData() const;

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

  // Export.
  Platform::StyleSheetTransform::Parameters ExportParameters(const clsStyleItem& style,
                                                             const Platform::XmlNode& command,
                                                             const QVariant& currentObject);
  // What an export writes: bytes as they stand, or lines of 8-bit or
  // UTF-16 text.
  struct ExportOutput {
    enum class Form { Bytes, AnsiLines, UnicodeLines };
    Form form;
    QByteArray bytes;
    QStringList lines;

    void WriteTo(const QString& path) const;
  };
  // The output of the method, transformed by `sheet` unless it is null;
  // nullopt when the method writes nothing.
  std::optional<ExportOutput> ProduceExport(
      const QString& method, const Platform::StyleSheetTransform* sheet,
      const Platform::StyleSheetTransform::Parameters& parameters,
      const Platform::XmlDocument& document);

  // Actions.
  bool RunAction(clsStyleItem& style, clsXmlGeneratedData& holder, const Platform::XmlNode& action,
                 const QVariant& currentObject, bool previewFlag, bool noDialog);
  // Whether the program or document `what` of the action may be started or
  // opened: at once for a style that came with the program; for any other
  // after the operator's yes to the question of `questionKey`, and never
  // without a dialog.
  bool OperatorLetsRun(const clsStyleItem& style, const QString& actionName,
                       const char* questionKey, const QString& what, bool noDialog) const;
  static void CopyFiles(const StyleActionFolders& folders, const QString& text,
                        const std::function<QString(const QString&)>& resolve);
  bool PrintAction(clsStyleItem& style, const QString& method, const QString& dialog,
                   const QString& text, bool previewFlag, bool noDialog);

  // Print data.
  PrintItemList ParsePrintItems(const Platform::XmlNode& element);
  void CreateCompetitorPrintData(clsStyleItem& style, const QVariant& currentObject,
                                 const QString& dataType, float pageHeight, clsPrintItem& flow,
                                 const Platform::XmlNode& printStyle, clsXmlGeneratedData& holder);
  void CreateListPrintData(clsStyleItem& style, const QString& dataType, double lineHeight,
                           bool pageBreak, bool firstPage, clsPrintItem& flow,
                           const Platform::XmlNode& command, clsXmlGeneratedData& holder);
  void DropFailingPrintItems(const clsStyleItem& style, PrintItemList& items) const;
  void FillPrintItems(PrintItemList& items, const PrintPlaceholderLookup& lookup) const;

  clsDataSystem* dataSystem_ = nullptr;
  clsPrintManager* printManager_ = nullptr;
  // The printer of the last print-manager action, for styles with two printers.
  QString lastPrinter_;
  StyleDocumentSource* documentSource_ = nullptr;
  EventXmlSections* sections_ = nullptr;
  MultiDayDataGenerator* externalGenerator_ = nullptr;
  GeneratedDataWriterFactory multiDayFactory_;
  GeneratedDataWriterFactory scoreFactory_;
  StylePathVariables pathVariables_;
};

}  // namespace OrvikClient2
