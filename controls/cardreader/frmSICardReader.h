#pragma once

#include "controls/cardreader/CardReaderWindow.h"

namespace OrvikClientCtrl2 {

// The SPORTident card-reading desk, opened by basClientControl's
// ShowSICardReaderWindow and ShowSICheckCardWindow.
class frmSICardReader : public CardReaderWindow {
  Q_OBJECT

 public:
  explicit frmSICardReader(QWidget* parent = nullptr);
};

}  // namespace OrvikClientCtrl2
