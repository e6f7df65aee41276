#pragma once

#include <memory>

#include "client/system/ClientComponent.h"

namespace OrvikClient2 {

class clsXmlData;

// The style engine as a component of the client system, bound to the event
// data of the data system.
class XmlDataComponent : public ClientComponent {
 public:
  XmlDataComponent();
  ~XmlDataComponent() override;

  void Init(clsClientSystem& clientSystem) override;

  clsXmlData* XmlData() const { return xmlData_.get(); }

 private:
  std::unique_ptr<clsXmlData> xmlData_;
};

}  // namespace OrvikClient2
