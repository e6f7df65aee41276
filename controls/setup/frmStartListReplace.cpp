/*
 * Exchanges the start list of the event with a file in both directions. DataSet must come first:
 * it stores the client system, and Import and Export do nothing without one. Import lets
 * clsStartListReplace read and check the file, stocks the resulting changes, sends them and only
 * then writes the operation log. Export writes the present data through the same class and changes
 * nothing in the event. Both choose their file through the shared dlgFile_.
 */
#include "controls/setup/frmStartListReplace.h"

#include <QLabel>
#include <QPushButton>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "client/system/clsClientSystem.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/setup/clsStartListReplace.h"
#include "controls/setup/frmErrorList.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/basClientControl.h"
#include "platform/Clock.h"
#include "platform/Prompt.h"
#include "platform/RuntimeError.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;

const QString kStartListReplaceRoutine = QStringLiteral("frmStartListReplace");

// The description stands before the bar and the pattern after it. The pattern names no extension,
// so one filter serves both dialogs.
QString StartListFileFilter() {
  return GetResourceText("RES_META_START_LIST_FILE") + QStringLiteral("|*.*");
}

}  // namespace

// Qt::Window makes this a window of its own even with a parent; without it the widget would be
// embedded in the parent's area.
frmStartListReplace::frmStartListReplace(QWidget* parent) : QWidget(parent, Qt::Window) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(GetResourceText("RES_WINDOW_TITLE_REPLACE_START_LIST"));
  setFixedSize(Common::frmTwips::ToPixels(7620), Common::frmTwips::ToPixels(3840));
  // The messages and the two action buttons live in this panel, while Close belongs to the window.
  // Hiding the panel thus leaves an offline user with just Close.
  picMain_ = Placed(new QWidget(this), 0, 0, 7620, 3120);
  picMain_->setObjectName(QStringLiteral("picMain"));
  lblMessage_ = Placed(new QLabel(GetResourceText("RES_MESSAGE_REPLACE_START_LIST"), picMain_), 240,
                       180, 7140, 1020);
  lblMessage_->setObjectName(QStringLiteral("lblMessage"));
  lblMessage2_ = Placed(new QLabel(GetResourceText("RES_MESSAGE_REPLACE_START_LIST_2"), picMain_),
                        240, 1260, 7140, 1020);
  lblMessage2_->setObjectName(QStringLiteral("lblMessage2"));
  for (QLabel* label : {lblMessage_, lblMessage2_}) {
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }
  cmdImport_ = Placed(new QPushButton(GetResourceText("RES_BUTTON_IMPORT_NEW_LIST"), picMain_), 240,
                      2460, 3420, 495);
  cmdImport_->setObjectName(QStringLiteral("cmdImport"));
  // The import button ends at 240 + 3420 = 3660, so 300 lie between the two, and this one ends at
  // 7380, leaving the same 240 at the right of the 7620 width.
  cmdExport_ = Placed(new QPushButton(GetResourceText("RES_BUTTON_EXPORT_CURRENT"), picMain_), 3960,
                      2460, 3420, 495);
  cmdExport_->setObjectName(QStringLiteral("cmdExport"));
  cmdClose_ =
      Placed(new QPushButton(GetResourceText("RES_BUTTON_CLOSE"), this), 6165, 3300, 1215, 375);
  cmdClose_->setObjectName(QStringLiteral("cmdClose"));
  Common::ContentWidth::FitTexts(this);
  Common::basCommonFunction::ApplyFontToControls(this);

  connect(cmdImport_, &QPushButton::clicked, this,
          [this] { Common::RunEventHandler(kStartListReplaceRoutine, [this] { Import(); }); });
  connect(cmdExport_, &QPushButton::clicked, this,
          [this] { Common::RunEventHandler(kStartListReplaceRoutine, [this] { Export(); }); });
  connect(cmdClose_, &QPushButton::clicked, this, &QWidget::close);
}

void frmStartListReplace::DataSet(OrvikClient2::clsClientSystem* clientSystem) {
  // Drops the connections to the former system, so that its disconnection can't close a window
  // that now serves another.
  if (clientSystem_) clientSystem_->disconnect(this);
  clientSystem_ = clientSystem;
  if (!clientSystem_) return;
  connect(clientSystem_, &OrvikClient2::clsClientSystem::Disconnected, this, &QWidget::close);
  // The status is read once, here. A window opened offline keeps its panel hidden until DataSet is
  // called again, as no signal for a new connection is listened to.
  const bool connected =
      clientSystem_->NetworkStatus() == OrvikClient2::OrvikNetworkStatus::onsConnect;
  picMain_->setVisible(connected);
  // The warning concerns editing, so it is left out when the panel that offers it is hidden.
  if (connected) basClientControl::WarnEditBeforeEventDay(*clientSystem_);
}

void frmStartListReplace::Import() {
  if (!clientSystem_) return;
  const QString path = CbasControl::ShowFileDialog(dlgFile_, CbasControl::kOpenFile,
                                                   cmdImport_->text(), StartListFileFilter());
  // An empty path means that no file was chosen, so the call ends without a message.
  if (path.isEmpty()) return;
  OrvikClient2::clsDataSystem& dataSystem = *clientSystem_->DataSystemObject();
  clsStartListReplace replacement(*dataSystem.MainDataObject());
  // The outcome is settled before anything is stocked. Errors leads to the list window and a
  // return, so a file with a single faulty line changes nothing, and Nothing ends silently.
  switch (replacement.ReadFile(path)) {
    case clsStartListReplace::Reading::Nothing:
      return;
    case clsStartListReplace::Reading::Errors: {
      auto* errorList = new frmErrorList();
      errorList->ShowErrorList(replacement.Errors());
      Common::basCommonFunction::ShowFormModeless(this, errorList);
      return;
    }
    case clsStartListReplace::Reading::Ready:
      break;
  }
  OrvikClient2::clsChangesData& changes = *dataSystem.ChangesDataObject();
  // Changes are stocked one after another, so an exception can leave part of them waiting in the
  // shared journal.
  try {
    replacement.StockChanges(changes);
  } catch (...) {
    // A half-stocked replacement must not leave with the next flush.
    changes.KillStock();
    // Passing the exception on skips the flush, the log entry and the done message below, and
    // takes it to the RunEventHandler call around Import.
    throw;
  }
  changes.FlashStock();
  // The operation log has a stock of its own and needs its own flush. Coming after the changes, it
  // records no replacement whose stocking failed.
  OrvikClient2::clsOperationData& log = *clientSystem_->OperationDataObject();
  log.AddReplaceStartListLog();
  log.FlashStock();
  ShowMessage("RES_MESSAGE_REPLACE_DONE", windowTitle(), Platform::Prompt::Icon::Information);
}

void frmStartListReplace::Export() {
  if (!clientSystem_) return;
  // The name is set anew for each export because Import uses the same dialog object. The time is
  // part of it: an export at 14:07:09 ends in _140709.csv, so exports made in different seconds
  // get different suggestions.
  dlgFile_.FileName =
      QStringLiteral("Startlist_") +
      Platform::Clock::Current().CurrentDateTime().toString(QStringLiteral("yyMMdd_HHmmss")) +
      QStringLiteral(".csv");
  const QString path = CbasControl::ShowFileDialog(dlgFile_, CbasControl::kSaveFileAsking,
                                                   cmdExport_->text(), StartListFileFilter());
  if (path.isEmpty()) return;
  try {
    // The file is written from the main data as it stands now, without stocking or logging
    // anything.
    clsStartListReplace::ExportFile(*clientSystem_->DataSystemObject()->MainDataObject(), path);
  } catch (const Platform::RuntimeError&) {
    ShowMessage("RES_MESSAGE_EXPORT_FAIL", cmdExport_->text(), Platform::Prompt::Icon::Critical);
    return;
  }
  ShowMessage("RES_MESSAGE_EXPORT_DONE", cmdExport_->text(), Platform::Prompt::Icon::None);
}

// The key is looked up as a resource, but the title must already be display text: Import passes
// the window title and Export its button's caption. The answer is dropped because Ok is the sole
// choice.
void frmStartListReplace::ShowMessage(const char* key, const QString& title,
                                      Platform::Prompt::Icon icon) {
  Platform::Prompt::Message message;
  message.text = GetResourceText(key);
  message.title = title;
  message.buttons = Platform::Prompt::Buttons::Ok;
  message.icon = icon;
  Platform::Prompt::Current().ShowMessage(message);
}

ORVIK_REGISTER_CONTROL(frmStartListReplace)

}  // namespace OrvikClientCtrl2
