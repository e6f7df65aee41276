/*
 * Shows the personal data of one runner in two halves, names, clubs and countries at the left and
 * the remaining data at the right. The constructor builds the labels and Fill overwrites every
 * value label, so nothing of the previous runner remains. Only the subject's runner is read, which
 * makes the panel the same in and out of score mode; the runner must not be null.
 */
#include "controls/liveviews/RunnerInfoPersonal.h"

#include <QGridLayout>
#include <QLabel>

#include "client/entities/clsRunnerData.h"
#include "common/basCommonFunctionResources.h"
#include "controls/liveviews/RunnerInfoLayout.h"
#include "controls/liveviews/RunnerInfoSubject.h"

namespace OrvikClientCtrl2 {

RunnerInfoPersonal::RunnerInfoPersonal(QWidget* panel) {
  using L = RunnerInfoLayout;
  auto* grid = new QGridLayout(panel);
  lblRunnerName1_ = L::Row(grid, 0, 0, "lblRunnerNameCaption1", "RES_CLIENT_CONTROL_RUNNER_NAME",
                           "lblRunnerName1");
  // Second lines carry no caption of their own; they sit in the value column straight below the
  // first line.
  lblRunnerName2_ = L::Value(panel, "lblRunnerName2");
  grid->addWidget(lblRunnerName2_, 1, 1);
  lblClubName1_ = L::Row(grid, 2, 0, "lblClubNameCaption1", "RES_CLIENT_CONTROL_CLUB_NAME",
                         "lblClubName1");
  lblClubName2_ = L::Value(panel, "lblClubName2");
  grid->addWidget(lblClubName2_, 3, 1);
  lblCountryName1_ =
      L::Row(grid, 4, 0, "lblCountryCaption", "RES_WINDOW_COUNTRY_NAME", "lblCountryName1");
  lblCountryName2_ = L::Value(panel, "lblCountryName2");
  grid->addWidget(lblCountryName2_, 5, 1);
  // The right half starts again at row 0, with captions in column 2 and values in column 3.
  lblAge_ = L::Row(grid, 0, 2, "lblAgeCaption", "RES_WINDOW_AGE", "lblAge");
  lblSex_ = L::Row(grid, 1, 2, "lblSexCaption", "RES_WINDOW_SEX", "lblSex");
  lblMemo_ = L::Row(grid, 2, 2, "lblMemoCaption", "RES_WINDOW_MEMO", "lblMemo");
  lblPhone_ = L::Row(grid, 3, 2, "lblPhoneCaption", "RES_PHONE_NUMBER", "lblPhone");
  lblCompetitorId_[0] =
      L::Row(grid, 4, 2, "lblCompetitorIdCaption", "RES_LABEL_COMPETITOR_ID", "lblCompetitorId");
  lblCompetitorId_[1] = L::Value(panel, "lblCompetitorId2");
  grid->addWidget(lblCompetitorId_[1], 5, 3);
  lblCompetitorId_[2] = L::Value(panel, "lblCompetitorId3");
  grid->addWidget(lblCompetitorId_[2], 6, 3);
  // Two captions stand below each other here but share one value beside the first, so the
  // caption-and-value helper does not fit.
  grid->addWidget(
      L::Caption(panel, "lblMultiDayEntryIdCaption1", "RES_LABEL_MULTI_DAY_ENTRY_ID_1"), 7, 2);
  grid->addWidget(
      L::Caption(panel, "lblMultiDayEntryIdCaption2", "RES_LABEL_MULTI_DAY_ENTRY_ID_2"), 8, 2);
  lblMultiDayEntryId_ = L::Value(panel, "lblMultiDayEntryId");
  grid->addWidget(lblMultiDayEntryId_, 7, 3);
  // Row 9 and column 4 hold no widget and take up the spare space, which keeps the labels packed
  // at the top left.
  grid->setRowStretch(9, 1);
  grid->setColumnStretch(4, 1);
}

void RunnerInfoPersonal::Fill(const RunnerInfoSubject& subject) {
  const OrvikClient2::clsRunnerData& runner = *subject.runner;
  using L = RunnerInfoLayout;
  L::Show(lblRunnerName1_, runner.RunnerName1());
  L::Show(lblRunnerName2_, runner.RunnerName2());
  L::Show(lblClubName1_, runner.ClubName1());
  L::Show(lblClubName2_, runner.ClubName2());
  L::Show(lblCountryName1_, runner.CountryName1());
  L::Show(lblCountryName2_, runner.CountryName2());
  lblAge_->setText(runner.AgeToString(QStringLiteral("0")));
  // The runner picks between the two words passed in, so the language is settled here and not in
  // the runner's data.
  lblSex_->setText(
      runner.SexToString(Common::basCommonFunction::GetResourceText("RES_WINDOW_SEX_MALE"),
                         Common::basCommonFunction::GetResourceText("RES_WINDOW_SEX_FEMALE")));
  lblMemo_->setText(runner.Memo());
  lblPhone_->setText(runner.PhoneNumber());
  lblCompetitorId_[0]->setText(runner.CompetitorId());
  lblCompetitorId_[1]->setText(runner.CompetitorId2());
  lblCompetitorId_[2]->setText(runner.CompetitorId3());
  lblMultiDayEntryId_->setText(runner.MultiDayEntryId());
}

}  // namespace OrvikClientCtrl2
