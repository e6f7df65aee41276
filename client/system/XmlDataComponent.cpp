#include "client/system/XmlDataComponent.h"

#include "client/journal/clsLocalSystem.h"
#include "client/styles/EventXmlElements.h"
#include "client/styles/clsStyleData.h"
#include "client/styles/clsXmlData.h"
#include "client/system/StyleDataComponent.h"
#include "client/system/clsClientSystem.h"

namespace OrvikClient2 {

XmlDataComponent::XmlDataComponent() : xmlData_(std::make_unique<clsXmlData>()) {}

XmlDataComponent::~XmlDataComponent() {
  // The engine drops its pointer before the writers go.
  xmlData_->SetEventXmlSections(nullptr);
}

void XmlDataComponent::Init(clsClientSystem& clientSystem) {
  xmlData_->SetDataSystemObject(clientSystem.DataSystemObject());
  clsLocalSystem* localSystem = clientSystem.LocalSystemObject();
  if (localSystem) xmlData_->SetPrintManagerObject(localSystem->PrintManagerObject());
  const StyleDataComponent* styles = clientSystem.Component<StyleDataComponent>();
  sections_ = std::make_unique<EventXmlElements>(
      *xmlData_, *clientSystem.DataSystemObject(),
      [localSystem] { return localSystem ? localSystem->LocalNameDataObject() : nullptr; },
      [styles](const QString& styleId) -> clsStyleItem* {
        return styles && styles->StyleData() ? styles->StyleData()->StyleItem(styleId) : nullptr;
      });
  xmlData_->SetEventXmlSections(sections_.get());
}

}  // namespace OrvikClient2
