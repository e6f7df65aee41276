#pragma once

#include <memory>

#include "client/services/AutoPrintStyles.h"
#include "client/system/ClientComponent.h"

namespace OrvikClient2 {

class EventXmlElements;
class StyleDataComponent;
class TeamSystemXmlSource;
class clsDataSystem;
class clsXmlData;

// The style engine as a component of the client system, bound to the event
// data of the data system, with the event document's sections written from
// that data: the team sections from the team system while it exists. It
// gives automatic printing the styles of the style table and prints them.
class XmlDataComponent : public ClientComponent, public AutoPrintStyles {
 public:
  XmlDataComponent();
  ~XmlDataComponent() override;

  void Init(clsClientSystem& clientSystem) override;

  clsXmlData* XmlData() const { return xmlData_.get(); }
  // The sections' writers; a host sets their team source on them.
  EventXmlElements* EventSections() const { return sections_.get(); }

  const clsStyleItem* StyleItem(const QString& styleObjectId) const override;
  void PrintStyle(clsStyleItem* style, const QString& targetObjectId) override;

 private:
  // The team sections follow the team system and are cleared when it goes.
  void ConnectTeamSystem(const clsDataSystem& dataSystem);
  // The style of the style table, which the event document's writers may change.
  clsStyleItem* TableStyle(const QString& styleObjectId) const;

  std::unique_ptr<clsXmlData> xmlData_;
  std::unique_ptr<EventXmlElements> sections_;
  std::unique_ptr<TeamSystemXmlSource> teams_;
  const StyleDataComponent* styles_ = nullptr;
};

}  // namespace OrvikClient2
