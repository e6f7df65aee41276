/*
 * Drives a side panel item that follows one slot of the live service. Bind attaches to the
 * service's signals and replays the slot's present state; after that, each signal passes through a
 * guarded wrapper to a handler that drops the indexes of other slots. Punches and card errors go
 * through ShowPunch to the latest label and, while the slot is online, to the notice cycle, which
 * swaps that label for a boxed message. The alert look has two sources, a failing battery report
 * and the latched alert_ flag, which CheckStatus combines on a new report and on a timer started
 * by OnConnected and stopped by OnDisconnected.
 */
#include "controls/shell/ctlSideEmitLive.h"

#include <QFrame>
#include <QLabel>
#include <algorithm>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/network/SignalConnections.h"
#include "client/readers/clsEmitLiveService.h"
#include "client/services/clsServiceSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasGeneralTime.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/LedLamp.h"
#include "controls/shell/NoticeCycle.h"
#include "controls/shell/OnlinePunchTexts.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/StatusLed.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/basClientControlWindows.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "platform/Timer.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using OrvikClient2::clsEmitLiveService;

}  // namespace

// The initialisers run in the order in which the header declares the fields, and led_ needs
// shpLed_ to exist already. lblLatest_ and lblMessage_ share one rectangle, and cmdClose_ and
// lblBattery_ overlap, so the widgets of each pair take turns.
ctlSideEmitLive::ctlSideEmitLive(QWidget* parent)
    : ctlSideItem(kOpenHeightTwips, parent),
      shpLed_(Placed(new QWidget(Body()), 60, 360 - kBodyTopTwips, 135, 180)),
      led_(new LedLamp(shpLed_)),
      lblStatus_(AddBodyLabel("lblStatus", 300, 360, 2235, 180)),
      shpMessage_(AddBodyBox("shpMessage", 60, 600, 2415, kMessageBoxHeightTwips, QColor(255, 255, 160),
                             QColor(128, 128, 0))),
      lblLatest_(AddBodyLinesLabel("lblLatest", 120, 660, 2295, 375)),
      lblMessage_(AddBodyLinesLabel("lblMessage", 120, 660, 2295, 375)),
      cmdDetail_(AddBodyButton("RES_WINDOW_DETAIL", 60, 1140)),
      cmdClose_(AddBodyButton("RES_WINDOW_HIDE", 960, 1140)),
      lblBattery_(AddBodyLabel("lblBattery", 1020, 1215, 1485, 180)),
      timCheckStatus_(new Platform::Timer(this)),
      messages_(new NoticeCycle(this)) {
  setTitle(GetResourceText(QStringLiteral("RES_SIDE_PANEL_EMIT_LIVE")));
  shpLed_->setObjectName(QStringLiteral("shpLed"));
  led_->Show(LedLamp::kUnboundColor);
  lblMessage_->hide();
  cmdDetail_->setObjectName(QStringLiteral("cmdDetail"));
  cmdClose_->setObjectName(QStringLiteral("cmdClose"));
  cmdClose_->hide();
  lblBattery_->hide();
  // Called directly, because highlight_ already starts as false and SetHighlight(false) would
  // return without touching the button.
  ShowAlertLook(cmdDetail_, false);

  timCheckStatus_->setInterval(kCheckStatusMs);
  // The age of a battery report grows without any signal, so it has to be polled. With a tick of
  // 30 s and a limit of 120 s, a report stamped 10:00:00 that nothing replaces raises the alert by
  // about 10:02:30.
  connect(timCheckStatus_, &Platform::Timer::timeout, this, [this] {
    Common::RunEventHandler(QStringLiteral("ctlSideEmitLive.timCheckStatus_Timer"),
                            [this] { CheckStatus(); });
  });
  connect(messages_, &NoticeCycle::NoticeShown, this, [this](const QString& text) {
    lblLatest_->hide();
    // The text goes in before the box is sized, because the height below is taken from the label's
    // geometry. The box keeps at least its standard height and leaves 60 twips under the text.
    SetLinesText(lblMessage_, text);
    // A long text that wraps onto a third line keeps its background.
    shpMessage_->resize(shpMessage_->width(),
                        std::max(Common::frmTwips::ToPixels(kMessageBoxHeightTwips),
                                 lblMessage_->geometry().bottom() + 1 - shpMessage_->y() +
                                     Common::frmTwips::ToPixels(60)));
    shpMessage_->show();
    lblMessage_->show();
  });
  // Takes down the pop-up only. lblLatest_ stays hidden through a gap between two notices and
  // comes back with CycleEnded.
  connect(messages_, &NoticeCycle::NoticeHidden, this, [this] {
    lblMessage_->hide();
    shpMessage_->hide();
  });
  connect(messages_, &NoticeCycle::CycleEnded, lblLatest_, &QLabel::show);
  connect(cmdDetail_, &ctlFloatButton::Click, this, &ctlSideEmitLive::OnDetail);
  connect(cmdClose_, &ctlFloatButton::Click, this, &ctlSideEmitLive::Closed);
}

// The signal handlers use this object's fields, which are destroyed before the QObject base would
// drop its connections. Cutting them here keeps a late signal from reaching a half-destroyed item.
ctlSideEmitLive::~ctlSideEmitLive() {
  OrvikClient2::DisconnectAll(connections_);
}

// The index and the client system may be set in either order: without a client system the index is
// only stored, and setClientSystemObject binds later. Rebinding is what redraws the item for the
// new slot.
void ctlSideEmitLive::setSocketIndex(int socketIndex) {
  socketIndex_ = socketIndex;
  if (clientSystem_) Bind();
}

void ctlSideEmitLive::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  clientSystem_ = clientSystem;
  Bind();
}

void ctlSideEmitLive::Bind() {
  // Runs before anything else, so that a repeated Bind does not leave two connections per signal,
  // which would show each punch twice. It also means that passing a null client system detaches
  // the item.
  OrvikClient2::DisconnectAll(connections_);
  OrvikClient2::clsClientSystem* clientSystem = clientSystem_;
  if (clientSystem == nullptr) return;
  mainData_ = clientSystem->DataSystemObject() ? clientSystem->DataSystemObject()->MainDataObject()
                                               : nullptr;
  emitLive_ = clientSystem->ServiceSystemObject()
                  ? clientSystem->ServiceSystemObject()->EmitLiveServiceObject()
                  : nullptr;
  if (emitLive_ == nullptr) return;
  // Wraps a handler taking just the slot index into a slot that runs under RunEventHandler with
  // the signal's name. The name is kept as a bare pointer, so callers must pass string literals or
  // other text that outlives the connection.
  auto slotHandler = [this](const char* name, void (ctlSideEmitLive::*handler)(int)) {
    return [this, name, handler](int index) {
      Common::RunEventHandler(QStringLiteral("ctlSideEmitLive.mEmitLiveService_") +
                                  QLatin1String(name),
                              [&] { (this->*handler)(index); });
    };
  };
  connections_ << connect(emitLive_, &clsEmitLiveService::Connecting, this,
                          slotHandler("Connecting", &ctlSideEmitLive::OnConnecting));
  connections_ << connect(emitLive_, &clsEmitLiveService::Connected, this,
                          slotHandler("Connected", &ctlSideEmitLive::OnConnected));
  connections_ << connect(emitLive_, &clsEmitLiveService::Disconnected, this,
                          slotHandler("Disconnected", &ctlSideEmitLive::OnDisconnected));
  // ConnectFailed carries a second argument, so this adapter drops it to fit the handlers that
  // take an index only.
  connections_ << connect(
      emitLive_, &clsEmitLiveService::ConnectFailed, this,
      [handler = slotHandler("ConnectFailed", &ctlSideEmitLive::OnConnectFailed)](
          int index, const QString&) { handler(index); });
  connections_ << connect(emitLive_, &clsEmitLiveService::GotBatteryStatus, this,
                          [this](int index, const QString& battery) {
                            Common::RunEventHandler(
                                QStringLiteral("ctlSideEmitLive.mEmitLiveService_GotBatteryStatus"),
                                [&] { OnBatteryStatus(index, battery); });
                          });
  connections_ << connect(
      emitLive_, &clsEmitLiveService::GotNewCard, this,
      [this](int index, int32_t cardNumber, const OrvikClient2::clsRunnerData* runner,
             const QString& pointObjectId, double checkTime) {
        Common::RunEventHandler(QStringLiteral("ctlSideEmitLive.mEmitLiveService_GotNewCard"), [&] {
          OnNewCard(index, cardNumber, runner, pointObjectId, checkTime);
        });
      });
  connections_ << connect(emitLive_, &clsEmitLiveService::UnknownCardError, this,
                          [this](int index, int32_t cardNumber, double) {
                            Common::RunEventHandler(
                                QStringLiteral("ctlSideEmitLive.mEmitLiveService_UnknownCardError"),
                                [&] {
                                  OnCardError(index, cardNumber,
                                              "RES_MESSAGE_ONLINE_CONTROL_UNKNOWN");
                                });
                          });
  connections_ << connect(
      emitLive_, &clsEmitLiveService::UndecidedCardError, this,
      [this](int index, int32_t cardNumber, double) {
        Common::RunEventHandler(
            QStringLiteral("ctlSideEmitLive.mEmitLiveService_UndecidedCardError"),
            [&] { OnCardError(index, cardNumber, "RES_MESSAGE_ONLINE_CONTROL_UNDECIDED"); });
      });
  // The signals report changes only, so a slot that was already connecting or online before the
  // binding would otherwise keep its old look. Calling the ordinary handlers also starts or stops
  // the status timer as a real event would. Any other status, such as the -1 of SlotStatus, leaves
  // the look alone.
  if (socketIndex_ == -1) return;
  switch (SlotStatus()) {
    case OrvikClient2::oelsDisconnect:
      OnDisconnected(socketIndex_);
      break;
    case OrvikClient2::oelsConnecting:
      OnConnecting(socketIndex_);
      break;
    case OrvikClient2::oelsConnect:
      OnConnected(socketIndex_);
      break;
    default:
      break;
  }
}

// The service raises its signals for all its slots, so each handler asks this first. The test for
// -1 keeps an item without a slot from matching a signal whose index happens to be -1.
bool ctlSideEmitLive::IsOwnSlot(int index) const {
  return socketIndex_ != -1 && index == socketIndex_;
}

// -1 for a slot the service does not have.
int ctlSideEmitLive::SlotStatus() const {
  if (emitLive_ == nullptr) return -1;
  // An index the service rejects arrives as an exception. Turning it into a value lets Bind and
  // ShowPunch treat it as simply not online.
  try {
    return emitLive_->ConnectionStatus(socketIndex_);
  } catch (const Platform::RuntimeError&) {
    return -1;
  }
}

void ctlSideEmitLive::OnConnecting(int index) {
  if (!IsOwnSlot(index)) return;
  led_->Show(StatusLed::ColorOf(StatusLed::kConnecting));
  SetStatusText(lblStatus_, GetResourceText(QStringLiteral("RES_SIDE_PANEL_EMIT_LIVE_CONNECTING")));
  // Otherwise the last punch of the previous connection would stay on show under the new one.
  lblLatest_->clear();
}

void ctlSideEmitLive::OnConnected(int index) {
  if (!IsOwnSlot(index)) return;
  led_->Show(StatusLed::ColorOf(StatusLed::kOnline));
  cmdClose_->hide();
  SetStatusText(lblStatus_, GetResourceText(QStringLiteral("RES_SIDE_PANEL_EMIT_LIVE_ONLINE")) +
                QStringLiteral(" (") + emitLive_->OnlineServerName(index) + u')');
  SetAutoSizedText(lblBattery_, QString());
  lblBattery_->show();
  // An empty report passes BatteryPasses, so a report from the previous connection cannot raise
  // the alert before the server sends its first new one.
  lastBattery_.clear();
  timCheckStatus_->start();
}

void ctlSideEmitLive::OnConnectFailed(int index) {
  if (!IsOwnSlot(index)) return;
  cmdClose_->show();
  led_->SetColor(StatusLed::ColorOf(StatusLed::kOffline));
  SetStatusText(lblStatus_, GetResourceText(QStringLiteral("RES_SIDE_PANEL_EMIT_LIVE_OFFLINE")));
}

void ctlSideEmitLive::OnDisconnected(int index) {
  if (!IsOwnSlot(index)) return;
  SetAutoSizedText(lblBattery_, QString());
  lblBattery_->hide();
  cmdClose_->show();
  led_->SetColor(StatusLed::ColorOf(StatusLed::kOffline));
  led_->StartBlink();
  SetStatusText(lblStatus_, GetResourceText(QStringLiteral("RES_SIDE_PANEL_EMIT_LIVE_OFFLINE")));
  timCheckStatus_->stop();
}

void ctlSideEmitLive::OnBatteryStatus(int index, const QString& batteryStatus) {
  if (!IsOwnSlot(index)) return;
  SetStatusText(lblBattery_, batteryStatus);
  // Stored before the check, since CheckStatus reads the field. The timer later judges the same
  // text again against a newer clock.
  lastBattery_ = batteryStatus;
  CheckStatus();
}

// Builds two lines: point name, card number in angle brackets and start number, then runner name
// and punch time. Without a runner the start number and name are left out, so the second line
// holds only a space and the time.
void ctlSideEmitLive::OnNewCard(int index, int32_t cardNumber,
                                const OrvikClient2::clsRunnerData* runner,
                                const QString& pointObjectId, double checkTime) {
  if (!IsOwnSlot(index)) return;
  QString text = OnlinePunchTexts::PointName(mainData_, pointObjectId) + QStringLiteral(" <") +
                 QString::number(cardNumber) + QStringLiteral("> ");
  if (runner != nullptr) text += runner->StartNumberToString(QStringLiteral("(000)"));
  text += QStringLiteral("\r\n");
  if (runner != nullptr) text += runner->RunnerName1();
  text += u' ' + Platform::Format::Value(checkTime, QStringLiteral("hh:nn:ss"));
  ShowPunch(text);
}

void ctlSideEmitLive::OnCardError(int index, int32_t cardNumber, const char* errorKey) {
  if (!IsOwnSlot(index)) return;
  ShowPunch(OnlinePunchTexts::CardErrorText(errorKey, cardNumber));
  // The operator already looks at the client window's list of card errors.
  if (OpenWindowList::First(QStringLiteral("frmEmitLiveClient")) != nullptr) return;
  // Latched, so that a good battery report or a timer tick does not take the alert away; OnDetail
  // is the one place that clears it.
  alert_ = true;
  SetHighlight(true);
}

// Pops up only while the slot is online; the latest punch shows in any case.
void ctlSideEmitLive::ShowPunch(const QString& text) {
  SetLinesText(lblLatest_, text);
  // The notice takes the text back from the label, so the pop-up repeats exactly what the latest
  // label holds.
  if (SlotStatus() == OrvikClient2::oelsConnect) messages_->Add(lblLatest_->text());
}

void ctlSideEmitLive::CheckStatus() {
  SetHighlight(!BatteryPasses(lastBattery_, Platform::Clock::Current().CurrentDateTime()) ||
               alert_);
}

void ctlSideEmitLive::SetHighlight(bool on) {
  if (on == highlight_) return;
  highlight_ = on;
  ShowAlertLook(cmdDetail_, on);
}

void ctlSideEmitLive::OnDetail() {
  // Cleared before the look is worked out again, so a click acknowledges a card error but not a
  // battery fault: with a failing report the button keeps its alert look.
  alert_ = false;
  SetHighlight(!BatteryPasses(lastBattery_, Platform::Clock::Current().CurrentDateTime()));
  if (clientSystem_)
    Common::RunEventHandler(QStringLiteral("ctlSideEmitLive.cmdDetail_Click"), [this] {
      basClientControl::ShowEmitLiveClientWindow(clientSystem_);
    });
}

// Applies three independent tests, and one failure is enough. "85% (10:00:00)" passes at 10:02:00,
// when its age is exactly 120 s, and fails at 10:02:01. A part that is absent from the text is not
// held against it.
bool ctlSideEmitLive::BatteryPasses(const QString& batteryText, const QDateTime& now) {
  if (batteryText.isEmpty()) return true;
  bool passed = true;
  if (const qsizetype percent = batteryText.indexOf(u'%'); percent >= 0) {
    // The limit itself fails: "20%" gives 20 <= 20, while "21%" passes.
    if (Platform::NumberText::LeadingNumber(batteryText.left(percent + 1)) <= kBatteryLowPercent)
      passed = false;
  }
  const qsizetype open = batteryText.indexOf(u'(');
  const qsizetype close = batteryText.indexOf(u')');
  // Needs a closing bracket after the opening one, which also keeps the length passed to mid from
  // going negative.
  if (open >= 0 && close > open) {
    const double reported =
        Common::CbasGeneral::TextToDate(batteryText.mid(open + 1, close - open - 1), 0.0);
    // The fallback of 0.0 marks a time that could not be read, and such a report skips the age
    // test. Just after midnight the age turns negative: 23:59:50 read at 00:00:10 gives 10 - 86390
    // = -86380, which is below the limit.
    if (reported > 0.0) {
      // A report from before midnight read after it counts as fresh.
      const int age = now.time().msecsSinceStartOfDay() / 1000 -
                      Common::CbasGeneral::TimeToSeconds(reported);
      if (age > kBatteryReportMaxAgeSeconds) passed = false;
    }
  }
  if (batteryText.contains(QLatin1String("Stopped"))) passed = false;
  return passed;
}

QString ctlSideEmitLive::StatusText() const {
  return lblStatus_->text();
}

QString ctlSideEmitLive::LatestText() const {
  return lblLatest_->text();
}

QString ctlSideEmitLive::BatteryText() const {
  return lblBattery_->text();
}

// isHidden tells the label's own state, whereas isVisible would also be false whenever a parent
// widget is not on screen. The other Is...Shown queries rely on the same difference.
bool ctlSideEmitLive::IsBatteryShown() const {
  return !lblBattery_->isHidden();
}

bool ctlSideEmitLive::IsMessageShown() const {
  return !shpMessage_->isHidden() && !lblMessage_->isHidden();
}

QString ctlSideEmitLive::MessageText() const {
  return lblMessage_->text();
}

bool ctlSideEmitLive::IsLatestShown() const {
  return !lblLatest_->isHidden();
}

ORVIK_REGISTER_CONTROL(ctlSideEmitLive)

}  // namespace OrvikClientCtrl2
