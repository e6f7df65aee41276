/*
 * Checks how a line of a runner list becomes fields, column types and finally a person, and how
 * single values are cleaned on the way. ColumnTypes turns a header line into the column list that
 * ReadPerson needs to interpret a data line. The later tests call the value helpers directly with
 * edge cases such as full-width characters, odd numbers and empty text.
 */
#include <gtest/gtest.h>

#include "client/journal/LocalNameTables.h"
#include "client/journal/OrienteerFile.h"

namespace OrvikClient2 {
namespace {

using namespace OrienteerFile;

TEST(OrienteerFile, ALineWithATabSplitsAtTabsAnyOtherAtEveryComma) {
  // Quotes have no meaning here: the comma inside "Berg, Anna" splits the name and the quote marks
  // stay in the fields. Blanks around a field are removed.
  EXPECT_EQ(SplitFields(QStringLiteral("\"Berg, Anna\", North OK ,M")),
            (QStringList{"\"Berg", "Anna\"", "North OK", "M"}));
  // One tab is enough to make commas ordinary text, so the name stays whole.
  EXPECT_EQ(SplitFields(QStringLiteral("Berg, Anna\t North OK\tM")),
            (QStringList{"Berg, Anna", "North OK", "M"}));
  // A line whose fields are all blank yields no person at all, rather than one with empty values.
  EXPECT_FALSE(ReadPerson(QStringLiteral(",,,,"), {ftrnRunnerName1}).has_value());
  EXPECT_FALSE(ReadPerson(QStringLiteral(" \t \t"), {ftrnRunnerName1}).has_value());
}

TEST(OrienteerFile, ColumnsAreKnownByTheirHeadersAndTheRightmostOfATypeWins) {
  // Name occurs twice, at both ends of the known columns, to set up the conflict checked below. An
  // unknown header still takes a place as ftrnOther, so the later positions don't shift.
  const QList<OrvikRunnerListDataFieldType> columns =
      ColumnTypes(QStringLiteral("Name,Club,Club 2,Name2,Gender,E-Card,Mobile,JOA,Name,Colour"));
  EXPECT_EQ(columns, (QList<OrvikRunnerListDataFieldType>{
                         ftrnRunnerName1, ftrnClubName1, ftrnClubName2, ftrnRunnerName2, ftrnSex,
                         ftrnCardNumber, ftrnPhoneNumber, ftrnCompetitorId, ftrnRunnerName1,
                         ftrnOther}));
  // The second Name field is empty and still replaces Ann Berg, because the rightmost column
  // decides even without a value. Both club columns hold the same text, yet the first loses its
  // closing number.
  const auto person = ReadPerson(
      QStringLiteral("Ann Berg,North OK 3,North OK 3,Berg Ann,F,12 345,070-1,12-34,,9"), columns);
  ASSERT_TRUE(person.has_value());
  EXPECT_EQ(person->RunnerName1, QString()) << "the right name column is empty";
  EXPECT_EQ(person->Runner1Key, QString());
  EXPECT_EQ(person->ClubName1, QStringLiteral("North OK"));
  EXPECT_EQ(person->ClubName2, QStringLiteral("North OK 3"));
  EXPECT_EQ(person->Club1Key, QStringLiteral("NORTHOK"));
  EXPECT_EQ(person->Runner2Key, QStringLiteral("BERGANN"));
  EXPECT_EQ(person->Sex, 2);
  EXPECT_EQ(person->CardNumber, 12345);
  EXPECT_EQ(person->PhoneNumber, QStringLiteral("070-1"));
  EXPECT_EQ(person->CompetitorId, QStringLiteral("12-34"));
  // The repeated text has 151 fields, counting the empty one after the last comma, and the list is
  // cut at the limit.
  EXPECT_EQ(ColumnTypes(QStringLiteral("Name,").repeated(150)).size(), kMaxColumns);
}

TEST(OrienteerFile, SexCardAndClubValuesAreReadAsTheDesignReadsThem) {
  // Capital letters and the two Chinese characters are recognised; small letters give 0, the same
  // as an empty text.
  const struct {
    const char16_t* text;
    int sex;
  } sexes[] = {{u"M", 1}, {u"H", 1}, {u"\u7537", 1}, {u"W", 2}, {u"F", 2},
               {u"D", 2}, {u"\u5973", 2}, {u"m", 0}, {u"f", 0}, {u"", 0}};
  for (const auto& c : sexes) EXPECT_EQ(SexCode(QString::fromUtf16(c.text)), c.sex);

  // Halves round to the even neighbour, so 1.5 and 2.5 both give 2. Reading stops at the first
  // unusable character, as 12a gives 12, and values too large for 32 bits give 0.
  const struct {
    const char* text;
    qint32 card;
  } cards[] = {{"12345", 12345}, {"12 345", 12345}, {"1.5", 2},        {"2.5", 2},
               {"abc", 0},       {"", 0},           {"&H1F", 31},      {"&o17", 15},
               {"-5", -5},       {"12a", 12},       {"99999999999", 0}, {"&HFFFFFFFFF", 0}};
  for (const auto& c : cards) EXPECT_EQ(CardNumber(QString::fromLatin1(c.text)), c.card) << c.text;

  // One closing digit is removed, not the whole number: North OK 12 keeps its 1. A full-width
  // digit counts as well.
  const struct {
    const char16_t* text;
    const char16_t* club;
  } clubs[] = {{u"North OK 3", u"North OK"},
               {u"North OK \uFF13", u"North OK"},
               {u"North OK 12", u"North OK 1"},
               {u"3", u""},
               {u"North OK", u"North OK"},
               {u"", u""}};
  for (const auto& c : clubs)
    EXPECT_EQ(ClubName1(QString::fromUtf16(c.text)), QString::fromUtf16(c.club));
}

TEST(OrienteerFile, SearchKeysAndCompetitorIdsIgnoreWidthCaseAndSpacing) {
  EXPECT_EQ(NameSearchKey(QString::fromUtf16(u"\uFF59\uFF41\uFF4D\uFF41\u3000\uFF44\uFF41")),
            QStringLiteral("YAMADA"));
  EXPECT_EQ(NameSearchKey(QStringLiteral("Yama Da")), QStringLiteral("YAMADA"));
  // The accented letter keeps its case while the plain ones are raised.
  EXPECT_EQ(NameSearchKey(QString::fromUtf16(u"\u00e9lan")), QString::fromUtf16(u"\u00e9LAN"));
  EXPECT_EQ(NameSearchKey(QStringLiteral("   ")), QString());
  // Besides blanks, the hyphen is dropped here.
  EXPECT_EQ(NormalisedCompetitorId(QString::fromUtf16(u"ab-12 \uFF13")), QStringLiteral("AB123"));
}

}  // namespace
}  // namespace OrvikClient2
