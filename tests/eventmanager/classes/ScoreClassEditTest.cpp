/*
 * Opens the class settings dialog from rows of the score page and follows values from the boxes
 * through Confirm into the document and back to the grid. A box is checked and rewritten singly by
 * CheckBox; Confirm either refuses with a beep and a focused box, writing nothing, or writes the
 * class and its score record. The finish limit belongs to the class, the other times and the
 * penalty to the score record, which is found by class name and so has to follow a rename.
 */
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "client/data/clsManagerClass.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "eventmanager/classes/ScoreTestSupport.h"
#include "eventmanager/classes/YesNoOptions.h"
#include "eventmanager/classes/frmManagerScClassEdit.h"
#include "support/WindowScreenshot.h"

namespace OrvikEventManager2::ScoreTest {
namespace {

using Box = frmManagerScClassEdit::Box;
// Times are fractions of a day, so 12:30:00 is 12.5 * kHour.
constexpr double kHour = 1.0 / 24;

// Adds the opening of the dialog and a temporary change of language to the score page fixture.
class ScoreClassEditTest : public ScoreFixture {
 protected:
  // The dialog of the class at the score page's row, as a double click opens it.
  frmManagerScClassEdit& Edit(int row) {
    OpenRow(ScoreClassPage(), row);
    // Several dialogs can exist at once, and the newest is the last in the list.
    frmManagerScClassEdit* dialog = Owned<frmManagerScClassEdit>().last();
    EXPECT_TRUE(dialog->EditPanel()->isVisible());
    dialog->activateWindow();
    return *dialog;
  }
  // The program's language switched to Japanese while it lives.
  struct JapaneseTexts {
    // File names are appended directly, so the folder has to end with a separator. The Japanese
    // texts must be in that folder before Use switches to them.
    explicit JapaneseTexts(const InstalledTexts& texts) : folder(texts.Folder()) {
      QFile::copy(qEnvironmentVariable("ORVIK_SOURCE_DIR") + QStringLiteral("/resources/resource-ja.txt"),
                  folder + QStringLiteral("resource-ja.txt"));
      Use("ja");
    }
    // Goes back to English whatever was set before, so the object must outlive each dialog that is
    // to be built with Japanese texts.
    ~JapaneseTexts() { Use("en"); }
    // Opening with WriteOnly empties the file, which makes LANGUAGE its only line. It is closed
    // before SetProgramFolder so that the bytes are on disk before anything reads them; the loaded
    // texts are dropped last.
    void Use(const char* language) const {
      QFile ini(folder + QStringLiteral("Orvik2.ini"));
      if (ini.open(QIODevice::WriteOnly)) ini.write(QByteArray("LANGUAGE=") + language + "\r\n");
      ini.close();
      Common::basCommonFunction::SetProgramFolder(folder);
      Common::basCommonFunction::ResetResourceTexts();
    }
    QString folder;
  };
};

// What each box shows when it is left; an empty `shown` is a refusal, which
// beeps and keeps the focus in the box.
TEST_F(ScoreClassEditTest, ABoxRewritesWhatItAcceptsAndRefusesTheRestWithABeep) {
  OpenScorePanel();
  frmManagerScClassEdit& dialog = Edit(1);
  QLineEdit* const competition = dialog.DataBox(Box::kCompetitionTime);
  QLineEdit* const maximum = dialog.DataBox(Box::kMaximumTime);
  QLineEdit* const finish = dialog.DataBox(Box::kFinishLimit);
  QLineEdit* const prize = dialog.DataBox(Box::kPrizeCount);
  // Competition times of "90" and "999" count as minutes, and 999 = 16 * 60 + 39 gives 16:39:00,
  // while "1030" is read as 10:30. Whole-number boxes round halves to the even neighbour: 2.5
  // becomes 2 and 3.5 becomes 4.
  const struct {
    QLineEdit* box;
    QString typed;
    QString shown;
  } cases[] = {
      {competition, "5", "5:00:00"},   {competition, "90", "1:30:00"},    {competition, "999", "16:39:00"},
      {competition, "1030", "10:30:00"}, {competition, "2.5", "2:00:00"}, {competition, "0", "0:00:00"},
      {maximum, "9", "9:00:00"},       {maximum, "10", "0:10:00"},        {maximum, "x", ""},
      {finish, "5", "5:00:00"},        {finish, "130", "1:30:00"},        {finish, "1730", "17:30:00"},
      {finish, "x", ""},               {prize, "-1", ""},                 {prize, "abc", ""},
      {prize, "3.6", "4"},             {dialog.SecondBox(), "2.5", "2"},  {dialog.SecondBox(), "3.5", "4"},
      {dialog.SecondBox(), "-1", ""},  {dialog.PointBox(), "abc", ""},    {dialog.PointBox(), "3.5", "4"},
      {dialog.PointBox(), "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box->objectName().toStdString() + " " + c.typed.toStdString());
    const int before = beeps.count;
    c.box->setText(c.typed);
    const bool accepted = dialog.CheckBox(c.box);
    // An empty box is accepted and stays empty, so an empty `shown` means a refusal only when
    // something was typed.
    EXPECT_EQ(accepted, !c.shown.isEmpty() || c.typed.isEmpty());
    EXPECT_EQ(beeps.count, before + (accepted ? 0 : 1));
    // A refused text is left as typed, for the user to correct.
    EXPECT_EQ(c.box->text(), accepted ? c.shown : c.typed);
    if (!accepted) {
      EXPECT_EQ(dialog.focusWidget(), c.box);
    }
  }
}

TEST_F(ScoreClassEditTest, OkOnAClassWithoutARecordCreatesOneAndWritesEveryBox) {
  OpenScorePanel();
  NoticeCounter notices(Document());
  {
    frmManagerScClassEdit& dialog = Edit(3);
    // Option 1 is the No of the pair.
    EXPECT_TRUE(dialog.StartOptions()->Option(1)->isChecked()) << "no record: no lift-up start";
    ASSERT_TRUE(dialog.Confirm());
  }
  clsManagerScClass* created = Score(QStringLiteral("M40"));
  ASSERT_NE(created, nullptr);
  // An empty time box is stored as 10.0, the value for no limit, not as 0.
  EXPECT_EQ(created->StandardTime(), 10.0);
  EXPECT_EQ(created->MaximumTime(), 10.0);
  EXPECT_EQ(created->StandardDeductionRate(), 0);
  EXPECT_TRUE(created->PunchingFinishCodeList().isEmpty());
  EXPECT_FALSE(created->IsLiftUpStart());
  EXPECT_EQ(notices.classes, 1);

  frmManagerScClassEdit& dialog = Edit(3);
  dialog.DataBox(Box::kCompetitionTime)->setText(QStringLiteral("1:00:00"));
  dialog.SecondBox()->setText(QStringLiteral("60"));
  dialog.PointBox()->setText(QStringLiteral("1"));
  dialog.DataBox(Box::kMaximumTime)->setText(QStringLiteral("1:30:00"));
  dialog.DataBox(Box::kFinishLimit)->setText(QStringLiteral("12:30:00"));
  dialog.DataBox(Box::kFinishCodes)->setText(QStringLiteral("F 100"));
  dialog.DataBox(Box::kPrizeCount)->setText(QStringLiteral("3"));
  dialog.StartOptions()->Choose(true);
  ASSERT_TRUE(dialog.Confirm());
  // The record is read through the pointer from the first OK, so the second OK must update that
  // same record in place. The tolerance of 1e-9 day is less than a millisecond.
  EXPECT_NEAR(created->StandardTime(), kHour, 1e-9);
  EXPECT_NEAR(created->MaximumTime(), 1.5 * kHour, 1e-9);
  EXPECT_EQ(created->StandardDeductionRate(), 60);
  EXPECT_EQ(created->StandardDeductionPoint(), 1);
  // The codes were typed with a blank between them; the list is joined again with the separator
  // asked for.
  EXPECT_EQ(created->PunchingFinishCodeToString(QStringLiteral("/")), "F/100");
  EXPECT_TRUE(created->IsLiftUpStart());
  EXPECT_NEAR(ClassNamed(QStringLiteral("M40"))->FinishTimeLimit(), 12.5 * kHour, 1e-9);
  EXPECT_EQ(RowTexts(*ScoreClassPage().Grid(), 3),
            (QStringList{"M40", "3", "1:00:00", "1 pt off every 60 s", "1:30:00", "12:30:00", "Yes", "F/100"}))
      << RowTexts(*ScoreClassPage().Grid(), 3).join(u'|').toStdString();

  // "0" is no limit, shown empty on the next opening; a value set
  // elsewhere survives an OK that leaves its box alone.
  created->setStandardDeductionPoint(0.5F);
  // A typed "3.5" would be rounded to whole points, but the 0.5 set directly on the record is
  // shown as it is, and OK must not round it while its box is untouched.
  frmManagerScClassEdit& again = Edit(3);
  EXPECT_EQ(again.PointBox()->text(), "0.5");
  again.DataBox(Box::kCompetitionTime)->setText(QStringLiteral("0"));
  ASSERT_TRUE(again.Confirm());
  EXPECT_EQ(created->StandardTime(), 10.0);
  EXPECT_EQ(created->StandardDeductionPoint(), 0.5F);
  EXPECT_EQ(Edit(3).DataBox(Box::kCompetitionTime)->text(), "");
}

TEST_F(ScoreClassEditTest, OkRefusesAnEmptyOrTakenNameAndATakenFileName) {
  OpenScorePanel();
  ClassNamed(QStringLiteral("W21E"))->setFileName(QStringLiteral("shared"));
  ClassNamed(QStringLiteral("M40"))->setFileName(QString());
  ClassNamed(QStringLiteral("W40"))->setFileName(QString());
  // Names and file names are compared without regard to case or character width: "w21e" and the
  // full-width form both collide with W21E, and the full-width "ＳＨＡＲＥＤ" with the file name
  // "shared". A name of blanks counts as empty.
  const struct {
    int row;
    QString name;
    QString fileName;
    int focusBox;  // -1: accepted
  } cases[] = {
      {1, "  ", "", Box::kName},
      {1, "w21e", "m21e", Box::kName},
      {1, "Ｗ２１Ｅ", "m21e", Box::kName},
      {1, "M21E", "ＳＨＡＲＥＤ", Box::kFileName},
      {3, "M40", "", -1},  // two classes may share an empty file name
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    frmManagerScClassEdit& dialog = Edit(c.row);
    dialog.DataBox(Box::kName)->setText(c.name);
    dialog.DataBox(Box::kFileName)->setText(c.fileName);
    const int before = beeps.count;
    const bool written = dialog.Confirm();
    EXPECT_EQ(written, c.focusBox < 0);
    // The accepted case has to stay last in the table: its OK creates a score record, and the
    // check for zero records would fail in any case after it.
    if (written) continue;
    EXPECT_EQ(beeps.count, before + 1);
    EXPECT_EQ(dialog.focusWidget(), dialog.DataBox(c.focusBox));
    EXPECT_EQ(Document().ScoreClassTable().Count(), 0) << "nothing written";
    // A refused OK leaves the dialog open, so it is closed here before the next case opens its
    // own.
    dialog.close();
  }
}

TEST_F(ScoreClassEditTest, ARenamedClassKeepsItsPlaceAndTakesItsScoreRecordAlong) {
  OpenScorePanel();
  // The first, a middle and the last row, as the renamed class has to be put back at the same
  // place in each position.
  for (const int row : {1, 4, 8}) {
    SCOPED_TRACE(row);
    const QString oldName = Document().ClassTable().Item(row)->ClassName();
    // The second argument asks for the record to be created if the class has none yet.
    clsManagerScClass* score = Document().ScoreClassData(oldName, true);
    score->setStandardTime(kHour);
    frmManagerScClassEdit& dialog = Edit(row);
    dialog.DataBox(Box::kName)->setText(QStringLiteral("S") + oldName);
    ASSERT_TRUE(dialog.Confirm());
    EXPECT_EQ(Document().ClassTable().Item(row)->ClassName(), "S" + oldName);
    EXPECT_EQ(Document().ClassTable().KeyAt(row), "S" + oldName);
    // Comparing pointers shows that the record itself moved to the new name and was not replaced
    // by a copy.
    EXPECT_EQ(Score(QStringLiteral("S") + oldName), score);
    EXPECT_EQ(Score(oldName), nullptr);
    EXPECT_EQ(Document().ClassTable().Count(), 8);
  }
  ClassTableType& classes = Document().ClassTable();
  while (classes.Count() > 1) classes.Remove(2);
  // Only the former M21E, now "SM21E", is left, so the rename has no neighbour to keep its place
  // by. The notice brings the page's list in line before row 1 is opened. The score record set in
  // the first round must still follow.
  Document().NoticeClassDataChanged();
  frmManagerScClassEdit& dialog = Edit(1);
  dialog.DataBox(Box::kName)->setText(QStringLiteral("Only"));
  ASSERT_TRUE(dialog.Confirm());
  EXPECT_EQ(classes.Count(), 1);
  EXPECT_EQ(classes.KeyAt(1), "Only");
  EXPECT_EQ(Score(QStringLiteral("Only"))->StandardTime(), kHour);
}

TEST_F(ScoreClassEditTest, TheDialogInEnglishAndInJapanese) {
  OpenScorePanel();
  Document().ScoreClassData(QStringLiteral("M21E"), true)->setStandardDeductionRate(60);
  {
    frmManagerScClassEdit& dialog = Edit(1);
    EXPECT_EQ(dialog.windowTitle(), "Change class settings");
    EXPECT_LT(dialog.PointBox()->x(), dialog.SecondBox()->x()) << "the English sentence names the points first";
    SaveWindowScreenshot(dialog, QStringLiteral("frmManagerScClassEdit"));
    dialog.close();
  }
  // Must exist before the dialog is opened, since the order of the two penalty boxes comes from
  // the sentence in the current language. English returns when it goes out of scope.
  JapaneseTexts japanese(texts);
  frmManagerScClassEdit& dialog = Edit(1);
  EXPECT_LT(dialog.SecondBox()->x(), dialog.PointBox()->x());
  EXPECT_EQ(dialog.SecondBox()->nextInFocusChain(), dialog.PointBox()) << "the tab order follows the line";
  SaveWindowScreenshot(dialog, QStringLiteral("frmManagerScClassEdit_ja"));
}

}  // namespace
}  // namespace OrvikEventManager2::ScoreTest
