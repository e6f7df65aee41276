/*
 * Keeps one field's format values and passes changes on to the grid. Each property setter here
 * calls the matrix first and stores the value afterwards, so during that call the getter still
 * returns the old value. Without a matrix the value is just stored, and attaching a matrix later
 * does not push stored values to it.
 */
#include "gridextras/clsFieldFormat.h"

#include "gridextras/EditableMatrix.h"

namespace GridExtras {

EditableMatrix* clsFieldFormat::Matrix() const {
  // The QPointer turns null when the matrix is destroyed, so a format that outlives its grid goes
  // on storing values.
  return matrix_.data();
}

void clsFieldFormat::SetMatrix(EditableMatrix* matrix) {
  matrix_ = matrix;
}

void clsFieldFormat::SetForeColor(OleColor colour) {
  if (EditableMatrix* matrix = Matrix()) matrix->SetFieldForeColor(fieldIndex_, colour);
  foreColor_ = colour;
}

void clsFieldFormat::SetBackColor(OleColor colour) {
  if (EditableMatrix* matrix = Matrix()) matrix->SetFieldBackColor(fieldIndex_, colour);
  backColor_ = colour;
}

void clsFieldFormat::SetAlign(int align) {
  if (EditableMatrix* matrix = Matrix()) matrix->SetFieldAlign(fieldIndex_, align);
  align_ = align;
}

void clsFieldFormat::SetFieldNameAlign(int align) {
  if (EditableMatrix* matrix = Matrix()) matrix->SetFieldNameAlign(fieldIndex_, align);
  fieldNameAlign_ = align;
}

void clsFieldFormat::SetFieldName(const QString& name) {
  if (EditableMatrix* matrix = Matrix()) matrix->SetFieldName(fieldIndex_, name);
  fieldName_ = name;
}

void clsFieldFormat::SetUnderLine(bool underline) {
  if (EditableMatrix* matrix = Matrix()) matrix->SetFieldUnderLine(fieldIndex_, underline);
  underLine_ = underline;
}

void clsFieldFormat::SetFieldWidth(int twips) {
  // A hidden field's new width stays here; SetVisible hands it to the matrix when the field is
  // shown again.
  if (visible_)
    if (EditableMatrix* matrix = Matrix()) matrix->SetFieldWidth(fieldIndex_, twips);
  fieldWidth_ = twips;
}

void clsFieldFormat::SetVisible(bool visible) {
  if (visible == visible_) return;
  EditableMatrix* matrix = Matrix();
  // A refusal by the matrix leaves visible_ as it was, so the flag agrees with what the grid
  // accepted.
  if (matrix && !matrix->SetFieldVisible(fieldIndex_, visible, fieldWidth_)) return;
  visible_ = visible;
}

void clsFieldFormat::SetDefaultValue(const QString& value) {
  if (value == defaultValue_) return;
  if (EditableMatrix* matrix = Matrix()) matrix->SetFieldDefaultValue(fieldIndex_, value);
  defaultValue_ = value;
}

}  // namespace GridExtras
