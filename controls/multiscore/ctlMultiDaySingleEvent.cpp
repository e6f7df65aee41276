/*
 * Shows one event of a multi-day entry as a row of labels and, while editing, lays input fields
 * over them. DataSet stores the values and returns the row to its labels; setEditing(true) copies
 * them into the inputs. The getters for entry, start number, class and start time read the inputs,
 * so edits never reach the stored values or the labels here. Enter, or leaving an input, runs that
 * input's check through eventFilter. The flag suppress_ marks changes made by code and makes the
 * checks pass without acting.
 */
#include "controls/multiscore/ctlMultiDaySingleEvent.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "client/data/clsManagerClass.h"
#include "client/multiday/clsMultiDayEntryEvCtegry.h"
#include "client/multiday/clsMultiDayEventData.h"
#include "common/CbasGeneralTime.h"
#include "common/CbasWinAPI.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/multiscore/basMultiDayInput.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/SelectTextOnFocus.h"
#include "controls/shell/TwipsPlace.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"
#include "platform/SoundPlayer.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::CbasGeneral::kNoTime;
using Common::CbasGeneral::kTimePatternH;

const QString kSingleEventRoutine = QStringLiteral("ctlMultiDaySingleEvent");
// Row size in twips. The last column ends at 4740 + 2580 = 7320, which leaves 45 at the right;
// inputs are 390 - 60 = 330 high, with 30 free above and below.
constexpr int kRowWidth = 7365;
constexpr int kRowHeight = 390;
// &HE0E0E0 and &H808080.
const QColor kRowBackColor(224, 224, 224);
const QColor kNotFutureColor(128, 128, 128);

// A missing time shows as blank, and StartTime turns a blank box back into kNoTime.
QString StartTimeText(double time) {
  return time == kNoTime ? QString() : Common::CbasGeneral::FormatTimeOverDay(time, kTimePatternH);
}

// The text is inset by 30 but ends where its input ends: left 1740 and width 1440 give a label
// from 1770 to 3180. Plain text keeps Qt from reading markup into names.
QLabel* RowLabel(QWidget* parent, const char* name, int left, int width) {
  auto* label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  label->setTextFormat(Qt::PlainText);
  Placed(label, left + 30, 60, width - 30, 270);
  return label;
}

}  // namespace

// The inputs are created after the labels, so they lie above them in the same columns and cover
// them when shown.
ctlMultiDaySingleEvent::ctlMultiDaySingleEvent(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  lblEventId_ = RowLabel(this, "lblEventId", 0, 1680);
  lblStartNumber_ = RowLabel(this, "lblStartNumber", 1740, 1440);
  lblStartTime_ = RowLabel(this, "lblStartTime", 3240, 1440);
  lblClass_ = RowLabel(this, "lblClass", 4740, 2580);
  chkEntry_ = new QCheckBox(this);
  chkEntry_->setObjectName(QStringLiteral("chkEntry"));
  // The event label stays visible during editing; without a filled background it would show
  // through the check box.
  chkEntry_->setAutoFillBackground(true);
  Placed(chkEntry_, 0, 30, 1680, kRowHeight - 60);
  txtStartNumber_ = new QLineEdit(this);
  txtStartNumber_->setObjectName(QStringLiteral("txtStartNumber"));
  Placed(txtStartNumber_, 1740, 30, 1440, kRowHeight - 60);
  txtStartTime_ = new QLineEdit(this);
  txtStartTime_->setObjectName(QStringLiteral("txtStartTime"));
  Placed(txtStartTime_, 3240, 30, 1440, kRowHeight - 60);
  cboClass_ = new QComboBox(this);
  cboClass_->setObjectName(QStringLiteral("cboClass"));
  cboClass_->setEditable(true);
  // Enter in an editable box would otherwise add the typed text to the list, which is to hold the
  // event's classes only.
  cboClass_->setInsertPolicy(QComboBox::NoInsert);
  Placed(cboClass_, 4740, 30, 2580, kRowHeight - 60);
  for (QLineEdit* box : {txtStartNumber_, txtStartTime_, cboClass_->lineEdit()}) {
    SelectTextOnFocus(box);
    box->installEventFilter(this);
  }
  cboClass_->installEventFilter(this);
  for (QWidget* input : std::initializer_list<QWidget*>{chkEntry_, txtStartNumber_, txtStartTime_,
                                                        cboClass_})
    input->hide();
  // clicked comes from the user and not from setChecked, so setEntried and setEditing call
  // EnableInputs themselves.
  connect(chkEntry_, &QCheckBox::clicked, this, [this] {
    Common::RunEventHandler(kSingleEventRoutine, [this] {
      if (!suppress_) EnableInputs(chkEntry_->isChecked());
    });
  });
  connect(cboClass_, &QComboBox::activated, this,
          [this] { Common::RunEventHandler(kSingleEventRoutine, [this] { CheckClass(); }); });
  setBackColor(kRowBackColor);
  resize(Common::frmTwips::ToPixels(kRowWidth), Common::frmTwips::ToPixels(kRowHeight));
}

// Takes over the values of one event and leaves edit mode. For an event not entered the labels
// stay blank, whatever values were passed. A null event gives an empty name and an empty class
// list.
void ctlMultiDaySingleEvent::DataSet(
    std::shared_ptr<OrvikClient2::clsMultiDayEventData> aEventData, bool aEntried,
    int32_t aStartNumber, double aStartTime, const QString& aClassName, const QString& aCourseName,
    std::shared_ptr<OrvikClient2::clsMultiDayEntryEvCtegry> aCategory) {
  event_ = std::move(aEventData);
  entried_ = aEntried;
  startNumber_ = aStartNumber;
  startTime_ = aStartTime;
  className_ = aClassName;
  storedCourseName_ = aCourseName;
  storedCategory_ = std::move(aCategory);
  suppress_ = true;
  cboClass_->clear();
  cboClass_->addItems(ClassNames());
  // Adding items to an empty box selects the first one; blanking the text keeps that class from
  // looking like the entry's.
  cboClass_->setEditText(QString());
  suppress_ = false;
  const QString name = event_ ? event_->MultiDayDisplayName() : QString();
  chkEntry_->setText(name);
  lblEventId_->setText(name);
  // Set directly, so that the next setEditing(true) is not taken for a repeat and copies the new
  // values.
  editing_ = false;
  if (entried_) {
    lblStartNumber_->setText(startNumber_ > 0 ? QString::number(startNumber_) : QString());
    lblClass_->setText(className_);
    lblStartTime_->setText(StartTimeText(startTime_));
  } else {
    lblStartNumber_->clear();
    lblClass_->clear();
    lblStartTime_->clear();
  }
  for (QWidget* input : std::initializer_list<QWidget*>{chkEntry_, txtStartNumber_, txtStartTime_,
                                                        cboClass_})
    input->hide();
}

// The normal colour is read from the application's palette at each call, so passing false also
// undoes an earlier grey.
void ctlMultiDaySingleEvent::setNotFutureEvent(bool value) {
  const QColor color = value ? kNotFutureColor : QApplication::palette().color(QPalette::ButtonText);
  for (QLabel* label : {lblEventId_, lblStartNumber_, lblStartTime_}) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
  }
}

// A repeated value returns at once, so a second setEditing(true) does not overwrite what was
// typed. Switching off only hides the inputs; switching on again starts from the stored values and
// drops the earlier edits.
void ctlMultiDaySingleEvent::setEditing(bool value) {
  if (value == editing_) return;
  editing_ = value;
  if (value) {
    suppress_ = true;
    if (entried_) {
      chkEntry_->setChecked(true);
      txtStartNumber_->setText(startNumber_ > 0 ? QString::number(startNumber_) : QString());
      cboClass_->setEditText(className_);
      txtStartTime_->setText(StartTimeText(startTime_));
      // Course and category have no input in this row; the edit starts with copies of the stored
      // ones, or with none for an event not entered.
      courseName_ = storedCourseName_;
      category_ = storedCategory_;
      EnableInputs(true);
    } else {
      chkEntry_->setChecked(false);
      txtStartNumber_->clear();
      txtStartTime_->clear();
      cboClass_->setEditText(QString());
      courseName_.clear();
      category_.reset();
      EnableInputs(false);
    }
    suppress_ = false;
  }
  for (QWidget* input : std::initializer_list<QWidget*>{chkEntry_, txtStartNumber_, txtStartTime_,
                                                        cboClass_})
    input->setVisible(value);
}

// Reads the check box and not entried_, so it reflects the stored state only after
// setEditing(true) has copied it.
bool ctlMultiDaySingleEvent::Entried() const {
  return chkEntry_->isChecked();
}

void ctlMultiDaySingleEvent::setEntried(bool value) {
  suppress_ = true;
  chkEntry_->setChecked(value);
  EnableInputs(value);
  suppress_ = false;
}

// Text that is no number, or a number that does not fit, gives 0, the same as no start number.
// Halves round to the even neighbour: 12.5 gives 12 and 13.5 gives 14.
int32_t ctlMultiDaySingleEvent::StartNumber() const {
  const std::optional<double> number = Platform::NumberText::ToNumber(txtStartNumber_->text());
  if (!number) return 0;
  return Platform::Rounding::ToLongHalfEven(*number).value_or(0);
}

// Zero and below blank the box, which StartNumber reads back as 0.
void ctlMultiDaySingleEvent::setStartNumber(int32_t value) {
  suppress_ = true;
  txtStartNumber_->setText(value <= 0 ? QString() : QString::number(value));
  suppress_ = false;
}

QString ctlMultiDaySingleEvent::ClassName() const {
  return cboClass_->currentText();
}

void ctlMultiDaySingleEvent::setClassName(const QString& value) {
  suppress_ = true;
  cboClass_->setEditText(value);
  suppress_ = false;
}

// Formats the text the same way as NormaliseStartTime, so the result does not depend on whether
// the box has lost the focus yet. Empty text and text that is no time both give kNoTime.
double ctlMultiDaySingleEvent::StartTime() const {
  if (txtStartTime_->text().isEmpty()) return kNoTime;
  const QString text =
      Common::CbasGeneral::FormatTimeText(txtStartTime_->text(), false, kTimePatternH);
  if (!Common::CbasGeneral::IsTimeText(text)) return kNoTime;
  return Common::CbasGeneral::TextToTime(text, false, false, kNoTime);
}

void ctlMultiDaySingleEvent::setStartTime(double value) {
  suppress_ = true;
  txtStartTime_->setText(StartTimeText(value));
  suppress_ = false;
}

// The check box fills its own background, so it needs the colour as well as the row.
void ctlMultiDaySingleEvent::setBackColor(const QColor& value) {
  if (value == backColor_) return;
  backColor_ = value;
  for (QWidget* widget : std::initializer_list<QWidget*>{this, chkEntry_}) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, value);
    widget->setPalette(palette);
  }
}

// The check box is left out, as it is what switches the other inputs on again.
void ctlMultiDaySingleEvent::EnableInputs(bool enabled) {
  for (QWidget* input : std::initializer_list<QWidget*>{txtStartNumber_, txtStartTime_, cboClass_})
    input->setEnabled(enabled);
}

// Serves both the drop-down list and the check of a typed name, so the two agree. Null classes are
// skipped, and without an event or class table the list is empty.
QStringList ctlMultiDaySingleEvent::ClassNames() const {
  QStringList names;
  if (event_ && event_->ClassTable())
    for (const auto& eventClass : *event_->ClassTable())
      if (eventClass) names.append(eventClass->ClassName());
  return names;
}

// An empty box passes, as a start number is optional. A refused text stays in the box, which gets
// the focus back; an accepted one is rewritten in plain digits, so "007" read as 7 becomes "7".
bool ctlMultiDaySingleEvent::CheckStartNumber() {
  const QString text = txtStartNumber_->text();
  if (suppress_ || text.isEmpty()) return true;
  const std::optional<int32_t> number = basMultiDayInput::StartNumberOf(text);
  if (!number) {
    Common::basCommonFunction::SafeSetFocus(txtStartNumber_);
    return false;
  }
  const QString whole = QString::number(*number);
  if (whole != text) txtStartNumber_->setText(whole);
  return true;
}

// Returns nothing and refuses nothing: Enter moves on in any case, and StartTime reports text that
// is no time as kNoTime.
void ctlMultiDaySingleEvent::NormaliseStartTime() {
  const QString text = txtStartTime_->text();
  if (suppress_ || text.isEmpty()) return;
  const QString normal = Common::CbasGeneral::FormatTimeText(text, false, kTimePatternH);
  if (normal != text) txtStartTime_->setText(normal);
}

// Empty text passes. A name without a match beeps and takes the focus back; a match replaces the
// typed text with the name as MatchClassName returns it.
bool ctlMultiDaySingleEvent::CheckClass() {
  const QString typed = cboClass_->currentText();
  if (suppress_ || typed.isEmpty()) return true;
  const std::optional<QString> found = basMultiDayInput::MatchClassName(typed, ClassNames());
  if (!found) {
    Common::CbasWinAPI::Beep(Platform::SoundPlayer::kDefaultBeep);
    Common::basCommonFunction::SafeSetFocus(cboClass_);
    return false;
  }
  if (*found != typed) setClassName(*found);
  return true;
}

// Enter runs the input's check and, when it passes, moves on from the start
// number to the start time and from there to the class; leaving an input
// runs its check too.
bool ctlMultiDaySingleEvent::eventFilter(QObject* watched, QEvent* event) {
  // The class input is two widgets, the combo box and its line edit, and a key press may arrive at
  // either.
  const bool classBox = watched == cboClass_ || watched == cboClass_->lineEdit();
  if (watched != txtStartNumber_ && watched != txtStartTime_ && !classBox)
    return QWidget::eventFilter(watched, event);
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return QWidget::eventFilter(watched, event);
    Common::RunEventHandler(kSingleEventRoutine, [&] {
      if (watched == txtStartNumber_) {
        if (CheckStartNumber()) Common::basCommonFunction::SafeSetFocus(txtStartTime_);
      } else if (watched == txtStartTime_) {
        NormaliseStartTime();
        Common::basCommonFunction::SafeSetFocus(cboClass_);
      } else {
        CheckClass();
      }
    });
    // Enter is used up even when the check fails, so it does not go on to a parent dialog and
    // press its default button.
    return true;
  }
  // The line edit is left out so that leaving the class input checks it once, through the combo
  // box.
  if (event->type() == QEvent::FocusOut && watched != cboClass_->lineEdit()) {
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    // Opening a popup, such as the class list or a context menu, or switching to another window is
    // not leaving the input. A check then could beep at a half-typed name and pull the focus back.
    if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
      Common::RunEventHandler(kSingleEventRoutine, [&] {
        if (watched == txtStartNumber_) CheckStartNumber();
        else if (watched == txtStartTime_) NormaliseStartTime();
        else CheckClass();
      });
  }
  return QWidget::eventFilter(watched, event);
}

// Holds the row at its fixed size, whatever size a parent gives it. The resize here can raise this
// event again; that inner call finds the size right and suppress_ set, and stops.
void ctlMultiDaySingleEvent::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const QSize fixed(Common::frmTwips::ToPixels(kRowWidth), Common::frmTwips::ToPixels(kRowHeight));
  if (size() != fixed && !suppress_) {
    suppress_ = true;
    resize(fixed);
    suppress_ = false;
  }
}

ORVIK_REGISTER_CONTROL(ctlMultiDaySingleEvent)

}  // namespace OrvikClientCtrl2
