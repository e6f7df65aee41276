/*
 * Shows one competitor on five panels, one visible at a time, with buttons that open edit, log,
 * export and detail windows. The constructor builds everything and calls Connect for the window's
 * own buttons; DataSet then binds a client system and a competitor id and listens to data, link
 * and lock. RefreshRunnerInfo finds the competitor by objectId_ and lets each panel's helper fill
 * its part, while RefreshChangeButtons sets the edit buttons. Handlers read objectId_ when they
 * run, so stepping to another relay member needs no new connections. Methods that open windows
 * hand over the id, and changes come back through the refresh signals.
 */
#include "controls/liveviews/frmRunnerInfo.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "client/cards/clsCardData.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsInterPointData.h"
#include "client/entities/clsRelayTeamData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/multiday/clsMultiDayData.h"
#include "client/network/clsLockData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasWinAPI.h"
#include "common/EventHandlerGuard.h"
#include "common/WindowPlace.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/edit/ctlDnsControl.h"
#include "controls/liveviews/RunnerInfoCardTables.h"
#include "controls/liveviews/RunnerInfoHead.h"
#include "controls/liveviews/RunnerInfoOther.h"
#include "controls/liveviews/RunnerInfoOverview.h"
#include "controls/liveviews/RunnerInfoPersonal.h"
#include "controls/liveviews/RunnerInfoSubject.h"
#include "controls/liveviews/RunnerInfoTiming.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/ViewGrid.h"
#include "controls/shell/WindowMember.h"
#include "controls/shell/basClientControlWindows.h"
#include "controls/shell/clsRunnerMultiDayEdit.h"
#include "platform/Prompt.h"
#include "platform/SoundPlayer.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::kTwipsPerPixel;
using Common::frmTwips::ToPixels;
using OrvikClient2::clsClientSystem;

// Names the window object, the event handlers' guard and the cascade in which new windows of this
// kind are placed.
const QString kRunnerInfoRoutine = QStringLiteral("frmRunnerInfo");

// Twips.
constexpr int kChildBelowTop = 2850;
constexpr int kCardDetailDrop = 660;
constexpr int kPanelButtonWidth = 1500;
constexpr int kPanelButtonHeight = 330;

// The panel buttons from the left.
constexpr int kPanelOrder[frmRunnerInfo::kPanelCount] = {4, 1, 0, 2, 3};
// Indexed by panel number, not by place on the screen. By the order above, panel 4
// (RES_WINDOW_OVERALL) comes first, followed by 1, 0, 2 and 3.
constexpr const char* kPanelKeys[frmRunnerInfo::kPanelCount] = {
    "RES_WINDOW_RECORD_DETAIL", "RES_WINDOW_PERSONAL_INFO", "RES_WINDOW_CARD_INFO",
    "RES_WINDOW_OTHER", "RES_WINDOW_OVERALL"};

// Ties a change button to the panel it stands on and to the resource key of its caption.
struct ChangeButtonRow {
  int panel;
  const char* key;
};
// A row's position is the number that Change receives. Reordering the rows would break the three
// constants below, the index column of kEditWindows and the score check in Change. Row 5, for
// example, stands on panel 4 and opens the start edit window.
constexpr ChangeButtonRow kChangeButtons[frmRunnerInfo::kChangeCount] = {
    {1, "RES_CLIENT_CONTROL_CHANGE"},      {4, "RES_WINDOW_BUTTON_CHANGE_NAME"},
    {4, "RES_WINDOW_BUTTON_CHANGE_RESULT"}, {0, "RES_CLIENT_CONTROL_CHANGE"},
    {4, "RES_WINDOW_BUTTON_CHANGE_CLASS"},  {4, "RES_WINDOW_BUTTON_CHANGE_START"},
    {4, "RES_WINDOW_BUTTON_CHANGE_CARD"},   {4, "RES_WINDOW_BUTTON_CHANGE_DNS"},
    {2, "RES_CLIENT_CONTROL_CHANGE"},      {3, "RES_CLIENT_CONTROL_CHANGE"},
    {4, "RES_BUTTON_MULTI_DAY_EDIT"},       {3, "RES_CLIENT_CONTROL_CHANGE"}};
// These three are handled by Change itself and so have no row in kEditWindows.
constexpr int kDnsChange = 7;
constexpr int kMultiDayChange = 10;
constexpr int kStartCheckChange = 11;

using EditOpener = void (*)(clsClientSystem*, const QString&, QWidget*, float, float);
// className must be the class of the window that the opener creates, because PlaceBelow looks the
// new window up by that name.
struct EditWindowRow {
  int index;
  const char* className;
  EditOpener open;
};
// The edit windows of the change buttons, each taking the runner's lock itself.
const EditWindowRow kEditWindows[] = {
    {0, "frmRunnerNameEdit", &basClientControl::ShowRunnerNameEditWindow},
    {1, "frmRunnerNameEdit", &basClientControl::ShowRunnerNameEditWindow},
    {2, "frmRunnerResultEdit", &basClientControl::ShowRunnerResultEditWindow},
    {3, "frmRunnerTimeEdit", &basClientControl::ShowRunnerTimeEditWindow},
    {4, "frmRunnerClassEdit", &basClientControl::ShowRunnerClassEditWindow},
    {5, "frmRunnerStartEdit", &basClientControl::ShowRunnerStartEditWindow},
    {6, "frmRunnerCardEdit", &basClientControl::ShowRunnerCardEditWindow},
    {8, "frmRunnerLapEdit", &basClientControl::ShowRunnerLapEditWindow},
    {9, "frmRunnerCategoryEdit", &basClientControl::ShowRunnerCategoryEditWindow},
};

const QColor kChosenPanelFill(96, 96, 96);
const QColor kChosenPanelText(255, 255, 255);
const QColor kOtherPanelFill(192, 192, 192);
const QColor kOtherPanelFillOnMouse(160, 160, 160);
const QColor kPanelBorder(0, 0, 0);

}  // namespace

// The order matters: the panels come before the buttons that stand on them, the fonts after the
// children exist, the size before the place, and Connect last because it looks labels up by name.
// No competitor is shown until DataSet is called.
frmRunnerInfo::frmRunnerInfo(QWidget* parent) : QWidget(parent, Qt::Window) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(kRunnerInfoRoutine);
  setWindowTitle(GetResourceText("RES_WINDOW_COMPETITOR_INFO"));
  auto* layout = new QVBoxLayout(this);
  picObject_ = new QWidget(this);
  picObject_->setObjectName(QStringLiteral("picObject"));
  layout->addWidget(picObject_);
  auto* objectLayout = new QVBoxLayout(picObject_);
  objectLayout->setContentsMargins(0, 0, 0, 0);

  auto* head = new QWidget(picObject_);
  head->setObjectName(QStringLiteral("picHead"));
  head_ = std::make_unique<RunnerInfoHead>(head);
  objectLayout->addWidget(head);

  auto* panelButtons = new QHBoxLayout;
  // The loop runs in screen order, but each button is stored under its panel number, which is what
  // SelectPanel compares.
  for (int index : kPanelOrder) {
    // The temporary byte array lives until the call ends, and NewFloatButton turns the name into
    // the object name within it.
    cmdPanel_[index] = NewFloatButton(QStringLiteral("cmdPanel%1").arg(index).toLatin1().constData(),
                                      kPanelKeys[index], picObject_);
    panelButtons->addWidget(cmdPanel_[index]);
    connect(cmdPanel_[index], &ctlFloatButton::Click, this, [this, index] {
      Common::RunEventHandler(kRunnerInfoRoutine, [this, index] { SelectPanel(index); });
    });
  }
  panelButtons->addStretch();
  objectLayout->addLayout(panelButtons);

  QWidget* contents[kPanelCount];
  // The panels share one grid cell and lie on top of each other; SelectPanel leaves a single one
  // visible. NewPanel hands back each panel's content widget, which the helpers below fill.
  auto* panels = new QGridLayout;
  for (int index = 0; index < kPanelCount; ++index)
    panels->addWidget(NewPanel(index, contents[index]), 0, 0);
  objectLayout->addLayout(panels, 1);
  timing_ = std::make_unique<RunnerInfoTiming>(contents[kRecordDetail]);
  personal_ = std::make_unique<RunnerInfoPersonal>(contents[kPersonal]);
  cardTables_ = std::make_unique<RunnerInfoCardTables>(contents[kCardData]);
  other_ = std::make_unique<RunnerInfoOther>(contents[kOther]);
  overview_ = std::make_unique<RunnerInfoOverview>(contents[kOverview]);

  for (int index = 0; index < kChangeCount; ++index) {
    QWidget* panel = picPanel_[kChangeButtons[index].panel];
    cmdChange_[index] = NewButton(QStringLiteral("cmdChange%1").arg(index).toLatin1().constData(),
                                  kChangeButtons[index].key, panel);
    // The column of buttons is found by the object name that NewPanel gives it. A renamed layout
    // would yield a null pointer here.
    panel->findChild<QVBoxLayout*>(QStringLiteral("buttons"))->addWidget(cmdChange_[index]);
    connect(cmdChange_[index], &QPushButton::clicked, this, [this, index] {
      Common::RunEventHandler(kRunnerInfoRoutine, [this, index] { Change(index); });
    });
  }
  auto* overviewButtons =
      picPanel_[kOverview]->findChild<QVBoxLayout*>(QStringLiteral("buttons"));
  pnlDns_ = new ctlDnsControl(picPanel_[kOverview]);
  pnlDns_->setObjectName(QStringLiteral("pnlDns"));
  // It shows only its wait panel, on the panel's own colour.
  pnlDns_->setBackColor(palette().color(QPalette::Window));
  overviewButtons->addWidget(pnlDns_);
  // Starts hidden; its state is set by FillCheckButton on each refresh.
  cmdCheck_ = NewFloatButton("cmdCheck", "RES_CHECK_SUSPICIOUS_LIST", picPanel_[kOverview]);
  cmdCheck_->hide();
  overviewButtons->addWidget(cmdCheck_);
  cmdCardDetail_ = NewButton("cmdCardDetail", "RES_WINDOW_DETAIL", picPanel_[kCardData]);
  picPanel_[kCardData]->findChild<QVBoxLayout*>(QStringLiteral("buttons"))->addWidget(
      cmdCardDetail_);
  // The stretch holds the buttons at the top, so it has to follow the last of them. A button added
  // later would end up at the bottom.
  for (int index = 0; index < kPanelCount; ++index)
    picPanel_[index]->findChild<QVBoxLayout*>(QStringLiteral("buttons"))->addStretch();

  auto* commands = new QHBoxLayout;
  cmdCardDetail2_ = NewButton("cmdCardDetail2", "RES_WINDOW_BUTTON_CARD_DATA_DETAIL", picObject_);
  cmdLog_ = NewButton("cmdLog", "RES_CLIENT_CONTROL_OPERATION_VIEW", picObject_);
  cmdFileExport_ = NewButton("cmdFileExport", "RES_WINDOW_BUTTON_EXPORT", picObject_);
  cmdPrint_ = NewButton("cmdPrint", "RES_WINDOW_BUTTON_PRINT", picObject_);
  cmdTeam_ = NewButton("cmdTeam", "RES_WINDOW_RELAY_TEAM", picObject_);
  cmdBeforeRunner_ = NewButton("cmdBeforeRunner", "RES_WINDOW_LAST_MEMBER", picObject_);
  cmdAfterRunner_ = NewButton("cmdAfterRunner", "RES_WINDOW_NEXT_MEMBER", picObject_);
  for (QPushButton* button : {cmdCardDetail2_, cmdLog_, cmdFileExport_, cmdPrint_, cmdTeam_,
                              cmdBeforeRunner_, cmdAfterRunner_})
    commands->addWidget(button);
  commands->addStretch();
  objectLayout->addLayout(commands);
  // Close belongs to the window and not to picObject_, so it remains usable when the panel is
  // hidden for a competitor who cannot be found.
  cmdClose_ = NewButton("cmdClose", "RES_WINDOW_CLOSE", this);
  layout->addWidget(cmdClose_, 0, Qt::AlignRight);

  Common::basCommonFunction::ApplyFontToControls(this);
  for (ctlFloatButton* button : findChildren<ctlFloatButton*>()) button->ApplyCommonCaptionFont();
  // The start number's own font follows the general one, which would otherwise replace it.
  head_->ApplyStartNumberFont();
  SelectPanel(kOverview);
  adjustSize();
  // Placed after adjustSize, so that the place is chosen for the real size.
  OpenWindowList::PlaceCascaded(this, kRunnerInfoRoutine, 0);
  Connect();
}

// The edit windows this window owns close with it and unlock the runner as
// they go; by then the lock events must no longer reach this window.
frmRunnerInfo::~frmRunnerInfo() { DisconnectSources(); }

// With null for signal and slot, each connection from a source to this window is dropped, while
// those of the window's own buttons remain. A source already destroyed has left a null pointer and
// is skipped.
void frmRunnerInfo::DisconnectSources() {
  for (QObject* source : {static_cast<QObject*>(clientSystem_.data()),
                          static_cast<QObject*>(mainData_.data()),
                          static_cast<QObject*>(cardData_.data()),
                          static_cast<QObject*>(lockData_.data())})
    if (source != nullptr) disconnect(source, nullptr, this, nullptr);
}

// Builds a row with the content on the left, which takes the spare width, and a column for buttons
// on the right. The content widget is returned through the reference, the panel itself as the
// result.
QWidget* frmRunnerInfo::NewPanel(int index, QWidget*& content) {
  picPanel_[index] = new QWidget(picObject_);
  picPanel_[index]->setObjectName(QStringLiteral("picPanel%1").arg(index));
  auto* row = new QHBoxLayout(picPanel_[index]);
  row->setContentsMargins(0, 0, 0, 0);
  content = new QWidget(picPanel_[index]);
  row->addWidget(content, 1);
  auto* buttons = new QVBoxLayout;
  buttons->setObjectName(QStringLiteral("buttons"));
  row->addLayout(buttons);
  return picPanel_[index];
}

// Gives the button its name and caption but no action; the caller or Connect adds that.
QPushButton* frmRunnerInfo::NewButton(const char* name, const char* key, QWidget* parent) {
  auto* button = new QPushButton(GetResourceText(key), parent);
  button->setObjectName(QLatin1String(name));
  return button;
}

ctlFloatButton* frmRunnerInfo::NewFloatButton(const char* name, const char* key, QWidget* parent) {
  auto* button = new ctlFloatButton(parent);
  button->setObjectName(QLatin1String(name));
  button->setStyle(ctlFloatButton::fbsRectangleButton);
  button->setCaption1(GetResourceText(key));
  // The caption plus 240 twips is the least width, so a long translation is not cut off. A caption
  // of 1400 twips needs 1640 and exceeds the usual 1500.
  const int textWidth = button->CaptionLabel(0)->sizeHint().width() + ToPixels(240);
  button->setFixedSize(std::max(ToPixels(kPanelButtonWidth), textWidth),
                       ToPixels(kPanelButtonHeight));
  return button;
}

// Runs once, before any client system is set. The handlers therefore look at clientSystem_,
// mainData_ and objectId_ when clicked and keep working after a later DataSet.
void frmRunnerInfo::Connect() {
  connect(cmdClose_, &QPushButton::clicked, this, &QWidget::close);
  connect(cmdBeforeRunner_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(kRunnerInfoRoutine, [this] { StepToMember(false); });
  });
  connect(cmdAfterRunner_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(kRunnerInfoRoutine, [this] { StepToMember(true); });
  });
  connect(cmdTeam_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(kRunnerInfoRoutine, [this] {
      // The team is looked up at the click, because a refresh may have changed it since the button
      // was shown.
      const OrvikClient2::clsRunnerData* runner = mainData_ ? mainData_->RunnerData(objectId_) : nullptr;
      if (runner && runner->RelayTeamData())
        basClientControl::ShowObjectWindow(clientSystem_, runner->RelayTeamData()->ObjectId(), false);
    });
  });
  connect(cmdLog_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(kRunnerInfoRoutine, [this] {
      basClientControl::ShowObjectLogWindow(clientSystem_, objectId_, this, LeftTwips(),
                                            BelowTopTwips());
      PlaceBelow("frmObjectLog");
    });
  });
  connect(cmdFileExport_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(kRunnerInfoRoutine,
                            [this] { ShowExportWindow(QStringLiteral("frmFileExport")); });
  });
  connect(cmdPrint_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(kRunnerInfoRoutine,
                            [this] { ShowExportWindow(QStringLiteral("frmPrintExport")); });
  });
  // The button on the card panel and the one in the command row do the same.
  for (QPushButton* button : {cmdCardDetail_, cmdCardDetail2_})
    connect(button, &QPushButton::clicked, this, [this] {
      Common::RunEventHandler(kRunnerInfoRoutine, [this] { ShowCardDetail(); });
    });
  connect(cmdCheck_, &ctlFloatButton::Click, this, [this] {
    Common::RunEventHandler(kRunnerInfoRoutine, [this] {
      basClientControl::ShowRunnerSuspiciousWindow(clientSystem_, objectId_, this, LeftTwips(),
                                                   BelowTopTwips());
      PlaceBelow("frmRunnerSuspicious");
    });
  });
  // The signal's row and column are not used; EditIntermediateTime asks the grid for its current
  // row.
  connect(other_->IntermediateGrid(), &QTableWidget::cellDoubleClicked, this, [this] {
    Common::RunEventHandler(kRunnerInfoRoutine, [this] { EditIntermediateTime(); });
  });
  // A QLabel has no double-click signal, so eventFilter watches these four. They are created by
  // the panel helpers and must exist under these names by now.
  for (const char* name : {"lblClass", "lblClass2", "lblCourse", "lblCourse2"})
    findChild<QLabel*>(QLatin1String(name))->installEventFilter(this);
}

ViewGrid* frmRunnerInfo::IntermediateGrid() const {
  return other_->IntermediateGrid();
}

// Binds the window to a competitor and may be called again. The client system must not be null.
// The old sources are disconnected while their pointers are still held, because afterwards they
// could no longer be reached.
void frmRunnerInfo::DataSet(OrvikClient2::clsClientSystem* clientSystem,
                            const QString& objectId) {
  DisconnectSources();
  clientSystem_ = clientSystem;
  pnlDns_->setClientSystemObject(clientSystem);
  OrvikClient2::clsDataSystem* dataSystem = clientSystem->DataSystemObject();
  mainData_ = dataSystem->MainDataObject();
  // The cast gives null if the role holds no card data; the connection below is then left out, and
  // the panels are filled with a null pointer.
  cardData_ = dynamic_cast<OrvikClient2::clsCardData*>(
      dataSystem->DataObject(OrvikClient2::DataObjectRole::Card));
  objectId_ = objectId;
  lockData_ = clientSystem->NetworkSystemObject()->LockDataObject();

  const auto refresh = [this] {
    Common::RunEventHandler(kRunnerInfoRoutine, [this] { RefreshRunnerInfo(); });
  };
  // Link and lock changes affect the edit buttons alone, so the panels are not filled again for
  // them.
  const auto refreshButtons = [this] {
    Common::RunEventHandler(kRunnerInfoRoutine, [this] { RefreshChangeButtons(); });
  };
  const auto lockEvent = [this](const QString& lockedId) {
    Common::RunEventHandler(kRunnerInfoRoutine, [this, lockedId] {
      // Lock events arrive for other objects too. The id is compared when the event comes, so
      // after a step to another member that member's lock counts.
      if (lockedId == objectId_) RefreshChangeButtons();
    });
  };
  connect(mainData_, &OrvikClient2::clsMainData::Refreshed, this, refresh);
  if (cardData_) connect(cardData_, &OrvikClient2::clsCardData::RefreshedStartCardList, this, refresh);
  connect(clientSystem, &OrvikClient2::clsClientSystem::Connected, this, refreshButtons);
  connect(clientSystem, &OrvikClient2::clsClientSystem::Disconnected, this, refreshButtons);
  // The window closes together with the client system it reads from.
  connect(clientSystem, &OrvikClient2::clsClientSystem::Terminating, this, &QWidget::close);
  connect(lockData_, &OrvikClient2::clsLockData::Locked, this, lockEvent);
  connect(lockData_, &OrvikClient2::clsLockData::Unlocked, this, lockEvent);
  // The signals tell of later changes only, so the first state is read here.
  RefreshChangeButtons();
  RefreshRunnerInfo();
}

void frmRunnerInfo::closeEvent(QCloseEvent* event) {
  if (clientSystem_)
    Common::basCommonFunction::SafeSetFocus(clientSystem_->MainFormObject());
  QWidget::closeEvent(event);
}

// Takes the double-click on one of the four labels and consumes it; other events pass on. The
// prefix covers both lblCourse and lblCourse2, and what does not match is a class label.
bool frmRunnerInfo::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick) {
    const bool course = watched->objectName().startsWith(QLatin1String("lblCourse"));
    Common::RunEventHandler(kRunnerInfoRoutine, [this, course] { ShowClassOrCourse(course); });
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

// Decides in Change, ShowCardDetail and ShowExportWindow whether the score windows take the place
// of the ordinary ones.
bool frmRunnerInfo::IsScoreClassRunner() const {
  return clientSystem_ && mainData_ &&
         RunnerInfoSubject::ScoreClassOf(*clientSystem_, mainData_->RunnerData(objectId_)) !=
             nullptr;
}

bool frmRunnerInfo::IsConnected() const {
  return clientSystem_ &&
         clientSystem_->NetworkStatus() == OrvikClient2::OrvikNetworkStatus::onsConnect;
}

// Without lock data the competitor counts as not locked.
bool frmRunnerInfo::IsLocked() const {
  return lockData_ && lockData_->IsLocked(objectId_);
}

// Makes exactly one panel visible and marks its button. Visibility is set on the panels, so the
// state of the buttons on them is not disturbed.
void frmRunnerInfo::SelectPanel(int index) {
  for (int k = 0; k < kPanelCount; ++k) {
    ctlFloatButton* button = cmdPanel_[k];
    const bool chosen = k == index;
    picPanel_[k]->setVisible(chosen);
    button->setFillColor(chosen ? kChosenPanelFill : kOtherPanelFill);
    // The chosen button has the same colour under the mouse as without it, so it does not look
    // clickable.
    button->setFillColorOnMouse(chosen ? kChosenPanelFill : kOtherPanelFillOnMouse);
    button->setBorderColor(kPanelBorder);
    button->setBorderColorOnMouse(kPanelBorder);
    button->setForeColor1(chosen ? kChosenPanelText : kPanelBorder);
    button->setForeColorOnMouse1(chosen ? kChosenPanelText : kPanelBorder);
    if (chosen) button->raise();
  }
  // Redrawn after the loop, when each button has its final colours.
  for (ctlFloatButton* button : cmdPanel_) button->ReDraw();
}

// Without a link the change buttons are hidden. With one they are shown, the multi-day button just
// when multi-day data exists, and a lock on the competitor disables them together. Showing a
// button on a hidden panel has no visible effect until SelectPanel shows that panel.
void frmRunnerInfo::RefreshChangeButtons() {
  if (!IsConnected()) {
    for (QPushButton* button : cmdChange_) button->hide();
    return;
  }
  const bool locked = IsLocked();
  const auto* multiDay = dynamic_cast<const OrvikClient2::clsMultiDayData*>(
      clientSystem_->DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::MultiDay));
  for (int index = 0; index < kChangeCount; ++index) {
    cmdChange_[index]->setVisible(index != kMultiDayChange ||
                                  (multiDay != nullptr && multiDay->DataExists()));
    cmdChange_[index]->setEnabled(!locked);
  }
}

// Finds the competitor anew each time and keeps no pointer to it between refreshes. If it is gone,
// the panel hides and the title becomes the general one, but the window stays open and fills again
// when a later refresh finds the id.
void frmRunnerInfo::RefreshRunnerInfo() {
  if (!clientSystem_ || !mainData_) return;
  const RunnerInfoSubject subject = RunnerInfoSubject::Find(*clientSystem_, objectId_);
  if (subject.Empty()) {
    picObject_->hide();
    setWindowTitle(GetResourceText("RES_WINDOW_COMPETITOR_INFO"));
    return;
  }
  // Hidden while the parts are filled, so the old and the new state are never seen mixed.
  picObject_->hide();
  setWindowTitle(subject.runner->RunnerName() + QStringLiteral(" - ") +
                 GetResourceText("RES_WINDOW_COMPETITOR_INFO"));
  head_->Fill(subject);
  personal_->Fill(subject);
  overview_->Fill(subject);
  timing_->Fill(subject);
  RunnerInfoTiming::FillCheckButton(*cmdCheck_, subject);
  other_->Fill(subject, *mainData_, cardData_);
  // The three relay buttons show only where they lead somewhere: the first member of a team has no
  // one before, the last no one after.
  cmdTeam_->setVisible(subject.runner->RelayTeamData() != nullptr);
  cmdBeforeRunner_->setVisible(subject.runner->BeforeRunnerData() != nullptr);
  cmdAfterRunner_->setVisible(subject.runner->AfterRunnerData() != nullptr);
  cardTables_->Fill(subject, cardData_);
  picObject_->show();
}

// Sorts out the special cases before it consults the table. For an ordinary runner index 2 opens
// frmRunnerResultEdit, for a score runner frmScoreResultEdit; index 7 opens no window from here
// but goes to the DNS control. An index out of range does nothing.
void frmRunnerInfo::Change(int index) {
  if (index < 0 || index >= kChangeCount || !clientSystem_) return;
  if (index == kDnsChange) {
    pnlDns_->SetDns(objectId_);
    return;
  }
  if (index == kStartCheckChange) {
    ToggleManualStartCheck();
    return;
  }
  if (index == kMultiDayChange) {
    EditMultiDayEntry();
    return;
  }
  // A score runner's result and laps are its score result.
  if ((index == 2 || index == 8) && IsScoreClassRunner()) {
    ShowOwnedWindow(QStringLiteral("frmScoreResultEdit"), QStringLiteral("DataSet"),
                    {QVariant::fromValue(clientSystem_.data()), objectId_});
    return;
  }
  for (const EditWindowRow& row : kEditWindows) {
    if (row.index != index) continue;
    row.open(clientSystem_, objectId_, this, LeftTwips(), BelowTopTwips());
    // Must follow the opener, since it moves the last open window of that class.
    PlaceBelow(row.className);
  }
}

// The dialog edits a record filled from the competitor as it stands now.
void frmRunnerInfo::EditMultiDayEntry() {
  // The record is shared, so it can outlive this method for as long as the edit window holds it.
  auto record = std::make_shared<clsRunnerMultiDayEdit>();
  record->FillFromRunner(mainData_ ? mainData_->RunnerData(objectId_) : nullptr);
  basClientControl::ShowRunnerMultiDayEditWindow(clientSystem_, record, false, this, LeftTwips(),
                                                 BelowTopTwips());
  PlaceBelow("frmRunnerMultiDayEdit");
}

// Asks first and then reverses the manual start check. A competitor missing at the click gets a
// beep; one who vanishes while the question is open ends the action silently.
void frmRunnerInfo::ToggleManualStartCheck() {
  const OrvikClient2::clsRunnerData* runner = mainData_ ? mainData_->RunnerData(objectId_) : nullptr;
  if (runner == nullptr) {
    Common::CbasWinAPI::Beep(Platform::SoundPlayer::kDefaultBeep);
    return;
  }
  Platform::Prompt::Message message;
  message.text = GetResourceText("RES_MESSAGE_CHANGE_CONFIRM");
  message.title = GetResourceText("RES_LABEL_MANUAL_START_CHECK");
  message.buttons = Platform::Prompt::Buttons::OkCancel;
  if (Platform::Prompt::Current().ShowMessage(message) != Platform::Prompt::Answer::Ok) return;
  // The answer may have taken a while: look the runner up again.
  runner = mainData_ ? mainData_->RunnerData(objectId_) : nullptr;
  if (runner == nullptr || !clientSystem_) return;
  OrvikClient2::clsChangesData& journal = *clientSystem_->DataSystemObject()->ChangesDataObject();
  // The present state is read after the answer, so the change reverses what holds now and not what
  // held at the click. The records name the competitor by start number, not by object id.
  if (RunnerInfoOther::StartChecked(*runner, cardData_))
    journal.DeleteStartRunnerCheck(runner->StartNumber());
  else
    journal.AddStartRunnerCheck(runner->StartNumber());
  journal.FlashStock();
}

// Moves the window to the neighbouring relay member. While the competitor is locked it stays put,
// so it does not leave a competitor whose own edit window, opened from here, holds the lock.
void frmRunnerInfo::StepToMember(bool next) {
  if (IsLocked() || !mainData_) return;
  const OrvikClient2::clsRunnerData* runner = mainData_->RunnerData(objectId_);
  if (runner == nullptr) {
    picObject_->hide();
    return;
  }
  const OrvikClient2::clsRunnerData* member =
      next ? runner->AfterRunnerData() : runner->BeforeRunnerData();
  // At either end of the team there is no neighbour, and the window keeps its competitor.
  if (member == nullptr) return;
  // Changing the id is the whole switch, because the handlers and refreshes find their competitor
  // through it.
  objectId_ = member->ObjectId();
  // The buttons follow the new member's lock at once, not only at its next lock event.
  RefreshChangeButtons();
  RefreshRunnerInfo();
}

// The ordinary card window opens 660 twips below this window's top, not 2850 like the edit
// windows, and is not moved afterwards by PlaceBelow.
void frmRunnerInfo::ShowCardDetail() {
  if (!clientSystem_) return;
  if (IsScoreClassRunner()) {
    ShowOwnedWindow(QStringLiteral("frmScoreRunnerCardDetail"), QStringLiteral("DataSet2"),
                    {QVariant::fromValue(clientSystem_.data()), objectId_});
    return;
  }
  basClientControl::ShowRunnerCardInfoWindow(clientSystem_, objectId_, this,
                                             static_cast<float>(x() * kTwipsPerPixel),
                                             static_cast<float>(y() * kTwipsPerPixel +
                                                                kCardDetailDrop));
}

// A score runner's styles are those of the target type "score-competitor";
// only its file export asks for the small panel.
void frmRunnerInfo::ShowExportWindow(const QString& className) {
  if (!clientSystem_) return;
  const QVariant clientSystem = QVariant::fromValue(clientSystem_.data());
  if (IsScoreClassRunner())
    ShowOwnedWindow(className, QStringLiteral("DataSetWithTargetType"),
                    {clientSystem, QStringLiteral("score-competitor"), objectId_, QString(),
                     className == QLatin1String("frmFileExport") ? 1 : 0});
  else
    ShowOwnedWindow(className, QStringLiteral("DataSet"), {clientSystem, objectId_, QString(), 0});
}

// Creates a window by its class name, passes it the data through the named member and shows it
// last, so it never appears empty. If the call fails, the window is deleted here and the exception
// goes on to the caller's guard.
void frmRunnerInfo::ShowOwnedWindow(const QString& className, const QString& member,
                                    const QVariantList& arguments) {
  QWidget* window = OpenWindowList::Create(className);
  try {
    WindowMember::Call(window, className, member, arguments);
  } catch (...) {
    delete window;
    throw;
  }
  Common::basCommonFunction::ShowFormModeless(this, window);
}

// Refused without a link or while the competitor is locked, as the grid can be double-clicked even
// when the change buttons are hidden or disabled.
void frmRunnerInfo::EditIntermediateTime() {
  if (!IsConnected() || IsLocked() || !mainData_) return;
  const int row = other_->IntermediateGrid()->currentRow();
  const auto points = mainData_->IntermediatePointTable();
  // Grid rows and points share their numbers from 1 on. With 3 points, rows 1 to 3 are accepted;
  // row 0, and -1 for no current cell, are not.
  if (!points || row < 1 || row > points->Count()) return;
  basClientControl::ShowRunnerIntermediateEditWindow(clientSystem_, objectId_,
                                                     points->Item(row)->ObjectId(), this,
                                                     LeftTwips(), BelowTopTwips());
  PlaceBelow("frmRunnerIntermediateEdit");
}

// Opens the window of the competitor's course or class; if none is assigned, the double-click has
// no effect.
void frmRunnerInfo::ShowClassOrCourse(bool course) {
  const OrvikClient2::clsRunnerData* runner =
      mainData_ ? mainData_->RunnerData(objectId_) : nullptr;
  if (runner == nullptr || !clientSystem_) return;
  if (course) {
    if (runner->CourseData() != nullptr)
      basClientControl::ShowObjectWindow(clientSystem_, runner->CourseData()->ObjectId(), false);
  } else if (runner->ClassData() != nullptr) {
    basClientControl::ShowObjectWindow(clientSystem_, runner->ClassData()->ObjectId(), false);
  }
}

// Centres the last open window of the class below this window's head, measured by the outer
// frames. With this frame at x = 100 and 1000 wide, a child 600 wide goes to 100 + 400 / 2 = 300,
// and one 1200 wide to 100 - 200 / 2 = 0. If no such window is open, nothing happens.
void frmRunnerInfo::PlaceBelow(const char* className) {
  const QList<QWidget*> windows = OpenWindowList::Windows(QLatin1String(className));
  if (windows.isEmpty()) return;
  QWidget* child = windows.last();
  const QRect frame = Common::WindowPlace::Frame(*this);
  Common::WindowPlace::MoveFrameTo(
      child, QPoint(frame.x() + (frame.width() - Common::WindowPlace::Frame(*child).width()) / 2,
                    frame.y() + ToPixels(kChildBelowTop)));
}

float frmRunnerInfo::LeftTwips() const {
  return static_cast<float>(x() * kTwipsPerPixel);
}

// Uses the same drop of 2850 twips as PlaceBelow, so the window opens at the height where it will
// stay and is then just centred.
float frmRunnerInfo::BelowTopTwips() const {
  return static_cast<float>(y() * kTwipsPerPixel + kChildBelowTop);
}

ORVIK_REGISTER_CONTROL(frmRunnerInfo)

}  // namespace OrvikClientCtrl2
