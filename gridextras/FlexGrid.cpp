/*
 * Turns a QTableWidget into a grid whose fixed row and column count as ordinary cells. Public
 * methods take grid numbers, and Item subtracts the fixed counts to find the header item or table
 * item behind a cell. Colours and alignment lie on the items under private roles, which the
 * delegate reads when it paints. The current cell is kept in row_ and col_, and SetCurrent and
 * OnTableCurrentChanged keep it in step with the table's own. Column widths apply at once, but
 * fitting them to the texts waits for a posted event.
 */
#include "gridextras/FlexGrid.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <memory>
#include <vector>

#include "common/ContentWidth.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"

namespace GridExtras {

namespace {

// Twips per pixel at 96 pixels to the inch: 1440 / 96 = 15. Conversions to pixels use integer
// division, so 1055 twips become 70 pixels and read back as 1050.
constexpr int kTwips = 15;
// A role that was not set on an item reads as an invalid QVariant, which is how a cell without an
// attribute of its own is recognised.
constexpr int kAlignRole = Qt::UserRole + 1;
constexpr int kBackRole = Qt::UserRole + 2;
constexpr int kForeRole = Qt::UserRole + 3;

QString CssColour(OleColor colour) {
  return ToQColor(colour).name();
}

// Codes 0 to 8 run top, centre, bottom within left, then middle, then right. Other codes, 9 among
// them, depend on the text: "12" goes right and "abc" left.
Qt::Alignment AlignmentOf(int code, const QString& text) {
  switch (code) {
    case 0: return Qt::AlignLeft | Qt::AlignTop;
    case 1: return Qt::AlignLeft | Qt::AlignVCenter;
    case 2: return Qt::AlignLeft | Qt::AlignBottom;
    case 3: return Qt::AlignHCenter | Qt::AlignTop;
    case 4: return Qt::AlignCenter;
    case 5: return Qt::AlignHCenter | Qt::AlignBottom;
    case 6: return Qt::AlignRight | Qt::AlignTop;
    case 7: return Qt::AlignRight | Qt::AlignVCenter;
    case 8: return Qt::AlignRight | Qt::AlignBottom;
    default:
      return (Platform::NumberText::IsNumeric(text) ? Qt::AlignRight : Qt::AlignLeft) |
             Qt::AlignVCenter;
  }
}

// Paints a cell in its own colours, or the grid's where it has none.
class FlexCellDelegate : public QStyledItemDelegate {
 public:
  explicit FlexCellDelegate(FlexGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    // The base call comes first because it fills option->text, which the alignment below needs,
    // and would otherwise overwrite the colours set here.
    QStyledItemDelegate::initStyleOption(option, index);
    const QVariant back = index.data(kBackRole);
    const QVariant fore = index.data(kForeRole);
    // The grid's colour is looked up at paint time, so changing it reaches the cells without a
    // colour of their own and no item has to be touched.
    option->backgroundBrush = ToQColor(back.isValid() ? back.toUInt() : grid_->BackColor());
    option->palette.setColor(QPalette::Text,
                             ToQColor(fore.isValid() ? fore.toUInt() : grid_->ForeColor()));
    const QVariant align = index.data(kAlignRole);
    option->displayAlignment = AlignmentOf(align.isValid() ? align.toInt() : 9, option->text);
    // Without these states the current cell is painted like its neighbours.
    option->state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
  }

 private:
  FlexGrid* grid_;
};

}  // namespace

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent) {
  // The view does not take ownership of a delegate; being a child of the grid is what gets it
  // deleted.
  setItemDelegate(new FlexCellDelegate(this));
  setSelectionMode(QAbstractItemView::NoSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setAutoScroll(false);
  // Scrolling by item makes a scroll bar's value count rows or columns instead of pixels. TopRow,
  // LeftCol and their setters rely on that.
  setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setWordWrap(false);
  // A minimum of 0 lets sections become narrower than the style's usual limit.
  horizontalHeader()->setMinimumSectionSize(0);
  verticalHeader()->setMinimumSectionSize(0);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  verticalHeader()->setHighlightSections(false);
  horizontalHeader()->setSectionsClickable(false);
  verticalHeader()->setSectionsClickable(false);
  defaultRowPixels_ = fontMetrics().height() + 4;
  verticalHeader()->setDefaultSectionSize(defaultRowPixels_);
  horizontalHeader()->setFixedHeight(defaultRowPixels_);
  horizontalHeader()->setDefaultSectionSize(64);
  setRowCount(1);
  setColumnCount(1);
  connect(this, &QTableWidget::currentCellChanged, this,
          [this](int row, int col, int, int) { OnTableCurrentChanged(row, col); });
  connect(this, &QTableWidget::cellClicked, this, [this] { emit GridClick(); });
  connect(this, &QTableWidget::cellDoubleClicked, this, [this] { emit GridDblClick(); });
  // actionTriggered comes from user actions and not from setValue, so SetTopRow and SetLeftCol do
  // not raise UserScroll.
  connect(horizontalScrollBar(), &QScrollBar::actionTriggered, this, [this] { emit UserScroll(); });
  connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] { emit UserScroll(); });
  ApplyLook();
}

void FlexGrid::OnTableCurrentChanged(int row, int col) {
  // While SetCurrent moves the table's cell, syncing_ holds back the echo. Negative numbers arrive
  // when the table has no current cell.
  if (syncing_ || row < 0 || col < 0) return;
  // The table counts without its headers: with one fixed row, table row 0 is grid row 1.
  const int newRow = row + fixedRows_;
  const int newCol = col + fixedCols_;
  if (newRow == row_ && newCol == col_) return;
  row_ = newRow;
  col_ = newCol;
  emit RowColChange();
}

void FlexGrid::CheckCell(int row, int col) const {
  if (row < 0 || col < 0 || row >= Rows() || col >= Cols())
    throw Platform::RuntimeError(Platform::ErrorCode::SubscriptOutOfRange,
                                 QStringLiteral("Subscript out of range"));
}

// Returns null for the corner where the fixed row and column cross, since the table has no item
// there, and for a missing item when create is false. With one fixed row and column, cell (3, 0)
// is vertical header item 2 and cell (3, 2) is table item (2, 1).
QTableWidgetItem* FlexGrid::Item(int row, int col, bool create) const {
  auto* self = const_cast<FlexGrid*>(this);
  if (row < fixedRows_ && col < fixedCols_) return nullptr;
  QTableWidgetItem* item = nullptr;
  if (row < fixedRows_) {
    item = horizontalHeaderItem(col - fixedCols_);
    if (!item && create) {
      // An empty item is put in because a header section without an item shows its number.
      item = new QTableWidgetItem(QString());
      self->setHorizontalHeaderItem(col - fixedCols_, item);
    }
  } else if (col < fixedCols_) {
    item = verticalHeaderItem(row - fixedRows_);
    if (!item && create) {
      item = new QTableWidgetItem(QString());
      self->setVerticalHeaderItem(row - fixedRows_, item);
    }
  } else {
    item = this->item(row - fixedRows_, col - fixedCols_);
    if (!item && create) {
      item = new QTableWidgetItem();
      self->setItem(row - fixedRows_, col - fixedCols_, item);
    }
  }
  return item;
}

void FlexGrid::SetRows(int rows) {
  // At least one row that is not fixed remains, so fixedRows_ is a valid row number, on which
  // ColWidth and SetColWidth depend.
  if (rows < fixedRows_ + 1) rows = fixedRows_ + 1;
  const int old = rowCount();
  setRowCount(rows - fixedRows_);
  // New header sections get blank items so that no section numbers appear.
  if (fixedCols_)
    for (int r = old; r < rowCount(); ++r)
      if (!verticalHeaderItem(r)) setVerticalHeaderItem(r, new QTableWidgetItem(QString()));
  // Clamped directly, so this line raises no RowColChange.
  if (row_ >= Rows()) row_ = Rows() - 1;
}

void FlexGrid::SetCols(int cols) {
  // Likewise one column beyond the fixed one remains, which RowHeight and SetRowHeight use for
  // their check.
  if (cols < fixedCols_ + 1) cols = fixedCols_ + 1;
  const int old = columnCount();
  setColumnCount(cols - fixedCols_);
  if (fixedRows_)
    for (int c = old; c < columnCount(); ++c)
      if (!horizontalHeaderItem(c)) setHorizontalHeaderItem(c, new QTableWidgetItem(QString()));
  if (col_ >= Cols()) col_ = Cols() - 1;
}

// Keeps the total number of rows and columns where possible and moves items between headers and
// table. Five grid rows with one fixed are four table rows; with none fixed they become five.
void FlexGrid::SetFixed(int fixedRows, int fixedCols) {
  fixedRows = qBound(0, fixedRows, 1);
  fixedCols = qBound(0, fixedCols, 1);
  if (fixedRows == fixedRows_ && fixedCols == fixedCols_) return;
  const int rows = Rows();
  const int cols = Cols();
  struct Saved {
    int row, col;
    std::unique_ptr<QTableWidgetItem> item;
  };
  // The items are cloned under their grid numbers because clear() deletes the originals. Both this
  // and the widths must be read before the fixed counts change, as Item and ColWidth calculate
  // with them.
  std::vector<Saved> saved;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c)
      if (QTableWidgetItem* item = Item(r, c, false))
        saved.push_back({r, c, std::unique_ptr<QTableWidgetItem>(item->clone())});
  std::vector<int> widths;
  for (int c = 0; c < cols; ++c) widths.push_back(ColWidth(c));
  clear();
  fixedRows_ = fixedRows;
  fixedCols_ = fixedCols;
  setRowCount(qMax(1, rows - fixedRows_));
  setColumnCount(qMax(1, cols - fixedCols_));
  horizontalHeader()->setVisible(fixedRows_ > 0);
  verticalHeader()->setVisible(fixedCols_ > 0);
  for (int c = 0; c < columnCount(); ++c)
    if (fixedRows_) setHorizontalHeaderItem(c, new QTableWidgetItem(QString()));
  for (int r = 0; r < rowCount(); ++r)
    if (fixedCols_) setVerticalHeaderItem(r, new QTableWidgetItem(QString()));
  for (Saved& cell : saved) {
    // The corner has no item to hold a text, so a copy that now falls there is freed with the
    // vector.
    if (cell.row < fixedRows_ && cell.col < fixedCols_) continue;
    // release() hands the copy to the table, which owns its items from then on.
    if (cell.row < fixedRows_)
      setHorizontalHeaderItem(cell.col - fixedCols_, cell.item.release());
    else if (cell.col < fixedCols_)
      setVerticalHeaderItem(cell.row - fixedRows_, cell.item.release());
    else
      setItem(cell.row - fixedRows_, cell.col - fixedCols_, cell.item.release());
  }
  for (int c = 0; c < cols; ++c) SetColWidth(c, widths[size_t(c)]);
  // The current cell is pulled into the part that is not fixed, without a signal.
  row_ = qBound(fixedRows_, row_, Rows() - 1);
  col_ = qBound(fixedCols_, col_, Cols() - 1);
}

QString FlexGrid::TextMatrix(int row, int col) const {
  CheckCell(row, col);
  const QTableWidgetItem* item = Item(row, col, false);
  return item ? item->text() : QString();
}

// Creates the item when needed. Text for the corner is dropped, as Item returns null there.
void FlexGrid::SetTextMatrix(int row, int col, const QString& text) {
  CheckCell(row, col);
  if (QTableWidgetItem* item = Item(row, col, true)) item->setText(text);
}

int FlexGrid::ColWidth(int col) const {
  CheckCell(fixedRows_, col);
  if (col < fixedCols_) return verticalHeader()->width() * kTwips;
  return columnWidth(col - fixedCols_) * kTwips;
}

void FlexGrid::SetColWidth(int col, int twips) {
  CheckCell(fixedRows_, col);
  // Less than 15 twips, or a negative width, gives 0 pixels and so hides the column.
  const int pixels = qMax(0, twips / kTwips);
  if (col < fixedCols_) {
    verticalHeader()->setFixedWidth(pixels);
    return;
  }
  const int column = col - fixedCols_;
  // A column of no width is a hidden field, which no text widens.
  setColumnHidden(column, pixels == 0);
  setColumnWidth(column, pixels);
  // Columns not yet given a width are entered with their present one, so that the list index stays
  // equal to the table column.
  for (int c = static_cast<int>(widthTwips_.size()); c < columnCount(); ++c)
    widthTwips_.append(columnWidth(c) * kTwips);
  widthTwips_[column] = pixels * kTwips;
  // One event serves a whole run of width changes: setting ten columns in a row posts it once.
  if (!fitPending_) {
    fitPending_ = true;
    // Posting delays the fit until control returns to the event loop; Qt then deletes the event.
    QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
  }
}

bool FlexGrid::event(QEvent* event) {
  // Qt sends layout requests of its own too; the flag keeps those from starting a fit. It is
  // cleared first so that a later width change can post again.
  if (event->type() == QEvent::LayoutRequest && fitPending_) {
    fitPending_ = false;
    // Columns may have been removed since the widths were noted, so surplus entries go.
    widthTwips_.resize(qMin(widthTwips_.size(), qsizetype(columnCount())));
    Common::ContentWidth::SetColumnWidths(this, widthTwips_);
  }
  return QTableWidget::event(event);
}

int FlexGrid::RowHeight(int row) const {
  CheckCell(row, fixedCols_);
  if (row < fixedRows_) return horizontalHeader()->height() * kTwips;
  return rowHeight(row - fixedRows_) * kTwips;
}

void FlexGrid::SetRowHeight(int row, int twips) {
  CheckCell(row, fixedCols_);
  // Negative heights mean the default; 0 to 14 twips give a height of 0 pixels.
  const int pixels = twips < 0 ? defaultRowPixels_ : twips / kTwips;
  if (row < fixedRows_)
    horizontalHeader()->setFixedHeight(pixels);
  else
    setRowHeight(row - fixedRows_, pixels);
}

// A fixed cell can be current here although the table cannot hold it; the table's own current cell
// then stays where it was.
void FlexGrid::SetCurrent(int row, int col) {
  CheckCell(row, col);
  if (row == row_ && col == col_) return;
  row_ = row;
  col_ = col;
  if (row >= fixedRows_ && col >= fixedCols_) {
    // setCurrentCell makes the table signal at once. With the flag set that signal is ignored, and
    // RowColChange goes out once, after both positions agree.
    syncing_ = true;
    setCurrentCell(row - fixedRows_, col - fixedCols_, QItemSelectionModel::NoUpdate);
    syncing_ = false;
  }
  emit RowColChange();
}

int FlexGrid::TopRow() const {
  // With one fixed row, a scroll value of 0 means grid row 1.
  return fixedRows_ + verticalScrollBar()->value();
}

void FlexGrid::SetTopRow(int row) {
  // Fixed rows scroll to the start, and the scroll bar itself limits numbers that are too large.
  verticalScrollBar()->setValue(qMax(0, row - fixedRows_));
}

int FlexGrid::LeftCol() const {
  return fixedCols_ + horizontalScrollBar()->value();
}

void FlexGrid::SetLeftCol(int col) {
  horizontalScrollBar()->setValue(qMax(0, col - fixedCols_));
}

bool FlexGrid::RowIsVisible(int row) const {
  if (row < fixedRows_) return true;
  if (row >= Rows()) return false;
  // A partly shown row counts as visible: at y = -10 with height 18, 8 pixels remain in view. A
  // height of 0 does not count.
  const int y = rowViewportPosition(row - fixedRows_);
  const int h = rowHeight(row - fixedRows_);
  return h > 0 && y + h > 0 && y < viewport()->height();
}

bool FlexGrid::ColIsVisible(int col) const {
  if (col < fixedCols_) return true;
  if (col >= Cols()) return false;
  // The same test across: a hidden column has width 0 and is not visible.
  const int x = columnViewportPosition(col - fixedCols_);
  const int w = columnWidth(col - fixedCols_);
  return w > 0 && x + w > 0 && x < viewport()->width();
}

int FlexGrid::WidthTwips() const {
  return width() * kTwips;
}

int FlexGrid::HeightTwips() const {
  return height() * kTwips;
}

QRect FlexGrid::CellRectPixels(int row, int col) const {
  CheckCell(row, col);
  int x, w, y, h;
  if (col < fixedCols_) {
    x = verticalHeader()->x();
    w = verticalHeader()->width();
  } else {
    // Column positions are relative to the viewport, so its offset is added to get coordinates of
    // the grid widget. A cell scrolled out of view gives a rectangle outside the visible area.
    x = viewport()->x() + columnViewportPosition(col - fixedCols_);
    w = columnWidth(col - fixedCols_);
  }
  if (row < fixedRows_) {
    y = horizontalHeader()->y();
    h = horizontalHeader()->height();
  } else {
    y = viewport()->y() + rowViewportPosition(row - fixedRows_);
    h = rowHeight(row - fixedRows_);
  }
  return QRect(x, y, w, h);
}

QRect FlexGrid::CellRectTwips() const {
  const QRect pixels = CellRectPixels(row_, col_);
  return QRect(pixels.x() * kTwips, pixels.y() * kTwips, pixels.width() * kTwips,
               pixels.height() * kTwips);
}

OleColor FlexGrid::CellBackColor(int row, int col) const {
  CheckCell(row, col);
  const QTableWidgetItem* item = Item(row, col, false);
  // A cell without a colour gives 0, since an invalid QVariant converts to 0.
  return item ? item->data(kBackRole).toUInt() : 0;
}

void FlexGrid::SetCellBackColor(int row, int col, OleColor colour) {
  CheckCell(row, col);
  if (QTableWidgetItem* item = Item(row, col, true))
    item->setData(kBackRole, colour ? QVariant(colour) : QVariant());
}

OleColor FlexGrid::CellForeColor(int row, int col) const {
  CheckCell(row, col);
  const QTableWidgetItem* item = Item(row, col, false);
  return item ? item->data(kForeRole).toUInt() : 0;
}

void FlexGrid::SetCellForeColor(int row, int col, OleColor colour) {
  CheckCell(row, col);
  if (QTableWidgetItem* item = Item(row, col, true))
    item->setData(kForeRole, colour ? QVariant(colour) : QVariant());
}

int FlexGrid::CellAlignment(int row, int col) const {
  CheckCell(row, col);
  const QTableWidgetItem* item = Item(row, col, false);
  const QVariant value = item ? item->data(kAlignRole) : QVariant();
  // The fallback of 9 is the same one the delegate uses.
  return value.isValid() ? value.toInt() : 9;
}

void FlexGrid::SetCellAlignment(int row, int col, int alignment) {
  CheckCell(row, col);
  QTableWidgetItem* item = Item(row, col, true);
  if (!item) return;
  item->setData(kAlignRole, alignment);
  // The delegate does not paint headers, so their alignment goes on the item itself. Code 9 is
  // settled by the text present now, so set a header's text before its alignment.
  if (row < fixedRows_ || col < fixedCols_)
    item->setTextAlignment(AlignmentOf(alignment, item->text()));
}

bool FlexGrid::CellUnderline(int row, int col) const {
  CheckCell(row, col);
  const QTableWidgetItem* item = Item(row, col, false);
  return item && item->font().underline();
}

void FlexGrid::SetCellUnderline(int row, int col, bool underline) {
  CheckCell(row, col);
  QTableWidgetItem* item = Item(row, col, true);
  if (!item) return;
  // Starts from the grid's font, so another font set on the item earlier is replaced.
  QFont font = this->font();
  font.setUnderline(underline);
  item->setFont(font);
}

void FlexGrid::ClearCells() {
  // clearContents leaves the header items alone, so the loops below replace them with blank ones,
  // which also drops their attributes.
  clearContents();
  for (int c = 0; c < columnCount() && fixedRows_; ++c)
    setHorizontalHeaderItem(c, new QTableWidgetItem(QString()));
  for (int r = 0; r < rowCount() && fixedCols_; ++r)
    setVerticalHeaderItem(r, new QTableWidgetItem(QString()));
}

void FlexGrid::SetBackColor(OleColor colour) {
  backColor_ = colour;
  // The delegate reads this colour while painting, so a repaint is enough; the fixed colours are
  // part of the style sheet and need ApplyLook.
  viewport()->update();
}

void FlexGrid::SetForeColor(OleColor colour) {
  foreColor_ = colour;
  viewport()->update();
}

void FlexGrid::SetBackColorFixed(OleColor colour) {
  backColorFixed_ = colour;
  ApplyLook();
}

void FlexGrid::SetForeColorFixed(OleColor colour) {
  foreColorFixed_ = colour;
  ApplyLook();
}

void FlexGrid::SetBackColorBkg(OleColor colour) {
  backColorBkg_ = colour;
  ApplyLook();
}

void FlexGrid::SetGridColor(OleColor colour) {
  gridColor_ = colour;
  ApplyLook();
}

void FlexGrid::SetGridColorFixed(OleColor colour) {
  gridColorFixed_ = colour;
  ApplyLook();
}

void FlexGrid::ApplyLook() {
  horizontalHeader()->setVisible(fixedRows_ > 0);
  verticalHeader()->setVisible(fixedCols_ > 0);
  // Cells are coloured by the delegate; %2 shows in the area around them. The sheet is rebuilt
  // whole from the stored colours, so a change to one keeps the others.
  setStyleSheet(QStringLiteral(
                    "QTableView { gridline-color: %1; background-color: %2; }"
                    "QHeaderView { background-color: %2; }"
                    "QHeaderView::section { background-color: %3; color: %4; border: none;"
                    " border-right: 1px solid %5; border-bottom: 1px solid %5; padding: 0px 2px; }")
                    .arg(CssColour(gridColor_), CssColour(backColorBkg_), CssColour(backColorFixed_),
                         CssColour(foreColorFixed_), CssColour(gridColorFixed_)));
}

}  // namespace GridExtras
