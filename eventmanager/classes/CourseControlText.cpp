#include "eventmanager/classes/CourseControlText.h"

#include <QRegularExpression>

#include "client/data/clsManagerCourse.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"

namespace OrvikEventManager2::CourseControlText {

namespace {

const QString kFinishStationText = QStringLiteral("F");

std::optional<qint32> ControlCodeOf(const QString& piece, bool finishBox) {
  if (finishBox && piece == kFinishStationText) return OrvikClient2::clsManagerCourse::kFinishUnit;
  return Platform::Rounding::ToLongHalfEven(Platform::NumberText::LeadingNumber(piece));
}

}  // namespace

Parts Split(const QString& text) {
  Parts parts;
  QString rest = text;
  if (rest.startsWith(u'*')) {
    parts.noTiming = true;
    rest.remove(0, 1);
  }
  const qsizetype hash = rest.indexOf(u'#');
  if (hash >= 0) {
    parts.legName = rest.mid(hash + 1);
    rest.truncate(hash);
  }
  parts.codes = rest;
  return parts;
}

bool IsEmptyBox(const QString& text) { return Split(text).codes.isEmpty(); }

std::optional<QString> Normalized(const QString& text, bool finishBox) {
  const Parts parts = Split(text);
  if (parts.codes.isEmpty() || (finishBox && parts.codes == kFinishStationText)) return text;
  QString codes = parts.codes;
  codes.replace(u' ', u'/');
  QString digits = codes;
  digits.remove(u'/');
  if (!Platform::NumberText::IsNumeric(digits) || !Codes(codes, finishBox)) return std::nullopt;
  QString shown = parts.noTiming ? QStringLiteral("*") : QString();
  shown += codes;
  if (!parts.legName.isEmpty()) shown += u'#' + parts.legName;
  return shown;
}

std::optional<QList<qint32>> Codes(const QString& codes, bool finishBox) {
  static const QRegularExpression kSeparators(QStringLiteral("[/ \\-,]"));
  const QStringList pieces = codes.split(kSeparators);
  if (pieces.size() > kMaxCodes) return std::nullopt;
  QList<qint32> values;
  for (const QString& piece : pieces) {
    const std::optional<qint32> code = ControlCodeOf(piece, finishBox);
    if (!code) return std::nullopt;
    values << *code;
  }
  return values;
}

}  // namespace OrvikEventManager2::CourseControlText
