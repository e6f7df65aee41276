/*
 * Checks the data side of the matrix without showing it: where records and fields lie in the grid,
 * what survives a change of count or style, which values the setters refuse, and how properties
 * are loaded and saved. Most tests write through the matrix and then read the inner grid, so that
 * the cell positions themselves are verified. Records and fields count from 1, grid rows and
 * columns from 0, and one fixed row or column holds the field names. A new matrix has three fields
 * and one record, which several tests rely on.
 */
#include <gtest/gtest.h>

#include "gridextras/EditableMatrix.h"
#include "gridextras/FlexGrid.h"
#include "gridextras/MemoryPropertyBag.h"
#include "platform/RuntimeError.h"

namespace {

using namespace GridExtras;

TEST(EditableMatrixModel, ValuesStandWhereTheStyleSaysInBothDirections) {
  // With four fields and two records the horizontal style needs 1 + 2 = 3 rows and 4 columns;
  // record r, field f lies at row r, column f - 1, so 2,3 is cell 2,2. The vertical style swaps
  // this to row f - 1, column r, which again gives cell 2,2. The name cells tell the styles apart:
  // 0,2 against 2,0.
  struct Case {
    EditableMatrixStyleConst style;
    int fixedRows, fixedCols, rows, cols;
    int valueRow, valueCol;  // of record 2, field 3
    int nameRow, nameCol;    // of field 3
  } cases[] = {
      {emsHorizontal, 1, 0, 3, 4, 2, 2, 0, 2},
      {emsVertical, 0, 1, 4, 3, 2, 2, 2, 0},
  };
  for (const Case& c : cases) {
    EditableMatrix matrix;
    matrix.SetStyle(c.style);
    matrix.SetFieldCount(4);
    matrix.SetRecordCount(2);
    FlexGrid* grid = matrix.MainGrid();
    EXPECT_EQ(grid->FixedRows(), c.fixedRows);
    EXPECT_EQ(grid->FixedCols(), c.fixedCols);
    EXPECT_EQ(grid->Rows(), c.rows);
    EXPECT_EQ(grid->Cols(), c.cols);
    matrix.SetMatrixValue(2, 3, QStringLiteral("v23"));
    matrix.FieldFormat(3)->SetFieldName(QStringLiteral("n3"));
    EXPECT_EQ(grid->TextMatrix(c.valueRow, c.valueCol), QStringLiteral("v23"));
    EXPECT_EQ(grid->TextMatrix(c.nameRow, c.nameCol), QStringLiteral("n3"));
    // Both start at 0, which is no valid record or field here, so the expected 2 and 3 can only
    // come from the call.
    int r = 0, f = 0;
    matrix.CellToRecordField(c.valueRow, c.valueCol, r, f);
    EXPECT_EQ(r, 2);
    EXPECT_EQ(f, 3);
    EXPECT_EQ(matrix.MatrixValue(2, 3), QStringLiteral("v23"));
    // Record 0 reads as empty instead of failing, and it does not give access to the name "n3" in
    // the fixed cell.
    EXPECT_EQ(matrix.MatrixValue(0, 3), QString());
  }
}

// The format works in both directions: "0" is written to the grid as an empty cell, and the empty
// cell is read back as "0". Callers that look at the grid directly therefore see something else
// than MatrixValue returns.
TEST(EditableMatrixModel, OmitZeroShowsZeroEmptyAndReadsEmptyAsZero) {
  EditableMatrix matrix;
  matrix.FieldFormat(1)->SetTextFormat(emtOmitZero);
  matrix.SetMatrixValue(1, 1, QStringLiteral("0"));
  EXPECT_EQ(matrix.MainGrid()->TextMatrix(1, 0), QString());
  EXPECT_EQ(matrix.MatrixValue(1, 1), QStringLiteral("0"));
  // Field 2 has no such format, so its zero stays visible. Field 3, never written, reads as empty
  // and not as "0".
  matrix.SetMatrixValue(1, 2, QStringLiteral("0"));
  EXPECT_EQ(matrix.MainGrid()->TextMatrix(1, 1), QStringLiteral("0"));
  EXPECT_EQ(matrix.MatrixValue(1, 3), QString());
}

// Writing the same count again is harmless, while a different count replaces the formats,
// including those of fields that exist before and after. Set the count first and the formats
// afterwards.
TEST(EditableMatrixModel, FieldCountKeepsFormatsOnlyWhenWrittenWithItsOwnValue) {
  EditableMatrix matrix;
  matrix.SetFieldCount(4);
  matrix.FieldFormat(2)->SetFieldName(QStringLiteral("Time"));
  matrix.FieldFormat(2)->SetEditType(emeTextBox);
  // Held on purpose beyond the replacement below: it serves to compare identity and later to write
  // through the old format.
  const auto kept = matrix.FieldFormat(2);
  matrix.SetFieldCount(4);
  EXPECT_EQ(matrix.FieldFormat(2), kept);
  EXPECT_EQ(matrix.FieldFormat(2)->EditType(), emeTextBox);

  // Going from 4 to 5 gives field 2 a new format with the default edit type and no name, although
  // field 2 itself was not affected by the growth.
  matrix.SetFieldCount(5);
  EXPECT_NE(matrix.FieldFormat(2), kept);
  EXPECT_EQ(matrix.FieldFormat(2)->EditType(), emeNone);
  EXPECT_EQ(matrix.FieldFormat(2)->FieldName(), QString());
  // The name cell survives: only the format was replaced.
  EXPECT_EQ(matrix.MainGrid()->TextMatrix(0, 1), QStringLiteral("Time"));
  // A format the host still holds writes into the field of the same number.
  kept->SetFieldName(QStringLiteral("Again"));
  EXPECT_EQ(matrix.MainGrid()->TextMatrix(0, 1), QStringLiteral("Again"));
  // A count of 0 is ignored without an error and the five fields stay.
  matrix.SetFieldCount(0);
  EXPECT_EQ(matrix.FieldCount(), 5);
}

// Clear goes back to one record and empties the cells but keeps the format objects of the first
// three fields. Afterwards format and grid disagree: the format still answers "Name" while its
// name cell is empty.
TEST(EditableMatrixModel, ClearKeepsThreeExistingFormatsAndEmptiesTheNameCells) {
  EditableMatrix matrix;
  matrix.FieldFormat(1)->SetFieldName(QStringLiteral("Name"));
  // Record 3 has to exist before a value can be written into it.
  matrix.SetRecordCount(4);
  matrix.SetMatrixValue(3, 1, QStringLiteral("x"));
  const auto format = matrix.FieldFormat(1);
  matrix.Clear();
  EXPECT_EQ(matrix.FieldFormat(1), format);
  EXPECT_EQ(matrix.FieldFormat(1)->FieldName(), QStringLiteral("Name"));
  EXPECT_EQ(matrix.MainGrid()->TextMatrix(0, 0), QString());
  EXPECT_EQ(matrix.RecordCount(), 1);
  // One fixed row for the names plus the single record that is left.
  EXPECT_EQ(matrix.MainGrid()->Rows(), 2);
}

// Three fields and two records need a 3 by 3 grid in either style, so no cell is lost when the
// style changes. The texts keep their cells and only their meaning changes.
TEST(EditableMatrixModel, StyleExchangesTheDimensionsWithoutMovingTexts) {
  EditableMatrix matrix;
  matrix.SetFieldCount(3);
  matrix.SetRecordCount(2);
  matrix.SetMatrixValue(1, 1, QStringLiteral("a"));  // row 1, column 0
  matrix.SetMatrixValue(2, 3, QStringLiteral("b"));  // row 2, column 2
  matrix.SetStyle(emsVertical);
  FlexGrid* grid = matrix.MainGrid();
  EXPECT_EQ(grid->Rows(), 3);
  EXPECT_EQ(grid->Cols(), 3);
  EXPECT_EQ(grid->FixedRows(), 0);
  EXPECT_EQ(grid->FixedCols(), 1);
  EXPECT_EQ(grid->TextMatrix(1, 0), QStringLiteral("a"));
  EXPECT_EQ(grid->TextMatrix(2, 2), QStringLiteral("b"));
  // Row 1, column 0 is now the name cell of field 2.
  EXPECT_EQ(matrix.MatrixValue(1, 2), QString());
  // Cell 2,2 lies on the diagonal and stands for record 2, field 3 in both styles, so this value
  // is still found.
  EXPECT_EQ(matrix.MatrixValue(2, 3), QStringLiteral("b"));
}

// In the horizontal style the two widths read 0, and a write is dropped without a PropertyChanged.
TEST(EditableMatrixModel, WidthsOfTheVerticalStyleReadZeroAndIgnoreWritesInTheHorizontal) {
  EditableMatrix matrix;
  QStringList changed;
  QObject::connect(&matrix, &EditableMatrix::PropertyChanged,
                   [&changed](const QString& name) { changed << name; });
  matrix.SetFieldNameWidth(2000);
  matrix.SetRecordWidth(2000);
  EXPECT_EQ(matrix.FieldNameWidth(), 0);
  EXPECT_EQ(matrix.RecordWidth(), 0);
  EXPECT_TRUE(changed.isEmpty());
  matrix.SetStyle(emsVertical);
  // The 2000 written earlier was not remembered for later: the vertical style starts with its
  // default.
  EXPECT_EQ(matrix.FieldNameWidth(), 1050);
  matrix.SetFieldNameWidth(1500);
  matrix.SetRecordWidth(1200);
  EXPECT_EQ(matrix.FieldNameWidth(), 1500);
  EXPECT_EQ(matrix.MainGrid()->ColWidth(0), 1500);
  // Column 0 holds the names, so the record width shows from column 1 on.
  EXPECT_EQ(matrix.MainGrid()->ColWidth(1), 1200);
  EXPECT_TRUE(changed.contains(QStringLiteral("FieldNameWidth")));
  EXPECT_TRUE(changed.contains(QStringLiteral("RecordWidth")));
}

TEST(EditableMatrixModel, MoveByReturnTakesOnlyDownAndRight) {
  EditableMatrix matrix;
  // Starts from emmRight, which is not the default, so a refused value that fell back to the
  // default would be noticed as well.
  matrix.SetMoveByReturn(emmRight);
  for (int refused : {int(emmUp), int(emmLeft), int(emmReturn), int(emmTab), 17}) {
    matrix.SetMoveByReturn(refused);
    EXPECT_EQ(matrix.MoveByReturn(), emmRight) << refused;
  }
  matrix.SetMoveByReturn(emmDown);
  EXPECT_EQ(matrix.MoveByReturn(), emmDown);
}

TEST(EditableMatrixModel, IndexesOutsideTheMatrixFailClearly) {
  EditableMatrix matrix;
  // True only for a RuntimeError with the subscript code. A call that does not throw, or throws
  // with another code, gives false; an exception of another type passes through and fails the
  // test.
  auto failsWithSubscript = [](const std::function<void()>& call) {
    try {
      call();
    } catch (const Platform::RuntimeError& error) {
      return error.code() == Platform::ErrorCode::SubscriptOutOfRange;
    }
    return false;
  };
  // Valid fields are 1 to 3 and the one record is 1. The calls go past each end for fields and
  // beyond the last record, for reading and for writing.
  EXPECT_TRUE(failsWithSubscript([&] { matrix.FieldFormat(0); }));
  EXPECT_TRUE(failsWithSubscript([&] { matrix.FieldFormat(4); }));
  EXPECT_TRUE(failsWithSubscript([&] { matrix.MatrixValue(1, 4); }));
  EXPECT_TRUE(failsWithSubscript([&] { matrix.SetMatrixValue(1, -1, QStringLiteral("x")); }));
  EXPECT_TRUE(failsWithSubscript([&] { matrix.MatrixValue(2, 1); }));
  EXPECT_TRUE(failsWithSubscript([&] { matrix.SetMatrixValue(5, 1, QStringLiteral("x")); }));
}

// Loading asks for the properties in a fixed order, and saving leaves out those that have their
// default value. The order matters: Style comes before the widths, which have a meaning in the
// vertical style alone.
TEST(EditableMatrixModel, PropertiesLoadInOrderAndDefaultsAreNotStored) {
  MemoryPropertyBag empty;
  EditableMatrix fresh;
  fresh.ReadProperties(empty);
  EXPECT_EQ(empty.ReadKeys(),
            (QStringList{"BackColorFixed", "BackColor", "GridColor", "GroundColor", "Enabled", "Style",
                         "FieldCount", "RecordCount", "RecordIncreaseMode", "FieldNameWidth",
                         "RecordWidth", "MoveByReturn"}));
  MemoryPropertyBag defaults;
  fresh.WriteProperties(defaults);
  EXPECT_TRUE(defaults.Keys().isEmpty()) << defaults.Keys().join(',').toStdString();

  EditableMatrix changed;
  changed.SetStyle(emsVertical);
  changed.SetFieldCount(5);
  changed.SetRecordCount(7);
  // Has to follow SetStyle, because the horizontal style would ignore the width.
  changed.SetRecordWidth(1500);
  changed.SetMoveByReturn(emmRight);
  changed.SetBackColor(0x00FF00u);
  changed.SetRecordIncreaseMode(emiManual);
  MemoryPropertyBag saved;
  changed.WriteProperties(saved);
  // FieldNameWidth is absent although the style is vertical, since it was left at its default.
  EXPECT_EQ(saved.Keys(), (QStringList{"BackColor", "Style", "FieldCount", "RecordCount",
                                       "RecordIncreaseMode", "RecordWidth", "MoveByReturn"}));
  EditableMatrix loaded;
  loaded.ReadProperties(saved);
  EXPECT_EQ(loaded.Style(), emsVertical);
  EXPECT_EQ(loaded.FieldCount(), 5);
  EXPECT_EQ(loaded.RecordCount(), 7);
  EXPECT_EQ(loaded.RecordWidth(), 1500);
  // With seven records in columns 1 to 7 this is the last one, so the width reached the columns
  // that the loaded RecordCount added.
  EXPECT_EQ(loaded.MainGrid()->ColWidth(7), 1500);
  EXPECT_EQ(loaded.MoveByReturn(), emmRight);
  EXPECT_EQ(loaded.BackColor(), 0x00FF00u);
  EXPECT_EQ(loaded.RecordIncreaseMode(), emiManual);
}

}  // namespace
