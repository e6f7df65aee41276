#pragma once

#include <QByteArray>
#include <QStringView>
#include <memory>

namespace Platform {

// The letters and punctuation a language is written with, as ICU's locale
// data gives them (its exemplar sets: the letters of the language, those
// of the loanwords and foreign names it writes, and its punctuation), for
// telling whether a text beyond ASCII reads as someone of the language
// writes it.
class LanguageLetters {
 public:
  // The letters of an ICU locale ("et_EE"), built once per locale; nullptr
  // for an empty name and for one ICU holds no letters of.
  static const LanguageLetters* Of(const QByteArray& locale);

  ~LanguageLetters();

  // What, in the runs of a text's characters beyond ASCII, no one writing
  // the language writes, each run weighing as its oddest character: none
  // for a letter of the language, kForeignLetter for one of the foreign
  // names it writes (a list may hold one) or any other of its script, and
  // kNoOnesWriting for a letter of another script, a capital inside a word
  // of small letters or a small letter between capitals, a letter of
  // another script beside a letter, a mark the language does not write
  // alone (one its letters hold is composed with them), a symbol or
  // punctuation mark inside a word (but for a hyphen, an apostrophe and a
  // middle dot) or beside one (but for the language's quotes, brackets,
  // dashes and ellipsis), and a control, private or unassigned character or
  // U+FFFD. Text is compared composed (NFC), width forms as their letters.
  struct Oddness {
    qsizetype weight = 0;
    // The runs that weigh kNoOnesWriting.
    qsizetype unwrittenRuns = 0;
  };
  Oddness Oddity(QStringView text) const;
  // True when nothing in the text weighs: as someone of the language writes.
  bool Writes(QStringView text) const;

  static constexpr qsizetype kForeignLetter = 1;
  static constexpr qsizetype kNoOnesWriting = 2;

 private:
  struct Sets;
  explicit LanguageLetters(std::unique_ptr<Sets> sets);
  Oddness Walk(QStringView text, bool untilOdd) const;
  qsizetype Oddity(uint c, uint before, uint after) const;

  std::unique_ptr<Sets> sets_;
};

}  // namespace Platform
