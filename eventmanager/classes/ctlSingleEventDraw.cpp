/*
 * Shows the start plan of the classes, edits the start slot of the selected one and has the
 * document draw start times. The model orders the classes and supplies the row texts, the grid's
 * current row picks the record, and the editor's boxes are loaded from that record and written
 * back only by StoreEdit. BuildClassOrder has to run before RefreshStartPlan when classes or
 * courses may have changed, and both wait until the page is active. A shared flag, isRefreshing_,
 * keeps clicks, box checks and layout from running while the page changes itself. Edits and draws
 * end by notifying the document and reloading the page from the stored data.
 */
#include "eventmanager/classes/ctlSingleEventDraw.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include "client/data/clsManagerClass.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/ModelGrid.h"
#include "controls/shell/ModelGridTable.h"
#include "controls/shell/SelectTextOnFocus.h"
#include "controls/shell/TwipsPlace.h"
#include "eventmanager/classes/ManagerBoxRules.h"
#include "eventmanager/classes/StartTimeLineView.h"
#include "eventmanager/document/clsSingleEventManager.h"
#include "platform/Format.h"
#include "platform/NumberText.h"
#include "platform/Prompt.h"
#include "platform/Rounding.h"

namespace OrvikEventManager2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::basCommonFunction::SafeSetFocus;
using Common::frmTwips::kTwipsPerPixel;
using Common::frmTwips::ToPixels;
using OrvikClientCtrl2::Placed;
namespace Rules = ManagerBoxRules;

constexpr Qt::Alignment kDrawLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kDrawRight = Qt::AlignRight | Qt::AlignVCenter;
const QColor kPageBack(0xE0, 0xE0, 0xE0);

QLabel* Caption(QWidget* parent, const char* key, int left, int top, int width) {
  return Placed(new QLabel(key ? GetResourceText(key) : QString(), parent), left, top, width, 255);
}

// Halves round to the even neighbour, so "2.5" gives 2 and "3.5" gives 4; a number with no whole
// result counts as 0.
int LeadingWholeNumber(const QString& text) {
  return Platform::Rounding::ToLongHalfEven(Platform::NumberText::LeadingNumber(text)).value_or(0);
}

// The texts are looked up as the box is shown, their \n left as typed.
bool AnswersOk(const char* textKey, Platform::Prompt::Buttons buttons) {
  // Serves both as the question before a draw and as the notice after it: a box with only an OK
  // button gets the information icon, the other the question icon.
  Platform::Prompt::Message question;
  question.text = GetResourceText(QString::fromLatin1(textKey), false);
  question.title = GetResourceText(QStringLiteral("RES_BUTTON_START_DRAW"), false);
  question.buttons = buttons;
  question.icon = buttons == Platform::Prompt::Buttons::Ok ? Platform::Prompt::Icon::Information
                                                           : Platform::Prompt::Icon::Question;
  return Platform::Prompt::Current().ShowMessage(question) == Platform::Prompt::Answer::Ok;
}

void SetBack(QWidget* widget) {
  QPalette look = widget->palette();
  look.setColor(QPalette::Window, kPageBack);
  widget->setPalette(look);
  // A plain child widget doesn't paint its Window colour unless it is told to fill its background.
  widget->setAutoFillBackground(true);
}

}  // namespace

// The initialisers run in the order the members are declared, so the warning frame and the lower
// panel exist before the label and the button that take them as parents. Positions and sizes are
// in twips.
ctlSingleEventDraw::ctlSingleEventDraw(QWidget* parent)
    : QWidget(parent),
      table_(new OrvikClientCtrl2::ModelGridTable(this)),
      grdStartDraw_(Placed(new OrvikClientCtrl2::ModelGrid(this), 0, 0, 9690, 3405)),
      picStartTimeLayout_(Placed(new StartTimeLineView(this), 0, 3600, 9675, 2850)),
      picStartDraw_(Placed(new QFrame(this), 9780, 0, 3015, 4275)),
      lblDrawHelp_(Placed(new QLabel(this), 9900, 4380, 2775, 795)),
      picDrawWarning_(Placed(new QFrame(this), 9780, 4620, 3015, 315)),
      lblDrawWarning_(new QLabel(picDrawWarning_)),
      picStartDraw2_(Placed(new QFrame(this), 9780, 4980, 3015, 645)),
      cmdDrawAll_(Placed(new QPushButton(picStartDraw2_), 180, 120, 2655, 375)) {
  // Held until the end of the constructor, so that LayOut, the box event filter and the grid's
  // click handler do nothing while parts are still being built.
  isRefreshing_ = true;
  setObjectName(QStringLiteral("ctlSingleEventDraw"));
  grdStartDraw_->setObjectName(QStringLiteral("grdStartDraw"));
  picStartTimeLayout_->setObjectName(QStringLiteral("picStartTimeLayout"));
  picStartDraw_->setObjectName(QStringLiteral("picStartDraw"));
  lblDrawHelp_->setObjectName(QStringLiteral("lblDrawHelp"));
  picDrawWarning_->setObjectName(QStringLiteral("picDrawWarning"));
  lblDrawWarning_->setObjectName(QStringLiteral("lblDrawWarning"));
  picStartDraw2_->setObjectName(QStringLiteral("picStartDraw2"));
  cmdDrawAll_->setObjectName(QStringLiteral("cmdDrawAll"));
  SetBack(this);
  picDrawWarning_->setFrameShape(QFrame::Box);
  lblDrawWarning_->setStyleSheet(QStringLiteral("color: red;"));
  Placed(lblDrawWarning_, 60, 30, 2895, 255);
  lblDrawHelp_->setWordWrap(true);
  lblDrawHelp_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  picDrawWarning_->hide();
  // Needs picStartDraw_, and must come before the fonts are applied below, so that the editor's
  // controls exist by then.
  BuildEditor();
  resize(ToPixels(kDesignWidth), ToPixels(kDesignHeight));

  Common::basCommonFunction::ApplyFontToControls(this);
  cmdDrawAll_->setText(GetResourceText("RES_BUTTON_START_DRAW_ALL_CLASSES"));
  lblDrawHelp_->setText(GetResourceText("RES_MESSAGE_START_DRAW_HELP"));
  grdStartDraw_->SetTableColumns(table_, {{"RES_CONTROL_COURSE", 1050, kDrawLeft},
                                          {"RES_CLIENT_CONTROL_CLASS", 1050, kDrawLeft},
                                          {"RES_CLIENT_CONTROL_ENTRY", 840, kDrawRight},
                                          {"RES_LABEL_START_TIME_SETTLED", 840, kDrawRight},
                                          {"RES_LABEL_START_TIME_REMAINING", 840, kDrawRight},
                                          {"RES_LABEL_START_TIME_PLAN", 1800, kDrawLeft},
                                          {"RES_LABEL_START_TIME_CURRENT", 1800, kDrawLeft}});
  // Row 0 is not a class: classes start at grid row 1, the same numbering as ClassAt.
  grdStartDraw_->setCurrentIndex(table_->index(1, 0));

  connect(grdStartDraw_, &QAbstractItemView::clicked, this, [this] {
    Run("grdStartDraw_Click", [this] { if (!isRefreshing_) RefreshDrawClassEdit(); });
  });
  connect(cmdDrawAll_, &QPushButton::clicked, this, [this] { Run("cmdDrawAll_Click", [this] { DrawAllClasses(); }); });
  isRefreshing_ = false;
}

ctlSingleEventDraw::~ctlSingleEventDraw() = default;

// Fills the panel at the right with captions, boxes and buttons. The two local helpers give each
// box and each vacancy line the same wiring, so a new box needs an index in Box and one call here.
void ctlSingleEventDraw::BuildEditor() {
  QFrame* panel = picStartDraw_;
  panel->setFrameShape(QFrame::StyledPanel);
  lblDrawClass_ = Caption(panel, nullptr, 120, 120, 2775);
  lblDrawClass_->setObjectName(QStringLiteral("lblDrawClass"));
  QFont bold = lblDrawClass_->font();
  bold.setBold(true);
  lblDrawClass_->setFont(bold);
  Caption(panel, "RES_LABEL_START_SLOT", 120, 480, 2775);
  Caption(panel, "RES_LABEL_START_SLOT_BEGINING_TIME", 240, 825, 1200);
  Caption(panel, "RES_LABEL_START_SLOT_INTERVAL", 240, 1245, 1200);
  Caption(panel, "RES_LABEL_START_SLOT_MINUTE", 2280, 1245, 660);
  Caption(panel, "RES_CHECK_BOX_INSERT_VACANT", 120, 1680, 2775);
  const auto box = [&](int index, int left, int top, int width) {
    txtDrawData_[index] = Placed(new QLineEdit(panel), left, top, width, 300);
    txtDrawData_[index]->setObjectName(QStringLiteral("txtDrawData%1").arg(index));
    OrvikClientCtrl2::SelectTextOnFocus(txtDrawData_[index]);
    // Sends the box's key presses and focus changes through eventFilter, which finds the box again
    // by its place in the array.
    txtDrawData_[index]->installEventFilter(this);
    // textChanged also fires when the code sets the text, so loading a record marks the editor as
    // edited; RefreshDrawClassEdit therefore sets the buttons after the boxes.
    connect(txtDrawData_[index], &QLineEdit::textChanged, this, [this] { MarkEdited(); });
  };
  box(kBegin, 1500, 795, 1200);
  box(kInterval, 1500, 1215, 700);
  const auto vacancy = [&](QCheckBox*& check, const char* name, int index, int top, const char* prefix,
                           const char* suffix) {
    check = Placed(new QCheckBox(GetResourceText(prefix), panel), 240, top + 15, 1020, 285);
    check->setObjectName(QLatin1String(name));
    box(index, 1320, top, 480);
    Caption(panel, suffix, 1860, top + 30, 1080);
    // clicked comes from the user and not from setChecked, so code that ticks the box must see to
    // the rest itself, as ValidateBox does by calling OnVacancyClicked.
    connect(check, &QCheckBox::clicked, this, [this, index] {
      Run("chkVacant_Click", [this, index] { OnVacancyClicked(index); });
    });
  };
  vacancy(chkFirstVacant_, "chkFirstVacant", kFirstVacant, 1980, "RES_LABEL_FIRST_VACANT_PREFIX",
          "RES_LABEL_FIRST_VACANT_SUFFIX");
  vacancy(chkInterVacant_, "chkInterVacant", kEveryN, 2340, "RES_LABEL_VACANT_PREFIX", "RES_LABEL_VACANT_SUFFIX");
  vacancy(chkLastVacant_, "chkLastVacant", kLastVacant, 2700, "RES_LABEL_LAST_VACANT_PREFIX",
          "RES_LABEL_LAST_VACANT_SUFFIX");
  cmdDrawOK_ = Placed(new QPushButton(GetResourceText("RES_CLIENT_CONTROL_OK"), panel), 240, 3180, 1215, 375);
  cmdDrawCancel_ =
      Placed(new QPushButton(GetResourceText("RES_CLIENT_CONTROL_CANCEL"), panel), 1560, 3180, 1215, 375);
  cmdDrawThis_ =
      Placed(new QPushButton(GetResourceText("RES_BUTTON_START_DRAW_THIS_CLASS"), panel), 240, 3720, 2535, 375);
  cmdDrawOK_->setObjectName(QStringLiteral("cmdDrawOK"));
  cmdDrawCancel_->setObjectName(QStringLiteral("cmdDrawCancel"));
  cmdDrawThis_->setObjectName(QStringLiteral("cmdDrawThis"));
  connect(cmdDrawOK_, &QPushButton::clicked, this, [this] { Run("cmdDrawOK_Click", [this] { StoreEdit(); }); });
  connect(cmdDrawCancel_, &QPushButton::clicked, this,
          [this] { Run("cmdDrawCancel_Click", [this] { CancelEdit(); }); });
  connect(cmdDrawThis_, &QPushButton::clicked, this,
          [this] { Run("cmdDrawThis_Click", [this] { DrawSelectedClass(); }); });
}

void ctlSingleEventDraw::Run(const char* handler, const std::function<void()>& work) {
  Common::RunEventHandler(QStringLiteral("ctlSingleEventDraw.") + QLatin1String(handler), work);
}

// Returns null for the begin and interval boxes, which have no tick box; ValidateBox relies on
// that to tell them from the vacancies.
QCheckBox* ctlSingleEventDraw::VacancyCheck(int box) const {
  switch (box) {
    case kEveryN: return chkInterVacant_;
    case kFirstVacant: return chkFirstVacant_;
    case kLastVacant: return chkLastVacant_;
    default: return nullptr;
  }
}

void ctlSingleEventDraw::DataSet(clsSingleEventManager* aSingleEventManager) {
  // Without this, a second call would leave the former document still refreshing the page, or
  // connect the same document twice and refresh it twice per signal.
  if (document_) document_->disconnect(this);
  document_ = aSingleEventManager;
  // Null is accepted and leaves the page without a document. The grid isn't filled here in either
  // case: that waits for setActive or a signal.
  if (!document_) return;
  connect(document_, &clsSingleEventManager::DataLoaded, this, [this](bool succeeded) {
    Run("DataLoaded", [this, succeeded] {
      // An inactive page skips the load, since setActive(true) rebuilds everything anyway.
      if (!active_ || !succeeded) return;
      BuildClassOrder();
      RefreshStartPlan();
    });
  });
  // Keeps the class order as built and only refreshes the plan, unlike a load, which may bring
  // other classes.
  connect(document_, &clsSingleEventManager::StartListChanged, this,
          [this] { Run("StartListChanged", [this] { if (active_) RefreshStartPlan(); }); });
}

// Turning the page on rebuilds order and plan, which makes up for signals ignored while it was
// off. Turning it off leaves the grid as it stands.
void ctlSingleEventDraw::setActive(bool value) {
  active_ = value;
  if (!value || !document_) return;
  BuildClassOrder();
  RefreshStartPlan();
}

int ctlSingleEventDraw::CurrentRow() const { return grdStartDraw_->currentIndex().row(); }

void ctlSingleEventDraw::ClickRow(int row) {
  // Changing the current index does not emit clicked, so the signal is sent by hand to make the
  // handler load the editor.
  grdStartDraw_->setCurrentIndex(table_->index(row, 0));
  emit grdStartDraw_->clicked(table_->index(row, 0));
}

void ctlSingleEventDraw::BuildClassOrder() {
  if (document_) model_.BuildClassOrder(document_->ClassTable(), document_->CourseTable());
}

// Replaces the grid's rows with fresh texts while keeping the selection and the scroll position,
// then shows or hides the warning and reloads the editor. Unsaved text in the boxes is lost.
void ctlSingleEventDraw::RefreshStartPlan() {
  isRefreshing_ = true;
  // Row and scroll position are read before SetRows, because replacing the rows can reset both.
  const int currentRow = CurrentRow();
  const int topValue = grdStartDraw_->verticalScrollBar()->value();
  grdStartDraw_->setUpdatesEnabled(false);
  model_.Refresh();
  QList<QStringList> rows;
  for (int row = 1; row <= model_.ClassCount(); ++row) rows.append(model_.RowTexts(row));
  table_->SetRows(std::move(rows));
  const int lastRow = table_->rowCount() - 1;
  // Keeps the selection on an existing class row when the list got shorter: with row 8 current and
  // last row 5, row 5 is chosen. A missing selection (-1) becomes row 1. The inner max keeps the
  // upper bound from falling below the lower one, which std::clamp does not allow, when the grid
  // has no class rows.
  const int restored = std::clamp(currentRow, 1, std::max(1, lastRow));
  grdStartDraw_->setCurrentIndex(table_->index(restored, 0));
  grdStartDraw_->verticalScrollBar()->setValue(topValue);
  grdStartDraw_->setUpdatesEnabled(true);
  // Cleared before the editor is reloaded, so the boxes are checked again from here on.
  isRefreshing_ = false;
  const QString warning = model_.ClassCount() > 0 ? model_.DrawWarningText() : QString();
  lblDrawWarning_->setText(warning);
  picDrawWarning_->setVisible(!warning.isEmpty());
  RefreshDrawClassEdit();
}

void ctlSingleEventDraw::RefreshDrawClassEdit() {
  const int row = CurrentRow();
  // Covers no selection, row 0 and a row beyond the classes, so ClassAt below gets a valid row.
  if (row < 1 || row > model_.ClassCount()) {
    picStartDraw_->hide();
    lblDrawHelp_->hide();
    return;
  }
  const OrvikClient2::clsManagerClass& record = *model_.ClassAt(row);
  lblDrawClass_->setText(record.ClassName());
  // A begin of 0 or less means no time is set and leaves the box empty. The interval differs: 0 is
  // a real value and is shown, and only a negative one gives an empty box.
  txtDrawData_[kBegin]->setText(record.StartSlotBegin() > 0
                                    ? Platform::Format::Value(record.StartSlotBegin(),
                                                              QStringLiteral("hh\\:nn\\:ss"))
                                    : QString());
  txtDrawData_[kInterval]->setText(
      record.StartSlotInterval() >= 0 ? Platform::NumberText::ToText(record.StartSlotInterval()) : QString());
  const std::array<std::pair<int, int>, 3> vacancies{{{kFirstVacant, record.StartSlotVacantBeginSize()},
                                                      {kEveryN, record.StartSlotVacantInterval()},
                                                      {kLastVacant, record.StartSlotVacantEndSize()}}};
  for (const auto& [box, count] : vacancies) {
    // A count of 0 means the vacancy is off: unticked, blank and disabled. A count of 3 gives a
    // ticked, enabled box with "3".
    VacancyCheck(box)->setChecked(count > 0);
    txtDrawData_[box]->setText(count > 0 ? QString::number(count) : QString());
    txtDrawData_[box]->setEnabled(count > 0);
  }
  // These three must follow the setText calls above, each of which can run MarkEdited and turn OK
  // and Cancel on. Drawing this class is offered only once its stored plan is set.
  cmdDrawThis_->setEnabled(StartPlanModel::PlanIsSet(record));
  cmdDrawOK_->setEnabled(false);
  cmdDrawCancel_->setEnabled(false);
  picStartDraw_->show();
  lblDrawHelp_->show();
  picStartTimeLayout_->ShowRow(&model_, row);
  SafeSetFocus(txtDrawData_[kBegin]);
}

// Drawing works from the stored record and not from the boxes, so it stays disabled until the edit
// is stored or cancelled.
void ctlSingleEventDraw::MarkEdited() {
  cmdDrawOK_->setEnabled(true);
  cmdDrawCancel_->setEnabled(true);
  cmdDrawThis_->setEnabled(false);
}

void ctlSingleEventDraw::OnVacancyClicked(int box) {
  txtDrawData_[box]->setEnabled(VacancyCheck(box)->isChecked());
  MarkEdited();
}

// Only judges the text and changes nothing, so eventFilter can ask before it decides how to react.
// No value means the text is refused; an empty string is an accepted blank, and other results are
// the text to put in the box.
std::optional<QString> ctlSingleEventDraw::Accepted(int box, const QString& text) const {
  switch (box) {
    case kBegin: return Rules::StartSlotBeginText(text);
    case kInterval: return Rules::NonNegativeNumberText(text);
    case kEveryN: return Rules::WholeNumberText(text, 2);
    default: return Rules::WholeNumberText(text, 1);
  }
}

// Writes the accepted text back and ticks or unticks a vacancy by it;
// false, with the beep, when the box refuses its text.
bool ctlSingleEventDraw::ValidateBox(int box) {
  if (isRefreshing_) return true;
  QLineEdit* edit = txtDrawData_[box];
  const std::optional<QString> accepted = Accepted(box, edit->text());
  if (!accepted) {
    Rules::RefusalBeep();
    SafeSetFocus(edit);
    return false;
  }
  // Written only when it differs, as setting a changed text fires textChanged and marks the editor
  // as edited.
  if (*accepted != edit->text()) edit->setText(*accepted);
  // Equal values mean that tick and text disagree: ticked with a blank (true and true) gets
  // unticked, unticked with "3" (false and false) gets ticked. Ticked with "3" is left alone.
  if (QCheckBox* check = VacancyCheck(box); check != nullptr && check->isChecked() == accepted->isEmpty()) {
    check->setChecked(!accepted->isEmpty());
    // setChecked sends no clicked signal, so the enabling of the box and the edited mark are done
    // here.
    OnVacancyClicked(box);
  }
  return true;
}

// Enter leads from begin to interval to OK, and from the first vacancy to the every-N box to OK;
// in the last vacancy box the focus stays. A refused text keeps the focus where it is.
void ctlSingleEventDraw::MoveOnFromBox(int box) {
  if (!ValidateBox(box)) return;
  switch (box) {
    case kBegin: SafeSetFocus(txtDrawData_[kInterval]); break;
    case kInterval:
    case kEveryN: SafeSetFocus(cmdDrawOK_); break;
    case kFirstVacant: SafeSetFocus(txtDrawData_[kEveryN]); break;
    default: break;
  }
}

void ctlSingleEventDraw::StoreEdit() {
  const int row = CurrentRow();
  if (!document_ || row < 1 || row > model_.ClassCount()) return;
  const double begin = Rules::TimeOf(txtDrawData_[kBegin]->text());
  const double interval = Platform::NumberText::LeadingNumber(txtDrawData_[kInterval]->text());
  const auto vacancy = [this](int box) {
    // The tick decides: an unticked vacancy is stored as 0, whatever its box still holds.
    return VacancyCheck(box)->isChecked() ? LeadingWholeNumber(txtDrawData_[box]->text()) : 0;
  };
  const int everyN = vacancy(kEveryN);
  const int first = vacancy(kFirstVacant);
  const int last = vacancy(kLastVacant);
  // All five values at 0 is the way to remove a plan, and the only case where a begin of 0 is
  // stored.
  const bool cleared = begin == 0 && interval == 0 && everyN == 0 && first == 0 && last == 0;
  // A begin above 0 with an interval of 0 or more is stored. An interval of 2 without a begin is
  // neither a plan nor cleared, so nothing is stored and the begin box gets the focus; with a
  // begin present it is the interval box.
  if (!(begin > 0 && interval >= 0) && !cleared) {
    SafeSetFocus(txtDrawData_[begin > 0 ? kInterval : kBegin]);
    return;
  }
  OrvikClient2::clsManagerClass& record = *model_.ClassAt(row);
  record.setStartSlotBegin(begin);
  record.setStartSlotInterval(interval);
  record.setStartSlotVacantInterval(everyN);
  record.setStartSlotVacantBeginSize(first);
  record.setStartSlotVacantEndSize(last);
  // Sent after all five values are set, so that listeners don't read a half-changed plan.
  document_->NoticeClassDataChanged();
  // Reloads the editor from the record just written, which also turns OK and Cancel off again.
  RefreshStartPlan();
}

// The record is untouched until StoreEdit, so loading it again is all it takes to drop the edit.
void ctlSingleEventDraw::CancelEdit() { RefreshDrawClassEdit(); }

void ctlSingleEventDraw::DrawSelectedClass() {
  const int row = CurrentRow();
  if (row < 1 || row > model_.ClassCount()) return;
  // The raw pointer is good for the draw because the model's order holds the record; it is not
  // used after the order is rebuilt.
  ProcessStartTimeDraw(model_.ClassAt(row).get(), true);
}

void ctlSingleEventDraw::DrawAllClasses() { ProcessStartTimeDraw(nullptr, true); }

void ctlSingleEventDraw::ProcessStartTimeDraw(OrvikClient2::clsManagerClass* aManagerClass,
                                              bool aReDrawAllRunners) {
  // The document is tested first, so no question appears without one. Cancel ends here before
  // anything is drawn.
  if (!document_ || !AnswersOk("RES_MESSAGE_START_DRAW_ALL", Platform::Prompt::Buttons::OkCancel)) return;
  if (aManagerClass != nullptr) {
    document_->DrawStartTime(*aManagerClass, aReDrawAllRunners);
  } else {
    // The order holds its classes, so a draw that changes the lists keeps them alive.
    const int count = model_.ClassCount();
    for (int row = 1; row <= count; ++row) document_->DrawStartTime(*model_.ClassAt(row), aReDrawAllRunners);
  }
  // One notice after all draws instead of one per class.
  document_->NoticeRunnerDataChanged();
  // Rebuilt only now, as the loop above walks the old order by row number and a rebuild in between
  // could shift the rows.
  BuildClassOrder();
  RefreshStartPlan();
  // Only informs the user; the answer has no further effect.
  AnswersOk("RES_MESSAGE_START_DRAW_DONE", Platform::Prompt::Buttons::Ok);
}

bool ctlSingleEventDraw::eventFilter(QObject* watched, QEvent* event) {
  const auto found = std::find(txtDrawData_.begin(), txtDrawData_.end(), watched);
  if (found == txtDrawData_.end() || isRefreshing_) return QWidget::eventFilter(watched, event);
  // The position in the array is the Box index, which is what the handlers expect.
  const int box = static_cast<int>(found - txtDrawData_.begin());
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      Run("txtDrawData_KeyPress", [this, box] { MoveOnFromBox(box); });
      // Enter is used up here and goes no further, for instance to a default button; other keys
      // pass on to the box.
      return true;
    }
  } else if (event->type() == QEvent::FocusOut &&
             static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason &&
             QApplication::focusWidget() != cmdDrawCancel_) {
    // The refused box takes the focus back once the focus change is over;
    // leaving for Cancel checks nothing, as Cancel reloads the stored values.
    Run("txtDrawData_Validate", [this, box] {
      // An accepted text is tidied at once through ValidateBox. A refused one must not go there,
      // because ValidateBox would set the focus in the middle of the focus change. Switching to
      // another window doesn't get this far, so a half-typed text can wait there.
      if (Accepted(box, txtDrawData_[box]->text())) {
        ValidateBox(box);
        return;
      }
      Rules::RefusalBeep();
      // A delay of 0 runs the call from the event loop after the current event. With the box as
      // context, the call is dropped if the box is destroyed first.
      QTimer::singleShot(0, txtDrawData_[box], [edit = txtDrawData_[box]] { SafeSetFocus(edit); });
    });
  }
  return QWidget::eventFilter(watched, event);
}

void ctlSingleEventDraw::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Run("UserControl_Resize", [this] { LayOut(); });
}

// Stretches the design layout by the difference between the page's size and its design size. On a
// page 13395 twips wide dw is 600: the grid grows from 9690 to 10290 and the editor moves from
// 9780 to 10380.
void ctlSingleEventDraw::LayOut() {
  const int width = this->width() * kTwipsPerPixel;
  const int height = this->height() * kTwipsPerPixel;
  // At or below these sizes the parts keep their last places.
  if (isRefreshing_ || height <= 3000 || width <= 6000) return;
  const int dh = height - kDesignHeight;
  const int dw = width - kDesignWidth;
  isRefreshing_ = true;
  Placed(grdStartDraw_, 0, 0, 9690 + dw, 3405 + dh);
  // The time line keeps its height and moves down by dh, so extra height goes to the grid alone.
  Placed(picStartTimeLayout_, 0, 3600 + dh, 9690 + dw, 2850);
  picStartDraw_->move(ToPixels(9780 + dw), picStartDraw_->y());
  // Together with the warning panel this follows the lower edge, while the editor and the help
  // text keep their height on the page.
  picStartDraw2_->move(ToPixels(9780 + dw), ToPixels(5820 + dh));
  lblDrawHelp_->move(ToPixels(9900 + dw), lblDrawHelp_->y());
  picDrawWarning_->move(ToPixels(9780 + dw), ToPixels(5460 + dh));
  isRefreshing_ = false;
  if (active_) RefreshDrawClassEdit();
}

ORVIK_REGISTER_CONTROL(ctlSingleEventDraw)

}  // namespace OrvikEventManager2
