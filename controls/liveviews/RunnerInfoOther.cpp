/*
 * Shows a runner's intermediate times and category ranks in two grids, with the answer of the
 * manual start check below them. The constructor builds the widgets once; each Fill then resizes
 * both grids to the current number of points and categories, writes the rows and fits the widths.
 * Category ranks come from the runner itself or, in score mode, from a search through the score
 * results of each category. Fill reads the subject's runner unchecked, so the subject must not be
 * Empty().
 */
#include "controls/liveviews/RunnerInfoOther.h"

#include <QGridLayout>
#include <QLabel>

#include "client/cards/clsCardData.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsCategoryData.h"
#include "client/entities/clsInterPointData.h"
#include "client/entities/clsRunnerData.h"
#include "client/score/clsScoreData.h"
#include "client/score/clsScoreResultLine.h"
#include "client/score/clsScoreResultList.h"
#include "client/score/clsScoreRunnerData.h"
#include "common/basCommonFunctionResources.h"
#include "controls/liveviews/RunnerInfoLayout.h"
#include "controls/liveviews/RunnerInfoSubject.h"
#include "controls/shell/ViewGrid.h"

namespace OrvikClientCtrl2 {

namespace {

// The runner's score rank in the category's score results; empty when it
// is not listed there.
QString ScoreRankInCategory(const RunnerInfoSubject& subject,
                            const OrvikClient2::clsCategoryData* category) {
  // A category without an object or without score results gives an empty rank, not an error. The
  // subject must be in score mode, since scoreData and scoreRunner are null otherwise.
  if (category == nullptr) return QString();
  const auto results = subject.scoreData->ScoreCategoryResultList(category->ObjectId());
  if (!results) return QString();
  // Positions count from 1 and may hold no runner. The rank is taken from the result line, not
  // from the position, so the two may differ.
  for (int position = 1; position <= results->Count(); ++position) {
    const OrvikClient2::clsScoreRunnerData* listed = results->ScoreRunnerData(position);
    if (listed != nullptr && listed->ObjectId() == subject.scoreRunner->ObjectId())
      return results->ScoreResultLine(position).RankToString();
  }
  return QString();
}

}  // namespace

RunnerInfoOther::RunnerInfoOther(QWidget* panel) {
  using L = RunnerInfoLayout;
  auto* grid = new QGridLayout(panel);
  grid->addWidget(L::Caption(panel, "lblIntermediateStatic", "RES_WINDOW_INTERMEDIATE_INFO"), 0, 0);
  grid->addWidget(L::Caption(panel, "lblRankInCategory", "RES_LABEL_CATEGORY_RANK"), 0, 1);
  grdIntermediate_ = L::Grid(panel, "grdIntermediate", {1200, 840},
                             {"RES_ONLINE_POINT_NAME", "RES_WINDOW_INTERMEDIATE_CHECK_TIME"});
  grdIntermediate_->SetColumnAlignment(1, Qt::AlignRight);
  grdCategory_ = L::Grid(panel, "grdCategory", {1440, 600},
                         {"RES_LABEL_CATEGORY_NAME", "RES_CLIENT_CONTROL_RANK"});
  grdCategory_->SetColumnAlignment(1, Qt::AlignRight);
  grid->addWidget(grdIntermediate_, 1, 0);
  grid->addWidget(grdCategory_, 1, 1);
  lblStartConfirmed_ = L::Row(grid, 2, 0, "lblStartConfirmStatic", "RES_LABEL_MANUAL_START_CHECK",
                              "lblStartConfirmed");
  // The empty third column takes the spare width, which keeps both grids together at the left.
  grid->setColumnStretch(2, 1);
}

void RunnerInfoOther::Fill(const RunnerInfoSubject& subject,
                           const OrvikClient2::clsMainData& mainData,
                           const OrvikClient2::clsCardData* cardData) {
  FillIntermediateTimes(subject, mainData);
  FillCategories(subject);
  // Widths are fitted only after both fills, when the columns have their final content.
  RunnerInfoLayout::FitGridWidth(grdIntermediate_);
  RunnerInfoLayout::FitGridWidth(grdCategory_);
  lblStartConfirmed_->setText(Common::basCommonFunction::GetResourceText(
      StartChecked(*subject.runner, cardData) ? "RES_LABEL_MANUAL_START_CHECK_YES"
                                      : "RES_LABEL_MANUAL_START_CHECK_NO"));
}

bool RunnerInfoOther::StartChecked(const OrvikClient2::clsRunnerData& runner,
                                   const OrvikClient2::clsCardData* cardData) {
  // Without card data or without a start-check list the runner counts as not checked, so the panel
  // shows the "no" text.
  if (cardData == nullptr || !cardData->StartRunnerNumberList()) return false;
  // The list is keyed by the start number as plain decimal text: 42 is looked up as "42", without
  // padding.
  return cardData->StartRunnerNumberList()->HasKey(QString::number(runner.StartNumber()));
}

void RunnerInfoOther::FillIntermediateTimes(const RunnerInfoSubject& subject,
                                            const OrvikClient2::clsMainData& mainData) {
  const auto points = mainData.IntermediatePointTable();
  const int count = points ? points->Count() : 0;
  // Row 0 is the header, so three points need four rows. Without points one data row stays, and
  // clearing it removes what an earlier fill left there.
  grdIntermediate_->SetRows(count > 0 ? count + 1 : 2);
  grdIntermediate_->ClearRow(1);
  for (int position = 1; position <= count; ++position) {
    const OrvikClient2::clsInterPointData& point = *points->Item(position);
    grdIntermediate_->SetText(position, 0, point.PointName());
    // The time is looked up by the point's own index, which need not equal its position in the
    // table.
    grdIntermediate_->SetText(position, 1,
                              subject.runner->IntermediateTimeToString(point.PointIndex()));
  }
}

void RunnerInfoOther::FillCategories(const RunnerInfoSubject& subject) {
  const OrvikClient2::clsRunnerData& runner = *subject.runner;
  const int count = runner.CategoryDataCount();
  // Same sizing as for the points: two categories give three rows, none gives the header and one
  // blank row.
  grdCategory_->SetRows(count > 0 ? count + 1 : 2);
  grdCategory_->ClearRow(1);
  for (int position = 1; position <= count; ++position) {
    grdCategory_->SetText(position, 0, runner.CategoryName(position));
    grdCategory_->SetText(position, 1,
                          subject.ScoreMode()
                              ? ScoreRankInCategory(subject, runner.CategoryData(position))
                              : runner.RankInCategoryToString(position));
  }
}

}  // namespace OrvikClientCtrl2
