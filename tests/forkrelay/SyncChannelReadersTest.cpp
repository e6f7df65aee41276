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
#include <tuple>

#include "client/cards/clsCardData.h"
#include "client/data/basTableFile.h"
#include "client/data/clsEventData.h"
#include "client/data/clsManagerClass.h"
#include "client/entities/clsChatData.h"
#include "client/entities/clsOptionsData.h"
#include "client/entities/clsPersonalData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "client/multiday/clsMultiDayClassData.h"
#include "client/multiday/clsMultiDayData.h"
#include "client/multiday/clsMultiDayEntryData.h"
#include "client/multiday/clsMultiDayEventData.h"
#include "client/multiday/clsMultiDayParsed.h"
#include "client/network/LanClientChecks.h"
#include "client/network/NodeAddressBounds.h"
#include "client/network/SyncChannels.h"
#include "client/network/SyncDataLink.h"
#include "client/network/SyncLineRules.h"
#include "client/network/clsCloudData.h"
#include "client/network/clsFileData.h"
#include "client/network/clsFolderData.h"
#include "client/network/clsLockData.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/network/clsNetworkTreeData.h"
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
// A card's stored data; a per-computer setting's key ("computer::item") and value.
constexpr qsizetype kCardData = 16 * 1024;
constexpr qsizetype kPersonalKey = 2 * kText + 2;
constexpr qsizetype kPersonalValue = 16 * 1024;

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
  // Empty for a data that lives in memory only: it has no file to read again.
  const char* fileName;
  // The row around the drawn cells.
  std::function<QString(const std::function<QString()>& cell)> row;
  Reader read;
  // Each row is a whole document of its own, stored and read alone.
  bool isDocument = false;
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
  // bound on both roads; the count of a road a data does not take is 0.
  std::pair<int, int> Store(const ReaderCase& c, const QStringList& rows) {
    const QString dataName = QLatin1String(c.dataName);
    const QString fileName = QLatin1String(c.fileName);
    if (fileName.isEmpty()) {
      clsFolderData joined;
      joined.AddFile(dataName, QString(), false, OrvikClient2::OrvikEncodeType::oecUnicode, false);
      joined.SetInitData(dataName, rows);
      return {OverBound(c, joined.FileData(dataName)), 0};
    }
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

QList<bool> PersonalItems(clsSyncData& channel, StillLink& link) {
  OrvikClient2::clsPersonalData personal;
  // A line of no computer's is this node's own, which names none either.
  QStringList items;
  QObject::connect(&personal, &OrvikClient2::clsPersonalData::Changed,
                   [&items](const QString& item) { items << item; });
  personal.SetSyncDataObject(&channel);
  link.Load();
  QList<bool> records;
  for (const QString& item : items)
    records << (Length(QStringLiteral("::") + item) > kPersonalKey ||
                Length(personal.ItemValue(item, QString())) > kPersonalValue);
  return records;
}

QList<bool> LockItems(clsSyncData& channel, StillLink& link) {
  // Without a network it is no root, and rebuilds its table from the lines.
  OrvikClient2::clsLockData locks;
  locks.SetLockSyncDataObject(&channel);
  link.Load();
  QList<bool> records;
  for (const OrvikClient2::clsLockItem& item : locks.LockItemSet())
    records << (Length(item.NodeAddress) > kAddress || Length(item.ObjectId) > kText);
  return records;
}

QList<bool> NodeItems(clsSyncData& channel, StillLink& link) {
  OrvikClient2::clsNetworkTreeData tree;
  tree.SetNetworkLogSyncDataObject(&channel);
  link.Load();
  QList<bool> records;
  for (const auto& item : tree.NetworkTreeItemSet())
    records << (Length(item->NodeAddress) > kAddress || Length(item->ComputerName) > kAddress ||
                Length(item->Description) > kList || Length(item->Version) > kList ||
                Length(item->ReplyFunction) > kList);
  return records;
}

// The journal replayed into the card registry: the reads with their ids,
// data and users, and the notices of the desks that read them.
QList<bool> CardRecords(clsSyncData& channel, StillLink&) {
  OrvikClient2::clsChangesData journal;
  OrvikClient2::clsCardData cards;
  journal.SetSyncDataObject(&channel);
  journal.SetCardDataObject(&cards);
  journal.GotInitData();
  QList<bool> records;
  for (const auto& card : *cards.CardTable())
    records << (Length(card->CardValue()) > kCardData || Length(card->ObjectId()) > kText ||
                Length(card->UserObjectId()) > kText);
  for (const auto& notice : *cards.ReaderNoticeList())
    records << (Length(notice->ClientComputerName) > kText ||
                Length(notice->ManagedResult) > kText || Length(notice->RunnerId) > kList ||
                Length(notice->RunnerIdList.join(u',')) > kList);
  return records;
}

// The series a stage reads: every text it keeps of the document.
QList<bool> MultiDayTexts(clsSyncData& channel, StillLink&) {
  OrvikClient2::clsMultiDayData multiDay;
  multiDay.SetSyncDataObject(&channel);
  multiDay.LoadInitData();
  const std::shared_ptr<const OrvikClient2::clsMultiDayParsed> parsed = multiDay.SharedParsedData();
  bool over = Length(parsed->MultiDayEventName()) > kText;
  for (const auto& stage : parsed->EventDataTable()) {
    over |= Length(stage->MultiDayDisplayName()) > kText || Length(stage->EventName1()) > kText;
    for (const auto& eventClass : *stage->ClassTable())
      over |= Length(eventClass->ClassName()) > kText;
  }
  for (const auto& multiDayClass : parsed->MultiDayClassTable())
    over |= Length(multiDayClass->ClassName()) > kText;
  for (const auto& entry : parsed->EntryDataTable())
    over |= Length(entry->RunnerName1()) > kText || Length(entry->ClubName1()) > kText;
  return {over};
}

const QString kStamp = QStringLiteral("2026/05/17 14:05:09");

// The read that the journal's edit drawn as its row number edits.
QString EditedCard(int rowNumber) {
  return QStringLiteral("CARD_E%1").arg(rowNumber);
}

QString Joined(const std::function<QString()>& cell, int count, const QString& separator) {
  QStringList cells;
  for (int i = 0; i < count; ++i) cells << cell();
  return cells.join(separator);
}

// The text as an XML document holds it in an element or an attribute.
QString Xml(QString text) {
  text.replace(u'&', QStringLiteral("&amp;"));
  text.replace(u'<', QStringLiteral("&lt;"));
  text.replace(u'>', QStringLiteral("&gt;"));
  return text.replace(u'"', QStringLiteral("&quot;"));
}

// A multi-day document whose text in one of the places the reader keeps is
// drawn (the series' name, a stage's display name, name and class, a
// multi-day class, an entry's name and club), the others plain names.
QString MultiDayDocument(int place, const std::function<QString()>& cell) {
  int at = 0;
  const auto text = [&] { return Xml(at++ == place ? cell() : QStringLiteral("Name")); };
  return QStringLiteral("<?xml version=\"1.0\"?>\n<orvik><export><events name=\"") + text() +
         QStringLiteral("\"><event event-id=\"S1\" display-name=\"") + text() +
         QStringLiteral("\">\n<name-1>") + text() +
         QStringLiteral("</name-1><classes><class><name>") + text() +
         QStringLiteral("</name></class></classes></event></events>\n<multi-day-classes>") +
         QStringLiteral("<multi-day-class><name>") + text() +
         QStringLiteral(
             "</name></multi-day-class></"
             "multi-day-classes>\n<multi-day-entries><multi-day-entry>") +
         QStringLiteral("<entry-id>E1</entry-id><name-1>") + text() +
         QStringLiteral("</name-1><club-1>") + text() +
         QStringLiteral("</club-1></multi-day-entry></multi-day-entries></export></orvik>\n");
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
  // A request, its answer and the release key, each with its texts drawn.
  cases.push_back({"CLOUD", "Cloud.dat",
                   [number = 0](const auto& cell) mutable {
                     const QString stamp = kStamp + u',';
                     switch (number++ % 3) {
                       case 0:
                         return stamp + QStringLiteral("REQUEST_PERMISSION,") +
                                Joined(cell, 3, QStringLiteral(","));
                       case 1:
                         return stamp + QStringLiteral("ANSWER_REQUEST_PERMISSION,") +
                                Joined(cell, 2, QStringLiteral(",")) + QStringLiteral(",1");
                       default:
                         return stamp + QStringLiteral("RELEASE_RESULT_LIMIT_KEY,") + cell();
                     }
                   },
                   CloudRequests});
  cases.push_back({"CHAT-LOG", "Chat.log",
                   [](const auto& cell) {
                     return kStamp + u',' + Joined(cell, 4, QStringLiteral(",")) +
                            QStringLiteral(",0");
                   },
                   [](clsSyncData& channel, StillLink&) { return ChatItems(channel); }});
  // Entries of the present form and of the older one without a type.
  cases.push_back({"OPERATIONS-LOG", "Operations.log",
                   [number = 0](const auto& cell) mutable {
                     const QString type = number++ % 2 == 0
                                              ? QStringLiteral("LOG_TYPE_OTHER_OPERATION,")
                                              : QString();
                     return kStamp + u',' + type + Joined(cell, 4, QStringLiteral(","));
                   },
                   [](clsSyncData& channel, StillLink&) { return OperationItems(channel); }});
  cases.push_back({"PERSONAL", "Personal.dat",
                   [](const auto& cell) {
                     return QStringLiteral("::") + cell() + QStringLiteral(" = ") + cell();
                   },
                   PersonalItems});
  cases.push_back({"LOCK", "",
                   [](const auto& cell) {
                     return QStringLiteral("14:05:09,Lock,") + cell() + QStringLiteral(",1,") +
                            cell();
                   },
                   LockItems});
  // Every word whose value the node tree keeps.
  cases.push_back({"NETWORK-LOG", "Network.log",
                   [number = 0](const auto& cell) mutable {
                     static const char* const kWords[] = {"ClientConnected", "Version",
                                                          "ReplyFunction", "RootNodeStarted",
                                                          "FunctionConditionChanged"};
                     const QString word = QLatin1String(kWords[number++ % std::size(kWords)]);
                     const QString line = kStamp + u',' + cell() + u',' + word + u',' + cell();
                     return word.startsWith(QLatin1String("Function"))
                                ? line + QStringLiteral(",1,") + cell()
                                : line;
                   },
                   NodeItems});
  // Reads of cards, with the data, the id or the user each stored, the
  // notices of the desks that read them, of a read the journal holds before
  // them, and edits of a card's status and user, each of its own read.
  cases.push_back(
      {"CHANGES", "Changes.dat",
       [number = 0](const auto& cell) mutable {
         const QString key = QStringLiteral("10pcx%1").arg(++number, 8, 10, QLatin1Char('0'));
         const QString head = kStamp + u',' + key + QStringLiteral(",CARD,");
         switch (number % 6) {
           case 0:
             return head + QStringLiteral("TEST_CARD,CARD_%1,%1,SI,").arg(number) + cell();
           case 1:
             return head + QStringLiteral("CARD_READ,") + cell() + QStringLiteral(",CARD_0,") +
                    Joined(cell, 2, QStringLiteral(","));
           case 2:
             return head + QStringLiteral("TEST_CARD,CARD_") + cell() +
                    QStringLiteral(",%1,SI,1234").arg(number);
           case 3:
             return head + QStringLiteral("ATTENDED_CARD,CARD_%1,%1,SI,1234,").arg(number) + cell();
           case 4:
             return head + QStringLiteral("STATUS_EDIT,%1,ATTENDED,").arg(EditedCard(number)) +
                    cell();
           default:
             return head + QStringLiteral("CARD_USER_EDIT,%1,").arg(EditedCard(number)) + cell();
         }
       },
       CardRecords});
  cases.push_back(
      {"MULTI-DAY", "MultiDay.dat",
       [number = 0](const auto& cell) mutable { return MultiDayDocument(number++ % 7, cell); },
       MultiDayTexts, true});
  cases.push_back({"OPTIONS", "Options.dat",
                   [](const auto& cell) { return cell() + QStringLiteral(" = ") + cell(); }, OptionNames});
  cases.push_back({"EVENT", "Event.dat",
                   [](const auto& cell) { return QStringLiteral("EVENT_NAME_1 = ") + cell(); }, EventNames});
  return cases;
}

const QString kBeyondPlane = QString::fromUtf8("\U0001F3C3");

// A cell of 0 to 400 characters: letters and blanks, quotes and doubled
// quotes, tabs, commas and comma escapes, line ends inside, NUL, the line
// separator, the byte-order mark, characters beyond 16 bits; some are runs
// of doubled quotes inside quotes, or two halves joined by a tab or a line
// end, as their reader and a split of another form read differently, and
// some runs of comma escapes, up to more than an address holds.
QString DrawnCell(std::mt19937& random) {
  const auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const QString pieces[] = {QStringLiteral("\""),
                            QStringLiteral("\"\""),
                            QStringLiteral("\t"),
                            QStringLiteral(","),
                            QStringLiteral("\r\n"),
                            QStringLiteral("\n"),
                            QStringLiteral("\r"),
                            kBeyondPlane,
                            QStringLiteral(" "),
                            QString(QChar(0x3000)),
                            Common::DelimiterTokens::kEscapedComma,
                            QString(QChar(0)),
                            QString(QChar(0x2028)),
                            QString(QChar(0xFEFF))};
  // The cell's length is counted piece by piece, and a letter is appended as
  // it is: counting the whole cell at each piece, and a string made for each
  // letter, were the drawing's largest costs.
  const auto text = [&](int length, int rarity) {
    QString cell;
    for (qsizetype cellLength = 0; cellLength < length; ++cellLength) {
      if (below(rarity) == 0) {
        const QString& piece = pieces[below(static_cast<int>(std::size(pieces)))];
        cell += piece;
        cellLength += Length(piece) - 1;
      } else {
        cell += QChar(u'A' + below(26));
      }
    }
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
  switch (below(6)) {
    case 0: {
      QString run(1, u'"');
      for (int i = below(200); i >= 0; --i) run += QStringLiteral("\"\"");
      return run + u'"';
    }
    case 5: {
      QString run = text(below(20), 1000);
      for (int i = below(4) == 0 ? below(2400) : below(300); i > 0; --i)
        run += Common::DelimiterTokens::kEscapedComma;
      return run + text(below(20), 1000);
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

constexpr int kRowsPerChannel = 1000;

// The rows a data holds before the drawn ones: a table's head, the read
// that the desks' notices name.
QStringList HeadRows(const QString& dataName) {
  if (dataName == QLatin1String("FORK_RELAY_CLASS"))
    return {QStringLiteral("CLASS\tSTAGE\tMEMBERCOUNT1\tNOTE")};
  if (dataName == QLatin1String("FORK_RELAY_TEAM"))
    return {QStringLiteral("TEAMNUMBER\tCLASS\tTEAMNAME\tCLUBNAME")};
  if (dataName == QLatin1String("CHANGES")) {
    QStringList reads{kStamp + QStringLiteral(",10pcx00000000,CARD,TEST_CARD,CARD_0,1,SI,1234")};
    for (int row = 1; row <= kRowsPerChannel; ++row)
      reads << kStamp + QStringLiteral(",10pcy%1,CARD,TEST_CARD,%2,%1,SI,1234")
                            .arg(row, 8, 10, QLatin1Char('0'))
                            .arg(EditedCard(row));
    return reads;
  }
  return {};
}

TEST_F(SyncChannelReadersTest, GeneratedRowsTheRulePassesAreReadWithinTheirBounds) {
  AddRunners(1, 5);
  const std::vector<ReaderCase> cases = ReaderCases(*this);
  TestSupport::ForEachSeed({1}, [&](std::uint32_t seed) {
    std::mt19937 random(seed);
    for (const ReaderCase& c : cases) {
      const QString dataName = QLatin1String(c.dataName);
      QStringList passed = HeadRows(dataName);
      int joined = 0;
      int restarted = 0;
      for (int index = 0; index < kRowsPerChannel; ++index) {
        const QString row = c.row([&] { return DrawnCell(random); });
        if (FirstFault(dataName, row).fault != Fault::kNone) continue;
        passed << row;
        if (!c.isDocument) continue;
        const auto [documentJoined, documentRestarted] = Store(c, {row});
        joined += documentJoined;
        restarted += documentRestarted;
      }
      if (!c.isDocument) std::tie(joined, restarted) = Store(c, passed);
      std::printf("%s: %lld of %d rows passed; over a bound: joined %d, restarted %d\n", c.dataName,
                  static_cast<long long>(passed.size() - HeadRows(dataName).size()),
                  kRowsPerChannel, joined, restarted);
      EXPECT_EQ(joined, 0) << c.dataName;
      EXPECT_EQ(restarted, 0) << c.dataName;
    }
  });
}

// Rows that once passed the rule and were read with a field over its bound:
// a data judged as a table while its reader splits at commas, a table whose
// element was read whole while its file is read line by line, fields whose
// readers keep their comma escapes as they came, counted as if each were one
// comma, and a multi-day document, whose texts nothing bounded. Each is
// refused now, or read within its bounds on both roads.
TEST_F(SyncChannelReadersTest, RowsThatSlippedPastTheRuleAreRefusedOrReadWithinBounds) {
  AddRunners(1, 5);
  const QString x200(200, u'X');
  const QString y200(200, u'Y');
  const QString doubledQuotes150 = u'"' + QString(300, u'"') + u'"';
  const QString request = kStamp + QStringLiteral(",REQUEST_PERMISSION,");
  const auto escapes = [](int count) {
    return Common::DelimiterTokens::kEscapedComma.repeated(count);
  };
  const QString chat = kStamp + QStringLiteral(",pcroot(2)pcx,");
  const QString logEntry = kStamp + QStringLiteral(",LOG_TYPE_OTHER_OPERATION,pcroot(2)pcx,");
  const QString nodeLog = kStamp + QStringLiteral(",pcroot(2)pcx,");
  const QString card = kStamp + QStringLiteral(",10pcx00000001,CARD,");
  const auto document = [](int place, const QString& text) {
    return MultiDayDocument(place, [&] { return text; });
  };
  const struct {
    const char* what;
    const char* dataName;
    QStringList rows;
    Fault fault;
  } cases[] = {
      {"a tab between two comma-free halves",
       "CLOUD",
       {request + x200 + u'\t' + y200 + QStringLiteral(",R1,Role")},
       Fault::kUnshowable},
      {"150 doubled quotes inside quotes",
       "CLOUD",
       {request + doubledQuotes150 + QStringLiteral(",R1,Role")},
       Fault::kTooLong},
      {"a comma row, a line end and a tab row in one element",
       "FORK_RELAY_CLASS",
       {QStringLiteral("CLASS\tSTAGE\tMEMBERCOUNT1"),
        x200 + u',' + y200 + QStringLiteral("\r\nZ\t1\t1")},
       Fault::kNone},
      {"a line end inside a chat message",
       "CHAT-LOG",
       {kStamp + QStringLiteral(",pcroot(2)pcx,,Anna,") + x200 + QStringLiteral("\r\n") + y200 +
        QStringLiteral(",0")},
       Fault::kNone},
      // Kept as they came: each escape is seven characters of what the reader keeps.
      {"a chat's to of 8,543 escapes",
       "CHAT-LOG",
       {chat + escapes(8543) + QStringLiteral(",Anna,Hi,0")},
       Fault::kTooLong},
      {"a chat's from of 1,300 escapes",
       "CHAT-LOG",
       {kStamp + u',' + escapes(1300) + QStringLiteral(",,Anna,Hi,0")},
       Fault::kTooLong},
      {"an operations-log computer of 250 escapes and 2 letters",
       "OPERATIONS-LOG",
       {logEntry + QStringLiteral("pc") + escapes(250) + QStringLiteral(",RUNNER_1,Edit")},
       Fault::kTooLong},
      {"an older operations-log line's computer of 255 escapes",
       "OPERATIONS-LOG",
       {kStamp + QStringLiteral(",pcroot(2)pcx,") + escapes(255) +
        QStringLiteral(",RUNNER_1,Edit")},
       Fault::kTooLong},
      {"operations-log object ids of 600 escapes",
       "OPERATIONS-LOG",
       {logEntry + QStringLiteral("pcx,") + escapes(600) + QStringLiteral(",Edit")},
       Fault::kTooLong},
      {"a lock's object id of 255 escapes",
       "LOCK",
       {QStringLiteral("14:05:09,Lock,pcroot(2)pcx,1,") + escapes(255)},
       Fault::kTooLong},
      {"a lock's holder of 1,300 escapes",
       "LOCK",
       {QStringLiteral("14:05:09,Lock,") + escapes(1300) + QStringLiteral(",1,RUNNER_1")},
       Fault::kTooLong},
      {"a node-log address of 1,300 escapes",
       "NETWORK-LOG",
       {kStamp + u',' + escapes(1300) + QStringLiteral(",Version,2.0")},
       Fault::kTooLong},
      {"a node-log description of 600 escapes",
       "NETWORK-LOG",
       {nodeLog + QStringLiteral("ClientConnected,") + escapes(600)},
       Fault::kTooLong},
      {"a cloud role code of 255 escapes",
       "CLOUD",
       {request + QStringLiteral("Anna,") + escapes(255) + QStringLiteral(",Role")},
       Fault::kTooLong},
      {"a cloud release key of 255 escapes",
       "CLOUD",
       {kStamp + QStringLiteral(",RELEASE_RESULT_LIMIT_KEY,") + escapes(255)},
       Fault::kTooLong},
      // Read with each escape a comma, as the rule counts them.
      {"a chat's author and message of 255 escapes each",
       "CHAT-LOG",
       {chat + QStringLiteral(",") + escapes(255) + u',' + escapes(255) + QStringLiteral(",0")},
       Fault::kNone},
      {"an operations-log description of 4,096 escapes",
       "OPERATIONS-LOG",
       {logEntry + QStringLiteral("pcx,RUNNER_1,") + escapes(4096)},
       Fault::kNone},
      {"a node-log condition of 255 escapes",
       "NETWORK-LOG",
       {nodeLog + QStringLiteral("FunctionConditionChanged,Reader,1,") + escapes(255)},
       Fault::kNone},
      {"a cloud user and role name of 255 escapes each",
       "CLOUD",
       {request + escapes(255) + QStringLiteral(",R1,") + escapes(255)},
       Fault::kNone},
      {"a desk's computer name, runners and result of 255, 4,096 and 255 escapes",
       "CHANGES",
       {card + QStringLiteral("TEST_CARD,CARD_0,1,SI,1234"),
        card + QStringLiteral("CARD_READ,") + escapes(255) + QStringLiteral(",CARD_0,") +
            escapes(4096) + u',' + escapes(255)},
       Fault::kNone},
      // Ids and users the card registry keeps as written.
      {"a card read's id of 255 escapes",
       "CHANGES",
       {card + QStringLiteral("TEST_CARD,") + escapes(255) + QStringLiteral(",1,SI,1234")},
       Fault::kTooLong},
      {"an attended read's user of 255 escapes",
       "CHANGES",
       {card + QStringLiteral("ATTENDED_CARD,CARD_2,2,SI,1234,") + escapes(255)},
       Fault::kTooLong},
      {"a status edit's user of 255 escapes",
       "CHANGES",
       {card + QStringLiteral("STATUS_EDIT,CARD_0,ATTENDED,") + escapes(255)},
       Fault::kTooLong},
      {"a user edit's user of 255 escapes",
       "CHANGES",
       {card + QStringLiteral("CARD_USER_EDIT,CARD_0,") + escapes(255)},
       Fault::kTooLong},
      {"a card read's id and user of 36 escapes each",
       "CHANGES",
       {card + QStringLiteral("ATTENDED_CARD,") + escapes(36) + QStringLiteral(",2,SI,1234,") +
        escapes(36)},
       Fault::kNone},
      {"a card's data of 16,384 escapes",
       "CHANGES",
       {card + QStringLiteral("TEST_CARD,CARD_0,1,SI,") + escapes(16384)},
       Fault::kNone},
      // A multi-day document is read by its reader, which keeps every text whole.
      {"a multi-day entry's name of 10,000 letters",
       "MULTI-DAY",
       {document(5, QString(10000, u'N'))},
       Fault::kTooLong},
      {"a multi-day stage's name of 1,000,000 letters",
       "MULTI-DAY",
       {document(2, QString(1000000, u'S'))},
       Fault::kTooLong},
      {"a multi-day series' name of 256 letters",
       "MULTI-DAY",
       {document(0, QString(256, u'E'))},
       Fault::kTooLong},
      {"a multi-day class of 255 letters",
       "MULTI-DAY",
       {document(4, QString(255, u'C'))},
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
