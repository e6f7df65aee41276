/*
 * Opens cell editors by selection, click and resize, and checks which widget appears, where it
 * lies and what it shows. Selecting a cell places the editor for its field's edit type over the
 * grid cell, loads value, colours and limits into it and raises a selection event. The text box is
 * shared between cells, so several tests visit one cell after another to show that nothing is
 * carried over. Others cover cells that get no editor, because they are hidden, too wide, out of
 * range or scrolled by the user.
 */
#include <QLabel>
#include <QScrollBar>

#include "GridExtrasTestSupport.h"
#include "gridextras/OleColor.h"
#include "platform/RuntimeError.h"

namespace {

using namespace GridExtras;
using GridExtrasTest::MatrixFixture;

class EditableMatrixEditor : public MatrixFixture {};

// The cell of the grid's current cell in the matrix's own coordinates.
QRect CurrentCell(EditableMatrix& matrix) {
  FlexGrid* grid = matrix.MainGrid();
  // The rectangle is relative to the grid, while an editor's geometry is relative to the matrix;
  // adding the grid's position makes the two comparable.
  return grid->CellRectPixels(grid->Row(), grid->Col()).translated(grid->pos());
}

TEST_F(EditableMatrixEditor, EachEditTypeOpensItsEditorOverTheCell) {
  struct Case {
    EditableMatrixEditConst edit;
    bool ownHeight;  // the combo boxes keep their own height
  } cases[] = {{emeNone, false}, {emeTextBox, false}, {emeComboBox, true}, {emeListBox, true}};
  for (const Case& c : cases) {
    Make(3, 3);
    matrix->FieldFormat(2)->SetEditType(c.edit);
    matrix->FieldFormat(2)->SetChoises(std::make_shared<QStringList>(QStringList{"x", "y"}));
    // Written before the cell is selected, so the editor has to pick the value up on opening.
    matrix->SetMatrixValue(2, 2, QStringLiteral("y"));
    matrix->ChangeSelection(2, 2);
    QWidget* editor = OpenEditor();
    // Stops here on null, because the editor is dereferenced below.
    ASSERT_NE(editor, nullptr) << c.edit;
    const QRect cell = CurrentCell(*matrix);
    // 15 twips (one pixel) outside the cell, 30 twips wider and taller.
    EXPECT_EQ(editor->geometry().topLeft(), cell.topLeft() - QPoint(1, 1)) << c.edit;
    EXPECT_EQ(editor->width(), cell.width() + 2) << c.edit;
    if (!c.ownHeight) {
      EXPECT_EQ(editor->height(), cell.height() + 2) << c.edit;
    }
    EXPECT_EQ(events.last(), QStringLiteral("Selection 2,2"));
    EXPECT_EQ(matrix->RecordIndex(), 2);
    EXPECT_EQ(matrix->FieldIndex(), 2);
    switch (c.edit) {
      case emeNone:
        EXPECT_EQ(matrix->LblNonEdit()->text(), QStringLiteral("y"));
        // For emeNone the open widget is wider than the label that shows the text, so the two
        // widths differ by a fixed 7 pixels.
        EXPECT_EQ(matrix->LblNonEdit()->width(), editor->width() - 7);
        break;
      // The whole value is selected on opening, so typing replaces it.
      case emeTextBox: EXPECT_EQ(matrix->TxtEdit()->selectedText(), QStringLiteral("y")); break;
      case emeComboBox: EXPECT_EQ(matrix->CboEdit()->currentText(), QStringLiteral("y")); break;
      case emeListBox: EXPECT_EQ(matrix->LstEdit()->currentIndex(), 1); break;
    }
  }
}

TEST_F(EditableMatrixEditor, EditorTakesTheCellColourOrTheGridsWhereTheCellHasNone) {
  Make(3, 3);
  // Red sits in the low byte and blue in the high one, so 0x00FFFF is red plus green, and 0xFF0000
  // is blue.
  matrix->SetBackColor(0x00FFFFu);  // yellow
  // Zero means that the field has no colour of its own, so its editor falls back to the matrix
  // colour.
  matrix->FieldFormat(1)->SetBackColor(0);
  matrix->FieldFormat(2)->SetBackColor(0xFF0000u);  // blue
  matrix->FieldFormat(2)->SetForeColor(0x0000FFu);  // red
  EXPECT_EQ(matrix->MainGrid()->CellBackColor(1, 0), 0u);
  matrix->ChangeSelection(1, 1);
  EXPECT_EQ(matrix->TxtEdit()->palette().color(QPalette::Base), QColor(255, 255, 0));
  matrix->ChangeSelection(1, 2);
  EXPECT_EQ(matrix->TxtEdit()->palette().color(QPalette::Base), QColor(0, 0, 255));
  EXPECT_EQ(matrix->TxtEdit()->palette().color(QPalette::Text), QColor(255, 0, 0));
  // Every record cell of the field got the colour, none of the other fields.
  for (int row = 1; row <= 3; ++row) {
    // Grid columns count from zero while fields count from one: column 1 is field 2 and column 2
    // is field 3. Row 0 holds the headings and must stay uncoloured.
    EXPECT_EQ(matrix->MainGrid()->CellBackColor(row, 1), 0xFF0000u);
    EXPECT_EQ(matrix->MainGrid()->CellBackColor(row, 2), 0u);
  }
  EXPECT_EQ(matrix->MainGrid()->CellBackColor(0, 1), 0u);
  EXPECT_TRUE(matrix->MainGrid()->isVisible());
}

TEST_F(EditableMatrixEditor, ListEditorSelectsTheLaterOfTwoEqualEntries) {
  Make(2, 2, emsHorizontal, emeListBox);
  matrix->FieldFormat(1)->SetChoises(std::make_shared<QStringList>(QStringList{"A", "B", "A", "C"}));
  // Moves away first, so that the later selection of record 1 opens the editor afresh and looks
  // "A" up. It stands at 0 and 2 among the choices, and 2 wins.
  matrix->ChangeSelection(2, 1);
  matrix->SetMatrixValue(1, 1, QStringLiteral("A"));
  matrix->ChangeSelection(1, 1);
  EXPECT_EQ(matrix->LstEdit()->currentIndex(), 2);
  matrix->ChangeSelection(1, 2);  // no choices set
  // The list box has just served field 1, so its four entries must be gone.
  EXPECT_EQ(matrix->LstEdit()->count(), 0);
  EXPECT_EQ(matrix->LstEdit()->currentIndex(), -1);
}

TEST_F(EditableMatrixEditor, HiddenFieldRaisesSelectionChangedWithoutAnEditor) {
  Make(3, 2);
  matrix->FieldFormat(3)->SetVisible(false);
  EXPECT_EQ(matrix->MainGrid()->ColWidth(2), 0);
  events.clear();
  matrix->ChangeSelection(2, 3);
  // The selection still moves to the hidden field and is reported once; only the editor is left
  // out.
  EXPECT_EQ(events, QStringList{"Selection 2,3"});
  EXPECT_EQ(OpenEditor(), nullptr);
  EXPECT_EQ(matrix->FieldIndex(), 3);
}

TEST_F(EditableMatrixEditor, HidingTheFieldOfTheOpenEditorMovesToFieldOneFirst) {
  for (EditableMatrixStyleConst style : {emsHorizontal, emsVertical}) {
    Make(3, 2, style);
    matrix->ChangeSelection(2, 2);
    events.clear();
    matrix->FieldFormat(2)->SetVisible(false);
    EXPECT_FALSE(matrix->FieldFormat(2)->Visible());
    ASSERT_FALSE(events.isEmpty());
    // The open editor must leave the field before it disappears, so the move to field 1 in the
    // same record is the first event heard.
    EXPECT_EQ(events.first(), QStringLiteral("Selection 2,1")) << style;
    EXPECT_EQ(matrix->FieldIndex(), 1);
    EXPECT_EQ(matrix->RecordIndex(), 2);
    if (style == emsHorizontal)
      EXPECT_EQ(matrix->MainGrid()->ColWidth(1), 0);
    else
      EXPECT_EQ(matrix->MainGrid()->RowHeight(1), 0);
    // Width set while hidden waits until the field is shown again.
    matrix->FieldFormat(2)->SetFieldWidth(2100);
    // Only the horizontal style is checked here, because there a field is a grid column and its
    // width is the column's.
    if (style == emsHorizontal) {
      EXPECT_EQ(matrix->MainGrid()->ColWidth(1), 0);
      matrix->FieldFormat(2)->SetVisible(true);
      EXPECT_EQ(matrix->MainGrid()->ColWidth(1), 2100);
    }
  }
}

TEST_F(EditableMatrixEditor, ColumnWiderThanTheControlGivesUpAndAnotherCellStillOpens) {
  Make(3, 2);
  // At 15 twips a pixel this is 4000 pixels, so no scrolling could bring the whole cell into view.
  matrix->FieldFormat(3)->SetFieldWidth(60000);
  events.clear();
  matrix->ChangeSelection(1, 3);
  // Given up: no editor over the wide cell and no event; the open one stays.
  EXPECT_TRUE(events.isEmpty()) << events.join(';').toStdString();
  EXPECT_EQ(matrix->FieldIndex(), 1);
  matrix->ChangeSelection(2, 1);
  EXPECT_EQ(events, QStringList{"Selection 2,1"});
  EXPECT_EQ(OpenEditor(), matrix->TxtEdit());
}

TEST_F(EditableMatrixEditor, ClickedCellCutByTheEdgeIsScrolledIntoView) {
  Make(9, 3);
  FlexGrid* grid = matrix->MainGrid();
  // 600 pixels hold eight and a half columns of 70 pixels: column 8 is cut.
  ASSERT_TRUE(grid->ColIsVisible(8));
  // Column 8 starts at 8 × 70 = 560 and would end at 630, past the 600 pixels available. Five
  // pixels in, the click still lands on its visible part.
  const int x = grid->columnViewportPosition(8) + 5;
  const int y = grid->rowViewportPosition(1) + 5;
  ASSERT_LT(x, grid->viewport()->width());
  GridExtrasTest::MouseClick(grid->viewport(), QPoint(x, y));
  EXPECT_EQ(grid->Col(), 8);
  // The grid must have scrolled right, since the column could not fit while column 0 was leftmost.
  EXPECT_GT(grid->LeftCol(), 0);
  const QRect cell = CurrentCell(*matrix);
  EXPECT_LE(cell.right(), grid->viewport()->geometry().right());
  EXPECT_EQ(OpenEditor(), matrix->TxtEdit());
  EXPECT_EQ(matrix->TxtEdit()->geometry().topLeft(), cell.topLeft() - QPoint(1, 1));
  EXPECT_EQ(events.last(), QStringLiteral("Click 2,9"));
}

TEST_F(EditableMatrixEditor, ResizeReopensTheEditorAtTheCellsNewPlace) {
  Make(3, 2);
  matrix->ChangeSelection(1, 2);
  const QPoint before = matrix->TxtEdit()->pos();
  matrix->FieldFormat(1)->SetFieldWidth(2100);  // the cell moves right
  // Drops whatever the width change raised, so the list below holds only what the resize causes.
  events.clear();
  matrix->resize(620, 300);
  EXPECT_EQ(events, QStringList{"Selection 1,2"});
  // Field 1 grew from 70 pixels to 2100 / 15 = 140, which pushes the cell 70 pixels to the right.
  EXPECT_EQ(matrix->TxtEdit()->pos(), before + QPoint(70, 0));
}

TEST_F(EditableMatrixEditor, ValueWrittenIntoTheOpenCellShowsInItsEditor) {
  Make(2, 2);
  matrix->ChangeSelection(1, 1);
  matrix->SetMatrixValue(1, 1, QStringLiteral("new"));
  EXPECT_EQ(matrix->TxtEdit()->text(), QStringLiteral("new"));
  EXPECT_EQ(matrix->Text(), QStringLiteral("new"));
  // A value written by the program is not a user's edit, so no change is reported.
  EXPECT_TRUE(events.filter(QStringLiteral("Changed")).isEmpty());
}

// One text box serves every field: each holds its field's bound in
// characters as a person counts them, whichever field it served before.
TEST_F(EditableMatrixEditor, TheTextBoxHoldsEachFieldsBoundInCharacters) {
  Make(2, 3);
  const QString wide = QStringLiteral("\U00020BB7");  // two UTF-16 units
  matrix->FieldFormat(1)->SetTextMaxLength(3);
  matrix->FieldFormat(2)->SetTextMaxLength(5);
  // Field 1 comes round again after the larger bound of field 2, to show that the smaller one is
  // restored.
  for (const int field : {1, 2, 1}) {
    SCOPED_TRACE(field);
    const int bound = field == 1 ? 3 : 5;
    // The value is exactly as long as the bound allows. For field 1 that is three characters but
    // six UTF-16 units, so a limit counted in units would cut it.
    matrix->SetMatrixValue(1, field, wide.repeated(bound));
    matrix->ChangeSelection(1, field);
    ASSERT_EQ(OpenEditor(), matrix->TxtEdit());
    EXPECT_EQ(matrix->TxtEdit()->text(), wide.repeated(bound)) << "the field's value whole";
    matrix->TxtEdit()->setText(QStringLiteral("a") + wide.repeated(bound));
    // One character too many was set, and the last is dropped whole: for field 1 "a" and two wide
    // characters remain.
    EXPECT_EQ(matrix->TxtEdit()->text(), QStringLiteral("a") + wide.repeated(bound - 1));
  }
}

TEST_F(EditableMatrixEditor, SelectionOutsideTheGridFailsAndLeavesTheGridUsable) {
  Make(2, 2);
  EXPECT_THROW(matrix->ChangeSelection(9, 1), Platform::RuntimeError);
  EXPECT_THROW(matrix->ChangeSelection(1, 7), Platform::RuntimeError);
  // A selection that throws must not leave the grid hidden, and the next valid one must work as
  // usual.
  EXPECT_FALSE(matrix->MainGrid()->isHidden());
  events.clear();
  matrix->ChangeSelection(2, 2);
  EXPECT_EQ(events, QStringList{"Selection 2,2"});
  EXPECT_EQ(OpenEditor(), matrix->TxtEdit());
}

TEST_F(EditableMatrixEditor, UserScrollCommitsTheEditAndClosesIt) {
  // Sixty records overflow the control, which gives the scroll bar somewhere to go.
  Make(2, 60);
  int scrolls = 0;
  QObject::connect(matrix.get(), &EditableMatrix::Scroll, [&scrolls] { ++scrolls; });
  matrix->ChangeSelection(1, 1);
  matrix->TxtEdit()->setText(QStringLiteral("typed"));
  // Triggers a slider action, as a user's click on the arrow does; merely setting the bar's value
  // would not emit actionTriggered.
  matrix->MainGrid()->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(scrolls, 1);
  EXPECT_EQ(matrix->MatrixValue(1, 1), QStringLiteral("typed"));
  // Record index 0 means that no cell is selected once the editor has closed.
  EXPECT_EQ(matrix->RecordIndex(), 0);
  EXPECT_EQ(OpenEditor(), nullptr);
  // Scrolling by the program is no scroll of the user's.
  matrix->ChangeSelection(50, 2);
  EXPECT_EQ(scrolls, 1);
  // Selecting record 50 had to scroll the grid, yet the count above stayed at one.
  EXPECT_GT(matrix->TopRow(), 1);
}

TEST_F(EditableMatrixEditor, InputMethodModeReachesTheTextBox) {
  struct Case {
    EditableMatrixIMEConst mode;
    // The same hints serve emiOff and emiNotAvailable, so only the enabled attribute tells those
    // two apart.
    Qt::InputMethodHints hints;
    bool enabled;
  } cases[] = {{emiOn, Qt::ImhNone, true}, {emiOff, Qt::ImhLatinOnly, true},
               {emiNotAvailable, Qt::ImhLatinOnly, false}};
  for (const Case& c : cases) {
    Make(1, 1);
    // The mode is set before the cell is selected, so the text box takes it up on opening.
    matrix->FieldFormat(1)->SetIMEMode(c.mode);
    matrix->ChangeSelection(1, 1);
    EXPECT_EQ(matrix->TxtEdit()->inputMethodHints(), c.hints) << c.mode;
    EXPECT_EQ(matrix->TxtEdit()->testAttribute(Qt::WA_InputMethodEnabled), c.enabled) << c.mode;
  }
}

}  // namespace
