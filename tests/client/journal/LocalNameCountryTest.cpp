/*
 * Looks up country ids and names in a name database searched with a given country table, either
 * the shipped one or one made up in the test. The fixture points the program folder at a temporary
 * directory; a test then writes CountryId.txt there and searches, in that order, and asks the
 * returned database. A table line holds a name, an id and a mark, parted by tabs; the name on the
 * marked line is the one shown for the id.
 */
#include <gtest/gtest.h>

#include <QSet>
#include <QTemporaryDir>
#include <iterator>

#include "NameDatabaseTestSupport.h"
#include "client/entities/clsRelayTeamData.h"
#include "client/entities/clsRunnerData.h"
#include "common/CbasGeneralFiles.h"
#include "common/basCommonFunctionSettings.h"

namespace OrvikClient2 {
namespace {

using NameDatabaseTest::NameDatabaseFixture;
using NameDatabaseTest::Utf16Bytes;
using NameDatabaseTest::WriteBytes;

// The test run has to set ORVIK_SOURCE_DIR; without it the path does not lead into the source
// tree.
QString ShippedTable() {
  return qEnvironmentVariable("ORVIK_SOURCE_DIR") + QStringLiteral("/resources/CountryId.txt");
}

// A database searched with a country table in the program folder.
class LocalNameCountryTest : public NameDatabaseFixture {
 protected:
  LocalNameCountryTest() {
    WriteBytes(installation.filePath(QStringLiteral("Orvik2.ini")), "LANGUAGE=en\r\n");
    Common::basCommonFunction::SetProgramFolder(installation.path());
  }
  // The folder setting outlives the fixture, so it is changed before the temporary directory goes
  // away; a later test would otherwise look in a deleted folder.
  ~LocalNameCountryTest() override { Common::basCommonFunction::SetProgramFolder(QString()); }

  std::unique_ptr<clsLocalNameData> SearchWithTable(const QByteArray& table) {
    WriteBytes(installation.filePath(QStringLiteral("CountryId.txt")), table);
    return Search();
  }
  std::unique_ptr<clsLocalNameData> SearchWithShippedTable() {
    QFile shipped(ShippedTable());
    EXPECT_TRUE(shipped.open(QIODevice::ReadOnly)) << ShippedTable().toStdString();
    return SearchWithTable(shipped.readAll());
  }

  // What the database gives for each value: its id, and the name shown for that id.
  struct CountryCase {
    QString value, id, name;
  };
  static void ExpectCountries(const clsLocalNameData& db, const QList<CountryCase>& cases) {
    for (const CountryCase& c : cases) {
      EXPECT_EQ(db.GetCountryId(c.value), c.id) << c.value.left(20).toStdString();
      // Asks with the expected id, not the one just returned, so a wrong id and a wrong name show
      // as separate failures. left(20) shortens a label that can be a million characters long.
      EXPECT_EQ(db.GetCountryName(c.id), c.name) << c.value.left(20).toStdString();
    }
  }

  QTemporaryDir installation;
};

TEST_F(LocalNameCountryTest, TheShippedTableFindsCountriesByNameAndById) {
  const auto db = SearchWithShippedTable();
  // Lower case, full-width letters and a doubled space must not keep a name from being found, and
  // an unknown or empty value gives neither id nor name.
  const QList<CountryCase> cases = {
      {"Sweden", "SWE", "Sweden"},
      {"sverige", "SWE", "Sweden"},
      {"swe", "SWE", "Sweden"},
      {QString::fromUtf16(u"\uff2a\uff41\uff50\uff41\uff4e"), "JPN", "Japan"},
      // Other names and the ISO codes of countries whose id differs.
      {"united  kingdom", "GBR", "Great Britain"},
      {"DEU", "GER", "Germany"},
      {"Schweiz", "SUI", "Switzerland"},
      {"CHE", "SUI", "Switzerland"},
      {"Cote d'Ivoire", "CIV", QString::fromUtf16(u"C\u00f4te d'Ivoire")},
      {QString::fromUtf16(u"T\u00fcrkiye"), "TUR", QString::fromUtf16(u"T\u00fcrkiye")},
      {"Turkey", "TUR", QString::fromUtf16(u"T\u00fcrkiye")},
      // BRN is Bahrain's id; Brunei, whose ISO code it is, has its own.
      {"BRN", "BRN", "Bahrain"},
      {"Brunei Darussalam", "BRU", "Brunei"},
      {"Kosovo", "KOS", "Kosovo"},
      {"Atlantis", "", ""},
      {"", "", ""},
  };
  ExpectCountries(*db, cases);
}

// Every line of the shipped table leads to its own id, and every id shows
// the name of its marked line: no line takes another country's name or code.
TEST_F(LocalNameCountryTest, EveryLineOfTheShippedTableLeadsToItsCountry) {
  const auto db = SearchWithShippedTable();
  const std::optional<QStringList> lines = Common::CbasGeneral::ReadTextLines(ShippedTable());
  // Stops the test here, since reading an empty optional is undefined.
  ASSERT_TRUE(lines.has_value());
  QSet<QString> ids, named;
  for (const QString& line : *lines) {
    const QStringList fields = line.split(u'\t');
    if (fields.size() < 3) continue;
    const QString& name = fields[0];
    const QString& id = fields[1];
    ids << id;
    EXPECT_EQ(id.size(), 3) << line.toStdString();
    EXPECT_EQ(db->GetCountryId(name), id) << line.toStdString();
    EXPECT_EQ(db->GetCountryId(id), id) << line.toStdString();
    if (fields[2] == u"1") {
      EXPECT_FALSE(named.contains(id)) << "marked twice: " << line.toStdString();
      named << id;
      EXPECT_EQ(db->GetCountryName(id.toLower()), name) << line.toStdString();
    }
  }
  // Every id in named is in ids too, so the sets differ only when some id has no marked line.
  EXPECT_EQ(named, ids) << "an id without a shown name";
  EXPECT_GE(ids.size(), 249) << "every country and territory";
}

// The order is country 1, country 2, club 1, club 2. In the row Atlantis, empty, Suomi, Denmark,
// the first has no id and the second is empty, so Suomi gives FIN and Denmark is not reached.
TEST_F(LocalNameCountryTest, RunnersAndRelayTeamsTakeTheFirstNameThatHasAnId) {
  const auto db = SearchWithShippedTable();
  const struct {
    QString country1, country2, club1, club2, id;
  } cases[] = {
      {"", "", "", "", ""},
      {"", "", "OK Linne", "Norge", "NOR"},
      {"", "Finland", "Sweden", "", "FIN"},
      {"Atlantis", "", "Suomi", "Denmark", "FIN"},
      {"sui", "Finland", "", "", "SUI"},
      {"Atlantis", "", "OK Linne", "", ""},
  };
  for (const auto& c : cases) {
    clsRunnerData runner;
    runner.setCountryName1(c.country1);
    runner.setCountryName2(c.country2);
    runner.setClubName1(c.club1);
    runner.setClubName2(c.club2);
    clsRelayTeamData team;
    team.setCountryName1(c.country1);
    team.setCountryName2(c.country2);
    team.setClubName1(c.club1);
    team.setClubName2(c.club2);
    const std::string label =
        QStringList{c.country1, c.country2, c.club1, c.club2}.join(u'|').toStdString();
    EXPECT_EQ(db->GetRunnerCountryId(runner), c.id) << label;
    EXPECT_EQ(db->GetRelayTeamCountryId(team), c.id) << label;
  }
}

// Damaged and hostile lines are passed over; the lines around them count.
TEST_F(LocalNameCountryTest, DamagedLinesOfTheTableArePassedOver) {
  // The name and the id hold zero characters, which would end an ordinary string, so the length is
  // given below; std::size counts the closing zero as well, hence the minus 1.
  static constexpr char16_t kNulLine[] = u"N\0ul\tN\0L\t1\r\n";
  // 1,048,576 characters for one name; the line built after it has 100,001 fields, all but the
  // first empty.
  const QString longName(1 << 20, u'x');
  QString manyFields = QStringLiteral("Fields");
  for (int k = 0; k < 100000; ++k) manyFields += u'\t';
  // Sweden stands first and Norway last, after a line ended by a bare carriage return, so finding
  // Norway shows that the reading got through everything between.
  const QString text = QStringLiteral("Sweden\tSWE\t1\r\n") +
                       QString::fromUtf16(kNulLine, std::size(kNulLine) - 1) +
                       QString::fromUtf16(u"\xd800Half\tHLF\t1\r\n") + longName +
                       QStringLiteral("\tLNG\t1\r\n") + manyFields + QStringLiteral("\r\n") +
                       QStringLiteral(
                           "\t\t\t\r\n"
                           "No Id\t\t1\r\n"
                           "\tNNM\t1\r\n"
                           "Exponent\tEXP\t1e999999\r\n"
                           "Huge\tHUG\t") +
                       QString(400, u'9') +
                       QStringLiteral(
                           "\r\n"
                           "Minus\tMIN\t-1\r\n"
                           "Blank\tBLK\t  1\r\n"
                           "Two fields\tTWO\r\n"
                           "Lone line\r"
                           "Norway\tNOR\t1\r\n");
  const auto db = SearchWithTable(Utf16Bytes(text));
  // An id can be known without a shown name: the line of NNM has an empty name, and the marks of
  // HUG and MIN are not 1. Spaces before the 1 still leave a mark, and a line with two fields
  // counts for nothing, so TWO stays unknown.
  const QList<CountryCase> cases = {
      {"Sweden", "SWE", "Sweden"},
      {"Norway", "NOR", "Norway"},
      {QString::fromUtf16(u"n\0ul", 4), QString::fromUtf16(u"N\0L", 3),
       QString::fromUtf16(u"N\0ul", 4)},
      // A surrogate without its partner reads as a replacement character.
      {QString::fromUtf16(u"\uFFFDhalf"), "HLF", QString::fromUtf16(u"\uFFFDHalf")},
      {longName, "LNG", longName},
      {"Fields", "", ""},
      {"No Id", "", ""},
      {"NNM", "NNM", ""},
      // The mark is the number at the start of its field.
      {"Exponent", "EXP", "Exponent"},
      {"Huge", "HUG", ""},
      {"Minus", "MIN", ""},
      {"Blank", "BLK", "Blank"},
      {"Two fields", "", ""},
      {"TWO", "", ""},
      {"Lone line", "", ""},
  };
  ExpectCountries(*db, cases);
}

// A table that is no text at all gives no countries and nothing else.
TEST_F(LocalNameCountryTest, ATableOfNoTextGivesNoCountries) {
  QByteArray noise(4096, '\0');
  // Looks random but is the same on each run: k = 0 gives 13, k = 1 gives 7932 % 256 = 252. As
  // 7919 is odd, 256 bytes in a row hold each value once, tabs and line breaks included.
  for (int k = 0; k < noise.size(); ++k) noise[k] = char((k * 7919 + 13) % 256);
  // Bytes without a UTF-16 mark, a mark followed by 1001 bytes, which leaves the last unit half,
  // and a mark with a single byte after it.
  for (const QByteArray& bytes :
       {noise, QByteArrayLiteral("\xFF\xFE") + noise.left(1001), QByteArray("\xFF\xFE\x53", 3)}) {
    const auto db = SearchWithTable(bytes);
    EXPECT_EQ(db->GetCountryId(QStringLiteral("Sweden")), QString());
    EXPECT_EQ(db->GetCountryName(QString()), QString());
  }
}

}  // namespace
}  // namespace OrvikClient2
