#include <gtest/gtest.h>

#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/multiday/clsMultiDayData.h"
#include "client/multiday/clsMultiDayEventResult.h"
#include "eventmanager/SingleEventTestSupport.h"
#include "tests/eventmanager/multiday/StageWindowFixture.h"

#include <QMessageBox>
#include <QTimer>

#include "platform/QtPrompt.h"
#include "support/WindowScreenshot.h"

namespace OrvikEventManager2::StageWindowTest {
namespace {

class StageImportTest : public StageWindowFixture {
 protected:
  // Stage 1 raced: the desks' multi-day changes, then the race ends. Entry 1
  // is edited, entry 9 (unknown to the series) edited, runner 104 (no entry)
  // entered for the later stages, entry 3 deleted, entry 2 deleted and added
  // again, and entry 1's edit sent twice.
  void RaceStageOne() {
    RacedStage race(folders.stages[0]);
    ASSERT_TRUE(race.Served());
    // Runners 101 to 103 finish with cards 8000101 to 8000103.
    auto& journal = *race.System().DataSystemObject()->ChangesDataObject();
    for (int k = 1; k <= 3; ++k) {
      const QString card = QStringLiteral("CARD_D1_%1").arg(k);
      const QString runner = QStringLiteral("RUNNER_%1").arg(100 + k);
      journal.AddGotAttendedCard(card, 8000100 + k, runner, OrvikClient2::ocdSI, QString());
      journal.AddGotCardData(runner, card);
    }
    race.Flush();
    race.PersonalEdit("1", "Ann Edited");
    race.PersonalEdit("9", "Newcomer", 9009);
    OrvikClient2::MultiDayEventTable later;
    for (const auto& stage : Manager().SingleEventDataList())
      if (stage->MultiDayEventId() != "D1") later.Add(stage, stage->MultiDayEventId());
    race.RunnerStageEdit("RUNNER_104", later);
    race.Delete("MULTI_ENTRY_3");
    race.Delete("MULTI_ENTRY_2");
    race.PersonalEdit("2", "Runner 2");
    race.PersonalEdit("1", "Ann Edited");
    const auto* multiDay = dynamic_cast<const OrvikClient2::clsMultiDayData*>(
        race.System().DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::MultiDay));
    ASSERT_TRUE(WaitFor([&] { return multiDay->CommandList().size() >= 7; }));
    lines = multiDay->CommandList();
    const auto& main = *race.System().DataSystemObject()->MainDataObject();
    for (int k = 1; k <= 3; ++k) stageCards << 8000100 + k;
    runner104Name = main.RunnerData(QStringLiteral("RUNNER_104"))->RunnerName1();
    race.End();
  }

  QStringList lines;
  QList<int> stageCards;
  QString runner104Name;
};

TEST_F(StageImportTest, ARacedStageComesBackIntoTheSeriesAndTheLaterStages) {
  RaceStageOne();
  ASSERT_FALSE(HasFatalFailure());
  const int distinct = static_cast<int>(QSet<QString>(lines.begin(), lines.end()).size());
  // Entries 1 and 2 registered other cards than they used, entry 3 none.
  Entry("1")->setCardNumber(7000001);
  Entry("2")->setCardNumber(7000002);
  Entry("3")->setCardNumber(0);
  const auto before = MultiDayTest::TreeDigest(folders.stages[0]);

  QPointer<frmMultiEventSingle> window = OpenStage(1);
  ASSERT_TRUE(window);
  EXPECT_EQ(window->PanelIndex(), 1);
  ASSERT_TRUE(ImportStage(*window));
  EXPECT_TRUE(MultiDayTest::ChangedFiles(before, MultiDayTest::TreeDigest(folders.stages[0])).isEmpty())
      << "the import only reads: " << MultiDayTest::ChangedFiles(before, MultiDayTest::TreeDigest(folders.stages[0])).join(",").toStdString();
  const QString resultCount = window->ResultSizeLabel()->text();
  EXPECT_GE(resultCount.toInt(), 3);
  EXPECT_EQ(window->EntryChangeSizeLabel()->text(), QString::number(distinct));
  EXPECT_EQ(window->NewEntryChangeCountLabel()->text(), QStringLiteral("(New = %1)").arg(distinct));
  EXPECT_TRUE(window->ApplyButton()->isEnabled());
  // Entries 1 and 2 ran with another card; entry 3 has none registered.
  ctlMultiCardResult& cards = *window->CardChangePanel();
  ASSERT_EQ(cards.List()->count(), 2);
  EXPECT_TRUE(cards.List()->item(0)->text().startsWith("1  M21E  "));
  EXPECT_TRUE(cards.List()->item(1)->text().startsWith("2  M21E  "));
  // Two imports without saving show the same counts.
  ASSERT_TRUE(ImportStage(*window));
  EXPECT_EQ(window->ResultSizeLabel()->text(), resultCount);
  EXPECT_EQ(window->NewEntryChangeCountLabel()->text(), QStringLiteral("(New = %1)").arg(distinct));
  // Accepted in two batches.
  cards.List()->item(0)->setCheckState(Qt::Checked);
  cards.ApplyButton()->click();
  ASSERT_EQ(cards.List()->count(), 1);
  cards.List()->item(0)->setCheckState(Qt::Checked);
  cards.ApplyButton()->click();
  EXPECT_EQ(cards.List()->count(), 0);
  EXPECT_EQ(window->ImportData().AppliedCardTable->Count(), 2);

  window->OkButton()->click();
  ASSERT_TRUE(Closed(window));
  EXPECT_TRUE(QFile::exists(SeriesFile("MultiDayResult_D1.dat")));
  EXPECT_TRUE(QFile::exists(SeriesFile("MultiDayChangeEntry_D1.dat")));
  EXPECT_EQ(Manager().ResultEntryCommandTable("D1").Count(), distinct);
  ASSERT_TRUE(Entry("1"));
  EXPECT_EQ(Entry("1")->RunnerName1(), "Ann Edited");
  EXPECT_EQ(Entry("1")->CardNumber(), stageCards[0]);
  EXPECT_EQ(Entry("2")->CardNumber(), stageCards[1]);
  ASSERT_TRUE(Entry("9"));
  EXPECT_EQ(Entry("9")->RunnerName1(), "Newcomer");
  EXPECT_FALSE(Entry("3")) << "deleted at the stage";
  EXPECT_TRUE(Entry("2")) << "deleted and added again";
  EXPECT_FALSE(Manager().EntryDataTable().HasKey("RUNNER_104"));
  EXPECT_EQ(EntryBackups().size(), 1);

  // The later stages follow: rebuilt from the changed entries, unlinked for
  // the deleted one, the runner without entry carried in, cards as accepted.
  for (int day = 2; day <= 3; ++day) {
    SCOPED_TRACE(day);
    Testing::FolderReader reader(folders.stages[day - 1]);
    ASSERT_TRUE(reader.IsOpen());
    auto& main = reader.Main();
    // Entry 9 runs no later stage, so no runner is made for it there.
    bool ann = false, newcomer = false, entry3 = false;
    int named104 = 0;
    for (const auto& runner : *main.RunnerDataTable()) {
      if (runner->MultiDayEntryId() == "1")
        ann = runner->RunnerName1() == "Ann Edited" && runner->CardNumber() == stageCards[0];
      newcomer = newcomer || runner->MultiDayEntryId() == "9";
      entry3 = entry3 || runner->MultiDayEntryId() == "3";
      named104 += runner->RunnerName1() == runner104Name ? 1 : 0;
    }
    EXPECT_TRUE(ann);
    EXPECT_FALSE(newcomer);
    EXPECT_FALSE(entry3) << "its runner lost the entry id";
    EXPECT_GE(named104, 2) << "the stage's own runner 104 and the one carried in";
  }

  // The unchanged stage again: nothing new.
  window = OpenStage(1);
  ASSERT_TRUE(ImportStage(*window));
  EXPECT_EQ(window->EntryChangeSizeLabel()->text(), QString::number(distinct));
  EXPECT_TRUE(window->NewEntryChangeCountLabel()->text().isEmpty());
  EXPECT_EQ(prompt.UnscriptedCount(), 0) << prompt.MessageTexts().join("|").toStdString();
}

TEST_F(StageImportTest, CancelAfterAnImportStillAsksAndNoDropsTheImport) {
  RaceStageOne();
  ASSERT_FALSE(HasFatalFailure());
  const int storedResults = Manager().ResultDataCount("D1");
  const QByteArray resultFile = [&] {
    QFile file(SeriesFile("MultiDayResult_D1.dat"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }();
  QPointer<frmMultiEventSingle> window = OpenStage(1);
  ASSERT_TRUE(window);
  ASSERT_TRUE(ImportStage(*window));
  prompt.QueueAnswer(Prompt::Answer::Cancel);
  window->CancelButton()->click();
  EXPECT_EQ(prompt.Records().last().message.text, "Save the changes?");
  ASSERT_TRUE(window && window->isVisible()) << "Cancel in the question keeps everything pending";
  EXPECT_TRUE(window->ImportData().TempResultList);
  prompt.QueueAnswer(Prompt::Answer::No);
  window->CancelButton()->click();
  ASSERT_TRUE(Closed(window));
  EXPECT_EQ(Manager().ResultDataCount("D1"), storedResults);
  QFile file(SeriesFile("MultiDayResult_D1.dat"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), resultFile);
  EXPECT_EQ(Entry("1")->RunnerName1(), "Runner 1");
  EXPECT_EQ(prompt.UnscriptedCount(), 0);
}

TEST_F(StageImportTest, AServedStageIsNeitherImportedNorOverwritten) {
  RacedStage race(folders.stages[0]);
  ASSERT_TRUE(race.Served());
  race.PersonalEdit("1", "Live Edit");
  QPointer<frmMultiEventSingle> window = OpenStage(1);
  ASSERT_TRUE(window);
  const auto before = MultiDayTest::TreeDigest(folders.stages[0]);
  ASSERT_TRUE(ImportStage(*window));
  ASSERT_EQ(prompt.MessageTexts().last(), "The connection failed.");
  EXPECT_EQ(prompt.Records().last().message.title, window->ImportButton()->text());
  EXPECT_TRUE(window->ImportButton()->isEnabled());
  EXPECT_FALSE(window->ImportData().TempResultList);
  EXPECT_EQ(window->NewEntryChangeCountLabel()->text(), "");

  // A save of the served stage is refused; the series' flag and the
  // preceding results wait, and OK keeps the window open.
  window->ShowPanel(0);
  prompt.QueueAnswer(Prompt::Answer::Ok);
  window->ExportPrevResultButton()->click();
  ASSERT_FALSE(window->PrecedingResults().isEmpty());
  const bool stored = Manager().MultiDayDataStored("D1");
  window->OkButton()->click();
  for (int i = 0; i < 30; ++i) clock.Advance(10);
  QCoreApplication::processEvents();
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(prompt.MessageTexts().join("\n").contains(folders.stages[0]));
  EXPECT_EQ(Manager().MultiDayDataStored("D1"), stored);
  EXPECT_FALSE(window->PrecedingResults().isEmpty());
  EXPECT_TRUE(window->IsModified());
  EXPECT_TRUE(window->ApplyButton()->isEnabled());
  EXPECT_TRUE(window->OkButton()->isEnabled());
  EXPECT_TRUE(MultiDayTest::ChangedFiles(before, MultiDayTest::TreeDigest(folders.stages[0])).isEmpty());
  race.End();
}

TEST_F(StageImportTest, PrecedingResultsAreDeployedIntoTheNextStage) {
  QPointer<frmMultiEventSingle> window = OpenStage(2);
  ASSERT_TRUE(window);
  window->ShowPanel(0);
  prompt.QueueAnswer(Prompt::Answer::Ok);
  window->ExportPrevResultButton()->click();
  EXPECT_EQ(prompt.Records().last().message.title, window->ExportPrevResultButton()->text());
  EXPECT_FALSE(window->ExportPrevResultButton()->isEnabled());
  EXPECT_TRUE(window->ApplyButton()->isEnabled());
  const QString text = window->PrecedingResults();
  ASSERT_FALSE(text.isEmpty());
  window->OkButton()->click();
  ASSERT_TRUE(Closed(window));
  EXPECT_TRUE(Manager().MultiDayDataStored("D2"));
  QFile file(StageFile(2, "MultiDay.dat"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  const QString stored = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2);
  EXPECT_TRUE(stored.contains("Runner 1")) << stored.left(200).toStdString();
  EXPECT_EQ(List().Grid()->Text(2, 4), "OK");
}

// Answers the next message box as the organiser sees it, after its picture.
void ShootMessageBox(const QString& name, QMessageBox::StandardButton answer, bool& shown) {
  QTimer::singleShot(0, [name, answer, &shown] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    shown = true;
    EXPECT_TRUE(SaveWindowScreenshot(*box, name));
    box->button(answer)->click();
  });
}

TEST_F(StageImportTest, TheStageWindowAsTheOrganiserSeesIt) {
  RaceStageOne();
  ASSERT_FALSE(HasFatalFailure());
  Entry("1")->setCardNumber(7000001);
  Entry("2")->setCardNumber(7000002);
  QPointer<frmMultiEventSingle> window = OpenStage(1);
  ASSERT_TRUE(window);
  ASSERT_TRUE(ImportStage(*window));
  EXPECT_EQ(window->NewEntryChangeCountLabel()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  EXPECT_TRUE(SaveWindowScreenshot(*window, "frmMultiEventSingle-after"));
  window->ShowPanel(0);
  EXPECT_TRUE(SaveWindowScreenshot(*window, "frmMultiEventSingle-before"));
  window->ShowPanel(2);
  EXPECT_TRUE(SaveWindowScreenshot(*window, "frmMultiEventSingle-settings"));

  Platform::QtPrompt qtPrompt;
  Platform::ScopedPrompt real(qtPrompt);
  bool shown = false;
  window->ShowPanel(0);
  ShootMessageBox("frmMultiEventSingle-deploy", QMessageBox::Cancel, shown);
  window->ExportPrevResultButton()->click();
  EXPECT_TRUE(shown);
  EXPECT_TRUE(window->PrecedingResults().isEmpty());
  shown = false;
  ShootMessageBox("frmMultiEventSingle-close-question", QMessageBox::Cancel, shown);
  window->close();
  EXPECT_TRUE(shown);
  EXPECT_TRUE(window->isVisible()) << "imported results wait";

  RacedStage race(folders.stages[0]);
  ASSERT_TRUE(race.Served());
  shown = false;
  ShootMessageBox("frmMultiEventSingle-connect-failed", QMessageBox::Ok, shown);
  window->ImportButton()->click();
  EXPECT_TRUE(shown);
  EXPECT_FALSE(window->Importing());
  race.End();
}

}  // namespace
}  // namespace OrvikEventManager2::StageWindowTest
