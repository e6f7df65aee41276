#pragma once

#include "forkrelay/views/ForkRelayClassGridView.h"

namespace OrvikForkRelay2 {

// The entries of one forked-relay class: a block of rows per entered team
// in entry order, the team's number, name and memo on its first row and,
// under each stage, one member a row, then a thin separator; the class
// chosen in the combo of the tool strip.
class ctlForkRelayEntryView : public ForkRelayClassGridView {
  Q_OBJECT

 public:
  explicit ctlForkRelayEntryView(QWidget* parent = nullptr);

  // The rows of one team's block for the class: one per member place of
  // its largest stage and the separator.
  static int BlockRows(const clsForkRelayClassData& classData);
  QString TeamOfRow(int row) const override;
  void Fill(clsForkRelayClassData* classData) override;
};

}  // namespace OrvikForkRelay2
