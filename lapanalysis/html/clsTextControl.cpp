/*
 * Lays out an analysis or a result list as one string and writes no file itself. The mail tables
 * are turned on their side: LegTable and FigureTable build one list of cells per runner and hand
 * it to MailTable, which keeps the lists until a block is full and then prints them across, line
 * by line. Each table passes in small functions that fetch its cells, so the loop over runners and
 * legs exists once. The two CSV forms share TimedRunnerLines in the same way. Nothing is kept
 * between calls, but the mail text also reads the current root for its event and version.
 */
#include "lapanalysis/html/clsTextControl.h"

#include <QStringList>
#include <cmath>
#include <vector>

#include "common/CbasGeneralText.h"
#include "lapanalysis/analysis/clsAnalyzer.h"
#include "lapanalysis/analysis/clsResultsHolder.h"
#include "lapanalysis/common/TelvaneGeneratorLine.h"
#include "lapanalysis/common/TelvaneValueMarks.h"
#include "lapanalysis/common/basTelvaneCommonFormat.h"
#include "lapanalysis/model/clsLapData.h"
#include "lapanalysis/model/clsTelvane2.h"
#include "platform/DateText.h"

namespace Telvane2 {

namespace {

namespace gen = Common::CbasGeneral;

const QString kCrLf = QStringLiteral("\r\n");
const QString kPlane = QStringLiteral("plane");
// Six columns hold a name or a figure. With the two-column line label a full block is 2 + 12 × 6 =
// 74 display columns wide, so raising either constant widens every mail line.
constexpr int kMailCellWidth = 6;
constexpr int kMailBlockColumns = 12;

QString Right(const QString& text, int width) {
  return gen::FitToWidth(text, width, true, true);
}
QString Left(const QString& text, int width) {
  return gen::FitToWidth(text, width, false, true);
}

// Status words and empty results are no time.
bool IsValidTime(const QString& result) {
  return Platform::DateText::IsDate(result);
}

// The upper-group average in the lap table: plane form, seconds below a
// minute in two digits (no average is 00).
QString AverageLapPlane(double value) {
  // Times are fractions of a day, hence the factor 86400. The clamp turns a negative value into
  // zero, so it prints as 00 and not as a signed number.
  const qint64 seconds = std::llround(std::fmax(value, 0.0) * 86400.0);
  // The test uses the rounded seconds: 59.6 s rounds to 60 and takes the minute form, where a test
  // on the raw value would print "60" in the two-digit form. An average of 45.2 s prints as "45".
  if (seconds >= 60)
    return basTelvaneCommon::FormatTimeValue(value, kPlane, false, basTelvaneCommon::kNoDataMark, basTelvaneCommon::kSkipMark, basTelvaneCommon::kDisqMark);
  return QStringLiteral("%1").arg(seconds, 2, 10, QLatin1Char('0'));
}

// One table of the mail text: the runners are columns and the legs lines,
// printed in blocks of twelve columns, each block after fresh line labels
// and followed by an empty line.
class MailTable {
 public:
  // The labels fix how many lines each block has. They are reprinted with every block, so they
  // stay in the table until Finish.
  MailTable(const QString& title, bool emptyLineAfterTitle, QStringList labels)
      : labels_(std::move(labels)) {
    text_ = title + kCrLf;
    if (emptyLineAfterTitle) text_ += kCrLf;
  }

  // One cell per line label, the name first.
  void AddColumn(const QStringList& cells) {
    columns_.push_back(cells);
    // Printing at the twelfth column keeps the list from ever growing past one block. PrintBlock
    // empties it, so the next runner starts a new block.
    if (columns_.size() == kMailBlockColumns) PrintBlock();
  }

  // Call this once, after the last column. It prints the rest that did not fill a block: 25
  // columns give two full blocks from AddColumn and one of a single column here, while 24 leave
  // nothing to print. A table without columns is just its title.
  QString Finish() {
    if (!columns_.empty()) PrintBlock();
    return text_;
  }

 private:
  void PrintBlock() {
    for (qsizetype line = 0; line < labels_.size(); ++line) {
      text_ += labels_.at(line);
      // QStringList::value gives an empty string past the end, so a column with fewer cells than
      // labels prints blanks there and keeps the later columns in place. Cells beyond the labels
      // are not printed.
      for (const QStringList& column : columns_) text_ += Right(column.value(line), kMailCellWidth);
      text_ += kCrLf;
    }
    text_ += kCrLf;
    columns_.clear();
  }

  QStringList labels_;
  std::vector<QStringList> columns_;
  QString text_;
};

// "  " for the names, the leg numbers in two columns, " F" for the finish
// leg and, when asked, "TT" for the total.
QStringList LegLabels(int controls, bool withTotal) {
  // The order here must match the order in which LegTable collects cells: name, legs, total. Three
  // controls with a total give six labels: blank, 1, 2, 3, F and TT.
  QStringList labels{QStringLiteral("  ")};
  for (int k = 1; k <= controls; ++k) labels << QString::number(k).rightJustified(2);
  labels << QStringLiteral(" F");
  if (withTotal) labels << QStringLiteral("TT");
  return labels;
}

// A runner's cell for leg k, and its total cell (none for the split table).
using LegCell = QString (*)(clsAnalyzedRunnerData& runner, int k);
using TotalCell = QString (*)(clsAnalyzedRunnerData& runner);

// A table whose lines are the legs: one column per runner, then the extra
// column, when there is one.
QString LegTable(clsAnalyzer& analyzer, const QString& title, bool emptyLineAfterTitle,
                 LegCell legCell, TotalCell totalCell, const QStringList& extraColumn = {}) {
  // The run from the last control to the finish is a leg too, so there is one more leg than
  // controls.
  const int legs = analyzer.ControlCount + 1;
  // The presence of totalCell decides both the TT label here and the total cell below. Deciding
  // them apart would leave a label without figures or a figure without a line.
  MailTable table(title, emptyLineAfterTitle,
                  LegLabels(analyzer.ControlCount, totalCell != nullptr));
  for (int i = 1; i <= analyzer.Count(); ++i) {
    clsAnalyzedRunnerData& runner = *analyzer.Item(i);
    QStringList cells{runner.RunnerName()};
    for (int k = 1; k <= legs; ++k) cells << legCell(runner, k);
    if (totalCell) cells << totalCell(runner);
    table.AddColumn(cells);
  }
  // The extra column counts towards the block like a runner. With twelve runners it stands alone
  // in a second block; with eleven it closes the first.
  if (!extraColumn.isEmpty()) table.AddColumn(extraColumn);
  return table.Finish();
}

QString LapTable(clsAnalyzer& analyzer) {
  clsAnalyzedGeneralData& general = analyzer.GeneralData();
  // Built by hand in the cell order of a runner: name, one cell per leg, then the total. A cell
  // left out would move the later averages up to the wrong legs.
  QStringList average{QStringLiteral("  Ave3")};
  for (int k = 1; k <= analyzer.ControlCount + 1; ++k)
    average << AverageLapPlane(general.UpperLapAverage(k));
  average << AverageLapPlane(general.UpperLapTotal());
  // These functions capture nothing, which is what lets them convert to the plain function
  // pointers LegCell and TotalCell. A cell that needs outside data has to get it through the
  // runner.
  return LegTable(
      analyzer, QStringLiteral("■ ラップタイム (mmmss)"), true,
      [](clsAnalyzedRunnerData& runner, int k) {
        return runner.LapTimeToString(k, kPlane, false, basTelvaneCommon::kNoDataMark, basTelvaneCommon::kSkipMark, basTelvaneCommon::kDisqMark);
      },
      [](clsAnalyzedRunnerData& runner) {
        const QString result = runner.Result();
        // A status word has no time to format, so it goes into the total line as it stands, cut or
        // padded to the cell width like the rest.
        return IsValidTime(result)
                   ? basTelvaneCommon::FormatTimeValue(clsDataSetBase::ResultKey(result), kPlane,
                                                       false, basTelvaneCommon::kNoDataMark, basTelvaneCommon::kSkipMark, basTelvaneCommon::kDisqMark)
                   : result;
      },
      average);
}

QString SplitTable(clsAnalyzer& analyzer) {
  QStringList average{QStringLiteral("  Ave3")};
  // The running total of the leg averages stands for the group's split. Averages of 60 s and 90 s
  // give cells for 1:00 and 2:30.
  double sum = 0;
  for (int k = 1; k <= analyzer.ControlCount + 1; ++k) {
    sum += analyzer.GeneralData().UpperLapAverage(k);
    // A sum of no averages is plainly no seconds.
    average << basTelvaneCommon::FormatTimeValue(sum, kPlane, false, QStringLiteral("0"), basTelvaneCommon::kSkipMark,
                                                 basTelvaneCommon::kDisqMark);
  }
  // No total function is passed, so the TT line is dropped and the average column carries no total
  // cell either.
  return LegTable(
      analyzer, QStringLiteral("■積算タイム (mmmss)"), true,
      [](clsAnalyzedRunnerData& runner, int k) {
        return runner.SplitTimeToString(k, kPlane, false, basTelvaneCommon::kNoDataMark, basTelvaneCommon::kSkipMark, basTelvaneCommon::kDisqMark);
      },
      nullptr, average);
}

QString RelativeTable(clsAnalyzer& analyzer) {
  // Relative values get no average column, so the default empty list is kept and LegTable adds
  // nothing after the last runner.
  return LegTable(
      analyzer, QStringLiteral("■相対値 (%)"), true,
      [](clsAnalyzedRunnerData& runner, int k) {
        return runner.LapRelative(k).ToString(QStringLiteral("#0"), basTelvaneCommon::kNoDataMark, basTelvaneCommon::kSkipMark);
      },
      [](clsAnalyzedRunnerData& runner) {
        return runner.TotalTimeRelative().ToString(QStringLiteral("#0"), basTelvaneCommon::kNoDataMark, basTelvaneCommon::kSkipMark);
      });
}

// A table of one figure per runner.
template <typename Figure>
QString FigureTable(clsAnalyzer& analyzer, const QString& title, const QString& pattern,
                    Figure figure) {
  // Both labels are blank: the first line of a block holds the names, the second the figures. The
  // two spaces keep the columns in line with those of the leg tables.
  MailTable table(title, false, {QStringLiteral("  "), QStringLiteral("  ")});
  for (int i = 1; i <= analyzer.Count(); ++i) {
    clsAnalyzedRunnerData& runner = *analyzer.Item(i);
    table.AddColumn({runner.RunnerName(), figure(runner).ToString(pattern, basTelvaneCommon::kNoDataMark, basTelvaneCommon::kSkipMark)});
  }
  return table.Finish();
}

QString MissTimeTable(clsAnalyzer& analyzer) {
  return LegTable(
      analyzer, QStringLiteral("■ミスタイム (mmmss)"), false,
      [](clsAnalyzedRunnerData& runner, int k) {
        return runner.MissTime(k).ToString(kPlane, false, basTelvaneCommon::kNoDataMark, basTelvaneCommon::kSkipMark);
      },
      [](clsAnalyzedRunnerData& runner) {
        return runner.MissTimeTotal().ToString(kPlane, false, basTelvaneCommon::kNoDataMark, basTelvaneCommon::kSkipMark);
      });
}

// The runners of the analysis whose result is a time, in its order.
template <typename Line>
QString TimedRunnerLines(clsAnalyzer& analyzer, Line line) {
  QString text;
  for (int i = 1; i <= analyzer.Count(); ++i) {
    clsAnalyzedRunnerData& runner = *analyzer.Item(i);
    // Runners with a status word or an empty result are left out altogether, so a file may have
    // fewer lines than the analysis has runners.
    if (IsValidTime(runner.Result())) text += line(runner).join(QLatin1Char(',')) + kCrLf;
  }
  return text;
}

}  // namespace

QString clsTextControl::OutputCsvTamsettMacro(clsAnalyzer& analyzer) const {
  const int legs = analyzer.ControlCount + 1;
  // The six headings must stay in the order of the fields below, followed by one per leg. Two
  // controls give 6 + 3 = 9 columns in the heading and in each runner's line.
  QString text = QStringLiteral("クラス,氏名,所属,順位,記録,スタート時刻");
  for (int k = 1; k <= legs; ++k)
    text += QLatin1Char(',') + basTelvaneCommon::FormatLegName(analyzer.ControlCount, false, k);
  text += kCrLf;
  return text + TimedRunnerLines(analyzer, [legs](clsAnalyzedRunnerData& runner) {
           const std::shared_ptr<clsLapData>& record = runner.OtherData();
           QStringList fields{record->ClassName(), runner.RunnerName(),
                              runner.ClubName(),   runner.Rank(),
                              runner.Result(),     record->StartTime.ToString()};
           for (int k = 1; k <= legs; ++k) fields << runner.ModifiedSplitTimeToString(k);
           return fields;
         });
}

QString clsTextControl::OutputCsvSplitsBrowser(clsAnalyzer& analyzer) const {
  const int legs = analyzer.ControlCount + 1;
  // The first line states the number of controls, not of legs. With 5 controls each runner's line
  // has 3 fixed fields and 6 laps.
  const QString text =
      analyzer.DataSetName() + QLatin1Char(',') + QString::number(analyzer.ControlCount) + kCrLf;
  return text + TimedRunnerLines(analyzer, [legs](clsAnalyzedRunnerData& runner) {
           // The browser takes nine o'clock for a start it is not told, and no lap as 0:00.
           const QString noStart = QStringLiteral("9:00:00");
           // Each substitute is passed for all three marks, no data, skipped and disqualified, so
           // the laps and starts hold times and never a mark.
           const QString noLap = QStringLiteral("0:00");
           QStringList fields{runner.RunnerName(), runner.ClubName(),
                              runner.OtherData()->StartTime.ToString(
                                  QStringLiteral("h:nn:ss"), false, noStart, noStart, noStart)};
           for (int k = 1; k <= legs; ++k)
             fields << runner.ModifiedLapTimeToString(k, QStringLiteral("hh:nn:ss"), true, noLap,
                                                      noLap, noLap);
           return fields;
         });
}

QString clsTextControl::OutputTextMail(clsAnalyzer& analyzer) const {
  // The root may be absent. The text is still complete then, with an empty event after the dash
  // and an empty version for the generator line.
  const auto root = clsTelvane2::Current();
  QString text = QStringLiteral("◎ ") + analyzer.DataSetName() + QLatin1Char(' ') +
                 analyzer.ClassInfo() + kCrLf;
  text +=
      QStringLiteral("    - ") + (root ? root->EventData().ToString() : QString()) + kCrLf + kCrLf;
  text += LapTable(analyzer);
  text += SplitTable(analyzer);
  text += RelativeTable(analyzer);
  // The reference return type passes the runner's own value on to FigureTable; without it the
  // lambda would return a copy.
  text += FigureTable(
      analyzer, QStringLiteral("■巡航速度 (%)"), QStringLiteral("#0"),
      [](clsAnalyzedRunnerData& runner) -> clsPercentValue& { return runner.CruiseSpeed(); });
  text += FigureTable(
      analyzer, QStringLiteral("■ミス率 (%)"), QStringLiteral("#0.0"),
      [](clsAnalyzedRunnerData& runner) -> clsPercentValue& { return runner.MissRate(); });
  text += MissTimeTable(analyzer);
  return text + basTelvaneCommon::GeneratorLine(root ? root->Version(false) : QString());
}

QString clsTextControl::OutputTextResult(clsResultsHolder& results) const {
  QString text =
      QStringLiteral("* ") + results.DataSetName() + QLatin1Char(' ') + results.ClassInfo() + kCrLf;
  for (int i = 1; i <= results.Count(); ++i) {
    const clsLapData& record = *results.Item(i);
    // A mixed set needs the class beside each rank. That adds 2 + 8 + 3 = 13 columns, so the club
    // starts after 47 columns here and after 34 in a plain list.
    if (results.DataSetIsMix) {
      text += Right(results.RankInDataSet(i), 6) + QStringLiteral(" (") +
              Left(record.ClassName(), 8) + QStringLiteral(")  ");
    } else {
      text += Right(results.RankShown(i), 6);
    }
    // The club comes last because it is the one field with no fixed width; anything after it would
    // not line up. Runners without a time are listed too, with their status as the result.
    text += QStringLiteral("  ") + Left(record.RunnerName, 14) + Right(record.Result(), 10) +
            QStringLiteral("  ") + record.ClubName + kCrLf;
  }
  return text + kCrLf;
}

}  // namespace Telvane2
