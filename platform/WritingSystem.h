#pragma once

#include <QChar>

namespace Platform {

// The writing system a character belongs to for telling a plausible word
// from a scatter of letters: Han, kana, Bopomofo and Hangul are written
// together and count as one (QChar::Script_Han); punctuation, symbols,
// emoji and combining marks stand beside any, and give QChar::Script_Unknown.
QChar::Script WritingSystemOf(char32_t codePoint);

}  // namespace Platform
