/*
 * Lays out the overview panel once and refills it for each subject, switching between the normal
 * and the score view by hiding labels. Outside score mode it can show course, gross time and
 * disqualification detail; in score mode it shows record time and points instead. Captions that
 * must vanish with their values are found again by object name, because the row helper hands back
 * only the value label. Fill expects a subject that is not Empty().
 */
#include "controls/liveviews/RunnerInfoOverview.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include "client/entities/clsLapData.h"
#include "client/entities/clsRunnerData.h"
#include "client/score/clsScoreRunnerData.h"
#include "common/CbasGeneralTime.h"
#include "controls/liveviews/RunnerInfoLayout.h"
#include "controls/liveviews/RunnerInfoSubject.h"

namespace OrvikClientCtrl2 {

namespace {

// Finds a caption that Row has just created as a child of the panel. The name must match the one
// given to Row exactly: a miss returns nullptr, which the fill methods would then dereference.
QLabel* OverviewCaptionOf(const QWidget* panel, const char* name) {
  return panel->findChild<QLabel*>(QLatin1String(name));
}

}  // namespace

RunnerInfoOverview::RunnerInfoOverview(QWidget* panel) {
  using L = RunnerInfoLayout;
  auto* grid = new QGridLayout(panel);
  lblClass2_ = L::Row(grid, 0, 0, "lblClassCaption2", "RES_CLIENT_CONTROL_CLASS", "lblClass2");
  lblCourse2_ = L::Row(grid, 0, 2, "lblCourseCaption2", "RES_CLIENT_COURSE", "lblCourse2");
  lblCourseCaption2_ = OverviewCaptionOf(panel, "lblCourseCaption2");
  lblRunnerName21_ = L::Row(grid, 1, 0, "lblRunnerNameCaption2", "RES_CLIENT_CONTROL_RUNNER_NAME",
                            "lblRunnerName21");
  lblRunnerName22_ = L::Value(panel, "lblRunnerName22");
  // The second name line has no caption and spans columns 1 to 3, below both the value and the
  // right-hand pair.
  grid->addWidget(lblRunnerName22_, 2, 1, 1, 3);
  lblClubName21_ = L::Row(grid, 3, 0, "lblClubNameCaption2", "RES_CLIENT_CONTROL_CLUB_NAME",
                          "lblClubName21");
  lblClubName22_ = L::Value(panel, "lblClubName22");
  grid->addWidget(lblClubName22_, 4, 1, 1, 3);
  lblStart2_ = L::Row(grid, 5, 0, "lblStartCaption2", "RES_WINDOW_START", "lblStart2");
  lblResult2_ = L::Row(grid, 5, 2, "lblResultCaption2", "RES_WINDOW_RESULT", "lblResult2");
  lblScoreRecordTime2_ = L::Value(panel, "lblScoreRecordTime2");
  grid->addWidget(lblScoreRecordTime2_, 5, 4);
  lblGross_ = L::Row(grid, 6, 0, "lblGrossCaption", "RES_LABEL_GROSS_TIME", "lblGross");
  lblGrossCaption_ = OverviewCaptionOf(panel, "lblGrossCaption");
  lblDisqDetail_ = L::Value(panel, "lblDisqDetail");
  grid->addWidget(lblDisqDetail_, 6, 2, 1, 3);
  lblCardNumber2_[0] =
      L::Row(grid, 7, 0, "lblCardNumberCaption2", "RES_WINDOW_CARD_NUMBER", "lblCardNumber2");
  auto* moreCards = new QHBoxLayout;
  for (int slot = 1; slot < 5; ++slot) {
    // Slot 1 becomes lblCardNumber2_2 and slot 4 becomes lblCardNumber2_5. The temporary Latin-1
    // bytes live until the call ends, and Value copies them into the object name before that.
    lblCardNumber2_[slot] =
        L::Value(panel, QStringLiteral("lblCardNumber2_%1").arg(slot + 1).toLatin1().constData());
    moreCards->addWidget(lblCardNumber2_[slot]);
  }
  moreCards->addStretch();
  grid->addLayout(moreCards, 7, 2, 1, 3);
  lblCardMemo_ = L::Row(grid, 8, 0, "lblCardMemoCaption", "RES_CARD_MEMO", "lblCardMemo");
  lblRaw_ = L::Row(grid, 9, 0, "lblRawCaption", "RES_CAPTION_RAW_POINT", "lblRaw");
  lblRawCaption_ = OverviewCaptionOf(panel, "lblRawCaption");
  lblAdjust_ = L::Row(grid, 9, 2, "lblAdjustCaption", "RES_CAPTION_ADJUST_POINT", "lblAdjust");
  lblAdjustCaption_ = OverviewCaptionOf(panel, "lblAdjustCaption");
  grid->setRowStretch(10, 1);
  grid->setColumnStretch(4, 1);
}

void RunnerInfoOverview::Fill(const RunnerInfoSubject& subject) {
  const OrvikClient2::clsRunnerData& runner = *subject.runner;
  using L = RunnerInfoLayout;
  L::Show(lblClass2_, runner.ClassName());
  L::Show(lblCourse2_, runner.CourseName());
  // Caption and value are hidden together, otherwise a lone caption would stay in score mode.
  lblCourseCaption2_->setVisible(!subject.ScoreMode());
  lblCourse2_->setVisible(!subject.ScoreMode());
  L::Show(lblRunnerName21_, runner.RunnerName1());
  // For a group the second line lists the members' names in place of the runner's own second name.
  L::Show(lblRunnerName22_,
          runner.GroupMemberCount() > 0 ? runner.GroupMemberAllName() : runner.RunnerName2());
  L::Show(lblClubName21_, runner.ClubName1());
  L::Show(lblClubName22_, runner.ClubName2());
  L::Show(lblCardMemo_, runner.CardMemo());
  lblStart2_->setText(runner.StartTimeToString(Common::CbasGeneral::kTimePatternH, -1));
  FillCards(subject);
  FillResult(subject);
}

void RunnerInfoOverview::FillCards(const RunnerInfoSubject& subject) {
  const OrvikClient2::clsRunnerData& runner = *subject.runner;
  bool severalCards = false;
  // One further card is enough to show all four further labels. With only card 3 set, the row
  // reads 0, the number of card 3, 0, 0; with none set all four are hidden.
  for (int slot = 2; slot <= 5; ++slot) severalCards = severalCards || runner.CardNumberAt(slot);
  lblCardNumber2_[0]->setText(runner.CardNumberToString(QStringLiteral("0")));
  // The further cards show 0 where there is none.
  for (int slot = 2; slot <= 5; ++slot) {
    // Card numbers count from 1 and the label array from 0, so card 2 goes to index 1 and card 5
    // to index 4.
    lblCardNumber2_[slot - 1]->setText(QString::number(runner.CardNumberAt(slot)));
    lblCardNumber2_[slot - 1]->setVisible(severalCards);
  }
}

void RunnerInfoOverview::FillResult(const RunnerInfoSubject& subject) {
  const OrvikClient2::clsRunnerData& runner = *subject.runner;
  const bool score = subject.ScoreMode();
  RunnerInfoLayout::Show(lblResult2_, subject.ResultText());
  lblScoreRecordTime2_->setVisible(score);
  lblScoreRecordTime2_->setText(runner.RecordTimeToString(Common::CbasGeneral::kTimePatternH, -1));
  lblDisqDetail_->setVisible(!score);
  // lapData is filled only outside score mode, so the score test must come before it is read. In
  // the other cases the empty text removes the detail of the runner shown before.
  lblDisqDetail_->setText(!score && runner.DisqualifyFlag() ? subject.lapData->DisqDetail()
                                                            : QString());
  // Gross time appears as soon as either timing has an exclusion: primary 0 and secondary 30 show
  // it, 0 and 0 hide it.
  const bool excluded = runner.PrimaryExclusionTime() != 0 || runner.SecondaryExclusionTime() != 0;
  lblGross_->setText(runner.GrossRecordTimeToString(Common::CbasGeneral::kTimePatternH, -1));
  lblGrossCaption_->setVisible(!score && excluded);
  lblGross_->setVisible(!score && excluded);
  for (QLabel* label : {lblRawCaption_, lblRaw_, lblAdjustCaption_, lblAdjust_})
    label->setVisible(score);
  // scoreRunner is null outside score mode; the old point texts then stay in the hidden labels.
  if (score) {
    lblRaw_->setText(subject.scoreRunner->ScoreRawPointToString());
    // ScoreAdjustToString returns a number in spite of its name, hence the conversion.
    lblAdjust_->setText(QString::number(subject.scoreRunner->ScoreAdjustToString(false)));
  }
}

}  // namespace OrvikClientCtrl2
