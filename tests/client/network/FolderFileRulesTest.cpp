// What the event folder's own files carry into the network: the lines a root
// reads when it opens the folder pass the rules a change passes before any
// node is served, and the data a computer adds to without end is bounded.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>
#include <memory>

#include "DataFolderTestSupport.h"
#include "LanTestSupport.h"
#include "client/network/LanRefusalNotice.h"
#include "client/network/LoadedLinesCheck.h"
#include "client/network/SyncDataBounds.h"
#include "support/InstalledTexts.h"

namespace OrvikClient2 {
namespace {

using LanClientChecks::Refusal;
using LanTest::Node;
using LanTest::RawClient;
using NetworkTest::WaitFor;

const QString& kLineToken = Common::DelimiterTokens::kLineDelimiter;

QString LaidRecord(const char* key, const QString& body) {
  return QStringLiteral("2026/05/17 14:05:09,10pcx0000") + QLatin1String(key) + u',' + body;
}

QStringList PersonalItems(const QString& computer, int first, int count) {
  QStringList lines;
  for (int item = first; item < first + count; ++item)
    lines << QStringLiteral("%1::VIEW_%2 = %3").arg(computer).arg(item).arg(item);
  return lines;
}

// A root on an event folder of its own, laid out by the test before it opens.
class FolderFileRulesTest : public ::testing::Test {
 protected:
  FolderFileRulesTest() {
    root_.folder.Clear();
    DataFolderTest::RegisterEventTable(root_.folder);
    root_.folder.AddFile(QStringLiteral("PERSONAL"), QStringLiteral("Personal.dat"), true,
                         OrvikEncodeType::oecUnicode, false);
  }

  QString Path(const QString& file) const { return folder_ + u'/' + file; }
  void Lay(const QString& file, const QStringList& lines) const {
    QFile out(Path(file));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(DataFolderTest::Utf16File(lines));
  }
  void Open() {
    root_.folder.OpenFolder(folder_, false);
    ASSERT_TRUE(root_.folder.IsOpen());
    root_.Listen();
  }

  LanTest::Environment env_;
  InstalledTexts texts_;
  QTemporaryDir dir_;
  QString folder_ = [this] {
    QDir().mkpath(dir_.path() + "/event");
    return dir_.path() + "/event";
  }();
  Node root_{QStringLiteral("pcroot"), true};
};

// Lines laid into the folder from elsewhere: each one that breaks a rule is
// set aside, kept in a copy beside its file and told once with its line
// number; every other line loads and reaches the node that joins.
TEST_F(FolderFileRulesTest, ALineOfAFolderFileThatBreaksTheRulesIsSetAsideAndTheRestLoads) {
  const QString megabyteRow = QString(1024 * 1024, u'M') + QStringLiteral(",A");
  const QString longField =
      LaidRecord("0002", "MAIN,RUNNER_MEMO_EDIT,RUNNER_1," + QString(2000, u'm'));
  const QString bell = LaidRecord("0003", QStringLiteral("MAIN,RUNNER_MEMO_EDIT,RUNNER_1,ri\ang"));
  const QString goodRecord = LaidRecord("0001", QStringLiteral("MAIN,RUNNER_MEMO_EDIT,RUNNER_1,ok"));
  // Its end and the line token after it form the token once more: the node
  // served the joined lines would cut them elsewhere than the root did.
  const QString lineTokenAtEnd =
      LaidRecord("0004", QStringLiteral("MAIN,RUNNER_MEMO_EDIT,RUNNER_1,memo/ov2ld"));
  const QString quotedClass = QStringLiteral("\"Smith, J\"\"r\",B");
  const struct {
    const char* file;
    const char* dataName;
    QStringList lines;
    QStringList kept;
    QList<int> setAside;
  } cases[] = {
      {"Class.dat",
       "CLASS",
       {"Class,Course", "M21E,A", megabyteRow, quotedClass},
       {"Class,Course", "M21E,A", quotedClass},
       {3}},
      {"Changes.dat", "CHANGES", {lineTokenAtEnd, goodRecord, longField, bell}, {goodRecord}, {1, 3, 4}},
      // A computer keeps at most its bound of items; a later line of an item
      // it keeps changes its value and adds none.
      {"Personal.dat",
       "PERSONAL",
       PersonalItems("PCX", 1, SyncDataBounds::kMaxPersonalItems + 1) +
           QStringList{"PCX::VIEW_1 = again", "PCY::VIEW_1 = 1"},
       PersonalItems("PCX", 1, SyncDataBounds::kMaxPersonalItems) +
           QStringList{"PCX::VIEW_1 = again", "PCY::VIEW_1 = 1"},
       {SyncDataBounds::kMaxPersonalItems + 1}},
      {"Event.dat", "EVENT", {"NAME = Spring Cup", "PLACE = Forest"}, {"NAME = Spring Cup", "PLACE = Forest"}, {}},
  };
  for (const auto& c : cases) Lay(QLatin1String(c.file), c.lines);
  Open();
  Node a(QStringLiteral("pcA"), false);
  ASSERT_TRUE(a.Join(root_));

  QStringList expectedMessages;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const QString dataName = QLatin1String(c.dataName);
    EXPECT_EQ(a.Joined(dataName).split(kLineToken, Qt::SkipEmptyParts), c.kept);
    EXPECT_EQ(root_.Joined(dataName), a.Joined(dataName));
    const QString copy = LoadedLinesCheck::SetAsidePath(Path(QLatin1String(c.file)));
    if (c.setAside.isEmpty()) {
      EXPECT_FALSE(QFile::exists(copy));
      continue;
    }
    QStringList setAside;
    for (const int number : c.setAside) setAside << c.lines[number - 1];
    EXPECT_EQ(DataFolderTest::ReadBytes(copy), DataFolderTest::Utf16File(setAside));
    // The file itself is left as it is.
    EXPECT_EQ(DataFolderTest::ReadBytes(Path(QLatin1String(c.file))),
              DataFolderTest::Utf16File(c.lines));
    expectedMessages << QStringLiteral("%1|%2|line %3:")
                            .arg(QLatin1String(c.file))
                            .arg(c.setAside.size())
                            .arg(c.setAside.first());
  }
  // Told once for each file, with the first line set aside and where the copy is.
  QStringList told;
  for (const QString& text : env_.prompt.MessageTexts()) {
    const QRegularExpression said(
        QStringLiteral("^The file (\\S+) holds (\\d+) line\\(s\\) .* The first is line (\\d+): "));
    const QRegularExpressionMatch match = said.match(text);
    if (!match.hasMatch()) continue;
    told << match.captured(1) + u'|' + match.captured(2) + QStringLiteral("|line ") +
                match.captured(3) + u':';
    EXPECT_TRUE(text.contains(LoadedLinesCheck::SetAsidePath(Path(match.captured(1)))));
  }
  EXPECT_EQ(told, expectedMessages);
}

// Files laid into the folder by other programs in UTF-8, marked or not,
// with damaged bytes: every line loads, each damaged place as one U+FFFD,
// and the operator is told once for each file which lines held damage.
TEST_F(FolderFileRulesTest, DamagedBytesOfAFolderFileAreToldWithTheirLines) {
  const auto lay = [this](const char* file, const QByteArray& bytes) {
    QFile out(Path(QLatin1String(file)));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
  };
  lay("Class.dat", "\xEF\xBB\xBF" "Class,Course\r\nM21\xE9\xAB,A\r\nW21,B\r\nM\xC3\xBCller,\xF0\x9F\x98\r\n");
  lay("Event.dat", "NAME = J\xC3\xB6nk\xC3\xB6ping Cup\r\nPLACE = Forest \xC3\r\n");
  Open();
  Node a(QStringLiteral("pcA"), false);
  ASSERT_TRUE(a.Join(root_));
  EXPECT_EQ(a.Joined(QStringLiteral("CLASS")).split(kLineToken, Qt::SkipEmptyParts),
            QStringList({"Class,Course", QStringLiteral("M21\uFFFD,A"), "W21,B", QStringLiteral("M\u00FCller,\uFFFD")}));
  EXPECT_EQ(a.Joined(QStringLiteral("EVENT")).split(kLineToken, Qt::SkipEmptyParts),
            QStringList({QStringLiteral("NAME = J\u00F6nk\u00F6ping Cup"), QStringLiteral("PLACE = Forest \uFFFD")}));
  QStringList told;
  for (const QString& text : env_.prompt.MessageTexts())
    if (text.contains(QStringLiteral("damaged bytes"))) told << text;
  told.sort();
  EXPECT_EQ(told, QStringList({QStringLiteral("The file Class.dat holds damaged bytes in line(s) 2, 4: each damaged place "
                                              "was read as a replacement character."),
                               QStringLiteral("The file Event.dat holds damaged bytes in line(s) 2: each damaged place "
                                              "was read as a replacement character.")}))
      << env_.prompt.MessageTexts().join(u'\n').toStdString();
}

// A document is one record: a line of it that breaks the rules sets it aside
// whole, and so does a text its reader would keep longer than any other data
// of the event holds one; a sound one loads whole.
TEST_F(FolderFileRulesTest, AMultiDayDocumentLoadsWholeOrIsSetAsideWhole) {
  const auto entryNamed = [](const QString& name) {
    return QStringList{"<orvik><export><multi-day-entries>",
                       "<multi-day-entry><entry-id>1</entry-id>", "<name-1>" + name + "</name-1>",
                       "</multi-day-entry></multi-day-entries></export></orvik>"};
  };
  const struct {
    const char* what;
    QStringList lines;
    int firstSetAside;
    const char* reason;
  } cases[] = {
      {"a document of no series",
       {"<?xml version=\"1.0\"?>", "<days>", "<day name=\"Open\"/>", "</days>"},
       0,
       ""},
      {"a control character", {"<days>", "<day name=\"Op\aen\"/>", "</days>"}, 2, "U+0007"},
      {"an entry's name of 255 letters", entryNamed(QString(255, u'N')), 0, ""},
      {"an entry's name of 256 letters", entryNamed(QString(256, u'N')), 3,
       "A text of 256 characters"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const LoadedLinesCheck::Result result =
        LoadedLinesCheck::Check(QStringLiteral("MULTI-DAY"), c.lines);
    EXPECT_EQ(result.kept, c.firstSetAside == 0 ? c.lines : QStringList());
    ASSERT_EQ(result.setAside.size(), c.firstSetAside == 0 ? 0 : c.lines.size());
    if (c.firstSetAside != 0) {
      EXPECT_EQ(result.setAside.first().lineNumber, c.firstSetAside);
      EXPECT_TRUE(result.setAside.first().reason.contains(QLatin1String(c.reason)))
          << result.setAside.first().reason.toStdString();
    }
  }
}

// The multi-day document and the personal settings at their bound, as the
// root holds them: an addition or a renewal past it is refused, and one taken
// back makes room again. The personal settings are bounded in length too:
// new values of one item, or items of ever new computers, add no item to any
// computer but lengthen the file every node loads.
TEST_F(FolderFileRulesTest, TheMultiDayDocumentAndThePersonalSettingsGrowNoLongerThanTheirBound) {
  // The bound made small here; the root's own is named by its refusal (below).
  const qsizetype bound = 4096;
  const struct {
    const char* dataName;
    QStringList held;  // four characters short of the bound
    QString filling;   // four characters
    QString further;
    QString renewal;  // the bound's length, one more in `renewalPast`
    QString renewalPast;
  } cases[] = {
      {"MULTI-DAY",
       {QStringLiteral("<days>"), QString(bound - 17, u'd'), QStringLiteral("</days>")},
       QStringLiteral("<x/>"), QStringLiteral("<y/>"), QString(bound, u'd'), QString(bound + 1, u'd')},
      {"PERSONAL", {QStringLiteral("PCX::VIEW = ") + QString(bound - 16, u'v')},
       QStringLiteral("Y=12"), QStringLiteral("Z=1"),
       QStringLiteral("PCX::VIEW = ") + QString(bound - 12, u'v'),
       QStringLiteral("PCX::VIEW = ") + QString(bound - 11, u'v')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dataName);
    const QString dataName = QString::fromLatin1(c.dataName);
    SyncDataBounds bounds(SyncDataBounds::kMaxPersonalItems, bound);
    bounds.Learn(dataName, c.held);
    EXPECT_TRUE(bounds.Admit(false, dataName, c.filling)) << "a line that fills it";
    EXPECT_FALSE(bounds.Admit(false, dataName, c.further)) << "a line more";
    EXPECT_TRUE(bounds.Admit(true, dataName, c.renewal)) << "a renewal at the bound";
    EXPECT_FALSE(bounds.Admit(true, dataName, c.renewalPast)) << "a renewal past it";
    bounds.Forget(dataName, c.filling);
    EXPECT_TRUE(bounds.Admit(false, dataName, c.further)) << "a line taken back makes room";
  }
  // A new value of an item kept adds no item, but lengthens the settings.
  SyncDataBounds bounds(SyncDataBounds::kMaxPersonalItems, bound);
  const QString value = QStringLiteral("PCX::VIEW = ") + QString(1000, u'v');
  int admitted = 0;
  while (admitted < 10 && bounds.Admit(false, QStringLiteral("PERSONAL"), value)) ++admitted;
  EXPECT_EQ(admitted, 4);
  // Other data is not bounded so.
  EXPECT_TRUE(bounds.Admit(false, QStringLiteral("CLASS"), QString(bound + 1, u'c')));
}

// A client may keep no more items of its computer in the personal settings
// than its bound; the root refuses the change, stores nothing of it and says
// why, and takes a change of an item already kept, another computer's, and
// the multi-day document within its bound.
TEST_F(FolderFileRulesTest, TheRootBoundsThePersonalItemsOfAComputer) {
  Lay(QStringLiteral("Personal.dat"), PersonalItems("PCX", 1, SyncDataBounds::kMaxPersonalItems - 1));
  Open();
  Node a(QStringLiteral("pcA"), false);
  ASSERT_TRUE(a.Join(root_));
  auto hostile = std::make_unique<RawClient>(root_.form.ListeningPort());
  hostile->Send(QStringLiteral("SetClientInfo"), QStringLiteral("ComputerName"),
                QStringLiteral("pcx"));
  hostile->Send(QStringLiteral("RequestNodeAddressWithPassword"));
  hostile->Send(QStringLiteral("RequestInitData"));
  ASSERT_GE(hostile->WaitForCommand(QStringLiteral("AnswerInitDataComplete")), 0);

  const struct {
    const char* what;
    const char* command;
    const char* dataName;
    QString lines;
    bool refused;
  } cases[] = {
      {"the last item the bound lets in", "AddSyncData", "PERSONAL",
       PersonalItems("PCX", 1000, 1).join(kLineToken), false},
      {"one item more", "AddSyncData", "PERSONAL", PersonalItems("PCX", 1001, 1).join(kLineToken), true},
      {"two more, one of them kept already", "AddSyncData", "PERSONAL",
       PersonalItems("PCX", 999, 3).join(kLineToken), true},
      {"a new value of an item kept", "AddSyncData", "PERSONAL", "PCX::VIEW_7 = changed", false},
      {"another computer's first item", "AddSyncData", "PERSONAL", "PCY::VIEW_1 = 1", false},
      {"a multi-day document", "RenewSyncData", "MULTI-DAY", QStringLiteral("<days/>"), false},
      {"and a line after it", "AddSyncData", "MULTI-DAY", QStringLiteral("<x/>"), false},
  };
  int from = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString dataName = QLatin1String(c.dataName);
    const QString before = root_.Joined(dataName);
    hostile->Send(QLatin1String(c.command), dataName, c.lines);
    if (c.refused) {
      const int at = hostile->WaitForCommand(LanRefusalNotice::kCommand, from);
      ASSERT_GE(at, 0);
      from = at + 1;
      EXPECT_EQ(LanRefusalNotice::Parse(hostile->messages[at].data).refusal, Refusal::kOverBound);
      EXPECT_EQ(root_.Joined(dataName), before);
      continue;
    }
    const QString after =
        QLatin1String(c.command) == QLatin1String("AddSyncData") ? before + kLineToken + c.lines : c.lines;
    ASSERT_TRUE(WaitFor([&] { return a.Joined(dataName) == after; }));
    EXPECT_EQ(root_.Joined(dataName), after);
  }
  EXPECT_EQ(LanClientChecks::RefusalText(Refusal::kOverBound),
            QStringLiteral("the data would hold more than one computer may keep: 1000 personal "
                           "settings of one computer, 67108864 characters of the personal "
                           "settings or of a multi-day document."));
  // The root's own change is held to the same bounds.
  QStringList refused;
  QObject::connect(&root_.form, &frmWinsock::SyncDataRefused, &root_.form,
                   [&](const QString& dataName, const QString& description) {
                     refused << dataName + u'|' + description;
                   });
  root_.form.AddSyncData(QStringLiteral("PERSONAL"), PersonalItems("PCX", 2000, 1).join(kLineToken),
                         false);
  EXPECT_EQ(refused, QStringList("PERSONAL|" + LanClientChecks::RefusalText(Refusal::kOverBound)));
}

}  // namespace
}  // namespace OrvikClient2
