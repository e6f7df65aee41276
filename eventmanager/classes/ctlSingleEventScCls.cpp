/*
 * Lists the document's classes with their score settings and applies a time limit, a late penalty
 * or finish codes to the classes as a whole. Each row joins two sources: the class record and the
 * score class found under the same class name, which may not exist. The penalty and finish windows
 * report the user's choice by a signal, the page writes it to the score class of each class, and a
 * single notice tells the document. The page then refreshes through ScoreDataChanged, next to the
 * signals the base page already follows.
 */
#include "eventmanager/classes/ctlSingleEventScCls.h"

#include <QApplication>
#include <QPushButton>

#include "client/data/clsManagerClass.h"
#include "common/CbasGeneralTime.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/ViewGrid.h"
#include "eventmanager/classes/ScorePenaltyLine.h"
#include "eventmanager/classes/frmManagerScClassEdit.h"
#include "eventmanager/classes/frmScoreTimeLimit.h"
#include "eventmanager/classes/frmWholeFinish.h"
#include "eventmanager/classes/frmWholeLatePenalty.h"
#include "eventmanager/document/clsManagerScClass.h"
#include "eventmanager/document/clsSingleEventManager.h"

namespace OrvikEventManager2 {

namespace {

using Common::basCommonFunction::GetResourceText;

const QString kScoreListTimeFormat = Common::CbasGeneral::kTimePatternH;
// Shown in place of a time that is not set.
const QString kScoreListNoTime = QStringLiteral("-:--:--");

}  // namespace

// Uses the base constructor meant for pages with their own whole settings, so the buttons here are
// this page's own.
ctlSingleEventScCls::ctlSingleEventScCls(QWidget* parent)
    : ctlSingleEventClass(parent, QStringLiteral("ctlSingleEventScCls")) {
  AddWholeLabel(1260);
  AddWholeButton(kBulkTimeLimit, "RES_WHOLE_SETTING_TIME_LIMIT", 1560,
                 [this] { ShowTimeLimitWindow(); });
  // Penalty and finish make score classes of the event's classes: open with none.
  AddWholeButton(kBulkPenalty, "RES_WHOLE_SETTING_PENALTY", 2040, [this] { ShowLatePenaltyWindow(); },
                 WholeEnabled::Always);
  AddWholeButton(kBulkFinish, "RES_LABEL_FINISH", 2520, [this] { ShowFinishWindow(); },
                 WholeEnabled::Always);
}

void ctlSingleEventScCls::ListenToDocument() {
  // The base connections are still needed, since rows also show data of the class records; the
  // score signal comes on top of them.
  ctlSingleEventClass::ListenToDocument();
  connect(Document(), &clsSingleEventManager::ScoreDataChanged, this,
          [this] { Run("ScoreDataChanged", [this] { RefreshWhenActive(); }); });
}

void ctlSingleEventScCls::FillGrid() {
  OrvikClientCtrl2::ViewGrid& grid = *Grid();
  grid.SetColumns({1290, 900, 1260, 1410, 1260, 1560, 1560, 1560});
  grid.SetHeaderTexts({"RES_CLIENT_CONTROL_CLASS_NAME", "RES_WINDOW_PRIZE_COUNT",
                       "RES_LABEL_SCORE_COMPETITION_TIME", "RES_LABEL_LATE_PENALTY_SETTING",
                       "RES_LABEL_SCORE_MAXIMUM_TIME", "RES_LABEL_SCORE_FINISH_LIMIT_HOUR",
                       "RES_LIFT_UP_START", "RES_PANCHING_FINISH"});
  // Class name (0) and the penalty sentence (3) are text and keep the default alignment.
  for (int column : {1, 2, 4, 5, 6, 7}) grid.SetColumnAlignment(column, Qt::AlignRight);
  // The texts are looked up once before the loop, as they are the same for each row.
  const QString sentence = GetResourceText("RES_CAPTION_SCORE_DEDUCTION_BODY");
  const QString yes = GetResourceText("RES_YES");
  const QString no = GetResourceText("RES_NO");
  int row = 0;
  for (const auto& record : Document()->ClassTable()) {
    // Rows follow the class table from 1, so OpenCurrent can use the current record as a table
    // position.
    ++row;
    grid.SetText(row, 0, record->ClassName());
    grid.SetText(row, 1, QString::number(record->PrizeCount()));
    grid.SetText(row, 5, record->FinishTimeLimitToString(kScoreListTimeFormat, kScoreListNoTime));
    // Passing false asks only for an existing score class, so that showing the list creates none;
    // the result is null for a class without one.
    const clsManagerScClass* score = Document()->ScoreClassData(record->ClassName(), false);
    // A class without a score class reads as no here, while its other score columns are not
    // written at all.
    grid.SetText(row, 6, score != nullptr && score->IsLiftUpStart() ? yes : no);
    if (score == nullptr) continue;
    grid.SetText(row, 2, score->StandardTimeToString(kScoreListTimeFormat, kScoreListNoTime));
    grid.SetText(row, 3, ScorePenaltyLine::PenaltyText(sentence, score->StandardDeductionRate(),
                                                       score->StandardDeductionPoint()));
    grid.SetText(row, 4, score->MaximumTimeToString(kScoreListTimeFormat, kScoreListNoTime));
    grid.SetText(row, 7, score->PunchingFinishCodeToString(QStringLiteral("/")));
  }
}

void ctlSingleEventScCls::OpenCurrent() {
  const int position = CurrentRecord();
  if (position == 0) return;
  auto* dialog = new frmManagerScClassEdit(Document()->MainFormObject());
  // Hands over the class record and not a score class, so a class that has no score class yet can
  // be opened as well.
  dialog->DataSet(Document(), Document()->ClassTable().Item(position));
  Common::basCommonFunction::ShowFormModeless(Document()->MainFormObject(), dialog);
}

// One window at a time: a window still open is brought forward as it is.
void ctlSingleEventScCls::ShowTimeLimitWindow() {
  if (!Loaded() || RecordCount() == 0) return;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    auto* open = qobject_cast<frmScoreTimeLimit*>(window);
    if (open == nullptr || !open->isVisible()) continue;
    // Raising a minimized window would not restore it, so it is brought back to normal size first.
    if (open->isMinimized()) open->showNormal();
    open->raise();
    open->activateWindow();
    Common::basCommonFunction::SafeSetFocus(open);
    return;
  }
  auto* window = new frmScoreTimeLimit(Document()->MainFormObject());
  Common::basCommonFunction::ShowFormModeless(Document()->MainFormObject(), window);
  // Filled once on show, so that its first box can take the focus.
  window->DataSet(Document());
}

// The window is made at first use and then opened again on later calls. The signal is connected
// only when the window is made; connecting on each call would apply one choice several times.
void ctlSingleEventScCls::ShowLatePenaltyWindow() {
  if (!Loaded() || RecordCount() == 0) return;
  if (!mWholeLatePenalty_) {
    mWholeLatePenalty_ = new frmWholeLatePenalty(window());
    connect(mWholeLatePenalty_, &frmWholeLatePenalty::Selected, this, [this](float points, int32_t seconds) {
      Run("mWholeLatePenalty_Selected", [&] { ApplyLatePenalty(points, seconds); });
    });
  }
  mWholeLatePenalty_->Open();
}

// Works like ShowLatePenaltyWindow: one kept window, connected once, whose choice arrives in
// ApplyPunchingFinish.
void ctlSingleEventScCls::ShowFinishWindow() {
  if (!Loaded() || RecordCount() == 0) return;
  if (!mWholeFinish_) {
    mWholeFinish_ = new frmWholeFinish(window());
    connect(mWholeFinish_, &frmWholeFinish::Selected, this, [this](const QString& codes) {
      Run("mWholeFinish_Selected", [&] { ApplyPunchingFinish(codes); });
    });
  }
  mWholeFinish_->Open();
}

// Gives the classes one and the same penalty, replacing what each had. The seconds go into the
// rate and the points into the deduction: 10 points and 60 seconds set a rate of 60 and a
// deduction of 10.
void ctlSingleEventScCls::ApplyLatePenalty(float points, int32_t seconds) {
  // Checked again because the choice arrives by signal, some time after the window was opened.
  if (!Loaded()) return;
  for (const auto& record : Document()->ClassTable()) {
    // Passing true asks for a score class to be made where the class has none, so the setting
    // reaches those classes too; a null result is still skipped.
    clsManagerScClass* score = Document()->ScoreClassData(record->ClassName(), true);
    if (score == nullptr) continue;
    score->setStandardDeductionRate(seconds);
    score->setStandardDeductionPoint(points);
  }
  // Sent once after the loop, so the page redraws for the whole change and not for each class.
  Document()->NoticeScoreDataChanged();
}

// Each class gets the same codes, passed on as one text that the score class takes apart itself;
// the list shows them joined with "/".
void ctlSingleEventScCls::ApplyPunchingFinish(const QString& codes) {
  if (!Loaded()) return;
  for (const auto& record : Document()->ClassTable()) {
    clsManagerScClass* score = Document()->ScoreClassData(record->ClassName(), true);
    if (score != nullptr) score->setPunchingFinishCodeToString(codes);
  }
  Document()->NoticeScoreDataChanged();
}

ORVIK_REGISTER_CONTROL(ctlSingleEventScCls)

}  // namespace OrvikEventManager2
