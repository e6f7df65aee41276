/*
 * Edits the settings of one event, either creating its folder or changing the event of an open
 * document. DataSet picks the mode, Confirm connects the dialog's own client system to the folder,
 * and OnConnected then fills the editor or writes the settings. An existing event is therefore
 * connected twice, first to read and again on OK to write, while a new one is connected just to
 * write. new_ and loaded_ tell these passes apart, and the folder is returned through retValue_
 * after a successful write.
 */
#include "eventmanager/startup/frmNewSingleEvent.h"

#include <QDir>
#include <QKeyEvent>
#include <QPushButton>

#include "client/data/clsDataSystem.h"
#include "client/data/clsEventData.h"
#include "client/entities/clsOptionsData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/system/EventIdentity.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasGeneralFiles.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "controls/setup/ctlEventEdit.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/WidgetColors.h"
#include "eventmanager/document/clsSingleEventManager.h"
#include "platform/Prompt.h"
#include "platform/RuntimeError.h"

namespace OrvikEventManager2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using OrvikClient2::OrvikNetworkStatus;
using OrvikClientCtrl2::Placed;

const QString kNewSingleEventRoutine = QStringLiteral("frmNewSingleEvent");
const QColor kNewEventFrameColor(0xE0, 0xE0, 0xE0);

// The editor is the control library's, made by its registered name.
OrvikClientCtrl2::ctlEventEdit* CreateEventEditor(QWidget* parent) {
  using OrvikClientCtrl2::ControlFactory;
  QString error;
  QWidget* made =
      ControlFactory::Create(ControlFactory::ProgramName(QStringLiteral("ctlEventEdit")), parent,
                             &error);
  // The cast gives null both when nothing was made and when the name led to another class, so one
  // test covers both.
  auto* editor = qobject_cast<OrvikClientCtrl2::ctlEventEdit*>(made);
  if (editor == nullptr)
    throw Platform::RuntimeError(Platform::ErrorCode::CannotCreateObject, error);
  return editor;
}

}  // namespace

frmNewSingleEvent::frmNewSingleEvent(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("frmNewSingleEvent"));
  setFixedSize(Common::frmTwips::ToPixels(11115), Common::frmTwips::ToPixels(5835));
  auto* frame = Placed(new QWidget(this), 0, 0, 11115, 5835);
  frame->setAutoFillBackground(true);
  OrvikClientCtrl2::SetWidgetColor(frame, QPalette::Window, kNewEventFrameColor);
  pnlEdit_ = Placed(new QWidget(frame), 120, 240, 10875, 4995);
  pnlEdit_->setObjectName(QStringLiteral("pnlEdit"));
  // Hidden until the editor has data: at once for a new event, after the first connection for an
  // existing one.
  pnlEdit_->hide();
  editor_ = CreateEventEditor(pnlEdit_);
  cmdOK_ = Placed(new QPushButton(frame), 8640, 5280, 975, 375);
  cmdOK_->setObjectName(QStringLiteral("cmdOK"));
  cmdCancel_ = Placed(new QPushButton(frame), 9780, 5280, 975, 375);
  cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
  // No button reacts to Enter by default; keyPressEvent swallows the key as well, so a stray Enter
  // in a field cannot confirm the dialog.
  for (QPushButton* button : {cmdOK_, cmdCancel_}) {
    button->setAutoDefault(false);
    button->setDefault(false);
  }
  Common::basCommonFunction::ApplyFontToControls(this);
  cmdOK_->setText(GetResourceText("RES_OK"));
  cmdCancel_->setText(GetResourceText("RES_CANCEL"));
  Common::ContentWidth::FitTexts(frame);

  connect(cmdOK_, &QPushButton::clicked, this,
          [this] { Common::RunEventHandler(kNewSingleEventRoutine, [this] { Confirm(); }); });
  connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
}

frmNewSingleEvent::~frmNewSingleEvent() {
  // Covers a dialog closed while connected. The pointer is still null when DataSet was never
  // called.
  if (clientSystem_) clientSystem_->Disconnect();
}

void frmNewSingleEvent::DataSet(clsSingleEventManager* aSingleEventManager) {
  clientSystem_ = std::make_unique<OrvikClient2::clsClientSystem>();
  clientSystem_->Init(this, QStringLiteral("EventManager"), true, true, false, false, false, true,
                      false, false);
  // Only the event settings are wanted, whatever state the tables are in.
  clientSystem_->DataSystemObject()->IgnoreInitDataError();
  eventData_ = clientSystem_->DataSystemObject()->EventDataObject();
  // Connected arrives while the client system is still connecting; the
  // dialog answers once that has returned, since it disconnects again.
  connect(clientSystem_.get(), &OrvikClient2::clsClientSystem::Connected, this, [this] {
    Common::RunEventHandlerLater(this, kNewSingleEventRoutine, [this] { OnConnected(); });
  });
  document_ = aSingleEventManager;
  // A null manager and one without a folder path both lead to a new event.
  folderPath_ = document_ ? document_->FolderPath() : QString();
  if (!folderPath_.isEmpty()) {
    new_ = false;
    // Makes the first connection read the settings into the editor instead of writing them.
    loaded_ = false;
    setWindowTitle(GetResourceText("RES_TITLE_EDIT_EVENT_DATA"));
    if (clientSystem_->NetworkStatus() == OrvikNetworkStatus::onsDisconnect)
      clientSystem_->Connect(folderPath_, false);
    return;
  }
  new_ = true;
  // A new event has nothing to read, so its first connection already writes.
  loaded_ = true;
  setWindowTitle(GetResourceText("RES_NEW_SINGLE_EVENT"));
  managerEvent_ = OrvikClient2::clsManagerEvent();
  editor_->DataSet(&managerEvent_, true, clientSystem_->NetworkSystemObject()->DefaultDataFolder());
  editor_->ShowScoreCheckBox(false);
  pnlEdit_->show();
  Common::basCommonFunction::SafeSetFocus(editor_);
}

void frmNewSingleEvent::Confirm() {
  if (!clientSystem_ || !editor_->ValidateValue()) return;
  if (new_) {
    const QString folder = editor_->SelectedFolder();
    // An existing folder is refused, even an empty one. This is also what lets WriteSettings
    // remove the whole folder after a failure: it was created here and held nothing before.
    if (Common::CbasGeneral::FolderExists(folder)) {
      ShowMessage("RES_FOLDER_ALREADY_EXISTS");
      return;
    }
    folderPath_ = folder;
    Common::CbasGeneral::CreateFolders(folderPath_);
  }
  // Connecting only from the disconnected state keeps a second OK from starting another connection
  // while one is under way. The settings are written later, in OnConnected.
  if (clientSystem_->NetworkStatus() == OrvikNetworkStatus::onsDisconnect)
    clientSystem_->Connect(folderPath_, false);
}

void frmNewSingleEvent::OnConnected() {
  // This call is deferred, so the connection may have ended in the meantime; then there is nothing
  // to read or write.
  if (!clientSystem_ || clientSystem_->NetworkStatus() != OrvikNetworkStatus::onsConnect) return;
  if (!loaded_) {
    FillEditor();
    return;
  }
  WriteSettings();
}

// First pass for an existing event: the settings go into managerEvent_, which the editor then
// works on with no connection open.
void frmNewSingleEvent::FillEditor() {
  managerEvent_.setEventData(*eventData_);
  editor_->DataSet(&managerEvent_, false);
  editor_->ShowScoreCheckBox(document_ && document_->ScoreOption());
  // From here on the next connection, the one OK starts, writes the settings.
  loaded_ = true;
  // Confirm connects only from the disconnected state, so without this OK would do nothing.
  clientSystem_->Disconnect();
  pnlEdit_->show();
  Common::basCommonFunction::SafeSetFocus(editor_);
}

void frmNewSingleEvent::WriteSettings() {
  // Comes first because the event date read from the record below decides the event id.
  editor_->ApplyToManagerEventData();
  OrvikClient2::clsManagerEvent& record = *editor_->ManagerEventData();
  if (new_) {
    eventData_->SetNewEventId(OrvikClient2::EventIdentity::NewEventId(record.EventDate()));
    record.setRankRestartTeamLower(true);
    // A new event has no document yet, so its score option goes straight to the client system's
    // options; an existing event passes it to the document instead.
    if (editor_->IsScoreChecked())
      clientSystem_->OptionsDataObject()->AddOptionData(QStringLiteral("SCORE"),
                                                        QStringLiteral("Score.dat"));
  } else {
    // An existing event keeps its id unless the date entered no longer goes with it.
    if (OrvikClient2::EventIdentity::NeedsNewEventId(record.EventDate(), eventData_->EventId()))
      eventData_->SetNewEventId(OrvikClient2::EventIdentity::NewEventId(record.EventDate()));
    if (document_) document_->setScoreOption(editor_->IsScoreChecked());
  }
  // Whichever branch ran, the record takes its id from eventData_, so both carry the same one when
  // the settings are written.
  record.setEventId(eventData_->EventId());
  try {
    eventData_->Refresh(record);
  } catch (const Platform::RuntimeError&) {
    // A setting holding a delimiter would split the event file's lines:
    // nothing is written and the dialog stays open for the correction. A new
    // event's folder, made a moment ago, goes again, so OK can make it anew.
    clientSystem_->Disconnect();
    // Follows the disconnect, since Windows does not delete files that are still held open. The
    // folder of an existing event is left alone.
    if (new_) QDir(folderPath_).removeRecursively();
    ShowMessage("RES_MESSAGE_EVENT_DATA_DELIMITER");
    return;
  }
  // The work copy now holds the settings; the document takes them over as
  // its event record and counts them as a change, so they are saved (or the
  // close asks) like every other edit.
  if (!new_ && document_) document_->TakeOverEventData(record);
  // Reached only when Refresh did not throw, so a caller that finds its list empty knows that no
  // settings were written.
  if (retValue_ != nullptr) retValue_->append(folderPath_);
  clientSystem_->Disconnect();
  accept();
}

void frmNewSingleEvent::ShowMessage(const char* key) {
  Platform::Prompt::Message message;
  message.text = GetResourceText(key);
  // The title follows the mode, so the message carries the same heading as the dialog it belongs
  // to.
  message.title = windowTitle();
  message.icon = Platform::Prompt::Icon::Critical;
  Platform::Prompt::Current().ShowMessage(message);
}

// QDialog would reject on Escape and click a default button on Enter. Accepting these keys without
// action leaves the buttons and the title bar as the ways to close the dialog.
void frmNewSingleEvent::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Enter:
    case Qt::Key_Return:
      event->accept();
      return;
    default:
      QDialog::keyPressEvent(event);
  }
}

}  // namespace OrvikEventManager2
