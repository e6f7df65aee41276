#pragma once

#include <QColor>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

#include "platform/KeyedCollection.h"

namespace OrvikClient2 {
class clsCourseData;
class clsEmitCardData;
class clsEmitChecker;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// What the paper label of an Emit card shows: the printed code positions of
// the label's grid and the marks drawn on them from a card, a course, a
// finished check and a table of texts by code. It copies the codes it needs
// when it is given its data, so the drawing stays as it was drawn whatever
// becomes of the objects later (a main-data reload replaces them).
//
// The label is laid out in twips: cells 240 square, cell (row, column) from
// (60 + 240·column, 60 + 240·row).
class EmitLabelDrawing {
 public:
  static constexpr int kFront = 1;
  static constexpr int kBack = 0;
  static constexpr int kColumns = 10;
  static constexpr int kCellTwips = 240;
  static constexpr int kGridOriginTwips = 60;
  // Codes 0..249 have flags; codes 31..176 have cells of their own.
  static constexpr int kCodeLimit = 250;
  static constexpr int kFirstCellCode = 31;
  static constexpr int kLastCellCode = 176;

  static inline const QColor kPunchColor{160, 160, 160};
  static inline const QColor kTextColor{0, 0, 0};
  static inline const QColor kMissedColor{192, 0, 0};
  static inline const QColor kDotColor{128, 128, 128};

  struct Cell {
    int row = 0;
    int column = 0;
    bool operator==(const Cell&) const = default;
  };

  enum class MarkKind { Punch, Dot, Text };
  struct Mark {
    MarkKind kind = MarkKind::Dot;
    int code = 0;
    QString text;
    QColor color;
  };

  // The cell of a unit code on a face (kFront, or kBack with its columns
  // mirrored); none for a code without a printed position. Codes 177 to 249
  // share the cells of 77 to 149; -1 and -2 have cells of their own on both
  // faces.
  static std::optional<Cell> CodeToCell(int code, int labelSide);
  // The tooltip at a point in twips: the code of the cell there, empty for a
  // cell without one; above and below the code rows the column and the row
  // joined by a comma.
  static QString CodeTextAtPoint(int labelSide, int x, int y);

  // Each setter takes the data a host has, nullptr for none. A check takes
  // precedence over the bare card and course.
  void SetEmitChecker(const OrvikClient2::clsEmitChecker* checker);
  void SetEmitCard(const OrvikClient2::clsEmitCardData* card);
  void SetCourse(const OrvikClient2::clsCourseData* course);
  // Items keyed by the code as decimal text: a text is printed as it is, a
  // number when it is not 0; anything else is left out.
  void SetUnitToControlTable(const Platform::KeyedCollection<QVariant>* table);

  // The marks in drawing order: punches, course texts, table texts, dots.
  std::vector<Mark> Marks() const;

 private:
  struct CourseCodes {
    std::vector<std::vector<int>> controls;
    std::vector<int> finish;
  };
  struct CheckCodes {
    std::optional<std::vector<int>> punches;
    std::optional<CourseCodes> course;
    std::vector<bool> controlMissed;
    bool finishMissed = false;
  };

  static std::vector<int> PunchCodes(const OrvikClient2::clsEmitCardData& card);
  static CourseCodes CodesOf(const OrvikClient2::clsCourseData& course);

  std::optional<std::vector<int>> punches_;
  std::optional<CourseCodes> course_;
  std::optional<CheckCodes> check_;
  QList<QPair<int, QString>> tableTexts_;
};

}  // namespace OrvikClientCtrl2
