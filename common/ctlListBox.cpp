#include "common/ctlListBox.h"

#include <QHeaderView>
#include <QPalette>
#include <QScrollBar>
#include <QTableWidget>

#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/frmTwips.h"

namespace Common {

namespace {

// Selected rows: white text on blue (red 0, green 127, blue 255).
const QColor kSelectedText(255, 255, 255);
const QColor kSelectedBack(0, 127, 255);

// The grid keeps this margin free at the right and bottom of the control.
constexpr int kMargin = frmTwips::ToPixels(15);

Qt::Alignment AlignmentOf(int alignment) {
  static const Qt::Alignment kHorizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
  static const Qt::Alignment kVertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
  if (alignment < 0 || alignment > 8) return Qt::AlignLeft | Qt::AlignVCenter;
  return kHorizontal[alignment / 3] | kVertical[alignment % 3];
}

}  // namespace

ctlListBox::ctlListBox(QWidget* parent) : QWidget(parent), grdMain_(new QTableWidget(this)) {
  grdMain_->setObjectName(QStringLiteral("grdMain"));
  grdMain_->horizontalHeader()->hide();
  grdMain_->verticalHeader()->hide();
  grdMain_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grdMain_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grdMain_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  // An item stays on its one line, whole: the column spans the grid and grows
  // past it to the widest item, which the grid then scrolls to.
  grdMain_->setWordWrap(false);
  // Scrolling follows the list's own rule below, not the view's.
  grdMain_->setAutoScroll(false);
  connect(grdMain_, &QTableWidget::cellClicked, this, &ctlListBox::OnCellClicked);
  Clear();
  ContentWidth::FillWithLastColumn(grdMain_);
}

void ctlListBox::Clear() {
  items_.clear();
  listIndex_ = -1;
  grdMain_->setColumnCount(1);
  grdMain_->setRowCount(0);
  grdMain_->setShowGrid(false);
  // The highlight stays visible while another control has the focus.
  QPalette palette = grdMain_->palette();
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::Highlight, kSelectedBack);
    palette.setColor(group, QPalette::HighlightedText, kSelectedText);
  }
  grdMain_->setPalette(palette);
  SetHighlight(false);
  grdMain_->hide();
}

void ctlListBox::setListAlign(int alignment) {
  alignment_ = AlignmentOf(alignment);
  for (int row = 0; row < grdMain_->rowCount(); ++row)
    if (QTableWidgetItem* item = grdMain_->item(row, 0)) item->setTextAlignment(alignment_);
}

void ctlListBox::AddItem(const QString& aListItem, int aItemData) {
  items_.append({aListItem, aItemData});
}

void ctlListBox::setListCount(int count) {
  items_.resize(qMax(0, count));
  listIndex_ = qMin(listIndex_, ListCount() - 1);
}

void ctlListBox::SetItem(int aListIndex, const QString& aListItem, int aItemData) {
  if (aListIndex < 0 || aListIndex >= ListCount()) return;
  items_[aListIndex] = {aListItem, aItemData};
}

void ctlListBox::RefreshView() {
  grdMain_->setRowCount(ListCount());
  for (int row = 0; row < ListCount(); ++row) {
    auto* cell = new QTableWidgetItem(items_[row].text);
    cell->setData(Qt::UserRole, items_[row].data);
    cell->setTextAlignment(alignment_);
    grdMain_->setItem(row, 0, cell);
  }
  if (listIndex_ >= 0) {
    SetHighlight(true);
    grdMain_->setCurrentCell(listIndex_, 0);
  } else {
    SetHighlight(false);
  }
  grdMain_->show();
}

void ctlListBox::setListIndex(int aNewValue) {
  if (aNewValue < 0) {
    listIndex_ = -1;
    SetHighlight(false);
    return;
  }
  listIndex_ = qMin(aNewValue, ListCount() - 1);
  SetHighlight(true);
  grdMain_->setCurrentCell(listIndex_, 0);
  ScrollToCurrentRow();
}

// A row below the visible ones becomes visible with its bottom edge inside
// the grid, showing as many rows above it as fit.
void ctlListBox::ScrollToCurrentRow() {
  const int current = grdMain_->currentRow();
  if (current < 0) return;
  const int height = grdMain_->viewport()->height();
  const int top = grdMain_->rowViewportPosition(current);
  if (top <= height) return;
  const int bottom = top + grdMain_->rowHeight(current);
  for (int row = 0; row <= current; ++row) {
    if (bottom - grdMain_->rowViewportPosition(row) <= height) {
      grdMain_->verticalScrollBar()->setValue(row);
      return;
    }
  }
}

void ctlListBox::SetHighlight(bool shown) {
  if (shown) {
    grdMain_->setSelectionMode(QAbstractItemView::SingleSelection);
  } else {
    grdMain_->clearSelection();
    grdMain_->setSelectionMode(QAbstractItemView::NoSelection);
  }
}

QColor ctlListBox::BackColor() const {
  return grdMain_->palette().color(QPalette::Base);
}

void ctlListBox::setBackColor(const QColor& color) {
  QPalette gridPalette = grdMain_->palette();
  gridPalette.setColor(QPalette::Base, color);
  gridPalette.setColor(QPalette::Window, color);
  grdMain_->setPalette(gridPalette);
  QPalette ownPalette = palette();
  ownPalette.setColor(QPalette::Window, color);
  setPalette(ownPalette);
  setAutoFillBackground(true);
}

QFont ctlListBox::Font() const {
  return grdMain_->font();
}

bool ctlListBox::Enabled() const {
  return grdMain_->isEnabled();
}

void ctlListBox::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  grdMain_->setGeometry(0, 0, qMax(0, width() - kMargin), qMax(0, height() - kMargin));
}

void ctlListBox::OnCellClicked() {
  setListIndex(grdMain_->currentRow());
  // What the host does with the click must not reach the event loop.
  RunEventHandler(QStringLiteral("ctlListBox.Click"), [this] { emit Click(); });
}

}  // namespace Common
