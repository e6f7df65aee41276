/*
 * Checks the rules for the text of a control box and then the course edit dialog that applies
 * them. A box is rewritten or refused when it is left, and the dialog's OK checks the boxes again
 * before it writes them to the course. A refused OK beeps, leaves the course as it was and keeps
 * the dialog open. Accepted changes go straight to the document's course, and a rename goes on to
 * the classes that use it.
 */
#include <QComboBox>
#include <QRadioButton>

#include "eventmanager/classes/ClassCourseTestSupport.h"
#include "eventmanager/classes/CourseControlText.h"
#include "support/WindowScreenshot.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikEventManager2::ClassCourseTest {
namespace {

using CourseBox = frmManagerCourseEdit::Box;
namespace ControlText = CourseControlText;

// No value means that the text is refused. A piece left empty beside a code is kept: "31 " becomes
// "31/". Text made of separators alone is refused, while a star or a leg name without a code is
// accepted. F counts only as a capital, alone and in the finish box.
TEST(CourseControlTextTest, ABoxIsRewrittenOrRefusedWhenItIsLeft) {
  const struct {
    QString typed;
    bool finish;
    std::optional<QString> shown;
  } cases[] = {
      {"31 131", false, "31/131"},
      {"*45#Road", false, "*45#Road"},
      {"31#", false, "31"},
      {"31x", false, std::nullopt},
      {"#Road", false, "#Road"},
      {"*", false, "*"},
      {"31 ", false, "31/"},
      {"31//131", false, "31//131"},
      {"   ", false, std::nullopt},
      {"//", false, std::nullopt},
      {"1/2/3/4/5", false, "1/2/3/4/5"},
      {"1/2/3/4/5/6", false, std::nullopt},
      {"2147483648", false, std::nullopt},
      {"F", true, "F"},
      {"*F#Run in", true, "*F#Run in"},
      {"f", true, std::nullopt},
      {"F/31", true, std::nullopt},
      {"F", false, std::nullopt},
      {"100 101", true, "100/101"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ControlText::Normalized(c.typed, c.finish), c.shown) << c.typed.toStdString();
  // A box is empty when it has no code, whatever star or leg name it holds.
  EXPECT_TRUE(ControlText::IsEmptyBox(QStringLiteral("#Road")));
  EXPECT_TRUE(ControlText::IsEmptyBox(QStringLiteral("*")));
  EXPECT_FALSE(ControlText::IsEmptyBox(QStringLiteral("*45")));
  // An empty piece is read as code 0, so a trailing slash adds a second code.
  EXPECT_EQ(ControlText::Codes(QStringLiteral("31/"), false), (QList<qint32>{31, 0}));
  EXPECT_EQ(ControlText::Codes(QStringLiteral("31//131"), false), (QList<qint32>{31, 0, 131}));
  // Dash, comma and space all separate codes.
  EXPECT_EQ(ControlText::Codes(QStringLiteral("31-32,33 34"), false), (QList<qint32>{31, 32, 33, 34}));
  // The finish letter F is held as the number 9999.
  EXPECT_EQ(ControlText::Codes(QStringLiteral("F"), true), (QList<qint32>{9999}));
  // Halves go to the even neighbour: 30.5 gives 30 and 31.5 gives 32.
  EXPECT_EQ(ControlText::Codes(QStringLiteral("30.5/31.5"), false), (QList<qint32>{30, 32}));
}

class CourseEditDialogTest : public ClassCourseFixture {
 protected:
  // Opens the dialog from the course's row, counted from 1, and takes the last one in the owned
  // list, so a dialog opened earlier in the test is not returned in its place.
  frmManagerCourseEdit& Edit(int row) {
    OpenRow(CoursePage(), row);
    frmManagerCourseEdit* dialog = Owned<frmManagerCourseEdit>().last();
    EXPECT_TRUE(dialog->EditPanel()->isVisible());
    return *dialog;
  }
  // Sets the control boxes from the first on; the others emptied.
  static void SetControls(frmManagerCourseEdit& dialog, const QStringList& texts) {
    // value() gives an empty text past the end of the list, which clears the boxes left over.
    for (int k = 0; k < frmManagerCourseEdit::kControlBoxes; ++k)
      dialog.ControlBox(k)->setText(texts.value(k));
  }
  static bool IsBold(const QRadioButton* option) { return option->font().bold(); }
};

TEST_F(CourseEditDialogTest, TheDialogShowsTheCourseAndWritesWhatItShows) {
  Open();
  const auto course = CourseNamed(QStringLiteral("C"));
  // Course C has seven controls and so eight legs. Index 2 is the leg to the third control, shown
  // as "*150", and index 7 is the leg to the finish, shown as "*F".
  QList<bool> noTiming(8, false);
  noTiming[2] = noTiming[7] = true;
  course->SetNoTimingLeg(noTiming);
  QStringList legNames(8, QString());
  // Index 3 here is leg 4 in LegName, which counts from 1.
  legNames[3] = QStringLiteral("Road");
  course->SetLegName(legNames);
  course->setIsLiftUpStart(true);
  const QString setting = course->ControlSettingToString(true);
  frmManagerCourseEdit& dialog = Edit(3);
  EXPECT_EQ(dialog.DataBox(CourseBox::kName)->text(), "C");
  EXPECT_EQ(dialog.DataBox(CourseBox::kLength)->text(), "3800");
  EXPECT_EQ(dialog.ControlBox(0)->text(), "34");
  EXPECT_EQ(dialog.ControlBox(2)->text(), "*150");
  EXPECT_EQ(dialog.ControlBox(3)->text(), "57#Road");
  EXPECT_EQ(dialog.ControlBox(7)->text(), "");
  EXPECT_EQ(dialog.FinishBox()->text(), "*F");
  EXPECT_TRUE(dialog.StartOption(0)->isChecked());
  EXPECT_TRUE(dialog.FinishOption(0)->isChecked());
  SaveWindowScreenshot(dialog, QStringLiteral("frmManagerCourseEdit_page0"));
  // Nothing was edited, so the OK must write back the same setting, with stars, leg name and start
  // intact.
  ASSERT_TRUE(dialog.Confirm());
  EXPECT_EQ(course->ControlSettingToString(true), setting) << "written back as it was";
  EXPECT_EQ(course->LegName(4), "Road");
  EXPECT_EQ(course->ControlCount(), 7);
}

TEST_F(CourseEditDialogTest, OkWritesTheControlBoxesAsTheirCodes) {
  Open();
  const auto course = CourseNamed(QStringLiteral("E"));
  // A star alone after the last code is dropped and three controls remain, but with a code after
  // it the same star is a gap. "31 " keeps its empty piece as code 0. Without a punching finish
  // the F is not stored, yet its star and name still apply to the last leg, hence "-31__". A focus
  // box of -2 is the finish box.
  const struct {
    QStringList boxes;
    QString finish;
    bool punchingFinish;
    int controls;  // -1: refused
    int focusBox;
    QString setting;
  } cases[] = {
      {{"31", "32 33", "34"}, "F", true, 3, 0, "-31-32/33-34-F"},
      {{"31", "32", "33", "", "35"}, "F", true, -1, 3, ""},
      {{"31", "32", "33", "*", "35"}, "F", true, -1, 3, ""},
      {{"31", "32", "33", "", "*"}, "F", true, 3, 0, "-31-32-33-F"},
      {{"31 ", "31//131"}, "100", true, 2, 0, "-31/0-31/0/131-100"},
      {{"31"}, "*F#Sprint", false, 1, 0, "-31__"},
      {{"31"}, "", true, -1, -2, ""},
      {{"31"}, "31x", true, -1, -2, ""},
      {{"31x"}, "F", true, -1, 0, ""},
  };
  for (const auto& c : cases) {
    frmManagerCourseEdit& dialog = Edit(5);
    dialog.activateWindow();
    SetControls(dialog, c.boxes);
    dialog.FinishBox()->setText(c.finish);
    // Set after the text, because typing a finish code chooses the punching finish by itself and
    // would undo a no.
    dialog.FinishOption(c.punchingFinish ? 0 : 1)->setChecked(true);
    dialog.StartOption(1)->setChecked(true);
    // Read anew for each case, since the accepted ones before it have changed the course.
    const QString before = course->ControlSettingToString(true);
    const bool written = dialog.Confirm();
    EXPECT_EQ(written, c.controls >= 0) << c.boxes.join(u'|').toStdString();
    if (!written) {
      QWidget* focus = c.focusBox == -2 ? static_cast<QWidget*>(dialog.FinishBox())
                                        : dialog.ControlBox(c.focusBox);
      EXPECT_EQ(dialog.focusWidget(), focus) << c.boxes.join(u'|').toStdString();
      EXPECT_EQ(course->ControlSettingToString(true), before);
      dialog.close();
      continue;
    }
    EXPECT_EQ(course->ControlCount(), c.controls);
    EXPECT_EQ(course->ControlSettingToString(true), c.setting) << c.boxes.join(u'|').toStdString();
  }
  // With one control the last leg is number 2.
  EXPECT_EQ(course->LegName(2), "Sprint") << "the finish box names the last leg without a punching finish";
  EXPECT_TRUE(course->NoTimingLeg(2));
}

TEST_F(CourseEditDialogTest, LengthAndClimbAreRoundedHalvesToEven) {
  Open();
  const auto course = CourseNamed(QStringLiteral("A"));
  // 12.5 is stored as 12 and 13.5 as 14. A blank box means 0. Text with a unit is refused, as is
  // 99999999999, which does not fit in a 32-bit number.
  const struct {
    QString length;
    QString climb;
    bool accepted;
    int storedLength;
    int storedClimb;
  } cases[] = {
      {"12.5", "13.5", true, 12, 14},
      {"", "", true, 0, 0},
      {"6200", "240", true, 6200, 240},
      {"6 km", "", false, 0, 0},
      {"99999999999", "", false, 0, 0},
  };
  for (const auto& c : cases) {
    frmManagerCourseEdit& dialog = Edit(1);
    dialog.DataBox(CourseBox::kLength)->setText(c.length);
    dialog.DataBox(CourseBox::kClimb)->setText(c.climb);
    EXPECT_EQ(dialog.Confirm(), c.accepted) << c.length.toStdString();
    if (!c.accepted) {
      dialog.close();
      continue;
    }
    EXPECT_EQ(course->CourseLength(), c.storedLength);
    EXPECT_EQ(course->CourseClimb(), c.storedClimb);
  }
  // The refused cases came last, so the course still has the length of the last accepted one.
  EXPECT_EQ(Edit(1).DataBox(CourseBox::kLength)->text(), "6200");
  // A length of 0 is shown as a blank box, and a blank box is written as 0.
  course->setCourseLength(0);
  EXPECT_EQ(Edit(1).DataBox(CourseBox::kLength)->text(), "");
}

TEST_F(CourseEditDialogTest, AnUndefinedStartOrFinishMustBeChosenBeforeOk) {
  Open();
  Document().CreateNewCourse(QStringLiteral("New"));
  frmManagerCourseEdit& dialog = Edit(6);
  dialog.activateWindow();
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(dialog.StartOption(i)->isChecked());
    EXPECT_FALSE(dialog.FinishOption(i)->isChecked());
  }
  dialog.ControlBox(0)->setText(QStringLiteral("31"));
  // The start is checked before the finish: the first refusal makes only the start options bold,
  // although both are missing.
  EXPECT_FALSE(dialog.Confirm());
  EXPECT_EQ(beeps.count, 1);
  EXPECT_TRUE(IsBold(dialog.StartOption(0)) && IsBold(dialog.StartOption(1)));
  EXPECT_FALSE(IsBold(dialog.FinishOption(0)));
  // Either choice takes the bold off both options of the pair.
  dialog.StartOption(0)->setChecked(true);
  EXPECT_FALSE(IsBold(dialog.StartOption(0)) || IsBold(dialog.StartOption(1)));
  EXPECT_FALSE(dialog.Confirm());
  EXPECT_TRUE(IsBold(dialog.FinishOption(0)) && IsBold(dialog.FinishOption(1)));
  SaveWindowScreenshot(dialog, QStringLiteral("frmManagerCourseEdit_refused"));
  EXPECT_TRUE(CourseNamed(QStringLiteral("New"))->StartIsNotDefined()) << "nothing written";
  // Typing a finish code chooses the punching finish.
  dialog.FinishBox()->setText(QStringLiteral("F"));
  EXPECT_TRUE(dialog.FinishOption(0)->isChecked());
  EXPECT_FALSE(IsBold(dialog.FinishOption(1)));
  ASSERT_TRUE(dialog.Confirm());
  const auto course = CourseNamed(QStringLiteral("New"));
  EXPECT_FALSE(course->StartIsNotDefined() || course->FinishIsNotDefined());
  EXPECT_EQ(course->ControlSettingToString(), "0-31-F");
  // One beep for each of the two refusals, none for the accepted OK.
  EXPECT_EQ(beeps.count, 2);
}

// Only the classes that named the old name exactly are renamed, and the
// course is re-keyed at its place, so the old name is free for a new course.
TEST_F(CourseEditDialogTest, ARenameReachesExactlyTheClassesOfTheCourseAndFreesTheOldName) {
  Open();
  // Differs from the course name "B" in case alone, so this class must keep its name when B is
  // renamed.
  ClassNamed(QStringLiteral("M16"))->setCourseName(QStringLiteral("b"));
  frmManagerCourseEdit& refused = Edit(2);
  refused.DataBox(CourseBox::kName)->setText(QStringLiteral("Middle"));
  // The file name of course A in capitals: names that differ only in case clash. The new course
  // name is valid by itself, which shows that nothing is written when another box is refused.
  refused.DataBox(CourseBox::kFileName)->setText(CourseNamed(QStringLiteral("A"))->FileName().toUpper());
  EXPECT_FALSE(refused.Confirm());
  EXPECT_EQ(ClassNamed(QStringLiteral("W21E"))->CourseName(), "B") << "a refused OK renames nothing";
  refused.close();

  // The output file name goes to every node: it stays one plain name.
  for (const QString& unsafe : {QStringLiteral("../b"), QStringLiteral("C:b"), QStringLiteral("b\\c")}) {
    frmManagerCourseEdit& dialog = Edit(2);
    dialog.DataBox(CourseBox::kFileName)->setText(unsafe);
    EXPECT_FALSE(dialog.Confirm()) << unsafe.toStdString();
    EXPECT_EQ(dialog.focusWidget(), dialog.DataBox(CourseBox::kFileName));
    dialog.close();
  }
  EXPECT_EQ(CourseNamed(QStringLiteral("B"))->FileName(), "b");

  frmManagerCourseEdit& dialog = Edit(2);
  // The spaces around the name are trimmed before it becomes the course's key.
  dialog.DataBox(CourseBox::kName)->setText(QStringLiteral("  Middle "));
  dialog.DataBox(CourseBox::kFileName)->setText(QStringLiteral("middle"));
  ASSERT_TRUE(dialog.Confirm());
  EXPECT_EQ(CourseNames(), (QStringList{"A", "Middle", "C", "D", "E"}));
  EXPECT_EQ(Document().CourseTable().KeyAt(2), "Middle");
  EXPECT_EQ(ClassNamed(QStringLiteral("W21E"))->CourseName(), "Middle");
  EXPECT_EQ(ClassNamed(QStringLiteral("M40"))->CourseName(), "Middle");
  EXPECT_EQ(ClassNamed(QStringLiteral("M16"))->CourseName(), "b");
  // The class page shows the new name without being opened again.
  EXPECT_EQ(ClassPage().Grid()->Text(2, 1), "Middle");
  // Queued for the name question of the new button. B is accepted because the rename freed it.
  prompt.QueueText(QStringLiteral("B"));
  CoursePage().NewButton()->click();
  EXPECT_EQ(CourseNames(), (QStringList{"A", "Middle", "C", "D", "E", "B"}));
}

TEST_F(CourseEditDialogTest, ACourseLongerThanTheBoxesIsNeverWrittenBackCutDown) {
  Open();
  const auto course = CourseNamed(QStringLiteral("A"));
  // Three more controls than the dialog's 192 boxes.
  course->setControlCount(195);
  for (int i = 1; i <= 195; ++i) {
    course->setUnitCode(i, 1, 31 + i);
    course->setUnitCodeKind(i, 1);
  }
  const QString setting = course->ControlSettingToString();
  frmManagerCourseEdit& dialog = Edit(1);
  // The last box holds control 192, whose code is 31 + 192 = 223. Controls 193 to 195 have no box,
  // so an OK that wrote the boxes would lose them, and it is refused instead.
  EXPECT_EQ(dialog.ControlBox(191)->text(), "223");
  EXPECT_FALSE(dialog.Confirm());
  EXPECT_EQ(beeps.count, 1);
  EXPECT_EQ(course->ControlSettingToString(), setting);
}

TEST_F(CourseEditDialogTest, EnterWalksTheBoxesAndThePagesOfControls) {
  Open();
  frmManagerCourseEdit& dialog = Edit(1);
  dialog.activateWindow();
  EXPECT_FALSE(dialog.LeftButton()->isVisible());
  EXPECT_TRUE(dialog.RightButton()->isVisible());
  // Enter leads from box to box in this order. A refused text keeps the focus where it is, as with
  // "x" for the length and "31x" in a control box. An empty box is accepted, and Enter in box 47
  // turns to the next page, since a page has 48 boxes.
  const struct {
    QLineEdit* from;
    QString typed;
    QWidget* to;
  } cases[] = {
      {dialog.DataBox(CourseBox::kName), "A", dialog.DataBox(CourseBox::kShortName)},
      {dialog.DataBox(CourseBox::kShortName), "A", dialog.DataBox(CourseBox::kFileName)},
      {dialog.DataBox(CourseBox::kFileName), "a", dialog.DataBox(CourseBox::kLength)},
      {dialog.DataBox(CourseBox::kLength), "x", dialog.DataBox(CourseBox::kLength)},
      {dialog.DataBox(CourseBox::kLength), "6200", dialog.DataBox(CourseBox::kClimb)},
      {dialog.DataBox(CourseBox::kClimb), "240", dialog.ControlBox(0)},
      {dialog.ControlBox(0), "31 131", dialog.ControlBox(1)},
      {dialog.ControlBox(5), "31x", dialog.ControlBox(5)},
      {dialog.ControlBox(47), "", dialog.ControlBox(48)},
  };
  for (const auto& c : cases) {
    c.from->setFocus();
    TypeAndEnter(c.from, c.typed);
    EXPECT_EQ(dialog.focusWidget(), c.to) << c.from->objectName().toStdString();
  }
  EXPECT_EQ(dialog.CurrentPage(), 1);
  // The last page, with boxes 144 to 191. Enter in its last box goes on to the OK button.
  dialog.ShowPage(3);
  dialog.ControlBox(191)->setFocus();
  TypeAndEnter(dialog.ControlBox(191), QString());
  EXPECT_EQ(dialog.focusWidget(), dialog.OkButton());
  EXPECT_EQ(dialog.ControlBox(0)->text(), "31/131");
  // One beep for "x" and one for "31x".
  EXPECT_EQ(beeps.count, 2);
  EXPECT_EQ(dialog.CurrentPage(), 3);
  EXPECT_TRUE(dialog.LeftButton()->isVisible());
  EXPECT_FALSE(dialog.RightButton()->isVisible());
  // Turning the page changes which boxes are visible. Box 48 is the first on page 1.
  dialog.ShowPage(1);
  EXPECT_TRUE(dialog.ControlBox(48)->isVisible());
  EXPECT_FALSE(dialog.ControlBox(0)->isVisible());
  SaveWindowScreenshot(dialog, QStringLiteral("frmManagerCourseEdit_page1"));
}

}  // namespace
}  // namespace OrvikEventManager2::ClassCourseTest
