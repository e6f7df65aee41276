/*
 * Checks how a station read-out and a typed text become card numbers, with each table row run
 * under its own trace name. A text that fails is kept apart from one that merely holds no number.
 */
#include <gtest/gtest.h>

#include "controls/cardreader/StartCardSources.h"

namespace OrvikClientCtrl2 {
namespace {

// A case with `fails` set expects no numbers at all, even when good lines came before the bad one.
struct StationCase {
  const char* name;
  QString text;
  QList<int32_t> numbers;
  bool fails;
};

// The reviewed station text: the first line is skipped whatever it holds,
// lines of other than three fields and numbers of 0 are left out, and one
// number a card cannot carry fails the whole text.
TEST(StartCardSourcesTest, AReviewedStationTextGivesItsCardNumbers) {
  const QString s = QStringLiteral("   ,   ");
  // StationText writes a header of its own, so both cards of the first row survive, while in the
  // second row 501 stands on the skipped first line and is lost. " 12.5 " is cut to 12, and "x"
  // counts as 0 and is left out.
  const StationCase cases[] = {
      {"as read", StartCardSources::StationText({"1" + s + "10:00:00" + s + "501", "1" + s + "10:00:01" + s + "502"}),
       {501, 502}, false},
      {"header removed", QStringLiteral("1,10:00:00,501\r\n1,10:00:01,502\r\n"), {502}, false},
      {"same card twice", QStringLiteral("h\r\na,b,7\r\na,b,7\r\n"), {7, 7}, false},
      {"other field counts and zero", QStringLiteral("h\r\na,b\r\na,b,c,9\r\na,b,x\r\na,b, 12.5 \r\n"), {12}, false},
      {"out of range", QStringLiteral("h\r\na,b,5\r\na,b,99999999999\r\n"), {}, true},
  };
  for (const StationCase& c : cases) {
    SCOPED_TRACE(c.name);
    const StartCardSources::Numbers numbers = StartCardSources::FromStationText(c.text);
    EXPECT_EQ(numbers.Ok(), !c.fails);
    EXPECT_EQ(std::vector<int32_t>(numbers.numbers.begin(), numbers.numbers.end()),
              std::vector<int32_t>(c.numbers.begin(), c.numbers.end()));
  }
}

TEST(StartCardSourcesTest, TypedNumbersAreReadAsTheirValue) {
  struct Case {
    const char* typed;
    bool empty;
    std::optional<int32_t> number;
  };
  // Fractions are cut, so " 124.5 " gives 124. 2147483648 is one more than an int32_t holds and
  // gives no number, as does "12x". Only the empty text sets `empty`, which lets a caller tell
  // nothing typed from something unreadable.
  for (const Case& c : {Case{"", true, std::nullopt}, Case{"123", false, 123}, Case{"0123", false, 123},
                        Case{"123.0", false, 123}, Case{" 124.5 ", false, 124}, Case{"12x", false, std::nullopt},
                        Case{"2147483648", false, std::nullopt}, Case{"-5", false, -5}}) {
    SCOPED_TRACE(c.typed);
    const StartCardSources::Typed typed = StartCardSources::FromTypedText(QString::fromLatin1(c.typed));
    EXPECT_EQ(typed.empty, c.empty);
    EXPECT_EQ(typed.number, c.number);
  }
}

}  // namespace
}  // namespace OrvikClientCtrl2
