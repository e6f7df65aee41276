/*
 * Sends synthetic key events to the editors of a shown matrix and checks where the selection goes,
 * what reaches the host as an event and what text ends up in the editor. The key map is a table
 * run by a single test: each row builds a fresh matrix, opens the middle field, places the caret,
 * sends one key and compares position and events. The remaining tests cover Escape and Space
 * inside an editor, the character filter of a field, and a host that rewrites typed characters.
 * The fixture's event list must be emptied after the editor opens, or events from the set-up could
 * mix with those of the key.
 */
#include <QLabel>

#include "GridExtrasTestSupport.h"
#include "platform/CodePage.h"

namespace {

using namespace GridExtras;
using GridExtrasTest::MatrixFixture;

class EditableMatrixKeyboard : public MatrixFixture {};

// State of the editor's line before the key is sent. It is applied to text box and combo box rows;
// list and marker rows carry AtStart merely to fill the column.
enum class Caret { WholeSelected, AtStart, Middle, AtEnd };

// One row of the key map: field 2 of record 2 (of 3 by 3) is open in the editor.
struct KeyCase {
  const char* name;
  EditableMatrixEditConst edit;
  // Stored in the field before the editor opens. List and marker rows use "b", which is one of the
  // choices a, b, c, so the list has an entry to select.
  const char* text;
  Caret caret;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  // Decides where Return goes and has no bearing on the rows with other keys: emmDown leads from
  // 2,2 to 3,2 and emmRight to 2,3.
  EditableMatrixMoveConst moveByReturn;
  // Staying at 2,2 means that the matrix did not move, either because the editor kept the key for
  // itself or because the key became an event.
  int record, field;  // open afterwards
  const char* event;  // the KeyDown or Click raised, or ""
};

// Left and Right leave a text box when the caret is at that end or the whole text is selected.
// With "abc" and the caret at 3, Right goes from 2,2 to 2,3; with the caret at 1 the field stays
// open. Shift does not hold back a text box, but a combo box keeps shifted arrows. The event
// strings carry record, field, key code and shift state, so F2 arrives as 113 and not as Qt's own
// key value.
const KeyCase kKeyCases[] = {
    {"text right at end", emeTextBox, "abc", Caret::AtEnd, Qt::Key_Right, {}, emmDown, 2, 3, ""},
    {"text right whole selected", emeTextBox, "abc", Caret::WholeSelected, Qt::Key_Right, {}, emmDown, 2, 3, ""},
    {"text right in the text", emeTextBox, "abc", Caret::Middle, Qt::Key_Right, {}, emmDown, 2, 2, ""},
    {"text left whole selected", emeTextBox, "abc", Caret::WholeSelected, Qt::Key_Left, {}, emmDown, 2, 1, ""},
    {"text left at start", emeTextBox, "abc", Caret::AtStart, Qt::Key_Left, {}, emmDown, 2, 1, ""},
    {"text left in the text", emeTextBox, "abc", Caret::Middle, Qt::Key_Left, {}, emmDown, 2, 2, ""},
    {"text down", emeTextBox, "abc", Caret::Middle, Qt::Key_Down, {}, emmDown, 3, 2, ""},
    {"text up", emeTextBox, "abc", Caret::Middle, Qt::Key_Up, {}, emmDown, 1, 2, ""},
    {"text return down", emeTextBox, "abc", Caret::Middle, Qt::Key_Return, {}, emmDown, 3, 2, ""},
    {"text return right", emeTextBox, "abc", Caret::Middle, Qt::Key_Return, {}, emmRight, 2, 3, ""},
    {"text tab", emeTextBox, "abc", Caret::Middle, Qt::Key_Tab, {}, emmDown, 2, 3, ""},
    {"text shift right moves", emeTextBox, "abc", Caret::AtEnd, Qt::Key_Right, Qt::ShiftModifier, emmDown, 2, 3, ""},
    {"text space is an event", emeTextBox, "abc", Caret::Middle, Qt::Key_Space, {}, emmDown, 2, 2, "KeyDown 2,2 32 0"},
    {"text other key", emeTextBox, "abc", Caret::Middle, Qt::Key_F2, {}, emmDown, 2, 2, "KeyDown 2,2 113 0"},
    {"combo right empty", emeComboBox, "", Caret::AtStart, Qt::Key_Right, {}, emmDown, 2, 3, ""},
    {"combo right in the text", emeComboBox, "abc", Caret::Middle, Qt::Key_Right, {}, emmDown, 2, 2, ""},
    {"combo left at start", emeComboBox, "abc", Caret::AtStart, Qt::Key_Left, {}, emmDown, 2, 1, ""},
    {"combo shift right left to the box", emeComboBox, "abc", Caret::AtEnd, Qt::Key_Right, Qt::ShiftModifier, emmDown, 2, 2, ""},
    {"combo shift down left to the box", emeComboBox, "abc", Caret::AtEnd, Qt::Key_Down, Qt::ShiftModifier, emmDown, 2, 2, ""},
    {"combo down", emeComboBox, "abc", Caret::Middle, Qt::Key_Down, {}, emmDown, 3, 2, ""},
    {"list right", emeListBox, "b", Caret::AtStart, Qt::Key_Right, {}, emmDown, 2, 3, ""},
    {"list left", emeListBox, "b", Caret::AtStart, Qt::Key_Left, {}, emmDown, 2, 1, ""},
    {"list up", emeListBox, "b", Caret::AtStart, Qt::Key_Up, {}, emmDown, 1, 2, ""},
    {"list tab", emeListBox, "b", Caret::AtStart, Qt::Key_Tab, {}, emmDown, 2, 3, ""},
    {"list ctrl down left to the box", emeListBox, "b", Caret::AtStart, Qt::Key_Down, Qt::ControlModifier, emmDown, 2, 2, ""},
    {"marker right", emeNone, "b", Caret::AtStart, Qt::Key_Right, {}, emmDown, 2, 3, ""},
    {"marker down", emeNone, "b", Caret::AtStart, Qt::Key_Down, {}, emmDown, 3, 2, ""},
    {"marker return right", emeNone, "b", Caret::AtStart, Qt::Key_Return, {}, emmRight, 2, 3, ""},
    {"marker space clicks", emeNone, "b", Caret::AtStart, Qt::Key_Space, {}, emmDown, 2, 2, "Click 2,2"},
    {"marker escape is an event", emeNone, "b", Caret::AtStart, Qt::Key_Escape, {}, emmDown, 2, 2, "KeyDown 2,2 27 0"},
};

// One test walks the whole table, so a failed expectation is reported under the row's name and the
// loop goes on. The ASSERT on the editor is different: it ends the test and leaves the later rows
// unchecked.
TEST_F(EditableMatrixKeyboard, KeyMapMovesOrRaisesByEditorAndState) {
  for (const KeyCase& c : kKeyCases) {
    SCOPED_TRACE(c.name);
    // A new matrix per row keeps the selection and open editor of the previous row from leaking
    // into this one.
    Make(3, 3, emsHorizontal, c.edit);
    matrix->SetMoveByReturn(c.moveByReturn);
    auto choices = std::make_shared<QStringList>(QStringList{"a", "b", "c"});
    for (int f = 1; f <= 3; ++f) matrix->FieldFormat(f)->SetChoises(choices);
    // The value goes in before the selection moves there, so the editor opens on this text and the
    // caret positions below refer to it.
    matrix->SetMatrixValue(2, 2, QString::fromLatin1(c.text));
    matrix->ChangeSelection(2, 2);
    QWidget* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    // A list box and the marker have no text line, so there is no caret to place.
    if (c.edit == emeTextBox || c.edit == emeComboBox) {
      QLineEdit* line = c.edit == emeTextBox ? matrix->TxtEdit() : matrix->CboEdit()->lineEdit();
      switch (c.caret) {
        case Caret::WholeSelected: line->selectAll(); break;
        case Caret::AtStart: line->setCursorPosition(0); break;
        // Position 1 lies between "a" and "b", so neither Left nor Right is at an edge. A row that
        // uses Middle needs at least two characters for this to hold.
        case Caret::Middle: line->setCursorPosition(1); break;
        case Caret::AtEnd: line->setCursorPosition(int(line->text().size())); break;
      }
    }
    events.clear();
    // For a combo box the key has to go to its inner line edit, where the caret was set; KeyTarget
    // makes that choice.
    GridExtrasTest::KeyClick(KeyTarget(editor), c.key, c.modifiers);
    EXPECT_EQ(matrix->RecordIndex(), c.record);
    EXPECT_EQ(matrix->FieldIndex(), c.field);
    // A move also writes Selection entries and may write value checks. These are filtered out
    // because the table describes just the KeyDown or Click.
    const QStringList raised = events.filter(QRegularExpression(QStringLiteral("^(KeyDown|Click)")));
    // An empty string starts with the terminating zero, so this is false for rows that expect no
    // event, and the else branch then demands that none was raised.
    if (*c.event)
      EXPECT_EQ(raised, QStringList{QString::fromLatin1(c.event)});
    else
      EXPECT_TRUE(raised.isEmpty()) << raised.join(';').toStdString();
  }
}

// Escape reloads the editor from the stored value, and Space in a list steps to the next entry.
// Both work on the editor alone: the value in the matrix is not changed by them here.
TEST_F(EditableMatrixKeyboard, EscapeAndSpaceWorkOnTheEditorsOwnText) {
  Make(2, 2, emsHorizontal, emeTextBox);
  matrix->SetMatrixValue(1, 1, QStringLiteral("stored"));
  matrix->ChangeSelection(1, 1);
  Type(QStringLiteral("typed"));
  // "typed" has not been committed at this point, so the matrix still holds "stored" and Escape
  // can bring it back.
  GridExtrasTest::KeyClick(matrix->TxtEdit(), Qt::Key_Escape);
  EXPECT_EQ(matrix->TxtEdit()->text(), QStringLiteral("stored"));

  matrix->FieldFormat(2)->SetEditType(emeListBox);
  // "x" stands at index 0 and again at index 2, to show which of two equal entries is selected.
  matrix->FieldFormat(2)->SetChoises(std::make_shared<QStringList>(QStringList{"x", "y", "x", "z"}));
  matrix->SetMatrixValue(1, 2, QStringLiteral("x"));
  matrix->ChangeSelection(1, 2);
  QComboBox* list = matrix->LstEdit();
  // The last match wins: "x" selects index 2, not 0.
  EXPECT_EQ(list->currentIndex(), 2);
  // Four entries wrap around: from 2 the first Space goes to 3, and the second goes to 0.
  GridExtrasTest::KeyClick(list, Qt::Key_Space);
  EXPECT_EQ(list->currentIndex(), 3);
  GridExtrasTest::KeyClick(list, Qt::Key_Space);
  EXPECT_EQ(list->currentIndex(), 0);
  // Index 0 also reads "x", yet Escape goes to 2, because it searches for the stored text again
  // and finds the last match.
  GridExtrasTest::KeyClick(list, Qt::Key_Escape);
  EXPECT_EQ(list->currentIndex(), 2);
  // A stored value that is missing from the choices leaves the list without a selection, which Qt
  // reports as -1.
  matrix->SetMatrixValue(1, 2, QStringLiteral("none of them"));
  GridExtrasTest::KeyClick(list, Qt::Key_Escape);
  EXPECT_EQ(list->currentIndex(), -1);
}

// Typed characters are filtered by the text format and, for emtNarrow, by the system code page. In
// "1-2.3a" plus a full-width 4, the numeric format drops the hyphen, the point and the letter and
// turns the last digit into a plain one, giving "1234". The narrow format keeps an accented e
// under CP1252 but refuses the kanji, and under CP932 it refuses the full-width digit as well. The
// free format lets the kanji through.
TEST_F(EditableMatrixKeyboard, TypedCharactersPassTheFieldsFilter) {
  struct Case {
    int format;
    QString typed;
    QString entered;
    QByteArray codePage;
  } cases[] = {
      {emtNumeric, QStringLiteral("1-2.3a\uFF14"), QStringLiteral("1234"), "CP1252"},
      {emtNarrow, QStringLiteral("a\u00E9\u65E5b"), QStringLiteral("a\u00E9b"), "CP1252"},
      {emtNarrow, QStringLiteral("a\u65E5\uFF11"), QStringLiteral("a"), "CP932"},
      {emtFree, QStringLiteral("a\u65E5"), QStringLiteral("a\u65E5"), "CP932"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    // The code page is a setting outside the matrix and outlives it, so each case sets its own
    // before typing.
    ASSERT_TRUE(Platform::CodePage::SetSystemCodePage(c.codePage));
    Make(1, 1, emsHorizontal, emeTextBox);
    matrix->FieldFormat(1)->SetTextFormat(c.format);
    matrix->ChangeSelection(1, 1);
    GridExtrasTest::KeyClicks(matrix->TxtEdit(), c.typed);
    EXPECT_EQ(matrix->TxtEdit()->text(), c.entered);
  }
  // The loop ends with CP932 in force; the two expectations below run under CP1252.
  Platform::CodePage::SetSystemCodePage("CP1252");
  // Double-byte codes come back as signed 16-bit numbers: 0x824F is 33359, which becomes 33359 -
  // 65536 = -32177. Code that compares character codes must expect negative values.
  EXPECT_EQ(EditableMatrix::CharacterCode(QChar(0xFF10)), int(qint16(0x824F)));
  EXPECT_EQ(EditableMatrix::CharacterCode(QChar(0xE9)), 0xE9);
}

// KeyPress hands the character code over by reference, so the host can replace it, or drop the
// character by setting 0. Of "axb", "a" becomes "A", "x" disappears and "b" passes unchanged,
// which leaves "Ab".
TEST_F(EditableMatrixKeyboard, HostChangesOrDropsATypedCharacter) {
  Make(1, 1, emsHorizontal, emeTextBox);
  QObject::connect(matrix.get(), &EditableMatrix::KeyPress, [](int, int, int& key) {
    if (key == 'x') key = 0;
    if (key == 'a') key = 'A';
  });
  matrix->ChangeSelection(1, 1);
  GridExtrasTest::KeyClicks(matrix->TxtEdit(), QStringLiteral("axb"));
  EXPECT_EQ(matrix->TxtEdit()->text(), QStringLiteral("Ab"));
}

}  // namespace
