// orvik-lap-site LAPFILE FOLDER [options]: the site export of one lap file,
// the text outputs of its classes and the analysis of one class in a grid.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QTableWidget>
#include <QTextStream>

#include "lapanalysis/analysis/clsAnalyzer.h"
#include "lapanalysis/analysis/clsResultsHolder.h"
#include "lapanalysis/charts/clsGraphicControl.h"
#include "lapanalysis/files/clsFileControl.h"
#include "lapanalysis/html/clsTextControl.h"
#include "lapanalysis/model/clsClassData.h"
#include "lapanalysis/model/clsTelvane2.h"
#include "platform/CodePage.h"
#include "platform/StandardErrorPrompt.h"
#include "tools/lapsite/LapTableGrid.h"

namespace {

// In the code page, or in UTF-8 behind its byte-order mark when the page
// cannot hold a name, as the export program writes its texts.
bool WriteText(const QString& path, const QString& text) {
  // Opening for writing empties an existing file. The flush makes a failure to write out buffered
  // data count in the result, which the destructor's own close could not report.
  QFile file(path);
  return file.open(QIODevice::WriteOnly) &&
         file.write(Platform::CodePage::EncodeWhole(text, Platform::CodePage::SystemCodePage())) >= 0 && file.flush();
}

// The four text outputs of every class, named after the class's file name.
bool WriteTexts(Telvane2::clsTelvane2& root, const QString& folder, QTextStream& err) {
  // Ends at the first file that cannot be written and names it on `err`; files written before it
  // stay in the folder.
  Telvane2::clsTextControl& texts = root.TextControl();
  // The library counts classes from 1, so the last one is ClassCount() itself.
  for (int c = 1; c <= root.ClassCount(); ++c) {
    // A new analyzer and results holder for each class keep the classes apart. The analyzer feeds
    // the first three outputs and the ranked results feed the last.
    auto analyzer = root.NewAnalyzer();
    analyzer->AddClass(c);
    analyzer->Execute();
    auto results = root.NewResultsHolder();
    results->AddClass(c);
    results->CalcRank();
    // With the folder "site" and the file name "M21", the mail text goes to "site/M21_mail.txt".
    const QString stem = QDir(folder).filePath(root.ClassData(c)->FileName());
    const QList<std::pair<QString, QString>> outputs{
        {stem + QStringLiteral("_splitsbrowser.csv"), texts.OutputCsvSplitsBrowser(*analyzer)},
        {stem + QStringLiteral("_tamsett.csv"), texts.OutputCsvTamsettMacro(*analyzer)},
        {stem + QStringLiteral("_mail.txt"), texts.OutputTextMail(*analyzer)},
        {stem + QStringLiteral("_result.txt"), texts.OutputTextResult(*results)}};
    for (const auto& [path, text] : outputs) {
      if (!WriteText(path, text)) {
        err << "Cannot write " << path << Qt::endl;
        return false;
      }
    }
  }
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  // A refused lap file is told on standard error where no one sees a box.
  const Platform::StandardErrorPromptWhereUnseen prompts;
  QApplication app(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Publishes a lap file as a web site (a developer tool)."));
  parser.addHelpOption();
  parser.addPositionalArgument(QStringLiteral("lapfile"), QStringLiteral("The lap file to load."));
  parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("The site folder (created when missing)."));
  // Makes an option that takes a text, registers it with the parser and returns it, since the
  // later lookups need the option object. The default is what value() gives when the option is
  // absent, so options with an empty default can be passed on without an isSet test.
  const auto text = [&parser](const char* name, const char* help, const char* value) {
    QCommandLineOption option(QLatin1String(name), QLatin1String(help), QStringLiteral("text"), QLatin1String(value));
    parser.addOption(option);
    return option;
  };
  const QCommandLineOption index = text("index", "Index page name, empty for none.", "index.html");
  const QCommandLineOption analysis = text("analysis", "Analysis page pattern (* is the data set).", "lap_*.html");
  const QCommandLineOption result = text("result", "Result page pattern.", "result_*.html");
  const QCommandLineOption legData = text("legdata", "Leg data page pattern.", "leg_*.html");
  const QCommandLineOption chart = text("chart", "Chart page pattern.", "chart_*.html");
  const QCommandLineOption chartOption = text("chart-modes", "Chart modes, separated by commas.", "0,1,2,3,4,5,6,7");
  const QCommandLineOption lap1 = text("lap1", "Copy of the data as a text lap file.", "");
  const QCommandLineOption lap2 = text("lap2", "Copy of the data as an XML lap file.", "");
  const QCommandLineOption style = text("style", "Style sheet linked from the pages.", "");
  const QCommandLineOption add(QStringLiteral("add"), QStringLiteral("Put the new block on top of an existing index."));
  const QCommandLineOption courses(QStringLiteral("courses"), QStringLiteral("Pages for shared courses too."));
  const QCommandLineOption site(QStringLiteral("official-site"), QStringLiteral("Link the event's web site."));
  const QCommandLineOption noSite(QStringLiteral("no-site"), QStringLiteral("Write no web site."));
  const QCommandLineOption texts(QStringLiteral("texts"),
                                 QStringLiteral("Write each class's CSV, mail and result texts into the folder."));
  const QCommandLineOption codePage = text("code-page", "Code page of the texts (the system's ANSI page).", "");
  const QCommandLineOption grid = text("grid", "Show the analysis of this class in a grid.", "");
  const QCommandLineOption gridPicture =
      text("grid-picture", "Save the grid as this PNG picture and end instead of showing it.", "");
  parser.addOption(add);
  parser.addOption(courses);
  parser.addOption(site);
  parser.addOption(noSite);
  parser.addOption(texts);
  // Does not return after --help or an unknown option: Qt prints its message and ends the program.
  parser.process(app);
  const QStringList arguments = parser.positionalArguments();
  QTextStream err(stderr);
  if (arguments.size() != 2) {
    err << parser.helpText();
    // Exit code 2 stands for a wrong command line, 1 for work that failed.
    return 2;
  }

  // Comes before any output because WriteText asks for the system code page at each write. Without
  // the option the page stays as the system has it.
  if (parser.isSet(codePage) && !Platform::CodePage::SetSystemCodePage(parser.value(codePage).toLatin1())) {
    err << "Unknown code page " << parser.value(codePage) << Qt::endl;
    return 2;
  }
  // A missing folder is made without asking: a tool run from a shell has no one to ask.
  QDir().mkpath(arguments.at(1));
  auto root = Telvane2::clsTelvane2::Create();
  Telvane2::clsFileControl& files = root->FileControl();
  if (!files.LoadLapFile(arguments.at(0))) {
    err << Telvane2::clsTelvane2::ErrorComment() << Qt::endl;
    return 1;
  }
  // The one --courses switch answers each of the course questions that OutputHtml asks separately.
  const bool withCourses = parser.isSet(courses);
  // With --no-site the export is skipped and counts as done, so the texts and the grid can be had
  // alone. Otherwise the page patterns go in as given, and lap2, the XML copy, goes before lap1.
  const bool done = parser.isSet(noSite) || files.OutputHtml(arguments.at(1), parser.value(index), parser.value(analysis), parser.value(result),
                                     parser.value(lap2), parser.value(lap1), parser.isSet(site), parser.isSet(add),
                                     QString(), QString(), withCourses, withCourses, parser.value(legData), withCourses,
                                     parser.value(chart), withCourses, parser.value(chartOption), parser.value(style));
  if (!done) {
    err << Telvane2::clsTelvane2::ErrorComment() << Qt::endl;
    return 1;
  }
  // The texts come after the site, so a failed export leaves them unwritten.
  if (parser.isSet(texts) && !WriteTexts(*root, arguments.at(1), err)) return 1;
  if (!parser.isSet(grid)) return 0;

  const QString className = parser.value(grid);
  // Checked first so that a mistyped class name ends with a message instead of reaching the
  // analyzer.
  if (!root->ClassData(className)) {
    err << "No class " << className << Qt::endl;
    return 1;
  }
  auto analyzer = root->NewAnalyzer();
  analyzer->AddClass(className);
  analyzer->Execute();
  QTableWidget table;
  table.setWindowTitle(analyzer->DataSetName());
  table.resize(1200, 800);
  // The host keeps a reference to the table, which must therefore be declared before it and
  // outlive it.
  LapSiteTool::LapTableGrid host(table);
  root->GraphicControl().DrawGrid(*analyzer, host);
  // Without a picture file the event loop runs and its result is the exit code. This function
  // makes no show() call itself; the table appears through the host's setVisible.
  if (!parser.isSet(gridPicture)) return app.exec();
  // grab() paints the widget into a pixmap, so no event loop is needed. Qt picks the format by the
  // file name's ending: "grid.png" becomes a PNG, and a name without a known ending fails here
  // with exit code 1.
  if (!table.grab().save(parser.value(gridPicture))) {
    err << "Cannot write " << parser.value(gridPicture) << Qt::endl;
    return 1;
  }
  return 0;
}
