#pragma once

#include "client/cards/frmEmitSearchStartNumber.h"

namespace OrvikClientCtrl2 {

// Finds a competitor for the runner number box by a keyword (name, club,
// country, result, start or card number, competitor id): every keystroke
// lists the data system's matches as class, start number, name and club.
// OK hands the chosen competitor back through Selected; a single line is
// taken without being selected. Closed, it keeps its client system and is
// shown empty again; a new connection closes it.
class frmSearchStartNumber : public OrvikClient2::frmEmitSearchStartNumber {
  Q_OBJECT

 public:
  explicit frmSearchStartNumber(QWidget* parent = nullptr);

 protected:
  int ChosenRow() const override;
};

}  // namespace OrvikClientCtrl2
