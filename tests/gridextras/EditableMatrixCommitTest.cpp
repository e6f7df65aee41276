/*
 * Types into an editable grid's open cell editor, moves away or presses a key, and checks the
 * stored value, the events the host hears and where the editor ends up. A typed text is compared
 * with the stored one, formatted, offered to the host through the check event, and then stored and
 * reported as changed. A refusal at either the format or the host step brings the user back to the
 * cell with its old value. The later tests cover growth: Return, Tab or a direct call past the
 * last record or field adds one, subject to the increase mode and the host's consent.
 */
#include "GridExtrasTestSupport.h"

namespace {

using namespace GridExtras;
using GridExtrasTest::MatrixFixture;

class EditableMatrixCommit : public MatrixFixture {
 protected:
  // Types `text` into field 1 of record 1 and leaves the cell for record 2.
  void TypeAndLeave(const QString& text) {
    // The arguments are record, then field. The cell has to be selected before the text is set,
    // because selecting it loads the stored value into the editor. The move to record 2 is what
    // commits, so the matrix needs at least two records.
    matrix->ChangeSelection(1, 1);
    matrix->TxtEdit()->setText(text);
    matrix->ChangeSelection(2, 1);
  }
};

TEST_F(EditableMatrixCommit, TextFormatsNormaliseOrRefuseTheTypedText) {
  struct Case {
    // A set of flags, so formats can be combined: emtNoSpace | emtTrim turns " a b " into "ab".
    int format;
    const char* typed;
    const char* stored;  // null: refused
  } cases[] = {
      {emtLapTimeFormat, "1234", "0:12:34"},
      {emtLapTimeFormat, "1:02:03", "1:02:03"},
      {emtTime, "930", "09:30:00"},
      {emtTime, "12:00", "12:00:00"},
      {emtTime, "99:99", nullptr},
      {emtTimeFormat, "930", "09:30:00"},
      {emtDate, "2012.7.1", "2012/07/01"},
      {emtDate, "2012/12/31", "2012/12/31"},
      {emtDate, "12:00", nullptr},
      {emtDate, "2012.2.30", nullptr},
      {emtFinancial, "1234567", "1,234,567"},
      {emtFinancial, "12a", nullptr},
      {emtNoSpace, "a b\u3000c", "abc"},
      {emtNoSpace | emtTrim, " a b ", "ab"},
      {emtTrim, "  a  b  ", "a  b"},
      {emtNoDoubleSpace, "a    b\u3000\u3000c", "a  b c"},
      {emtNoDoubleSpace | emtTrim, "  a  b ", "a b"},
      {emtSmall | emtTrim, " AbC ", "abc"},
      {emtSmall | emtDate, "2012.7.1", "2012/07/01"},
      {emtFree, "  as typed  ", "  as typed  "},
  };
  // The event log is not cleared in this loop, so the one-entry list expected below depends on
  // Make starting each case with an empty log.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Make(1, 2);
    matrix->FieldFormat(1)->SetTextFormat(c.format);
    // Set by the program, the value bypasses the format, so "before" can sit even in a date field.
    // No case expects it as a result, which makes an unwanted commit visible.
    matrix->SetMatrixValue(1, 1, QStringLiteral("before"));
    TypeAndLeave(QString::fromUtf8(c.typed));
    if (c.stored) {
      EXPECT_EQ(matrix->MatrixValue(1, 1), QString::fromUtf8(c.stored));
      // The event carries the formatted text: for "930" as emtTime the host hears 09:30:00. The
      // exact list also proves that SetMatrixValue above raised no such event.
      EXPECT_EQ(events.filter(QStringLiteral("Changed")),
                QStringList{QStringLiteral("Changed 1,1 ") + QString::fromUtf8(c.stored)});
      EXPECT_EQ(matrix->RecordIndex(), 2);
    } else {
      EXPECT_EQ(matrix->MatrixValue(1, 1), QStringLiteral("before"));
      // The format refuses first, so the host is never asked about a text such as "99:99".
      EXPECT_TRUE(events.filter(QStringLiteral("Check")).isEmpty());
      // Back in its editor, with the stored value.
      EXPECT_EQ(matrix->RecordIndex(), 1);
      EXPECT_EQ(matrix->TxtEdit()->text(), QStringLiteral("before"));
      EXPECT_FALSE(matrix->TxtEdit()->isHidden());
    }
  }
}

TEST_F(EditableMatrixCommit, ComparisonIsMadeBeforeFormatting) {
  Make(1, 2);
  matrix->FieldFormat(1)->SetTextFormat(emtLapTimeFormat);
  matrix->SetMatrixValue(1, 1, QStringLiteral("0:12:34"));
  // "1234" differs from the stored "0:12:34" as typed, so it is committed with both events even
  // though formatting yields the same value again.
  TypeAndLeave(QStringLiteral("1234"));
  EXPECT_EQ(events.filter(QRegularExpression(QStringLiteral("^(Check|Changed)"))),
            (QStringList{"Check 1,1 0:12:34", "Changed 1,1 0:12:34"}));
  events.clear();
  TypeAndLeave(QStringLiteral("0:12:34"));  // the very text stored: nothing to commit
  EXPECT_TRUE(events.filter(QRegularExpression(QStringLiteral("^(Check|Changed)"))).isEmpty());
}

TEST_F(EditableMatrixCommit, OmitZeroCommitsNothingForAnEmptiedEmptyCell) {
  Make(2, 2);
  matrix->FieldFormat(1)->SetTextFormat(emtOmitZero);
  // The cell was never filled, so emptying it is no change, and no zero is reported.
  TypeAndLeave(QString());
  EXPECT_TRUE(events.filter(QStringLiteral("Changed")).isEmpty());
  TypeAndLeave(QStringLiteral("5"));
  events.clear();
  TypeAndLeave(QString());
  // With emtOmitZero the host is told 0 for an emptied cell that held 5, while the grid cell
  // itself stays blank.
  EXPECT_EQ(events.filter(QStringLiteral("Changed")), QStringList{"Changed 1,1 0"});
  EXPECT_EQ(matrix->MainGrid()->TextMatrix(1, 0), QString());
  // Without the flag an emptied cell is stored empty, with both events.
  matrix->SetMatrixValue(1, 2, QStringLiteral("x"));
  matrix->ChangeSelection(1, 2);
  matrix->TxtEdit()->clear();
  events.clear();
  matrix->ChangeSelection(2, 2);
  // The space at the end of each entry is the separator before an empty value.
  EXPECT_EQ(events.filter(QRegularExpression(QStringLiteral("^(Check|Changed)"))),
            (QStringList{"Check 1,2 ", "Changed 1,2 "}));
}

TEST_F(EditableMatrixCommit, HostRefusesOrRewritesTheValue) {
  Make(1, 2);
  matrix->SetMatrixValue(1, 1, QStringLiteral("kept"));
  // The fixture's handler turns down this one text, so the refusal comes from the host and not
  // from a format.
  refuseValue = QStringLiteral("bad");
  TypeAndLeave(QStringLiteral("bad"));
  EXPECT_EQ(matrix->MatrixValue(1, 1), QStringLiteral("kept"));
  EXPECT_EQ(matrix->RecordIndex(), 1);
  EXPECT_EQ(matrix->TxtEdit()->text(), QStringLiteral("kept"));
  EXPECT_TRUE(events.filter(QStringLiteral("Changed")).isEmpty());
  // The refused cell is selected again, which is why a selection event comes last.
  EXPECT_EQ(events.last(), QStringLiteral("Selection 1,1"));

  // The value arrives by reference, so what the handler leaves in it is what gets stored and
  // reported: "good" becomes "GOOD".
  QObject::connect(matrix.get(), &EditableMatrix::MatrixValidityCheck,
                   [](int, int, QString& value, bool&) { value = value.toUpper(); });
  events.clear();
  TypeAndLeave(QStringLiteral("good"));
  EXPECT_EQ(matrix->MatrixValue(1, 1), QStringLiteral("GOOD"));
  EXPECT_EQ(events.filter(QStringLiteral("Changed")), QStringList{"Changed 1,1 GOOD"});
}

TEST_F(EditableMatrixCommit, ListAndComboEditorsCommitTheirText) {
  Make(2, 2, emsHorizontal, emeListBox);
  matrix->FieldFormat(1)->SetChoises(std::make_shared<QStringList>(QStringList{"A", "B"}));
  // Field 1 keeps the list box given to Make, so leaving it for field 2 commits one kind of editor
  // and opens the other.
  matrix->FieldFormat(2)->SetEditType(emeComboBox);
  matrix->ChangeSelection(1, 1);
  matrix->LstEdit()->setCurrentIndex(1);
  matrix->ChangeSelection(1, 2);
  EXPECT_EQ(matrix->MatrixValue(1, 1), QStringLiteral("B"));
  // The combo box takes text that matches no entry; field 2 has no choices at all.
  matrix->CboEdit()->setEditText(QStringLiteral("free"));
  matrix->ChangeSelection(2, 2);
  EXPECT_EQ(matrix->MatrixValue(1, 2), QStringLiteral("free"));
  EXPECT_EQ(events.filter(QStringLiteral("Changed")), (QStringList{"Changed 1,1 B", "Changed 1,2 free"}));
}

// ---- growth ----

struct GrowthCase {
  const char* name;
  EditableMatrixStyleConst style;
  EditableMatrixIncreaseConst mode;
  Qt::Key key;
  int record, field;        // where the key is pressed (2 records by 3 fields)
  // Three means the key added a record; the test then also expects the growth event and the
  // default value.
  int records;              // afterwards
  int openRecord, openField;
};

// In horizontal style Return moves down the records and Tab across the fields; vertical style
// swaps them. From record 2, field 2, a horizontal Return therefore wraps to record 1, field 3. In
// field 1 of the last record, the key that moves along the records grows the matrix only under
// emiAutoByFirstField.
const GrowthCase kGrowth[] = {
    {"h return first field auto", emsHorizontal, emiAuto, Qt::Key_Return, 2, 1, 2, 2, 1},
    {"h return first field by first", emsHorizontal, emiAutoByFirstField, Qt::Key_Return, 2, 1, 3, 3, 1},
    {"h return first field manual", emsHorizontal, emiManual, Qt::Key_Return, 2, 1, 2, 2, 1},
    {"h return last field auto", emsHorizontal, emiAuto, Qt::Key_Return, 2, 3, 3, 3, 1},
    {"h return last field by first", emsHorizontal, emiAutoByFirstField, Qt::Key_Return, 2, 3, 3, 3, 1},
    {"h return last field manual", emsHorizontal, emiManual, Qt::Key_Return, 2, 3, 2, 2, 3},
    {"h return middle field wraps", emsHorizontal, emiAuto, Qt::Key_Return, 2, 2, 2, 1, 3},
    {"h tab last field auto", emsHorizontal, emiAuto, Qt::Key_Tab, 2, 3, 3, 3, 1},
    {"h tab last field manual", emsHorizontal, emiManual, Qt::Key_Tab, 2, 3, 2, 2, 3},
    {"h tab wraps to next record", emsHorizontal, emiAuto, Qt::Key_Tab, 1, 3, 2, 2, 1},
    {"v return walks the fields", emsVertical, emiAuto, Qt::Key_Return, 1, 2, 2, 1, 3},
    {"v return wraps to next record", emsVertical, emiAuto, Qt::Key_Return, 1, 3, 2, 2, 1},
    {"v return past the end auto", emsVertical, emiAuto, Qt::Key_Return, 2, 3, 3, 3, 1},
    {"v return past the end manual", emsVertical, emiManual, Qt::Key_Return, 2, 3, 2, 2, 3},
    {"v tab first field by first", emsVertical, emiAutoByFirstField, Qt::Key_Tab, 2, 1, 3, 3, 1},
    {"v tab first field auto", emsVertical, emiAuto, Qt::Key_Tab, 2, 1, 2, 2, 1},
    {"v tab last field auto", emsVertical, emiAuto, Qt::Key_Tab, 2, 3, 3, 3, 1},
};

TEST_F(EditableMatrixCommit, ReturnAndTabPastTheEndGrowByModeStyleAndPosition) {
  for (const GrowthCase& c : kGrowth) {
    SCOPED_TRACE(c.name);
    // Make takes fields before records, the reverse of ChangeSelection.
    Make(3, 2, c.style);
    matrix->SetRecordIncreaseMode(c.mode);
    matrix->FieldFormat(1)->SetDefaultValue(QStringLiteral("d"));
    matrix->ChangeSelection(c.record, c.field);
    events.clear();
    GridExtrasTest::KeyClick(matrix->TxtEdit(), c.key);
    EXPECT_EQ(matrix->RecordCount(), c.records);
    EXPECT_EQ(matrix->RecordIndex(), c.openRecord);
    EXPECT_EQ(matrix->FieldIndex(), c.openField);
    EXPECT_EQ(events.contains(QStringLiteral("RecordIncreased")), c.records == 3);
    if (c.records == 3) {
      // A new record starts with each field's default: "d" for field 1, and nothing for field 2,
      // which has none.
      EXPECT_EQ(matrix->MatrixValue(3, 1), QStringLiteral("d"));
      EXPECT_EQ(matrix->MatrixValue(3, 2), QString());
    }
  }
}

TEST_F(EditableMatrixCommit, TabPastSkippedFieldsOfTheLastRecordGrows) {
  for (EditableMatrixIncreaseConst mode : {emiAuto, emiManual}) {
    Make(3, 2);
    matrix->SetRecordIncreaseMode(mode);
    matrix->FieldFormat(2)->SetSkipFocus(true);
    matrix->FieldFormat(3)->SetVisible(false);
    matrix->ChangeSelection(1, 1);
    GridExtrasTest::KeyClick(matrix->TxtEdit(), Qt::Key_Tab);
    EXPECT_EQ(matrix->RecordIndex(), 2);  // fields 2 and 3 passed over
    EXPECT_EQ(matrix->FieldIndex(), 1);
    // Record 2 has no field left that can take the focus, so Tab from field 1 already counts as
    // leaving the last record.
    GridExtrasTest::KeyClick(matrix->TxtEdit(), Qt::Key_Tab);
    EXPECT_EQ(matrix->RecordCount(), mode == emiManual ? 2 : 3) << mode;
  }
  // The new record's editor starts on the first field that is not skipped.
  Make(3, 1);
  matrix->FieldFormat(1)->SetSkipFocus(true);
  matrix->IncreseRecord();
  EXPECT_EQ(matrix->RecordIndex(), 2);
  EXPECT_EQ(matrix->FieldIndex(), 2);
}

TEST_F(EditableMatrixCommit, HostRefusesGrowthThroughTheValidityEvents) {
  Make(3, 2);
  refuseGrowth = true;
  matrix->ChangeSelection(2, 3);
  // Growth is tried by key, by record and by field, and the host has to be able to stop all three.
  GridExtrasTest::KeyClick(matrix->TxtEdit(), Qt::Key_Tab);
  matrix->IncreseRecord();
  matrix->IncreseField();
  EXPECT_EQ(matrix->RecordCount(), 2);
  EXPECT_EQ(matrix->FieldCount(), 3);
  // Two records plus the heading row make three rows; the columns are the three fields alone.
  EXPECT_EQ(matrix->MainGrid()->Rows(), 3);
  EXPECT_EQ(matrix->MainGrid()->Cols(), 3);
  refuseGrowth = false;
  const auto kept = matrix->FieldFormat(2);
  kept->SetFieldName(QStringLiteral("two"));
  matrix->IncreseField();
  EXPECT_EQ(matrix->FieldCount(), 4);
  // Growing must keep the existing format objects, since a caller may still hold one and set it up
  // further.
  EXPECT_EQ(matrix->FieldFormat(2), kept);
  EXPECT_EQ(matrix->FieldFormat(4)->EditType(), emeNone);
  EXPECT_EQ(matrix->FieldIndex(), 4);
  EXPECT_EQ(matrix->RecordIndex(), 1);
}

}  // namespace
