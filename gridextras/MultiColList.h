#pragma once

#include <QFont>
#include <QVariant>
#include <QWidget>
#include <vector>

#include "gridextras/EditableMatrixConst.h"
#include "gridextras/OleColor.h"

namespace GridExtras {

class FlexGrid;
class PropertyBag;

// A read-only list of rows with several text columns under a title row, the
// rows striped light and dark in turn. Raises no events; the user looks and scrolls.
class MultiColList : public QWidget {
  Q_OBJECT

 public:
  explicit MultiColList(QWidget* parent = nullptr);

  void Clear();
  // Raise Platform::RuntimeError(SubscriptOutOfRange) outside the grid.
  QString List(int listIndex, int colIndex) const;
  void SetList(int listIndex, int colIndex, const QString& text);
  QString Title(int colIndex) const;
  void SetTitle(int colIndex, const QString& text);
  // Index 0 to ListCount (one spare element past the last row).
  QVariant ItemData(int listIndex) const;
  void SetItemData(int listIndex, const QVariant& value);
  // -1 fits the column into what the others leave.
  void SetColWidth(int index, int twips);
  int ColWidth(int index) const;
  void SetColAlignment(int index, int alignment);
  int ListCount() const { return listCount_; }
  void SetListCount(int count);
  int Cols() const { return colCount_; }
  void SetCols(int count);
  OleColor BackColorLight() const;
  void SetBackColorLight(OleColor colour);
  OleColor BackColorDark() const { return darkColour_; }
  void SetBackColorDark(OleColor colour);
  OleColor ForeColor() const;
  void SetForeColor(OleColor colour);
  OleColor TitleForeColor() const;
  void SetTitleForeColor(OleColor colour);
  OleColor TitleBackColor() const;
  void SetTitleBackColor(OleColor colour);
  bool Enabled() const;
  void SetEnabled(bool enabled);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  QFont Font() const;
  void SetFont(const QFont& font);

  void ReadProperties(const PropertyBag& bag);
  void WriteProperties(PropertyBag& bag) const;

  FlexGrid* MainGrid() const { return grid_; }

 signals:
  void PropertyChanged(const QString& name);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void PaintRowColors();
  void FitColumn(int index);
  void CheckItemIndex(int listIndex) const;

  FlexGrid* grid_ = nullptr;
  int listCount_ = 0;
  int colCount_ = 0;
  std::vector<QVariant> itemData_;
  std::vector<bool> autoWidth_;
  OleColor darkColour_ = 0xF0F0F0u;
  bool visible_ = true;
};

}  // namespace GridExtras
