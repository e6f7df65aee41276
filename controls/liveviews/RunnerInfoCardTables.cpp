/*
 * Builds the card panel once and rewrites it on each Fill. Score mode leads to the visited
 * controls in grdCode_, any other mode to the punches in grdCard_ and then the laps in grdLap_;
 * the battery line is refreshed last in both. Each table is hidden while its cells change and
 * shown again once its width has been fitted. Row 0 of every grid is the header, so data start at
 * row 1.
 */
#include "controls/liveviews/RunnerInfoCardTables.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "client/base/clsEmitCardData.h"
#include "client/base/clsPhysicalCardData.h"
#include "client/cards/clsCardData.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsLapData.h"
#include "client/entities/clsRunnerData.h"
#include "client/score/clsScoreCheckData.h"
#include "client/score/clsScoreClassData.h"
#include "client/score/clsScoreRunnerData.h"
#include "common/CbasGeneralTime.h"
#include "common/ContentWidth.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/liveviews/RunnerInfoLayout.h"
#include "controls/liveviews/RunnerInfoSubject.h"
#include "controls/shell/ViewGrid.h"
#include "platform/Format.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::CbasGeneral::kTimePatternH;

// Twips between the lap caption's end and the verdict.
constexpr int kVerdictGap = 150;
// The check time of a score control: two-digit hours.
const QString kControlCheckPattern = QStringLiteral("hh\\:nn\\:ss");
// No start punch time for the points of the visited controls.
constexpr double kNoStartPunchTime = 10.0;
// The first colour is for a verdict that reads exactly "OK", the second for any other text, an
// empty one included.
const QColor kVerdictOk(0, 0, 128);
const QColor kVerdictFault(192, 0, 0);

// Alignment is set on cells that exist already and a missing one is skipped, so this has to run
// after the rows have their texts. The header in row 0 is left as it is.
void SetCardColumnAlignment(ViewGrid& grid, int column, Qt::Alignment alignment) {
  for (int row = 1; row < grid.rowCount(); ++row)
    if (QTableWidgetItem* cell = grid.item(row, column))
      cell->setTextAlignment(alignment | Qt::AlignVCenter);
}

// The number of rows includes the header: 2 leaves one blank data row.
void ClearDataRows(ViewGrid& grid, int rows) {
  grid.SetRows(rows);
  for (int row = 1; row < rows; ++row) grid.ClearRow(row);
}

}  // namespace

RunnerInfoCardTables::RunnerInfoCardTables(QWidget* panel) {
  using L = RunnerInfoLayout;
  auto* grid = new QGridLayout(panel);
  auto* lapCaptionRow = new QHBoxLayout;
  lapCaptionRow->setSpacing(Common::frmTwips::ToPixels(kVerdictGap));
  lblLapCaption_ = L::Caption(panel, "lblLapCaption", "RES_WINDOW_PENACHECK_RESULT");
  lblCheckResult_ = L::Value(panel, "lblCheckResult");
  lapCaptionRow->addWidget(lblLapCaption_);
  lapCaptionRow->addWidget(lblCheckResult_);
  lapCaptionRow->addStretch();
  grid->addLayout(lapCaptionRow, 0, 0);
  lblCardDataCaption_ =
      L::Caption(panel, "lblCardDataCaption", "RES_WINDOW_REGISTERD_CARD_DATA");
  grid->addWidget(lblCardDataCaption_, 0, 1);

  grdLap_ = L::Grid(panel, "grdLap", {600, 600, 600, 720},
                    {"RES_WINDOW_PUNCH_CONTROL", "RES_WINDOW_PUNCH_UNIT", "RES_WINDOW_LAP",
                     "RES_WINDOW_ELAPSE_LAP"});
  grdCard_ = L::Grid(panel, "grdCard", {600, 720, 720, 600},
                     {"RES_WINDOW_PUNCH_UNIT", "RES_WINDOW_PUNCH_TIME", "RES_WINDOW_PUNCH_HOUR",
                      "RES_WINDOW_PUNCH_CONTROL"});
  for (int column = 0; column < 4; ++column) {
    grdLap_->SetColumnAlignment(column, Qt::AlignRight);
    grdCard_->SetColumnAlignment(column, Qt::AlignRight);
  }
  // Placed over both rows of column 0, the same cells as the lap caption and the lap grid, so it
  // stays hidden until FillControlTable shows it.
  grdCode_ = new ViewGrid(panel);
  grdCode_->setObjectName(QStringLiteral("grdCode"));
  grdCode_->hide();
  grid->addWidget(grdLap_, 1, 0);
  grid->addWidget(grdCode_, 0, 0, 2, 1);
  grid->addWidget(grdCard_, 1, 1);
  lblBattery_ = L::Value(panel, "lblBattery");
  lblBattery_->setWordWrap(true);
  lblBattery_->hide();
  grid->addWidget(lblBattery_, 1, 2, Qt::AlignTop);
  // The last column takes the spare width, which keeps the tables together at the left.
  grid->setColumnStretch(2, 1);
}

// The subject must carry what its mode needs, as neither is tested for null on the way:
// scoreRunner in score mode, lapData otherwise. The card data may be null, which simply leaves the
// battery line hidden.
void RunnerInfoCardTables::Fill(const RunnerInfoSubject& subject,
                                const OrvikClient2::clsCardData* cardData) {
  if (subject.ScoreMode()) {
    FillControlTable(subject);
  } else {
    FillPunchTable(subject);
    FillLapTable(subject);
  }
  FillBattery(subject, cardData);
}

void RunnerInfoCardTables::FillControlTable(const RunnerInfoSubject& subject) {
  for (QWidget* hidden : {static_cast<QWidget*>(lblLapCaption_), static_cast<QWidget*>(lblCheckResult_),
                          static_cast<QWidget*>(grdLap_), static_cast<QWidget*>(lblCardDataCaption_)})
    hidden->hide();
  grdCode_->hide();
  grdCode_->clear();
  grdCode_->SetColumns({900, 900, 510});
  for (int column = 0; column < 3; ++column) grdCode_->SetColumnAlignment(column, Qt::AlignRight);
  grdCode_->SetRows(2);
  grdCode_->SetHeaderTexts(
      {"RES_CAPTION_CONTROL_CODE", "RES_WINDOW_CHECK_TIME", "RES_CAPTION_CONTROL_POINT"});
  // RefreshScorePoint is given this copy, not the list the runner keeps. With no list the copy
  // stays empty and the table shows a blank row; without a score class the points appear as they
  // were stored.
  OrvikClient2::ScoreCheckList checks;
  if (const OrvikClient2::ScoreCheckList* list = subject.scoreRunner->ControlCheckList())
    checks = *list;
  if (OrvikClient2::clsScoreClassData* scoreClass = subject.scoreRunner->ScoreClassData())
    scoreClass->RefreshScorePoint(&checks, subject.scoreRunner, kNoStartPunchTime);
  const int count = static_cast<int>(checks.size());
  // One row more than the entries, for the header: 3 checks need 4 rows. With no checks the 2 rows
  // leave a single data row, which the next line blanks.
  grdCode_->SetRows(count > 0 ? count + 1 : 2);
  grdCode_->ClearRow(1);
  for (int entry = 1; entry <= count; ++entry) {
    const OrvikClient2::clsScoreCheckData& check = checks.at(entry - 1);
    grdCode_->SetText(entry, 0, check.ControlName);
    // A check time of -1.0 stands for none and shows dashes. In the next column a score of zero is
    // left blank instead of showing 0.
    grdCode_->SetText(entry, 1,
                      check.CheckTime == -1.0
                          ? QStringLiteral("--:--:--")
                          : Platform::Format::Value(check.CheckTime, kControlCheckPattern));
    grdCode_->SetText(entry, 2,
                      check.ScorePoint == 0.0f ? QString() : QString::number(check.ScorePoint));
  }
  // Row 1 exists even when there are no checks, so there is a row to select in either case.
  grdCode_->SelectRow(1);
  RunnerInfoLayout::FitGridWidth(grdCode_);
  grdCode_->show();
}

void RunnerInfoCardTables::FillPunchTable(const RunnerInfoSubject& subject) {
  const OrvikClient2::clsLapData& laps = *subject.lapData;
  lblLapCaption_->show();
  lblCheckResult_->show();
  lblCardDataCaption_->show();
  const QString verdict = laps.CheckResult();
  lblCheckResult_->setText(verdict);
  RunnerInfoLayout::SetTextColor(lblCheckResult_,
                                 verdict == QLatin1String("OK") ? kVerdictOk : kVerdictFault);

  grdCard_->hide();
  const int punches = laps.PunchCount();
  // A check time other than -1.0 gets a row of its own above the punches and moves them all down
  // by one. With 5 punches and a check time the grid has 5 + 1 + 1 = 7 rows, and punch 1 stands in
  // row 2.
  const int checkRow = laps.CheckTime() != -1.0 ? 1 : 0;
  // Columns 1 and 2 change their meaning with the card. With SI data they hold the clock time and
  // its fraction, otherwise the punch time and the clock time. The headers and widths are
  // therefore set again on every fill.
  const bool si = laps.SICardData() != nullptr;
  grdCard_->SetText(0, 1, GetResourceText(si ? "RES_WINDOW_PUNCH_HOUR" : "RES_WINDOW_PUNCH_TIME"));
  grdCard_->SetText(0, 2, si ? QStringLiteral(".00") : GetResourceText("RES_WINDOW_PUNCH_HOUR"));
  grdCard_->SetText(0, 3, subject.runner->CourseName());
  Common::ContentWidth::SetColumnWidths(grdCard_, {600, si ? 900 : 720, si ? 540 : 720, 600});
  if (punches > 0) {
    ClearDataRows(*grdCard_, punches + checkRow + 1);
    if (checkRow == 1) {
      const QString checkTime = Platform::Format::Value(laps.CheckTime(), kTimePatternH);
      grdCard_->SetText(1, 0, QStringLiteral("CH"));
      grdCard_->SetText(1, si ? 1 : 2, checkTime);
    }
    // Clock times never decrease upward: a punch later than the one after
    // it, and every earlier one with a time, shows none.
    double bound = 1.0;
    // Goes from the last punch to the first, as each clock time is judged by the later ones. With
    // hours 0.40, 0.55 and 0.50, punch 3 is shown and sets the bound to 0.50; punch 2 exceeds it,
    // stays blank and drops the bound to 0.0; punch 1 then exceeds that and stays blank too.
    for (int punch = punches; punch >= 1; --punch) {
      const int row = punch + checkRow;
      grdCard_->SetText(row, 0, laps.PunchUnitCodeToString(punch));
      grdCard_->SetText(row, 3, laps.PunchControlIndexToString(punch));
      if (si) {
        grdCard_->SetText(row, 1, laps.PunchUnitHourToString(punch, kTimePatternH));
        grdCard_->SetText(row, 2, laps.PunchUnitHourMilliSecToString(punch));
        // SI clock times are shown as they come and take no part in the bound.
        continue;
      }
      grdCard_->SetText(row, 1, laps.PunchUnitTimeToString(punch, kTimePatternH));
      const double hour = laps.PunchUnitHour(punch);
      if (hour <= bound) {
        grdCard_->SetText(row, 2, laps.PunchUnitHourToString(punch, kTimePatternH));
        // An hour of -1.0 means no time and passes the test under any bound. Taking it as the new
        // bound would blank every earlier punch that does have a time.
        if (hour != -1.0) bound = hour;
      } else {
        bound = 0.0;
      }
    }
  } else {
    ClearDataRows(*grdCard_, 2);
  }
  // The cells exist by now and can be aligned. The SI fraction goes to the left so that it adjoins
  // the clock time in column 1.
  SetCardColumnAlignment(*grdCard_, 2, si ? Qt::AlignLeft : Qt::AlignRight);
  RunnerInfoLayout::FitGridWidth(grdCard_);
  grdCard_->show();
}

void RunnerInfoCardTables::FillLapTable(const RunnerInfoSubject& subject) {
  const OrvikClient2::clsLapData& laps = *subject.lapData;
  const OrvikClient2::clsCourseData* course = subject.runner->CourseData();
  grdLap_->hide();
  const int lapCount = laps.LapCount();
  grdLap_->SetText(0, 0, subject.runner->CourseName());
  if (lapCount > 0) {
    // No clearing is needed here, because the loop writes all four columns of every data row.
    grdLap_->SetRows(lapCount + 1);
    double elapsed = 0.0;
    for (int lap = 1; lap <= lapCount; ++lap) {
      // The last lap is the one to the finish: with 4 laps the rows read 1, 2, 3 and F, and the
      // unit of the fourth comes from the course's finish unit. Without course data the laps are
      // still listed, with blank units.
      const bool finish = lap == lapCount;
      grdLap_->SetText(lap, 0, finish ? QStringLiteral("F") : QString::number(lap));
      QString unit;
      if (course != nullptr)
        unit = finish ? course->FinishUnitCodeToString() : course->UnitCodeToString(lap);
      grdLap_->SetText(lap, 1, unit);
      grdLap_->SetText(lap, 2,
                       laps.LapTimeToString(lap, QString(), GetResourceText("RES_WINDOW_NONE_LAP"),
                                            GetResourceText("RES_WINDOW_SKIP_LAP"),
                                            GetResourceText("RES_WINDOW_DISQ_LAP")));
      const double lapTime = laps.LapTime(lap);
      // Only positive lap times are added up. Laps of 5 minutes, none and 7 minutes give an
      // elapsed time of 5, a blank and 12, so the total carries on past a lap without a time.
      if (lapTime > 0) elapsed += lapTime;
      grdLap_->SetText(lap, 3,
                       lapTime > 0 ? Common::CbasGeneral::FormatTimeOverDay(elapsed, kTimePatternH)
                                   : QString());
    }
  } else {
    ClearDataRows(*grdLap_, 2);
  }
  RunnerInfoLayout::FitGridWidth(grdLap_);
  grdLap_->show();
  // The control table lies over the same layout cells and would cover the laps if it stayed
  // visible after score mode.
  grdCode_->hide();
}

void RunnerInfoCardTables::FillBattery(const RunnerInfoSubject& subject,
                                       const OrvikClient2::clsCardData* cardData) {
  QStringList codes;
  if (cardData != nullptr) {
    for (const QString& cardId : subject.runner->CardObjectIdList()) {
      const auto card = cardData->PhyisicalCardData(cardId);
      // Cards that are not found, are not of the Emit type or carry no Emit data have no battery
      // list to read and are passed over.
      if (!card || card->CardType() != OrvikClient2::ocdEmit || !card->EmitCardData()) continue;
      const OrvikClient2::clsEmitCardData::CodeList* weak =
          card->EmitCardData()->BatteryShortCodeList();
      if (weak == nullptr) continue;
      // The list counts from 1. Codes are gathered over all cards of the runner and kept once each
      // in the order first met: 31 and 45 on one card, then 45 and 50 on the next, give 31 45 50.
      for (int i = 1; i <= weak->Count(); ++i) {
        const QString code = QString::number(weak->Item(i));
        if (!codes.contains(code)) codes << code;
      }
    }
  }
  // The text is emptied as well as hidden, so that codes from the competitor filled before do not
  // remain in the label.
  if (codes.isEmpty()) {
    lblBattery_->clear();
    lblBattery_->hide();
    return;
  }
  lblBattery_->setText(GetResourceText("RES_MESSAGE_EMIT_PUNCH_BATTERY_SHORT") + u' ' +
                       codes.join(u' '));
  lblBattery_->show();
}

}  // namespace OrvikClientCtrl2
