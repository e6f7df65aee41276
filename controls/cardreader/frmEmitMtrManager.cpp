/*
 * Drives a connected MTR from one window: DataSet takes the client system, builds an EmitMtrSource
 * on its reading service and lends it to the panel, which shows the status and the packages found.
 * The buttons act on that source or on the panel's ticked and current packages, and each click
 * runs through RunEventHandler under its own routine name. Setting the clock and clearing the
 * memory ask for confirmation first. The Close button, the close event and the destructor all call
 * ReleaseReader, so it can run several times for one window.
 */
#include "controls/cardreader/frmEmitMtrManager.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "client/data/clsDataSystem.h"
#include "client/readers/clsEmitMtrData.h"
#include "client/readers/clsEmitReadingService.h"
#include "client/services/clsServiceSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/cardreader/EmitMtrSource.h"
#include "controls/cardreader/ctlEmitMtrPanel.h"
#include "controls/cardreader/frmEmitMtrDetail.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/OpenWindowList.h"
#include "platform/Prompt.h"

namespace OrvikClientCtrl2 {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;
using Platform::Prompt;

namespace {

const QString kMtrManagerRoutine = QStringLiteral("frmEmitMtrManager");

// Wraps a handler so that it runs inside RunEventHandler under a name such as
// frmEmitMtrManager.cmdRead_Click. The wrapper accepts whatever arguments the signal carries and
// passes them all on, which is why the handlers for clicked take a bool they do not use. Only the
// pointer to routine is captured, so it has to be a string literal or other text that outlives the
// connection.
template <typename Handler>
auto MtrManagerHandler(const char* routine, Handler handler) {
  return [routine, handler](auto&&... args) {
    Common::RunEventHandler(kMtrManagerRoutine + QLatin1Char('.') + QString::fromLatin1(routine),
                            [&] { handler(args...); });
  };
}

QPushButton* MtrManagerButton(QWidget* parent, const char* key) {
  auto* button = new QPushButton(GetResourceText(key), parent);
  button->setAutoDefault(false);
  return button;
}

// A confirmation with the warning icon and the second button as default.
Prompt::Answer ConfirmMtrCommand(const char* textKey, Prompt::Buttons buttons, const QString& title) {
  Prompt::Message message;
  message.text = GetResourceText(textKey, true);
  message.title = title;
  message.buttons = buttons;
  message.icon = Prompt::Icon::Exclamation;
  // In OkCancel the second button is Cancel and in YesNo it is No, so a hasty Enter declines the
  // command.
  message.defaultButton = 2;
  return Prompt::Current().ShowMessage(message);
}

}  // namespace

// The two result buttons are children of an area inside pnlMtr_, so pnlMtr_ has to be declared,
// and thereby initialized, before cmdRead_ and cmdDetail_.
frmEmitMtrManager::frmEmitMtrManager(QWidget* parent)
    : QWidget(parent, Qt::Window),
      lblDisconnect_(new QLabel(this)),
      picMain_(new QWidget(this)),
      pnlMtr_(new ctlEmitMtrPanel(picMain_)),
      cmdRefresh_(MtrManagerButton(picMain_, "RES_MTR_MANAGER_REFRESH_STATUS")),
      cmdSyncClock_(MtrManagerButton(picMain_, "RES_MTR_MANAGER_SYNC_CLOCK")),
      cmdClearData_(MtrManagerButton(picMain_, "RES_MTR_MANAGER_CLEAR")),
      cmdClose_(MtrManagerButton(picMain_, "RES_WINDOW_CLOSE")),
      cmdRead_(MtrManagerButton(pnlMtr_->ResultButtonArea(), "RES_MTR_MANAGER_READ")),
      cmdDetail_(MtrManagerButton(pnlMtr_->ResultButtonArea(), "RES_MTR_DETAIL")) {
  // With this attribute close() only schedules the deletion, so a handler that calls it can still
  // run to its end.
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(kMtrManagerRoutine);
  setWindowTitle(GetResourceText("RES_MTR_MANAGER"));
  lblDisconnect_->setTextFormat(Qt::PlainText);
  lblDisconnect_->setText(GetResourceText("RES_MTR_MANAGER_DISCONNECT"));
  lblDisconnect_->setAlignment(Qt::AlignCenter);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(lblDisconnect_);
  layout->addWidget(picMain_, 1);
  auto* mainLayout = new QVBoxLayout(picMain_);
  mainLayout->setContentsMargins(0, 0, 0, ToPixels(120));
  mainLayout->addWidget(pnlMtr_, 1);
  auto* commands = new QHBoxLayout();
  commands->setContentsMargins(ToPixels(120), 0, ToPixels(120), 0);
  commands->addWidget(cmdRefresh_);
  commands->addWidget(cmdSyncClock_);
  commands->addWidget(cmdClearData_);
  commands->addStretch(1);
  commands->addWidget(cmdClose_);
  mainLayout->addLayout(commands);
  // The panel's button area has to carry a QVBoxLayout, as both buttons are appended to it right
  // away.
  auto* resultButtons = qobject_cast<QVBoxLayout*>(pnlMtr_->ResultButtonArea()->layout());
  resultButtons->addWidget(cmdRead_);
  resultButtons->addWidget(cmdDetail_);
  Common::basCommonFunction::ApplyFontToControls(this);
  // The window starts in its disconnected look, and OnStatusRefreshed(true) brings the controls
  // out.
  picMain_->hide();
  resize(std::max(ToPixels(9600), sizeHint().width()), ToPixels(9000));
  OpenWindowList::PlaceCascaded(this, kMtrManagerRoutine);

  connect(pnlMtr_, &ctlEmitMtrPanel::StatusRefreshed, this,
          MtrManagerHandler("RefreshStatusDisplay", [this](bool shown) { OnStatusRefreshed(shown); }));
  connect(pnlMtr_, &ctlEmitMtrPanel::Click, this, &frmEmitMtrManager::Click);
  // source_ stays null until DataSet has run, hence this test here and in the other commands.
  connect(cmdRefresh_, &QPushButton::clicked, this, MtrManagerHandler("cmdRefresh_Click", [this](bool) {
            if (source_) source_->RequestStatus();
          }));
  connect(cmdSyncClock_, &QPushButton::clicked, this,
          MtrManagerHandler("cmdSyncClock_Click", [this](bool) { OnSyncClock(); }));
  connect(cmdClearData_, &QPushButton::clicked, this,
          MtrManagerHandler("cmdClearData_Click", [this](bool) { OnClearData(); }));
  connect(cmdClose_, &QPushButton::clicked, this, MtrManagerHandler("cmdClose_Click", [this](bool) {
            ReleaseReader();
            close();
          }));
  connect(cmdRead_, &QPushButton::clicked, this, MtrManagerHandler("cmdRead_Click", [this](bool) { OnRead(); }));
  connect(cmdDetail_, &QPushButton::clicked, this,
          MtrManagerHandler("cmdDetail_Click", [this](bool) { OnDetail(); }));
}

// Covers a window destroyed without a close event, for instance together with its parent.
frmEmitMtrManager::~frmEmitMtrManager() { ReleaseReader(); }

// May be called again: connections to the former client system are cut and its reader is released
// before new ones are set up. A null client system ends the work there.
void frmEmitMtrManager::DataSet(OrvikClient2::clsClientSystem* ClientSystemObject) {
  if (clientSystem_) disconnect(clientSystem_, nullptr, this, nullptr);
  clientSystem_ = ClientSystemObject;
  ReleaseReader();
  if (!clientSystem_) return;
  connect(clientSystem_, &OrvikClient2::clsClientSystem::Terminating, this,
          MtrManagerHandler("Terminating", [this] { close(); }));
  OrvikClient2::clsServiceSystem* services = clientSystem_->ServiceSystemObject();
  // The assignment destroys the previous source, already released above. The lines below use the
  // new one unchecked, so they rely on OfService giving an object for a null service too.
  source_ = EmitMtrSource::OfService(services ? services->EmitReadingServiceObject() : nullptr);
  OrvikClient2::clsDataSystem* dataSystem = clientSystem_->DataSystemObject();
  pnlMtr_->setSource(source_.get(), dataSystem ? dataSystem->MainDataObject() : nullptr);
  connect(source_.get(), &EmitMtrSource::Disconnected, this, MtrManagerHandler("Disconnected", [this] {
            if (source_) source_->CancelSearch();
            close();
          }));
  // Not wrapped in MtrManagerHandler, because OnTimeOut hands its work to RunEventHandlerLater
  // under a routine name of its own.
  connect(source_.get(), &EmitMtrSource::MtrDataTimeOut, this,
          [this](int32_t package) { OnTimeOut(package); });
  // The signals are connected by now, so a disconnection or time-out raised by the calls from here
  // on is not missed.
  source_->CancelSearch();
  if (source_->MtrDataInitialized()) source_->RequestStatus();
  pnlMtr_->RefreshStatusDisplay();
}

// Keeps source_ itself, so the panel's borrowed pointer stays valid until the source is replaced
// or the window destroyed. Only the connections to this window are cut: a late Disconnected or
// time-out no longer reaches it.
void frmEmitMtrManager::ReleaseReader() {
  if (!source_) return;
  source_->Release();
  disconnect(source_.get(), nullptr, this, nullptr);
}

// The command area and the disconnected label exclude each other: one of them is shown at a time.
void frmEmitMtrManager::OnStatusRefreshed(bool shown) {
  picMain_->setVisible(shown);
  lblDisconnect_->setVisible(!shown);
}

void frmEmitMtrManager::OnRead() {
  const OrvikClient2::EmitMtrDataList ticked = pnlMtr_->TickedPackages();
  // Without a tick the window stays open after the message, so the user can tick packages and try
  // again.
  if (ticked.isEmpty()) {
    Prompt::Message message;
    message.text = GetResourceText("RES_MTR_CANNOT_READ", true);
    message.title = cmdRead_->text();
    message.icon = Prompt::Icon::Critical;
    Prompt::Current().ShowMessage(message);
    return;
  }
  // Packages go over one by one in the order of the panel's list; with three ticked there are
  // three calls, then the window closes.
  for (const auto& package : ticked)
    if (source_) source_->ReadAsReadCardData(package);
  close();
}

void frmEmitMtrManager::OnDetail() {
  // One detail window is enough: an open one is only brought forward and keeps the package it
  // shows.
  if (QWidget* open = OpenWindowList::First(QStringLiteral("frmEmitMtrDetail"))) {
    try {
      OpenWindowList::BringForward(open);
    } catch (...) {
      // A window that cannot come forward stays where it is.
    }
    return;
  }
  auto* detail = qobject_cast<frmEmitMtrDetail*>(OpenWindowList::Create(QStringLiteral("frmEmitMtrDetail")));
  if (!detail) return;
  Common::basCommonFunction::ShowFormModeless(clientSystem_ ? clientSystem_->MainFormObject() : nullptr,
                                              detail);
  detail->DataSet(clientSystem_, this);
  // Has to follow DataSet, which hands this window to the detail window; a Click emitted earlier
  // would come before the two know each other. Without a current row nothing is emitted.
  if (const auto package = pnlMtr_->CurrentPackage()) emit Click(package);
}

void frmEmitMtrManager::OnSyncClock() {
  if (ConfirmMtrCommand("RES_MTR_MANAGER_SYNC_CLOCK_CONFIRM", Prompt::Buttons::OkCancel, cmdSyncClock_->text()) !=
      Prompt::Answer::Ok)
    return;
  if (source_) source_->SyncClock();
}

void frmEmitMtrManager::OnClearData() {
  const QString title = cmdClearData_->text();
  // The buffer is cleared only after Ok here and Yes in the next question; any other answer leaves
  // it untouched.
  if (ConfirmMtrCommand("RES_MTR_CONFIRM_CLEAR_BUFFER", Prompt::Buttons::OkCancel, title) != Prompt::Answer::Ok)
    return;
  if (ConfirmMtrCommand("RES_MTR_CONFIRM_CLEAR_BUFFER_2", Prompt::Buttons::YesNo, title) != Prompt::Answer::Yes)
    return;
  if (source_) source_->ClearBuffer();
}

// Told once the reader's report has returned: the search goes on meanwhile.
void frmEmitMtrManager::OnTimeOut(int32_t packageNumber) {
  // The package number is captured by value, since the lambda runs after this call has returned.
  Common::RunEventHandlerLater(this, kMtrManagerRoutine + QStringLiteral(".MtrDataTimeOut"),
                               [this, packageNumber] {
                                 Prompt::Message message;
                                 // For package 12 the resource text is followed by " : 12".
                                 message.text = GetResourceText("RES_MESSAGE_MTR_TIMEOUT", true) +
                                                QStringLiteral(" : ") + QString::number(packageNumber);
                                 message.title = windowTitle();
                                 Prompt::Current().ShowMessage(message);
                               });
}

// Closing from the title bar does not pass through cmdClose, so the reader is released here as
// well.
void frmEmitMtrManager::closeEvent(QCloseEvent* event) {
  ReleaseReader();
  QWidget::closeEvent(event);
}

ORVIK_REGISTER_CONTROL(frmEmitMtrManager)

}  // namespace OrvikClientCtrl2
