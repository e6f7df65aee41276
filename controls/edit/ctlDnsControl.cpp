/*
 * Gives one runner the result DNS behind a small wait panel. SetDns checks the connection, asks
 * the questions and starts frame_, which obtains the lock; its Granted signal leads to Write,
 * ClickOk sets written_, and Hidden leads to OnEnded, which reports Finished or Failed. objectId_
 * holds the runner for the whole run and doubles as the busy mark, so it must be cleared on each
 * way out.
 */
#include "controls/edit/ctlDnsControl.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/WidgetColors.h"
#include "platform/Prompt.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;

const QString kDnsControlRoutine = QStringLiteral("ctlDnsControl");
const QString kDnsResult = QStringLiteral("DNS");

// Twips: the wait panel, which is the control's size.
constexpr int kDnsPanelWidth = 4200;
constexpr int kDnsPanelHeight = 1275;

const OrvikClient2::clsRunnerData* DnsRunner(OrvikClient2::clsClientSystem& clientSystem,
                                             const QString& objectId) {
  return clientSystem.DataSystemObject()->MainDataObject()->RunnerData(objectId);
}

Platform::Prompt::Answer AskDns(const char* key, Platform::Prompt::Buttons buttons,
                                Platform::Prompt::Icon icon, int defaultButton) {
  Platform::Prompt::Message message;
  message.text = GetResourceText(key);
  message.title = GetResourceText("RES_WINDOW_LET_RESULT_DNS");
  message.buttons = buttons;
  message.icon = icon;
  message.defaultButton = defaultButton;
  return Platform::Prompt::Current().ShowMessage(message);
}

}  // namespace

ctlDnsControl::ctlDnsControl(QWidget* parent)
    : QWidget(parent),
      frame_([](OrvikClient2::clsClientSystem& clientSystem, const QString& objectId) {
        return DnsRunner(clientSystem, objectId) != nullptr;
      }) {
  setFixedSize(Common::frmTwips::ToPixels(kDnsPanelWidth),
               Common::frmTwips::ToPixels(kDnsPanelHeight));
  picDnsLock_ = Placed(new QFrame(this), 0, 0, kDnsPanelWidth, kDnsPanelHeight);
  picDnsLock_->setObjectName(QStringLiteral("picDnsLock"));
  picDnsLock_->setAutoFillBackground(true);
  picDnsLock_->hide();
  lblDnsWait_ = Placed(new QLabel(QStringLiteral("Please wait ..."), picDnsLock_), 60, 60,
                       kDnsPanelWidth - 120, 720);
  lblDnsWait_->setObjectName(QStringLiteral("lblDnsWait"));
  lblDnsWait_->setWordWrap(true);
  lblDnsWait_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  cmdDnsCancel_ = new QPushButton(GetResourceText("RES_CLIENT_CONTROL_CANCEL"), picDnsLock_);
  cmdDnsCancel_->setObjectName(QStringLiteral("cmdDnsCancel"));
  // In twips, 2805 + 1335 = 4140 and 840 + 375 = 1215, which leaves a margin of 60 to the right
  // and bottom edges.
  PlaceFitted(cmdDnsCancel_, kDnsPanelWidth - 1395, kDnsPanelHeight - 435, 1335, 375);
  Common::basCommonFunction::ApplyFontToControls(this);
  setAutoFillBackground(true);
  // Coloured directly, because setBackColor returns early for the colour already held.
  SetWidgetColor(this, QPalette::Window, backColor_);
  SetWidgetColor(picDnsLock_, QPalette::Window, backColor_);

  connect(cmdDnsCancel_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(kDnsControlRoutine, [this] { frame_.Cancel(); });
  });
  connect(&frame_, &clsLockedEdit::StateChanged, this,
          [this] { Common::RunEventHandler(kDnsControlRoutine, [this] { ShowState(); }); });
  // Write brings its own RunEventHandler, whose result it needs to cancel after a failure.
  connect(&frame_, &clsLockedEdit::Granted, this, [this] { Write(); });
  // Has to arrive before Hidden, since OnEnded reads written_ to choose its signal.
  connect(&frame_, &clsLockedEdit::ClickOk, this, [this] { written_ = true; });
  connect(&frame_, &clsLockedEdit::Hidden, this,
          [this] { Common::RunEventHandler(kDnsControlRoutine, [this] { OnEnded(); }); });
}

ctlDnsControl::~ctlDnsControl() {
  // frame_ is a member and is destroyed after this body, so it is cut off first; a late Hidden
  // would otherwise call OnEnded on a control that is already going.
  frame_.disconnect(this);
  Common::RunEventHandler(kDnsControlRoutine, [this] {
    if (!clientSystem_) return;
    const QString objectId = objectId_;
    objectId_.clear();
    // Ends a run in progress as failed; an idle control emits it too, with an empty identity.
    emit Failed(objectId);
    Common::basCommonFunction::SafeSetFocus(clientSystem_->MainFormObject());
  });
}

void ctlDnsControl::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  clientSystem_ = clientSystem;
}

void ctlDnsControl::setBackColor(const QColor& color) {
  if (color == backColor_) return;
  backColor_ = color;
  SetWidgetColor(this, QPalette::Window, backColor_);
  SetWidgetColor(picDnsLock_, QPalette::Window, backColor_);
  emit PropertyChanged(QStringLiteral("BackColor"));
}

// True means the run has started, not that DNS is written; the outcome comes through Finished or
// Failed. False comes without either signal.
bool ctlDnsControl::SetDns(const QString& objectId, int showDialogLevel) {
  if (!clientSystem_ ||
      clientSystem_->NetworkStatus() != OrvikClient2::OrvikNetworkStatus::onsConnect ||
      !objectId_.isEmpty())
    return false;
  // The identity marks the control busy while the questions are open.
  objectId_ = objectId;
  const OrvikClient2::clsRunnerData* runner = DnsRunner(*clientSystem_, objectId);
  if (runner == nullptr || !Agreed(*runner, showDialogLevel)) {
    objectId_.clear();
    return false;
  }
  // Reset before DataSet, or a cancelled run would be reported as Finished after an earlier
  // success.
  written_ = false;
  // Shown before DataSet as well, so that a run ending inside that call still has its panel hidden
  // by OnEnded.
  picDnsLock_->show();
  frame_.DataSet(clientSystem_, objectId);
  return true;
}

// Level 0 asks in each case, level 1 skips the plain confirmation, and level 2 asks nothing. A
// runner already at DNS is refused at each level, at level 2 without a message. At most one
// question appears: a finished runner with a penalty is asked about the result only.
bool ctlDnsControl::Agreed(const OrvikClient2::clsRunnerData& runner, int showDialogLevel) {
  using Platform::Prompt;
  const bool askExisting = showDialogLevel <= 1;
  switch (runner.Status()) {
    case OrvikClient2::OrvikRunnerStatus::orsNotStart:
      if (askExisting)
        AskDns("RES_WINDOW_ALREADY_DNS", Prompt::Buttons::Ok, Prompt::Icon::Critical, 1);
      return false;
    case OrvikClient2::OrvikRunnerStatus::orsFinish:
      return !askExisting || AskDns("RES_WINDOW_RESULT_EXISTS", Prompt::Buttons::OkCancel,
                                    Prompt::Icon::Exclamation, 2) == Prompt::Answer::Ok;
    default:
      break;
  }
  if (runner.PenaltyTime() != 0)
    return !askExisting || AskDns("RES_PENALTY_TIME_EXISTS", Prompt::Buttons::OkCancel,
                                  Prompt::Icon::Exclamation, 2) == Prompt::Answer::Ok;
  return showDialogLevel != 0 ||
         AskDns("RES_WINDOW_DNS_CONFIRM", Prompt::Buttons::OkCancel, Prompt::Icon::Question, 1) ==
             Prompt::Answer::Ok;
}

void ctlDnsControl::ShowState() {
  const QString key = frame_.WaitKey();
  // An empty key leaves the last text standing.
  if (!key.isEmpty()) lblDnsWait_->setText(GetResourceText(key));
}

// The runner's own penalty goes with the record: only the result changes.
void ctlDnsControl::Write() {
  const bool wrote = Common::RunEventHandler(kDnsControlRoutine, [this] {
    // Looked up again, since the runner seen in SetDns may be out of date after the wait for the
    // lock.
    const OrvikClient2::clsRunnerData* runner = DnsRunner(*frame_.ClientSystem(), objectId_);
    // The record captures this copy, as OnEnded clears objectId_ when the frame ends.
    const QString objectId = objectId_;
    frame_.Ok({[runner](OrvikClient2::clsOperationData& log) {
                 log.AddChangeResultLog(*runner, kDnsResult);
               },
               [runner, objectId](OrvikClient2::clsChangesData& journal) {
                 journal.AddCompulsoryResultEdit(objectId, kDnsResult, -1.0, 0, -1.0, 0,
                                                 runner->PenaltyTime(), runner->PenaltyMilliSec());
               }});
  });
  // Without this, a failed write could leave the panel open and objectId_ set, and SetDns would
  // refuse further calls as busy.
  if (!wrote) frame_.Cancel();
}

// Every way out of the frame ends here: written, cancelled, or the
// connection gone while waiting.
void ctlDnsControl::OnEnded() {
  // The panel is hidden and objectId_ cleared before the signals, so a receiver can call SetDns
  // again at once without being refused or losing the new panel.
  picDnsLock_->hide();
  const QString objectId = objectId_;
  objectId_.clear();
  if (written_)
    emit Finished(objectId);
  else
    emit Failed(objectId);
}

ORVIK_REGISTER_CONTROL(ctlDnsControl)

}  // namespace OrvikClientCtrl2
