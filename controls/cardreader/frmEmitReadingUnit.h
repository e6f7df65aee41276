#pragma once

#include "controls/cardreader/CardReaderWindow.h"

namespace OrvikClientCtrl2 {

// The Emit card-reading desk, opened by basClientControl's
// ShowEmitReadingUnitWindow and ShowEmitCheckCardWindow.
class frmEmitReadingUnit : public CardReaderWindow {
  Q_OBJECT

 public:
  explicit frmEmitReadingUnit(QWidget* parent = nullptr);
};

}  // namespace OrvikClientCtrl2
