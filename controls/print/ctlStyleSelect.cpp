/*
 * Builds the panel in which the operator sets what one style needs before it runs, and moves
 * values between its controls and the shared style item. The constructor makes every control once
 * and hides it; a refresh then walks down the panel, shows what the style asks for, stacks the
 * selection lists below those rows and loads the stored values. Edits go two ways: option values
 * and the copy count reach the item in their own handlers, while lists, printers, intermediate
 * point and points style wait for SaveStyleSelection. Two flags steer the flow: refreshing_
 * silences handlers while code fills the controls, and sizing_ stops the panel's own resize from
 * starting another refresh. The host binds the event with DataSet and hands over a style before a
 * refresh has anything to show.
 */
#include "controls/print/ctlStyleSelect.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <algorithm>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/FlowDown.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "controls/print/StyleSelectLayout.h"
#include "controls/print/ctlPrinterSetting.h"
#include "controls/print/ctlStyleCombo.h"
#include "controls/print/frmPrintStyleEdit.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/SelectTextOnFocus.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/ctlCategoryCheckList.h"
#include "controls/shell/ctlClassCheckList.h"
#include "controls/shell/ctlClubCheckList.h"
#include "controls/shell/ctlCourseCheckList.h"
#include "controls/shell/ctlInterPointCombo.h"
#include "controls/shell/ctlRelayClassCheckList.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::kTwipsPerPixel;
using Common::frmTwips::ToPixels;
using OrvikClient2::clsStyleOption;
namespace Layout = StyleSelectLayout;

// Places and sizes here are in twips. The lists start at 1080 and are 2895 wide, so they end at
// 3975, inside the 4035 of a row; labels and group buttons have the 1080 to their left.
constexpr int kListLeft = 1080;
constexpr int kListWidth = 2895;
constexpr int kGroupButtonWidth = 915;
constexpr int kGroupButtonHeight = 315;
constexpr int kOptionRowWidth = 4035;
const QString kRacePoints = QStringLiteral("race-points");

// Turns a measured pixel size back into twips, so that it can enter sums with the layout
// constants.
int Twips(int pixels) {
  return pixels * kTwipsPerPixel;
}

// Moves a control to a place in twips, keeping its size.
void MoveTo(QWidget* control, int left, int top) {
  control->move(ToPixels(left), ToPixels(top));
}

}  // namespace

// Members are initialised in the order the header declares them, so heightTwips_ must stay
// declared before heldHeight_, which is computed from it, and picCopy_ before the three controls
// that take it as parent.
ctlStyleSelect::ctlStyleSelect(QWidget* parent)
    : QWidget(parent),
      heightTwips_(Layout::kShortPanelHeight),
      heldHeight_(ToPixels(heightTwips_)),
      cboPrinter_(new ctlPrinterSetting(this)),
      cboSecondPrinter_(new ctlPrinterSetting(this)),
      picCopy_(new QWidget(this)),
      lblCopyHeader_(new QLabel(GetResourceText("RES_CAPTION_PRINT_COPY_NUMBER"), picCopy_)),
      txtCopy_(new QLineEdit(picCopy_)),
      lblCopyUnit_(new QLabel(GetResourceText("RES_CAPTION_PRINT_COPY_NUMBER_POST"), picCopy_)),
      cmdEditPrintFormat_(new QPushButton(GetResourceText("RES_BUTTON_PRINT_STYLE_EDIT"), this)),
      lblInterPoint_(new QLabel(GetResourceText("RES_STYLE_POINT"), this)),
      cboInterPoint_(new ctlInterPointCombo(this)),
      lblPoints_(new QLabel(GetResourceText("RES_LABEL_POINT_CALC_STYLE"), this)),
      cboPoints_(new ctlStyleCombo(this)) {
  cboPrinter_->setObjectName(QStringLiteral("cboPrinter"));
  cboSecondPrinter_->setObjectName(QStringLiteral("cboSecondPrinter"));
  picCopy_->setObjectName(QStringLiteral("picCopy"));
  txtCopy_->setObjectName(QStringLiteral("txtCopy"));
  cmdEditPrintFormat_->setObjectName(QStringLiteral("cmdEditPrintFormat"));
  cboInterPoint_->setObjectName(QStringLiteral("cboInterPoint"));
  cboPoints_->setObjectName(QStringLiteral("cboPoints"));
  // The header gives options_ eight entries, so kOptionRows must not exceed that. The index given
  // here stays with the row's handlers for the life of the panel.
  for (int index = 0; index < Layout::kOptionRows; ++index) options_[index] = MakeOptionRow(index);
  relayClass_ = MakeGroup("RelayClass", new ctlRelayClassCheckList(this), "RES_STYLE_RELAY_CLASS");
  class_ = MakeGroup("Class", new ctlClassCheckList(this), "RES_STYLE_CLASS");
  course_ = MakeGroup("Course", new ctlCourseCheckList(this), "RES_STYLE_COURSE");
  category_ = MakeGroup("Category", new ctlCategoryCheckList(this), "RES_LABEL_CATEGORY");
  club_ = MakeGroup("Club", new ctlClubCheckList(this), "RES_CLIENT_CONTROL_CLUB_NAME");

  // Comes after the last child is made, so the rows and groups above exist when the fonts are
  // applied.
  Common::basCommonFunction::ApplyFontToControls(this);
  // The fixed places of the rows' own controls.
  Placed(picCopy_, 0, 0, kOptionRowWidth, 315);
  PlaceFitted(lblCopyHeader_, 0, 60, 1020, 195);
  Placed(txtCopy_, 1080, 15, 555, 270);
  PlaceFitted(lblCopyUnit_, 1740, 60, 600, 195);
  PlaceFitted(cmdEditPrintFormat_, 0, 0, 1995, 315);
  PlaceFitted(lblInterPoint_, 0, 0, 1020, 195);
  // Only the width is set, the height stays the combo's own. Its position comes later, from
  // WalkRows.
  cboInterPoint_->resize(ToPixels(kListWidth), cboInterPoint_->height());
  PlaceFitted(lblPoints_, 0, 0, 1020, 195);
  cboPoints_->resize(ToPixels(kListWidth), cboPoints_->height());
  SelectTextOnFocus(txtCopy_);
  // Focus leaving the box arrives in eventFilter, which takes over the number typed there.
  txtCopy_->installEventFilter(this);

  // The printer handlers only report the change. The chosen name and paper stay in the controls
  // until SaveStyleSelection reads them.
  connect(cboPrinter_, &ctlPrinterSetting::Changed, this,
          [this] { Guarded("ctlStyleSelect.cboPrinter_Changed", [this] { emit Change(); }); });
  connect(cboSecondPrinter_, &ctlPrinterSetting::Changed, this, [this] {
    Guarded("ctlStyleSelect.cboSecondPrinter_Changed", [this] { emit Change(); });
  });
  connect(cboInterPoint_, &ctlInterPointCombo::Click, this,
          [this] { Guarded("ctlStyleSelect.cboInterPoint_Click", [this] { emit Change(); }); });
  // Runs without the refresh check of Guarded, since a refresh fills controls but does not click
  // buttons.
  connect(cmdEditPrintFormat_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(QStringLiteral("ctlStyleSelect.cmdEditPrintFormat_Click"),
                            [this] { OpenPrintStyleEditor(); });
  });
  ConnectGroup(relayClass_, "RelayClass");
  ConnectGroup(class_, "Class");
  ConnectGroup(course_, "Course");
  ConnectGroup(category_, "Category");
  ConnectGroup(club_, "Club");

  // Nothing shows before a style asks for it.
  for (QWidget* control : std::initializer_list<QWidget*>{
           cboPrinter_, cboSecondPrinter_, picCopy_, cmdEditPrintFormat_, lblInterPoint_,
           cboInterPoint_, lblPoints_, cboPoints_})
    control->hide();
  for (const OptionRow& row : options_) row.row->hide();
  for (const ListGroup* group : {&relayClass_, &class_, &course_, &category_, &club_})
    for (QWidget* control : std::initializer_list<QWidget*>{group->label, group->list,
                                                            group->selectAll, group->clearAll})
      control->hide();
  // The size matches heldHeight_, so the resize event it leads to asks for nothing.
  resize(ToPixels(Layout::kPanelWidth), ToPixels(heightTwips_));
}

ctlStyleSelect::~ctlStyleSelect() = default;

// The caller makes the list, because each group has its own list class; the rest of a group is
// alike. The name builds the object names: "Club" gives lblClub, lstClub, cmdClubAll and
// cmdClubClear. The caption is a resource key, not the text itself.
ctlStyleSelect::ListGroup ctlStyleSelect::MakeGroup(const char* name, SelectionCheckList* list,
                                                    const char* caption) {
  ListGroup group;
  group.label = new QLabel(GetResourceText(caption), this);
  group.label->setObjectName(QStringLiteral("lbl") + QLatin1String(name));
  group.list = list;
  list->setObjectName(QStringLiteral("lst") + QLatin1String(name));
  group.selectAll = new QPushButton(GetResourceText("RES_STYLE_SELECT_ALL"), this);
  group.selectAll->setObjectName(QStringLiteral("cmd") + QLatin1String(name) +
                                 QStringLiteral("All"));
  group.clearAll = new QPushButton(GetResourceText("RES_STYLE_SELECT_CLEAR"), this);
  group.clearAll->setObjectName(QStringLiteral("cmd") + QLatin1String(name) +
                                QStringLiteral("Clear"));
  return group;
}

// The handlers capture the list pointer and the prefix by value, not the group, which is only a
// reference parameter here and may not outlive the call.
void ctlStyleSelect::ConnectGroup(const ListGroup& group, const char* name) {
  const QString prefix = QStringLiteral("ctlStyleSelect.lst") + QLatin1String(name);
  SelectionCheckList* list = group.list;
  // The text behind qPrintable is a temporary that lives until the Guarded call returns, which is
  // long enough because the handler runs within that call.
  connect(list, &SelectionCheckList::Click, this,
          [this, prefix] { Guarded(qPrintable(prefix + QStringLiteral("_Click")), [this] {
                             emit Change();
                           }); });
  // The list's own Click of the change comes first; the button's follows always.
  connect(group.selectAll, &QPushButton::clicked, this, [this, list, prefix] {
    Common::RunEventHandler(prefix + QStringLiteral("All_Click"), [this, list] {
      list->SelectAll();
      emit Change();
    });
  });
  connect(group.clearAll, &QPushButton::clicked, this, [this, list, prefix] {
    Common::RunEventHandler(prefix + QStringLiteral("Clear_Click"), [this, list] {
      list->ClearAll();
      emit Change();
    });
  });
}

// Makes one row with all three kinds of editor on the same spot; FillOptionRow later shows the one
// the option's type needs. The handlers keep the row index instead of an option, as the style
// behind the row changes, and OptionOfRow finds the present one.
ctlStyleSelect::OptionRow ctlStyleSelect::MakeOptionRow(int index) {
  OptionRow row;
  row.row = new QWidget(this);
  row.row->setObjectName(QStringLiteral("picOption%1").arg(index));
  row.label = new QLabel(row.row);
  row.combo = new QComboBox(row.row);
  row.combo->setEditable(false);
  row.check = new QCheckBox(row.row);
  row.text = new QLineEdit(row.row);
  Placed(row.row, 0, 0, kOptionRowWidth, 375);
  Placed(row.label, 0, 60, 1020, 255);
  Placed(row.combo, 1080, 0, kListWidth, 345);
  Placed(row.text, 1080, 15, kListWidth, 270);
  Placed(row.check, 1080, 60, 2835, 255);
  SelectTextOnFocus(row.text);
  row.text->installEventFilter(this);
  // This signal also comes when code clears or fills the combo. Guarded drops those calls during a
  // refresh, otherwise loading a row would write back into the option being loaded.
  connect(row.combo, &QComboBox::currentIndexChanged, this, [this, index] {
    Guarded("ctlStyleSelect.cboOption_Click", [this, index] { OptionComboChosen(index); });
  });
  connect(row.check, &QCheckBox::toggled, this, [this, index] {
    Guarded("ctlStyleSelect.chkOption_Click", [this, index] { OptionChecked(index); });
  });
  return row;
}

// A call during a refresh is dropped, not kept for later. Handlers of signals that setting a
// control can raise must come through here, or a refresh would look like an edit by the operator.
void ctlStyleSelect::Guarded(const char* routine, const std::function<void()>& handler) {
  if (refreshing_) return;
  Common::RunEventHandler(QString::fromLatin1(routine), handler);
}

// The first control gets a copy of the shared pointer before the second takes it by move, so the
// two calls must keep this order.
void ctlStyleSelect::setPrinterNameListCache(std::shared_ptr<PrinterNameList> names) {
  cboPrinter_->setPrinterNameListCache(names);
  cboSecondPrinter_->setPrinterNameListCache(std::move(names));
}

// Rebinding can make the lists and combos signal, so refreshing_ is held for the whole call and no
// Change goes out. A null system is allowed: it leaves the data system null and makes no
// connection.
void ctlStyleSelect::DataSet(OrvikClient2::clsClientSystem* ClientSystemObject) {
  QScopedValueRollback mark(refreshing_, true);
  // Drops the link to the earlier system first. Without this a second DataSet would leave the old
  // system refreshing the panel, or the same one refreshing it twice.
  if (connected_) disconnect(connected_);
  clientSystem_ = ClientSystemObject;
  dataSystem_ = ClientSystemObject ? ClientSystemObject->DataSystemObject() : nullptr;
  for (const ListGroup* group : {&class_, &course_, &relayClass_, &category_, &club_})
    group->list->DataSet(dataSystem_);
  cboInterPoint_->setClientSystemObject(ClientSystemObject);
  cboPoints_->setClientSystemObject(ClientSystemObject);
  // Once the system reports a connection the panel reloads, as the rows and lists depend on event
  // data such as the runner and the categories.
  if (ClientSystemObject)
    connected_ = connect(ClientSystemObject, &OrvikClient2::clsClientSystem::Connected, this, [this] {
      Common::RunEventHandler(QStringLiteral("ctlStyleSelect.mClientSystem_Connected"),
                              [this] { RefreshWindow(); });
    });
}

void ctlStyleSelect::setStyleItem(std::shared_ptr<OrvikClient2::clsStyleItem> styleItem) {
  style_ = std::move(styleItem);
  RefreshWindow();
}

// Holds the panel to its fixed width and to one of the design heights, whatever size the host
// gives it, then lays it out again for that height.
void ctlStyleSelect::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The growth the flow gives the panel while a refresh places its controls,
  // and the height it holds already, ask for no other size.
  if (sizing_ || refreshing_ || size() == QSize(ToPixels(Layout::kPanelWidth), heldHeight_))
    return;
  {
    // The resize below can send a nested event at once, which sizing_ stops. For a hidden panel Qt
    // delivers the event later, when the flag is down again; heldHeight_, set beforehand, then
    // makes the size check end it.
    QScopedValueRollback mark(sizing_, true);
    heightTwips_ = Layout::PanelHeight(Twips(height()));
    heldHeight_ = ToPixels(heightTwips_);
    resize(ToPixels(Layout::kPanelWidth), heldHeight_);
  }
  RefreshWindow();
}

// The order matters: the rows decide where the lists start, and the height can be taken only when
// everything to be shown stands in place. Without a style the call changes nothing, and the
// controls stay as they were.
void ctlStyleSelect::RefreshWindow() {
  if (!style_) return;
  // Cleared however the refresh ends.
  QScopedValueRollback mark(refreshing_, true);
  PlaceListGroups(WalkRows());
  LoadSelections();
  LoadPrinters();
  HoldShownControls();
}

// Steps 1 to 7 of the walk down the panel; the top left for the lists.
int ctlStyleSelect::WalkRows() {
  const OrvikClient2::clsStyleItem& style = *style_;
  // Holds the top of the next row in twips. A row that is shown adds its height and a hidden one
  // adds nothing, so the rows below close up.
  int y = 0;
  if (style.PrinterSelectFlag) {
    MoveTo(cboPrinter_, 0, 0);
    cboPrinter_->setShowPaperSize(style.PaperSizeSelectFlag);
    cboPrinter_->show();
    y = style.PaperSizeSelectFlag ? Layout::kPrinterWithPaperRowHeight
                                  : Layout::kPrinterRowHeight;
  } else {
    cboPrinter_->hide();
  }
  if (style.SecondPrinterSelectFlag) {
    MoveTo(cboSecondPrinter_, 0, y);
    cboSecondPrinter_->show();
    y += Layout::kRowHeight;
  } else {
    cboSecondPrinter_->hide();
  }
  if (style.PrintCopyNumberSelectFlag) {
    MoveTo(picCopy_, 0, y);
    picCopy_->show();
    // A count of 0 becomes 1 in the style item itself, not just in the box, so the host sees it
    // without any edit or save.
    if (style_->PrintCopyNumber == 0) style_->PrintCopyNumber = 1;
    txtCopy_->setText(QString::number(style_->PrintCopyNumber));
    y += Layout::kRowHeight;
  } else {
    picCopy_->hide();
  }
  if (style.PrintStyleSelectFlag) {
    // Buttons and labels stand 60 twips below the top of their row.
    MoveTo(cmdEditPrintFormat_, 0, y + 60);
    cmdEditPrintFormat_->show();
    y += Layout::kEditFormatRowHeight;
  } else {
    cmdEditPrintFormat_->hide();
  }
  // The flag is tested first because ShowInterPointRow also gives the combo its class. That has to
  // happen before the style's point is set on the next line.
  if (style.InterPointSelectFlag && ShowInterPointRow()) {
    cboInterPoint_->setInterPointObjectId(style.InterPointObjectId);
    MoveTo(cboInterPoint_, kListLeft, y);
    MoveTo(lblInterPoint_, 0, y + 60);
    lblInterPoint_->show();
    cboInterPoint_->show();
    y += Layout::kRowHeight;
  } else {
    lblInterPoint_->hide();
    cboInterPoint_->hide();
  }
  // The points combo is refilled at each refresh and takes its current row from the id stored in
  // the style.
  if (style.IsAdditionalDataRequested(kRacePoints)) {
    cboPoints_->LoadStyleTable(QStringLiteral("file"), QStringLiteral("calc-race-point"),
                               QString(), style.PointsCalcStyleObjectId);
    MoveTo(cboPoints_, kListLeft, y);
    MoveTo(lblPoints_, 0, y + 60);
    lblPoints_->show();
    cboPoints_->show();
    y += Layout::kRowHeight;
  } else {
    lblPoints_->hide();
    cboPoints_->hide();
  }
  // All rows are hidden first, so a style with fewer options than the last one leaves none of the
  // old rows behind.
  for (const OptionRow& row : options_) row.row->hide();
  if (style.OptionList) {
    // Options beyond kOptionRows get no row. They stay in the style with the value they have.
    const int shown = std::min<int>(style.OptionList->size(), Layout::kOptionRows);
    for (int index = 0; index < shown; ++index) {
      const OptionRow& row = options_[index];
      FillOptionRow(row, *style.OptionList->at(index));
      MoveTo(row.row, 0, y);
      row.row->show();
      y += Layout::kRowHeight;
    }
  }
  return y;
}

// Without ForceIntermediateSelect the row needs the runner, whose class (for
// a runner of no relay team) gives the points.
bool ctlStyleSelect::ShowInterPointRow() {
  if (forceIntermediate_) return true;
  const OrvikClient2::clsMainData* main = dataSystem_ ? dataSystem_->MainDataObject() : nullptr;
  const OrvikClient2::clsRunnerData* runner =
      main && !runnerObjectId_.isEmpty() ? main->RunnerData(runnerObjectId_) : nullptr;
  if (!runner) return false;
  // A runner in a relay team gets the row too, but the combo's class is then left as it was.
  if (!runner->RelayTeamData()) cboInterPoint_->setClassData(runner->ClassData());
  return true;
}

// Loads one option into its row. It sets controls whose signals lead back to the option, so it
// must run while refreshing_ is set, as it is within RefreshWindow.
void ctlStyleSelect::FillOptionRow(const OptionRow& row, const clsStyleOption& option) {
  row.label->setText(option.Title);
  row.combo->hide();
  row.check->hide();
  row.text->hide();
  switch (option.OptionType) {
    case OrvikClient2::osotCombo: {
      row.combo->clear();
      row.combo->addItems(*option.ChoiseTextList);
      // The first choice whose value equals the stored one wins: with values a, b, b and b stored,
      // current becomes 1. A choice text without a value at its position is never matched. With no
      // match the combo stays at -1 and shows no choice, and the stored value is kept.
      int current = -1;
      for (int choice = 0; choice < option.ChoiseTextList->size(); ++choice)
        if (current < 0 && choice < option.ChoiseValueList->size() &&
            option.ChoiseValueList->at(choice) == option.SelectedValue)
          current = choice;
      row.combo->setCurrentIndex(current);
      row.combo->show();
      break;
    }
    case OrvikClient2::osotCheck:
      row.check->setText(option.ChoiseTextList->isEmpty() ? QString()
                                                         : option.ChoiseTextList->first());
      // Just the exact text "true" ticks the box; an empty or other value shows it unticked and is
      // not rewritten until the operator toggles it.
      row.check->setChecked(option.SelectedValue == QLatin1String("true"));
      row.check->show();
      break;
    case OrvikClient2::osotText:
      row.text->setText(option.SelectedValue);
      row.text->show();
      break;
  }
}

// Stacks the groups the style asks for below the rows, starting at top, and hides the other
// groups.
void ctlStyleSelect::PlaceListGroups(int top) {
  const OrvikClient2::clsStyleItem& style = *style_;
  const OrvikClient2::clsMainData* main = dataSystem_ ? dataSystem_->MainDataObject() : nullptr;
  // Categories need more than the style's request: without loaded event data, or with an event
  // that has no categories, their list stays away.
  const bool eventHasCategories = main && main->CategoryDataTable() &&
                                  main->CategoryDataTable()->Count() > 0;
  const QList<Layout::ListGroup> shown = Layout::ShownGroups(
      {.relayClass = static_cast<bool>(style.RelayClassSelectionObjectIdList),
       .classes = static_cast<bool>(style.ClassSelectionObjectIdList),
       .course = static_cast<bool>(style.CourseSelectionObjectIdList),
       .category = style.CategorySelectionObjectIdList && eventHasCategories,
       .club = static_cast<bool>(style.ClubSelectionList)});
  // Returns a reference to the member itself, not a copy, because the loop below finds shown
  // groups by comparing addresses. Club leaves the switch and shares the final return, so every
  // path returns a group.
  const auto groupOf = [this](Layout::ListGroup kind) -> const ListGroup& {
    switch (kind) {
      case Layout::ListGroup::RelayClass: return relayClass_;
      case Layout::ListGroup::Class: return class_;
      case Layout::ListGroup::Course: return course_;
      case Layout::ListGroup::Category: return category_;
      case Layout::ListGroup::Club: break;
    }
    return club_;
  };
  for (const ListGroup* group : {&relayClass_, &class_, &course_, &category_, &club_}) {
    bool showIt = false;
    for (Layout::ListGroup kind : shown) showIt |= &groupOf(kind) == group;
    if (showIt) continue;
    for (QWidget* control : std::initializer_list<QWidget*>{group->label, group->list,
                                                            group->selectAll, group->clearAll})
      control->hide();
  }
  int t = top;
  // The height is worked out from the number of lists and the room between top and the bottom line
  // of the present design size.
  int height = Layout::FirstListHeight(shown.size(), top, Layout::ListBottom(heightTwips_));
  for (Layout::ListGroup kind : shown) {
    const ListGroup& group = groupOf(kind);
    // A list left no room by the rows above still shows one row.
    const int least = Twips(group.list->OneRowHeight());
    group.label->show();
    group.list->show();
    group.selectAll->show();
    group.clearAll->show();
    MoveTo(group.label, 0, t);
    // The larger height wins: if 100 twips are left and one row needs 330, the list gets 330 and
    // reaches lower than planned. HoldShownControls later makes the panel high enough for it.
    Placed(group.list, kListLeft, t, kListWidth, std::max(height, least));
    PlaceFitted(group.selectAll, 0, t + 300, kGroupButtonWidth, kGroupButtonHeight);
    // Counted from the bottom edge: the button's height is taken off, so its lower edge lies
    // kGroupButtonsBottom below the top of the group.
    PlaceFitted(group.clearAll, 0, t + Layout::kGroupButtonsBottom - kGroupButtonHeight,
                kGroupButtonWidth, kGroupButtonHeight);
    // The next lists take this one's height as the check list left it; the
    // next group stands below this one's buttons too.
    height = Twips(group.list->height());
    t += Layout::GroupHeight(height) + Layout::kGroupGap;
  }
}

// The host's flow makes room below the panel for what it grew, and grows the
// host.
void ctlStyleSelect::HoldShownControls() {
  // The call may resize the panel, and sizing_ keeps that from starting another refresh. The
  // height it returns is kept so that resizeEvent knows a later event of that size.
  QScopedValueRollback mark(sizing_, true);
  heldHeight_ = Common::FlowDown::HoldShown(this, ToPixels(heightTwips_),
                                            ToPixels(Layout::kBottomMargin));
}

// The pointers lead into the style item, so writing through them changes the host's item. They
// hold only while style_ keeps that item, and style_ must not be null here; both callers run after
// that check.
std::array<std::pair<const ctlStyleSelect::ListGroup*, OrvikClient2::StyleSelection*>, 5>
ctlStyleSelect::SelectionLists() const {
  OrvikClient2::clsStyleItem& style = *style_;
  return {{{&class_, &style.ClassSelectionObjectIdList},
           {&course_, &style.CourseSelectionObjectIdList},
           {&category_, &style.CategorySelectionObjectIdList},
           {&relayClass_, &style.RelayClassSelectionObjectIdList},
           {&club_, &style.ClubSelectionList}}};
}

// Selections the style does not have are skipped. A category selection is loaded even when the
// event has no categories and its list is hidden.
void ctlStyleSelect::LoadSelections() {
  for (const auto& [group, selection] : SelectionLists())
    if (*selection) group->list->setSelectionTable(*selection);
}

void ctlStyleSelect::LoadPrinters() {
  const OrvikClient2::clsStyleItem& style = *style_;
  if (style.PrinterSelectFlag) {
    cboPrinter_->Init();
    // Set after Init, so nothing Init does can replace the style's printer. The paper size follows
    // the printer for the same reason.
    cboPrinter_->setPrinterName(style.PrinterDeviceName);
    if (style.PaperSizeSelectFlag) cboPrinter_->setPaperSize(style.PaperSize);
  }
  if (style.SecondPrinterSelectFlag) {
    cboSecondPrinter_->setPrinterCaption(GetResourceText("RES_LABEL_SECOND_PRINTER"));
    cboSecondPrinter_->setNoUseFlag(true);
    cboSecondPrinter_->setNoUseCaption(GetResourceText("RES_LABEL_SECOND_PRINTER_NO_USE"));
    cboSecondPrinter_->Init();
    cboSecondPrinter_->setPrinterName(style.SecondPrinterDeviceName);
  }
}

// The host calls this before it uses the style's selections. A list the style never had is not
// created, so a style does not gain a selection it did not ask for. Option values and copies are
// missing here because their handlers have already stored them.
void ctlStyleSelect::SaveStyleSelection() {
  if (!style_) return;
  OrvikClient2::clsStyleItem& style = *style_;
  for (const auto& [group, selection] : SelectionLists())
    if (*selection) *selection = group->list->SelectionTable();
  if (style.PrinterSelectFlag) {
    style.PrinterDeviceName = cboPrinter_->PrinterName();
    if (style.PaperSizeSelectFlag) style.PaperSize = cboPrinter_->PaperSize();
  }
  if (style.SecondPrinterSelectFlag)
    style.SecondPrinterDeviceName = cboSecondPrinter_->PrinterName();
  if (style.InterPointSelectFlag) style.InterPointObjectId = cboInterPoint_->InterPointObjectId();
  if (style.IsAdditionalDataRequested(kRacePoints)) {
    const OrvikClient2::clsStyleItem* points = cboPoints_->StyleItem();
    // With no current points style the id becomes empty instead of keeping the earlier one.
    style.PointsCalcStyleObjectId = points ? points->ObjectId : QString();
  }
}

// Looks the option up afresh for each event, since the style may have been exchanged for one with
// fewer options or none. Null tells the handlers to do nothing.
std::shared_ptr<clsStyleOption> ctlStyleSelect::OptionOfRow(int index) const {
  if (!style_ || !style_->OptionList || index >= style_->OptionList->size()) return nullptr;
  return style_->OptionList->at(index);
}

// The position in the combo picks the value: with texts Yes, No and values 1, 0, choosing the
// second row stores 0. An entry without a value stores nothing and raises no Change.
void ctlStyleSelect::OptionComboChosen(int index) {
  const auto option = OptionOfRow(index);
  const int entry = options_[index].combo->currentIndex();
  if (!option || entry < 0 || entry >= option->ChoiseValueList->size()) return;
  option->SelectedValue = option->ChoiseValueList->at(entry);
  emit Change();
}

// Writes the same "true" that FillOptionRow tests for, so the two must change together.
void ctlStyleSelect::OptionChecked(int index) {
  const auto option = OptionOfRow(index);
  if (!option) return;
  option->SelectedValue = options_[index].check->isChecked() ? QStringLiteral("true")
                                                             : QStringLiteral("false");
  emit Change();
}

// Runs when focus leaves the box, not at each key, and raises Change even if the text is the same
// as before.
void ctlStyleSelect::OptionTextLeft(int index) {
  const auto option = OptionOfRow(index);
  if (!option) return;
  option->SelectedValue = options_[index].text->text();
  emit Change();
}

// Change goes out whether or not the number was taken, and the box keeps the typed text until the
// next refresh.
void ctlStyleSelect::CopyTextLeft() {
  if (!style_) return;
  // A number beyond 32 bits leaves the count as it was.
  if (const auto copies = Layout::CopyNumberOfText(txtCopy_->text()))
    style_->PrintCopyNumber = *copies;
  emit Change();
}

// Observes the event and passes it on, so the text box still handles its own loss of focus. When a
// refresh hides the box that has the focus, Guarded drops the call and the option keeps its stored
// value.
bool ctlStyleSelect::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    if (watched == txtCopy_) {
      Guarded("ctlStyleSelect.txtCopy_Validate", [this] { CopyTextLeft(); });
    } else {
      for (int index = 0; index < Layout::kOptionRows; ++index)
        if (watched == options_[index].text)
          Guarded("ctlStyleSelect.txtOption_Validate", [this, index] { OptionTextLeft(index); });
    }
  }
  return QWidget::eventFilter(watched, event);
}

void ctlStyleSelect::OpenPrintStyleEditor() {
  if (!style_) return;
  // The editor deletes itself when it closes.
  auto* editor = new frmPrintStyleEdit();
  // An editor that refuses the data is never shown and so never closes, which is why it must be
  // deleted here. It works on the shared style item, not on a copy.
  if (!editor->DataSet(clientSystem_, style_)) {
    delete editor;
    return;
  }
  Common::basCommonFunction::ShowFormModeless(
      clientSystem_ ? clientSystem_->MainFormObject() : nullptr, editor);
}

ORVIK_REGISTER_CONTROL(ctlStyleSelect)

}  // namespace OrvikClientCtrl2
