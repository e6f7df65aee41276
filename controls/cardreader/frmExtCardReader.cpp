/*
 * Runs a card-reader window that owns its client system, from start-up to an ordered shutdown in
 * two passes. Init creates the command line and the client system, connects the system's signals,
 * starts it and then hands it to the network label and the reader panel. The signals drive the
 * rest: the link state switches the two menu items, Initialized starts the connection, and
 * Terminating tells the reader implementation to prepare. The first close request is refused and
 * opens a wait window, whose finished signal closes this window again, that time for good.
 */
#include "controls/cardreader/frmExtCardReader.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <exception>

#include "client/network/clsNetworkSystem.h"
#include "client/system/clsClientSystem.h"
#include "client/system/clsCommandLine.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionDebugLog.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/cardreader/ExtReaderMembers.h"
#include "controls/cardreader/ctlExtCardReader.h"
#include "controls/cardreader/frmExtCardReaderTm.h"
#include "controls/netviews/ctlNetworkLabel.h"
#include "controls/shell/ControlFactory.h"
#include "platform/Prompt.h"

namespace OrvikClientCtrl2 {

// Defined here because converting the weak pointer needs the full frmExtCardReaderTm type, which
// the header only names. Returns null before the first close request and after the wait window has
// been destroyed.
frmExtCardReaderTm* frmExtCardReader::TerminatingWindow() const { return mTerminateing_; }

using Common::basCommonFunction::GetResourceText;

namespace {

// In twips, 1440 to the inch: 120 is a twelfth of an inch, or 8 pixels at 96 dpi.
constexpr int kExtWindowMarginTwips = 120;

// Wraps a slot so that its body runs inside RunEventHandler under the given routine name. The name
// is kept as a bare pointer for as long as the connection lives, so pass a string literal. The
// wrapper accepts any arguments, so Qt hands it all those of the signal, and the handler must take
// them too: that is why the menu handlers have an unused bool.
template <typename Handler>
auto ExtWindowHandler(const char* routine, Handler handler) {
  return [routine, handler](auto&&... args) {
    Common::RunEventHandler(QString::fromLatin1(routine), [&] { handler(args...); });
  };
}

void LogReaderFailure(const char* routine, const std::exception& error) {
  Common::basCommonFunction::WriteDebugLog(QStringLiteral("[Error] frmExtCardReader.") +
                                           QString::fromLatin1(routine) + u' ' +
                                           QString::fromLocal8Bit(error.what()));
}

}  // namespace

// The initializers run in the order the members are declared, and the two actions are added to
// mnuNetwork_, so the menu must stay declared before them. The panel and the label are created
// without a parent and are given one in the body.
frmExtCardReader::frmExtCardReader(QWidget* parent)
    : QMainWindow(parent),
      pnlReader_(new ctlExtCardReader),
      lblNetwork_(new ctlNetworkLabel),
      mnuNetwork_(menuBar()->addMenu(QString())),
      mnuNetworkConnect_(mnuNetwork_->addAction(QString())),
      mnuNetworkDisconnect_(mnuNetwork_->addAction(QString())) {
  setObjectName(QStringLiteral("frmExtCardReader"));
  // An accepted close deletes the window, so it must be created with new and not used after
  // closing.
  setAttribute(Qt::WA_DeleteOnClose);
  Common::basCommonFunction::ApplyControlFont(this, 1, false, false);
  mnuNetwork_->setTitle(GetResourceText("RES_MENU_NETWORK"));
  mnuNetworkConnect_->setText(GetResourceText("RES_MENU_CONNECT"));
  mnuNetworkDisconnect_->setText(GetResourceText("RES_MENU_DISCONNECT"));
  auto* client = new QWidget(this);
  pnlReader_->setParent(client);
  lblNetwork_->setParent(client);
  setCentralWidget(client);
  FitToPanel();
  // Connect is offered before Init has run, but its handler does nothing while clientSystem_ is
  // null.
  SetMenus(true, false);
  connect(mnuNetworkConnect_, &QAction::triggered, this,
          ExtWindowHandler("frmExtCardReader.mnuNetworkConnect_Click", [this](bool) {
            if (clientSystem_) clientSystem_->Connect(QString(), false);
          }));
  connect(mnuNetworkDisconnect_, &QAction::triggered, this,
          ExtWindowHandler("frmExtCardReader.mnuNetworkDisconnect_Click", [this](bool) {
            if (clientSystem_) clientSystem_->Disconnect();
          }));
}

frmExtCardReader::~frmExtCardReader() {
  // The panel and the label let go of the client system before it goes.
  delete centralWidget();
  // Done here and not left to the members' own destruction, so that handlers called while the
  // client system goes down still find the menu actions alive.
  clientSystem_.reset();
}

// Lays out the label above the panel and takes the larger of the two widths. With a margin of 8
// pixels, a 200-pixel label and a 180-pixel panel, the width is max(180, 8 + 200 + 8) = 216.
void frmExtCardReader::FitToPanel() {
  using Common::frmTwips::ToPixels;
  const int margin = ToPixels(kExtWindowMarginTwips);
  lblNetwork_->move(margin, margin);
  pnlReader_->move(0, lblNetwork_->y() + lblNetwork_->height() + margin);
  const QSize client(std::max(pnlReader_->width(), lblNetwork_->x() + lblNetwork_->width() + margin),
                     pnlReader_->y() + pnlReader_->height());
  centralWidget()->setMinimumSize(client);
  // The size of a main window includes its menu bar, so that height is added; otherwise the
  // central widget would be short by it.
  resize(client.width(), client.height() + menuBar()->sizeHint().height());
}

// Call this before Init, which passes the stored implementation on to the panel. If the title
// can't be read, the error is logged and the earlier caption stays.
void frmExtCardReader::setCardReaderImpl(QObject* aCardReaderImpl) {
  cardReaderImpl_ = aCardReaderImpl;
  try {
    setWindowTitle(ExtReaderMembers::ReadText(cardReaderImpl_, "WindowTitle"));
  } catch (const std::exception& error) {
    LogReaderFailure("CardReaderImpl", error);
  }
}

void frmExtCardReader::SetMenus(bool connectEnabled, bool disconnectEnabled) {
  mnuNetworkConnect_->setEnabled(connectEnabled);
  mnuNetworkDisconnect_->setEnabled(disconnectEnabled);
}

void frmExtCardReader::Init(bool aUseWinsock, bool aSupportHistory) {
  // A second call does nothing once a client system exists, so signals are not connected twice.
  if (clientSystem_) return;
  try {
    RunInit(aUseWinsock, aSupportHistory);
  } catch (const std::exception& error) {
    // The window must still close: without a working client system it closes at once.
    initFailed_ = true;
    LogReaderFailure("Init", error);
    Platform::Prompt::Current().ShowMessage({QString::fromLocal8Bit(error.what()), windowTitle(),
                                             Platform::Prompt::Buttons::Ok,
                                             Platform::Prompt::Icon::Critical, 1});
  }
}

void frmExtCardReader::RunInit(bool useWinsock, bool supportHistory) {
  commandLine_ = std::make_unique<OrvikClient2::clsCommandLine>();
  // Takes the process arguments without the program name. A list given to setArguments wins even
  // when it is empty.
  commandLine_->setArguments(arguments_.value_or(QCoreApplication::arguments().mid(1)));
  clientSystem_ = componentFactories_
                      ? std::make_unique<OrvikClient2::clsClientSystem>(*componentFactories_, nullptr)
                      : std::make_unique<OrvikClient2::clsClientSystem>();
  clientSystem_->setDebugMode(commandLine_->DebugMode());
  OrvikClient2::clsClientSystem* system = clientSystem_.get();
  // The signals are connected before Init so that none sent during it is missed. Connecting turns
  // Connect off while Disconnect is off already, so neither can be chosen until Connected swaps
  // them or ConnectFailed brings Connect back.
  connect(system, &OrvikClient2::clsClientSystem::Connecting, this,
          ExtWindowHandler("frmExtCardReader.mClientSystem_Connecting",
                           [this] { mnuNetworkConnect_->setEnabled(false); }));
  connect(system, &OrvikClient2::clsClientSystem::Connected, this,
          ExtWindowHandler("frmExtCardReader.mClientSystem_Connected",
                           [this] { SetMenus(false, true); }));
  connect(system, &OrvikClient2::clsClientSystem::Disconnected, this,
          ExtWindowHandler("frmExtCardReader.mClientSystem_Disconnected",
                           [this] { SetMenus(true, false); }));
  connect(system, &OrvikClient2::clsClientSystem::ConnectFailed, this,
          ExtWindowHandler("frmExtCardReader.mClientSystem_ConnectFailed",
                           [this] { mnuNetworkConnect_->setEnabled(true); }));
  connect(system, &OrvikClient2::clsClientSystem::Initialized, this,
          ExtWindowHandler("frmExtCardReader.mClientSystem_Initialized", [this] { OnInitialized(); }));
  connect(system, &OrvikClient2::clsClientSystem::Terminating, this,
          ExtWindowHandler("frmExtCardReader.mClientSystem_Terminating", [this] { OnTerminating(); }));
  // If Initialized is sent from inside this call, OnInitialized runs before the label and the
  // panel have the client system, so that handler must not rely on them.
  system->Init(this, QStringLiteral("ExtCardReader"), true, false, false, false, false, false, false,
               false);
  lblNetwork_->setClientSystemObject(system);
  pnlReader_->DataSet(system, cardReaderImpl_, useWinsock, supportHistory);
  // The menus as the link stands now: a connection asked for above may be under way already.
  const OrvikClient2::OrvikNetworkStatus status = system->NetworkStatus();
  // While a connection is still being made both comparisons are false, which leaves both items off
  // until the outcome is signalled.
  SetMenus(status == OrvikClient2::OrvikNetworkStatus::onsDisconnect,
           status == OrvikClient2::OrvikNetworkStatus::onsConnect);
  // Fitted a second time because the panel's size may have changed in DataSet.
  FitToPanel();
}

void frmExtCardReader::OnInitialized() {
  OrvikClient2::clsNetworkSystem* network = clientSystem_->NetworkSystemObject();
  // Programs named with "/c" start after the first connection.
  commandLine_->setNetworkSystemObject(network);
  // A host from the command line is used directly. Without one, Connect gets an empty host, just
  // as from the menu, unless NoConnectDialog is set; then nothing happens until the user chooses
  // Connect.
  if (commandLine_->AutoConnect()) {
    const QString host = commandLine_->AutoConnectHost();
    // The comparison is exact and case-sensitive, so "Localhost" does not match. Both settings are
    // changed before Connect so that they already hold when the connection starts.
    if (host == QLatin1String("localhost") && network) {
      network->setIsStartBackup(false);
      network->setIsLoadListener(false);
    }
    clientSystem_->Connect(host, false);
  } else if (!commandLine_->NoConnectDialog()) {
    clientSystem_->Connect(QString(), false);
  }
}

void frmExtCardReader::OnTerminating() {
  // The member is cleared before the call, so if Terminating comes again, even during
  // PrepareTerminate, the implementation is not asked twice. A failure is logged and does not stop
  // the shutdown.
  QObject* implementation = cardReaderImpl_;
  cardReaderImpl_ = nullptr;
  try {
    ExtReaderMembers::Call(implementation, "PrepareTerminate");
  } catch (const std::exception& error) {
    LogReaderFailure("PrepareTerminate", error);
  }
}

void frmExtCardReader::closeEvent(QCloseEvent* event) {
  Common::RunEventHandler(QStringLiteral("frmExtCardReader.Form_QueryUnload"), [&] {
    // No orderly shutdown is possible after a failed Init, so the client system is dropped and the
    // window closes without the wait window.
    if (initFailed_) {
      clientSystem_.reset();
      event->accept();
      return;
    }
    // Until the client system is initialized, close requests are refused. This test also comes
    // before the one on terminated_, so the final close needs a client system that still reports
    // itself initialized.
    if (!clientSystem_ || !clientSystem_->IsInitialized()) {
      event->ignore();
      return;
    }
    if (terminated_) {
      event->accept();
      return;
    }
    event->ignore();
    // A wait window is already open, so further close requests change nothing. The pointer is
    // weak: if that window is destroyed without finishing, the next request opens a new one.
    if (mTerminateing_) return;
    auto* waitWindow = qobject_cast<frmExtCardReaderTm*>(
        ControlFactory::Create(ControlFactory::ProgramName(QStringLiteral("frmExtCardReaderTm"))));
    if (waitWindow == nullptr) return;
    mTerminateing_ = waitWindow;
    // Connected before the wait window gets the client system, so an immediate finish is not lost.
    // The handler sets terminated_ first, because close() comes straight back into this function
    // and is accepted only with that flag set.
    connect(waitWindow, &frmExtCardReaderTm::PrepareTerminateFinished, this,
            ExtWindowHandler("frmExtCardReader.mTerminateing_PrepareTerminateFinished", [this] {
              terminated_ = true;
              close();
            }));
    waitWindow->setClientSystemObject(clientSystem_.get());
    waitWindow->show();
  });
}

ORVIK_REGISTER_CONTROL(frmExtCardReader)

}  // namespace OrvikClientCtrl2
