/*
 * Shows a fixed-size table of text by wrapping one grid whose row 0 holds the titles, so list
 * index n sits in grid row n + 1. The column and row counts drive the rest: changing either
 * resizes the grid, drops the state held beside it (automatic widths for columns, item data for
 * rows) and repaints the stripes. Set the counts first, then widths, alignment and item data.
 * Colours and the font live in the grid itself, except the dark stripe colour, which is kept here
 * because the stripes are painted cell by cell.
 */
#include "gridextras/MultiColList.h"

#include "common/EventHandlerGuard.h"
#include "gridextras/FlexGrid.h"
#include "gridextras/PropertyBag.h"
#include "lapanalysis/common/basTelvaneCommonSettings.h"
#include "platform/RuntimeError.h"

namespace GridExtras {

MultiColList::MultiColList(QWidget* parent) : QWidget(parent) {
  grid_ = new FlexGrid(this);
  grid_->setObjectName(QStringLiteral("MainGrid"));
  grid_->SetFixed(1, 0);
  grid_->SetRows(5);
  grid_->SetCols(3);
  grid_->SetBackColor(0xFFFFFFu);
  grid_->SetForeColor(0);
  grid_->SetBackColorFixed(0xC00000u);
  grid_->SetForeColorFixed(0xFFFFFFu);
  grid_->SetBackColorSel(0xFFFFFFu);
  grid_->SetForeColorSel(0);
  grid_->SetBackColorBkg(0xFFFFFFu);
  grid_->SetGridColor(0xC0C0C0u);
  grid_->SetGridColorFixed(0xFFFFFFu);
  try {
    Telvane2::basTelvaneCommon::ApplyFontToControls(this);
  } catch (const Platform::RuntimeError&) {
    // A settings file that cannot be read leaves the grid in its own font.
  }
  // listCount_ and colCount_ are still 0 here although the grid has rows and columns, so the first
  // SetCols or SetListCount with a positive count is not taken for a repeat and does its full
  // work.
  itemData_.resize(1);
  autoWidth_.resize(1, false);
}

void MultiColList::Clear() {
  grid_->ClearCells();
  // -1 equals no count that can be asked for below, so both setters get past their early return
  // even when the size stays 3 by 5. That is what resets the automatic widths, the item data and
  // the stripes.
  colCount_ = -1;
  listCount_ = -1;
  SetCols(3);
  SetListCount(5);
}

QString MultiColList::List(int listIndex, int colIndex) const {
  return grid_->TextMatrix(listIndex + 1, colIndex);
}

void MultiColList::SetList(int listIndex, int colIndex, const QString& text) {
  grid_->SetTextMatrix(listIndex + 1, colIndex, text);
}

QString MultiColList::Title(int colIndex) const {
  return grid_->TextMatrix(0, colIndex);
}

void MultiColList::SetTitle(int colIndex, const QString& text) {
  grid_->SetTextMatrix(0, colIndex, text);
}

void MultiColList::CheckItemIndex(int listIndex) const {
  // After SetListCount(5) there are 6 elements, so 0 to 5 pass and 6 throws.
  if (listIndex < 0 || size_t(listIndex) >= itemData_.size())
    throw Platform::RuntimeError(Platform::ErrorCode::SubscriptOutOfRange,
                                 QStringLiteral("Subscript out of range"));
}

QVariant MultiColList::ItemData(int listIndex) const {
  CheckItemIndex(listIndex);
  return itemData_[size_t(listIndex)];
}

void MultiColList::SetItemData(int listIndex, const QVariant& value) {
  CheckItemIndex(listIndex);
  itemData_[size_t(listIndex)] = value;
}

int MultiColList::ColWidth(int index) const {
  return grid_->ColWidth(index);
}

void MultiColList::FitColumn(int index) {
  // The column gets the grid width less the other columns and a reserve of 480 twips. With a grid
  // of 6000 and columns of 1000, 1500 and 2000, fitting the middle one gives 6000 + 1500 - 4500 -
  // 480 = 2520. Where nothing is left over it falls back to 960.
  int sum = 0;
  for (int c = 0; c < grid_->Cols(); ++c) sum += grid_->ColWidth(c);
  int width = grid_->WidthTwips() + grid_->ColWidth(index) - sum - 480;
  if (width <= 0) width = 960;
  grid_->SetColWidth(index, width);
}

void MultiColList::SetColWidth(int index, int twips) {
  // The width read is dropped. The call stands before autoWidth_ is touched, so an exception from
  // it leaves the flags as they were.
  grid_->ColWidth(index);
  if (index >= int(autoWidth_.size())) autoWidth_.resize(size_t(index) + 1, false);
  if (twips == -1) {
    FitColumn(index);
    // The flag makes resizeEvent fit this column again at each new size; an explicit width clears
    // it.
    autoWidth_[size_t(index)] = true;
  } else {
    grid_->SetColWidth(index, twips);
    autoWidth_[size_t(index)] = false;
  }
}

void MultiColList::SetColAlignment(int index, int alignment) {
  // Called ahead of hide(), so an exception for the index cannot leave the grid hidden.
  grid_->ColWidth(index);
  grid_->hide();
  // Starts at 1 to leave the title row's alignment alone, and reaches just the rows that exist at
  // the time of the call.
  for (int r = 1; r < grid_->Rows(); ++r) grid_->SetCellAlignment(r, index, alignment);
  grid_->setVisible(visible_);
}

void MultiColList::SetListCount(int count) {
  // An unchanged count keeps the item data; a changed one empties it all further down, even when
  // the list grows.
  if (count == listCount_) return;
  if (count < 0)
    throw Platform::RuntimeError(Platform::ErrorCode::InvalidArgument,
                                 QStringLiteral("Invalid property value"));
  listCount_ = count;
  // One more row than the count, for the titles: 5 items need 6 rows.
  grid_->SetRows(count + 1);
  emit PropertyChanged(QStringLiteral("ListCount"));
  itemData_.assign(size_t(count) + 1, QVariant());
  PaintRowColors();
}

void MultiColList::SetCols(int count) {
  if (count == colCount_) return;
  if (count < 1)
    throw Platform::RuntimeError(Platform::ErrorCode::InvalidArgument,
                                 QStringLiteral("Invalid property value"));
  colCount_ = count;
  grid_->SetCols(count);
  emit PropertyChanged(QStringLiteral("Cols"));
  PaintRowColors();
  // Clears the automatic widths, so a column that should fill the space must be given -1 again
  // after the number of columns changes.
  autoWidth_.assign(size_t(count) + 1, false);
}

// Grid row 1, list index 0, gets 0 and row 2 gets the dark colour, alternating from there. The
// grid is hidden while its cells are set one by one, then shown according to visible_, so a list
// hidden through SetVisible stays hidden.
void MultiColList::PaintRowColors() {
  grid_->hide();
  for (int r = 1; r < grid_->Rows(); ++r)
    for (int c = 0; c < grid_->Cols(); ++c)
      grid_->SetCellBackColor(r, c, r % 2 == 0 ? darkColour_ : 0);
  grid_->setVisible(visible_);
}

OleColor MultiColList::BackColorLight() const { return grid_->BackColor(); }
void MultiColList::SetBackColorLight(OleColor colour) {
  // The light colour is spread over three grid colours, and ReadProperties must set the same
  // three. The getter reads back just the first.
  grid_->SetBackColor(colour);
  grid_->SetGridColorFixed(colour);
  grid_->SetBackColorBkg(colour);
  emit PropertyChanged(QStringLiteral("BackColorLight"));
}
void MultiColList::SetBackColorDark(OleColor colour) {
  // Stored before the repaint, which reads it.
  darkColour_ = colour;
  emit PropertyChanged(QStringLiteral("BackColorDark"));
  PaintRowColors();
}
OleColor MultiColList::ForeColor() const { return grid_->ForeColor(); }
void MultiColList::SetForeColor(OleColor colour) {
  grid_->SetForeColor(colour);
  grid_->SetForeColorSel(colour);
  emit PropertyChanged(QStringLiteral("ForeColor"));
}
OleColor MultiColList::TitleForeColor() const { return grid_->ForeColorFixed(); }
void MultiColList::SetTitleForeColor(OleColor colour) {
  grid_->SetForeColorFixed(colour);
  emit PropertyChanged(QStringLiteral("TitleForeColor"));
}
OleColor MultiColList::TitleBackColor() const { return grid_->BackColorFixed(); }
void MultiColList::SetTitleBackColor(OleColor colour) {
  grid_->SetBackColorFixed(colour);
  emit PropertyChanged(QStringLiteral("TitleBackColor"));
}
bool MultiColList::Enabled() const { return grid_->isEnabled(); }
void MultiColList::SetEnabled(bool enabled) {
  grid_->setEnabled(enabled);
  emit PropertyChanged(QStringLiteral("Enabled"));
}
void MultiColList::SetVisible(bool visible) {
  // Remembered apart from the grid's own state because PaintRowColors and SetColAlignment hide the
  // grid for a while and restore it from here.
  visible_ = visible;
  grid_->setVisible(visible);
  emit PropertyChanged(QStringLiteral("Visible"));
}
QFont MultiColList::Font() const { return grid_->font(); }
void MultiColList::SetFont(const QFont& font) {
  grid_->setFont(font);
  emit PropertyChanged(QStringLiteral("Font"));
}

void MultiColList::ReadProperties(const PropertyBag& bag) {
  auto colour = [&bag](const char* key, OleColor def) {
    return OleColor(bag.ReadProperty(QString::fromLatin1(key), QVariant(def)).toUInt());
  };
  // Colours, state and font go straight to the grid and the fields, so they raise no
  // PropertyChanged; the two counts at the end go through their setters and do when they change.
  grid_->SetBackColorFixed(colour("TitleBackColor", 0xC00000u));
  grid_->SetForeColorFixed(colour("TitleForeColor", 0xFFFFFFu));
  const OleColor light = colour("BackColorLight", 0xFFFFFFu);
  grid_->SetBackColor(light);
  grid_->SetBackColorBkg(light);
  grid_->SetGridColorFixed(light);
  darkColour_ = colour("BackColorDark", 0xF0F0F0u);
  const OleColor fore = colour("ForeColor", 0);
  grid_->SetForeColor(fore);
  grid_->SetForeColorSel(fore);
  grid_->setEnabled(bag.ReadProperty(QStringLiteral("Enabled"), true).toBool());
  visible_ = bag.ReadProperty(QStringLiteral("Visible"), true).toBool();
  const QVariant font = bag.ReadProperty(QStringLiteral("Font"), QVariant());
  // The parent's font is both the starting point and the fallback when the stored text is absent
  // or cannot be parsed.
  QFont chosen = parentWidget() ? parentWidget()->font() : QWidget::font();
  if (font.isValid() && chosen.fromString(font.toString())) grid_->setFont(chosen);
  else grid_->setFont(parentWidget() ? parentWidget()->font() : grid_->font());
  // Comes after darkColour_ and visible_ are read, since the repaint inside uses both.
  SetCols(bag.ReadProperty(QStringLiteral("Cols"), 3).toInt());
  SetListCount(bag.ReadProperty(QStringLiteral("ListCount"), 5).toInt());
}

void MultiColList::WriteProperties(PropertyBag& bag) const {
  // Each default has to equal the one in ReadProperties, so that a value absent from the bag reads
  // back unchanged.
  auto colour = [&bag](const char* key, OleColor value, OleColor def) {
    bag.WriteProperty(QString::fromLatin1(key), QVariant(value), QVariant(def));
  };
  colour("TitleBackColor", grid_->BackColorFixed(), 0xC00000u);
  colour("TitleForeColor", grid_->ForeColorFixed(), 0xFFFFFFu);
  colour("BackColorLight", grid_->BackColor(), 0xFFFFFFu);
  colour("BackColorDark", darkColour_, 0xF0F0F0u);
  colour("ForeColor", grid_->ForeColor(), 0);
  bag.WriteProperty(QStringLiteral("Enabled"), grid_->isEnabled(), true);
  bag.WriteProperty(QStringLiteral("Visible"), visible_, true);
  const QString ambient = (parentWidget() ? parentWidget()->font() : QWidget::font()).toString();
  bag.WriteProperty(QStringLiteral("Font"), grid_->font().toString(), ambient);
  bag.WriteProperty(QStringLiteral("Cols"), colCount_, 3);
  bag.WriteProperty(QStringLiteral("ListCount"), listCount_, 5);
}

void MultiColList::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Common::RunEventHandler(QStringLiteral("MultiColList.UserControl_Resize"), [this] {
    // The grid takes its new size first because FitColumn measures it.
    grid_->setGeometry(0, 0, width(), height());
    // Bounded by both sizes, as autoWidth_ holds one element more than there are columns after
    // SetCols. Columns are fitted from left to right, each against the widths the others have at
    // that moment.
    for (int c = 0; c < int(autoWidth_.size()) && c < grid_->Cols(); ++c)
      if (autoWidth_[size_t(c)]) FitColumn(c);
  });
}

}  // namespace GridExtras
