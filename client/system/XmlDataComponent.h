#pragma once

#include <memory>

#include "client/system/ClientComponent.h"

namespace OrvikClient2 {

class EventXmlElements;
class clsXmlData;

// The style engine as a component of the client system, bound to the event
// data of the data system, with the event document's sections written from
// that data.
class XmlDataComponent : public ClientComponent {
 public:
  XmlDataComponent();
  ~XmlDataComponent() override;

  void Init(clsClientSystem& clientSystem) override;

  clsXmlData* XmlData() const { return xmlData_.get(); }
  // The sections' writers; a host sets their team source on them.
  EventXmlElements* EventSections() const { return sections_.get(); }

 private:
  std::unique_ptr<clsXmlData> xmlData_;
  std::unique_ptr<EventXmlElements> sections_;
};

}  // namespace OrvikClient2
