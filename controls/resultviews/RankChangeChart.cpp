#include "controls/resultviews/RankChangeChart.h"

#include <algorithm>
#include <cmath>

#include "client/base/OrvikEntityTypes.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsRunnerData.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/resultviews/RankChangePicture.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;

// A runner out for less than this share of the winner's time, and for more
// than this margin less than it, can still beat every finisher: no box.
constexpr double kWinnerTimeShare = 0.8;
constexpr double kWinnerTimeMargin = 1.0 / 96;
constexpr double kChartBottomMargin = 720;

// Twips up to a whole pixel, so that what is drawn stays on pixel edges.
float WholePixels(double twips) {
  using Common::frmTwips::kTwipsPerPixel;
  return float(std::ceil(twips / kTwipsPerPixel) * kTwipsPerPixel);
}

QString MarkerText(const char* key) {
  return QStringLiteral("< ") + GetResourceText(key);
}

QString PeopleText(int count) {
  return GetResourceText("RES_RANK_CHANGE_UPPER") + QString::number(count) +
         GetResourceText("RES_RANK_CHANGE_PEOPLE");
}

}  // namespace

bool RankChangeChart::IsEligible(const OrvikClient2::clsClassData* classData) {
  if (classData == nullptr || classData->ScoreClassData() != nullptr) return false;
  const OrvikClient2::clsResultList& results = classData->ResultList();
  return results.Count() >= 1 && results.FirstPlace() != nullptr &&
         !results.FirstPlace()->DisqualifyFlag();
}

RankChangeChart::RankChangeChart(const OrvikClient2::clsClassData& classData, double timeOfDay) {
  const OrvikClient2::clsResultList& results = classData.ResultList();
  rows_.reserve(results.Count());
  for (int position = 1; position <= results.Count(); ++position) {
    const OrvikClient2::clsRunnerData* runner = results.RunnerData(position);
    if (runner->DisqualifyFlag()) continue;
    auto row = std::make_unique<clsRankChangeFinish>();
    row->setRunnerData(runner);
    rows_.push_back(std::move(row));
  }
  MeasureRows();
  for (size_t i = 0; i < rows_.size(); ++i) {
    rows_[i]->setLayout(layout_);
    if (i == 0) continue;
    rows_[i]->setPrevTag(rows_[i - 1].get());
    rows_[i - 1]->setNextTag(rows_[i].get());
  }
  PlaceRunnersOut(classData, timeOfDay);
  MarkSymbols(classData);
  MarkLines(classData);
  MeasureBoxesAndMarks();
  for (const auto& row : rows_) row->setLayout(layout_);
  for (size_t i = 0; i < boxes_.size(); ++i) {
    boxes_[i]->setLayout(layout_);
    if (i == 0) continue;
    boxes_[i]->setPrevTag(boxes_[i - 1].get());
    boxes_[i - 1]->setNextTag(boxes_[i].get());
  }
}

// A row: the rank, the name and the result on one line in size class 2,
// each whole beside the other.
void RankChangeChart::MeasureRows() {
  RankChangePicture measure(nullptr, kSurfaceWidth, 0, 0);
  measure.SetFontClass(2);
  double rank = 0, name = 0, result = 0;
  for (const auto& row : rows_) {
    const OrvikClient2::clsRunnerData& runner = *row->RunnerData();
    rank = std::max(rank, measure.TextWidth(runner.RankToString()));
    name = std::max(name, measure.TextWidth(runner.RunnerName()));
    result = std::max(result, measure.TextWidth(runner.ResultToString(-1, false)));
  }
  const RankChangeLayout design;
  layout_.rowHeight = std::max<float>(design.rowHeight, WholePixels(measure.TextHeight() + 60));
  // The rank starts beside the rank-fixed mark, 90 from the row's edge.
  layout_.nameLeft = std::max<float>(design.nameLeft, WholePixels(90 + rank + 90));
  // The result ends 60 inside the row, its ground 30 wider than it.
  layout_.rowWidth = std::max<float>(
      design.rowWidth, WholePixels(layout_.nameLeft + name + 90 + result + 60));
}

// A box: the name, then the time label in size class 1; the symbols to the
// left of the rows and the marker labels to their right, each whole.
void RankChangeChart::MeasureBoxesAndMarks() {
  RankChangePicture measure(nullptr, kSurfaceWidth, 0, 0);
  measure.SetFontClass(1);
  const RankChangeLayout design;
  double name = 0, label = 0;
  // The widest margin to a selected result is one to the first or the last.
  const double first = rows_.front()->RunnerData()->RecordTime();
  const double last = rows_.back()->RunnerData()->RecordTime();
  for (const auto& box : boxes_) {
    name = std::max(name, measure.TextWidth(clsRankChangeMikikan::BoxName(*box->RunnerData())));
    for (const double base : {0.0, first, last})
      label = std::max(label,
                       measure.TextWidth(clsRankChangeMikikan::TimeLabel(box->EstimatedTime(), base)));
  }
  layout_.boxHeight = std::max<float>(design.boxHeight, WholePixels(measure.TextHeight() + 60));
  // The name from 30 inside, the label's ground 30 beyond it, the label
  // ending 90 inside the box's right edge.
  layout_.boxWidth = std::max<float>(design.boxWidth, WholePixels(30 + name + 30 + 30 + label + 90));
  double symbol = 0, line = 0;
  for (const Mark& mark : symbols_) symbol = std::max(symbol, measure.TextWidth(mark.label));
  for (const Mark& mark : lines_) line = std::max(line, measure.TextWidth(mark.label));
  // A symbol ends 195 before the rows, and starts 60 inside the surface.
  layout_.rowOriginX = std::max<float>(design.rowOriginX, WholePixels(symbol + 195 + 60));
  // A marker label starts beyond the rows' shadow.
  layout_.lineLabelEnd = std::max<float>(design.lineLabelEnd, WholePixels(75 + line));
  layout_.boxOriginX = layout_.rowOriginX + layout_.rowWidth + layout_.lineLabelEnd +
                       (design.boxOriginX - design.rowOriginX - design.rowWidth - design.lineLabelEnd);
}

// The search for each runner's place goes on upwards from the previous
// runner's: the runners come in start order, so all of them cost one pass.
void RankChangeChart::PlaceRunnersOut(const OrvikClient2::clsClassData& classData,
                                      double timeOfDay) {
  const double winnerTime = rows_.front()->RunnerData()->RecordTime();
  clsRankChangeFinish& first = *rows_.front();
  int cursor = int(rows_.size()) - 1;
  const OrvikClient2::clsStartList& starts = classData.StartList();
  for (int position = 1; position <= starts.Count(); ++position) {
    const OrvikClient2::clsRunnerData* runner = starts.RunnerData(position);
    if (runner->Status() != OrvikClient2::OrvikRunnerStatus::orsNotFinish) continue;
    const double start = runner->StartTime();
    if (start == OrvikClient2::kNoTime || start >= timeOfDay) {
      first.setAttachmentCount(first.AttachmentCount() + 1);
      continue;
    }
    const double running = timeOfDay - start + runner->PenaltyTime();
    if (running < kWinnerTimeShare * winnerTime && running < winnerTime - kWinnerTimeMargin) {
      first.setAttachmentCount(first.AttachmentCount() + 1);
      continue;
    }
    while (cursor >= 0 && rows_[cursor]->RunnerData()->RecordTime() >= running) --cursor;
    auto box = std::make_unique<clsRankChangeMikikan>();
    box->setRunnerData(runner);
    box->setEstimatedTime(running);
    box->setUpperTag(cursor >= 0 ? rows_[cursor].get() : nullptr);
    clsRankChangeFinish* lower = cursor < 0 ? rows_.front().get()
                                 : cursor + 1 < int(rows_.size()) ? rows_[cursor + 1].get()
                                                                  : nullptr;
    box->setLowerTag(lower);
    if (lower != nullptr) lower->setAttachmentCount(lower->AttachmentCount() + 1);
    boxes_.push_back(std::move(box));
  }
}

// Counted over the rows, not the ranks: the first row's symbol comes first.
void RankChangeChart::MarkSymbols(const OrvikClient2::clsClassData& classData) {
  for (int row = 0; row < int(rows_.size()); ++row) {
    const int k = row + 1;
    if (k == 1)
      symbols_ << Mark{row, GetResourceText("RES_RANK_CHANGE_WIN")};
    else if (k == classData.PrizeCount())
      symbols_ << Mark{row, GetResourceText("RES_RANK_CHANGE_PRIZE")};
    else if (k == classData.QualifyCount())
      symbols_ << Mark{row, GetResourceText("RES_RANK_CHANGE_QUAL")};
  }
}

int RankChangeChart::RankOfRow(int row) const {
  return rows_[row]->RunnerData()->Rank();
}

// The count n at a row is how many runners still out can finish above it.
void RankChangeChart::MarkLines(const OrvikClient2::clsClassData& classData) {
  const int rowCount = int(rows_.size());
  int row = 0;
  while (row < rowCount && Attached(row) == 0) ++row;
  if (row == rowCount) {
    lines_ << Mark{rowCount - 1, MarkerText("RES_RANK_CHANGE_RANK_FIXED")};
    return;
  }
  int count = Attached(row);
  if (row > 0)
    lines_ << Mark{row - 1, MarkerText("RES_RANK_CHANGE_RANK_FIXED")};
  else
    lines_ << Mark{row, PeopleText(count)};

  const int resultCount = classData.ResultList().Count();
  const int prizes = classData.PrizeCount();
  if (prizes > 0 && resultCount >= prizes && RankOfRow(row) <= prizes) {
    while (row < rowCount && RankOfRow(row) < prizes)
      if (++row < rowCount) count += Attached(row);
    if (row == rowCount) return;
    lines_ << Mark{row, PeopleText(count)};
  }
  MarkQualification(classData, row, count);
}

void RankChangeChart::MarkQualification(const OrvikClient2::clsClassData& classData, int row,
                                        int count) {
  const int rowCount = int(rows_.size());
  const int qualify = classData.QualifyCount();
  if (qualify <= 0 || classData.ResultList().Count() < qualify || RankOfRow(row) > qualify)
    return;
  // Down to the row below which the runners out can no longer push it out.
  for (;;) {
    const int reach = RankOfRow(row) + count + (row + 1 < rowCount ? Attached(row + 1) : 0);
    if (reach >= qualify) break;
    if (++row == rowCount) return;
    count += Attached(row);
  }
  if (row > 0) lines_ << Mark{row, MarkerText("RES_RANK_CHANGE_QUAL_FIXED")};

  const double entrants =
      classData.FinishList().Count() + classData.NotFinishList().Count();
  const auto expected = [&] { return double(qualify) / entrants * count + RankOfRow(row); };
  if (expected() < qualify) {
    while (expected() < qualify) {
      if (++row == rowCount) return;
      count += Attached(row);
    }
    if (RankOfRow(row) < qualify)
      lines_ << Mark{row, MarkerText("RES_RANK_CHANGE_QUAL_ESTIMATED")};
  }
  while (row < rowCount && RankOfRow(row) < qualify)
    if (++row < rowCount) count += Attached(row);
  if (row < rowCount) lines_ << Mark{row, PeopleText(count)};
}

double RankChangeChart::SurfaceHeight() const {
  const clsRankChangeFinish& last = *rows_.back();
  return last.Position() + last.Height() + kChartBottomMargin;
}

const OrvikClient2::clsRunnerData* RankChangeChart::DrawRows(RankChangePicture& picture,
                                                            float clickX, float clickY) const {
  return rows_.front()->Draw(picture, layout_.rowOriginX, kOriginY, clickX, clickY);
}

void RankChangeChart::DrawRest(RankChangePicture& picture,
                               const OrvikClient2::clsRunnerData* selected) const {
  for (const Mark& symbol : symbols_)
    rows_[symbol.row]->DrawSymbol(picture, symbol.label, layout_.rowOriginX, kOriginY);
  for (const Mark& line : lines_)
    rows_[line.row]->DrawLine(picture, line.label, layout_.rowOriginX, kOriginY);
  if (!boxes_.empty())
    boxes_.front()->Draw(picture, layout_.boxOriginX, kOriginY,
                         selected != nullptr ? selected->RecordTime() : 0.0);
}

}  // namespace OrvikClientCtrl2
