/*
 * Checks that BlockJoinedText reads back the same text as one plain string, whatever the size of
 * the pieces and whenever it is read. A second test checks that replacing or emptying the text
 * leaves nothing of the earlier blocks behind.
 */
#include "client/network/BlockJoinedText.h"

#include <gtest/gtest.h>

namespace OrvikClient2 {
namespace {

// Pieces of every size around the block's, read between appends and not,
// give the same text as appending to one string.
TEST(BlockJoinedTextTest, HoldsWhatWasAppendedAcrossBlocks) {
  const qsizetype block = BlockJoinedText::kBlockChars;
  const std::vector<qsizetype> sizes{1, 7, block - 1, block, block + 1, 3 * block, 0, 2};
  for (const bool readBetween : {false, true}) {
    BlockJoinedText text;
    QString expected;
    char letter = 'a';
    for (const qsizetype size : sizes) {
      // Each piece has its own letter, so a lost or swapped piece changes the result.
      const QString piece(size, QLatin1Char(letter++));
      text.Append(u"/ov2ld/");
      text.Append(piece);
      expected += QStringLiteral("/ov2ld/") + piece;
      if (readBetween) {
        EXPECT_EQ(text.Text(), expected);
      }
    }
    EXPECT_EQ(text.Text(), expected) << "read between appends: " << readBetween;
    // Reading again with no append between must not change the text.
    EXPECT_EQ(text.Text(), expected);
  }
}

TEST(BlockJoinedTextTest, SetAndClearReplaceEverything) {
  BlockJoinedText text;
  EXPECT_TRUE(text.Text().isEmpty());
  // Five characters over a block, so Set has to replace more than one block's worth.
  text.Append(QString(BlockJoinedText::kBlockChars + 5, QLatin1Char('x')));
  text.Append(u"tail");
  text.Set(QStringLiteral("fresh"));
  text.Append(u"/more");
  EXPECT_EQ(text.Text(), "fresh/more");
  text.Clear();
  EXPECT_TRUE(text.Text().isEmpty());
  text.Append(u"again");
  EXPECT_EQ(text.Text(), "again");
}

}  // namespace
}  // namespace OrvikClient2
