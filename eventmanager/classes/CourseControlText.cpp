/*
 * Translates between the text of a control or finish box and the codes, timing flags and leg names
 * of a course. Split takes a text apart for both the checks and the writing; Normalized decides
 * whether a box is accepted and uses Codes for the count and range of its codes. WriteBoxes parses
 * accepted texts again with Codes and stores the result, while ControlBoxText and FinishBoxText
 * build the text back from the course.
 */
#include "eventmanager/classes/CourseControlText.h"

#include <QRegularExpression>
#include <algorithm>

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

// The "*" counts only as the very first character, and the first "#" ends the codes:
// "*31/32#Road#2" gives no timing, the codes "31/32" and the leg name "Road#2".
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
  // Empty codes and a lone "F" go back exactly as typed, before the numeric test that they could
  // not pass.
  if (parts.codes.isEmpty() || (finishBox && parts.codes == kFinishStationText)) return text;
  QString codes = parts.codes;
  codes.replace(u' ', u'/');
  // The joined digits serve only the numeric test: "31 32" becomes "31/32" and is tested as
  // "3132". Codes then checks the separate values.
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
  // Empty pieces count towards the limit too: "31//32" makes three pieces, and the middle one is
  // read as 0.
  if (pieces.size() > kMaxCodes) return std::nullopt;
  QList<qint32> values;
  for (const QString& piece : pieces) {
    const std::optional<qint32> code = ControlCodeOf(piece, finishBox);
    if (!code) return std::nullopt;
    values << *code;
  }
  return values;
}

std::optional<QString> PlainCodeText(const QString& text, bool finishBox) {
  const Parts parts = Split(text);
  // The raw text is searched for "#" because Split gives the same empty leg name for "31#" as for
  // "31".
  if (parts.noTiming || text.contains(u'#') || parts.codes.isEmpty()) return std::nullopt;
  return Normalized(text, finishBox);
}

namespace {

QString LegMarks(const OrvikClient2::clsManagerCourse& course, int leg, const QString& codes) {
  const QString star = course.NoTimingLeg(leg) ? QStringLiteral("*") : QString();
  const QString name = course.LegName(leg);
  return star + codes + (name.isEmpty() ? QString() : u'#' + name);
}

int WrittenControls(const OrvikClient2::clsManagerCourse& course) {
  // The finish leg's number is this count plus one, so the clamp keeps it between 1 and
  // kMaxControls + 1.
  return std::clamp(course.ControlCount(), 0, OrvikClient2::clsManagerCourse::kMaxControls);
}

}  // namespace

QString ControlBoxText(const OrvikClient2::clsManagerCourse& course, int control) {
  return LegMarks(course, control, course.UnitCodeToString(control, QStringLiteral("/")));
}

QString FinishBoxText(const OrvikClient2::clsManagerCourse& course) {
  const QString codes =
      course.IsPunchingFinish() ? course.FinishUnitCodeToString(QStringLiteral("/")) : QString();
  return LegMarks(course, WrittenControls(course) + 1, codes);
}

BoxScan ScanBoxes(const QStringList& boxes) {
  BoxScan scan;
  // For the boxes "31", "", "33", "" the last one is skipped, index 2 sets controls to 3, and
  // index 1 is then reported as the gap. The scan stops there, so lower gaps are not looked for.
  for (int k = static_cast<int>(boxes.size()) - 1; k >= 0; --k) {
    const bool empty = IsEmptyBox(boxes[k]);
    if (scan.controls == 0) {
      if (!empty) scan.controls = k + 1;
    } else if (empty) {
      scan.gap = k;
      break;
    }
  }
  return scan;
}

void WriteBoxes(OrvikClient2::clsManagerCourse& course, const QStringList& boxes, int controls,
                const QString& finishBox, bool punchingFinish) {
  // The list must hold at least this many boxes, as the loop reads them without a check.
  course.setControlCount(controls);
  QList<bool> noTiming;
  QStringList legNames;
  for (int i = 1; i <= controls; ++i) {
    const Parts parts = Split(boxes[i - 1]);
    const QList<qint32> codes = Codes(parts.codes, false).value_or(QList<qint32>());
    // The course counts controls and codes from 1, the lists from 0. A text that Codes refuses
    // would leave the control with a code count of 0.
    for (int kind = 1; kind <= codes.size(); ++kind) course.setUnitCode(i, kind, codes[kind - 1]);
    course.setUnitCodeKind(i, static_cast<qint32>(codes.size()));
    noTiming << parts.noTiming;
    legNames << parts.legName;
  }
  const Parts finish = Split(finishBox);
  // No codes is no punching finish: an empty text must not become the code 0.
  const QList<qint32> codes = punchingFinish && !finish.codes.isEmpty()
                                  ? Codes(finish.codes, true).value_or(QList<qint32>())
                                  : QList<qint32>();
  for (int kind = 1; kind <= codes.size(); ++kind) course.setFinishUnitCode(kind, codes[kind - 1]);
  course.setFinishUnitCodeKind(static_cast<qint32>(codes.size()));
  // The finish goes in last, so both lists hold one entry more than there are controls: with 2
  // controls it is the third leg, the one FinishBoxText reads. Its flag and name are kept even
  // without a punching finish.
  noTiming << finish.noTiming;
  legNames << finish.legName;
  course.SetNoTimingLeg(noTiming);
  course.SetLegName(legNames);
}

}  // namespace OrvikEventManager2::CourseControlText
