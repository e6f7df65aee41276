/*
 * Shows where a runner's times come from: three start times, then a table of finish time, record
 * time and result for each kind of timing, with exclusions, penalty and manual points around it.
 * The constructor and Fill each hold a table with the same row and column order, and timing_ joins
 * the two by index, so a change to one must be made in the other. Point labels are visible only in
 * score mode. FillCheckButton is separate and colours a button passed in by the caller. Both fill
 * methods need a subject with a runner.
 */
#include "controls/liveviews/RunnerInfoTiming.h"

#include <QGridLayout>
#include <QLabel>

#include "client/entities/clsRunnerData.h"
#include "client/score/basScorePoint.h"
#include "client/score/clsScoreRunnerData.h"
#include "common/CbasGeneralTime.h"
#include "controls/liveviews/RunnerInfoLayout.h"
#include "controls/liveviews/RunnerInfoSubject.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::CbasGeneral::kTimePatternH;

// Hundredths whatever the event shows elsewhere.
constexpr int kTimingHundredths = 2;
QString ManualPointText(float point) {
  return point == OrvikClient2::NoPointValue ? QString() : QString::number(point);
}

}  // namespace

RunnerInfoTiming::RunnerInfoTiming(QWidget* panel) {
  using L = RunnerInfoLayout;
  auto* grid = new QGridLayout(panel);
  grid->addWidget(L::Caption(panel, "lblStartTimeCaption", "RES_WINDOW_START_TIME"), 0, 0);
  lblStartListStartTime_ = L::Row(grid, 0, 1, "lblStartListCaption", "RES_WINDOW_START_LIST",
                                  "lblStartListStartTime");
  lblStartGateStartTime_ = L::Row(grid, 1, 1, "lblStartGateCaption", "RES_WINDOW_START_GATE",
                                  "lblStartGateStartTime");
  lblChangeOverStartTime_ = L::Row(grid, 2, 1, "lblChangeOverCaption", "RES_WINDOW_CHANGE_OVER",
                                   "lblChangeOverStartTime");

  struct TimingRowNames {
    const char* caption;
    const char* key;
    const char* values[kTimingColumns];
  };
  // The row order is fixed by kPrimary and kSecondary, which place the exclusion times, and by the
  // texts in Fill. In each row the names run finish time, record time, result.
  const TimingRowNames rows[kTimingRows] = {
      {"lblPrimaryCaption",
       "RES_WINDOW_PRIMARY_TIMING",
       {"lblPrimaryFinishTime", "lblPrimaryRecordTime", "lblPrimaryResult"}},
      {"lblSecondaryCaption",
       "RES_WINDOW_SECONDARY_TIMING",
       {"lblSecondaryFinishTime", "lblSecondaryRecordTime", "lblSecondaryResult"}},
      {"lblManualCaption",
       "RES_WINDOW_MANUAL_CHANGE",
       {"lblCompulsoryFinishTime", "lblCompulsoryRecordTime", "lblCompulsoryResult"}},
      {"lblBackupCaption", "RES_CAPTION_BACKUP_TIME", {"lblBackup1", "lblBackup2", "lblBackup3"}},
  };
  // Rows 0 to 2 hold the start times and row 3 the column headings, so the timing rows begin at 4.
  // Later rows are counted from here: with four timing rows the penalty lands in row 8 and the
  // points in row 9.
  constexpr int kFirstTimingRow = 4;
  grid->addWidget(L::Caption(panel, "lblFinishTimeCaption", "RES_WINDOW_FINISH_TIME"),
                  kFirstTimingRow - 1, 1);
  grid->addWidget(L::Caption(panel, "lblRecordTimeCaption", "RES_WINDOW_RECORD_TIME"),
                  kFirstTimingRow - 1, 2);
  grid->addWidget(L::Caption(panel, "lblCheckCaption", "RES_WINDOW_PENACHECK"),
                  kFirstTimingRow - 1, 3);
  grid->addWidget(L::Caption(panel, "lblExclusionCaption", "RES_LABEL_NO_TIMING_TIME"),
                  kFirstTimingRow - 1, 4);
  for (int row = 0; row < kTimingRows; ++row) {
    grid->addWidget(L::Caption(panel, rows[row].caption, rows[row].key), kFirstTimingRow + row, 0);
    for (int column = 0; column < kTimingColumns; ++column) {
      timing_[row][column] = L::Value(panel, rows[row].values[column]);
      // Column 0 is taken by the row's caption, so value 0 goes to column 1 and value 2 to column
      // 3, leaving column 4 for the exclusion times.
      grid->addWidget(timing_[row][column], kFirstTimingRow + row, column + 1);
    }
  }
  lblPrimaryExclusionTime_ = L::Value(panel, "lblPrimaryExclusionTime");
  // Only the primary and secondary rows have an exclusion time; column 4 stays empty beside the
  // manual and backup rows.
  grid->addWidget(lblPrimaryExclusionTime_, kFirstTimingRow + kPrimary, 4);
  lblSecondaryExclusionTime_ = L::Value(panel, "lblSecondaryExclusionTime");
  grid->addWidget(lblSecondaryExclusionTime_, kFirstTimingRow + kSecondary, 4);
  lblCompulsoryPenaltyTime_ =
      L::Row(grid, kFirstTimingRow + kTimingRows, 0, "lblPenaltyTimeCaption",
             "RES_LABEL_PENALTY_TIME", "lblCompulsoryPenaltyTime");
  const int pointsRow = kFirstTimingRow + kTimingRows + 1;
  lblCompulsoryRaw_ =
      L::Row(grid, pointsRow, 0, "lblRawCaption2", "RES_CAPTION_RAW_POINT", "lblCompulsoryRaw");
  // Row returned only the value label, so the caption is fetched by its name to be shown and
  // hidden with it. The name must match the one passed just above, or Fill would use a null
  // pointer.
  lblRawCaption2_ = panel->findChild<QLabel*>(QStringLiteral("lblRawCaption2"));
  lblCompulsoryAdjust_ = L::Row(grid, pointsRow, 2, "lblAdjustCaption2", "RES_CAPTION_ADJUST_POINT",
                                "lblCompulsoryAdjust");
  lblAdjustCaption2_ = panel->findChild<QLabel*>(QStringLiteral("lblAdjustCaption2"));
  grid->setRowStretch(pointsRow + 1, 1);
  grid->setColumnStretch(5, 1);
}

void RunnerInfoTiming::Fill(const RunnerInfoSubject& subject) {
  const OrvikClient2::clsRunnerData& runner = *subject.runner;
  const QString& h = kTimePatternH;
  const int order = kTimingHundredths;
  lblStartListStartTime_->setText(runner.StartListStartTimeToString(h, order));
  lblStartGateStartTime_->setText(runner.StartGateStartTimeToString(h, order));
  lblChangeOverStartTime_->setText(runner.ChangeOverStartTimeToString(h, order));
  // Row by row the same order as the label names in the constructor: primary, secondary, manual,
  // backup. A swapped row would show one timing's values under another's caption without any
  // error.
  const QString texts[kTimingRows][kTimingColumns] = {
      {runner.PrimaryFinishTimeToString(h, order), runner.PrimaryRecordTimeToString(h, order),
       runner.PrimaryResult()},
      {runner.SecondaryFinishTimeToString(h, order), runner.SecondaryRecordTimeToString(h, order),
       runner.SecondaryResult()},
      {runner.CompulsoryFinishTimeToString(h, order), runner.CompulsoryRecordTimeToString(h, order),
       runner.CompulsoryResult()},
      {runner.BackupFinishTimeToString(h, order), runner.BackupRecordTimeToString(h, order),
       runner.BackupResult()},
  };
  for (int row = 0; row < kTimingRows; ++row)
    for (int column = 0; column < kTimingColumns; ++column)
      RunnerInfoLayout::Show(timing_[row][column], texts[row][column]);
  lblCompulsoryPenaltyTime_->setText(runner.PenaltyTimeToString(h, order));
  // Exclusion times are formatted with the pattern alone and do not take the hundredths setting.
  lblPrimaryExclusionTime_->setText(runner.PrimaryExclusionTimeToString(h));
  lblSecondaryExclusionTime_->setText(runner.SecondaryExclusionTimeToString(h));

  const bool score = subject.ScoreMode();
  for (QLabel* label : {lblRawCaption2_, lblCompulsoryRaw_, lblAdjustCaption2_, lblCompulsoryAdjust_})
    label->setVisible(score);
  // Outside score mode there is no scoreRunner to read; the labels are hidden then, so their old
  // text does not matter.
  if (score) {
    lblCompulsoryRaw_->setText(ManualPointText(subject.scoreRunner->CompulsoryRawPoint()));
    lblCompulsoryAdjust_->setText(ManualPointText(subject.scoreRunner->CompulsoryAdjust()));
  }
}

void RunnerInfoTiming::FillCheckButton(ctlFloatButton& cmdCheck,
                                       const RunnerInfoSubject& subject) {
  const OrvikClient2::clsRunnerData& runner = *subject.runner;
  // The button has three states: hidden without messages, reddish while at least one message is
  // unconfirmed, grey once all are confirmed. Three messages with one unconfirmed still give the
  // reddish look.
  if (runner.SuspiciousMessageCount() == 0) {
    cmdCheck.hide();
    return;
  }
  if (runner.SuspiciousMessageUnconfirmedCount() != 0) {
    cmdCheck.setFillColor(QColor(255, 170, 170));
    cmdCheck.setForeColor1(QColor(64, 0, 0));
  } else {
    cmdCheck.setFillColor(QColor(204, 204, 204));
    cmdCheck.setForeColor1(QColor(96, 96, 96));
  }
  // Redrawn after both colours are set and before the button is shown, so it appears in its new
  // state.
  cmdCheck.ReDraw();
  cmdCheck.show();
}

}  // namespace OrvikClientCtrl2
