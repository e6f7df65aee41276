#include "client/system/XmlDataComponent.h"

#include "client/styles/clsXmlData.h"
#include "client/system/clsClientSystem.h"

namespace OrvikClient2 {

XmlDataComponent::XmlDataComponent() : xmlData_(std::make_unique<clsXmlData>()) {}

XmlDataComponent::~XmlDataComponent() = default;

void XmlDataComponent::Init(clsClientSystem& clientSystem) {
  xmlData_->SetDataSystemObject(clientSystem.DataSystemObject());
}

}  // namespace OrvikClient2
