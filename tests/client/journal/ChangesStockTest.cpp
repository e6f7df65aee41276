/*
 * Builds change records on a single root node and checks how they are stocked, refused, formatted,
 * keyed and sent. A record is stocked by an Add call, and FlashStock turns the stock into one
 * batch of lines, each with stamp and key, which is sent if the link is up and waits otherwise.
 * Texts are checked when the record is built, so a refused one leaves neither stock nor wait list
 * behind. The last two tests run the key maker alone, with fixed seeds.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <functional>

#include "JournalTestSupport.h"
#include "client/journal/ChangesKeyMaker.h"
#include "common/basCommonFunctionTextForms.h"
#include "support/RuntimeErrorCode.h"

namespace {

using namespace JournalTest;
using OrvikClient2::ChangesKeyMaker;

class ChangesStockTest : public ::testing::Test {
 protected:
  // The node starts online and is its own root, so the echo comes back inside the flush and
  // empties the wait list. Tests that want to read waiting records take the link down first.
  ChangesStockTest() : scopedClock_(clock_), node_(nullptr) { node_.link.GoOnline(); }

  // The bodies of the records flushed while the link was down.
  QStringList WaitingBodies() const {
    // A body is the line without stamp and key, such as "MAIN,DELETE_START_NUMBER,RUNNER_1", so it
    // can be compared as fixed text.
    QStringList bodies;
    for (const auto& entry : node_.journal.NetworkWaitList().Entries()) bodies << entry.Body;
    return bodies;
  }

  // The clock stands still and gives a known stamp. It is declared before its scope so that it
  // outlives it.
  Platform::TestClock clock_{QDateTime(QDate(2026, 5, 18), QTime(9, 5, 3))};
  Platform::ScopedClock scopedClock_;
  JournalNode node_;
};

TEST_F(ChangesStockTest, AnEmptyStockFlushesNothingAndRaisesNothing) {
  EXPECT_FALSE(node_.journal.FlashStock());
  EXPECT_TRUE(node_.link.sent.isEmpty());
  EXPECT_TRUE(node_.events.isEmpty());
}

TEST_F(ChangesStockTest, OneFlushSendsTheStockAsOneBatchOfStampedKeyedLinesInStockOrder) {
  // The link is down while the records are stocked and up again before the flush: its state at the
  // flush decides whether they are sent.
  node_.link.GoOffline();
  node_.journal.AddStock("MAIN", "RUNNER_MEMO_EDIT", "RUNNER_1/ov2wd/first");
  node_.journal.AddStock("CARD", "GOT_TEST_CARD", "");
  node_.journal.AddStock("RELAY", "RELAY_TEAM_NAME_EDIT", "RELAY_TEAM_3/ov2wd/Hills, North");
  node_.link.GoOnline();

  EXPECT_TRUE(node_.journal.FlashStock());

  ASSERT_EQ(node_.link.sent.size(), 1);
  const QStringList lines = node_.link.sent[0].split("/ov2ld/");
  ASSERT_EQ(lines.size(), 3);
  // In an option given whole, the word delimiter turns into the comma between fields, while a
  // comma in the text becomes "/ov2ec/". An empty option still leaves the comma after the command.
  const QStringList bodies{"MAIN,RUNNER_MEMO_EDIT,RUNNER_1,first", "CARD,GOT_TEST_CARD,",
                           "RELAY,RELAY_TEAM_NAME_EDIT,RELAY_TEAM_3,Hills/ov2ec/ North"};
  const QRegularExpression stampAndKey("^2026/05/18 09:05:03,10" + kNodeKey + "[0-9A-Za-z]{4},");
  QStringList keys;
  for (int index = 0; index < 3; ++index) {
    EXPECT_TRUE(stampAndKey.match(lines[index]).hasMatch()) << lines[index].toStdString();
    EXPECT_EQ(BodyOf(lines[index]), bodies[index]);
    keys << KeyOf(lines[index]);
  }
  // A set drops equal entries, so three remain only if the keys differ. The stamps are the same
  // for the whole batch and could not tell the records apart.
  EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), 3) << "every record has its own key";
  EXPECT_EQ(node_.events.count("RefreshNetworkWaitList"), 2) << "one on flushing, one on the echo";
  EXPECT_FALSE(node_.journal.FlashStock()) << "the flush empties the stock";
}

TEST_F(ChangesStockTest, FlushedRecordsWaitInStockOrderWhileTheLinkIsDown) {
  node_.link.GoOffline();
  node_.journal.AddStock("MAIN", "DELETE_START_NUMBER", "RUNNER_1");
  node_.journal.AddStock("MAIN", "DELETE_START_NUMBER", "RUNNER_2");
  // True means there was something to flush, not that it was sent.
  EXPECT_TRUE(node_.journal.FlashStock());

  EXPECT_TRUE(node_.link.sent.isEmpty());
  EXPECT_EQ(WaitingBodies(), QStringList({"MAIN,DELETE_START_NUMBER,RUNNER_1",
                                          "MAIN,DELETE_START_NUMBER,RUNNER_2"}));
  EXPECT_EQ(node_.events, QStringList({"RefreshNetworkWaitList"}));
}

TEST_F(ChangesStockTest, KillStockDropsTheRecordsUnsent) {
  node_.journal.AddStock("MAIN", "DELETE_START_NUMBER", "RUNNER_1");
  // Dropped records do not pass through the wait list, so the flush that follows finds nothing to
  // do.
  node_.journal.KillStock();
  EXPECT_FALSE(node_.journal.FlashStock());
  EXPECT_TRUE(node_.link.sent.isEmpty());
}

TEST_F(ChangesStockTest, SendCommandSendsOneLineAndLeavesTheStockAlone) {
  node_.journal.AddStock("MAIN", "DELETE_START_NUMBER", "RUNNER_1");
  // The option shows three rules at once: the CR LF pair is dropped and joins "ab", the word
  // delimiter becomes a comma, and the comma in "c,d" is escaped.
  node_.journal.SendCommand("MANUAL_FINISH", "SYNC", "a\r\nb/ov2wd/c,d");

  ASSERT_EQ(node_.link.sent.size(), 1);
  EXPECT_FALSE(node_.link.sent[0].contains("/ov2ld/"));
  EXPECT_EQ(BodyOf(node_.link.sent[0]), "MANUAL_FINISH,SYNC,ab,c/ov2ec/d");
  EXPECT_TRUE(node_.journal.FlashStock()) << "the stocked record is still there";
}

// Texts that would split a field or a record on every node that replays it.
TEST_F(ChangesStockTest, FieldsThatCouldSplitTheRecordAreRefusedAndNothingIsStocked) {
  // Some entries are harmless until they are processed. "Berg/ov2ld," becomes "Berg/ov2ld/ov2ec/",
  // which holds the line delimiter, and "x" CR LF CR "y" keeps a lone CR once the pair is gone.
  // The check therefore has to consider the text as it will stand in the batch, not just as typed.
  const QStringList hostile{
      "Anna/ov2ld/MAIN,DELETE_START_NUMBER,RUNNER_9",  // a line of its own
      "Anna/ov2wd/Berg",                               // after the option is joined: one field
      "Club/ov2ec/",                                   // would come back as a comma
      "Ann\rBerg",                                     // lone CR
      "Ann\nBerg",                                     // lone LF
      "x\r\n\ry",                                      // a CR left after the pair is dropped
      "/ov2od/",                                       // message field token
      "/ov2cd/",                                       // message end token
      "Berg/ov2ld,",                                   // the comma's escape closes the token
      ",ov2ld/ Berg",                                  // the escape opens it
      "ov2ld/",                                        // the line delimiter supplies the slash
      "Berg/ov2ld",                                    // same at the end
  };
  for (const QString& text : hostile) {
    SCOPED_TRACE(text.toStdString());
    // The refusal comes from the Add call itself, before anything could reach the stock.
    EXPECT_EQ(
        TestSupport::RuntimeErrorCode([&] { node_.journal.AddRunnerMemoEdit("RUNNER_1", text); }),
        Platform::ErrorCode::InvalidArgument);
    // In an option given whole, that token is what separates the fields.
    if (!text.contains("/ov2wd/")) {
      EXPECT_EQ(TestSupport::RuntimeErrorCode(
                    [&] { node_.journal.SendCommand("MAIN", "RUNNER_MEMO_EDIT", text); }),
                Platform::ErrorCode::InvalidArgument);
    }
  }
  // After all the refusals the flush finds an empty stock, so no part of a refused record was
  // kept.
  EXPECT_FALSE(node_.journal.FlashStock());
  EXPECT_TRUE(node_.journal.NetworkWaitList().IsEmpty());
  EXPECT_TRUE(node_.link.sent.isEmpty());
}

// A name no window, print or screen could show is refused with a message
// naming its length; the card data a card record carries is not such a text.
TEST_F(ChangesStockTest, TextsLongerThanAFieldMayHoldAreRefusedAndNothingIsStocked) {
  const QString longName(20000, u'N');
  try {
    node_.journal.AddRunnerNameEdit("RUNNER_1", longName, "", "", "", "", "", 20,
                                    OrvikClient2::OrvikRunnerSex::Male);
    ADD_FAILURE() << "the name was taken";
  } catch (const Platform::RuntimeError& error) {
    EXPECT_EQ(error.code(), Platform::ErrorCode::InvalidArgument);
    // The message gives the length, the limit, the data class and the command, then starts to
    // quote the text. Only this beginning is compared.
    EXPECT_TRUE(error.description().startsWith(
        "A text of 20000 characters is longer than the 255 a change record field may hold "
        "(MAIN RUNNER_NAME_EDIT): \"NNNN"))
        << error.description().toStdString();
  }
  // One character over the limit of 255; the same call with exactly 255 is accepted further down.
  const QString justTooLong(256, u'a');
  // The calls are wrapped in functions so that each runs inside the helper that catches its error.
  const std::function<void()> refused[] = {
      [&] { node_.journal.AddRunnerMemoEdit("RUNNER_1", justTooLong); },
      [&] { node_.journal.AddRelayTeamSimpleMemoEdit("RELAY_TEAM_1", justTooLong); },
      [&] { node_.journal.AddStock("MULTI_DAY", "PERSONAL_EDIT", "ENTRY_1/ov2wd/" + justTooLong); },
      [&] {
        // The option is measured field by field: "RUNNER_1" fits, and the 256 characters after the
        // delimiter do not.
        node_.journal.SendCommand("MAIN", "RUNNER_MEMO_EDIT", "RUNNER_1/ov2wd/" + justTooLong);
      },
      // A card's data is encoded data, but its runner is still an id.
      [&] {
        node_.journal.AddGotAttendedCard("CARD_1", 5, justTooLong, OrvikClient2::ocdSI, "data");
      },
  };
  for (const auto& build : refused)
    EXPECT_EQ(TestSupport::RuntimeErrorCode(build), Platform::ErrorCode::InvalidArgument);
  EXPECT_FALSE(node_.journal.FlashStock());
  EXPECT_TRUE(node_.link.sent.isEmpty());

  node_.journal.AddRunnerMemoEdit("RUNNER_1", QString(255, u'a'));
  // The 4000 characters of card data pass, since the limit does not apply to that field.
  node_.journal.AddGotUnattendedCard("CARD_2", 7, OrvikClient2::ocdSI, QString(4000, u'7'));
  EXPECT_TRUE(node_.journal.FlashStock());
  ASSERT_EQ(node_.link.sent.size(), 1);
  // Two lines are the two accepted records, so none of the five refused calls slipped into the
  // batch.
  EXPECT_EQ(node_.link.sent[0].split("/ov2ld/").size(), 2);
}

TEST_F(ChangesStockTest, OrdinaryTextTravelsWithCommasEscapedAndCrLfPairsDropped) {
  const struct {
    QString text;
    QString field;
  } cases[] = {
      {"Hills, North", "Hills/ov2ec/ North"},
      {"two\r\nlines", "twolines"},
      {"a/b/c", "a/b/c"},
      {"ov2", "ov2"},
      {"/ov2xx/", "/ov2xx/"},
      {"", ""},
  };
  // With the link up, the echo would clear the wait list before the bodies could be read.
  node_.link.GoOffline();
  for (const auto& each : cases) node_.journal.AddRunnerMemoEdit("RUNNER_1", each.text);
  node_.journal.FlashStock();
  const QStringList bodies = WaitingBodies();
  // The count is asserted first because the loop below reads the bodies by index.
  ASSERT_EQ(bodies.size(), static_cast<qsizetype>(std::size(cases)));
  for (size_t index = 0; index < std::size(cases); ++index)
    EXPECT_EQ(bodies[index], "MAIN,RUNNER_MEMO_EDIT,RUNNER_1," + cases[index].field);
}

TEST_F(ChangesStockTest, ACommaComesBackWholeAtTheReceiver) {
  node_.journal.AddRunnerNameEdit("RUNNER_4", "Anna", "", "Hills, North", "", "", "", 30,
                                  OrvikClient2::OrvikRunnerSex::Female);
  node_.journal.FlashStock();
  ASSERT_FALSE(node_.log.isEmpty());
  // The receiver's log holds "MAIN " and the fields joined by "|": field 7 is ClubName1.
  const QString clubField = node_.log[0].section(u'|', 7, 7);
  // Counting from 0, the parts are the receiver's name with the stamp, the key, MAIN,
  // RUNNER_NAME_EDIT, RUNNER_4, Anna, an empty name and then the club. A comma left unescaped
  // would have cut the club at "Hills".
  EXPECT_EQ(clubField, "Hills/ov2ec/ North") << "the field does not split";
  EXPECT_EQ(Common::basCommonFunction::UnescapeComma(clubField), "Hills, North");
}

TEST(ChangesKeyMakerTest, KeysHaveFifteenCharactersAndTheCounterWrapsToOne) {
  ChangesKeyMaker maker;
  // A fixed seed makes the run repeatable.
  maker.Seed(0);
  const OrvikClient2::ReplayedKeys none;
  const QRegularExpression form("^10" + kNodeKey + "[0-9A-Za-z]{4}$");
  QSet<QString> keys;
  for (int made = 1; made <= ChangesKeyMaker::kCounterLimit; ++made) {
    const QString key = maker.NewKey(kNodeKey, none);
    if (made == 1 || made == ChangesKeyMaker::kCounterLimit) {
      EXPECT_TRUE(form.match(key).hasMatch()) << key.toStdString();
    }
    keys.insert(key);
  }
  EXPECT_EQ(maker.KeyCounter(), ChangesKeyMaker::kCounterLimit);
  // The set is as large as the number of keys made, so no two were equal in a full round of the
  // counter.
  EXPECT_EQ(keys.size(), ChangesKeyMaker::kCounterLimit);
  // The counter is back at 1 here, yet the key must differ from the one first made at 1. Four
  // characters out of 62 allow 14,776,336 endings, far more than one round uses.
  const QString wrapped = maker.NewKey(kNodeKey, none);
  EXPECT_TRUE(form.match(wrapped).hasMatch());
  EXPECT_EQ(maker.KeyCounter(), 1) << "the 100001st key starts the counter again";
  EXPECT_FALSE(keys.contains(wrapped)) << "a key once given is never given again";
}

TEST(ChangesKeyMakerTest, AKeyAlreadyInTheJournalIsSkipped) {
  ChangesKeyMaker first;
  first.Seed(7);
  const QString taken = first.NewKey(kNodeKey, {});
  OrvikClient2::ReplayedKeys journal;
  journal.Insert(taken);
  ChangesKeyMaker second;
  // The same seed would make the same first key again. The maker finds it in the journal and moves
  // on, which is why its counter stands at 2 after one call.
  second.Seed(7);
  const QString key = second.NewKey(kNodeKey, journal);
  EXPECT_NE(key, taken);
  EXPECT_EQ(second.KeyCounter(), 2);
}

}  // namespace
