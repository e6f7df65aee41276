#pragma once

#include <memory>

#include "client/system/ClientComponent.h"

namespace OrvikClient2 {

class EventXmlElements;
class TeamSystemXmlSource;
class clsDataSystem;
class clsXmlData;

// The style engine as a component of the client system, bound to the event
// data of the data system, with the event document's sections written from
// that data: the team sections from the team system while it exists.
class XmlDataComponent : public ClientComponent {
 public:
  XmlDataComponent();
  ~XmlDataComponent() override;

  void Init(clsClientSystem& clientSystem) override;

  clsXmlData* XmlData() const { return xmlData_.get(); }
  // The sections' writers; a host sets their team source on them.
  EventXmlElements* EventSections() const { return sections_.get(); }

 private:
  // The team sections follow the team system and are cleared when it goes.
  void ConnectTeamSystem(const clsDataSystem& dataSystem);

  std::unique_ptr<clsXmlData> xmlData_;
  std::unique_ptr<EventXmlElements> sections_;
  std::unique_ptr<TeamSystemXmlSource> teams_;
};

}  // namespace OrvikClient2
