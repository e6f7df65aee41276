/*
 * Lets the operator choose the serial port of one result board and connect or disconnect it.
 * DataSet ties the widget to the LED board service and a board number; from then on port and
 * connection state are read from the service in RefreshStatus, never remembered here. A click goes
 * to the service, and the service's signals come back through OnBoardEvent, which redraws when
 * they carry this widget's board number. Without a service, clicks do nothing and a refresh
 * changes no text.
 */
#include "controls/setup/ctlLedBoardManager.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "client/services/OrvikLedBoardStatus.h"
#include "client/services/clsLedBoardService.h"
#include "client/services/clsServiceSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/WidgetColors.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

// One row says how the widget looks in one connection state. RefreshStatus uses the state's number
// as the row index, so the rows must stay in the order of the state's values.
struct LedBoardStateLook {
  const char* buttonKey;
  const char* statusKey;
  // Written as 0xRRGGBB without alpha: QColor built from a QRgb ignores the alpha bits, so
  // 0xFF0000 shows as opaque red.
  QRgb color;
  bool portsEnabled;
};

// By OrvikLedBoardStatus.
constexpr LedBoardStateLook kLedBoardStates[] = {
    {"RES_BUTTON_CONNECT", "RES_MESSAGE_DISCONNECTED", 0xFF0000, true},
    {"RES_BUTTON_DISCONNECT", "RES_MESSAGE_CONNECTING", 0x808080, false},
    {"RES_BUTTON_DISCONNECT", "RES_MESSAGE_CONNECTED", 0x0000FF, false},
};

// Twips: the size the design gives the control, and the gap between its parts.
constexpr int kLedBoardWidth = 6705;
constexpr int kLedBoardHeight = 435;
constexpr int kLedBoardGap = 90;

}  // namespace

ctlLedBoardManager::ctlLedBoardManager(QWidget* parent)
    : QWidget(parent),
      lblInfo_(new QLabel(this)),
      cboComm_(new QComboBox(this)),
      cmdMode_(new QPushButton(GetResourceText("RES_BUTTON_CONNECT"), this)),
      lblStatus_(new QLabel(this)) {
  lblInfo_->setObjectName(QStringLiteral("lblInfo"));
  cboComm_->setObjectName(QStringLiteral("cboComm"));
  cmdMode_->setObjectName(QStringLiteral("cmdMode"));
  lblStatus_->setObjectName(QStringLiteral("lblStatus"));
  // The font is set before anything is measured, since the widths taken from fontMetrics below
  // hold only for the font the parts will show.
  Common::basCommonFunction::ApplyFontToControls(this);
  lblInfo_->setText(QStringLiteral("Board No.1"));
  // The widest status text sets the room the status keeps.
  int statusWidth = 0;
  // The fourth text belongs to no row of kLedBoardStates; OnBoardEvent writes it after a failed
  // attempt, so its width has to be counted as well.
  for (const char* key : {"RES_MESSAGE_DISCONNECTED", "RES_MESSAGE_CONNECTING",
                          "RES_MESSAGE_CONNECTED", "RES_MESSAGE_COULD_NOT_CONNECT"})
    statusWidth =
        std::max(statusWidth, lblStatus_->fontMetrics().horizontalAdvance(GetResourceText(key)));
  int buttonWidth = 0;
  for (const char* key : {"RES_BUTTON_CONNECT", "RES_BUTTON_DISCONNECT"})
    buttonWidth =
        std::max(buttonWidth, cmdMode_->fontMetrics().horizontalAdvance(GetResourceText(key)));

  const int gap = ToPixels(kLedBoardGap);
  PlaceFitted(lblInfo_, 0, 90, 1300, 255);
  Placed(cboComm_, 0, 45, 1200, 330);
  // QRect::right() is left + width - 1, so the + 1 gives the first free pixel: a label 80 pixels
  // wide at 0 has right() 79, and the list starts at 80 + gap. The button and the status are
  // chained the same way, so each must be placed after its left neighbour has its final size.
  cboComm_->move(lblInfo_->geometry().right() + 1 + gap, cboComm_->y());
  Placed(cmdMode_, 0, 30, 1500, 375);
  // The button takes the larger of its design width and the longest caption with a gap on either
  // side, so switching between the two captions never moves the status text.
  cmdMode_->setGeometry(cboComm_->geometry().right() + 1 + gap, cmdMode_->y(),
                        std::max(cmdMode_->width(), buttonWidth + 2 * gap), cmdMode_->height());
  Placed(lblStatus_, 0, 90, 2400, 255);
  lblStatus_->setGeometry(cmdMode_->geometry().right() + 1 + gap, lblStatus_->y(),
                          std::max(lblStatus_->width(), statusWidth + gap), lblStatus_->height());
  // Resizing the host never changes the control's size.
  setFixedSize(std::max(ToPixels(kLedBoardWidth), lblStatus_->geometry().right() + 1),
               ToPixels(kLedBoardHeight));
  connect(cmdMode_, &QPushButton::clicked, this, &ctlLedBoardManager::OnModeClicked);
}

void ctlLedBoardManager::DataSet(OrvikClient2::clsClientSystem* ClientSystemObject,
                                 int BoardIndex) {
  // A repeated DataSet would otherwise leave the former service's signals connected, and with the
  // same service each event would be handled twice.
  if (mService) mService->disconnect(this);
  mClientSystem = ClientSystemObject;
  mService = mClientSystem && mClientSystem->ServiceSystemObject()
                 ? mClientSystem->ServiceSystemObject()->LedBoardService()
                 : nullptr;
  mBoardIndex = BoardIndex;
  if (mService) {
    using OrvikClient2::clsLedBoardService;
    // The service reports for all its boards and passes the board number along; OnBoardEvent does
    // the sorting out. Only ConnectFailed sets the last argument.
    connect(mService, &clsLedBoardService::Connecting, this, [this](qint32 index) {
      OnBoardEvent(index, QStringLiteral("mService_Connecting"), false);
    });
    connect(mService, &clsLedBoardService::Connected, this, [this](qint32 index) {
      OnBoardEvent(index, QStringLiteral("mService_Connected"), false);
    });
    connect(mService, &clsLedBoardService::Disconnected, this, [this](qint32 index) {
      OnBoardEvent(index, QStringLiteral("mService_Disconnected"), false);
    });
    connect(mService, &clsLedBoardService::ConnectFailed, this, [this](qint32 index) {
      OnBoardEvent(index, QStringLiteral("mService_ConnectFailed"), true);
    });
  }
  lblInfo_->setText(QStringLiteral("Board No.") + QString::number(mBoardIndex));
  Common::ContentWidth::Refit(lblInfo_);
  // The list is rebuilt so that a second DataSet does not append the ports again. Row n holds port
  // n + 1 (COM3 is row 2), which RefreshStatus and OnModeClicked both rely on.
  cboComm_->clear();
  for (int port = 1; port <= kPortCount; ++port)
    cboComm_->addItem(QStringLiteral("COM") + QString::number(port));
  RefreshStatus();
}

void ctlLedBoardManager::RefreshStatus() {
  if (mService) {
    cboComm_->setCurrentIndex(mService->ComPort(mBoardIndex) - 1);
    const int status = mService->ConnectionStatus(mBoardIndex);
    // A state outside the table leaves list, button and text as they were instead of reading past
    // the last row.
    if (status >= 0 && status < static_cast<int>(std::size(kLedBoardStates))) {
      const LedBoardStateLook& look = kLedBoardStates[status];
      cboComm_->setEnabled(look.portsEnabled);
      cmdMode_->setEnabled(true);
      cmdMode_->setText(GetResourceText(look.buttonKey));
      lblStatus_->setText(GetResourceText(look.statusKey));
      SetWidgetColor(lblStatus_, QPalette::WindowText, QColor(look.color));
    }
  }
  lblStatus_->repaint();
}

// The service is asked for the state at the moment of the click, not the button's caption. The
// port is handed over before Connect, since Connect itself is given only the board number.
void ctlLedBoardManager::OnModeClicked() {
  Common::RunEventHandler(QStringLiteral("ctlLedBoardManager.cmdMode_Click"), [this] {
    if (!mService) return;
    if (mService->ConnectionStatus(mBoardIndex) == OrvikClient2::olbsConnect) {
      mService->Disconnect(mBoardIndex);
      return;
    }
    mService->setComPort(mBoardIndex, cboComm_->currentIndex() + 1);
    mService->Connect(mBoardIndex);
  });
}

void ctlLedBoardManager::OnBoardEvent(int boardIndex, const QString& routine, bool failed) {
  if (boardIndex != mBoardIndex) return;
  Common::RunEventHandler(QStringLiteral("ctlLedBoardManager.") + routine, [this, failed] {
    // The refresh comes first because it writes the text of the service's current state; the
    // failure text then replaces it and stays until the next refresh. In the other order it would
    // be overwritten at once.
    RefreshStatus();
    if (!failed) return;
    lblStatus_->setText(GetResourceText("RES_MESSAGE_COULD_NOT_CONNECT"));
    lblStatus_->repaint();
  });
}

ORVIK_REGISTER_CONTROL(ctlLedBoardManager)

}  // namespace OrvikClientCtrl2
