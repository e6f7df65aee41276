/*
 * Checks how variables such as $class, $temp or $date are filled in when a style command names a
 * file, a folder or a free text. Each test calls Start(), takes the engine's path variables and
 * passes them a style, a current object and, where generated data matters, a holder of writers.
 * File names, folders and free texts accept different variables, and one that a call does not
 * accept stays in the result as written, which the expected values pin. Names from the event, an
 * option, a relay or a writer must come out as one path component, adding no folder level.
 */
#include <QRegularExpression>

#include "QuietWriter.h"
#include "StyleEventFixture.h"
#include "client/data/clsEventData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsRelayClassData.h"
#include "client/entities/clsRelayTeamData.h"
#include "client/entities/clsRunnerData.h"
#include "client/styles/clsXmlGeneratedData.h"
#include "common/ObjectRef.h"
#include "common/basCommonFunctionSettings.h"
#include "platform/TestClock.h"

namespace OrvikClient2::StyleTest {
namespace {

using Common::ObjectRef;

// Builds an option whose selected value is what $param- followed by its name is replaced with.
std::shared_ptr<clsStyleOption> Option(const QString& name, const QString& value) {
  auto option = std::make_shared<clsStyleOption>();
  option->OptionName = name;
  option->SelectedValue = value;
  return option;
}

TEST_F(StyleEventTest, PathVariables) {
  Start();
  clsStyleItem style;
  style.DefinitionFileName = userStyles + QStringLiteral("Lists/Paths.xml");
  style.DefaultFolder = QStringLiteral("/base/dir/");
  style.DefaultFileName = QStringLiteral("default.csv");
  style.LastExportFile = QStringLiteral("/out/last.csv");
  style.VarStore1 = QStringLiteral("v1");
  // One option name begins with the other, so $param-PX has to give "x" and not the value of P
  // followed by an X. The value of P also shows the cleaning: "../../etc" becomes ".._.._etc",
  // with its slashes replaced and its dots kept.
  style.OptionList = StyleOptionList{Option(QStringLiteral("P"), QStringLiteral("../../etc")),
                                     Option(QStringLiteral("PX"), QStringLiteral("x"))};

  clsClassData* m21 = ClassNamed(QStringLiteral("M21E"));
  clsRunnerData* runner = main->RunnerData(1);
  // An invalid QVariant means that there is no current object; variables that need one, such as
  // $class, then stay as written.
  const QVariant none;
  const QVariant atClass = ObjectRef::Of(m21);
  const QVariant atRunner = ObjectRef::Of(runner);
  // The expected names come from the entities' own FileName(), so the rows check which object
  // answers a variable and not how a name is cleaned.
  const QString event = clientSystem.DataSystemObject()->EventDataObject()->FileName();
  const QString runnerClass = runner->ClassData()->FileName();
  const QString runnerCourse = runner->CourseData()->FileName();
  const QString number = QString::number(runner->StartNumber());
  const QString temp = Common::basCommonFunction::GetProcessTempFolder();
  EXPECT_TRUE(temp.startsWith(Common::basCommonFunction::GetAppTempFolder() + QStringLiteral("/process-")));
  const QString desktop = home.Path() + QStringLiteral("/Desktop");
  // The last character of the folder is cut off because $app is expected without it, while $style
  // and $folder keep their closing slash.
  const QString app = texts.Folder().chopped(1);
  const QString orienteer = home.Documents() + QStringLiteral("/Orvik2/Orienteer");

  // Selects which of the three replacing methods a row goes through.
  enum Operation { Free, FileName, Folder };
  // The rows show what differs between the methods. At a runner, $competitor stays in a free text
  // but becomes the start number in a file name. $event-fullname has to be matched before $event,
  // or it would give the event's file name followed by "-fullname". A folder text without a
  // leading folder variable is joined to the default folder, cleaned and closed with a slash:
  // "../up" below "/base/dir/" gives "/base/up/". After a leading variable no slash is added, so
  // "$documents/out" ends in "out".
  const struct {
    Operation operation;
    QString text;
    QVariant current;
    QString expected;
  } rows[] = {
      // Free texts: names of the event become one path component.
      {Free, "$event-fullname|$event", none, "Spring_Autumn Cup|" + event},
      {Free, "$temp|$documents|$desktop|$style|$app", none,
       temp + "|" + home.Documents() + "|" + desktop + "|" + userStyles + "Lists/|" + app},
      {Free, "$file|$folder|$var1|$var2|$orienteer", none,
       "/out/last.csv|/base/dir/|v1||" + orienteer},
      {Free, "$param-PX|$param-P", none, "x|.._.._etc"},
      {Free, "$class/$competitor", atRunner, runnerClass + "/$competitor"},
      {Free, "$class|$course", atClass, m21->FileName() + "|$course"},
      {Free, "$course", atRunner, runnerCourse},
      {Free, "$class", none, "$class"},
      // File names.
      {FileName, "$event_$class_$competitor.csv", atRunner,
       event + "_" + runnerClass + "_" + number + ".csv"},
      {FileName, "$file$folder$var1$param-PX$temp", atRunner, "$file$folder$var1$param-PX$temp"},
      // Folders: the first folder variable only, or else the default folder.
      {Folder, "$temp/$style", none, temp + "/$style"},
      {Folder, "$documents/out", none, home.Documents() + "/out"},
      {Folder, "$orienteer/lists", none, orienteer + "/lists"},
      {Folder, "sub", none, "/base/dir/sub/"},
      {Folder, "../up", none, "/base/up/"},
      {Folder, "$date$time$random$file$folder$var1$param-PX", none,
       "/base/dir/$date$time$random$file$folder$var1$param-PX/"},
      {Folder, "$documents/$event-fullname/$class/$competitor", atRunner,
       home.Documents() + "/Spring_Autumn Cup/" + runnerClass + "/" + number},
  };
  const StylePathVariables& paths = xmlData->PathVariables();
  for (const auto& row : rows) {
    // The text is escaped so that a row holding an ampersand or an angle bracket would still load
    // as XML. Free rows pass their text directly and do not use the element.
    const auto element =
        Platform::XmlDocument::LoadText("<text>" + row.text.toHtmlEscaped().toUtf8() + "</text>");
    ASSERT_TRUE(element);
    QString result;
    switch (row.operation) {
      case Free:
        result = paths.ReplacePathVariables(style, row.text, row.current, nullptr);
        break;
      case FileName:
        result = paths.GetCommandFileName(style, element->Root(), row.current, nullptr);
        break;
      case Folder:
        result = paths.GetCommandFolder(style, element->Root(), row.current);
        break;
    }
    EXPECT_EQ(result, row.expected) << row.text.toStdString();
  }

  // Without their elements: the style's own file and folder.
  EXPECT_EQ(paths.GetCommandFileName(style, Platform::XmlNode(), atRunner, nullptr),
            QStringLiteral("default.csv"));
  EXPECT_EQ(paths.GetCommandFolder(style, Platform::XmlNode(), none), QStringLiteral("/base/dir/"));
  // With neither a folder element nor a default folder, the desktop is the last resort.
  style.DefaultFolder.clear();
  EXPECT_EQ(paths.GetCommandFolder(style, Platform::XmlNode(), none), desktop);
}

// Stands in for a generated-data writer: each of its variables becomes the
// name given for it, as written, in the order given.
class NamingWriter : public QuietWriter {
 public:
  // The pairs are a list and not a map because their order counts: a variable that begins with
  // another one has to come before it.
  explicit NamingWriter(QList<std::pair<QString, QString>> names) : names_(std::move(names)) {}

  // Each pair works on the result of the pairs before it, and the current object is ignored.
  QString ReplaceMetaExpression(const QVariant&, const QString& expression) override {
    QString result = expression;
    for (const auto& [variable, name] : names_) result.replace(variable, name);
    return result;
  }

 private:
  QList<std::pair<QString, QString>> names_;
};

// Puts each hostile name behind each series and score variable and checks that the file it names
// still lies directly in the output folder.
TEST_F(StyleEventTest, SeriesStageAndControlNamesStayOneComponentOfTheFileName) {
  Start();
  clsStyleItem style;
  const StylePathVariables& paths = xmlData->PathVariables();
  const QString folder = home.Path() + QStringLiteral("/out");
  // The holder owns both writers, so it has to live as long as the calls that are given its raw
  // pointer.
  const auto holderNaming = [](const QString& name) {
    auto holder = std::make_unique<clsXmlGeneratedData>();
    // The longer variable comes first. The other way round, "$multi-day-event-id" would turn into
    // the name followed by "-id".
    holder->setMultiDayXmlData(std::make_unique<NamingWriter>(QList<std::pair<QString, QString>>{
        {"$multi-day-event-id", name}, {"$multi-day-event", name}}));
    holder->setScoreXmlData(std::make_unique<NamingWriter>(
        QList<std::pair<QString, QString>>{{"$score-class", name}, {"$score-leg", name}}));
    return holder;
  };
  // Climbing and absolute paths, the bare dot names, backslashes, and a climb hidden in the middle
  // of a name.
  const QString hostileNames[] = {"../../../outside", "/etc/x",    "..",        ".",
                                  "..\\..\\outside",  "a/../../b", "../../x-31"};
  const QString variables[] = {"$multi-day-event", "$multi-day-event-id", "$score-class",
                               "$score-leg"};
  for (const QString& name : hostileNames) {
    const auto holder = holderNaming(name);
    for (const QString& variable : variables) {
      SCOPED_TRACE((variable + " = " + name).toStdString());
      QStringList fileNames;
      const auto element =
          Platform::XmlDocument::LoadText("<file-name>" + variable.toUtf8() + "</file-name>");
      // There is no current object here, so the name can come from the holder's writers.
      fileNames << paths.GetCommandFileName(style, element->Root(), QVariant(), holder.get());
      // Free texts know the series' variables only.
      if (variable.startsWith(QStringLiteral("$multi-day")))
        fileNames << paths.ReplacePathVariables(style, variable, QVariant(), holder.get());
      for (const QString& fileName : fileNames) {
        // Backslashes are checked by themselves because outside Windows cleanPath takes them for
        // ordinary characters and the path check below would let them pass.
        EXPECT_FALSE(fileName.contains(u'/') || fileName.contains(u'\\')) << fileName.toStdString();
        // This catches the names without a slash. A ".." left as it is would clean to the home
        // folder and a "." to the output folder itself, and neither has the output folder as its
        // parent.
        const QString path = QDir::cleanPath(folder + u'/' + fileName);
        EXPECT_EQ(QFileInfo(path).path(), folder) << path.toStdString();
      }
    }
  }
  // A plain name comes through as it is.
  const auto element =
      Platform::XmlDocument::LoadText("<file-name>$multi-day-event $score-leg.html</file-name>");
  // The temporary holder lives until the end of the whole expression, so its raw pointer stays
  // valid during the call.
  EXPECT_EQ(paths.GetCommandFileName(style, element->Root(), QVariant(),
                                     holderNaming(QStringLiteral("Spring Week")).get()),
            QStringLiteral("Spring Week Spring Week.html"));
}

// Relay team 7 of a relay class of the given name, whose second leg the
// runner of start number 12 runs.
struct RelayLeg {
  // Links the objects in both directions, since a lookup may start at the class, the team or the
  // runner. The members below have initializers and therefore exist before this body runs.
  explicit RelayLeg(const QString& className) {
    relayClass->setRelayClassName(className);
    relayClass->setMemberCount(2);
    team->setTeamNumber(7);
    team->setRelayClassData(relayClass);
    // The leg given here and the relay order set on the runner have to agree.
    team->setMember(2, runner);
    runner->setStartNumber(12);
    runner->setRelayTeamData(team);
    runner->setRelayOrder(2);
  }
  // These pointers keep the objects alive while the tests hand raw pointers to them to
  // ObjectRef::Of.
  std::shared_ptr<clsRelayClassData> relayClass = std::make_shared<clsRelayClassData>();
  std::shared_ptr<clsRelayTeamData> team = std::make_shared<clsRelayTeamData>();
  std::shared_ptr<clsRunnerData> runner = std::make_shared<clsRunnerData>();
};

// Asks for the same text at the relay class, the team and the runner. The team and the runner lead
// to both variables; the class knows no team, so $relay-team stays as written there.
TEST_F(StyleEventTest, RelayClassesAndTeamsStayOneComponentOfThePath) {
  Start();
  clsStyleItem style;
  const QString folder = home.Path() + QStringLiteral("/out");
  style.DefaultFolder = folder + QLatin1Char('/');
  const StylePathVariables& paths = xmlData->PathVariables();
  // Returns the whole document, which the caller keeps while it uses the root.
  const auto element = [](const QByteArray& name, const QByteArray& text) {
    return Platform::XmlDocument::LoadText("<" + name + ">" + text + "</" + name + ">");
  };
  const auto fileName = element("file-name", "$relay-class_$relay-team.html");
  const auto subFolder = element("folder", "$relay-class_$relay-team");
  const QString hostileNames[] = {"../../x",   "/etc/x",    "..",    ".",
                                  "..\\..\\x", "a/../../b", "C:\\x", "H21 / Elite"};
  for (const QString& name : hostileNames) {
    SCOPED_TRACE(name.toStdString());
    const RelayLeg relay(name);
    // The class name is compared in its cleaned form, followed by team number 7.
    const QString value = relay.relayClass->FileName() + QStringLiteral("_7");
    EXPECT_FALSE(value.contains(u'/') || value.contains(u'\\')) << value.toStdString();
    for (const QVariant& current :
         {ObjectRef::Of(relay.relayClass.get()), ObjectRef::Of(relay.team.get()),
          ObjectRef::Of(relay.runner.get())}) {
      // As gives null for an object of another type, which tells the class pass from the other
      // two.
      const bool atClass = ObjectRef::As<clsRelayClassData>(current) != nullptr;
      const QString expected =
          atClass ? relay.relayClass->FileName() + QStringLiteral("_$relay-team") : value;
      const QString file = paths.GetCommandFileName(style, fileName->Root(), current, nullptr);
      EXPECT_EQ(file, expected + QStringLiteral(".html"));
      EXPECT_EQ(QFileInfo(QDir::cleanPath(folder + u'/' + file)).path(), folder);
      // The folder text is relative, so it goes below the default folder and gets a closing slash,
      // unlike the file name above.
      EXPECT_EQ(paths.GetCommandFolder(style, subFolder->Root(), current),
                folder + u'/' + expected + u'/');
      EXPECT_EQ(paths.ReplacePathVariables(style, QStringLiteral("$relay-class_$relay-team"),
                                           current, nullptr),
                expected);
    }
  }

  // The competitor's own number goes into file names, not into free texts.
  const RelayLeg relay(QStringLiteral("H21"));
  const QVariant atRunner = ObjectRef::Of(relay.runner.get());
  EXPECT_EQ(paths.GetCommandFileName(style, element("file-name", "$competitor-$relay-team")->Root(),
                                     atRunner, nullptr),
            QStringLiteral("12-7"));
  EXPECT_EQ(paths.ReplacePathVariables(style, QStringLiteral("$competitor-$relay-team"), atRunner,
                                       nullptr),
            QStringLiteral("$competitor-7"));
  // A team of no relay class keeps the class's variable.
  clsRelayTeamData alone;
  // No relay class is set on this team, so just its number can be filled in.
  alone.setTeamNumber(3);
  EXPECT_EQ(paths.ReplacePathVariables(style, QStringLiteral("$relay-class_$relay-team"),
                                       ObjectRef::Of(&alone), nullptr),
            QStringLiteral("$relay-class_3"));
}

TEST_F(StyleEventTest, DateTimeAndRandomComeFromOneReading) {
  Start();
  // The clock is declared before the scope that installs it, so it is destroyed after that scope
  // has ended. Its single-digit month, hour, minute and second show the padding: 9:05:03 gives
  // "090503".
  Platform::TestClock clock(QDateTime(QDate(2026, 4, 19), QTime(9, 5, 3)));
  Platform::ScopedClock scope(clock);
  clsStyleItem style;
  const StylePathVariables& paths = xmlData->PathVariables();
  EXPECT_EQ(paths.ReplacePathVariables(style, QStringLiteral("$date-$time"), QVariant(), nullptr),
            QStringLiteral("20260419-090503"));
  const QString random =
      paths.ReplacePathVariables(style, QStringLiteral("$random|$random"), QVariant(), nullptr);
  // The back-reference demands the same eight digits twice, so both uses of $random in one text
  // share one value.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^(\\d{8})\\|\\1$")).match(random).hasMatch())
      << random.toStdString();
}

TEST_F(StyleEventTest, TheHostReplacesVariablesOfItsOwnObjects) {
  Start();
  QList<QVariant> asked;
  // The connection has no context object, so the lambda runs directly during the emit and its
  // change to the expression is there when the engine reads it back.
  QObject::connect(xmlData, &clsXmlData::RequestReplaceMetaExpression,
                   [&asked](const QVariant& current, QString& expression) {
                     // Every request is recorded, whether or not its text holds $team, so the size
                     // of the list counts the questions and not the replacements.
                     asked << current;
                     expression.replace(QStringLiteral("$team"), QStringLiteral("Red"));
                   });
  clsStyleItem style;
  const StylePathVariables& paths = xmlData->PathVariables();
  const auto element = Platform::XmlDocument::LoadText("<file-name>$team.csv</file-name>");
  // Without a current object a file name asks with the style engine itself;
  // a free text does not ask.
  EXPECT_EQ(paths.GetCommandFileName(style, element->Root(), QVariant(), nullptr),
            QStringLiteral("Red.csv"));
  EXPECT_EQ(paths.ReplacePathVariables(style, QStringLiteral("$team"), QVariant(), nullptr),
            QStringLiteral("$team"));
  // One entry after two calls proves that the free text did not ask. The test stops here
  // otherwise, as first() needs an entry.
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(ObjectRef::As<clsXmlData>(asked.first()), xmlData);
  // A class is known here: the host is not asked.
  const QVariant atClass = ObjectRef::Of(main->ClassData(1));
  EXPECT_EQ(paths.GetCommandFileName(style, element->Root(), atClass, nullptr),
            QStringLiteral("$team.csv"));
  EXPECT_EQ(asked.size(), 1);
}

}  // namespace
}  // namespace OrvikClient2::StyleTest
