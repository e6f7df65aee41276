/*
 * Builds and runs the edit panel for one relay team: its names, running order, attributes and
 * memo. FillFields copies the team into the boxes and into working copies (legs_,
 * notCompeteStates_, memoStates_); typing and clicks change those copies and controls, not the
 * team itself. The grid's current row decides which leg the name, age and sex inputs edit, so
 * handlers pass EditsLeg before they touch legs_. Code that fills the inputs itself holds a
 * FillingScope, and handlers that test Filling() then do not take it for user input. On OK,
 * ReadyToWrite checks the texts first, then OkWriter turns what changed into log and journal
 * entries.
 */
#include "controls/relayviews/ctlRelayOrderEdit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/data/clsRelayData.h"
#include "client/entities/clsRelayTeamData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsLocalNameData.h"
#include "client/journal/clsLocalSystem.h"
#include "client/journal/clsOperationData.h"
#include "client/network/clsLockData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasWinAPI.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/relayviews/RelayOrderRules.h"
#include "controls/relayviews/frmRelayTeamAttrEdit.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/ListWidgetTexts.h"
#include "controls/shell/TwipsPlace.h"
#include "platform/Prompt.h"
#include "platform/SoundPlayer.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

const QString kOrderEditRoutine = QStringLiteral("ctlRelayOrderEdit");
const QString kAttributeLockId = QStringLiteral("RELAY_TEAM_ATTRIBUTE");
const QString kNoRunnerName = QStringLiteral("---");
// The lookup state has no field of its own: LookupOn compares the button's text with this string.
// Changing a toggle's text anywhere therefore also switches its lookup on or off.
const QString kLookupOn = QStringLiteral("<");
const QString kLookupOff = QStringLiteral(">");
// Sizes and positions in this panel are twips, not pixels. A width measured in pixels must be
// multiplied by kTwipsPerPixel before it goes to Placed, as BuildAttributeBoxes does.
constexpr int kOrderEditWidth = 11775;
constexpr int kOrderEditHeight = 6975;
// The attribute boxes get the strip between the grid, which ends at 1560 + 2880 = 4440, and the
// controls below, which begin at 4980.
constexpr int kAttributeTop = 4620;

QLabel* OrderEditCaption(const char* key, QWidget* parent, const char* name, int left, int top,
                         int width) {
  QLabel* label = LockedEditArea::NewLabel(GetResourceText(key), parent, name);
  Placed(label, left, top, width, 255);
  return label;
}

}  // namespace

ctlRelayOrderEdit::ctlRelayOrderEdit(QWidget* parent)
    : ctlLockedEditPanel(parent, kOrderEditWidth, kOrderEditHeight),
      sexMaleText_(GetResourceText("RES_WINDOW_SEX_MALE")),
      sexFemaleText_(GetResourceText("RES_WINDOW_SEX_FEMALE")),
      notCompeteYesText_(GetResourceText("RES_CONTROL_NOT_COMPETE_FLAG_YES")),
      notCompeteNoText_(GetResourceText("RES_CONTROL_NOT_COMPETE_FLAG_NO")) {
  // The wait label and the second Cancel button lie where the edit area also lies, since that area
  // covers the whole panel. Raising it puts it in front of them while it is shown.
  Placed(WaitLabel(), 120, 120, 11000, 720);
  Placed(SecondCancelButton(), 120, 960, 1335, 375);
  Placed(EditArea(), 0, 0, kOrderEditWidth, kOrderEditHeight);
  EditArea()->raise();
  BuildEditArea();
  // Runs after BuildEditArea, so that the new controls get the font, and before the fitting, which
  // depends on text widths. Attribute boxes are made later and get their font in
  // BuildAttributeBoxes.
  Common::basCommonFunction::ApplyFontToControls(this);
  // Fitted once all stand: a caption wider than its design moves what stands
  // beside it, which must be there to move.
  Common::ContentWidth::FitTexts(EditArea());
}

void ctlRelayOrderEdit::BuildEditArea() {
  QWidget* area = EditArea();
  OrderEditCaption("RES_RELAY_TEAM_NAME", area, "lblNameCaption", 120, 165, 1300);
  OrderEditCaption("RES_CLIENT_CONTROL_CLUB_NAME", area, "lblClubCaption", 120, 525, 1300);
  OrderEditCaption("RES_WINDOW_COUNTRY_NAME", area, "lblCountryCaption", 120, 885, 1300);
  // The position in txtData_ is the box's identity: FillFields, OnTyped, eventFilter and OkWriter
  // all index by it. The index is captured by value, so each connection keeps its own number.
  for (int index = 0; index < kBoxCount; ++index) {
    auto* box = new QLineEdit(area);
    box->setObjectName(QStringLiteral("txtData%1").arg(index));
    box->installEventFilter(this);
    txtData_ << box;
    connect(box, &QLineEdit::textChanged, this, [this, index] {
      Common::RunEventHandler(kOrderEditRoutine, [this, index] { OnTyped(index); });
    });
  }
  // The first six boxes form three rows of two name forms: row 1 takes boxes 2 and 3 (club) at top
  // 120 + 360 = 480.
  for (int row = 0; row < 3; ++row) {
    Placed(txtData_.at(2 * row), 1500, 120 + 360 * row, 2700, 300);
    Placed(txtData_.at(2 * row + 1), 4320, 120 + 360 * row, 2700, 300);
  }
  OrderEditCaption("RES_RELAY_TEAM_ORDER", area, "lblRelayOrderCaption", 120, 1290, 3000);

  grdOrder_ = Placed(new QTableWidget(area), 120, 1560, 3600, 2880);
  grdOrder_->setObjectName(QStringLiteral("grdOrder"));
  grdOrder_->verticalHeader()->hide();
  // Cells are not edited in place. The inputs to the right change the selected leg, and
  // RefreshLegRow writes the result back into the row.
  grdOrder_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grdOrder_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grdOrder_->setSelectionMode(QAbstractItemView::SingleSelection);
  grdOrder_->installEventFilter(this);
  // cellClicked answers the mouse, not setCurrentCell. Code that moves the current row must call
  // RunLegSelection itself, as SelectLeg and NextLeg do, or the inputs would still show the former
  // leg.
  connect(grdOrder_, &QTableWidget::cellClicked, this,
          [this] { Common::RunEventHandler(kOrderEditRoutine, [this] { RunLegSelection(); }); });

  OrderEditCaption("RES_RELAY_ORDER_INDEX", area, "lblLegCaption", 3840, 1605, 1300);
  lblLeg_ = Placed(LockedEditArea::NewLabel(QString(), area, "lblLeg"), 5100, 1605, 600, 255);
  OrderEditCaption("RES_CLIENT_CONTROL_RUNNER_NAME", area, "lblMemberNameCaption", 3840, 1965,
                   1300);
  Placed(txtData_.at(kRunnerName1), 5100, 1920, 1950, 300);
  Placed(txtData_.at(kRunnerName2), 7500, 1920, 1950, 300);
  cmdRunnerName1_ = Placed(new QPushButton(kLookupOn, area), 7080, 1920, 300, 300);
  cmdRunnerName1_->setObjectName(QStringLiteral("cmdRunnerName1"));
  cmdRunnerName2_ = Placed(new QPushButton(kLookupOn, area), 9480, 1920, 300, 300);
  cmdRunnerName2_->setObjectName(QStringLiteral("cmdRunnerName2"));
  lstRunnerName1_ = Placed(new QListWidget(area), 9900, 1560, 1755, 1380);
  lstRunnerName1_->setObjectName(QStringLiteral("lstRunnerName1"));
  lstRunnerName2_ = Placed(new QListWidget(area), 9900, 3000, 1755, 1380);
  lstRunnerName2_->setObjectName(QStringLiteral("lstRunnerName2"));
  for (QListWidget* list : {lstRunnerName1_, lstRunnerName2_}) list->hide();
  for (int form : {1, 2}) {
    QPushButton* toggle = form == 1 ? cmdRunnerName1_ : cmdRunnerName2_;
    // Without focus of its own the button leaves the cursor in the name box, so toggling the list
    // does not interrupt typing.
    toggle->setFocusPolicy(Qt::NoFocus);
    connect(toggle, &QPushButton::clicked, this, [this, form] {
      Common::RunEventHandler(kOrderEditRoutine, [this, form] { ToggleLookup(form); });
    });
    QListWidget* list = form == 1 ? lstRunnerName1_ : lstRunnerName2_;
    connect(list, &QListWidget::itemClicked, this, [this, form](QListWidgetItem* item) {
      Common::RunEventHandler(kOrderEditRoutine, [this, form, item] {
        QLineEdit* box = txtData_.at(form == 1 ? kRunnerName1 : kRunnerName2);
        // setText is meant to reach OnTyped, which stores the choice in the leg. For the first
        // form that also runs the lookup again and may replace this list's items, so item must not
        // be used after this line.
        box->setText(item->text());
        Common::basCommonFunction::SafeSetFocus(txtData_.at(form == 1 ? kRunnerName2 : kAge));
      });
    });
  }

  OrderEditCaption("RES_WINDOW_AGE", area, "lblAgeCaption", 3840, 2325, 1300);
  Placed(txtData_.at(kAge), 5100, 2280, 750, 300);
  Common::basCommonFunction::SetImeMode(txtData_.at(kAge),
                                        Common::basCommonFunction::kImeModeDisable);
  OrderEditCaption("RES_WINDOW_SEX", area, "lblSexCaption", 3840, 2685, 1300);
  optSex_ = new QButtonGroup(this);
  // The order must match the option ids, because one number picks the text, the button id and the
  // place: option 1 stands at 5100 + 1200 = 6300.
  const char* sexKeys[] = {"RES_WINDOW_SEX_MALE", "RES_WINDOW_SEX_FEMALE", "RES_WINDOW_SEX_EMPTY"};
  for (int option = kMale; option <= kSexNotGiven; ++option) {
    auto* button = new QRadioButton(GetResourceText(sexKeys[option]), area);
    button->setObjectName(QStringLiteral("optSex%1").arg(option));
    PlaceFitted(button, 5100 + 1200 * option, 2640, 1100, 300);
    button->installEventFilter(this);
    optSex_->addButton(button, option);
  }
  // idClicked answers a click, not setChecked, so showing another leg's sex in RunLegSelection
  // does not come back here as an edit.
  connect(optSex_, &QButtonGroup::idClicked, this,
          [this] { Common::RunEventHandler(kOrderEditRoutine, [this] { OnSexClicked(); }); });
  cmdNext_ = new QPushButton(GetResourceText("RES_WINDOW_NEXT_MEMBER"), area);
  cmdNext_->setObjectName(QStringLiteral("cmdNext"));
  PlaceFitted(cmdNext_, 5100, 3030, 1800, 375);
  // In a dialog an auto-default button can be pressed by Enter typed in another control. Here
  // Enter moves from box to box, and Next must not fire along the way.
  cmdNext_->setAutoDefault(false);
  connect(cmdNext_, &QPushButton::clicked, this,
          [this] { Common::RunEventHandler(kOrderEditRoutine, [this] { NextLeg(); }); });
  OrderEditCaption("RES_CLUB_MEMBERS", area, "lblMemberListCaption", 3840, 3525, 1300);
  lstMember_ = Placed(new QListWidget(area), 5280, 3480, 4500, 960);
  lstMember_->setObjectName(QStringLiteral("lstMember"));
  // A double click sends itemClicked first and itemDoubleClicked after it. The choice is thus
  // written twice into the same leg, and the second call alone goes on to the next leg.
  connect(lstMember_, &QListWidget::itemClicked, this, [this] {
    Common::RunEventHandler(kOrderEditRoutine, [this] { OnMemberClicked(false); });
  });
  connect(lstMember_, &QListWidget::itemDoubleClicked, this, [this] {
    Common::RunEventHandler(kOrderEditRoutine, [this] { OnMemberClicked(true); });
  });

  cmdAttribute_ = new QPushButton(GetResourceText("RES_RELAY_TEAM_ATTRIBUTE_EDIT"), area);
  cmdAttribute_->setObjectName(QStringLiteral("cmdAttribute"));
  PlaceFitted(cmdAttribute_, 9300, 4980, 2355, 375);
  connect(cmdAttribute_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(kOrderEditRoutine, [this] { OpenAttributeWindow(); });
  });
  chkSimpleNotCompete_ = new QCheckBox(GetResourceText("RES_SET_NOT_COMPETE_FLAG"), area);
  chkSimpleNotCompete_->setObjectName(QStringLiteral("chkSimpleNotCompete"));
  PlaceFitted(chkSimpleNotCompete_, 120, 5040, 2400, 300);
  // No changed flag is set for this box or for the memo beside it: OkWriter compares both with the
  // team's values, so a change that is undone by hand writes nothing.
  connect(chkSimpleNotCompete_, &QCheckBox::clicked, this, [this] {
    Common::RunEventHandler(kOrderEditRoutine, [this] {
      if (!Filling()) RefreshAttributeSummary();
    });
  });
  OrderEditCaption("RES_OTHER_MEMO", area, "lblSimpleMemoCaption", 3000, 5085, 1200);
  txtSimpleMemo_ = Placed(new QLineEdit(area), 4320, 5040, 4800, 300);
  txtSimpleMemo_->setObjectName(QStringLiteral("txtSimpleMemo"));
  connect(txtSimpleMemo_, &QLineEdit::textChanged, this, [this] {
    Common::RunEventHandler(kOrderEditRoutine, [this] {
      if (!Filling()) RefreshAttributeSummary();
    });
  });
  OrderEditCaption("RES_WINDOW_NOT_COMPETE", area, "lblNotCompeteCaption", 120, 5505, 1300);
  lblNotCompete_ =
      Placed(LockedEditArea::NewLabel(QString(), area, "lblNotCompete"), 1860, 5505, 1400, 255);
  OrderEditCaption("RES_CONTROL_MEMO", area, "lblMemoCaption", 3000, 5505, 1200);
  lblMemo_ = Placed(LockedEditArea::NewLabel(QString(), area, "lblMemo"), 4320, 5505, 7300, 255);
  PlaceFitted(OkButton(), 8820, 6420, 1335, 375);
  PlaceFitted(CancelButton(), 10320, 6420, 1335, 375);
}

QRadioButton* ctlRelayOrderEdit::SexButton(SexOption option) const {
  return qobject_cast<QRadioButton*>(optSex_->button(option));
}

// Binds the panel to a client system and a team. Each object on the way may be missing and then
// leaves a null pointer, which the methods using it test for. The members are set before the base
// class gets the id, because FindObject and FillFields read them.
void ctlRelayOrderEdit::DataSet(OrvikClient2::clsClientSystem* clientSystem,
                                const QString& objectId, QWidget* parentForm) {
  parentForm_ = parentForm;
  // Drops the connections of an earlier call. Otherwise a second DataSet with the same objects
  // would run each handler twice, and former objects would go on signalling this panel.
  if (lockData_) lockData_->disconnect(this);
  if (relayData_) relayData_->disconnect(this);
  OrvikClient2::clsDataSystem* dataSystem =
      clientSystem ? clientSystem->DataSystemObject() : nullptr;
  mainData_ = dataSystem ? dataSystem->MainDataObject() : nullptr;
  // The cast gives null when the relay role holds an object of another type; Team() then finds no
  // team.
  relayData_ = dataSystem ? dynamic_cast<OrvikClient2::clsRelayData*>(
                                dataSystem->DataObject(OrvikClient2::DataObjectRole::Relay))
                          : nullptr;
  localNames_ = clientSystem && clientSystem->LocalSystemObject()
                    ? clientSystem->LocalSystemObject()->LocalNameDataObject()
                    : nullptr;
  lockData_ = clientSystem && clientSystem->NetworkSystemObject()
                  ? clientSystem->NetworkSystemObject()->LockDataObject()
                  : nullptr;
  if (lockData_) {
    // Both signals have the same signature, so one loop connects them. Either one only prompts a
    // fresh query of the lock state; the handler does not deduce it from which signal came.
    for (auto signal : {&OrvikClient2::clsLockData::Locked, &OrvikClient2::clsLockData::Unlocked})
      connect(lockData_, signal, this, [this](const QString& id) {
        Common::RunEventHandler(kOrderEditRoutine, [this, &id] {
          if (id.compare(kAttributeLockId, Qt::CaseInsensitive) == 0) RefreshAttributeButton();
        });
      });
  }
  if (relayData_)
    connect(relayData_, &OrvikClient2::clsRelayData::Refreshed, this, [this] {
      Common::RunEventHandler(kOrderEditRoutine, [this] {
        // The boxes are rebuilt only when the attribute settings were part of the refresh. Ticks
        // the user has set but not yet confirmed survive, since BuildAttributeBoxes takes them
        // from the state tables and not from the team.
        if (relayData_ && relayData_->RelayTeamAttributeSettingRefreshedFlag() && Team())
          BuildAttributeBoxes();
      });
    });
  ctlLockedEditPanel::DataSet(clientSystem, objectId);
  // Comes after the base call because it asks Frame() for the client system.
  RefreshAttributeButton();
}

bool ctlRelayOrderEdit::FindObject(OrvikClient2::clsClientSystem&, const QString& objectId) {
  objectId_ = objectId;
  return Team() != nullptr;
}

// Looks the team up by id at each call instead of keeping a pointer, so the answer can become null
// between two events. Handlers must ask again and test it; ClearFields makes it null by emptying
// the id.
OrvikClient2::clsRelayTeamData* ctlRelayOrderEdit::Team() const {
  return relayData_ && !objectId_.isEmpty() ? relayData_->RelayTeamData(objectId_) : nullptr;
}

// Decides which name form the grid and the member list show. Without main data the first form is
// used.
bool ctlRelayOrderEdit::ShowsSecondForms() const {
  return mainData_ && mainData_->RunnerNameDefault() == 2;
}

// Needs a team that FindObject has found, as the pointer is not tested here. It also opens no
// filling scope for the texts it sets, so the caller must hold one, or OnTyped could take them for
// typing.
void ctlRelayOrderEdit::FillFields() {
  const OrvikClient2::clsRelayTeamData* team = Team();
  teamInfoChanged_ = notCompeteChanged_ = memoChanged_ = false;
  const QStringList teamTexts{team->TeamName1(), team->TeamName2(),    team->ClubName1(),
                              team->ClubName2(), team->CountryName1(), team->CountryName2()};
  for (int index = kTeamName1; index <= kCountryName2; ++index)
    txtData_.at(index)->setText(Common::basCommonFunction::ToControlText(teamTexts.at(index)));
  txtSimpleMemo_->setText(team->SimpleMemo());
  chkSimpleNotCompete_->setChecked(team->SimpleNotCompeteFlag());

  // legs_ gets one entry per leg, even where no runner stands, so leg n is always entry n - 1 and
  // grid row n - 1. An empty leg shows the placeholder name and adds nobody to the member choices.
  legs_.clear();
  QList<OrvikClient2::clsClubMemberItem> teamRunners;
  for (int leg = 1; leg <= team->MemberCount(); ++leg) {
    Leg state;
    if (const OrvikClient2::clsRunnerData* runner = team->Member(leg)) {
      state.name1 = runner->RunnerName1();
      state.name2 = runner->RunnerName2();
      state.age = runner->Age();
      state.sex = runner->Sex();
      teamRunners << OrvikClient2::clsClubMemberItem{state.name1, state.name2, state.sex,
                                                     state.age};
    } else {
      state.name1 = state.name2 = kNoRunnerName;
    }
    legs_ << state;
  }
  // No list is asked for when the club name is empty, and a null list counts as an empty one. The
  // choices then come from the team's own runners alone.
  const OrvikClient2::clsClubMemberData::MemberList* club =
      team->ClubName1().isEmpty()
          ? nullptr
          : relayData_->ClubMemberDataObject().ClubMemberList(team->ClubName1());
  // lstMember_ is filled from this list in the same order, and OnMemberClicked uses the clicked
  // row as an index into it. Sorting or filtering one without the other would give the leg a
  // different runner.
  memberChoices_ = RelayOrderRules::MemberChoices(
      teamRunners, club ? *club : OrvikClient2::clsClubMemberData::MemberList());
  QStringList members;
  for (const OrvikClient2::clsClubMemberItem& choice : memberChoices_)
    members << Common::basCommonFunction::ToControlText(ShowsSecondForms() ? choice.RunnerName2
                                                                            : choice.RunnerName1);
  lstMember_->clear();
  lstMember_->addItems(members);

  notCompeteStates_.clear();
  memoStates_.clear();
  // The tables are keyed by case-folded name, so a setting that returns with other capitals still
  // finds its tick. They must be filled before BuildAttributeBoxes, which sets the ticks from
  // them.
  for (const QString& name :
       RelayOrderRules::AttributeNames(relayData_->RelayTeamDataNotCompeteFieldTable()))
    notCompeteStates_.insert(name.toCaseFolded(), team->NotCompeteElement(name));
  for (const QString& name :
       RelayOrderRules::AttributeNames(relayData_->RelayTeamDataMemoFieldTable()))
    memoStates_.insert(name.toCaseFolded(), team->MemoElement(name));
  BuildAttributeBoxes();

  // Hidden while it is rebuilt, so the half-filled grid is not painted. clear() also removes the
  // header texts, which is why they are set again each time.
  grdOrder_->hide();
  grdOrder_->clear();
  grdOrder_->setColumnCount(4);
  grdOrder_->setRowCount(static_cast<int>(legs_.size()));
  grdOrder_->setHorizontalHeaderLabels(
      {GetResourceText("RES_RELAY_ORDER_INDEX"), GetResourceText("RES_CLIENT_CONTROL_RUNNER_NAME"),
       GetResourceText("RES_WINDOW_AGE"), GetResourceText("RES_WINDOW_SEX")});
  grdOrder_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // Together 3210 twips, which fits into the grid's 3600 and leaves 390 for frame and scroll bar.
  const int widths[] = {540, 1590, 540, 540};
  for (int column = 0; column < 4; ++column)
    grdOrder_->setColumnWidth(column, ToPixels(widths[column]));
  for (int leg = 1; leg <= legs_.size(); ++leg) {
    auto* number = new QTableWidgetItem(QString::number(leg));
    number->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grdOrder_->setItem(leg - 1, 0, number);
    RefreshLegRow(leg);
  }
  // With no legs there is no current row to set; CurrentLeg gives 0 and RunLegSelection returns
  // without touching the inputs.
  if (!legs_.isEmpty()) grdOrder_->setCurrentCell(0, 1);
  grdOrder_->show();
  RunLegSelection();
}

// Empties what EditsLeg tests, so input that still arrives from the controls changes nothing. The
// grid keeps its rows until the next FillFields.
void ctlRelayOrderEdit::ClearFields() {
  objectId_.clear();
  legs_.clear();
  memberChoices_.clear();
}

QWidget* ctlRelayOrderEdit::FirstInput() const {
  return txtData_.at(kRunnerName1);
}

// The grid's current row, counted from 1; 0 for none.
int ctlRelayOrderEdit::CurrentLeg() const {
  return grdOrder_->currentRow() + 1;
}

// Tests the row against legs_ and not against the grid, because after ClearFields the grid can
// still have a current row with no leg behind it.
bool ctlRelayOrderEdit::EditsLeg() const {
  return Team() && CurrentLeg() >= 1 && CurrentLeg() <= legs_.size();
}

QString ctlRelayOrderEdit::LegText() const {
  return lblLeg_->text();
}

// Rewrites columns 1 to 3 of one row; the leg number in column 0 is set once by FillFields. The
// leg counts from 1 and must exist, as it is not checked here. setItem deletes the item it
// replaces, so no pointer to an old cell may be kept.
void ctlRelayOrderEdit::RefreshLegRow(int leg) {
  const Leg& state = legs_.at(leg - 1);
  const QString sex = state.sex == OrvikClient2::OrvikRunnerSex::Male     ? sexMaleText_
                      : state.sex == OrvikClient2::OrvikRunnerSex::Female ? sexFemaleText_
                                                                          : QString();
  const QStringList cells{
      Common::basCommonFunction::ToControlText(ShowsSecondForms() ? state.name2 : state.name1),
      state.age > 0 ? QString::number(state.age) : QString(), sex};
  for (int column = 1; column <= 3; ++column) {
    auto* item = new QTableWidgetItem(cells.at(column - 1));
    item->setTextAlignment((column == 2 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    grdOrder_->setItem(leg - 1, column, item);
  }
}

// Takes a leg counted from 1 and ignores one outside the list.
void ctlRelayOrderEdit::SelectLeg(int leg) {
  if (leg < 1 || leg > legs_.size()) return;
  grdOrder_->setCurrentCell(leg - 1, 0);
  RunLegSelection();
}

// Loads the current leg into the inputs, then puts the cursor in the first name box. The inner
// block limits the filling scope to the loading, so it has ended before the focus moves.
void ctlRelayOrderEdit::RunLegSelection() {
  {
    LockedEditArea::FillingScope filling(Area());
    // Leaves the whole method, not just the block, so the focus stays where it is when there is no
    // leg.
    if (!EditsLeg()) return;
    const int leg = CurrentLeg();
    const Leg& state = legs_.at(leg - 1);
    lblLeg_->setText(QString::number(leg));
    txtData_.at(kRunnerName1)->setText(Common::basCommonFunction::ToControlText(state.name1));
    txtData_.at(kRunnerName2)->setText(Common::basCommonFunction::ToControlText(state.name2));
    txtData_.at(kAge)->setText(state.age >= 1 ? QString::number(state.age) : QString());
    const int option = state.sex == OrvikClient2::OrvikRunnerSex::Male     ? kMale
                       : state.sex == OrvikClient2::OrvikRunnerSex::Female ? kFemale
                                                                           : kSexNotGiven;
    optSex_->button(option)->setChecked(true);
    // Off on the last leg. NextLeg's callers and the focus moves read this state to choose between
    // Next and OK, so it must be right before they run.
    cmdNext_->setEnabled(leg < legs_.size());
    // The suggestions belong to the former leg's name, so they are thrown away and not just
    // hidden.
    HideSuggestions(true);
  }
  Common::basCommonFunction::SafeSetFocus(txtData_.at(kRunnerName1));
}

void ctlRelayOrderEdit::NextLeg() {
  if (CurrentLeg() >= legs_.size()) return;
  {
    LockedEditArea::FillingScope filling(Area());
    // CurrentLeg counts from 1 and rows from 0, so the current leg's number is the next leg's row:
    // on leg 2 (row 1) this selects row 2, which is leg 3.
    grdOrder_->setCurrentCell(CurrentLeg(), 0);
    lstMember_->clearSelection();
  }
  RunLegSelection();
}

// Stores a typed text in the working copy. The six team boxes share one flag, and OkWriter reads
// their texts itself; a leg's inputs go into its entry at once, because the boxes are reused for
// the next leg.
void ctlRelayOrderEdit::OnTyped(int index) {
  if (Filling() || !EditsLeg()) return;
  if (index <= kCountryName2) {
    teamInfoChanged_ = true;
    return;
  }
  const int leg = CurrentLeg();
  Leg& state = legs_[leg - 1];
  const QString text = txtData_.at(index)->text();
  if (index == kRunnerName1)
    state.name1 = Common::basCommonFunction::FromControlText(text);
  else if (index == kRunnerName2)
    state.name2 = Common::basCommonFunction::FromControlText(text);
  else
    state.age = RelayOrderRules::ReadAge(text);
  // Stays set even if the old text is typed back, so the leg is then written with its unchanged
  // values.
  state.changed = true;
  RefreshLegRow(leg);
  // Must follow the store above, since the lookup reads the name from the leg and not from the
  // box. Typing in the second name box starts no lookup.
  if (index == kRunnerName1) LookupRunnerName1();
}

void ctlRelayOrderEdit::OnSexClicked() {
  if (Filling() || !EditsLeg()) return;
  Leg& state = legs_[CurrentLeg() - 1];
  state.changed = true;
  const int option = optSex_->checkedId();
  // Any other id, including the -1 of a group with nothing checked, counts as no sex given.
  state.sex = option == kMale     ? OrvikClient2::OrvikRunnerSex::Male
              : option == kFemale ? OrvikClient2::OrvikRunnerSex::Female
                                  : OrvikClient2::OrvikRunnerSex::None;
  RefreshLegRow(CurrentLeg());
}

void ctlRelayOrderEdit::OnMemberClicked(bool doubleClick) {
  const int position = lstMember_->currentRow();
  // The row is -1 when the list has no current item, so it is checked before it is used as an
  // index.
  if (Filling() || !EditsLeg() || position < 0 || position >= memberChoices_.size()) return;
  const OrvikClient2::clsClubMemberItem& choice = memberChoices_.at(position);
  Leg& state = legs_[CurrentLeg() - 1];
  state.name1 = choice.RunnerName1;
  state.name2 = choice.RunnerName2;
  state.age = choice.Age;
  state.sex = choice.Sex;
  state.changed = true;
  RefreshLegRow(CurrentLeg());
  // Shows the new values in the inputs, but also moves the focus to the first name box and sets
  // Next for this leg. The lines below rely on that state and then move the focus on.
  RunLegSelection();
  if (doubleClick && cmdNext_->isEnabled()) {
    NextLeg();
    return;
  }
  // Reached by a double click on the last leg, where there is no next leg to go to. NextLeg clears
  // this selection in the other case.
  if (doubleClick) lstMember_->clearSelection();
  Common::basCommonFunction::SafeSetFocus(cmdNext_->isEnabled() ? static_cast<QWidget*>(cmdNext_)
                                                                : OkButton());
}

// Makes one check box per attribute named in the relay settings, not-compete ones first and memo
// ones after them in the same row. It deletes the old boxes at once, so it must not be called from
// a box's own click handler.
void ctlRelayOrderEdit::BuildAttributeBoxes() {
  if (!Team() || !relayData_) return;
  LockedEditArea::FillingScope filling(Area());
  qDeleteAll(chkNotCompete_);
  qDeleteAll(chkMemo_);
  // The deleted boxes must leave the lists, or RefreshAttributeSummary would read freed widgets.
  chkNotCompete_.clear();
  chkMemo_.clear();
  int x = 120;
  for (bool notCompete : {true, false}) {
    const QStringList names =
        RelayOrderRules::AttributeNames(notCompete ? relayData_->RelayTeamDataNotCompeteFieldTable()
                                                   : relayData_->RelayTeamDataMemoFieldTable());
    const QHash<QString, bool>& states = notCompete ? notCompeteStates_ : memoStates_;
    for (const QString& name : names) {
      auto* box = new QCheckBox(name, EditArea());
      box->setObjectName(notCompete ? QStringLiteral("chkNotCompeteElement")
                                    : QStringLiteral("chkMemoElement"));
      // The font comes before the measuring below, because the width depends on it.
      Common::basCommonFunction::ApplyControlFont(box, 1, false, false);
      // An attribute that is not in the table, such as one added to the settings during the edit,
      // starts unticked.
      box->setChecked(states.value(name.toCaseFolded(), false));
      const int textWidth =
          QFontMetrics(box->font()).horizontalAdvance(name) * Common::frmTwips::kTwipsPerPixel;
      // With a text 600 twips wide, the box at 120 is 1020 wide and the next one starts at 120 +
      // 600 + 450 = 1170, a gap of 30.
      Placed(box, x, kAttributeTop, textWidth + 420, 300);
      // A widget added to a parent that is already visible stays hidden until it is shown.
      box->show();
      x += textWidth + 450;
      connect(box, &QCheckBox::clicked, this, [this, box, notCompete] {
        Common::RunEventHandler(kOrderEditRoutine,
                                [this, box, notCompete] { OnAttributeClicked(box, notCompete); });
      });
      (notCompete ? chkNotCompete_ : chkMemo_) << box;
    }
  }
  RefreshAttributeSummary();
}

// Keeps the tick in the table as well as in the box, so that it outlasts a rebuild of the boxes.
void ctlRelayOrderEdit::OnAttributeClicked(QCheckBox* box, bool notCompete) {
  if (Filling()) return;
  (notCompete ? notCompeteStates_ : memoStates_)
      .insert(box->text().toCaseFolded(), box->isChecked());
  (notCompete ? notCompeteChanged_ : memoChanged_) = true;
  RefreshAttributeSummary();
}

void ctlRelayOrderEdit::RefreshAttributeSummary() {
  QStringList checkedNotCompete;
  QStringList checkedMemo;
  for (const QCheckBox* box : chkNotCompete_)
    if (box->isChecked()) checkedNotCompete << box->text();
  for (const QCheckBox* box : chkMemo_)
    if (box->isChecked()) checkedMemo << box->text();
  // The simple flag or a single ticked element is enough: with the flag off and one element
  // ticked, the label says yes.
  const bool notCompete = chkSimpleNotCompete_->isChecked() || !checkedNotCompete.isEmpty();
  lblNotCompete_->setText(notCompete ? notCompeteYesText_ : notCompeteNoText_);
  lblMemo_->setText(
      RelayOrderRules::AttributeSummary(checkedNotCompete, checkedMemo, txtSimpleMemo_->text()));
}

QString ctlRelayOrderEdit::NotCompeteText() const {
  return lblNotCompete_->text();
}

QString ctlRelayOrderEdit::MemoText() const {
  return lblMemo_->text();
}

void ctlRelayOrderEdit::RefreshAttributeButton() {
  const OrvikClient2::clsClientSystem* clientSystem = Frame().ClientSystem();
  const bool connected =
      clientSystem && clientSystem->NetworkStatus() == OrvikClient2::OrvikNetworkStatus::onsConnect;
  // The button shows only while connected, and it can be pressed only while nobody holds the
  // attribute lock. Without lock data the state is unknown, and the button stays disabled.
  cmdAttribute_->setVisible(connected);
  cmdAttribute_->setEnabled(connected && lockData_ && !lockData_->IsLocked(kAttributeLockId));
}

// The window is modeless, so this edit stays usable beside it. A refresh that carries new
// attribute settings reaches the boxes here through the handler connected in DataSet.
void ctlRelayOrderEdit::OpenAttributeWindow() {
  auto* window = new frmRelayTeamAttrEdit();
  window->DataSet(Frame().ClientSystem());
  Common::basCommonFunction::ShowFormModeless(parentForm_, window);
}

bool ctlRelayOrderEdit::LookupOn(int form) const {
  return (form == 1 ? cmdRunnerName1_ : cmdRunnerName2_)->text() == kLookupOn;
}

// Searches by the leg's first name and fills both lists, but shows only the first. The second list
// waits filled until the cursor enters its box, where eventFilter shows it.
void ctlRelayOrderEdit::LookupRunnerName1() {
  if (!EditsLeg() || !LookupOn(1)) return;
  if (!localNames_) {
    lstRunnerName1_->clear();
    lstRunnerName2_->clear();
    lstRunnerName1_->hide();
    return;
  }
  const RelayOrderRules::NameSuggestions suggestions =
      RelayOrderRules::FirstFormSuggestions(*localNames_, legs_.at(CurrentLeg() - 1).name1);
  const QStringList& firstForms = suggestions.firstForms;
  const QStringList& secondForms = suggestions.secondForms;
  ShowListTexts(*lstRunnerName1_, firstForms);
  lstRunnerName1_->setVisible(!firstForms.isEmpty());
  ShowListTexts(*lstRunnerName2_, secondForms);
}

// The reverse search, by second name; in this class only ToggleLookup starts it. With no match the
// second list is hidden and the first keeps what it held.
void ctlRelayOrderEdit::LookupRunnerName2() {
  if (!EditsLeg() || !LookupOn(2) || !localNames_) return;
  const RelayOrderRules::NameSuggestions suggestions =
      RelayOrderRules::SecondFormSuggestions(*localNames_, legs_.at(CurrentLeg() - 1).name2);
  const QStringList& firstForms = suggestions.firstForms;
  const QStringList& secondForms = suggestions.secondForms;
  ShowListTexts(*lstRunnerName2_, secondForms);
  if (secondForms.isEmpty()) {
    lstRunnerName2_->hide();
    return;
  }
  lstRunnerName2_->show();
  ShowListTexts(*lstRunnerName1_, firstForms);
}

void ctlRelayOrderEdit::ToggleLookup(int form) {
  QPushButton* toggle = form == 1 ? cmdRunnerName1_ : cmdRunnerName2_;
  QListWidget* list = form == 1 ? lstRunnerName1_ : lstRunnerName2_;
  // Goes by the list and not by the button's text. If the lookup is on but found nothing, the list
  // is hidden, and a click searches again instead of switching off. isHidden ignores whether the
  // panel around the list is visible.
  if (!list->isHidden()) {
    toggle->setText(kLookupOff);
    list->hide();
    return;
  }
  toggle->setText(kLookupOn);
  if (form == 1)
    LookupRunnerName1();
  else
    LookupRunnerName2();
}

// With empty false the items stay, so a list can come back when its name box gets the focus again;
// with true they are gone until the next lookup.
void ctlRelayOrderEdit::HideSuggestions(bool empty) {
  for (QListWidget* list : {lstRunnerName1_, lstRunnerName2_}) {
    if (empty) list->clear();
    list->hide();
  }
}

void ctlRelayOrderEdit::MoveFocusFromSex() {
  Common::basCommonFunction::SafeSetFocus(cmdNext_->isEnabled() ? static_cast<QWidget*>(cmdNext_)
                                                                : OkButton());
}

// Enter moves on from box to box: team, club, country, the leg's names and
// age, its sex, then Next or OK. Focus decides which suggestions show.
bool ctlRelayOrderEdit::eventFilter(QObject* watched, QEvent* event) {
  // For a watched object that is not one of these boxes the index is -1. The tests below rely on
  // that.
  const int index = txtData_.indexOf(qobject_cast<QLineEdit*>(watched));
  auto* sexButton = qobject_cast<QRadioButton*>(watched);
  // The button test comes first because the text boxes are already watched before optSex_ is
  // created. The id is -1 for a radio button of another group.
  const bool isSex = sexButton && optSex_->id(sexButton) >= 0;
  if (event->type() == QEvent::KeyPress && (index >= 0 || isSex)) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      Common::RunEventHandler(kOrderEditRoutine, [&] {
        if (isSex) {
          MoveFocusFromSex();
        } else if (index < kAge) {
          Common::basCommonFunction::SafeSetFocus(txtData_.at(index + 1));
        } else {
          QAbstractButton* checked = optSex_->checkedButton();
          // If no option is checked, the focus goes to the first one, so Enter does not get stuck
          // in the age box.
          Common::basCommonFunction::SafeSetFocus(checked ? checked : optSex_->button(kMale));
        }
      });
      // The key is used up here, so Enter does not also press a default button and end the edit.
      return true;
    }
  }
  if (event->type() == QEvent::FocusIn) {
    Common::RunEventHandler(kOrderEditRoutine, [&] {
      if (watched == grdOrder_) {
        HideSuggestions(true);
        return;
      }
      // Focus going to anything else leaves the lists alone. A click on a suggestion must not hide
      // the list it is meant for.
      if (index < 0 && !isSex) return;
      // Both lists are hidden first, then at most the one that belongs to the focused box is shown
      // again.
      HideSuggestions(false);
      if (index >= 0) txtData_.at(index)->selectAll();
      if (index == kRunnerName1 && LookupOn(1) && lstRunnerName1_->count() > 0)
        lstRunnerName1_->show();
      if (index == kRunnerName2 && LookupOn(2) && lstRunnerName2_->count() > 0)
        lstRunnerName2_->show();
    });
  }
  // The event goes on to the base class, so the focus change itself still takes place.
  return ctlLockedEditPanel::eventFilter(watched, event);
}

// Every text is checked before anything is stocked: one the records cannot
// carry keeps the edit open, and the operator learns which box holds it.
bool ctlRelayOrderEdit::ReadyToWrite() {
  const OrvikClient2::clsRelayTeamData* team = Team();
  if (!team) return false;
  struct Field {
    QString caption;
    QString text;
    QWidget* control;
  };
  QList<Field> fields;
  // One caption serves both forms of a name: index / 2 turns boxes 2 and 3 into entry 1, the club.
  const char* captions[] = {"RES_RELAY_TEAM_NAME", "RES_CLIENT_CONTROL_CLUB_NAME",
                            "RES_WINDOW_COUNTRY_NAME"};
  for (int index = kTeamName1; index <= kCountryName2; ++index)
    fields << Field{GetResourceText(captions[index / 2]),
                    Common::basCommonFunction::FromControlText(txtData_.at(index)->text()),
                    txtData_.at(index)};
  fields << Field{GetResourceText("RES_OTHER_MEMO"), txtSimpleMemo_->text(), txtSimpleMemo_};
  // Unticked attributes are checked too, because OkWriter passes on the name of every box with its
  // value.
  for (QCheckBox* box : chkNotCompete_ + chkMemo_)
    fields << Field{GetResourceText("RES_RELAY_TEAM_ATTRIBUTE_EDIT"), box->text(), box};
  // Only changed legs are written, so only they are checked. The grid takes the focus for them, as
  // the name boxes may be showing another leg.
  for (int leg = 1; leg <= legs_.size(); ++leg)
    if (legs_.at(leg - 1).changed)
      for (const QString& name : {legs_.at(leg - 1).name1, legs_.at(leg - 1).name2})
        fields << Field{
            GetResourceText("RES_RELAY_ORDER_INDEX") + QLatin1Char(' ') + QString::number(leg),
            name, grdOrder_};
  // Stops at the first text refused and quotes at most 80 characters of it, which keeps the
  // message short for a long memo.
  for (const Field& field : fields) {
    if (RelayOrderRules::IsStorableText(field.text)) continue;
    Platform::Prompt::Message message;
    message.text = GetResourceText("RES_MESSAGE_RELAY_ORDER_TEXT_REFUSED") + QLatin1Char('\n') +
                   field.caption + QStringLiteral(": ") + field.text.left(80);
    message.title = window()->windowTitle();
    message.buttons = Platform::Prompt::Buttons::Ok;
    message.icon = Platform::Prompt::Icon::Exclamation;
    Platform::Prompt::Current().ShowMessage(message);
    Common::basCommonFunction::SafeSetFocus(field.control);
    return false;
  }
  return true;
}

// Copies the edit's results into local values and returns two functions, one for the operation log
// and one for the journal. Neither reads the panel's controls or members, so both may run after
// the panel has changed. ReadyToWrite must have found the team, as it is not tested here.
clsLockedEdit::Writer ctlRelayOrderEdit::OkWriter() {
  OrvikClient2::clsRelayTeamData* team = Team();
  const QString teamId = team->ObjectId();
  QStringList teamTexts;
  for (int index = kTeamName1; index <= kCountryName2; ++index)
    teamTexts << Common::basCommonFunction::FromControlText(txtData_.at(index)->text());
  const QString typedTeamName = txtData_.at(kTeamName1)->text();
  const QString memo = txtSimpleMemo_->text();
  // Memo and flag are compared with the team, while names and attributes go by the flags set
  // during the edit.
  const bool memoDiffers = memo != team->SimpleMemo();
  const bool flag = chkSimpleNotCompete_->isChecked();
  const bool flagDiffers = flag != team->SimpleNotCompeteFlag();
  const bool teamInfo = teamInfoChanged_;
  const bool elements = notCompeteChanged_ || memoChanged_;
  QStringList notCompeteFields, memoFields;
  QList<bool> notCompeteValues, memoValues;
  // Names and values are parallel lists: entry i of one belongs to entry i of the other, so both
  // must be filled in the same pass.
  for (const QCheckBox* box : chkNotCompete_) {
    notCompeteFields << box->text();
    notCompeteValues << box->isChecked();
  }
  for (const QCheckBox* box : chkMemo_) {
    memoFields << box->text();
    memoValues << box->isChecked();
  }
  struct LegEdit {
    QString runnerId;
    Leg state;
  };
  QList<LegEdit> legEdits;
  bool legChanged = false;
  QString memberText;
  for (int leg = 1; leg <= legs_.size(); ++leg) {
    const Leg& state = legs_.at(leg - 1);
    if (!state.changed) continue;
    legChanged = true;
    if (const OrvikClient2::clsRunnerData* runner = team->Member(leg)) {
      legEdits << LegEdit{runner->ObjectId(), state};
      // Each name is followed by two spaces, and trimmed() takes off the last pair: changed legs
      // named Anna and Eva give "Anna  Eva" for the log.
      memberText += state.name1 + QStringLiteral("  ");
    }
  }
  memberText = memberText.trimmed();
  // This function keeps the team pointer itself, so the team must still exist when it runs. The
  // journal function below works with the copied id instead.
  return {[team, teamInfo, elements, memoDiffers, flagDiffers, typedTeamName, legChanged,
           memberText](OrvikClient2::clsOperationData& log) {
            // However many of the four kinds of team change occurred, they make one log entry;
            // changes in the running order make a separate one.
            if (teamInfo || elements || memoDiffers || flagDiffers)
              log.AddChangeRelayTeamInfoLog(*team, typedTeamName);
            if (legChanged) log.AddChangeRelayTeamOrderLog(*team, memberText);
          },
          [=](OrvikClient2::clsChangesData& journal) {
            // All six names go together, even if only one was typed in.
            if (teamInfo)
              journal.AddRelayTeamNameEdit(teamId, teamTexts.at(0), teamTexts.at(1),
                                           teamTexts.at(2), teamTexts.at(3), teamTexts.at(4),
                                           teamTexts.at(5));
            if (memoDiffers) journal.AddRelayTeamSimpleMemoEdit(teamId, memo);
            if (flagDiffers) journal.AddRelayTeamSimpleNotCompeteFlagEdit(teamId, flag);
            if (elements)
              journal.AddRelayTeamElementsEdit(teamId, notCompeteFields, notCompeteValues,
                                               memoFields, memoValues);
            // Each changed leg is written whole, both names, age and sex, under the id of the
            // runner who stands there.
            for (const LegEdit& edit : legEdits)
              journal.AddRelayOrderEdit(edit.runnerId, edit.state.name1, edit.state.name2,
                                        edit.state.age, edit.state.sex);
          }};
}

ORVIK_REGISTER_CONTROL(ctlRelayOrderEdit)

}  // namespace OrvikClientCtrl2
