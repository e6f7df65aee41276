#include <gtest/gtest.h>

#include <algorithm>

#include "common/ShownText.h"

namespace {

using Common::ShownText::Bounded;
using Common::ShownText::Fitted;
using Common::ShownText::Length;

// A room of `room` characters, each asking counted with the length asked about.
struct Room {
  qsizetype room;
  mutable int asked = 0;
  mutable qsizetype longestAsked = 0;
  bool operator()(const QString& piece) const {
    ++asked;
    longestAsked = std::max(longestAsked, piece.size());
    return piece.size() <= room;
  }
};

TEST(ShownTextTest, ATextIsCutToItsLongestFittingBeginningOrEnd) {
  const QString text = QStringLiteral("Ebenezer Featherstonehaugh");
  const struct {
    qsizetype room;
    bool keepEnd;
    QString shown;
  } cases[] = {
      {100, false, text}, {26, false, text}, {25, false, text.left(25)}, {8, false, "Ebenezer"},
      {1, false, "E"},    {0, false, ""},    {5, true, "haugh"},         {0, true, ""},
  };
  for (const auto& c : cases) {
    Room room{c.room};
    EXPECT_EQ(Fitted(text, std::cref(room), c.keepEnd), c.shown) << c.room << c.keepEnd;
  }
  EXPECT_EQ(Fitted(QString(), [](const QString&) { return false; }), QString());
}

TEST(ShownTextTest, ALongTextIsMeasuredAFewTimesInPiecesNearTheAnswer) {
  // 20,000 characters into a room of 30: never asked about the whole, nor
  // about any piece longer than twice the answer, and a few times only.
  const QString text(20000, u'N');
  for (bool keepEnd : {false, true}) {
    Room room{30};
    EXPECT_EQ(Fitted(text, std::cref(room), keepEnd), QString(30, u'N'));
    EXPECT_LE(room.asked, 12);
    EXPECT_LE(room.longestAsked, 64);
  }
}

TEST(ShownTextTest, NoCutSplitsASurrogatePair) {
  // Four characters outside the basic plane, two code units each.
  const QString text = QString::fromUtf8("\U0001F600\U0001F601\U0001F602\U0001F603");
  for (bool keepEnd : {false, true}) {
    Room room{3};
    const QString shown = Fitted(text, std::cref(room), keepEnd);
    EXPECT_EQ(shown.size(), 2) << keepEnd;
    EXPECT_TRUE(shown[0].isHighSurrogate() && shown[1].isLowSurrogate()) << keepEnd;
  }
  EXPECT_EQ(Bounded(QString(254, u'a') + text).size(), 254);
  EXPECT_EQ(Bounded(QString(300, u'a')), QString(255, u'a'));
  EXPECT_EQ(Bounded(QStringLiteral("Anna")), QStringLiteral("Anna"));
}

// Length counts characters as a person does: a pair of surrogates is one,
// and half of one counts as the one character it stands in for.
TEST(ShownTextTest, LengthCountsCharacters) {
  const QString runner = QString::fromUtf8("\U0001F3C3");
  EXPECT_EQ(Length(QString()), 0);
  EXPECT_EQ(Length(QStringLiteral("Anna")), 4);
  EXPECT_EQ(Length(QString::fromUtf8("渡辺")), 2);
  EXPECT_EQ(Length(runner + runner + QStringLiteral("a")), 3);
  EXPECT_EQ(Length(QString(QChar(0xD83D)) + QStringLiteral("a")), 2);
  EXPECT_EQ(Length(QString(QChar(0xDE00)) + QChar(0xD83D)), 2);
}

}  // namespace
