/*
 * Names the numbers for the matrix's styles, growth, movement, editors and text formats; the enums
 * are unscoped, so their values convert to int implicitly.
 */
#pragma once

namespace GridExtras {

enum EditableMatrixStyleConst { emsHorizontal = 0, emsVertical = 1 };
enum EditableMatrixIncreaseConst { emiAuto = 0, emiManual = 1, emiAutoByFirstField = 2 };
enum EditableMatrixMoveConst {
  emmDown = 0, emmUp = 1, emmRight = 2, emmLeft = 3, emmReturn = 4, emmTab = 5
};

enum EditableMatrixEditConst { emeNone = 0, emeTextBox = 1, emeComboBox = 2, emeListBox = 3 };
enum EditableMatrixIMEConst { emiFree = 0, emiOn = 1, emiOff = 2, emiNotAvailable = 3 };
// The values match FlexGrid's alignment codes: 1, 4 and 7 are centred vertically, and 9 aligns by
// whether the text is numeric.
enum EditableMatrixAlignConst { emaLeft = 1, emaCenter = 4, emaRight = 7, emaGeneral = 9 };

// Flags of a field's text format, combined by Or.
enum EditableMatrixTextConst : int {
  // Zero sets no flag; emtNumeric with emtTrim is 2 + 8192 = 8194.
  emtFree = 0,
  emtNarrow = 1,
  emtNumeric = 2,
  emtLapTimeFormat = 4,
  emtTime = 8,
  emtTimeFormat = 16,
  emtDate = 32,
  emtFinancial = 128,
  emtNoSpace = 4096,
  emtTrim = 8192,
  emtNoDoubleSpace = 16384,
  emtOmitZero = 32768,
  emtSmall = 65536,
};

enum MultiColListAlignConst { mcaLeft = 1, mcaCenter = 4, mcaRight = 7, mcaGeneral = 9 };

}  // namespace GridExtras
