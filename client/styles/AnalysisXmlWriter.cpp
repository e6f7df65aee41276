/*
 * Turns results and lap ranks into XML elements appended under a parent that the caller supplies.
 * The leg analysis first settles whether the runner can be compared at all and then writes one
 * element per leg. The class part reads each result list twice, first to list the runners and
 * count the ranked ones, then to build running averages whose number is that count. Nothing is
 * stored between calls; the data is read through the data system held by reference, which must
 * outlive the writer.
 */
#include "client/styles/AnalysisXmlWriter.h"

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsLapData.h"
#include "client/entities/clsLapRankData.h"
#include "client/entities/clsLapRankItem.h"
#include "client/entities/clsRunnerData.h"
#include "client/styles/CompetitorXmlWriter.h"
#include "client/styles/EventXmlValues.h"
#include "platform/XmlElement.h"

namespace OrvikClient2 {

namespace {

using Platform::XmlElement;
using namespace EventXmlValues;

// Used for both the best and the own time of a leg, so the two carry the same marks where there is
// no time to show.
QString LegLapTime(const clsLapRankItem& item, int leg) {
  return item.LapTimeToString(leg, QString(), QString(), QStringLiteral("-"), QStringLiteral("X"));
}

}  // namespace

void AnalysisXmlWriter::AddAnalyzedDataNode(const XmlElement& parent,
                                            const clsRunnerData& runner) const {
  if (runner.Status() != OrvikRunnerStatus::orsFinish) return;
  // Every check down to the own rank item comes before the first AppendElement, so a runner who
  // can't be analysed leaves no empty element behind.
  const clsClassData* classData = runner.ClassData();
  const clsCourseData* course = runner.CourseData();
  if (!classData || !course) return;
  const clsCourseData* classCourse = classData->CourseData();
  // Ranks of a class compare runners on the class's course, so a runner on another course has no
  // place among them.
  if (classCourse && classCourse->ObjectId() != course->ObjectId()) return;
  // A class without a course of its own is ranked by the course.
  const QString key = classCourse ? classData->ObjectId() : course->ObjectId();
  // Must stay in scope to the end of the method, because the own and top items below are plain
  // pointers obtained from it.
  const std::unique_ptr<clsLapRankData> ranks = dataSystem_.LapRankData(key);
  if (!ranks) return;
  const clsLapRankItem* own = ranks->LapRankItem(runner.ObjectId());
  if (!own) return;

  // The run from the last control to the finish is a leg too: 10 controls give 11 legs.
  const int legCount = course->ControlCount() + 1;
  const XmlElement element = parent.AppendElement(QStringLiteral("analyzed-data"));
  // Left out when the ranks come from the course, so the attribute also tells which group the
  // runner was compared with.
  if (classCourse) element.SetAttribute(QStringLiteral("class"), classData->ObjectId());
  element.SetAttribute(QStringLiteral("course"), course->ObjectId())
      .SetAttribute(QStringLiteral("leg-count"), QString::number(legCount));
  for (int leg = 1; leg <= legCount; ++leg) {
    const XmlElement legElement = element.AppendElement(QStringLiteral("leg"));
    legElement.SetAttribute(QStringLiteral("index"), QString::number(leg));
    // A leg may have no first-ranked item; it then holds just the "own" element.
    if (const clsLapRankItem* top = ranks->UpperRankItem(leg, 1)) {
      // The best time is written even when its runner can't be reached; the object id is then
      // empty.
      const clsRunnerData* topRunner = top->LapData() ? top->LapData()->RunnerData() : nullptr;
      legElement.AppendElement(QStringLiteral("top"))
          .SetAttribute(QStringLiteral("object-id"), topRunner ? topRunner->ObjectId() : QString())
          .SetAttribute(QStringLiteral("lap-time"), LegLapTime(*top, leg));
    }
    legElement.AppendElement(QStringLiteral("own"))
        .SetAttribute(QStringLiteral("lap-time"), LegLapTime(*own, leg))
        .SetAttribute(QStringLiteral("lap-rank"), own->LapRankToString(leg))
        .SetAttribute(QStringLiteral("elapse-time"), own->ElapseTimeToString(leg, kTimePattern))
        .SetAttribute(QStringLiteral("elapse-rank"), own->ElapseRankToString(leg));
  }
}

void AnalysisXmlWriter::AddAllCompetitorsNode(const XmlElement& parent) const {
  const auto runners = dataSystem_.MainDataObject()->RunnerDataTable();
  const XmlElement list = AppendList(parent, QStringLiteral("competitors-name"), runners->Count());
  for (const auto& runner : *runners) {
    const XmlElement element = list.AppendElement(QStringLiteral("competitor"));
    element.SetAttribute(QStringLiteral("object-id"), runner->ObjectId())
        .SetAttribute(QStringLiteral("name"), runner->RunnerName())
        .SetAttribute(QStringLiteral("name-1"), runner->RunnerName1())
        .SetAttribute(QStringLiteral("name-2"), runner->RunnerName2())
        .SetAttribute(QStringLiteral("club"), runner->ClubName())
        .SetAttribute(QStringLiteral("club-1"), runner->ClubName1())
        .SetAttribute(QStringLiteral("club-2"), runner->ClubName2())
        .SetAttribute(QStringLiteral("country"), runner->CountryName())
        .SetAttribute(QStringLiteral("memo"), runner->Memo())
        .SetAttribute(QStringLiteral("age"), runner->AgeToString(QStringLiteral("0")))
        .SetAttribute(QStringLiteral("sex"),
                      runner->SexToString(QStringLiteral("m"), QStringLiteral("f")))
        .SetAttribute(QStringLiteral("result"), runner->ResultToString(-1, false))
        .SetAttribute(QStringLiteral("status"), runner->StatusToAlphabetString())
        .SetAttribute(QStringLiteral("class-rank"), runner->RankToString());
    // Intermediate points belong to a class, so a runner without one gets no list here.
    if (runner->ClassData()) AddRunnerIntermediatePoints(element, *runner);
  }
}

void AnalysisXmlWriter::AddClassesNodeForCalcDayPoint(const XmlElement& parent) const {
  const auto classes = dataSystem_.MainDataObject()->ClassDataTable();
  const XmlElement list = AppendList(parent, QStringLiteral("classes"), classes->Count());
  for (const auto& classData : *classes) AddClassNodeForCalcDayPoint(list, *classData);
}

void AnalysisXmlWriter::AddClassNodeForCalcDayPoint(const XmlElement& classes,
                                                    const clsClassData& classData) {
  const XmlElement element = classes.AppendElement(QStringLiteral("class"));
  element.SetAttribute(QStringLiteral("object-id"), classData.ObjectId());
  // Starters are counted as the sum of both lists: 30 finishers and 2 others give a start count of
  // 32.
  const int finishCount = classData.FinishList().Count();
  const int notFinishCount = classData.NotFinishList().Count();
  element.AppendElement(QStringLiteral("start-count"),
                        QString::number(finishCount + notFinishCount));
  element.AppendElement(QStringLiteral("finish-count"), QString::number(finishCount));
  element.AppendElement(QStringLiteral("not-finish-count"), QString::number(notFinishCount));
  AppendRankFixRecordTime(element, classData.RankFixRecordTimeTypeToString(),
                          classData.RankFixRecordTime());

  const clsResultList& results = classData.ResultList();
  const XmlElement resultList = AppendList(element, QStringLiteral("result-list"), results.Count());
  int rankedCount = 0;
  for (int position = 1; position <= results.Count(); ++position) {
    const clsRunnerData& runner = *results.RunnerData(position);
    // A rank below 1 means unranked. Such a runner keeps a place in the result list, but with an
    // empty time, and stays out of the averages.
    const bool ranked = runner.Rank() >= 1;
    rankedCount += ranked ? 1 : 0;
    resultList.AppendElement(QStringLiteral("competitor"))
        .SetAttribute(QStringLiteral("index"), QString::number(position))
        .SetAttribute(QStringLiteral("rank"), runner.RankToString())
        .SetAttribute(QStringLiteral("object-id"), runner.ObjectId())
        .SetAttribute(QStringLiteral("millisec"),
                      ranked ? QString::number(runner.RecordTimeToMilliSec()) : QString());
  }

  // Position j averages every ranked time of a rank up to j; the list is in
  // rank order, so the scan only moves forward. The sum is 64 bits wide: a
  // large class's summed times pass the 32-bit range (about 596 hours).
  const XmlElement averages =
      AppendList(element, QStringLiteral("result-average-list"), rankedCount);
  // These three live across the ranks, so each average extends the one before instead of summing
  // from the start again.
  qint64 sum = 0;
  qint64 taken = 0;
  int scanned = 0;
  // With ranks 1, 2, 2, 4 and times 100, 110, 120, 150, the averages are 100, 110, 110 and 120.
  // Rank 2 takes both tied runners, rank 3 finds nobody new and repeats the value, and rank 4
  // divides 480 by 4.
  for (int rank = 1; rank <= rankedCount; ++rank) {
    for (int position = scanned + 1; position <= results.Count(); ++position) {
      const clsRunnerData& runner = *results.RunnerData(position);
      if (runner.Rank() < 1) continue;
      // This runner belongs to a later rank; scanned is not moved past the position, so a later
      // round picks it up.
      if (runner.Rank() > rank) break;
      sum += runner.RecordTimeToMilliSec();
      ++taken;
      scanned = position;
    }
    // While no time has been taken the text is empty, which also avoids a division by zero.
    averages.AppendElement(QStringLiteral("result-average"))
        .SetAttribute(QStringLiteral("index"), QString::number(rank))
        .SetAttribute(QStringLiteral("millisec"),
                      taken == 0
                          ? QString()
                          : DecimalText(static_cast<double>(sum) / static_cast<double>(taken)));
  }
}

}  // namespace OrvikClient2
