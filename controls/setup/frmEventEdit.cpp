/*
 * Takes the event settings through one locked edit. DataSet binds the client system and asks for
 * the lock; the grant loads managerEvent_ from the live data and uncovers the editor; OK checks
 * the edited settings, writes them back and logs them; done() returns the lock. The edit panel
 * lies over the status label, so showing or hiding the panel decides which of the two the user
 * sees. lockRequest_ and lockRefused_ carry the state of the lock from DataSet to ReleaseLock.
 */
#include "controls/setup/frmEventEdit.h"

#include <QLabel>
#include <QPushButton>

#include "client/base/basObjectId.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsEventData.h"
#include "client/journal/clsOperationData.h"
#include "client/network/clsLockData.h"
#include "client/network/clsLockRequest.h"
#include "client/network/clsNetworkSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/ContentWidth.h"
#include "common/DelimiterTokens.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/setup/ctlEventEdit.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/WidgetColors.h"
#include "platform/Prompt.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using OrvikClient2::basObjectId::kEvent;

const QString kEventEditWindowRoutine = QStringLiteral("frmEventEdit");
const QColor kEventEditPanelColor(0xE0, 0xE0, 0xE0);

// A text of the settings that would split the lines of the event data file.
bool HoldsDelimiter(const OrvikClient2::EventSettings& settings) {
  // A text setting added to EventSettings must be listed here too, or OnOk will write it without
  // this test. One match is enough to refuse the whole edit.
  for (const QString* text :
       {&settings.EventId, &settings.EventName1, &settings.EventName2, &settings.TerrainName,
        &settings.FileName, &settings.OfficialHomepage, &settings.FormatDisqExpression,
        &settings.FormatMissPunchExpression, &settings.FormatScoreLateExpression})
    if (Common::DelimiterTokens::ContainsDelimiterToken(*text)) return true;
  return false;
}

void ShowEventEditMessage(const char* key) {
  Platform::Prompt::Message message;
  message.text = GetResourceText(key);
  message.title = GetResourceText("RES_TITLE_EDIT_EVENT_DATA");
  message.buttons = Platform::Prompt::Buttons::Ok;
  message.icon = Platform::Prompt::Icon::Exclamation;
  Platform::Prompt::Current().ShowMessage(message);
}

}  // namespace

frmEventEdit::frmEventEdit(QWidget* parent) : QDialog(parent) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(GetResourceText("RES_WINDOW_EDIT_EVENT_DATA"));
  setFixedSize(Common::frmTwips::ToPixels(11175), Common::frmTwips::ToPixels(5835));
  lblStatus_ = Placed(new QLabel(GetResourceText("RES_CLIENT_WAIT"), this), 120, 120, 10935, 720);
  lblStatus_->setObjectName(QStringLiteral("lblStatus"));
  lblStatus_->setWordWrap(true);
  lblStatus_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  picEdit_ = Placed(new QWidget(this), 60, 60, 11055, 5715);
  picEdit_->setObjectName(QStringLiteral("picEdit"));
  picEdit_->setAutoFillBackground(true);
  SetWidgetColor(picEdit_, QPalette::Window, kEventEditPanelColor);
  // The OK button and the editor are children of this panel, so nothing can be edited or saved
  // until OnLockSucceeded shows it.
  picEdit_->hide();
  editor_ = new ctlEventEdit(picEdit_);
  editor_->move(Common::frmTwips::ToPixels(60), Common::frmTwips::ToPixels(180));
  cmdOK_ = Placed(new QPushButton(GetResourceText("RES_CLIENT_CONTROL_OK"), picEdit_), 8580, 5220,
                  975, 375);
  cmdOK_->setObjectName(QStringLiteral("cmdOK"));
  cmdOK_->setDefault(true);
  cmdCancel_ = Placed(new QPushButton(GetResourceText("RES_CLIENT_CONTROL_CANCEL"), picEdit_), 9720,
                      5220, 975, 375);
  cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
  Common::ContentWidth::FitTexts(picEdit_);
  Common::basCommonFunction::ApplyFontToControls(this);

  connect(cmdOK_, &QPushButton::clicked, this,
          [this] { Common::RunEventHandler(kEventEditWindowRoutine, [this] { OnOk(); }); });
  connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
}

// Defined here, where clsLockRequest is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete it.
frmEventEdit::~frmEventEdit() = default;

void frmEventEdit::DataSet(OrvikClient2::clsClientSystem* clientSystem) {
  // On a second call the earlier system lets go of this window, or its disconnection would still
  // close it.
  if (clientSystem_) clientSystem_->disconnect(this);
  clientSystem_ = clientSystem;
  if (!clientSystem_) return;
  connect(clientSystem_, &OrvikClient2::clsClientSystem::Disconnected, this, &QWidget::close);
  eventData_ = clientSystem_->DataSystemObject()->EventDataObject();
  if (clientSystem_->NetworkStatus() != OrvikClient2::OrvikNetworkStatus::onsConnect) {
    ShowStatus("RES_WINDOW_OFFLINE");
    return;
  }
  // The waiting text and both connections come before TryLock, so an answer raised inside that
  // call is neither missed nor overwritten by this text.
  ShowStatus("RES_WINDOW_LOCKING");
  lockRequest_ = clientSystem_->NetworkSystemObject()->LockDataObject()->LockRequestObject();
  connect(lockRequest_.get(), &OrvikClient2::clsLockRequest::LockSucceeded, this, [this] {
    Common::RunEventHandler(kEventEditWindowRoutine, [this] { OnLockSucceeded(); });
  });
  connect(lockRequest_.get(), &OrvikClient2::clsLockRequest::LockFailed, this, [this] {
    lockRefused_ = true;
    ShowStatus("RES_WINDOW_LOCK_FAILED");
  });
  lockRequest_->TryLock(kEvent);
}

void frmEventEdit::ShowStatus(const char* key) {
  lblStatus_->setText(GetResourceText(key));
}

// Reads the settings after the grant, so the edit starts from their state under the lock and not
// from that at DataSet. eventData_ turns null if the data object is destroyed meanwhile; the panel
// then stays hidden.
void frmEventEdit::OnLockSucceeded() {
  if (!eventData_) return;
  managerEvent_.setEventData(*eventData_);
  editor_->DataSet(&managerEvent_, false);
  picEdit_->show();
  editor_->setFocus();
}

// A check that fails returns before accept(), which leaves the window open and the lock held, so
// the user can correct the input and press OK again.
void frmEventEdit::OnOk() {
  // An empty date is an event without a date; a text that is no date is refused.
  if (!editor_->ValidateEventDate()) return;
  // The delimiter test and Save both read ManagerEventData(), not the input fields, so this has to
  // run before them.
  editor_->ApplyToManagerEventData();
  if (HoldsDelimiter(editor_->ManagerEventData()->Settings())) {
    ShowEventEditMessage("RES_MESSAGE_EVENT_DATA_DELIMITER");
    return;
  }
  if (!eventData_ || !eventData_->IsOnline()) {
    ShowEventEditMessage("RES_MESSAGE_EVENT_DATA_NOT_SAVED");
    return;
  }
  // Saving comes before accept(), because accept() leads to done(), which gives the lock back.
  Save();
  picEdit_->hide();
  accept();
}

// The log is told only of settings that were written.
void frmEventEdit::Save() {
  const OrvikClient2::clsManagerEvent& edited = *editor_->ManagerEventData();
  // Both comparisons are made before Refresh: once eventData_ has taken the edited values, the old
  // and new ones could no longer be told apart.
  const bool disqChanged = edited.FormatDisqExpression() != eventData_->FormatDisqExpression();
  const bool unitChanged = edited.MilliSecOrder() != eventData_->MilliSecOrder();
  eventData_->Refresh(edited);
  OrvikClient2::clsOperationData& log = *clientSystem_->OperationDataObject();
  // The general entry is logged on each save, the other two only on a change. Going from a
  // MilliSecOrder of 1 to 0 with the same disqualification format logs the general entry and a
  // unit entry with the text for seconds.
  log.AddChangeEventDataLog();
  if (disqChanged) log.AddChangeDisqFormatLog(edited.FormatDisqExpression());
  if (unitChanged)
    log.AddChangeTimingUnitLog(GetResourceText(
        edited.MilliSecOrder() == 0 ? "RES_WINDOW_SECOND" : "RES_WINDOW_DECISECOND"));
  log.FlashStock();
}

// The lock goes back before the base call, since QDialog::done deletes a window that has
// WA_DeleteOnClose set.
void frmEventEdit::done(int result) {
  Common::RunEventHandler(kEventEditWindowRoutine, [this] { ReleaseLock(); });
  QDialog::done(result);
}

// As the locked-edit frame does: a lock granted, or still asked for (its
// grant may come after the window has gone), is given back; a refused one
// is another node's and none of this window's business.
void frmEventEdit::ReleaseLock() {
  if (!lockRequest_) return;
  if (!lockRefused_) lockRequest_->TryUnlock(kEvent);
  // Dropping the request also ends its signal connections, so a late grant cannot show the editor
  // again, and a second call finds nothing to release.
  lockRequest_.reset();
  lockRefused_ = false;
}

ORVIK_REGISTER_CONTROL(frmEventEdit)

}  // namespace OrvikClientCtrl2
