/*
 * Lays out the head of the competitor window once and writes one competitor into its labels on
 * each Fill. The labels live on between fills, so the steps set visibility both ways, showing as
 * well as hiding, for whatever depends on the competitor. Name, times, status colours and class
 * with relay are separate steps that read the subject and do not rely on each other's results. The
 * subject's runner is dereferenced in all of them and must be set.
 */
#include "controls/liveviews/RunnerInfoHead.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include "client/entities/clsRelayTeamData.h"
#include "client/entities/clsRunnerData.h"
#include "common/CbasGeneralTime.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionRankTexts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/liveviews/RunnerInfoLayout.h"
#include "controls/liveviews/RunnerInfoSubject.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::CbasGeneral::kTimePatternH;
using Common::frmTwips::ToPixels;

// Twips: the name alone, and the name with every group member across the head.
constexpr int kHeadNameWidth = 3315;
constexpr int kHeadGroupNameWidth = 6615;

const QColor kHeadActiveCaption(0, 0, 96);
const QColor kHeadPendingCaption(160, 160, 160);
const QColor kHeadPlainCaption(64, 64, 64);
const QColor kHeadBlueArrow(0, 0, 160);
const QColor kHeadGrayArrow(160, 160, 160);

// The arrow is a text label with a right-pointing triangle, so its colour is simply the text
// colour.
QLabel* HeadArrow(QWidget* head, const char* name, const QColor& colour) {
  QLabel* arrow = RunnerInfoLayout::Value(head, name);
  arrow->setText(QStringLiteral("\u25B6"));
  RunnerInfoLayout::SetTextColor(arrow, colour);
  return arrow;
}

}  // namespace

RunnerInfoHead::RunnerInfoHead(QWidget* head) {
  using L = RunnerInfoLayout;
  auto* grid = new QGridLayout(head);
  auto* nameRow = new QHBoxLayout;
  lblStartNumber_ = L::Value(head, "lblStartNumber");
  lblRunnerName_ = L::Value(head, "lblRunnerName");
  lblClubName_ = L::Value(head, "lblClubName");
  lblCountry_ = L::Value(head, "lblCountry");
  picDirectEntry_ = L::Caption(head, "picDirectEntry", "RES_CLIENT_STATUS_OPEN_ENTRY");
  for (QLabel* label : {lblStartNumber_, lblRunnerName_, lblClubName_, lblCountry_, picDirectEntry_})
    nameRow->addWidget(label);
  nameRow->addStretch();
  // The rows below hold up to four pairs of caption and value, starting at columns 0, 2, 4 and 6.
  // The name row spans all eight columns, so a long name does not widen a single one of them.
  grid->addLayout(nameRow, 0, 0, 1, 8);

  lblClass_ = L::Row(grid, 1, 0, "lblClassCaption", "RES_CLIENT_CONTROL_CLASS", "lblClass");
  lblCourse_ = L::Row(grid, 1, 2, "lblCourseCaption", "RES_CLIENT_COURSE", "lblCourse");
  // Row hands back the value label, so the caption is found by its object name. The name must
  // match the one given to Row exactly: otherwise findChild returns null, and the fill steps use
  // the pointer without a test.
  lblCourseCaption_ = head->findChild<QLabel*>(QStringLiteral("lblCourseCaption"));
  lblRank_ = L::Row(grid, 1, 4, "lblRankCaption", "RES_LABEL_CLASS_RANK", "lblRank");
  lblRankInCourse_ =
      L::Row(grid, 1, 6, "lblRankInCourseCaption", "RES_LABEL_COURSE_RANK", "lblRankInCourse");
  lblRankInCourseCaption_ = head->findChild<QLabel*>(QStringLiteral("lblRankInCourseCaption"));
  lblStatus_ = L::Row(grid, 2, 0, "lblStatusCaption", "RES_WINDOW_RUNNER_STATUS", "lblStatus");
  lblCardNumber_ =
      L::Row(grid, 2, 2, "lblCardNumberCaption", "RES_WINDOW_CARD_NUMBER", "lblCardNumber");
  lblCardNumberCaption_ = head->findChild<QLabel*>(QStringLiteral("lblCardNumberCaption"));
  lblScoreRecordTime_ = L::Value(head, "lblScoreRecordTime");
  grid->addWidget(lblScoreRecordTime_, 2, 4);

  auto* timeRow = new QHBoxLayout;
  lblStartCaption_ = L::Caption(head, "lblStartCaption", "RES_WINDOW_START");
  lblStart_ = L::Value(head, "lblStart");
  // A blue and a grey arrow stand side by side at each place, and FillStatusColours shows just one
  // of them, so the pair looks like one arrow that changes colour.
  imgResultBlueArrow_[0] = HeadArrow(head, "imgResultBlueArrow0", kHeadBlueArrow);
  imgResultGrayArrow_[0] = HeadArrow(head, "imgResultGrayArrow0", kHeadGrayArrow);
  lblFinishCaption_ = L::Caption(head, "lblFinishCaption", "RES_WINDOW_FINISH");
  lblFinish_ = L::Value(head, "lblFinish");
  imgResultBlueArrow_[1] = HeadArrow(head, "imgResultBlueArrow1", kHeadBlueArrow);
  imgResultGrayArrow_[1] = HeadArrow(head, "imgResultGrayArrow1", kHeadGrayArrow);
  lblResultCaption_ = L::Caption(head, "lblResultCaption", "RES_WINDOW_RESULT");
  lblResult_ = L::Value(head, "lblResult");
  for (QLabel* label :
       {lblStartCaption_, lblStart_, imgResultBlueArrow_[0], imgResultGrayArrow_[0],
        lblFinishCaption_, lblFinish_, imgResultBlueArrow_[1], imgResultGrayArrow_[1],
        lblResultCaption_, lblResult_})
    timeRow->addWidget(label);
  timeRow->addStretch();
  grid->addLayout(timeRow, 3, 0, 1, 8);

  lblRelayClass_ =
      L::Row(grid, 4, 0, "lblRelayClassCaption", "RES_WINDOW_RELAY_CLASS", "lblRelayClass");
  lblRelayClassCaption_ = head->findChild<QLabel*>(QStringLiteral("lblRelayClassCaption"));
  lblRelayTeam_ =
      L::Row(grid, 4, 2, "lblRelayTeamCaption", "RES_WINDOW_RELAY_TEAM_NAME", "lblRelayTeam");
  lblRelayTeamCaption_ = head->findChild<QLabel*>(QStringLiteral("lblRelayTeamCaption"));
  grid->setColumnStretch(7, 1);
}

// Fill does not call this; the font of the start number is applied only when the owner of the head
// asks for it.
void RunnerInfoHead::ApplyStartNumberFont() {
  Common::basCommonFunction::ApplyControlFont(lblStartNumber_, 1, true, false);
}

void RunnerInfoHead::Fill(const RunnerInfoSubject& subject) {
  FillName(subject);
  FillTimes(subject);
  FillStatusColours(subject);
  FillClassAndRelay(subject);
}

void RunnerInfoHead::FillName(const RunnerInfoSubject& subject) {
  const OrvikClient2::clsRunnerData& runner = *subject.runner;
  lblStartNumber_->setText(runner.StartNumberToString(QStringLiteral("000")));
  // A group shows the names of all its members in the wider label and gives up the club. The note
  // that the runner was changed is added for a single competitor only.
  const bool group = runner.GroupMemberCount() > 0;
  QString name = group ? runner.RunnerNameWithGroupMemberAllName() : runner.RunnerName();
  if (!group && runner.SubstitutionEntryFlag())
    name += u' ' + Common::basCommonFunction::GetResourceText("RES_LABEL_RUNNER_CHANGED");
  RunnerInfoLayout::Show(lblRunnerName_, name);
  lblRunnerName_->setMinimumWidth(ToPixels(group ? kHeadGroupNameWidth : kHeadNameWidth));
  RunnerInfoLayout::Show(lblClubName_, runner.ClubName());
  // Comes after the text is set, so that the group rule has the last word on whether the club is
  // seen.
  lblClubName_->setVisible(!group);
  RunnerInfoLayout::Show(lblCountry_, runner.CountryName());
  picDirectEntry_->setVisible(runner.OpenEntryFlag());
  // Any number in places 2 to 5 counts as several cards, even with gaps: a number in place 4 alone
  // is enough. The label for a single number is then hidden together with its caption.
  const bool severalCards = runner.CardNumber2() != 0 || runner.CardNumber3() != 0 ||
                            runner.CardNumber4() != 0 || runner.CardNumber5() != 0;
  lblCardNumberCaption_->setVisible(!severalCards);
  lblCardNumber_->setVisible(!severalCards);
  lblCardNumber_->setText(runner.CardNumberToString());
}

void RunnerInfoHead::FillTimes(const RunnerInfoSubject& subject) {
  const OrvikClient2::clsRunnerData& runner = *subject.runner;
  lblStart_->setText(runner.StartTimeToString(kTimePatternH, -1));
  lblFinish_->setText(runner.FinishTimeToString(kTimePatternH, -1));
  RunnerInfoLayout::Show(lblResult_, subject.ResultText());
  // The record time is written in both modes but seen in score mode only.
  lblScoreRecordTime_->setVisible(subject.ScoreMode());
  lblScoreRecordTime_->setText(runner.RecordTimeToString(kTimePatternH, -1));
}

// Three cases are told apart. With orsNotFinish the start caption is highlighted and the finish
// and result captions are greyed; with orsFinish the result caption is highlighted and the arrows
// turn blue; any other status gives plain captions. The arrows are grey unless the status is
// orsFinish.
void RunnerInfoHead::FillStatusColours(const RunnerInfoSubject& subject) {
  const OrvikClient2::OrvikRunnerStatus status = subject.runner->Status();
  const bool out = status == OrvikClient2::OrvikRunnerStatus::orsNotFinish;
  const bool finished = status == OrvikClient2::OrvikRunnerStatus::orsFinish;
  RunnerInfoLayout::SetTextColor(lblStartCaption_, out ? kHeadActiveCaption : kHeadPlainCaption);
  RunnerInfoLayout::SetTextColor(lblFinishCaption_, out ? kHeadPendingCaption : kHeadPlainCaption);
  RunnerInfoLayout::SetTextColor(
      lblResultCaption_,
      out ? kHeadPendingCaption : (finished ? kHeadActiveCaption : kHeadPlainCaption));
  for (int arrow = 0; arrow < 2; ++arrow) {
    imgResultBlueArrow_[arrow]->setVisible(finished);
    imgResultGrayArrow_[arrow]->setVisible(!finished);
  }
}

void RunnerInfoHead::FillClassAndRelay(const RunnerInfoSubject& subject) {
  const OrvikClient2::clsRunnerData& runner = *subject.runner;
  RunnerInfoLayout::Show(lblClass_, runner.ClassName());
  lblRank_->setText(subject.RankText());
  RunnerInfoLayout::Show(lblStatus_, subject.StatusText());
  // Captions and values are switched together, so score mode leaves no caption standing without
  // its value.
  for (QLabel* label : {lblCourseCaption_, lblCourse_, lblRankInCourseCaption_, lblRankInCourse_})
    label->setVisible(!subject.ScoreMode());
  RunnerInfoLayout::Show(lblCourse_, runner.CourseName());
  lblRankInCourse_->setText(
      Common::basCommonFunction::FormatRankText(runner.RankInCourseToString()));

  // The team is null for a runner without one. The relay labels then keep their earlier texts,
  // which is why all four must be hidden below.
  const OrvikClient2::clsRelayTeamData* team = runner.RelayTeamData();
  if (team != nullptr) {
    RunnerInfoLayout::Show(lblRelayClass_, team->RelayClassName());
    RunnerInfoLayout::Show(lblRelayTeam_, team->TeamName1());
  }
  for (QLabel* label : {lblRelayClassCaption_, lblRelayClass_, lblRelayTeamCaption_, lblRelayTeam_})
    label->setVisible(team != nullptr);
}

}  // namespace OrvikClientCtrl2
