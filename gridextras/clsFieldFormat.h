#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

#include "gridextras/EditableMatrixConst.h"
#include "gridextras/OleColor.h"

namespace GridExtras {

class EditableMatrix;

// The format of one field of an editable matrix: its editor, text rules,
// colours, alignments, width, visibility, name and default value. Setting a
// property that shows in the grid takes effect at once through the matrix.
class clsFieldFormat {
 public:
  clsFieldFormat() = default;

  EditableMatrixIMEConst IMEMode() const { return imeMode_; }
  void SetIMEMode(EditableMatrixIMEConst mode) { imeMode_ = mode; }
  EditableMatrixEditConst EditType() const { return editType_; }
  void SetEditType(EditableMatrixEditConst type) { editType_ = type; }
  // The choice texts, held by reference: later changes show at the next opening.
  std::shared_ptr<QStringList> Choises() const { return choises_; }
  void SetChoises(std::shared_ptr<QStringList> choises) { choises_ = std::move(choises); }
  bool SkipFocus() const { return skipFocus_; }
  void SetSkipFocus(bool skip) { skipFocus_ = skip; }
  int TextFormat() const { return textFormat_; }
  void SetTextFormat(int flags) { textFormat_ = flags; }
  int TextMaxLength() const { return textMaxLength_; }
  void SetTextMaxLength(int length) { textMaxLength_ = length; }

  OleColor ForeColor() const { return foreColor_; }
  void SetForeColor(OleColor colour);
  OleColor BackColor() const { return backColor_; }
  void SetBackColor(OleColor colour);
  int Align() const { return align_; }
  void SetAlign(int align);
  int FieldNameAlign() const { return fieldNameAlign_; }
  void SetFieldNameAlign(int align);
  QString FieldName() const { return fieldName_; }
  void SetFieldName(const QString& name);
  int FieldWidth() const { return fieldWidth_; }
  void SetFieldWidth(int twips);
  bool UnderLine() const { return underLine_; }
  void SetUnderLine(bool underline);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  QString DefaultValue() const { return defaultValue_; }
  void SetDefaultValue(const QString& value);

  // Set once by the matrix that creates the format.
  void SetFieldIndex(int index) { fieldIndex_ = index; }
  int FieldIndex() const { return fieldIndex_; }
  void SetMatrix(EditableMatrix* matrix);

 private:
  EditableMatrix* Matrix() const;

  EditableMatrixIMEConst imeMode_ = emiFree;
  EditableMatrixEditConst editType_ = emeNone;
  std::shared_ptr<QStringList> choises_;
  bool skipFocus_ = false;
  int textFormat_ = emtFree;
  int textMaxLength_ = 0;
  OleColor foreColor_ = 0;
  OleColor backColor_ = 0;
  int align_ = emaGeneral;
  int fieldNameAlign_ = emaGeneral;
  QString fieldName_;
  int fieldWidth_ = 1050;
  bool underLine_ = false;
  bool visible_ = true;
  QString defaultValue_;
  int fieldIndex_ = 0;
  QPointer<EditableMatrix> matrix_;
};

}  // namespace GridExtras
