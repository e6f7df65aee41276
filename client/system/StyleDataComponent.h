#pragma once

#include "client/system/ClientComponent.h"

namespace OrvikClient2 {

class clsStyleData;

// The style table of the process as a component of the client system: the
// local system reads every style definition of the computer once at
// start-up; each time the event's data are loaded, this starts the styles'
// selections from their defaults.
class StyleDataComponent : public ClientComponent {
 public:
  void Init(clsClientSystem& clientSystem) override;

  // The local system's style table; nullptr when there is none.
  clsStyleData* StyleData() const { return styleData_; }

 private:
  clsStyleData* styleData_ = nullptr;
};

}  // namespace OrvikClient2
