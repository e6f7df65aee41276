/*
 * Binds the style engine to the event data, the local system and the style table, then gives it
 * the section writers for the event document. Writers, folder and name data are handed over as
 * callbacks, so they are made or fetched when they are needed, not in Init. The engine and the
 * sections hold plain pointers to objects owned here, which is why the destructor detaches them
 * before the members are freed.
 */
#include "client/system/XmlDataComponent.h"

#include "client/data/clsDataSystem.h"
#include "client/journal/clsLocalNameData.h"
#include "client/journal/clsLocalSystem.h"
#include "client/multiday/StageMultiDayXmlWriter.h"
#include "client/score/TeamSystemXmlSource.h"
#include "client/score/clsScoreXmlData.h"
#include "client/styles/EventXmlElements.h"
#include "client/styles/clsStyleData.h"
#include "client/styles/clsXmlData.h"
#include "client/system/StyleDataComponent.h"
#include "client/system/clsClientSystem.h"

namespace OrvikClient2 {

// The engine exists from construction on, so XmlData() is never null, even before Init.
XmlDataComponent::XmlDataComponent() : xmlData_(std::make_unique<clsXmlData>()) {}

XmlDataComponent::~XmlDataComponent() {
  // The engine drops its pointer before the writers go.
  xmlData_->SetEventXmlSections(nullptr);
  // teams_ is declared after sections_ and is freed before it, so the sections let go of it first.
  // sections_ is null if Init never ran.
  if (sections_) sections_->SetTeamSource(nullptr);
}

void XmlDataComponent::Init(clsClientSystem& clientSystem) {
  xmlData_->SetDataSystemObject(clientSystem.DataSystemObject());
  // Each style application gets its own writers: the series of this stage,
  // and the score data of the event.
  const clsDataSystem* dataSystem = clientSystem.DataSystemObject();
  clsClientSystem* client = &clientSystem;
  xmlData_->SetGeneratedDataWriterFactories(
      [client] { return MakeStageMultiDayXmlWriter(*client); },
      [dataSystem]() -> std::unique_ptr<GeneratedDataWriter> {
        auto writer = std::make_unique<clsScoreXmlData>();
        writer->DataSet(*dataSystem);
        return writer;
      });
  clsLocalSystem* localSystem = clientSystem.LocalSystemObject();
  if (localSystem) {
    xmlData_->SetPrintManagerObject(localSystem->PrintManagerObject());
    // Asked only for a text that holds "$orienteer": the name database loads on first use.
    xmlData_->SetOrienteerFolder(
        [localSystem] { return localSystem->LocalNameDataObject()->DatabaseFolder(); });
  }
  // Component finds what is already in the client system's list, so the style component has to be
  // created before this one. Without it styles_ stays null and TableStyle finds no style.
  styles_ = clientSystem.Component<StyleDataComponent>();
  sections_ = std::make_unique<EventXmlElements>(
      *xmlData_, *clientSystem.DataSystemObject(),
      [localSystem] { return localSystem ? localSystem->LocalNameDataObject() : nullptr; },
      [this](const QString& styleId) { return TableStyle(styleId); });
  xmlData_->SetEventXmlSections(sections_.get());
  ConnectTeamSystem(*clientSystem.DataSystemObject());
}

clsStyleItem* XmlDataComponent::TableStyle(const QString& styleObjectId) const {
  return styles_ && styles_->StyleData() ? styles_->StyleData()->StyleItem(styleObjectId) : nullptr;
}

const clsStyleItem* XmlDataComponent::StyleItem(const QString& styleObjectId) const {
  return TableStyle(styleObjectId);
}

void XmlDataComponent::PrintStyle(clsStyleItem* style, const QString& targetObjectId) {
  xmlData_->ApplyStyle(style, targetObjectId, false, true);
}

void XmlDataComponent::ConnectTeamSystem(const clsDataSystem& dataSystem) {
  // The cast gives null both for an absent object and for one of another type; the team sections
  // then stay without a source.
  auto* teamSystem = dynamic_cast<clsTeamSystem*>(dataSystem.DataObject(DataObjectRole::Team));
  if (!teamSystem) return;
  teams_ = std::make_unique<TeamSystemXmlSource>(*teamSystem);
  sections_->SetTeamSource(teams_.get());
  // destroyed is emitted from the QObject destructor, when the clsTeamSystem part is already gone,
  // so the handler does not touch the team system. The sections forget the source before it is
  // freed. With the engine as context, the connection ends when the engine goes.
  QObject::connect(teamSystem, &QObject::destroyed, xmlData_.get(), [this] {
    sections_->SetTeamSource(nullptr);
    teams_.reset();
  });
}

}  // namespace OrvikClient2
