/*
 * Drives one side panel item that serves two card reading services at once. Watch connects the
 * same set of handlers to both, and siFlag_ records which of them the item currently stands for;
 * it selects the mode text, the window opened by the detail button and the window checked before
 * an alert. Card events end in ShowCardMessage, which sets the text and lights its background for
 * a short time. The runner and card number of the last competitor card are remembered, so that a
 * later data refresh can rewrite the text with a changed result. Going offline forgets them.
 */
#include "controls/shell/ctlSideEmitReading.h"

#include <QFrame>
#include <QLabel>

#include "client/cards/clsCardData.h"
#include "client/data/clsDataEventItem.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRelayTeamData.h"
#include "client/entities/clsRunnerData.h"
#include "client/network/SignalConnections.h"
#include "client/readers/clsEmitReadingService.h"
#include "client/readers/clsSIReadingService.h"
#include "client/services/clsServiceSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/LedLamp.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/StatusLed.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/basClientControlWindows.h"
#include "platform/Timer.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using OrvikClient2::CardReadingService;

// The trailing space separates the number from a start number that may follow on the same line.
QString CardPart(int32_t cardNumber) {
  return u'<' + QString::number(cardNumber) + QStringLiteral("> ");
}

QString StartNumberPart(const OrvikClient2::clsRunnerData& runner) {
  return runner.StartNumberToString(QStringLiteral("(000)"));
}

// A mode without a text of its own gives an empty string, so ShowOnline then shows an empty pair
// of brackets.
QString ReadingModeText(OrvikClient2::OrvikCardReadingMode mode) {
  switch (mode) {
    case OrvikClient2::ocrmCheck:
      return GetResourceText(QStringLiteral("RES_SIDE_PANEL_EMIT_250_CHECK_MODE"));
    case OrvikClient2::ocrmTest:
      return GetResourceText(QStringLiteral("RES_SIDE_PANEL_EMIT_250_TEST_MODE"));
    case OrvikClient2::ocrmCompetition:
      return GetResourceText(QStringLiteral("RES_SIDE_PANEL_EMIT_250_COMPETITION_MODE"));
    default:
      return {};
  }
}

}  // namespace

// As led_ is built on shpLed_, the lamp's widget has to be initialised first.
ctlSideEmitReading::ctlSideEmitReading(QWidget* parent)
    : ctlSideItem(kOpenHeightTwips, parent),
      shpLed_(Placed(new QWidget(Body()), 60, 360 - kBodyTopTwips, 135, 180)),
      led_(new LedLamp(shpLed_)),
      lblStatus_(AddBodyLabel("lblStatus", 300, 360, 2235, 180)),
      shpMessage_(AddBodyBox("shpMessage", 60, 600, 2415, 645, QColor(255, 255, 160),
                             QColor(128, 128, 0))),
      lblMessage_(AddBodyLinesLabel("lblMessage", 120, 645, 2295, 555)),
      shpReading_(AddBodyBox("shpReading", 1440, 1365, 1035, 225, QColor(255, 224, 192),
                             QColor(192, 64, 0))),
      lblReading_(AddBodyLabel("lblReading", 1500, 1395, 915, 195)),
      cmdDetail_(AddBodyButton("RES_WINDOW_DETAIL", 60, 1320)),
      cmdClose_(AddBodyButton("RES_WINDOW_HIDE", 960, 1320)),
      timMessage_(new Platform::Timer(this)) {
  setTitle(GetResourceText(QStringLiteral("RES_SIDE_PANEL_EMIT_250")));
  shpLed_->setObjectName(QStringLiteral("shpLed"));
  led_->Show(LedLamp::kUnboundColor);
  lblReading_->setAlignment(Qt::AlignCenter);
  lblReading_->hide();
  cmdDetail_->setObjectName(QStringLiteral("cmdDetail"));
  cmdClose_->setObjectName(QStringLiteral("cmdClose"));
  cmdClose_->hide();
  // Gives the detail button its normal look from the start. No flag of the alert is kept here, so
  // the call always reaches the button.
  SetHighlight(false);

  timMessage_->setInterval(kMessageMs);
  // The text stays until the next card; only its background goes.
  connect(timMessage_, &Platform::Timer::timeout, this, [this] {
    // The timer would otherwise fire again every interval; stopping it makes each start count for
    // a single timeout.
    timMessage_->stop();
    shpMessage_->hide();
  });
  connect(cmdDetail_, &ctlFloatButton::Click, this, &ctlSideEmitReading::OnDetail);
  connect(cmdClose_, &ctlFloatButton::Click, this, &ctlSideEmitReading::Closed);
}

// Handlers reach into labels and fields of this class, which are gone by the time the QObject base
// drops its connections, so they are cut while everything still exists.
ctlSideEmitReading::~ctlSideEmitReading() {
  OrvikClient2::DisconnectAll(connections_);
}

void ctlSideEmitReading::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  // Comes before the null check, so a null client system detaches the item, and setting a system
  // again does not double the handlers.
  OrvikClient2::DisconnectAll(connections_);
  clientSystem_ = clientSystem;
  if (clientSystem == nullptr) return;
  mainData_ = clientSystem->DataSystemObject() ? clientSystem->DataSystemObject()->MainDataObject()
                                               : nullptr;
  if (mainData_)
    connections_ << connect(mainData_, &OrvikClient2::clsMainData::Refreshed, this, [this] {
      Common::RunEventHandler(QStringLiteral("ctlSideEmitReading.mMainData_Refreshed"),
                              [this] { OnMainDataRefreshed(); });
    });
  OrvikClient2::clsServiceSystem* services = clientSystem->ServiceSystemObject();
  if (services == nullptr) return;
  emitReading_ = services->EmitReadingServiceObject();
  siReading_ = services->SIReadingServiceObject();
  Watch(emitReading_, false);
  Watch(siReading_, true);
  const auto emitStatus = emitReading_ ? emitReading_->ConnectionStatus() : OrvikClient2::ocrsDisconnect;
  const auto siStatus = siReading_ ? siReading_->ConnectionStatus() : OrvikClient2::ocrsDisconnect;
  // Has to be settled before the Show calls, since ShowOnline takes the mode from the service this
  // flag selects. The SI reader has precedence: if it is connecting or connected, it is the one
  // shown, whatever the other reader does.
  siFlag_ = siStatus == OrvikClient2::ocrsConnecting || siStatus == OrvikClient2::ocrsConnect;
  // Signals tell only of later changes, so the present state is drawn here once. The stronger
  // state of the two readers wins: one connected reader is enough for online, and one connecting
  // reader is enough for connecting.
  if (emitStatus == OrvikClient2::ocrsConnect || siStatus == OrvikClient2::ocrsConnect)
    ShowOnline();
  else if (emitStatus == OrvikClient2::ocrsConnecting || siStatus == OrvikClient2::ocrsConnecting)
    ShowConnecting();
  else
    ShowOffline();
}

// Both readers' events reach the one item; the connection and reading
// events say which card system the desk uses now.
void ctlSideEmitReading::Watch(CardReadingService* service, bool si) {
  if (service == nullptr) return;
  const QString source = si ? QStringLiteral("ctlSideEmitReading.mSIReadingService_")
                            : QStringLiteral("ctlSideEmitReading.mEmitReadingService_");
  // Wraps a handler without arguments so that siFlag_ already names the sending reader when the
  // handler runs; ShowOnline would otherwise print the mode of the other one. The full event name
  // is built once, when the connection is made, and kept by value in the slot.
  auto spoke = [this, source, si](const char* event, std::function<void()> handler) {
    return [this, name = source + QLatin1String(event), si, handler] {
      Common::RunEventHandler(name, [&] {
        siFlag_ = si;
        handler();
      });
    };
  };
  connections_ << connect(service, &CardReadingService::Connecting, this,
                          spoke("Connecting", [this] { ShowConnecting(); }));
  connections_ << connect(service, &CardReadingService::Connected, this,
                          spoke("Connected", [this] { ShowOnline(); }));
  connections_ << connect(service, &CardReadingService::Disconnected, this,
                          spoke("Disconnected", [this] { ShowOffline(); }));
  connections_ << connect(service, &CardReadingService::ConnectFailed, this,
                          spoke("ConnectFailed", [this] { ShowConnectFailed(); }));
  // Written out instead of using spoke because the card number is needed, but it has to set
  // siFlag_ in the same way. The number stays up until GotCardData arrives or the item goes
  // offline.
  connections_ << connect(service, &CardReadingService::GettingCardData, this,
                          [this, source, si](int32_t cardNumber) {
                            Common::RunEventHandler(source + QStringLiteral("GettingCardData"), [&] {
                              siFlag_ = si;
                              lblReading_->setText(QString::number(cardNumber));
                              shpReading_->show();
                              lblReading_->show();
                            });
                          });
  connections_ << connect(service, &CardReadingService::GotCardData, this,
                          spoke("GotCardData", [this] {
                            lblReading_->hide();
                            shpReading_->hide();
                          }));
  // This event and the two after it leave siFlag_ alone. The alert check they may lead to
  // therefore relies on an earlier connection or reading event having set it.
  connections_ << connect(service, &CardReadingService::GotCheckCard, this,
                          [this, source](int32_t cardNumber,
                                         const OrvikClient2::CardRunnerList& runners,
                                         const QString& result) {
                            Common::RunEventHandler(source + QStringLiteral("GotCheckCard"), [&] {
                              OnCheckCard(cardNumber, runners, result);
                            });
                          });
  connections_ << connect(
      service, &CardReadingService::GotCompetitorCard, this,
      [this, source](int32_t cardNumber, std::shared_ptr<OrvikClient2::clsRunnerData> runner,
                     const QString& result) {
        Common::RunEventHandler(source + QStringLiteral("GotCompetitorCard"),
                                [&] { OnCompetitorCard(cardNumber, runner, result); });
      });
  connections_ << connect(
      service, &CardReadingService::LatestRunnerFound, this,
      [this, source](const QString& cardObjectId, const QString& runnerObjectId) {
        Common::RunEventHandler(source + QStringLiteral("LatestRunnerFound"),
                                [&] { OnLatestRunnerFound(cardObjectId, runnerObjectId); });
      });
}

// May return null, when the selected service was not available at binding or has been destroyed
// since; callers have to test the result.
CardReadingService* ctlSideEmitReading::ShownService() const {
  return siFlag_ ? siReading_.data() : emitReading_.data();
}

void ctlSideEmitReading::ShowOnline() {
  setTitle(GetResourceText(QStringLiteral("RES_SIDE_PANEL_EMIT_250")));
  led_->Show(StatusLed::ColorOf(StatusLed::kOnline));
  cmdClose_->hide();
  const CardReadingService* service = ShownService();
  SetStatusText(lblStatus_, GetResourceText(QStringLiteral("RES_SIDE_PANEL_EMIT_250_ONLINE")) +
                                QStringLiteral(" (") +
                                ReadingModeText(service ? service->Mode() : OrvikClient2::ocrmNone) +
                                u')');
}

// Leaves the remembered runner in place and starts no blinking, unlike ShowOffline, which handles
// the loss of a connection.
void ctlSideEmitReading::ShowConnectFailed() {
  cmdClose_->show();
  led_->SetColor(StatusLed::ColorOf(StatusLed::kOffline));
  SetStatusText(lblStatus_, GetResourceText(QStringLiteral("RES_SIDE_PANEL_EMIT_250_OFFLINE")));
}

void ctlSideEmitReading::ShowConnecting() {
  led_->Show(StatusLed::ColorOf(StatusLed::kConnecting));
  SetStatusText(lblStatus_, GetResourceText(QStringLiteral("RES_SIDE_PANEL_EMIT_250_CONNECTING")));
}

void ctlSideEmitReading::ShowOffline() {
  // A reading cut off by the disconnect may never be finished by GotCardData, so its number is
  // taken down here.
  lblReading_->hide();
  shpReading_->hide();
  cmdClose_->show();
  led_->SetColor(StatusLed::ColorOf(StatusLed::kOffline));
  led_->StartBlink();
  SetStatusText(lblStatus_, GetResourceText(QStringLiteral("RES_SIDE_PANEL_EMIT_250_OFFLINE")));
  // With no remembered runner, OnMainDataRefreshed returns at once and the text of the last card
  // stays as it was.
  lastRunnerObjectId_.clear();
  lastCardNumber_ = 0;
}

void ctlSideEmitReading::OnCheckCard(int32_t cardNumber, const OrvikClient2::CardRunnerList& runners,
                                     const QString& result) {
  QString text = CardPart(cardNumber);
  // Covers both an empty list and a first entry that is null; either way the text has only the
  // card number and the result.
  const OrvikClient2::clsRunnerData* first = runners.isEmpty() ? nullptr : runners.first().get();
  if (first == nullptr) {
    text += QStringLiteral("\r\n") + result;
  } else {
    // One dot for each further runner of the card.
    text += StartNumberPart(*first) + QStringLiteral("\r\n") + first->RunnerName() +
            QString(runners.size() - 1, u'.') + QStringLiteral(" \r\n") + result;
  }
  ShowCardMessage(text);
  // Anything but exactly one runner needs attention: none means that the card belongs to nobody
  // known, and two or more mean that its owner is not clear.
  if (runners.size() != 1) AlertUnlessReaderWindowOpen();
}

void ctlSideEmitReading::OnCompetitorCard(int32_t cardNumber,
                                          const std::shared_ptr<OrvikClient2::clsRunnerData>& runner,
                                          const QString& result) {
  // A card without a runner also ends the watch on the previous one. Otherwise a result change of
  // that earlier runner would overwrite the message about this card.
  if (runner == nullptr) {
    lastRunnerObjectId_.clear();
    lastCardNumber_ = 0;
    ShowCardMessage(CardPart(cardNumber) + QStringLiteral("\r\n") + result);
    AlertUnlessReaderWindowOpen();
    return;
  }
  // Remembered for OnMainDataRefreshed, which receives neither the runner nor the card number and
  // has to build the same text again.
  lastRunnerObjectId_ = runner->ObjectId();
  lastCardNumber_ = cardNumber;
  ShowCardMessage(BuildRunnerText(*runner, result, cardNumber));
}

// Changes only what is remembered and leaves the shown text alone; the next result change of this
// runner will use it. The card number is replaced only when the card data are available and
// contain the card.
void ctlSideEmitReading::OnLatestRunnerFound(const QString& cardObjectId,
                                             const QString& runnerObjectId) {
  lastRunnerObjectId_ = runnerObjectId;
  const auto* cards =
      clientSystem_ && clientSystem_->DataSystemObject()
          ? dynamic_cast<const OrvikClient2::clsCardData*>(
                clientSystem_->DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Card))
          : nullptr;
  if (cards == nullptr) return;
  if (const auto card = cards->PhyisicalCardData(cardObjectId)) lastCardNumber_ = card->CardNumber();
}

// A later result of the runner read last rewrites the text, quietly.
void ctlSideEmitReading::OnMainDataRefreshed() {
  if (lastRunnerObjectId_.isEmpty() || mainData_ == nullptr) return;
  // Looks through the refresh for result changes and resolves each to a runner, which may no
  // longer exist. The comparison is made with the resolved runner's own id. SetMessageText is used
  // instead of ShowCardMessage, so neither the background nor its timer is touched.
  for (const auto& event : mainData_->DataEventList()) {
    if (!event || event->EventType != OrvikClient2::odetResultChanged) continue;
    const OrvikClient2::clsRunnerData* runner = mainData_->RunnerData(event->ObjectId);
    if (runner == nullptr || runner->ObjectId() != lastRunnerObjectId_) continue;
    SetMessageText(BuildRunnerText(*runner, runner->ResultToString(-1, false), lastCardNumber_));
  }
}

// A new card restarts the three seconds of the yellow background.
void ctlSideEmitReading::ShowCardMessage(const QString& text) {
  SetMessageText(text);
  shpMessage_->show();
  // Stopping first makes the full time run again: a second card two seconds after the first keeps
  // the background lit until five seconds after the first, not three.
  timMessage_->stop();
  timMessage_->start(kMessageMs);
}

// An operator who has the matching reader window open can see the problem there, so the alert is
// raised only when it is closed. The window of the other reader does not count.
void ctlSideEmitReading::AlertUnlessReaderWindowOpen() {
  const QString readerWindow =
      siFlag_ ? QStringLiteral("frmSICardReader") : QStringLiteral("frmEmitReadingUnit");
  if (OpenWindowList::First(readerWindow) == nullptr) SetHighlight(true);
}

void ctlSideEmitReading::SetMessageText(const QString& text) {
  SetLinesText(lblMessage_, Common::basCommonFunction::ToControlText(text));
}

// Card handling only ever turns the alert on. A later card without trouble does not clear it; that
// takes a click on the detail button.
void ctlSideEmitReading::SetHighlight(bool on) {
  ShowAlertLook(cmdDetail_, on);
}

void ctlSideEmitReading::OnDetail() {
  // The click counts as acknowledgement even when no client system is set and no window can be
  // opened.
  SetHighlight(false);
  if (clientSystem_ == nullptr) return;
  Common::RunEventHandler(QStringLiteral("ctlSideEmitReading.cmdDetail_Click"), [this] {
    if (siFlag_)
      basClientControl::ShowSICardReaderWindow(clientSystem_);
    else
      basClientControl::ShowEmitReadingUnitWindow(clientSystem_);
  });
}

// Builds three lines. A single runner gets card number and start number, then name and result,
// then the card memo, which may leave the last line empty. A runner in a relay team gets the team
// name and leg on the last line instead, and the memo, if there is one, replaces the card number
// on the first.
QString ctlSideEmitReading::BuildRunnerText(const OrvikClient2::clsRunnerData& runner,
                                            const QString& result, int32_t cardNumber) {
  const OrvikClient2::clsRelayTeamData* team = runner.RelayTeamData();
  const QString nameLine = runner.RunnerName() + u' ' + result + QStringLiteral("\r\n");
  if (team == nullptr)
    return CardPart(cardNumber) + StartNumberPart(runner) + QStringLiteral("\r\n") + nameLine +
           runner.CardMemo();
  // A relay desk knows the card by its memo where one is written.
  const QString first =
      runner.CardMemo().isEmpty() ? CardPart(cardNumber) : runner.CardMemo() + u' ';
  // Both resource texts are trimmed so that they sit directly against the number: with leg 2 the
  // line ends in prefix, 2 and suffix without spaces between them.
  return first + StartNumberPart(runner) + QStringLiteral("\r\n") + nameLine + team->TeamName() +
         u' ' + GetResourceText(QStringLiteral("RES_LEG_NUMBER_PREFIX")).trimmed() +
         QString::number(runner.RelayOrder()) +
         GetResourceText(QStringLiteral("RES_LEG_NUMBER_SUFFIX")).trimmed();
}

QString ctlSideEmitReading::StatusText() const {
  return lblStatus_->text();
}

QString ctlSideEmitReading::MessageText() const {
  return lblMessage_->text();
}

// Tells about the background alone; the message text outlives it, so false does not mean that
// MessageText is empty.
bool ctlSideEmitReading::IsMessageBackgroundShown() const {
  return !shpMessage_->isHidden();
}

// Asks for the hidden state of the widgets themselves, so the answer does not depend on whether
// the panel around them is on screen.
bool ctlSideEmitReading::IsReadingShown() const {
  return !shpReading_->isHidden() && !lblReading_->isHidden();
}

QString ctlSideEmitReading::ReadingText() const {
  return lblReading_->text();
}

ORVIK_REGISTER_CONTROL(ctlSideEmitReading)

}  // namespace OrvikClientCtrl2
