/*
 * Prints one analysis as a table on the print book. The constructor fixes the leg count, column
 * widths and band height from the mode. Print then picks a zoom ratio and a number of stacked
 * bands from the page height, and fills each band with a header column and runner columns. The
 * book's printed width carries the horizontal position from one analysis to the next. Header and
 * runner columns step down the legs separately, so their offsets must stay equal for labels and
 * times to line up.
 */
#include "lapanalysis/print/AnalysisPrintLayout.h"

#include <algorithm>
#include <cmath>

#include "common/CbasGeneralText.h"
#include "lapanalysis/analysis/clsAnalyzedGeneralData.h"
#include "lapanalysis/analysis/clsAnalyzedRunnerData.h"
#include "lapanalysis/analysis/clsAnalyzer.h"
#include "lapanalysis/common/TelvaneValueMarks.h"
#include "lapanalysis/common/basTelvaneCommonFormat.h"
#include "lapanalysis/common/basTelvaneCommonSettings.h"
#include "lapanalysis/common/clsConfigControl.h"
#include "lapanalysis/model/clsCourseData.h"
#include "lapanalysis/model/clsLapData.h"
#include "lapanalysis/print/clsPrintBook.h"
#include "platform/Clock.h"
#include "platform/DateSerial.h"
#include "platform/Format.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"

namespace Telvane2 {

namespace {

constexpr float kTitleWidth = 15;
constexpr float kTitleTabHeight = 7.5f;
constexpr float kHeaderWidth = 22;
constexpr float kBandGap = 10;
constexpr float kEndGap = 10;
// Colours go to the book as floats; a float holds whole numbers up to 16777216 exactly, so a
// 24-bit colour loses nothing.
constexpr float kSeparatorColor = 0x606060;
constexpr float kRuleColor = 0xCCCCCC;

// Takes "&H" hexadecimal or a decimal number: "&HFF" and "255" both give 255. Text that is not a
// number ends as 0 in either form.
qint32 ColorValue(const QString& text) {
  const QString trimmed = text.trimmed();
  double value = 0;
  if (trimmed.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
    bool ok = false;
    value = static_cast<double>(trimmed.mid(2).toLongLong(&ok, 16));
  } else {
    value = Platform::NumberText::ToNumber(trimmed).value_or(0);
  }
  return Platform::Rounding::ToLongHalfEven(value).value_or(0);
}

}  // namespace

std::array<qint32, 3> AnalysisPrintLayout::RankColors(const clsConfigControl& config) {
  const char* const defaults[] = {"&HCCCCCC", "&HDDDDDD", "&HEEEEEE"};
  std::array<qint32, 3> colors{};
  // Setting names count from 1 and the array from 0: PRINT_COLOR_RANK1 fills colors[0], the shade
  // PrintRunnerColumn uses for lap rank 1.
  for (int rank = 0; rank < 3; ++rank)
    colors[rank] = ColorValue(config.Value(TV_CONFIG_FOLDER_DATA,
                                           QStringLiteral("PRINT_COLOR_RANK%1").arg(rank + 1),
                                           QLatin1String(defaults[rank])));
  return colors;
}

// Keeps references to the analyzer and the book, so both must outlive the layout; config is read
// only here. The key list has to name every font the print methods ask for, because the PrintFonts
// lookup expects the key to be present.
AnalysisPrintLayout::AnalysisPrintLayout(clsAnalyzer& analyzer, clsPrintBook& book,
                                         const clsConfigControl& config,
                                         TvPrintAnalysisModeConst mode)
    : analyzer_(analyzer),
      book_(book),
      mode_(mode),
      rankColors_(RankColors(config)),
      font_({"ANALYSIS_CLASS", "ANALYSIS_BASETIME", "ANALYSIS_RUNNERNAME_LABEL",
             "ANALYSIS_RUNNERNAME", "ANALYSIS_CLUBNAME_LABEL", "ANALYSIS_CLUBNAME",
             "ANALYSIS_DATA_LABEL", "ANALYSIS_DATA", "ANALYSIS_RANK", "ANALYSIS_SECOND_DATA",
             "ANALYSIS_RELATIVE", "ANALYSIS_MISSTIME", "ANALYSIS_CLASS_MINI"}) {
  // Controls divide the course into one leg more than their number: 10 controls give 11 legs. The
  // count is taken once, so the analysis must be ready before the layout is constructed.
  legs_ = analyzer_.ControlCount + 1;
  const bool standard = mode_ == TV_PRINT_ANALYSIS_STANDARD;
  mainWidth_ = standard ? 21 : 19;
  extraWidth_ = standard ? 8 : 0;
  // Legs start 20 mm below the band's top. Two-line legs are 9 mm apart but 8 mm tall, so the last
  // gap drops out: 11 legs need 20 + 99 - 1 = 118 mm. Lap-time legs are 4 mm lines without gaps,
  // 64 mm for the same course.
  bandHeight_ = mode_ == TV_PRINT_ANALYSIS_LAPTIME ? 4.0f * legs_ + 20 : 9.0f * legs_ + 19;
}

void AnalysisPrintLayout::Text(const QString& text, const char* fontKey, float left, float top,
                               float width, float height, int align, int valign, bool cut) const {
  book_.PrintText(text, font_(fontKey), left, top, width, height, align, valign, false, 1, 0, cut);
}

void AnalysisPrintLayout::Print(bool printNewPage, float autoReduction, bool printTime,
                                double printTimeValue) {
  const int count = analyzer_.Count();
  // An empty analysis leaves the book untouched, even when printNewPage asks for a page break.
  if (count == 0) return;
  const float pitch = mainWidth_ + extraWidth_ + 2;
  const float columnWidth = mainWidth_ + extraWidth_ + 1;

  book_.setVirtualZoomRatio(1);
  float x = book_.PrintedAreaWidth();
  // 37 is the title bar plus the header column (15 + 22) and the final 10 is the end gap. Standard
  // mode therefore wants 76 mm free, enough for one runner column, before it starts on the current
  // page.
  if (mainWidth_ + 37 + extraWidth_ + 10 > book_.Width() - x) {
    book_.NewPage();
    x = 0;
  }
  PrintTitleBar(x, printTime, printTimeValue);
  x += kTitleWidth;
  book_.setPrintedAreaWidth(x);

  const float pageHeight = book_.Height();
  int bands = 1;
  if (pageHeight < bandHeight_) {
    // A band taller than the page is shrunk to fit whatever autoReduction says: 118 mm on a 100 mm
    // page gives a ratio of about 0.85.
    book_.setVirtualZoomRatio(pageHeight / bandHeight_);
  } else {
    // n bands need n heights and n - 1 gaps, hence the gap added on both sides. With 118 mm bands
    // on a 277 mm page, fit is 287 / 128, about 2.24. Three bands would need a ratio of about 0.75
    // and are chosen if autoReduction is no higher; otherwise two bands print unreduced.
    const float fit = (pageHeight + kBandGap) / (bandHeight_ + kBandGap);
    const int more = static_cast<int>(std::floor(fit)) + 1;
    if (fit / more >= autoReduction) {
      book_.setVirtualZoomRatio(fit / more);
      bands = more;
    } else {
      bands = static_cast<int>(std::floor(fit));
    }
  }

  int index = 1;
  int band = 1;
  int perBand = 0;
  int inBand = 0;
  float top = 0;
  bool pageStart = true;
  while (index <= count) {
    if (pageStart) {
      x = book_.PrintedAreaWidth();
      top = 0;
      band = 1;
      // Counted across the full page width, where n columns take n pitches less the last 1 mm gap.
      // A table that starts further right holds fewer, which the width test in the inner loop
      // catches.
      const int columnsPerPage =
          static_cast<int>(std::floor((book_.Width() - kHeaderWidth + 2 - 1) / pitch));
      const int remaining = count - index + 1;
      // When the remaining runners fit with a column to spare in each band, they are spread
      // evenly, rounding up: 7 runners in 2 bands give 4 and 3. Zero means that a band simply
      // fills up to the page edge.
      perBand = remaining <= bands * (columnsPerPage - 1) && !printNewPage
                    ? (remaining - 1) / bands + 1
                    : 0;
      pageStart = false;
    } else {
      x = book_.PrintedAreaWidth();
      const float height = book_.Height();
      // Spreads the bands evenly over the page height: two bands on 277 mm start at 0 and at 10 +
      // 133.5 = 143.5.
      top = (kBandGap +
             (height - kBandGap * static_cast<float>(bands - 1)) / static_cast<float>(bands)) *
            static_cast<float>(band - 1);
    }
    PrintHeaderColumn(x, top);
    x += kHeaderWidth;
    book_.DrawLine(x - 0.5f, top, 0, bandHeight_, kSeparatorColor, 1);
    inBand = 0;
    // The tests for room follow the printing of a column, so each band takes at least one runner
    // and the outer loop always advances.
    for (;;) {
      PrintRunnerColumn(*analyzer_.Item(index), x, top);
      ++index;
      ++inBand;
      x += pitch;
      if (index > count) break;
      if (perBand != 0 && inBand >= perBand) {
        if (band < bands) {
          ++band;
        } else {
          book_.NewPage();
          pageStart = true;
        }
        break;
      }
      if (columnWidth > book_.Width() - x) {
        if (band < bands) {
          ++band;
        } else {
          if (x != 0 || top != 0) book_.NewPage();
          book_.setPrintedAreaWidth(0);
          pageStart = true;
        }
        break;
      }
    }
  }
  // The last band may be shorter than those above it. Padding it to perBand columns makes the
  // printed width cover the fuller bands, so a following analysis does not start on top of them.
  if (perBand != 0 && inBand < perBand) x += pitch * static_cast<float>(perBand - inBand);
  x += kEndGap;
  // Stored before the ratio returns to 1, because x was measured under the table's own ratio.
  book_.setPrintedAreaWidth(x);
  book_.setPrintedAreaHeight(book_.Height());
  book_.setVirtualZoomRatio(1);
  if (printNewPage) book_.NewPage();
}

void AnalysisPrintLayout::PrintTitleBar(float x, bool printTime, double printTimeValue) {
  const float height = book_.Height();
  book_.DrawBox(x, 0, kTitleWidth, kTitleTabHeight, 0, 1, true);
  book_.DrawBox(x, 0, kTitleWidth, height, 0, 8, false);
  QString name = analyzer_.DataSetName();
  if (basTelvaneCommon::IsJapanese()) {
    name = Common::CbasGeneral::ToFullWidth(name, true, true, true, true, false);
    if (name.size() > 10) name = name.left(10) + QStringLiteral(" \u30FB\u30FB\u30FB");
  } else if (name.size() > 20) {
    name = name.left(20) + QStringLiteral(" ...");
  }
  book_.PrintText(name, font_("ANALYSIS_CLASS"), x, 0, kTitleWidth, height, PRINTBOOK_ALIGN_CENTER,
                  PRINTBOOK_VALIGN_MIDDLE, true, 1.5f, 0, true);
  if (printTime) {
    // A time of 0 stands for the current time.
    if (printTimeValue == 0) printTimeValue = Platform::Clock::Current().Now();
    Text(Platform::Format::Value(printTimeValue, QStringLiteral("hh:nn")), "ANALYSIS_BASETIME", x,
         0, kTitleWidth, height * 0.995f, PRINTBOOK_ALIGN_CENTER, PRINTBOOK_VALIGN_BOTTOM);
  }
}

void AnalysisPrintLayout::PrintHeaderColumn(float x, float top) const {
  const int controls = analyzer_.ControlCount;
  const auto& course = analyzer_.CourseData;
  // Dereferences the course, so call it only after testing that there is one.
  const auto codes = [&](int leg) {
    return basTelvaneCommon::FormatLegCodes(controls, true, leg, course->ControlNum(leg - 1),
                                            course->ControlNum(leg));
  };
  const int center = PRINTBOOK_ALIGN_CENTER;
  const int middle = PRINTBOOK_VALIGN_MIDDLE;
  Text(basTelvaneCommon::GetResourceText(QStringLiteral("RES_META_NAME")),
       "ANALYSIS_RUNNERNAME_LABEL", x, top, kHeaderWidth, 5, center, middle);
  const QString club = basTelvaneCommon::GetResourceText(QStringLiteral("RES_META_CLUB"));
  const QString result = basTelvaneCommon::GetResourceText(QStringLiteral("RES_META_RESULT"));
  float y = 20;
  if (mode_ == TV_PRINT_ANALYSIS_STANDARD) {
    Text(club, "ANALYSIS_CLUBNAME_LABEL", x + 2, top + 5, 11, 5, center, middle);
    Text(basTelvaneCommon::GetResourceText(QStringLiteral("RES_META_CRUISE_SPEED_SHORT")),
         "ANALYSIS_RELATIVE", x + 11, top + 5, 11, 5, center, PRINTBOOK_VALIGN_BOTTOM);
    Text(result, "ANALYSIS_DATA_LABEL", x + 2, top + 10, 11, 4, center, middle);
    Text(basTelvaneCommon::GetResourceText(QStringLiteral("RES_META_MISTAKE_TOTAL_SHORT")),
         "ANALYSIS_MISSTIME", x + 11, top + 10, 11, 3.5f, center, PRINTBOOK_VALIGN_BOTTOM);
    Text(basTelvaneCommon::GetResourceText(QStringLiteral("RES_META_MISTAKE_RATE_SHORT")),
         "ANALYSIS_MISSTIME", x + 11, top + 13.5f, 11, 3.5f, center, PRINTBOOK_VALIGN_BOTTOM);
    for (int leg = 1; leg <= legs_; ++leg, y += 9) {
      Text(basTelvaneCommon::FormatLegName(controls, true, leg), "ANALYSIS_DATA_LABEL", x, top + y,
           kHeaderWidth, 4, center, middle);
      if (course)
        Text(codes(leg), "ANALYSIS_SECOND_DATA", x, top + y + 4, kHeaderWidth, 4, center, middle);
    }
    return;
  }
  Text(club, "ANALYSIS_CLUBNAME_LABEL", x, top + 5, kHeaderWidth, 5, center, middle);
  Text(result, "ANALYSIS_DATA_LABEL", x, top + 10, kHeaderWidth, 4, center, middle);
  const bool lapTime = mode_ == TV_PRINT_ANALYSIS_LAPTIME;
  // Lap-time mode has a single line a leg, so the control codes replace the leg name when a course
  // is known.
  for (int leg = 1; leg <= legs_; ++leg, y += lapTime ? 4 : 9) {
    const QString label =
        lapTime && course ? codes(leg) : basTelvaneCommon::FormatLegName(controls, true, leg);
    Text(label, "ANALYSIS_DATA_LABEL", x, top + y, kHeaderWidth, 4, center, middle);
  }
}

void AnalysisPrintLayout::PrintRunnerColumn(clsAnalyzedRunnerData& runner, float x,
                                            float top) const {
  const int right = PRINTBOOK_ALIGN_RIGHT;
  const int center = PRINTBOOK_ALIGN_CENTER;
  const int middle = PRINTBOOK_VALIGN_MIDDLE;
  const int bottom = PRINTBOOK_VALIGN_BOTTOM;
  const bool standard = mode_ == TV_PRINT_ANALYSIS_STANDARD;
  const float main = mainWidth_;
  const float extra = extraWidth_;
  const float rankLeft = x + main - 5.5f;
  book_.DrawLine(x + main + extra + 1.5f, top, 0, bandHeight_, kSeparatorColor, 1);
  Text(Common::CbasGeneral::CompactName(runner.RunnerName()), "ANALYSIS_RUNNERNAME", x, top,
       main + extra + 1, 5, center, middle, true);
  Text(Common::CbasGeneral::CompactName(runner.ClubName()), "ANALYSIS_CLUBNAME", x, top + 5,
       main + 1, 5, center, middle, true);
  Text(runner.Result(), "ANALYSIS_DATA", x, top + 10, main - 5, 4, right, middle);
  Text(analyzer_.DataSetIsMix ? runner.RankInDataSet() : runner.Rank(), "ANALYSIS_RANK", rankLeft,
       top + 10, 5.5f, 4, right, middle);
  const auto& other = runner.OtherData();
  // In a mixed data set the rank above counts across the whole set, so the runner's own class and
  // class rank go underneath.
  if (analyzer_.DataSetIsMix && other)
    Text(other->ClassName() + QLatin1Char(' ') + other->Rank, "ANALYSIS_CLASS_MINI", x, top + 14,
         main - 5.5f, 4, right, PRINTBOOK_VALIGN_TOP, true);
  Text(other ? other->RankFix : QString(), "ANALYSIS_CLASS_MINI", rankLeft, top + 14, 5.5f, 4,
       center, PRINTBOOK_VALIGN_TOP);
  if (standard) {
    Text(runner.CruiseSpeed().ToString(QStringLiteral("#0"), basTelvaneCommon::kNoDataMark, basTelvaneCommon::kSkipMark), "ANALYSIS_RELATIVE",
         x + main + 0.5f, top + 5, extra, 5, right, bottom);
    Text(runner.MissTimeTotal().ToString(QStringLiteral("hh:nn:ss"), true, basTelvaneCommon::kNoDataMark, basTelvaneCommon::kSkipMark),
         "ANALYSIS_MISSTIME", x + main + 0.5f, top + 10, extra, 4, right, bottom);
    Text(runner.MissRate().ToString(QStringLiteral("#0.0"), basTelvaneCommon::kNoDataMark, basTelvaneCommon::kSkipMark) + QLatin1Char('%'),
         "ANALYSIS_MISSTIME", x + main - 0.5f, top + 13.5f, extra + 1, 3.5f, right, bottom);
  }

  float y = 20;
  for (int leg = 1; leg <= legs_; ++leg) {
    if (y + 4 > book_.Height()) break;
    const int lapRank = runner.LapRank(leg);
    // The test for ranks 1 to 3 also keeps lapRank - 1 inside the array. The box is drawn first so
    // that the time and rank appear over it.
    if (runner.IsValidLapTime(leg) && lapRank >= 1 && lapRank <= 3)
      book_.DrawBox(x, top + y, main + extra + 1, 4, static_cast<float>(rankColors_[lapRank - 1]),
                    1, true);
    Text(runner.LapTimeToString(leg, QStringLiteral("hh:nn:ss"), true, basTelvaneCommon::kNoDataMark, basTelvaneCommon::kSkipMark, basTelvaneCommon::kDisqMark),
         "ANALYSIS_DATA", x - 0.5f, top + y, main - 5, 4, right, middle);
    Text(runner.LapRankToString(leg, true, false), "ANALYSIS_RANK", rankLeft, top + y, 5.5f, 4,
         right, middle);
    if (mode_ != TV_PRINT_ANALYSIS_LAPTIME)
      book_.DrawLine(x, top + y - 0.5f, main + extra + 1, 0, kRuleColor, 1);
    // y now points at the leg's second line; the relative value goes back 4 mm to share the first
    // line with the lap time.
    y += 4;
    if (standard) {
      const float relative = runner.LapRelative(leg).Value() * 100;
      Text(relative > 999 ? QStringLiteral("999%")
                          : runner.LapRelative(leg).ToString(QStringLiteral("#0"), basTelvaneCommon::kNoDataMark, basTelvaneCommon::kSkipMark),
           "ANALYSIS_RELATIVE", x + main + 0.5f, top + y - 4, extra, 4, right, bottom);
      Text(runner.MissTime(leg).ToString(QStringLiteral("hh:nn:ss"), true, basTelvaneCommon::kNoDataMark, basTelvaneCommon::kSkipMark),
           "ANALYSIS_MISSTIME", x + main + 0.5f, top + y, extra, 4, right, middle);
    }
    if (mode_ != TV_PRINT_ANALYSIS_LAPTIME) {
      Text(runner.SplitTimeToString(leg, QStringLiteral("hh:nn:ss"), true, basTelvaneCommon::kNoDataMark, basTelvaneCommon::kSkipMark, basTelvaneCommon::kDisqMark),
           "ANALYSIS_SECOND_DATA", x - 1, top + y, main - 5.5f, 4, right, middle);
      Text(runner.ModifiedSplitRankToString(leg, true, false), "ANALYSIS_SECOND_DATA",
           rankLeft - 0.5f, top + y, 5.5f, 4, right, middle);
      y += 5;
    }
  }
  // After the last leg y is 20 + 9 * legs, so the negative height takes this rule back up to the
  // first leg, between the main and extra parts.
  if (standard)
    book_.DrawLine(x + main + 1, top + y, 0, -9.0f * static_cast<float>(legs_), kRuleColor, 1);
}

}  // namespace Telvane2
