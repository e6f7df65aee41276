#pragma once

#include <memory>

#include "client/network/clsConfigData.h"
#include "client/system/ClientComponent.h"

namespace OrvikClient2 {

class clsLocalSystem;
class clsPrintManager;
class clsStyleData;

// The style table of the process as a component of the client system: it
// reads every style definition of the computer once at start-up and, each
// time the event's data are loaded, starts the styles' selections from
// their defaults. Its folders are settings of the local settings store. The
// print manager finds the pictures of the styles' print documents through it.
class StyleDataComponent : public ClientComponent {
 public:
  StyleDataComponent();
  ~StyleDataComponent() override;

  void Init(clsClientSystem& clientSystem) override;

  clsStyleData* StyleData() const { return styleData_.get(); }

 private:
  clsConfigData localSettings_;
  std::unique_ptr<clsStyleData> styleData_;
  clsPrintManager* printManager_ = nullptr;
  clsLocalSystem* localSystem_ = nullptr;
};

}  // namespace OrvikClient2
