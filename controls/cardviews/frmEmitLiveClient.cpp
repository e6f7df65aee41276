/*
 * Builds a window with a menu bar above a client area that stacks one panel per slot under a row
 * of tabs, and keeps the tabs in step with the live service's connections. DataSet has to follow
 * construction: it ties the window to a client system, hands every panel its slot, styles the tabs
 * and shows the first slot. From then on clicks go to SelectTab and connection signals to
 * RestyleTabsByConnection. The two share no index of the chosen tab; the white caption colour that
 * SelectTab sets is what marks it.
 */
#include "controls/cardviews/frmEmitLiveClient.h"

#include <QMenu>
#include <QMenuBar>

#include "client/readers/clsEmitLiveService.h"
#include "client/services/clsServiceSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/cardviews/ctlEmitLiveClient.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/WindowMember.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

// Serves as object name, as the name for cascaded placing and as the prefix of the handler names
// given to RunEventHandler.
const QString kLiveClientRoutine = QStringLiteral("frmEmitLiveClient");
const QString kClearOnlineDataWindow = QStringLiteral("frmClearOnlineData");

// The selected tab's fill is used both at rest and under the mouse, so only the other tabs change
// shade when pointed at.
const QColor kSelectedTabFill(96, 96, 96);
const QColor kTabFill(192, 192, 192);
const QColor kTabFillOnMouse(160, 160, 160);
// The caption of a tab whose slot is not connected.
const QColor kIdleTabCaption(96, 96, 96);

// Twips.
constexpr int kTabLeft = 60;
// The step is 15 twips less than the width, so neighbouring tabs overlap by that much: tab 0 spans
// 60 to 1560 and tab 1 starts at 1545. The last tab ends at 60 + 4 * 1485 + 1500 = 7500, just
// inside the panels' right edge at 7515.
constexpr int kTabStep = 1485;
constexpr int kTabWidth = 1500;
// kTabLeft also serves as the tabs' top, so they end at 60 + 255 = 315 and reach 15 twips into the
// panels, which begin at 300.
constexpr int kTabHeight = 255;
constexpr int kPanelLeft = 60;
constexpr int kPanelTop = 300;
constexpr int kPanelWidth = 7455;
constexpr int kPanelHeight = 4695;

// A float button keeps separate fonts for rest and for mouse-over; both are changed so that the
// weight does not flip when the mouse enters the tab.
void SetCaptionBold(ctlFloatButton& tab, bool bold) {
  QFont font = tab.Font1();
  font.setBold(bold);
  tab.setFont1(font);
  QFont onMouse = tab.FontOnMouse1();
  onMouse.setBold(bold);
  tab.setFontOnMouse1(onMouse);
}

}  // namespace

frmEmitLiveClient::frmEmitLiveClient(QWidget* parent)
    : QWidget(parent, Qt::Window), menuBar_(new QMenuBar(this)), picClient_(new QWidget(this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(kLiveClientRoutine);
  setWindowTitle(GetResourceText("RES_ONLINE_CAPTION"));
  QMenu* mnuEdit = menuBar_->addMenu(GetResourceText("RES_MENU_EDIT"));
  mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
  mnuClearOnline_ = mnuEdit->addAction(GetResourceText("RES_MENU_CLEAR_ONLINE_DATA"));
  mnuClearOnline_->setObjectName(QStringLiteral("mnuClearOnline"));
  connect(mnuClearOnline_, &QAction::triggered, this, [this] {
    Common::RunEventHandler(kLiveClientRoutine + QStringLiteral(".mnuClearOnline_Click"),
                            [this] { OpenClearOnlineData(); });
  });

  picClient_->setObjectName(QStringLiteral("picClient"));
  for (int index = 0; index < kSlotCount; ++index) {
    auto* panel = new ctlEmitLiveClient(picClient_);
    panel->setObjectName(QStringLiteral("pnlMain%1").arg(index));
    panel->setGeometry(ToPixels(kPanelLeft), ToPixels(kPanelTop), ToPixels(kPanelWidth),
                       ToPixels(kPanelHeight));
    pnlMain_[index] = panel;
  }
  // The tabs do not exist yet at this point, so this call cannot reach them; they get their font
  // from ApplyCommonCaptionFont below.
  Common::basCommonFunction::ApplyFontToControls(this);
  // The tabs come after the panels so that they lie over the panels' edge.
  for (int index = 0; index < kSlotCount; ++index) {
    auto* tab = new ctlFloatButton(picClient_);
    tab->setObjectName(QStringLiteral("cmdPanel%1").arg(index));
    tab->setStyle(ctlFloatButton::fbsRectangleButton);
    tab->setCaption1(QString::number(index + 1));
    tab->ApplyCommonCaptionFont();
    tab->setGeometry(ToPixels(kTabLeft + kTabStep * index), ToPixels(kTabLeft),
                     ToPixels(kTabWidth), ToPixels(kTabHeight));
    // The index is captured by value, because the loop variable is gone by the time a click
    // arrives.
    connect(tab, &ctlFloatButton::Click, this, [this, index] {
      Common::RunEventHandler(kLiveClientRoutine + QStringLiteral(".cmdPanel_Click"),
                              [this, index] { SelectTab(index); });
    });
    cmdPanel_[index] = tab;
  }
  const int menuHeight = menuBar_->sizeHint().height();
  menuBar_->setGeometry(0, 0, ToPixels(kPanelLeft * 2 + kPanelWidth), menuHeight);
  picClient_->setGeometry(0, menuHeight, ToPixels(kPanelLeft * 2 + kPanelWidth),
                          ToPixels(kPanelTop + kPanelHeight + kPanelLeft));
  setFixedSize(picClient_->width(), menuHeight + picClient_->height());
  OpenWindowList::PlaceCascaded(this, kLiveClientRoutine);
}

// May be called again with another client system: the old connections are dropped first, or this
// window would go on answering signals from the former one. A null client system leaves no
// service, so every slot then counts as not connected.
void frmEmitLiveClient::DataSet(OrvikClient2::clsClientSystem* clientSystem) {
  if (clientSystem_) disconnect(clientSystem_, nullptr, this, nullptr);
  if (emitLiveService_) disconnect(emitLiveService_, nullptr, this, nullptr);
  clientSystem_ = clientSystem;
  OrvikClient2::clsServiceSystem* services =
      clientSystem != nullptr ? clientSystem->ServiceSystemObject() : nullptr;
  emitLiveService_ = services != nullptr ? services->EmitLiveServiceObject() : nullptr;
  if (clientSystem_) {
    connect(clientSystem_, &OrvikClient2::clsClientSystem::Terminating, this, [this] {
      Common::RunEventHandler(kLiveClientRoutine + QStringLiteral(".mClientSystem_Terminating"),
                              [this] { close(); });
    });
  }
  if (emitLiveService_) {
    // The handler ignores which slot changed and restyles all the tabs, so one lambda can serve
    // both signals.
    const auto restyle = [this] {
      Common::RunEventHandler(kLiveClientRoutine + QStringLiteral(".mEmitLiveService_Connection"),
                              [this] { RestyleTabsByConnection(); });
    };
    connect(emitLiveService_, &OrvikClient2::clsEmitLiveService::Connected, this, restyle);
    connect(emitLiveService_, &OrvikClient2::clsEmitLiveService::Disconnected, this, restyle);
  }
  // A panel takes its client system only once it knows its slot.
  for (int index = 0; index < kSlotCount; ++index) {
    pnlMain_[index]->setSocketIndex(index);
    pnlMain_[index]->setClientSystemObject(clientSystem);
  }
  // Both calls are needed: the first alone sets the captions' weight, the second alone sets fills,
  // panel visibility and the white caption that marks the selection.
  RestyleTabsByConnection();
  SelectTab(0);
}

bool frmEmitLiveClient::IsSlotConnected(int index) const {
  return emitLiveService_ != nullptr &&
         emitLiveService_->ConnectionStatus(index) == OrvikClient2::oelsConnect;
}

// Reads the selection back from the caption colour. White must therefore stay reserved for the
// selected tab; giving it to another one would make RestyleTabsByConnection treat that tab as
// selected too.
bool frmEmitLiveClient::IsTabSelected(int index) const {
  return cmdPanel_[index]->ForeColor1() == QColor(Qt::white);
}

void frmEmitLiveClient::RestyleTabsByConnection() {
  for (int index = 0; index < kSlotCount; ++index) {
    ctlFloatButton& tab = *cmdPanel_[index];
    const bool connected = IsSlotConnected(index);
    SetCaptionBold(tab, connected);
    // The selected tab keeps its white caption whatever its connection; recolouring it would lose
    // the record of the selection. Its weight still follows the connection.
    if (!IsTabSelected(index)) tab.setForeColor1(connected ? QColor(Qt::black) : kIdleTabCaption);
    tab.ReDraw();
  }
}

void frmEmitLiveClient::SelectTab(int index) {
  for (int i = 0; i < kSlotCount; ++i) {
    ctlFloatButton& tab = *cmdPanel_[i];
    const bool selected = i == index;
    pnlMain_[i]->setVisible(selected);
    tab.setFillColor(selected ? kSelectedTabFill : kTabFill);
    tab.setFillColorOnMouse(selected ? kSelectedTabFill : kTabFillOnMouse);
    tab.setBorderColor(Qt::black);
    tab.setBorderColorOnMouse(Qt::black);
    if (selected) {
      tab.setForeColor1(Qt::white);
      tab.setForeColorOnMouse1(Qt::white);
      // Neighbouring tabs overlap, so the selected one is lifted to show its whole border.
      tab.raise();
    } else {
      // A tab that loses the selection takes its colour from the present connection state, since
      // RestyleTabsByConnection left it alone while it was selected.
      tab.setForeColor1(IsSlotConnected(i) ? QColor(Qt::black) : kIdleTabCaption);
      tab.setForeColorOnMouse1(Qt::black);
    }
    tab.ReDraw();
  }
}

// The dialog lies in a folder above this one; it is made by its name.
void frmEmitLiveClient::OpenClearOnlineData() {
  QWidget* window = OpenWindowList::Create(kClearOnlineDataWindow);
  // Until ShowFormModeless is reached nothing else here disposes of the new window, so a failing
  // DataSet call must delete it before the error goes on to the menu action's handler.
  try {
    WindowMember::Call(window, kClearOnlineDataWindow, QStringLiteral("DataSet"),
                       {QVariant::fromValue(clientSystem_.data())});
  } catch (...) {
    delete window;
    throw;
  }
  Common::basCommonFunction::ShowFormModeless(this, window);
}

ORVIK_REGISTER_CONTROL(frmEmitLiveClient)

}  // namespace OrvikClientCtrl2
