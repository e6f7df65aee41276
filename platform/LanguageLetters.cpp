#include "platform/LanguageLetters.h"

#include <unicode/ulocdata.h>
#include <unicode/uniset.h>
#include <unicode/uset.h>

#include <QList>
#include <QString>
#include <algorithm>
#include <map>
#include <mutex>
#include <utility>

#include "platform/WritingSystem.h"

namespace Platform {

struct LanguageLetters::Sets {
  icu::UnicodeSet letters;
  icu::UnicodeSet foreignLetters;
  icu::UnicodeSet punctuation;
  // The writing system of the language's letters.
  QChar::Script system = QChar::Script_Unknown;
};

namespace {

// Adds the locale's exemplar set of the type, both cases of each letter;
// false when ICU has none of the locale's own and gives the root's.
bool AddExemplars(ULocaleData* data, ULocaleDataExemplarSetType type, icu::UnicodeSet& into) {
  UErrorCode status = U_ZERO_ERROR;
  USet* set = ulocdata_getExemplarSet(data, nullptr, USET_CASE_INSENSITIVE, type, &status);
  const bool own = U_SUCCESS(status) && set != nullptr && status != U_USING_DEFAULT_WARNING;
  if (set != nullptr) {
    if (U_SUCCESS(status)) into.addAll(*icu::UnicodeSet::fromUSet(set));
    uset_close(set);
  }
  return own;
}

// The text composed, each width form as the letter or sign it stands for
// (half-width katakana as katakana).
QList<uint> ComposedCodePoints(QStringView text) {
  QString composed = text.toString().normalized(QString::NormalizationForm_C);
  QString unwidened;
  unwidened.reserve(composed.size());
  for (const QChar c : composed)
    unwidened += c.unicode() >= 0xFF00 && c.unicode() <= 0xFFEF && c.decompositionTag() != QChar::NoDecomposition
                     ? QString(c).normalized(QString::NormalizationForm_KC)
                     : QString(c);
  return unwidened.toUcs4();
}

bool IsCapital(uint c) {
  return QChar::isUpper(c) || QChar::isTitleCase(c);
}

}  // namespace

LanguageLetters::LanguageLetters(std::unique_ptr<Sets> sets) : sets_(std::move(sets)) {}

LanguageLetters::~LanguageLetters() = default;

const LanguageLetters* LanguageLetters::Of(const QByteArray& locale) {
  if (locale.isEmpty()) return nullptr;
  static std::mutex mutex;
  static std::map<QByteArray, std::unique_ptr<LanguageLetters>> built;
  std::lock_guard lock(mutex);
  const auto [found, inserted] = built.try_emplace(locale);
  if (!inserted) return found->second.get();
  UErrorCode status = U_ZERO_ERROR;
  ULocaleData* data = ulocdata_open(locale.constData(), &status);
  if (U_FAILURE(status)) return nullptr;
  auto sets = std::make_unique<Sets>();
  const bool own = AddExemplars(data, ULOCDATA_ES_STANDARD, sets->letters);
  AddExemplars(data, ULOCDATA_ES_AUXILIARY, sets->foreignLetters);
  AddExemplars(data, ULOCDATA_ES_PUNCTUATION, sets->punctuation);
  ulocdata_close(data);
  if (!own) return nullptr;
  // Romanian written in a code page has the cedilla under s and t, where
  // the language has the comma below that no page holds.
  for (const auto [comma, cedilla] : {std::pair{0x0218, 0x015E}, {0x0219, 0x015F}, {0x021A, 0x0162}, {0x021B, 0x0163}})
    if (sets->letters.contains(comma)) sets->letters.add(cedilla);
  if (!sets->letters.isEmpty()) sets->system = WritingSystemOf(static_cast<char32_t>(sets->letters.charAt(0)));
  sets->letters.freeze();
  sets->foreignLetters.freeze();
  sets->punctuation.freeze();
  found->second.reset(new LanguageLetters(std::move(sets)));
  return found->second.get();
}

LanguageLetters::Oddness LanguageLetters::Oddity(QStringView text) const {
  return Walk(text, false);
}

bool LanguageLetters::Writes(QStringView text) const {
  return Walk(text, true).weight == 0;
}

LanguageLetters::Oddness LanguageLetters::Walk(QStringView text, bool untilOdd) const {
  Oddness oddness;
  // Run by run, each with the ASCII character on either side, composed on
  // its own: a long text is mostly ASCII.
  qsizetype i = 0;
  while (i < text.size() && !(untilOdd && oddness.weight > 0)) {
    if (text[i].unicode() < 0x80) {
      ++i;
      continue;
    }
    const qsizetype start = i;
    while (i < text.size() && text[i].unicode() >= 0x80) ++i;
    const qsizetype from = std::max<qsizetype>(start - 1, 0);
    const QList<uint> codePoints = ComposedCodePoints(text.sliced(from, std::min(i + 1, text.size()) - from));
    qsizetype run = 0;
    for (qsizetype k = 0; k < codePoints.size(); ++k) {
      if (codePoints[k] < 0x80) continue;
      const uint before = k > 0 ? codePoints[k - 1] : 0;
      const uint after = k + 1 < codePoints.size() ? codePoints[k + 1] : 0;
      run = std::max(run, Oddity(codePoints[k], before, after));
    }
    oddness.weight += run;
    if (run >= kNoOnesWriting) ++oddness.unwrittenRuns;
  }
  return oddness;
}

qsizetype LanguageLetters::Oddity(uint c, uint before, uint after) const {
  const QChar::Category category = QChar::category(c);
  if (c == QChar::ReplacementCharacter || category == QChar::Other_Control || category == QChar::Other_Format ||
      category == QChar::Other_PrivateUse || category == QChar::Other_NotAssigned || category == QChar::Other_Surrogate)
    return kNoOnesWriting;
  // A mark left after composing is one the language writes alone (Thai),
  // or none of its letters.
  if (QChar::isMark(c))
    return QChar::isLetter(before) && sets_->letters.contains(static_cast<UChar32>(c)) ? 0 : kNoOnesWriting;
  if (!QChar::isLetter(c)) {
    if (!QChar::isLetter(before) && !QChar::isLetter(after)) return 0;
    // Inside a word only a hyphen, an apostrophe or a middle dot; beside
    // one the quotes, brackets, dashes and ellipsis of the language.
    if (QChar::isLetter(before) && QChar::isLetter(after))
      return category == QChar::Punctuation_Dash || c == 0x2019 || c == 0x00B7 ? 0 : kNoOnesWriting;
    const bool besideWords = category == QChar::Punctuation_InitialQuote || category == QChar::Punctuation_FinalQuote ||
                             category == QChar::Punctuation_Open || category == QChar::Punctuation_Close ||
                             category == QChar::Punctuation_Dash || c == 0x2026;
    return besideWords && sets_->punctuation.contains(static_cast<UChar32>(c)) ? 0 : kNoOnesWriting;
  }
  // A capital inside a word of small letters, a small letter between
  // capitals.
  const bool caseInsideWord =
      IsCapital(c) ? QChar::isLower(before) || (IsCapital(before) && QChar::isLower(after))
                   : IsCapital(before) && IsCapital(after) && QChar::isLetter(before) && QChar::isLetter(after);
  const QChar::Script system = WritingSystemOf(c);
  // Han and kana are written beside Latin letters ("OK" after a club's
  // name); other scripts apart.
  const auto otherSystem = [system](uint neighbour) {
    const QChar::Script other = WritingSystemOf(neighbour);
    const bool hanBesideLatin = (system == QChar::Script_Han && other == QChar::Script_Latin) ||
                                (system == QChar::Script_Latin && other == QChar::Script_Han);
    return QChar::isLetter(neighbour) && other != QChar::Script_Unknown && system != QChar::Script_Unknown &&
           other != system && !hanBesideLatin;
  };
  if (caseInsideWord || otherSystem(before) || otherSystem(after)) return kNoOnesWriting;
  if (sets_->letters.contains(static_cast<UChar32>(c))) return 0;
  // No set holds every ideograph of people's names.
  return sets_->foreignLetters.contains(static_cast<UChar32>(c)) || system == sets_->system ? kForeignLetter
                                                                                            : kNoOnesWriting;
}

}  // namespace Platform
