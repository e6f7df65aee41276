/*
 * Tables of texts and doubles pin down how numbers are read from text and written back. A
 * whole-text reader either accepts the entire text or gives an empty optional, while a prefix
 * reader returns the number at the start, or 0 where there is none. The writer's output is
 * compared with literal strings first and then fed to the whole-text reader, so writer and reader
 * must agree on the point and the exponent form.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/NumberText.h"

using namespace Platform::NumberText;

namespace {

struct NumericCase {
  const char16_t* text;
  // Empty for a text that must be refused. The one field drives both checks, so the yes/no answer
  // can't drift from the conversion.
  std::optional<double> expected;
};

class ToNumberTest : public testing::TestWithParam<NumericCase> {};

TEST_P(ToNumberTest, ReadsWholeTextsAsNumbers) {
  const QString text = QString::fromUtf16(GetParam().text);
  EXPECT_EQ(ToNumber(text), GetParam().expected) << text.toStdString();
  EXPECT_EQ(IsNumeric(text), GetParam().expected.has_value()) << text.toStdString();
}

// Spaces and tabs are dropped on both sides, and digits may be missing on one side of the point:
// "-.5e+2" is -0.5 times 100, so -50. The comparison is exact. The twenty-digit text lies above
// the signed 64-bit range, so it still has to come out as the same double the compiler makes of
// the literal.
INSTANTIATE_TEST_SUITE_P(Accepted, ToNumberTest,
                         testing::Values(NumericCase{u"12", 12}, NumericCase{u" 12  ", 12},
                                         NumericCase{u"\t7\t", 7}, NumericCase{u"-1.5", -1.5},
                                         NumericCase{u"+3", 3}, NumericCase{u"1.", 1},
                                         NumericCase{u".5", 0.5}, NumericCase{u"-.5", -0.5},
                                         NumericCase{u"007", 7}, NumericCase{u"1e3", 1000},
                                         NumericCase{u"1E-3", 0.001}, NumericCase{u"-.5e+2", -50},
                                         NumericCase{u"0", 0},
                                         // Whole numbers of every length, read alike.
                                         NumericCase{u"-42", -42},
                                         NumericCase{u"123456789012345", 123456789012345.0},
                                         NumericCase{u"1234567890123456", 1234567890123456.0},
                                         NumericCase{u"12345678901234567890",
                                                     12345678901234567890.0}));

// Here {} is the empty optional, not 0. "1e400" is well formed but beyond the range of a double
// (about 1.8e308), and it is refused instead of becoming infinity.
INSTANTIATE_TEST_SUITE_P(
    Refused, ToNumberTest,
    testing::Values(NumericCase{u"", {}}, NumericCase{u"   ", {}}, NumericCase{u"-", {}},
                    NumericCase{u".", {}}, NumericCase{u"-.", {}}, NumericCase{u"1,000", {}},
                    NumericCase{u"1.2.3", {}}, NumericCase{u"1e", {}}, NumericCase{u"e3", {}},
                    NumericCase{u"12a", {}}, NumericCase{u"0x1F", {}}, NumericCase{u"&H10", {}},
                    NumericCase{u"1 2", {}}, NumericCase{u"--1", {}}, NumericCase{u"- 1", {}},
                    NumericCase{u"1e400", {}}, NumericCase{u"inf", {}}, NumericCase{u"nan", {}},
                    NumericCase{u"\uFF11\uFF12", {}},    // full-width digits
                    NumericCase{u"\u300012", {}},        // full-width space
                    NumericCase{u"1\uFF0E5", {}},        // full-width point
                    NumericCase{u"\u0661\u0662", {}}));  // Arabic-Indic digits

struct LeadingCase {
  const char16_t* text;
  double expected;
};

class LeadingNumberTest : public testing::TestWithParam<LeadingCase> {};

// The result is a plain double, so a text without a number and a text "0" both give 0. Without the
// second argument an exponent isn't read: "1e3" stops at the "e" and gives 1.
TEST_P(LeadingNumberTest, ReadsTheNumberAtTheStart) {
  const QString text = QString::fromUtf16(GetParam().text);
  EXPECT_EQ(LeadingNumber(text), GetParam().expected) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeadingNumberTest,
    testing::Values(LeadingCase{u"12.5kg", 12.5}, LeadingCase{u"  42abc", 42},
                    LeadingCase{u"\t9", 9}, LeadingCase{u"-.5", -0.5}, LeadingCase{u"+7", 7},
                    LeadingCase{u"1.2.3", 1.2}, LeadingCase{u"1e3", 1}, LeadingCase{u"3 4", 3},
                    LeadingCase{u"12:30", 12}, LeadingCase{u"x1", 0}, LeadingCase{u"", 0},
                    LeadingCase{u"-", 0}, LeadingCase{u".x", 0}, LeadingCase{u"- 5", 0},
                    LeadingCase{u"\uFF11\uFF12", 0}, LeadingCase{u"0012", 12},
                    LeadingCase{u"-42x", -42}, LeadingCase{u"123456789012345.5", 123456789012345.5},
                    LeadingCase{u"99999999999999999999x", 99999999999999999999.0}));

}  // namespace

TEST(NumberText, LeadingNumberWithExponentReadsWhatToTextWrites) {
  EXPECT_EQ(LeadingNumber("1E-05", true), 1e-05);
  EXPECT_EQ(LeadingNumber(" -2.5e3kg", true), -2500);
  EXPECT_EQ(LeadingNumber("1.5E+15", true), 1.5e15);
  // An "e" without digits is not part of the number.
  EXPECT_EQ(LeadingNumber("7e", true), 7);
  // A sign after the "e" doesn't make an exponent either; reading falls back to the 7 before it.
  EXPECT_EQ(LeadingNumber("7e+x", true), 7);
}

// -0.0 == 0.0 holds, so an equality check would pass for either zero; the sign bit has to be
// looked at itself.
TEST(NumberText, NegativeZeroReadsAsPlainZero) {
  EXPECT_FALSE(std::signbit(*ToNumber("-0")));
  EXPECT_FALSE(std::signbit(LeadingNumber("-0.0x")));
}

// Rounding to fifteen digits turns 0.1 + 0.2, stored as 0.30000000000000004, into "0.3". The cases
// also fix where the exponent form begins: 123456789012345 is written plainly but 1e15 is not, and
// 0.0001 is plain but 0.00001 is not. The exponent has a sign and at least two digits.
TEST(NumberText, ToTextWritesUpToFifteenSignificantDigitsWithAPoint) {
  const struct {
    double value;
    const char* expected;
  } cases[] = {{0.0, "0"},
               {-0.0, "0"},
               {1.5, "1.5"},
               {-2, "-2"},
               {0.1 + 0.2, "0.3"},
               {1.0 / 3.0, "0.333333333333333"},
               {-2.0 / 3.0, "-0.666666666666667"},
               {45658.25, "45658.25"},
               {123456789012345.0, "123456789012345"},
               {1e15, "1E+15"},
               {1234567890123456.0, "1.23456789012346E+15"},
               {0.0001, "0.0001"},
               {0.00001, "1E-05"},
               {2.5e-7, "2.5E-07"}};
  for (const auto& c : cases) EXPECT_EQ(ToText(c.value), c.expected) << c.value;
}

// These values have at most fifteen significant digits, so writing loses nothing. A value such as
// 1.0 / 3.0 would not come back the same.
TEST(NumberText, ToTextReadsBack) {
  for (double value : {0.1, 1.25, -1234.5678, 45658.999988426, 3e-9})
    EXPECT_DOUBLE_EQ(*ToNumber(ToText(value)), value);
}
