/*
 * Checks the guess at a text's character set and the reading of table files into lines. The first
 * tests feed raw bytes to the separate scorers and then to the detector that compares their
 * results. The fixture tests write bytes to a temporary file and read them back through
 * ReadTextFileLines, covering byte-order marks, line ends, damaged UTF-8, quotes and a missing
 * file. Source bytes are mostly spelled as escapes, so the expectations do not hang on an editor's
 * encoding.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <string_view>

#include "client/base/basDetectCharset.h"
#include "common/CbasGeneralFiles.h"
#include "platform/CodePage.h"

namespace {

using namespace OrvikClient2::basDetectCharset;

// Takes the text up to its first NUL. Cases with zero bytes inside must build a QByteArray with an
// explicit length instead, or they would be cut short.
QByteArray Bytes(const char* text) {
  return QByteArray(text);
}

// The scorer is a plain function pointer, so one table can drive the different scorers through the
// same loop.
struct ScoreCase {
  const char* what;
  QByteArray bytes;
  int (*scorer)(const QByteArray&);
  int expected;
};

TEST(basDetectCharsetTest, ScorersFollowTheirByteRules) {
  const QByteArray thousandA(1000, 'A');
  // The expected numbers fit a percentage of two points per byte. "Hello" earns one point for each
  // of 5 bytes, 5 of 10, so 50; a complete double byte earns 4 of 4, so 100; ESC X Y earns 2 of 6,
  // so 33. A and three 0x80 bytes give 1 of 8, 12.5, which goes to the even 12, while 3 of 8,
  // 37.5, goes to 38. 9999 lies outside that scale and marks a certain find, so it beats any
  // percentage.
  const std::vector<ScoreCase> cases{
      {"plain ASCII in the JIS scorer", Bytes("Hello"), ScoreJis, 50},
      {"ESC ( B is certain JIS", Bytes("ab\x1b(Bcd"), ScoreJis, 9999},
      {"ESC $ B is certain JIS", Bytes("\x1b$B"), ScoreJis, 9999},
      {"ESC with other bytes scores nothing", Bytes("\x1bXY"), ScoreJis, 33},
      {"a designation past the first 1000 bytes is not seen", thousandA + "\x1b(B", ScoreJis, 50},
      {"look-ahead may pass the examined range", QByteArray(997, 'A') + "\x1b(B", ScoreJis, 9999},
      {"halves round to even (12.5)", Bytes("A\x80\x80\x80"), ScoreJis, 12},
      {"halves round to even (37.5)", Bytes("AAA\x80"), ScoreJis, 38},
      {"FF FE is certain UTF-16", Bytes("ab\xff\xfe"), ScoreUnicode, 9999},
      {"UTF-16 text with allowed high bytes", QByteArray("a\0b\0", 4), ScoreUnicode, 100},
      {"one forbidden high byte gives 0", QByteArray("a\0AB", 4), ScoreUnicode, 0},
      {"an odd last byte ends the scan", QByteArray("a\0b", 3), ScoreUnicode, 67},
      {"UTF-8 byte-order mark is certain", Bytes("x\xef\xbb\xbfy"), ScoreUtf8, 9999},
      {"three-byte UTF-8 character", Bytes("\xe6\x98\xa5"), ScoreUtf8, 100},
      {"broken UTF-8 lead scores nothing",
       Bytes("\xe6"
             "AB"),
       ScoreUtf8, 33},
      {"plus and minus score 4", Bytes("+-"), ScoreUtf7, 100},
      {"run whose last character has its low bits clear", Bytes("+AAA-"), ScoreUtf7, 100},
      {"run whose last character has low bits set", Bytes("+AAB-"), ScoreUtf7, 0},
      {"run left open gives nothing", Bytes("ab+AAA"), ScoreUtf7, 17},
      {"Shift_JIS double byte", Bytes("\x82\xa0"), ScoreShiftJis, 100},
      {"half-width katakana score 1", Bytes("\xb1\xb2"), ScoreShiftJis, 50},
      {"Shift_JIS lead without trail", Bytes("\x82\x20"), ScoreShiftJis, 25},
      {"EUC-JP double byte", Bytes("\xa4\xa2"), ScoreEuc, 100},
      {"EUC-JP half-width katakana", Bytes("\x8e\xb1"), ScoreEuc, 100},
      {"EUC-JP three-byte character", Bytes("\x8f\xa1\xa1"), ScoreEuc, 100},
  };
  for (const ScoreCase& c : cases) EXPECT_EQ(c.scorer(c.bytes), c.expected) << c.what;
}

TEST(basDetectCharsetTest, DetectionPicksTheBestAndBreaksTiesTowardsShiftJis) {
  EXPECT_EQ(DetectCharset(Bytes("ABCD")), "SJIS");  // 7-bit: every scorer but UTF-16 ties
  // Read as UTF-16, the second byte of a pair is the high byte. No pair here has a forbidden one,
  // so 10 of the 11 bytes count and the score is about 91, against 50 for plain ASCII. In "ABCD"
  // the B is forbidden as a high byte and brings UTF-16 to 0, which is why other samples in this
  // test begin with ABCD.
  EXPECT_EQ(DetectCharset(Bytes("Hello world")), "UNICODE");
  EXPECT_EQ(DetectCharset(Bytes("x\x1b(By")), "JIS");
  // The literal is split because a hex escape takes in all hex digits that follow: without the
  // break, A to D would become part of \xbf.
  EXPECT_EQ(DetectCharset(Bytes("\xef\xbb\xbf"
                                "ABCD")),
            "UTF8");
  EXPECT_EQ(DetectCharset(QString::fromUtf8("ABCD 春の大会").toUtf8()), "UTF8");
  EXPECT_EQ(DetectCharset(Platform::CodePage::Encode(QString::fromUtf8("ABCD 春の大会"), "CP932")),
            "SJIS");
  // The three EUC pairs earn 12 points and ABCD 4, so 16 of 20 or 80. As Shift_JIS the same six
  // bytes are half-width katakana at one point each, 10 of 20 or 50.
  EXPECT_EQ(DetectCharset(Bytes("ABCD\xa4\xa2\xa4\xa4\xa4\xa6")), "EUC");
}

class ReadTextFileLinesTest : public ::testing::Test {
 protected:
  // The counter gives each call a new file name, so files of one test do not overwrite each other.
  // Leaving the function destroys the QFile, which flushes and closes it before the caller reads
  // the path.
  QString Write(const QByteArray& bytes) {
    const QString path = dir_.filePath(QStringLiteral("f%1.dat").arg(++count_));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }
  QTemporaryDir dir_;
  int count_ = 0;
};

TEST_F(ReadTextFileLinesTest, ReadsEveryEncodingAndLineEnd) {
  struct Case {
    const char* what;
    QByteArray bytes;
    QStringList expected;
  };
  // 20 bytes are the ten UTF-16 units without the closing NUL. The cast keeps the machine's byte
  // order, so the FF FE mark fits on a little-endian machine.
  const QByteArray utf16 = QByteArray("\xff\xfe", 2) +
                           QByteArray(reinterpret_cast<const char*>(u"A,\"b\"\r\nC\r\n"), 20);
  // A line end at the end of the file adds a last empty line, while an empty file gives an empty
  // list. The lone E9 after "Caf" is no valid UTF-8, so that case falls back to the code page. In
  // the UTF-16BE case the character U+540D has the low byte 0D, which must not be taken for a CR.
  const std::vector<Case> cases{
      {"empty file", QByteArray(), {}},
      {"UTF-16 with mark, CR LF", utf16, {"A,\"b\"", "C", ""}},
      {"CR CR LF is one line end", Bytes("a\r\r\nb"), {"a", "b"}},
      {"LF alone ends a line", Bytes("a\nb\n"), {"a", "b", ""}},
      {"CR alone ends a line", Bytes("a\rb"), {"a", "b"}},
      {"UTF-8 mark is dropped",
       Bytes("\xef\xbb\xbf\xc3\x85re\r\n"),
       {QString::fromUtf8("Åre"), ""}},
      {"ANSI text in the system code page",
       Bytes("ABCD Caf\xe9"),
       {QString::fromUtf8("ABCD Café")}},
      // Text that is UTF-8 throughout is UTF-8, also where the guess would
      // rather take kana for Shift_JIS.
      {"UTF-8 without mark, kana", QString::fromUtf8("やまだ たろう,あいう\r\n").toUtf8(),
       {QString::fromUtf8("やまだ たろう,あいう"), ""}},
      {"UTF-8 without mark, Czech", QString::fromUtf8("Řehoř Šťastný").toUtf8(),
       {QString::fromUtf8("Řehoř Šťastný")}},
      {"UTF-16BE with mark", QByteArray("\xfe\xff\0N\0r\x54\x0d", 8), {QString::fromUtf8("Nr名")}},
  };
  for (const Case& c : cases) {
    const auto lines = ReadTextFileLines(Write(c.bytes), false);
    ASSERT_TRUE(lines.has_value()) << c.what;
    EXPECT_EQ(*lines, c.expected) << c.what;
  }
}

// UTF-16 files are cut into lines straight from their bytes; the lines must
// be those of the whole file decoded by the one decoder and then cut,
// whatever the bytes hold.
TEST_F(ReadTextFileLinesTest, Utf16LinesMatchTheDecodedText) {
  auto utf16 = [](std::u16string_view units) {
    return QByteArray(reinterpret_cast<const char*>(units.data()),
                      static_cast<qsizetype>(units.size() * 2));
  };
  const QByteArray mark("\xff\xfe", 2);
  // U+0A0D and U+0D0A hold the bytes 0D and 0A inside single units, so a search for line ends by
  // bytes, not by units, would cut there. The surrogate literal is split because the a behind
  // \xD800 would be read as one more hex digit.
  const struct {
    const char* what;
    QByteArray body;
  } cases[] = {
      {"mark only", QByteArray()},
      {"runs of CRs and LFs", utf16(u"a\r\r\r\r\nb\n\rc\r\r\n\nd\r")},
      {"line ends at both ends", utf16(u"\r\na\r\n")},
      {"units whose bytes look like line ends", utf16(u"\u0A0D\u0D0A,x\r\n\u0A00")},
      {"second mark at the start", mark + utf16(u"a\r\nb")},
      {"mark inside a line", utf16(u"a\uFEFFb\r\n")},
      {"lone surrogate", utf16(u"\xD800" u"a\r\n")},
      {"odd byte at the end", utf16(u"a\r\nb") + QByteArray("c", 1)},
      {"one odd byte", QByteArray("c", 1)},
  };
  for (const auto& c : cases) {
    const QString decoded = Common::CbasGeneral::DecodeTextFile(mark + c.body, "CP1252");
    const auto lines = ReadTextFileLines(Write(mark + c.body), false);
    ASSERT_TRUE(lines.has_value()) << c.what;
    EXPECT_EQ(*lines, Common::CbasGeneral::SplitTextLines(decoded)) << c.what;
  }
}

// The table files are read by the one decoder of outside text files: a
// damaged byte is one U+FFFD, the rest of the file stays UTF-8, and the
// reader learns which lines held damage, marked or not.
TEST_F(ReadTextFileLinesTest, DamagedUtf8StaysUtf8AndItsLinesAreTold) {
  const struct {
    const char* what;
    QByteArray bytes;
    QStringList expected;
    QList<int> damagedLines;
  } cases[] = {
      {"a cut emoji", "Nr;Status\r\nM\xC3\xBCller;OK \xF0\x9F\x98\r\n",
       {"Nr;Status", QString::fromUtf8("M\xC3\xBCller;OK \xEF\xBF\xBD"), ""}, {2}},
      {"marked, a cut kanji", "\xEF\xBB\xBFNr\r\n\xE9\xAB;OK\r\n",
       {"Nr", QString::fromUtf8("\xEF\xBF\xBD;OK"), ""}, {2}},
      {"whole", "\xEF\xBB\xBFNr\r\n\xC3\x85re\r\n", {"Nr", QString::fromUtf8("\xC3\x85re"), ""}, {}},
  };
  for (const auto& c : cases) {
    // Starts with a bogus entry, so the undamaged case also proves that the reader empties the
    // list. Line numbers count from 1: damage in the second line is told as 2.
    QList<int> damagedLines{-1};
    const auto lines = ReadTextFileLines(Write(c.bytes), false, &damagedLines);
    ASSERT_TRUE(lines.has_value()) << c.what;
    EXPECT_EQ(*lines, c.expected) << c.what;
    EXPECT_EQ(damagedLines, c.damagedLines) << c.what;
  }
}

// With the flag set, a quote goes even from the middle of a field; without it, the line comes back
// unchanged.
TEST_F(ReadTextFileLinesTest, QuotesGoOnlyWhenAsked) {
  const QString path = Write(Bytes("M21,O\"Hara\r\n"));
  EXPECT_EQ(ReadTextFileLines(path, false)->first(), "M21,O\"Hara");
  EXPECT_EQ(ReadTextFileLines(path, true)->first(), "M21,OHara");
}

// A missing file gives no value at all, which callers can tell from the empty list of an empty
// file.
TEST_F(ReadTextFileLinesTest, MissingFileGivesNoValue) {
  EXPECT_FALSE(ReadTextFileLines(dir_.filePath(QStringLiteral("none.dat")), false).has_value());
}

}  // namespace
