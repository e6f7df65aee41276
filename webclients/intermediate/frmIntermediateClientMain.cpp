/*
 * Owns the one client system that the four panels and the network label share, and ties its
 * connection events to the Network menu. Init creates it, connects the handlers and hands it to
 * the panels; its Initialized signal then leads to OnInitialized, which connects as the command
 * line asks. Closing or destroying the window ends in Terminate, which shuts the client system
 * down once.
 */
#include "webclients/intermediate/frmIntermediateClientMain.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>

#include "client/system/clsClientSystem.h"
#include "client/system/clsCommandLine.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/netviews/ctlNetworkLabel.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/WidgetColors.h"
#include "webclients/intermediate/ctlIntermediateClient.h"

namespace OrvikIntermediateClient2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;
using OrvikClientCtrl2::Placed;

const QString kMainRoutine = QStringLiteral("frmIntermediateClientMain");

}  // namespace

frmIntermediateClientMain::frmIntermediateClientMain(const QStringList& arguments, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      arguments_(arguments) {
  setWindowTitle(GetResourceText("RES_WINDOW_TITLE_INTERMEDIATE") + QStringLiteral(" - Orvik 2"));
  QMenu* network = menuBar()->addMenu(GetResourceText("RES_MENU_NETWORK"));
  mnuNetworkConnect_ = network->addAction(GetResourceText("RES_MENU_CONNECT"));
  mnuNetworkDisconnect_ = network->addAction(GetResourceText("RES_MENU_DISCONNECT"));
  auto* client = new QWidget(this);
  setCentralWidget(client);
  // The flow measures what grows in the panel against its design height.
  client->resize(ToPixels(11130), ToPixels(8910));
  // Fills the panels row by row: index 3 lands at 60 + 5535 = 5595 across and 60 + 4215 = 4275
  // down. The lower row thus ends at 4275 + 4155 = 8430, just above the band at 8490.
  for (int index = 0; index < kPanelCount; ++index)
    pnlIntermediate_ << Placed(new ctlIntermediateClient(client), 60 + (index % 2) * 5535,
                               60 + (index / 2) * 4215, 5475, 4155);
  auto* band = Placed(new QWidget(client), 0, 8490, 11130, 420);
  band->setAutoFillBackground(true);
  OrvikClientCtrl2::SetWidgetColor(band, QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
  lblNetwork_ = Placed(new OrvikClientCtrl2::ctlNetworkLabel(band), 60, 60, 4000, 300);
  Common::basCommonFunction::ApplyControlFont(this, 1, false, false);
  // The menu bar as tall as its font makes it, so the panel keeps its whole
  // design height below it; the flow grows the window from there.
  setFixedSize(client->width(), client->height() + menuBar()->sizeHint().height());

  // The menu exists before Init and after Terminate, when there is no client system, so both
  // actions check for one.
  connect(mnuNetworkConnect_, &QAction::triggered, this, [this] {
    Common::RunEventHandler(kMainRoutine, [this] {
      if (clientSystem_) clientSystem_->Connect();
    });
  });
  connect(mnuNetworkDisconnect_, &QAction::triggered, this, [this] {
    Common::RunEventHandler(kMainRoutine, [this] {
      if (clientSystem_) clientSystem_->Disconnect();
    });
  });
}

// Terminates while the panels still exist, since child widgets are deleted only later, by the base
// class.
frmIntermediateClientMain::~frmIntermediateClientMain() {
  Terminate();
}

void frmIntermediateClientMain::Init() {
  clientSystem_ = std::make_unique<OrvikClient2::clsClientSystem>();
  OrvikClient2::clsClientSystem* system = clientSystem_.get();
  connect(system, &OrvikClient2::clsClientSystem::Initialized, this,
          [this] { Common::RunEventHandler(kMainRoutine, [this] { OnInitialized(); }); });
  // Connect stays disabled from here until the attempt fails or the connection ends, so the menu
  // cannot start a second one meanwhile.
  connect(system, &OrvikClient2::clsClientSystem::Connecting, this,
          [this] { mnuNetworkConnect_->setEnabled(false); });
  connect(system, &OrvikClient2::clsClientSystem::Connected, this,
          [this] { mnuNetworkDisconnect_->setEnabled(true); });
  connect(system, &OrvikClient2::clsClientSystem::ConnectFailed, this,
          [this] { mnuNetworkConnect_->setEnabled(true); });
  connect(system, &OrvikClient2::clsClientSystem::Disconnected, this,
          &frmIntermediateClientMain::ShowDisconnected);
  // Sets the menu's starting state: Connect enabled, Disconnect disabled.
  ShowDisconnected();
  // Initialized starts the connection; it is made after the panels took the
  // client system, so they hear its Connected.
  system->Init(this, QStringLiteral("IntermediateClient"), true, false, false, false, false, false,
               false, false);
  lblNetwork_->setClientSystemObject(system);
  for (int index = 0; index < kPanelCount; ++index) {
    pnlIntermediate_[index]->setClientSystemObject(system);
    // The index gives each panel its own default point code and marks its log entries, so it must
    // be set before the panel connects or starts.
    pnlIntermediate_[index]->setControlIndex(index);
  }
}

void frmIntermediateClientMain::OnInitialized() {
  // commandLine_ is kept after the first run, so a repeated Initialized neither reads the
  // arguments nor connects again.
  if (!clientSystem_ || commandLine_) return;
  commandLine_ = std::make_unique<OrvikClient2::clsCommandLine>();
  commandLine_->DataSet(clientSystem_->NetworkSystemObject(), arguments_);
  // An automatic connection takes priority over the option that skips the dialog. With only that
  // option set, nothing connects until the user picks Connect in the menu.
  if (commandLine_->AutoConnect())
    clientSystem_->Connect(commandLine_->AutoConnectHost());
  else if (!commandLine_->NoConnectDialog())
    clientSystem_->Connect(QString());
}

void frmIntermediateClientMain::ShowDisconnected() {
  mnuNetworkConnect_->setEnabled(true);
  mnuNetworkDisconnect_->setEnabled(false);
}

void frmIntermediateClientMain::closeEvent(QCloseEvent* event) {
  Terminate();
  event->accept();
}

// Runs from closeEvent and again from the destructor; the reset makes the second call return at
// once. PrepareTerminate has to come before the reset, while the object still exists.
void frmIntermediateClientMain::Terminate() {
  if (!clientSystem_) return;
  clientSystem_->PrepareTerminate();
  clientSystem_.reset();
}

}  // namespace OrvikIntermediateClient2
