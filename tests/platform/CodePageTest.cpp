#include <gtest/gtest.h>

#include "platform/CodePage.h"
#include "support/RuntimeErrorCode.h"

using namespace Platform::CodePage;

TEST(CodePage, EncodesAndDecodesEachPage) {
  const struct {
    QByteArray page;
    QString text;
    QByteArray bytes;
  } cases[] = {
      {"CP1252", u"aé€"_qs, "a\xE9\x80"},
      {"CP932", u"aあ～"_qs, "a\x82\xA0\x81\x60"},  // CP932's wave dash, not plain Shift_JIS's
      {"CP932", u"ｱ"_qs, "\xB1"},
      {"CP1251", u"Жж"_qs, "\xC6\xE6"},
      {"CP1250", u"ř"_qs, "\xF8"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Encode(c.text, c.page), c.bytes) << c.page.constData();
    EXPECT_EQ(Decode(c.bytes, c.page), c.text) << c.page.constData();
  }
}

TEST(CodePage, UnmappableCharactersBecomeQuestionMarks) {
  EXPECT_EQ(Encode(u"aあb"_qs, "CP1252"), QByteArray("a?b"));
  EXPECT_EQ(Encode(u"x\U0001F600y"_qs, "CP1252"), QByteArray("x?y"));  // one mark per character
  EXPECT_EQ(Encode(u"a"_qs + QChar(0xD800) + u"b"_qs, "CP1252"), QByteArray("a?b"));
  EXPECT_EQ(Encode(u"a"_qs + QChar(0xD800), "CP1252"), QByteArray("a?"));
  EXPECT_EQ(Decode("a\x82", "CP932"), u"a\uFFFD"_qs);
  EXPECT_EQ(Encode(QString(), "CP932"), QByteArray());
}

TEST(CodePage, SystemCodePageIsASettingThatRefusesUnknownPages) {
  EXPECT_EQ(SystemCodePage(), QByteArray("CP1252"));
  EXPECT_FALSE(SetSystemCodePage("NO-SUCH-PAGE"));
  EXPECT_EQ(SystemCodePage(), QByteArray("CP1252"));
  EXPECT_TRUE(SetSystemCodePage("CP932"));
  EXPECT_EQ(CodePageForLcid(0), QByteArray("CP932"));
  EXPECT_TRUE(SetSystemCodePage("CP1252"));
  EXPECT_EQ(TestSupport::RuntimeErrorCode([] { Encode(u"a"_qs, "NO-SUCH-PAGE"); }),
            Platform::ErrorCode::InvalidArgument);
}

TEST(CodePage, LocaleIdsMapToTheirAnsiPages) {
  const struct {
    int lcid;
    const char* page;
  } cases[] = {{1041, "CP932"},  {2052, "CP936"},  {1042, "CP949"},  {1028, "CP950"},
               {1049, "CP1251"}, {1032, "CP1253"}, {1055, "CP1254"}, {1037, "CP1255"},
               {1025, "CP1256"}, {1054, "CP874"},  {1066, "CP1258"}, {1045, "CP1250"},
               {1029, "CP1250"}, {1038, "CP1250"}, {1033, "CP1252"}, {1053, "CP1252"},
               {0, "CP1252"}};
  for (const auto& c : cases) EXPECT_EQ(CodePageForLcid(c.lcid), QByteArray(c.page)) << c.lcid;
}

// Pages that write ASCII as bytes of their own (UTF-16) are converted whole.
TEST(CodePage, AsciiOfAWidePageIsConvertedToo) {
  EXPECT_EQ(Platform::CodePage::Encode(QStringLiteral("ab\u00E9"), "UTF-16LE"), QByteArray("a\0b\0\xE9\0", 6));
  EXPECT_EQ(Platform::CodePage::Encode(QStringLiteral("ab\u00E9c"), "CP1252"), QByteArray("ab\xE9" "c"));
}

// A file without a byte-order mark is UTF-8 when its bytes are UTF-8 and hold
// more than ASCII; text in an ANSI or a double-byte page is not.
TEST(CodePage, BytesThatAreUtf8BeyondAsciiAreRecognised) {
  const struct {
    const char* what;
    QByteArray bytes;
    std::optional<QString> text;
  } cases[] = {
      {"French", u"CALANDRY Cécile"_qs.toUtf8(), u"CALANDRY Cécile"_qs},
      {"Czech", u"Řehoř Šťastný"_qs.toUtf8(), u"Řehoř Šťastný"_qs},
      {"Japanese", u"山田 太郎"_qs.toUtf8(), u"山田 太郎"_qs},
      {"ASCII alone", "Watanabe Takuya", std::nullopt},
      {"CP1252", Encode(u"CALANDRY Cécile – KŒNIG"_qs, "CP1252"), std::nullopt},
      {"CP1250", Encode(u"Řehoř Šťastný"_qs, "CP1250"), std::nullopt},
      {"CP932", Encode(u"山田 太郎"_qs, "CP932"), std::nullopt},
      {"a sequence cut short", "Caf\xC3", std::nullopt},
      {"an overlong form", "a\xC0\xAF", std::nullopt},
      {"a surrogate", "a\xED\xA0\x80", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeUtf8BeyondAscii(c.bytes), c.text) << c.what;
}

// UTF-8 but for a few damaged bytes is UTF-8: each damaged place is one
// U+FFFD whose position the caller learns, as long as the damaged places
// are at most one and a quarter times the whole multi-byte characters (a four-byte one
// counting five) and the damaged runs of bytes beyond ASCII at most three
// times the whole ones.
TEST(CodePage, Utf8ButForAFewDamagedBytesIsUtf8) {
  const QByteArray oneWhole = u"Zoë "_qs.toUtf8();
  const QByteArray oneEmoji = u"Zoe \U0001F600 "_qs.toUtf8();
  const struct {
    const char* what;
    QByteArray bytes;
    std::optional<QString> text;
    QList<qsizetype> damagedAt;
  } cases[] = {
      {"a Latin-1 byte", oneWhole + "C\xE9" "cile", u"Zoë C\uFFFDcile"_qs, {5}},
      {"five damaged to four whole", u"Zoë Zoë Zoë Zoë "_qs.toUtf8() + "\xE9 \xE9 \xE9 \xE9 \xE9",
       u"Zoë Zoë Zoë Zoë \uFFFD \uFFFD \uFFFD \uFFFD \uFFFD"_qs, {16, 18, 20, 22, 24}},
      {"two damaged to one whole", oneWhole + "C\xE9" "cile \xE9", std::nullopt, {}},
      {"four damaged runs to one whole", u"Zoëëëë "_qs.toUtf8() + "\xE9 \xE9 \xE9 \xE9", std::nullopt, {}},
      {"an emoji's lead lost beside a whole one", oneEmoji + "\x9F\x98\x80", u"Zoe \U0001F600 \uFFFD\uFFFD\uFFFD"_qs,
       {7, 8, 9}},
      {"two emoji leads lost beside a whole one", oneEmoji + "\x9F\x98\x80\x9F\x98\x80",
       u"Zoe \U0001F600 \uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"_qs, {7, 8, 9, 10, 11, 12}},
      {"eleven damaged to one whole emoji", oneEmoji + "\x9F\x98\x80\x9F\x98\x80\x9F\x98\x80\xE9\xE9", std::nullopt, {}},
      {"a character cut short at the end", oneWhole + "\xE6\x97", u"Zoë \uFFFD"_qs, {4}},
      {"a character cut short inside", oneWhole + "\xF0\x9F\x98" "a", u"Zoë \uFFFDa"_qs, {4}},
      {"a replacement character the file holds", oneWhole + "\xEF\xBF\xBD", u"Zoë \uFFFD"_qs, {}},
  };
  for (const auto& c : cases) {
    QList<qsizetype> damagedAt{-1};
    EXPECT_EQ(DecodeUtf8BeyondAscii(c.bytes, &damagedAt), c.text) << c.what;
    EXPECT_EQ(damagedAt, c.damagedAt) << c.what;
    EXPECT_EQ(DecodeUtf8BeyondAscii(c.bytes), c.text) << c.what;
  }
}

// The walk replaces as Unicode's practice does (and Python's
// bytes.decode("utf-8", "replace")): one U+FFFD per maximal part of a
// sequence that could still have become a character, one per byte that
// could not; every character read whole stands, U+FEFF included.
TEST(CodePage, WalkReplacesEachMaximalDamagedPartOnce) {
  const struct {
    const char* what;
    QByteArray bytes;
    QString text;
    QList<qsizetype> damagedAt;
  } cases[] = {
      {"a kanji cut to two bytes", "\xE9\xAB", u"\uFFFD"_qs, {0}},
      {"an emoji cut to three bytes", "\xF0\x9F\x98", u"\uFFFD"_qs, {0}},
      {"an overlong form", "a\xF0\x80\x80" "b", u"a\uFFFD\uFFFD\uFFFDb"_qs, {1, 2, 3}},
      {"a surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"_qs, {0, 1, 2}},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"_qs, {0, 1, 2, 3}},
      {"starts cut one after another", "\xE1\x80\xE2\xF0\x91\x92\xF1\xBF" "A", u"\uFFFD\uFFFD\uFFFD\uFFFDA"_qs,
       {0, 1, 2, 3}},
      {"marks inside", "\xEF\xBB\xBFx\xEF\xBB\xBF\xC3", u"\uFEFFx\uFEFF\uFFFD"_qs, {3}},
      {"beyond 16 bits", "\xF0\x9F\x98\x80\xC3", u"\U0001F600\uFFFD"_qs, {2}},
  };
  for (const auto& c : cases) {
    const Platform::CodePage::Utf8Reading reading = Platform::CodePage::ReadUtf8(c.bytes);
    EXPECT_EQ(reading.text, c.text) << c.what;
    EXPECT_EQ(reading.damagedAt, c.damagedAt) << c.what;
  }
}

TEST(CodePage, CharacterBytesAndTextsThePageHolds) {
  const struct {
    QChar c;
    QByteArray page;
    int bytes;
  } cases[] = {
      {u'Š', "CP1252", 1}, {u'Œ', "CP1252", 1}, {u'–', "CP1252", 1}, {u'ř', "CP1252", 0}, {u'ř', "CP1250", 1},
      {u'Œ', "CP1250", 0}, {u'あ', "CP1252", 0}, {u'あ', "CP932", 2},  {u'ｱ', "CP932", 1},  {QChar(0xD800), "CP932", 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CharacterBytes(c.c, c.page), c.bytes) << c.page.constData() << " " << int(c.c.unicode());
  EXPECT_EQ(EncodeHeld(u"KŒNIG Zoë"_qs, "CP1252"), QByteArray("K\x8CNIG Zo\xEB"));
  EXPECT_EQ(EncodeHeld(u"山田"_qs, "CP1252"), std::nullopt);
  EXPECT_EQ(EncodeWhole(u"山田"_qs, "CP1252"), QByteArray("\xEF\xBB\xBF") + u"山田"_qs.toUtf8());
  EXPECT_TRUE(Holds(u"山田"_qs, "CP932"));
  EXPECT_FALSE(Holds(u"ř"_qs, "CP1252"));
}

// Every byte reads on its own as the page's table gives it: the converters
// of CP1258 and CP1255, which hold a letter back to compose it with a mark
// that may follow, give it out at the end and before an undefined byte, and
// a mark stands as it is written; a lead byte whose trail is no character of
// the page is one damaged place and the trail reads on its own.
TEST(CodePage, EveryByteReadsAsThePageTableGivesIt) {
  const struct {
    const char* page;
    QByteArray bytes;
    QString text;
  } cases[] = {
      {"CP1258", "Tran Nam", u"Tran Nam"_qs},
      {"CP1258", "Hu\xEA\xEC Xanh", u"Hu\u00EA\u0301 Xanh"_qs},
      {"CP1258", "Tran\x81Nam", u"Tran\uFFFDNam"_qs},
      {"CP1258", "Tr\xD2\xEEn", u"Tr\u0309\u00EEn"_qs},
      {"CP1255", "\xF9\xEC\xE5\xED", u"\u05E9\u05DC\u05D5\u05DD"_qs},
      {"CP1255", "\xF9\xD1", u"\u05E9\u05C1"_qs},
      {"CP949", "\xA2\xE8", u"\uFFFD\uFFFD"_qs},
      {"CP949", "\xA2\xE7", u"\u00AE"_qs},
      {"CP932", "\x80\xA0\xFD\xFE\xFF", u"\u0080\uF8F0\uF8F1\uF8F2\uF8F3"_qs},
      {"CP932", "\x82\x20", u"\uFFFD "_qs},
      {"CP936", "a\x80", u"a\uFFFD"_qs},
      {"CP950", "\x80\xC6\xA1\xC7\xF3\xC7\xFD", u"\uFFFD\u30FE\u2474\uFFFD\uFFFD"_qs},
  };
  for (const auto& c : cases) EXPECT_EQ(Decode(c.bytes, c.page), c.text) << c.page << " " << c.bytes.toHex().constData();
}
