/*
 * Builds and runs the window that edits relay start, limit and restart times as text in a grid.
 * FillFields loads the relay classes through the grid object into the table model that the grid
 * widget shows. Edits then change that table in three ways: one cell, one time replaced by
 * another, or a limit and restart for the ticked classes and legs. On OK, ReadyToWrite looks for a
 * faulty cell and OkWriter supplies the callbacks that turn the grid into log lines and journal
 * changes. Writes into the four text boxes go under a FillingScope, because eventFilter ignores
 * their focus events while Filling() holds.
 */
#include "controls/relayviews/frmRelayStartTimeEdit.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "client/data/clsDataSystem.h"
#include "client/data/clsRelayData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasGeneralTime.h"
#include "common/CbasWinAPI.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionTextForms.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/relayviews/MergeGrid.h"
#include "controls/relayviews/MergeGridTable.h"
#include "controls/relayviews/RelayStartTimeGrid.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "platform/Prompt.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

const QString kStartTimeRoutine = QStringLiteral("frmRelayStartTimeEdit");
const QString kStartTimeLockId = QStringLiteral("RELAY_START_TIME");

// Qt reports the main Enter key as Key_Return and the one on the number pad as Key_Enter, so both
// have to be tested.
bool IsEnter(int key) {
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// A QListWidget shows no check boxes by itself; they appear because FillFields gives each item a
// check state.
QListWidget* NewCheckList(QWidget* parent, const char* name) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QLatin1String(name));
  return list;
}

}  // namespace

frmRelayStartTimeEdit::frmRelayStartTimeEdit(QWidget* parent)
    : frmLockedEditWindow(parent, "RES_WINDOW_RELAY_START_TIME_EDIT", 9315, 7515) {
  setObjectName(kStartTimeRoutine);
  Placed(WaitLabel(), 120, 120, 6000, 600);
  Placed(EditArea(), 0, 0, 9315, 7515);
  // The edit area covers the whole window, including the place of the wait label, so it has to lie
  // on top of it.
  EditArea()->raise();
  BuildEditArea();
  Common::basCommonFunction::ApplyFontToControls(this);
}

// Defined here because the header only declares RelayStartTimeGrid, and the unique_ptr needs the
// full type to delete it.
frmRelayStartTimeEdit::~frmRelayStartTimeEdit() = default;

void frmRelayStartTimeEdit::BuildEditArea() {
  QWidget* area = EditArea();
  // The table is a child of the window and goes with the QObject base, after the member grid_ that
  // works on it has been destroyed.
  table_ = new MergeGridTable(this);
  grid_ = std::make_unique<RelayStartTimeGrid>(*table_);
  grdMain_ = Placed(new MergeGrid(table_, area), 240, 120, 8835, 3855);
  grdMain_->setObjectName(QStringLiteral("grdMain"));
  grdMain_->setSelectionBehavior(QAbstractItemView::SelectItems);
  grdMain_->installEventFilter(this);
  // A click on a time cell offers its text as the time to replace, so the user need not type it.
  // Clicks on other cells leave the box as it is.
  connect(grdMain_, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
    if (!grid_->IsTimeCell(index.row(), index.column())) return;
    LockedEditArea::FillingScope filling(Area());
    txtData_.at(kChangeFrom)->setText(table_->Text(index.row(), index.column()));
  });
  connect(grdMain_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
    Common::RunEventHandler(kStartTimeRoutine, [this, index] { EditCell(index.row(), index.column()); });
  });
  PlaceFitted(LockedEditArea::NewLabel(GetResourceText("RES_RESTART_CHANGE_TO_DOUBLE_CLICK"), area,
                                       "lblInfo"),
              240, 4035, 8835, 255);
  PlaceFitted(LockedEditArea::NewLabel(GetResourceText("RES_RESTART_ALL_CHANGE"), area, "lblChange"),
              240, 4425, 3000, 255);
  PlaceFitted(LockedEditArea::NewLabel(GetResourceText("RES_RESTART_ALL_SET"), area, "lblSet"), 240,
              4905, 6000, 255);
  // Left and top of each box in the order of the Box enum. txtData_ is filled in the same order,
  // so a Box value can index it directly.
  const int boxPlaces[kBoxCount][2] = {{3360, 4380}, {4320, 4380}, {6600, 5190}, {6600, 5610}};
  for (int box = 0; box < kBoxCount; ++box) {
    auto* text = Placed(new QLineEdit(area), boxPlaces[box][0], boxPlaces[box][1], 840, 315);
    text->setObjectName(QStringLiteral("txtData%1").arg(box));
    text->installEventFilter(this);
    txtData_ << text;
  }
  cmdChange_ = new QPushButton(GetResourceText("RES_RESTART_CHANGE"), area);
  cmdChange_->setObjectName(QStringLiteral("cmdChange"));
  PlaceFitted(cmdChange_, 5280, 4365, 1335, 345);
  lstRelayClass_ = Placed(NewCheckList(area, "lstRelayClass"), 240, 5190, 1800, 1290);
  lstLegIndex_ = Placed(NewCheckList(area, "lstLegIndex"), 2160, 5190, 1800, 1290);
  struct SelectButton {
    const char* name;
    const char* key;
    QListWidget* list;
    bool ticked;
    int left;
  };
  // Each select-all entry must stand directly before the clear entry of its list, since the loop
  // places a clear button beside the previous one. At the nominal width this gives 240 + 870 + 60
  // = 1170, the left value in the table; a wider neighbour pushes the button further right. The
  // first entry must be a ticked one, because previous is still null there.
  const SelectButton selects[] = {{"cmdRelayClassAll", "RES_STYLE_SELECT_ALL", lstRelayClass_, true, 240},
                                  {"cmdRelayClassClear", "RES_STYLE_SELECT_CLEAR", lstRelayClass_, false, 1170},
                                  {"cmdLegSelectAll", "RES_STYLE_SELECT_ALL", lstLegIndex_, true, 2160},
                                  {"cmdLegClearAll", "RES_STYLE_SELECT_CLEAR", lstLegIndex_, false, 3090}};
  QPushButton* previous = nullptr;
  for (const SelectButton& select : selects) {
    auto* button = new QPushButton(GetResourceText(select.key), area);
    button->setObjectName(QLatin1String(select.name));
    PlaceFitted(button, select.left, 6540, 870, 345);
    // The clear button follows the select-all button of its list.
    if (!select.ticked) button->move(previous->geometry().right() + 1 + ToPixels(60), button->y());
    previous = button;
    // The list and the flag are copied out of the local array, which is gone by the time a button
    // is clicked.
    QListWidget* list = select.list;
    const bool ticked = select.ticked;
    connect(button, &QPushButton::clicked, this, [list, ticked] { TickAll(*list, ticked); });
  }
  chkChangeOrverLimit_ = new QCheckBox(GetResourceText("RES_CHANGE_OVER_LIMIT_TIME"), area);
  chkChangeOrverLimit_->setObjectName(QStringLiteral("chkChangeOrverLimit"));
  Placed(chkChangeOrverLimit_, 4080, 5190, 2460, 315);
  chkRestart_ = new QCheckBox(GetResourceText("RES_RESTART_TIME"), area);
  chkRestart_->setObjectName(QStringLiteral("chkRestart"));
  Placed(chkRestart_, 4080, 5610, 2460, 315);
  cmdSet_ = new QPushButton(GetResourceText("RES_RESTART_SET"), area);
  cmdSet_->setObjectName(QStringLiteral("cmdSet"));
  PlaceFitted(cmdSet_, 4080, 6060, 1335, 345);
  PlaceFitted(OkButton(), 6360, 6960, 1335, 375);
  PlaceFitted(CancelButton(), 7800, 6960, 1335, 375);
  connect(cmdChange_, &QPushButton::clicked, this,
          [this] { Common::RunEventHandler(kStartTimeRoutine, [this] { RunChange(); }); });
  connect(cmdSet_, &QPushButton::clicked, this,
          [this] { Common::RunEventHandler(kStartTimeRoutine, [this] { RunSet(); }); });
  // Enter belongs to the grid and the boxes, never to a default button.
  for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);
}

void frmRelayStartTimeEdit::DataSet(OrvikClient2::clsClientSystem* clientSystem) {
  clientSystem_ = clientSystem;
  frmLockedEditWindow::DataSet(clientSystem, kStartTimeLockId);
}

// The lock stands for the whole set of times and not for one object, so the id is ignored and
// there is nothing to look up.
bool frmRelayStartTimeEdit::FindObject(OrvikClient2::clsClientSystem& clientSystem, const QString&) {
  clientSystem_ = &clientSystem;
  return true;
}

// Reloads both lists and the grid from the relay data, so ticks and unsaved cell texts are lost.
// clientSystem_ must be set by then, as it is used without a test.
void frmRelayStartTimeEdit::FillFields() {
  const auto* relayData = dynamic_cast<const OrvikClient2::clsRelayData*>(
      clientSystem_->DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Relay));
  lstRelayClass_->clear();
  lstLegIndex_->clear();
  grdMain_->hide();
  // Without relay data an empty table takes its place, so the grid and the loops below need no
  // null test.
  const auto classes = relayData ? relayData->RelayClassDataTable()
                                 : std::make_shared<const OrvikClient2::clsRelayData::RelayClassTable>();
  grid_->Fill(classes);
  // Legs start at 2 because the first leg has no change-over before it. With four legs the list
  // holds 2, 3 and 4, each captioned by the heading in row 0 of its limit column. Without classes
  // the list stays empty.
  for (int leg = 2; leg <= grid_->LegCount() && grid_->ClassCount() > 0; ++leg) {
    auto* item = new QListWidgetItem(table_->Text(0, RelayStartTimeGrid::LimitColumn(leg)), lstLegIndex_);
    item->setData(Qt::UserRole, leg);
    item->setCheckState(Qt::Unchecked);
  }
  for (int position = 1; position <= classes->Count(); ++position) {
    auto* item = new QListWidgetItem(classes->Item(position)->RelayClassName(), lstRelayClass_);
    // Class positions count from 1, as in the class table. The number is kept with the item, since
    // the list row counts from 0.
    item->setData(Qt::UserRole, position);
    item->setCheckState(Qt::Unchecked);
  }
  grdMain_->setCurrentIndex(table_->index(RelayStartTimeGrid::kFirstRow, 0));
  grdMain_->show();
}

QWidget* frmRelayStartTimeEdit::FirstInput() const {
  return grdMain_;
}

bool frmRelayStartTimeEdit::eventFilter(QObject* watched, QEvent* event) {
  bool consumed = false;
  if (watched == grdMain_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    Common::RunEventHandler(kStartTimeRoutine, [&] { consumed = OnGridKey(key); });
    return consumed;
  }
  // For an object that is no line edit the cast gives null, which is not in txtData_, so box
  // becomes -1 and the base class gets the event.
  const int box = txtData_.indexOf(qobject_cast<QLineEdit*>(watched));
  if (box < 0) return frmLockedEditWindow::eventFilter(watched, event);
  switch (event->type()) {
    // Key presses in a box are settled here and do not reach the base filter, while the focus
    // events below are passed on to it.
    case QEvent::KeyPress: {
      const int key = static_cast<QKeyEvent*>(event)->key();
      Common::RunEventHandler(kStartTimeRoutine, [&] { consumed = OnBoxKey(box, key); });
      return consumed;
    }
    case QEvent::FocusIn:
      // The filter runs before the box handles the event itself, so the selection waits for the
      // event loop; made at once, it could be undone by the mouse click that brought the focus.
      if (!Filling()) QTimer::singleShot(0, txtData_.at(box), &QLineEdit::selectAll);
      break;
    case QEvent::FocusOut:
      if (!Filling()) Common::RunEventHandler(kStartTimeRoutine, [&] { LeaveBox(box); });
      break;
    default:
      break;
  }
  return frmLockedEditWindow::eventFilter(watched, event);
}

// Enter and Delete are consumed even on a cell that cannot be edited, so the grid widget does not
// act on them; EditCell and DeleteCell test the cell themselves.
bool frmRelayStartTimeEdit::OnGridKey(int key) {
  const QModelIndex current = grdMain_->currentIndex();
  if (IsEnter(key)) {
    EditCell(current.row(), current.column());
    return true;
  }
  if (key == Qt::Key_Delete) {
    DeleteCell(current.row(), current.column());
    return true;
  }
  return false;
}

// Enter walks through a pair of boxes and runs its action from the second one. Adding 1 relies on
// the enum order: kChangeFrom (0) leads to kChangeTo (1), kSetLimit (2) to kSetRestart (3).
bool frmRelayStartTimeEdit::OnBoxKey(int box, int key) {
  if (!IsEnter(key)) return false;
  switch (box) {
    case kChangeFrom:
    case kSetLimit:
      Common::basCommonFunction::SafeSetFocus(txtData_.at(box + 1));
      break;
    case kChangeTo:
      RunChange();
      break;
    case kSetRestart:
      RunSet();
      break;
    default:
      break;
  }
  return true;
}

// A box that holds no time keeps the focus; an empty one may always be left.
bool frmRelayStartTimeEdit::LeaveBox(int box) {
  QLineEdit* text = txtData_.at(box);
  if (text->text().isEmpty()) return true;
  const QString normalised =
      Common::CbasGeneral::FormatTimeText(text->text(), false, Common::CbasGeneral::kTimePatternHH);
  {
    LockedEditArea::FillingScope filling(Area());
    text->setText(normalised);
  }
  if (RelayStartTimeGrid::CellTime(normalised)) return true;
  Common::CbasWinAPI::DefaultBeep();
  // The focus is still moving while this runs, so it is taken back only once that move is over.
  // With the box as context, the call is dropped if the box is deleted first.
  QTimer::singleShot(0, text, [text] { Common::basCommonFunction::SafeSetFocus(text); });
  return false;
}

// Asks for a new time with the present text as the default. Cancel and an empty answer both leave
// the cell unchanged, so a time is removed only through DeleteCell.
void frmRelayStartTimeEdit::EditCell(int row, int column) {
  if (!grid_->IsTimeCell(row, column)) return;
  Platform::Prompt::Input input;
  input.prompt = GetResourceText("RES_INPUT_NEW_TIME");
  input.title = grid_->ColumnTitle(column);
  input.defaultText = table_->Text(row, column);
  const std::optional<QString> answer = Platform::Prompt::Current().AskText(input);
  if (!answer || answer->isEmpty()) return;
  table_->SetText(row, column, RelayStartTimeGrid::EditedText(*answer));
}

// Only limit and restart times can be emptied; the start time of a class can be replaced but not
// removed.
void frmRelayStartTimeEdit::DeleteCell(int row, int column) {
  if (!grid_->IsTimeCell(row, column) || column == RelayStartTimeGrid::kStartColumn) return;
  if (!Confirm("RES_DELETE_TIME_CONFIRM")) return;
  table_->SetText(row, column, QString());
}

// Puts the normalised text back into the box, so a caller that reads the box afterwards gets the
// tidy form. Callers must stop on 0.
double frmRelayStartTimeEdit::BoxTime(int box) {
  QLineEdit* text = txtData_.at(box);
  {
    LockedEditArea::FillingScope filling(Area());
    text->setText(
        Common::CbasGeneral::FormatTimeText(text->text(), false, Common::CbasGeneral::kTimePatternHH));
  }
  const double time = Common::basCommonFunction::ParseDateTimeText(text->text(), 0);
  if (time == 0) {
    Common::basCommonFunction::SafeSetFocus(text);
    Common::CbasWinAPI::DefaultBeep();
  }
  return time;
}

// Both boxes must hold a time before the question is asked. If the user declines, both keep their
// text and the new time is selected for retyping.
void frmRelayStartTimeEdit::RunChange() {
  const double from = BoxTime(kChangeFrom);
  if (from == 0) return;
  if (BoxTime(kChangeTo) == 0) return;
  if (!Confirm("RES_CHANGE_TIME_CONFIRM")) {
    Common::basCommonFunction::SafeSetFocus(txtData_.at(kChangeTo));
    txtData_.at(kChangeTo)->selectAll();
    return;
  }
  // The old time goes in as a number to compare with, the new one as the text that BoxTime has
  // just normalised.
  grid_->Change(from, txtData_.at(kChangeTo)->text());
  {
    LockedEditArea::FillingScope filling(Area());
    txtData_.at(kChangeFrom)->clear();
    txtData_.at(kChangeTo)->clear();
  }
  Common::basCommonFunction::SafeSetFocus(grdMain_);
}

void frmRelayStartTimeEdit::RunSet() {
  // -1 marks a time whose check box is off, which keeps it apart from the 0 that BoxTime returns
  // for a failure. With only the limit ticked, Set receives the limit and -1 for the restart.
  double limit = -1;
  double restart = -1;
  // The box is read only if its check box is on, so text left in an unticked box neither stops the
  // action nor is used.
  if (chkChangeOrverLimit_->isChecked() && (limit = BoxTime(kSetLimit)) == 0) return;
  if (chkRestart_->isChecked() && (restart = BoxTime(kSetRestart)) == 0) return;
  // The first missing choice, in the order time kind, class, leg, gets the focus and a beep, and
  // nothing is changed.
  QWidget* missing = nullptr;
  if (!chkChangeOrverLimit_->isChecked() && !chkRestart_->isChecked())
    missing = chkChangeOrverLimit_;
  else if (Ticked(*lstRelayClass_).isEmpty())
    missing = lstRelayClass_;
  else if (Ticked(*lstLegIndex_).isEmpty())
    missing = lstLegIndex_;
  if (missing) {
    Common::basCommonFunction::SafeSetFocus(missing);
    Common::CbasWinAPI::DefaultBeep();
    return;
  }
  if (!Confirm("RES_SET_TIME_CONFIRM")) return;
  grid_->Set(Ticked(*lstRelayClass_), Ticked(*lstLegIndex_), limit, restart);
  {
    LockedEditArea::FillingScope filling(Area());
    txtData_.at(kSetLimit)->clear();
    txtData_.at(kSetRestart)->clear();
  }
  // Ticks and check boxes stay as they are, so another pair of times can be set for the same
  // classes and legs at once.
  Common::basCommonFunction::SafeSetFocus(txtData_.at(kSetLimit));
}

bool frmRelayStartTimeEdit::Confirm(const char* key) {
  Platform::Prompt::Message message;
  message.text = GetResourceText(key);
  message.title = windowTitle();
  message.buttons = Platform::Prompt::Buttons::OkCancel;
  message.defaultButton = 2;
  return Platform::Prompt::Current().ShowMessage(message) == Platform::Prompt::Answer::Ok;
}

// Returns the numbers stored with the ticked items, not their rows: row 0 gives 2 in the leg list
// but 1 in the class list.
QList<int> frmRelayStartTimeEdit::Ticked(const QListWidget& list) {
  QList<int> ticked;
  for (int row = 0; row < list.count(); ++row)
    if (list.item(row)->checkState() == Qt::Checked) ticked << list.item(row)->data(Qt::UserRole).toInt();
  return ticked;
}

void frmRelayStartTimeEdit::TickAll(QListWidget& list, bool ticked) {
  for (int row = 0; row < list.count(); ++row)
    list.item(row)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

// A leg whose two cells are not set together stops OK on its cell, with
// nothing stocked and the lock kept.
bool frmRelayStartTimeEdit::ReadyToWrite() {
  const std::optional<QPoint> fault = grid_->FirstFault();
  if (!fault) return true;
  // The fault holds the column in x and the row in y, while index() takes the row first. A fault
  // at (3, 5) selects row 5, column 3.
  grdMain_->setCurrentIndex(table_->index(fault->y(), fault->x()));
  Common::basCommonFunction::SafeSetFocus(grdMain_);
  Common::CbasWinAPI::DefaultBeep();
  return false;
}

// The callbacks read the grid when they are called, not a copy made here, so this window must
// outlive the writer.
clsLockedEdit::Writer frmRelayStartTimeEdit::OkWriter() {
  const RelayStartTimeGrid* grid = grid_.get();
  return {[grid](OrvikClient2::clsOperationData& log) { grid->StockLogLines(log); },
          [grid](OrvikClient2::clsChangesData& journal) { grid->StockChanges(journal); }};
}

ORVIK_REGISTER_CONTROL(frmRelayStartTimeEdit)

}  // namespace OrvikClientCtrl2
