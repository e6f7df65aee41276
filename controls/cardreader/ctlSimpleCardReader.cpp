/*
 * Drives one clsCardReader from three radio buttons, a port chooser and a single button that both
 * connects and disconnects. Connect copies the choice into the reader and locks the inputs; the
 * reader's signals then run the OnReader handlers, which set the button, the status line and the
 * inputs before they emit the control's own signal to the host. The radio buttons and the chooser
 * are themselves the store of the choice, and the reader's settings are copied back onto the
 * buttons whenever the inputs are locked or released. The per-user settings are read when the
 * client system arrives and written only on a click that connects.
 */
#include "controls/cardreader/ctlSimpleCardReader.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "client/network/clsConfigData.h"
#include "client/readers/clsCardReader.h"
#include "client/system/clsClientSystem.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/FlowDown.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/cardreader/ctlComPortCombo.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/WidgetColors.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"
#include "platform/RuntimeError.h"

namespace OrvikClientCtrl2 {

using Common::basCommonFunction::GetResourceText;
using OrvikClient2::clsCardReader;

namespace {

// setClientSystemObject reads and OnModeClicked writes under these same names. A changed name
// would make choices already stored go unfound, and the defaults would apply.
const QString kSimpleCategory = QStringLiteral("SIMPLE_CARD_READER");
const QString kSimplePortItem = QStringLiteral("COM_PORT");
const QString kSimpleHardwareItem = QStringLiteral("HARDWARE");

// A stored setting as a whole number: the decimal number it begins with,
// brought to the nearest whole number; 0 when there is none.
int SimpleReaderStoredNumber(const QString& text) {
  // Text that gives no number ends as 0. For the hardware setting that is a valid index and
  // selects the first option.
  return Platform::Rounding::ToLongHalfEven(Platform::NumberText::LeadingNumber(text)).value_or(0);
}

// Runs a handler of the control where no error may leave it.
template <typename Handler>
auto SimpleReaderHandler(const char* routine, Handler handler) {
  // Takes whatever arguments the signal carries, which is why the handlers for clicked must accept
  // its bool. The routine name is kept as a bare pointer, so it must be a literal or live as long
  // as the connection.
  return [routine, handler](auto&&... args) {
    Common::RunEventHandler(QString::fromLatin1(routine), [&] { handler(args...); });
  };
}

}  // namespace

// The steps build on each other: the font is applied before anything is measured, the options are
// fitted before PlaceControls looks for the widest, and the reader is created last. Until then
// cardReader_ is null, so no step above its creation may use it.
ctlSimpleCardReader::ctlSimpleCardReader(QWidget* parent)
    : QWidget(parent),
      optHardware_{new QRadioButton(this), new QRadioButton(this), new QRadioButton(this)},
      cboComPort_(new ctlComPortCombo(this)),
      cmdMode_(new QPushButton(this)),
      cmdMtrManager_(new QPushButton(this)),
      lblInfo_(new QLabel(this)) {
  selecting_ = true;
  setObjectName(QStringLiteral("ctlSimpleCardReader"));
  setAutoFillBackground(true);
  // The group lets only one option be checked and gives each its index as id. The index is also
  // the OrvikSimpleReaderType value.
  auto* group = new QButtonGroup(this);
  for (int i = 0; i < optHardware_.size(); ++i) {
    optHardware_.at(i)->setObjectName(QStringLiteral("optHardware%1").arg(i));
    group->addButton(optHardware_.at(i), i);
  }
  cboComPort_->setObjectName(QStringLiteral("cboComPort"));
  cmdMode_->setObjectName(QStringLiteral("cmdMode"));
  cmdMtrManager_->setObjectName(QStringLiteral("cmdMtrManager"));
  lblInfo_->setObjectName(QStringLiteral("lblInfo"));
  lblInfo_->setTextFormat(Qt::PlainText);
  cboComPort_->Init(false);
  Common::basCommonFunction::ApplyFontToControls(this);
  // Must stay in the order of OrvikSimpleReaderType, since ReaderType returns the index of the
  // checked button.
  const char* optionKeys[] = {"RES_CAPTION_CARD_READER_EMIT_250", "RES_CAPTION_CARD_READER_EMIT_MTR",
                              "RES_CAPTION_CARD_READER_SI_BSM7"};
  for (int i = 0; i < optHardware_.size(); ++i) {
    optHardware_.at(i)->setText(GetResourceText(optionKeys[i]));
    // The rows start at 0, 240 and 480 twips and are 255 high, so neighbours overlap by 15 and the
    // last ends at 735, inside the design height of 750.
    Placed(optHardware_.at(i), 0, 240 * i, 2175, 255);
    // Fitted now: the port chooser stands beside the widest of them.
    Common::ContentWidth::FitText(optHardware_.at(i));
  }
  // Set before PlaceControls, which measures this button by its present text. The mode button can
  // get its text later, because both of its captions are fetched there by key.
  cmdMtrManager_->setText(GetResourceText("RES_MTR_MANAGER"));
  PlaceControls();
  optHardware_.at(0)->setChecked(true);
  cmdMtrManager_->hide();
  setBackColor(backColor_);
  ShowState("RES_250_OFFLINE", QColor(255, 0, 0));
  cmdMode_->setText(GetResourceText("RES_250_CONNECT"));
  // The control keeps its design size whatever its host asks, and grows
  // only where its controls need more for their texts.
  setFixedSize(Common::frmTwips::ToPixels(kWidthTwips), Common::frmTwips::ToPixels(kHeightTwips));
  Common::FlowDown::GrowSideways(this);
  selecting_ = false;

  cardReader_ = std::make_unique<clsCardReader>();
  connect(cardReader_.get(), &clsCardReader::Connecting, this,
          SimpleReaderHandler("ctlSimpleCardReader.Connecting", [this] { OnReaderConnecting(); }));
  connect(cardReader_.get(), &clsCardReader::Connected, this,
          SimpleReaderHandler("ctlSimpleCardReader.Connected", [this] { OnReaderConnected(); }));
  connect(cardReader_.get(), &clsCardReader::ConnectFailed, this,
          SimpleReaderHandler("ctlSimpleCardReader.ConnectFailed",
                              [this] { OnReaderConnectFailed(); }));
  connect(cardReader_.get(), &clsCardReader::Disconnected, this,
          SimpleReaderHandler("ctlSimpleCardReader.Disconnected",
                              [this] { OnReaderDisconnected(); }));
  // The two card signals go straight on to the host, with no step of the control in between.
  connect(cardReader_.get(), &clsCardReader::GettingCardData, this,
          &ctlSimpleCardReader::GettingCardData);
  connect(cardReader_.get(), &clsCardReader::GotCardData, this, &ctlSimpleCardReader::GotCardData);
  connect(cmdMode_, &QPushButton::clicked, this,
          SimpleReaderHandler("ctlSimpleCardReader.cmdMode_Click", [this](bool) { OnModeClicked(); }));
  connect(cmdMtrManager_, &QPushButton::clicked, this,
          SimpleReaderHandler("ctlSimpleCardReader.cmdMtrManager_Click",
                              [this](bool) { emit MtrManagerClicked(); }));
}

// The host goes: the card reader is disconnected without telling anyone.
ctlSimpleCardReader::~ctlSimpleCardReader() {
  // Must come before Disconnect, or a Disconnected signal from the reader could still run
  // OnReaderDisconnected and reach the host from a control that is being destroyed.
  disconnect(cardReader_.get(), nullptr, this, nullptr);
  // An exception leaving a destructor would end the program, so the guard is needed here too.
  Common::RunEventHandler(QStringLiteral("ctlSimpleCardReader.Terminate"), [this] {
    if (cardReader_->ConnectionStatus() != OrvikClient2::ocrsDisconnect) cardReader_->Disconnect();
  });
}

// The buttons and the hardware options get the room their captions need,
// taken from the port chooser, so that the control keeps its design size in
// a wider font where the chooser's entries leave room for it.
void ctlSimpleCardReader::PlaceControls() {
  using Common::frmTwips::ToPixels;
  // The width for the longest caption plus 150 twips, but at least the design width. The mode
  // button is measured with both captions, so it need not move when its text changes.
  auto buttonWidth = [](QPushButton* button, int twips, const QStringList& captions) {
    int width = ToPixels(twips);
    for (const QString& caption : captions)
      width = std::max(width, button->fontMetrics().horizontalAdvance(caption) + ToPixels(150));
    return width;
  };
  const int modeWidth = buttonWidth(cmdMode_, 1035,
                                    {GetResourceText("RES_250_CONNECT"), GetResourceText("RES_250_DISCONNECT")});
  const int managerWidth = buttonWidth(cmdMtrManager_, 1275, {cmdMtrManager_->text()});
  const int right = ToPixels(6255);
  const int gap = ToPixels(75);
  const int managerLeft = right - managerWidth;
  // With design widths the manager button starts at 6255 - 1275 = 4980, and the mode button at the
  // smaller of 3840 and 4980 - 75 - 1035 = 3870, so at 3840. If its captions need 1335, it moves
  // left to 3570.
  const int modeLeft = std::min(ToPixels(3840), managerLeft - gap - modeWidth);
  int optionsRight = 0;
  for (QRadioButton* option : optHardware_) optionsRight = std::max(optionsRight, option->x() + option->width());
  const int comboLeft = std::max(ToPixels(2280), optionsRight + ToPixels(105));
  // Options ending at 2175 put the chooser at 2280. It then gets 3840 - 75 - 2280 = 1485 twips, or
  // 1215 when the mode button starts at 3570, but never less than 900.
  const int comboWidth = std::max(ToPixels(900), modeLeft - gap - comboLeft);
  cboComPort_->setGeometry(comboLeft, ToPixels(75), comboWidth, ToPixels(300));
  cmdMode_->setGeometry(modeLeft, ToPixels(60), modeWidth, ToPixels(315));
  cmdMtrManager_->setGeometry(managerLeft, ToPixels(60), managerWidth, ToPixels(315));
  lblInfo_->setGeometry(modeLeft, ToPixels(480), right - modeLeft, ToPixels(195));
}

OrvikClient2::OrvikCardReadingStatus ctlSimpleCardReader::ConnectionStatus() const {
  return cardReader_->ConnectionStatus();
}

// Null without a client system, and also after the system was destroyed, because clientSystem_ is
// a QPointer. Callers must check the result.
OrvikClient2::clsConfigData* ctlSimpleCardReader::Settings() const {
  return clientSystem_ ? clientSystem_->ServiceConfigDataObject() : nullptr;
}

// The reader gets the system even when it is null. Without settings the present port and option
// stay as they are.
void ctlSimpleCardReader::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  clientSystem_ = clientSystem;
  cardReader_->setClientSystemObject(clientSystem);
  OrvikClient2::clsConfigData* settings = Settings();
  if (!settings) return;
  const int port = SimpleReaderStoredNumber(settings->Value(kSimpleCategory, kSimplePortItem, QStringLiteral("1")));
  const int hardware =
      SimpleReaderStoredNumber(settings->Value(kSimpleCategory, kSimpleHardwareItem, QStringLiteral("0")));
  selecting_ = true;
  try {
    cboComPort_->SetComPort(port, false);
  } catch (...) {
    // A stored port that does not fit leaves the chooser as it is.
  }
  // A stored index outside 0 to 2, such as 3, keeps the present option; it must not reach at(),
  // which requires a valid index.
  if (hardware >= 0 && hardware < optHardware_.size()) optHardware_.at(hardware)->setChecked(true);
  selecting_ = false;
}

void ctlSimpleCardReader::setBackColor(const QColor& color) {
  backColor_ = color;
  SetWidgetColor(this, QPalette::Window, color);
  for (QRadioButton* option : optHardware_) SetWidgetColor(option, QPalette::Window, color);
}

void ctlSimpleCardReader::SelectOption(int index) {
  // The former value is put back instead of false, because SetInputsEnabled calls this with the
  // flag already set and still needs it afterwards.
  const bool was = selecting_;
  selecting_ = true;
  optHardware_.at(index)->setChecked(true);
  selecting_ = was;
}

void ctlSimpleCardReader::setReaderType(int value) {
  // The value is used directly as an index into optHardware_, so the range must be checked before
  // SelectOption.
  if (value < osrtEmitReadingUnit || value > osrtSportIdent)
    throw Platform::RuntimeError(Platform::ErrorCode::InvalidArgument,
                                 QStringLiteral("No reader type %1").arg(value));
  SelectOption(value);
}

int ctlSimpleCardReader::ReaderType() const {
  for (int i = 0; i < optHardware_.size(); ++i)
    if (optHardware_.at(i)->isChecked()) return i;
  return osrtEmitReadingUnit;
}

int ctlSimpleCardReader::ComPort() const { return cboComPort_->ComPort(); }

void ctlSimpleCardReader::SetComPort(int NewValue, bool aForce) {
  const bool was = selecting_;
  selecting_ = true;
  // The flag is restored on the error path as well, and the bare throw passes the chooser's
  // exception on unchanged.
  try {
    cboComPort_->SetComPort(NewValue == 0 ? 1 : NewValue, aForce);
  } catch (...) {
    selecting_ = was;
    throw;
  }
  selecting_ = was;
}

bool ctlSimpleCardReader::IsValid(int aComPort) const { return cboComPort_->IsValid(aComPort); }

// The reader holds these settings and the control keeps no copy, so a change made through
// CardReaderObject shows here too.
bool ctlSimpleCardReader::NoBeep() const { return cardReader_->NoBeep(); }
void ctlSimpleCardReader::setNoBeep(bool value) { cardReader_->setNoBeep(value); }
bool ctlSimpleCardReader::CardNumberOnly() const { return cardReader_->CardNumberOnly(); }
void ctlSimpleCardReader::setCardNumberOnly(bool value) { cardReader_->setCardNumberOnly(value); }

// Works from the buttons alone: option 1, for example, sets oerutEmit with oehtMtr. For option 2
// the Emit hardware type is left untouched.
void ctlSimpleCardReader::Connect() {
  const int option = ReaderType();
  if (optHardware_.at(osrtSportIdent)->isChecked()) {
    cardReader_->setCardReaderType(OrvikClient2::oerutSI);
    cardReader_->setComPort(ComPort());
  } else {
    cardReader_->setCardReaderType(OrvikClient2::oerutEmit);
    cardReader_->setComPort(ComPort());
    cardReader_->setEmitHardwareType(option == osrtEmitReadingUnit ? OrvikClient2::oehtReadingUnit
                                                                   : OrvikClient2::oehtMtr);
  }
  // Comes after the reader's settings, because SetInputsEnabled selects the option from them; run
  // earlier, it would jump back to the type used before. It comes ahead of the reader's Connect so
  // that a failure reported during that call can release the inputs again.
  SetInputsEnabled(false);
  cmdMode_->setEnabled(false);
  cardReader_->Connect();
}

// The button stays disabled until OnReaderDisconnected enables it, which also keeps the fallback
// below from running.
void ctlSimpleCardReader::Disconnect() {
  cmdMode_->setEnabled(false);
  cardReader_->Disconnect();
  // A reader that had nothing to disconnect reports nothing: the control
  // must not be left without a working button.
  if (!cmdMode_->isEnabled() && cardReader_->ConnectionStatus() == OrvikClient2::ocrsDisconnect) {
    // The same end state as in OnReaderDisconnected, but the host gets no Disconnected signal.
    SetInputsEnabled(true);
    cmdMode_->setEnabled(true);
    cmdMode_->setText(GetResourceText("RES_250_CONNECT"));
    ShowState("RES_250_OFFLINE", QColor(255, 0, 0));
    cmdMtrManager_->hide();
  }
}

void ctlSimpleCardReader::OnModeClicked() {
  if (cardReader_->ConnectionStatus() != OrvikClient2::ocrsDisconnect) {
    Disconnect();
    return;
  }
  // The choice is kept for every simple reader of this user; a failure to
  // store it costs nothing.
  try {
    if (OrvikClient2::clsConfigData* settings = Settings()) {
      settings->setValue(kSimpleCategory, kSimplePortItem, QString::number(ComPort()));
      for (int i = 0; i < optHardware_.size(); ++i)
        if (optHardware_.at(i)->isChecked())
          settings->setValue(kSimpleCategory, kSimpleHardwareItem, QString::number(i));
    }
  } catch (...) {
  }
  // Stands outside the try block, so an error in connecting reaches the handler's guard and is not
  // swallowed with the storing errors.
  Connect();
}

void ctlSimpleCardReader::SetInputsEnabled(bool enabled) {
  const bool was = selecting_;
  selecting_ = true;
  cboComPort_->setEnabled(enabled);
  for (QRadioButton* option : optHardware_) option->setEnabled(enabled);
  if (cardReader_) {
    // SI is asked first because Connect sets no Emit hardware type for it; the value found there
    // may stem from an earlier Emit connection.
    if (cardReader_->CardReaderType() == OrvikClient2::oerutSI)
      SelectOption(osrtSportIdent);
    else if (cardReader_->EmitHardwareType() == OrvikClient2::oehtReadingUnit)
      SelectOption(osrtEmitReadingUnit);
    else
      SelectOption(osrtEmitMtr);
  }
  selecting_ = was;
}

void ctlSimpleCardReader::ShowState(const char* infoKey, const QColor& color) {
  lblInfo_->setText(GetResourceText(infoKey));
  SetWidgetColor(lblInfo_, QPalette::WindowText, color);
}

void ctlSimpleCardReader::OnReaderConnecting() {
  ShowState("RES_250_CONNECTING", QColor(128, 128, 128));
  // Paints at once instead of waiting for the event loop, so the text is seen even if the attempt
  // to connect blocks.
  lblInfo_->repaint();
  emit Connecting();
}

void ctlSimpleCardReader::OnReaderConnected() {
  cmdMode_->setEnabled(true);
  cmdMode_->setText(GetResourceText("RES_250_DISCONNECT"));
  ShowState("RES_250_ONLINE", QColor(0, 0, 255));
  // The only place that reads the flag. The port and hardware inputs stay locked while connected.
  cmdMtrManager_->setVisible(useMtrManagerButton_);
  emit Connected();
}

void ctlSimpleCardReader::OnReaderConnectFailed() {
  SetInputsEnabled(true);
  cmdMode_->setEnabled(true);
  cmdMode_->setText(GetResourceText("RES_250_CONNECT"));
  ShowState("RES_250_CONNECT_FAILED", QColor(255, 0, 0));
  cmdMtrManager_->hide();
  // Emitted last: a host may call Connect again from its slot, and the lines above would otherwise
  // undo the locking done by that call.
  emit ConnectFailed();
}

void ctlSimpleCardReader::OnReaderDisconnected() {
  SetInputsEnabled(true);
  cmdMode_->setEnabled(true);
  cmdMode_->setText(GetResourceText("RES_250_CONNECT"));
  ShowState("RES_250_OFFLINE", QColor(255, 0, 0));
  cmdMtrManager_->hide();
  emit Disconnected();
}

ORVIK_REGISTER_CONTROL(ctlSimpleCardReader)

}  // namespace OrvikClientCtrl2
