/*
 * Shows a list of rows with check boxes and turns the checked rows into a list of identities and
 * back. DataSet gives the data source, setSelectionTable fills the rows from its main data and
 * checks them, and SelectionTable reads the checks. Changes by the user or by code arrive through
 * itemChanged and go out as Click. The flag busy_ marks bulk checking and the widget's own
 * resizing, so that neither is handled as an ordinary change.
 */
#include "controls/shell/SelectionCheckList.h"

#include <QListWidget>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <algorithm>

#include "client/data/clsDataSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"

namespace OrvikClientCtrl2 {

SelectionCheckList::SelectionCheckList(const QString& listName, AllRowsClick allRowsClick,
                                       QWidget* parent)
    : QWidget(parent), list_(new QListWidget(this)), allRowsClick_(allRowsClick) {
  list_->setObjectName(listName);
  Common::basCommonFunction::ApplyControlFont(list_, 1, false, false);
  connect(list_, &QListWidget::itemChanged, this,
          [this, routine = listName + QStringLiteral("_Click")] {
            Common::RunEventHandler(routine, [this] {
              // During SelectAll and ClearAll only the PerChangedRow mode lets the single changes
              // through; the Once mode gets one Click from CheckEveryRow instead.
              if (!busy_ || allRowsClick_ == AllRowsClick::PerChangedRow) emit Click();
            });
          });
}

bool SelectionCheckList::Enabled() const {
  return list_->isEnabled();
}

void SelectionCheckList::setEnabled(bool enabled) {
  list_->setEnabled(enabled);
}

void SelectionCheckList::DataSet(OrvikClient2::clsDataSystem* DataSystemObject) {
  dataSystem_ = DataSystemObject;
}

void SelectionCheckList::setSelectionTable(const OrvikClient2::StyleSelection& selection) {
  const OrvikClient2::clsMainData* mainData = MainData();
  // Without main data the rows and their checks stay as they were.
  if (mainData == nullptr) return;
  list_->clear();
  for (const QString& text : LoadRows(*mainData)) {
    auto* row = new QListWidgetItem(text);
    row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
    // Set before the row joins the list, so it raises no itemChanged; the check box appears only
    // once a state is set.
    row->setCheckState(Qt::Unchecked);
    list_->addItem(row);
  }
  // A null selection stands for every row, an empty one for no row. Checking rows here does not
  // set busy_, so it emits Click for them.
  if (!selection) {
    for (int row = 0; row < list_->count(); ++row) list_->item(row)->setCheckState(Qt::Checked);
  } else {
    for (const QString& identity : *selection) {
      const int row = RowOfIdentity(*mainData, identity);
      // An identity whose row is not in the list is skipped.
      if (row >= 0 && row < list_->count()) list_->item(row)->setCheckState(Qt::Checked);
    }
  }
  list_->setCurrentRow(-1);
}

void SelectionCheckList::SelectAll() {
  CheckEveryRow(Qt::Checked);
}

void SelectionCheckList::ClearAll() {
  CheckEveryRow(Qt::Unchecked);
}

void SelectionCheckList::CheckEveryRow(Qt::CheckState state) {
  busy_ = true;
  for (int row = 0; row < list_->count(); ++row) list_->item(row)->setCheckState(state);
  // Cleared before Click, so changes that a handler makes in reply are reported normally.
  busy_ = false;
  if (allRowsClick_ == AllRowsClick::Once) emit Click();
}

// The result is never null: with all three of three rows checked it lists their identities, not
// the null that means every row.
OrvikClient2::StyleSelection SelectionCheckList::SelectionTable() const {
  auto selection = std::make_shared<QStringList>();
  for (int row = 0; row < list_->count(); ++row) {
    if (list_->item(row)->checkState() != Qt::Checked) continue;
    const QString identity = IdentityOfRow(row);
    if (!identity.isEmpty()) selection->append(identity);
  }
  return selection;
}

const OrvikClient2::clsDataSystem* SelectionCheckList::DataSystem() const {
  return dataSystem_;
}

const OrvikClient2::clsMainData* SelectionCheckList::MainData() const {
  return dataSystem_ != nullptr ? dataSystem_->MainDataObject() : nullptr;
}

QString SelectionCheckList::RowText(int row) const {
  const QListWidgetItem* item = list_->item(row);
  return item != nullptr ? item->text() : QString();
}

int SelectionCheckList::RowWithText(const QString& text) const {
  for (int row = 0; row < list_->count(); ++row)
    if (list_->item(row)->text() == text) return row;
  return -1;
}

// Asks the style for a sample row with text and check box in the list's font, so the height is
// known even while the list is empty.
int SelectionCheckList::RowHeight() const {
  QStyleOptionViewItem option;
  option.initFrom(list_);
  option.font = list_->font();
  option.features = QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasCheckIndicator;
  option.text = QStringLiteral("Xg");
  return list_->style()
      ->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), list_)
      .height();
}

int SelectionCheckList::OneRowHeight() const {
  return 2 * list_->frameWidth() + std::max(1, RowHeight());
}

void SelectionCheckList::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The resize below brings this event again; without this return the widget would go on fitting
  // itself within its own resize.
  if (busy_) return;
  list_->setGeometry(rect());
  const int frame = 2 * list_->frameWidth();
  const int rowHeight = std::max(1, RowHeight());
  // Rounds down to whole rows but keeps at least one. With a frame of 2 in total and rows of 17, a
  // height of 100 holds 5 rows and becomes 87, while a height of 10 grows to 19.
  const int rows = std::max(1, (height() - frame) / rowHeight);
  busy_ = true;
  resize(width(), frame + rows * rowHeight);
  list_->setGeometry(rect());
  busy_ = false;
}

}  // namespace OrvikClientCtrl2
