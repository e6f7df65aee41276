/*
 * Corrects or clears one competitor's time at one intermediate point, on top of the lock and edit
 * sequence of the base window. DataSet stores the point's id and hands the competitor's id to the
 * base; FindObject accepts the pair only when both exist, and FillFields shows the stored time.
 * ReadyToWrite turns the box's text into newTime_, which OkWriter packs into two closures, one for
 * the operation log and one for the change journal. Both closures do nothing when the time has not
 * changed.
 */
#include "controls/edit/frmRunnerIntermediateEdit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "client/data/clsMainData.h"
#include "client/entities/clsInterPointData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "common/CbasGeneralTime.h"
#include "common/CbasWinAPI.h"
#include "common/ContentWidth.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "common/basCommonFunctionWindows.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/SelectTextOnFocus.h"
#include "controls/shell/TwipsPlace.h"
#include "platform/SoundPlayer.h"
#include "platform/TrimSpaces.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;

// The input method stays off in the box of the time.
constexpr int kInterEditImeDisabled = 3;
// What a text that reads as no time gives; a time of day is never below 0.
constexpr double kInterEditUnreadable = -1.0;

}  // namespace

frmRunnerIntermediateEdit::frmRunnerIntermediateEdit(QWidget* parent)
    : frmLockedEditWindow(parent, "RES_WINDOW_INTERMEDIATE_EDIT", 6600, 2190) {
  // Left, top, width and height in twips. The label is inset by 120 on both sides: 6600 - 2 x 120
  // = 6360.
  Placed(WaitLabel(), 120, 120, 6360, 720);
  Placed(EditArea(), 0, 0, 6600, 2190);
  // The wait label and the edit area overlap, so the area is raised to lie on top.
  EditArea()->raise();
  QWidget* area = EditArea();
  lblRunnerName1_ = LockedEditArea::NewRunnerNameRow(area, 2100, 4380);
  PlaceFitted(
      LockedEditArea::NewLabel(GetResourceText("RES_ONLINE_POINT_NAME"), area, "lblPointCaption"),
      120, 480, 1500, 255);
  lblInterPoint_ =
      Placed(LockedEditArea::NewLabel(QString(), area, "lblInterPoint"), 2100, 480, 4380, 255);
  PlaceFitted(LockedEditArea::NewLabel(GetResourceText("RES_WINDOW_INTERMEDIATE_CHECK_TIME"), area,
                                       "lblCheckTimeCaption"),
              120, 885, 1500, 255);
  txtData_ = Placed(new QLineEdit(area), 2100, 840, 1500, 330);
  txtData_->setObjectName(QStringLiteral("txtData0"));
  SelectTextOnFocus(txtData_);
  Common::basCommonFunction::SetImeMode(txtData_, kInterEditImeDisabled);
  PlaceFitted(OkButton(), 3660, 1680, 1335, 375);
  PlaceFitted(CancelButton(), 5100, 1680, 1335, 375);
  Common::ContentWidth::FitTexts(EditArea());
  Common::basCommonFunction::ApplyFontToControls(this);
}

void frmRunnerIntermediateEdit::DataSet(OrvikClient2::clsClientSystem* clientSystem,
                                        const QString& runnerObjectId,
                                        const QString& pointObjectId) {
  // FindObject reads pointId_ through Point(), so the id is set before the base gets control.
  pointId_ = pointObjectId;
  frmLockedEditWindow::DataSet(clientSystem, runnerObjectId);
}

// Looks the point up by id on each call instead of keeping a pointer, so the result follows the
// current main data. It is null when runner_ has no main data.
const OrvikClient2::clsInterPointData* frmRunnerIntermediateEdit::Point() const {
  OrvikClient2::clsMainData* mainData = runner_.MainData();
  return mainData != nullptr ? mainData->IntermediatePointData(pointId_) : nullptr;
}

bool frmRunnerIntermediateEdit::FindObject(OrvikClient2::clsClientSystem& clientSystem,
                                           const QString& objectId) {
  // The order matters: Point() goes through the main data held by runner_, which Find has to fill
  // first.
  return runner_.Find(clientSystem, objectId) && Point() != nullptr;
}

void frmRunnerIntermediateEdit::FillFields() {
  // Neither pointer is tested here, so this may run only after FindObject has succeeded.
  const OrvikClient2::clsRunnerData& runner = *runner_.Runner();
  const OrvikClient2::clsInterPointData& point = *Point();
  LockedEditArea::ShowRunnerName(lblRunnerName1_, runner.RunnerName1());
  lblInterPoint_->setText(point.PointName());
  // The name arrives after the constructor fitted the texts, so the label is fitted again.
  Common::ContentWidth::Refit(lblInterPoint_);
  txtData_->setText(runner.IntermediateTimeToString(point.PointIndex()));
}

// The time box keeps its text and pointId_ its value; only the labels and the competitor are
// cleared.
void frmRunnerIntermediateEdit::ClearFields() {
  lblRunnerName1_->clear();
  lblInterPoint_->clear();
  runner_.Clear();
}

// The focus stays where it was; the box selects its text once it gets it.
QWidget* frmRunnerIntermediateEdit::FirstInput() const {
  return nullptr;
}

// Bare digits count from the seconds (12345 is 1:23:45). An empty box
// clears the time; any other text that is no time beeps and keeps the
// focus, so that a slip of the finger never deletes a stored time.
bool frmRunnerIntermediateEdit::ReadyToWrite() {
  const QString text = Platform::TrimSpaces(txtData_->text());
  if (text.isEmpty()) {
    newTime_ = 0.0;
    return true;
  }
  // FormatTimeText first puts bare digits into a time pattern, then TextToDate parses the result.
  // An unreadable text gives -1.0, so the single test below zero separates it from every time of
  // day.
  const double time = Common::CbasGeneral::TextToDate(
      Common::CbasGeneral::FormatTimeText(text, true, Common::CbasGeneral::kTimePatternHH),
      kInterEditUnreadable);
  if (time < 0.0) {
    Common::CbasWinAPI::Beep(Platform::SoundPlayer::kDefaultBeep);
    Common::basCommonFunction::SafeSetFocus(txtData_);
    return false;
  }
  newTime_ = time;
  return true;
}

// The log line shows the old time from the record before the change.
clsLockedEdit::Writer frmRunnerIntermediateEdit::OkWriter() {
  const OrvikClient2::clsRunnerData* runner = runner_.Runner();
  const OrvikClient2::clsInterPointData* point = Point();
  // The do-nothing pair lets the caller run both closures without a test of its own.
  if (runner == nullptr || point == nullptr)
    return {[](OrvikClient2::clsOperationData&) {}, [](OrvikClient2::clsChangesData&) {}};
  const double time = newTime_;
  // Compared once, before either closure runs, so the log and the journal cannot disagree on
  // whether there was a change.
  const bool changed = time != runner->IntermediateTime(point->PointIndex());
  const QString runnerId = runner_.ObjectId();
  const QString pointId = point->ObjectId();
  // The log closure holds bare pointers and needs both records alive when it runs; the journal
  // closure works from copied ids.
  return {[runner, point, time, changed](OrvikClient2::clsOperationData& log) {
            if (changed) log.AddChangeIntermediateTimeLog(*runner, *point, time);
          },
          [runnerId, pointId, time, changed](OrvikClient2::clsChangesData& journal) {
            if (changed) journal.AddGotIntermediateTime(runnerId, pointId, time);
          }};
}

ORVIK_REGISTER_CONTROL(frmRunnerIntermediateEdit)

}  // namespace OrvikClientCtrl2
