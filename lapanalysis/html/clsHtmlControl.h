#pragma once

#include <QString>

namespace Telvane2 {

class clsAnalyzer;
class clsResultsHolder;

// The page writer of the lap-analysis library: every public member returns
// one whole HTML page as text (CR LF line ends) and writes no file. Texts
// from the data go through basHtmlText; fragments of the page itself and the
// caller's TopValue are written as they are.
class clsHtmlControl {
 public:
  // The viewer page that embeds the outside lap viewer with the file address.
  QString OutputActiveXPage(const QString& lapFileUrl) const;
  // The result list of a filled, ranked holder.
  QString OutputResult(clsResultsHolder& resultsHolder, const QString& topValue, const QString& linkStyleFile,
                       const QString& encoding);
  QString OutputAnalysis(clsAnalyzer& analyzer, const QString& linkStyleFile, const QString& encoding);
  QString OutputLegData(clsAnalyzer& analyzer, const QString& linkStyleFile, const QString& encoding);
  // `chartName` names the images with "?" where the chart mode goes.
  QString OutputChart(clsAnalyzer& analyzer, const QString& chartName, const QString& chartOption);

  // The head element; the cell style text is put before the borders as it is,
  // so callers end it with a semicolon.
  static QString CreateHtmlHead(bool withStyle, const QString& cellStyle, const QString& extraStyle,
                                const QString& linkStyleFile, const QString& encoding);
  // The page with the character set its head declares (CreateHtmlHead's
  // encoding) replaced; a page without that declaration as it is.
  static QString WithDeclaredCharset(const QString& page, const QString& encoding);
  // One row whose single cell spans `colSpan` columns; colour 16777215 (FFFFFF)
  // is "no background". Non-empty attributes get one blank in front.
  static QString CreateTitleRow(const QString& text, int colSpan, int bgColor, const QString& rowAttributes,
                                const QString& cellAttributes);
  static QString CreateHtmlFooter();
  // The background attribute of ranks 1 to 3, empty for any other rank.
  static QString GetRankBgColor(int rank);

  // Deployment settings of the viewer page, empty by default: this system
  // ships no such viewer.
  QString ViewerClassId;
  QString ViewerCodeBase;
  QString ParserCodeBase;
  QString ResultsServiceAddress;

 private:
  QString CreateResultTitleRow() const;
  QString CreateResultRows() const;

  QString PageTitleText(bool fullWidthName, bool eventToString) const;
  QString NoAnalysisText() const;
  QString CreateRunnerNameRow() const;
  QString CreateClubNameRow() const;
  QString CreateResultRankRows() const;
  QString CreateLapTimeTable() const;
  QString CreateSplitTimeTable() const;
  QString CreateLapRelativeTable() const;
  QString CreateMissTimeTable() const;
  QString CreateCruiseSpeedRow() const;
  QString CreateMissRateRow() const;
  QString CreateTimeWithoutMissRow() const;
  QString CreateLegTable() const;

  // The label cell of runner j's block (in front of runners 1, 11, 21, ...).
  static bool StartsBlock(int j) { return j % 10 == 1; }
  int ColumnCount() const;
  QString SectionTitle(const QString& title, const QString& titleClass) const;
  QString NameRow(bool clubs) const;
  // Relative and miss-time sections share the merged-cell layout.
  QString SpanningLegTable(const QString& title, const QString& titleClass, const QString& labelOpening,
                           bool relative) const;
  QString RunnerFigureRow(const QString& title, const QString& titleClass, const QString& labelCell,
                          const QString& valueClass, int figure) const;
  QString LegRunnerText(int position, int leg) const;
  QString LegRunnerName(int position) const;

  clsAnalyzer* analyzer_ = nullptr;
  clsResultsHolder* resultsHolder_ = nullptr;
};

}  // namespace Telvane2
