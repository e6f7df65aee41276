/*
 * Carries the library's grid calls over to a QTableWidget, with rows and columns numbered alike on
 * both sides. Size calls come first, since texts outside the table are dropped and cell formats
 * are clipped to it. SelectCell only remembers a rectangle, and the cell colour and alignment
 * calls that follow act on it. Column widths and alignments are kept beside the table: the widths
 * wait for setVisible, the alignments for cells that do not exist yet.
 */
#include "tools/lapsite/LapTableGrid.h"

#include <QHeaderView>
#include <QTableWidget>
#include <array>

#include "common/ContentWidth.h"

namespace LapSiteTool {

namespace {

using Telvane2::TvAlignTypeConst;

// Title cells a shade darker than their data cells; the three best legs in
// gold, silver and bronze tints. Windows RGB values, red in the lowest byte.
constexpr std::array<qint32, Telvane2::TV_COLOR_RANK3 + 1> kColors = {
    0xFFFFFF, 0xE0E0E0,             // names
    0xFFFFFF, 0xE0E0E0,             // results
    0xF4FFF4, 0xD8F0D8,             // laps
    0xFFF8F0, 0xF0E0D0,             // splits
    0xF0FCFF, 0xD0F0F8,             // relative laps
    0xF4F4FF, 0xD8D8F8,             // misses
    0xFFF4FC, 0xF0D8E8,             // cruise speed and miss rate
    0xE8E8FF, 0xC8C8F0,             // total miss
    0xE0F8FF, 0xC0E8F8,             // total relative
    0xFFFFF0, 0xE8E8D0,             // without misses
    0x80E8FF, 0xD8D8D8, 0x90B8E0};  // ranks 1 to 3

// The lowest byte is red: 0x80E8FF gives red 0xFF, green 0xE8 and blue 0x80, the gold of rank 1.
QColor FromRgb(qint32 color) {
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

Qt::Alignment ToQt(TvAlignTypeConst alignment) {
  switch (alignment) {
    case Telvane2::TV_ALIGN_RIGHT:
      return Qt::AlignRight | Qt::AlignVCenter;
    case Telvane2::TV_ALIGN_LEFT:
      return Qt::AlignLeft | Qt::AlignVCenter;
    default:
      return Qt::AlignCenter;
  }
}

}  // namespace

LapTableGrid::LapTableGrid(QTableWidget& table) : table_(table) {
  // The cells line ranks and times up with spaces, which needs even-width
  // characters, Japanese ones included.
  table_.setFont(QFont(QStringLiteral("IPAGothic"), 9));
  // Row 0 and column 0 are the grid's own titles.
  table_.horizontalHeader()->hide();
  table_.verticalHeader()->hide();
  table_.setEditTriggers(QAbstractItemView::NoEditTriggers);
}

// A kind outside the table of colours gives 0, which the colour setters take as no colour of their
// own.
qint32 LapTableGrid::Color(int colorType) const {
  return colorType >= 0 && colorType < static_cast<int>(kColors.size()) ? kColors[colorType] : 0;
}

// Items are made on first use and then belong to the table. A new one takes its column's
// remembered alignment; -1 means that none was set. Row and column must lie in the table.
QTableWidgetItem& LapTableGrid::Cell(int row, int col) {
  QTableWidgetItem* item = table_.item(row, col);
  if (!item) {
    item = new QTableWidgetItem();
    if (col < columnAlignments_.size() && columnAlignments_.at(col) >= 0)
      item->setTextAlignment(ToQt(static_cast<TvAlignTypeConst>(columnAlignments_.at(col))));
    table_.setItem(row, col, item);
  }
  return *item;
}

template <typename Apply>
void LapTableGrid::ForSelection(Apply apply) {
  // Clipping lets a selection reach past the table. The empty QRect has right and bottom at -1, so
  // without a selection neither loop runs.
  const int lastRow = std::min(selection_.bottom(), table_.rowCount() - 1);
  const int lastCol = std::min(selection_.right(), table_.columnCount() - 1);
  for (int row = std::max(selection_.top(), 0); row <= lastRow; ++row)
    for (int col = std::max(selection_.left(), 0); col <= lastCol; ++col) apply(Cell(row, col));
}

void LapTableGrid::setTextMatrix(int row, int col, const QString& text) {
  if (row < 0 || col < 0 || row >= table_.rowCount() || col >= table_.columnCount()) return;
  Cell(row, col).setText(text);
}

void LapTableGrid::Clear() {
  table_.clear();
  table_.setRowCount(0);
  table_.setColumnCount(0);
  widthsTwips_.clear();
  columnAlignments_.clear();
  // Formats set after this touch nothing until the next SelectCell.
  selection_ = QRect();
}

void LapTableGrid::setVisible(bool visible) {
  // setColWidth only stores its value, so the widths take effect here, before the table appears.
  if (visible) Common::ContentWidth::SetColumnWidths(&table_, widthsTwips_);
  table_.setVisible(visible);
}

void LapTableGrid::setCols(int count) {
  table_.setColumnCount(std::max(count, 0));
  // Columns that stay keep their values; new ones start with width 0 and no alignment.
  widthsTwips_.resize(table_.columnCount());
  columnAlignments_.resize(table_.columnCount(), -1);
}

void LapTableGrid::setRows(int count) {
  table_.setRowCount(std::max(count, 0));
}

void LapTableGrid::setColWidth(int index, int width) {
  if (index >= 0 && index < widthsTwips_.size()) widthsTwips_[index] = width;
}

void LapTableGrid::SelectCell(int row, int col, int rowSel, int colSel) {
  // QPoint takes the column first. A negative end stands for the start's own row or column, so
  // SelectCell(2, 3) selects a single cell.
  selection_ = QRect(QPoint(col, row), QPoint(colSel < 0 ? col : colSel, rowSel < 0 ? row : rowSel))
                   .normalized();
}

void LapTableGrid::setCellBackColor(qint32 color) {
  ForSelection([color](QTableWidgetItem& item) {
    // The empty brush for 0 also takes away a colour set earlier.
    item.setBackground(color ? QBrush(FromRgb(color)) : QBrush());
  });
}

void LapTableGrid::setCellAlignment(TvAlignTypeConst alignment) {
  ForSelection([alignment](QTableWidgetItem& item) { item.setTextAlignment(ToQt(alignment)); });
}

void LapTableGrid::setColAlignment(int index, TvAlignTypeConst alignment) {
  if (index < 0 || index >= columnAlignments_.size()) return;
  // Remembered for cells made later, as when rows are added; the loop below covers the present
  // rows, making their missing cells on the way.
  columnAlignments_[index] = alignment;
  for (int row = 0; row < table_.rowCount(); ++row)
    Cell(row, index).setTextAlignment(ToQt(alignment));
}

void LapTableGrid::setCellForeColor(qint32 color) {
  ForSelection([color](QTableWidgetItem& item) {
    item.setForeground(color ? QBrush(FromRgb(color)) : QBrush());
  });
}

}  // namespace LapSiteTool
