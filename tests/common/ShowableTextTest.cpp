#include <gtest/gtest.h>

#include "common/ShowableText.h"

namespace {

using Common::ShowableText::FirstUnshowable;

// Control characters of both blocks, the line and paragraph separators and
// the byte-order mark are found wherever they stand; the letters of any
// script, characters outside the basic plane and the joiners of emoji are
// shown.
TEST(ShowableTextTest, WhatNoLineShowsIsFoundAndEveryScriptIsShown) {
  const struct {
    QString text;
    qsizetype unshowable;
  } cases[] = {
      {QStringLiteral("Anna Berg"), -1},
      {QString::fromUtf8("渡辺 拓也, Ålesund OK"), -1},
      {QString::fromUtf8("\U0001F3C3\u200D\u2640"), -1},
      {QStringLiteral("A\x01"), 1},
      {QStringLiteral("\aA"), 0},
      {QStringLiteral("A\tB"), 1},
      {QStringLiteral("A\r\nB"), 1},
      {QStringLiteral("AB") + QChar(0x7F), 2},
      {QStringLiteral("A") + QChar(0x85), 1},
      {QStringLiteral("A") + QChar(0x2028), 1},
      {QStringLiteral("A") + QChar(0x2029), 1},
      {QChar(0xFEFF) + QStringLiteral("A"), 0},
      // Half of a surrogate pair is no character: alone, at either end, or
      // the halves the wrong way round.
      {QStringLiteral("A") + QChar(0xD83D), 1},
      {QChar(0xDE00) + QStringLiteral("A"), 0},
      {QStringLiteral("A") + QChar(0xDE00) + QChar(0xD83D), 1},
      {QString::fromUtf8("A\U0001F3C3") + QChar(0xDE00), 3},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FirstUnshowable(c.text), c.unshowable) << c.text.toStdString();
  // A table's own separator, or a document's line breaks, may be allowed.
  EXPECT_EQ(FirstUnshowable(QStringLiteral("A\tB"), QStringLiteral("\t")), -1);
  EXPECT_EQ(FirstUnshowable(QStringLiteral("A\r\n\tB\a"), QStringLiteral("\t\r\n")), 5);
  // Allowing a control character allows no half pair.
  EXPECT_EQ(FirstUnshowable(QStringLiteral("\t") + QChar(0xD83D), QStringLiteral("\t")), 1);
  EXPECT_EQ(Common::ShowableText::FirstUnpairedSurrogate(QStringLiteral("A\aB")), -1);
  EXPECT_EQ(Common::ShowableText::FirstUnpairedSurrogate(QStringLiteral("A\a") + QChar(0xDE00)), 2);
}

}  // namespace
