#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "client/network/TornLastLine.h"

namespace OrvikClient2 {
namespace {

QByteArray Units(const QString& text) {
  return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

// Where a file's last whole line ends, as the line splitter ends lines: all
// that follows is a torn last line, in UTF-16 files half a character too.
TEST(TornLastLineTest, TheWholeLinesEndWhereTheSplitterEndsTheLastLine) {
  const QByteArray mark("\xFF\xFE", 2);
  // Longer than the pieces read from the end.
  const QByteArray longLine = Units(QString(40000, u'x'));
  struct Case {
    const char* name;
    QByteArray bytes;
    qint64 wholeLength;
  };
  const Case cases[] = {
      {"an empty file", QByteArray(), 0},
      {"the mark alone", mark, 2},
      {"whole UTF-16 lines", mark + Units("a\r\nb\r\n"), 14},
      {"a UTF-16 line without its end", mark + Units("a\r\nbc"), 8},
      {"half a UTF-16 character", mark + Units("a\r\nb").chopped(1), 8},
      {"a whole line, half of its LF", mark + Units("a\r\n").chopped(1), 6},
      {"a CR alone ends a line", mark + Units("a\r"), 6},
      {"no line end at all", mark + Units("abc"), 2},
      {"a torn line longer than a piece", mark + Units("a\r\n") + longLine, 8},
      {"a whole line longer than a piece", mark + longLine + Units("\r\n"), 80006},
      {"ANSI lines, the last torn", "a\r\nb\nc", 5},
      {"ANSI lines, LF alone", "a\r\nb\n", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("Changes.dat")));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_EQ(file.write(c.bytes), c.bytes.size());
    ASSERT_TRUE(file.flush());
    EXPECT_EQ(TornLastLine::WholeLinesLength(file), c.wholeLength);
  }
}

}  // namespace
}  // namespace OrvikClient2
