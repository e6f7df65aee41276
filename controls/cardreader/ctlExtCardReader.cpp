/*
 * Drives a reader implementation through members called by name, such as OpenPort and GetNewData,
 * and shows what the card manager makes of the cards. DataSet binds the client system and the
 * reader and has to run before a connection can start. ConnectReader then moves state_ from
 * ocrsDisconnect to ocrsConnecting, and the proxy's Connected signal moves it to ocrsConnect;
 * failure, timeout and disconnection lead back to ocrsDisconnect. Pushed cards from the proxy and
 * cards polled by timCheck_ meet in HandleCard, which can park a competition card in
 * pnlNumberInput_ until a start number is entered. latestRunnerId_ links the last competition card
 * to OnMainDataRefreshed, which renews the shown result.
 */
#include "controls/cardreader/ctlExtCardReader.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <cmath>
#include <exception>

#include "client/base/clsPhysicalCardData.h"
#include "client/cards/clsCardData.h"
#include "client/cards/clsCardManager.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsEventData.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsPersonalData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/OrvikOperationLogType.h"
#include "client/network/clsConfigData.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/readers/ReadingServiceSupport.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasWinAPI.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionDebugLog.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/cardreader/CompetitorCardDisplay.h"
#include "controls/cardreader/ExtCardIntake.h"
#include "controls/cardreader/ExtReaderMembers.h"
#include "controls/cardreader/clsExtCardReaderProxy.h"
#include "controls/cardreader/ctlCardUserInput.h"
#include "controls/cardreader/frmExtCardReaderHs.h"
#include "controls/cardviews/ctlTestCardView.h"
#include "controls/netviews/ctlOperationView.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/WidgetColors.h"
#include "platform/Clock.h"
#include "platform/Prompt.h"
#include "platform/Timer.h"

namespace OrvikClientCtrl2 {

using Common::basCommonFunction::ApplyControlFont;
using Common::basCommonFunction::GetResourceText;
using OrvikClient2::ocrmCompetition;
using OrvikClient2::ocrmNone;
using OrvikClient2::ocrmTest;
using OrvikClient2::ocrsConnect;
using OrvikClient2::ocrsConnecting;
using OrvikClient2::ocrsDisconnect;
using Platform::Prompt;

namespace {

const QString kExtLineBreak = QStringLiteral("\r\n");
const QColor kExtConnectedBack(224, 224, 224);
// Panel sizes and positions are in twips and become pixels when the controls are placed.
constexpr int kExtPanelWidth = 11475;
constexpr int kExtPanelHeight = 7575;
constexpr int kExtAreaTop = 600;
constexpr int kExtPortCount = 16;

struct ExtModeItem {
  OrvikClient2::OrvikCardReadingMode mode;
  const char* key;
};
// The order is the order of the entries in cboMode_. ocrmNone has to stay first, because
// OnModeClicked takes index 0 as no mode chosen; the other rows can move, since the mode is read
// from the item data.
constexpr ExtModeItem kExtModeItems[] = {
    {ocrmNone, "RES_SI_SELECT_MODE"},
    {ocrmTest, "RES_SI_TEST_MODE"},
    {ocrmCompetition, "RES_SI_COMPETITION_MODE"},
};

// Wraps a slot so that its body runs inside RunEventHandler under the given routine name. The
// returned lambda takes whatever arguments the signal has and passes them on. It stores the
// routine pointer and not a copy of the text, so callers must pass a string that outlives the
// connection, such as a literal.
template <typename Handler>
auto ExtPanelHandler(const char* routine, Handler handler) {
  return [routine, handler](auto&&... args) {
    Common::RunEventHandler(QString::fromLatin1(routine), [&] { handler(args...); });
  };
}

QLabel* ExtPlainLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  // Plain text is needed because HandleCard writes card numbers in angle brackets, which Qt's
  // automatic format detection could take for markup.
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

}  // namespace

// The initialisers run in the order of the member declarations in the header, so picMain_,
// picTestInfo_ and picCompetitionInfo_ must stay declared before the controls that take them as
// parent.
ctlExtCardReader::ctlExtCardReader(QWidget* parent)
    : QWidget(parent),
      picMain_(new QWidget(this)),
      lblMode_(ExtPlainLabel(picMain_)),
      cboMode_(new QComboBox(picMain_)),
      cboComPort_(new QComboBox(picMain_)),
      cmdMode_(new QPushButton(picMain_)),
      lblInfo_(ExtPlainLabel(picMain_)),
      cmdHistory_(new QPushButton(picMain_)),
      picTestInfo_(new QWidget(picMain_)),
      lblTestMode_(ExtPlainLabel(picTestInfo_)),
      lblTestInfo_(ExtPlainLabel(picTestInfo_)),
      viewTestCard_(new ctlTestCardView(picTestInfo_)),
      picCompetitionInfo_(new QWidget(picMain_)),
      lblCompetitionInfo_(ExtPlainLabel(picCompetitionInfo_)),
      lblCompetitionResult_(ExtPlainLabel(picCompetitionInfo_)),
      shpCardMemo_(new QFrame(picCompetitionInfo_)),
      lblCompetitionMemo_(ExtPlainLabel(picCompetitionInfo_)),
      lblCompetitionDisqInfo_(ExtPlainLabel(picCompetitionInfo_)),
      viewCompetitionLog_(new ctlOperationView(picCompetitionInfo_)),
      pnlNumberInput_(new ctlCardUserInput(picCompetitionInfo_)),
      timCheck_(new Platform::Timer(this)),
      timTimeout_(new Platform::Timer(this)) {
  setObjectName(QStringLiteral("ctlExtCardReader"));
  // These names are what a lookup by object name finds. The one for picCompetitionInfo_ is spelled
  // like its public accessor, not like the member.
  const std::pair<QObject*, const char*> names[] = {
      {picMain_, "picMain"}, {lblMode_, "lblMode"}, {cboMode_, "cboMode"}, {cboComPort_, "cboComPort"},
      {cmdMode_, "cmdMode"}, {lblInfo_, "lblInfo"}, {cmdHistory_, "cmdHistory"},
      {picTestInfo_, "picTestInfo"}, {lblTestMode_, "lblTestMode"}, {lblTestInfo_, "lblTestInfo"},
      {viewTestCard_, "viewTestCard"}, {picCompetitionInfo_, "picCompetiotionInfo"},
      {lblCompetitionInfo_, "lblCompetitionInfo"}, {lblCompetitionResult_, "lblCompetitionResult"},
      {shpCardMemo_, "shpCardMemo"}, {lblCompetitionMemo_, "lblCompetitionMemo"},
      {lblCompetitionDisqInfo_, "lblCompetitionDisqInfo"}, {viewCompetitionLog_, "viewCompetitionLog"},
      {pnlNumberInput_, "pnlNumberInput"}, {timCheck_, "timCheck"}, {timTimeout_, "timTimeout"}};
  for (const auto& [control, name] : names) control->setObjectName(QString::fromLatin1(name));
  // Without automatic filling the Window colours that OnClientConnected sets on these two widgets
  // would not be painted.
  picMain_->setAutoFillBackground(true);
  picCompetitionInfo_->setAutoFillBackground(true);
  shpCardMemo_->setFrameShape(QFrame::Box);
  // The general font pass comes before the calls for single labels, so that it cannot undo their
  // settings.
  Common::basCommonFunction::ApplyFontToControls(this);
  for (QLabel* label : {lblTestInfo_, lblCompetitionInfo_, lblCompetitionResult_, lblCompetitionMemo_})
    ApplyControlFont(label, 4, false, false);
  ApplyControlFont(lblTestMode_, 4, true, false);
  for (QLabel* label : {lblTestInfo_, lblCompetitionResult_, lblCompetitionDisqInfo_})
    label->setWordWrap(true);
  lblMode_->setText(GetResourceText("RES_250_MODE"));
  lblTestMode_->setText(GetResourceText("RES_CAPTION_EMIT_READER_TEST_MODE"));
  cmdHistory_->setText(GetResourceText("RES_BUTTON_LOAD_EXT_READER_HISTORY"));
  viewTestCard_->HideTitle();
  viewCompetitionLog_->HideTitle();
  timTimeout_->setInterval(kConnectTimeoutMs);
  // The captions have to be set by now, because PlaceControls derives the position of the top row
  // from the width of lblMode_.
  PlaceControls();
  ConnectControls();
  HideModeAreas();
  // These stay hidden until OnModeClicked finds a chosen mode.
  for (QWidget* control : {static_cast<QWidget*>(cboComPort_), static_cast<QWidget*>(cmdMode_),
                           static_cast<QWidget*>(lblInfo_), static_cast<QWidget*>(cmdHistory_)})
    control->hide();
}

// The timers are child objects and still exist here; Qt deletes them after this body, so Release
// can stop them.
ctlExtCardReader::~ctlExtCardReader() {
  Release();
}

void ctlExtCardReader::PlaceControls() {
  using Common::frmTwips::ToPixels;
  resize(ToPixels(kExtPanelWidth), ToPixels(kExtPanelHeight));
  Placed(picMain_, 0, 0, kExtPanelWidth, kExtPanelHeight);
  PlaceFitted(lblMode_, 120, 150, 600, 255);
  // The rest of the row, except for cmdHistory_, hangs on this left edge, so a longer caption
  // pushes it to the right. With a label of 40 pixels and 15 twips to the pixel it is 120 + 600 +
  // 120 = 840; cboMode_ then ends at 3540 and cboComPort_ starts at 3600, a gap of 60.
  const int modeLeft = 120 + lblMode_->width() * Common::frmTwips::kTwipsPerPixel + 120;
  Placed(cboMode_, modeLeft, 105, 2700, 315);
  Placed(cboComPort_, modeLeft + 2760, 105, 1200, 315);
  PlaceFitted(cmdMode_, modeLeft + 4020, 75, 1500, 375);
  PlaceFitted(lblInfo_, modeLeft + 5580, 135, 1800, 255);
  PlaceFitted(cmdHistory_, 8760, 75, 2595, 375);
  // Both areas share one rectangle, 11235 by 6855 twips at 120, 600. This works because
  // HideModeAreas hides both before OnProxyConnected shows the one for the mode. Their children
  // are placed relative to the area, not to the panel.
  for (QWidget* area : {picTestInfo_, picCompetitionInfo_})
    Placed(area, 120, kExtAreaTop, kExtPanelWidth - 240, kExtPanelHeight - kExtAreaTop - 120);
  PlaceFitted(lblTestMode_, 120, 60, 5000, 360);
  Placed(lblTestInfo_, 120, 480, 10900, 1740);
  // The test card list at 300, 2880 of the panel.
  Placed(viewTestCard_, 300 - 120, 2880 - kExtAreaTop, 10635, 3195);
  Placed(lblCompetitionInfo_, 120, 120, 7680, 900);
  Placed(lblCompetitionResult_, 120, 1080, 7680, 600);
  // The frame surrounds lblCompetitionMemo_ with a margin of 60 twips at the left, top and right.
  // It is created before the label, so it lies beneath it in the stacking order and does not cover
  // the text.
  Placed(shpCardMemo_, 60, 1680, 5100, 480);
  Placed(lblCompetitionMemo_, 120, 1740, 4980, 375);
  Placed(lblCompetitionDisqInfo_, 120, 2220, 7680, 600);
  Placed(viewCompetitionLog_, 120, 2880, 10875, 3255);
  Placed(pnlNumberInput_, 7920, 120, ctlCardUserInput::kWidthTwips, ctlCardUserInput::kHeightTwips);
}

// These connections last as long as the panel and are not kept in connections_. Release leaves
// them in place, so their handlers can run with no client system bound and must test the pointers
// they use.
void ctlExtCardReader::ConnectControls() {
  connect(cboMode_, &QComboBox::currentIndexChanged, this,
          ExtPanelHandler("ctlExtCardReader.cboMode_Click", [this](int) { OnModeClicked(); }));
  connect(cboComPort_, &QComboBox::currentIndexChanged, this,
          ExtPanelHandler("ctlExtCardReader.cboComPort_Click", [this](int) { OnPortClicked(); }));
  connect(cmdMode_, &QPushButton::clicked, this,
          ExtPanelHandler("ctlExtCardReader.cmdMode_Click", [this](bool) { OnConnectButton(); }));
  connect(cmdHistory_, &QPushButton::clicked, this,
          ExtPanelHandler("ctlExtCardReader.cmdHistory_Click", [this](bool) { OnHistoryButton(); }));
  connect(timCheck_, &Platform::Timer::timeout, this,
          ExtPanelHandler("ctlExtCardReader.timCheck_Timer", [this] { OnPoll(); }));
  connect(timTimeout_, &Platform::Timer::timeout, this,
          ExtPanelHandler("ctlExtCardReader.timTimeout_Timer", [this] { OnConnectionFailed(); }));
  connect(pnlNumberInput_, &ctlCardUserInput::WorkingStatusChanged, this,
          ExtPanelHandler("ctlExtCardReader.pnlNumberInput_WorkingStatusChanged",
                          [this](bool working) { OnWorkingStatusChanged(working); }));
  // The leading number of the signal is not used, because HandleCard takes the card number from
  // the card rebuilt from cardItem.
  connect(pnlNumberInput_, &ctlCardUserInput::NumberEntered, this,
          ExtPanelHandler("ctlExtCardReader.pnlNumberInput_NumberEntered",
                          [this](int32_t, const ReadCardItem& cardItem,
                                 OrvikClient2::clsRunnerData* runner) {
                            OnNumberEntered(cardItem, runner);
                          }));
}

// Undoes the binding made by DataSet: it cuts the recorded connections, stops both timers and
// clears the pointers. DataSet calls it first, so binding a second time does not leave doubled
// connections. The connections of the panel's own controls stay, and the cleared pointers are what
// makes their handlers return early.
void ctlExtCardReader::Release() {
  for (const auto& connection : connections_) disconnect(connection);
  connections_.clear();
  timCheck_->stop();
  timTimeout_->stop();
  clientSystem_ = nullptr;
  readerImpl_ = nullptr;
  mainData_ = nullptr;
  cardData_ = nullptr;
  personalData_ = nullptr;
}

frmExtCardReaderHs* ctlExtCardReader::HistoryWindow() const {
  return historyWindow_;
}

// Exceptions derived from std::exception end here, others pass through. A variable that the
// callable was to fill keeps its earlier value after a failure, which OnProxyConnected relies on
// when it starts with an interval of 0.
bool ctlExtCardReader::CallReader(const char* routine, const std::function<void()>& call) {
  try {
    call();
    return true;
  } catch (const std::exception& error) {
    Common::basCommonFunction::WriteDebugLog(QStringLiteral("[Error] ctlExtCardReader.") +
                                             QString::fromLatin1(routine) + u' ' +
                                             QString::fromLocal8Bit(error.what()));
    return false;
  }
}

void ctlExtCardReader::DataSet(OrvikClient2::clsClientSystem* aClientSystem, QObject* aReaderImpl,
                               bool aUseWinsock, bool aSupportHistory) {
  Release();
  clientSystem_ = aClientSystem;
  readerImpl_ = aReaderImpl;
  useWinsock_ = aUseWinsock;
  supportHistory_ = aSupportHistory;
  // With a null client system the panel stays unbound: no proxy is made, and ConnectReader returns
  // at once.
  if (!clientSystem_) return;

  // Deleting the old proxy also removes its signal connections, which is why the connections below
  // are not added to connections_.
  delete proxy_;
  proxy_ = new clsExtCardReaderProxy(this);
  // The result is ignored on purpose of going on: a reader that rejects the listener gets a log
  // entry and the set-up continues.
  CallReader("EventListener", [this] { ExtReaderMembers::SetObject(readerImpl_, "EventListener", proxy_); });
  connect(proxy_, &clsExtCardReaderProxy::Connected, this,
          ExtPanelHandler("ctlExtCardReader.mProxy_Connected", [this] { OnProxyConnected(); }));
  connect(proxy_, &clsExtCardReaderProxy::ConnectionFailed, this,
          ExtPanelHandler("ctlExtCardReader.mProxy_ConnectionFailed", [this] { OnConnectionFailed(); }));
  connect(proxy_, &clsExtCardReaderProxy::Disconnected, this,
          ExtPanelHandler("ctlExtCardReader.mProxy_Disconnected", [this] { OnProxyDisconnected(); }));
  connect(proxy_, &clsExtCardReaderProxy::GotCardData, this,
          ExtPanelHandler("ctlExtCardReader.mProxy_GotCardData",
                          [this](QObject* cardData) { OnPushedCard(cardData); }));

  // A missing object or one of another class leaves the pointer null, and the methods that use
  // these pointers test for that.
  if (OrvikClient2::clsDataSystem* dataSystem = clientSystem_->DataSystemObject()) {
    mainData_ = dataSystem->MainDataObject();
    cardData_ = dynamic_cast<OrvikClient2::clsCardData*>(
        dataSystem->DataObject(OrvikClient2::DataObjectRole::Card));
    personalData_ = dynamic_cast<OrvikClient2::clsPersonalData*>(
        dataSystem->DataObject(OrvikClient2::DataObjectRole::Personal));
  }
  // The client system and the main data can outlive this binding, so their connections are
  // recorded for Release to cut.
  connections_ << connect(clientSystem_, &OrvikClient2::clsClientSystem::Connected, this,
                          ExtPanelHandler("ctlExtCardReader.mClientSystem_Connected",
                                          [this] { OnClientConnected(); }));
  connections_ << connect(clientSystem_, &OrvikClient2::clsClientSystem::Disconnected, this,
                          ExtPanelHandler("ctlExtCardReader.mClientSystem_Disconnected",
                                          [this] { OnClientDisconnected(); }));
  // Drops all pointers when the client system announces its end. Release cuts this very connection
  // while its slot is running, which Qt permits.
  connections_ << connect(clientSystem_, &OrvikClient2::clsClientSystem::Terminating, this,
                          [this] { Release(); });
  if (mainData_)
    connections_ << connect(mainData_, &OrvikClient2::clsMainData::Refreshed, this,
                            ExtPanelHandler("ctlExtCardReader.mMainData_Refreshed",
                                            [this] { OnMainDataRefreshed(); }));

  pnlNumberInput_->setClientSystemObject(clientSystem_);
  viewCompetitionLog_->show();
  viewCompetitionLog_->SelectType(OrvikClient2::ooltSIReader);
  viewTestCard_->show();

  // Filling the combo boxes emits currentIndexChanged. Without this flag the first addItem, which
  // selects index 0, would make OnPortClicked store port 1 over the saved port before the saved
  // one is selected.
  settingUp_ = true;
  cboComPort_->clear();
  if (useWinsock_) {
    // OpenPort receives port_ in socket mode too, so it gets a fixed value here.
    port_ = 1;
    cboComPort_->hide();
  } else {
    OrvikClient2::clsConfigData* settings = clientSystem_->ServiceConfigDataObject();
    const QString stored = settings ? settings->Value(QStringLiteral("EXT_READER"),
                                                      QStringLiteral("COM_PORT"), QStringLiteral("1"))
                                    : QStringLiteral("1");
    bool isNumber = false;
    const double number = stored.trimmed().toDouble(&isNumber);
    // The text is read as a decimal number and rounded, so "3" gives 3, "3.6" gives 4 and "abc"
    // gives 0. The bound keeps the result within int32_t and also turns NaN into 0, because a
    // comparison with NaN is false.
    port_ = isNumber && std::abs(number) < 1.0e9 ? static_cast<int32_t>(std::lround(number)) : 0;
    for (int index = 1; index <= kExtPortCount; ++index)
      cboComPort_->addItem(QStringLiteral("COM%1").arg(index));
    // A number outside 1 to 16 selects nothing but stays in port_. A stored "20" leaves the list
    // without a selection, and OpenPort is still called with 20 unless the operator picks a port.
    cboComPort_->setCurrentIndex(port_ >= 1 && port_ <= kExtPortCount ? port_ - 1 : -1);
  }
  cboMode_->clear();
  for (const ExtModeItem& item : kExtModeItems)
    cboMode_->addItem(GetResourceText(item.key), static_cast<int>(item.mode));
  cboMode_->setCurrentIndex(0);
  // Number input is on for the exact text "true", which OnWorkingStatusChanged writes. A missing
  // value or missing personal data means off.
  inputNumber_ = personalData_ && personalData_->ItemValue(QStringLiteral("EXT_READER_INPUT_NUMBER"),
                                                           QString()) == QLatin1String("true");
  // This runs while settingUp_ is still set, so a WorkingStatusChanged signal raised by it is not
  // written back as an operator's choice.
  pnlNumberInput_->Clear(inputNumber_);
  settingUp_ = false;

  // The signals report later changes, so the present network status has to be applied once by
  // hand.
  if (clientSystem_->NetworkStatus() == OrvikClient2::OrvikNetworkStatus::onsConnect)
    OnClientConnected();
  else
    OnClientDisconnected();
  state_ = ocrsDisconnect;
  ShowOfflineState();
  // The selection of index 0 above was muted by settingUp_. This call makes up for it, setting
  // mode_ to ocrmNone and hiding the controls that need a mode.
  OnModeClicked();
  Common::basCommonFunction::SafeSetFocus(cboMode_);
}

void ctlExtCardReader::OnModeClicked() {
  if (settingUp_) return;
  const int index = cboMode_->currentIndex();
  // Index 0 is the prompt entry and -1 an empty list; both mean that no mode is chosen.
  const bool chosen = index > 0;
  cboComPort_->setVisible(chosen && !useWinsock_);
  cmdMode_->setVisible(chosen);
  lblInfo_->setVisible(chosen);
  mode_ = chosen ? static_cast<OrvikClient2::OrvikCardReadingMode>(cboMode_->itemData(index).toInt())
                 : ocrmNone;
  // This decides whether the button can be seen; whether it can be pressed follows the connection
  // and is set elsewhere.
  cmdHistory_->setVisible(mode_ == ocrmCompetition && supportHistory_);
}

void ctlExtCardReader::OnPortClicked() {
  // Index -1 means no selection and must not be stored, since it would become port 0. Otherwise
  // the list position gives the port, so index 2 is COM3.
  if (settingUp_ || cboComPort_->currentIndex() < 0) return;
  port_ = cboComPort_->currentIndex() + 1;
  if (clientSystem_)
    if (OrvikClient2::clsConfigData* settings = clientSystem_->ServiceConfigDataObject())
      settings->setValue(QStringLiteral("EXT_READER"), QStringLiteral("COM_PORT"), QString::number(port_));
}

// Keeps the operator's choice for the next DataSet and for HandleCard, which reads inputNumber_
// for each competition card.
void ctlExtCardReader::OnWorkingStatusChanged(bool working) {
  if (settingUp_) return;
  inputNumber_ = working;
  if (personalData_)
    personalData_->setItemValue(QStringLiteral("EXT_READER_INPUT_NUMBER"), QString(),
                                working ? QStringLiteral("true") : QStringLiteral("false"));
}

void ctlExtCardReader::OnConnectButton() {
  if (state_ == ocrsDisconnect) {
    ConnectReader();
    return;
  }
  // Closing a serial port asks for confirmation, while a listening socket is stopped at once.
  if (!useWinsock_) {
    const Prompt::Answer answer = Prompt::Current().ShowMessage(
        {GetResourceText("RES_CONFIRM_DISCONNECT"), GetResourceText("RES_TITLE_CARD_READING"),
         Prompt::Buttons::OkCancel, Prompt::Icon::Exclamation, 2});
    if (answer != Prompt::Answer::Ok) return;
  }
  // If the reader has gone offline by the time the question is answered, DisconnectStep finds
  // ocrsDisconnect and does nothing.
  DisconnectStep();
}

// Returns true when no question is needed or the operator answers yes. Test mode asks each time.
// Competition mode asks when the event lies on a later day than today. ConnectReader has to check
// clientSystem_ beforehand, because it is used here without a test.
bool ctlExtCardReader::ConfirmMode() {
  const char* question = nullptr;
  if (mode_ == ocrmTest) {
    question = "RES_MESSAGE_EMIT_READER_CONFIRM_TEST_MODE";
  } else if (mode_ == ocrmCompetition) {
    OrvikClient2::clsDataSystem* dataSystem = clientSystem_->DataSystemObject();
    const double eventDate =
        dataSystem && dataSystem->EventDataObject() ? std::floor(dataSystem->EventDataObject()->EventDate()) : 0.0;
    // Dates are day numbers with the time as fraction, so both sides are cut to whole days. An
    // event on 45010 asks at 45009.9 but not at 45010.4. Without event data the date is 0, and no
    // question is asked.
    if (eventDate > std::floor(Platform::Clock::Current().Now()))
      question = "RES_MESSAGE_EMIT_READER_CONFIRM_COMPETITOR_MODE";
  }
  if (question == nullptr) return true;
  return Prompt::Current().ShowMessage({GetResourceText(QString::fromLatin1(question), true),
                                        GetResourceText("RES_TITLE_CARD_READING"),
                                        Prompt::Buttons::YesNo, Prompt::Icon::Exclamation, 1}) ==
         Prompt::Answer::Yes;
}

void ctlExtCardReader::ConnectReader() {
  if (state_ != ocrsDisconnect || !clientSystem_) return;
  // Only competition reading may start while the network link is down.
  if (clientSystem_->NetworkStatus() != OrvikClient2::OrvikNetworkStatus::onsConnect &&
      mode_ != ocrmCompetition) {
    Common::CbasWinAPI::Beep(0);
    return;
  }
  if (mode_ == ocrmNone) {
    Common::basCommonFunction::SafeSetFocus(cboMode_);
    Common::CbasWinAPI::Beep(0);
    return;
  }
  if (!ConfirmMode()) return;
  // The state has to change before OpenPort is called, because the reader may report Connected or
  // ConnectionFailed from inside that call, and OnProxyConnected accepts a connection in
  // ocrsConnecting alone.
  state_ = ocrsConnecting;
  for (QWidget* control : {static_cast<QWidget*>(cmdMode_), static_cast<QWidget*>(cboMode_),
                           static_cast<QWidget*>(cboComPort_), static_cast<QWidget*>(cmdHistory_)})
    control->setEnabled(false);
  ShowInfo("RES_250_CONNECTING", QColor(128, 128, 128));
  // Paints the new text at once, as OpenPort may keep the event loop waiting.
  lblInfo_->repaint();
  HideModeAreas();
  // The timeout starts before OpenPort so that an answer given during the call can stop it.
  // Started afterwards, it would later run OnConnectionFailed against a working connection and
  // close it.
  timTimeout_->start();
  // A return without an exception does not mean connected; the proxy signals or the timeout decide
  // that. After an exception the state is tested again, since the reader may already have reported
  // an outcome before it threw.
  const bool called = CallReader("OpenPort", [this] {
    ExtReaderMembers::Call(readerImpl_, "OpenPort", {QVariant::fromValue<int>(port_)});
  });
  // An implementation that cannot open its port has failed to connect.
  if (!called && state_ == ocrsConnecting) OnConnectionFailed();
}

void ctlExtCardReader::DisconnectStep() {
  if (state_ == ocrsDisconnect) return;
  // The state changes before ClosePort, so a Disconnected signal raised during that call finds
  // ocrsDisconnect and OnProxyDisconnected returns. If ClosePort fails, the error is logged and
  // the panel still goes offline.
  state_ = ocrsDisconnect;
  timCheck_->stop();
  CallReader("ClosePort", [this] { ExtReaderMembers::Call(readerImpl_, "ClosePort"); });
  ShowOfflineState();
}

void ctlExtCardReader::OnProxyConnected() {
  timTimeout_->stop();
  // Outside ocrsConnecting the signal does not start a session: in ocrsConnect it ends the running
  // one through DisconnectStep, and in ocrsDisconnect DisconnectStep returns at once.
  if (state_ != ocrsConnecting) {
    DisconnectStep();
    return;
  }
  state_ = ocrsConnect;
  cboComPort_->setEnabled(false);
  cboMode_->setEnabled(false);
  cmdMode_->setEnabled(true);
  cmdMode_->setText(GetResourceText(useWinsock_ ? "RES_EXT_CARD_READER_STOP_TO_LISTEN" : "RES_250_DISCONNECT"));
  Common::ContentWidth::FitText(cmdMode_);
  ShowInfo(useWinsock_ ? "RES_EXT_CARD_READER_READY_TO_CONNECT" : "RES_250_ONLINE", QColor(0, 0, 255));
  cmdHistory_->setEnabled(true);
  // Clears the results of an earlier session and detaches both views, so that just the view of the
  // current mode is attached below.
  HideModeAreas();
  if (mode_ == ocrmTest) {
    viewTestCard_->setClientSystemObject(clientSystem_);
    picTestInfo_->show();
  } else if (mode_ == ocrmCompetition) {
    viewCompetitionLog_->setClientSystemObject(clientSystem_);
    // Limits the log to the entries of this computer.
    if (OrvikClient2::clsNetworkSystem* network = clientSystem_->NetworkSystemObject())
      viewCompetitionLog_->SelectComputer(network->NetworkDataObject()->ThisComputerName());
    picCompetitionInfo_->show();
  }
  // Stays 0 if CheckInterval cannot be read. With 0 or less no polling starts, and cards arrive
  // through the GotCardData signal alone. The state is tested again because reading the member
  // runs the reader's code, which may have reported a disconnection meanwhile.
  qint64 interval = 0;
  CallReader("CheckInterval",
             [&] { interval = ExtReaderMembers::ReadWholeNumber(readerImpl_, "CheckInterval"); });
  if (interval > 0 && state_ == ocrsConnect) timCheck_->start(interval);
}

// Reached from three sides: the proxy signal, the timeout and an OpenPort that threw. While
// connecting, it shows the failure text instead of the offline text; in ocrsConnect the signal
// counts as the end of the session and goes through DisconnectStep.
void ctlExtCardReader::OnConnectionFailed() {
  timTimeout_->stop();
  if (state_ != ocrsConnecting) {
    DisconnectStep();
    return;
  }
  state_ = ocrsDisconnect;
  for (QWidget* control : {static_cast<QWidget*>(cboComPort_), static_cast<QWidget*>(cboMode_),
                           static_cast<QWidget*>(cmdMode_)})
    control->setEnabled(true);
  cmdMode_->setText(GetResourceText(useWinsock_ ? "RES_EXT_CARD_READER_START_TO_LISTEN" : "RES_250_CONNECT"));
  Common::ContentWidth::FitText(cmdMode_);
  ShowInfo(useWinsock_ ? "RES_NETWORK_LISTEN_FAILED" : "RES_250_CONNECT_FAILED", QColor(255, 0, 0));
  cmdHistory_->setEnabled(false);
  HideModeAreas();
}

// The reader reports here that it is already disconnected, so ClosePort is not called, unlike in
// DisconnectStep. A signal during connecting also ends up offline, which is why both timers are
// stopped.
void ctlExtCardReader::OnProxyDisconnected() {
  if (state_ == ocrsDisconnect) return;
  timTimeout_->stop();
  timCheck_->stop();
  state_ = ocrsDisconnect;
  ShowOfflineState();
}

void ctlExtCardReader::ShowInfo(const char* key, const QColor& color) {
  lblInfo_->setText(GetResourceText(key));
  SetWidgetColor(lblInfo_, QPalette::WindowText, color);
  // The label width depends on the text, so it is fitted again after each change.
  Common::ContentWidth::FitText(lblInfo_);
}

void ctlExtCardReader::ShowOfflineState() {
  for (QWidget* control : {static_cast<QWidget*>(cboComPort_), static_cast<QWidget*>(cboMode_),
                           static_cast<QWidget*>(cmdMode_)})
    control->setEnabled(true);
  cmdHistory_->setEnabled(false);
  cmdMode_->setText(GetResourceText(useWinsock_ ? "RES_EXT_CARD_READER_START_TO_LISTEN" : "RES_250_CONNECT"));
  Common::ContentWidth::FitText(cmdMode_);
  ShowInfo("RES_250_OFFLINE", QColor(255, 0, 0));
  HideModeAreas();
}

// Besides hiding the areas, this takes the client system away from both views and forgets the last
// runner. With latestRunnerId_ empty, OnMainDataRefreshed returns early and cannot fill the
// cleared labels again.
void ctlExtCardReader::HideModeAreas() {
  picTestInfo_->hide();
  picCompetitionInfo_->hide();
  viewTestCard_->setClientSystemObject(nullptr);
  viewCompetitionLog_->setClientSystemObject(nullptr);
  for (QLabel* label : {lblTestInfo_, lblCompetitionInfo_, lblCompetitionResult_, lblCompetitionMemo_,
                        lblCompetitionDisqInfo_})
    label->clear();
  latestRunnerId_.clear();
  latestCardNumber_ = 0;
  shpCardMemo_->hide();
}

void ctlExtCardReader::OnPoll() {
  // While the history window is visible no card is requested, but the timer goes on, so polling
  // resumes by itself once the window is hidden or closed.
  if (historyWindow_ && historyWindow_->isVisible()) return;
  if (state_ != ocrsConnect) {
    timCheck_->stop();
    return;
  }
  QObject* cardObject = nullptr;
  // A failed call ends this tick alone, and the next tick asks again. Each tick takes at most one
  // card; a null object means that there is no new one.
  if (!CallReader("GetNewData",
                  [&] { cardObject = ExtReaderMembers::ReadObject(readerImpl_, "GetNewData"); }))
    return;
  if (cardObject == nullptr || !cardData_) return;
  // The start number -1 tells HandleCard that none has been entered for this card yet.
  if (auto card = ExtCardIntake::Take(*cardData_, cardObject)) HandleCard(std::move(card), -1);
}

// Pushed cards join the path of the polled ones here; the checks of OnPoll for the state and the
// history window do not apply to them.
void ctlExtCardReader::OnPushedCard(QObject* cardData) {
  if (!cardData_) return;
  if (auto card = ExtCardIntake::Take(*cardData_, cardData)) HandleCard(std::move(card), -1);
}

// Checks one card in the current mode and shows the outcome. A competition card can pass through
// twice: first with startNumber -1, and after number entry with the runner's start number, which
// takes it past the queue. Without a chosen mode nothing happens.
void ctlExtCardReader::HandleCard(std::shared_ptr<OrvikClient2::clsPhysicalCardData> card,
                                  int32_t startNumber) {
  if (!clientSystem_) return;
  OrvikClient2::clsCardManager* cardManager = clientSystem_->CardManagerObject();
  if (cardManager == nullptr) return;
  if (mode_ == ocrmTest) {
    const OrvikClient2::clsCardManagerResult result = cardManager->ManageTestCard(card, true, false, true);
    // Card 7501 gives "<7501> " on the first line, followed by the managed result and the details
    // of the test run.
    lblTestInfo_->setText(u'<' + QString::number(card->CardNumber()) + QStringLiteral("> ") +
                          kExtLineBreak + result.ManagedResult + kExtLineBreak + result.TestRunDetail);
  } else if (mode_ == ocrmCompetition) {
    // With number input on, the card's data wait as a request in pnlNumberInput_, and
    // OnNumberEntered brings them back later. The card manager has not seen the card yet, so this
    // path returns before FlushLogs.
    if (inputNumber_ && startNumber == -1) {
      // The request must hold the data that match the card type: ocdSI uses the SI data, and other
      // types use the Emit data.
      if (card->CardType() == OrvikClient2::ocdSI)
        pnlNumberInput_->AddRequest(card->CardNumber(), card->SICardData());
      else
        pnlNumberInput_->AddRequest(card->CardNumber(), card->EmitCardData());
      return;
    }
    const OrvikClient2::clsCardManagerResult result =
        cardManager->ManageCompetitorCard(card, true, false, true, true, true, true, startNumber, 0);
    ShowCompetitionResult(card->CardNumber(), result.RunnerData.get(), result.ManagedResult);
    // The runner's id is kept instead of a pointer, so OnMainDataRefreshed can look the runner up
    // again in the renewed data. A card without a runner clears the memory, and later refreshes
    // then leave the display alone.
    if (result.RunnerData) {
      latestRunnerId_ = result.RunnerData->ObjectId();
      latestCardNumber_ = card->CardNumber();
    } else {
      latestRunnerId_.clear();
      latestCardNumber_ = 0;
    }
  } else {
    return;
  }
  OrvikClient2::ReadingServiceSupport::FlushLogs(clientSystem_);
}

// Used both for a new card and for a refresh of the main data. The runner may be null, but
// clientSystem_ must be set, which both callers check. The disqualification label is not touched
// here; OnMainDataRefreshed fills it.
void ctlExtCardReader::ShowCompetitionResult(int32_t cardNumber, const OrvikClient2::clsRunnerData* runner,
                                             const QString& result) {
  const CompetitorCardDisplay display =
      CompetitorCardDisplay::Compose(cardNumber, runner, result, clientSystem_->CardManagerObject());
  lblCompetitionInfo_->setText(display.Info());
  if (!display.HasRunner()) return;
  lblCompetitionResult_->setText(display.Result());
  lblCompetitionMemo_->setText(display.Memo());
  shpCardMemo_->setVisible(display.MemoFramed());
}

void ctlExtCardReader::OnNumberEntered(const ReadCardItem& cardItem,
                                       const OrvikClient2::clsRunnerData* runner) {
  // Without a runner there is no start number to work with, so the card is not processed.
  if (runner == nullptr || !cardData_) return;
  if (auto card = PhysicalCardOf(*cardData_, cardItem)) HandleCard(std::move(card), runner->StartNumber());
}

// Brings the last competition result up to date, for example when the runner's data have changed
// since the card was read. It needs a live competition session and a remembered runner; if there
// is no report, the labels stay as they are.
void ctlExtCardReader::OnMainDataRefreshed() {
  if (state_ != ocrsConnect || mode_ != ocrmCompetition || latestRunnerId_.isEmpty() || !mainData_ ||
      !clientSystem_)
    return;
  const auto report =
      OrvikClient2::ReadingServiceSupport::LatestRunnerReport(*clientSystem_, *mainData_, latestRunnerId_);
  if (!report) return;
  ShowCompetitionResult(latestCardNumber_, mainData_->RunnerData(latestRunnerId_), report->result);
  lblCompetitionDisqInfo_->setText(report->message);
}

void ctlExtCardReader::OnHistoryButton() {
  if (!clientSystem_) return;
  // The QPointer becomes null when the window is destroyed. An existing window is therefore
  // brought to the front, restored first if minimised, and a new one is created after the old one
  // is gone.
  if (historyWindow_) {
    Common::basCommonFunction::SafeSetFocus(historyWindow_);
    if (historyWindow_->isMinimized()) historyWindow_->showNormal();
    historyWindow_->raise();
    historyWindow_->activateWindow();
    return;
  }
  QWidget* owner = clientSystem_->MainFormObject();
  auto* window = qobject_cast<frmExtCardReaderHs*>(
      ControlFactory::Create(ControlFactory::ProgramName(QStringLiteral("frmExtCardReaderHs")), owner));
  // The cast gives null when the factory returns nothing or another type of widget.
  if (window == nullptr) return;
  historyWindow_ = window;
  // The window works with the same reader and proxy as this panel, which is why OnPoll holds back
  // while it is visible.
  window->DataSet(clientSystem_, readerImpl_, proxy_);
  Common::basCommonFunction::ShowFormModeless(owner, window);
}

void ctlExtCardReader::OnClientConnected() {
  // picTestInfo_ is left out because it does not fill its own background and lets the colour of
  // picMain_ show through.
  for (QWidget* area : {picMain_, picCompetitionInfo_})
    SetWidgetColor(area, QPalette::Window, kExtConnectedBack);
  pnlNumberInput_->setBackColor(kExtConnectedBack);
  picMain_->show();
}

void ctlExtCardReader::OnClientDisconnected() {
  // A connected reader goes on reading; its records wait for the network.
  picMain_->hide();
}

ORVIK_REGISTER_CONTROL(ctlExtCardReader)

}  // namespace OrvikClientCtrl2
