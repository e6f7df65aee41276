/*
 * Walks the whole runner table and returns six texts for each runner whose status is orsNotFinish.
 */
#include "controls/liveviews/MikikanListRows.h"

#include "client/base/OrvikEntityTypes.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "common/CbasGeneralTime.h"
#include "controls/resultviews/RunnerRowCells.h"

namespace OrvikClientCtrl2 {

QList<QStringList> MikikanListRows::Rows(const OrvikClient2::clsMainData& mainData) {
  const QString agePattern = QStringLiteral("0");
  QList<QStringList> rows;
  // The count merely sizes the reservation, clamped so that a negative one reserves nothing; the
  // status test in the loop decides which runners get a row.
  rows.reserve(qMax(mainData.NotFinishCount(), 0));
  for (const auto& runner : *mainData.RunnerDataTable()) {
    if (runner->Status() != OrvikClient2::OrvikRunnerStatus::orsNotFinish) continue;
    rows.append({RunnerRowCells::StartNumberCell(*runner), runner->ClassName(),
                 runner->StartTimeToString(Common::CbasGeneral::kTimePatternH, -1),
                 runner->RunnerName(), runner->ClubName(), runner->AgeToString(agePattern)});
  }
  return rows;
}

}  // namespace OrvikClientCtrl2
