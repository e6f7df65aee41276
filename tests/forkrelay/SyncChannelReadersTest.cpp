// Each synchronised data is judged by the reader that reads it: a row the
// line rule lets through is read by that data's real reader with no field
// over its bound, on both roads a row takes: the element a joined node holds
// as the change came, and the file a restarted root reads line by line.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <random>

#include "client/data/basTableFile.h"
#include "client/data/clsEventData.h"
#include "client/entities/clsChatData.h"
#include "client/entities/clsOptionsData.h"
#include "client/journal/clsOperationData.h"
#include "client/network/LanClientChecks.h"
#include "client/network/NodeAddressBounds.h"
#include "client/network/SyncChannels.h"
#include "client/network/SyncDataLink.h"
#include "client/network/SyncLineRules.h"
#include "client/network/clsCloudData.h"
#include "client/network/clsFileData.h"
#include "client/network/clsFolderData.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/network/clsSyncData.h"
#include "common/DelimiterTokens.h"
#include "common/ShownText.h"
#include "tests/forkrelay/ForkRelayTestSupport.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/TestSeeds.h"

namespace OrvikForkRelay2::ForkRelayTest {
namespace {

using OrvikClient2::clsFolderData;
using OrvikClient2::clsSyncData;
using OrvikClient2::SyncLineRules::Fault;
using OrvikClient2::SyncLineRules::FirstFault;

constexpr qsizetype kText = Common::ShownText::kMaxLength;
constexpr qsizetype kAddress = OrvikClient2::NodeAddressBounds::kMaxAddressLength;
constexpr qsizetype kList = 4 * 1024;

qsizetype Length(const QString& text) {
  return Common::ShownText::Length(text);
}

// A link that only tells its channels that the initial data is there.
class StillLink : public OrvikClient2::SyncDataLink {
 public:
  OrvikClient2::OrvikNetworkStatus NetworkStatus() const override {
    return OrvikClient2::OrvikNetworkStatus::onsDisconnect;
  }
  void SendAddSyncData(const QString&, const QString&) override {}
  void SendRenewSyncData(const QString&, const QString&) override {}
  void Load() { emit GotInitData(); }
};

// The lines of the data stored by a root that holds the rows as they came,
// by a node that joined after them, and by the root read again from its file.
struct Roads {
  QStringList joined;
  QStringList restarted;
};

// What a reader took from the data: one entry per record read, true when a
// field of it is over its bound.
using Reader = std::function<QList<bool>(clsSyncData& channel, StillLink& link)>;

struct ReaderCase {
  const char* dataName;
  const char* fileName;
  // The row around the drawn cells.
  std::function<QString(const std::function<QString()>& cell)> row;
  Reader read;
};

// A channel over the file data, its readers bound before the initial data.
struct BoundChannel {
  explicit BoundChannel(OrvikClient2::clsFileData* fileData) {
    channel.SetNetworkDataObject(&link);
    channel.SetFileDataObject(fileData);
  }
  StillLink link;
  clsSyncData channel;
};

class SyncChannelReadersTest : public ForkRelayDataFixture {
 public:
  // How many records the data's reader read with a field over its bound,
  // from the lines the file data holds.
  int OverBound(const ReaderCase& c, OrvikClient2::clsFileData* fileData) {
    BoundChannel bound(fileData);
    const QList<bool> records = c.read(bound.channel, bound.link);
    return static_cast<int>(records.count(true));
  }

  // Stores the rows as a root does and counts what the reader reads over a
  // bound on both roads.
  std::pair<int, int> Store(const ReaderCase& c, const QStringList& rows) {
    const QString dataName = QLatin1String(c.dataName);
    const QString fileName = QLatin1String(c.fileName);
    const QString joinedRows = rows.join(Common::DelimiterTokens::kLineDelimiter);
    QTemporaryDir dir;
    const auto open = [&](clsFolderData& folder) {
      folder.AddFile(dataName, fileName, true, OrvikClient2::OrvikEncodeType::oecUnicode, false);
      folder.OpenFolder(dir.path(), false);
      EXPECT_TRUE(folder.IsOpen());
    };
    {
      // The event's file, holding no line yet, for the root to write its data into.
      QFile file(dir.filePath(fileName));
      EXPECT_TRUE(file.open(QIODevice::WriteOnly));
      file.write("\xFF\xFE", 2);
    }
    {
      clsFolderData root;
      open(root);
      if (!rows.isEmpty()) root.FileData(dataName)->AddData(joinedRows);
      root.CloseFolder();
    }
    // A node that joins takes the rows in its initial data as the root holds them.
    clsFolderData joined;
    joined.AddFile(dataName, QString(), false, OrvikClient2::OrvikEncodeType::oecUnicode, false);
    joined.SetInitData(dataName, rows);
    const int joinedOver = OverBound(c, joined.FileData(dataName));
    // The root started again reads its file line by line.
    OrvikClient2::clsFileData restarted;
    restarted.setDataName(dataName);
    restarted.setFileName(fileName);
    restarted.setIsLoad(true);
    restarted.OpenFile(dir.path(), true);
    EXPECT_EQ(restarted.InitData().isEmpty(), rows.isEmpty()) << c.dataName;
    const int restartedOver = OverBound(c, &restarted);
    return {joinedOver, restartedOver};
  }

  // The forked-relay viewer's own reader on the channel's lines.
  QList<bool> ForkRelayClasses(clsSyncData& channel) {
    classLines = channel.InitData();
    data.OnFinishInitData();
    QList<bool> records;
    for (const auto& classData : data.ForkRelayClassTable()) {
      bool over = Length(classData->ForkRelayClassName()) > kText;
      for (const QString& value : classData->OptionValueTable()) over |= Length(value) > kText;
      records << over;
    }
    return records;
  }
  QList<bool> ForkRelayTeams(clsSyncData& channel) {
    classLines = {QStringLiteral("CLASS\tSTAGE\tMEMBERCOUNT1"), QStringLiteral("FR\t1\t1")};
    teamLines = channel.InitData();
    data.OnFinishInitData();
    QList<bool> records;
    for (const auto& team : data.ForkRelayTeamTable()) {
      bool over = Length(team->TeamName()) > kText || Length(team->ClubName()) > kText;
      for (const QString& value : team->OptionValueTable()) over |= Length(value) > kText;
      records << over;
    }
    return records;
  }
};

// The event's tables are read through the table file's own line cut and splitter.
QList<bool> TableCells(clsSyncData& channel) {
  QList<bool> records;
  for (const QString& line : OrvikClient2::basTableFile::TableLines(channel.InitData())) {
    bool over = false;
    for (const QString& cell : OrvikClient2::basTableFile::SplitLine(line)) over |= Length(cell) > kText;
    records << over;
  }
  return records;
}

QList<bool> ChatItems(clsSyncData& channel) {
  QList<bool> records;
  for (const QString& line : channel.InitData()) {
    if (line.trimmed().isEmpty()) continue;
    const OrvikClient2::clsChatItem item = OrvikClient2::clsChatData::ItemOf(line.trimmed());
    records << (Length(item.FromNodeAddress) > kAddress || Length(item.ToNodeAddress) > kAddress ||
                Length(item.AuthorName) > kText || Length(item.Message) > kText);
  }
  return records;
}

QList<bool> OperationItems(clsSyncData& channel) {
  QList<bool> records;
  for (const QString& line : channel.InitData()) {
    if (line.trimmed().isEmpty()) continue;
    const OrvikClient2::clsOperationItem item = OrvikClient2::clsOperationData::ItemOf(line.trimmed());
    records << (Length(item.NodeAddress) > kAddress || Length(item.ComputerName) > kText ||
                Length(item.ObjectIdList.join(u'/')) > kList || Length(item.Description) > kList);
  }
  return records;
}

QList<bool> CloudRequests(clsSyncData& channel, StillLink& link) {
  OrvikClient2::clsCloudData cloud;
  cloud.BindSyncData(&channel);
  link.Load();
  QList<bool> records;
  const auto& table = cloud.RequestUserTable();
  for (int user = 1; user <= table.Count(); ++user)
    for (const OrvikClient2::clsCloudPrmisnRequest& request : table.Item(user))
      records << (Length(request.UserName) > kText || Length(request.RoleCode) > kText ||
                  Length(request.RoleName) > kText);
  records << (Length(cloud.ReleaseLimitKey()) > kText);
  return records;
}

QList<bool> OptionNames(clsSyncData& channel, StillLink& link) {
  OrvikClient2::clsOptionsData options;
  options.SetSyncDataObject(&channel);
  link.Load();
  QList<bool> records;
  for (const QString& name : options.DataNameList())
    records << (Length(name) > kText || Length(options.DataFileName(name)) > kText);
  return records;
}

QList<bool> EventNames(clsSyncData& channel, StillLink& link) {
  OrvikClient2::clsEventData event;
  event.setEventSyncDataObject(&channel);
  link.Load();
  return {Length(event.EventName1()) > kText};
}

const QString kStamp = QStringLiteral("2026/05/17 14:05:09");

QString Joined(const std::function<QString()>& cell, int count, const QString& separator) {
  QStringList cells;
  for (int i = 0; i < count; ++i) cells << cell();
  return cells.join(separator);
}

// Every channel a reader here reads as its program does, with rows that
// give the drawn cells the places of texts.
std::vector<ReaderCase> ReaderCases(SyncChannelReadersTest& test) {
  std::vector<ReaderCase> cases;
  for (const char* table : {"COURSE", "INTERMEDIATE", "CLASS", "STARTLIST", "OPENLIST",
                            "RELAY-CLASS", "RELAY-TEAM", "SCORE", "TEAM-CLASS", "TEAM"}) {
    cases.push_back({table, "Table.dat", [](const auto& cell) { return Joined(cell, 3, QStringLiteral(",")); },
                     [](clsSyncData& channel, StillLink&) { return TableCells(channel); }});
  }
  cases.push_back({"FORK_RELAY_CLASS", "ForkRelayClass.dat",
                   [](const auto& cell) { return cell() + QStringLiteral("\t1\t1\t") + cell(); },
                   [&test](clsSyncData& channel, StillLink&) { return test.ForkRelayClasses(channel); }});
  cases.push_back({"FORK_RELAY_TEAM", "ForkRelayTeam.dat",
                   [number = 0](const auto& cell) mutable {
                     return QString::number(++number) + QStringLiteral("\tFR\t") +
                            Joined(cell, 2, QStringLiteral("\t"));
                   },
                   [&test](clsSyncData& channel, StillLink&) { return test.ForkRelayTeams(channel); }});
  cases.push_back({"CLOUD", "Cloud.dat",
                   [](const auto& cell) {
                     return kStamp + QStringLiteral(",REQUEST_PERMISSION,") + Joined(cell, 3, QStringLiteral(","));
                   },
                   CloudRequests});
  cases.push_back({"CHAT-LOG", "Chat.log",
                   [](const auto& cell) {
                     return kStamp + QStringLiteral(",pcroot(2)pcx,,") + Joined(cell, 2, QStringLiteral(",")) +
                            QStringLiteral(",0");
                   },
                   [](clsSyncData& channel, StillLink&) { return ChatItems(channel); }});
  cases.push_back({"OPERATIONS-LOG", "Operations.log",
                   [](const auto& cell) {
                     return kStamp + QStringLiteral(",LOG_TYPE_OTHER_OPERATION,pcroot(2)pcx,") +
                            Joined(cell, 3, QStringLiteral(","));
                   },
                   [](clsSyncData& channel, StillLink&) { return OperationItems(channel); }});
  cases.push_back({"OPTIONS", "Options.dat",
                   [](const auto& cell) { return cell() + QStringLiteral(" = ") + cell(); }, OptionNames});
  cases.push_back({"EVENT", "Event.dat",
                   [](const auto& cell) { return QStringLiteral("EVENT_NAME_1 = ") + cell(); }, EventNames});
  return cases;
}

const QString kBeyondPlane = QString::fromUtf8("\U0001F3C3");

// A cell of 0 to 400 characters: letters and blanks, quotes and doubled
// quotes, tabs, commas, line ends inside, characters beyond 16 bits; some
// are runs of doubled quotes inside quotes, or two halves joined by a tab or
// a line end, as their reader and a split of another form read differently.
QString DrawnCell(std::mt19937& random) {
  const auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const QString pieces[] = {QStringLiteral("\""), QStringLiteral("\"\""), QStringLiteral("\t"),
                            QStringLiteral(","),  QStringLiteral("\r\n"), QStringLiteral("\n"),
                            QStringLiteral("\r"), kBeyondPlane,           QStringLiteral(" "),
                            QString(QChar(0x3000))};
  const auto text = [&](int length, int rarity) {
    QString cell;
    while (Length(cell) < length)
      cell += below(rarity) == 0 ? pieces[below(static_cast<int>(std::size(pieces)))]
                                 : QString(QChar(u'A' + below(26)));
    return cell;
  };
  const auto length = [&] {
    switch (below(3)) {
      case 0:
        return below(60);
      case 1:
        return below(401);
      default:
        return 180 + below(120);
    }
  };
  switch (below(5)) {
    case 0: {
      QString run(1, u'"');
      for (int i = below(200); i >= 0; --i) run += QStringLiteral("\"\"");
      return run + u'"';
    }
    case 1:
      return text(below(260), 1000) + u'\t' + text(below(260), 1000);
    case 2:
      return text(below(260), 1000) + QStringLiteral("\r\n") + text(below(260), 1000);
    default: {
      QString cell = text(length(), 4 + below(60));
      if (below(4) == 0) cell = u'"' + cell + u'"';
      return cell;
    }
  }
}

constexpr int kRowsPerChannel = 120;

TEST_F(SyncChannelReadersTest, GeneratedRowsTheRulePassesAreReadWithinTheirBounds) {
  AddRunners(1, 5);
  const std::vector<ReaderCase> cases = ReaderCases(*this);
  TestSupport::ForEachSeed({1}, [&](std::uint32_t seed) {
    std::mt19937 random(seed);
    for (const ReaderCase& c : cases) {
      QStringList passed;
      if (QLatin1String(c.dataName).startsWith(QLatin1String("FORK_RELAY_CLASS")))
        passed << QStringLiteral("CLASS\tSTAGE\tMEMBERCOUNT1\tNOTE");
      if (QLatin1String(c.dataName).startsWith(QLatin1String("FORK_RELAY_TEAM")))
        passed << QStringLiteral("TEAMNUMBER\tCLASS\tTEAMNAME\tCLUBNAME");
      for (int index = 0; index < kRowsPerChannel; ++index) {
        const QString row = c.row([&] { return DrawnCell(random); });
        if (FirstFault(QLatin1String(c.dataName), row).fault == Fault::kNone) passed << row;
      }
      const auto [joined, restarted] = Store(c, passed);
      std::printf("%s: %lld of %d rows passed; over a bound: joined %d, restarted %d\n", c.dataName,
                  static_cast<long long>(passed.size()), kRowsPerChannel, joined, restarted);
      EXPECT_EQ(joined, 0) << c.dataName;
      EXPECT_EQ(restarted, 0) << c.dataName;
    }
  });
}


// Rows that once passed the rule and were read with a field over its bound:
// a data judged as a table while its reader splits at commas, and a table
// whose element was read whole while its file is read line by line. Each is
// refused now, or read within its bounds on both roads.
TEST_F(SyncChannelReadersTest, RowsThatSlippedPastTheRuleAreRefusedOrReadWithinBounds) {
  AddRunners(1, 5);
  const QString x200(200, u'X');
  const QString y200(200, u'Y');
  const QString doubledQuotes150 = u'"' + QString(300, u'"') + u'"';
  const QString request = kStamp + QStringLiteral(",REQUEST_PERMISSION,");
  const struct {
    const char* what;
    const char* dataName;
    QStringList rows;
    Fault fault;
  } cases[] = {
      {"a tab between two comma-free halves", "CLOUD",
       {request + x200 + u'\t' + y200 + QStringLiteral(",R1,Role")}, Fault::kUnshowable},
      {"150 doubled quotes inside quotes", "CLOUD",
       {request + doubledQuotes150 + QStringLiteral(",R1,Role")}, Fault::kTooLong},
      {"a comma row, a line end and a tab row in one element", "FORK_RELAY_CLASS",
       {QStringLiteral("CLASS\tSTAGE\tMEMBERCOUNT1"),
        x200 + u',' + y200 + QStringLiteral("\r\nZ\t1\t1")},
       Fault::kNone},
      {"a line end inside a chat message", "CHAT-LOG",
       {kStamp + QStringLiteral(",pcroot(2)pcx,,Anna,") + x200 + QStringLiteral("\r\n") + y200 +
        QStringLiteral(",0")},
       Fault::kNone},
  };
  const std::vector<ReaderCase> readers = ReaderCases(*this);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Fault fault = Fault::kNone;
    for (const QString& row : c.rows)
      if (fault == Fault::kNone) fault = FirstFault(QLatin1String(c.dataName), row).fault;
    EXPECT_EQ(fault, c.fault);
    if (fault != Fault::kNone) continue;
    const auto reader = std::find_if(readers.begin(), readers.end(), [&](const ReaderCase& r) {
      return qstrcmp(r.dataName, c.dataName) == 0;
    });
    ASSERT_NE(reader, readers.end());
    const auto [joined, restarted] = Store(*reader, c.rows);
    EXPECT_EQ(joined, 0);
    EXPECT_EQ(restarted, 0);
  }
}

// Every data a node of the event registers, and the forked-relay viewer's,
// has its reader's entry; a data no entry names is refused, never judged as
// if some reader read it.
TEST(SyncChannelEntriesTest, EveryRegisteredDataHasItsReaderAndOthersAreRefused) {
  TemporaryHome home;
  OrvikClient2::clsNetworkSystem network;
  const auto& files = network.NetworkDataObject()->FolderDataObject()->FileCollection();
  QStringList registered;
  for (int i = 1; i <= files.Count(); ++i) registered << files.Item(i)->DataName();
  registered << clsForkRelayData::kClassDataName << clsForkRelayData::kTeamDataName;
  for (const QString& dataName : registered)
    EXPECT_NE(OrvikClient2::SyncChannels::Find(dataName), nullptr) << dataName.toStdString();

  const QString line = QStringLiteral("A,B");
  EXPECT_EQ(FirstFault(QStringLiteral("PROGRAM-DATA"), line).fault, Fault::kNoReader);
  EXPECT_EQ(OrvikClient2::LanClientChecks::LineRefusal(QStringLiteral("PROGRAM-DATA"), line),
            OrvikClient2::LanClientChecks::Refusal::kNoReader);
  EXPECT_EQ(OrvikClient2::LanClientChecks::RefusalWord(OrvikClient2::LanClientChecks::Refusal::kNoReader),
            QStringLiteral("NoReader"));
  EXPECT_EQ(FirstFault(QStringLiteral("cloud"), line).fault, Fault::kNone);
}

}  // namespace
}  // namespace OrvikForkRelay2::ForkRelayTest
