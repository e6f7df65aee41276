/*
 * Edits the per-event values of one multi-day entry in a paged column of row widgets. DataSet
 * rebuilds the rows, finds the first event after today's, and fills the rows from the stored entry
 * or, where there are earlier edits, from the edit record. The check box turns input on and off
 * through OnEditBox, and the page buttons go through StepPage to RefreshPage, which decides what
 * is visible. The flag loading_ keeps the widget's own changes from being handled as the user's.
 * Row values stay in the row widgets, and the accessors read them from there.
 */
#include "controls/multiscore/ctlMultiDayEntryEdit.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <algorithm>

#include "client/base/basObjectId.h"
#include "client/multiday/clsMultiDayEntryData.h"
#include "client/multiday/clsMultiDayEntryEvCtegry.h"
#include "client/multiday/clsMultiDayEventData.h"
#include "common/CbasGeneralTime.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/multiscore/ctlMultiDaySingleEvent.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/clsRunnerMultiDayEdit.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;

const QString kEntryEditRoutine = QStringLiteral("ctlMultiDayEntryEdit");
constexpr int kEntryEditWidth = 7695;
constexpr int kEntryEditHeight = 4695;

// The label belongs to the parent widget, which deletes it, so callers may ignore the returned
// pointer.
QLabel* ColumnCaption(QWidget* parent, const char* name, const char* key, int left, int width) {
  auto* label = new QLabel(GetResourceText(QLatin1String(key)), parent);
  label->setObjectName(QLatin1String(name));
  PlaceFitted(label, left, 540, width, 255);
  return label;
}

// A small arrow pointing left or right, for the page buttons.
QPixmap ArrowPicture(bool right) {
  const int side = Common::frmTwips::ToPixels(315);
  QPixmap picture(side, side);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(64, 64, 64));
  // The arrow keeps a quarter of the side free all round: with 20 pixels its corners lie at 5 and
  // 15 and its tip at half height, 10.
  const int margin = side / 4;
  QPolygon arrow;
  if (right)
    arrow << QPoint(margin, margin) << QPoint(side - margin, side / 2)
          << QPoint(margin, side - margin);
  else
    arrow << QPoint(side - margin, margin) << QPoint(margin, side / 2)
          << QPoint(side - margin, side - margin);
  painter.drawPolygon(arrow);
  return picture;
}

ctlFloatButton* PageButton(QWidget* parent, const char* name, bool right, int left) {
  auto* button = new ctlFloatButton(parent);
  button->setObjectName(QLatin1String(name));
  button->setCaption1(QString());
  button->setCaption2(QString());
  button->setPicture(ArrowPicture(right));
  Placed(button, left, 4260, 315, 315);
  return button;
}

}  // namespace

ctlMultiDayEntryEdit::ctlMultiDayEntryEdit(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("pnlEntry"));
  chkEdit_ = new QCheckBox(GetResourceText("RES_LABEL_EDIT_MULTI_DAY_ENTRY_DATA"), this);
  chkEdit_->setObjectName(QStringLiteral("chkEdit"));
  PlaceFitted(chkEdit_, 120, 60, 6000, 300);
  ColumnCaption(this, "lblStartNumberCaption", "RES_LABEL_START_NUMBER", 1920, 1400);
  ColumnCaption(this, "lblStartTimeCaption", "RES_WINDOW_START_TIME", 3420, 1400);
  ColumnCaption(this, "lblClassCaption", "RES_LABEL_MULTI_DAY_SPECIFIED_CLASS", 4920, 2700);
  cmdLeft_ = PageButton(this, "cmdLeft", false, 180);
  cmdRight_ = PageButton(this, "cmdRight", true, 1680);
  lblPage_ = new QLabel(this);
  lblPage_->setObjectName(QStringLiteral("lblPage"));
  lblPage_->setAlignment(Qt::AlignCenter);
  Placed(lblPage_, 540, 4350, 1080, 255);
  // The clicked signal comes from the user's action and not from setChecked, so DataSet can set
  // the box without starting OnEditBox.
  connect(chkEdit_, &QCheckBox::clicked, this,
          [this] { Common::RunEventHandler(kEntryEditRoutine, [this] { OnEditBox(); }); });
  connect(cmdLeft_, &ctlFloatButton::Click, this,
          [this] { Common::RunEventHandler(kEntryEditRoutine, [this] { StepPage(-1); }); });
  connect(cmdRight_, &ctlFloatButton::Click, this,
          [this] { Common::RunEventHandler(kEntryEditRoutine, [this] { StepPage(1); }); });
  resize(Common::frmTwips::ToPixels(kEntryEditWidth), Common::frmTwips::ToPixels(kEntryEditHeight));
  // The page controls stay hidden until RefreshPage knows how many rows there are.
  cmdLeft_->hide();
  cmdRight_->hide();
  lblPage_->hide();
}

// Can be called again for another entry: the old rows, the page and the edit state are all
// replaced. The entry table may be null, and then no stored entry is found.
void ctlMultiDayEntryEdit::DataSet(const OrvikClient2::MultiDayEntryTable* aEntryTable,
                                   const QString& aEntryId,
                                   const OrvikClient2::MultiDayEventTable& aSingleEventDataList,
                                   std::shared_ptr<clsRunnerMultiDayEdit> aEditInfo,
                                   const QString& aThisEventId) {
  entryTable_ = aEntryTable;
  entryId_ = aEntryId;
  events_ = aSingleEventDataList;
  thisEventId_ = aThisEventId;
  editing_ = false;
  page_ = 1;
  entry_.reset();
  // The entry is looked up by object id: the prefix plus the given entry id or, when that is
  // empty, the id held in the edit record. With neither, the key stays empty and the entry counts
  // as new.
  QString key;
  if (!aEntryId.isEmpty()) key = OrvikClient2::basObjectId::kMultiEntryPrefix + aEntryId;
  else if (aEditInfo) key = aEditInfo->RunnerObjectId();
  if (!key.isEmpty() && entryTable_ != nullptr)
    if (const auto* found = entryTable_->Find(key)) entry_ = *found;

  while (!rows_.empty()) {
    // The rows are child widgets; deleting one also takes it off its parent, so Qt will not delete
    // it a second time.
    delete rows_.back();
    rows_.pop_back();
  }
  const int count = events_.Count();
  // Starts past the last row, so a series without today's event has no editable row. With five
  // events and today's the second, the loop sets 3 and rows 3 to 5 take input.
  firstFutureRow_ = count + 1;
  for (int index = 1; index <= count; ++index)
    if (events_.Item(index)->MultiDayEventId() == thisEventId_) {
      firstFutureRow_ = index + 1;
      break;
    }
  for (int index = 1; index <= count; ++index) {
    const auto& event = events_.Item(index);
    auto* row = new ctlMultiDaySingleEvent(this);
    row->setObjectName(QStringLiteral("ctlSingleEvent%1").arg(index));
    const QString eventId = event->MultiDayEventId();
    if (entry_)
      row->DataSet(event, entry_->EventEntry(eventId), entry_->EventStartNumber(eventId),
                   entry_->EventStartTime(eventId), entry_->EventClassName(eventId),
                   entry_->EventCourseName(eventId), entry_->EventCategory(eventId));
    else
      row->DataSet(event, false, -1, Common::CbasGeneral::kNoTime, QString(), QString(), nullptr);
    row->hide();
    // Rows of different pages share the same seven places: row 3 lies at 840 + 2 * 405 = 1650, and
    // row 8 is back at 840. RefreshPage shows one page of them at a time.
    Placed(row, 240, 840 + 405 * ((index - 1) % kRowsPerPage), 7365, 390);
    row->setNotFutureEvent(!IsFutureRow(index));
    rows_.push_back(row);
  }

  // Until it is cleared below, OnEditBox and the size correction in resizeEvent do nothing.
  loading_ = true;
  if (!entry_) {
    // A new entry has no stored values to fall back on, so editing is on and cannot be switched
    // off. The box itself shows just when an entry id was given but not found.
    chkEdit_->setChecked(true);
    chkEdit_->setEnabled(false);
    chkEdit_->setVisible(!aEntryId.isEmpty());
    for (int index = 1; index <= count; ++index)
      if (IsFutureRow(index)) Row(index)->setEditing(true);
    editing_ = true;
  } else {
    if (!aEditInfo || !aEditInfo->EditEventEntry()) {
      chkEdit_->setChecked(false);
    } else {
      // The record already holds per-event edits, so they are put back over the stored values;
      // rows up to today's event keep what the entry says.
      for (int index = 1; index <= count; ++index) {
        if (!IsFutureRow(index)) continue;
        ctlMultiDaySingleEvent* row = Row(index);
        const QString eventId = events_.Item(index)->MultiDayEventId();
        row->setEditing(true);
        row->setEntried(aEditInfo->EventEntry(eventId));
        row->setStartNumber(aEditInfo->EventStartNumber(eventId));
        row->setStartTime(aEditInfo->EventStartTime(eventId));
        row->setClassName(aEditInfo->EventClassName(eventId));
        row->setCourseName(aEditInfo->EventCourseName(eventId));
        row->setCategory(aEditInfo->EventCategory(eventId));
      }
      chkEdit_->setChecked(true);
      editing_ = true;
    }
    chkEdit_->setEnabled(true);
    chkEdit_->setVisible(true);
  }
  loading_ = false;
  page_ = 1;
  // Comes last, since it works from the finished row list and the reset page number.
  RefreshPage();
}

bool ctlMultiDayEntryEdit::IsFutureRow(int aIndex) const {
  return aIndex >= firstFutureRow_;
}

int ctlMultiDayEntryEdit::PageCount() const {
  // Rounds up: 7 rows give 13 / 7 = 1 page, 8 rows give 2, and no rows give 0.
  return (RowCount() + kRowsPerPage - 1) / kRowsPerPage;
}

// With 10 rows, page 2 covers rows 8 to 10: the last index is capped at the row count, and the
// right button hides because 10 is not above 14.
void ctlMultiDayEntryEdit::RefreshPage() {
  const int count = RowCount();
  const int first = (page_ - 1) * kRowsPerPage + 1;
  const int last = std::min(page_ * kRowsPerPage, count);
  for (int index = 1; index <= count; ++index) Row(index)->setVisible(index >= first && index <= last);
  cmdLeft_->setVisible(page_ != 1);
  cmdRight_->setVisible(count > page_ * kRowsPerPage);
  lblPage_->setText(QStringLiteral("%1 / %2").arg(page_).arg(PageCount()));
  lblPage_->setVisible(PageCount() >= 2);
}

void ctlMultiDayEntryEdit::StepPage(int step) {
  // The upper bound is at least 1 because std::clamp requires it not to lie below the lower one,
  // and PageCount is 0 without rows.
  page_ = std::clamp(page_ + step, 1, std::max(1, PageCount()));
  RefreshPage();
}

void ctlMultiDayEntryEdit::OnEditBox() {
  // The comparison with editing_ makes a repeated call for the same state harmless.
  if (loading_ || chkEdit_->isChecked() == editing_) return;
  editing_ = chkEdit_->isChecked();
  // Switching off reaches every row, switching on just the future ones.
  for (int index = 1; index <= RowCount(); ++index)
    if (!editing_ || IsFutureRow(index)) Row(index)->setEditing(editing_);
}

// Like the accessors below, this goes through Row, which does no range check: the index must lie
// between 1 and RowCount().
bool ctlMultiDayEntryEdit::EventEditing(int aIndex) const {
  return Row(aIndex)->Editing();
}
bool ctlMultiDayEntryEdit::EventEntry(int aIndex) const {
  return Row(aIndex)->Entried();
}
int32_t ctlMultiDayEntryEdit::EventStartNumber(int aIndex) const {
  return Row(aIndex)->StartNumber();
}
QString ctlMultiDayEntryEdit::EventClassName(int aIndex) const {
  return Row(aIndex)->ClassName();
}
QString ctlMultiDayEntryEdit::EventCourseName(int aIndex) const {
  return Row(aIndex)->CourseName();
}
std::shared_ptr<OrvikClient2::clsMultiDayEntryEvCtegry> ctlMultiDayEntryEdit::EventCategory(
    int aIndex) const {
  return Row(aIndex)->Category();
}
double ctlMultiDayEntryEdit::EventStartTime(int aIndex) const {
  return Row(aIndex)->StartTime();
}

void ctlMultiDayEntryEdit::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const QSize fixed(Common::frmTwips::ToPixels(kEntryEditWidth),
                    Common::frmTwips::ToPixels(kEntryEditHeight));
  // The control returns to its fixed size. The inner resize can enter this handler again, and the
  // flag stops that second pass from correcting once more.
  if (size() != fixed && !loading_) {
    loading_ = true;
    resize(fixed);
    loading_ = false;
  }
}

ORVIK_REGISTER_CONTROL(ctlMultiDayEntryEdit)

}  // namespace OrvikClientCtrl2
