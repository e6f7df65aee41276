/*
 * Takes the text of a code box apart and puts it together again. Split only separates the mark,
 * the codes and the leg name; Checked builds on it, tests the codes and hands the parts to Compose
 * for the normal form. HoldsNoControl looks at the raw text by itself. No state is kept between
 * calls.
 */
#include "controls/setup/CourseCodeBox.h"

#include <QLatin1Char>
#include <QStringList>
#include <algorithm>

namespace OrvikClientCtrl2 {

namespace {

constexpr QChar kNoTimingMark = u'*';
constexpr QChar kLegNameMark = u'#';
constexpr QChar kCodeSeparator = u'/';
const QString kFinishUnitText = QStringLiteral("F");
// Longer codes would not fit the whole numbers the course keeps.
constexpr int kMaxCodeDigits = 9;

// Plain ASCII digits only: a sign, a separator or an exponent would be read
// as some other code on the other nodes.
bool IsPlainCourseCode(const QString& code) {
  return !code.isEmpty() && code.size() <= kMaxCodeDigits &&
         std::all_of(code.begin(), code.end(),
                     [](QChar character) { return character >= u'0' && character <= u'9'; });
}

}  // namespace

CourseCodeBox::Parts CourseCodeBox::Split(const QString& text) {
  Parts parts;
  QString rest = text;
  // Only one leading mark is taken off: "**31" leaves "*31" as its codes, which Checked then
  // refuses.
  if (rest.startsWith(kNoTimingMark)) {
    parts.noTiming = true;
    rest.remove(0, 1);
  }
  const qsizetype mark = rest.indexOf(kLegNameMark);
  parts.hasLegMark = mark >= 0;
  parts.codeText = parts.hasLegMark ? rest.left(mark) : rest;
  if (parts.hasLegMark) parts.legName = rest.mid(mark + 1);
  return parts;
}

std::optional<QString> CourseCodeBox::Checked(const QString& text, bool finishBox) {
  const Parts parts = Split(text);
  // Without codes there is nothing to test, so the text goes back as typed, even a lone "#" that
  // Compose would drop.
  if (parts.codeText.isEmpty()) return text;
  if (finishBox && parts.codeText == kFinishUnitText) return text;
  QString codeText = parts.codeText;
  codeText.replace(QLatin1Char(' '), kCodeSeparator);
  // Empty parts are kept by the split, so two spaces in a row ("31  32" becomes "31//32") yield an
  // empty code and a refusal.
  const QStringList codes = codeText.split(kCodeSeparator);
  if (codes.size() > kMaxCodes) return std::nullopt;
  for (const QString& code : codes)
    if (!IsPlainCourseCode(code) && !(finishBox && code == kFinishUnitText)) return std::nullopt;
  // For example "*31 32#Hill" comes back as "*31/32#Hill", and "31#" as "31".
  return Compose(parts.noTiming, codeText, parts.legName);
}

bool CourseCodeBox::HoldsNoControl(const QString& text) {
  const QString beforeName = text.section(kLegNameMark, 0, 0);
  return beforeName.isEmpty() || beforeName == QString(kNoTimingMark);
}

QString CourseCodeBox::Compose(bool noTiming, const QString& codeText, const QString& legName) {
  QString text = noTiming ? QString(kNoTimingMark) : QString();
  text += codeText;
  if (!legName.isEmpty()) text += kLegNameMark + legName;
  return text;
}

}  // namespace OrvikClientCtrl2
