/*
 * Runs the controller window, in which an operator picks a screen and edits its mode. Init makes
 * the client system and wires its signals to the menu and the panel, and the network tree's
 * Refresh signal rebuilds the list. A selected row is turned into a node address through
 * nodeAddresses_, which runs parallel to the rows of cboScreen, and passed to the mode editor. The
 * client system lives from Init to closeEvent.
 */
#include "common/ContentWidth.h"
#include "screen/frmScreenControl.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QMenuBar>
#include <QVBoxLayout>

#include "client/network/clsNetworkSystem.h"
#include "client/network/clsNetworkTreeData.h"
#include "client/network/clsNetworkTreeItem.h"
#include "client/system/clsClientSystem.h"
#include "client/system/clsCommandLine.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "controls/netviews/ctlNetworkLabel.h"
#include "screen/basScreenConst.h"
#include "screen/clsScreenControlReply.h"
#include "screen/ctlScreenMode.h"

namespace OrvikScreen2 {

namespace {
using Common::basCommonFunction::GetResourceText;
}

frmScreenControl::frmScreenControl(const QStringList& arguments, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint),
      picMain(new QWidget(this)),
      cboScreen(new QComboBox(picMain)),
      pnlMode(new ctlScreenMode(picMain)),
      lblNetwork(new OrvikClientCtrl2::ctlNetworkLabel(this)),
      arguments_(arguments) {
  setWindowTitle(GetResourceText("RES_WINDOW_TITLE_SCREEN_CONTROL") + QStringLiteral(" - Orvik 2"));
  Common::basCommonFunction::ApplyControlFont(this, 1, false, false);
  QMenu* mnuNetwork = menuBar()->addMenu(GetResourceText("RES_MENU_NETWORK"));
  mnuNetworkConnect = mnuNetwork->addAction(GetResourceText("RES_MENU_CONNECT"));
  mnuNetworkDisconnect = mnuNetwork->addAction(GetResourceText("RES_MENU_DISCONNECT"));

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addWidget(picMain);
  // The label keeps its own size; the layout takes it as fixed.
  lblNetwork->setFixedSize(lblNetwork->size());
  layout->addWidget(lblNetwork, 0, Qt::AlignLeft);
  auto* panel = new QVBoxLayout(picMain);
  panel->setContentsMargins(0, 0, 0, 0);
  panel->setSpacing(6);
  panel->addWidget(cboScreen, 0, Qt::AlignLeft);
  panel->addWidget(pnlMode);
  cboScreen->setEditable(false);
  cboScreen->setMinimumWidth(240);
  setCentralWidget(central);
  // Fixed: the panel is as tall whether shown or not.
  picMain->setFixedSize(pnlMode->width(), pnlMode->height() + cboScreen->sizeHint().height() +
                                              panel->spacing());
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // This signal reports only the user's own choice, so code that sets the row has to call
  // ChooseScreen itself, as RefreshScreenList does.
  connect(cboScreen, &QComboBox::activated, this, &frmScreenControl::ChooseScreen);
  connect(mnuNetworkConnect, &QAction::triggered, this, [this] {
    if (clientSystem_ != nullptr) clientSystem_->Connect(QString());
  });
  connect(mnuNetworkDisconnect, &QAction::triggered, this, [this] {
    if (clientSystem_ != nullptr) clientSystem_->Disconnect();
  });
}

frmScreenControl::~frmScreenControl() = default;

// The signals are connected before the client system's own Init, so that none raised during it is
// missed. The network objects are used only after it, and the reply object gets its client system
// before the editor gets the reply object.
void frmScreenControl::Init(const QString&) {
  if (clientSystem_ != nullptr) return;
  clientSystem_ = new OrvikClient2::clsClientSystem(this);
  connect(clientSystem_, &OrvikClient2::clsClientSystem::Initialized, this,
          &frmScreenControl::OnInitialized);
  // Connect stays disabled from the start of an attempt until it fails or the link ends, so the
  // menu cannot start a second attempt meanwhile.
  connect(clientSystem_, &OrvikClient2::clsClientSystem::Connecting, this,
          [this] { mnuNetworkConnect->setEnabled(false); });
  connect(clientSystem_, &OrvikClient2::clsClientSystem::Connected, this, [this] {
    mnuNetworkDisconnect->setEnabled(true);
    picMain->show();
  });
  connect(clientSystem_, &OrvikClient2::clsClientSystem::ConnectFailed, this,
          [this] { mnuNetworkConnect->setEnabled(true); });
  connect(clientSystem_, &OrvikClient2::clsClientSystem::Disconnected, this,
          &frmScreenControl::ShowDisconnected);
  // A controller neither opens a data folder nor serves other nodes.
  clientSystem_->Init(this, QStringLiteral("ScreenControl"), true, false, false, false, false, false,
                      false, false);
  lblNetwork->setClientSystemObject(clientSystem_);
  connect(clientSystem_->NetworkSystemObject()->NetworkTreeDataObject(),
          &OrvikClient2::clsNetworkTreeData::Refresh, this, &frmScreenControl::RefreshScreenList);
  controlReply_ = new clsScreenControlReply(this);
  controlReply_->setClientSystemObject(clientSystem_);
  pnlMode->setClientSystemObject(clientSystem_);
  pnlMode->setConrtolReplyObject(controlReply_);
  ShowDisconnected();
}

// The arguments choose the first connection: a host given for automatic connection is used at
// once, otherwise Connect runs without a host unless the connect dialog is turned off. In that
// last case the window waits for the operator to use the menu.
void frmScreenControl::OnInitialized() {
  commandLineReader_ = new OrvikClient2::clsCommandLine(this);
  commandLineReader_->DataSet(clientSystem_->NetworkSystemObject(), arguments_);
  if (commandLineReader_->AutoConnect())
    clientSystem_->Connect(commandLineReader_->AutoConnectHost(), false);
  else if (!commandLineReader_->NoConnectDialog())
    clientSystem_->Connect(QString(), false);
}

void frmScreenControl::ShowDisconnected() {
  mnuNetworkConnect->setEnabled(true);
  mnuNetworkDisconnect->setEnabled(false);
  picMain->hide();
}

// Rebuilds the rows and the addresses together, since the row number is the only link between
// them. Without a connection the old list stays.
void frmScreenControl::RefreshScreenList() {
  if (clientSystem_ == nullptr ||
      clientSystem_->NetworkStatus() != OrvikClient2::OrvikNetworkStatus::onsConnect)
    return;
  nodeAddresses_.clear();
  const QSignalBlocker quiet(cboScreen);
  const Common::ContentWidth::GrowthHold fitOnce(cboScreen);
  cboScreen->clear();
  int chosenRow = -1;
  for (const auto& item : clientSystem_->NetworkSystemObject()->NetworkTreeDataObject()->RepliableTreeItemSet(
           basScreenConst::kScreenReplyFunction)) {
    cboScreen->addItem(item->ComputerName);
    if (item->NodeAddress == chosenNodeAddress_) chosenRow = cboScreen->count() - 1;
    nodeAddresses_ << item->NodeAddress;
  }
  // The first row is taken only when no screen was chosen before. If the chosen screen has left
  // the network, no row is selected but its address is kept: with B chosen from A, B and C, a list
  // of A and C shows no selection, and B is selected again once it returns.
  if (chosenRow < 0 && chosenNodeAddress_.isEmpty() && cboScreen->count() > 0) chosenRow = 0;
  cboScreen->setCurrentIndex(chosenRow);
  // A row selected here counts as a choice: the editor asks that screen again.
  ChooseScreen();
}

void frmScreenControl::ChooseScreen() {
  const int row = cboScreen->currentIndex();
  // With no row selected, the editor keeps its earlier target.
  if (row < 0 || row >= nodeAddresses_.size()) return;
  chosenNodeAddress_ = nodeAddresses_[row];
  pnlMode->setTargetNodeAddress(chosenNodeAddress_);
}

// Closing is refused until the client system is initialized. After that it has to prepare for its
// end before it is deleted, and the pointer is cleared for the handlers that test it.
void frmScreenControl::closeEvent(QCloseEvent* event) {
  if (clientSystem_ == nullptr || !clientSystem_->IsInitialized()) {
    event->ignore();
    return;
  }
  clientSystem_->PrepareTerminate();
  delete clientSystem_;
  clientSystem_ = nullptr;
  event->accept();
}

}  // namespace OrvikScreen2
