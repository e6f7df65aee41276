/*
 * Cuts runners down to a stretch shared by several courses and collects them in a new data set.
 * Analyzer and ResultsHolder both go through Fill, which takes the classes from the current root
 * and turns each matching runner into a new record through MakeSegmentLap.
 */
#include "lapanalysis/model/clsSegmentData.h"

#include "common/CbasGeneralText.h"
#include "lapanalysis/common/CbasGeneralTelvane.h"
#include "lapanalysis/analysis/clsAnalyzer.h"
#include "lapanalysis/analysis/clsResultsHolder.h"
#include "lapanalysis/model/clsClassData.h"
#include "lapanalysis/model/clsLapData.h"
#include "lapanalysis/model/clsTelvane2.h"

namespace Telvane2 {

std::unique_ptr<clsAnalyzer> clsSegmentData::Analyzer(const QString& sexOption) const {
  auto analyzer = std::make_unique<clsAnalyzer>();
  Fill(*analyzer, sexOption);
  analyzer->SetDataSetName(DataSetNameFor(sexOption));
  return analyzer;
}

std::unique_ptr<clsResultsHolder> clsSegmentData::ResultsHolder(const QString& sexOption) const {
  auto holder = std::make_unique<clsResultsHolder>();
  Fill(*holder, sexOption);
  holder->SetDataSetName(DataSetNameFor(sexOption));
  return holder;
}

QString clsSegmentData::DataSetNameFor(const QString& sexOption) const {
  return sexOption.isEmpty() ? segmentName_ : segmentName_ + QStringLiteral(" - ") + sexOption;
}

// The template can stay in this file because both of its uses are here; a data set type needs
// ControlCount and AddLap.
template <class DataSet>
void clsSegmentData::Fill(DataSet& dataSet, const QString& sexOption) const {
  dataSet.ControlCount = controlCount_;
  const std::shared_ptr<clsTelvane2> root = clsTelvane2::Current();
  if (!root) return;
  for (int e = 1; e <= TargetClassList.Count(); ++e) {
    const QString entry = TargetClassList.Item(e);
    const QString className = Common::CbasGeneral::GetSplitItem(entry, 1, QStringLiteral(";"));
    const int firstPosition = Common::CbasGeneral::GetSplitItem(entry, 2, QStringLiteral(";")).trimmed().toInt();
    const std::shared_ptr<clsClassData> classData = root->ClassData(className);
    // The list holds names from the time the segments were made, so a class removed or renamed
    // since is left out.
    if (!classData) continue;
    for (int i = 1; i <= classData->LapCount(); ++i) {
      const std::shared_ptr<clsLapData> runner = classData->LapData(i);
      if (sexOption.isEmpty() || runner->Sex == sexOption) dataSet.AddLap(MakeSegmentLap(*runner, firstPosition));
    }
  }
}

std::shared_ptr<clsLapData> clsSegmentData::MakeSegmentLap(clsLapData& runner, int firstPosition) const {
  auto lap = std::make_shared<clsLapData>();
  lap->Age = runner.Age;
  lap->SetClassName(runner.ClassName());
  lap->ClubName = runner.ClubName;
  lap->Ecard = runner.Ecard;
  lap->ID = runner.ID;
  lap->Rank = runner.Rank;
  lap->RankFix = runner.RankFix;
  lap->RunnerName = runner.RunnerName;
  lap->Seed = runner.Seed;
  lap->Sex = runner.Sex;
  lap->SetSerialNum(runner.SerialNum());

  double start = runner.StartTime.Value();
  // A start of 0 means no start time and stays 0. Otherwise the positive legs up to the first
  // control are added; a skipped leg adds nothing, as its time lies in the next positive one.
  if (start != 0.0)
    for (int i = 1; i <= firstPosition; ++i)
      if (runner.Lap(i) > 0) start += runner.Lap(i);
  lap->StartTime.SetValue(start);

  double total = 0.0;
  // Two inner controls make three legs. With firstPosition 4 they are the runner's legs 5, 6 and
  // 7, stored as 1, 2 and 3.
  for (int i = 1; i <= controlCount_ + 1; ++i) {
    const double leg = runner.Lap(firstPosition + i);
    lap->SetLap(i, leg);
    if (leg > 0)
      total += leg;
    else
      total = -1.0;
  }
  lap->SetResult(total > 0 ? CbasGeneral::FormatTimeWithFraction(total, QStringLiteral("h\\:nn\\:ss")) : QStringLiteral("N/A"));
  return lap;
}

}  // namespace Telvane2
