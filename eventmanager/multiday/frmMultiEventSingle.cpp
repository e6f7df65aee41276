/*
 * Shows one stage of a series in a window with three pages: before the race, after it, and the
 * stage's settings. DataSet opens the stage folder through a clsSingleEventManager of its own and
 * shares that with the panels. Edits wait in that manager, in the settings controls, in import_
 * and in precedingResults_; IsModified looks at all four, and SaveStage writes them out. Import
 * reads a raced stage through a second, private client system, which is taken down from a timer.
 * Saving on OK also runs from a timer, and closeEvent refuses to close while an import is running.
 */
#include "eventmanager/multiday/frmMultiEventSingle.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "client/data/clsManagerEvent.h"
#include "client/multiday/clsMultiDayEventData.h"
#include "client/network/FolderLockFile.h"
#include "client/network/clsNetworkSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/FlowDown.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "eventmanager/classes/ctlSingleEventClass.h"
#include "eventmanager/classes/ctlSingleEventCourse.h"
#include "eventmanager/document/clsSingleEventManager.h"
#include "eventmanager/entries/ctlSingleEventRunner.h"
#include "eventmanager/imports/ctlSingleEventDrop.h"
#include "eventmanager/multiday/StageEntrySync.h"
#include "eventmanager/multiday/clsMultiDayManager.h"
#include "eventmanager/multiday/ctlMultiCardResult.h"
#include "eventmanager/multiday/ctlSingleEventEvent.h"
#include "eventmanager/window/basEditWindow.h"
#include "platform/Clock.h"
#include "platform/DateSerial.h"
#include "platform/Prompt.h"
#include "platform/Timer.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikEventManager2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using OrvikClientCtrl2::Placed;
using Platform::Prompt;

const QString kStageWindowRoutine = QStringLiteral("frmMultiEventSingle");
// All measures are twips. picMain_ is 120 narrower than the window, 12060, and the panels 120
// narrower again, 11940. A panel starts at 300 and ends at 7440, which leaves 60 above the button
// row at 7500.
constexpr int kStageWindowWidth = 12180;
constexpr int kStageWindowHeight = 8280;
constexpr int kStagePanelWidth = 11940;
constexpr int kStagePanelHeight = 7140;
constexpr int kStageButtonRowTop = 7500;
// The order is the panel index that ShowPanel and FirstPanel use. The constructor reads
// kPanelCount captions, so the two must stay in step.
const char* const kStagePanelCaptions[] = {"RES_BUTTON_BEFORE_EVENT", "RES_BUTTON_AFTER_EVENT",
                                      "RES_BUTTON_BASIC_EVENT_DATA"};

template <typename Control>
Control* NewStageControl(QWidget* parent, const char* name, int left, int top, int width, int height) {
  auto* control = Placed(new Control(parent), left, top, width, height);
  control->setObjectName(QString::fromLatin1(name));
  return control;
}

}  // namespace

frmMultiEventSingle::frmMultiEventSingle(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("frmMultiEventSingle"));
  picMain_ = NewStageControl<QWidget>(this, "picMain", 60, 60, kStageWindowWidth - 120, kStageWindowHeight - 120);
  // Shown only once DataSet has loaded the stage. AskBeforeClosing relies on this and takes a
  // hidden picMain_ to mean that there is nothing to save.
  picMain_->hide();
  for (int index = 0; index < kPanelCount; ++index) {
    // The step of 1755 is the button width of 1695 plus a gap of 60, so the buttons start at 0,
    // 1755 and 3510.
    cmdPanel_[index] = Placed(new OrvikClientCtrl2::ctlFloatButton(picMain_), index * 1755, 0, 1695, 255);
    cmdPanel_[index]->setObjectName(QStringLiteral("cmdPanel%1").arg(index));
    cmdPanel_[index]->setStyle(2);
    picPanel_[index] = Placed(new QWidget(picMain_), 0, 300, kStagePanelWidth, kStagePanelHeight);
    picPanel_[index]->setObjectName(QStringLiteral("picPanel%1").arg(index));
    picPanel_[index]->hide();
    connect(cmdPanel_[index], &OrvikClientCtrl2::ctlFloatButton::Click, this,
            [this, index] { Run("cmdPanel_Click", [this, index] { ShowPanel(index); }); });
  }
  QWidget* before = picPanel_[0];
  pnlCourseList_ = NewStageControl<ctlSingleEventCourse>(before, "pnlCourseList", 0, 0, 3900, 2895);
  pnlClassList_ = NewStageControl<ctlSingleEventClass>(before, "pnlClassList", 3960, 0, 3900, 2895);
  cmdExportPrevResult_ = NewStageControl<QPushButton>(before, "cmdExportPrevResult", 7980, 120, 3900, 375);
  cmdSaveEntryData_ = NewStageControl<QPushButton>(before, "cmdSaveEntryData", 7980, 600, 3900, 375);
  cmdResetStartList_ = NewStageControl<QPushButton>(before, "cmdResetStartList", 7980, 1080, 3900, 375);
  lblStartList_ = NewStageControl<QLabel>(before, "lblStartList", 0, 2955, 3900, 240);
  pnlStart_ = NewStageControl<ctlSingleEventRunner>(before, "pnlStart", 0, 3195, kStagePanelWidth, 3435);
  lblMessage_ = NewStageControl<QLabel>(before, "lblMessage", 0, 6735, 3900, 240);
  pnlDrop_ = NewStageControl<ctlSingleEventDrop>(before, "pnlDrop", 3960, 6675, kStagePanelWidth - 3960, 375);

  QWidget* after = picPanel_[1];
  cmdImport_ = NewStageControl<QPushButton>(after, "cmdImport", 120, 120, 3000, 375);
  lblResultSizeCaption_ = NewStageControl<QLabel>(after, "lblResultSizeCaption", 120, 660, 3000, 255);
  lblResultSize_ = NewStageControl<QLabel>(after, "lblResultSize", 3240, 660, 1200, 255);
  lblEntryChangeSizeCaption_ = NewStageControl<QLabel>(after, "lblEntryChangeSizeCaption", 120, 960, 3000, 255);
  lblEntryChangeSize_ = NewStageControl<QLabel>(after, "lblEntryChangeSize", 3240, 960, 1200, 255);
  lblNewEntryChangeCount_ = NewStageControl<QLabel>(after, "lblNewEntryChangeCount", 4500, 960, 2400, 255);
  lblNewEntryChangeCount_->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
  pnlCardChange_ = NewStageControl<ctlMultiCardResult>(after, "pnlCardChange", 120, 1380, kStagePanelWidth - 240, 5640);

  QWidget* settings = picPanel_[2];
  lblEventIdCaption_ = NewStageControl<QLabel>(settings, "lblEventIdCaption", 120, 120, 2400, 255);
  lblEventId_ = NewStageControl<QLabel>(settings, "lblEventId", 2640, 120, 3000, 255);
  lblDisplayCaption_ = NewStageControl<QLabel>(settings, "lblDisplayCaption", 120, 480, 2400, 255);
  txtDisplay_ = NewStageControl<QLineEdit>(settings, "txtDisplay", 2640, 450, 4200, 315);
  chkExcludeTotalResults_ = NewStageControl<QCheckBox>(settings, "chkExcludeTotalResults", 120, 900, 6720, 255);
  pnlEvent_ = NewStageControl<ctlSingleEventEvent>(settings, "pnlEvent", 120, 1320, kStagePanelWidth - 240, 5700);

  cmdOK_ = NewStageControl<QPushButton>(picMain_, "cmdOK", kStageWindowWidth - 3420, kStageButtonRowTop, 1035, 375);
  cmdCancel_ = NewStageControl<QPushButton>(picMain_, "cmdCancel", kStageWindowWidth - 2340, kStageButtonRowTop, 1035, 375);
  cmdApply_ = NewStageControl<QPushButton>(picMain_, "cmdApply", kStageWindowWidth - 1260, kStageButtonRowTop, 1035, 375);
  // Both timers put work off until the handler that started them has returned. The methods they
  // run stop them first, so each start leads to one run.
  timSave_ = new Platform::Timer(this);
  timSave_->setInterval(kSaveDelayMs);
  timClientDisconnect_ = new Platform::Timer(this);
  timClientDisconnect_->setInterval(kClientDisconnectDelayMs);

  Common::basCommonFunction::ApplyFontToControls(this);
  for (int index = 0; index < kPanelCount; ++index) cmdPanel_[index]->setCaption1(GetResourceText(kStagePanelCaptions[index]));
  cmdExportPrevResult_->setText(GetResourceText("RES_BUTTON_EXPORT_MULTI_DAY_EVENT_DATA"));
  cmdSaveEntryData_->setText(GetResourceText("RES_BUTTON_REFRESH_ENTRY_DATA"));
  cmdResetStartList_->setText(GetResourceText("RES_BUTTON_RESET_START_LIST"));
  lblStartList_->setText(GetResourceText("RES_CLIENT_CONTROL_START_LIST_VIEW"));
  lblMessage_->setText(GetResourceText("RES_DOUBLE_CLICK_TO_EDIT"));
  cmdImport_->setText(GetResourceText("RES_BUTTON_IMPORT_RESULTS"));
  lblResultSizeCaption_->setText(GetResourceText("RES_LABEL_RESULTS_SIZE"));
  lblEntryChangeSizeCaption_->setText(GetResourceText("RES_LABEL_ENTRY_CHANGE_DATA_SIZE"));
  lblEventIdCaption_->setText(GetResourceText("RES_LABEL_MULTI_DAY_EVENT_ID"));
  lblDisplayCaption_->setText(GetResourceText("RES_LABEL_MULTI_DAY_EVENT_DISPLAY"));
  chkExcludeTotalResults_->setText(GetResourceText("RES_LABEL_EXCLUDE_MULTI_DAY_TOTAL_RESULT"));
  cmdOK_->setText(GetResourceText("RES_OK"));
  cmdCancel_->setText(GetResourceText("RES_CANCEL"));
  cmdApply_->setText(GetResourceText("RES_MENU_APPLY"));
  pnlCourseList_->setSmallView(true);
  pnlClassList_->setSmallView(true);
  pnlStart_->MoveClassComboBox(1800);
  cmdSaveEntryData_->hide();
  for (QPushButton* button : {cmdExportPrevResult_, cmdSaveEntryData_, cmdResetStartList_, cmdImport_, cmdOK_,
                              cmdCancel_, cmdApply_})
    button->setAutoDefault(false);
  setFixedSize(Common::frmTwips::ToPixels(kStageWindowWidth), Common::frmTwips::ToPixels(kStageWindowHeight));
  // What grew while the controls were made keeps its room in the design size.
  Common::FlowDown::Reflow(this);

  // Wraps a member function as a slot that goes through Run. Only the pointer to the name is
  // captured, so the name must be a string literal or something else that outlives the connection.
  const auto handle = [this](const char* name, void (frmMultiEventSingle::*member)()) {
    return [this, name, member] { Run(name, [this, member] { (this->*member)(); }); };
  };
  connect(cmdExportPrevResult_, &QPushButton::clicked, this,
          handle("cmdExportPrevResult_Click", &frmMultiEventSingle::ExportPrevResult));
  connect(cmdSaveEntryData_, &QPushButton::clicked, this,
          handle("cmdSaveEntryData_Click", &frmMultiEventSingle::SaveEntryData));
  connect(cmdResetStartList_, &QPushButton::clicked, this,
          handle("cmdResetStartList_Click", &frmMultiEventSingle::ResetStartList));
  connect(cmdImport_, &QPushButton::clicked, this, handle("cmdImport_Click", &frmMultiEventSingle::Import));
  connect(cmdApply_, &QPushButton::clicked, this, handle("cmdApply_Click", &frmMultiEventSingle::ApplyChanges));
  connect(cmdOK_, &QPushButton::clicked, this, handle("cmdOK_Click", &frmMultiEventSingle::ConfirmAndClose));
  connect(cmdCancel_, &QPushButton::clicked, this, handle("cmdCancel_Click", &frmMultiEventSingle::CancelAndClose));
  connect(timSave_, &Platform::Timer::timeout, this, handle("timSave_Timer", &frmMultiEventSingle::SaveAndClose));
  connect(timClientDisconnect_, &Platform::Timer::timeout, this,
          handle("timClientDisconnect_Timer", &frmMultiEventSingle::EndImport));
  // textChanged also fires when DataSet fills the box. Without loading_, the Apply button would be
  // worked out while the check box next to it still has its old state.
  connect(txtDisplay_, &QLineEdit::textChanged, this, [this] {
    if (!loading_) Run("txtDisplay_Change", [this] { RefreshApplyButton(); });
  });
  connect(chkExcludeTotalResults_, &QCheckBox::clicked, this, [this] {
    if (!loading_) Run("chkExcludeTotalResults_Click", [this] { RefreshApplyButton(); });
  });
  connect(pnlCardChange_, &ctlMultiCardResult::ApplyButtonClicked, this,
          [this](const OrvikClient2::MultiDayEntryTable& selected) {
            Run("pnlCardChange_ApplyButtonClicked", [this, &selected] { OnCardChangesAccepted(selected); });
          });
}

// closeEvent normally resets the stage manager, so this matters when the window is destroyed
// without being closed, for example along with its parent. The private client system is ended
// first, then the manager.
frmMultiEventSingle::~frmMultiEventSingle() {
  if (mPrivateClientSystem_) mPrivateClientSystem_->PrepareTerminate();
  if (mSingleEventManager_) mSingleEventManager_->PrepareTerminate();
}

void frmMultiEventSingle::Run(const char* handler, const std::function<void()>& work) {
  // The guard gets the full routine name, for example "frmMultiEventSingle.cmdOK_Click".
  Common::RunEventHandler(kStageWindowRoutine + u'.' + QString::fromLatin1(handler), work);
}

std::shared_ptr<OrvikClient2::clsMultiDayEventData> frmMultiEventSingle::StageEventData() const {
  // The stage is looked up afresh on each call and the result may be null, so callers test it
  // before use.
  return mMultiDayManager_ ? mMultiDayManager_->SingleEventData(stageId_) : nullptr;
}

void frmMultiEventSingle::DataSet(clsMultiDayManager* aMultiDayManager, const QString& aEventId) {
  mMultiDayManager_ = aMultiDayManager;
  stageId_ = aEventId;
  const auto stage = StageEventData();
  if (!stage) return;
  setWindowTitle(stage->EventName());
  mSingleEventManager_ = std::make_unique<clsSingleEventManager>();
  mSingleEventManager_->DataSet(stage->DataFolderPath(), this, mMultiDayManager_->ManagerConfigObject());
  // Connected before LoadData, so changes of the flag during loading are noticed too. At that
  // point the entry refresh button is still hidden, and only the Apply button is affected.
  connect(mSingleEventManager_.get(), &clsSingleEventManager::ModifiedFlagRefreshed, this,
          [this] { Run("mSingleEventManager_ModifiedFlagRefreshed", [this] { OnModifiedFlagRefreshed(); }); });
  pnlClassList_->DataSet(mSingleEventManager_.get());
  pnlCourseList_->DataSet(mSingleEventManager_.get());
  pnlStart_->DataSet(mSingleEventManager_.get());
  pnlDrop_->DataSet(mSingleEventManager_.get());
  pnlEvent_->DataSet(mSingleEventManager_.get());
  pnlCardChange_->DataSet(mMultiDayManager_, stageId_);
  RefreshResultInfo();
  import_ = StageResultImport();

  setCursor(Qt::WaitCursor);
  repaint();
  cmdApply_->setEnabled(false);
  // The temporary folder must be in use before anything is loaded, and LoadData is skipped if that
  // fails. After either failure picMain_ stays hidden and the window is empty.
  if (mSingleEventManager_->setUseTempFolder(true) && mSingleEventManager_->LoadData()) {
    lblEventId_->setText(stageId_);
    loading_ = true;
    txtDisplay_->setText(stage->MultiDayDisplayName());
    chkExcludeTotalResults_->setChecked(stage->ExcludeFromTotalResults());
    loading_ = false;
    ShowPanel(FirstPanel());
    // With true as the last argument the result is used only to decide whether to offer the
    // refresh button. The calls that pass false treat a true result as changed entries and have
    // the entry file written.
    const bool differs =
        StageEntrySync::SyncEntryData(mSingleEventManager_->RunnerTable(), *mMultiDayManager_, stageId_, true);
    cmdSaveEntryData_->setVisible(differs);
    cmdSaveEntryData_->setEnabled(differs);
    picMain_->show();
  }
  unsetCursor();
  repaint();
}

// Race data in the folder, or a past date, mean the race is run.
int frmMultiEventSingle::FirstPanel() const {
  // Dates are day serials whose fraction is the time of day, and floor leaves whole days. An event
  // at 45001.4 seen at 45000.75 compares as 45001 with 45000, so it lies ahead and page 0 opens.
  const double eventDay = std::floor(mSingleEventManager_->ManagerEventData()->EventDate());
  const double today =
      std::floor(Platform::DateSerial::FromQDateTime(Platform::Clock::Current().CurrentDateTime()));
  // On the day itself, or with no date set (0), the date cannot tell whether the race has been
  // run, so race data in the folder decides. On other days the date alone decides.
  if (eventDay == today || eventDay == 0) return mSingleEventManager_->ChangesDataExists() ? 1 : 0;
  return eventDay < today ? 1 : 0;
}

void frmMultiEventSingle::ShowPanel(int index) {
  panelIndex_ = index;
  // The class, course and start lists all sit on page 0, so they are active only while that page
  // is shown.
  pnlClassList_->setActive(index == 0);
  pnlCourseList_->setActive(index == 0);
  pnlStart_->setActive(index == 0);
  for (int k = 0; k < kPanelCount; ++k) {
    picPanel_[k]->setVisible(k == index);
    basEditWindow::PaintPageButton(cmdPanel_[k], k == index);
  }
}

bool frmMultiEventSingle::IsModified() const {
  const auto stage = StageEventData();
  if (!stage || !mSingleEventManager_) return false;
  // The settings are compared with the stored stage, so typing the old name back makes the window
  // unmodified again. A result list from an import counts as a change until it is saved, even if
  // it brought no new entry commands.
  return mSingleEventManager_->ModifiedFlag() || txtDisplay_->text() != stage->MultiDayDisplayName() ||
         chkExcludeTotalResults_->isChecked() != stage->ExcludeFromTotalResults() ||
         import_.NewEntryCommandCount > 0 || !precedingResults_.isEmpty() || import_.AppliedCardTable ||
         import_.TempResultList;
}

void frmMultiEventSingle::RefreshApplyButton() { cmdApply_->setEnabled(IsModified()); }

// Hidden for good: whether the lists differ is known only when the window opens.
void frmMultiEventSingle::HideSaveEntryData() {
  cmdSaveEntryData_->setEnabled(false);
  cmdSaveEntryData_->hide();
}

void frmMultiEventSingle::OnModifiedFlagRefreshed() {
  RefreshApplyButton();
  // isHidden asks about the button's own flag. isVisible would also be false whenever another page
  // is in front, and the outdated offer would then stay.
  if (!cmdSaveEntryData_->isHidden()) HideSaveEntryData();
}

void frmMultiEventSingle::SetWindowEnabled(bool enabled) {
  if (enabled)
    unsetCursor();
  else
    setCursor(Qt::WaitCursor);
  cmdOK_->setEnabled(enabled);
  cmdCancel_->setEnabled(enabled);
  // Apply does not simply follow the flag: when the window is released, it comes back only if
  // there is something to save.
  cmdApply_->setEnabled(enabled && IsModified());
  for (QWidget* panel : picPanel_) panel->setEnabled(enabled);
  repaint();
}

bool frmMultiEventSingle::Confirm(const char* messageKey, const QPushButton* button) const {
  Prompt::Message question;
  question.text = GetResourceText(messageKey);
  question.title = button->text();
  question.buttons = Prompt::Buttons::OkCancel;
  // Any answer other than OK, including closing the prompt, counts as a refusal.
  return Prompt::Current().ShowMessage(question) == Prompt::Answer::Ok;
}

void frmMultiEventSingle::ExportPrevResult() {
  if (!Confirm("RES_MESSAGE_EXPORT_MULTI_DAY_EVENT_DATA", cmdExportPrevResult_)) return;
  cmdExportPrevResult_->setEnabled(false);
  // The results are only collected here; SaveStage passes them to the stage with SaveData. The
  // button stays disabled afterwards, so they are collected once per window.
  precedingResults_ = mMultiDayManager_->GetPrecedingResults(stageId_);
  RefreshApplyButton();
}

void frmMultiEventSingle::WriteEntryFile(bool withBackup) {
  // Backup and write share one try block, so a failed backup also skips the write. The error is
  // shown here and does not reach the caller, which carries on with its next step.
  try {
    if (withBackup) mMultiDayManager_->BackupEntryFile();
    mMultiDayManager_->SaveEntryFile();
  } catch (const std::exception& error) {
    Prompt::Message message;
    message.text = QString::fromUtf8(error.what());
    message.title = windowTitle();
    message.icon = Prompt::Icon::Critical;
    Prompt::Current().ShowMessage(message);
  }
}

void frmMultiEventSingle::SaveEntryData() {
  if (!Confirm("RES_MESSAGE_REFRESH_ENTRY_DATA", cmdSaveEntryData_)) return;
  HideSaveEntryData();
  // The file is written only if the sync changed the series' entries, and without a backup, unlike
  // the write in SaveStage.
  if (StageEntrySync::SyncEntryData(mSingleEventManager_->RunnerTable(), *mMultiDayManager_, stageId_, false))
    WriteEntryFile(false);
}

void frmMultiEventSingle::ResetStartList() {
  if (!Confirm("RES_MESSAGE_RESET_START_LIST", cmdResetStartList_)) return;
  cmdResetStartList_->setEnabled(false);
  setCursor(Qt::WaitCursor);
  repaint();
  // Lets waiting events, the repaint among them, be handled before the long call. The button is
  // already disabled, so a second click waiting in the queue cannot start the reset again.
  QCoreApplication::processEvents();
  mSingleEventManager_->ApplyEntryDataTable(stageId_, mMultiDayManager_->EntryDataTable(), true, true, false,
                                            nullptr);
  unsetCursor();
  cmdResetStartList_->setEnabled(true);
}

// ---- import of a raced stage ------------------------------------------------

void frmMultiEventSingle::Import() {
  // The private client system exists exactly as long as an import is under way, so it also serves
  // as the running flag, here and in closeEvent.
  if (mPrivateClientSystem_) return;
  const auto stage = StageEventData();
  if (!stage) return;
  cmdImport_->setEnabled(false);
  SetWindowEnabled(false);
  // A folder a root serves is never opened a second time: the race may
  // still be writing to its journal.
  if (OrvikClient2::FolderLockFile::IsLocked(stage->DataFolderPath())) {
    OnImportFailed();
    return;
  }
  mPrivateClientSystem_ = std::make_unique<OrvikClient2::clsClientSystem>();
  mPrivateClientSystem_->Init(this, QStringLiteral("EventManager"), true, true, false, false, false, false,
                              false, false);
  mPrivateClientSystem_->NetworkSystemObject()->setNoRefreshLastFolder(true);
  // Cleared before Connect and set by the Connected handler. If it is still false when Connect
  // returns, the connection was not made.
  importConnected_ = false;
  connect(mPrivateClientSystem_.get(), &OrvikClient2::clsClientSystem::Connected, this,
          [this] { Run("mPrivateClientSystem_Connected", [this] { OnImportConnected(); }); });
  // Read-only: the import must leave the raced stage's folder as it is.
  mPrivateClientSystem_->Connect(stage->DataFolderPath(), true);
  // A failure is taken up once Connect has returned, not inside the client system's own event.
  if (!importConnected_) OnImportFailed();
}

void frmMultiEventSingle::OnImportConnected() {
  importConnected_ = true;
  // Copies what is needed into import_ while the connection is open. The client system cannot be
  // destroyed here, inside its own signal, so the timer leaves that to EndImport.
  import_.Collect(*mPrivateClientSystem_, *mMultiDayManager_, stageId_);
  timClientDisconnect_->start();
}

void frmMultiEventSingle::OnImportFailed() {
  Prompt::Message message;
  message.text = GetResourceText("RES_CLIENT_CONNECT_FAILED");
  message.title = cmdImport_->text();
  Prompt::Current().ShowMessage(message);
  // There is no client system yet when the folder was found locked, so this exit has to work with
  // and without one.
  if (mPrivateClientSystem_) {
    mPrivateClientSystem_->PrepareTerminate();
    mPrivateClientSystem_.reset();
  }
  SetWindowEnabled(true);
  cmdImport_->setEnabled(true);
}

void frmMultiEventSingle::EndImport() {
  timClientDisconnect_->stop();
  if (!mPrivateClientSystem_) return;
  if (mPrivateClientSystem_->NetworkStatus() != OrvikClient2::OrvikNetworkStatus::onsDisconnect)
    mPrivateClientSystem_->Disconnect();
  mPrivateClientSystem_->PrepareTerminate();
  // Reset before the window is enabled again, since closeEvent ignores a close for as long as this
  // object exists.
  mPrivateClientSystem_.reset();
  SetWindowEnabled(true);
  cmdImport_->setEnabled(true);
  RefreshApplyButton();
  RefreshResultInfo();
}

void frmMultiEventSingle::RefreshResultInfo() {
  if (!mMultiDayManager_) return;
  // Figures from an unsaved import take precedence; without one, the manager's stored data is
  // counted. Once SaveStage has reset TempResultList, the label therefore goes back to the
  // manager's count.
  lblResultSize_->setText(QString::number(import_.TempResultList ? import_.TempResultList->Count()
                                                                 : mMultiDayManager_->ResultDataCount(stageId_)));
  if (!import_.EntryCommandTable) {
    lblEntryChangeSize_->setText(QString::number(mMultiDayManager_->ResultEntryCommandTable(stageId_).Count()));
    lblNewEntryChangeCount_->clear();
  } else {
    lblEntryChangeSize_->setText(QString::number(import_.EntryCommandTable->Count()));
    // Three new commands show as "(New = 3)"; none leaves the label empty.
    lblNewEntryChangeCount_->setText(import_.NewEntryCommandCount != 0
                                         ? QStringLiteral("(New = %1)").arg(import_.NewEntryCommandCount)
                                         : QString());
  }
  pnlCardChange_->RefreshView(import_.TempResultList, import_.AppliedCardTable);
}

void frmMultiEventSingle::OnCardChangesAccepted(const OrvikClient2::MultiDayEntryTable& aSelectedTable) {
  // The selection is only recorded in import_, and the series' entries change when SaveStage
  // applies it.
  import_.AcceptCardChanges(aSelectedTable);
  RefreshResultInfo();
  RefreshApplyButton();
}

// ---- saving and closing -----------------------------------------------------

void frmMultiEventSingle::ApplyChanges() {
  cmdApply_->setEnabled(false);
  // SaveStage runs the same entry sync itself, so the separate offer has no further use.
  if (!cmdSaveEntryData_->isHidden()) HideSaveEntryData();
  SaveStage();
}

bool frmMultiEventSingle::SaveStage() {
  const auto stage = StageEventData();
  if (!stage || !mSingleEventManager_) return false;
  const OrvikClient2::clsManagerEvent* event = mSingleEventManager_->ManagerEventData();
  // Worked out before LoadDataFromSingleEventManager refreshes the manager's record of the stage,
  // as the date and name could match by then and the definition file would not be written.
  const bool definitionChanged = (event && (stage->EventDate() != event->EventDate() ||
                                            stage->EventName1() != event->EventName1())) ||
                                 txtDisplay_->text() != stage->MultiDayDisplayName() ||
                                 chkExcludeTotalResults_->isChecked() != stage->ExcludeFromTotalResults();
  // The flags collect the reasons so that the entry file is written and read back at most once.
  // New results alone need only the reload; changed entries need both.
  bool writeEntryFile = false;
  bool reload = false;
  if (StageEntrySync::SyncEntryData(mSingleEventManager_->RunnerTable(), *mMultiDayManager_, stageId_, false))
    writeEntryFile = reload = true;
  if (import_.TempResultList) {
    // An import without entry commands passes a default table. The list is reset right after
    // saving, so a later save does not store the same results again.
    mMultiDayManager_->SaveEventResult(stageId_, *import_.TempResultList,
                                       import_.EntryCommandTable.value_or(StageResultImport::TextTable()));
    import_.TempResultList.reset();
    reload = true;
  }
  // Comes after the sync, so the accepted import changes are applied to entries that already match
  // the stage's start list.
  if (import_.HasEntryChanges()) {
    import_.ApplyEntryChanges(*mMultiDayManager_, stageId_, this);
    import_.ClearEntryChanges();
    writeEntryFile = reload = true;
  }
  // A stage that could not be written keeps the preceding results and its
  // own changes for the next save; the series side written above stays.
  const bool stageSaved = mSingleEventManager_->SaveData(precedingResults_);
  if (!stageSaved) {
    Prompt::Message message;
    message.text = GetResourceText("RES_MESSAGE_STAGE_SAVE_FAILED") + QStringLiteral("\n") + stage->DataFolderPath();
    message.title = windowTitle();
    message.icon = Prompt::Icon::Critical;
    Prompt::Current().ShowMessage(message);
  } else {
    // Marked only when there were preceding results to store, so the test has to come before the
    // list is cleared.
    if (!precedingResults_.isEmpty()) mMultiDayManager_->setMultiDayDataStored(stageId_, true);
    precedingResults_.clear();
    mMultiDayManager_->LoadDataFromSingleEventManager(stageId_, *mSingleEventManager_);
  }
  // The settings are saved even if the stage folder could not be written, because they belong to
  // the series' definition file.
  if (definitionChanged) {
    stage->setMultiDayDisplayName(txtDisplay_->text());
    stage->setExcludeFromTotalResults(chkExcludeTotalResults_->isChecked());
    mMultiDayManager_->SaveDefinitionFile();
    mMultiDayManager_->NoticeSingleEventDataRefreshed();
  }
  // Must come before the reload, which reads the list from the file again; the other way round,
  // the entry changes made above would be lost.
  if (writeEntryFile) WriteEntryFile(true);
  if (reload) {
    mMultiDayManager_->LoadEntryAndResult();
    RefreshResultInfo();
  }
  RefreshApplyButton();
  // The result speaks for the stage folder only; trouble with the entry file has been reported by
  // WriteEntryFile.
  return stageSaved;
}

void frmMultiEventSingle::ConfirmAndClose() {
  if (!IsModified()) {
    close();
    return;
  }
  cmdOK_->setEnabled(false);
  cmdCancel_->setEnabled(false);
  cmdApply_->setEnabled(false);
  setCursor(Qt::WaitCursor);
  // The delay lets the disabled buttons and the wait cursor be drawn before SaveStage blocks the
  // window.
  timSave_->start();
}

void frmMultiEventSingle::SaveAndClose() {
  // Stopped before saving, because a prompt shown by SaveStage runs its own event loop, in which
  // the timer could fire again.
  timSave_->stop();
  const bool saved = SaveStage();
  unsetCursor();
  if (saved) {
    close();
    return;
  }
  cmdOK_->setEnabled(true);
  cmdCancel_->setEnabled(true);
  RefreshApplyButton();
}

void frmMultiEventSingle::CancelAndClose() {
  // Drops only the stage manager's changes. An edited setting or an unsaved import still makes
  // IsModified true, so closing then asks.
  if (mSingleEventManager_) mSingleEventManager_->CancelModifedFlag();
  close();
}

bool frmMultiEventSingle::AskBeforeClosing() {
  if (picMain_->isHidden() || !IsModified()) return true;
  // The helper is given timSave_, whose tick runs SaveAndClose, the same path that OK takes.
  return basEditWindow::AskToSaveBeforeClosing(this, timSave_);
}

void frmMultiEventSingle::closeEvent(QCloseEvent* event) {
  // No close while an import holds the stage folder open.
  bool closing = !mPrivateClientSystem_;
  // The answer comes back through the captured variable, so the work has to finish before the next
  // line reads it.
  if (closing) Run("Form_QueryUnload", [&] { closing = AskBeforeClosing(); });
  if (!closing) {
    event->ignore();
    return;
  }
  Run("Form_Unload", [this] {
    unsetCursor();
    if (mSingleEventManager_) {
      // Temporary folder use ends while the manager still exists. The reset then makes IsModified
      // return false and leaves the destructor nothing to end.
      mSingleEventManager_->setUseTempFolder(false);
      mSingleEventManager_->PrepareTerminate();
      mSingleEventManager_.reset();
    }
  });
  event->accept();
}

ORVIK_REGISTER_CONTROL(frmMultiEventSingle)

}  // namespace OrvikEventManager2
