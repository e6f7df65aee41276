/*
 * Turns a request to apply a style into a run of its command script. ApplyStyle gets the
 * definition, prepares a holder with the writers the script may need, resolves the target id, has
 * BuildDocument get the event document for the style's data kind, and passes all of it to
 * RunScript. ApplyStyleWithCompetitors goes the same way for a list of runners, with a document of
 * its own and no current object. Both end a holder they have made with PrepareTerminate, and turn
 * a Platform::RuntimeError into a message and a false result. The data system, factories and other
 * helpers are set beforehand and shared by later runs.
 */
#include "client/styles/clsXmlData.h"

#include "client/base/StyleDefinitionFile.h"
#include "client/base/clsStyleItem.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/data/clsRelayData.h"
#include "client/entities/clsCategoryData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsRunnerData.h"
#include "client/services/ClientErrorBox.h"
#include "client/styles/GeneratedDataWriter.h"
#include "client/styles/StyleDocumentSource.h"
#include "client/styles/clsXmlGeneratedData.h"
#include "common/ObjectRef.h"
#include "common/basCommonFunctionResources.h"
#include "platform/RuntimeError.h"
#include "platform/XmlDocument.h"

namespace OrvikClient2 {

namespace {

using Common::ObjectRef;
using Platform::XmlNode;

using Common::basCommonFunction::GetResourceText;

// Thrown inside the try block of the two apply methods, so a missing definition ends in their own
// handler: the user sees the description and the caller gets false.
[[noreturn]] void FailFileNotFound(const QString& description) {
  throw Platform::RuntimeError(Platform::ErrorCode::FileNotFound, description);
}

// The data kind of the event document a style needs.
QString DataKind(const clsStyleItem& style) {
  if (style.TargetType == QLatin1String("competitor")) {
    // With no DataType the style's additional data request decides, so split times are put in only
    // for a style that asks for them in one of the two ways.
    if (style.DataType.isEmpty())
      return style.IsAdditionalDataRequested(QStringLiteral("competitor-splits"))
                 ? QStringLiteral("competitor-splits")
                 : QStringLiteral("competitor");
    if (style.DataType == QLatin1String("splits")) return QStringLiteral("competitor-splits");
    // This kind is no longer a competitor kind for ApplyStyle, so the script runs without a
    // document and even without a runner.
    if (style.DataType == QLatin1String("nothing")) return QStringLiteral("nothing");
    // Another DataType gives an empty kind. No builder or writer takes it, so BuildDocument leaves
    // the document to the host through RequestExtraTargetTypeData.
    return QString();
  }
  // An extra-view style names no target: its tables cover the whole event.
  if (style.TargetType.isEmpty() && style.MethodType == QLatin1String("extra-view"))
    return QStringLiteral("all");
  if (style.TargetType == QLatin1String("all"))
    return style.StyleType == QLatin1String("warning") ? QStringLiteral("warning")
                                                       : QStringLiteral("all");
  // Any other target is its own kind: "score" leads BuildDocument to the score writer, while a
  // name unknown there goes on to the host.
  return style.TargetType;
}

// Which writers an application needs, by the style and by the placeholders
// of a print layout in its script.
struct WriterNeeds {
  bool multiDay = false;
  bool score = false;
};

// The style answers first, and the layout can only add needs, never take one away. A competitor
// style whose layout holds a text with "%%score-" therefore gets a score writer, though its event
// document is not a score document.
WriterNeeds NeedsOf(const clsStyleItem& style, const XmlNode& command) {
  WriterNeeds needs;
  needs.multiDay = style.TargetType == QLatin1String("multi-day") ||
                   style.IsAdditionalDataRequested(QStringLiteral("multi-day"));
  needs.score = style.TargetType == QLatin1String("score") ||
                style.TargetType == QLatin1String("score-competitor");
  // The layout counts only when the script has exactly one "create-print-data" with exactly one
  // "print-style" in it. With none or several, the answer from the style alone stands.
  if (command.IsNull() || command.CountDescendants(QStringLiteral("create-print-data")) != 1)
    return needs;
  const XmlNode printData = command.FirstDescendant(QStringLiteral("create-print-data"));
  if (printData.CountDescendants(QStringLiteral("print-style")) != 1) return needs;
  for (const XmlNode& child :
       printData.FirstDescendant(QStringLiteral("print-style")).ChildElements()) {
    const QString text = child.Text();
    needs.multiDay |= text.contains(QStringLiteral("%%long-multi-day-")) ||
                      text.contains(QStringLiteral("%%multi-day"));
    needs.score |=
        text.contains(QStringLiteral("%%long-score-")) || text.contains(QStringLiteral("%%score-"));
  }
  return needs;
}

}  // namespace

clsXmlData::clsXmlData(QObject* parent) : QObject(parent) {
  pathVariables_.setOwner(ObjectRef::Of(this));
  // The host changes the expression through the reference while the signal is being emitted, so a
  // slot must be connected directly; a queued one would come too late.
  pathVariables_.setMetaExpressionHook([this](const QVariant& currentObject, QString& expression) {
    emit RequestReplaceMetaExpression(currentObject, expression);
  });
}

clsXmlData::~clsXmlData() = default;

void clsXmlData::SetDataSystemObject(clsDataSystem* dataSystem) {
  dataSystem_ = dataSystem;
  // The event data object is fetched here once and not asked for again by this class, so this must
  // be called again when the data system changes. A null data system clears it.
  pathVariables_.setEventData(dataSystem ? dataSystem->EventDataObject() : nullptr);
}

void clsXmlData::SetGeneratedDataWriterFactories(GeneratedDataWriterFactory multiDay,
                                                 GeneratedDataWriterFactory score) {
  multiDayFactory_ = std::move(multiDay);
  scoreFactory_ = std::move(score);
}

void clsXmlData::SetOrienteerFolder(std::function<QString()> folder) {
  pathVariables_.setOrienteerFolder(std::move(folder));
}

// Makes the holder for one run. A writer is made only when NeedsOf asks for it, and it belongs to
// the holder, so nothing of it carries over into the next run.
std::unique_ptr<clsXmlGeneratedData> clsXmlData::MakeGeneratedData(const clsStyleItem& style,
                                                                   const XmlNode& command) {
  auto holder = std::make_unique<clsXmlGeneratedData>();
  const WriterNeeds needs = NeedsOf(style, command);
  if (needs.multiDay) {
    std::unique_ptr<GeneratedDataWriter> writer;
    if (externalGenerator_) {
      try {
        writer = externalGenerator_->PrepareMultiDayXmlData();
      } catch (const std::exception&) {
        // The event's own data serve instead.
      }
    }
    // Reached with no writer when there is no external generator, when it gave none, or when it
    // threw. Without a factory either, the holder is given a null writer.
    if (!writer && multiDayFactory_) writer = multiDayFactory_();
    holder->setMultiDayXmlData(std::move(writer));
  }
  if (needs.score && scoreFactory_) holder->setScoreXmlData(scoreFactory_());
  return holder;
}

// Tells the kind of object from the text within the id. An id of a known family that is not found
// gives an invalid QVariant at once; the host is asked only about ids of no known family. An empty
// id means the whole event and is also invalid.
QVariant clsXmlData::FindTarget(const QString& targetObjectId) {
  if (targetObjectId.isEmpty()) return QVariant();
  const clsMainData* main = dataSystem_ ? dataSystem_->MainDataObject() : nullptr;
  auto found = [](auto* object) { return object ? ObjectRef::Of(object) : QVariant(); };
  if (targetObjectId.contains(QLatin1String("RUNNER_")))
    return main ? found(main->RunnerData(targetObjectId)) : QVariant();
  // Before "CLASS_", which a relay class's id holds too.
  if (targetObjectId.contains(QLatin1String("RELAY_CLASS_"))) {
    const clsRelayData* relay = RelayData();
    return relay ? found(relay->RelayClassData(targetObjectId)) : QVariant();
  }
  if (targetObjectId.contains(QLatin1String("CLASS_")))
    return main ? found(main->ClassData(targetObjectId)) : QVariant();
  if (targetObjectId.contains(QLatin1String("COURSE_")))
    return main ? found(main->CourseData(targetObjectId)) : QVariant();
  if (targetObjectId.contains(QLatin1String("CATEGORY_")))
    return main ? found(main->CategoryData(targetObjectId)) : QVariant();
  // Stays invalid when no host answers, which the callers treat as no object.
  QVariant target;
  emit RequestTargetObject(targetObjectId, target);
  return target;
}

// Tries the sources in a fixed order: built kinds first, then a writer in the holder, then the
// host. A null result is an error for ApplyStyle unless the kind is "nothing".
XmlDocumentPtr clsXmlData::BuildDocument(const QString& kind, clsStyleItem& style,
                                         const QVariant& target, clsXmlGeneratedData& holder) {
  static const QStringList builtKinds = {
      QStringLiteral("all"),           QStringLiteral("calc-race-point"),
      QStringLiteral("competitor"),    QStringLiteral("competitor-splits"),
      QStringLiteral("manual-finish"), QStringLiteral("warning")};
  if (builtKinds.contains(kind)) {
    // Null when the target is no runner. That is normal for "all" or "warning"; for the competitor
    // kinds ApplyStyle has already turned such a target away.
    auto* runner = ObjectRef::As<clsRunnerData>(target);
    if (documentSource_) return documentSource_->CreateDocument(kind, style, runner, holder);
    return CreateEventDocument(kind, style, runner, holder);
  }
  // Filled only if MakeGeneratedData saw the same need, so a new writer kind must be added in
  // NeedsOf as well as here.
  GeneratedDataWriter* writer = nullptr;
  if (kind == QLatin1String("multi-day")) writer = holder.MultiDayXmlData();
  if (kind == QLatin1String("score") || kind == QLatin1String("score-competitor"))
    writer = holder.ScoreXmlData();
  if (writer) {
    emit XmlDocCreating();
    auto document = writer->GetXmlDocument(*this, style, style.TargetType, target, holder);
    emit XmlDocCreated();
    return document;
  }
  static const QStringList writerKinds = {QStringLiteral("multi-day"), QStringLiteral("score"),
                                          QStringLiteral("score-competitor"),
                                          QStringLiteral("nothing")};
  // These kinds belong to the program itself, so a missing writer is not offered to the host as an
  // unknown target type.
  if (writerKinds.contains(kind)) return nullptr;
  XmlDocumentPtr document;
  emit RequestExtraTargetTypeData(&style, style.TargetType, document, target);
  return document;
}

// The four kinds that need no runner are tested before the null check, and the last line takes
// whatever is left. Callers must therefore pass one of the six kinds, as another one with a runner
// would get the splits document.
XmlDocumentPtr clsXmlData::CreateEventDocument(const QString& kind, clsStyleItem& style,
                                               clsRunnerData* runner, clsXmlGeneratedData& holder) {
  if (kind == QLatin1String("all")) return CreateAllXmlDocument(style, holder);
  if (kind == QLatin1String("calc-race-point")) return CreateCalcRacePointXmlDocument(style);
  if (kind == QLatin1String("manual-finish")) return CreateManualFinishXmlDocument(style);
  if (kind == QLatin1String("warning")) return CreateWarningXmlDocument(style);
  if (!runner) return nullptr;
  if (kind == QLatin1String("competitor")) return CreateCompetitorXmlDocument(style, *runner);
  return CreateCompetitorSplitsXmlDocument(style, *runner);
}

// The document is passed by value and moved on, because a load command may replace the working
// document while the script runs.
bool clsXmlData::RunScript(clsStyleItem& style, const XmlDocumentPtr& definition,
                           XmlDocumentPtr document, clsXmlGeneratedData& holder,
                           const QVariant& currentObject, bool showPreview, bool noDialog) {
  return ExecuteCommand(style, std::move(document), holder,
                        definition->Root().FirstDescendant(QStringLiteral("command")),
                        currentObject, showPreview, noDialog);
}

// The null check comes before anything is built, so a null style returns false without a message.
// After that the steps depend on each other: the definition names the writers, and the document
// needs both the target and the holder.
bool clsXmlData::ApplyStyle(clsStyleItem* StyleObject, const QString& TargetObjectId,
                            bool ShowPreview, bool aNoDialog) {
  if (!StyleObject) return false;
  clsStyleItem& style = *StyleObject;
  // Declared outside the try block so that the holder can still be ended after an exception.
  std::unique_ptr<clsXmlGeneratedData> holder;
  bool result = false;
  try {
    const XmlDocumentPtr definition = style.GetDomDocument();
    if (!definition) FailFileNotFound(GetResourceText("RES_CLIENT_FILE_NOT_FOUND"));
    holder =
        MakeGeneratedData(style, definition->Root().FirstDescendant(QStringLiteral("command")));
    const QVariant target = FindTarget(TargetObjectId);
    const QString kind = DataKind(style);
    const bool competitorKind =
        kind == QLatin1String("competitor") || kind == QLatin1String("competitor-splits");
    // A competitor style applied to something other than a runner ends quietly, with no message.
    // This return skips the common end of the method, so the holder is ended here too.
    if (competitorKind && !ObjectRef::As<clsRunnerData>(target)) {
      holder->PrepareTerminate();
      return false;
    }
    const XmlDocumentPtr document = BuildDocument(kind, style, target, *holder);
    // Only "nothing" may go on without a document. For the other kinds a null one gives a message,
    // and the script does not start.
    if (!document && kind != QLatin1String("nothing")) {
      ShowClientError(QString(), GetResourceText("RES_MESSAGE_CANNOT_GET_EXPORT_DATA"));
    } else {
      result = RunScript(style, definition, document, *holder, target, ShowPreview, aNoDialog);
    }
  } catch (const Platform::RuntimeError& error) {
    ShowClientError(QStringLiteral("ApplyStyle"), error.description());
    result = false;
  }
  if (holder) holder->PrepareTerminate();
  return result;
}

bool clsXmlData::ApplyStyleWithCompetitors(clsStyleItem* StyleObject,
                                           const QStringList& TargetObjectIdList, bool ShowPreview,
                                           bool aNoDialog) {
  if (!StyleObject) return false;
  clsStyleItem& style = *StyleObject;
  std::unique_ptr<clsXmlGeneratedData> holder;
  bool result = false;
  try {
    // The definition itself: a user's file of the same name does not count here.
    const XmlDocumentPtr definition = StyleDefinitionFile::Load(style.DefinitionFileName);
    if (!definition) FailFileNotFound(GetResourceText("RES_CLIENT_FILE_NOT_FOUND"));
    holder =
        MakeGeneratedData(style, definition->Root().FirstDescendant(QStringLiteral("command")));
    const XmlDocumentPtr document =
        documentSource_ ? documentSource_->CreateCompetitorsDocument(style, TargetObjectIdList)
                        : CreateCompetitorsXmlDocument(style, TargetObjectIdList);
    // The invalid QVariant is the missing current object: the runners are found in the document,
    // not through a target.
    result = RunScript(style, definition, document, *holder, QVariant(), ShowPreview, aNoDialog);
  } catch (const Platform::RuntimeError& error) {
    ShowClientError(QStringLiteral("ApplyStyleWithCompetitors"), error.description());
    result = false;
  }
  if (holder) holder->PrepareTerminate();
  return result;
}

}  // namespace OrvikClient2
