// The line rule judges what a node sends with the very functions that later
// read it: a table's row as its reader splits it, a text's length as a
// person counts its characters, and half of a surrogate pair, which no file
// keeps, refused wherever the rule looks.
#include <gtest/gtest.h>

#include <random>

#include "client/network/SyncLineRules.h"
#include "common/ShownText.h"
#include "common/TableCells.h"
#include "support/TestSeeds.h"

namespace OrvikClient2 {
namespace {

using SyncLineRules::Fault;
using SyncLineRules::FirstFault;

const QString kRunner = QString::fromUtf8("\U0001F3C3");  // beyond the basic plane
const QString kHigh = QString(QChar(0xD83D));
const QString kLow = QString(QChar(0xDE00));

QString Repeated(const QString& text, int times) {
  QString result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

// A quoted cell of the given length holding tabs (and commas) that a split
// at every tab would cut into short pieces.
QString QuotedCellWithTabs(int length, int tabs) {
  QString cell(length, u'C');
  for (int i = 1; i <= tabs; ++i) cell[i * length / (tabs + 1)] = u'\t';
  cell[length / 3] = u',';
  return u'"' + cell + u'"';
}

TEST(SyncLineRulesTest, ATableRowIsJudgedByTheCellsItsReaderReads) {
  const QString quoted10041 = QuotedCellWithTabs(10041, 41);
  const QString doubledQuotes300 = u'"' + Repeated(QStringLiteral("\"\""), 300) + u'"';
  const QString doubledQuotes255 = u'"' + Repeated(QStringLiteral("\"\""), 255) + u'"';
  const QString n200(200, u'N');
  const struct {
    const char* what;
    const char* dataName;
    QString line;
    Fault fault;
  } cases[] = {
      // One cell to the reader, many short pieces to a split at every tab.
      {"a quoted cell of 10,041 characters with 41 tabs", "CLASS", quoted10041 + ",A,,,3",
       Fault::kTooLong},
      // One quote a doubled quote to the reader: 300 characters.
      {"a cell of 300 doubled quotes", "CLASS", doubledQuotes300 + ",A", Fault::kTooLong},
      {"a quoted cell that runs on after its quote", "CLASS",
       u'"' + n200 + QStringLiteral("\"") + QString(56, u'x') + ",A", Fault::kTooLong},
      {"a tab-separated cell", "STARTLIST", "101\tM21E\t" + QString(256, u'N'), Fault::kTooLong},
      // Within the bound as the reader reads them.
      {"255 doubled quotes", "CLASS", doubledQuotes255 + ",A", Fault::kNone},
      {"a tab inside quotes only: comma cells", "CLASS",
       n200 + u',' + n200 + QStringLiteral(",\"\t\""), Fault::kNone},
      {"a quote inside a plain cell", "CLASS",
       n200 + QStringLiteral(" 5\" x,") + n200 + QStringLiteral(",c\" y"), Fault::kNone},
      {"tab cells holding commas", "STARTLIST",
       "101\tM21E\t" + QString(120, u'N') + ", " + QString(133, u'N'), Fault::kNone},
      {"a quoted cell of 255 characters with tabs", "CLASS",
       QuotedCellWithTabs(255, 3) + QStringLiteral(",A"), Fault::kNone},
      // The forked-relay tables are read without quoting.
      {"a plain table's comma cells inside quotes", "FORK_RELAY_TEAM",
       u'"' + n200 + u',' + n200 + u'"', Fault::kNone},
      {"a plain table's tab line with a long comma cell", "FORK_RELAY_TEAM",
       n200 + u',' + n200 + QStringLiteral(",\"\t\""), Fault::kTooLong},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FirstFault(QLatin1String(c.dataName), c.line).fault, c.fault) << c.what;
  }
}

// A row drawn from cells of every kind: plain ones, quoted ones holding
// commas, tabs and doubled quotes, quoted ones that run on after their
// quote, blanks around them, cut by commas or tabs; lengths gather near the
// bound.
QString DrawnRow(std::mt19937& random) {
  const auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const auto length = [&] {
    switch (below(3)) {
      case 0:
        return below(40);
      case 1:
        return 235 + below(40);
      default:
        return 120 + below(200);
    }
  };
  const auto text = [&](int size, const QString& extras) {
    QString result;
    for (int i = 0; i < size; ++i)
      result += below(6) == 0 && !extras.isEmpty() ? extras[below(extras.size())]
                                                   : QChar(u'a' + below(26));
    return result;
  };
  QString row;
  const int cells = 1 + below(5);
  const QChar separator = below(2) == 0 ? u',' : u'\t';
  for (int cell = 0; cell < cells; ++cell) {
    if (cell > 0) row += below(8) == 0 ? (separator == u',' ? u'\t' : u',') : separator;
    if (below(4) == 0) row += u' ';
    switch (below(4)) {
      case 0:
        row += text(length(), QStringLiteral(" \""));
        break;
      case 1: {
        QString inside = text(length(), QStringLiteral(",\t\" "));
        inside.replace(u'"', QStringLiteral("\"\""));
        row += u'"' + inside + u'"';
        break;
      }
      case 2:
        row += u'"' + text(length(), QStringLiteral(",\t")) + u'"' + text(below(60), QString());
        break;
      default:
        row += u'"' + Repeated(QStringLiteral("\"\""), length()) + u'"';
        break;
    }
  }
  return row;
}

bool AnyCellTooLong(const QStringList& cells) {
  for (const QString& cell : cells)
    if (Common::ShownText::Length(cell) > Common::ShownText::kMaxLength) return true;
  return false;
}

TEST(SyncLineRulesTest, GeneratedRowsAreJudgedAsTheirReadersReadThem) {
  TestSupport::ForEachSeed({1, 2, 3, 5, 8, 13}, [](std::uint32_t seed) {
    std::mt19937 random(seed);
    int refused = 0;
    int passed = 0;
    for (int index = 0; index < 400; ++index) {
      const QString row = DrawnRow(random);
      const bool tooLong = AnyCellTooLong(Common::TableCells::Split(row));
      const Fault fault = FirstFault(QStringLiteral("CLASS"), row).fault;
      ASSERT_EQ(fault, tooLong ? Fault::kTooLong : Fault::kNone) << row.toStdString();
      const bool plainTooLong = AnyCellTooLong(Common::TableCells::SplitPlain(row));
      ASSERT_EQ(FirstFault(QStringLiteral("FORK_RELAY_TEAM"), row).fault,
                plainTooLong ? Fault::kTooLong : Fault::kNone)
          << row.toStdString();
      ++(tooLong ? refused : passed);
    }
    // The draw holds both outcomes.
    EXPECT_GT(refused, 40);
    EXPECT_GT(passed, 40);
  });
}

// Every form of line, with the text in the place a person's text stands.
struct LineForm {
  const char* dataName;
  QString (*line)(const QString& text);
  // The length the text's place holds.
  qsizetype limit;
};

const LineForm kForms[] = {
    {"CHANGES",
     [](const QString& t) {
       return "2026/05/17 14:05:09,10pcx00000001,MAIN,RUNNER_NAME_EDIT,RUNNER_104," + t +
              ",,,,,,20,M";
     },
     255},
    {"CLASS", [](const QString& t) { return t + ",A,,,3"; }, 255},
    {"FORK_RELAY_TEAM", [](const QString& t) { return t + "\tFR-A"; }, 255},
    {"EVENT", [](const QString& t) { return "NAME = " + t; }, 255},
    {"PERSONAL", [](const QString& t) { return "PCX::" + t + " = 1"; }, 512},
    {"CHAT-LOG", [](const QString& t) { return "2026/05/17 14:05:09,pcroot(2)pcx,,Anna," + t + ",0"; },
     255},
    {"OPERATIONS-LOG",
     [](const QString& t) {
       return "2026/05/17 14:05:09,LOG_TYPE_OTHER_OPERATION,pcroot(2)pcx,pcx,RUNNER_1," + t;
     },
     4096},
    {"NETWORK-LOG",
     [](const QString& t) { return "2026/05/17 14:05:09,pcroot(2)pcx,ClientConnected," + t; },
     4096},
    {"LOCK", [](const QString& t) { return "14:05:09,Lock,pcroot(2)pcx,1," + t; }, 255},
    {"MULTI-DAY", [](const QString& t) { return "<name>" + t + "</name>"; }, -1},
};

TEST(SyncLineRulesTest, EveryFormRefusesHalfASurrogatePairAndCountsCharacters) {
  for (const LineForm& form : kForms) {
    SCOPED_TRACE(form.dataName);
    const QString dataName = QLatin1String(form.dataName);
    const auto fault = [&](const QString& text) { return FirstFault(dataName, form.line(text)).fault; };
    // Half a pair, wherever it stands.
    EXPECT_EQ(fault("Anna" + kHigh), Fault::kUnshowable);
    EXPECT_EQ(fault(kLow + "Anna"), Fault::kUnshowable);
    EXPECT_EQ(fault("An" + kLow + kHigh + "na"), Fault::kUnshowable);
    EXPECT_EQ(fault("Anna\a"), Fault::kUnshowable);
    // Whole pairs are characters like any other, each counted once.
    EXPECT_EQ(fault("Anna " + kRunner), Fault::kNone);
    EXPECT_EQ(fault(Repeated(kRunner, 200)), Fault::kNone);
    if (form.limit == 255) {
      EXPECT_EQ(fault(Repeated(kRunner, 255)), Fault::kNone);
      EXPECT_EQ(fault(Repeated(kRunner, 256)), Fault::kTooLong);
    }
  }
  // Only a table's own separator and a document's line breaks are allowed.
  EXPECT_EQ(FirstFault(QStringLiteral("CLASS"), QStringLiteral("\"M21\tE\",A")).fault, Fault::kNone);
  EXPECT_EQ(FirstFault(QStringLiteral("CHAT-LOG"),
                       QStringLiteral("2026/05/17 14:05:09,pcroot(2)pcx,,Anna,a\tb,0"))
                .fault,
            Fault::kUnshowable);
  // A card's stored data is no text, but no file keeps half a pair either.
  const QString card = "2026/05/17 14:05:09,10pcx00000002,CARD,CHESK_CARD,CARD_1,5,SI,";
  EXPECT_EQ(FirstFault(QStringLiteral("CHANGES"), card + "123\a456").fault, Fault::kNone);
  EXPECT_EQ(FirstFault(QStringLiteral("CHANGES"), card + "123" + kHigh).fault, Fault::kUnshowable);
  // The class and the command are taken trimmed of spaces alone, as the
  // replay takes them: a command ending in a no-break space is no card's.
  const QString spaced = "2026/05/17 14:05:09,10pcx00000002, CARD , CHESK_CARD ,CARD_1,5,SI,";
  EXPECT_EQ(FirstFault(QStringLiteral("CHANGES"), spaced + "123\a456").fault, Fault::kNone);
  const QString notCard = QStringLiteral(u"2026/05/17 14:05:09,10pcx00000002,CARD,CHESK_CARD\u00A0,CARD_1,5,SI,");
  EXPECT_EQ(FirstFault(QStringLiteral("CHANGES"), notCard + "123\a456").fault, Fault::kUnshowable);
}

TEST(SyncLineRulesTest, TheMessageNamesHalfAPairAndCountsCharacters) {
  const SyncLineRules::LineFault half =
      FirstFault(QStringLiteral("CLASS"), "Anna" + kHigh + QStringLiteral(",A"));
  EXPECT_EQ(SyncLineRules::FaultMessage(half),
            QStringLiteral("A text holds U+d83d, half of a character pair without its other "
                           "half, which no file keeps as it is (CLASS): \"Anna?\""));
  const SyncLineRules::LineFault tooLong =
      FirstFault(QStringLiteral("CLASS"), Repeated(kRunner, 300) + QStringLiteral(",A"));
  EXPECT_TRUE(SyncLineRules::FaultMessage(tooLong).startsWith(
      QStringLiteral("A text of 300 characters is longer than the 255")));
  // The quoted start never parts a pair.
  EXPECT_EQ(SyncLineRules::Excerpt(Repeated(kRunner, 30)), Repeated(kRunner, 20));
  EXPECT_EQ(SyncLineRules::Excerpt(u'a' + Repeated(kRunner, 30)), u'a' + Repeated(kRunner, 19));
}

}  // namespace
}  // namespace OrvikClient2
