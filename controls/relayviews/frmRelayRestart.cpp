/*
 * Lets the operator pick restart entries, search the runners they concern, and start the restart
 * run for them. Targets are kept as identities and resolved again whenever they are needed, so
 * refreshed data never leaves stale pointers. A new selection empties the targets, Search fills
 * them, and Execute passes both targets and selected entries to the run object, whose state
 * changes come back to lock the inputs and show progress. When the run is done a message is shown,
 * and then the targets are cleared and the run is finished. Refreshes that arrive during a run are
 * held back.
 */
#include "controls/relayviews/frmRelayRestart.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <cmath>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/data/clsRelayData.h"
#include "client/entities/clsRelayTeamData.h"
#include "client/entities/clsRunnerData.h"
#include "client/network/clsLockData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/print/frmPrintExport.h"
#include "controls/relayviews/MergeGrid.h"
#include "controls/relayviews/MergeGridTable.h"
#include "controls/relayviews/frmRelayStartTimeEdit.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/basClientControlWindows.h"
#include "platform/Clock.h"
#include "platform/Prompt.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using OrvikClient2::clsRunnerData;

const QString kRestartRoutine = QStringLiteral("frmRelayRestart");
// Identity of the lock on the start times: the lock signals are filtered by it, and the time
// setting button is disabled while it is held.
const QString kRestartStartTimeLock = QStringLiteral("RELAY_START_TIME");

// The order is fixed by RefreshTargetGrid, which writes its cells by column numbers 0 to 4.
const QList<MergeGridTable::HeadedColumn> kRestartColumns = {
    {"RES_CLIENT_CONTROL_START_NUMBER", 840, Qt::AlignRight},
    {"RES_CLIENT_CONTROL_CLASS", 1050, Qt::AlignLeft},
    {"RES_CONTROL_TEAM_NAME", 1410, Qt::AlignLeft},
    {"RES_RELAY_ORDER_INDEX", 660, Qt::AlignRight},
    {"RES_CLIENT_CONTROL_RUNNER_NAME", 1410, Qt::AlignLeft},
};

struct ButtonRow {
  const char* name;
  const char* captionKey;
};
// Each name becomes the object name by which Button finds the button again, so a name changed here
// must change in every call of Button.
const ButtonRow kButtons[] = {
    {"cmdSearch", "RES_RELAY_RESTART_SEARCH_TARGET"}, {"cmdTimeSetting", "RES_RELAY_START_TIME_EDIT"},
    {"cmdExecute", "RES_RELAY_RESTART_EXECUTE"},      {"cmdPrint", "RES_WINDOW_BUTTON_PRINT"},
    {"cmdCancel", "RES_BUTTON_WINDOW_CLOSE"},
};

// Twips.
constexpr int kWidth = 8400;
constexpr int kListHeight = 1650;
constexpr int kRestartButtonHeight = 375;

// Keeps the fraction of the day and drops the date: 45000.75 gives 0.75.
double TimeOfDay(double dateSerial) {
  return dateSerial - std::floor(dateSerial);
}

}  // namespace

frmRelayRestart::frmRelayRestart(QWidget* parent) : QWidget(parent, Qt::Window) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(kRestartRoutine);
  picEdit_ = new QWidget(this);
  picEdit_->setObjectName(QStringLiteral("picEdit"));
  picEdit_->hide();
  lstRestartClass_ = new QListWidget(picEdit_);
  lstRestartClass_->setObjectName(QStringLiteral("lstRestartClass"));
  lstRestartClass_->setSelectionMode(QAbstractItemView::MultiSelection);
  for (const ButtonRow& row : kButtons) {
    auto* button = new QPushButton(GetResourceText(row.captionKey), picEdit_);
    button->setObjectName(QLatin1String(row.name));
    button->setAutoDefault(false);
  }
  targetTable_ = new MergeGridTable(this);
  grdRestart_ = new MergeGrid(targetTable_, picEdit_);
  grdRestart_->setObjectName(QStringLiteral("grdRestart"));
  lblCountCaption_ = new QLabel(GetResourceText("RES_CONTROL_COMPETITOR_COUNT"), picEdit_);
  lblCountCaption_->setObjectName(QStringLiteral("lblCountCaption"));
  lblCount_ = new QLabel(picEdit_);
  lblCount_->setObjectName(QStringLiteral("lblCount"));
  picExecution_ = new QWidget(picEdit_);
  picExecution_->setObjectName(QStringLiteral("picExecution"));
  picExecution_->setAutoFillBackground(true);
  picExecution_->hide();
  lblWait_ = new QLabel(picExecution_);
  lblWait_->setObjectName(QStringLiteral("lblWait"));
  auto* stop = new QPushButton(GetResourceText("RES_CLIENT_CONTROL_CANCEL"), picExecution_);
  stop->setObjectName(QStringLiteral("cmdStop"));
  auto* confirm = new QPushButton(picExecution_);
  confirm->setObjectName(QStringLiteral("cmdConfirm"));
  // Stays hidden; the end of a run clicks it from code, which leads to FinishExecution.
  confirm->hide();
  setWindowTitle(GetResourceText("RES_WINDOW_RESTART_OPERATION"));
  Common::basCommonFunction::ApplyFontToControls(this);
  // Comes after the texts and the font, because the buttons are fitted to them.
  Layout();

  // Wraps a method so that it runs under the event handler guard when its signal arrives.
  const auto handle = [this](void (frmRelayRestart::*action)()) {
    return [this, action] { Common::RunEventHandler(kRestartRoutine, [this, action] { (this->*action)(); }); };
  };
  connect(lstRestartClass_, &QListWidget::itemSelectionChanged, this, handle(&frmRelayRestart::OnSelectionChanged));
  connect(Button("cmdSearch"), &QPushButton::clicked, this, handle(&frmRelayRestart::Search));
  connect(Button("cmdExecute"), &QPushButton::clicked, this, handle(&frmRelayRestart::Execute));
  connect(Button("cmdTimeSetting"), &QPushButton::clicked, this, handle(&frmRelayRestart::OpenTimeSetting));
  connect(Button("cmdPrint"), &QPushButton::clicked, this, handle(&frmRelayRestart::Print));
  connect(Button("cmdCancel"), &QPushButton::clicked, this, &QWidget::close);
  connect(stop, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(kRestartRoutine, [this] { run_.Stop(); });
  });
  connect(confirm, &QPushButton::clicked, this, handle(&frmRelayRestart::FinishExecution));
  connect(grdRestart_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
    Common::RunEventHandler(kRestartRoutine, [this, index] {
      const QList<clsRunnerData*> targets = Targets();
      // Row 0 is the heading and row n shows target n - 1. The upper bound also rules out the
      // blank row that stands in an empty grid.
      if (index.row() >= 1 && index.row() <= targets.size())
        basClientControl::ShowObjectWindow(clientSystem_, targets.at(index.row() - 1)->ObjectId(), false);
    });
  });
  connect(&run_, &clsRelayRestartRun::StateChanged, this, [this](clsRelayRestartRun::State state) {
    Common::RunEventHandler(kRestartRoutine, [this, state] { OnRunState(state); });
  });
}

frmRelayRestart::~frmRelayRestart() {
  Release();
}

// Lays the window out from top to bottom in twips, but chains neighbours in pixels, since a fitted
// button can end up wider than asked. It runs once, from the constructor.
void frmRelayRestart::Layout() {
  using Common::frmTwips::ToPixels;
  const int gap = ToPixels(120);
  // Places the buttons left to right from `left` (twips) at `top`; the
  // pixel right edge of the last.
  const auto row = [this, gap](std::initializer_list<const char*> names, int left, int top, int width) {
    int x = ToPixels(left);
    for (const char* name : names) {
      QPushButton* button = Button(name);
      PlaceFitted(button, 0, top, width, kRestartButtonHeight);
      button->move(x, button->y());
      // Starts the next button one gap after the actual right edge of this one, whatever width it
      // was given.
      x = button->geometry().right() + 1 + gap;
    }
    return x - gap;
  };
  Placed(lstRestartClass_, 120, 120, kWidth - 240, kListHeight);
  // Each top builds on the one before: buttons at 1860, grid at 2325, count at 5385 and actions at
  // 5730 twips. A changed height moves all that follows.
  const int buttonsTop = 120 + kListHeight + 90;
  row({"cmdSearch", "cmdTimeSetting"}, 120, buttonsTop, 1575);
  const int gridTop = buttonsTop + kRestartButtonHeight + 90;
  Placed(grdRestart_, 120, gridTop, kWidth - 240, 3000);
  const int countTop = gridTop + 3000 + 60;
  PlaceFitted(lblCountCaption_, 120, countTop, 1800, 255);
  Placed(lblCount_, 0, countTop, 900, 255);
  lblCount_->move(lblCountCaption_->geometry().right() + gap, lblCount_->y());
  const int actionsTop = countTop + 255 + 90;
  const int actionsRight = row({"cmdExecute", "cmdPrint"}, 120, actionsTop, 1335);
  QPushButton* cancel = Button("cmdCancel");
  PlaceFitted(cancel, 0, actionsTop, 1335, kRestartButtonHeight);
  // Aligned by its right edge, so a wider caption grows to the left, towards the execution panel.
  cancel->move(ToPixels(kWidth - 120) - cancel->width(), cancel->y());
  // The execution panel lies in the row of Execute and Print, right of them.
  // Two lines for the longer status texts.
  constexpr int kPanelHeight = 690;
  // Takes the width left between the Print and Close buttons, less a gap on each side.
  picExecution_->setGeometry(actionsRight + gap, ToPixels(actionsTop), cancel->x() - gap - (actionsRight + gap),
                             ToPixels(kPanelHeight));
  auto* stop = picExecution_->findChild<QPushButton*>(QStringLiteral("cmdStop"));
  PlaceFitted(stop, 0, 0, 1095, kRestartButtonHeight);
  lblWait_->setWordWrap(true);
  lblWait_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblWait_->setGeometry(stop->geometry().right() + ToPixels(90), 0,
                        std::max(0, picExecution_->width() - stop->width() - ToPixels(90)),
                        ToPixels(kPanelHeight));
  // The panel is taller than the buttons beside it, so it sets the height: 5730 + 690 + 120 = 6540
  // twips.
  picEdit_->setGeometry(0, 0, ToPixels(kWidth), ToPixels(actionsTop + kPanelHeight + 120));
  setFixedSize(picEdit_->size());
}

QPushButton* frmRelayRestart::Button(const char* name) const {
  return findChild<QPushButton*>(QLatin1String(name));
}

// Links the window to a client system, after dropping the links to a former one. With a null
// system nothing is linked or shown.
void frmRelayRestart::DataSet(OrvikClient2::clsClientSystem* clientSystem) {
  Release();
  clientSystem_ = clientSystem;
  if (!clientSystem_) return;
  // The window does not outlive the connection: it is unloaded as soon as the client system
  // reports the loss.
  connect(clientSystem_, &OrvikClient2::clsClientSystem::Disconnected, this,
          [this] { Common::basCommonFunction::SafeUnload(this); });
  OrvikClient2::clsDataSystem* dataSystem = clientSystem_->DataSystemObject();
  relayData_ = dynamic_cast<OrvikClient2::clsRelayData*>(
      dataSystem->DataObject(OrvikClient2::DataObjectRole::Relay));
  mainData_ = dataSystem->MainDataObject();
  lockData_ = clientSystem_->NetworkSystemObject()->LockDataObject();
  if (relayData_)
    connect(relayData_, &OrvikClient2::clsRelayData::Refreshed, this, [this] {
      Common::RunEventHandler(kRestartRoutine, [this] { OnRelayRefreshed(); });
    });
  if (mainData_)
    connect(mainData_, &OrvikClient2::clsMainData::Refreshed, this, [this] {
      Common::RunEventHandler(kRestartRoutine, [this] { OnMainRefreshed(); });
    });
  const auto lockChanged = [this](const QString& objectId) {
    // Other locks pass through the same signals and do not concern the button.
    if (objectId == kRestartStartTimeLock)
      Common::RunEventHandler(kRestartRoutine, [this] { RefreshTimeSettingButton(); });
  };
  connect(lockData_, &OrvikClient2::clsLockData::Locked, this, lockChanged);
  connect(lockData_, &OrvikClient2::clsLockData::Unlocked, this, lockChanged);
  targetIds_.clear();
  run_.SetClientSystem(clientSystem_);
  // Without a connection the panel stays hidden, and OnRelayRefreshed ignores refreshes as long as
  // it is.
  if (clientSystem_->NetworkStatus() != OrvikClient2::OrvikNetworkStatus::onsConnect) {
    picEdit_->hide();
    return;
  }
  RefreshTimeSettingButton();
  LoadRestartEntries();
  RefreshTargetGrid();
  picEdit_->show();
}

// Resolves the stored identities against the current main data, in their order. An identity
// without a runner is left out, so the result can be shorter than targetIds_.
QList<clsRunnerData*> frmRelayRestart::Targets() const {
  QList<clsRunnerData*> targets;
  if (!mainData_) return targets;
  for (const QString& objectId : targetIds_)
    if (clsRunnerData* runner = mainData_->RunnerData(objectId)) targets << runner;
  return targets;
}

// Rebuilds the class list and its pre-selection. List row and index in entries_ must stay the
// same, as SelectedEntries pairs them by number.
void frmRelayRestart::LoadRestartEntries() {
  entries_ = relayData_ ? RelayRestartList::Build(*relayData_->RelayClassDataTable(),
                                                  RelayRestartList::ResourceTexts())
                        : QList<RelayRestartEntry>();
  {
    // One selection change for the whole rebuild.
    const QSignalBlocker blocker(lstRestartClass_);
    QStringList texts;
    for (const RelayRestartEntry& entry : entries_) texts << entry.text;
    lstRestartClass_->clear();
    lstRestartClass_->addItems(texts);
    for (int index : RelayRestartList::PreSelection(entries_))
      lstRestartClass_->item(index)->setSelected(true);
  }
  // The blocker has swallowed the list's own signals, so the change is reported by hand, once; it
  // also empties the targets.
  OnSelectionChanged();
}

QList<RelayRestartEntry> frmRelayRestart::SelectedEntries() const {
  QList<RelayRestartEntry> selected;
  for (int index = 0; index < lstRestartClass_->count() && index < entries_.size(); ++index)
    if (lstRestartClass_->item(index)->isSelected()) selected << entries_.at(index);
  return selected;
}

// Targets belong to the selection they were searched with; once it changes they are dropped, and
// Execute stays disabled until the next search finds some.
void frmRelayRestart::OnSelectionChanged() {
  targetIds_.clear();
  RefreshTargetGrid();
}

// Replaces the targets rather than adding to them, so a repeated search does not list a runner
// twice on account of the earlier one.
void frmRelayRestart::Search() {
  targetIds_.clear();
  if (relayData_)
    for (const clsRunnerData* runner :
         RelayRestartList::SearchTargets(*relayData_->RelayClassDataTable(), SelectedEntries()))
      targetIds_ << runner->ObjectId();
  RefreshTargetGrid();
}

// Rewrites the grid, the count and the state of Print and Execute from the current targets.
// Whoever changes targetIds_ calls this afterwards, or the display and the buttons fall behind.
void frmRelayRestart::RefreshTargetGrid() {
  grdRestart_->hide();
  const QList<clsRunnerData*> targets = Targets();
  // At least two rows: no targets give the heading and a blank row, three targets give 4 rows. The
  // selection of row 1 below relies on this.
  targetTable_->BeginFill(std::max<int>(targets.size() + 1, 2), kRestartColumns.size());
  targetTable_->SetHeadedColumns(kRestartColumns);
  for (int row = 1; row <= targets.size(); ++row) {
    const clsRunnerData& runner = *targets.at(row - 1);
    const OrvikClient2::clsRelayTeamData* team = runner.RelayTeamData();
    targetTable_->SetText(row, 0, runner.StartNumberToString(QStringLiteral("(000)")));
    // A runner without a relay team gets empty class and team cells.
    targetTable_->SetText(row, 1, team ? team->RelayClassName() : QString());
    targetTable_->SetText(row, 2, team ? team->TeamName() : QString());
    targetTable_->SetText(row, 3, QString::number(runner.RelayOrder()));
    targetTable_->SetText(row, 4, runner.RunnerName());
  }
  targetTable_->EndFill();
  grdRestart_->setCurrentIndex(targetTable_->index(1, 0));
  grdRestart_->selectRow(1);
  grdRestart_->show();
  const bool any = !targets.isEmpty();
  Button("cmdPrint")->setEnabled(any);
  Button("cmdExecute")->setEnabled(any);
  lblCount_->setText(any ? QString::number(targets.size()) : QString());
  lblCountCaption_->setVisible(any);
}

// Hidden without a connection; with one it is shown, but disabled while the start time lock is
// held.
void frmRelayRestart::RefreshTimeSettingButton() {
  QPushButton* button = Button("cmdTimeSetting");
  if (!clientSystem_ ||
      clientSystem_->NetworkStatus() != OrvikClient2::OrvikNetworkStatus::onsConnect) {
    button->hide();
    return;
  }
  button->show();
  button->setEnabled(lockData_ && !lockData_->IsLocked(kRestartStartTimeLock));
}

// A rebuild empties the targets through the new pre-selection; while the
// run locks or writes it waits, so that the list shows what was written.
void frmRelayRestart::OnRelayRefreshed() {
  if (!relayData_ || picEdit_->isHidden()) return;
  // Relay refreshes are frequent causes of a call here, but only those that touched the restart
  // settings or the restart operation rebuild the list; a rebuild would cost the operator the
  // selection and the targets.
  if (!relayData_->RelayRestartSettingRefreshedFlag() &&
      !relayData_->RelayRestartOperationRefreshedFlag())
    return;
  if (run_.CurrentState() == clsRelayRestartRun::State::Selecting) {
    LoadRestartEntries();
    return;
  }
  // Made up for in OnRunState when the run is back to selecting.
  rebuildHeld_ = true;
}

// Takes runners whose status has become not started out of the targets and lets the run drop its
// own as well.
void frmRelayRestart::OnMainRefreshed() {
  if (!mainData_) return;
  bool dropped = false;
  // Goes backwards, so that removing an entry does not shift those still to be checked.
  for (int index = targetIds_.size() - 1; index >= 0; --index) {
    const clsRunnerData* runner = mainData_->RunnerData(targetIds_.at(index));
    if (runner && runner->Status() == OrvikClient2::OrvikRunnerStatus::orsNotStart) {
      targetIds_.removeAt(index);
      dropped = true;
    }
  }
  run_.DropNotStarted();
  // Redrawn only after a removal, so other refreshes leave the selected grid row alone.
  if (dropped) RefreshTargetGrid();
}

void frmRelayRestart::Execute() {
  // The run gets the targets, the selected entries and the time of day without its date. A
  // returned text is an error to show; an empty one means there is nothing to report.
  const QString failure = run_.Execute(Targets(), SelectedEntries(),
                                       TimeOfDay(Platform::Clock::Current().Now()));
  if (!failure.isEmpty()) ShowError(failure);
}

// Follows the run: outside Selecting, the class list, Search and Close are disabled and the
// execution panel is shown.
void frmRelayRestart::OnRunState(clsRelayRestartRun::State state) {
  auto* stop = picExecution_->findChild<QPushButton*>(QStringLiteral("cmdStop"));
  auto* confirm = picExecution_->findChild<QPushButton*>(QStringLiteral("cmdConfirm"));
  const bool selecting = state == clsRelayRestartRun::State::Selecting;
  lstRestartClass_->setEnabled(selecting);
  Button("cmdSearch")->setEnabled(selecting);
  Button("cmdCancel")->setEnabled(selecting);
  picExecution_->setVisible(!selecting);
  switch (state) {
    case clsRelayRestartRun::State::Selecting:
      // The flag is cleared before the rebuild, so one held refresh leads to one rebuild.
      if (rebuildHeld_) {
        rebuildHeld_ = false;
        LoadRestartEntries();
      }
      return;
    case clsRelayRestartRun::State::Locking:
      stop->show();
      confirm->hide();
      lblWait_->setText(GetResourceText("RES_WINDOW_LOCKING"));
      return;
    case clsRelayRestartRun::State::LockFailed:
      // Only the text changes; the buttons stay as Locking set them, with Stop still on view.
      lblWait_->setText(GetResourceText("RES_WINDOW_LOCK_FAILED"));
      return;
    case clsRelayRestartRun::State::Done:
      break;
  }
  {
    // Unblocked, the deselection would call OnSelectionChanged and empty the target grid before
    // the operator has seen the message.
    const QSignalBlocker blocker(lstRestartClass_);
    for (int index = lstRestartClass_->count() - 1; index >= 0; --index)
      lstRestartClass_->item(index)->setSelected(false);
  }
  confirm->hide();
  stop->hide();
  lblWait_->setText(GetResourceText("RES_RELAY_RESTART_EXECUTE_DONE"));
  // The run ends inside the lock answer; the box waits for the operator
  // after it, so that the link goes on reading meanwhile.
  QTimer::singleShot(0, this, [this, confirm] {
    Common::RunEventHandler(kRestartRoutine, [this, confirm] {
      Platform::Prompt::Message message;
      message.text = lblWait_->text();
      message.title = windowTitle();
      Platform::Prompt::Current().ShowMessage(message);
      // A click from code works on a hidden button too and runs FinishExecution through its
      // connection, after the message has been dismissed.
      confirm->click();
    });
  });
}

// The targets are cleared first, so that a state change raised by Finish meets an empty target
// list; a held rebuild then starts from there.
void frmRelayRestart::FinishExecution() {
  targetIds_.clear();
  RefreshTargetGrid();
  run_.Finish();
}

void frmRelayRestart::OpenTimeSetting() {
  if (!clientSystem_) return;
  auto* window = new frmRelayStartTimeEdit;
  window->DataSet(clientSystem_);
  Common::basCommonFunction::ShowFormModeless(this, window);
}

void frmRelayRestart::Print() {
  if (!clientSystem_) return;
  QStringList objectIds;
  // Taken from the resolved targets, so the printout lists the same runners in the same order as
  // the grid.
  for (const clsRunnerData* runner : Targets()) objectIds << runner->ObjectId();
  auto* window = new frmPrintExport;
  window->DataSetWithCompetitors(clientSystem_, objectIds, QStringLiteral("relay-restart-list"), 0);
  Common::basCommonFunction::ShowFormModeless(this, window);
}

void frmRelayRestart::ShowError(const QString& text) {
  Platform::Prompt::Message message;
  message.text = text;
  message.title = windowTitle();
  message.icon = Platform::Prompt::Icon::Critical;
  Platform::Prompt::Current().ShowMessage(message);
}

// Escape acts like the Close button and is ignored while that is disabled, that is, while a run is
// under way. It is not passed on in either case.
void frmRelayRestart::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    if (Button("cmdCancel")->isEnabled()) close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void frmRelayRestart::closeEvent(QCloseEvent* event) {
  // Stopped before the links go: a return to Selecting may rebuild the class list, which needs the
  // relay data.
  run_.Stop();
  Release();
  QWidget::closeEvent(event);
}

// Disconnects the sources and forgets them. Null ones are skipped, so the destructor's call after
// closing finds nothing left to do. The run object keeps its own connection to the window.
void frmRelayRestart::Release() {
  for (QObject* source : std::initializer_list<QObject*>{clientSystem_, relayData_, mainData_, lockData_})
    if (source) source->disconnect(this);
  clientSystem_ = nullptr;
  relayData_ = nullptr;
  mainData_ = nullptr;
  lockData_ = nullptr;
}

ORVIK_REGISTER_CONTROL(frmRelayRestart)

}  // namespace OrvikClientCtrl2
