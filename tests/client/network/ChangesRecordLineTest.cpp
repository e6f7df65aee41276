/*
 * Runs IsChangesRecordLine over single lines and checks which ones it accepts. The table covers
 * the fields a record needs, its stamp, and the slash-framed tokens that would break up the
 * journal or a network frame. The checks after the table cover the length of a field, which is
 * limited for a name but not for card data.
 */
#include <gtest/gtest.h>

#include "client/network/ChangesRecordKey.h"

namespace OrvikClient2 {
namespace {

// Lines of a file from outside, as they would be joined into the journal.
TEST(ChangesRecordLineTest, ALineFromOutsideGoesInOnlyAsARecordTheJournalCanTake) {
  const struct {
    // Tokens are judged as if the line already stood between two line delimiters. For example,
    // a/ov2ld followed by /ov2ld/ reads a/ov2ld/ov2ld/, where the first token ends on the
    // delimiter's own slash and the rest is left over as text.
    const char* line;
    // A record needs a stamp, a key, a third field and a command. Only the VER1 line passes with
    // an empty key; the same gap in a MAIN line is refused.
    bool taken;
    const char* why;
  } cases[] = {
      {"2026/05/18 09:05:03,10Ab3dE6gH9001c,MAIN,RUNNER_MEMO_EDIT,RUNNER_1,late", true,
       "a record as the builders write it"},
      {"2026/05/18 09:05:03,10Ab3dE6gH9001c,MAIN,RUNNER_MEMO_EDIT", true, "no command fields"},
      {"2026/05/18 09:05:03,10Ab3dE6gH9001c,CARD,CARD_READ,a/ov2ec/b,x/ov2emd/y", true,
       "an escaped comma and a card's own token are a record's content"},
      {"2011/10/09 11:00:00,,VER1,欠席,1", true, "a line of the previous version needs no key"},
      {"", true, "a blank line, which every reader skips"},
      {"   ", true, "a line of blanks"},
      {"2026/05/18 09:05:03,10Ab3dE6gH9001c,MAIN", false, "no command"},
      {"2026/05/18 09:05:03", false, "a stamp alone"},
      {"hello", false, "no record at all"},
      {"no date,10Ab3dE6gH9001c,MAIN,RUNNER_MEMO_EDIT,RUNNER_1,late", false, "no stamp"},
      {"2026/05/18 9h05,10Ab3dE6gH9001c,MAIN,RUNNER_MEMO_EDIT,RUNNER_1", false,
       "a stamp that is no date"},
      {"2026/05/18 09:05:03,,MAIN,RUNNER_MEMO_EDIT,RUNNER_1,late", false, "no key"},
      {"2026/05/18 09:05:03,10A,MAIN,X,a/ov2ld/2026/05/18 09:05:04,10B,MAIN,X,b", false,
       "a line token would make two records of one line"},
      {"2026/05/18 09:05:03,10A,MAIN,X,a/ov2ld", false,
       "a line token formed with the slash of the next line's delimiter"},
      {"ov2ld/2026/05/18 09:05:03,10A,MAIN,X,a", false,
       "a line token formed with the slash of the previous line's delimiter"},
      {"2026/05/18 09:05:03,10A,MAIN,X,a/ov2cd/b", false, "a frame's end"},
      {"2026/05/18 09:05:03,10A,MAIN,X,a/ov2od", false, "a frame's field token at the edge"},
      {"2026/05/18 09:05:03,10A,MAIN,X,a\rb", false, "a line break"},
  };
  for (const auto& each : cases)
    EXPECT_EQ(IsChangesRecordLine(QString::fromUtf8(each.line)), each.taken) << each.why;
  // A name no window shows whole is refused as the root refuses it; a card's data is no name.
  const QString head = QStringLiteral("2026/05/18 09:05:03,10Ab3dE6gH9001c,");
  // The limit lies between these two lines: 256 characters are refused and 255 accepted.
  EXPECT_FALSE(IsChangesRecordLine(head + "MAIN,RUNNER_MEMO_EDIT,RUNNER_1," + QString(256, u'm')));
  EXPECT_TRUE(IsChangesRecordLine(head + "MAIN,RUNNER_MEMO_EDIT,RUNNER_1," + QString(255, u'm')));
  EXPECT_TRUE(IsChangesRecordLine(head + "CARD,TEST_CARD,CARD_1,5,SI," + QString(3000, u'7')));
}

}  // namespace
}  // namespace OrvikClient2
