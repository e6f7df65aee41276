/*
 * Shows whether the system check is working and, row by row, how each watched function stands.
 * Connection signals and the service's Refreshed signal lead to RefreshPanel, which redraws from
 * the service, so the panel keeps no copy of the condition. A click on the work box only starts or
 * stops the service. After each redraw FitWidth lays the columns out again, since its sums depend
 * on the texts just set.
 */
#include "controls/setup/frmSystemCheckPanel.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "client/services/clsServiceSystem.h"
#include "client/services/clsSystemCheckService.h"
#include "client/system/clsClientSystem.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/edit/LockedEditArea.h"
#include "controls/setup/SystemCheckConditionText.h"
#include "controls/setup/frmSystemCheckEdit.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/WidgetColors.h"
#include "controls/shell/basClientControlWindows.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;
using Function = OrvikClient2::OrvikCheckingFunction;
using Level = OrvikClient2::OrvikSystemConditionLevel;

const QString kSystemCheckPanelRoutine = QStringLiteral("frmSystemCheckPanel");
constexpr int kSystemCheckPanelWidth = 8400;
constexpr int kSystemCheckRowHeight = 300;
constexpr int kSystemCheckMarkLeft = 3840;
// The row that opens the suspicious result list on a double click.
constexpr int kSuspiciousDataRow = static_cast<int>(Function::occfSuspiciousData);

// Green, amber and red fill the mark of a function with a known level. The greys stand for a
// function that is not watched or whose level is unknown, and black serves as border and as name
// colour of watched ones.
const QColor kStatusGreen(64, 192, 96);
const QColor kStatusAmber(224, 160, 32);
const QColor kStatusRed(224, 0, 0);
const QColor kMarkLightGrey(192, 192, 192);
const QColor kMarkGrey(128, 128, 128);
const QColor kMarkBlack(0, 0, 0);
const QColor kStatusLineBlue(0, 0, 255);
const QColor kStatusLineRed(255, 0, 0);

}  // namespace

frmSystemCheckPanel::frmSystemCheckPanel(QWidget* parent) : QDialog(parent) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(GetResourceText("RES_TITLE_SYSTEM_CHECK"));
  chkWork_ = new QCheckBox(GetResourceText("RES_CAPTION_WORK_SYSTEM_CHECK"), this);
  chkWork_->setObjectName(QStringLiteral("chkWork"));
  Placed(chkWork_, 120, 150, 3600, 300);
  lblStatus_ = Placed(LockedEditArea::NewLabel(QString(), this, "lblStatus"), 3840, 180, 2400, 255);
  cmdConfig_ = new QPushButton(GetResourceText("RES_CAPTION_SET_CHECK_TARGET"), this);
  cmdConfig_->setObjectName(QStringLiteral("cmdConfig"));
  PlaceFitted(cmdConfig_, kSystemCheckPanelWidth - 2055, 120, 1935, 375);
  // The height is one row per function plus 60, which leaves 30 above the first row, where top
  // starts, and 30 below the last.
  picMain_ = Placed(new QFrame(this), 120, 660, kSystemCheckPanelWidth - 240,
                    OrvikClient2::kCheckingFunctionCount * kSystemCheckRowHeight + 60);
  picMain_->setObjectName(QStringLiteral("picMain"));
  for (int index = 0; index < OrvikClient2::kCheckingFunctionCount; ++index) {
    const int top = 30 + index * kSystemCheckRowHeight;
    lblFunction_[Slot(index)] =
        Placed(LockedEditArea::NewLabel(SystemCheckConditionText::CaptionText(index), picMain_,
                                        "lblFunction"),
               120, top, 3600, 255);
    auto* mark = Placed(new QFrame(picMain_), kSystemCheckMarkLeft, top, 135, 255);
    mark->setObjectName(QStringLiteral("shpStatus"));
    mark->setFrameStyle(QFrame::Box | QFrame::Plain);
    mark->setAutoFillBackground(true);
    shpStatus_[Slot(index)] = mark;
    auto* condition = Placed(LockedEditArea::NewLabel(QString(), picMain_, "lblCondition"),
                             kSystemCheckMarkLeft + 240, top, 600, 255);
    // A QLabel has no signal for a double click, so the events are caught in eventFilter, which
    // acts on the suspicious data row alone.
    condition->installEventFilter(this);
    // A label stays hidden until DrawRow has a text for it; FitWidth leaves hidden ones out of the
    // width.
    condition->hide();
    lblCondition_[Slot(index)] = condition;
  }
  cmdClose_ = new QPushButton(GetResourceText("RES_WINDOW_CLOSE"), this);
  cmdClose_->setObjectName(QStringLiteral("cmdClose"));
  // Enter closes the dialog instead of pressing the button for the targets.
  cmdClose_->setDefault(true);
  PlaceFitted(cmdClose_, kSystemCheckPanelWidth - 1455, 3300, 1335, 375);
  Common::basCommonFunction::ApplyFontToControls(this);
  Common::ContentWidth::FitTexts(this);
  Common::ContentWidth::FitTexts(picMain_);
  setFixedSize(ToPixels(kSystemCheckPanelWidth), ToPixels(3795));
  // Reads the geometry of the fitted texts, so it has to follow FitTexts. It changes the width
  // only and keeps the height fixed just above.
  FitWidth();

  // clicked is emitted for the user's action but not for setChecked, so the redraw in RefreshPanel
  // can't start or stop the service.
  connect(chkWork_, &QCheckBox::clicked, this, [this](bool checked) {
    Common::RunEventHandler(kSystemCheckPanelRoutine, [this, checked] { OnWorkClicked(checked); });
  });
  connect(cmdConfig_, &QPushButton::clicked, this,
          [this] { Common::RunEventHandler(kSystemCheckPanelRoutine, [this] { OpenTargets(); }); });
  connect(cmdClose_, &QPushButton::clicked, this, &QWidget::close);
}

QWidget* frmSystemCheckPanel::RowArea() const {
  return picMain_;
}

void frmSystemCheckPanel::DataSet(OrvikClient2::clsClientSystem* clientSystem) {
  // Without these two disconnects, a repeated call with the same system would redraw twice for
  // each signal, and a former system could still close the window.
  if (mClientSystem) mClientSystem->disconnect(this);
  if (mSystemCheckService) mSystemCheckService->disconnect(this);
  mClientSystem = clientSystem;
  mSystemCheckService = nullptr;
  // A null system leaves both pointers empty, and the buttons and RefreshPanel then do nothing.
  if (!mClientSystem) return;
  if (OrvikClient2::clsServiceSystem* services = mClientSystem->ServiceSystemObject())
    mSystemCheckService = services->SystemCheckServiceObject();
  const auto refresh = [this] {
    Common::RunEventHandler(kSystemCheckPanelRoutine, [this] { RefreshPanel(); });
  };
  connect(mClientSystem, &OrvikClient2::clsClientSystem::Connected, this, refresh);
  // A lost connection only redraws the panel; it is the Terminating signal that closes it.
  connect(mClientSystem, &OrvikClient2::clsClientSystem::Disconnected, this, refresh);
  connect(mClientSystem, &OrvikClient2::clsClientSystem::Terminating, this, &QWidget::close);
  if (mSystemCheckService)
    connect(mSystemCheckService, &OrvikClient2::clsSystemCheckService::Refreshed, this, refresh);
  RefreshPanel();
}

void frmSystemCheckPanel::RefreshPanel() {
  if (!mSystemCheckService) return;
  const bool working = mSystemCheckService->IsWork();
  chkWork_->setChecked(working);
  lblStatus_->setText(GetResourceText(working ? "RES_MESSAGE_WORKING" : "RES_MESSAGE_NOT_WORKING"));
  SetWidgetColor(lblStatus_, QPalette::WindowText, working ? kStatusLineBlue : kStatusLineRed);
  lblStatus_->adjustSize();
  // The rows are redrawn while hidden and shown together at the end. When the service is not
  // working they stay hidden.
  picMain_->hide();
  if (!working) {
    // Needed on this path too, because the status text has just changed its width.
    FitWidth();
    return;
  }
  for (int index : SystemCheckConditionText::kRowOrder) DrawRow(index);
  picMain_->show();
  FitWidth();
}

void frmSystemCheckPanel::DrawRow(int index) {
  const auto function = static_cast<Function>(index);
  QLabel* name = lblFunction_[Slot(index)];
  QFrame* mark = shpStatus_[Slot(index)];
  QLabel* condition = lblCondition_[Slot(index)];
  const auto paintMark = [mark](const QColor& fill, const QColor& border) {
    SetWidgetColor(mark, QPalette::Window, fill);
    SetWidgetColor(mark, QPalette::WindowText, border);
    mark->show();
  };
  const bool target = mSystemCheckService->IsFunctionCheckTarget(function);
  SetWidgetColor(name, QPalette::WindowText, target ? kMarkBlack : kMarkGrey);
  // The level is asked for watched functions only; the others are treated as unknown. Both get the
  // light grey mark, and the colour of the name tells them apart: black for watched, grey for not
  // watched.
  const Level level = target ? mSystemCheckService->FunctionCodition(function) : Level::osclUnknown;
  if (level == Level::osclUnknown) {
    paintMark(kMarkLightGrey, kMarkGrey);
    condition->hide();
    return;
  }
  const std::optional<QString> text = SystemCheckConditionText::Text(
      function, level, mSystemCheckService->FunctionWorkingInfo(function));
  if (!text) return;
  // Unknown has already returned above, so whatever is neither green nor yellow is drawn red.
  paintMark(level == Level::osclGreen    ? kStatusGreen
            : level == Level::osclYellow ? kStatusAmber
                                         : kStatusRed,
            kMarkBlack);
  condition->setText(*text);
  // The label must take the size of its new text here, because FitWidth computes the dialog's
  // width from its right edge.
  condition->adjustSize();
  condition->show();
}

// The redraw that follows sets the box again; only a change of the user's starts or stops.
void frmSystemCheckPanel::OnWorkClicked(bool checked) {
  if (!mSystemCheckService) return;
  // checked is the state after the click. With the service at rest, ticking the box calls
  // StartWork; if it is already working, the same click calls nothing.
  if (checked && !mSystemCheckService->IsWork())
    mSystemCheckService->StartWork();
  else if (!checked && mSystemCheckService->IsWork())
    mSystemCheckService->StopWork();
}

void frmSystemCheckPanel::OpenTargets() {
  if (!mClientSystem) return;
  auto* targets = qobject_cast<frmSystemCheckEdit*>(
      ControlFactory::Create(QStringLiteral("OrvikControl2.frmSystemCheckEdit")));
  // The edit window gets its client system before it is shown, so that it doesn't appear without
  // one.
  targets->DataSet(mClientSystem);
  Common::basCommonFunction::ShowFormModeless(this, targets);
}

bool frmSystemCheckPanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick &&
      watched == lblCondition_[Slot(kSuspiciousDataRow)]) {
    Common::RunEventHandler(kSystemCheckPanelRoutine, [this] {
      if (mClientSystem) basClientControl::ShowSuspiciousResultListWindow(mClientSystem);
    });
    // Returning true ends the handling of this double click; other events go on to QDialog.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void frmSystemCheckPanel::FitWidth() {
  const int gap = ToPixels(120);
  // The status keeps its designed place unless the work box reaches too far: with a designed left
  // of 256 pixels and a gap of 8, a box ending at 300 moves it to 308.
  lblStatus_->move(std::max(ToPixels(kSystemCheckMarkLeft), chkWork_->geometry().right() + gap),
                   lblStatus_->y());
  int nameRight = 0;
  // The longest name decides for the whole column, so the marks stay in one line below each other.
  for (QLabel* name : lblFunction_) nameRight = std::max(nameRight, name->geometry().right());
  const int markLeft = std::max(ToPixels(kSystemCheckMarkLeft), nameRight + gap);
  // From here on, right is the width needed by picMain_. It starts at the designed width less both
  // margins, so long texts can widen the dialog but short ones never make it narrower.
  int right = ToPixels(kSystemCheckPanelWidth) - picMain_->x() * 2;
  for (int index = 0; index < OrvikClient2::kCheckingFunctionCount; ++index) {
    QFrame* mark = shpStatus_[Slot(index)];
    QLabel* condition = lblCondition_[Slot(index)];
    mark->move(markLeft, mark->y());
    condition->move(mark->geometry().right() + gap, condition->y());
    // isHidden tells whether the label itself was hidden. isVisible would also be false while the
    // dialog is not yet shown, and its text would then be missing from the sum.
    if (!condition->isHidden()) right = std::max(right, condition->geometry().right() + gap);
  }
  // Makes room for the status text and the target button on one line. As the dialog adds both
  // margins to this width, the button then starts at least one gap plus those margins after the
  // text.
  right = std::max(right, lblStatus_->geometry().right() + cmdConfig_->width() + gap * 2);
  picMain_->resize(right, picMain_->height());
  setFixedWidth(right + picMain_->x() * 2);
  // Both buttons are set from the right edge through width(), so the new width must be in force
  // before they move.
  cmdConfig_->move(width() - cmdConfig_->width() - gap, cmdConfig_->y());
  cmdClose_->move(width() - cmdClose_->width() - gap, cmdClose_->y());
}

ORVIK_REGISTER_CONTROL(frmSystemCheckPanel)

}  // namespace OrvikClientCtrl2
