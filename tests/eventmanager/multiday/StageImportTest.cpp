/*
 * Drives the window of a single stage in a multi-day series through importing a raced stage,
 * saving it, and deploying the preceding results into a stage. RaceStageOne serves the folder of
 * stage 1, records cards and entry changes there, and leaves in the fixture what the tests later
 * compare with the window, the series and the files. Most answers to message boxes are queued
 * before the click that asks for them; the last test shows real boxes instead. Where a stage is
 * being served by a RacedStage, the tests expect both the import and the save to be refused while
 * pending data is kept.
 */
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "client/base/clsStyleItem.h"
#include "client/cards/clsCardData.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/multiday/StageMultiDayXmlWriter.h"
#include "client/multiday/clsMultiDayData.h"
#include "client/multiday/clsMultiDayEventResult.h"
#include "client/multiday/clsMultiDayParsed.h"
#include "client/multiday/clsMultiDayResultData.h"
#include "client/multiday/clsMultiDayRsltSum.h"
#include "client/styles/clsXmlData.h"
#include "client/styles/clsXmlGeneratedData.h"
#include "eventmanager/SingleEventTestSupport.h"
#include "platform/QtPrompt.h"
#include "platform/XmlDocument.h"
#include "support/Utf16Text.h"
#include "support/WindowScreenshot.h"
#include "tests/eventmanager/multiday/StageWindowFixture.h"

namespace OrvikEventManager2::StageWindowTest {
namespace {

// The pointer refers to data of the node, so it must not be used after the node is gone.
const OrvikClient2::clsMultiDayData* MultiDayOf(const OrvikClient2::clsClientSystem& node) {
  return dynamic_cast<const OrvikClient2::clsMultiDayData*>(
      node.DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::MultiDay));
}

// What a "multi-day" export style of the node writes.
QByteArray MultiDayExport(OrvikClient2::clsClientSystem& node) {
  const auto writer = OrvikClient2::MakeStageMultiDayXmlWriter(node);
  // No writer and no document both end in empty bytes, so a caller that searches the export for a
  // text fails its check instead of using a null pointer.
  if (!writer) return QByteArray();
  OrvikClient2::clsXmlData xml;
  OrvikClient2::clsStyleItem style;
  OrvikClient2::clsXmlGeneratedData holder;
  const auto document = writer->GetXmlDocument(xml, style, QStringLiteral("multi-day"), QVariant(), holder);
  return document ? document->Serialize() : QByteArray();
}

// The served folder's files but the server's own logs, which grow while it serves.
QMap<QString, QByteArray> LiveFolderDigest(const QString& folder) {
  // The logs are dropped from the digests taken before and after, so a difference between two
  // digests means that some other file changed. QMap::removeIf passes an iterator here, hence the
  // call of key().
  auto digest = MultiDayTest::TreeDigest(folder);
  digest.removeIf([](const auto& file) { return file.key().endsWith(QLatin1String(".log")); });
  return digest;
}

// Adds a raced stage 1 to the window fixture. The fields at the end are filled by RaceStageOne and
// stay empty in tests that do not call it.
class StageImportTest : public StageWindowFixture {
 protected:
  // Stage 1 raced, served by the console with a second desk joined: the
  // desk reads the cards of runners 101 to 103 (8000101 to 8000103) and
  // records the multi-day changes, then the race ends. Entry 1 is edited,
  // entry 9 (unknown to the series) edited, runner 104 (no entry) entered for
  // the later stages, entry 3 deleted, entry 2 deleted and added again (that
  // line sent twice by the retry after a link drop) and entry 1's edit made
  // again.
  void RaceStageOne() {
    RacedStage race(folders.stages[0]);
    // A failed ASSERT leaves only this helper, not the test that called it. The callers therefore
    // check HasFatalFailure() right after the call.
    ASSERT_TRUE(race.Served()) << race.ConsoleOutput().toStdString();
    for (int k = 1; k <= 3; ++k) race.ReadCard(QStringLiteral("RUNNER_%1").arg(100 + k), 8000100 + k);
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
    // Comes directly after the edit of entry 2, whose line is the one looked up below as
    // RN1:Runner 2. With another edit in between, the wrong line could be repeated.
    ASSERT_TRUE(race.SendAgain()) << "the line was still waiting for the root";
    race.PersonalEdit("1", "Ann Edited");
    // The desk's lines come back from the root once it has stored them.
    const auto* multiDay = MultiDayOf(race.System());
    // Seven changes were sent: edits of entries 1 and 9, the stages of runner 104, two deletions,
    // entry 2 added again and entry 1 edited again. The resent line is not counted as an eighth.
    ASSERT_TRUE(WaitFor([&] { return multiDay->CommandList().size() >= 7; }))
        << multiDay->CommandList().size() << race.ConsoleOutput().toStdString();
    const auto& main = *race.System().DataSystemObject()->MainDataObject();
    const auto& cards = dynamic_cast<const OrvikClient2::clsCardData&>(
        *race.System().DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Card));
    // Runner 103 was read last, so its card is the one to wait for before the race ends.
    ASSERT_TRUE(WaitFor([&] { return cards.CardItem(QStringLiteral("CARD_RUNNER_103")) != nullptr; }))
        << "the cards read come back from the root";
    // Index k - 1 holds the card of runner 100 + k, so stageCards[0] is 8000101, the card entry 1
    // is expected to take over.
    for (int k = 1; k <= 3; ++k) stageCards << 8000100 + k;
    runner104Name = main.RunnerData(QStringLiteral("RUNNER_104"))->RunnerName1();
    race.End();
    // The root keeps the resent line once (it knows its key); a journal
    // that still holds a line twice must count it once, so one is doubled.
    const QString journal = folders.stages[0] + "/Changes.dat";
    // Read after the race has ended, since the file is rewritten below and must not have a server
    // writing to it at the same time.
    QStringList journalLines = MultiDayTest::Utf16FileLines(journal);
    for (const QString& line : journalLines)
      if (line.contains(",MULTI_DAY,")) lines << line;
    // value(0) gives an empty string when nothing matches; the size check below stops the helper
    // before such a string is used.
    const QString resent = lines.filter("RN1:Runner 2").value(0);
    ASSERT_EQ(lines.filter("RN1:Runner 2").size(), 1);
    // Puts the copy directly behind its original, so the order of the other changes stays as it
    // was raced.
    journalLines.insert(journalLines.indexOf(resent) + 1, resent);
    ASSERT_TRUE(OrvikClient2::MultiDayTest::StoreUtf16File(journal, journalLines.join("\r\n")));
    // Keeps the list equal to the journal, which now holds one line more than it has distinct
    // lines.
    lines << resent;
  }

  // The multi-day lines of the journal in file order, with the doubled one included.
  QStringList lines;
  QList<int> stageCards;
  QString runner104Name;
};

// Follows one stage through the whole round: race, import twice, accept the cards, save, look into
// stages 2 and 3, and import once more.
TEST_F(StageImportTest, ARacedStageComesBackIntoTheSeriesAndTheLaterStages) {
  RaceStageOne();
  ASSERT_FALSE(HasFatalFailure());
  // The set folds the doubled line into one. Both edits of entry 1 remain, because their lines
  // differ although the edit is the same; that is why the list is longer by exactly one.
  const int distinct = static_cast<int>(QSet<QString>(lines.begin(), lines.end()).size());
  EXPECT_EQ(lines.size(), distinct + 1);
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QString& line) { return line.contains("RUNNER_104"); }));
  // Entries 1 and 2 registered other cards than they used, entry 3 none.
  Entry("1")->setCardNumber(7000001);
  Entry("2")->setCardNumber(7000002);
  Entry("3")->setCardNumber(0);
  // Taken after the journal was rewritten, so a difference found later can come only from the
  // import.
  const auto before = MultiDayTest::TreeDigest(folders.stages[0]);

  // A QPointer turns null when the window object is deleted, so a check after closing does not
  // touch a destroyed window.
  QPointer<frmMultiEventSingle> window = OpenStage(1);
  ASSERT_TRUE(window);
  EXPECT_EQ(window->PanelIndex(), 1);
  ASSERT_TRUE(ImportStage(*window));
  EXPECT_TRUE(MultiDayTest::ChangedFiles(before, MultiDayTest::TreeDigest(folders.stages[0])).isEmpty())
      << "the import only reads: " << MultiDayTest::ChangedFiles(before, MultiDayTest::TreeDigest(folders.stages[0])).join(",").toStdString();
  const QString resultCount = window->ResultSizeLabel()->text();
  EXPECT_GE(resultCount.toInt(), 3);
  // The label shows changes without duplicates. Nothing was imported before, so the same number
  // also counts as new.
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
  // The accepted row leaves the list, so the entry that stood second is now at index 0 and can be
  // ticked there.
  ASSERT_EQ(cards.List()->count(), 1);
  cards.List()->item(0)->setCheckState(Qt::Checked);
  cards.ApplyButton()->click();
  EXPECT_EQ(cards.List()->count(), 0);
  // Accepted cards add up over the batches and wait in the window's import data until the save.
  EXPECT_EQ(window->ImportData().AppliedCardTable->Count(), 2);

  window->OkButton()->click();
  ASSERT_TRUE(Closed(window));
  EXPECT_TRUE(QFile::exists(SeriesFile("MultiDayResult_D1.dat")));
  EXPECT_TRUE(QFile::exists(SeriesFile("MultiDayChangeEntry_D1.dat")));
  // The doubled journal line must reach the series as a single command.
  EXPECT_EQ(Manager().ResultEntryCommandTable("D1").Count(), distinct);
  ASSERT_TRUE(Entry("1"));
  EXPECT_EQ(Entry("1")->RunnerName1(), "Ann Edited");
  // The accepted card 8000101 replaces the registered 7000001; entry 2 goes from 7000002 to
  // 8000102 in the same way.
  EXPECT_EQ(Entry("1")->CardNumber(), stageCards[0]);
  EXPECT_EQ(Entry("2")->CardNumber(), stageCards[1]);
  ASSERT_TRUE(Entry("9"));
  EXPECT_EQ(Entry("9")->RunnerName1(), "Newcomer");
  EXPECT_FALSE(Entry("3")) << "deleted at the stage";
  EXPECT_TRUE(Entry("2")) << "deleted and added again";
  // The change of runner 104 is among the imported lines, but it concerns a runner without an
  // entry and must not create one in the series.
  EXPECT_FALSE(Manager().EntryDataTable().HasKey("RUNNER_104"));
  EXPECT_EQ(EntryBackups().size(), 1);

  // The later stages follow: rebuilt from the changed entries, unlinked for
  // the deleted one, the runner without entry carried in, cards as accepted.
  for (int day = 2; day <= 3; ++day) {
    SCOPED_TRACE(day);
    // Reads the stage back from its folder, so the checks see what was stored and not what the
    // window holds. Day 2 is at index 1.
    Testing::FolderReader reader(folders.stages[day - 1]);
    ASSERT_TRUE(reader.IsOpen());
    auto& main = reader.Main();
    // Entry 9 runs no later stage, so no runner is made for it there.
    bool ann = false, newcomer = false, entry3 = false;
    int named104 = 0;
    for (const auto& runner : *main.RunnerDataTable()) {
      // ann stays false when no runner is linked to entry 1, so a missing runner fails the check
      // as well as a wrong name or card. The two flags after it stay true once a runner has set
      // them.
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
  // The total is the same as at the first import, but the series now knows these lines, so the
  // label for new ones is empty instead of showing a zero.
  EXPECT_EQ(window->EntryChangeSizeLabel()->text(), QString::number(distinct));
  EXPECT_TRUE(window->NewEntryChangeCountLabel()->text().isEmpty());
  EXPECT_EQ(prompt.UnscriptedCount(), 0) << prompt.MessageTexts().join("|").toStdString();
}

// An import stays in the window until it is saved: Cancel in the question returns to the window
// with the import kept, and No closes it with the series and its result file as they were.
TEST_F(StageImportTest, CancelAfterAnImportStillAsksAndNoDropsTheImport) {
  RaceStageOne();
  ASSERT_FALSE(HasFatalFailure());
  const int storedResults = Manager().ResultDataCount("D1");
  // The file is closed again when the lambda returns, so it is not held open while the window
  // works. An unreadable file gives empty bytes here, but the later ASSERT on opening it would
  // then stop the test.
  const QByteArray resultFile = [&] {
    QFile file(SeriesFile("MultiDayResult_D1.dat"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }();
  QPointer<frmMultiEventSingle> window = OpenStage(1);
  ASSERT_TRUE(window);
  ASSERT_TRUE(ImportStage(*window));
  // The answer has to be queued before the click, because the question is asked and answered while
  // click() is still running.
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
  // The journal renamed entry 1 to "Ann Edited"; the old name shows that the dropped import did
  // not reach the entries.
  EXPECT_EQ(Entry("1")->RunnerName1(), "Runner 1");
  EXPECT_EQ(prompt.UnscriptedCount(), 0);
}

TEST_F(StageImportTest, AServedStageIsNeitherImportedNorOverwritten) {
  // Stays alive to the end of the test, so the folder is in use during both the import and the
  // save.
  RacedStage race(folders.stages[0]);
  ASSERT_TRUE(race.Served());
  race.PersonalEdit("1", "Live Edit");
  // Waits for the edit to settle before the digest is taken, or a late write of the server could
  // look like a write by the window.
  ASSERT_TRUE(race.Settled());
  QPointer<frmMultiEventSingle> window = OpenStage(1);
  ASSERT_TRUE(window);
  const auto before = LiveFolderDigest(folders.stages[0]);
  // True here does not mean that the import succeeded: the next check expects the message of a
  // failed connection.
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
  // Remembers the flag before the save is tried, as a refused save must leave it at whatever value
  // it had.
  const bool stored = Manager().MultiDayDataStored("D1");
  window->OkButton()->click();
  // Moves the fixture's clock on by 300 in 30 steps of 10 and then handles the waiting Qt events,
  // so a delayed close or message has had its chance before the window is checked.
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
  const QStringList changed = MultiDayTest::ChangedFiles(before, LiveFolderDigest(folders.stages[0]));
  EXPECT_TRUE(changed.isEmpty()) << changed.join(",").toStdString();
  race.End();
}

// The series side of a save runs before the stage's own: when the stage
// folder cannot be written, what the series took from the import stays.
TEST_F(StageImportTest, AStageSaveRefusedAfterAnImportKeepsWhatTheSeriesTook) {
  RaceStageOne();
  ASSERT_FALSE(HasFatalFailure());
  QPointer<frmMultiEventSingle> window = OpenStage(1);
  ASSERT_TRUE(window);
  ASSERT_TRUE(ImportStage(*window));
  window->ShowPanel(0);
  prompt.QueueAnswer(Prompt::Answer::Ok);
  window->ExportPrevResultButton()->click();
  ASSERT_FALSE(window->PrecedingResults().isEmpty());
  // Serving starts only after the import. Started earlier, it would make the import fail, and the
  // test needs an import that works followed by a save that is refused.
  RacedStage race(folders.stages[0]);
  ASSERT_TRUE(race.Served());
  window->OkButton()->click();
  for (int i = 0; i < 30; ++i) clock.Advance(10);
  QCoreApplication::processEvents();
  ASSERT_TRUE(window && window->isVisible());
  EXPECT_TRUE(prompt.MessageTexts().join("\n").contains(folders.stages[0]));
  // The part meant for the stage is still pending, although the series part of the same save went
  // through.
  EXPECT_FALSE(window->PrecedingResults().isEmpty());
  EXPECT_TRUE(QFile::exists(SeriesFile("MultiDayChangeEntry_D1.dat")));
  EXPECT_GT(Manager().ResultEntryCommandTable("D1").Count(), 0);
  ASSERT_TRUE(Entry("1"));
  EXPECT_EQ(Entry("1")->RunnerName1(), "Ann Edited");
  EXPECT_FALSE(Entry("3"));
  EXPECT_FALSE(window->ImportData().TempResultList) << "the results are the series' now";
  race.End();
}

TEST_F(StageImportTest, PrecedingResultsAreDeployedIntoTheNextStage) {
  QPointer<frmMultiEventSingle> window = OpenStage(2);
  ASSERT_TRUE(window);
  window->ShowPanel(0);
  prompt.QueueAnswer(Prompt::Answer::Ok);
  window->ExportPrevResultButton()->click();
  EXPECT_EQ(prompt.Records().last().message.title, window->ExportPrevResultButton()->text());
  // The deployed text waits in the window after this click, and it is the OK button further down
  // that writes it to the stage folder.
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
  // The file holds little-endian UTF-16 behind a byte order mark, so it is decoded before the
  // search; the raw bytes would not match plain text.
  const QString stored = TestSupport::Utf16LeTextAfterMark(bytes);
  EXPECT_TRUE(stored.contains("Runner 1")) << stored.left(200).toStdString();
  EXPECT_EQ(List().Grid()->Text(2, 4), "OK");

  // Stage 2 served with a desk joined: both hold day 1's totals as the
  // stage's data folder gives them, and the desk's multi-day export shows them.
  OrvikClient2::clsMultiDayParsed deployed;
  // Reads the deployed file without any server. Its totals are the expected values for both
  // programs below.
  deployed.DataSet(StageFile(2, "MultiDay.dat"));
  const auto deployedTotals = deployed.SumUpResults(nullptr);
  const qint32 port = TestSupport::FreeLoopbackPort();
  OrvikClientCtrl2::NetViewsTest::Program root(QStringLiteral("rootpc"), true);
  // The root must have the stage open before the desk can join it on the same port.
  ASSERT_TRUE(root.OpenRoot(folders.stages[1], port));
  OrvikClientCtrl2::NetViewsTest::Program desk(QStringLiteral("desk2"), false);
  ASSERT_TRUE(desk.Join(port));
  // Day 1 times of entries 1 to 3, so entry k is compared with index k - 1.
  const char* dayOne[] = {"0:30:00", "0:25:00", "0:40:00"};
  for (auto* node : {&root, &desk}) {
    SCOPED_TRACE(node == &root ? "root" : "desk");
    const auto* multiDay = MultiDayOf(node->clientSystem);
    // The desk receives the data over the connection, so it may arrive some time after Join has
    // returned.
    ASSERT_TRUE(WaitFor([&] { return multiDay->DataExists(); }));
    const auto parsed = multiDay->ParsedData();
    EXPECT_EQ(parsed->ThisMultiDayEventId(), "D2");
    const auto totals = parsed->SumUpResults(nullptr);
    for (int k = 1; k <= 3; ++k) {
      const QString id = QStringLiteral("MULTI_ENTRY_%1").arg(k);
      const auto entry = parsed->EntryData(id);
      ASSERT_TRUE(entry && entry->EventResult("D1")) << k;
      EXPECT_EQ(entry->EventResult("D1")->Result(), dayOne[k - 1]);
      ASSERT_TRUE(totals->ResultSummary(id) && deployedTotals->ResultSummary(id));
      EXPECT_EQ(totals->ResultSummary(id)->ResultToString(), deployedTotals->ResultSummary(id)->ResultToString());
      // Stage 2 has no results yet, so day 1 alone makes the total: entry 2 must start with
      // 0:25:00. Only the start is compared, which allows text after the time.
      EXPECT_TRUE(totals->ResultSummary(id)->ResultToString().startsWith(dayOne[k - 1]))
          << totals->ResultSummary(id)->ResultToString().toStdString();
    }
  }
  const QString exported = QString::fromUtf8(MultiDayExport(desk.clientSystem));
  for (const char* time : dayOne) EXPECT_TRUE(exported.contains(time)) << time;
  EXPECT_TRUE(exported.contains("Spring Week"));
}

// Answers the next message box as the organiser sees it, after its picture.
void ShootMessageBox(const QString& name, QMessageBox::StandardButton answer, bool& shown) {
  // Has to be called before the click that opens the box. That click blocks in the box's own event
  // loop, which then runs this timer. shown is captured by reference and must live until the box
  // has been answered.
  QTimer::singleShot(0, [name, answer, &shown] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // A failed ASSERT leaves only the lambda. shown then stays false, which the tests check
    // separately.
    ASSERT_NE(box, nullptr);
    shown = true;
    EXPECT_TRUE(SaveWindowScreenshot(*box, name));
    // Ends the loop of the box, so the click that opened it can return to the test.
    box->button(answer)->click();
  });
}

// The OK, Cancel and Apply buttons stand whole inside the window, on every
// page and after every font the screenshots tried.
void ExpectButtonsWhole(const frmMultiEventSingle& window, const char* page) {
  // The corner is mapped to window coordinates because a button may sit inside another widget. In
  // a window 400 wide, a button at 350 with a width of 80 would reach beyond the edge and fail.
  for (const QPushButton* button : {window.OkButton(), window.CancelButton(), window.ApplyButton()})
    EXPECT_TRUE(window.rect().contains(QRect(button->mapTo(&window, QPoint(0, 0)), button->size())))
        << page << ": " << button->objectName().toStdString();
}

TEST_F(StageImportTest, TheStageWindowAsTheOrganiserSeesIt) {
  RaceStageOne();
  ASSERT_FALSE(HasFatalFailure());
  Entry("1")->setCardNumber(7000001);
  Entry("2")->setCardNumber(7000002);
  QPointer<frmMultiEventSingle> window = OpenStage(1);
  ASSERT_TRUE(window);
  ASSERT_TRUE(ImportStage(*window));
  // Red marks that there are changes the series has not taken yet.
  EXPECT_EQ(window->NewEntryChangeCountLabel()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  EXPECT_TRUE(SaveWindowScreenshot(*window, "frmMultiEventSingle-after"));
  ExpectButtonsWhole(*window, "after");
  window->ShowPanel(0);
  EXPECT_TRUE(SaveWindowScreenshot(*window, "frmMultiEventSingle-before"));
  ExpectButtonsWhole(*window, "before");
  window->ShowPanel(2);
  EXPECT_TRUE(SaveWindowScreenshot(*window, "frmMultiEventSingle-settings"));
  ExpectButtonsWhole(*window, "settings");

  // Declared before the scope object that uses it, so it is destroyed after it. From here on real
  // message boxes open, and queued answers no longer apply.
  Platform::QtPrompt qtPrompt;
  Platform::ScopedPrompt real(qtPrompt);
  bool shown = false;
  window->ShowPanel(0);
  ShootMessageBox("frmMultiEventSingle-deploy", QMessageBox::Cancel, shown);
  window->ExportPrevResultButton()->click();
  EXPECT_TRUE(shown);
  EXPECT_TRUE(window->PrecedingResults().isEmpty());
  // Reset before each further box, so that an earlier one cannot pass for it.
  shown = false;
  ShootMessageBox("frmMultiEventSingle-close-question", QMessageBox::Cancel, shown);
  window->close();
  EXPECT_TRUE(shown);
  EXPECT_TRUE(window->isVisible()) << "imported results wait";

  // Served only now, because the import at the start of the test needed a free folder and this one
  // has to fail.
  RacedStage race(folders.stages[0]);
  ASSERT_TRUE(race.Served());
  shown = false;
  ShootMessageBox("frmMultiEventSingle-connect-failed", QMessageBox::Ok, shown);
  window->ImportButton()->click();
  EXPECT_TRUE(shown);
  // A failed import must also end the importing state, or the window would stay busy.
  EXPECT_FALSE(window->Importing());
  race.End();
}

}  // namespace
}  // namespace OrvikEventManager2::StageWindowTest
