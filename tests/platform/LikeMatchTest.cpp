/*
 * Checks Platform::Like, which compares a whole text with a pattern and minds case. One
 * parameterized body runs over two tables, the first for wildcards standing free and the second
 * for bracket lists.
 */
#include <gtest/gtest.h>

#include "platform/LikeMatch.h"

namespace {

struct LikeCase {
  const char16_t* text;
  const char16_t* pattern;
  bool matches;
};

// Without this gtest would print the bytes of the struct, and a failure would show pointers in
// place of the text and pattern.
void PrintTo(const LikeCase& c, std::ostream* out) {
  *out << QString::fromUtf16(c.text).toStdString() << " Like "
       << QString::fromUtf16(c.pattern).toStdString();
}

class LikeTest : public testing::TestWithParam<LikeCase> {};

TEST_P(LikeTest, MatchesTheWholeText) {
  EXPECT_EQ(
      Platform::Like(QString::fromUtf16(GetParam().text), QString::fromUtf16(GetParam().pattern)),
      GetParam().matches);
}

// A star may stand for nothing, while ? and # each take exactly one character. The first place
// where the rest fits is not always right: in "abcabc" under *abc it leaves text over, so the star
// must be widened to take the first three letters.
INSTANTIATE_TEST_SUITE_P(
    Wildcards, LikeTest,
    testing::Values(LikeCase{u"abc", u"abc", true}, LikeCase{u"abc", u"ABC", false},
                    LikeCase{u"abcd", u"abc", false}, LikeCase{u"abc", u"a?c", true},
                    LikeCase{u"ac", u"a?c", false}, LikeCase{u"abc", u"a*", true},
                    LikeCase{u"a", u"a*", true}, LikeCase{u"", u"*", true},
                    LikeCase{u"", u"", true}, LikeCase{u"a", u"", false},
                    LikeCase{u"12", u"##", true}, LikeCase{u"1a", u"##", false},
                    LikeCase{u"\uFF11\uFF12", u"##", false},  // full-width digits are no digits
                    LikeCase{u"F123", u"F###", true}, LikeCase{u"F12", u"F###", false},
                    LikeCase{u"abcabc", u"*abc", true}, LikeCase{u"abcab", u"*abc", false},
                    LikeCase{u"aXbXc", u"a*b*c", true}, LikeCase{u"mississippi", u"*sip*", true},
                    LikeCase{u"mississippi", u"m*iss*ppi", true},
                    LikeCase{u"mississippi", u"m*iss*ppix", false}, LikeCase{u"ab", u"*?*?*", true},
                    LikeCase{u"a", u"*?*?*", false}, LikeCase{u"!", u"!", true},
                    LikeCase{u"a]", u"a]", true}, LikeCase{u"\u6771\u4EAC", u"?\u4EAC", true}));

// Inside brackets *, ?, # and [ stand for themselves, and so does a dash at either end. A leading
// ! negates the list, yet one character is still needed. An empty list takes no character, so a[]b
// matches "ab". Malformed patterns give false and no error.
INSTANTIATE_TEST_SUITE_P(
    Brackets, LikeTest,
    testing::Values(LikeCase{u"b", u"[abc]", true}, LikeCase{u"d", u"[abc]", false},
                    LikeCase{u"m", u"[a-z]", true}, LikeCase{u"M", u"[a-z]", false},
                    LikeCase{u"M", u"[!a-z]", true}, LikeCase{u"m", u"[!a-z]", false},
                    LikeCase{u"x7", u"[a-z][0-9]", true}, LikeCase{u"q", u"[a-fx-z]", false},
                    LikeCase{u"y", u"[a-fx-z]", true}, LikeCase{u"-", u"[a-]", true},
                    LikeCase{u"-", u"[-a]", true}, LikeCase{u"b", u"[-a]", false},
                    LikeCase{u"*", u"[*]", true}, LikeCase{u"x", u"[*]", false},
                    LikeCase{u"a*b", u"a[*]b", true}, LikeCase{u"axb", u"a[*]b", false},
                    LikeCase{u"#", u"[#]", true}, LikeCase{u"?", u"[?]", true},
                    LikeCase{u"[", u"[[]", true}, LikeCase{u"ab", u"a[]b", true},
                    LikeCase{u"A12", u"[!0-9]##", true}, LikeCase{u"112", u"[!0-9]##", false},
                    // malformed patterns match nothing
                    LikeCase{u"a", u"[", false}, LikeCase{u"[a", u"[a", false},
                    LikeCase{u"a", u"[z-a]", false}));

}  // namespace
