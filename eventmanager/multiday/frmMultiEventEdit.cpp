/*
 * Runs the window of a whole series: its name, stages, classes, entry count and result commands.
 * The window owns one manager, created in DataSet and lent to the two lists, the client dialog and
 * the windows opened from here. DataSet has to come before LoadData, which reads the definition,
 * then entries and results, and finally starts loading the stages. In between, the manager's
 * signals keep the labels current. Closing or destroying the window releases the manager, after
 * which the handlers that use it directly return at once.
 */
#include "eventmanager/multiday/frmMultiEventEdit.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include "common/CbasGeneralFiles.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/ctlDialog.h"
#include "eventmanager/multiday/clsMultiDayManager.h"
#include "eventmanager/multiday/ctlMultiClassList.h"
#include "eventmanager/multiday/ctlMultiEventList.h"
#include "eventmanager/multiday/frmMultiEventEntryList.h"
#include "eventmanager/multiday/frmMultiEventResultSetting.h"
#include "eventmanager/multiday/frmNewMultiEventEdit.h"
#include "eventmanager/startup/clsManagerConfig.h"
#include "platform/Prompt.h"

namespace OrvikEventManager2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using OrvikClientCtrl2::Placed;

const QString kMultiEventEditRoutine = QStringLiteral("frmMultiEventEdit");
// Export and Print both pass this type to the client dialog, so a change here affects both.
const QString kSeriesTargetType = QStringLiteral("multi-day");
// Width and height in twips; what sits at the right or bottom edge is reckoned from them. Close
// starts at 11655 - 1260 = 10395 and, 1020 wide, ends at 11415, leaving the same margin of 240 as
// on the left.
constexpr int kSeriesWindowWidth = 11655;
constexpr int kSeriesWindowHeight = 7260;

}  // namespace

frmMultiEventEdit::frmMultiEventEdit(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("frmMultiEventEdit"));
  setFixedSize(Common::frmTwips::ToPixels(kSeriesWindowWidth), Common::frmTwips::ToPixels(kSeriesWindowHeight));
  lblWait_ = Placed(new QLabel(this), 240, 240, 6000, 300);
  lblWait_->setObjectName(QStringLiteral("lblWait"));
  // The panel is 7260 - 600 = 6660 high and Close starts at 6720 on the window itself, so the
  // window can still be closed while the panel is hidden.
  picMain_ = Placed(new QWidget(this), 0, 0, kSeriesWindowWidth, kSeriesWindowHeight - 600);
  picMain_->setObjectName(QStringLiteral("picMain"));
  picMain_->setAutoFillBackground(true);
  picMain_->hide();
  lblSeriesName_ = Placed(new QLabel(picMain_), 240, 180, 8000, 360);
  lblSeriesName_->setObjectName(QStringLiteral("lblSeriesName"));
  cmdEditName_ = Placed(new QPushButton(picMain_), kSeriesWindowWidth - 1260, 150, 1020, 375);
  cmdEditName_->setObjectName(QStringLiteral("cmdEditName"));
  // Stays off until LoadData has read the definition file, as a new name is saved into that file.
  cmdEditName_->setEnabled(false);
  lblEventItems_ = Placed(new QLabel(picMain_), 240, 720, 6000, 255);
  lblEventItems_->setObjectName(QStringLiteral("lblEventItems"));
  pnlEventList_ = new ctlMultiEventList(picMain_);
  Placed(pnlEventList_, 240, 1020, kSeriesWindowWidth - 480, 2895);
  pnlEventList_->setObjectName(QStringLiteral("pnlEventList"));
  lblClassList_ = Placed(new QLabel(picMain_), 240, 4080, 3600, 255);
  lblClassList_->setObjectName(QStringLiteral("lblClassList"));
  pnlClassList_ = new ctlMultiClassList(picMain_);
  Placed(pnlClassList_, 240, 4380, 3600, 2220);
  pnlClassList_->setObjectName(QStringLiteral("pnlClassList"));
  lblEntryDataCaption_ = Placed(new QLabel(picMain_), 4320, 4080, 4000, 255);
  lblEntryDataCaption_->setObjectName(QStringLiteral("lblEntryDataCaption"));
  lblEntryDataSize_ = Placed(new QLabel(picMain_), 4560, 4440, 4000, 255);
  lblEntryDataSize_->setObjectName(QStringLiteral("lblEntryDataSize"));
  cmdEntryDataView_ = Placed(new QPushButton(picMain_), 4560, 4740, 1500, 375);
  cmdEntryDataView_->setObjectName(QStringLiteral("cmdEntryDataView"));
  lblResultCaption_ = Placed(new QLabel(picMain_), 4320, 5400, 4000, 255);
  lblResultCaption_->setObjectName(QStringLiteral("lblResultCaption"));
  // The three buttons of this row stand 1620 apart, 1500 wide with a gap of 120; one that is moved
  // or widened needs the others shifted too.
  cmdResultSetting_ = Placed(new QPushButton(picMain_), 4560, 5760, 1500, 375);
  cmdResultSetting_->setObjectName(QStringLiteral("cmdResultSetting"));
  cmdExport_ = Placed(new QPushButton(picMain_), 6180, 5760, 1500, 375);
  cmdExport_->setObjectName(QStringLiteral("cmdExport"));
  cmdPrint_ = Placed(new QPushButton(picMain_), 7800, 5760, 1500, 375);
  cmdPrint_->setObjectName(QStringLiteral("cmdPrint"));
  dlgClient_ = new OrvikClientCtrl2::ctlDialog(this);
  dlgClient_->setObjectName(QStringLiteral("dlgClient"));
  cmdClose_ = Placed(new QPushButton(this), kSeriesWindowWidth - 1260, kSeriesWindowHeight - 540, 1020, 375);
  cmdClose_->setObjectName(QStringLiteral("cmdClose"));
  cmdClose_->setAutoDefault(false);
  for (QPushButton* button : {cmdEditName_, cmdEntryDataView_, cmdResultSetting_, cmdExport_, cmdPrint_})
    button->setAutoDefault(false);

  Common::basCommonFunction::ApplyFontToControls(this);
  // Starts from the font just applied to the controls, so the heading keeps its family: 10 points
  // become 13, in bold.
  QFont nameFont = lblSeriesName_->font();
  nameFont.setBold(true);
  nameFont.setPointSizeF(nameFont.pointSizeF() * 1.3);
  lblSeriesName_->setFont(nameFont);
  setWindowTitle(GetResourceText("RES_WINDOW_MULTI_DAY_EVENT"));
  lblWait_->setText(GetResourceText("RES_WAIT_MESSAGE"));
  cmdEditName_->setText(GetResourceText("RES_BUTTON_EDIT"));
  lblEventItems_->setText(GetResourceText("RES_LABEL_EVENT_ITEMS"));
  lblClassList_->setText(GetResourceText("RES_CLIENT_CONTROL_CLASS_VIEW"));
  cmdClose_->setText(GetResourceText("RES_BUTTON_CLOSE"));
  lblEntryDataCaption_->setText(GetResourceText("RES_LABEL_MULTI_DAY_ENTRY_LIST"));
  cmdEntryDataView_->setText(GetResourceText("RES_BUTTON_VIEW_EDIT"));
  lblResultCaption_->setText(GetResourceText("RES_LABEL_TOTAL_RESULTS"));
  cmdResultSetting_->setText(GetResourceText("RES_BUTTON_CALC_METHOD_SETTING"));
  cmdPrint_->setText(GetResourceText("RES_BUTTON_PRINT"));
  cmdExport_->setText(GetResourceText("RES_CLIENT_EXPORT"));
  // Comes after the fonts and captions are set, since the width a button needs depends on both.
  for (QPushButton* button : {cmdEditName_, cmdClose_, cmdEntryDataView_, cmdResultSetting_, cmdExport_, cmdPrint_})
    Common::ContentWidth::FitText(button);

  connect(cmdEditName_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(kMultiEventEditRoutine + QStringLiteral(".cmdEditName_Click"),
                            [this] { EditName(); });
  });
  connect(cmdClose_, &QPushButton::clicked, this, &QWidget::close);
  connect(cmdEntryDataView_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(kMultiEventEditRoutine + QStringLiteral(".cmdEntryDataView_Click"),
                            [this] { ShowEntryList(); });
  });
  connect(cmdResultSetting_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(kMultiEventEditRoutine + QStringLiteral(".cmdResultSetting_Click"),
                            [this] { ShowResultSetting(); });
  });
  connect(cmdExport_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(kMultiEventEditRoutine + QStringLiteral(".cmdExport_Click"),
                            [this] { dlgClient_->ShowFileExportWindowWithTargetType(kSeriesTargetType); });
  });
  connect(cmdPrint_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(kMultiEventEditRoutine + QStringLiteral(".cmdPrint_Click"),
                            [this] { dlgClient_->ShowPrintExportWindowWithTargetType(kSeriesTargetType); });
  });
}

// Has to run in the destructor body: the child widgets are still alive here, while the manager, a
// member, would otherwise be destroyed before them without being detached or told to terminate.
// After a normal close there is nothing left to release.
frmMultiEventEdit::~frmMultiEventEdit() { ReleaseManager(); }

void frmMultiEventEdit::DataSet(const QString& folderPath, clsManagerConfig* managerConfig) {
  // Lets the window be given another series: the earlier manager is detached and ended before the
  // new one is made.
  ReleaseManager();
  mMultiDayManager_ = std::make_unique<clsMultiDayManager>();
  mMultiDayManager_->DataSet(folderPath, this, managerConfig, &Platform::Prompt::Current());
  clsMultiDayManager* manager = mMultiDayManager_.get();
  dlgClient_->setClientSystemObject(manager->ClientSystemObject());
  // The signals are connected before any loading starts, so the first entry count and name reach
  // the labels. The count takes the place of "$1" in the resource text.
  connect(manager, &clsMultiDayManager::EntryDataRefreshed, this, [this] {
    Common::RunEventHandler(kMultiEventEditRoutine + QStringLiteral(".mMultiDayManager_EntryDataRefreshed"), [this] {
      lblEntryDataSize_->setText(GetResourceText("RES_LABEL_MULTI_DAY_ENTRY_SIZE")
                                     .replace(QStringLiteral("$1"),
                                              QString::number(mMultiDayManager_->EntryDataTable().Count())));
    });
  });
  connect(manager, &clsMultiDayManager::EventNameRefreshed, this, [this] {
    Common::RunEventHandler(kMultiEventEditRoutine + QStringLiteral(".mMultiDayManager_EventNameRefreshed"),
                            [this] { lblSeriesName_->setText(mMultiDayManager_->MultiDayEventName()); });
  });
  // Ends the hourglass that LoadData sets before the stages load; the two belong together.
  connect(manager, &clsMultiDayManager::LoadInitialSingleEventDataFinished, this, [this] { unsetCursor(); });
  pnlEventList_->DataSet(manager);
  pnlClassList_->DataSet(manager);
}

// Loads in three steps, each needed by the next. Without a definition file a message names the
// missing file and the window stays at its wait text, the panel hidden and Edit off. If entries
// and results fail, the panel is already shown, but no stage is loaded and the hourglass is not
// set.
void frmMultiEventEdit::LoadData() {
  if (!mMultiDayManager_) return;
  Common::RunEventHandler(kMultiEventEditRoutine + QStringLiteral(".LoadData"), [this] {
    if (!mMultiDayManager_->LoadDefinitionFile()) {
      Platform::Prompt::Message message;
      message.text = GetResourceText("RES_MESSAGE_FILE_NOT_FOUND")
                         .replace(QStringLiteral("$1"), clsManagerConfig::RequiredMultiDayDataFileName());
      message.title = windowTitle();
      message.icon = Platform::Prompt::Icon::Exclamation;
      Platform::Prompt::Current().ShowMessage(message);
      return;
    }
    lblWait_->hide();
    picMain_->show();
    cmdEditName_->setEnabled(true);
    if (!mMultiDayManager_->LoadEntryAndResult()) return;
    setCursor(Qt::WaitCursor);
    repaint();
    // One pass, so that the shown panel and the hourglass are painted first.
    QCoreApplication::processEvents();
    // Tested again because processEvents may have handled a click on Close, which releases the
    // manager.
    if (mMultiDayManager_) mMultiDayManager_->LoadInitialSingleEventData();
  });
}

void frmMultiEventEdit::EditName() {
  if (!mMultiDayManager_) return;
  // The dialog hands the name back through this list, so the list is declared outside the dialog's
  // block and outlives it.
  Platform::KeyedCollection<QString> result;
  {
    frmNewMultiEventEdit dialog(this);
    dialog.setRetValue(&result);
    dialog.setCurrentName(mMultiDayManager_->MultiDayEventName());
    dialog.exec();
  }
  // Anything but exactly one entry counts as no new name, and the file is left alone. exec runs
  // its own event loop, so the manager is tested again too. Items count from 1.
  if (result.Count() != 1 || !mMultiDayManager_) return;
  // The name is stripped of invalid characters before the manager gets it, and set before the
  // save, so the file and the label are given the same cleaned name.
  mMultiDayManager_->setMultiDayEventName(Common::CbasGeneral::RemoveInvalidNameChars(result.Item(1)));
  mMultiDayManager_->SaveDefinitionFile();
}

void frmMultiEventEdit::ShowEntryList() {
  if (!mMultiDayManager_) return;
  // A new window is made at each click. It borrows the manager, which stays owned here, and as a
  // child it is destroyed with this window at the latest.
  auto* window = new frmMultiEventEntryList(this);
  window->DataSet(mMultiDayManager_.get());
  Common::basCommonFunction::ShowFormModeless(this, window);
}

void frmMultiEventEdit::ShowResultSetting() {
  if (!mMultiDayManager_) return;
  auto* dialog = new frmMultiEventResultSetting(this);
  dialog->DataSet(mMultiDayManager_.get());
  dialog->show();
}

void frmMultiEventEdit::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // The base class is asked first; the manager goes only when the close is accepted, since a
  // window that stays open still needs it.
  if (event->isAccepted()) ReleaseManager();
}

// The private client system is shut down before the manager goes, so that
// nothing of it is left behind.
void frmMultiEventEdit::ReleaseManager() {
  // Makes a repeated call harmless: DataSet, closeEvent and the destructor all come here, and a
  // close is normally followed by the destructor.
  if (!mMultiDayManager_) return;
  pnlEventList_->DataSet(nullptr);
  pnlClassList_->DataSet(nullptr);
  // Cuts the connections whose receiver is this window, the lambdas included, as they were made
  // with it as context. Done before PrepareTerminate, so that no signal sent during the shutdown
  // reaches the labels.
  mMultiDayManager_->disconnect(this);
  // The client system was obtained from the manager, so the dialog has to let go of it before the
  // manager ends.
  dlgClient_->setClientSystemObject(nullptr);
  mMultiDayManager_->PrepareTerminate();
  mMultiDayManager_.reset();
}

ORVIK_REGISTER_CONTROL(frmMultiEventEdit)

}  // namespace OrvikEventManager2
