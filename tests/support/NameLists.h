#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <random>
#include <span>

// Runners' name lists of many languages, as the desks get them from outside:
// a header and one line per runner ("number;name;club"), each name written
// in the list's language, for measuring how text files without a mark are
// read.
namespace TestSupport {

struct ListLanguage {
  const char* name;
  // The Windows locale id the user sets for the event, and its code page.
  int lcid;
  const char* codePage;
  // The letters beyond ASCII the language writes names with, and for an
  // alphabet without ASCII letters or a script of ideographs, all its
  // letters.
  const char16_t* letters;
  enum class Writing { LatinLetters, Alphabet, Ideographs } writing;
};

// Polish to Korean, each of the Nordic languages on its own.
std::span<const ListLanguage> ListLanguages();

// A band of list sizes, in runners, and the lists drawn from it per seed:
// enough of the small ones, where the choice is hardest, that a few seeds
// measure a share.
struct SizeBand {
  const char* name;
  int first, last;
  int lists;
};

// The UTF-8 of the text with one to three damaged places drawn from
// `random`, each at another character beyond ASCII or between ASCII ones: a
// character cut short, its lead byte lost, a letter an editor wrote in its
// own page as one byte, a stray byte.
QByteArray DamagedUtf8(const QString& text, std::mt19937& random);

class NameListMaker {
 public:
  explicit NameListMaker(std::uint32_t seed) : random_(seed) {}

  int Between(int first, int last) { return std::uniform_int_distribution<int>(first, last)(random_); }
  bool OneIn(int n) { return Between(1, n) == 1; }

  // A list of the runners, each name beyond ASCII written with letters of
  // the language; with `heldByPage`, only letters its code page holds.
  QString List(const ListLanguage& language, int runners, bool heldByPage);

  // DamagedUtf8 of the text.
  QByteArray Damaged(const QString& text) { return DamagedUtf8(text, random_); }

 private:
  QString Letter(const ListLanguage& language, bool heldByPage);
  QString AsciiWord();
  QString Name(const ListLanguage& language, bool given, bool heldByPage);

  std::mt19937 random_;
};

}  // namespace TestSupport
