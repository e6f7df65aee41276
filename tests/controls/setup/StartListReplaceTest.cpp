/*
 * Runs start-list files through clsStartListReplace against the sample event: ReadFile turns a
 * file into records or errors, StockChanges puts the differences into a journal, and ExportFile
 * writes the present list. The fixture writes each text to a new file and hands over its path, so
 * the cases pass through real bytes, character sets and line ends. Most tests walk a table of
 * cases, with a fresh reader and a trace line for each. The stocked changes go into a journal
 * local to the helper, whose wait list is then read back as command names.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTime>
#include <functional>

#include "client/entities/clsManagerRunner.h"
#include "client/journal/clsChangesData.h"
#include "common/basCommonFunctionResources.h"
#include "controls/setup/clsStartListReplace.h"
#include "controls/shell/SampleEventNodes.h"
#include "platform/CodePage.h"

namespace OrvikClientCtrl2 {
namespace {

using OrvikClient2::clsManagerRunner;
using OrvikClient2::OrvikRunnerSex;
using Reading = clsStartListReplace::Reading;

// The sample's own start-list columns and runner 101 as the sample holds him.
const QString kSampleHeader =
    QStringLiteral("Start Number,Class,Name,Club,Start Time,Card Number,Name2,Club2,Sex");
// Cases further down derive their rows from this line with replace() and chopped(1). The texts
// they look for (M21E, 10:00:00, 8001001) have to stay in it and the sex letter has to stay its
// last character, or the edits would miss their cell.
const QString kRunner101 =
    QStringLiteral("101,M21E,渡辺 拓也,大阪OLC,10:00:00,8001001,Takuya Watanabe,Osaka OLC,M");

// Gives a time as a fraction of a day, the form in which the records hold it: 10:30 is 37,800,000
// ms, and divided by the 86,400,000 ms of a day that makes 0.4375.
double TimeOfDay(int hour, int minute) {
  return QTime(hour, minute).msecsSinceStartOfDay() / 86400000.0;
}

QString ErrorText(const char* key, const QString& value, const QString& path, int line) {
  QString text = Common::basCommonFunction::GetResourceText(key);
  if (!value.isNull()) text += QLatin1Char(' ') + value;
  text += QStringLiteral(" ( ") + path;
  if (line >= 0) text += QStringLiteral(": ") + QString::number(line);
  return text + QStringLiteral(" )");
}

// Start-list files in a folder of their own, read against the sample event.
class StartListReplaceTest : public ShellTest::SampleEventNodes {
 protected:
  // The counter gives each call a name of its own (list1.csv, list2.csv), so no case reads the
  // bytes of an earlier one. The QFile is closed when the function ends, which flushes the bytes
  // before a reader opens the path.
  QString Write(const QByteArray& bytes) {
    const QString path = files.filePath(QStringLiteral("list%1.csv").arg(++written));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }
  // The bytes are UTF-8 with no byte-order mark in front, so the cases with Japanese text rely on
  // the reader taking such a file as UTF-8.
  QString WriteText(const QString& text) { return Write(text.toUtf8()); }
  // The commands stocked for the file's rows, in their order.
  QStringList StockedCommands(const QString& text) { return StockedCommandsOf(WriteText(text)); }
  // Reads the file, stocks what differs from the sample event and returns the command names in the
  // order they were stocked. An empty list therefore means that the file changes nothing.
  QStringList StockedCommandsOf(const QString& path) {
    clsStartListReplace replacement(Main(root));
    EXPECT_EQ(replacement.ReadFile(path), Reading::Ready) << path.toStdString();
    OrvikClient2::clsChangesData journal;
    replacement.StockChanges(journal);
    // The entries are looked for in the wait list, so the stock has to be flushed before the loop
    // below.
    journal.FlashStock();
    QStringList commands;
    // section() counts from 0, so 1, 1 picks the second comma-separated field of the body:
    // "x,RUNNER_NAME_EDIT,y" gives RUNNER_NAME_EDIT.
    for (const auto& entry : journal.NetworkWaitList().Entries())
      commands << entry.Body.section(QLatin1Char(','), 1, 1);
    return commands;
  }

  // Has to stay declared before the QDir below, whose initialiser calls path() on it; members are
  // initialised in the order of their declaration. Its destructor removes the folder with the
  // files in it.
  QTemporaryDir filesDir;
  QDir files{filesDir.path()};
  // Starts at 0 in each test, since GoogleTest builds a new fixture object, and with it a new
  // folder, for each one.
  int written = 0;
};

// The table fixes the header words and the reading of the cells together. Sex letters count in
// upper case only (m and Male give None), an age of 2.5 becomes 2 and 3.5 becomes 4, a half going
// to the even number, and class and course names come out in upper case. A numbered header past
// the last field, such as Card6 or COMPETITORID4, is accepted but fills nothing.
TEST_F(StartListReplaceTest, HeaderWordsAndCellsGiveTheRecordsFields) {
  const struct {
    const char* header;
    const char* cell;
    // The checks take auto&, which binds to the const record passed through this signature, so
    // they can call const members only.
    std::function<bool(const clsManagerRunner&)> holds;
  } cases[] = {
      {"Sex", "M", [](auto& r) { return r.Sex() == OrvikRunnerSex::Male; }},
      {"Gender", "H", [](auto& r) { return r.Sex() == OrvikRunnerSex::Male; }},
      {"性別", "男", [](auto& r) { return r.Sex() == OrvikRunnerSex::Male; }},
      {"Sex", "W", [](auto& r) { return r.Sex() == OrvikRunnerSex::Female; }},
      {"Sex", "F", [](auto& r) { return r.Sex() == OrvikRunnerSex::Female; }},
      {"Sex", "D", [](auto& r) { return r.Sex() == OrvikRunnerSex::Female; }},
      {"Sex", "女", [](auto& r) { return r.Sex() == OrvikRunnerSex::Female; }},
      {"Sex", "m", [](auto& r) { return r.Sex() == OrvikRunnerSex::None; }},
      {"Sex", "Male", [](auto& r) { return r.Sex() == OrvikRunnerSex::None; }},
      {"Age", "2.5", [](auto& r) { return r.Age() == 2; }},
      {"Age", "3.5", [](auto& r) { return r.Age() == 4; }},
      {"Age", "12 years", [](auto& r) { return r.Age() == 12; }},
      {"Age", "old", [](auto& r) { return r.Age() == 0; }},
      {"Start Time", "10:30:00",
       [](auto& r) { return qFuzzyCompare(r.StartListStartTime(), TimeOfDay(10, 30)); }},
      {"Start", "9:05",
       [](auto& r) { return qFuzzyCompare(r.StartListStartTime(), TimeOfDay(9, 5)); }},
      {"スタート時刻", "", [](auto& r) { return r.StartListStartTime() == OrvikClient2::kNoTime; }},
      {"Card", "8001001", [](auto& r) { return r.CardNumber() == 8001001; }},
      {"SI Card2", "17", [](auto& r) { return r.CardNumber2() == 17 && r.CardNumber() == 0; }},
      {"ECARD5", "5", [](auto& r) { return r.CardNumber5() == 5; }},
      {"Card6", "6", [](auto& r) { return r.AllCardNumberToString().isEmpty(); }},
      {"Competitor ID", "JPN1", [](auto& r) { return r.CompetitorId() == "JPN1"; }},
      {"Athlete ID2", "X", [](auto& r) { return r.CompetitorId2() == "X"; }},
      {"COMPETITORID3", "Y", [](auto& r) { return r.CompetitorId3() == "Y"; }},
      {"COMPETITORID4", "Z",
       [](auto& r) {
         // Looks at all three fields, so that the Z of an unknown fourth one cannot have slipped
         // into a neighbour unnoticed.
         return r.CompetitorId().isEmpty() && r.CompetitorId2().isEmpty() &&
                r.CompetitorId3().isEmpty();
       }},
      {"Group", "A", [](auto& r) { return r.GroupMemberCount() == 0; }},
      {"Member2", "B",
       [](auto& r) { return r.GroupMemberCount() == 2 && r.GroupMemberName(2) == "B"; }},
      {"Category", "Elite",
       [](auto& r) { return r.CategoryDataCount() == 1 && r.CategoryName(1) == "Elite"; }},
      {"Category3", "Vet",
       [](auto& r) { return r.CategoryDataCount() == 3 && r.CategoryName(3) == "Vet"; }},
      {"Not Compete", "0", [](auto& r) { return !r.NotCompeteFlag(); }},
      {"Open", "", [](auto& r) { return !r.NotCompeteFlag(); }},
      {"NotCompete", "False", [](auto& r) { return r.NotCompeteFlag(); }},
      {"Not Competing", "1", [](auto& r) { return r.NotCompeteFlag(); }},
      {"Class", "m21e", [](auto& r) { return r.ClassName() == "M21E"; }},
      {"クラス", "W21E", [](auto& r) { return r.ClassName() == "W21E"; }},
      {"Course", "c", [](auto& r) { return r.SpecifiedCourseName() == "C"; }},
      {"氏名", "山田 花子", [](auto& r) { return r.RunnerName1() == "山田 花子"; }},
      {"Mass Start", "1", [](auto& r) { return !r.MassStartFlag(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.header) + " = " + c.cell);
    clsStartListReplace replacement(Main(root));
    // Both texts go in through one arg() call, which fills %1 and %2 in a single pass; a percent
    // sign inside a header or cell would not be taken for a place marker.
    const QString text = QStringLiteral("Start Number,%1\r\n1,%2\r\n")
                             .arg(QString::fromUtf8(c.header), QString::fromUtf8(c.cell));
    ASSERT_EQ(replacement.ReadFile(WriteText(text)), Reading::Ready);
    // Ends the test when the row gave no record, because first() below needs a list that is not
    // empty.
    ASSERT_EQ(replacement.Records().size(), 1);
    EXPECT_TRUE(c.holds(*replacement.Records().first()));
  }
}

// Every line end the project's readers know, UTF-8 and UTF-16 with their
// marks, and quoted cells as spreadsheets write them.
TEST_F(StartListReplaceTest, LineEndsCharacterSetsAndQuotedCellsReadAsWritten) {
  const QByteArray utf8Mark("\xEF\xBB\xBF");
  QByteArray utf16(QByteArray("\xFF\xFE", 2));
  const QString utf16Text = QStringLiteral("Start Number,Name\r\n101,Ålice\r\n102,Bob\r\n");
  // utf16() hands out the units in the machine's own byte order, which the FF FE mark in front
  // declares to be little-endian. size() counts 16-bit units, hence twice as many bytes.
  utf16.append(reinterpret_cast<const char*>(utf16Text.utf16()), utf16Text.size() * 2);
  // The files all hold runners 101 and 102, and just the first name varies. The UTF-8 case ends
  // right after Bob, so a last line without a line end has to count as a row. The quoted cell
  // "Smith, ""Jr""" loses its outer quotes, keeps its comma and turns each doubled quote into one.
  const struct {
    const char* what;
    QByteArray bytes;
    QString firstName;
  } cases[] = {
      {"LF", "Start Number,Name\n101,Alice\n102,Bob\n", "Alice"},
      {"CR", "Start Number,Name\r101,Alice\r102,Bob\r", "Alice"},
      {"CR LF", "Start Number,Name\r\n101,Alice\r\n102,Bob\r\n", "Alice"},
      {"UTF-8 with its mark",
       utf8Mark + QStringLiteral("Start Number,Name\r\n101,Ålice\r\n102,Bob").toUtf8(),
       QStringLiteral("Ålice")},
      {"UTF-16 with its mark", utf16, QStringLiteral("Ålice")},
      {"a doubled quote", "Start Number,Name\r\n101,\"Smith, \"\"Jr\"\"\"\r\n102,Bob\r\n",
       QStringLiteral("Smith, \"Jr\"")},
      {"a quoted tab cell", "Start Number\tName\r\n101\t\"Tab \"\"q\"\"\"\r\n102\tBob\r\n",
       QStringLiteral("Tab \"q\"")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    clsStartListReplace replacement(Main(root));
    EXPECT_EQ(replacement.ReadFile(Write(c.bytes)), Reading::Ready)
        << replacement.Errors().join('\n').toStdString();
    // Goes on to the next case instead of ending the test, and keeps the indexes 0 and 1 below
    // from reaching past the list.
    if (replacement.Records().size() != 2) {
      ADD_FAILURE() << "rows read: " << replacement.Records().size();
      continue;
    }
    EXPECT_EQ(replacement.Records()[0]->RunnerName1(), c.firstName);
    EXPECT_EQ(replacement.Records()[0]->ObjectId(), "RUNNER_101");
    EXPECT_EQ(replacement.Records()[1]->RunnerName1(), "Bob");
  }
}

// A header alone is Nothing, while the same header with a line end is Ready although no record
// comes of it. Ready thus does not promise a record, and callers have to cope with an empty list.
TEST_F(StartListReplaceTest, AFileWithoutADataLineIsNothingToDo) {
  const struct {
    const char* what;
    QByteArray bytes;
    Reading reading;
  } cases[] = {
      {"empty", "", Reading::Nothing},
      {"blank lines", "\r\n\r\n", Reading::Nothing},
      {"a header without a line end", "Start Number,Name", Reading::Nothing},
      {"a header and a line end", "Start Number,Name\r\n", Reading::Ready},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    clsStartListReplace replacement(Main(root));
    EXPECT_EQ(replacement.ReadFile(Write(c.bytes)), c.reading);
    EXPECT_TRUE(replacement.Errors().isEmpty());
    EXPECT_TRUE(replacement.Records().isEmpty());
  }
}

TEST_F(StartListReplaceTest, EveryBadRowAndBadFileIsListedAndNothingIsAccepted) {
  // One cell here and the hundred added below make 101, one more than the header may have.
  QStringList wideHeader{QStringLiteral("Start Number")};
  for (int k = 1; k <= 100; ++k) wideHeader << QStringLiteral("Extra%1").arg(k);
  const struct {
    const char* what;
    QByteArray bytes;
    // A function of the path, because the expected texts contain it and it is known only once the
    // case's file has been written.
    std::function<QStringList(const QString& path)> errors;
  } cases[] = {
      {"an unknown class, a 0, a repeat and a bad time, all of one file",
       "Start Number,Class,Start Time\r\n101,M21E,10:00\r\n\r\n102,M99,10:00\r\n0,M21E,\r\n"
       "101,W21E,\r\n103,M21E,25:99\r\n",
       [](const QString& p) {
         return QStringList{ErrorText("RES_CLIENT_WRONG_CLASS", "M99", p, 3),
                            ErrorText("RES_CLIENT_WRONG_START_NUMBER", {}, p, 4),
                            ErrorText("RES_CLIENT_WRONG_START_NUMBER", {}, p, 5),
                            ErrorText("RES_CLIENT_WRONG_START_TIME", "25:99", p, 6)};
       }},
      {"an unknown course", "Start Number,Course\r\n101,Z\r\n",
       [](const QString& p) {
         return QStringList{ErrorText("RES_CLIENT_WRONG_COURSE", "Z", p, 1)};
       }},
      {"a date with the time, which no replay takes",
       "Start Number,Start Time\r\n101,2026/04/19 10:00:00\r\n",
       [](const QString& p) {
         return QStringList{ErrorText("RES_CLIENT_WRONG_START_TIME", "2026/04/19 10:00:00", p, 1)};
       }},
      {"numbers beyond 32 bits",
       "Start Number,Age,Card\r\n99999999999,1,2\r\n101,3,99999999999\r\n",
       [](const QString& p) {
         // 99999999999 is beyond even an unsigned 32-bit number, whose largest value is
         // 4294967295. As a start number it is reported without its value, as a card number with
         // it.
         return QStringList{ErrorText("RES_CLIENT_WRONG_START_NUMBER", {}, p, 1),
                            ErrorText("RES_CLIENT_WRONG_NUMBER", "99999999999", p, 2)};
       }},
      {"a delimiter token in a name", "Start Number,Name,Memo\r\n101,a/ov2ld/b,ok\r\n",
       [](const QString& p) {
         return QStringList{ErrorText("RES_CLIENT_START_LIST_WRONG_TEXT", "a/ov2ld/b", p, 1)};
       }},
      {"a name too long to show and a control character, as no record may hold them",
       ("Start Number,Name,Club\r\n101," + QString(256, u'N') + ",ok\r\n102,Anna,OK\aLinne\r\n")
           .toUtf8(),
       [](const QString& p) {
         // The shown value is made fit for a list: the name of 256 letters is cut to its first 40
         // with "..." behind, and the control character between OK and Linne appears as a question
         // mark.
         return QStringList{
             ErrorText("RES_CLIENT_START_LIST_TEXT_TOO_LONG", QString(40, u'N') + "...", p, 1),
             ErrorText("RES_CLIENT_START_LIST_CONTROL_CHARACTER", "OK?Linne", p, 2)};
       }},
      {"a header of more than 100 cells", (wideHeader.join(',') + "\r\n101\r\n").toUtf8(),
       [](const QString& p) {
         // Errors found in the header name the file but no line, hence the -1 here and in the
         // cases below.
         return QStringList{ErrorText("RES_CLIENT_TOO_MANY_FIELDS", {}, p, -1)};
       }},
      {"a group member beyond what a runner holds", "Start Number,Group1000\r\n101,x\r\n",
       [](const QString& p) {
         return QStringList{ErrorText("RES_CLIENT_FIELD_NUMBER_TOO_LARGE", "Group1000", p, -1)};
       }},
      {"a byte-order mark left in the header",
       "\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBFName,Start Number\r\nA,101\r\n",
       [](const QString& p) {
         return QStringList{ErrorText("RES_CLIENT_START_LIST_BYTE_ORDER_MARK", {}, p, -1)};
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    clsStartListReplace replacement(Main(root));
    const QString path = Write(c.bytes);
    EXPECT_EQ(replacement.ReadFile(path), Reading::Errors);
    // Compares whole lists, so a missing, additional or reordered error fails the case as well.
    EXPECT_EQ(replacement.Errors(), c.errors(path));
  }
}

TEST_F(StartListReplaceTest, AFileThatIsNotThereOrCannotBeReadIsAnError) {
  // The second path is the folder itself: it exists but cannot be opened as a file, and has to end
  // in the same error as a missing one.
  for (const QString& path : {files.filePath(QStringLiteral("missing.csv")), files.path()}) {
    SCOPED_TRACE(path.toStdString());
    clsStartListReplace replacement(Main(root));
    EXPECT_EQ(replacement.ReadFile(path), Reading::Errors);
    EXPECT_EQ(replacement.Errors(),
              QStringList{ErrorText("RES_CLIENT_START_LIST_NOT_READ", {}, path, -1)});
  }
}

// The records one row stocks against runner 101 of the sample or as a new
// competitor, in their fixed order.
TEST_F(StartListReplaceTest, EachRowStocksTheRecordsOfWhatDiffers) {
  // A missing column and an empty cell can both matter: without Name2 the second name counts as
  // cleared and stocks a name edit, while an empty course cell stocks nothing. The lower-case m
  // reads as no sex and so differs from M. A new number starts with OPEN_ENTRY, and its further
  // fields follow as edits.
  const struct {
    const char* what;
    QString text;
    QStringList commands;
  } cases[] = {
      {"the same data", kSampleHeader + "\r\n" + kRunner101, {}},
      {"a class in other letter case",
       kSampleHeader + "\r\n" + QString(kRunner101).replace("M21E", "m21e"),
       {}},
      {"another class",
       kSampleHeader + "\r\n" + QString(kRunner101).replace("M21E", "W21E"),
       {"RUNNER_CLASS_EDIT"}},
      {"a course of his own",
       kSampleHeader + ",Course\r\n" + kRunner101 + ",C",
       {"RUNNER_COURSE_EDIT"}},
      {"an empty course cell", kSampleHeader + ",Course\r\n" + kRunner101 + ",", {}},
      {"another start time",
       kSampleHeader + "\r\n" + QString(kRunner101).replace("10:00:00", "10:01:00"),
       {"RUNNER_START_LIST_START_TIME_EDIT"}},
      {"a lower-case sex letter",
       kSampleHeader + "\r\n" + kRunner101.chopped(1) + "m",
       {"RUNNER_NAME_EDIT"}},
      {"a column less clears its field",
       QStringLiteral("Start Number,Class,Name,Club,Start Time,Card Number,Club2,Sex\r\n"
                      "101,M21E,渡辺 拓也,大阪OLC,10:00:00,8001001,Osaka OLC,M"),
       {"RUNNER_NAME_EDIT"}},
      {"another card",
       kSampleHeader + "\r\n" + QString(kRunner101).replace("8001001", "8001002"),
       {"RUNNER_CARD_NUMBER_EDIT"}},
      {"a second card in an event of one card a runner",
       kSampleHeader + ",Card2\r\n" + kRunner101 + ",55",
       {}},
      {"every further field",
       kSampleHeader + ",Category,Member1,Phone,Competitor ID,Not Compete,Entry ID,Memo\r\n" +
           kRunner101 + ",Elite,Friend,555,ID1,1,E1,hello",
       {"RUNNER_GROUP_MEMBER_EDIT", "RUNNER_CATEGORY_EDIT", "RUNNER_PHONE_NUMBER_EDIT",
        "RUNNER_COMPETITOR_ID_EDIT", "RUNNER_NOT_COMPETE_EDIT", "RUNNER_MULTI_DAY_ENTRY_ID_EDIT",
        "RUNNER_MEMO_EDIT"}},
      {"a new number", kSampleHeader + "\r\n998,M21E,New,Club,10:00:00,123,,,M", {"OPEN_ENTRY"}},
      {"a new number with every further field",
       kSampleHeader +
           ",Country,Card Memo,Category,Member1,Phone,Competitor ID,Not Compete,Entry ID,Memo\r\n"
           "999,M21E,New,Club,10:00:00,123,,,M,JPN,memo,Elite,Friend,555,ID1,1,E1,hello",
       {"OPEN_ENTRY", "RUNNER_NAME_EDIT", "RUNNER_CARD_NUMBER_EDIT", "RUNNER_GROUP_MEMBER_EDIT",
        "RUNNER_CATEGORY_EDIT", "RUNNER_PHONE_NUMBER_EDIT", "RUNNER_COMPETITOR_ID_EDIT",
        "RUNNER_NOT_COMPETE_EDIT", "RUNNER_MULTI_DAY_ENTRY_ID_EDIT", "RUNNER_MEMO_EDIT"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(StockedCommands(c.text), c.commands);
  }
}

// The sample's start list written out and read back changes nothing, in a
// Western code page that cannot hold its Japanese names (the file then goes
// out in UTF-8 behind its mark) and in the Japanese one (the file stays in it).
TEST_F(StartListReplaceTest, AnExportedStartListReadsBackWithEveryNameAsItWas) {
  // The code page is set for the whole process, so the present one is kept and put back at the
  // end; otherwise later tests would run in CP932.
  const QByteArray before = Platform::CodePage::SystemCodePage();
  for (const QByteArray& page : {QByteArrayLiteral("CP1252"), QByteArrayLiteral("CP932")}) {
    SCOPED_TRACE(page.toStdString());
    ASSERT_TRUE(Platform::CodePage::SetSystemCodePage(page));
    const QString path = files.filePath(QStringLiteral("export-%1.csv").arg(QString::fromLatin1(page)));
    clsStartListReplace::ExportFile(Main(root), path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Checks both directions at once: the mark has to be there for CP1252 and has to be absent for
    // CP932.
    EXPECT_EQ(bytes.startsWith("\xEF\xBB\xBF"), page == "CP1252");
    // A question mark is the usual substitute for a character that a code page cannot hold, so one
    // in the file would mean a damaged name. This relies on the sample's own texts having none.
    EXPECT_FALSE(bytes.contains("?"));
    // Also shows that the export has the columns it needs, since a column left out would clear its
    // field and stock an edit.
    EXPECT_EQ(StockedCommandsOf(path), QStringList());
  }
  Platform::CodePage::SetSystemCodePage(before);
}

}  // namespace
}  // namespace OrvikClientCtrl2
