#pragma once

#include <QList>
#include <QString>

#include "controls/relayviews/RelayPaneView.h"

namespace OrvikClient2 {
class clsRelayTeamData;
}

namespace OrvikClientCtrl2 {

// The teams of one relay class in ranking order, with separator rows that
// tell how far the teams above them have come: the leg they all finished,
// the leg they run and the last point they passed, where the teams without
// a restart end. A double-click on a team's row opens the team's window.
class ctlRelayRankView : public RelayPaneView {
  Q_OBJECT

 public:
  // One data row: a team, or a separator's text (empty for a thin spacer).
  struct RankRow {
    OrvikClient2::clsRelayTeamData* team = nullptr;
    QString text;
  };

  // How far a team has come, as the separators read it.
  struct Progress {
    int finishedLegs = 0;
    int latestPoint = 0;
    bool disqualified = false;
    bool restarted = false;
  };
  enum class SeparatorKind { LegFinish, Intermediate, LegStart, NoRestart };
  struct Separator {
    SeparatorKind kind;
    // The leg finished or run; 0 for the no-restart separator.
    int leg = 0;
    bool operator==(const Separator&) const = default;
  };

  explicit ctlRelayRankView(QWidget* parent = nullptr);

  // The separators directly below `team`, given the team below it (none
  // for the last one) and the class's number of legs. A team that passed no
  // point of its leg gets no point separator.
  static QList<Separator> SeparatorsBelow(const Progress& team, const Progress* below, int legs,
                                          bool rankRestartTeamLower);

  // The rows of the class's ranking; none for no class or no team.
  static QList<RankRow> Rows(const OrvikClient2::clsRelayClassData* relayClass,
                             bool rankRestartTeamLower);
  const QList<RankRow>& ShownRows() const { return rows_; }

 private:
  void WriteGrid(OrvikClient2::clsRelayClassData* relayClass) override;
  QString TeamOfRow(int row) const;
  bool RankRestartTeamLower() const;

  QList<RankRow> rows_;
};

}  // namespace OrvikClientCtrl2
