/*
 * Turns the unit codes of a card, a course or a finished check into the list of marks drawn on the
 * label grid. The setters copy codes out of the client objects into plain vectors, and Marks later
 * works from those copies alone. Marks gathers punches and texts in a LabelMarks, which drops
 * codes without a cell and fills in dots at the end. CodeToCell is the one mapping from code to
 * cell; the marks and the tooltip search both go through it.
 */
#include "controls/cardviews/EmitLabelDrawing.h"

#include <array>
#include <cmath>

#include "client/base/OrvikEntityTypes.h"
#include "client/base/clsEmitCardData.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsEmitChecker.h"

namespace OrvikClientCtrl2 {

namespace {

// Code 177 shares the cell of 77, and so on up to 249 with 149.
constexpr int kLabelSharedCellOffset = 100;
constexpr int kLabelFirstSharedCode = 177;
constexpr int kFinishOrderNumber = -1;  // stands for "F" among the order numbers

// The running position of a code among the printed codes; 0 for none.
int LabelPrintedPosition(int code) {
  // The codes 66, 68, 86, 89, 98 and 99 have no printed position, so the subtracted amount changes
  // at each gap. The results run from 1 to 140 without holes, which LabelGridPosition relies on.
  if (code <= 30) return 0;
  if (code <= 65) return code - 30;
  if (code == 67) return 36;
  if (code >= 69 && code <= 85) return code - 32;
  if (code == 87 || code == 88) return code - 33;
  if (code >= 90 && code <= 97) return code - 34;
  if (code >= 100 && code <= 176) return code - 36;
  return 0;
}

// The printed position skips the blank cells of the grid (the corners and
// the hole).
int LabelGridPosition(int n) {
  // The result counts cells row by row, ten to a row. The steps jump over 0 and 9, the pairs
  // 54-55, 64-65 and 74-75 in the middle, and 140 and 149.
  if (n <= 8) return n;
  if (n <= 52) return n + 1;
  if (n <= 60) return n + 3;
  if (n <= 68) return n + 5;
  if (n <= 132) return n + 7;
  return n + 8;
}

bool IsLabelFlaggedCode(int code) {
  return code >= 0 && code < EmitLabelDrawing::kCodeLimit;
}

// Codes that share a cell share a flag, so a course text for 177 also suppresses the dot of 77.
int LabelFlagIndex(int code) {
  return code >= kLabelFirstSharedCode ? code - kLabelSharedCellOffset : code;
}

bool HasLabelCell(int code) {
  return EmitLabelDrawing::CodeToCell(code, EmitLabelDrawing::kFront).has_value();
}

// Collects marks, leaving out codes without a cell, and flags the codes a
// course text took.
class LabelMarks {
 public:
  void Punch(int code) {
    if (HasLabelCell(code))
      marks_.push_back(
          {EmitLabelDrawing::MarkKind::Punch, code, {}, EmitLabelDrawing::kPunchColor});
  }
  void CourseText(int code, int orderNumber, const QColor& color) {
    if (!IsLabelFlaggedCode(code)) return;
    // Punches and table texts set no flag, so their cells still get a dot.
    flags_[LabelFlagIndex(code)] = true;
    Text(code,
         orderNumber == kFinishOrderNumber ? QStringLiteral("F") : QString::number(orderNumber),
         color);
  }
  void Text(int code, const QString& text, const QColor& color) {
    if (HasLabelCell(code)) marks_.push_back({EmitLabelDrawing::MarkKind::Text, code, text, color});
  }
  std::vector<EmitLabelDrawing::Mark> WithDots() {
    for (int code = EmitLabelDrawing::kFirstCellCode; code <= EmitLabelDrawing::kLastCellCode;
         ++code)
      if (!flags_[code] && HasLabelCell(code))
        marks_.push_back({EmitLabelDrawing::MarkKind::Dot, code, {}, EmitLabelDrawing::kDotColor});
    // The marks are moved out, so WithDots must be the last call on the object.
    return std::move(marks_);
  }

 private:
  std::vector<EmitLabelDrawing::Mark> marks_;
  std::array<bool, EmitLabelDrawing::kCodeLimit> flags_{};
};

}  // namespace

std::optional<EmitLabelDrawing::Cell> EmitLabelDrawing::CodeToCell(int code, int labelSide) {
  if (code >= kCodeLimit) return std::nullopt;
  // Example: 177 becomes 77, printed position 45, grid position 46, so row 6, column 6 on the
  // front and column 3 on the back. 189 becomes 89, which has no position.
  if (code >= kLabelFirstSharedCode) code -= kLabelSharedCellOffset;
  if (code == -1) return Cell{14, 0};
  if (code == -2) return Cell{9, 9};
  const int n = LabelPrintedPosition(code);
  if (n == 0) return std::nullopt;
  const int p = LabelGridPosition(n);
  const int column = p % kColumns;
  return Cell{p / kColumns + 2, labelSide == kBack ? kColumns - 1 - column : column};
}

QString EmitLabelDrawing::CodeTextAtPoint(int labelSide, int x, int y) {
  const auto cellIndex = [](int twips) {
    // Rounding down, not toward zero, keeps points before the first cell negative. For y = 540 the
    // result is 1, which stands for row 2, the first code row; 1 to 15 cover rows 2 to 16.
    return static_cast<int>(
        std::floor((twips - kGridOriginTwips - kCellTwips) / static_cast<double>(kCellTwips)));
  };
  int d = cellIndex(x) + 2;
  const int e = cellIndex(y);
  // The front counts its columns from the right.
  if (labelSide == kFront) d = 11 - d;
  if (e <= 0 || e > 15) return QStringLiteral("%1,%2").arg(d).arg(e);
  const Cell pointed{e + 1, d - 1};
  // The search ends at 176, so a shared cell shows its lower code.
  for (int code = kFirstCellCode; code <= kLastCellCode; ++code)
    if (CodeToCell(code, labelSide) == pointed) return QString::number(code);
  return {};
}

std::vector<int> EmitLabelDrawing::PunchCodes(const OrvikClient2::clsEmitCardData& card) {
  std::vector<int> codes;
  for (int i = 1; i <= card.PunchCount(); ++i) codes.push_back(card.UnitCode(i));
  return codes;
}

EmitLabelDrawing::CourseCodes EmitLabelDrawing::CodesOf(const OrvikClient2::clsCourseData& course) {
  CourseCodes codes;
  for (int i = 1; i <= course.ControlCount(); ++i) {
    // A control without codes still gets an empty entry, so that index + 1 stays its order number.
    std::vector<int>& control = codes.controls.emplace_back();
    for (int k = 1; k <= course.UnitCodeKind(i); ++k) control.push_back(course.UnitCode(i, k));
  }
  for (int k = 1; k <= course.FinishUnitCodeKind(); ++k)
    codes.finish.push_back(course.FinishUnitCode(k));
  return codes;
}

void EmitLabelDrawing::SetEmitChecker(const OrvikClient2::clsEmitChecker* checker) {
  // With the check gone, Marks falls back to the bare card and course.
  check_.reset();
  if (checker == nullptr) return;
  CheckCodes check;
  if (const auto card = checker->EmitCardData()) check.punches = PunchCodes(*card);
  if (const auto course = checker->CourseData()) {
    check.course = CodesOf(*course);
    // One entry is made per course control, as Marks indexes both lists together. Controls beyond
    // the checker's own count are missed, and the count is tested first so that no time is asked
    // for them.
    for (int i = 1; i <= course->ControlCount(); ++i)
      check.controlMissed.push_back(i > checker->ControlCount() ||
                                    checker->ControlTime(i) == OrvikClient2::kNoCardTime);
    check.finishMissed = checker->FinishTime() == OrvikClient2::kNoCardTime;
  }
  check_ = std::move(check);
}

void EmitLabelDrawing::SetEmitCard(const OrvikClient2::clsEmitCardData* card) {
  punches_.reset();
  if (card != nullptr) punches_ = PunchCodes(*card);
}

void EmitLabelDrawing::SetCourse(const OrvikClient2::clsCourseData* course) {
  course_.reset();
  if (course != nullptr) course_ = CodesOf(*course);
}

void EmitLabelDrawing::SetUnitToControlTable(const Platform::KeyedCollection<QVariant>* table) {
  tableTexts_.clear();
  if (table == nullptr) return;
  for (int code = kFirstCellCode; code < kCodeLimit; ++code) {
    const QVariant* item = table->Find(QString::number(code));
    if (item == nullptr) continue;
    if (item->typeId() == QMetaType::QString) {
      if (!item->toString().isEmpty()) tableTexts_.append({code, item->toString()});
      continue;
    }
    bool ok = false;
    const qlonglong number = item->toLongLong(&ok);
    if (ok && number != 0 && number >= INT32_MIN && number <= INT32_MAX)
      tableTexts_.append({code, QString::number(number)});
  }
}

std::vector<EmitLabelDrawing::Mark> EmitLabelDrawing::Marks() const {
  const std::vector<int>* punches = nullptr;
  const CourseCodes* course = nullptr;
  if (check_) {
    // A check that lacks its card or course draws nothing at all; it does not fall back to the
    // bare data.
    if (!check_->punches || !check_->course) return {};
    punches = &*check_->punches;
    course = &*check_->course;
  } else {
    if (!punches_ && !course_) return {};
    punches = punches_ ? &*punches_ : nullptr;
    course = course_ ? &*course_ : nullptr;
  }

  LabelMarks marks;
  if (punches != nullptr)
    for (int code : *punches) marks.Punch(code);

  if (check_) {
    for (size_t i = 0; i < course->controls.size(); ++i) {
      const QColor& color = check_->controlMissed[i] ? kMissedColor : kTextColor;
      for (int code : course->controls[i]) marks.CourseText(code, static_cast<int>(i) + 1, color);
    }
    const QColor& finishColor = check_->finishMissed ? kMissedColor : kTextColor;
    // Without a check, a course is drawn only when there is no card; with both set, the card's
    // punches stand alone.
    for (int code : course->finish) marks.CourseText(code, kFinishOrderNumber, finishColor);
  } else if (course != nullptr && punches == nullptr) {
    // A course alone: a control that takes one code only is punched there.
    for (const std::vector<int>& control : course->controls)
      if (control.size() == 1 && IsLabelFlaggedCode(control.front())) marks.Punch(control.front());
    if (course->finish.size() == 1 && IsLabelFlaggedCode(course->finish.front()))
      marks.Punch(course->finish.front());
    for (size_t i = 0; i < course->controls.size(); ++i)
      for (int code : course->controls[i])
        marks.CourseText(code, static_cast<int>(i) + 1, kTextColor);
    for (int code : course->finish) marks.CourseText(code, kFinishOrderNumber, kTextColor);
  }

  for (const auto& [code, text] : tableTexts_) marks.Text(code, text, kTextColor);
  return marks.WithDots();
}

}  // namespace OrvikClientCtrl2
