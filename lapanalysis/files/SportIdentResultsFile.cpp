/*
 * Reads a fixed-column text list of results into the root's classes, courses and runners. Load
 * checks the heading and then runs one reader over the lines. The reader first takes the title
 * columns from the sixth line, since all later cutting of runner lines depends on them. A class
 * line then sets the current class and its course block, and the runner lines below are cut by
 * that block until the next class line. Helpers report malformed input by throwing RuntimeError,
 * which Load turns into the error comment and false.
 */
#include "lapanalysis/files/SportIdentResultsFile.h"

#include <array>
#include <cmath>

#include "common/CbasGeneralText.h"
#include "common/CbasGeneralTime.h"
#include "lapanalysis/common/basTelvaneCommonSettings.h"
#include "lapanalysis/files/LapFileText.h"
#include "lapanalysis/files/clsFileControl.h"
#include "lapanalysis/model/clsClassData.h"
#include "lapanalysis/model/clsCourseData.h"
#include "lapanalysis/model/clsLapData.h"
#include "lapanalysis/model/clsTelvane2.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"
#include "platform/RuntimeError.h"

namespace Telvane2 {

namespace {

namespace gen = Common::CbasGeneral;
using Platform::ErrorCode;
using Platform::RuntimeError;

constexpr int kCourseLines = 4;
constexpr int kFieldsPerLine = 50;
// Course fields, lap times and the result share this width, and each is right-aligned, so a slot
// is found from its last column.
constexpr int kFieldWidth = 8;
// Stored for a leg without a readable time. ReadRunner later compares laps with this same constant
// to find missing controls.
constexpr double kDisqualifiedLap = TV_TIME_DISQ;

bool IsBlankText(const QString& text) {
  return text.trimmed().isEmpty();
}

// 1-based position; 0 when absent.
int PositionOf(const QString& line, const QString& title) {
  return static_cast<int>(line.indexOf(title)) + 1;
}

// The character at a 1-based position, a space beyond the line.
QChar CharAt(const QString& line, int position) {
  return position >= 1 && position <= line.size() ? line.at(position - 1) : QChar(u' ');
}

// The characters from a 1-based position; a start before the line is the
// runtime's invalid-argument error.
QString MidOfLine(const QString& line, int position, int length) {
  if (position < 1) throw RuntimeError(ErrorCode::InvalidArgument, QStringLiteral("Invalid procedure call or argument"));
  return line.mid(position - 1, length);
}

// The columns of a line as the list lays them out: each character takes its
// bytes in the list's code page, a wide character of a list in UTF-8 or
// UTF-16 two (Common::CbasGeneral::MidByWidth). On a line of ASCII alone, as
// most lists are, its characters.
QString DisplayColumns(const QString& line, int first, int columns) {
  for (const QChar c : line)
    if (c.unicode() >= 0x80) return gen::MidByWidth(line, first, columns);
  // Columns before the line are cut off rather than refused: first -1 with 6 columns becomes first
  // 1 with 4 columns. ReadRunner relies on this for a number title near the left edge, where
  // MidOfLine would throw.
  if (first < 1) {
    columns += first - 1;
    first = 1;
  }
  return columns <= 0 ? QString() : line.mid(first - 1, columns);
}

// Rounds halves to the even number, so 2.5 gives 2 and 3.5 gives 4. A value with no whole-number
// result ends the load as an overflow.
int WholeNumberOf(double value) {
  const std::optional<int32_t> number = Platform::Rounding::ToLongHalfEven(value);
  if (!number) throw RuntimeError(ErrorCode::Overflow, QStringLiteral("Overflow"));
  return *number;
}

// For the leg and control numbers of a course field, where text that is no number must end the
// load instead of counting as zero.
int StrictNumber(const QString& text) {
  const std::optional<double> value = Platform::NumberText::ToNumber(text);
  if (!value) throw RuntimeError(ErrorCode::TypeMismatch, QStringLiteral("Type mismatch"));
  return WholeNumberOf(*value);
}

// Title positions count from 1, with 0 for a title not found. A missing number title is allowed
// for, but the place title must stand in column 2 or later, because the rank is cut from one
// column before it and MidOfLine refuses a start below 1.
struct ColumnTitles {
  int place = 0;
  int number = 0;
  int name = 0;
  int club = 0;
  int time = 0;
};

// The course block of the class being read.
struct CourseBlock {
  std::array<int, kCourseLines> firstLeg{};
  std::array<int, kCourseLines> lastLeg{};
  std::array<std::array<int, kFieldsPerLine + 1>, kCourseLines> fieldStart{};
  std::array<int, kMaxLegIndex + 1> controlCode{};
  int finishLeg = 0;
};

// Must run before a leg number from the list is used as an index into controlCode.
void CheckLeg(int leg) {
  if (leg < 1 || leg > kMaxLegIndex)
    throw RuntimeError(ErrorCode::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
}

class SportIdentReader {
 public:
  SportIdentReader(clsTelvane2& root, clsFileControl& control, const QStringList& lines, int loadMode)
      : root_(root), control_(control), lines_(lines), loadMode_(loadMode) {}

  void Read() {
    const int last = static_cast<int>(lines_.size()) - 1;
    control_.OpenProgressWindow();
    ReadHeading();
    control_.ReportProgress(0);
    // Entries start below the title line at index 5. The last line is never taken as a class or
    // runner line itself, as both need lines beneath them.
    for (int j = 6; j < last; ++j) {
      // Reports at each twentieth line and at the end. With last at 106, j = 19 gives 14 * 100 /
      // 100 = 14, and j = 105 gives 100.
      if (control_.ProgressVisible() && ((j + 1) % 20 == 0 || j + 1 == last))
        control_.ReportProgress(static_cast<int>(std::lround((j - 5) * 100.0 / std::max(last - 6, 1))));
      const QString& line = lines_.at(j);
      if (!line.isEmpty() && line.at(0) != QLatin1Char(' ') && line.contains(QLatin1Char(' '))) {
        ReadClassLine(line);
        ReadCourseBlock(j);
      } else if (class_ && block_.finishLeg != 0 && !IsBlankText(DisplayColumns(line, titles_.time + 3, 1))) {
        ReadRunner(j);
      }
    }
    if (root_.EventData().EventName.isEmpty())
      root_.EventData().EventName = basTelvaneCommon::GetResourceText(QStringLiteral("RES_META_NO_EVENT_NAME"));
    // Done once after the loop, when the classes have their courses and runners.
    root_.MakeSegmentSet();
  }

 private:
  void ReadHeading() {
    const QString& eventLine = lines_.at(1);
    // The last pair of spaces parts the event name from the time stamp. Without such a pair both
    // stay unset here, and Read supplies a default if the name is empty.
    const qsizetype twoSpaces = eventLine.lastIndexOf(QStringLiteral("  "));
    if (twoSpaces >= 0) {
      root_.EventData().EventName = eventLine.left(twoSpaces).trimmed();
      const QString stamp = eventLine.mid(twoSpaces + 2).trimmed();
      const QString date = gen::GetSplitItem(stamp, 2, QStringLiteral(" ")) + QLatin1Char(' ') +
                           gen::GetSplitItem(stamp, 3, QStringLiteral(" "));
      root_.MetaData().CreateDate = gen::TextToDate(LapFileText::DayFirstDate(date), 0.0);
    }
    root_.MetaData().CreateApplication =
        gen::GetSplitItem(QString(lines_.at(3)).remove(QLatin1Char('-')), 1, QStringLiteral(" "));
    // Load vouches for four lines only, so this sixth one goes through LineAt, which throws on a
    // shorter list.
    const QString& titles = LineAt(5);
    titles_.place = PositionOf(titles, QStringLiteral("Pl"));
    titles_.number = PositionOf(titles, QStringLiteral("Stno"));
    titles_.name = PositionOf(titles, QStringLiteral("Name"));
    titles_.club = PositionOf(titles, QStringLiteral("Cl."));
    titles_.time = PositionOf(titles, QStringLiteral("Time"));
  }

  void ReadClassLine(const QString& line) {
    QString name = gen::GetSplitItem(line, 1, QStringLiteral(" "));
    if (line.contains(QLatin1String("Pattern"))) {
      const int pattern = PositionOf(line, QStringLiteral("Pattern "));
      // Starts the search one past the first character of the pattern's name. In "H21 Pattern 3
      // 5.2 Km" the position is 5, the search starts at index 13 and finds the space there, so the
      // class is named "H21 Pattern 3".
      const qsizetype space = line.indexOf(QLatin1Char(' '), pattern + 9 - 1);
      if (space < 0) throw RuntimeError(ErrorCode::InvalidArgument, QStringLiteral("Invalid procedure call or argument"));
      name = line.left(space);
    }
    class_ = root_.AddClass(name);
    // Halves double spaces so that a number comes directly before its unit in the word list.
    const QString single = QString(line).replace(QStringLiteral("  "), QStringLiteral(" "));
    const QStringList words = single.split(QLatin1Char(' '));
    for (qsizetype w = 0; w < words.size(); ++w) {
      const QString& word = words.at(w);
      const double before = w > 0 ? Platform::NumberText::LeadingNumber(words.at(w - 1)) : 0.0;
      if (word == QLatin1String("Km") || word == QLatin1String("km")) {
        // Length is held in metres: "5.2 Km" gives 5200, as does the joined form "5.2km" below.
        // Climb is taken unscaled, so "150 m" and "up150m" both give 150.
        class_->Length = WholeNumberOf(before * 1000);
      } else if (word == QLatin1String("Cm") || word == QLatin1String("m")) {
        class_->Climb = WholeNumberOf(before);
      } else if (word.size() > 3 && word.endsWith(QLatin1String("km")) &&
                 Platform::NumberText::IsNumeric(word.chopped(2))) {
        class_->Length = WholeNumberOf(*Platform::NumberText::ToNumber(word.chopped(2)) * 1000);
      } else if (word.startsWith(QLatin1String("up")) && word.endsWith(QLatin1Char('m')) &&
                 Platform::NumberText::IsNumeric(word.mid(2, word.size() - 3))) {
        class_->Climb = WholeNumberOf(*Platform::NumberText::ToNumber(word.mid(2, word.size() - 3)));
      }
    }
  }

  bool IsCourseLine(const QString& line) const {
    if (IsBlankText(line)) return false;
    // The start number occupies six columns ending at number + 3, so a blank there tells a course
    // line from a runner line. Without a number title, any line that isn't blank counts as a
    // course line.
    return titles_.number == 0 || CharAt(line, titles_.number + 3) == QLatin1Char(' ');
  }

  void ReadCourseBlock(int classLine) {
    // Clears the previous class's legs and columns, which would otherwise be applied to this
    // class's runners.
    block_ = CourseBlock();
    const int last = static_cast<int>(lines_.size()) - 1;
    for (int k = 0;; ++k) {
      const int index = classLine + k + 1;
      if (index > last) return;
      const QString& line = lines_.at(index);
      if (!IsCourseLine(line)) break;
      if (k >= kCourseLines) throw RuntimeError(ErrorCode::SubscriptOutOfRange, QStringLiteral("Too many course lines"));
      ReadCourseLine(k, line);
    }
    // The finish is a leg but not a control: a finish at leg 8 means 7 controls. MatchCourse reads
    // this count, so it must be set first.
    class_->ControlCount = block_.finishLeg - 1;
    MatchCourse();
  }

  void ReadCourseLine(int k, const QString& line) {
    qsizetype at = 0;
    for (int f = 1;; ++f) {
      while (at < line.size() && line.at(at) == QLatin1Char(' ')) ++at;
      if (at >= line.size()) return;
      while (at < line.size() && line.at(at) != QLatin1Char(' ')) ++at;
      if (f > kFieldsPerLine) throw RuntimeError(ErrorCode::SubscriptOutOfRange, QStringLiteral("Too many fields"));
      // Here `at` is the index just past the field, which equals its last column counted from 1. A
      // field ending in column 20 gets the slot 13 to 20. One ending before column 8 gives a start
      // below 1, and MidOfLine throws.
      const int start = static_cast<int>(at) - (kFieldWidth - 1);
      block_.fieldStart[k][f] = start;
      const QString field = MidOfLine(line, start, kFieldWidth).trimmed();
      if (field == QLatin1String("F")) {
        // A finish carries no leg number, so it is numbered after the leg before it. When it opens
        // a line, that leg is the last of the line above, which the first course line doesn't
        // have.
        if (f == 1) {
          if (k == 0) throw RuntimeError(ErrorCode::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
          block_.firstLeg[k] = block_.lastLeg[k] = block_.lastLeg[k - 1] + 1;
        } else {
          ++block_.lastLeg[k];
        }
        CheckLeg(block_.lastLeg[k]);
        block_.finishLeg = block_.lastLeg[k];
        continue;
      }
      // Splits a field such as "5(42)" into leg 5 and control 42. The closing bracket may be
      // absent, the opening one may not.
      QString leg = field;
      if (leg.endsWith(QLatin1Char(')'))) leg.chop(1);
      const qsizetype open = leg.indexOf(QLatin1Char('('));
      if (open < 0) throw RuntimeError(ErrorCode::TypeMismatch, QStringLiteral("Type mismatch"));
      const int n = StrictNumber(leg.left(open));
      const int code = StrictNumber(leg.mid(open + 1));
      CheckLeg(n);
      if (f == 1) block_.firstLeg[k] = n;
      block_.lastLeg[k] = n;
      block_.controlCode[n] = code;
    }
  }

  // Shares a held course when the number of controls and their order are the same, so classes on
  // one course get one CourseNum. Otherwise it adds a new course.
  void MatchCourse() {
    const int controls = class_->ControlCount;
    int highest = 0;
    for (int l = 1; l <= root_.CourseCount(); ++l) {
      const clsCourseData& course = *root_.CourseData(l);
      highest = std::max(highest, course.CourseIndex());
      if (course.ControlCount() != controls) continue;
      bool same = true;
      for (int p = 1; p <= controls && same; ++p) same = course.ControlNum(p) == block_.controlCode[p];
      if (!same) continue;
      class_->CourseNum = course.CourseIndex();
      return;
    }
    // After the highest number held, so that no held course's controls change.
    class_->CourseNum = highest + 1;
    const std::shared_ptr<clsCourseData> course = root_.AddCourse(class_->CourseNum);
    course->SetControlCount(controls);
    for (int p = 1; p <= controls; ++p) course->SetControlNum(p, block_.controlCode[p]);
  }

  const QString& LineAt(int index) const {
    if (index < 0 || index >= lines_.size())
      throw RuntimeError(ErrorCode::SubscriptOutOfRange, QStringLiteral("The list ends too early"));
    return lines_.at(index);
  }

  void ReadRunner(int r) {
    const QString& line = lines_.at(r);
    auto runner = std::make_shared<clsLapData>();
    if (titles_.number > 0)
      runner->ID = WholeNumberOf(Platform::NumberText::LeadingNumber(DisplayColumns(line, titles_.number - 2, 6)));
    runner->Rank = MidOfLine(line, titles_.place - 1, 3).trimmed();
    // The club is on the runner's own line only if the titles leave room for it. With name at 15,
    // club at 40 and time at 65, the name takes columns 15 to 39 and the club 40 to 59, clear of
    // the result at 61. Otherwise the club is taken from the next line, under the name.
    if (titles_.club > titles_.name + 12 && titles_.time - titles_.club > 5) {
      runner->RunnerName = DisplayColumns(line, titles_.name, titles_.club - titles_.name).trimmed();
      runner->ClubName = DisplayColumns(line, titles_.club, titles_.time - titles_.club - 5).trimmed();
    } else {
      runner->RunnerName = DisplayColumns(line, titles_.name, 16).trimmed();
      runner->ClubName = DisplayColumns(LineAt(r + 1), titles_.name, 16).trimmed().remove(QLatin1Char('_'));
    }
    for (int k = 0; k < kCourseLines; ++k) {
      if (block_.firstLeg[k] <= 0) continue;
      // A runner has two lines for each course line, and laps come from the first: r + 1, then r +
      // 3, and so on. A list ending before one of them fails the whole load.
      const QString& laps = LineAt(r + 2 * k + 1);
      for (int n = block_.firstLeg[k], f = 1; n <= block_.lastLeg[k]; ++n, ++f) {
        // Pairs legs with fields by order, so the leg numbers on a course line must run without
        // gaps. The bound keeps the index inside fieldStart.
        const int start = f <= kFieldsPerLine ? block_.fieldStart[k][f] : 0;
        const QString text = gen::FormatTimeText(DisplayColumns(laps, start, kFieldWidth), true);
        runner->SetLap(n, gen::IsTimeText(text) ? gen::TextToTime(text, false, true, 0.0) : kDisqualifiedLap);
      }
    }
    const QString result = gen::FormatTimeText(DisplayColumns(line, titles_.time - 4, kFieldWidth), true);
    if (gen::IsTimeText(result)) {
      runner->SetResult(result);
    } else if (result.compare(QLatin1String("mp"), Qt::CaseInsensitive) == 0) {
      // Uses the laps set above, so it must follow them. Without a finish time the runner is DNF.
      // Otherwise the result is P and the number of missing controls: a finish at leg 5 with only
      // leg 3 missing gives "P1".
      if (block_.finishLeg > 0 && runner->Lap(block_.finishLeg) == kDisqualifiedLap) {
        runner->SetResult(QStringLiteral("DNF"));
      } else {
        int missing = 0;
        for (int leg = 1; leg < block_.finishLeg; ++leg) missing += runner->Lap(leg) == kDisqualifiedLap ? 1 : 0;
        runner->SetResult(QStringLiteral("P%1").arg(missing));
      }
    } else if (result.compare(QLatin1String("dnf"), Qt::CaseInsensitive) == 0) {
      runner->SetResult(QStringLiteral("DNF"));
    } else {
      runner->SetResult(QStringLiteral("DISQ"));
    }
    // Comes last, so the class receives the runner with laps and result already filled in.
    class_->AddLapObject(runner, loadMode_);
  }

  clsTelvane2& root_;
  clsFileControl& control_;
  // Refers to the list held by Load, so a reader must not outlive that call.
  const QStringList& lines_;
  const int loadMode_;
  ColumnTitles titles_;
  CourseBlock block_;
  // Null until the first class line, and Read checks it so that earlier lines are not taken as
  // runners.
  std::shared_ptr<clsClassData> class_;
};

}  // namespace

bool SportIdentResultsFile::Load(clsTelvane2& root, clsFileControl& control, const QString& path, int loadMode,
                                 const QString& fileText) {
  QString description;
  try {
    const std::optional<QStringList> lines = LapFileText::ReadLines(path, fileText, kMaxLineLength);
    // The size test comes first because the heading lines are then read by index.
    if (lines && lines->size() >= 4 &&
        (lines->at(3).contains(QLatin1String("OE2003")) || lines->at(2).contains(QLatin1String("SPORTident results")))) {
      SportIdentReader(root, control, *lines, loadMode).Read();
      control.CloseProgressWindow();
      control.ReportProgress(100);
      return true;
    }
  } catch (const RuntimeError& error) {
    description = error.description();
  } catch (const std::exception& error) {
    description = QString::fromLocal8Bit(error.what());
  }
  // Reached by an unrecognised list, with an empty description, as well as by an error in reading.
  // Progress is therefore closed and brought to 100 on failure too.
  control.CloseProgressWindow();
  control.ReportProgress(100);
  clsTelvane2::SetErrorComment(LapFileText::OpenErrorText(QStringLiteral("clsFileControl.LoadSportIdent"), description));
  return false;
}

}  // namespace Telvane2
