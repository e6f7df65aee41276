#include "client/base/clsStyleItem.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/data/clsRelayData.h"
#include "client/entities/clsCategoryData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsRelayClassData.h"
#include "client/entities/clsRelayTeamData.h"
#include "client/entities/clsRunnerData.h"
#include "client/services/ClientErrorBox.h"
#include "client/styles/GeneratedDataWriter.h"
#include "client/styles/clsXmlData.h"
#include "client/styles/clsXmlGeneratedData.h"
#include "common/CbasGeneralText.h"
#include "common/ObjectRef.h"
#include "platform/RuntimeError.h"
#include "platform/XmlDocument.h"

// The command interpreter of clsXmlData: the commands of a list in order,
// the loops over the event's objects, and the conditions of commands.

namespace OrvikClient2 {

namespace {

using Common::ObjectRef;
using Platform::XmlNode;

// The objects of a main-data table in table order, or those of the
// selection's ids in list order (an id that names nothing gives no object).
template <class Record, class Lookup>
QList<QVariant> SelectedObjects(
    const std::shared_ptr<const Platform::KeyedCollection<std::shared_ptr<Record>>>& table,
    const StyleSelection& selection, Lookup lookup) {
  QList<QVariant> objects;
  if (!selection) {
    if (table)
      for (const auto& record : *table) objects << ObjectRef::Of(record.get());
    return objects;
  }
  for (const QString& id : *selection) {
    Record* record = lookup(id);
    objects << (record ? ObjectRef::Of(record) : QVariant());
  }
  return objects;
}

QList<QVariant> WriterElements(GeneratedDataWriter* writer, const QString& loopName,
                               const QVariant& outerObject) {
  QList<QVariant> elements;
  if (!writer) return elements;
  const int count = writer->GetEnumElementSize(loopName, outerObject);
  for (int i = 1; i <= count; ++i) elements << writer->GetEnumElement(loopName, outerObject, i);
  return elements;
}

}  // namespace

bool clsXmlData::ExecuteCommand(clsStyleItem& style, XmlDocumentPtr document,
                                clsXmlGeneratedData& holder, const XmlNode& commandList,
                                const QVariant& currentObject, bool previewFlag, bool noDialog) {
  try {
    if (commandList.IsNull())
      throw Platform::RuntimeError(Platform::ErrorCode::InvalidArgument,
                                   QStringLiteral("There is no command node !"));
    for (const XmlNode& command : commandList.ChildElements()) {
      const QString name = command.LocalName();
      bool done = true;
      if (name.startsWith(QLatin1String("each-"))) {
        done = RunLoop(style, document, holder, command, currentObject, previewFlag, noDialog);
      } else if (name == QLatin1String("dialog")) {
        if (IsCommandEnabled(style, command) && !noDialog)
          done = ExecuteDialog(style, document, holder, command, currentObject);
      } else if (name == QLatin1String("load")) {
        // The loaded document serves the rest of this list and what it starts.
        if (IsCommandEnabled(style, command))
          done = ExecuteLoad(style, document, holder, command, currentObject);
      } else if (name == QLatin1String("store")) {
        if (IsCommandEnabled(style, command))
          done = ExecuteStore(style, document, holder, command, currentObject);
      } else if (name == QLatin1String("export")) {
        if (IsCommandEnabled(style, command))
          done = ExecuteExport(style, document, holder, command, currentObject);
      } else if (name == QLatin1String("action")) {
        if (IsCommandEnabled(style, command))
          done =
              ExecuteAction(style, document, holder, command, currentObject, previewFlag, noDialog);
      } else if (name == QLatin1String("create-print-data")) {
        if (IsCommandEnabled(style, command))
          done = ExecuteCreatePrintData(style, document, holder, command, currentObject);
      }
      if (!done) return false;
    }
    return true;
  } catch (const Platform::RuntimeError& error) {
    ShowClientError(QStringLiteral("ExecuteCommand"), error.description());
    return false;
  }
}

// Each run of the body gets the application's preview flag, so a style
// previewed from a loop previews there too.
bool clsXmlData::RunLoop(clsStyleItem& style, const XmlDocumentPtr& document,
                         clsXmlGeneratedData& holder, const XmlNode& loop,
                         const QVariant& outerObject, bool previewFlag, bool noDialog) {
  for (const QVariant& element : LoopElements(style, holder, loop.LocalName(), outerObject))
    if (!ExecuteCommand(style, document, holder, loop, element, previewFlag, noDialog))
      return false;
  return true;
}

QList<QVariant> clsXmlData::LoopElements(const clsStyleItem& style, clsXmlGeneratedData& holder,
                                         const QString& loopName, const QVariant& outerObject) {
  const clsMainData* main = dataSystem_ ? dataSystem_->MainDataObject() : nullptr;
  if (loopName == QLatin1String("each-class"))
    return main ? SelectedObjects(main->ClassDataTable(), style.ClassSelectionObjectIdList,
                                  [main](const QString& id) { return main->ClassData(id); })
                : QList<QVariant>();
  if (loopName == QLatin1String("each-course"))
    return main ? SelectedObjects(main->CourseDataTable(), style.CourseSelectionObjectIdList,
                                  [main](const QString& id) { return main->CourseData(id); })
                : QList<QVariant>();
  if (loopName == QLatin1String("each-category"))
    return main ? SelectedObjects(main->CategoryDataTable(), style.CategorySelectionObjectIdList,
                                  [main](const QString& id) { return main->CategoryData(id); })
                : QList<QVariant>();
  if (loopName == QLatin1String("each-competitor")) {
    QList<QVariant> runners;
    if (!outerObject.isValid() && main) {
      for (const auto& runner : *main->RunnerDataTable()) runners << ObjectRef::Of(runner.get());
    } else if (const auto* classData = ObjectRef::As<clsClassData>(outerObject)) {
      for (clsRunnerData* runner : classData->RunnerTable()) runners << ObjectRef::Of(runner);
    }
    return runners;
  }
  const clsRelayData* relay = RelayData();
  if (loopName == QLatin1String("each-relay-class"))
    return relay ? SelectedObjects(relay->RelayClassDataTable(),
                                   style.RelayClassSelectionObjectIdList,
                                   [relay](const QString& id) { return relay->RelayClassData(id); })
                 : QList<QVariant>();
  if (loopName == QLatin1String("each-relay-team")) {
    QList<QVariant> teams;
    if (!outerObject.isValid() && relay) {
      for (const auto& team : *relay->RelayTeamDataTable()) teams << ObjectRef::Of(team.get());
    } else if (const auto* relayClass = ObjectRef::As<clsRelayClassData>(outerObject)) {
      const clsRelayEntryList& entries = relayClass->RelayEntryList();
      for (int position = 1; position <= entries.Count(); ++position)
        teams << ObjectRef::Of(entries.RelayTeamData(position));
    }
    return teams;
  }
  if (loopName == QLatin1String("each-event"))
    return WriterElements(holder.MultiDayXmlData(), loopName, outerObject);
  if (loopName == QLatin1String("each-score-class") || loopName == QLatin1String("each-score-leg"))
    return WriterElements(holder.ScoreXmlData(), loopName, outerObject);
  QList<QVariant> elements;
  int count = 0;
  emit RequestEnumElementSize(loopName, outerObject, count);
  for (int i = 1; i <= count; ++i) {
    QVariant element;
    emit RequestEnumElement(loopName, outerObject, i, element);
    elements << element;
  }
  return elements;
}

bool clsXmlData::IsCommandEnabled(const clsStyleItem& style, const XmlNode& command) const {
  return EvaluateCondition(style, command.Attribute(QStringLiteral("condition"), QString()));
}

bool clsXmlData::EvaluateCondition(const clsStyleItem& style, const QString& condition) const {
  if (condition.isEmpty()) return true;
  QString name;
  QString value;
  Common::CbasGeneral::SplitAtFirst(condition, QStringLiteral("="), name, value, true);
  if (name.isEmpty()) return true;
  if (!style.OptionList)
    throw Platform::RuntimeError(
        Platform::ErrorCode::InvalidArgument,
        QStringLiteral("The condition \"%1\" names an option of a style without options")
            .arg(condition));
  for (const auto& option : *style.OptionList)
    if (option->OptionName == name) return option->SelectedValue == value;
  return false;
}

}  // namespace OrvikClient2
