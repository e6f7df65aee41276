#pragma once

#include <QString>
#include <QStringList>

namespace OrvikClient2 {
class clsScoreSystem;
}

namespace OrvikScore2::ScoreClassRecalc {

// Scores every finished competitor with score data of the classes again,
// from the cards already recorded, under the rules in force; stocks each
// new result with its operation-log line and flushes both journals at the
// end. A competitor is re-scored whole or not at all: when its run fails,
// what it stocked is dropped, its line tells the error and the run goes on.
// Classes without score rules are skipped. One line per competitor:
// "(007) name    120 -> 110", with the arrow text given.
QStringList Run(OrvikClient2::clsScoreSystem& scoreSystem, const QStringList& classIds,
                const QString& arrow);

}  // namespace OrvikScore2::ScoreClassRecalc
