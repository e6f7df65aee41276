#pragma once

#include "forkrelay/views/ForkRelayClassGridView.h"

namespace OrvikForkRelay2 {

class clsForkRelayTeamData;

// The results of one forked-relay class: a block of rows per team in result
// order (the team row with its rank, number and name and its time and rank
// after each stage, then one member a row under each stage with the finish
// result and rank, the result and the memo under the name, a thin
// separator), the class chosen in the combo of the tool strip.
class ctlForkRelayResultView : public ForkRelayClassGridView {
  Q_OBJECT

 public:
  explicit ctlForkRelayResultView(QWidget* parent = nullptr);

  // The rows of one team's block for the class.
  static int BlockRows(const clsForkRelayClassData& classData);
  QString TeamOfRow(int row) const override;
  void Fill(clsForkRelayClassData* classData) override;

 private:
  void WriteTeam(int firstRow, int blockRows, const clsForkRelayTeamData& team);
};

}  // namespace OrvikForkRelay2
