/*
 * Checks the text helpers of Common::CbasGeneral with small tables of inputs and exact expected
 * results: width and case conversion, cutting and padding by columns, splitting, quoting, number
 * parsing and keyed collections. The byte and column helpers depend on the system code page, which
 * is state shared by the whole process. Tests that need another page hold a SystemCodePage guard,
 * and the others count on CP1252 being active when they start. A guard must therefore end with its
 * test or loop pass, or later tests would measure with the wrong page.
 */
#include <gtest/gtest.h>
#include <unicode/uchar.h>

#include "common/CbasGeneralText.h"
#include "common/ObjectRef.h"
#include "platform/CodePage.h"
#include "support/RuntimeErrorCode.h"

using namespace Common::CbasGeneral;
using Platform::ErrorCode;
using Platform::KeyedCollection;
using TestSupport::RuntimeErrorCode;

namespace {

// Reads the items in iteration order, so one comparison with a vector checks count, order and
// content. Numbers pass through toString() as well: an item 10 compares as "10", so the item's
// type is not checked here.
std::vector<QString> Texts(const KeyedCollection<QVariant>& collection) {
  std::vector<QString> texts;
  for (const QVariant& item : collection) texts.push_back(item.toString());
  return texts;
}

// Sets the system code page for one test and puts the default back.
class SystemCodePage {
 public:
  // A page that cannot be set is recorded as a failure but does not stop the test, so the checks
  // that follow may then fail for this reason alone.
  explicit SystemCodePage(const QByteArray& page) {
    EXPECT_TRUE(Platform::CodePage::SetSystemCodePage(page));
  }
  // Goes back to CP1252 whatever page was active before. Guards must not be nested, because the
  // inner one would leave the outer scope running with CP1252.
  ~SystemCodePage() { Platform::CodePage::SetSystemCodePage("CP1252"); }
};

}  // namespace

// The one-argument form converts letters, digits, the space and symbols and leaves case alone. The
// mapping is not a plain code offset: the full-width yen sign U+FFE5 becomes a backslash, while
// the full-width backslash U+FF3C is kept.
TEST(CbasGeneralText, StandardHalfWidthConvertsTypedFullWidthAndKeepsCase) {
  const struct {
    QString text;
    QString expected;
  } cases[] = {
      {u"１２：３４"_qs, u"12:34"_qs},
      {u"ＡＢＣａｂｃ"_qs, u"ABCabc"_qs},
      {u"a\u3000b"_qs, u"a b"_qs},
      {u"\uFFE5"_qs, u"\\"_qs},
      {u"\uFF3C"_qs, u"\uFF3C"_qs},              // full-width reverse solidus stays
      {u"カナｶﾅ"_qs, u"カナｶﾅ"_qs},              // kana stay
      {u"！／［］｀｛～"_qs, u"!/[]`{~"_qs},     // symbol ranges at their edges
      {u"\uFF00\uFF5F"_qs, u"\uFF00\uFF5F"_qs},  // just outside the ranges
      {u"Abc"_qs, u"Abc"_qs},
  };
  for (const auto& c : cases) EXPECT_EQ(ToHalfWidth(c.text), c.expected) << c.text.toStdString();
}

TEST(CbasGeneralText, HalfWidthFlagsChooseWhatIsConverted) {
  // Holds full-width and ASCII letters in both cases, a full-width digit, the ideographic space
  // and a full-width symbol, so each flag leaves a visible trace and any spill into another class
  // shows.
  const QString mixed = u"ＡｂCd１\u3000＃"_qs;
  const struct {
    // The fields stand in the order of the call's arguments. The case flags act on ASCII letters,
    // including those just converted: with letters and toUpper the text begins "ABCD". Both case
    // flags together swap case, so "AbCd" becomes "aBcD". Without letters, toUpper changes the "d"
    // but leaves the full-width "ｂ".
    bool letters, digits, space, symbols, toUpper, toLower;
    QString expected;
  } cases[] = {
      {true, false, false, false, false, true, u"abcd１\u3000＃"_qs},
      {true, false, false, false, true, false, u"ABCD１\u3000＃"_qs},
      {true, false, false, false, true, true, u"aBcD１\u3000＃"_qs},
      {false, true, false, false, false, false, u"ＡｂCd1\u3000＃"_qs},
      {false, false, true, false, false, false, u"ＡｂCd１ ＃"_qs},
      {false, false, false, true, false, false, u"ＡｂCd１\u3000#"_qs},
      {false, false, false, false, true, false, u"ＡｂCD１\u3000＃"_qs},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ToHalfWidth(mixed, c.letters, c.digits, c.space, c.symbols, c.toUpper, c.toLower),
              c.expected);
}

TEST(CbasGeneralText, FullWidthIsTheReverseOfHalfWidth) {
  const QString ascii = u"Ab 1!\\/[]~"_qs;
  EXPECT_EQ(ToFullWidth(ascii), u"Ａｂ\u3000１！\uFFE5／［］～"_qs);
  // Letters are the one class converted here, and the last flag raises them to upper case, so "Ab"
  // becomes "ＡＢ" while the space, digit and symbols stay ASCII.
  EXPECT_EQ(ToFullWidth(ascii, true, false, false, false, true), u"ＡＢ 1!\\/[]~"_qs);
  // The round trip holds for the backslash because both directions pair it with U+FFE5. Pairing it
  // with U+FF3C in one direction would break this.
  EXPECT_EQ(ToHalfWidth(ToFullWidth(ascii)), ascii);
  // The ASCII case helpers touch a-z and A-Z only. Umlauts and full-width letters pass through
  // unchanged, unlike with QString's own case conversion.
  EXPECT_EQ(UpperCaseAscii(u"abzÄäｂ"_qs), u"ABZÄäｂ"_qs);
  EXPECT_EQ(LowerCaseAscii(u"ABZÄäＢ"_qs), u"abzÄäＢ"_qs);
}

TEST(CbasGeneralText, AnsiByteLengthFollowsTheSystemCodePage) {
  EXPECT_EQ(AnsiByteLength(u"abc"_qs), QVariant(3));
  // Relies on the CP1252 default, in which "é" is a single byte.
  EXPECT_EQ(AnsiByteLength(u"é"_qs).toInt(), 1);
  EXPECT_EQ(AnsiByteLength(u"あい"_qs).toInt(), 2);  // each unmappable character becomes "?"
  SystemCodePage japanese("CP932");
  // One byte for "a" and two for each kana: 1 + 2 + 2 = 5.
  EXPECT_EQ(AnsiByteLength(u"aあい"_qs).toInt(), 5);
  EXPECT_EQ(AnsiByteLength(u"ｱ"_qs).toInt(), 1);  // half-width kana are single bytes in CP932
}

// Columns count from 1, so "あい" fills columns 1 to 4. Columns 2 and 3 are the right half of "あ"
// and the left half of "い", and each half turns into a space, which keeps later columns aligned. A
// start beyond the end gives an empty text, not padding.
TEST(CbasGeneralText, MidByWidthCutsTwoColumnCharactersIntoSpaces) {
  const QString wide = u"あい"_qs;
  const struct {
    QString text;
    int first, columns;
    QString expected;
  } cases[] = {
      {wide, 2, 2, u"  "_qs},          {wide, 1, 3, u"あ "_qs},      {wide, 1, 4, wide},
      {wide, 3, 2, u"い"_qs},          {wide, 5, 2, QString()},      {u"aあb"_qs, 2, 1, u" "_qs},
      {u"abcdef"_qs, 2, 3, u"bcd"_qs}, {u"abc"_qs, 1, 0, QString()},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MidByWidth(c.text, c.first, c.columns), c.expected) << c.first << "," << c.columns;
}

// A list in fixed columns counts each character's bytes in its code page:
// "Š" and "Œ" are one column in CP1252, a kanji two in CP932. A character
// the page does not hold (a list read as UTF-8 or UTF-16) takes two columns
// when it is East Asian wide and one otherwise.
TEST(CbasGeneralText, ColumnsAreTheBytesOfTheSystemCodePage) {
  // The time is the last field in each text, so first is the width of everything before it plus
  // one. For "山田 太郎 9:34" that is 4 + 1 + 4 + 1 = 10 columns, and the time starts at 11. The same
  // numbers hold in CP1252, which lacks the kanji, and in CP932, which has them as two bytes.
  const struct {
    QByteArray page;
    QString text;
    int first, columns;
    QString expected;
  } cases[] = {
      {"CP1252", u"ŠIMON Žák 0:15:26"_qs, 11, 7, u"0:15:26"_qs},
      {"CP1252", u"KŒNIG Zoë – 0:15:57"_qs, 13, 7, u"0:15:57"_qs},
      {"CP1250", u"Řehoř Šťastný 9:34"_qs, 15, 4, u"9:34"_qs},
      {"CP1252", u"Řehoř Šťastný 9:34"_qs, 15, 4, u"9:34"_qs},
      {"CP1252", u"山田 太郎 9:34"_qs, 11, 4, u"9:34"_qs},
      {"CP932", u"山田 太郎 9:34"_qs, 11, 4, u"9:34"_qs},
      {"CP932", u"佐藤 ﾕｲ 9:34"_qs, 9, 4, u"9:34"_qs},
      {"CP932", u"Cécile 9:34"_qs, 8, 4, u"9:34"_qs},
  };
  for (const auto& c : cases) {
    SystemCodePage page(c.page);
    EXPECT_EQ(MidByWidth(c.text, c.first, c.columns), c.expected) << c.page.constData() << " " << c.text.toStdString();
    // As the time ends the text, its last column is the total width: 11 + 4 - 1 = 14 for the kanji
    // name.
    EXPECT_EQ(DisplayWidth(c.text), c.first + c.columns - 1) << c.page.constData() << " " << c.text.toStdString();
  }
}

TEST(CbasGeneralText, FitToWidthPadsOrCuts) {
  EXPECT_EQ(FitToWidth(u"abc"_qs, 5), u"abc  "_qs);
  // The third argument moves the padding to the front, which aligns the text to the right.
  EXPECT_EQ(FitToWidth(u"abc"_qs, 5, true), u"  abc"_qs);
  EXPECT_EQ(FitToWidth(u"abcdefg"_qs, 5), u"abcde"_qs);
  // The fourth argument trims before measuring. Untrimmed, the first five columns would be "
  // abc".
  EXPECT_EQ(FitToWidth(u"  abc  "_qs, 5, false, true), u"abc  "_qs);
  EXPECT_EQ(FitToWidth(u"abc"_qs, 3), u"abc"_qs);
  // Wide characters take two columns, also where the code page lacks them.
  EXPECT_EQ(FitToWidth(u"あいう"_qs, 5), u"あい "_qs);
  EXPECT_EQ(FitToWidth(u"Žák"_qs, 5), u"Žák  "_qs);
  SystemCodePage japanese("CP932");
  // "う" would fill columns 5 and 6, so at width 5 its left half becomes a space and the result
  // still measures five columns.
  EXPECT_EQ(FitToWidth(u"あいう"_qs, 5), u"あい "_qs);
  EXPECT_EQ(FitToWidth(u"あ"_qs, 4, true), u"  あ"_qs);
}

// Steps over a high and low surrogate as one unit. What is left to find is a high surrogate at the
// end or before something else, or a low one with no high before it.
bool HasLoneSurrogate(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    // The length check comes before at(i + 1), which would otherwise read past the end when the
    // text ends in a high surrogate.
    if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
      ++i;
    else if (text.at(i).isSurrogate())
      return true;
  }
  return false;
}

// A character beyond 16 bits is one character of its own width: "𠮷" and
// "𩸽" (ideographs of plane 2, in Japanese family names) two columns, "𝐀"
// one; a cut never splits one into a lone surrogate, in any code page.
TEST(CbasGeneralText, CharactersBeyondSixteenBitsAreCutWholeWithTheirWidth) {
  // Three UTF-16 units but two characters of two columns each, so counting units would give
  // neither the right cuts nor the right width.
  const QString yoshida = u"𠮷田"_qs;
  // Taking 3 columns from column 2 of "𠮷田" starts in the right half of "𠮷", which gives a space,
  // and then takes "田" whole from columns 3 and 4. The letter "𝐀" also needs two units but fills
  // one column, so width must not be derived from the number of units.
  const struct {
    QString text;
    int first, columns;
    QString mid;
    int width;
  } cases[] = {
      {yoshida, 1, 1, u" "_qs, 4},          {yoshida, 1, 2, u"𠮷"_qs, 4},       {yoshida, 2, 2, u"  "_qs, 4},
      {yoshida, 2, 3, u" 田"_qs, 4},        {u"x𠮷田"_qs, 1, 2, u"x "_qs, 5}, {u"𝐀b"_qs, 2, 1, u"b"_qs, 2},
      {u"𝐀b"_qs, 1, 1, u"𝐀"_qs, 2},       {u"𩸽 丸"_qs, 3, 3, u" 丸"_qs, 5},
  };
  // Neither page holds the plane 2 characters, but CP932 does hold "田" and "丸". Widths taken from
  // bytes and widths taken from East Asian Width must therefore agree within one text.
  for (const QByteArray& page : {QByteArray("CP1252"), QByteArray("CP932")}) {
    SystemCodePage systemPage(page);
    for (const auto& c : cases) {
      SCOPED_TRACE(page.toStdString() + " " + c.text.toStdString() + " " + std::to_string(c.first) + "," +
                   std::to_string(c.columns));
      EXPECT_EQ(MidByWidth(c.text, c.first, c.columns), c.mid);
      EXPECT_EQ(DisplayWidth(c.text), c.width);
    }
    EXPECT_EQ(FitToWidth(u"x𠮷田"_qs, 2), u"x "_qs);
    EXPECT_EQ(FitToWidth(u"𝐀"_qs, 3, true), u"  𝐀"_qs);
    // Every cut of a text of narrow and wide characters of both kinds keeps
    // its columns and every character whole.
    const QString text = u"x𠮷田𝐀y𩸽"_qs;
    const int width = DisplayWidth(text);
    // Column by column: 1 + 2 + 2 + 1 + 1 + 2 = 9.
    EXPECT_EQ(width, 9);
    // Runs one past the last column, and the inner loop starts at zero columns and reaches beyond
    // the text, so empty and overlong cuts are covered too.
    for (int first = 1; first <= width + 1; ++first) {
      for (int columns = 0; columns <= width + 1; ++columns) {
        const QString cut = MidByWidth(text, first, columns);
        EXPECT_FALSE(HasLoneSurrogate(cut)) << first << "," << columns;
        // A cut ends at the requested column or at the end of the text, whichever comes first.
        // From column 8 with 5 columns this is min(12, 9) - 8 + 1 = 2, because MidByWidth does not
        // pad.
        EXPECT_EQ(DisplayWidth(cut), std::max(0, std::min(first + columns - 1, width) - first + 1))
            << first << "," << columns;
      }
    }
    // FitToWidth does pad, so its result must measure exactly the requested width, from zero up to
    // two columns more than the text has.
    for (int fitted = 0; fitted <= width + 2; ++fitted) {
      const QString fit = FitToWidth(text, fitted);
      EXPECT_FALSE(HasLoneSurrogate(fit)) << fitted;
      EXPECT_EQ(DisplayWidth(fit), fitted) << fitted;
    }
  }
}

// Outside a code page that counts bytes (a text read as UTF-8), every
// assigned character takes the columns of its East Asian Width class in
// Unicode's own table: two for wide and full-width, one for the rest.
TEST(CbasGeneralText, EveryAssignedCharacterTakesTheColumnsOfItsWidthClass) {
  SystemCodePage systemPage("UTF-8");
  qsizetype disagreements = 0;
  QString examples;
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    const int8_t type = u_charType(static_cast<UChar32>(c));
    // Surrogate code points are not characters on their own, and unassigned ones have no settled
    // width. The filter and the expected widths both come from ICU's tables, so an ICU with more
    // characters extends the check by itself.
    if (type == U_UNASSIGNED || type == U_SURROGATE) continue;
    const int width = u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_EAST_ASIAN_WIDTH);
    // The ambiguous class counts as one column, like the narrow, half-width and neutral classes.
    const int columns = width == U_EA_WIDE || width == U_EA_FULLWIDTH ? 2 : 1;
    if (DisplayWidth(QStringView(QChar::fromUcs4(c)).toString()) == columns) continue;
    // Each disagreement is counted, but only the first 20 are listed, so a wrong range does not
    // flood the failure message.
    if (++disagreements <= 20) examples += QStringLiteral(" U+%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0'));
  }
  EXPECT_EQ(disagreements, 0) << "for instance" << examples.toStdString();
}

// The optional third argument is a condition: the cut happens only if the characters to be removed
// equal it, case included. A count beyond the length empties the text when there is no condition.
// With one, nothing is cut, even if the whole text equals the condition.
TEST(CbasGeneralText, CutLeftAndCutRight) {
  EXPECT_EQ(CutLeft(u"abc"_qs, 1, u"a"_qs), u"bc"_qs);
  EXPECT_EQ(CutLeft(u"abc"_qs, 1, u"x"_qs), u"abc"_qs);
  EXPECT_EQ(CutLeft(u"abc"_qs, 1, u"A"_qs), u"abc"_qs);
  EXPECT_EQ(CutLeft(u"abc"_qs, 2), u"c"_qs);
  EXPECT_EQ(CutLeft(u"ab"_qs, 3), QString());
  EXPECT_EQ(CutLeft(u"ab"_qs, 3, u"ab"_qs), u"ab"_qs);
  EXPECT_EQ(CutRight(u"abc"_qs, 1, u"c"_qs), u"ab"_qs);
  EXPECT_EQ(CutRight(u"abc"_qs, 1, u"x"_qs), u"abc"_qs);
  EXPECT_EQ(CutRight(u"abc"_qs, 2), u"a"_qs);
  EXPECT_EQ(CutRight(u"ab"_qs, 3), QString());
  EXPECT_EQ(CutRight(u"ab"_qs, 3, u"ab"_qs), u"ab"_qs);
}

TEST(CbasGeneralText, SmallTextProcedures) {
  // The literal suffix passes the length along, so the embedded null character is really in the
  // QString. TrimNull keeps what stands before it.
  EXPECT_EQ(TrimNull(QString(u"ab\0cd"_qs)), u"ab"_qs);
  EXPECT_EQ(TrimNull(u"abc"_qs), u"abc"_qs);
  // Removes the ASCII space, the ideographic space and the null character, but keeps the tab.
  EXPECT_EQ(RemoveSpaces(QString(u" a\u3000b\0 c\t"_qs)), u"abc\t"_qs);
  EXPECT_EQ(CompactName(u" Jonas  Berg "_qs), u"Jonas Berg"_qs);
  // A space between two kanji is dropped, while one between kanji and Latin letters stays as a
  // single ASCII space. Letters outside CP1252, such as "ř", still count as Latin here and keep
  // theirs.
  EXPECT_EQ(CompactName(u"\u9ad8\u6a4b \u821e"_qs), u"\u9ad8\u6a4b\u821e"_qs);
  EXPECT_EQ(CompactName(u"\u5927\u962a\u3000OLC"_qs), u"\u5927\u962a OLC"_qs);
  EXPECT_EQ(CompactName(u"\u0158eho\u0159 \u0160\u0165astn\u00fd"_qs),
            u"\u0158eho\u0159 \u0160\u0165astn\u00fd"_qs);
  // Matches do not overlap: "aaaa" holds "aa" twice, not three times. An empty search text counts
  // as zero, and case matters.
  EXPECT_EQ(CountOccurrences(u"aaaa"_qs, u"aa"_qs), 2);
  EXPECT_EQ(CountOccurrences(u"aaa"_qs, u"aa"_qs), 1);
  EXPECT_EQ(CountOccurrences(u"abc"_qs, QString()), 0);
  EXPECT_EQ(CountOccurrences(u"aBab"_qs, u"ab"_qs), 1);
  EXPECT_EQ(AppendWithSeparator(QString(), u"x"_qs, u", "_qs), u"x"_qs);
  EXPECT_EQ(AppendWithSeparator(u"a"_qs, u"x"_qs, u", "_qs), u"a, x"_qs);
  // "é" is kept, while characters beyond it turn into "u" and four lower-case hex digits without a
  // backslash. U+0100 shows the padding with zeros.
  EXPECT_EQ(EscapeNonAnsiChars(u"aé\u3042\uFF21"_qs), u"aéu3042uff21"_qs);
  EXPECT_EQ(EscapeNonAnsiChars(u"\u0100"_qs), u"u0100"_qs);
}

TEST(CbasGeneralText, QuotesAreAddedAndRemovedOnlyWhenNeeded) {
  // Quotes count as present only when an opening and a separate closing one exist. A text with
  // just an opening quote gets a full pair added and loses nothing on removal. A single quote
  // character is left as it is by both helpers.
  const struct {
    QString text, added, removed;
  } cases[] = {
      {u"abc"_qs, u"\"abc\""_qs, u"abc"_qs}, {u"\"abc\""_qs, u"\"abc\""_qs, u"abc"_qs},
      {QString(), u"\"\""_qs, QString()},    {u"\""_qs, u"\""_qs, u"\""_qs},
      {u"\"\""_qs, u"\"\""_qs, QString()},   {u"\"ab"_qs, u"\"\"ab\""_qs, u"\"ab"_qs},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AddQuotes(c.text), c.added) << c.text.toStdString();
    EXPECT_EQ(RemoveQuotes(c.text), c.removed) << c.text.toStdString();
  }
}

// Items count from 1. Item 0, an item past the end and an empty delimiter all give an empty text,
// so a caller cannot tell these from an item that is really empty. Items are not trimmed.
TEST(CbasGeneralText, GetSplitItemAndSplitAtFirst) {
  EXPECT_EQ(GetSplitItem(u"a,b,c"_qs, 3, u","_qs), u"c"_qs);
  EXPECT_EQ(GetSplitItem(u"a,b,c"_qs, 4, u","_qs), QString());
  EXPECT_EQ(GetSplitItem(u"a,b,c"_qs, 0, u","_qs), QString());
  EXPECT_EQ(GetSplitItem(u"a, b ,c"_qs, 2, u","_qs), u" b "_qs);
  EXPECT_EQ(GetSplitItem(u"a,,c"_qs, 2, u","_qs), QString());
  EXPECT_EQ(GetSplitItem(u"a,b"_qs, 1, QString()), QString());
  EXPECT_EQ(GetSplitItem(u"a/ov2od/b"_qs, 2, u"/ov2od/"_qs), u"b"_qs);

  // Splitting at the first "=" trims both parts and leaves later "=" signs in the rest. If there
  // is no "=", the whole text becomes the head, trimmed only when trimBoth is set.
  const struct {
    QString text;
    bool trimBoth;
    QString head, rest;
  } cases[] = {
      {u" key = a=b "_qs, false, u"key"_qs, u"a=b"_qs},
      {u" key "_qs, false, u" key "_qs, QString()},
      {u" key "_qs, true, u"key"_qs, QString()},
      {u"=x"_qs, false, QString(), u"x"_qs},
  };
  for (const auto& c : cases) {
    // Filled beforehand, so an output the call fails to write shows up as "old" rather than
    // passing as empty.
    QString head = u"old"_qs, rest = u"old"_qs;
    SplitAtFirst(c.text, u"="_qs, head, rest, c.trimBoth);
    EXPECT_EQ(head, c.head) << c.text.toStdString();
    EXPECT_EQ(rest, c.rest) << c.text.toStdString();
  }
}

TEST(CbasGeneralText, SplitQuotedKeepsDelimitersInsideQuotes) {
  // Quotes protect delimiters and are then dropped wherever they stand, so a doubled quote leaves
  // no quote behind. A quote left open runs to the end of the text. Trimming also reaches spaces
  // inside quotes. An empty text gives no field at all, but "," gives two empty ones.
  const struct {
    QString text;
    bool trim;
    std::vector<QString> fields;
  } cases[] = {
      {u"a,\"b,c\",,d"_qs, false, {u"a"_qs, u"b,c"_qs, QString(), u"d"_qs}},
      {u"a,b,"_qs, false, {u"a"_qs, u"b"_qs, QString()}},
      {QString(), false, {}},
      {u" a , b "_qs, false, {u" a "_qs, u" b "_qs}},
      {u" a , \" b \" "_qs, true, {u"a"_qs, u"b"_qs}},
      {u"say \"\"hi\"\""_qs, false, {u"say hi"_qs}},
      {u"\"open,quote"_qs, false, {u"open,quote"_qs}},
      {u","_qs, false, {QString(), QString()}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Texts(SplitQuoted(c.text, u',', c.trim)), c.fields) << c.text.toStdString();
}

TEST(CbasGeneralText, OrdinalsUseTheSpokenSuffix) {
  // The last two digits decide before the last one: 111 ends in 11 and takes "th", while 121 takes
  // "st". Negative numbers use the digits of their magnitude. The smallest int is written as a
  // subtraction because 2147483648 does not fit an int, which also rules out simply negating the
  // number to find its suffix.
  const struct {
    int number;
    const char* expected;
  } cases[] = {{1, "1st"},
               {2, "2nd"},
               {3, "3rd"},
               {4, "4th"},
               {0, "0th"},
               {11, "11th"},
               {12, "12th"},
               {13, "13th"},
               {21, "21st"},
               {22, "22nd"},
               {103, "103rd"},
               {111, "111th"},
               {112, "112th"},
               {113, "113th"},
               {211, "211th"},
               {1012, "1012th"},
               {121, "121st"},
               {-1, "-1st"},
               {-12, "-12th"},
               {2147483647, "2147483647th"},
               {-2147483647 - 1, "-2147483648th"}};
  for (const auto& c : cases)
    EXPECT_EQ(ToOrdinalText(c.number, QString()), QString::fromLatin1(c.expected));
  // The second argument goes between number and suffix.
  EXPECT_EQ(ToOrdinalText(2, u" "_qs), u"2 nd"_qs);
}

// The results match putting the pairs in the order blue, green, red and reading hex digits up to
// the first bad one. "1200FG" is then read as "FG0012" and gives 0xF, and "FF00G0" as "G000FF" and
// gives 0, even though its red pair is valid. Any length other than six gives 0.
TEST(CbasGeneralText, HexColorToLongPutsRedInTheLowestByte) {
  const struct {
    QString text;
    qint32 expected;
  } cases[] = {
      {u"FF0000"_qs, 255},      {u"0000FF"_qs, 0xFF0000}, {u"00ff00"_qs, 0xFF00},
      {u"123456"_qs, 0x563412}, {u"FFF"_qs, 0},           {u"FF00000"_qs, 0},
      {u"FF00G0"_qs, 0},        {u"FF0G00"_qs, 0x0},      {u"1200FG"_qs, 0xF},
      {u"12GG34"_qs, 0x34},     {u"ＦＦ0000"_qs, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(HexColorToLong(c.text), c.expected) << c.text.toStdString();
}

// A variant that already holds a number gives 0, so callers must not pass numbers through this.
// Texts may be full-width, and reading stops at the first character that is not part of the
// number, such as a unit.
TEST(CbasGeneralText, VariantToNumberReadsTextsOnly) {
  EXPECT_EQ(VariantToNumber(QVariant(5)), 0.0);
  EXPECT_EQ(VariantToNumber(QVariant(5.5)), 0.0);
  EXPECT_EQ(VariantToNumber(QVariant()), 0.0);
  EXPECT_EQ(VariantToNumber(QVariant(u"５"_qs)), 5.0);
  EXPECT_EQ(VariantToNumber(QVariant(u"１２．５ｋｍ"_qs)), 12.5);
  EXPECT_EQ(VariantToNumber(QVariant(u"abc"_qs)), 0.0);
}

// Null means a nullptr or a typed variant without a value. An invalid QVariant is passed through
// still invalid, and an empty QString or a zero counts as a real value.
TEST(CbasGeneralText, NullToDefaultReplacesNullButNotEmpty) {
  const QVariant fallback(7);
  EXPECT_EQ(NullToDefault(QVariant::fromValue(nullptr), fallback), fallback);
  EXPECT_EQ(NullToDefault(QVariant(QMetaType::fromType<QString>()), fallback), fallback);
  EXPECT_FALSE(NullToDefault(QVariant(), fallback).isValid());
  EXPECT_EQ(NullToDefault(QVariant(QString()), fallback), QVariant(QString()));
  EXPECT_EQ(NullToDefault(QVariant(0), fallback), QVariant(0));
}

TEST(CbasGeneralText, CollectionHelpers) {
  KeyedCollection<QVariant> collection;
  int object = 0;
  AddToCollection(collection, u"plain"_qs);
  AddToCollectionWithKey(collection, 1, u"One"_qs);
  AddToCollectionWithKey(collection, Common::ObjectRef::Of(&object), u"Obj"_qs);
  // Keys ignore case, so "ONE" collides with "One". The refused item must not be left in the
  // collection, which the count after it confirms.
  EXPECT_EQ(RuntimeErrorCode([&] { AddToCollectionWithKey(collection, 2, u"ONE"_qs); }),
            ErrorCode::DuplicateKey);
  EXPECT_EQ(collection.Count(), 3);

  EXPECT_TRUE(CollectionHasKey(u"one"_qs, collection));
  EXPECT_TRUE(CollectionHasKey(u"OBJ"_qs, collection));
  EXPECT_FALSE(CollectionHasKey(u"two"_qs, collection));
  // The first item was added without a key, and an empty key must not find it.
  EXPECT_FALSE(CollectionHasKey(QString(), collection));
  EXPECT_EQ(GetCollectionItem(u"ONE"_qs, collection, -1), QVariant(1));
  EXPECT_EQ(Common::ObjectRef::As<int>(GetCollectionItem(u"obj"_qs, collection)), &object);
  EXPECT_EQ(GetCollectionItem(u"none"_qs, collection, -1), QVariant(-1));
  EXPECT_TRUE(CollectionContains(u"plain"_qs, collection));
  EXPECT_TRUE(CollectionContains(Common::ObjectRef::Of(&object), collection));
  // Unlike keys, item values are compared with case.
  EXPECT_FALSE(CollectionContains(u"Plain"_qs, collection));

  SetCollectionItem(collection, 10, u"one"_qs);
  EXPECT_EQ(collection.Count(), 3);
  EXPECT_EQ(collection.Item(3), QVariant(10));  // replaced and moved to the end
  // Removing a key that is not there does nothing and raises no error.
  RemoveFromCollection(collection, u"missing"_qs);
  RemoveFromCollection(collection, u"OBJ"_qs);
  EXPECT_EQ(Texts(collection), (std::vector<QString>{u"plain"_qs, u"10"_qs}));
}
