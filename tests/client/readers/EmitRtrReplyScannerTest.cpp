/*
 * Tests the reply scanner without a port or service: first the checksum arithmetic, then replies
 * fed in chunks, with the verdict read after the last one. The table frames its records with the
 * scanner's own Checksum, so it relies on the first test for the arithmetic.
 */
#include <gtest/gtest.h>

#include <QList>

#include "client/readers/EmitRtrReplyScanner.h"

namespace OrvikClient2 {
namespace {

using Kind = EmitRtrReplyScanner::Kind;

// A 22-byte record becomes 24 bytes on the line.
QByteArray Framed(const QByteArray& record) {
  return record + EmitRtrReplyScanner::Checksum(record) + '\r';
}

TEST(EmitRtrReplyScannerTest, TheChecksumIsTheByteSumModulo128MovedAboveTheControlCharacters) {
  // 22 bytes summing to 5 modulo 128, and to 100.
  QByteArray five(22, '\0');
  // 5 would be a control character, so 32 is added; 100 below stays as it is.
  five[0] = 5;
  EXPECT_EQ(EmitRtrReplyScanner::Checksum(five), char(37));
  QByteArray hundred(22, '\0');
  hundred[0] = 100;
  EXPECT_EQ(EmitRtrReplyScanner::Checksum(hundred), char(100));
}

TEST(EmitRtrReplyScannerTest, RepliesAreFoundAtEveryCarriageReturn) {
  // The bytes sum to 1112, which is 88 modulo 128; the wrong-checksum case sends 89.
  const QByteArray record = "A90001001540:02.530100";
  struct Case {
    const char* name;
    QList<QByteArray> chunks;
    Kind kind;
  };
  const Case cases[] = {
      {"plus alone", {"+\r"}, Kind::Plus},
      {"minus in two chunks", {"-", "\r"}, Kind::Minus},
      {"a record", {Framed(record)}, Kind::Record},
      {"a record in two reads", {Framed(record).left(5), Framed(record).mid(5)}, Kind::Record},
      {"plus after 24 bytes", {QByteArray(22, 'x') + "\r+\r"}, Kind::Plus},
      {"carriage return among the first bytes", {"ab\rcd"}, Kind::None},
      {"a short line then a record", {"xyz\r", Framed(record)}, Kind::Record},
      {"the last of two records counts", {Framed("C90      541:04.280200") + Framed(record)},
       Kind::Record},
      {"a wrong checksum", {record + char(EmitRtrReplyScanner::Checksum(record) + 1) + '\r'},
       Kind::ChecksumError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new scanner for each case, so no bytes carry over.
    EmitRtrReplyScanner scanner;
    for (const QByteArray& chunk : c.chunks) scanner.Feed(chunk);
    EXPECT_EQ(scanner.Result(), c.kind);
    if (c.kind == Kind::Record) {
      // Holds for all Record cases because each ends with this same record.
      EXPECT_EQ(scanner.Record(), QString::fromLatin1(record));
    }
  }
}

}  // namespace
}  // namespace OrvikClient2
