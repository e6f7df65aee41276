/*
 * Drives the card reading panel for either an Emit or an SI reading service. DataSet binds the
 * panel to a client system, picks the service and brings the controls into line with its state;
 * from then on service signals choose the visible area and fill it. Operator choices reach the
 * service mainly in HandToService, just before connecting. Layout depends on the external view and
 * the hidden-list setting, colour and visibility on the network. Release cuts the bindings and
 * clears the pointers, so handlers must allow for null services and data.
 */
#include "controls/cardreader/ctlCardReader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "client/base/clsPhysicalCardData.h"
#include "client/cards/clsCardData.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsEventData.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsPersonalData.h"
#include "client/entities/clsRunnerData.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/readers/clsEmitReadingService.h"
#include "client/readers/clsSIReadingService.h"
#include "client/services/clsServiceSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasGeneralText.h"
#include "common/CbasWinAPI.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/cardreader/CompetitorCardDisplay.h"
#include "controls/cardreader/ctlCardUserInput.h"
#include "controls/cardreader/ctlComPortCombo.h"
#include "controls/cardviews/ctlCheckCardView.h"
#include "controls/cardviews/ctlTestCardView.h"
#include "controls/netviews/ctlOperationView.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/WidgetColors.h"
#include "controls/shell/basClientControlWindows.h"
#include "platform/Clock.h"
#include "platform/DateSerial.h"
#include "platform/Format.h"
#include "platform/Prompt.h"

namespace OrvikClientCtrl2 {

using Common::basCommonFunction::ApplyControlFont;
using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;
using OrvikClient2::CardReadingService;
using OrvikClient2::clsEmitReadingService;
using OrvikClient2::clsSIReadingService;
using Platform::Prompt;

namespace {

const QString kReaderLineBreak = QStringLiteral("\r\n");
const QColor kConnectedBack(224, 224, 224);
// An Emit competition desk goes on reading without the network, in this colour.
const QColor kOfflineReadingBack(255, 160, 160);

// Arrangements of the panel (twips).
constexpr int kPanelWidth = 11475;
// The area ends at 1200 + 6255 = 7455 twips, so the full panel leaves a margin of 120 below it.
constexpr int kFullHeight = 7575;
// Cuts the panel about where the lists begin: the area starts at 1200 and its lists at 2880 within
// it, which makes 4080.
constexpr int kListHiddenHeight = 4095;
constexpr int kExternalWidth = 11235;
// In the external view the areas start at 0, so a height of 2835 ends just above the lists at
// 2880.
constexpr int kExternalHeight = 2835;
constexpr int kAreaLeft = 120;
constexpr int kAreaTop = 1200;
constexpr int kAreaWidth = 11235;
constexpr int kAreaHeight = 6255;
constexpr int kNumberInputLeft = 7920;
// At 3360 the number input stands beside the competition log, which ends at 120 + 7680 = 7800,
// left of 7920. The short arrangements cut that part off, so there the input moves up to 120.
constexpr int kNumberInputTopFull = 3360;
constexpr int kNumberInputTopShort = 120;

struct ModeItem {
  int mode;
  const char* emitKey;
  const char* siKey;
};
// The mode number is stored as item data of the mode list, so a selection is read by value and not
// by row; with check-only lists the rows shift.
constexpr ModeItem kModeItems[] = {
    {OrvikClient2::ocrmNone, "RES_250_SELECT_MODE", "RES_SI_SELECT_MODE"},
    {OrvikClient2::ocrmCheck, "RES_250_CHECK_MODE", "RES_SI_CHECK_MODE"},
    {OrvikClient2::ocrmTest, "RES_250_TEST_MODE", "RES_SI_TEST_MODE"},
    {OrvikClient2::ocrmCompetition, "RES_250_COMPETITION_MODE", "RES_SI_COMPETITION_MODE"},
};

// Runs a handler of the panel where no error may leave it.
template <typename Handler>
auto ReaderHandler(const char* routine, Handler handler) {
  // The handler is copied into the returned functor, but the routine name is kept as a bare
  // pointer, so it must be a string that outlives the connection, such as a literal. The handler
  // receives all arguments the functor gets and has to accept them.
  return [routine, handler](auto&&... args) {
    Common::RunEventHandler(QString::fromLatin1(routine), [&] { handler(args...); });
  };
}

QLabel* PlainLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  return label;
}

QFrame* Shape(QWidget* parent) {
  auto* shape = new QFrame(parent);
  shape->setFrameShape(QFrame::Box);
  return shape;
}

// Measures with the widget's present font, so the font must be set before the width is used for
// placing.
int TextWidthTwips(const QWidget* widget, const QString& text) {
  return widget->fontMetrics().horizontalAdvance(text) * Common::frmTwips::kTwipsPerPixel;
}

}  // namespace

ctlCardReader::ctlCardReader(QWidget* parent)
    : QWidget(parent),
      picMain_(new QFrame(this)),
      picControl_(new QWidget(picMain_)),
      lblMode_(PlainLabel(picControl_)),
      cboMode_(new QComboBox(picControl_)),
      cboComPort_(new ctlComPortCombo(picControl_)),
      optHardware_{new QRadioButton(picControl_), new QRadioButton(picControl_),
                   new QRadioButton(picControl_)},
      cboControlCode_(new QComboBox(picControl_)),
      chkSIACRadioReadout_(new QCheckBox(picControl_)),
      cmdMode_(new QPushButton(picControl_)),
      cmdMtrManager_(new QPushButton(picControl_)),
      lblInfo_(PlainLabel(picControl_)),
      picReading_(new QWidget(picMain_)),
      shpReading_(Shape(picReading_)),
      lblReading_(PlainLabel(picReading_)),
      lblBlockNumber_(PlainLabel(picReading_)),
      lblEcuInfo_(PlainLabel(picReading_)),
      picCheckInfo_(new QWidget(picMain_)),
      lblCheckMode_(PlainLabel(picCheckInfo_)),
      lblCheckInfo_(PlainLabel(picCheckInfo_)),
      lblDblClick_(PlainLabel(picCheckInfo_)),
      viewCheckCard_(new ctlCheckCardView(picCheckInfo_)),
      viewCheckLog_(new ctlOperationView(picCheckInfo_)),
      picTestInfo_(new QWidget(picMain_)),
      lblTestMode_(PlainLabel(picTestInfo_)),
      lblTestInfo_(PlainLabel(picTestInfo_)),
      viewTestCard_(new ctlTestCardView(picTestInfo_)),
      picCompetitionInfo_(new QWidget(picMain_)),
      lblCompetitionInfo_(PlainLabel(picCompetitionInfo_)),
      lblCompetitionResult_(PlainLabel(picCompetitionInfo_)),
      lblCompetitionDisqInfo_(PlainLabel(picCompetitionInfo_)),
      shpCardMemo_(Shape(picCompetitionInfo_)),
      lblCompetitionMemo_(PlainLabel(picCompetitionInfo_)),
      cmdShowDetail_(new QPushButton(picCompetitionInfo_)),
      cmdBackupLabel_(new QPushButton(picCompetitionInfo_)),
      pnlNumberInput_(new ctlCardUserInput(picCompetitionInfo_)),
      viewCompetitionLog_(new ctlOperationView(picCompetitionInfo_)) {
  setObjectName(QStringLiteral("ctlCardReader"));
  for (QWidget* area : std::initializer_list<QWidget*>{picMain_, picControl_, picReading_,
                                                     picCheckInfo_, picTestInfo_, picCompetitionInfo_})
    area->setAutoFillBackground(true);
  // The common font goes to all controls first; the larger and bold label fonts after it would be
  // overwritten in the opposite order.
  Common::basCommonFunction::ApplyFontToControls(this);
  for (QWidget* label : {static_cast<QWidget*>(lblCheckInfo_), static_cast<QWidget*>(lblTestInfo_),
                         static_cast<QWidget*>(lblCompetitionInfo_),
                         static_cast<QWidget*>(lblCompetitionResult_),
                         static_cast<QWidget*>(lblCompetitionMemo_)})
    ApplyControlFont(label, 4, false, false);
  ApplyControlFont(lblCheckMode_, 4, true, false);
  ApplyControlFont(lblTestMode_, 4, true, false);
  for (QLabel* label : {lblCheckInfo_, lblTestInfo_, lblCompetitionInfo_, lblCompetitionResult_,
                        lblCompetitionDisqInfo_, lblCompetitionMemo_, lblEcuInfo_})
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Results and details can be long: they wrap rather than run out of sight.
  for (QLabel* label : {lblCheckInfo_, lblTestInfo_, lblCompetitionResult_, lblCompetitionDisqInfo_})
    label->setWordWrap(true);

  lblMode_->setText(GetResourceText("RES_250_MODE"));
  lblDblClick_->setText(GetResourceText("RES_UNCHECK_DBLCLICK_MESSAGE"));
  cmdShowDetail_->setText(GetResourceText("RES_BUTTON_SHOW_DISQ_DETAIL"));
  lblCheckMode_->setText(GetResourceText("RES_CAPTION_EMIT_READER_CHECK_MODE"));
  lblTestMode_->setText(GetResourceText("RES_CAPTION_EMIT_READER_TEST_MODE"));
  chkSIACRadioReadout_->setText(GetResourceText("RES_LABEL_SIAC_READOUT_BY_RADIO"));
  cboComPort_->Init(false);

  viewCheckCard_->HideTitle();
  viewTestCard_->HideTitle();
  viewCheckLog_->HideTitle();
  viewCompetitionLog_->HideTitle();
  shpReading_->setStyleSheet(QStringLiteral("background-color: rgb(255, 128, 0);"));
  // Signals are connected only after the port list has been filled, and the areas are hidden
  // before the final arrangement. No service is bound yet, so the panel stays idle until DataSet.
  PlaceControls();
  ConnectControls();
  HideModeAreas();
  cmdMtrManager_->hide();
  ArrangeLayout();
}

ctlCardReader::~ctlCardReader() {
  // Ends the client and service connections while the panel's members still exist; QObject would
  // drop them only later, in its own destructor.
  Release();
}

// Gives the starting positions in twips. PlaceHardwareOptions later spreads the Emit options by
// their text, and ArrangeLayout places the competition labels and the number input and moves the
// areas.
void ctlCardReader::PlaceControls() {
  Placed(picControl_, 120, 60, kAreaWidth, 840);
  PlaceFitted(lblMode_, 0, 90, 600, 255);
  Placed(cboMode_, 660, 45, 2700, 315);
  Placed(cboComPort_, 3420, 45, 2100, 315);
  PlaceFitted(cmdMode_, 5580, 15, 1320, 375);
  PlaceFitted(cmdMtrManager_, 6960, 15, 1500, 375);
  PlaceFitted(lblInfo_, 8700, 75, 2400, 255);
  // The three options share one place until PlaceHardwareOptions lines them up.
  for (QRadioButton* option : optHardware_) Placed(option, 660, 465, 1200, 315);
  Placed(cboControlCode_, 4200, 465, 900, 315);
  PlaceFitted(chkSIACRadioReadout_, 660, 465, 4000, 315);

  Placed(picReading_, 120, 900, kAreaWidth, 300);
  Placed(shpReading_, 0, 45, 210, 210);
  PlaceFitted(lblReading_, 300, 30, 3000, 255);
  PlaceFitted(lblBlockNumber_, 3420, 30, 1500, 255);
  PlaceFitted(lblEcuInfo_, 5580, 0, 5600, 300);

  for (QWidget* area : {picCheckInfo_, picTestInfo_, picCompetitionInfo_})
    Placed(area, kAreaLeft, kAreaTop, kAreaWidth, kAreaHeight);
  // The lists stand below 2880, outside the short arrangements.
  PlaceFitted(lblCheckMode_, 120, 60, 5000, 360);
  Placed(lblCheckInfo_, 120, 480, 10900, 2340);
  PlaceFitted(lblDblClick_, 120, 2880, 5400, 255);
  Placed(viewCheckCard_, 120, 3180, 5400, 2955);
  Placed(viewCheckLog_, 5640, 3180, 5475, 2955);
  PlaceFitted(lblTestMode_, 120, 60, 5000, 360);
  Placed(lblTestInfo_, 120, 480, 10900, 2340);
  Placed(viewTestCard_, 120, 2880, 10995, 3255);
  Placed(viewCompetitionLog_, 120, 2880, 7680, 3255);
  Placed(cmdShowDetail_, 5280, 2220, 1200, 375);
  Placed(cmdBackupLabel_, 5280, 1740, 2520, 375);
}

void ctlCardReader::ConnectControls() {
  connect(cboMode_, &QComboBox::currentIndexChanged, this,
          ReaderHandler("ctlCardReader.cboMode_Click", [this](int) { OnModeClicked(); }));
  connect(cboComPort_, &ctlComPortCombo::Click, this,
          ReaderHandler("ctlCardReader.cboComPort_Click", [this] { OnPortClicked(); }));
  for (QRadioButton* option : optHardware_)
    connect(option, &QRadioButton::toggled, this,
            ReaderHandler("ctlCardReader.optHardware_Click", [this](bool on) {
              // Changing the choice toggles two buttons, the old one off and the new one on;
              // reacting to the second alone hands the hardware type over once.
              if (on) OnHardwareClicked();
            }));
  connect(cmdMode_, &QPushButton::clicked, this,
          ReaderHandler("ctlCardReader.cmdMode_Click", [this](bool) { OnConnectButton(); }));
  connect(cmdShowDetail_, &QPushButton::clicked, this,
          ReaderHandler("ctlCardReader.cmdShowDetail_Click", [this](bool) { ShowDetail(); }));
  connect(cmdBackupLabel_, &QPushButton::clicked, this,
          ReaderHandler("ctlCardReader.cmdBackupLabel_Click", [this](bool) { ShowBackupLabel(); }));
  connect(cmdMtrManager_, &QPushButton::clicked, this,
          ReaderHandler("ctlCardReader.cmdMtrManager_Click", [this](bool) { ShowMtrManager(); }));
  connect(pnlNumberInput_, &ctlCardUserInput::WorkingStatusChanged, this,
          ReaderHandler("ctlCardReader.pnlNumberInput_WorkingStatusChanged",
                        [this](bool working) { OnWorkingStatusChanged(working); }));
  connect(pnlNumberInput_, &ctlCardUserInput::NumberEntered, this,
          ReaderHandler("ctlCardReader.pnlNumberInput_NumberEntered",
                        [this](int32_t, const ReadCardItem& cardItem,
                               OrvikClient2::clsRunnerData* runner) {
                          OnNumberEntered(cardItem, runner);
                        }));
}

// Undoes what DataSet bound and may run repeatedly. Connections go first, so no signal arrives
// with the pointers half cleared. The connections made in ConnectControls stay, which is why their
// handlers test for a service or client system. The reader itself is not disconnected here.
void ctlCardReader::Release() {
  for (const auto& connection : connections_) disconnect(connection);
  connections_.clear();
  clientSystem_ = nullptr;
  emitService_ = nullptr;
  siService_ = nullptr;
  mainData_ = nullptr;
  personalData_ = nullptr;
}

// The one place that decides which service the shared code talks to. The result is nullptr before
// DataSet, after Release, and when the client system offers no matching service.
CardReadingService* ctlCardReader::Service() const {
  if (emitService_) return emitService_;
  return siService_;
}

// Takes effect at once and may change the panel's size, which then raises Resized.
void ctlCardReader::setViewForExternalReader(bool value) {
  viewForExternalReader_ = value;
  ArrangeLayout();
}

void ctlCardReader::HideInputNumberCheckBox() {
  pnlNumberInput_->HideCheckBox();
}

void ctlCardReader::DataSet(OrvikClient2::clsClientSystem* ClientSystemObject, int ReadingUnitType) {
  // Releasing first lets DataSet be called again without doubling the connections; a null client
  // system therefore simply unbinds the panel.
  Release();
  clientSystem_ = ClientSystemObject;
  readingUnitType_ = ReadingUnitType;
  if (!clientSystem_) return;
  OrvikClient2::clsServiceSystem* services = clientSystem_->ServiceSystemObject();
  if (services && IsEmit()) emitService_ = services->EmitReadingServiceObject();
  if (services && readingUnitType_ == kSIReader) siService_ = services->SIReadingServiceObject();
  if (OrvikClient2::clsDataSystem* dataSystem = clientSystem_->DataSystemObject()) {
    mainData_ = dataSystem->MainDataObject();
    personalData_ = dynamic_cast<OrvikClient2::clsPersonalData*>(
        dataSystem->DataObject(OrvikClient2::DataObjectRole::Personal));
  }
  pnlNumberInput_->setClientSystemObject(clientSystem_);
  pnlNumberInput_->setCardType(IsEmit() ? kEmitReader : kSIReader);
  connections_ << connect(clientSystem_, &OrvikClient2::clsClientSystem::Connected, this,
                          ReaderHandler("ctlCardReader.mClientSystem_Connected",
                                        [this] { ApplyNetworkLook(NetworkLook::Connected); }));
  connections_ << connect(clientSystem_, &OrvikClient2::clsClientSystem::Disconnected, this,
                          ReaderHandler("ctlCardReader.mClientSystem_Disconnected",
                                        [this] { ApplyNetworkLook(NetworkLook::Disconnected); }));
  // The pointers belong to a client system that is ending, so they are dropped on this signal and
  // later clicks find nothing to act on.
  connections_ << connect(clientSystem_, &OrvikClient2::clsClientSystem::Terminating, this,
                          [this] { Release(); });
  if (personalData_)
    connections_ << connect(personalData_, &OrvikClient2::clsPersonalData::Changed, this,
                            ReaderHandler("ctlCardReader.mPersonalData_Changed",
                                          [this](const QString& item) { OnPersonalChanged(item); }));

  // The setting has to be read before arranging, since ArrangeLayout takes the panel height from
  // listHidden_.
  ReadListHiddenSetting();
  ArrangeLayout();
  if (clientSystem_->NetworkStatus() == OrvikClient2::OrvikNetworkStatus::onsDisconnect)
    ApplyNetworkLook(NetworkLook::Disconnected);
  // Without a service there is nothing to choose or show, and the code below uses Service()
  // unchecked.
  if (!Service()) {
    picMain_->hide();
    return;
  }
  // Filling the lists changes their current index, which would otherwise run the click handlers as
  // if the operator had chosen something.
  eventsSuppressed_ = true;
  cboComPort_->Init(false);
  const auto logType = IsEmit() ? OrvikClient2::ooltEmitReader : OrvikClient2::ooltSIReader;
  viewCheckLog_->SelectType(logType);
  viewCompetitionLog_->SelectType(logType);
  FillModeList();
  if (IsEmit()) {
    PlaceHardwareOptions();
    cmdMtrManager_->setText(GetResourceText("RES_MTR_MANAGER"));
    Common::ContentWidth::FitText(cmdMtrManager_);
    cmdBackupLabel_->setText(GetResourceText("RES_BUTTON_SHOW_BACKUP_LABEL"));
  } else {
    cmdMtrManager_->hide();
  }
  eventsSuppressed_ = false;
  // Signals are bound before the service's state is read, and both happen after the lists are
  // filled, because selecting the service's mode needs the rows to exist.
  BindService();
  RefreshControlsFromService();
  ApplyNetworkLook(clientSystem_->NetworkStatus() == OrvikClient2::OrvikNetworkStatus::onsConnect
                       ? NetworkLook::Connected
                       : NetworkLook::Disconnected);
  // The service can already be connecting or connected when the panel is bound. Its earlier
  // signals are not repeated, so the handler for the present state is run by hand.
  switch (Service()->ConnectionStatus()) {
    case OrvikClient2::ocrsDisconnect:
      OnServiceDisconnected();
      break;
    case OrvikClient2::ocrsConnecting:
      OnServiceConnecting();
      break;
    case OrvikClient2::ocrsConnect:
      OnServiceConnected();
      break;
  }
  // Focus goes to the mode list, the first choice the operator has to make.
  Common::basCommonFunction::SafeSetFocus(cboMode_);
}

void ctlCardReader::BindService() {
  CardReadingService* service = Service();
  // Records each connection in connections_, so that Release can end it; a connection made past
  // this helper has to be added by hand, as those further down are.
  const auto handle = [this, service](auto signal, const char* routine, auto handler) {
    connections_ << connect(service, signal, this, ReaderHandler(routine, handler));
  };
  handle(&CardReadingService::Connecting, "ctlCardReader.mReadingService_Connecting",
         [this] { OnServiceConnecting(); });
  handle(&CardReadingService::Connected, "ctlCardReader.mReadingService_Connected",
         [this] { OnServiceConnected(); });
  handle(&CardReadingService::ConnectFailed, "ctlCardReader.mReadingService_ConnectFailed",
         [this] { OnServiceConnectFailed(); });
  handle(&CardReadingService::Disconnected, "ctlCardReader.mReadingService_Disconnected",
         [this] { OnServiceDisconnected(); });
  handle(&CardReadingService::GettingCardData, "ctlCardReader.mReadingService_GettingCardData",
         [this](int32_t cardNumber) { OnGettingCardData(cardNumber); });
  // This signal only ends the reading marks. What the card means comes with the check, test or
  // competitor signal, depending on the mode.
  handle(&CardReadingService::GotCardData, "ctlCardReader.mReadingService_GotCardData",
         [this](const std::shared_ptr<OrvikClient2::clsPhysicalCardData>&) { OnGotCardData(); });
  handle(&CardReadingService::GotCheckCard, "ctlCardReader.mReadingService_GotCheckCard",
         [this](int32_t cardNumber, const OrvikClient2::CardRunnerList& runners,
                const QString& result) { OnCheckCard(cardNumber, runners, result); });
  handle(&CardReadingService::GotTestCard, "ctlCardReader.mReadingService_GotTestCard",
         [this](int32_t cardNumber, const QString& result, const QString& detail) {
           OnTestCard(cardNumber, result, detail);
         });
  handle(&CardReadingService::GotCompetitorCard, "ctlCardReader.mReadingService_GotCompetitorCard",
         [this](int32_t cardNumber, const std::shared_ptr<OrvikClient2::clsRunnerData>& runner,
                const QString& result) {
           // The runner and card are remembered for the detail button and for later refreshes. A
           // card without a runner clears both, so those actions then do nothing.
           ShowCompetitor(cardNumber, runner.get(), result);
           currentRunnerId_ = runner ? runner->ObjectId() : QString();
           currentCardNumber_ = runner ? cardNumber : 0;
         });
  // Answered at once, inside the service's handling of the card.
  connections_ << connect(service, &CardReadingService::RequestInputNumberWindow, this,
                          [this](OrvikClient2::StartNumberInput*& inputWindow) {
                            OnRequestInputNumberWindow(inputWindow);
                          });
  handle(&CardReadingService::LatestRunnerFound, "ctlCardReader.mReadingService_LatestRunnerFound",
         [this](const QString& cardId, const QString& runnerId) {
           OnLatestRunnerFound(cardId, runnerId);
         });
  handle(&CardReadingService::LatestRunnerDataRefreshed,
         "ctlCardReader.mReadingService_LatestRunnerDataRefreshed",
         [this](const QString& result, const QString& message, bool disqualified) {
           OnLatestRunnerDataRefreshed(result, message, disqualified);
         });
  // Signals that only one of the two services has are connected on the concrete type.
  if (emitService_)
    connections_ << connect(
        emitService_, &clsEmitReadingService::GotEcuFrameMessage, this,
        ReaderHandler("ctlCardReader.mEmitReadingService_GotEcuFrameMessage",
                      [this](const QString& info, double time, int32_t, int32_t code, int32_t,
                             const QString& message) { OnEcuFrame(info, time, code, message); }));
  if (siService_)
    connections_ << connect(siService_, &clsSIReadingService::GettingBlock, this,
                            ReaderHandler("ctlCardReader.mSIReadingService_GettingBlock",
                                          [this](int32_t block) { OnGettingBlock(block); }));
}

QString ctlCardReader::PersonalItem(const char* emitItem, const char* siItem) const {
  return QString::fromLatin1(IsEmit() ? emitItem : siItem);
}

// Gives -1 when no row is selected, which is below ocrmNone and so counts as no choice for the
// callers.
int ctlCardReader::SelectedMode() const {
  const int index = cboMode_->currentIndex();
  return index < 0 ? -1 : cboMode_->itemData(index).toInt();
}

void ctlCardReader::FillModeList() {
  cboMode_->clear();
  CardReadingService* service = Service();
  for (const ModeItem& item : kModeItems) {
    if (checkOnly_ && item.mode != OrvikClient2::ocrmCheck) continue;
    cboMode_->addItem(GetResourceText(IsEmit() ? item.emitKey : item.siKey), item.mode);
  }
  // A check-only panel has no row for choosing a mode, so a service without a mode is put into
  // check mode to match the single row left.
  if (checkOnly_ && service->Mode() == OrvikClient2::ocrmNone)
    service->setMode(OrvikClient2::ocrmCheck);
  cboMode_->setCurrentIndex(0);
}

void ctlCardReader::PlaceHardwareOptions() {
  const char* keys[] = {"RES_READING_UNIT", "RES_MTR", "RES_EMIT_ECU"};
  // Each option starts behind the one before it; its mark stands before its text.
  const int gaps[] = {0, 300, 450};
  // Runs along the row in twips: the first option starts at 660, the second at 660 plus the first
  // one's width plus 300, the third a further 450 behind the second.
  int left = 660;
  for (int index = 0; index < 3; ++index) {
    QRadioButton* option = optHardware_.at(index);
    option->setText(GetResourceText(keys[index]));
    left += gaps[index];
    Placed(option, left, 465, TextWidthTwips(option, option->text()) + 360, 315);
    Common::ContentWidth::FitText(option);
    // Fitting may have changed the width, so the next start is taken from the widget's real size
    // and not from the measured text.
    left += option->width() * Common::frmTwips::kTwipsPerPixel;
  }
  cboControlCode_->clear();
  cboControlCode_->addItems({QStringLiteral("250"), QStringLiteral("240")});
  cboControlCode_->setCurrentIndex(0);
  // The code list follows 450 twips behind the last option and keeps its height in the row.
  cboControlCode_->move(ToPixels(left + 450), cboControlCode_->y());
}

// Shows only what the given mode needs. No selection (-1), ocrmNone and ocrmOther hide the port,
// the connect button and the options. The radio readout box appears for SI in test and competition
// mode, but not in check mode.
void ctlCardReader::ShowModeChoices(int mode) {
  const bool choosing = mode > OrvikClient2::ocrmNone && mode != OrvikClient2::ocrmOther;
  cboComPort_->setVisible(choosing);
  cmdMode_->setVisible(choosing);
  lblInfo_->setVisible(choosing);
  for (QRadioButton* option : optHardware_) option->setVisible(IsEmit() && choosing);
  cboControlCode_->setVisible(IsEmit() && choosing);
  chkSIACRadioReadout_->setVisible(!IsEmit() && choosing &&
                                   (mode == OrvikClient2::ocrmTest ||
                                    mode == OrvikClient2::ocrmCompetition));
}

void ctlCardReader::SelectServiceMode() {
  const int index = cboMode_->findData(static_cast<int>(Service()->Mode()));
  // A mode without a row, such as ocrmTest in a check-only list, leaves the selection as it is.
  if (index >= 0) cboMode_->setCurrentIndex(index);
}

void ctlCardReader::RefreshControlsFromService() {
  CardReadingService* service = Service();
  if (!service) return;
  // Suppression keeps the values just read from the service from being written back by the click
  // handlers. The flag is cleared at the end and not restored, so a caller that needs events
  // suppressed further must set it again.
  eventsSuppressed_ = true;
  ShowModeChoices(service->Mode());
  SelectServiceMode();
  // A port the chooser cannot list (none stored yet) leaves its choice.
  const int port = service->ComPort();
  if (port >= 1 && port <= 16) cboComPort_->SetComPort(port, false);
  if (emitService_) {
    const int hardware = emitService_->HardwareType();
    // A hardware type other than reading unit and MTR selects the third option, ECU.
    optHardware_.at(hardware == OrvikClient2::oehtReadingUnit ? 0
                    : hardware == OrvikClient2::oehtMtr       ? 1
                                                              : 2)
        ->setChecked(true);
  } else if (siService_) {
    chkSIACRadioReadout_->setChecked(siService_->RadioReadout());
  }
  eventsSuppressed_ = false;
}

void ctlCardReader::OnModeClicked() {
  if (eventsSuppressed_ || !Service()) return;
  // The choice only shows what the mode needs; the service's mode changes
  // when the operator connects.
  ShowModeChoices(SelectedMode());
}

void ctlCardReader::OnPortClicked() {
  if (eventsSuppressed_ || !Service()) return;
  // Unlike the mode, the port goes to the service as soon as it is chosen; HandToService sets it
  // again before connecting.
  Service()->setComPort(cboComPort_->ComPort());
}

void ctlCardReader::OnHardwareClicked() {
  if (eventsSuppressed_ || !emitService_) return;
  emitService_->setHardwareType(optHardware_.at(0)->isChecked()   ? OrvikClient2::oehtReadingUnit
                                : optHardware_.at(1)->isChecked() ? OrvikClient2::oehtMtr
                                                                  : OrvikClient2::oehtEcu);
}

// One button serves both directions. Connecting starts at once, or asks what ConfirmMode requires;
// ending a connection needs the operator's confirmation, as cards put on the reader afterwards
// would not be read.
void ctlCardReader::OnConnectButton() {
  CardReadingService* service = Service();
  if (!service) return;
  if (service->ConnectionStatus() == OrvikClient2::ocrsDisconnect) {
    ConnectReader();
    return;
  }
  const Prompt::Answer answer = Prompt::Current().ShowMessage(
      {GetResourceText("RES_CONFIRM_DISCONNECT"), GetResourceText("RES_TITLE_CARD_READING"),
       Prompt::Buttons::OkCancel, Prompt::Icon::Exclamation, 2});
  if (answer == Prompt::Answer::Ok) DisconnectReader();
}

bool ctlCardReader::ConfirmMode(int mode) {
  // Both dates are cut to whole days, so the time of day plays no part. With the event on day
  // 45000, a clock of 44999.7 gives 44999 and competition mode asks; 45000.3 gives 45000 and it
  // does not, while check mode then asks.
  const double eventDate =
      std::floor(clientSystem_->DataSystemObject()->EventDataObject()->EventDate());
  const double today = std::floor(Platform::Clock::Current().Now());
  const char* question = nullptr;
  if (mode == OrvikClient2::ocrmCheck && today == eventDate)
    question = "RES_MESSAGE_EMIT_READER_CONFIRM_CHECK_MODE";
  else if (mode == OrvikClient2::ocrmTest)
    question = "RES_MESSAGE_EMIT_READER_CONFIRM_TEST_MODE";
  else if (mode == OrvikClient2::ocrmCompetition && eventDate > today)
    question = "RES_MESSAGE_EMIT_READER_CONFIRM_COMPETITOR_MODE";
  // No question means the mode fits the day. Check mode off the event day and competition mode on
  // or after it start without asking.
  if (question == nullptr) return true;
  const QString title = GetResourceText(IsEmit() ? "RES_WINDOW_250" : "RES_WINDOW_SI_READER");
  return Prompt::Current().ShowMessage({GetResourceText(QString::fromLatin1(question), true), title,
                                        Prompt::Buttons::YesNo, Prompt::Icon::Exclamation, 1}) ==
         Prompt::Answer::Yes;
}

// Passes the choices on the panel to the service before it connects. ConnectReader reads the mode
// back from the service afterwards, so setMode has to happen here.
void ctlCardReader::HandToService(int mode) {
  const auto chosenMode = static_cast<OrvikClient2::OrvikCardReadingMode>(mode);
  if (emitService_) {
    emitService_->setComPort(cboComPort_->ComPort());
    const auto hardware = optHardware_.at(0)->isChecked()   ? OrvikClient2::oehtReadingUnit
                          : optHardware_.at(1)->isChecked() ? OrvikClient2::oehtMtr
                                                            : OrvikClient2::oehtEcu;
    emitService_->setHardwareType(hardware);
    // The control code matters only to the ECU; it goes over together with the event date, read
    // from the list text, so "250" becomes 250.
    if (hardware == OrvikClient2::oehtEcu)
      emitService_->SetEcuControlCode(
          static_cast<int32_t>(std::lround(cboControlCode_->currentText().toDouble())),
          clientSystem_->DataSystemObject()->EventDataObject()->EventDate());
    emitService_->setMode(chosenMode);
  } else {
    siService_->setComPort(cboComPort_->ComPort());
    siService_->setMode(chosenMode);
    siService_->setRadioReadout(chkSIACRadioReadout_->isChecked());
  }
}

void ctlCardReader::ConnectReader() {
  CardReadingService* service = Service();
  if (service->ConnectionStatus() != OrvikClient2::ocrsDisconnect) return;
  const int mode = SelectedMode();
  // Covers both the row that only invites a choice and an empty selection.
  if (mode <= OrvikClient2::ocrmNone) {
    Common::basCommonFunction::SafeSetFocus(cboMode_);
    Common::CbasWinAPI::Beep(0);
    return;
  }
  if (!ConfirmMode(mode)) return;
  // The choices reach the service even when the network test below then refuses to connect, so the
  // service keeps the new mode and port.
  HandToService(mode);
  // Check and test cards are settled against the network's data; a
  // competition desk reads on without it.
  if (clientSystem_->NetworkStatus() == OrvikClient2::OrvikNetworkStatus::onsConnect ||
      service->Mode() == OrvikClient2::ocrmCompetition) {
    if (emitService_)
      emitService_->Connect();
    else
      siService_->Connect();
    return;
  }
  Common::CbasWinAPI::Beep(0);
}

void ctlCardReader::DisconnectReader() {
  CardReadingService* service = Service();
  if (service && service->ConnectionStatus() != OrvikClient2::ocrsDisconnect) service->Disconnect();
}

void ctlCardReader::SetHardwareEnabled(bool enabled) {
  // The former flag is restored and not cleared, so this can run inside a longer suppressed
  // stretch.
  const bool suppressed = eventsSuppressed_;
  eventsSuppressed_ = true;
  cboComPort_->setEnabled(enabled);
  cboControlCode_->setEnabled(enabled);
  chkSIACRadioReadout_->setEnabled(enabled);
  for (QRadioButton* option : optHardware_) option->setEnabled(enabled);
  eventsSuppressed_ = suppressed;
}

void ctlCardReader::OnServiceConnecting() {
  SetHardwareEnabled(false);
  cmdMtrManager_->hide();
  ShowConnectingState();
}

void ctlCardReader::OnServiceConnected() {
  SetHardwareEnabled(false);
  // The MTR manager button is offered only during a connection to MTR hardware; the handlers for
  // the other states hide it again.
  cmdMtrManager_->setVisible(emitService_ &&
                             emitService_->HardwareType() == OrvikClient2::oehtMtr);
  ShowConnectedState();
}

void ctlCardReader::OnServiceConnectFailed() {
  // After a failure the port and hardware become selectable again, so the operator can correct the
  // choice and retry.
  SetHardwareEnabled(true);
  cmdMtrManager_->hide();
  ShowConnectFailedState();
}

void ctlCardReader::OnServiceDisconnected() {
  SetHardwareEnabled(true);
  cmdMtrManager_->hide();
  ShowOfflineState();
}

void ctlCardReader::ShowState(const char* infoKey, const QColor& color, bool connecting,
                              bool connected) {
  // While connecting, mode and button are both locked, so a second click cannot start another
  // attempt. Once connected, the button works again as the way to disconnect, but the mode stays
  // fixed until then.
  cboMode_->setEnabled(!connecting && !connected);
  cmdMode_->setEnabled(!connecting);
  cmdMode_->setText(GetResourceText(connected ? "RES_250_DISCONNECT" : "RES_250_CONNECT"));
  Common::ContentWidth::FitText(cmdMode_);
  lblInfo_->setText(GetResourceText(infoKey));
  SetWidgetColor(lblInfo_, QPalette::WindowText, color);
  Common::ContentWidth::FitText(lblInfo_);
}

void ctlCardReader::ShowConnectingState() {
  ShowState("RES_250_CONNECTING", QColor(128, 128, 128), true, false);
  // repaint() draws the label immediately; an ordinary update would wait for the event loop and
  // might not show until the attempt is over.
  lblInfo_->repaint();
  HideModeAreas();
}

void ctlCardReader::ShowConnectedState() {
  ShowState("RES_250_ONLINE", QColor(0, 0, 255), false, true);
  RefreshControlsFromService();
  // Hiding comes first because it also detaches the views and clears the last card; done after
  // OpenModeArea it would undo the new area.
  HideModeAreas();
  OpenModeArea();
}

void ctlCardReader::ShowConnectFailedState() {
  ShowState("RES_250_CONNECT_FAILED", QColor(255, 0, 0), false, false);
  RefreshControlsFromService();
  HideModeAreas();
}

void ctlCardReader::ShowOfflineState() {
  ShowState("RES_250_OFFLINE", QColor(255, 0, 0), false, false);
  HideModeAreas();
}

// Only the views of the service's mode receive the client system, which HideModeAreas takes away
// again. In a mode without an area nothing is shown.
void ctlCardReader::OpenModeArea() {
  CardReadingService* service = Service();
  const QString computer =
      clientSystem_->NetworkSystemObject()->NetworkDataObject()->ThisComputerName();
  switch (service->Mode()) {
    case OrvikClient2::ocrmCheck:
      viewCheckLog_->setClientSystemObject(clientSystem_);
      viewCheckLog_->SelectComputer(computer);
      viewCheckCard_->setClientSystemObject(clientSystem_);
      picCheckInfo_->show();
      break;
    case OrvikClient2::ocrmTest:
      viewTestCard_->setClientSystemObject(clientSystem_);
      picTestInfo_->show();
      break;
    case OrvikClient2::ocrmCompetition: {
      viewCompetitionLog_->setClientSystemObject(clientSystem_);
      viewCompetitionLog_->SelectComputer(computer);
      picCompetitionInfo_->show();
      const char* item = IsEmit() ? "EMIT_250_INPUT_NUMBER" : "SI_READER_INPUT_NUMBER";
      // A stored "true" switches number input on; another value or none leaves the service's own
      // flag alone. The input panel then starts from the resulting flag, so both agree.
      if (personalData_ && personalData_->ItemValue(QString::fromLatin1(item), QString()) ==
                               QLatin1String("true"))
        service->setInputStartNumberFlag(true);
      pnlNumberInput_->Clear(service->InputStartNumberFlag());
      break;
    }
    default:
      break;
  }
}

void ctlCardReader::HideModeAreas() {
  picCheckInfo_->hide();
  picTestInfo_->hide();
  picCompetitionInfo_->hide();
  // Passing nullptr detaches the hidden views from the client system, so they hold no pointer to
  // it between connections.
  viewCheckLog_->setClientSystemObject(nullptr);
  viewCheckCard_->setClientSystemObject(nullptr);
  viewTestCard_->setClientSystemObject(nullptr);
  viewCompetitionLog_->setClientSystemObject(nullptr);
  ClearReadingDisplay();
}

// Runs when a new card starts and when the areas are hidden. Forgetting the runner matters as much
// as the texts: otherwise the detail button and a late refresh would still act on the previous
// card.
void ctlCardReader::ClearReadingDisplay() {
  shpReading_->hide();
  for (QLabel* label : {lblReading_, lblBlockNumber_, lblEcuInfo_}) {
    label->hide();
    label->clear();
  }
  for (QLabel* label : {lblCheckInfo_, lblTestInfo_, lblCompetitionInfo_, lblCompetitionResult_,
                        lblCompetitionMemo_, lblCompetitionDisqInfo_})
    label->clear();
  cmdBackupLabel_->hide();
  cmdShowDetail_->hide();
  shpCardMemo_->hide();
  currentRunnerId_.clear();
  currentCardNumber_ = 0;
}

void ctlCardReader::ApplyNetworkLook(NetworkLook look) {
  CardReadingService* service = Service();
  const int mode = service ? service->Mode() : OrvikClient2::ocrmNone;
  // Without the network only an Emit desk in competition mode stays visible, in the offline
  // colour. SI desks and the other Emit modes are hidden until the connection returns.
  const bool keepsReading =
      look == NetworkLook::Connected || (IsEmit() && mode == OrvikClient2::ocrmCompetition);
  if (!keepsReading) {
    picMain_->hide();
    return;
  }
  const QColor back = look == NetworkLook::Connected ? kConnectedBack : kOfflineReadingBack;
  for (QWidget* area :
       std::initializer_list<QWidget*>{picMain_, picCompetitionInfo_, picReading_, picControl_})
    SetWidgetColor(area, QPalette::Window, back);
  for (QRadioButton* option : optHardware_) SetWidgetColor(option, QPalette::Window, back);
  pnlNumberInput_->setBackColor(back);
  // The personal setting is read anew on each connection, so the panel height follows the value
  // then in the data.
  if (look == NetworkLook::Connected) {
    ReadListHiddenSetting();
    ArrangeLayout();
  }
  // A connected network alone does not show the panel: it also needs a service, and one whose mode
  // is not ocrmOther.
  picMain_->setVisible(service != nullptr && mode != OrvikClient2::ocrmOther);
}

// Either reader's info item leads to a re-read, but ReadListHiddenSetting looks only at the one
// for this panel's reader.
void ctlCardReader::OnPersonalChanged(const QString& itemName) {
  if (itemName != QLatin1String("EMIT_250_INFO") && itemName != QLatin1String("SI_READER_INFO"))
    return;
  ReadListHiddenSetting();
  ArrangeLayout();
}

void ctlCardReader::ReadListHiddenSetting() {
  // Lists are hidden only on an exact "hide"; missing personal data or another value leaves them
  // visible.
  listHidden_ = personalData_ &&
                personalData_->ItemValue(PersonalItem("EMIT_250_INFO", "SI_READER_INFO"), QString()) ==
                    QLatin1String("hide");
}

// Sizes and places everything that depends on the arrangement. The external view takes precedence
// over the hidden list: with both set the height is 2835, with the list hidden alone 4095,
// otherwise 7575. Callers change the settings first and then call this.
void ctlCardReader::ArrangeLayout() {
  const bool compact = viewForExternalReader_ || listHidden_;
  const int width = viewForExternalReader_ ? kExternalWidth : kPanelWidth;
  const int height = viewForExternalReader_ ? kExternalHeight
                     : listHidden_          ? kListHiddenHeight
                                            : kFullHeight;
  picMain_->setGeometry(0, 0, ToPixels(width), ToPixels(height));
  picMain_->setFrameStyle(viewForExternalReader_ ? QFrame::NoFrame : QFrame::Box);
  picControl_->setVisible(!viewForExternalReader_);
  picReading_->setVisible(!viewForExternalReader_);
  const int left = viewForExternalReader_ ? 0 : kAreaLeft;
  const int top = viewForExternalReader_ ? 0 : kAreaTop;
  for (QWidget* area : {picCheckInfo_, picTestInfo_, picCompetitionInfo_})
    Placed(area, left, top, kAreaWidth, kAreaHeight);
  // Both short arrangements use the smaller font, which is set on every call because the panel can
  // switch back.
  const int textSize = compact ? 3 : 4;
  for (QLabel* label : {lblCompetitionInfo_, lblCompetitionResult_, lblCompetitionMemo_})
    ApplyControlFont(label, textSize, false, false);
  Placed(lblCompetitionInfo_, 120, 120, 7680, 900);
  Placed(lblCompetitionResult_, 120, 1080, 7680, 600);
  Placed(shpCardMemo_, 60, 1680, 5100, 480);
  Placed(lblCompetitionMemo_, 120, 1740, 4980, 375);
  Placed(lblCompetitionDisqInfo_, 120, 2220, 5100, 600);
  // The input panel keeps its own size; pixels are turned into twips here because the placing
  // helper expects twips.
  Placed(pnlNumberInput_, kNumberInputLeft, compact ? kNumberInputTopShort : kNumberInputTopFull,
         pnlNumberInput_->width() * Common::frmTwips::kTwipsPerPixel,
         pnlNumberInput_->height() * Common::frmTwips::kTwipsPerPixel);
  // Resized is raised only when the size really changes, so repeated arrangements do not disturb
  // the container. The flag stops resizeEvent from correcting a resize that this method makes
  // itself.
  if (size() != picMain_->size()) {
    fittingSize_ = true;
    resize(picMain_->size());
    fittingSize_ = false;
    emit Resized();
  }
}

// A layout or container that stretches the panel is overruled at once. The nested resize ends the
// correction, because the size then matches picMain_.
void ctlCardReader::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The panel's size follows its arrangement alone.
  if (!fittingSize_ && size() != picMain_->size()) resize(picMain_->size());
}

void ctlCardReader::OnGettingCardData(int32_t cardNumber) {
  // The previous result is removed before the new card has been read, so it cannot be taken for
  // the new card's.
  ClearReadingDisplay();
  lblReading_->setText(GetResourceText("RES_250_READING") + u' ' + QString::number(cardNumber));
  Common::ContentWidth::FitText(lblReading_);
  shpReading_->show();
  lblReading_->show();
}

void ctlCardReader::OnGettingBlock(int32_t blockNumber) {
  lblBlockNumber_->setText(QString::number(blockNumber));
  lblBlockNumber_->show();
}

// Ends the reading marks while the ECU line stays, since that describes the device and not the
// card.
void ctlCardReader::OnGotCardData() {
  shpReading_->hide();
  lblReading_->hide();
  lblBlockNumber_->hide();
}

void ctlCardReader::OnEcuFrame(const QString& deviceInfo, double deviceTime, int32_t deviceCode,
                               const QString& messageNumber) {
  if (deviceInfo.isEmpty()) {
    lblEcuInfo_->hide();
    return;
  }
  QString head;
  QString rest;
  Common::CbasGeneral::SplitAtFirst(deviceInfo, QStringLiteral("-"), head, rest, true);
  // Shows three lines: the two parts of the device info, then code, message and time, for example
  // "C250 M12 09:30:00" for code 250 and message 12.
  lblEcuInfo_->setText(head + kReaderLineBreak + rest + kReaderLineBreak + u'C' + QString::number(deviceCode) +
                       QStringLiteral(" M") + messageNumber + u' ' +
                       Platform::Format::Value(deviceTime, QStringLiteral("hh:nn:ss")));
  lblEcuInfo_->show();
  // The list follows the code the ECU reports; the service already knows it.
  if (std::lround(cboControlCode_->currentText().toDouble()) == deviceCode) return;
  for (int index = 0; index < cboControlCode_->count(); ++index) {
    // A reported code that is not among the choices leaves the selection unchanged, as the loop
    // then ends without a match.
    if (std::lround(cboControlCode_->itemText(index).toDouble()) != deviceCode) continue;
    const bool suppressed = eventsSuppressed_;
    eventsSuppressed_ = true;
    cboControlCode_->setCurrentIndex(index);
    eventsSuppressed_ = suppressed;
    return;
  }
}

void ctlCardReader::OnCheckCard(int32_t cardNumber,
                                const QList<std::shared_ptr<OrvikClient2::clsRunnerData>>& runners,
                                const QString& result) {
  QString text = QString::number(cardNumber);
  // An unknown card shows its number and the result text. A card with runners shows the number, a
  // blank line and one line per runner, so a card held by several lists them all, and the result
  // text is left out.
  if (runners.isEmpty()) {
    text += kReaderLineBreak + result;
  } else {
    text += kReaderLineBreak;
    for (const auto& runner : runners)
      text += kReaderLineBreak + runner->StartNumberToString(QStringLiteral("(000)")) + u' ' +
              runner->RunnerName1();
  }
  lblCheckInfo_->setText(Common::basCommonFunction::ToControlText(text));
}

// Puts the card number in angle brackets on the first line, then result and detail on lines of
// their own.
void ctlCardReader::OnTestCard(int32_t cardNumber, const QString& result, const QString& detail) {
  lblTestInfo_->setText(u'<' + QString::number(cardNumber) + QStringLiteral("> ") + kReaderLineBreak +
                        result + kReaderLineBreak + detail);
}

void ctlCardReader::ShowCompetitor(int32_t cardNumber, const OrvikClient2::clsRunnerData* runner,
                                   const QString& result) {
  const OrvikClient2::clsServiceSystem* services =
      clientSystem_ ? clientSystem_->ServiceSystemObject() : nullptr;
  // The display object composes the texts; the card manager is optional and passed as nullptr when
  // there are no services.
  const CompetitorCardDisplay display = CompetitorCardDisplay::Compose(
      cardNumber, runner, result, services ? services->CardManagerObject() : nullptr);
  lblCompetitionInfo_->setText(display.Info());
  // Without a runner only the info line changes. The other labels are already empty if the card
  // was announced by OnGettingCardData.
  if (!display.HasRunner()) return;
  lblCompetitionResult_->setText(display.Result());
  lblCompetitionMemo_->setText(display.Memo());
  shpCardMemo_->setVisible(display.MemoFramed());
}

void ctlCardReader::OnRequestInputNumberWindow(OrvikClient2::StartNumberInput*& inputWindow) {
  // The reference lets the service read the answer when the signal returns. A window already named
  // by another listener is kept, and the panel offers itself only while its number input is
  // working, so otherwise the service sees no taker from here.
  if (inputWindow == nullptr && pnlNumberInput_->IsWorking()) inputWindow = this;
}

// Queues the card with the number input; the card comes back through OnNumberEntered once the
// operator has given a number. The Emit variant below works the same way.
void ctlCardReader::RequireInputNumber(std::shared_ptr<OrvikClient2::clsSICardData> card) {
  if (card) pnlNumberInput_->AddRequest(card->CardNumber(), card);
}

void ctlCardReader::RequireEmitInputNumber(std::shared_ptr<OrvikClient2::clsEmitCardData> card) {
  if (card) pnlNumberInput_->AddRequest(card->CardNumber(), card);
}

// Returns the waiting card to the service of its own system. An entry without a runner, a null
// card or a service that has been released in the meantime ends here without effect.
void ctlCardReader::OnNumberEntered(const ReadCardItem& cardItem,
                                    const OrvikClient2::clsRunnerData* runner) {
  if (runner == nullptr) return;
  // The card manager reports a card it cannot give to the number itself.
  if (const auto* emitCard = std::get_if<std::shared_ptr<OrvikClient2::clsEmitCardData>>(&cardItem)) {
    if (emitService_ && *emitCard)
      emitService_->AttendCardDataWithStartNumber(*emitCard, runner->StartNumber());
  } else if (const auto* siCard = std::get_if<std::shared_ptr<OrvikClient2::clsSICardData>>(&cardItem)) {
    if (siService_ && *siCard) siService_->AttendCardDataWithStartNumber(*siCard, runner->StartNumber());
  }
}

void ctlCardReader::OnWorkingStatusChanged(bool working) {
  CardReadingService* service = Service();
  if (!service) return;
  // The service flag applies to the next cards at once, while the personal item keeps the choice;
  // OpenModeArea reads the same item on the next connection in competition mode.
  service->setInputStartNumberFlag(working);
  if (personalData_)
    personalData_->setItemValue(PersonalItem("EMIT_250_INPUT_NUMBER", "SI_READER_INPUT_NUMBER"),
                                QString(), working ? QStringLiteral("true") : QStringLiteral("false"));
}

void ctlCardReader::OnLatestRunnerFound(const QString& cardObjectId, const QString& runnerObjectId) {
  // The runner is remembered before the card is looked up, so it stays set even when the registry
  // lacks the card; the card number then keeps its former value.
  currentRunnerId_ = runnerObjectId;
  OrvikClient2::clsDataSystem* dataSystem = clientSystem_ ? clientSystem_->DataSystemObject() : nullptr;
  const auto* cards = dataSystem ? dynamic_cast<OrvikClient2::clsCardData*>(
                                       dataSystem->DataObject(OrvikClient2::DataObjectRole::Card))
                                 : nullptr;
  if (cards == nullptr || !cards->CardItem(cardObjectId)) return;
  if (const auto card = cards->PhyisicalCardData(cardObjectId)) currentCardNumber_ = card->CardNumber();
}

// Relies on the runner remembered from an earlier competitor card or OnLatestRunnerFound. The
// runner is looked up again by id, so a refresh after its removal from the data is ignored.
void ctlCardReader::OnLatestRunnerDataRefreshed(const QString& result, const QString& message,
                                                bool disqualified) {
  if (currentRunnerId_.isEmpty() || !mainData_) return;
  const OrvikClient2::clsRunnerData* runner = mainData_->RunnerData(currentRunnerId_);
  if (runner == nullptr) return;
  ShowCompetitor(currentCardNumber_, runner, result);
  lblCompetitionDisqInfo_->setText(message);
  // Details are offered for a disqualification and also for a mere message, while the backup label
  // needs both an Emit reader and a disqualification.
  const bool detail = disqualified || !message.isEmpty();
  cmdShowDetail_->setVisible(detail);
  cmdBackupLabel_->setVisible(IsEmit() && disqualified);
}

// Works by object id, so it needs neither the runner object nor a reader connection, only a bound
// client system.
void ctlCardReader::ShowDetail() {
  if (currentRunnerId_.isEmpty() || !clientSystem_) return;
  basClientControl::ShowObjectWindow(clientSystem_, currentRunnerId_, true);
}

void ctlCardReader::ShowBackupLabel() {
  if (currentRunnerId_.isEmpty() || !clientSystem_) return;
  const QPoint place = mapToGlobal(cmdBackupLabel_->geometry().bottomLeft());
  basClientControl::ShowRunnerCardInfoWindow(
      clientSystem_, currentRunnerId_, window(),
      static_cast<float>(place.x() * Common::frmTwips::kTwipsPerPixel),
      static_cast<float>(place.y() * Common::frmTwips::kTwipsPerPixel));
}

void ctlCardReader::ShowMtrManager() {
  if (clientSystem_) basClientControl::ShowEmitMtrManagerWindow(clientSystem_);
}

ORVIK_REGISTER_CONTROL(ctlCardReader)

}  // namespace OrvikClientCtrl2
