#pragma once

#include <QString>
#include <functional>

#include "common/BackgroundFileWrites.h"

namespace Telvane2 {

class clsAnalyzer;
class clsFileControl;
class clsResultsHolder;
class clsTelvane2;

// What one site export writes: names and patterns ("*" stands for the row's
// file name), empty for a kind of file not written.
struct HtmlSiteOptions {
  QString OutputFolder;
  QString IndexFile;
  QString AnalysisFile;
  QString ResultFile;
  QString Lap2File;
  QString Lap1File;
  bool OfficialSite = false;
  bool IndexFileAddMode = false;
  QString ActiveXFile;
  QString ActiveXAddress;
  bool AnalysisIncludeCourse = false;
  bool ResultIncludeCourse = false;
  QString LegDataFile;
  bool LegDataIncludeCourse = false;
  QString ChartFile;
  bool ChartIncludeCourse = false;
  QString ChartOption;
  QString LinkStyleFile;
};

// Publishes the loaded event as a folder of pages: per class (and course)
// result, analysis, leg data and chart pages with PNG charts, lap-file copies,
// a viewer page and an index page that is written new or gets the new block
// on top of the earlier ones. Every file goes through a save file, so a
// failure never leaves half a page. Names from the lap file are made one
// path component, and a path that would leave the folder fails the export.
class clsHtmlSiteExport {
 public:
  // A whole number from 0 to 207 for one colour component of a runner's
  // chart line. The default generator is never seeded, so a run repeats.
  using ColorComponentSource = std::function<int()>;

  clsHtmlSiteExport(clsTelvane2& root, clsFileControl& fileControl, ColorComponentSource colorSource);
  bool Run(const HtmlSiteOptions& options);

  static ColorComponentSource DefaultColorSource();

 private:
  struct Row;
  void ExportRows(const HtmlSiteOptions& options);
  void DrawChartImages(clsAnalyzer& analyzer, const QString& imagePattern, const QString& chartOption);
  QString IndexStart(const HtmlSiteOptions& options) const;
  void WriteIndex(const HtmlSiteOptions& options, const QString& block);
  // The folder plus a name; refuses a name that leaves the folder.
  QString PathInFolder(const QString& name) const;
  // Written on a thread of writes_, as are the chart images, while the next
  // page is made.
  void WritePage(const QString& name, const QString& text);

  clsTelvane2& root_;
  clsFileControl& fileControl_;
  ColorComponentSource colorSource_;
  QString folder_;
  QString charset_;
  QString indexText_;
  QString linkBar_;
  Common::BackgroundFileWrites writes_;
};

}  // namespace Telvane2
