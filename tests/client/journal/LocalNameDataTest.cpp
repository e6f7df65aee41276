/*
 * Runs the local name database over small name files in a test folder and checks what it finds, in
 * which order and from which source. A test writes its files, gets a database from Search() and
 * questions it; `events` then holds the events of the latest search, which show whether the files
 * or the cache gave the answers. The first search of a folder reads its files and leaves a cache,
 * which later searches take while the files are unchanged. The order of writes, searches and
 * checks inside a test therefore matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <QFileInfo>
#include <QTemporaryDir>

#include "NameDatabaseTestSupport.h"
#include "client/entities/clsManagerRunner.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/LocalNameCache.h"
#include "common/CbasGeneralFiles.h"
#include "common/basCommonFunctionSettings.h"

namespace OrvikClient2 {
namespace {

using NameDatabaseTest::NameDatabaseFixture;

// Two files of one event: commas, case and width differences, a runner in
// two clubs, shared cards, second names and clubs.
const QString kNorthFile = QStringLiteral(
    "Name\tName2\tClub\tClub2\tSex\tCard\tPhone\tCompetitorId\r\n"
    "Anna Berg\tBerg Anna\tNorth OK 1\tNorth\tF\t1001\t070-1\tSE-1\r\n"
    "anna  berg\t\tNorth OK 2\t\t\t1002\t\t\r\n"
    "Anna Berg\t\tBerg, Lund OK\tBL\tW\t1001\t070-2\tse1\r\n"
    "Bo Alm\tAlm Bo\tNorth OK\tNorth\tM\t2001\t\tSE-2\r\n"
    "\t\tOrphan Club\t\t\t3001\t\t\r\n"
    "?Odd Name\t\t[Bracket] OK\t\t\t0\t\t\r\n");
// Differs in form from the first file: commas for tabs, other headings and another column order.
// Bo Alm and card 2001 occur in both files, so card 2001 leads to BOALM and CECILIAEK, and BOALM
// leads to NORTHOK and SOUTHOK.
const QString kSouthFile = QStringLiteral(
    "NAME,CLUB,CARD,GENDER,JOA\r\n"
    "Cecilia Ek,South OK,2001,D,SE-3\r\n"
    "Bo Alm,SOUTH OK,4001,H,\r\n"
    "Yamada Taro,Tokyo OL,5001,M,JP-1\r\n");

// Texts typed into the name and club boxes.
const QStringList kTyped{"a", "anna berg", "B", "bo", "cec", "?", "[", "y", "yamada taro", "zz"};

// Every answer of the database about the names, clubs, cards and ids of the
// two files, one line each.
QStringList Dump(const clsLocalNameData& db) {
  // Lists go into the text in the order they were given, so comparing two dumps compares the order
  // of the answers as well as their content.
  const QStringList& typed = kTyped;
  QStringList lines;
  // A bar joins the values of one list because a semicolon parts the columns; an empty list still
  // leaves its empty column in place.
  const auto ints = [](const QList<qint32>& numbers) {
    QStringList texts;
    for (qint32 n : numbers) texts << QString::number(n);
    return texts.join(u'|');
  };
  for (const QString& text : typed) {
    // The keys found here feed the questions below, so a wrong prefix search also shows in the
    // columns derived from it.
    const QStringList r1 = db.GetRunner1KeyListFromRunnerName1(text);
    const QStringList r2 = db.GetRunner2KeyListFromRunnerName2(text);
    const QStringList c1 = db.GetClub1KeyListFromClubName1(text);
    const QStringList c2 = db.GetClub2KeyListFromClubName2(text);
    // With false the answers are gathered over the given keys; with true the first key alone
    // counts, even when it gives nothing.
    for (bool first : {false, true}) {
      lines << QStringList{text,
                           r1.join(u'|'),
                           db.GetRunnerName1ListFromRunner1Key(r1).join(u'|'),
                           ints(db.GetCardNumberListFromRunner1Key(r1, first)),
                           db.GetClub1KeyListFromRunner1Key(r1, first).join(u'|'),
                           db.GetRunner2KeyListFromRunner1Key(r1, first).join(u'|'),
                           db.GetPhoneNumberListFromRunner1Key(r1, first).join(u'|'),
                           db.GetCompetitorIdListFromRunner1Key(r1, first).join(u'|'),
                           r2.join(u'|'),
                           db.GetRunnerName2ListFromRunner2Key(r2).join(u'|'),
                           db.GetRunner1KeyListFromRunner2Key(r2, first).join(u'|'),
                           c1.join(u'|'),
                           db.GetClubName1ListFromClub1Key(c1).join(u'|'),
                           db.GetRunner1KeyListFromClub1Key(c1, first).join(u'|'),
                           db.GetClub2KeyListFromClub1Key(c1, first).join(u'|'),
                           c2.join(u'|'),
                           db.GetClubName2ListFromClub2Key(c2).join(u'|'),
                           db.GetClub1KeyListFromClub2Key(c2, first).join(u'|')}
                   .join(u';');
    }
  }
  // 0, 9 and 3001 lead to nobody: 0 is not looked up although a row holds it, 9 is in neither
  // file, and 3001 stands on a row without a name. Their lines stay in the dump with nothing after
  // the colon, so an unexpected runner would change it.
  for (qint32 card : {0, 1001, 1002, 2001, 3001, 4001, 5001, 9})
    lines << QString::number(card) + u':' + db.GetRunner1KeyListFromCardNumber(card).join(u'|');
  // The first three spellings share one normal form and must find the same records. The line
  // starts with the id asked for and then gives the record's own spelling; an id that finds
  // nothing adds no line.
  for (const QString id : {"SE-1", "se 1", "SE1", "JP-1", "none"})
    for (const auto& runner : db.GetListFromCompetitorId(id))
      lines << id + u':' + runner->CompetitorId() + u'/' + runner->RunnerName1() + u'/' +
                   runner->ClubName1() + u'/' + QString::number(runner->CardNumber()) + u'/' +
                   runner->PhoneNumber() + u'/' + QString::number(int(runner->Sex()));
  for (const auto& runner : db.CompetitorIdList())
    lines << QStringLiteral("list:") + runner->CompetitorId() + u'/' + runner->RunnerName1();
  return lines;
}

// Adds the event lists a search is compared with. A search that reads files names each file, while
// one answered by the cache names seven phases, so comparing `events` with one of the two lists
// proves which path was taken.
class LocalNameDataTest : public NameDatabaseFixture {
 protected:
  void WriteBothFiles() {
    WriteCsv(QStringLiteral("North.csv"), kNorthFile);
    // The upper-case extension is deliberate test data: the file must be found just like
    // North.csv.
    WriteCsv(QStringLiteral("South.CSV"), kSouthFile);
  }
  static QStringList CacheEvents() {
    QStringList expected{"StartSearch"};
    // Each phase is told twice, so a full cache search gives 1 + 7 * 2 + 1 = 16 events.
    for (int phase = 1; phase <= 7; ++phase)
      expected << QStringLiteral("Cache(%1/7)").arg(phase) << QStringLiteral("Cache(%1/7)").arg(phase);
    return expected << "FinishSearch";
  }
  // Fits files that have persons but are too short for a progress event; two such files give 1 + 2
  // * 2 + 1 = 6 events. The names must be passed in the order in which the search reads them.
  static QStringList FileEvents(const QStringList& files) {
    QStringList expected{"StartSearch"};
    for (const QString& file : files) expected << "StartLoad(" + file + ")" << "FinishLoad(" + file + ")";
    return expected << "FinishSearch";
  }
};

TEST_F(LocalNameDataTest, NamesClubsCardsAndIdsAreFoundByTheirSearchKeys) {
  WriteBothFiles();
  const auto db = Search();
  EXPECT_EQ(events, FileEvents({"North.csv", "South.CSV"}));

  // Typed text is reduced like the stored names: full-width letters become half-width, the blank
  // goes and case is folded. This text becomes ANNAB, which begins ANNABERG.
  const QStringList anna = db->GetRunner1KeyListFromRunnerName1(QStringLiteral("ａｎｎａ　ｂ"));
  EXPECT_EQ(anna, QStringList{"ANNABERG"});
  // The second spelling stays because it differs by a blank and not by letter case alone; the
  // repeated "Anna Berg" of the third row is dropped.
  EXPECT_EQ(db->GetRunnerName1ListFromRunner1Key(anna), (QStringList{"Anna Berg", "anna  berg"}))
      << "each spelling once, letter case ignored";
  // "North OK 1" and "North OK 2" fall together because a final digit is cut from a club name. The
  // comma in the other club is kept in its key.
  EXPECT_EQ(db->GetClub1KeyListFromRunner1Key(anna, false), (QStringList{"NORTHOK", "BERG,LUNDOK"}));
  EXPECT_EQ(db->GetClubName1ListFromClub1Key({"BERG,LUNDOK"}), QStringList{"Berg, Lund OK"});
  // Card 1001 stands on two of her rows but is given once, at its first place.
  EXPECT_EQ(db->GetCardNumberListFromRunner1Key(anna, false), (QList<qint32>{1001, 1002}));
  EXPECT_EQ(db->GetPhoneNumberListFromRunner1Key(anna, false), (QStringList{"070-1", "070-2"}));
  // Both spellings are given although they have one normal form: this list shows the ids as
  // written, while the search by id uses the normal form.
  EXPECT_EQ(db->GetCompetitorIdListFromRunner1Key(anna, false), (QStringList{"SE-1", "se1"}));
  // The runners come from different files, so the card index has to span the whole folder.
  EXPECT_EQ(db->GetRunner1KeyListFromCardNumber(2001), (QStringList{"BOALM", "CECILIAEK"}));
  EXPECT_EQ(db->GetRunner1KeyListFromCardNumber(3001), QStringList()) << "a card needs a name";
  EXPECT_EQ(db->GetRunner1KeyListFromCardNumber(0), QStringList());
  // The text has to begin the whole key: "Anna Berg" is not found by the start of her second word.
  EXPECT_EQ(db->GetRunner1KeyListFromRunnerName1(QStringLiteral("b")), (QStringList{"BOALM"}));
  // Blanks alone reduce to an empty text, which must give no key, although an empty text begins
  // every key.
  EXPECT_EQ(db->GetRunner1KeyListFromRunnerName1(QStringLiteral("   ")), QStringList());
  EXPECT_EQ(db->GetClub1KeyListFromClubName1(QStringLiteral("north")), (QStringList{"NORTHOK"}));
  // The order is that of the rows in the file, Cecilia before Bo, and not that of the alphabet.
  EXPECT_EQ(db->GetRunner1KeyListFromClub1Key({"SOUTHOK"}, false), (QStringList{"CECILIAEK", "BOALM"}));
  // Two keys whose lists share a club give it once; the first key alone may give nothing.
  EXPECT_EQ(db->GetClub1KeyListFromRunner1Key({"BOALM", "ANNABERG"}, false),
            (QStringList{"NORTHOK", "SOUTHOK", "BERG,LUNDOK"}));
  EXPECT_EQ(db->GetClub1KeyListFromRunner1Key({"NOBODY", "BOALM"}, true), QStringList());
}

// The direct question from text to names must equal the way through the keys, for each kind of
// name and each source of the data. A change to one way without the other shows here.
TEST_F(LocalNameDataTest, TheNamesOfATypedTextAreTheNamesOfTheKeysItBegins) {
  WriteBothFiles();
  using Texts = QStringList (clsLocalNameData::*)(const QString&) const;
  using OfKeys = QStringList (clsLocalNameData::*)(const QStringList&) const;
  // Pairs a direct question with the two steps that must give the same list; the member pointers
  // let one loop cover all four kinds.
  struct Kind {
    const char* name;
    Texts namesOfText;
    Texts keysOfText;
    OfKeys namesOfKeys;
  };
  const Kind kinds[] = {
      {"runner name 1", &clsLocalNameData::GetRunnerName1ListFromRunnerName1,
       &clsLocalNameData::GetRunner1KeyListFromRunnerName1, &clsLocalNameData::GetRunnerName1ListFromRunner1Key},
      {"runner name 2", &clsLocalNameData::GetRunnerName2ListFromRunnerName2,
       &clsLocalNameData::GetRunner2KeyListFromRunnerName2, &clsLocalNameData::GetRunnerName2ListFromRunner2Key},
      {"club name 1", &clsLocalNameData::GetClubName1ListFromClubName1,
       &clsLocalNameData::GetClub1KeyListFromClubName1, &clsLocalNameData::GetClubName1ListFromClub1Key},
      {"club name 2", &clsLocalNameData::GetClubName2ListFromClubName2,
       &clsLocalNameData::GetClub2KeyListFromClubName2, &clsLocalNameData::GetClubName2ListFromClub2Key},
  };
  // Runs 4 kinds by 10 texts and compares ordered lists. "zz" begins nothing, so two empty answers
  // must agree as well.
  const auto check = [&kinds](const clsLocalNameData& db, const char* source) {
    for (const Kind& kind : kinds)
      for (const QString& text : kTyped)
        EXPECT_EQ((db.*kind.namesOfText)(text), (db.*kind.namesOfKeys)((db.*kind.keysOfText)(text)))
            << kind.name << " of " << text.toStdString() << " from the " << source;
  };
  const auto db = Search();
  check(*db, "files");
  EXPECT_EQ(db->GetRunnerName1ListFromRunnerName1(QStringLiteral("ａｎｎａ　ｂ")),
            (QStringList{"Anna Berg", "anna  berg"}));
  // The folder is unchanged since the search above, so this database is filled from the cache.
  check(*Search(), "cache");
  // A search again sees what the files hold now.
  WriteCsv(QStringLiteral("South.CSV"), kSouthFile + QStringLiteral("Anna Bergman,Ny OK,6001,F,\r\n"));
  // Reloads the object that was filled before the change, so nothing it held from the first search
  // may survive. The text becomes ANNAB, which now begins two keys: both spellings of ANNABERG
  // come first, then the name under ANNABERGMAN.
  db->ReloadNameData();
  EXPECT_EQ(db->GetRunnerName1ListFromRunnerName1(QStringLiteral("anna b")),
            (QStringList{"Anna Berg", "anna  berg", "Anna Bergman"}));
  check(*db, "changed files");
}

// Taken as a wildcard, "?" would match whatever character a key starts with and "*" would match
// every key, while "[" would open a character set. Here each stands for itself, so "*" finds
// nothing because no name starts with it.
TEST_F(LocalNameDataTest, TypedTextIsALiteralPrefixNotAPattern) {
  WriteBothFiles();
  const auto db = Search();
  EXPECT_EQ(db->GetRunner1KeyListFromRunnerName1(QStringLiteral("?")), QStringList{"?ODDNAME"});
  EXPECT_EQ(db->GetRunner1KeyListFromRunnerName1(QStringLiteral("*")), QStringList());
  EXPECT_EQ(db->GetClub1KeyListFromClubName1(QStringLiteral("[")), QStringList{"[BRACKET]OK"});
  EXPECT_EQ(db->GetClub1KeyListFromClubName1(QStringLiteral("[B")), QStringList{"[BRACKET]OK"});
}

TEST_F(LocalNameDataTest, ACompetitorIdFindsEveryRecordReadUnderItsNormalForm) {
  WriteBothFiles();
  const auto db = Search();
  // Case, blank and hyphen do not count in the search, so this finds "SE-1" and "se1". The result
  // has one record per row of the file, in reading order, each with that row's own club and
  // spelling.
  const auto runners = db->GetListFromCompetitorId(QStringLiteral("se 1"));
  // Has to be an assertion that ends the test, because the lines below index both records.
  ASSERT_EQ(runners.size(), 2);
  EXPECT_EQ(runners[0]->CompetitorId(), QStringLiteral("SE-1"));
  EXPECT_EQ(runners[0]->RunnerName2(), QStringLiteral("Berg Anna"));
  EXPECT_EQ(runners[0]->ClubName2(), QStringLiteral("North"));
  EXPECT_EQ(runners[0]->Sex(), OrvikRunnerSex::Female);
  EXPECT_EQ(runners[1]->CompetitorId(), QStringLiteral("se1"));
  EXPECT_EQ(runners[1]->ClubName1(), QStringLiteral("Berg, Lund OK"));
  EXPECT_TRUE(db->CompetitorIdListExists());
  // Five rows carry an id and each id appears here. The rows without one, such as Bo Alm's in the
  // second file, add nothing.
  QStringList ids;
  for (const auto& runner : db->CompetitorIdList()) ids << runner->CompetitorId();
  EXPECT_EQ(ids, (QStringList{"JP-1", "SE-1", "SE-2", "SE-3", "se1"}))
      << "ids differing in case and punctuation are kept apart unless letter case alone differs";
}

TEST_F(LocalNameDataTest, UnicodeAndJapaneseCodePageFilesAreBothRead) {
  WriteCsv(QStringLiteral("unicode.csv"),
           QString::fromUtf16(u"Name,Name2,Club\r\n"
                              u"\u5c71\u7530 \u592a\u90ce,Yamada Taro,\u6771\u4eac\uff2f\uff2c\uff11\r\n"));
  // The code page is a setting that outlives this test, so it is saved first and put back straight
  // after the search. Nothing between the change and the restore may leave the test early, or
  // later tests would run with CP932.
  const QByteArray savedCodePage = Platform::CodePage::SystemCodePage();
  ASSERT_TRUE(Platform::CodePage::SetSystemCodePage("CP932"));
  // Written as raw CP932 bytes, which give the right characters only when decoded with that code
  // page. It must therefore be set when Search() reads the file.
  NameDatabaseTest::WriteBytes(
      PathOf(QStringLiteral("cp932.csv")),
      Platform::CodePage::Encode(
          QString::fromUtf16(u"Name\tName2\tClub\r\n"
                             u"\u9234\u6728 \u82b1\u5b50\tSuzuki Hanako\t\u5927\u962a\uff2f\uff2c\r\n"),
          "CP932"));
  const auto db = Search();
  Platform::CodePage::SetSystemCodePage(savedCodePage);

  // The family name alone begins the key, which is the full name without its blank.
  const QStringList yamada = db->GetRunner1KeyListFromRunnerName1(QString::fromUtf16(u"\u5c71\u7530"));
  EXPECT_EQ(yamada, QStringList{QString::fromUtf16(u"\u5c71\u7530\u592a\u90ce")});
  // The name shown loses its last digit but keeps its full-width letters; width is folded in the
  // key alone.
  EXPECT_EQ(db->GetClubName1ListFromClub1Key(db->GetClub1KeyListFromRunner1Key(yamada, true)),
            QStringList{QString::fromUtf16(u"\u6771\u4eac\uff2f\uff2c")})
      << "the full-width final digit is cut";
  // Half-width lower-case "ol" still finds the club written with full-width capitals, because both
  // sides are reduced to the same key form.
  EXPECT_EQ(db->GetClub1KeyListFromClubName1(QString::fromUtf16(u"\u6771\u4eacol")).size(), 1);

  const QStringList suzuki = db->GetRunner1KeyListFromRunnerName1(QString::fromUtf16(u"\u9234\u6728"));
  EXPECT_EQ(db->GetRunnerName1ListFromRunner1Key(suzuki),
            QStringList{QString::fromUtf16(u"\u9234\u6728 \u82b1\u5b50")});
  EXPECT_EQ(db->GetRunner2KeyListFromRunner1Key(suzuki, false), QStringList{"SUZUKIHANAKO"});
  EXPECT_EQ(db->GetClub1KeyListFromRunner1Key(suzuki, false),
            QStringList{QString::fromUtf16(u"\u5927\u962aOL")});
}

TEST_F(LocalNameDataTest, ProgressIsToldEveryTwoHundredLines) {
  // The heading and 449 names make 450 lines. 200 of 450 is 44.4 per cent and 400 of 450 is 88.9,
  // told as 44 and 89; the file ends before a third event is due.
  QString text = QStringLiteral("Name\r\n");
  for (int line = 1; line < 450; ++line) text += QStringLiteral("Runner %1\r\n").arg(line);
  WriteCsv(QStringLiteral("big.csv"), text);
  const auto db = Search();
  EXPECT_EQ(events, (QStringList{"StartSearch", "StartLoad(big.csv)", "ProgressLoad(big.csv,44)",
                                 "ProgressLoad(big.csv,89)", "FinishLoad(big.csv)", "FinishSearch"}));
  // RUNNER44 itself and RUNNER440 to RUNNER449 make 11 keys. The final digit counts in a runner's
  // name, unlike in a club's.
  EXPECT_EQ(db->GetRunner1KeyListFromRunnerName1(QStringLiteral("runner 44")).size(), 11);
}

TEST_F(LocalNameDataTest, FilesWithoutPersonsRaiseOnlyTheirStart) {
  WriteCsv(QStringLiteral("a-empty.csv"), QString());
  WriteCsv(QStringLiteral("b-blank.csv"), QStringLiteral("\r\n\r\n"));
  WriteCsv(QStringLiteral("c-header.csv"), QStringLiteral("Name,Club"));
  // Holds a name, yet raises no event: the extension decides which files are read.
  WriteCsv(QStringLiteral("notes.txt"), QStringLiteral("Name\r\nNot Read\r\n"));
  const auto db = Search();
  EXPECT_EQ(events, (QStringList{"StartSearch", "StartLoad(a-empty.csv)", "StartLoad(b-blank.csv)",
                                 "StartLoad(c-header.csv)", "FinishSearch"}));
  EXPECT_FALSE(db->CompetitorIdListExists());
}

TEST_F(LocalNameDataTest, TheCacheGivesTheSameAnswersAsTheFilesUntilAFileChanges) {
  WriteBothFiles();
  // This first search reads the files and also writes the cache that the next search takes.
  const QStringList fromFiles = Dump(*Search());
  for (const char* name : LocalNameCache::kFileNames)
    EXPECT_TRUE(QFileInfo::exists(PathOf(QString::fromLatin1(name)))) << name;

  const auto cached = Search();
  EXPECT_EQ(events, CacheEvents());
  EXPECT_EQ(Dump(*cached), fromFiles);

  // A new time to the second, a new length, a new or a lost file: the
  // files are read again, and the new cache is taken next time.
  QFile north(PathOf(QStringLiteral("North.csv")));
  // The file has to be open for its time to be set. Content and length stay as they are, so the
  // time alone must make the cache out of date.
  ASSERT_TRUE(north.open(QIODevice::ReadWrite));
  ASSERT_TRUE(north.setFileTime(north.fileTime(QFileDevice::FileModificationTime).addSecs(-5),
                                QFileDevice::FileModificationTime));
  north.close();
  // One search reads the files and renews the cache, and the next proves that the renewed cache is
  // accepted.
  Search();
  EXPECT_EQ(events, FileEvents({"North.csv", "South.CSV"}));
  Search();
  EXPECT_EQ(events, CacheEvents());

  // This may fall within the same second as the earlier write, so the new length has to be enough
  // to reveal the change.
  WriteCsv(QStringLiteral("South.CSV"), kSouthFile + QStringLiteral("Dan Ny,Ny OK,6001,M,\r\n"));
  EXPECT_EQ(Search()->GetRunner1KeyListFromCardNumber(6001), QStringList{"DANNY"});
  EXPECT_EQ(events, FileEvents({"North.csv", "South.CSV"}));
  WriteCsv(QStringLiteral("Extra.csv"), QStringLiteral("Name\r\n"));
  Search();
  EXPECT_EQ(events.size(), 8);
  // The remaining two files are just as they were, so the cache must also notice that a file it
  // knew is gone.
  ASSERT_TRUE(QFile::remove(PathOf(QStringLiteral("Extra.csv"))));
  Search();
  EXPECT_EQ(events, FileEvents({"North.csv", "South.CSV"}));
  const auto renamed = PathOf(QStringLiteral("SOUTH.csv"));
  // A rename keeps time and length, which leaves the name as the sole difference.
  ASSERT_TRUE(QFile::rename(PathOf(QStringLiteral("South.CSV")), renamed));
  Search();
  EXPECT_EQ(events, CacheEvents()) << "a name that differs only in case still matches";
}

TEST_F(LocalNameDataTest, ADamagedCacheIsBuiltAgainFromTheFiles) {
  WriteBothFiles();
  const QStringList fromFiles = Dump(*Search());
  const auto cacheFile = [this](const char* name) { return PathOf(QString::fromLatin1(name)); };
  // A cache file that cannot be read gives an empty list here.
  const auto linesOf = [&](const char* name) {
    return Common::CbasGeneral::ReadTextLines(cacheFile(name)).value_or(QStringList());
  };
  const auto write = [&](const char* name, const QStringList& lines) {
    NameDatabaseTest::WriteBytes(cacheFile(name), NameDatabaseTest::Utf16Bytes(lines.join("\r\n")));
  };
  // Taken once while the cache is whole. Each case damages a copy of these lines, and they stay
  // valid because the cache is rebuilt from the same two files after every case.
  const QStringList runner1 = linesOf("CacheRunner1.tmp");
  const QStringList size = linesOf("CacheSize.tmp");
  // Changes the first field of the first line and keeps the rest from the first comma on:
  // "1,KEY,..." becomes "999,KEY,..." for the index 999.
  const auto replaceIndex = [&](const QString& index) {
    QStringList lines = runner1;
    lines[0] = index + lines[0].mid(lines[0].indexOf(u','));
    return lines;
  };
  // Each case spoils one cache file in one way. The functions refer to the locals above and run
  // inside this test, while those still exist.
  const struct {
    const char* name;
    std::function<void()> damage;
  } cases[] = {
      {"fewer than five counts", [&] { write("CacheSize.tmp", size.mid(0, 4)); }},
      {"a count too high", [&] { write("CacheSize.tmp", QStringList{"99999999999"} + size.mid(1)); }},
      {"index 0", [&] { write("CacheRunner1.tmp", replaceIndex("0")); }},
      {"index not a number", [&] { write("CacheRunner1.tmp", replaceIndex("x")); }},
      {"index above the count", [&] { write("CacheRunner1.tmp", replaceIndex("999")); }},
      {"an index twice", [&] { write("CacheRunner1.tmp", replaceIndex("2")); }},
      {"a cross index outside its table",
       [&] {
         // Fields 0 to 2 stay, field 3 becomes 77 and field 4 onwards follows: "a,b,c,d,e" turns
         // into "a,b,c,77,e". Two files this short fill no table up to 77.
         QStringList lines = runner1;
         lines[0] = lines[0].section(u',', 0, 2) + QStringLiteral(",77,") + lines[0].section(u',', 4);
         write("CacheRunner1.tmp", lines);
       }},
      {"two lines of one key", [&] {
         QStringList lines = runner1;
         // The second line keeps its proper index 2 but takes the key and the rest of the first,
         // so the repeated key is what must be noticed.
         lines[1] = QStringLiteral("2") + lines[0].mid(lines[0].indexOf(u','));
         write("CacheRunner1.tmp", lines);
       }},
      {"a line with too few fields", [&] { write("CacheRunner2.tmp", {"1,ALMBO"}); }},
      {"keys out of order", [&] {
         // After the swap the lines are numbered 1 and 2 again, so the indexes are in order and
         // just the keys are not.
         QStringList lines = runner1;
         std::swap(lines[0], lines[1]);
         lines[0] = QStringLiteral("1") + lines[0].mid(lines[0].indexOf(u','));
         lines[1] = QStringLiteral("2") + lines[1].mid(lines[1].indexOf(u','));
         write("CacheRunner1.tmp", lines);
       }},
      {"an empty size file", [&] { write("CacheSize.tmp", {}); }},
  };
  for (const auto& c : cases) {
    c.damage();
    const auto db = Search();
    // Counts the file starts instead of comparing the whole list, because some cache phases may be
    // told before the damage is noticed.
    EXPECT_EQ(events.filter(QStringLiteral("StartLoad")).size(), 2) << c.name;
    // Equal dumps show that nothing taken from the damaged cache stays in the tables beside what
    // the files give.
    EXPECT_EQ(Dump(*db), fromFiles) << c.name;
    Search();
    // Ends the test on failure, since the next case needs a whole cache to damage.
    ASSERT_EQ(events, CacheEvents()) << "the new cache is whole again after: " << c.name;
  }

  // With this file lost, phase 2 tells its first event but not its second, and the search goes
  // over to the files at that point.
  ASSERT_TRUE(QFile::remove(cacheFile("CacheRunner2.tmp")));
  Search();
  EXPECT_EQ(events.mid(0, 5), (QStringList{"StartSearch", "Cache(1/7)", "Cache(1/7)", "Cache(2/7)",
                                           "StartLoad(North.csv)"}));
}

TEST_F(LocalNameDataTest, AnEmptyFolderIsCachedLikeAnyOther) {
  Search();
  EXPECT_EQ(events, (QStringList{"StartSearch", "FinishSearch"}));
  QFile size(PathOf(QStringLiteral("CacheSize.tmp")));
  ASSERT_TRUE(size.open(QIODevice::ReadOnly));
  // Five counts of zero, each with its line end: an empty database still writes a complete size
  // file.
  EXPECT_EQ(size.readAll(), NameDatabaseTest::Utf16Bytes(QStringLiteral("0\r\n0\r\n0\r\n0\r\n0\r\n")));
  QFile card(PathOf(QStringLiteral("CacheCard.tmp")));
  ASSERT_TRUE(card.open(QIODevice::ReadOnly));
  // An empty table is a file with nothing but the UTF-16 byte order mark, which is different from
  // a lost file.
  EXPECT_EQ(card.readAll(), QByteArrayLiteral("\xFF\xFE"));
  // The second search must accept empty tables as a valid cache and not take them for damage.
  const auto db = Search();
  EXPECT_EQ(events, CacheEvents());
  EXPECT_EQ(db->GetRunner1KeyListFromRunnerName1(QStringLiteral("a")), QStringList());
}

TEST_F(LocalNameDataTest, TheFolderComesFromTheSettingAndStaysForTheLifeOfTheDatabase) {
  EXPECT_EQ(Search()->DatabaseFolder(), folder);
  QTemporaryDir other;
  // The setting is changed behind the existing database; the next Search() makes a new one that
  // picks it up, with the last slash cut.
  local.ConfigDataObject()->setValue(QStringLiteral("ORIENTEER_DATABASE"), QStringLiteral("FOLDER"),
                                     other.path() + QStringLiteral("/db/"));
  auto db = Search();
  EXPECT_EQ(db->DatabaseFolder(), other.path() + QStringLiteral("/db"));
  EXPECT_TRUE(QFileInfo(other.path() + QStringLiteral("/db")).isDir()) << "made when missing";

  NameDatabaseTest::WriteBytes(other.path() + QStringLiteral("/db/a.csv"),
                               NameDatabaseTest::Utf16Bytes(QStringLiteral("Name\r\nIn Other\r\n")));
  // Puts the setting back while `db` still belongs to the other folder, so the two now differ: the
  // reload finds INOTHER in the other folder, while DatabaseFolder() answers with the setting.
  db->setDatabaseFolder(folder);
  events.clear();
  db->ReloadNameData();
  EXPECT_EQ(db->GetRunner1KeyListFromRunnerName1(QStringLiteral("in")), QStringList{"INOTHER"})
      << "a reload searches the folder the database was made with";
  EXPECT_EQ(db->DatabaseFolder(), folder) << "the setting is read anew";
}

TEST_F(LocalNameDataTest, CountryIdsComeFromTheTableBesideTheProgram) {
  QTemporaryDir installation;
  NameDatabaseTest::WriteBytes(installation.filePath(QStringLiteral("Orvik2.ini")), "LANGUAGE=en\r\n");
  Common::basCommonFunction::SetProgramFolder(installation.path());
  // The rows cover a second name for one id, quoted fields, a line without tabs, a repeated name
  // and a line with too few fields. "Japan" stays with JPN from its first row, and the two short
  // lines are passed over.
  NameDatabaseTest::WriteBytes(
      installation.filePath(QStringLiteral("CountryId.txt")),
      NameDatabaseTest::Utf16Bytes(QStringLiteral("Japan\tJPN\t1\r\nNippon\tJPN\t0\r\n"
                                                  "\"Sweden\"\t\"SWE\"\t\"1\"\r\nno tabs here\r\n"
                                                  "Japan\tXXX\t1\r\nTwo\tfields\r\n")));
  const auto db = Search();
  // Put back before the questions below, so the table has to be in the database by the end of
  // Search().
  Common::basCommonFunction::SetProgramFolder(QString());

  EXPECT_EQ(db->GetCountryId(QString::fromUtf16(u"\uff4a\uff41\uff50\uff41\uff4e")), QStringLiteral("JPN"));
  EXPECT_EQ(db->GetCountryId(QStringLiteral("nip pon")), QStringLiteral("JPN"));
  // An id is accepted in place of a name and comes back in the table's spelling, without the
  // quotes.
  EXPECT_EQ(db->GetCountryId(QStringLiteral("swe")), QStringLiteral("SWE"));
  // JPN has two names; the 1 in the third field makes "Japan" the one given back, not "Nippon".
  EXPECT_EQ(db->GetCountryName(QStringLiteral("jpn")), QStringLiteral("Japan"));
  EXPECT_EQ(db->GetCountryName(QStringLiteral("SWE")), QString()) << "a quoted 1 marks nothing";
  EXPECT_EQ(db->GetCountryId(QStringLiteral("Two")), QString());

  clsRunnerData runner;
  // Without a country name, the club name is looked up as a country. Once a country name is set
  // below, it goes before the club, so the answer changes from SWE to JPN.
  runner.setClubName1(QStringLiteral("SWEDEN"));
  EXPECT_EQ(db->GetRunnerCountryId(runner), QStringLiteral("SWE"));
  runner.setCountryName2(QStringLiteral("Japan"));
  EXPECT_EQ(db->GetRunnerCountryId(runner), QStringLiteral("JPN"));
}

}  // namespace
}  // namespace OrvikClient2
