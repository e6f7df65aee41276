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
  };
  for (const auto& c : cases)
    EXPECT_EQ(FirstUnshowable(c.text), c.unshowable) << c.text.toStdString();
  // A table's own separator, or a document's line breaks, may be allowed.
  EXPECT_EQ(FirstUnshowable(QStringLiteral("A\tB"), QStringLiteral("\t")), -1);
  EXPECT_EQ(FirstUnshowable(QStringLiteral("A\r\n\tB\a"), QStringLiteral("\t\r\n")), 5);
}

}  // namespace
