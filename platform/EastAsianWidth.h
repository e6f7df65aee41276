#pragma once

// The width class of a character in fixed columns, from Unicode's East Asian
// Width property as the ICU library carries it.
namespace Platform::EastAsianWidth {

// True for the East Asian wide and full-width characters (classes W and F),
// which take two columns of a fixed-width list; every other character,
// ambiguous ones included, takes one.
bool IsWide(char32_t c);

}  // namespace Platform::EastAsianWidth
