/*
 * Checks where the label drawing puts a code, which text it names at a point, and which marks it
 * makes from a card, a course, a check or a table of texts. The cell tests compare CodeToCell with
 * a table of the printed front face and expect the back to be its mirror image. The mark tests are
 * table driven: a case fills a LabelTestData and passes it to the drawing, and DrawnMarks turns
 * the result into short strings and a set of cells without a dot.
 */
#include <gtest/gtest.h>

#include <QMap>
#include <QStringList>
#include <array>
#include <functional>
#include <set>

#include "client/entities/clsEmitChecker.h"
#include "controls/cardviews/EmitLabelDrawing.h"
#include "tests/client/entities/CourseCheckTestSupport.h"

namespace OrvikClientCtrl2 {
namespace {

using namespace OrvikClient2::CourseCheckTest;
using LabelCell = EmitLabelDrawing::Cell;
using LabelMarkKind = EmitLabelDrawing::MarkKind;

// The printed front face, rows 2 to 16, columns 0 to 9; 0 for a blank cell.
// A shared cell names its lower code.
constexpr std::array<std::array<int, 10>, 15> kPrintedFrontFace = {{
    {0, 31, 32, 33, 34, 35, 36, 37, 38, 0},
    {39, 40, 41, 42, 43, 44, 45, 46, 47, 48},
    {49, 50, 51, 52, 53, 54, 55, 56, 57, 58},
    {59, 60, 61, 62, 63, 64, 65, 67, 69, 70},
    {71, 72, 73, 74, 75, 76, 77, 78, 79, 80},
    {81, 82, 83, 84, 0, 0, 85, 87, 88, 90},
    {91, 92, 93, 94, 0, 0, 95, 96, 97, 100},
    {101, 102, 103, 104, 0, 0, 105, 106, 107, 108},
    {109, 110, 111, 112, 113, 114, 115, 116, 117, 118},
    {119, 120, 121, 122, 123, 124, 125, 126, 127, 128},
    {129, 130, 131, 132, 133, 134, 135, 136, 137, 138},
    {139, 140, 141, 142, 143, 144, 145, 146, 147, 148},
    {149, 150, 151, 152, 153, 154, 155, 156, 157, 158},
    {159, 160, 161, 162, 163, 164, 165, 166, 167, 168},
    {0, 169, 170, 171, 172, 173, 174, 175, 176, 0},
}};

// Turns the table into a map from code to cell, adding the second code of a shared cell. Table row
// 0 is label row 2, so code 31 lands in row 2, column 1, and 77 in row 6, column 6, together with
// 177.
QMap<int, LabelCell> PrintedFrontCells() {
  QMap<int, LabelCell> cells;
  for (int r = 0; r < static_cast<int>(kPrintedFrontFace.size()); ++r)
    for (int c = 0; c < 10; ++c)
      if (kPrintedFrontFace[r][c] != 0) {
        cells[kPrintedFrontFace[r][c]] = LabelCell{r + 2, c};
        // Codes 177 to 249 share the cells of 77 to 149.
        if (kPrintedFrontFace[r][c] >= 77 && kPrintedFrontFace[r][c] <= 149)
          cells[kPrintedFrontFace[r][c] + 100] = LabelCell{r + 2, c};
      }
  return cells;
}

TEST(EmitLabelCodeToCell, EveryCodeFrom0To260SitsWhereThePrintedFaceHasIt) {
  const QMap<int, LabelCell> front = PrintedFrontCells();
  // Runs past both ends of the printed range, 31 to 249, so that codes without a cell are tested
  // too; 66, 68 and 86 are gaps inside it.
  for (int code = 0; code <= 260; ++code) {
    SCOPED_TRACE(code);
    const auto onFront = EmitLabelDrawing::CodeToCell(code, EmitLabelDrawing::kFront);
    const auto onBack = EmitLabelDrawing::CodeToCell(code, EmitLabelDrawing::kBack);
    if (!front.contains(code)) {
      EXPECT_FALSE(onFront.has_value());
      EXPECT_FALSE(onBack.has_value());
      continue;
    }
    const LabelCell expected = front[code];
    ASSERT_TRUE(onFront.has_value());
    ASSERT_TRUE(onBack.has_value());
    EXPECT_EQ(*onFront, expected);
    // The back is the front mirrored left to right: code 31 in front column 1 is in back column 8.
    EXPECT_EQ(*onBack, (LabelCell{expected.row, 9 - expected.column}));
  }
}

TEST(EmitLabelCodeToCell, NamedCellsAndTheTwoOwnCodes) {
  struct Case {
    int code;
    int side;
    std::optional<LabelCell> cell;
  };
  // Codes -1 and -2 keep the same cell on both sides instead of being mirrored. Of the codes
  // without a cell, 66 is not in the printed table, 186 would share the cell of 86, which is not
  // there either, and 250 lies just above the shared range that ends at 249.
  const Case cases[] = {
      {177, EmitLabelDrawing::kFront, LabelCell{6, 6}},
      {77, EmitLabelDrawing::kFront, LabelCell{6, 6}},
      {31, EmitLabelDrawing::kBack, LabelCell{2, 8}},
      {39, EmitLabelDrawing::kBack, LabelCell{3, 9}},
      {-1, EmitLabelDrawing::kFront, LabelCell{14, 0}},
      {-1, EmitLabelDrawing::kBack, LabelCell{14, 0}},
      {-2, EmitLabelDrawing::kFront, LabelCell{9, 9}},
      {-2, EmitLabelDrawing::kBack, LabelCell{9, 9}},
      {-3, EmitLabelDrawing::kFront, std::nullopt},
      {66, EmitLabelDrawing::kBack, std::nullopt},
      {186, EmitLabelDrawing::kFront, std::nullopt},
      {250, EmitLabelDrawing::kFront, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "code " << c.code << " side " << c.side);
    EXPECT_EQ(EmitLabelDrawing::CodeToCell(c.code, c.side), c.cell);
  }
}

// The centre of a cell in twips.
int LabelCentreX(int column) {
  // A margin of 60 twips comes before the first cell and a cell is 240 wide, so 120 is half a
  // cell; column 3 gives 60 + 720 + 120 = 900.
  return 60 + 240 * column + 120;
}
int LabelCentreY(int row) {
  return 60 + 240 * row + 120;
}

TEST(EmitLabelTooltip, NamesTheCodeOrTheColumnAndRowOutsideTheCodeRows) {
  struct Case {
    const char* name;
    int side;
    int x;
    int y;
    QString text;
  };
  // Outside rows 2 to 16 the text is a column counted from 1 and the row minus one, so back column
  // 3 in row 1 gives "4,0". The front counts from the other edge, so its column 0 in row 0 gives
  // "10,-1". Hole and corner cells inside the code rows give an empty text.
  const Case cases[] = {
      {"FrontRow0LeftmostColumn", EmitLabelDrawing::kFront, LabelCentreX(0), LabelCentreY(0),
       "10,-1"},
      {"BackRow0LeftmostColumn", EmitLabelDrawing::kBack, LabelCentreX(0), LabelCentreY(0), "1,-1"},
      {"BackRow1", EmitLabelDrawing::kBack, LabelCentreX(3), LabelCentreY(1), "4,0"},
      {"BackBelowTheLastCodeRow", EmitLabelDrawing::kBack, LabelCentreX(2), LabelCentreY(17),
       "3,16"},
      {"BackHoleCell", EmitLabelDrawing::kBack, LabelCentreX(4), LabelCentreY(8), ""},
      {"FrontHoleCell", EmitLabelDrawing::kFront, LabelCentreX(5), LabelCentreY(7), ""},
      {"BackBlankCorner", EmitLabelDrawing::kBack, LabelCentreX(0), LabelCentreY(2), ""},
      {"BackSharedCellNamesTheLowerCode", EmitLabelDrawing::kBack, LabelCentreX(3), LabelCentreY(6),
       "77"},
      {"BackCellOfCode31", EmitLabelDrawing::kBack, LabelCentreX(8), LabelCentreY(2), "31"},
      {"BackCellOfMinusTwoNamesItsCode", EmitLabelDrawing::kBack, LabelCentreX(0), LabelCentreY(9),
       "108"},
      // The front counts its columns from the right.
      {"FrontCountsColumnsFromTheRight", EmitLabelDrawing::kFront, LabelCentreX(8), LabelCentreY(2),
       "31"},
      {"FrontLastCodeRow", EmitLabelDrawing::kFront, LabelCentreX(1), LabelCentreY(16), "176"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(EmitLabelDrawing::CodeTextAtPoint(c.side, c.x, c.y), c.text);
  }
}

// The marks other than dots as "punch 31", "text 31 1" or "red 34 4", and
// the cell codes 31 to 176 without a dot.
struct DrawnLabel {
  QStringList marks;
  std::set<int> undotted;
};

// Keeps punches and texts in drawing order, so the cases also pin down the order of the marks. The
// colour checks use EXPECT because ASSERT cannot be used in a function that returns a value.
DrawnLabel DrawnMarks(const EmitLabelDrawing& drawing) {
  DrawnLabel drawn;
  std::set<int> dotted;
  for (const EmitLabelDrawing::Mark& mark : drawing.Marks()) {
    switch (mark.kind) {
      case LabelMarkKind::Punch:
        EXPECT_EQ(mark.color, EmitLabelDrawing::kPunchColor);
        drawn.marks << QStringLiteral("punch %1").arg(mark.code);
        break;
      case LabelMarkKind::Text:
        EXPECT_TRUE(mark.color == EmitLabelDrawing::kTextColor ||
                    mark.color == EmitLabelDrawing::kMissedColor);
        drawn.marks << QStringLiteral("%1 %2 %3")
                           .arg(mark.color == EmitLabelDrawing::kMissedColor ? "red" : "text")
                           .arg(mark.code)
                           .arg(mark.text);
        break;
      case LabelMarkKind::Dot:
        EXPECT_EQ(mark.color, EmitLabelDrawing::kDotColor);
        dotted.insert(mark.code);
        break;
    }
  }
  // A drawing with no marks has no dots either; without this test its cells would all be reported
  // as undotted and the empty cases would fail. Codes without a cell, such as 66, are left out
  // because they have no dot to lose.
  if (!drawing.Marks().empty())
    for (int code = 31; code <= 176; ++code)
      if (EmitLabelDrawing::CodeToCell(code, EmitLabelDrawing::kFront) && !dotted.contains(code))
        drawn.undotted.insert(code);
  return drawn;
}

// What the tests draw from; each outlives the drawing.
struct LabelTestData {
  std::shared_ptr<OrvikClient2::clsEmitCardData> card;
  std::shared_ptr<OrvikClient2::clsCourseData> course;
  OrvikClient2::clsEmitChecker checker;
  Platform::KeyedCollection<QVariant> table;
};

struct LabelMarksCase {
  const char* name;
  std::function<void(LabelTestData&, EmitLabelDrawing&)> assign;
  QStringList marks;
  std::set<int> undotted;
  // Tells a drawing with no marks from one that has only dots, as both give empty marks and
  // undotted lists.
  bool empty = false;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failures instead
// of the raw bytes of the struct.
void PrintTo(const LabelMarksCase& c, std::ostream* os) {
  *os << c.name;
}

// Stores the card and course in the data before running the check, so they stay alive along with
// the checker that was given them.
void CheckLabelTestData(LabelTestData& data, const CourseOutline& course,
                        const EmitCardOutline& card) {
  data.card = EmitCard(card);
  data.course = MakeCourse(course);
  data.checker.Check(data.card, nullptr, data.course, false, false);
}

const std::vector<LabelMarksCase>& LabelMarksCases() {
  static const std::vector<LabelMarksCase> cases = {
      {"NothingSetDrawsNothing", [](LabelTestData&, EmitLabelDrawing&) {}, {}, {}, true},
      {"CardAloneShowsItsPunchesOnly",
       [](LabelTestData& d, EmitLabelDrawing& drawing) {
         // Codes 66 and 99 have no cell, so their punches leave no mark. A card's punches do not
         // remove dots, so undotted stays empty.
         d.card = EmitCard(EmitRun({{31, 1}, {66, 2}, {177, 3}, {99, 4}, {48, 5}}));
         drawing.SetEmitCard(d.card.get());
       },
       {"punch 31", "punch 177", "punch 48"},
       {}},
      {"CourseAloneNumbersItsControlsAndCirclesSingleCodes",
       [](LabelTestData& d, EmitLabelDrawing& drawing) {
         // The control {40, 250} has two codes and gets no circle, even though 250 has no cell;
         // the one circle at 40 comes from the next control, which has that code alone. Code 40 is
         // therefore numbered twice, as 3 and 4, while 32 and 132 both carry number 2.
         CourseOutline outline = WithFinish(Controls({31}), {90});
         outline.controls.push_back({32, 132});
         outline.controls.push_back({40, 250});
         outline.controls.push_back({40});
         d.course = MakeCourse(outline);
         drawing.SetCourse(d.course.get());
       },
       {"punch 31", "punch 40", "punch 90", "text 31 1", "text 32 2", "text 132 2", "text 40 3",
        "text 40 4", "text 90 F"},
       {31, 32, 40, 90, 132}},
      {"SharedCodeFlagsItsLowerCell",
       [](LabelTestData& d, EmitLabelDrawing& drawing) {
         // The marks keep code 177, but the dot that goes is listed under the cell's lower code,
         // 77.
         d.course = MakeCourse(Controls({45, 177}));
         drawing.SetCourse(d.course.get());
       },
       {"punch 45", "punch 177", "text 45 1", "text 177 2"},
       {45, 77}},
      {"FinishOfSeveralCodesIsNotCircled",
       [](LabelTestData& d, EmitLabelDrawing& drawing) {
         // Both finish codes print F and lose their dots, yet neither is circled, unlike the
         // single finish code 90 in the case of the course alone.
         d.course = MakeCourse(WithFinish(Controls({31}), {90, 91}));
         drawing.SetCourse(d.course.get());
       },
       {"punch 31", "text 31 1", "text 90 F", "text 91 F"},
       {31, 90, 91}},
      {"CardAndCourseWithoutCheckShowOnlyTheCard",
       [](LabelTestData& d, EmitLabelDrawing& drawing) {
         // The card wins although the course was set first: without a check the course adds
         // neither numbers nor circles, and the dots stay.
         d.card = EmitCard(EmitRun({{33, 1}}));
         d.course = MakeCourse(Controls({31, 32}));
         drawing.SetCourse(d.course.get());
         drawing.SetEmitCard(d.card.get());
       },
       {"punch 33"},
       {}},
      {"CheckShowsMissedControlAndFinishInRed",
       [](LabelTestData& d, EmitLabelDrawing& drawing) {
         // The card has 31, 32 and 33 but neither 34 nor the finish 90, so these two print in red.
         // The circles follow the card's punches here, not the course.
         CheckLabelTestData(d, WithFinish(Controls({31, 32, 33, 34}), {90}),
                            EmitRun({{31, 1}, {32, 2}, {33, 3}}));
         drawing.SetEmitChecker(&d.checker);
       },
       {"punch 31", "punch 32", "punch 33", "text 31 1", "text 32 2", "text 33 3", "red 34 4",
        "red 90 F"},
       {31, 32, 33, 34, 90}},
      {"CheckWithEverythingFoundIsBlack",
       [](LabelTestData& d, EmitLabelDrawing& drawing) {
         CheckLabelTestData(d, WithFinish(Controls({31, 32}), {90}),
                            EmitRun({{31, 1}, {32, 2}, {90, 3}}));
         drawing.SetEmitChecker(&d.checker);
       },
       {"punch 31", "punch 32", "punch 90", "text 31 1", "text 32 2", "text 90 F"},
       {31, 32, 90}},
      {"CheckTakesPrecedenceOverACardSetLater",
       [](LabelTestData& d, EmitLabelDrawing& drawing) {
         CheckLabelTestData(d, Controls({31, 32}), EmitRun({{31, 1}, {32, 2}}));
         drawing.SetEmitChecker(&d.checker);
         // Static, because the marks are read after this function has returned and the card must
         // still exist then.
         static const auto other = EmitCard(EmitRun({{50, 1}}));
         drawing.SetEmitCard(other.get());
         drawing.SetCourse(nullptr);
       },
       {"punch 31", "punch 32", "text 31 1", "text 32 2"},
       {31, 32}},
      {"CheckWithoutCourseDrawsNothing",
       [](LabelTestData& d, EmitLabelDrawing& drawing) {
         // The check has a card with a punch but no course, and the result is no marks at all, not
         // even dots.
         d.card = EmitCard(EmitRun({{31, 1}}));
         d.checker.Check(d.card, nullptr, nullptr, false, false);
         drawing.SetEmitChecker(&d.checker);
       },
       {},
       {},
       true},
      {"ClearedCheckGivesTheCardBack",
       [](LabelTestData& d, EmitLabelDrawing& drawing) {
         CheckLabelTestData(d, Controls({31}), EmitRun({{31, 1}}));
         drawing.SetEmitChecker(&d.checker);
         static const auto other = EmitCard(EmitRun({{50, 1}}));
         // This card does not show while the check is set and appears once the check is taken
         // away, so the punch is 50 and not the checked 31.
         drawing.SetEmitCard(other.get());
         drawing.SetEmitChecker(nullptr);
       },
       {"punch 50"},
       {}},
      {"TableTextsAndNumbersKeepTheirDots",
       [](LabelTestData& d, EmitLabelDrawing& drawing) {
         d.card = EmitCard(EmitRun({{31, 1}}));
         // The first argument is the text to print, the second the code. The number 0 and the null
         // QString are not printed, and codes 30 and 186 have no cell, so only 45 and 46 get a
         // text.
         d.table.Add(QStringLiteral("A"), QStringLiteral("45"));
         d.table.Add(12, QStringLiteral("46"));
         d.table.Add(0, QStringLiteral("47"));
         d.table.Add(QString(), QStringLiteral("48"));
         d.table.Add(QStringLiteral("Z"), QStringLiteral("30"));
         d.table.Add(7, QStringLiteral("186"));
         drawing.SetUnitToControlTable(&d.table);
         drawing.SetEmitCard(d.card.get());
       },
       {"punch 31", "text 45 A", "text 46 12"},
       {}},
  };
  return cases;
}

class EmitLabelMarks : public ::testing::TestWithParam<LabelMarksCase> {};

TEST_P(EmitLabelMarks, DrawsTheMarksOfTheDataGiven) {
  const LabelMarksCase& c = GetParam();
  LabelTestData data;
  EmitLabelDrawing drawing;
  c.assign(data, drawing);
  const DrawnLabel drawn = DrawnMarks(drawing);
  EXPECT_EQ(drawing.Marks().empty(), c.empty);
  EXPECT_EQ(drawn.marks, c.marks);
  EXPECT_EQ(drawn.undotted, c.undotted);
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, EmitLabelMarks, ::testing::ValuesIn(LabelMarksCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The drawing keeps the codes it was given: a course changed or gone later
// leaves the label as it was drawn.
TEST(EmitLabelMarksCopy, ACourseReleasedAfterAssignmentLeavesTheDrawing) {
  EmitLabelDrawing drawing;
  auto course = MakeCourse(Controls({31, 32}));
  drawing.SetCourse(course.get());
  // Changes the course and then drops the test's reference to it; code 60 must not show up in the
  // marks read afterwards.
  course->setUnitCode(1, 1, 60);
  course.reset();
  const DrawnLabel drawn = DrawnMarks(drawing);
  EXPECT_EQ(drawn.marks, QStringList({"punch 31", "punch 32", "text 31 1", "text 32 2"}));
}

}  // namespace
}  // namespace OrvikClientCtrl2
