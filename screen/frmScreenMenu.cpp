/*
 * Runs the start window of a screen: Init makes the client system and the screen node, and the
 * client system's signals then switch the buttons and the reconnect timer. A successful connection
 * stores the peer's address in remoteComputer_, which the timer uses after the link is lost. The
 * screen window and the mode dialogs all work on the same client system and node. Because the
 * screen window has no parent, this window closes it in closeEvent, or deletes it in the
 * destructor.
 */
#include "screen/frmScreenMenu.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "client/network/HostExpression.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/system/clsClientSystem.h"
#include "client/system/clsCommandLine.h"
#include "common/WindowPlace.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/ctlDialog.h"
#include "screen/basScreen.h"
#include "screen/clsScreenReply.h"
#include "screen/frmFullScreen.h"
#include "screen/frmScreen.h"
#include "screen/frmScreenMode.h"

namespace OrvikScreen2 {

namespace {
using Common::basCommonFunction::GetResourceText;

// The computer this node is linked to, as a later connection reaches it: the
// link's peer address (the computer name the peer reports need not resolve
// here), followed by ":" and the port when it is not the default one.
QString RemoteAddress(const OrvikClient2::clsNetworkData& link) {
  // A peer named PC1:5000 yields its link address with port 5000; without a colon in the name the
  // address stands alone. The prefix of seven characters marks an IPv4 address mapped into IPv6
  // and is cut off. If the link gives no address, the name up to its first colon is used instead.
  const QString name = link.RemoteComputerName();
  QString address = link.RemoteIP();
  if (address.startsWith(QLatin1String("::ffff:"))) address = address.mid(7);
  if (address.isEmpty()) address = name.section(u':', 0, 0);
  const QString port = name.section(u':', -1);
  return !name.contains(u':') ? address
                              : OrvikClient2::HostExpression::WithPort(address, port.toInt());
}
}  // namespace

frmScreenMenu::frmScreenMenu(const QStringList& arguments, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint),
      cmdConnect(new QPushButton(GetResourceText("RES_CLIENT_CONNECT"), this)),
      cmdPersonal(new QPushButton(GetResourceText("RES_SCREEN_CHANGE_PERSONAL"), this)),
      cmdControl(new QPushButton(GetResourceText("RES_CAPTION_SET_SCREEN_MODE"), this)),
      cmdStart(new QPushButton(GetResourceText("RES_SCREEN_START"), this)),
      chkFullScreen(new QCheckBox(GetResourceText("RES_CAPTION_FULL_SCREEN"), this)),
      cmdEnd(new QPushButton(GetResourceText("RES_SCREEN_END"), this)),
      lblMode(new QLabel(this)),
      arguments_(arguments) {
  setWindowTitle(GetResourceText("RES_BIG_SCREEN"));
  Common::basCommonFunction::ApplyControlFont(this, 1, false, false);
  auto* layout = new QGridLayout(this);
  layout->addWidget(cmdConnect, 0, 0);
  layout->addWidget(cmdPersonal, 0, 1);
  layout->addWidget(cmdControl, 1, 1);
  layout->addWidget(chkFullScreen, 2, 0);
  layout->addWidget(cmdStart, 2, 1);
  lblMode->setWordWrap(true);
  lblMode->setMinimumWidth(360);
  // Room for three lines keeps the window, which takes its size from the layout, from changing
  // with shorter descriptions.
  lblMode->setMinimumHeight(lblMode->fontMetrics().height() * 3);
  lblMode->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  layout->addWidget(lblMode, 3, 0, 1, 2);
  layout->addWidget(cmdEnd, 4, 1);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  cmdPersonal->setEnabled(false);
  cmdControl->setEnabled(false);
  cmdStart->setEnabled(false);

  // The cast gives null if the factory's object is not a ctlDialog, so the later uses test
  // objDialog_ first.
  objDialog_ = qobject_cast<OrvikClientCtrl2::ctlDialog*>(OrvikClientCtrl2::ControlFactory::Create(
      OrvikClientCtrl2::ControlFactory::ProgramName(QStringLiteral("ctlDialog")), this));
  if (objDialog_ != nullptr) objDialog_->hide();

  timConnect_.setInterval(kReconnectIntervalMs);
  connect(&timConnect_, &Platform::Timer::timeout, this, &frmScreenMenu::OnReconnectTick);
  connect(cmdConnect, &QPushButton::clicked, this, [this] {
    if (clientSystem_ != nullptr) clientSystem_->Connect(QString());
  });
  connect(cmdPersonal, &QPushButton::clicked, this, &frmScreenMenu::ShowPersonalWindow);
  connect(cmdControl, &QPushButton::clicked, this, &frmScreenMenu::ShowScreenModeDialog);
  connect(cmdStart, &QPushButton::clicked, this, &frmScreenMenu::StartScreenWindow);
  connect(cmdEnd, &QPushButton::clicked, this, &QWidget::close);
}

// The QPointer is already null if the screen window was closed and deleted before.
frmScreenMenu::~frmScreenMenu() {
  if (screenWindow_ != nullptr) delete screenWindow_.data();
}

// The signals are connected before the client system's own Init, so that none raised during it is
// missed. A second call returns at once and keeps the existing client system and node.
void frmScreenMenu::Init() {
  if (clientSystem_ != nullptr) return;
  clientSystem_ = new OrvikClient2::clsClientSystem(this);
  connect(clientSystem_, &OrvikClient2::clsClientSystem::Initialized, this,
          &frmScreenMenu::OnInitialized);
  // The timer rests while an attempt runs and starts anew when it fails, so the next attempt comes
  // a full interval after the failure.
  connect(clientSystem_, &OrvikClient2::clsClientSystem::Connecting, this, [this] {
    cmdConnect->setEnabled(false);
    timConnect_.stop();
  });
  connect(clientSystem_, &OrvikClient2::clsClientSystem::Connected, this, &frmScreenMenu::OnConnected);
  connect(clientSystem_, &OrvikClient2::clsClientSystem::ConnectFailed, this, [this] {
    cmdConnect->setEnabled(true);
    timConnect_.start();
  });
  // A screen window already open stays open when the link is lost; only starting one is blocked.
  connect(clientSystem_, &OrvikClient2::clsClientSystem::Disconnected, this, [this] {
    cmdConnect->setEnabled(true);
    cmdStart->setEnabled(false);
    cmdPersonal->setEnabled(false);
    cmdControl->setEnabled(false);
    timConnect_.start();
  });
  // A screen neither opens a data folder nor serves other nodes.
  clientSystem_->Init(this, QStringLiteral("Screen"), true, false, false, false, false, false,
                      false, false);
  // The node must answer before the first connection collects the reply functions.
  screenNode_ = new clsScreenReply(this);
  screenNode_->setClientSystemObject(clientSystem_);
  connect(screenNode_, &clsScreenReply::ModeChanged, this, &frmScreenMenu::RefreshModeLabel);
  RefreshModeLabel();
  if (objDialog_ != nullptr) objDialog_->setClientSystemObject(clientSystem_);
}

void frmScreenMenu::OnInitialized() {
  commandLineReader_ = new OrvikClient2::clsCommandLine(this);
  commandLineReader_->DataSet(clientSystem_->NetworkSystemObject(), arguments_);
  if (commandLineReader_->AutoConnect())
    clientSystem_->Connect(commandLineReader_->AutoConnectHost(), false);
  else if (!commandLineReader_->NoConnectDialog())
    clientSystem_->Connect(QString(), false);
}

void frmScreenMenu::OnConnected() {
  cmdStart->setEnabled(true);
  cmdPersonal->setEnabled(true);
  cmdControl->setEnabled(true);
  // Read again at every connection, so a reconnect goes to the computer last reached, even if the
  // arguments name another.
  remoteComputer_ = RemoteAddress(*clientSystem_->NetworkSystemObject()->NetworkDataObject());
  RefreshModeLabel();
}

// Until a first connection has succeeded, remoteComputer_ is empty and the tick does nothing,
// though the timer keeps running.
void frmScreenMenu::OnReconnectTick() {
  // The client system ignores the call unless the node is disconnected.
  if (!remoteComputer_.isEmpty() && clientSystem_ != nullptr)
    clientSystem_->Connect(remoteComputer_, false);
}

// Reached from Init, from a new connection and from the node's ModeChanged signal. A call before
// Init finds no node and leaves the label as it is.
void frmScreenMenu::RefreshModeLabel() {
  if (screenNode_ == nullptr) return;
  lblMode->setText(basScreen::GetScreenModeDescription(
      clientSystem_, screenNode_->ScreenMode(), screenNode_->ContentsInterval(),
      screenNode_->ContentsLineSize(), screenNode_->SelectedClassIdList(),
      screenNode_->SelectedInterPointIdList(), screenNode_->HtmlFileName()));
}

void frmScreenMenu::StartScreenWindow() {
  // One screen window at most.
  if (screenWindow_ != nullptr) {
    screenWindow_->raise();
    screenWindow_->activateWindow();
    Common::basCommonFunction::SafeSetFocus(screenWindow_);
    return;
  }
  frmScreen* window = chkFullScreen->isChecked() ? new frmFullScreen() : new frmScreen();
  window->setAttribute(Qt::WA_DeleteOnClose);
  // Not owned, but opened on this window's monitor.
  Common::WindowPlace::SetOpener(window, this);
  window->DataSet(clientSystem_, screenNode_);
  // Set before StartScreen, which handles pending events: another press of the start button then
  // finds this window and raises it instead of making a second one. DataSet has to come earlier
  // still, as it decides whether StartScreen covers the monitor.
  screenWindow_ = window;
  window->show();
  window->StartScreen();
}

void frmScreenMenu::ShowPersonalWindow() {
  if (objDialog_ != nullptr) objDialog_->ShowPersonalEditWindow();
}

void frmScreenMenu::ShowScreenModeDialog() {
  // A new dialog at every press: several may be open at once.
  auto* dialog = new frmScreenMode(this);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->DataSet(clientSystem_, screenNode_);
  Common::basCommonFunction::ShowFormModeless(this, dialog);
}

// Closing is refused until the client system is initialized. The screen window goes first, so that
// it lets go of the node and restores the display while the client system still exists. With the
// pointer cleared, a later reconnect tick does nothing.
void frmScreenMenu::closeEvent(QCloseEvent* event) {
  if (clientSystem_ == nullptr || !clientSystem_->IsInitialized()) {
    event->ignore();
    return;
  }
  if (screenWindow_ != nullptr) screenWindow_->close();
  timConnect_.stop();
  clientSystem_->PrepareTerminate();
  delete clientSystem_;
  clientSystem_ = nullptr;
  event->accept();
}

}  // namespace OrvikScreen2
