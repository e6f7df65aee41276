/*
 * Exports an event as a set of linked web pages: result, analysis, leg and chart pages per class
 * or course, lap file copies, a viewer page and an index. Run prepares the folder and the
 * character set, then ExportRows goes through the rows, writes their pages and collects the index
 * text in indexText_, which WriteIndex puts on disk last. Files are written through writes_, whose
 * Finish has to come before the index and again at the end. Errors travel as exceptions up to Run,
 * which turns them into the library's error text and a false result.
 */
#include "lapanalysis/html/clsHtmlSiteExport.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <random>
#include <vector>

#include "common/CbasGeneralFiles.h"
#include "common/CbasGeneralText.h"
#include "common/CclsSplit.h"
#include "common/TextFileWriter.h"
#include "lapanalysis/analysis/clsAnalyzer.h"
#include "lapanalysis/analysis/clsResultsHolder.h"
#include "lapanalysis/charts/clsChartObject.h"
#include "lapanalysis/charts/clsGraphicControl.h"
#include "lapanalysis/charts/frmOutputPicture.h"
#include "lapanalysis/common/basTelvaneCommonPicture.h"
#include "lapanalysis/common/basTelvaneCommonSettings.h"
#include "lapanalysis/files/clsFileControl.h"
#include "lapanalysis/html/basHtmlText.h"
#include "lapanalysis/html/clsHtmlControl.h"
#include "lapanalysis/model/clsClassData.h"
#include "lapanalysis/model/clsLapData.h"
#include "lapanalysis/model/clsTelvane2.h"
#include "platform/CodePage.h"
#include "platform/NumberText.h"
#include "platform/Prompt.h"
#include "platform/Rounding.h"
#include "platform/RuntimeError.h"

namespace Telvane2 {

namespace {

namespace gen = Common::CbasGeneral;
using basHtmlText::Escape;

const QString kSiteCrLf = QStringLiteral("\r\n");
const QString kStartMarker = QStringLiteral("<!-- ### TELVANE START ### -->");
const QString kFinishMarker = QStringLiteral("<!-- ### TELVANE FINISH ### -->");
const QString kRoutine = QStringLiteral("clsFileControl.OutputHtml");

QString Res(const char* key) { return basTelvaneCommon::GetResourceText(QLatin1String(key)); }

// Rounds a half to the even neighbour, so 1.5 gives 2 and 0.5 gives 0; a value that has no rounded
// result counts as 0.
int HalfEven(double value) { return Platform::Rounding::ToLongHalfEven(value).value_or(0); }

// Thrown to stop the export with the error text already composed.
struct ExportStopped {
  QString comment;
};

// The error text has three lines: the message of the key, the routine name and the description. It
// does not return, so code after a failed check can rely on that check.
[[noreturn]] void Stop(const char* key, const QString& description) {
  throw ExportStopped{Res(key) + kSiteCrLf + kRoutine + kSiteCrLf + description};
}

// The target is escaped here, but text and attributes go in as they are: the caller passes
// finished HTML, and attributes bring their own leading blank.
QString Link(const QString& target, const QString& text, const QString& attributes) {
  return QStringLiteral("&nbsp;<a href=\"") + Escape(target) + QLatin1Char('"') + attributes + QLatin1Char('>') +
         text + QStringLiteral("</a>");
}

}  // namespace

// One line of the index and one unit of work: a class or a course. A course number of 0 marks a
// class, which is what the per-output course options are tested against.
struct clsHtmlSiteExport::Row {
  QString name;
  int classIndex = 0;
  int courseNum = 0;
  QString fileName;
  int runnerCount = 0;
  bool IsCourse() const { return courseNum != 0; }
};

clsHtmlSiteExport::clsHtmlSiteExport(clsTelvane2& root, clsFileControl& fileControl,
                                     ColorComponentSource colorSource)
    : root_(root), fileControl_(fileControl), colorSource_(std::move(colorSource)) {
  if (!colorSource_) colorSource_ = DefaultColorSource();
}

clsHtmlSiteExport::ColorComponentSource clsHtmlSiteExport::DefaultColorSource() {
  // One generator for the thread, never seeded: every run draws the same colours.
  return [] {
    thread_local std::minstd_rand generator;
    // The remainder lies between 0 and 207, the range of a chart colour component.
    return static_cast<int>(generator() % 208);
  };
}

// Resolves a page name against the output folder and stops the export when the result is not below
// it. Both sides are made absolute and cleaned first, so ".." is resolved before the comparison:
// with the folder C:/out, "../a.html" becomes C:/a.html and is refused. The slash added to the
// folder keeps a neighbour such as C:/out2 from matching as a prefix.
QString clsHtmlSiteExport::PathInFolder(const QString& name) const {
  const QString folder = QDir::cleanPath(QFileInfo(folder_).absoluteFilePath());
  const QString path = QDir::cleanPath(QFileInfo(folder_ + name).absoluteFilePath());
  if (name.isEmpty() || !path.startsWith(folder + QLatin1Char('/')))
    Stop("RES_MESSAGE_HTML_OUTPUT_ERROR", QStringLiteral("Path outside the output folder: ") + name);
  return path;
}

void clsHtmlSiteExport::WritePage(const QString& name, const QString& text) {
  const QString path = PathInFolder(name);
  // In the system's code page, which the heads declare; a page with a name or
  // a text the code page cannot hold in UTF-8 behind its byte-order mark, and
  // declared so, that nothing of it turns into "?".
  const QString page = text + kSiteCrLf;
  std::optional<QByteArray> held = Platform::CodePage::EncodeHeld(page, Platform::CodePage::SystemCodePage());
  const QByteArray bytes =
      held ? *std::move(held)
           : QByteArrayLiteral("\xEF\xBB\xBF") + clsHtmlControl::WithDeclaredCharset(page, QStringLiteral("utf-8")).toUtf8();
  // Path and bytes are captured by value, so the write does not depend on the locals of this call.
  writes_.Run([path, bytes] {
    Common::TextFileWriter writer(path, Common::TextFileWriter::Start::Nothing);
    writer.WriteBytes(bytes);
    writer.Commit();
  });
}

bool clsHtmlSiteExport::Run(const HtmlSiteOptions& options) {
  if (!gen::FolderExists(options.OutputFolder)) {
    Platform::Prompt::Message question;
    question.text = Res("RES_MESSAGE_CREATE_FOLDER_CONFIRM");
    question.title = Res("RES_WINDOW_FILE_EXPORT");
    question.buttons = Platform::Prompt::Buttons::YesNo;
    question.icon = Platform::Prompt::Icon::Question;
    // Any answer but Yes ends the export before a page is written or the progress window is
    // opened.
    if (Platform::Prompt::Current().ShowMessage(question) != Platform::Prompt::Answer::Yes) return false;
    gen::CreateFolders(options.OutputFolder);
  }
  folder_ = gen::AddPathSeparator(options.OutputFolder);
  // The heads declare what the bytes are written in: the system's code page.
  charset_ = basHtmlText::AnsiCharsetName();
  HtmlSiteOptions effective = options;
  // Without a PNG writer the chart pages would point to images that cannot be saved, so charts are
  // switched off in the copy of the options; the caller's options stay unchanged.
  if (!basTelvaneCommon::IsPngWriterAvailable()) effective.ChartFile.clear();

  fileControl_.ReportProgress(0);
  fileControl_.OpenProgressWindow();
  bool finished = false;
  try {
    ExportRows(effective);
    // Covers the writes started after the Finish inside ExportRows, that is the index page.
    // Success is noted only once this has returned.
    writes_.Finish();
    finished = true;
  } catch (const ExportStopped& stopped) {
    clsTelvane2::SetErrorComment(stopped.comment);
  } catch (const Platform::RuntimeError& error) {
    clsTelvane2::SetErrorComment(Res("RES_MESSAGE_HTML_OUTPUT_ERROR") + kSiteCrLf + kRoutine + kSiteCrLf +
                                 error.description());
  } catch (const std::exception& error) {
    clsTelvane2::SetErrorComment(Res("RES_MESSAGE_HTML_OUTPUT_ERROR") + kSiteCrLf + kRoutine + kSiteCrLf +
                                 QString::fromLocal8Bit(error.what()));
  }
  // Reached after success and after a handled error alike, so the window does not stay open and
  // progress ends at 100 in both cases.
  fileControl_.CloseProgressWindow();
  fileControl_.ReportProgress(100);
  return finished;
}

// Opens the index block with the start marker, the table and the event heading. The table is left
// open: ExportRows adds the rows and closes it. The headings span four columns because each class
// row has four cells: name, links, class information and winner.
QString clsHtmlSiteExport::IndexStart(const HtmlSiteOptions& options) const {
  const clsEventData& event = root_.EventData();
  QString text = kSiteCrLf + kStartMarker + kSiteCrLf +
                 QStringLiteral("<table cellpadding=\"2\" cellspacing=\"0\" border=\"1\" width=\"650\" class=\"top\">") +
                 kSiteCrLf +
                 QStringLiteral("<tr><td nowrap colspan=\"4\" bgcolor=\"#c04040\" class=\"t-event-name\"><font "
                                "size=\"+1\" color=\"white\"><b>&nbsp;") +
                 Escape(event.EventName) + QStringLiteral("&nbsp;</b></font></td></tr>") + kSiteCrLf;
  // Date, terrain and web site are each left out when not set, and with none of them the whole
  // information row is dropped.
  QString info;
  if (event.EventDate.Value() != 0)
    info += QStringLiteral("&nbsp;") + Escape(event.EventDate.ToString(Res("RES_META_DATE_FORMAT")));
  if (!event.Terrain.isEmpty()) info += QStringLiteral("&nbsp;[") + Escape(event.Terrain) + QStringLiteral("]");
  if (options.OfficialSite && !event.OfficialSite.isEmpty())
    info += Link(event.OfficialSite, Res("RES_META_WEBSITE"), QStringLiteral(" target=\"_blank\""));
  if (!info.isEmpty())
    text += QStringLiteral("<tr><td nowrap colspan=\"4\" bgcolor=\"#ffdddd\" class=\"t-event-info\">") + info +
            QStringLiteral("</td></tr>") + kSiteCrLf;
  return text;
}

// Order matters here: the link bar must be complete before the first result page is written, since
// each of those pages carries it, and the index is written after the loop has collected its rows.
void clsHtmlSiteExport::ExportRows(const HtmlSiteOptions& options) {
  clsHtmlControl& html = root_.HtmlControl();
  const bool withIndex = !options.IndexFile.isEmpty();
  const bool japanese = basTelvaneCommon::IsJapanese();

  std::vector<Row> rows;
  // One course option is enough to bring the courses into the list. Each output then tests its own
  // option again, so a course can get a result page and yet no chart.
  if (options.AnalysisIncludeCourse || options.ResultIncludeCourse || options.LegDataIncludeCourse ||
      options.ChartIncludeCourse) {
    for (const QString& line : root_.ClassAndCourseList()) {
      const clsTelvane2::DataSetValue value = clsTelvane2::SeparateClassAndCourseValue(line);
      rows.push_back(Row{value.ValueName, value.ClassIndex, value.CourseNum, value.FileName, value.RunnerCount});
    }
  } else {
    for (int c = 1; c <= root_.ClassCount(); ++c) {
      const auto classData = root_.ClassData(c);
      rows.push_back(Row{classData->ClassName(), c, 0, classData->FileName(), classData->LapCount()});
    }
  }

  if (withIndex) indexText_ = IndexStart(options);

  // Viewer page and lap-file copies.
  QString links;
  if (japanese && !options.ActiveXFile.isEmpty() && !options.ActiveXAddress.isEmpty()) {
    WritePage(options.ActiveXFile, html.OutputActiveXPage(options.ActiveXAddress));
    links += QStringLiteral("&nbsp;[<a href=\"") + Escape(options.ActiveXFile) + QStringLiteral("\" target = \"_blank\">") +
             Res("RES_META_ACTIVE_X_PAGE_LINK") + QStringLiteral("</a>]");
  }
  const struct {
    const QString& name;
    int type;
    const char* text;
  } copies[] = {{options.Lap1File, TV_FILETYPE_TELVANE1, "RES_META_TELVANE_DATA"},
                {options.Lap2File, TV_FILETYPE_TELVANE2, "RES_META_TELVANE2_DATA"}};
  for (const auto& copy : copies) {
    if (copy.name.isEmpty()) continue;
    // Cleared first, so that a text found after a failed save belongs to this save. If the save
    // leaves no text, a general one naming the file is used instead.
    clsTelvane2::SetErrorComment(QString());
    if (!fileControl_.SaveLapFile(PathInFolder(copy.name), copy.type, TV_SAVEMODE_NORMAL)) {
      if (clsTelvane2::ErrorComment().isEmpty())
        Stop("RES_MESSAGE_HTML_OUTPUT_ERROR", QStringLiteral("Lap file not saved: ") + copy.name);
      throw ExportStopped{clsTelvane2::ErrorComment()};
    }
    links += QStringLiteral("&nbsp;[<a href=\"") + Escape(copy.name) + QStringLiteral("\">") + Res(copy.text) +
             QStringLiteral("</a>]");
  }
  if (withIndex && !links.isEmpty())
    indexText_ += QStringLiteral("<tr><td nowrap colspan=\"4\" bgcolor=\"#f0f0f0\" align=\"right\" class=\"t-link\">") +
                  kSiteCrLf + links + kSiteCrLf + QStringLiteral("</td></tr>") + kSiteCrLf;

  const auto resultFileOf = [&options](const Row& row) {
    // The star in the pattern stands for the row's file name: "r_*.html" with "M21" gives
    // "r_M21.html".
    return QString(options.ResultFile).replace(QLatin1Char('*'), row.fileName);
  };
  // The result link bar, handed to every result page.
  linkBar_.clear();
  if (!options.ResultFile.isEmpty()) {
    bool courseGap = false;
    for (const Row& row : rows) {
      // Ends the bar at the first course, which relies on the classes standing before the courses
      // in rows. Rows without runners get no link.
      if (!options.ResultIncludeCourse && row.IsCourse()) break;
      if (row.runnerCount == 0) continue;
      // A wider gap is put in once, in front of the first course that gets a link.
      if (row.IsCourse() && !courseGap) {
        linkBar_ += QStringLiteral("&nbsp;&nbsp;");
        courseGap = true;
      }
      linkBar_ += QStringLiteral("<a href=\"") + Escape(resultFileOf(row)) + QStringLiteral("\">") + Escape(row.name) +
                  QStringLiteral("</a> ");
    }
    linkBar_ += QStringLiteral("<hr>") + kSiteCrLf;
  }

  const std::unique_ptr<clsAnalyzer> analyzer = root_.NewAnalyzer();
  const std::unique_ptr<clsResultsHolder> holder = root_.NewResultsHolder();
  const bool analyse = !options.AnalysisFile.isEmpty() || !options.LegDataFile.isEmpty() || !options.ChartFile.isEmpty();
  const int rowCount = static_cast<int>(rows.size());
  for (int r = 1; r <= rowCount; ++r) {
    const Row& row = rows[static_cast<size_t>(r - 1)];
    // Holder and analyzer are filled by the same rule: a number of 0 means that the row has no
    // such part and nothing is added for it.
    const auto fill = [&row](clsDataSetBase& set) {
      if (row.classIndex != 0) set.AddClass(row.classIndex);
      if (row.courseNum != 0) set.AddCourse(row.courseNum);
    };
    QString displayName = row.name;
    // On a Japanese system a class name of at most 10 bytes is shown in full-width characters in
    // the index. Only displayName changes; the link bar keeps row.name.
    if (japanese && !row.IsCourse() && gen::AnsiByteLength(displayName).toInt() <= 10)
      displayName = gen::ToFullWidth(displayName);
    // The second cell is left open here so that each page written below can add its link; it is
    // closed when the row goes into the index.
    QString cell = QStringLiteral("<tr><td nowrap bgcolor=\"#405080\" width=\"125\" class=\"t-class-head\"><font "
                                  "color=\"white\"><B>&nbsp;") +
                   Escape(displayName) + QStringLiteral("&nbsp;</B></font></td>") + kSiteCrLf +
                   QStringLiteral("<td nowrap bgcolor=\"#ffffff\" width=\"300\" class=\"t-class-body\">") + kSiteCrLf;
    // Set once a page has been written for the row. A row without a page does not appear in the
    // index.
    bool marked = false;
    QString winnerName;
    QString winnerResult;

    if (!options.ResultFile.isEmpty()) {
      // The one holder serves all rows, so it is emptied before each. CalcRank has to follow the
      // filling and come before Item(1) is read as the winner.
      holder->Clear();
      fill(*holder);
      holder->CalcRank();
      if (holder->Count() > 0 && (!row.IsCourse() || options.ResultIncludeCourse)) {
        const QString fileName = resultFileOf(row);
        WritePage(fileName, html.OutputResult(*holder, linkBar_, options.LinkStyleFile, charset_));
        marked = true;
        cell += Link(fileName, Res("RES_META_RESULT_LIST"), QStringLiteral(" target=\"_blank\""));
        winnerName = holder->Item(1)->RunnerName;
        winnerResult = holder->Item(1)->Result();
      }
    }

    bool analysed = false;
    if (analyse) {
      analyzer->Clear();
      fill(*analyzer);
      analyzer->Execute();
      // The extra analysis is needed by the leg and chart pages only, so it is skipped when just
      // the analysis page is wanted.
      if (!options.LegDataFile.isEmpty() || !options.ChartFile.isEmpty()) analyzer->ExtraAnalyze();
      // Without runners or without controls there is nothing to show, and this test also keeps
      // Item(1) below from being asked of an empty analyzer.
      analysed = analyzer->Count() != 0 && analyzer->ControlCount != 0;
    }
    if (analysed) {
      const QString setName = analyzer->DataSetFileName;
      const auto named = [&setName](const QString& pattern) {
        return QString(pattern).replace(QLatin1Char('*'), setName);
      };
      if (!options.AnalysisFile.isEmpty() && (!row.IsCourse() || options.AnalysisIncludeCourse)) {
        WritePage(named(options.AnalysisFile), html.OutputAnalysis(*analyzer, options.LinkStyleFile, charset_));
        marked = true;
        cell += Link(named(options.AnalysisFile), Res("RES_META_SPLITS_ANALYSIS"), QStringLiteral(" target=\"_blank\""));
      }
      if (!options.LegDataFile.isEmpty() && (!row.IsCourse() || options.LegDataIncludeCourse)) {
        WritePage(named(options.LegDataFile), html.OutputLegData(*analyzer, options.LinkStyleFile, charset_));
        marked = true;
        cell += Link(named(options.LegDataFile), Res("RES_META_LEG_ANALYSIS"), QStringLiteral(" target=\"_blank\""));
      }
      if (!options.ChartFile.isEmpty() && (!row.IsCourse() || options.ChartIncludeCourse)) {
        // Two placeholders are filled at different times. With "c_*.html" and the set name "M21"
        // the pattern becomes "c_M21_?.png"; the page and DrawChartImages both get it, and the
        // latter puts the chart mode in place of the question mark. Both must use the same
        // pattern, or the page would point to images that do not exist.
        const QString imagePattern =
            QString(gen::RemoveExtension(options.ChartFile)).replace(QLatin1Char('*'), setName + QStringLiteral("_?")) +
            QStringLiteral(".png");
        WritePage(named(options.ChartFile), html.OutputChart(*analyzer, imagePattern, options.ChartOption));
        DrawChartImages(*analyzer, imagePattern, options.ChartOption);
        marked = true;
        cell += Link(named(options.ChartFile), Res("RES_META_CHART"), QStringLiteral(" target=\"_blank\""));
      }
      // The result list has priority for the winner; the first analysed runner fills in what it
      // left empty, for example when no result pages were asked for.
      if (winnerName.isEmpty()) winnerName = analyzer->Item(1)->RunnerName();
      if (winnerResult.isEmpty()) winnerResult = analyzer->Item(1)->Result();
    }

    if (withIndex && marked) {
      const QString info = analysed ? analyzer->ClassInfo() : QString();
      // The texts are fitted to their widths before escaping, so a reference is neither counted
      // nor cut, and the padding blanks survive as fixed ones.
      const QString winner = basHtmlText::EscapeWithBlanks(gen::FitToWidth(gen::RemoveSpaces(winnerName), 6, false, true) +
                                                           gen::FitToWidth(winnerResult, 8, true, true));
      indexText_ += cell + QStringLiteral("</td>") + kSiteCrLf +
                    QStringLiteral("<td nowrap bgcolor=\"#ddffdd\" align=\"center\" width=\"100\" class=\"t-class-length\">") +
                    basHtmlText::EscapeOrBlank(info) + QStringLiteral("</td>") + kSiteCrLf +
                    QStringLiteral("<td nowrap align=\"center\" bgcolor=\"#ffffcc\" width=\"100\" class=\"t-class-winner\">") +
                    winner + QStringLiteral("</td>") + kSiteCrLf + QStringLiteral("</tr>") + kSiteCrLf;
    }
    // Counting from 1 makes the last row report 100. Row 1 of 8 gives 12.5 and is reported as 12,
    // row 3 gives 37.5 and is reported as 38.
    fileControl_.ReportProgress(HalfEven(static_cast<double>(r) / rowCount * 100));
  }

  // No index links a page that could not be written.
  writes_.Finish();
  if (withIndex) {
    indexText_ += QStringLiteral("<tr><td nowrap colspan=\"4\" bgcolor=\"#f0f0f0\" align=\"right\" class=\"t-output\">") +
                  Res("RES_META_OUTPUT_DATE") + QStringLiteral(" : ") +
                  QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd HH:mm")) +
                  QStringLiteral("</td></tr>") + kSiteCrLf + QStringLiteral("</table>") + kSiteCrLf +
                  QStringLiteral("<br>") + kSiteCrLf + kFinishMarker + kSiteCrLf + kSiteCrLf;
    WriteIndex(options, indexText_);
  }
}

// Writes the index either as a whole new page or, in add mode with an existing page, by putting
// the new block in front of the first block already there, so the newest export stands on top.
void clsHtmlSiteExport::WriteIndex(const HtmlSiteOptions& options, const QString& block) {
  const QString path = PathInFolder(options.IndexFile);
  if (options.IndexFileAddMode && gen::FileExists(path)) {
    std::optional<QStringList> lines = gen::ReadTextLines(path);
    if (!lines) Stop("RES_MESSAGE_HTML_OUTPUT_ERROR", QStringLiteral("Index page not readable: ") + options.IndexFile);
    // A line end closes the last line; it opens no empty one.
    if (!lines->isEmpty() && lines->last().isEmpty()) lines->removeLast();
    // The search compares whole lines, so the marker must stand alone on its line; IndexStart puts
    // line ends around it for that reason.
    const qsizetype marker = lines->indexOf(kStartMarker);
    // Without a marker the page is not ours to rearrange: it stays as it is.
    if (marker < 0) Stop("RES_MESSAGE_HTML_INDEX_NO_MARKER", options.IndexFile);
    QString text;
    for (qsizetype i = 0; i < marker; ++i) text += lines->at(i) + kSiteCrLf;
    text += block;
    // Starts at the marker itself, not behind it, so the older block keeps its marker and the next
    // export can find a place again.
    for (qsizetype i = marker; i < lines->size(); ++i) text += lines->at(i) + kSiteCrLf;
    // The lines already end with CR LF; the writer adds one more only after the last.
    text.chop(kSiteCrLf.size());
    WritePage(options.IndexFile, text);
    return;
  }
  WritePage(options.IndexFile,
            QStringLiteral("<html>") + kSiteCrLf +
                clsHtmlControl::CreateHtmlHead(true, QStringLiteral("font-size:10pt; "), QString(),
                                               options.LinkStyleFile, charset_) +
                kSiteCrLf + QStringLiteral("<body bgcolor=\"#ffffff\">") + kSiteCrLf + block + QStringLiteral("</body>") +
                kSiteCrLf + QStringLiteral("</html>"));
}

void clsHtmlSiteExport::DrawChartImages(clsAnalyzer& analyzer, const QString& imagePattern,
                                        const QString& chartOption) {
  // The chart is given a pointer to the form's picture box. Declared in this order, the chart is
  // destroyed first and the box outlives it.
  frmOutputPicture form;
  clsChartObject chart;
  chart.SetPictureObject(&form.PictureBoxObject());
  chart.AutoSize = true;
  bool anyStartTime = false;
  // A start time of 0 means none; one runner with a start time is enough for the real-time chart.
  for (int i = 1; i <= analyzer.Count() && !anyStartTime; ++i) anyStartTime = analyzer.Item(i)->StartTime() != 0;
  Common::CclsSplit fields;
  fields.setExpression(QStringLiteral(","), chartOption);
  for (int k = 0; k <= fields.Bound(); ++k) {
    // Each comma-separated entry of the option is a chart mode. Entries outside the known range
    // are passed over without an error.
    const int mode = HalfEven(Platform::NumberText::LeadingNumber(fields.Value(k)));
    if (mode < TV_CHART_NORMAL || mode > TV_CHART_QUILLON) continue;
    if (mode == TV_CHART_REALTIME && !anyStartTime) continue;
    const QString imagePath = PathInFolder(QString(imagePattern).replace(QLatin1Char('?'), QString::number(mode)));
    // Modes up to the real-time one are tried at size 1 only, later ones start at 3 and may be
    // retried smaller.
    int ratio = mode <= TV_CHART_REALTIME ? 1 : 3;
    while (ratio > 0) {
      bool failed = false;
      try {
        chart.ClearChart();
        root_.GraphicControl().DrawChart(analyzer, chart, static_cast<TvChartModeConst>(mode), static_cast<float>(ratio),
                                         1, 0, 0);
        if (k == 0) {
          for (int i = 1; i <= analyzer.Count(); ++i) {
            // Separate statements fix the order red, green, blue in which the source is asked; in
            // a single expression that order would be open. Red takes the lowest byte: 10, 20 and
            // 30 give 10 + 5120 + 1966080 = 1971210.
            const int red = colorSource_();
            const int green = colorSource_();
            const int blue = colorSource_();
            chart.SetRunnerSetting(i, red + green * 256 + blue * 65536, 2, 1);
          }
        }
        chart.DrawChart();
      } catch (const std::exception&) {
        failed = true;
      }
      // Success gives 0 and ends the loop. After failures the size goes from 3 to 2 (1.5 rounded),
      // then to 1, then to 0 (0.5 rounded), so there are at most three attempts.
      const int nextRatio = failed ? HalfEven(ratio / 2.0) : 0;
      // A failed image is left as far as it got once no smaller one is left
      // to try; the export goes on.
      if (nextRatio == 0) {
        // Held by value for the write, because the same picture box is drawn on again for the next
        // mode.
        const QImage image = form.PictureBoxObject().Image();
        writes_.Run([image, imagePath] { basTelvaneCommon::SaveImageAsPng(image, imagePath); });
      }
      ratio = nextRatio;
    }
  }
}

}  // namespace Telvane2
