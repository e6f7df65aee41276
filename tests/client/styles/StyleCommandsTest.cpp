/*
 * Runs short style scripts through the engine and checks what they leave behind: the VarStore
 * texts on the style item, the messages and dialogs the prompt recorded, and the kinds of document
 * asked for. The tests share one order, WriteStyle, then Start, then Style or Apply, so the
 * definitions are on disk before the styles are loaded. The VarStore texts stay on the item from
 * one Apply to the next, which is why one test clears them and another counts on them adding up.
 * Handlers connected to xmlData play the host program.
 */
#include "StyleEventFixture.h"
#include "client/data/clsEventData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsRunnerData.h"
#include "common/CbasGeneralFiles.h"
#include "common/ObjectRef.h"

namespace OrvikClient2::StyleTest {
namespace {

using Common::ObjectRef;

// Puts the separator after every name, the last one too, because the script's loop body does the
// same: classes A and B with a comma give "A,B,". An empty table gives an empty text.
QString FileNamesOfClasses(const clsMainData& main, const QString& separator) {
  QString names;
  for (const auto& classData : *main.ClassDataTable()) names += classData->FileName() + separator;
  return names;
}

// One script holds the plain cases side by side. $param-PAGE-SIZE must come out as "big";
// replacing PAGE first would leave "A4-SIZE". The blanks in " PAGE = A4 " do not keep the
// condition from holding.
TEST_F(StyleEventTest, LoopsAndConditionsRunOverTheEvent) {
  WriteStyle(QStringLiteral("Loops"), R"(
    <option><param name="PAGE" title="Page" default="A4"/>
            <param name="PAGE-SIZE" title="Size" default="big"/></option>
    <select><class/></select>
    <command>
      <!-- nothing to do -->
      text
      <unknown-command/>
      <each-class><store var="1" value="$var1$class,"/></each-class>
      <store var="2" value="$param-PAGE-SIZE|$param-PAGE" condition=" PAGE = A4 "/>
      <store var="3" value="A3" condition="PAGE=A3"/>
      <store var="3" value="lower" condition="page=A4"/>
      <store var="3" value="unknown" condition="COLOUR=red"/>
      <store var="3" value="$var3 anyway" condition="=A3"/>
      <store var="4" value="nowhere"/>
      <store value="nowhere"/>
    </command>)");
  Start();
  ASSERT_TRUE(Apply(QStringLiteral("Loops")));
  clsStyleItem& style = *Style(QStringLiteral("Loops"));
  EXPECT_EQ(style.VarStore1, FileNamesOfClasses(*main, QStringLiteral(",")));
  // The longer option name is replaced first, so it keeps its own value.
  EXPECT_EQ(style.VarStore2, QStringLiteral("big|A4"));
  // The first three stores into var 3 are skipped: PAGE is A4 and not A3, "page" in small letters
  // does not match PAGE, and COLOUR is no option of this style. A condition with no name before
  // the "=" does run, and $var3 is still empty then, so only " anyway" remains. Had an earlier
  // store run, its text would stand in front.
  EXPECT_EQ(style.VarStore3, QStringLiteral(" anyway"));
  EXPECT_EQ(documents.requests, QStringList{"all"});
  // A comment, loose text, an unknown element, a store into var 4 and a store without var are
  // passed over in silence.
  EXPECT_TRUE(prompt.Records().isEmpty());
}

// Keeps apart a missing selection list and an empty one: a null pointer means the style sets no
// selection, an empty list means that nothing is selected. So a list is tested for null before it
// is read.
TEST_F(StyleEventTest, ClassLoopsFollowTheSelection) {
  WriteStyle(QStringLiteral("Selected"), R"(<select><class/></select><command>
      <store var="1" value=""/>
      <each-class><store var="1" value="$var1$class,"/></each-class></command>)");
  WriteStyle(QStringLiteral("Defaults"), R"(<select><course default="nothing"/><club/>
      <category default="mine"/></select>)");
  Start();
  const clsStyleItem& defaults = *Style(QStringLiteral("Defaults"));
  ASSERT_TRUE(defaults.CourseSelectionObjectIdList);
  EXPECT_TRUE(defaults.CourseSelectionObjectIdList->isEmpty());
  ASSERT_TRUE(defaults.ClubSelectionList);
  EXPECT_EQ(*defaults.ClubSelectionList, main->ClubList());
  EXPECT_FALSE(defaults.CategorySelectionObjectIdList) << "another word leaves it to the windows";
  EXPECT_FALSE(defaults.ClassSelectionObjectIdList) << "no default, no list";

  clsStyleItem& style = *Style(QStringLiteral("Selected"));
  ASSERT_TRUE(style.ClassSelectionObjectIdList);
  EXPECT_EQ(style.ClassSelectionObjectIdList->size(), main->ClassDataTable()->Count())
      << "the default \"all\" selects every class once the event is loaded";

  const clsClassData* w21 = ClassNamed(QStringLiteral("W21E"));
  ASSERT_NE(w21, nullptr);
  *style.ClassSelectionObjectIdList = QStringList{w21->ObjectId(), QStringLiteral("CLASS_gone")};
  ASSERT_TRUE(Apply(QStringLiteral("Selected")));
  // A class that is gone runs the body with no class.
  EXPECT_EQ(style.VarStore1, w21->FileName() + QStringLiteral(",$class,"));

  // With nothing selected the loop makes no pass. Only the store in front of it runs, and it
  // replaces "untouched" by an empty text, which proves that the script ran at all.
  style.ClassSelectionObjectIdList->clear();
  style.VarStore1 = QStringLiteral("untouched");
  ASSERT_TRUE(Apply(QStringLiteral("Selected")));
  EXPECT_EQ(style.VarStore1, QString());
}

// Each pass adds one "+", so the length of a text is the number of passes.
TEST_F(StyleEventTest, CompetitorLoopsTakeTheRunnersOfTheirClass) {
  WriteStyle(QStringLiteral("Runners"), R"(<select><class/></select><command>
      <each-competitor><store var="1" value="$var1+"/></each-competitor>
      <each-class><each-competitor><store var="2" value="$var2+"/></each-competitor></each-class>
      <each-course><each-competitor><store var="3" value="$var3+"/></each-competitor></each-course>
    </command>)");
  Start();
  clsStyleItem& style = *Style(QStringLiteral("Runners"));
  const clsClassData* m21 = ClassNamed(QStringLiteral("M21E"));
  ASSERT_NE(m21, nullptr);
  *style.ClassSelectionObjectIdList = QStringList{m21->ObjectId()};
  ASSERT_TRUE(Apply(QStringLiteral("Runners")));
  // At the top level the loop takes all runners of the event, although the selection holds M21E
  // alone; inside each-class it takes just those of the current class.
  EXPECT_EQ(style.VarStore1.size(), main->RunnerDataTable()->Count());
  EXPECT_EQ(style.VarStore2.size(), m21->RunnerTable().Count());
  // Keeps the comparison above from holding merely because both sides are 0.
  EXPECT_GT(m21->RunnerTable().Count(), 0);
  EXPECT_TRUE(style.VarStore3.isEmpty()) << "a course has no competitor loop";
}

TEST_F(StyleEventTest, AFailingBodyStopsTheLoopWithOneMessage) {
  WriteStyle(QStringLiteral("Stops"), R"(<command>
      <each-class>
        <store var="1" value="$var1$class,"/>
        <load><folder>$style</folder><file-name>$class.xml</file-name></load>
      </each-class>
      <store var="2" value="not reached"/></command>)");
  Start();
  const QString folder = userStyles;
  for (int i = 1; i <= 2; ++i)
    WriteFile(folder + main->ClassData(i)->FileName() + QStringLiteral(".xml"), "<loaded/>");
  const QString third = folder + main->ClassData(3)->FileName() + QStringLiteral(".xml");
  QFile::remove(third);
  clsStyleItem& style = *Style(QStringLiteral("Stops"));
  EXPECT_FALSE(Apply(QStringLiteral("Stops")));
  // The store stands before the load, so the failing pass still adds its name: passes 1 and 2
  // store and load, pass 3 stores and then fails, which makes three commas.
  EXPECT_EQ(style.VarStore1.count(QLatin1Char(',')), 3) << "the fourth class is not run";
  EXPECT_TRUE(style.VarStore2.isEmpty());
  EXPECT_EQ(prompt.MessageTexts(), QStringList{"[ExecuteLoad] Cannot load " + third});
  EXPECT_EQ(style.LastLoadFile, folder + main->ClassData(2)->FileName() + QStringLiteral(".xml"));
}

// Loops the engine does not fill itself are answered through three signals: how many elements
// there are, which one belongs to an index, and how an element's words are replaced in a text.
TEST_F(StyleEventTest, HostLoopsAndHostObjects) {
  WriteStyle(QStringLiteral("Host"), R"(<command>
      <each-team><store var="1" value="$var1[$team]"/></each-team>
      <each-event><store var="2" value="never"/></each-event>
      <each-score-leg><store var="2" value="never"/></each-score-leg></command>)");
  Start();
  // The handlers below use this list by reference, so it has to outlive the Apply call.
  QStringList teams{"Red", "Blue"};
  QObject::connect(xmlData, &clsXmlData::RequestEnumElementSize,
                   [](const QString& loop, const QVariant& outer, int& size) {
                     // At the top level of a command there is no outer object, hence the test for
                     // an invalid QVariant. Other loops leave size as it was, and they run no
                     // pass.
                     if (loop == QLatin1String("each-team") && !outer.isValid()) size = 2;
                   });
  QObject::connect(xmlData, &clsXmlData::RequestEnumElement,
                   [&teams](const QString&, const QVariant&, int index, QVariant& element) {
                     // The index counts from 1: index 1 takes teams[0], which is Red.
                     element = ObjectRef::Of(&teams[index - 1]);
                   });
  QObject::connect(xmlData, &clsXmlData::RequestReplaceMetaExpression,
                   [](const QVariant& current, QString& expression) {
                     if (const auto* team = ObjectRef::As<QString>(current))
                       expression.replace(QStringLiteral("$team"), *team);
                   });
  ASSERT_TRUE(Apply(QStringLiteral("Host")));
  EXPECT_EQ(Style(QStringLiteral("Host"))->VarStore1, QStringLiteral("[Red][Blue]"));
  EXPECT_TRUE(Style(QStringLiteral("Host"))->VarStore2.isEmpty()) << "no writers, no elements";
}

TEST_F(StyleEventTest, TheDialogAsksThroughThePromptAndKeepsTheChoice) {
  WriteStyle(QStringLiteral("Dialog"), R"(<command>
      <dialog><file-name>$event_$class.CSV</file-name></dialog>
      <store var="1" value="$folder|$var2"/></command>)");
  Start();
  clsClassData* m21 = ClassNamed(QStringLiteral("M21E"));
  // One answer is queued, for the first run only. The second run finds none left, which the prompt
  // treats as cancelled.
  prompt.QueueFiles({QStringLiteral("/data/exports/result.csv")});
  ASSERT_TRUE(Apply(QStringLiteral("Dialog"), m21->ObjectId()));
  ASSERT_EQ(prompt.Records().size(), 1);
  const auto& request = prompt.Records().first().files;
  EXPECT_EQ(request.kind, Platform::Prompt::FileDialog::Save);
  EXPECT_EQ(request.title, QStringLiteral("Export"));
  EXPECT_TRUE(request.confirmOverwrite) << "an existing file is replaced only when the user agrees";
  EXPECT_EQ(request.fileName, clientSystem.DataSystemObject()->EventDataObject()->FileName() +
                                  QLatin1Char('_') + m21->FileName())
      << "proposed without its extension";
  EXPECT_EQ(request.folder, home.Path() + QStringLiteral("/Desktop"));
  EXPECT_EQ(request.filter, QStringLiteral("*.csv ((*.csv))"));
  clsStyleItem& style = *Style(QStringLiteral("Dialog"));
  EXPECT_EQ(style.DefaultFolder, QStringLiteral("/data/exports/"));
  EXPECT_EQ(style.DefaultFileName, QStringLiteral("result.csv"));
  EXPECT_EQ(style.VarStore1, QStringLiteral("/data/exports/|"));

  // Cancelled: the script stops without a message.
  style.VarStore1.clear();
  EXPECT_FALSE(Apply(QStringLiteral("Dialog"), m21->ObjectId()));
  EXPECT_TRUE(style.VarStore1.isEmpty());
  EXPECT_TRUE(prompt.MessageTexts().isEmpty());
  // Without dialogs the script goes on.
  EXPECT_TRUE(Apply(QStringLiteral("Dialog"), m21->ObjectId(), true));
  // $folder still holds the choice of the first run, because it is kept on the style item.
  EXPECT_EQ(style.VarStore1, QStringLiteral("/data/exports/|"));
  EXPECT_EQ(prompt.Records().size(), 2);
}

TEST_F(StyleEventTest, DialogModes) {
  WriteStyle(QStringLiteral("Open"), R"(<command><dialog><mode>load</mode>
      <file-name>in.xml</file-name><folder>$documents</folder><filter>XML|*.xml</filter></dialog>
      </command>)");
  WriteStyle(QStringLiteral("Other"), R"(<command><dialog><mode>Save</mode></dialog></command>)");
  Start();
  prompt.QueueFiles({QStringLiteral("/data/in.xml")});
  EXPECT_TRUE(Apply(QStringLiteral("Open")));
  ASSERT_EQ(prompt.Records().size(), 1);
  const auto& request = prompt.Records().first().files;
  EXPECT_EQ(request.kind, Platform::Prompt::FileDialog::Open);
  EXPECT_EQ(request.title, QStringLiteral("Load"));
  EXPECT_EQ(request.fileName, QStringLiteral("in"));
  EXPECT_EQ(request.folder, home.Documents());
  // The bar form "XML|*.xml" is turned into the form Qt's file dialogs use.
  EXPECT_EQ(request.filter, QStringLiteral("XML (*.xml)"));

  EXPECT_FALSE(Apply(QStringLiteral("Other"))) << "a mode of another letter case shows no dialog";
  EXPECT_EQ(prompt.Records().size(), 1);
}

TEST_F(StyleEventTest, LoadReplacesTheDocumentAndRemembersTheFile) {
  WriteStyle(QStringLiteral("Load"), R"(<command>
      <load><folder>$style</folder><file-name>other.xml</file-name></load></command>)");
  Start();
  const QString path = userStyles + QStringLiteral("other.xml");
  WriteFile(path, "<not-an-event/>");
  ASSERT_TRUE(Apply(QStringLiteral("Load")));
  EXPECT_EQ(Style(QStringLiteral("Load"))->LastLoadFile, path);

  // An element without its end tag is not well-formed, so the same path now fails to load.
  WriteFile(path, "<broken>");
  EXPECT_FALSE(Apply(QStringLiteral("Load")));
  EXPECT_EQ(prompt.MessageTexts(), QStringList{"[ExecuteLoad] Cannot load " + path});

  // An entity of a loaded file is never fetched, so a file cannot pull in another.
  WriteFile(userStyles + QStringLiteral("secret.txt"), "secret");
  WriteFile(path, "<!DOCTYPE x [<!ENTITY s SYSTEM \"secret.txt\">]><x>&s;</x>");
  EXPECT_TRUE(Apply(QStringLiteral("Load")));
  // Read once more without the style, to see the text of the root: the reference stays as written,
  // and "secret" does not appear.
  const auto loaded = Platform::XmlDocument::LoadFile(path);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->Root().Text(), QStringLiteral("&s;"));
}

TEST_F(StyleEventTest, ApplyingFindsTheTargetAndTheDocumentOfTheStyle) {
  WriteStyle(QStringLiteral("Card"), R"(<command><store var="1" value="$class/$course"/>
      <store var="2" value="$competitor"/></command>)",
             "competitor");
  Start();
  clsStyleItem* card = styleData->StyleItem(QStringLiteral("STYLE_competitor_file_test_Card"));
  ASSERT_NE(card, nullptr);
  EXPECT_FALSE(xmlData->ApplyStyle(card, QString(), false, false)) << "no runner, no message";
  EXPECT_TRUE(documents.requests.isEmpty());

  clsRunnerData* runner = main->RunnerData(1);
  ASSERT_TRUE(xmlData->ApplyStyle(card, runner->ObjectId(), false, false));
  EXPECT_EQ(card->VarStore1,
            runner->ClassData()->FileName() + QLatin1Char('/') + runner->CourseData()->FileName());
  EXPECT_EQ(card->VarStore2, QStringLiteral("$competitor")) << "free texts keep it";
  EXPECT_EQ(documents.requests, QStringList{"competitor runner"});

  // How the document kind is chosen: from DataType "splits", from AdditionalData when DataType is
  // empty, and no document at all for "nothing", where the run still succeeds.
  const struct {
    QString dataType;
    std::optional<QStringList> additionalData;
    QString request;
  } kinds[] = {
      {QStringLiteral("splits"), std::nullopt, QStringLiteral("competitor-splits runner")},
      {QString(), QStringList{"competitor-splits"}, QStringLiteral("competitor-splits runner")},
      {QStringLiteral("nothing"), std::nullopt, QString()}};
  for (const auto& kind : kinds) {
    documents.requests.clear();
    card->DataType = kind.dataType;
    // Set in each round, since the card keeps the list of the round before: without it "nothing"
    // would run with the second row's list.
    card->AdditionalData = kind.additionalData;
    EXPECT_TRUE(xmlData->ApplyStyle(card, runner->ObjectId(), false, false));
    EXPECT_EQ(documents.requests.join(QString()), kind.request) << kind.dataType.toStdString();
  }
  EXPECT_TRUE(prompt.Records().isEmpty());

  // A data kind of the host's: without an answer there is nothing to run on.
  card->DataType = QStringLiteral("relay-sheet");
  EXPECT_FALSE(xmlData->ApplyStyle(card, runner->ObjectId(), false, false));
  EXPECT_EQ(prompt.MessageTexts(), QStringList{"The data to export could not be made."});
  QString askedFor;
  QObject::connect(
      xmlData, &clsXmlData::RequestExtraTargetTypeData,
      [&askedFor](clsStyleItem*, const QString& type, XmlDocumentPtr& document, const QVariant&) {
        askedFor = type;
        document = Platform::XmlDocument::LoadText("<sheet/>");
      });
  EXPECT_TRUE(xmlData->ApplyStyle(card, runner->ObjectId(), false, false));
  EXPECT_EQ(askedFor, QStringLiteral("competitor"));
}

TEST_F(StyleEventTest, TargetIdsOfOtherKindsGoToTheHost) {
  WriteStyle(QStringLiteral("Any"), R"(<command><store var="1" value="$var1$class|"/></command>)");
  WriteStyle(QStringLiteral("Warnings"), R"(<type>warning</type><command/>)");
  Start();
  QStringList asked;
  QObject::connect(xmlData, &clsXmlData::RequestTargetObject,
                   [&asked](const QString& id, QVariant&) { asked << id; });
  clsStyleItem& style = *Style(QStringLiteral("Any"));
  const clsClassData* w40 = ClassNamed(QStringLiteral("W40"));
  for (const QString& id : {w40->ObjectId(), QStringLiteral("TEAM_CLASS_1"),
                            QStringLiteral("FORK_RELAY_TEAM_1"), QStringLiteral("COURSE_none")})
    EXPECT_TRUE(Apply(QStringLiteral("Any"), id)) << id.toStdString();
  // One text from four runs: W40 gives its name, and the other three ids leave "$class" standing
  // without failing the run.
  EXPECT_EQ(style.VarStore1, w40->FileName() + QStringLiteral("|$class|$class|$class|"));
  // Of the four ids just this one reaches the signal; TEAM_CLASS_1 and COURSE_none, which also
  // give no class, do not.
  EXPECT_EQ(asked, QStringList{"FORK_RELAY_TEAM_1"});

  documents.requests.clear();
  EXPECT_TRUE(
      xmlData->ApplyStyle(styleData->StyleItem(QStringLiteral("STYLE_all_file_warning_Warnings")),
                          QString(), false, false));
  EXPECT_EQ(documents.requests, QStringList{"warning"});
}

// Four runs fail and three messages appear, as a null style fails in silence.
TEST_F(StyleEventTest, FailuresOfTheScriptSpeakOnce) {
  WriteStyle(QStringLiteral("NoCommand"), "");
  // A condition in a style without any option element is an error, while an unknown option name in
  // a style that has options is merely false.
  WriteStyle(QStringLiteral("NoOptions"), R"(<command><store var="1" value="x" condition="A=1"/>
      </command>)");
  WriteStyle(QStringLiteral("Gone"), "<command/>");
  Start();
  EXPECT_FALSE(Apply(QStringLiteral("NoCommand")));
  EXPECT_FALSE(Apply(QStringLiteral("NoOptions")));
  // The definition is read again when the style is applied, so a file removed after Start is
  // noticed.
  ASSERT_TRUE(QFile::remove(userStyles + QStringLiteral("Gone.xml")));
  EXPECT_FALSE(Apply(QStringLiteral("Gone")));
  EXPECT_FALSE(xmlData->ApplyStyle(nullptr, QString(), false, false));
  const QStringList messages = prompt.MessageTexts();
  ASSERT_EQ(messages.size(), 3);
  EXPECT_EQ(messages[0], QStringLiteral("[ExecuteCommand] There is no command node !"));
  EXPECT_TRUE(messages[1].startsWith(QStringLiteral("[ExecuteCommand] ")));
  EXPECT_EQ(messages[2],
            QStringLiteral("[ApplyStyle] The style definition file cannot be found or read."));
  for (const auto& record : prompt.Records())
    EXPECT_EQ(record.message.icon, Platform::Prompt::Icon::Critical);
}

}  // namespace
}  // namespace OrvikClient2::StyleTest
