/*
 * Declares a widget that shows records by fields on a FlexGrid and lets its host steer the editing
 * through signals. Callers speak in record and field indices, and one pair of methods translates
 * between these and grid cells, so that both styles share one interface. The cell texts stand in
 * the grid, while the counts, position and modes are members here. Several signals carry
 * references, so a host answers by writing into the arguments before the emit returns.
 */
#pragma once

#include <QPoint>
#include <functional>
#include <QWidget>
#include <memory>
#include <vector>

#include "gridextras/EditableMatrixConst.h"
#include "gridextras/OleColor.h"
#include "gridextras/clsFieldFormat.h"

// Pointers to these classes are enough for the declarations below; a file that uses the widgets
// themselves needs their full headers.
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QKeyEvent;

namespace GridExtras {

class FlexGrid;
class PropertyBag;

// A matrix of records by fields, each value one cell text of the grid, edited
// in an editor laid over the current cell and checked by the host before it is
// stored. Records stand as rows (horizontal style) or as columns (vertical).
class EditableMatrix : public QWidget {
  Q_OBJECT

 public:
  explicit EditableMatrix(QWidget* parent = nullptr);
  ~EditableMatrix() override;

  void Clear();
  int RecordIndex() const { return recordIndex_; }
  int FieldIndex() const { return fieldIndex_; }
  void ChangeSelection(int recordIndex, int fieldIndex);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  // Raise Platform::RuntimeError(SubscriptOutOfRange) for a field outside
  // 1 to FieldCount or a record beyond the grid.
  QString MatrixValue(int recordIndex, int fieldIndex) const;
  void SetMatrixValue(int recordIndex, int fieldIndex, const QString& value);
  QString Text() const;
  void SetText(const QString& value);
  void IncreseRecord();
  void IncreseField();
  EditableMatrixIncreaseConst RecordIncreaseMode() const { return increaseMode_; }
  void SetRecordIncreaseMode(int mode);
  EditableMatrixMoveConst MoveByReturn() const { return moveByReturn_; }
  void SetMoveByReturn(int move);
  std::shared_ptr<clsFieldFormat> FieldFormat(int fieldIndex) const;
  int FieldNameWidth() const;
  void SetFieldNameWidth(int twips);
  int RecordWidth() const;
  void SetRecordWidth(int twips);
  OleColor BackColorFixed() const;
  void SetBackColorFixed(OleColor colour);
  OleColor BackColor() const;
  void SetBackColor(OleColor colour);
  OleColor GroundColor() const;
  void SetGroundColor(OleColor colour);
  OleColor GridColor() const;
  void SetGridColor(OleColor colour);
  EditableMatrixStyleConst Style() const { return style_; }
  void SetStyle(int style);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  int TopRow() const;
  int LeftCol() const;
  int FieldCount() const { return fieldCount_; }
  void SetFieldCount(int count);
  int RecordCount() const { return recordCount_; }
  void SetRecordCount(int count);

  // The bag is const here, yet a MemoryPropertyBag still logs the key of each read.
  void ReadProperties(const PropertyBag& bag);
  // A MemoryPropertyBag drops a value equal to the default passed with it, so the default given on
  // writing must match the one given on reading. Otherwise a dropped value comes back as a
  // different one.
  void WriteProperties(PropertyBag& bag) const;

  // The field operations the formats call.
  void SetFieldName(int field, const QString& name);
  void SetFieldWidth(int field, int twips);
  void SetFieldDefaultValue(int field, const QString& value);
  void SetFieldBackColor(int field, OleColor colour);
  void SetFieldForeColor(int field, OleColor colour);
  void SetFieldUnderLine(int field, bool underline);
  void SetFieldAlign(int field, int align);
  void SetFieldNameAlign(int field, int align);
  bool SetFieldVisible(int field, bool show, int width);

  // The grid and the editors, for hosts that look at them and for tests.
  FlexGrid* MainGrid() const { return grid_; }
  QLineEdit* TxtEdit() const { return txtEdit_; }
  QComboBox* CboEdit() const { return cboEdit_; }
  QComboBox* LstEdit() const { return lstEdit_; }
  QFrame* NonEdit() const { return nonEdit_; }
  QLabel* LblNonEdit() const { return lblNonEdit_; }
  QWidget* PicFocus() const { return picFocus_; }

  // The point holds the column in x and the row in y, whereas CellToRecordField takes the row
  // first. Grid row 2, column 5 is the point (5, 2), so passing x and y straight on would swap
  // them.
  QPoint RecordFieldToCell(int recordIndex, int fieldIndex) const;  // (column, row)
  void CellToRecordField(int row, int col, int& recordIndex, int& fieldIndex) const;
  bool CommitEdit();
  // The signed 16-bit code a typed character has in the system code page.
  static int CharacterCode(QChar character);

 signals:
  // A handler may replace value and set invalid, both being references to the emitter's variables.
  // The connection must be direct, since Qt cannot queue arguments that are non-const references.
  void MatrixValidityCheck(int recordIndex, int fieldIndex, QString& value, bool& invalid);
  // Here the value is const, so a handler can read it but not alter it.
  void MatrixValueChanged(int recordIndex, int fieldIndex, const QString& value);
  void RecordIncreased();
  // The answer comes back through the reference, which again needs a direct connection.
  void RecordIncreaseValidityCheck(bool& invalid);
  void FieldIncreased();
  void FieldIncreaseValidityCheck(bool& invalid);
  void DblClick(int recordIndex, int fieldIndex);
  void Click(int recordIndex, int fieldIndex);
  void Scroll();
  void KeyPress(int recordIndex, int fieldIndex, int& keyAscii);
  // Both the key and the shift state can be rewritten by a handler.
  void KeyDown(int recordIndex, int fieldIndex, int& keyCode, int& shift);
  void SelectionChanged(int recordIndex, int fieldIndex);
  void TextBoxChange(const QString& value);
  void PropertyChanged(const QString& name);

 protected:
  // Returning true keeps the event from the watched widget, by Qt's rule for event filters.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void CreateFormats(int count);
  clsFieldFormat& Format(int field) const;
  void ShowCellEditor();
  void RefreshEditorPosition();
  bool ScrollCellIntoView();
  int LastVisibleRow() const;
  int LastVisibleCol() const;
  // The callback receives grid coordinates, row first, not a record and a field.
  void RangeUpdate(int field, const std::function<void(int row, int col)>& apply);
  void MoveSelection(int row, int col, EditableMatrixMoveConst direction);
  bool StepCell(int& row, int& col, EditableMatrixMoveConst direction, bool& grew);
  void HideEditors();
  void RestoreGridVisibility();
  bool HandleKeyDown(QWidget* editor, QKeyEvent* key);
  bool HandleKeyPress(QWidget* editor, QKeyEvent* key);
  void OnGridClick();
  void OnGridDblClick();
  void OnGridScroll();
  void OnRowColChange();

  FlexGrid* grid_ = nullptr;
  QLineEdit* txtEdit_ = nullptr;
  QComboBox* cboEdit_ = nullptr;
  QComboBox* lstEdit_ = nullptr;
  QFrame* nonEdit_ = nullptr;
  QLabel* lblNonEdit_ = nullptr;
  QWidget* picFocus_ = nullptr;

  // Ownership is shared: a format handed out as a shared_ptr stays alive for its holder even after
  // this vector lets it go.
  std::vector<std::shared_ptr<clsFieldFormat>> formats_;
  int fieldCount_ = 3;
  int recordCount_ = 1;
  EditableMatrixStyleConst style_ = emsHorizontal;
  // Both indices start at 0, which for a field lies below the valid range of 1 to FieldCount.
  int recordIndex_ = 0;
  int fieldIndex_ = 0;
  EditableMatrixIncreaseConst increaseMode_ = emiAuto;
  EditableMatrixMoveConst moveByReturn_ = emmDown;
  bool visible_ = true;
  bool enabled_ = true;
  // In twips; at the grid's 15 twips to a pixel, 1050 is 70 pixels.
  int fieldNameWidth_ = 1050;
  int recordWidth_ = 1050;
  QPoint editorPosition_;
  bool suspended_ = false;
  QMetaObject::Connection focusConnection_;
};

}  // namespace GridExtras
