#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace OrvikClient2 {
class clsManagerCourse;
}

// The text of one control box of the course editors, and of their finish
// box: an optional "*" (the leg into it has no timing), the unit codes
// separated by "/", and an optional "#" with the leg name. In the finish box
// "F" may stand alone for a SPORTident finish station (code 9999).
namespace OrvikEventManager2::CourseControlText {

inline constexpr int kMaxCodes = 5;

struct Parts {
  bool noTiming = false;
  QString codes;    // the text between the "*" and the first "#"
  QString legName;  // everything after the first "#"
};

// Takes off the leading "*" and the "#" part.
Parts Split(const QString& text);
// A box whose code text is empty counts as empty ("*" or "#Road" alone too).
bool IsEmptyBox(const QString& text);
// The check when a box is left: the text to show (blanks between codes
// become "/", a bare "#" goes), or nothing when the box is refused: a code
// text that is no number once its "/" are taken out, more than five codes,
// or a code beyond a 32-bit whole number.
std::optional<QString> Normalized(const QString& text, bool finishBox);
// The codes of a code text as they are stored: "/", blank, "-" and "," all
// separate codes, each read as the number at its start taken to the nearest
// whole number (halves to even), an empty piece as 0, "F" in the finish as
// 9999. Nothing when there are more than five or one is beyond 32 bits.
std::optional<QList<qint32>> Codes(const QString& codes, bool finishBox);
// A plain list of codes (no "*", no "#") as it is shown once accepted, or
// nothing when it is empty or refused as a box would refuse it.
std::optional<QString> PlainCodeText(const QString& text, bool finishBox);

// The box text of control `control` of the course, and of its finish box:
// the "*" of a no-timing leg into it, its codes joined by "/" (the finish
// codes only with a punching finish), then "#" and the leg's name.
QString ControlBoxText(const OrvikClient2::clsManagerCourse& course, int control);
QString FinishBoxText(const OrvikClient2::clsManagerCourse& course);

// The gap scan over the boxes from the last to the first: the number of
// controls is the highest box that is not empty; a lower empty box is a gap.
struct BoxScan {
  int controls = 0;
  int gap = -1;  // index of the highest gap; -1 when there is none
};
BoxScan ScanBoxes(const QStringList& boxes);

// Writes the first `controls` boxes as the course's controls, with each
// leg's no-timing flag and name, and the finish box as the last leg and,
// with a punching finish, the finish codes (none without). The boxes have
// passed their checks.
void WriteBoxes(OrvikClient2::clsManagerCourse& course, const QStringList& boxes, int controls,
                const QString& finishBox, bool punchingFinish);

}  // namespace OrvikEventManager2::CourseControlText
