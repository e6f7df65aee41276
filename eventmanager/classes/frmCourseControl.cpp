/*
 * Edits the courses of an event on copies: DataSet clones them into copies_, the editor, the
 * whole-event windows and the card dialog's answer change only the clones, and Confirm gives them
 * to the document and announces the change. A course's position in copies_ is also its grid row,
 * with openCourse_ holding the position being edited, or 0. While a course is open, the grid and
 * the window's own buttons are disabled. The flag loading_ mutes the handlers whenever code rather
 * than the user fills the grid or the boxes. Closing with modified_ set asks first.
 */
#include "eventmanager/classes/frmCourseControl.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "client/base/clsPhysicalCardData.h"
#include "client/data/clsManagerCourse.h"
#include "common/CbasWinAPI.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/cardreader/ctlSimpleCardReader.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/ViewGrid.h"
#include "eventmanager/classes/CourseControlText.h"
#include "eventmanager/classes/EditBoxWatcher.h"
#include "eventmanager/classes/ManagerBoxRules.h"
#include "eventmanager/classes/YesNoOptions.h"
#include "eventmanager/classes/frmSettingByCard.h"
#include "eventmanager/classes/frmWholeCode.h"
#include "eventmanager/classes/frmWholeFinish.h"
#include "eventmanager/classes/frmWholeStart.h"
#include "eventmanager/document/clsSingleEventManager.h"
#include "eventmanager/startup/clsManagerConfig.h"
#include "platform/NumberText.h"
#include "platform/Prompt.h"
#include "platform/Rounding.h"
#include "platform/SoundPlayer.h"

namespace OrvikEventManager2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using OrvikClient2::clsManagerCourse;
using OrvikClientCtrl2::Placed;
namespace ControlText = CourseControlText;

const QString kCourseControlRoutine = QStringLiteral("frmCourseControl");
constexpr int kCourseControlWidth = 14520;
constexpr int kCourseControlHeight = 8520;
// Left edge of the editor panel in the window's twips; the panel's children are written with
// window positions and shifted by this amount.
constexpr int kEditorLeft = 9600;
constexpr int kCourseBoxHeight = 300;
constexpr int kCourseButtonHeight = 375;

// Gives no value when the text is not a number or the rounding yields none; mWholeCode_Selected
// then refuses the replacement.
std::optional<qint32> CodeNumber(const QString& text) {
  const std::optional<double> value = Platform::NumberText::ToNumber(text);
  return value ? Platform::Rounding::ToLongHalfEven(*value) : std::nullopt;
}

// The controls of a record that arrays hold, whatever its count says.
int StoredControls(const clsManagerCourse& course) {
  return std::clamp(course.ControlCount(), 0, clsManagerCourse::kMaxControls);
}

// Codes are numbered from 1 in the record and from 0 in the list. The count is written last and an
// empty list sets it to 0. The length is not checked here, so a caller must not pass more codes
// than a record takes.
void SetFinishCodes(clsManagerCourse& course, const QList<qint32>& codes) {
  for (int kind = 1; kind <= codes.size(); ++kind) course.setFinishUnitCode(kind, codes[kind - 1]);
  course.setFinishUnitCodeKind(static_cast<qint32>(codes.size()));
}

// For the list 31, 131 this writes 31 as kind 1 and 131 as kind 2, then a count of 2. It has the
// same limits as SetFinishCodes.
void SetControlCodes(clsManagerCourse& course, int control, const QList<qint32>& codes) {
  for (int kind = 1; kind <= codes.size(); ++kind) course.setUnitCode(control, kind, codes[kind - 1]);
  course.setUnitCodeKind(control, static_cast<qint32>(codes.size()));
}

// The codes of a plain code text; an empty text has none.
std::optional<QList<qint32>> CodesOfText(const QString& text, bool finish) {
  // An empty list is a valid answer and differs from no value, which means that the text was
  // refused.
  if (text.isEmpty()) return QList<qint32>();
  const std::optional<QString> plain = ControlText::PlainCodeText(text, finish);
  if (!plain) return std::nullopt;
  return ControlText::Codes(*plain, finish);
}

}  // namespace

frmCourseControl::frmCourseControl(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("frmCourseControl"));
  // close() deletes the window once control is back in the event loop, so nobody may keep a plain
  // pointer to it after Confirm or a confirmed cancel.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  setWindowTitle(GetResourceText("RES_CLIENT_CONTROL_COURSE_SETTING"));

  lblMessage_ = Placed(new QLabel(GetResourceText("RES_COURSE_CONTROL_MESSAGE"), this), 120, 120, 9360, 480);
  lblMessage_->setObjectName(QStringLiteral("lblMessage"));
  lblMessage_->setWordWrap(true);
  lblMessage_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  grdCourse_ = Placed(new OrvikClientCtrl2::ViewGrid(this), 120, 660, 9360, 5160);
  grdCourse_->setObjectName(QStringLiteral("grdCourse"));
  const auto makeButton = [this](const char* key, const char* name, int left, int top, int width) {
    auto* button = Placed(new QPushButton(GetResourceText(key), this), left, top, width, kCourseButtonHeight);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
  };
  cmdWholeCode_ = makeButton("RES_REPLACE_CONTROL_CODE", "cmdWholeCode", 120, 5940, 3000);
  cmdStart_ = makeButton("RES_START_WHOLE_SETTING", "cmdStart", 3300, 5940, 3000);
  cmdFinish_ = makeButton("RES_FINISH_WHOLE_SETTING", "cmdFinish", 6480, 5940, 3000);
  Placed(new QLabel(GetResourceText("RES_SETTING_BY_ECARD"), this), 120, 6480, 6300, 255)
      ->setObjectName(QStringLiteral("lblEcard"));
  comReader_ = new OrvikClientCtrl2::ctlSimpleCardReader(this);
  comReader_->setObjectName(QStringLiteral("comReader"));
  // The window beeps for a card itself, only when it takes the card.
  comReader_->setNoBeep(true);
  comReader_->move(Common::frmTwips::ToPixels(120), Common::frmTwips::ToPixels(6780));

  boxWatcher_ = new EditBoxWatcher(
      this, kCourseControlRoutine, [this] { return loading_; }, [this](QLineEdit* box) { EnterInBox(box); },
      [this](QLineEdit* box) {
        // A text that cannot be normalized answers false before CheckBoxText is reached, so this
        // check neither beeps nor moves the focus. An accepted text is rewritten in its normalized
        // form.
        const bool finish = box == txtFinish_;
        return ControlText::Normalized(box->text(), finish) && CheckBoxText(box, finish);
      });
  // The editor: everything that shows only while a course is open.
  pnlEditor_ = Placed(new QWidget(this), kEditorLeft, 0, kCourseControlWidth - kEditorLeft, 7740);
  pnlEditor_->setObjectName(QStringLiteral("pnlEditor"));
  // Turns a window position into one inside the panel: 9720 becomes 120.
  const auto inEditor = [](int left) { return left - kEditorLeft; };
  optStart_ = new YesNoOptions(pnlEditor_, "RES_LIFT_UP_START", 1680, 4800);
  optStart_->setObjectName(QStringLiteral("optStart"));
  optStart_->move(Common::frmTwips::ToPixels(inEditor(9720)), Common::frmTwips::ToPixels(180));
  auto* unitNote = Placed(new QLabel(GetResourceText("RES_MULTI_UNIT_MESSAGE"), pnlEditor_), inEditor(9720), 540,
                          4800, 540);
  unitNote->setObjectName(QStringLiteral("lblMultiUnit"));
  unitNote->setWordWrap(true);
  unitNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  for (int i = 0; i < kControlBoxes; ++i) {
    // Sixteen boxes go into a column. Index 17 is column 1, row 1: its label stands at 1590 + 9720
    // = 11310 and its box at 11790, before the shift into the panel.
    const int column = i / 16;
    const int row = i % 16;
    auto* label = Placed(new QLabel(QString::number(i + 1), pnlEditor_), inEditor(1590 * column + 9720),
                         300 * row + 1200, 420, 255);
    label->setObjectName(QStringLiteral("lblControlCaption%1").arg(i));
    label->setAlignment(Qt::AlignRight);
    txtControl_[i] = Placed(new QLineEdit(pnlEditor_), inEditor(1590 * column + 10200), 300 * row + 1140, 825,
                            kCourseBoxHeight);
    txtControl_[i]->setObjectName(QStringLiteral("txtControl%1").arg(i));
    boxWatcher_->Watch(txtControl_[i]);
    // Tab runs down a column and on into the next, the same way Enter moves in EnterInBox.
    if (i > 0) setTabOrder(txtControl_[i - 1], txtControl_[i]);
  }
  optFinish_ = new YesNoOptions(pnlEditor_, "RES_PANCHING_FINISH", 1680, 4800);
  optFinish_->setObjectName(QStringLiteral("optFinish"));
  optFinish_->move(Common::frmTwips::ToPixels(inEditor(9720)), Common::frmTwips::ToPixels(6060));
  txtFinish_ = Placed(new QLineEdit(pnlEditor_), inEditor(11400), 6420, 2400, kCourseBoxHeight);
  txtFinish_->setObjectName(QStringLiteral("txtFinish"));
  boxWatcher_->Watch(txtFinish_);
  // Typing a finish code also chooses the punching finish. An empty box or a lone "*" names no
  // code and leaves the choice alone, as does text set while loading_ is on.
  connect(txtFinish_, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (loading_ || text.isEmpty() || text == QStringLiteral("*")) return;
    optFinish_->Choose(true);
  });
  auto* finishNote = Placed(new QLabel(GetResourceText("RES_MESSAGE_SI_FINISH_STATION"), pnlEditor_),
                            inEditor(9720), 6780, 4800, 480);
  finishNote->setObjectName(QStringLiteral("lblSiFinish"));
  finishNote->setWordWrap(true);
  finishNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  cmdCourseOK_ = Placed(new QPushButton(GetResourceText("RES_CLIENT_CONTROL_OK"), pnlEditor_), inEditor(11880), 7320,
                        1200, kCourseButtonHeight);
  cmdCourseOK_->setObjectName(QStringLiteral("cmdCourseOK"));
  cmdCourseCancel_ = Placed(new QPushButton(GetResourceText("RES_CLIENT_CONTROL_CANCEL"), pnlEditor_),
                            inEditor(13200), 7320, 1200, kCourseButtonHeight);
  cmdCourseCancel_->setObjectName(QStringLiteral("cmdCourseCancel"));
  boxWatcher_->setCancelButton(cmdCourseCancel_);
  cmdOK_ = makeButton("RES_CLIENT_CONTROL_OK", "cmdOK", 11880, 7980, 1200);
  cmdCancel_ = makeButton("RES_CLIENT_CONTROL_CANCEL", "cmdCancel", 13200, 7980, 1200);

  // The font comes first, because the texts are fitted to the widths it gives them.
  Common::basCommonFunction::ApplyFontToControls(this);
  for (QPushButton* button : {cmdCourseOK_, cmdCourseCancel_}) button->setAutoDefault(false);
  Common::ContentWidth::FitTexts(this);
  Common::ContentWidth::FitTexts(pnlEditor_);
  setFixedSize(Common::frmTwips::ToPixels(kCourseControlWidth), Common::frmTwips::ToPixels(kCourseControlHeight));
  pnlEditor_->hide();

  // The connection outlives this constructor, so work is copied into it. Only the pointer of
  // handler is kept, which is why the names must be string literals.
  const auto handle = [this](QPushButton* button, const char* handler, std::function<void()> work) {
    connect(button, &QPushButton::clicked, this, [handler, work] {
      Common::RunEventHandler(kCourseControlRoutine + u'.' + QString::fromLatin1(handler), work);
    });
  };
  handle(cmdCourseOK_, "cmdCourseOK_Click", [this] { ConfirmCourse(); });
  handle(cmdCourseCancel_, "cmdCourseCancel_Click", [this] { CancelCourse(); });
  handle(cmdOK_, "cmdOK_Click", [this] { Confirm(); });
  handle(cmdCancel_, "cmdCancel_Click", [this] { close(); });
  handle(cmdStart_, "cmdStart_Click", [this] { ShowWholeStartWindow(); });
  handle(cmdFinish_, "cmdFinish_Click", [this] { ShowWholeFinishWindow(); });
  handle(cmdWholeCode_, "cmdWholeCode_Click", [this] { ShowWholeCodeWindow(); });
  // Two signals lead here: a click on a row that is already selected changes no selection, and a
  // move by keyboard makes no click. One click can therefore run this twice, and the second run
  // merely fills the editor again.
  const auto openSelected = [this] {
    if (loading_) return;
    Common::RunEventHandler(kCourseControlRoutine + QStringLiteral(".grdCourse_SelChange"),
                            [this] { ShowCourseEditor(true); });
  };
  connect(grdCourse_, &QTableWidget::cellClicked, this, openSelected);
  connect(grdCourse_, &QTableWidget::itemSelectionChanged, this, openSelected);
  connect(comReader_, &OrvikClientCtrl2::ctlSimpleCardReader::Connected, this, [this] {
    Common::RunEventHandler(kCourseControlRoutine + QStringLiteral(".comReader_Connected"),
                            [this] { OnReaderConnected(); });
  });
  connect(comReader_, &OrvikClientCtrl2::ctlSimpleCardReader::GotCardData, this,
          [this](std::shared_ptr<OrvikClient2::clsPhysicalCardData> card) {
            Common::RunEventHandler(kCourseControlRoutine + QStringLiteral(".comReader_GotCardData"),
                                    [this, card] { OnCardRead(card); });
          });
}

// The boxes go after this window's members: they must not reach them.
frmCourseControl::~frmCourseControl() { delete boxWatcher_; }

// A null document leaves the list of copies empty and returns before the grid is drawn again.
void frmCourseControl::DataSet(clsSingleEventManager* aSingleEventManager) {
  document_ = aSingleEventManager;
  copies_.Clear();
  if (!document_) return;
  // The clones keep the keys and the order of the document's table, so that Confirm can hand the
  // whole set back in its place.
  const CourseTableType& table = document_->CourseTable();
  for (int position = 1; position <= table.Count(); ++position)
    copies_.Add(std::shared_ptr<clsManagerCourse>(table.Item(position)->Clone()), table.KeyAt(position));
  if (clsManagerConfig* config = document_->ManagerConfigObject()) {
    // A stored port or kind the reader cannot take leaves its own choice.
    try {
      comReader_->SetComPort(config->CardReaderComPort(), false);
    } catch (const std::exception&) {
    }
    // This has its own try block so that a refused port does not keep the stored kind from being
    // set.
    try {
      comReader_->setReaderType(config->CardReaderType());
    } catch (const std::exception&) {
    }
  }
  // First answers for the card dialog. The finish text comes from the first course, its codes
  // joined by "/"; SetControlByCard replaces all three with what was answered last.
  cardLastIsFinish_ = true;
  cardLiftUpStart_ = true;
  cardPunchingFinish_ =
      copies_.IsEmpty() ? QString() : copies_.Item(1)->FinishUnitCodeToString(QStringLiteral("/"));
  RefreshCourseGrid();
  ShowCourseEditor(false);
}

void frmCourseControl::RefreshCourseGrid() {
  const bool wasLoading = loading_;
  // Selecting a row below would otherwise run the selection handler and open the editor. The
  // earlier value is put back at the end, not false, so a caller that is itself loading stays
  // muted.
  loading_ = true;
  // Read before the grid is cleared. With no current row this is 0, the heading row, which opens
  // no course.
  const int row = std::max(grdCourse_->currentRow(), 0);
  grdCourse_->hide();
  grdCourse_->clear();
  // The heading and one row per course, but at least two rows: 5 courses give 6 rows, none give 2.
  grdCourse_->SetRows(std::max(copies_.Count() + 1, 2));
  grdCourse_->SetColumns({840, 300, 7200});
  grdCourse_->SetColumnAlignment(1, Qt::AlignRight);
  grdCourse_->SetHeaderTexts(
      {"RES_CLIENT_CONTROL_COURSE_NAME", "RES_CLIENT_CONTROL_COUNT", "RES_CLIENT_CONTROL_COURSE_SETTING"});
  int position = 0;
  for (const auto& course : copies_) {
    ++position;
    grdCourse_->SetText(position, 0, course->CourseName());
    grdCourse_->SetText(position, 1, QString::number(course->ControlCount()));
    grdCourse_->SetText(position, 2, course->ControlSettingToString(true));
  }
  // The row may be gone when the new list is shorter than the old one.
  if (row < grdCourse_->rowCount()) grdCourse_->SelectRow(row);
  grdCourse_->show();
  loading_ = wasLoading;
}

// Editor and window commands exclude each other, so the window cannot be confirmed from its OK
// button with a half-edited course. A whole-event window opened earlier may still answer, and its
// handlers allow for an open course.
void frmCourseControl::SetEditorShown(bool shown) {
  pnlEditor_->setVisible(shown);
  for (QWidget* control : std::initializer_list<QWidget*>{grdCourse_, cmdOK_, cmdCancel_, cmdWholeCode_, cmdStart_,
                                                           cmdFinish_})
    control->setEnabled(!shown);
}

// Opens the course of the grid's current row, or closes the editor. Rows that stand for no course,
// such as the heading or the spare row of an empty list, also end in the closing branch.
void frmCourseControl::ShowCourseEditor(bool open) {
  const bool wasLoading = loading_;
  loading_ = true;
  const int row = grdCourse_->currentRow();
  if (open && row >= 1 && row <= copies_.Count()) {
    const clsManagerCourse& course = *copies_.Item(row);
    // The editor cannot show the controls beyond its boxes; the copy is kept whole.
    if (course.ControlCount() > kControlBoxes) {
      // The refusal leaves openCourse_ and the editor as they were, so Confirm can tell from
      // openCourse_ that the course did not open.
      ManagerBoxRules::RefusalBeep();
    } else {
      // A repeated call with the editor already open skips the switching and only fills the boxes
      // again.
      if (openCourse_ == 0) SetEditorShown(true);
      openCourse_ = row;
      FillEditor(course);
    }
  } else {
    openCourse_ = 0;
    SetEditorShown(false);
    // With no row selected, choosing the same course again counts as a change of selection.
    grdCourse_->clearSelection();
  }
  loading_ = wasLoading;
}

// Callers must have loading_ on: otherwise filling the finish box would choose the punching finish
// through its textChanged handler, over the choice just shown.
void frmCourseControl::FillEditor(const clsManagerCourse& course) {
  optStart_->ShowMissing(false);
  optFinish_->ShowMissing(false);
  optStart_->ShowChoice(!course.StartIsNotDefined(), course.IsLiftUpStart());
  optFinish_->ShowChoice(!course.FinishIsNotDefined(), course.IsPunchingFinish());
  txtFinish_->setText(course.FinishIsNotDefined() ? QString() : ControlText::FinishBoxText(course));
  // Boxes past the course's count are emptied, or they would keep the texts of the course shown
  // before. With 3 controls, boxes 0 to 2 are filled and the others cleared.
  for (int i = 1; i <= kControlBoxes; ++i)
    txtControl_[i - 1]->setText(i <= course.ControlCount() ? ControlText::ControlBoxText(course, i) : QString());
}

QStringList frmCourseControl::BoxTexts() const {
  QStringList texts;
  for (const QLineEdit* box : txtControl_) texts << box->text();
  return texts;
}

// Muted, so that a text set by code does not choose the punching finish. An equal text is skipped,
// which leaves the cursor where the user has it.
void frmCourseControl::SetBoxText(QLineEdit* box, const QString& text) {
  if (text == box->text()) return;
  const bool wasLoading = loading_;
  loading_ = true;
  box->setText(text);
  loading_ = wasLoading;
}

// Returns false in every case so that a check can beep, move the focus and fail in one return
// statement. A null focus only beeps.
bool frmCourseControl::Refuse(QWidget* focus) {
  ManagerBoxRules::RefusalBeep();
  if (focus) Common::basCommonFunction::SafeSetFocus(focus);
  return false;
}

// Passes everything while loading_ is on. Otherwise the box ends up holding the normalized text,
// which later steps read back.
bool frmCourseControl::CheckBoxText(QLineEdit* box, bool finishBox) {
  if (loading_) return true;
  const std::optional<QString> shown = ControlText::Normalized(box->text(), finishBox);
  if (!shown) return Refuse(box);
  SetBoxText(box, *shown);
  return true;
}

bool frmCourseControl::CheckControlBox(int index) { return CheckBoxText(txtControl_[index], false); }

bool frmCourseControl::CheckFinishBox() { return CheckBoxText(txtFinish_, true); }

// All checks run before the copy is written, so a refusal leaves the course unchanged and the
// editor open.
bool frmCourseControl::ConfirmCourse() {
  if (openCourse_ == 0) {
    modified_ = true;
    ShowCourseEditor(false);
    return true;
  }
  for (int k = 0; k < kControlBoxes; ++k)
    if (!CheckControlBox(k)) return false;
  if (!CheckFinishBox()) return false;
  // Read only now, because the checks above may have rewritten the boxes.
  const QStringList boxes = BoxTexts();
  const ControlText::BoxScan scan = ControlText::ScanBoxes(boxes);
  // A gap of 0 or more is the index of the box that gets the focus; a negative one means there is
  // none.
  if (scan.gap >= 0) return Refuse(txtControl_[scan.gap]);
  // A missing start is marked at once but refused only after the finish has been looked at, so
  // both marks can appear together with a single beep.
  const bool startChosen = optStart_->IsChosen();
  if (!startChosen) optStart_->ShowMissing();
  if (!optFinish_->IsChosen()) {
    optFinish_->ShowMissing();
    return Refuse(txtFinish_);
  }
  if (!startChosen) return Refuse(nullptr);
  const QString finish = txtFinish_->text();
  // A punching finish needs at least one code. The "*" and the leg name are split off first, so
  // they do not count as one.
  if (optFinish_->IsYes() && ControlText::Split(finish).codes.isEmpty()) return Refuse(txtFinish_);
  clsManagerCourse& course = *copies_.Item(openCourse_);
  ControlText::WriteBoxes(course, boxes, scan.controls, finish, optFinish_->IsYes());
  course.setStartIsNotDefined(false);
  course.setFinishIsNotDefined(false);
  course.setIsLiftUpStart(optStart_->IsYes());
  // Drawing the grid selects the row again, and closing the editor then clears that selection, so
  // the order matters.
  RefreshCourseGrid();
  modified_ = true;
  ShowCourseEditor(false);
  return true;
}

// Typed texts live only in the boxes and are dropped here. Changes that a whole-event window or a
// card has already put into the copy stay.
void frmCourseControl::CancelCourse() { ShowCourseEditor(false); }

// Refuses without a beep while a course is open. Otherwise each stored control needs at least one
// code, and the first without any stops the confirmation with its course opened for editing.
bool frmCourseControl::Confirm() {
  if (!document_ || openCourse_ != 0) return false;
  for (int position = 1; position <= copies_.Count(); ++position) {
    const clsManagerCourse& course = *copies_.Item(position);
    for (int control = 1; control <= StoredControls(course); ++control) {
      if (course.UnitCodeKind(control) != 0) continue;
      grdCourse_->SelectRow(position);
      // Selecting the row has opened the course already if the selection changed; this call covers
      // the row that was selected before.
      ShowCourseEditor(true);
      ManagerBoxRules::RefusalBeep();
      // A course with more controls than boxes does not open, and then there is no box to focus.
      // Control 18 belongs to box index 17.
      if (openCourse_ == position && control <= kControlBoxes)
        Common::basCommonFunction::SafeSetFocus(txtControl_[control - 1]);
      return false;
    }
  }
  // The table is set before the notice, so that whoever listens finds the new courses.
  document_->setCourseTable(copies_);
  document_->NoticeCourseDataChanged();
  // Cleared before close(), or closeEvent would ask whether to drop the changes just handed over.
  modified_ = false;
  close();
  return true;
}

void frmCourseControl::EnterInBox(QLineEdit* box) {
  if (box == txtFinish_) {
    CheckFinishBox();
    return;
  }
  // The box must be one of the control boxes. That holds because the watcher is given only these
  // and the finish box, which is dealt with above.
  const int k = static_cast<int>(std::find(txtControl_.begin(), txtControl_.end(), box) - txtControl_.begin());
  // The last box is checked as well, but has no successor and keeps the focus.
  if (!CheckControlBox(k) || k + 1 >= kControlBoxes) return;
  Common::basCommonFunction::SafeSetFocus(txtControl_[k + 1]);
}

void frmCourseControl::ShowWholeStartWindow() {
  if (!mWholeStart_) {
    // Made at the first use and reused afterwards, so Selected is connected once and one answer
    // runs the handler once. The finish and code windows work the same way.
    mWholeStart_ = new frmWholeStart(this);
    connect(mWholeStart_, &frmWholeStart::Selected, this, [this](bool value) {
      Common::RunEventHandler(kCourseControlRoutine + QStringLiteral(".mWholeStart_Selected"),
                              [this, value] { mWholeStart_Selected(value); });
    });
  }
  mWholeStart_->Open();
}

void frmCourseControl::ShowWholeFinishWindow() {
  if (!mWholeFinish_) {
    mWholeFinish_ = new frmWholeFinish(this);
    connect(mWholeFinish_, &frmWholeFinish::Selected, this, [this](const QString& value) {
      Common::RunEventHandler(kCourseControlRoutine + QStringLiteral(".mWholeFinish_Selected"),
                              [this, value] { mWholeFinish_Selected(value); });
    });
  }
  mWholeFinish_->Open();
}

void frmCourseControl::ShowWholeCodeWindow() {
  if (!mWholeCode_) {
    mWholeCode_ = new frmWholeCode(this);
    connect(mWholeCode_, &frmWholeCode::Selected, this, [this](const QString& before, const QString& after) {
      Common::RunEventHandler(kCourseControlRoutine + QStringLiteral(".mWholeCode_Selected"),
                              [this, before, after] { mWholeCode_Selected(before, after); });
    });
  }
  mWholeCode_->Open();
}

void frmCourseControl::mWholeStart_Selected(bool Value) {
  for (const auto& course : copies_) {
    course->setIsLiftUpStart(Value);
    course->setStartIsNotDefined(false);
  }
  // The open editor has to follow, or confirming it would write its old choice over the new one.
  if (openCourse_ != 0) optStart_->Choose(Value);
  RefreshCourseGrid();
  modified_ = true;
}

// The text is turned into codes before any course is touched, so a refused text changes nothing.
// An empty text is accepted and gives every course a finish without codes.
void frmCourseControl::mWholeFinish_Selected(const QString& Value) {
  const std::optional<QList<qint32>> codes = CodesOfText(Value, true);
  if (!codes) {
    ManagerBoxRules::RefusalBeep();
    return;
  }
  for (const auto& course : copies_) {
    SetFinishCodes(*course, *codes);
    course->setFinishIsNotDefined(false);
  }
  if (openCourse_ != 0) {
    // The last leg's "*" and name stay in the box; the codes are the new ones.
    ControlText::Parts finish = ControlText::Split(txtFinish_->text());
    // The text can be used without a test here, since CodesOfText has already accepted it. A box
    // with "*100#Goal" and the new value 200 becomes "*200#Goal".
    finish.codes = Value.isEmpty() ? QString() : *ControlText::PlainCodeText(Value, true);
    SetBoxText(txtFinish_, (finish.noTiming ? QStringLiteral("*") : QString()) + finish.codes +
                               (finish.legName.isEmpty() ? QString() : u'#' + finish.legName));
    // SetBoxText mutes the handler that would choose the finish, so the choice is made here. An
    // empty value chooses no.
    optFinish_->Choose(!Value.isEmpty());
  }
  RefreshCourseGrid();
  modified_ = true;
}

// Compares code by code, so a match inside a list is replaced and its neighbours stay: 31 to 131
// turns 31/32 into 131/32. Counts are clamped to what a record can hold before they serve as
// indexes.
void frmCourseControl::ReplaceCodeNumber(qint32 before, qint32 after) {
  for (const auto& course : copies_) {
    for (int control = 1; control <= StoredControls(*course); ++control) {
      const int kinds = std::clamp(course->UnitCodeKind(control), 0, clsManagerCourse::kMaxCodeKinds);
      for (int kind = 1; kind <= kinds; ++kind)
        if (course->UnitCode(control, kind) == before) course->setUnitCode(control, kind, after);
    }
    const int finishKinds = std::clamp(course->FinishUnitCodeKind(), 0, clsManagerCourse::kMaxCodeKinds);
    for (int kind = 1; kind <= finishKinds; ++kind)
      if (course->FinishUnitCode(kind) == before) course->setFinishUnitCode(kind, after);
  }
}

// Checks every replacement before it makes one, so that a text the record
// cannot hold changes nothing.
bool frmCourseControl::ReplaceCodeText(const QString& before, const QString& after) {
  // Here the whole list has to match as text: "31/32" finds neither 31 alone nor 32/31.
  bool controlsMatch = false;
  bool finishMatches = false;
  for (const auto& course : copies_) {
    for (int control = 1; control <= StoredControls(*course); ++control)
      controlsMatch = controlsMatch || course->UnitCodeToString(control, QStringLiteral("/")) == before;
    finishMatches = finishMatches || course->FinishUnitCodeToString(QStringLiteral("/")) == before;
  }
  const std::optional<QList<qint32>> controlCodes = CodesOfText(after, false);
  const std::optional<QList<qint32>> finishCodes = CodesOfText(after, true);
  // A new text that only one kind of place can hold is refused only if the other kind has a match.
  // This test is also what lets the loop below read both lists unchecked. When nothing matches,
  // the call succeeds without a change.
  if ((controlsMatch && !controlCodes) || (finishMatches && !finishCodes)) return false;
  for (const auto& course : copies_) {
    for (int control = 1; control <= StoredControls(*course); ++control)
      if (course->UnitCodeToString(control, QStringLiteral("/")) == before)
        SetControlCodes(*course, control, *controlCodes);
    if (course->FinishUnitCodeToString(QStringLiteral("/")) == before) SetFinishCodes(*course, *finishCodes);
  }
  return true;
}

void frmCourseControl::mWholeCode_Selected(const QString& BeforeValue, const QString& AfterValue) {
  bool replaced = false;
  // Two numbers replace single codes wherever they occur; anything else, such as 31 to "31/32",
  // replaces complete lists. An empty new text can leave a control without codes, which Confirm
  // later stops at.
  if (Platform::NumberText::IsNumeric(BeforeValue) && Platform::NumberText::IsNumeric(AfterValue)) {
    const std::optional<qint32> before = CodeNumber(BeforeValue);
    const std::optional<qint32> after = CodeNumber(AfterValue);
    if (before && after) {
      ReplaceCodeNumber(*before, *after);
      replaced = true;
    }
  } else {
    replaced = ReplaceCodeText(BeforeValue, AfterValue);
  }
  if (!replaced) {
    ManagerBoxRules::RefusalBeep();
    return;
  }
  // The boxes are filled again from the changed copy, which discards texts typed but not yet
  // confirmed. The flag is raised because FillEditor needs it.
  if (openCourse_ != 0) {
    const bool wasLoading = loading_;
    loading_ = true;
    FillEditor(*copies_.Item(openCourse_));
    loading_ = wasLoading;
  }
  RefreshCourseGrid();
  modified_ = true;
}

void frmCourseControl::OnCardRead(const std::shared_ptr<OrvikClient2::clsPhysicalCardData>& card) {
  // A card is of use only for the course being edited; at other times it is dropped without a
  // sound.
  if (openCourse_ == 0 || !card) return;
  Common::CbasWinAPI::Beep(Platform::SoundPlayer::kDefaultBeep);
  auto* dialog = new frmSettingByCard(this);
  dialog->DataSet(this, copies_, card, openCourse_, cardLastIsFinish_, cardLiftUpStart_, cardPunchingFinish_);
  Common::basCommonFunction::ShowFormModeless(this, dialog);
}

void frmCourseControl::SetControlByCard(std::shared_ptr<OrvikClient2::clsPhysicalCardData> PhysicalCardData,
                                        int CourseIndex, bool CardSettingLastDataFlag, bool CardSettingStart,
                                        const QString& CardSettingPunchingFinish) {
  // The answers are kept even if the card is refused below, so the dialog for the next card starts
  // from them.
  cardLastIsFinish_ = CardSettingLastDataFlag;
  cardLiftUpStart_ = CardSettingStart;
  cardPunchingFinish_ = CardSettingPunchingFinish;
  if (!PhysicalCardData || CourseIndex < 1 || CourseIndex > copies_.Count()) return;
  const OrvikClient2::clsPhysicalCardData& card = *PhysicalCardData;
  // With the last punch as the finish, 10 punches make 9 controls and the tenth code becomes the
  // finish. No punches at all give -1, which is refused below.
  const int controls = card.PunchCountWithoutStartAndReader() - (CardSettingLastDataFlag ? 1 : 0);
  const std::optional<QList<qint32>> finishCodes =
      CardSettingLastDataFlag ? std::optional<QList<qint32>>(QList<qint32>{card.ControlCodeWithoutStart(controls + 1)})
                              : CodesOfText(CardSettingPunchingFinish, true);
  // The last test before the copy is written, so a refused card leaves the course as it was.
  if (controls < 0 || controls > kControlBoxes || !finishCodes) {
    ManagerBoxRules::RefusalBeep();
    return;
  }
  clsManagerCourse& course = *copies_.Item(CourseIndex);
  course.setControlCount(controls);
  // Each control gets the single code that was punched, in place of the alternatives it may have
  // had.
  for (int i = 1; i <= controls; ++i) SetControlCodes(course, i, {card.ControlCodeWithoutStart(i)});
  course.setIsLiftUpStart(CardSettingStart);
  SetFinishCodes(course, *finishCodes);
  RefreshCourseGrid();
  const bool wasLoading = loading_;
  loading_ = true;
  // The course may not be the grid's current row, which is what ShowCourseEditor opens. The
  // selection is muted so that the editor is filled once, by the next call.
  grdCourse_->SelectRow(CourseIndex);
  ShowCourseEditor(true);
  loading_ = wasLoading;
}

// The reader's port and kind go straight into the configuration, not into the copies, so
// cancelling the window does not take them back. DataSet offers them to the reader the next time.
void frmCourseControl::OnReaderConnected() {
  if (!document_) return;
  if (clsManagerConfig* config = document_->ManagerConfigObject()) {
    config->setCardReaderComPort(comReader_->ComPort());
    config->setCardReaderType(comReader_->ReaderType());
  }
}

void frmCourseControl::closeEvent(QCloseEvent* event) {
  // Any answer but OK keeps the window open with its copies and any open course.
  if (modified_) {
    Platform::Prompt::Message question;
    question.text = GetResourceText("RES_CANCEL_CONFIRM");
    question.title = windowTitle();
    question.buttons = Platform::Prompt::Buttons::OkCancel;
    question.icon = Platform::Prompt::Icon::Information;
    if (Platform::Prompt::Current().ShowMessage(question) != Platform::Prompt::Answer::Ok) {
      event->ignore();
      return;
    }
  }
  // The dialogs this window owns go with it; none may call back into it.
  for (QWidget* owned : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (owned->isWindow()) owned->close();
  // The window lives on until its deferred deletion, and until then Confirm and OnReaderConnected
  // return early because there is no document.
  document_ = nullptr;
  QWidget::closeEvent(event);
}

ORVIK_REGISTER_CONTROL(frmCourseControl)

}  // namespace OrvikEventManager2
