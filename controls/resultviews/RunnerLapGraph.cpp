/*
 * Compares a finished runner's times with a reference pace, lays the differences out as pixels and
 * paints them. Build collects the reference legs and the runners from the data system, or gives
 * nothing when there is no basis for a comparison. Layout then turns them into a Picture for one
 * area size, with Differences and Factor supplying the values, and Draw paints that Picture
 * without touching race data. Legs count from 1 while the vectors start at 0, hence the many `leg
 * - 1`.
 */
#include "controls/resultviews/RunnerLapGraph.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsLapData.h"
#include "client/entities/clsLapRankData.h"
#include "client/entities/clsRunnerData.h"
#include "common/CclsSort.h"
#include "common/basCommonFunctionResources.h"

namespace OrvikClientCtrl2 {

namespace {

using OrvikClient2::clsRunnerData;

// Layout opens its value range by this much on either side of zero, so the range is never empty
// and the scale never divides by zero, even for a line that is flat.
constexpr double kGraphSecond = 1.0 / 86400.0;
constexpr int kPlotLeft = 20;
constexpr int kPlotTop = 20;
const QColor kElapseRankColor(128, 128, 128);

// The nearest whole number, halves to the even one.
int Whole(double value) {
  return static_cast<int>(std::nearbyint(value));
}

// Left edge of a text of `text.size()` characters centred at `x`.
int CentredLeft(int x, const QString& text) {
  // Takes a character as six pixels wide instead of measuring it, so Layout needs no painter or
  // font: "12" centred at 100 starts at 100 - 6 + 1 = 95.
  return x - 3 * static_cast<int>(text.size()) + 1;
}

// A runner's laps, times from the start and their ranks, leg by leg up to
// the legs the lap ranks know; none without a lap-rank item.
RunnerLapGraph::Runner GraphRunner(const OrvikClient2::clsLapRankData& lapRanks,
                                   const clsRunnerData& runner, int rank, bool current,
                                   int legCount) {
  RunnerLapGraph::Runner graphRunner{runner.RunnerName(), rank, current, {}, {}, {}};
  const OrvikClient2::clsLapRankItem* item = lapRanks.LapRankItem(runner.ObjectId());
  // The runner stays in the list with empty vectors; it then yields no differences and Layout
  // draws neither line nor name for it.
  if (item == nullptr || item->LapData() == nullptr) return graphRunner;
  // The three vectors grow together. Factor, Differences and Layout bound their loops by the laps
  // and then index the other two, so the lengths must stay equal.
  for (int leg = 1; leg <= std::min(legCount, static_cast<int>(lapRanks.LegCount())); ++leg) {
    graphRunner.laps.push_back(item->LapData()->LapTime(leg));
    graphRunner.elapsed.push_back(item->ElapseTime(leg));
    graphRunner.elapseRanks.push_back(item->ElapseRank(leg));
  }
  return graphRunner;
}

}  // namespace

RunnerLapGraph::RunnerLapGraph(std::vector<double> reference, std::vector<Runner> runners,
                               Mode mode)
    : reference_(std::move(reference)), runners_(std::move(runners)), mode_(mode) {}

std::optional<RunnerLapGraph> RunnerLapGraph::Build(const OrvikClient2::clsDataSystem& dataSystem,
                                                    const QString& runnerObjectId, Mode mode) {
  const OrvikClient2::clsMainData* main = dataSystem.MainDataObject();
  const clsRunnerData* runner = main != nullptr ? main->RunnerData(runnerObjectId) : nullptr;
  if (runner == nullptr || runner->Status() != OrvikClient2::OrvikRunnerStatus::orsFinish)
    return std::nullopt;
  const OrvikClient2::clsClassData* classData = runner->ClassData();
  const OrvikClient2::clsCourseData* course = runner->CourseData();
  if (classData == nullptr || course == nullptr) return std::nullopt;
  // A class with a course of its own is its runners' reference; a class
  // without one leaves it to each course.
  const OrvikClient2::clsCourseData* classCourse = classData->CourseData();
  if (classCourse != nullptr && classCourse->ObjectId() != course->ObjectId()) return std::nullopt;
  // Lap ranks, rank and result list must all come from the same scope, class or course; this one
  // flag picks each of them.
  const bool byClass = classCourse != nullptr;
  const auto lapRanks = dataSystem.LapRankData(byClass ? classData->ObjectId() : course->ObjectId());
  if (lapRanks == nullptr || lapRanks->TotalUpperTime() == 0) return std::nullopt;
  const auto rankOf = [byClass](const clsRunnerData& ranked) {
    return byClass ? ranked.Rank() : ranked.RankInCourse();
  };

  // The way from the last control to the finish is a leg too: 10 controls make 11 legs.
  const int legCount = course->ControlCount() + 1;
  std::vector<double> reference;
  // Legs the lap ranks don't know count as 0, which keeps one entry per leg of the course. Such a
  // leg takes no width in the graph and is passed over for the cruising pace.
  for (int leg = 1; leg <= legCount; ++leg)
    reference.push_back(leg <= lapRanks->LegCount() ? lapRanks->UpperTimeAverage(leg) : 0.0);
  std::vector<Runner> runners;
  const OrvikClient2::clsResultList& rankList =
      byClass ? classData->ResultList() : course->ResultList();
  for (int position = 1; position <= rankList.Count(); ++position) {
    const clsRunnerData& ranked = *rankList.RunnerData(position);
    const int rank = rankOf(ranked);
    // Stopping here relies on the list being in rank order. Ties stay in, so ranks 1, 2, 3, 3 give
    // four runners, while a runner without a rank is skipped and doesn't end the search.
    if (rank > 3) break;
    if (rank < 1) continue;
    runners.push_back(
        GraphRunner(*lapRanks, ranked, rank, ranked.ObjectId() == runnerObjectId, legCount));
  }
  const int ownRank = rankOf(*runner);
  // A current runner ranked 1 to 3 is left to the loop above; adding it here as well would draw it
  // twice. Others go last, so their line lies over the leaders'.
  if (ownRank < 1 || ownRank > 3)
    runners.push_back(GraphRunner(*lapRanks, *runner, ownRank, true, legCount));
  return RunnerLapGraph(std::move(reference), std::move(runners), mode);
}

// The pointers lead into runners_, so they hold only as long as this graph exists unchanged.
std::vector<const RunnerLapGraph::Runner*> RunnerLapGraph::DrawnRunners() const {
  std::vector<const Runner*> drawn;
  for (const Runner& runner : runners_)
    if (mode_ == kFull || runner.current) drawn.push_back(&runner);
  return drawn;
}

// Control 0 gives 0, and a control past the finish gives the total.
double RunnerLapGraph::ReferenceElapsed(int control) const {
  double elapsed = 0;
  for (int leg = 1; leg <= std::min(control, LegCount()); ++leg) elapsed += reference_[leg - 1];
  return elapsed;
}

// Counts up to the first gap only: laps of 5, 4, 0 and 6 minutes give 2, although the fourth leg
// has a time.
int RunnerLapGraph::LapsRun(const Runner& runner) {
  int legs = 0;
  while (legs < static_cast<int>(runner.laps.size()) && runner.laps[legs] > 0) ++legs;
  return legs;
}

std::optional<double> RunnerLapGraph::Factor(const Runner& runner) const {
  if (mode_ == kFull) return 0.0;
  if (mode_ == kPersonalRelative) {
    // Each pass overwrites the factor, so the last leg run decides: 66 minutes against a reference
    // of 60 gives 1.1. The line therefore comes back to about zero at its end.
    float factor = 0;
    for (int leg = 1; leg <= LapsRun(runner) && ReferenceElapsed(leg) > 0; ++leg)
      factor = static_cast<float>(runner.elapsed[leg - 1] / ReferenceElapsed(leg));
    return factor;
  }
  // The cruising pace: the legs run best against the reference until they
  // make up half of the reference total.
  Common::CclsSort byRatio;
  // Legs without a lap or a reference stay out; a zero lap would pass for the fastest ratio, and a
  // zero reference can't be divided by.
  for (int leg = 1; leg <= std::min(LegCount(), static_cast<int>(runner.laps.size())); ++leg)
    if (runner.laps[leg - 1] > 0 && reference_[leg - 1] > 0)
      byRatio.AddLong(runner.laps[leg - 1] / reference_[leg - 1], leg);
  float weight = 0;
  double lapSum = 0;
  double referenceSum = 0;
  // The weight is tested before a leg is added, so the leg that crosses one half still counts in
  // full: shares of 0.3, 0.3 and 0.4 in sorted order stop after two legs at 0.6.
  for (int position = 1; position <= byRatio.Count() && weight < 0.5F; ++position) {
    const int leg = byRatio.LongItem(position);
    weight += static_cast<float>(reference_[leg - 1] / Total());
    lapSum += runner.laps[leg - 1];
    referenceSum += reference_[leg - 1];
  }
  if (referenceSum == 0) return std::nullopt;
  // A ratio of sums, so long legs weigh more: laps of 100 and 330 seconds against 100 and 300 give
  // 430 / 400 = 1.075.
  return static_cast<float>(lapSum / referenceSum);
}

// Positive values mean slower than the pace. With a factor of 1.1, 34 minutes at a control whose
// reference is 30 gives 34 - 33 = 1 minute behind. Without a factor the list is empty.
std::vector<double> RunnerLapGraph::Differences(const Runner& runner) const {
  std::vector<double> differences;
  const std::optional<double> factor = Factor(runner);
  if (!factor) return differences;
  for (int leg = 1; leg <= std::min(LapsRun(runner), LegCount()); ++leg) {
    const double reference = ReferenceElapsed(leg);
    differences.push_back(runner.elapsed[leg - 1] -
                          (mode_ == kFull ? reference : *factor * reference));
  }
  return differences;
}

RunnerLapGraph::Picture RunnerLapGraph::Layout(QSize area) const {
  Picture picture;
  // The zero total must be caught here because controlX divides by it. Every early return leaves
  // `empty` set, which makes Draw paint nothing.
  if (area.height() < 80 || area.width() < 140 || Total() == 0) return picture;
  const std::vector<const Runner*> drawn = DrawnRunners();
  const Runner* current = nullptr;
  for (const Runner* runner : drawn)
    if (runner->current) current = runner;
  if (mode_ == kPersonalCruise && (current == nullptr || !Factor(*current))) return picture;
  picture.empty = false;

  // Keeps 20 pixels free on the left and 80 on the right, where the name at the end of a complete
  // line is written.
  const int plotWidth = area.width() - 100;
  // An area 500 wide has a plot width of 400, so a control at half the reference total lies at 20
  // + 200 = 220.
  const auto controlX = [&](int control) {
    return control == 0 ? kPlotLeft
                        : Whole(kPlotLeft + plotWidth * ReferenceElapsed(control) / Total());
  };
  std::vector<std::vector<double>> differences;
  double lowest = -kGraphSecond;
  double highest = kGraphSecond;
  for (const Runner* runner : drawn) {
    differences.push_back(Differences(*runner));
    for (const double difference : differences.back()) {
      lowest = std::min(lowest, difference);
      highest = std::max(highest, difference);
    }
  }
  const int plotHeight = area.height() - 40;
  // One scale serves all lines, so they can be compared. With a plot height of 200 and differences
  // from -1 to 3 minutes, a minute takes 50 pixels: zero lies at y = 70, -1 at the top edge 20 and
  // 3 at the bottom edge 220. Falling behind thus runs downwards.
  const auto scale = static_cast<float>(plotHeight / (highest - lowest));
  const int zeroY = Whole(kPlotTop - lowest * scale);
  const auto differenceY = [&](double difference) { return Whole(difference * scale + zeroY); };

  picture.box = QRect(QPoint(kPlotLeft, kPlotTop), QPoint(controlX(LegCount()), plotHeight + 20));
  int previousX = 0;
  for (int control = 0; control <= LegCount(); ++control) {
    const int x = controlX(control);
    const bool end = control == 0 || control == LegCount();
    const QString label = control == 0                ? QStringLiteral("S")
                          : control == LegCount()     ? QStringLiteral("F")
                                                      : QString::number(control);
    // A label needs more than 6 pixels from the control before, labelled or not; controls at 100,
    // 105 and 110 after a wide gap show only the first label. Start and finish are measured from 0
    // and so always get theirs.
    if (x - (end ? 0 : previousX) > 6)
      picture.texts.append({label, QPoint(CentredLeft(x, label), 6), Qt::black});
    picture.controlLines.append(x);
    previousX = x;
  }

  for (std::size_t index = 0; index < drawn.size(); ++index) {
    const Runner& runner = *drawn[index];
    Line line{{QPoint(kPlotLeft, zeroY)}, RankColor(runner.rank), runner.current ? 2 : 1};
    const std::vector<double>& runnerDifferences = differences[index];
    for (int leg = 1; leg <= static_cast<int>(runnerDifferences.size()); ++leg) {
      line.points.append(QPoint(controlX(leg), differenceY(runnerDifferences[leg - 1])));
      const int elapseRank = runner.elapseRanks[leg - 1];
      if (runner.current && elapseRank >= 1) {
        const QString rank = QString::number(elapseRank);
        picture.texts.append(
            {rank, QPoint(CentredLeft(controlX(leg), rank), plotHeight + 24), kElapseRankColor});
      }
    }
    // With no leg to show, the line would be the start point alone.
    if (runnerDifferences.empty()) continue;
    picture.lines.append(line);
    const QPoint last = line.points.last();
    picture.texts.append({runner.name, last + QPoint(4, -6), line.color});
  }
  picture.texts.append({Common::basCommonFunction::GetResourceText("RES_ELAPSE_RANK"),
                        QPoint(8, plotHeight + 24), kElapseRankColor});
  return picture;
}

void RunnerLapGraph::Draw(QPainter& painter, const Picture& picture) {
  if (picture.empty) return;
  // Later steps cover earlier ones: box, control lines, runner lines, texts. Without a pen the box
  // is filled but gets no border.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(221, 221, 221));
  painter.drawRect(picture.box);
  painter.setPen(QPen(Qt::white, 1));
  for (const int x : picture.controlLines)
    painter.drawLine(x, picture.box.top(), x, picture.box.bottom());
  for (const Line& line : picture.lines) {
    painter.setPen(QPen(line.color, line.width));
    painter.drawPolyline(line.points.data(), static_cast<int>(line.points.size()));
  }
  // drawText places the baseline, while the picture stores top edges; the ascent makes up the
  // difference.
  const int ascent = painter.fontMetrics().ascent();
  for (const Text& text : picture.texts) {
    painter.setPen(text.color);
    painter.drawText(text.topLeft + QPoint(0, ascent), text.text);
  }
}

QColor RunnerLapGraph::RankColor(int rank) {
  switch (rank) {
    case 1:
      return QColor(160, 0, 0);
    case 2:
      return QColor(0, 0, 160);
    case 3:
      return QColor(0, 128, 0);
    default:
      return Qt::black;
  }
}

}  // namespace OrvikClientCtrl2
