/*
 * Single table lines are split into cells and joined again, and the helpers around them find the
 * header, read numbers and word load errors. The central rule is the round trip: what JoinLine
 * writes with either separator, SplitLine must read back unchanged without being told which
 * separator was used. That works because a tab outside quotes takes precedence over commas.
 */
#include <gtest/gtest.h>

#include <vector>

#include "client/data/basTableFile.h"

namespace {

using namespace OrvikClient2::basTableFile;

struct SplitCase {
  const char* what;
  QString line;
  QStringList cells;
};

// A quote opens a quoted cell only at the cell's start, so 5" hat keeps its quote. Inside quotes a
// separator is plain text and two quotes stand for one; a quote that is never closed takes the
// rest of the line, commas included.
TEST(basTableFileTest, SplitsTabCommaAndQuotedCells) {
  const std::vector<SplitCase> cases{
      {"commas, cells trimmed",
       QStringLiteral(" 12 ,M21, Runner One "),
       {"12", "M21", "Runner One"}},
      {"tabs win over commas", QStringLiteral("12\tSmith, John\tA"), {"12", "Smith, John", "A"}},
      {"quoted comma", QStringLiteral("12,\"Club A, B\",x"), {"12", "Club A, B", "x"}},
      {"doubled quotes", QStringLiteral("1,\"say \"\"hi\"\"\",2"), {"1", "say \"hi\"", "2"}},
      {"a quote inside a plain cell stays", QStringLiteral("1,5\" hat,2"), {"1", "5\" hat", "2"}},
      {"a tab inside a quoted comma cell", QStringLiteral("1,\"a\tb\",2"), {"1", "a\tb", "2"}},
      {"a quoted tab in a tab line", QStringLiteral("1\t\"a\tb\"\t2"), {"1", "a\tb", "2"}},
      {"quoted cell first in a tab line", QStringLiteral("\"x\"\"y\"\t2"), {"x\"y", "2"}},
      {"quoted header cells", QStringLiteral("\"Course\",\"Length\""), {"Course", "Length"}},
      {"empty cells kept", QStringLiteral("a,,b,"), {"a", "", "b", ""}},
      {"a lone quote runs to the end", QStringLiteral("a,\"b,c"), {"a", "b,c"}},
  };
  for (const SplitCase& c : cases) EXPECT_EQ(SplitLine(c.line), c.cells) << c.what;
  EXPECT_TRUE(IsBlank(SplitLine(QStringLiteral(" , , "))));
  EXPECT_TRUE(IsBlank(SplitLine(QStringLiteral("\t \t"))));
  EXPECT_FALSE(IsBlank(SplitLine(QStringLiteral(",x,"))));
}

TEST(basTableFileTest, JoinedCellsReadBackUnchanged) {
  // The list includes an empty cell and non-Latin text beside the characters that force quoting.
  const QStringList cells{"12", "Smith, John", "say \"hi\"", "a\tb", "", "東京"};
  for (QChar separator : {QLatin1Char(','), QLatin1Char('\t')})
    EXPECT_EQ(SplitLine(JoinLine(cells, separator)), cells) << int(separator.unicode());
  EXPECT_EQ(JoinLine({"a", "b c"}, QLatin1Char(',')), QStringLiteral("a,b c"));
  EXPECT_TRUE(NeedsTabSeparation(QStringLiteral("a,b")));
  EXPECT_TRUE(NeedsTabSeparation(QStringLiteral("a\"b")));
  EXPECT_FALSE(NeedsTabSeparation(QStringLiteral("a b")));
}

TEST(basTableFileTest, LinesHandedOverUnsplitAreReadAsLines) {
  // One string may hold several lines, ended by LF or CR LF. The break after the last row adds no
  // empty line.
  EXPECT_EQ(TableLines({QStringLiteral("Name,Code\nA,1\nB,2\n")}),
            QStringList({"Name,Code", "A,1", "B,2"}));
  EXPECT_EQ(TableLines({QStringLiteral("H\r\nA"), QStringLiteral("B")}),
            QStringList({"H", "A", "B"}));
  // Leading blank lines are skipped. The result is -1 when nothing follows the header, as with
  // {"", "H"}, and also for blank or empty input.
  EXPECT_EQ(HeaderLineIndex({"", "", "H", "A"}), 2);
  EXPECT_EQ(HeaderLineIndex({"", "H"}), -1);
  EXPECT_EQ(HeaderLineIndex({"", ""}), -1);
  EXPECT_EQ(HeaderLineIndex({}), -1);
}

TEST(basTableFileTest, NumberReadings) {
  EXPECT_EQ(NumberValue(QStringLiteral("12abc")), 12.0);
  EXPECT_EQ(NumberValue(QStringLiteral("5.2")), 5.2);
  EXPECT_EQ(NumberValue(QStringLiteral("abc")), 0.0);
  // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. A value too large for the
  // integer gives nullopt instead of wrapping.
  EXPECT_EQ(WholeNumber(QStringLiteral("2.5")), 2);
  EXPECT_EQ(WholeNumber(QStringLiteral("3.5")), 4);
  EXPECT_EQ(WholeNumber(QStringLiteral("99999999999")), std::nullopt);
  // IsNumber judges the whole text apart from surrounding spaces, whereas NumberValue accepts a
  // leading number and reads 12abc as 12.
  EXPECT_TRUE(IsNumber(QStringLiteral(" 12 ")));
  EXPECT_FALSE(IsNumber(QStringLiteral("12a")));
}

TEST(basTableFileTest, MessagesNameKeyValueFileAndLine) {
  const TableLoadError withValue{QStringLiteral("RES_NO_SUCH_KEY"), QStringLiteral("M21"),
                                 QStringLiteral("Class.dat"), 3};
  // The key contributes no visible text here, so the message begins with a space. Below, an absent
  // value and a line of -1 are left out together with their punctuation.
  EXPECT_EQ(withValue.Text(), QStringLiteral(" M21 ( Class.dat: 3 )"));
  const TableLoadError fileOnly{QStringLiteral("RES_NO_SUCH_KEY"), std::nullopt,
                                QStringLiteral("Course.dat"), -1};
  EXPECT_EQ(fileOnly.Text(), QStringLiteral(" ( Course.dat )"));
}

}  // namespace
