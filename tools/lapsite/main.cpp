// orvik-lap-site LAPFILE FOLDER [options]: the site export of one lap file.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTextStream>

#include "lapanalysis/files/clsFileControl.h"
#include "lapanalysis/model/clsTelvane2.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Publishes a lap file as a web site (a developer tool)."));
  parser.addHelpOption();
  parser.addPositionalArgument(QStringLiteral("lapfile"), QStringLiteral("The lap file to load."));
  parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("The site folder (created when missing)."));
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
  parser.addOption(add);
  parser.addOption(courses);
  parser.addOption(site);
  parser.process(app);
  const QStringList arguments = parser.positionalArguments();
  QTextStream err(stderr);
  if (arguments.size() != 2) {
    err << parser.helpText();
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
  const bool withCourses = parser.isSet(courses);
  const bool done = files.OutputHtml(arguments.at(1), parser.value(index), parser.value(analysis), parser.value(result),
                                     parser.value(lap2), parser.value(lap1), parser.isSet(site), parser.isSet(add),
                                     QString(), QString(), withCourses, withCourses, parser.value(legData), withCourses,
                                     parser.value(chart), withCourses, parser.value(chartOption), parser.value(style));
  if (!done) {
    err << Telvane2::clsTelvane2::ErrorComment() << Qt::endl;
    return 1;
  }
  return 0;
}
