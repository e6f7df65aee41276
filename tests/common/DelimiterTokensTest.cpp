/*
 * Pins the delimiter tokens and the checks that decide whether a text may stand between them.
 * Fixed cases settle the spellings and the edge cases. Two seeded random tests then build fields,
 * keep those the checks accept, join them and demand that splitting gives the same fields back.
 * Both the check and the joining work on the token list bound below, so a token added there is
 * also tried as a delimiter.
 */
#include <gtest/gtest.h>

#include <random>

#include "common/CbasGeneralText.h"
#include "common/CclsSplit.h"
#include "common/DelimiterTokens.h"
#include "common/basCommonFunctionTextForms.h"
#include "support/TestSeeds.h"

using namespace Common::DelimiterTokens;
using Common::CbasGeneral::CountOccurrences;

namespace {
// A reference to one list: the random test below tells tokens apart by their address in it.
const QStringList& kTokens = AllTokens();
}  // namespace

// The values are a wire format shared with every other node and every stored file.
TEST(DelimiterTokens, ValuesAreTheSharedWireFormat) {
  // Compared as one joined string, so a token added, dropped or moved fails here as well as one
  // respelled.
  EXPECT_EQ(kTokens.join(u' '),
            u"/ov2cd/ /ov2od/ /ov2ld/ /ov2rd/ /ov2wd/ /ov2dcd/ /ov2er/ /ov2ec/ /sd0hvct/ /ov2emd/ "
            "/ov2emc/ /ov2icd/ /ov2rf1/ /ov2rf2/ /ov2rf3/ /ov2scd/ /ov2sid/ /ov2smpd/ /ov2csd/"_qs);
  // Compared apart because it is not in the list; the table below also expects it to pass as
  // ordinary text.
  EXPECT_EQ(kDollarEscape, u"/=orv2-dbl-doller-escaped=/"_qs);
}

TEST(DelimiterTokens, AMessageSplitsBackIntoItsParts) {
  const QString message =
      u"A"_qs + kOptionDelimiter + u"B"_qs + kOptionDelimiter + u"C"_qs + kCommandEnd;
  EXPECT_EQ(message, u"A/ov2od/B/ov2od/C/ov2cd/"_qs);
  Common::CclsSplit split;
  // The end token is cut off first, otherwise the last part would read "C/ov2cd/". Bound gives the
  // last index, so three parts make 2.
  split.setExpression(kOptionDelimiter, message.chopped(kCommandEnd.size()));
  EXPECT_EQ(split.Bound(), 2);
  EXPECT_EQ(split.Value(2), u"C"_qs);
}

// A text counts as holding a token if it would do so with a slash added at either end, since the
// neighbouring delimiter brings that slash: "ov2er" becomes "/ov2er/". "/ov2" passes, as "//ov2/"
// still holds no token. A CR or an LF alone is refused too.
TEST(DelimiterTokens, ContainsDelimiterTokenFindsEveryWayTextCouldSplitARecord) {
  const struct {
    QString text;
    bool contains;
  } cases[] = {
      {QString(), false},
      {u"Anna Berg"_qs, false},
      {u"/ov2cd/"_qs, true},
      {u"/ov2cd/tail"_qs, true},
      {u"head/ov2ld/"_qs, true},
      {u"a/ov2smpd/b"_qs, true},
      {u"x/sd0hvct/y"_qs, true},
      {u"line\r\nbreak"_qs, true},
      {u"only\nlf"_qs, true},
      {u"only\rcr"_qs, true},
      {u"ov2cd/tail"_qs, true},  // a delimiter before it supplies the opening slash
      {u"head/ov2od"_qs, true},  // a delimiter after it supplies the closing slash
      {u"ov2er"_qs, true},       // between two delimiters it becomes "/ov2er/"
      {u"/ov2"_qs, false},
      {u"/ov2/"_qs, false},
      {u"ov2"_qs, false},
      {u"/ov2c/d/"_qs, false},
      {u"/OV2CD/"_qs, false},  // tokens are matched case-sensitively
      {u"/Ov2od/"_qs, false},
      {u"/ov2xx/"_qs, false},
      {u"/ov2cd"_qs, true},
      {u"ov2cd"_qs, true},
      {u"a/ov2c d/"_qs, false},
      {u"／ov2cd／"_qs, false},  // full-width solidus is no token
      {u"/ｏｖ２ｃｄ/"_qs, false},
      {u"\u2215ov2cd\u2215"_qs, false},
      {u"/=orv2-dbl-doller-escaped=/"_qs, false},
      {u"//ov2rf3//"_qs, true},
      {u"a/ov2rf4/b"_qs, false},
      {u"path/to/file"_qs, false},
      {u"/"_qs, false},
      {u"//"_qs, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ContainsDelimiterToken(c.text), c.contains) << c.text.toStdString();
  for (const QString& token : kTokens) {
    EXPECT_TRUE(ContainsDelimiterToken(token)) << token.toStdString();
    // The token without its opening slash at the start, without its closing slash at the end, and
    // without both as the whole text. Between other letters, as in "xov2cdx", the same core is
    // harmless because no delimiter can touch it.
    EXPECT_TRUE(ContainsDelimiterToken(token.mid(1) + u"x"_qs)) << token.toStdString();
    EXPECT_TRUE(ContainsDelimiterToken(u"x"_qs + token.chopped(1))) << token.toStdString();
    EXPECT_TRUE(ContainsDelimiterToken(token.mid(1).chopped(1))) << token.toStdString();
    EXPECT_FALSE(ContainsDelimiterToken(u"x"_qs + token.mid(1).chopped(1) + u"x"_qs))
        << token.toStdString();
    EXPECT_FALSE(ContainsDelimiterToken(token.toUpper())) << token.toStdString();
  }
}

TEST(DelimiterTokens, TheCheckCanBeLimitedToTheTokensOfOneStore) {
  const QStringList lineBreakOnly = {kLineBreak};
  // Other tokens pass when the given list leaves them out, but the slash rule and the refusal of a
  // bare CR hold for the short list too.
  EXPECT_FALSE(ContainsDelimiterToken(u"a/ov2ld/b/ov2rf1/c"_qs, lineBreakOnly));
  EXPECT_TRUE(ContainsDelimiterToken(u"a/ov2er/b"_qs, lineBreakOnly));
  EXPECT_TRUE(ContainsDelimiterToken(u"a/ov2er"_qs, lineBreakOnly));
  EXPECT_TRUE(ContainsDelimiterToken(u"ov2er/a"_qs, lineBreakOnly));
  EXPECT_TRUE(ContainsDelimiterToken(u"a\rb"_qs, lineBreakOnly));
}

// Texts the check lets through, joined by any token, never form a token
// beyond the delimiters themselves, so splitting gives them back unchanged.
TEST(DelimiterTokens, AcceptedTextsNeverFormATokenWhenJoined) {
  // Mostly characters of the tokens, so that random fields often come close to one.
  const QString alphabet = u"/ov2cdlerwsim0hvtf13 xO"_qs;
  TestSupport::ForEachSeed({20350}, [&](std::uint32_t seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> letter(0, static_cast<int>(alphabet.size()) - 1);
    // A length of 0 is wanted: empty fields put two delimiters side by side.
    std::uniform_int_distribution<int> length(0, 9);
    std::uniform_int_distribution<int> pick(0, static_cast<int>(kTokens.size()) - 1);
    int accepted = 0;
    for (int round = 0; round < 5000; ++round) {
      QStringList fields;
      for (int f = 0; f < 3; ++f) {
        QString field;
        // The length is drawn once, when the loop starts, and then counted down.
        for (int n = length(random); n > 0; --n) field += alphabet[letter(random)];
        if (!ContainsDelimiterToken(field)) fields << field;
      }
      // With fewer than two fields no delimiter would be put in.
      if (fields.size() < 2) continue;
      ++accepted;
      const QString& delimiter = kTokens[pick(random)];
      const QString joined = fields.join(delimiter);
      for (const QString& token : kTokens) {
        // Both references point into kTokens, so equal addresses mean the same token. Three fields
        // must show their delimiter twice and any other token not at all.
        const int expected = &token == &delimiter ? static_cast<int>(fields.size()) - 1 : 0;
        ASSERT_EQ(CountOccurrences(joined, token), expected) << joined.toStdString();
      }
      ASSERT_EQ(joined.split(delimiter), fields) << joined.toStdString();
    }
    // Without this a check that refused nearly everything would pass, because its rounds are
    // skipped.
    EXPECT_GT(accepted, 500);
  });
}

// A field the check lets through stays one field of its comma-separated line
// once its commas are escaped, and reads back unchanged.
TEST(DelimiterTokens, AcceptedCommaFieldsStayOneFieldOnceEscaped) {
  // Here "/ov2ld" stands before a comma inside the text, not at its end, and is refused all the
  // same. "/ov2" at the end stays allowed, as one more slash completes no token.
  EXPECT_TRUE(CouldSplitCommaEscapedField(u"a/ov2ld,b"_qs));
  EXPECT_TRUE(CouldSplitCommaEscapedField(u"x,/ov2ec"_qs));
  EXPECT_FALSE(CouldSplitCommaEscapedField(u"Smith, J./ov2"_qs));
  const QString alphabet = u"/ov2ecld,x"_qs;
  TestSupport::ForEachSeed({2035}, [&](std::uint32_t seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> letter(0, static_cast<int>(alphabet.size()) - 1);
    std::uniform_int_distribution<int> length(0, 9);
    for (int round = 0; round < 3000; ++round) {
      QStringList fields;
      for (int f = 0; f < 3; ++f) {
        QString field;
        for (int n = length(random); n > 0; --n) field += alphabet[letter(random)];
        if (!CouldSplitCommaEscapedField(field)) fields << field;
      }
      QStringList escaped;
      for (const QString& field : fields) escaped << Common::basCommonFunction::EscapeComma(field);
      // Commas within the fields are escaped by now, so those added here are the only separators.
      const QString line = escaped.join(u',');
      // Lines of a channel travel joined by the line token.
      ASSERT_EQ((line + kLineDelimiter + line).split(kLineDelimiter), (QStringList{line, line}))
          << line.toStdString();
      const QStringList read = line.split(u',');
      // With no field accepted the line is empty, and splitting an empty string still gives one
      // empty part.
      ASSERT_EQ(read.size(), fields.isEmpty() ? 1 : fields.size()) << line.toStdString();
      for (qsizetype i = 0; i < fields.size(); ++i)
        ASSERT_EQ(Common::basCommonFunction::UnescapeComma(read[i]), fields[i]);
    }
  });
}
