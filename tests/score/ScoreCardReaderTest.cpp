/*
 * Follows cards from a fake reading unit through the score card reader window to the results that
 * other nodes hold. Emit and SPORTident devices send frames over pseudo-terminals, and the
 * window's card manager either sends the score at once or keeps an operation open for the user.
 * What the desk shows is checked directly, while what crosses the network to the root or the
 * listener is waited for. The clock is moved on where the same card must count as a new reading.
 * The multi-card tests at the end use a changed start list, with which cards are collected until
 * OK or Cancel.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>

#include "client/journal/clsLocalEmitData.h"
#include "client/journal/clsLocalSystem.h"
#include "client/score/clsScoreCardManager.h"
#include "common/basCommonFunctionResources.h"
#include "common/CbasGeneralFiles.h"
#include "common/TextFileWriter.h"
#include "client/entities/clsRunnerData.h"
#include "controls/cardreader/frmRunnerCardSelect.h"
#include "controls/cardviews/ctlCompetitorCardView.h"
#include "controls/shell/ModelGridTable.h"
#include "controls/shell/ctlRunnerTextBox.h"
#include "common/frmTwips.h"
#include "score/frmScoreCardList.h"
#include "support/WindowScreenshot.h"
#include "tests/client/readers/SIFrameBuilders.h"
#include "tests/score/ScoreDeskTestSupport.h"

namespace OrvikScore2::ScoreDeskTest {
namespace {

using Common::basCommonFunction::GetResourceText;

// A cell without an item gives an empty text, so the list has one entry per row and a comparison
// also covers the number of rows.
QStringList Column(const QTableWidget& grid, int column) {
  QStringList texts;
  for (int row = 0; row < grid.rowCount(); ++row)
    texts << (grid.item(row, column) ? grid.item(row, column)->text() : QString());
  return texts;
}

QStringList Listed(const QListWidget& list) {
  QStringList texts;
  for (int i = 0; i < list.count(); ++i) texts << list.item(i)->text();
  return texts;
}

class ScoreCardReaderTest : public ScoreDeskTest {};

// A card of a known competitor is scored and posted at once; every node
// holds the result the desk shows.
TEST_F(ScoreCardReaderTest, AKnownCompetitorsCardIsScoredAndSentAtOnce) {
  OrvikClient2::Testing::DeviceOnPty unit(kEmitPort, [](const QByteArray&) { return QByteArray(); });
  ASSERT_TRUE(unit.Start()) << "no pseudo-terminal for the fake device";
  frmScoreCardReader* window = OpenReader();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->OperationPanel()->isHidden());
  EXPECT_TRUE(window->UseMultiCheck()->isHidden());
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("score-card-reader-idle")));
  ASSERT_TRUE(ConnectEmit(*window, unit));
  // Counted before the reading, so the last check asks for a new line whatever the root had logged
  // while starting.
  const int rootLogLines = LogTexts(root).size();

  Read(unit, Runner181Frame());
  ASSERT_NE(window->CardManager(), nullptr);
  // No wait is needed: scoring and posting are done by the time Read returns.
  EXPECT_TRUE(window->CardManager()->IsSendDone());
  EXPECT_FALSE(window->IsOperating());
  EXPECT_TRUE(window->InputNumberCheck()->isEnabled());
  EXPECT_FALSE(window->ResultPanel()->isHidden());
  EXPECT_TRUE(window->InputNumberPanel()->isHidden());
  EXPECT_EQ(window->RunnerNameLabel()->text(), QStringLiteral("佐藤 健"));
  EXPECT_EQ(window->FinishTimeLabel()->text(), QStringLiteral("10:50:00"));
  EXPECT_EQ(window->RawLabel()->text(), QStringLiteral("60"));
  EXPECT_TRUE(window->ManualEditLabel()->isHidden());
  EXPECT_EQ(Column(*window->ControlGrid(), 0),
            (QStringList{"31", "41", "52", "F"}));
  // The three controls give 10, 20 and 30, which make the 60 of the raw label; the finish row has
  // no points.
  EXPECT_EQ(Column(*window->ControlGrid(), 2), (QStringList{"10", "20", "30", "---"}));
  EXPECT_EQ(Listed(*window->CardList()), QStringList{"<181181>"});
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("score-card-reader-sent")));

  const QString shown = window->ResultLabel()->text();
  // An empty text would also match a runner who has no result yet, and the waits below would pass
  // at once.
  ASSERT_FALSE(shown.isEmpty());
  for (Program* node : {&root, &listener}) {
    // Compared with the text on the desk and not with a fixed value, since the point is that the
    // nodes agree. Null means the runner is not scored there yet.
    ASSERT_TRUE(WaitUntil([&] {
      const auto* scored = ScoreRunner(*node, "RUNNER_181");
      return scored != nullptr && scored->Result() == shown;
    })) << node->clientSystem.NetworkSystemObject()->NetworkDataObject()->ThisComputerName().toStdString();
    const auto card = CardOf(*node, kCard181);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->UserObjectId(), QStringLiteral("RUNNER_181"));
  }
  ASSERT_TRUE(WaitUntil([&] { return LogTexts(root).size() > rootLogLines; }));
}

// A SPORTident card through the station on its port is scored the same way.
TEST_F(ScoreCardReaderTest, ASportidentCardIsScoredAndSentAtOnce) {
  OrvikClient2::SITest::SIStationOnPty station(kSIPort);
  ASSERT_TRUE(station.Start()) << "no pseudo-terminal for the fake device";
  OrvikClient2::clsChangesData& journal = *root.clientSystem.DataSystemObject()->ChangesDataObject();
  // The root gives RUNNER_183 this card number. The desk must know it before the card is read, or
  // the card would count as unknown and wait for a start number.
  journal.AddRunnerCardNumberEdit(QStringLiteral("RUNNER_183"), 212345, QString());
  ASSERT_TRUE(journal.FlashStock());
  ASSERT_TRUE(WaitUntil([this] { return DeskRunner("RUNNER_183").CardNumber() == 212345; }));
  frmScoreCardReader* window = OpenReader();
  // ConnectEmit serves the Emit unit only, so type, port and connection are set by hand here, the
  // connection last.
  window->Reader()->setReaderType(OrvikClientCtrl2::osrtSportIdent);
  window->Reader()->SetComPort(kSIPort, true);
  window->Reader()->Connect();
  Run(4500, &station);
  ASSERT_EQ(window->Reader()->ConnectionStatus(), OrvikClient2::ocrsConnect);

  // 0x30 0x39 is 12345, and series 2 of this card type adds 2 x 100000, which gives the 212345
  // entered above.
  station.Send(station.station.InsertSi5(
      2, 0x30, 0x39,
      OrvikClient2::SITest::Si5Image(12345, 2, 10, 0, {{31, 10, 5}, {52, 10, 25}, {100, 10, 48}}, 10, 49)));
  Run(1000, &station);
  ASSERT_NE(window->CardManager(), nullptr);
  ASSERT_TRUE(window->CardManager()->IsSendDone());
  EXPECT_EQ(window->RunnerNameLabel()->text(), QStringLiteral("Lars Holm"));
  // Controls 31 and 52 bring 10 and 30, as in the first test; code 100 adds nothing.
  EXPECT_EQ(window->RawLabel()->text(), QStringLiteral("40"));
  const QString shown = window->ResultLabel()->text();
  ASSERT_TRUE(WaitUntil([&] {
    const auto* scored = ScoreRunner(listener, "RUNNER_183");
    return scored != nullptr && scored->Result() == shown;
  }));
}

// With start-number input on, even a known card waits for the number; Enter
// in the number selects it and Enter on OK sends.
TEST_F(ScoreCardReaderTest, StartNumberInputWaitsForTheNumberAndEnterSends) {
  OrvikClient2::Testing::DeviceOnPty unit(kEmitPort, [](const QByteArray&) { return QByteArray(); });
  ASSERT_TRUE(unit.Start()) << "no pseudo-terminal for the fake device";
  frmScoreCardReader* window = OpenReader();
  // Set before the reading, because the box is locked while an operation is open.
  window->InputNumberCheck()->setChecked(true);
  ASSERT_TRUE(ConnectEmit(*window, unit));
  Read(unit, Runner181Frame());
  ASSERT_TRUE(window->IsOperating());
  EXPECT_FALSE(window->InputNumberCheck()->isEnabled());
  EXPECT_FALSE(window->OkButton()->isEnabled());
  EXPECT_FALSE(window->RunnerBand()->isHidden());
  // No competitor is chosen yet, so no control has points, although the card itself belongs to
  // runner 181.
  EXPECT_EQ(Column(*window->ControlGrid(), 2), (QStringList{"---", "---", "---", "---"}));
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("score-card-reader-open-single")));
  // The waiting card is registered as unattended at once, not with the result.
  ASSERT_TRUE(WaitUntil([&] { return CardOf(desk, kCard181) != nullptr; }));

  // The typed number wins over the card's own user: the card is 181's, but the result and the card
  // go to 182.
  window->RunnerBox()->NumberText()->setText(QStringLiteral("182"));
  PressEnter(window->RunnerBox()->NumberText());
  ASSERT_TRUE(window->OkButton()->isEnabled());
  EXPECT_TRUE(window->RunnerBand()->isHidden());
  EXPECT_EQ(window->RunnerBox()->Text(), QStringLiteral("182"));
  // The finish time still comes from the card; only the competitor was typed.
  EXPECT_EQ(window->FinishTimeText()->text(), QStringLiteral("10:50:00"));
  EXPECT_FALSE(window->ButtonBand()->isHidden());
  PressEnter(window->OkButton());
  EXPECT_TRUE(window->CardManager()->IsSendDone());
  EXPECT_EQ(window->RunnerNameLabel()->text(), QStringLiteral("鈴木 彩"));
  // The card waited as unattended and is now the competitor's.
  ASSERT_TRUE(WaitUntil([&] {
    // Waiting for the card alone would end too early, since the root may already hold it as
    // unattended. User and status have to change as well.
    const auto card = CardOf(root, kCard181);
    return card && card->UserObjectId() == QStringLiteral("RUNNER_182") &&
           card->Status() == OrvikClient2::ocsAttended;
  }));
}

// An unknown card is told at once and waits for a start number; a second
// card meanwhile never joins it: an unregistered one is posted unattended at
// once, a registered one is ignored.
TEST_F(ScoreCardReaderTest, AnUnknownCardWaitsAndCardsReadMeanwhileDoNotJoinIt) {
  OrvikClient2::Testing::DeviceOnPty unit(kEmitPort, [](const QByteArray&) { return QByteArray(); });
  ASSERT_TRUE(unit.Start()) << "no pseudo-terminal for the fake device";
  frmScoreCardReader* window = OpenReader();
  ASSERT_TRUE(ConnectEmit(*window, unit));
  // Runner 181's card is registered once it is sent.
  Read(unit, Runner181Frame());
  ASSERT_TRUE(window->CardManager()->IsSendDone());
  ASSERT_TRUE(WaitUntil([&] { return CardOf(desk, kCard181) != nullptr; }));
  const int notices = NoticeCount(root);
  // Looks for the resource text and not a fixed wording, and counts on the root, so a line is
  // found only after it has travelled there.
  const auto unknownLines = [&] {
    return LogTexts(root).filter(GetResourceText("RES_CARD_MANAGER_UNKNOWN_CARD")).size();
  };

  Read(unit, EmitFrame(777001, {{31, 300}, {100, 3000}}));
  ASSERT_TRUE(window->IsOperating());
  EXPECT_FALSE(window->OkButton()->isEnabled());
  EXPECT_FALSE(window->RunnerBand()->isHidden());
  EXPECT_TRUE(WaitUntil([&] { return unknownLines() == 1; }));
  EXPECT_TRUE(WaitUntil([&] { return NoticeCount(root) == notices + 1; }));
  EXPECT_TRUE(WaitUntil([&] { return CardOf(root, 777001) != nullptr; }));

  // A card nobody has is posted unattended at once; a registered one is ignored.
  const int rootLines = LogTexts(root).size();
  // This card adds one line to the root's log but does not enter the open operation.
  Read(unit, EmitFrame(777002, {{33, 600}, {100, 3100}}));
  EXPECT_TRUE(WaitUntil([&] { return CardOf(root, 777002) != nullptr; }));
  EXPECT_TRUE(WaitUntil([&] { return LogTexts(root).size() == rootLines + 1; }));
  // Without these eleven seconds the reading unit would drop the repeated card itself, and the
  // window's own refusal would go untested.
  clock.Advance(11000);
  Read(unit, Runner181Frame());
  // Nothing should happen, so there is no condition to wait for; a fixed time lets an unwanted
  // notice arrive before the checks.
  Run(300);
  EXPECT_EQ(Listed(*window->CardList()), QStringList{"<777001>"});
  EXPECT_EQ(LogTexts(root).size(), rootLines + 1);
  EXPECT_EQ(CardOf(root, kCard181)->UserObjectId(), QStringLiteral("RUNNER_181"));
  EXPECT_TRUE(window->IsOperating());
  // Still the line for 777001: the one logged for 777002 does not carry the unknown card text.
  EXPECT_EQ(unknownLines(), 1);

  window->CancelButton()->click();
  EXPECT_FALSE(window->IsOperating());
  EXPECT_TRUE(window->OperationPanel()->isHidden());
  EXPECT_TRUE(window->InputNumberCheck()->isEnabled());
}

// The same Emit reading twice is logged once, and the second time the
// stored card object is handed over.
TEST_F(ScoreCardReaderTest, TheSameEmitReadingTwiceIsLoggedOnceAndHandedOverAsStored) {
  OrvikClient2::Testing::DeviceOnPty unit(kEmitPort, [](const QByteArray&) { return QByteArray(); });
  ASSERT_TRUE(unit.Start()) << "no pseudo-terminal for the fake device";
  frmScoreCardReader* window = OpenReader();
  window->InputNumberCheck()->setChecked(true);
  ASSERT_TRUE(ConnectEmit(*window, unit));
  auto& log = *desk.clientSystem.LocalSystemObject()->LocalEmitDataObject();
  const int logged = log.ItemList().size();
  Read(unit, Runner181Frame());
  ASSERT_EQ(log.ItemList().size(), logged + 1);
  // Holding this pointer keeps the card object alive, so its address cannot be reused and an equal
  // address at the end means the same object.
  const auto first = window->CardManager()->CardList().front();
  // The operation has to end first, as a card read while one is open does not start another.
  window->CancelButton()->click();
  // The reading unit takes the same card within ten seconds for one reading.
  clock.Advance(11000);
  Read(unit, Runner181Frame());
  EXPECT_EQ(log.ItemList().size(), logged + 1);
  ASSERT_NE(window->CardManager(), nullptr);
  EXPECT_EQ(window->CardManager()->CardList().front().get(), first.get());
}

// The finish time box: digits read as hours and minutes, an unreadable text
// beeps and keeps the focus, an empty box withdraws the given time.
TEST_F(ScoreCardReaderTest, TheFinishTimeAndRunnerBoxesChangeTheOperation) {
  OrvikClient2::Testing::DeviceOnPty unit(kEmitPort, [](const QByteArray&) { return QByteArray(); });
  ASSERT_TRUE(unit.Start()) << "no pseudo-terminal for the fake device";
  OrvikClientCtrl2::NetViewsTest::RecordedBeeps beeps;
  frmScoreCardReader* window = OpenReader();
  window->activateWindow();
  window->InputNumberCheck()->setChecked(true);
  ASSERT_TRUE(ConnectEmit(*window, unit));
  // A card without the finish code: the manager has no finish time.
  Read(unit, EmitFrame(kCard182, {{31, 300}, {45, 1200}}));
  ASSERT_TRUE(window->IsOperating());
  EXPECT_FALSE(window->FinishTimeBand()->isHidden());
  window->RunnerBox()->NumberText()->setText(QStringLiteral("182"));
  PressEnter(window->RunnerBox()->NumberText());
  ASSERT_TRUE(window->CardManager()->IsComplete());
  // -1.0 stands for no finish time. The operation is complete all the same, now that the
  // competitor is known.
  EXPECT_EQ(window->CardManager()->FinishTime(), -1.0);
  QLineEdit* box = window->FinishTimeText();
  box->setFocus();
  box->setText(QStringLiteral("1230"));
  PressEnter(box);
  EXPECT_EQ(box->text(), QStringLiteral("12:30:00"));
  // The time is a fraction of a day: 12.5 / 24 = 0.5208333.
  EXPECT_NEAR(window->CardManager()->FinishTime(), 0.5208333, 1e-6);
  EXPECT_TRUE(window->FinishTimeBand()->isHidden());

  const int beeped = beeps.count;
  // The refused text stays in the box for correction, and the manager keeps the 12:30 accepted
  // before.
  box->setText(QStringLiteral("12x:7q"));
  PressEnter(box);
  EXPECT_EQ(beeps.count, beeped + 1);
  EXPECT_EQ(box->text(), QStringLiteral("12x:7q"));
  EXPECT_EQ(window->focusWidget(), box);
  EXPECT_NEAR(window->CardManager()->FinishTime(), 0.5208333, 1e-6);

  box->clear();
  PressEnter(box);
  EXPECT_EQ(window->CardManager()->FinishTime(), -1.0);
  EXPECT_TRUE(box->text().isEmpty());
  EXPECT_FALSE(window->FinishTimeBand()->isHidden());
  // The competitor is known: the focus waits on OK.
  EXPECT_EQ(window->focusWidget(), window->OkButton());

  // Sent with the finish time typed; the competitor's next card shows the
  // value set by hand in dark red.
  box->setText(QStringLiteral("1230"));
  // Enter hands the time to the manager; it has to come before OK, which sends what the manager
  // holds.
  PressEnter(box);
  window->OkButton()->click();
  ASSERT_TRUE(window->CardManager()->IsSendDone());
  // The time set by hand has to come back to the desk's own data before the next reading, which
  // takes it from there.
  ASSERT_TRUE(WaitUntil([&] { return DeskRunner("RUNNER_182").CompulsoryFinishTime() != -1.0; }));
  // With number input off, the card of a known competitor is sent without waiting for the user.
  window->InputNumberCheck()->setChecked(false);
  clock.Advance(11000);
  // The same frame, again without a finish code, so the 12:30:00 shown next can only be the value
  // set by hand.
  Read(unit, EmitFrame(kCard182, {{31, 300}, {45, 1200}}));
  ASSERT_TRUE(window->CardManager()->IsSendDone());
  EXPECT_EQ(window->FinishTimeLabel()->text(), QStringLiteral("12:30:00"));
  EXPECT_FALSE(window->ManualEditLabel()->isHidden());
  EXPECT_EQ(window->FinishTimeLabel()->palette().color(QPalette::WindowText), QColor(128, 0, 0));
  EXPECT_TRUE(window->FinishTimeLabel()->font().bold());
  // Only the finish time is marked; the raw points were not set by hand and stay black.
  EXPECT_EQ(window->RawLabel()->palette().color(QPalette::WindowText), QColor(Qt::black));
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("score-card-reader-sent-manual")));
}

// Closing the window cancels the operation and disconnects the reader;
// reopening starts idle with the stock rebuilt. A lost link turns the
// background light red.
TEST_F(ScoreCardReaderTest, ClosingCancelsAndDisconnectsAndReopeningStartsIdle) {
  OrvikClient2::Testing::DeviceOnPty unit(kEmitPort, [](const QByteArray&) { return QByteArray(); });
  ASSERT_TRUE(unit.Start()) << "no pseudo-terminal for the fake device";
  frmScoreCardReader* window = OpenReader();
  // The normal grey, so that the red checked at the end is a real change.
  EXPECT_EQ(window->palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));
  ASSERT_TRUE(ConnectEmit(*window, unit));
  window->InputNumberCheck()->setChecked(true);
  Read(unit, EmitFrame(777004, {{31, 300}}));
  ASSERT_TRUE(window->IsOperating());
  // Kept for the comparison after reopening, when the new window has to build the same stock again
  // without any reading.
  const int stocked = window->EmitCardStockCount();
  EXPECT_GE(stocked, 1);
  // Read card again brings this window forward.
  EXPECT_EQ(basScore::ShowScoreCardReaderWindow(&scoreSystem), window);
  window->close();
  EXPECT_EQ(window->Reader()->ConnectionStatus(), OrvikClient2::ocrsDisconnect);
  // Closing does not lose the waiting card: the root ends up holding it.
  ASSERT_TRUE(WaitUntil([&] { return CardOf(root, 777004) != nullptr; }));
  // Qt holds deferred deletes back until control returns to the event loop. Sending them here
  // finishes off the closed window before a new one is opened.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  frmScoreCardReader* again = OpenReader();
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, window);
  EXPECT_FALSE(again->IsOperating());
  EXPECT_TRUE(again->OperationPanel()->isHidden());
  EXPECT_EQ(again->EmitCardStockCount(), stocked);

  desk.clientSystem.Disconnect();
  ASSERT_TRUE(WaitUntil([&] { return again->palette().color(QPalette::Window) == QColor(0xFF, 0xC0, 0xC0); }));
  // Only the colour tells of the lost link; the window and its reader can still be used.
  EXPECT_TRUE(again->isEnabled());
  EXPECT_TRUE(again->Reader()->isEnabled());
}

// The card list is one window, a frame around the card view with 60-twip
// margins; a card read at the desk shows in a second desk's list.
TEST_F(ScoreCardReaderTest, TheCardListIsOneWindowAndShowsTheCardsReadAtAnotherDesk) {
  using Common::frmTwips::ToPixels;
  OrvikClient2::Testing::DeviceOnPty unit(kEmitPort, [](const QByteArray&) { return QByteArray(); });
  ASSERT_TRUE(unit.Start()) << "no pseudo-terminal for the fake device";
  OrvikClient2::clsScoreSystem otherDesk;
  // This score system works on the listener's client, so the list shows what has reached that node
  // and not what the reading desk holds.
  otherDesk.DataSet(&listener.clientSystem);
  QPointer<frmScoreCardList> list =
      qobject_cast<frmScoreCardList*>(basScore::ShowScoreCardListWindow(&otherDesk));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->windowTitle(), GetResourceText("RES_CONTROL_READ_CARD_LIST"));
  // Minimized first, so that the second call has to restore the window as well as return the same
  // one.
  list->showMinimized();
  EXPECT_EQ(basScore::ShowScoreCardListWindow(&otherDesk), list.data());
  EXPECT_FALSE(list->isMinimized());

  list->resize(ToPixels(7125), ToPixels(5655));
  // The margin is turned into pixels before it is subtracted, so that rounding agrees with the
  // window. At 15 twips to the pixel, 7125 by 5655 is 475 by 377 and the view is 467 by 369 at (4,
  // 4).
  const QRect filled(ToPixels(60), ToPixels(60), ToPixels(7125) - 2 * ToPixels(60),
                     ToPixels(5655) - 2 * ToPixels(60));
  EXPECT_EQ(list->View()->geometry(), filled);
  // At this small height the view is not laid out again and keeps its last geometry; the next size
  // moves it once more.
  list->resize(ToPixels(7125), ToPixels(500));
  EXPECT_EQ(list->View()->geometry(), filled);
  list->resize(ToPixels(6000), ToPixels(4000));
  EXPECT_EQ(list->View()->geometry(),
            QRect(ToPixels(60), ToPixels(60), ToPixels(6000) - 2 * ToPixels(60), ToPixels(4000) - 2 * ToPixels(60)));

  frmScoreCardReader* window = OpenReader();
  ASSERT_TRUE(ConnectEmit(*window, unit));
  Read(unit, Runner181Frame());
  ASSERT_TRUE(WaitUntil([&] {
    // The card number may stand in any column, so every cell from row 1 to the last row is
    // searched.
    for (int row = 1; row <= list->View()->Table().rowCount() - 1; ++row)
      for (int column = 0; column < list->View()->Table().columnCount(); ++column)
        if (list->View()->Table().Text(row, column).contains(QStringLiteral("181181"))) return true;
    return false;
  }));
  list->resize(ToPixels(7125), ToPixels(5655));
  EXPECT_TRUE(SaveWindowScreenshot(*list, QStringLiteral("score-card-list")));
  // The window works on otherDesk, a local of this test, and so has to go before it.
  delete list.data();
}

// Multi-card mode: cards are collected, added from the registry and
// deleted, and OK sends them as one result.
class ScoreMultiCardTest : public ScoreCardReaderTest {
 protected:
  // Adds a column for a second card to the start list, which makes the window offer multi-card
  // mode and switch it on. A heading "A,B" becomes "A,B,Card2" and a row "x,y" becomes "x,y,", so
  // each row keeps as many fields as the heading.
  void ChangeEvent() override {
    const QString path = folder.filePath(QStringLiteral("Startlist.dat"));
    // The whole file is read before the writer is made on the same path. An unreadable file counts
    // as one without lines.
    const QStringList lines = Common::CbasGeneral::ReadTextLines(path).value_or(QStringList());
    Common::TextFileWriter writer(path);
    for (int i = 0; i < lines.size(); ++i)
      if (!lines[i].isEmpty()) writer.WriteUnicodeLine(lines[i] + (i == 0 ? QStringLiteral(",Card2") : QStringLiteral(",")));
    writer.Commit();
  }
};

// Cancel posts the cards nobody has as unattended.
TEST_F(ScoreMultiCardTest, CancelPostsTheNeverRegisteredCardsAsUnattended) {
  OrvikClient2::Testing::DeviceOnPty unit(kEmitPort, [](const QByteArray&) { return QByteArray(); });
  ASSERT_TRUE(unit.Start()) << "no pseudo-terminal for the fake device";
  frmScoreCardReader* window = OpenReader();
  ASSERT_TRUE(ConnectEmit(*window, unit));
  Read(unit, EmitFrame(777003, {{31, 300}}));
  Read(unit, EmitFrame(777004, {{33, 300}}));
  ASSERT_TRUE(window->IsOperating());
  // In this mode an unregistered card is held back until the operation ends, unlike in single
  // mode. Nothing should arrive, so a fixed time is run instead of a wait.
  Run(300);
  EXPECT_EQ(CardOf(root, 777003), nullptr);
  window->CancelButton()->click();
  ASSERT_TRUE(WaitUntil([&] { return CardOf(root, 777003) != nullptr && CardOf(root, 777004) != nullptr; }));
  // The wait above has shown that both cards exist on the root, so they can be dereferenced here.
  EXPECT_EQ(CardOf(root, 777003)->Status(), OrvikClient2::ocsUnattended);
  EXPECT_EQ(CardOf(root, 777004)->Status(), OrvikClient2::ocsUnattended);
}

TEST_F(ScoreMultiCardTest, CardsAreAddedDeletedAndSentTogether) {
  OrvikClient2::Testing::DeviceOnPty unit(kEmitPort, [](const QByteArray&) { return QByteArray(); });
  ASSERT_TRUE(unit.Start()) << "no pseudo-terminal for the fake device";
  frmScoreCardReader* window = OpenReader();
  ASSERT_FALSE(window->UseMultiCheck()->isHidden());
  // On from the start; the test never sets it, and the cards below are collected because of it.
  ASSERT_TRUE(window->UseMultiCheck()->isChecked());
  ASSERT_TRUE(ConnectEmit(*window, unit));
  // An unattended card in the registry to add later.
  Read(unit, EmitFrame(777010, {{62, 2000}}));
  ASSERT_TRUE(window->IsOperating());
  // Cancel posts the unknown card as unattended, which puts it into the registry. The desk has to
  // hold it before it can be added further down.
  window->CancelButton()->click();
  ASSERT_TRUE(WaitUntil([&] { return CardOf(desk, 777010) != nullptr; }));

  Read(unit, Runner181Frame());
  // Even the card of a known competitor waits here, since more cards may follow.
  ASSERT_TRUE(window->IsOperating());
  EXPECT_FALSE(window->AddButton()->isHidden());
  // Nothing is selected in the list yet, and Delete works on the selected card.
  EXPECT_FALSE(window->DeleteButton()->isEnabled());
  Read(unit, EmitFrame(777011, {{33, 600}}));
  EXPECT_EQ(Listed(*window->CardList()), (QStringList{"<181181>", "<777011>"}));

  // A start number given by hand, then cleared: the card's own user again.
  window->RunnerBox()->NumberText()->setText(QStringLiteral("183"));
  PressEnter(window->RunnerBox()->NumberText());
  ASSERT_NE(window->CardManager()->SpecifiedUser(), nullptr);
  EXPECT_EQ(window->CardManager()->ScoreRunnerData()->RunnerDataObject()->StartNumber(), 183);
  window->RunnerBox()->NumberText()->clear();
  // Only the user given by hand is gone. The score runner falls back from 183 to the card's own
  // 181, and so does the text in the box.
  EXPECT_EQ(window->CardManager()->SpecifiedUser(), nullptr);
  ASSERT_NE(window->CardManager()->ScoreRunnerData(), nullptr);
  EXPECT_EQ(window->CardManager()->ScoreRunnerData()->RunnerDataObject()->StartNumber(), 181);
  EXPECT_EQ(window->RunnerBox()->Text(), QStringLiteral("181"));

  window->AddButton()->click();
  OrvikClientCtrl2::frmRunnerCardSelect* select = window->CardSelectWindow();
  ASSERT_NE(select, nullptr);
  // Stands in for the user picking a card in the selection window. The card goes to the end of the
  // list, after those that were read.
  emit select->Selected(CardOf(desk, 777010)->ObjectId());
  delete select;
  EXPECT_EQ(Listed(*window->CardList()), (QStringList{"<181181>", "<777011>", "<777010>"}));
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("score-card-reader-open-multi")));

  // Row 1 is 777011, the card that nobody owns.
  window->CardList()->setCurrentRow(1);
  EXPECT_TRUE(window->DeleteButton()->isEnabled());
  window->DeleteButton()->click();
  EXPECT_EQ(window->CardList()->count(), 2);
  // A deleted card that was never registered is still posted, so its reading is not lost.
  ASSERT_TRUE(WaitUntil([&] { return CardOf(root, 777011) != nullptr; }));

  ASSERT_TRUE(window->OkButton()->isEnabled());
  window->OkButton()->click();
  ASSERT_TRUE(window->CardManager()->IsSendDone());
  ASSERT_TRUE(WaitUntil([&] {
    // This card was already on the root as unattended, so the wait is for its new user and not for
    // its arrival.
    const auto card = CardOf(root, 777010);
    return card && card->UserObjectId() == QStringLiteral("RUNNER_181");
  }));
  // Looked up after the result has reached the root: had the deleted card been sent along, it
  // would now belong to runner 181.
  const auto removed = CardOf(root, 777011);
  EXPECT_TRUE(removed->UserObjectId().isEmpty());
}

}  // namespace
}  // namespace OrvikScore2::ScoreDeskTest
