/*
 * Checks the score page's class list, its commands and the windows it opens against the document.
 * The grid is filled from the class table plus the score record found under each class name, and a
 * class without a record is shown without creating one. Tests change the document and announce it,
 * or work the page's buttons with prompt answers queued beforehand, then compare grid rows and
 * records. Refilling depends on the score panel being shown, so each test opens that panel first.
 */
#include <QLineEdit>

#include "client/data/clsManagerClass.h"
#include "eventmanager/classes/ScoreTestSupport.h"
#include "eventmanager/classes/YesNoOptions.h"
#include "eventmanager/classes/frmManagerScClassEdit.h"
#include "eventmanager/classes/frmScoreTimeLimit.h"
#include "eventmanager/classes/frmWholeFinish.h"
#include "eventmanager/classes/frmWholeLatePenalty.h"
#include "support/WindowScreenshot.h"

namespace OrvikEventManager2::ScoreTest {
namespace {

using Platform::Prompt;

// In the order of the grid: entry 0 is shown in row 1, as row 0 holds the headings.
const QStringList kSampleClasses{"M21E", "W21E", "M40", "W40", "M60", "W60", "M16", "W16"};

// Adds a reading of the first column to the score page fixture, so that whole lists of names can
// be compared.
class ScoreClassPageTest : public ScoreFixture {
 protected:
  QStringList ListedNames() const {
    QStringList names;
    const auto& grid = *ScoreClassPage().Grid();
    // Starts at 1 to leave out the heading row.
    for (int row = 1; row < grid.rowCount(); ++row) names << grid.Text(row, 0);
    return names;
  }
};

TEST_F(ScoreClassPageTest, EveryClassIsListedAndOneWithoutAScoreRecordShowsNoAndEmptyColumns) {
  OpenScorePanel();
  const auto& grid = *ScoreClassPage().Grid();
  ASSERT_EQ(grid.columnCount(), 8);
  EXPECT_EQ(ListedNames(), kSampleClasses);
  EXPECT_EQ(RowTexts(grid, 0),
            (QStringList{"Class", "Prizes", "Competition time", "Late penalty", "Maximum time", "Finish closes",
                         "Lift-up start", "Punching finish"}))
      << RowTexts(grid, 0).join(u'|').toStdString();
  // The prize count and the finish limit belong to the class, so they show even here, the unset
  // limit as "-:--:--". The time and penalty columns come from the missing record and stay empty.
  EXPECT_EQ(RowTexts(grid, 1), (QStringList{"M21E", "6", "", "", "", "-:--:--", "No", ""}))
      << RowTexts(grid, 1).join(u'|').toStdString();
  EXPECT_EQ(Document().ScoreClassTable().Count(), 0) << "filling never creates a record";
}

// The texts of a score record's columns.
TEST_F(ScoreClassPageTest, TheScoreColumnsShowTimesPenaltyAndFinishCodesInTheirForms) {
  OpenScorePanel();
  // 10.0 is shown as "-:--:--", and 65.0 / 1440 is 65 minutes of a day, thus 1:05:00. The penalty
  // column is empty only if rate and points are both 0; one of them is enough for the full
  // sentence. Code 9999 appears as F and 8888 as an asterisk.
  const struct {
    double standardTime;
    int32_t rate;
    float point;
    QList<int32_t> finishCodes;
    bool liftUp;
    QStringList shown;  // columns 2, 3, 4, 6 and 7
  } cases[] = {
      {10.0, 0, 0, {}, false, {"-:--:--", "", "-:--:--", "No", ""}},
      {65.0 / 1440, 60, 0, {9999, 31, 8888}, true, {"1:05:00", "0 pt off every 60 s", "-:--:--", "Yes", "F/31/*"}},
      {1.0 / 24, 60, 1, {100}, false, {"1:00:00", "1 pt off every 60 s", "-:--:--", "No", "100"}},
      {1.0 / 24, 0, 0.5F, {}, false, {"1:00:00", "0.5 pt off every 0 s", "-:--:--", "No", ""}},
  };
  for (const auto& c : cases) {
    // The first round creates the record and later rounds reuse it, so each case has to set every
    // field it shows. The maximum time is never set and stays "-:--:--".
    clsManagerScClass* score = Document().ScoreClassData(QStringLiteral("M40"), true);
    score->setStandardTime(c.standardTime);
    score->setStandardDeductionRate(c.rate);
    score->setStandardDeductionPoint(c.point);
    score->PunchingFinishCodeList() = c.finishCodes;
    score->setIsLiftUpStart(c.liftUp);
    // The setters alone do not refill the grid; the notice does.
    Document().NoticeScoreDataChanged();
    const QStringList row = RowTexts(*ScoreClassPage().Grid(), 3);
    EXPECT_EQ((QStringList{row[2], row[3], row[4], row[6], row[7]}), c.shown) << row.join(u'|').toStdString();
  }
}

TEST_F(ScoreClassPageTest, TheListFollowsTheDocumentOnlyWhileTheScorePanelIsShown) {
  OpenScorePanel();
  window->ShowPanel(kClassCoursePage);
  Document().CreateNewClass(QStringLiteral("S1"));
  Document().ScoreClassData(QStringLiteral("M21E"), true)->setStandardTime(1.0 / 24);
  Document().NoticeScoreDataChanged();
  EXPECT_EQ(ListedNames(), kSampleClasses) << "an inactive page stays as it was";
  // Showing the panel again refills the list, which brings in both the new class and the time set
  // meanwhile.
  window->ShowPanel(kScorePage);
  EXPECT_EQ(ListedNames(), kSampleClasses + QStringList{"S1"});
  EXPECT_EQ(ScoreClassPage().Grid()->Text(1, 2), "1:00:00");

  // A finished load refreshes the active page, a failed one does not.
  Document().ClassTable().Remove(Document().ClassTable().Count());
  // The class just removed is S1, the last one. After a failed load the list must still show it,
  // thus nine names, and only the successful load brings it back to eight.
  emit Document().DataLoaded(false);
  EXPECT_EQ(ListedNames().size(), kSampleClasses.size() + 1);
  emit Document().DataLoaded(true);
  EXPECT_EQ(ListedNames(), kSampleClasses);
}

TEST_F(ScoreClassPageTest, AddRefusesANameThatDiffersOnlyInCaseOrWidthWithoutAMessage) {
  OpenScorePanel();
  // Full-width letters and digits count as equal to the plain ones, so all three collide with M21E
  // or W40.
  for (const QString& typed : {QStringLiteral("m21e"), QStringLiteral("Ｍ２１Ｅ"), QStringLiteral("Ｗ４０")}) {
    prompt.QueueText(typed);
    ScoreClassPage().NewButton()->click();
  }
  EXPECT_EQ(ListedNames(), kSampleClasses);
  // Refusal is silent: the prompt records the request for a name but no message after it.
  EXPECT_TRUE(prompt.MessageTexts().isEmpty());
  prompt.QueueText(QStringLiteral("Score A"));
  ScoreClassPage().NewButton()->click();
  EXPECT_EQ(ListedNames().last(), "Score A");
  const Prompt::Input& asked = prompt.Records().last().input;
  EXPECT_EQ(asked.prompt, "Name of the new class");
  EXPECT_EQ(asked.title, "Add");
  SaveWindowScreenshot(*ScoreClassPage().window(), QStringLiteral("ctlSingleEventScCls_add"));
}

TEST_F(ScoreClassPageTest, DeleteAsksWithNoAsDefaultAndKeepsTheScoreRecordForALaterClass) {
  OpenScorePanel();
  Document().ScoreClassData(QStringLiteral("W21E"), true)->setStandardTime(1.0 / 24);
  Document().NoticeScoreDataChanged();
  ScoreClassPage().SelectRecord(2);
  prompt.QueueAnswer(Prompt::Answer::No);
  ScoreClassPage().DeleteButton()->click();
  const Prompt::Message& question = prompt.Records().last().message;
  // Button 2 of a Yes/No question is No, so a hasty Enter deletes nothing.
  EXPECT_EQ(question.defaultButton, 2);
  EXPECT_EQ(question.buttons, Prompt::Buttons::YesNo);
  EXPECT_EQ(question.title, "Delete");
  EXPECT_TRUE(question.text.contains(QStringLiteral("W21E")));
  EXPECT_EQ(ListedNames(), kSampleClasses);

  ScoreClassPage().SelectRecord(2);
  prompt.QueueAnswer(Prompt::Answer::Yes);
  ScoreClassPage().DeleteButton()->click();
  EXPECT_FALSE(ListedNames().contains(QStringLiteral("W21E")));
  // Deleting removed the class but not its score record, so a new class with the same name finds
  // the old time. It is appended after the seven remaining classes, which puts it in row 8, the
  // size of the sample.
  prompt.QueueText(QStringLiteral("W21E"));
  ScoreClassPage().NewButton()->click();
  EXPECT_EQ(ScoreClassPage().Grid()->Text(static_cast<int>(kSampleClasses.size()), 2), "1:00:00")
      << "the record kept under the name shows again";
}

TEST_F(ScoreClassPageTest, BulkPenaltyAndFinishMakeEveryClassAScoreClassAndAnnounceOnce) {
  OpenScorePanel();
  NoticeCounter notices(Document());
  ScoreClassPage().BulkButton(ctlSingleEventScCls::kBulkPenalty)->click();
  frmWholeLatePenalty* penalty = ScoreClassPage().LatePenaltyWindow();
  ASSERT_NE(penalty, nullptr);
  ASSERT_TRUE(penalty->isVisible());
  penalty->SecondBox()->setText(QStringLiteral("60"));
  penalty->PointBox()->setText(QStringLiteral("1"));
  penalty->OkButton()->click();
  EXPECT_FALSE(penalty->isVisible());
  // One announcement for all eight classes, not one per class. None of them had a record before,
  // so the bulk window had to create each.
  EXPECT_EQ(notices.score, 1);
  EXPECT_EQ(Document().ScoreClassTable().Count(), kSampleClasses.size());
  for (const QString& name : kSampleClasses) {
    EXPECT_EQ(Score(name)->StandardDeductionRate(), 60) << name.toStdString();
    EXPECT_EQ(Score(name)->StandardDeductionPoint(), 1);
  }
  EXPECT_EQ(ScoreClassPage().Grid()->Text(8, 3), "1 pt off every 60 s");

  ScoreClassPage().BulkButton(ctlSingleEventScCls::kBulkFinish)->click();
  frmWholeFinish* finish = ScoreClassPage().FinishWindow();
  ASSERT_NE(finish, nullptr);
  SaveWindowScreenshot(*finish, QStringLiteral("frmWholeFinish_score"));
  // Choosing Yes comes before the codes are typed. "F / 100" with its blanks is read as two codes
  // and joined again as "F/100".
  finish->FinishOptions()->Choose(true);
  finish->FinishBox()->setText(QStringLiteral("F / 100"));
  finish->OkButton()->click();
  // The counter runs on from the penalty, so 2 means one more announcement.
  EXPECT_EQ(notices.score, 2);
  for (const QString& name : kSampleClasses)
    EXPECT_EQ(Score(name)->PunchingFinishCodeToString(QStringLiteral("/")), "F/100") << name.toStdString();
  EXPECT_EQ(ScoreClassPage().Grid()->Text(1, 7), "F/100");

  // The windows are kept and open again empty.
  ScoreClassPage().BulkButton(ctlSingleEventScCls::kBulkPenalty)->click();
  // The same pointer shows that the page reuses its window; the 60 typed the first time must be
  // gone.
  EXPECT_EQ(ScoreClassPage().LatePenaltyWindow(), penalty);
  EXPECT_TRUE(penalty->SecondBox()->text().isEmpty());
}

TEST_F(ScoreClassPageTest, AnEventWithoutClassesDisablesTheClassCommandsAndTheBulkWindowsStayShut) {
  // The files are reduced to their heading line before OpenScorePanel loads them. Both entry lists
  // have a Class column too and are emptied along with the class file.
  ASSERT_TRUE(EventManagerTest::WriteDataFile(folder + QStringLiteral("/Class.dat"), {QStringLiteral("Class,Course")}));
  for (const char* list : {"/Startlist.dat", "/Openlist.dat"})
    ASSERT_TRUE(EventManagerTest::WriteDataFile(folder + QString::fromLatin1(list),
                                                {QStringLiteral("Start Number,Class,Name,Club,Start Time,Card Number")}));
  OpenScorePanel();
  ctlSingleEventScCls& page = ScoreClassPage();
  // The heading and one blank row: the grid keeps a row even with nothing to list.
  EXPECT_EQ(page.Grid()->rowCount(), 2);
  EXPECT_FALSE(page.DeleteButton()->isEnabled());
  EXPECT_FALSE(page.SortButton()->isEnabled());
  EXPECT_FALSE(page.BulkButton(ctlSingleEventScCls::kBulkTimeLimit)->isEnabled());
  EXPECT_TRUE(page.BulkButton(ctlSingleEventScCls::kBulkPenalty)->isEnabled());
  // The penalty button stays enabled, so the methods themselves have to refuse when there are no
  // classes. They are called directly, which also reaches the time limits behind their disabled
  // button.
  page.ShowLatePenaltyWindow();
  page.ShowFinishWindow();
  page.ShowTimeLimitWindow();
  // Puts the cursor on the blank row, which has no class to open an editor for.
  page.Grid()->setCurrentCell(1, 0);
  page.OpenCurrent();
  EXPECT_EQ(page.LatePenaltyWindow(), nullptr);
  EXPECT_EQ(page.FinishWindow(), nullptr);
  EXPECT_TRUE(Owned<frmScoreTimeLimit>().isEmpty());
  EXPECT_TRUE(Owned<frmManagerScClassEdit>().isEmpty());
}

TEST_F(ScoreClassPageTest, ADoubleClickOpensAnEditorEachTimeAndTheTimeLimitWindowOpensOnce) {
  OpenScorePanel();
  OpenRow(ScoreClassPage(), 2);
  OpenRow(ScoreClassPage(), 2);
  // Two openings of the same row give two separate editors, unlike the time limits window below.
  ASSERT_EQ(Owned<frmManagerScClassEdit>().size(), 2);
  EXPECT_EQ(Owned<frmManagerScClassEdit>().first()->DataBox(frmManagerScClassEdit::kName)->text(), "W21E");

  ScoreClassPage().BulkButton(ctlSingleEventScCls::kBulkTimeLimit)->click();
  ASSERT_EQ(Owned<frmScoreTimeLimit>().size(), 1);
  frmScoreTimeLimit* limits = Owned<frmScoreTimeLimit>().first();
  // A marker rather than a time: it would vanish if the second call built a new window or filled
  // the boxes again. Minimizing first shows that the call also restores the window.
  limits->Box(frmScoreTimeLimit::kStandardTime, 1)->setText(QStringLiteral("typed"));
  limits->showMinimized();
  ScoreClassPage().ShowTimeLimitWindow();
  ASSERT_EQ(Owned<frmScoreTimeLimit>().size(), 1);
  EXPECT_FALSE(limits->isMinimized());
  EXPECT_EQ(limits->Box(frmScoreTimeLimit::kStandardTime, 1)->text(), "typed") << "not filled again";
}

}  // namespace
}  // namespace OrvikEventManager2::ScoreTest
