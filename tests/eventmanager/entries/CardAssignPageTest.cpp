/*
 * Drives the card page through its own widgets and checks what ends up in the entries. The base
 * fixture supplies the window, the event document, the recorded prompts and the beep count, and
 * the page is shown before a test body runs. A test plans its event with MakeEvent and then calls
 * Reactivate, since the page takes up the new entries when it is activated. Cards arrive by typing
 * and OK, by the reader's signal, or from fake devices on pseudo-terminals. Answers to questions
 * must be queued before the action that asks, because the question is answered inside that call.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "common/basCommonFunctionResources.h"
#include "controls/cardreader/ctlSimpleCardReader.h"
#include "controls/shell/ModelGrid.h"
#include "eventmanager/entries/CardAssignRows.h"
#include "platform/TestClock.h"
#include "support/WindowScreenshot.h"
#include "tests/client/readers/EmitMessageBuilders.h"
#include "tests/client/readers/SIStationOnPty.h"
#include "tests/eventmanager/entries/EntryPagesTestSupport.h"

namespace OrvikEventManager2::EntryPagesTest {
namespace {

using Common::basCommonFunction::GetResourceText;

class CardAssignPageTest : public EntryPagesFixture {
 protected:
  void SetUp() override {
    EntryPagesFixture::SetUp();
    window->ShowPanel(kCardPage);
  }
  ctlSingleEventCard& Page() const { return CardPage(); }
  // Rebuilds the page by its activation, as the main window does.
  void Reactivate() {
    window->ShowPanel(kEntryListPage);
    window->ShowPanel(kCardPage);
  }
  void ChooseOrder(int order) {
    // Setting the index from code does not emit activated in Qt, which reports a user's choice, so
    // the signal is emitted by hand.
    Page().OrderBox()->setCurrentIndex(order);
    emit Page().OrderBox()->activated(order);
  }
  void ChooseClass(const QString& name) {
    // The name must be in the box: findText gives -1 for a missing one, which would clear the
    // choice and activate -1.
    const int index = Page().ClassBox()->findText(name);
    Page().ClassBox()->setCurrentIndex(index);
    emit Page().ClassBox()->activated(index);
  }
  // Column 0 holds the start number in brackets, padded to three digits, such as (005).
  QStringList StartNumbers() const { return Rows(Page().Table(), {0}); }
  void TypeAndStore(const QString& cardText) {
    Page().DataBox(ctlSingleEventCard::kCardNumberBox)->setText(cardText);
    Page().OkButton()->click();
  }
  // Emits the reader's signal directly, so these tests need no port, device or clock.
  void Read(int32_t card) { emit Page().Reader()->GettingCardData(card); }
  // The start number must exist in the event, because the entry is dereferenced without a test.
  QString CardOf(int startNumber) const { return Entry(startNumber)->AllCardNumberToString(); }
};

TEST_F(CardAssignPageTest, ListsInEachOrderWithEqualKeysInReverseTableOrder) {
  // The planned order 12, 100, 5, 7 is deliberately unsorted, and club Red, name Ann and the start
  // 10:00:00 occur twice each to show how ties are ordered.
  MakeEvent({{"A", "K1"}, {"B", "K1"}},
            {{12, "A", "10:00:00", "Cid", "Red"}, {100, "A", "", "Ann", "Blue"}, {5, "A", "9:00:00", "Bob", "Red"},
             {7, "B", "10:00:00", "Ann", "Green"}});
  Reactivate();
  struct Case {
    int order;
    QStringList rows;
  };
  // Ties put the later planned entry first: under Red 5 comes before 12, under Ann 7 before 100,
  // and at 10:00:00 7 before 12. Start number 100 has no start time and so closes the start time
  // order.
  const std::vector<Case> cases{
      {CardAssignRows::kByStartNumber, {"(005)", "(007)", "(012)", "(100)"}},
      {CardAssignRows::kByStartTime, {"(005)", "(007)", "(012)", "(100)"}},
      {CardAssignRows::kByClub, {"(100)", "(007)", "(005)", "(012)"}},
      {CardAssignRows::kByClass, {"(100)", "(012)", "(005)", "(007)"}},
      {CardAssignRows::kByName, {"(007)", "(100)", "(005)", "(012)"}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.order);
    ChooseOrder(each.order);
    EXPECT_EQ(StartNumbers(), each.rows);
  }
  ChooseOrder(CardAssignRows::kByStartTime);
  // Row 0 of the table is the heading, so row 4 is the fourth entry, here start number 100.
  EXPECT_TRUE(Page().Table().Text(4, 2).isEmpty()) << "no start time, last and empty";
  ChooseClass(u"B"_qs);
  EXPECT_EQ(StartNumbers(), QStringList{"(007)"});
}

TEST_F(CardAssignPageTest, StoringChecksOtherFirstCardsAndStepsToTheNextEntryWithoutCard) {
  // Class A has cards missing at 1, 2 and 4, so stepping must jump over 3. Entry 9 lies in class
  // B, outside the listed rows, yet its first card must still be found.
  MakeEvent({{"A", "K1"}, {"B", "K1"}},
            {{1, "A", "", "Ann", ""}, {2, "A", "", "Bob", ""}, {3, "A", "", "Cid", "", 303}, {4, "A", "", "Dan", ""},
             {9, "B", "", "Eve", "", 900}});
  Entry(9)->setCardNumber2(777);
  Reactivate();
  ChooseClass(u"A"_qs);
  ASSERT_EQ(Page().CurrentRow(), 1);

  // Another entry's second card is no question; the selection steps past the row with a card.
  TypeAndStore(u"777"_qs);
  EXPECT_EQ(CardOf(1), u"<0777>"_qs);
  EXPECT_TRUE(prompt.Records().isEmpty());
  EXPECT_EQ(Page().CurrentRow(), 2);

  // A first card of another class asks; No stores nothing and keeps the typed number.
  prompt.QueueAnswer(Prompt::Answer::No);
  // The box now holds 900, the first card of entry 9, while row 2 is selected.
  TypeAndStore(u"900"_qs);
  ASSERT_EQ(prompt.Records().size(), 1);
  // The question names the holder by putting start number and name in place of $1.
  EXPECT_EQ(prompt.Records()[0].message.text,
            GetResourceText("RES_MESSAGE_CARD_NUMBER_USED").replace(u"$1"_qs, u"(009) Eve"_qs));
  EXPECT_EQ(prompt.Records()[0].message.title, GetResourceText("RES_LABEL_CARD_ASSIGN"));
  EXPECT_TRUE(CardOf(2).isEmpty());
  EXPECT_EQ(Page().DataBox(ctlSingleEventCard::kCardNumberBox)->text(), u"900"_qs);
  prompt.QueueAnswer(Prompt::Answer::Yes);
  // OK is pressed again without retyping, which works because the refusal left 900 in the box.
  Page().OkButton()->click();
  EXPECT_EQ(CardOf(2), u"<0900>"_qs);
  EXPECT_EQ(Page().CurrentRow(), 4) << "row 3 holds a card";

  // Clearing the card brings the selection back to its row.
  Page().SelectRow(1);
  // An empty text is accepted and stored as card number 0, which means no card.
  TypeAndStore(QString());
  EXPECT_EQ(Entry(1)->CardNumber(), 0);
  EXPECT_EQ(Page().CurrentRow(), 1);

  // With every later row holding a card the selection goes to row 1.
  Page().SelectRow(4);
  TypeAndStore(u"404"_qs);
  EXPECT_EQ(Page().CurrentRow(), 1);
  EXPECT_TRUE(Document().RunnerListModifiedFlag());
}

TEST_F(CardAssignPageTest, ReadCardsAreStoredAtOnceOnceEach) {
  MakeEvent({{"A", "K1"}}, {{1, "A", "", "Ann", ""}, {2, "A", "", "Bob", "", 202}, {3, "A", "", "Cid", ""},
                            {4, "A", "", "Dan", ""}});
  Reactivate();
  ASSERT_EQ(Page().CurrentRow(), 1);
  // With this box checked, a read card also stores the memo text typed beside it, as the memo of
  // entry 1 shows below.
  Page().AutoCardMemoBox()->setChecked(true);
  Page().DataBox(ctlSingleEventCard::kAutoMemoBox)->setText(u"rented"_qs);

  // The count runs on through the test, so the beep of one read is taken as a difference.
  const int beepsBefore = beeps.count;
  Read(5001);
  EXPECT_EQ(CardOf(1), u"<5001>"_qs);
  EXPECT_EQ(Entry(1)->CardMemo(), u"rented"_qs);
  EXPECT_EQ(beeps.count - beepsBefore, 1);
  EXPECT_EQ(Page().CurrentRow(), 3);
  EXPECT_TRUE(prompt.Records().isEmpty());

  // The same card again is ignored, even on another row.
  Page().SelectRow(4);
  Read(5001);
  EXPECT_TRUE(CardOf(4).isEmpty());

  // Over a filled box the read asks; No leaves all and does not remember the card.
  Page().SelectRow(2);
  prompt.QueueAnswer(Prompt::Answer::No);
  Read(5002);
  EXPECT_EQ(prompt.MessageTexts().last(), GetResourceText("RES_MESSAGE_OVERWRITE"));
  EXPECT_EQ(CardOf(2), u"<0202>"_qs);
  prompt.QueueAnswer(Prompt::Answer::Yes);
  // The same number asks a second time; had the refused read been remembered, it would now be
  // ignored as a repeat.
  Read(5002);
  EXPECT_EQ(CardOf(2), u"<5002>"_qs);
  // Just the two reads over the filled box asked; 5001 and its repeat brought no question.
  EXPECT_EQ(prompt.Records().size(), 2);

  // A card with no row selected changes nothing, and the same card next is ignored.
  Page().Grid()->selectionModel()->clearCurrentIndex();
  Page().RefreshCardEdit();
  ASSERT_EQ(Page().CurrentRow(), 0);
  Read(5003);
  Page().SelectRow(3);
  Read(5003);
  EXPECT_TRUE(CardOf(3).isEmpty());
  // The card was remembered although no entry received it, which is why the second read did not
  // fill row 3.
  EXPECT_EQ(Page().LastCardNumber(), 5003);
}

TEST_F(CardAssignPageTest, ActivationSelectsTheFirstEntryWithoutCardAndDeactivationDisconnects) {
  std::vector<PlannedEntry> entries;
  // Numbers 1 to 24 get the cards 1001 to 1024 and 25 to 40 get none, so 25 is the first to
  // select.
  for (int number = 1; number <= 40; ++number)
    entries.push_back({number, "A", "", QStringLiteral("Runner %1").arg(number), "", number < 25 ? 1000 + number : 0});
  MakeEvent({{"A", "K1"}}, entries);
  // A fixed size keeps the scroll position comparable: with row 25 selected, ten rows stand above
  // it and the top row is 15.
  window->resize(1000, 600);
  Reactivate();
  EXPECT_EQ(Page().CurrentRow(), 25);
  EXPECT_EQ(Page().TopRow(), 15) << "the selected row stands eleventh";
  EXPECT_EQ(Page().RunnerNameLabel()->text(), u"Runner 25"_qs);
  EXPECT_TRUE(Page().OkButton()->isDefault());

  // Enter in the card number box stores it while the page is active.
  Page().DataBox(ctlSingleEventCard::kCardNumberBox)->setText(u"2525"_qs);
  PressEnter(Page().DataBox(ctlSingleEventCard::kCardNumberBox));
  EXPECT_EQ(CardOf(25), u"<2525>"_qs);
  EXPECT_EQ(Page().CurrentRow(), 26);

  window->ShowPanel(kEntryListPage);
  EXPECT_FALSE(Page().OkButton()->isDefault());
  EXPECT_EQ(Page().Reader()->ConnectionStatus(), OrvikClient2::ocrsDisconnect);
}

TEST_F(CardAssignPageTest, CardsReadFromAStationAndAnEmitUnitThroughThePagesReaderAreStoredOneByOne) {
  // The reader's timers run on this clock, which outlives the window.
  Platform::TestClock clock{QDateTime(QDate(2026, 5, 9), QTime(9, 0))};
  Platform::ScopedClock clockScope{clock};
  constexpr int kStationPort = 7;
  constexpr int kEmitPort = 8;
  OrvikClient2::SITest::SIStationOnPty station(kStationPort);
  // A reading unit only sends.
  OrvikClient2::Testing::DeviceOnPty emitUnit(kEmitPort, [](const QByteArray&) { return QByteArray(); });
  ASSERT_TRUE(station.Start()) << "no pseudo-terminal for the fake device";
  ASSERT_TRUE(emitUnit.Start()) << "no pseudo-terminal for the fake device";
  // Lets the devices exchange their bytes and Qt deliver its events before the clock moves on. The
  // end value is included, so run(500) makes six steps and advances 600 ms.
  const auto run = [&](int milliseconds) {
    for (int elapsed = 0; elapsed <= milliseconds; elapsed += 100) {
      station.Settle();
      emitUnit.Settle();
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
      clock.Advance(100);
    }
  };
  MakeEvent({{"A", "K1"}}, {{1, "A", "", "Ann", ""}, {2, "A", "", "Bob", "", 202}, {3, "A", "", "Cid", ""},
                            {4, "A", "", "Dan", ""}, {5, "A", "", "Eve", ""}});
  Reactivate();
  OrvikClientCtrl2::ctlSimpleCardReader& reader = *Page().Reader();
  EXPECT_TRUE(reader.NoBeep());
  EXPECT_TRUE(reader.CardNumberOnly());
  reader.setReaderType(OrvikClientCtrl2::osrtSportIdent);
  reader.SetComPort(kStationPort, true);
  reader.Connect();
  run(4500);
  ASSERT_EQ(reader.ConnectionStatus(), OrvikClient2::ocrsConnect);
  // Pairs of card and expected holder; entry 2 is passed over because it already has 202.
  const QList<std::pair<int32_t, int>> reads{{821003, 1}, {821004, 3}, {821005, 4}};
  for (const auto& [card, holder] : reads) {
    QByteArray image(1024, '\0');
    image[18] = 40;
    // Writes the card number into bytes 10 to 13, highest byte first: 821003 becomes 00 0C 87 0B.
    for (int i = 0; i < 4; ++i) image[10 + i] = static_cast<char>(card >> (24 - 8 * i) & 0xFF);
    station.Send(station.station.InsertBlockCard(0xE6, card, image));
    run(1000);
    EXPECT_EQ(Entry(holder)->CardNumber(), card) << "stored at once";
  }
  EXPECT_EQ(Entry(2)->CardNumber(), 202);

  // An Emit card through the same panel.
  reader.Disconnect();
  reader.setReaderType(OrvikClientCtrl2::osrtEmitReadingUnit);
  reader.SetComPort(kEmitPort, true);
  reader.Connect();
  run(500);
  ASSERT_EQ(reader.ConnectionStatus(), OrvikClient2::ocrsConnect);
  emitUnit.Send(OrvikClient2::Testing::Scrambled(OrvikClient2::Testing::CardFrame(345678)));
  run(500);
  EXPECT_EQ(Entry(5)->CardNumber(), 345678);
  EXPECT_TRUE(prompt.Records().isEmpty());

  // Leaving the page lets the reader go.
  window->ShowPanel(kEntryListPage);
  run(500);
  EXPECT_EQ(reader.ConnectionStatus(), OrvikClient2::ocrsDisconnect);
  // So does the document's end, whether the page is active or not.
  reader.Connect();
  run(500);
  ASSERT_EQ(reader.ConnectionStatus(), OrvikClient2::ocrsConnect);
  emit Document().Terminating();
  run(500);
  EXPECT_EQ(reader.ConnectionStatus(), OrvikClient2::ocrsDisconnect);
  // The clock is local to this test and would be destroyed before the fixture cleans up, so the
  // window with its reader has to end here. The No is queued for a question on closing.
  prompt.QueueAnswer(Prompt::Answer::No);
  window->close();
  delete window.data();
}

TEST_F(CardAssignPageTest, APageWithoutEntriesShowsOneEmptyRowAndDisablesOk) {
  MakeEvent({{"A", "K1"}}, {});
  Reactivate();
  // The two rows are the heading and the empty row.
  EXPECT_EQ(Page().Table().rowCount(), 2);
  EXPECT_FALSE(Page().OkButton()->isEnabled());
  EXPECT_FALSE(Page().CancelButton()->isEnabled());
  Read(6001);
  EXPECT_TRUE(prompt.Records().isEmpty());
}

TEST_F(CardAssignPageTest, ScreenshotWithASelectedEntryAndTheReaderPanel) {
  // Few enough entries for the grid to show them all: only shown rows widen its columns.
  MakeEvent({{"M21", "A"}, {"W21", "B"}},
            {{1, "M21", "10:00:00", "Ann Berg", "Helsingin Suunnistajat", 501},
             {2, "M21", "10:02:00", "Cid Holm", "Red", 0},
             {3, "W21", "", "Bea Lind", "Blue", 503}});
  Entry(1)->setCardMemo(u"rented"_qs);
  Reactivate();
  Page().SelectRow(2);
  EXPECT_TRUE(SaveWindowScreenshot(*window, u"CardAssignPage"_qs));
}

}  // namespace
}  // namespace OrvikEventManager2::EntryPagesTest
