/*
 * Checks what the forked-relay export and the split tool make of small class and team tables. The
 * export tests put table lines and runners into the fixture, call Load, and then either build the
 * XML nodes or send the requests of the style engine to clsForkRelayXmlData. The split tests load
 * one team, set finishes, starts and links on its runners, and compare the list that
 * clsForkRelayManager::SplitEdits returns. Tables have to be in place before Load, and results
 * reach the export through a refresh event after it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ForkRelayTestSupport.h"
#include "client/entities/clsClassData.h"
#include "common/ObjectRef.h"
#include "forkrelay/data/clsForkRelayEntryList.h"
#include "forkrelay/windows/clsForkRelayManager.h"
#include "forkrelay/xml/clsForkRelayXmlData.h"
#include "platform/XmlDocument.h"
#include "platform/XmlElement.h"
#include "support/InstalledTexts.h"

namespace OrvikForkRelay2::XmlDataTest {
namespace {

using Common::ObjectRef;
using ForkRelayTest::Clock;
using ForkRelayTest::ForkRelayDataFixture;
using Platform::XmlNode;

const QString kClassHeader = QStringLiteral("CLASS,FILE NAME,STAGE,MEMBERCOUNT1,MEMBERCOUNT2,MEMBERCOUNT3,START");
// Members of one stage share a field, separated by a blank: 11 12,13 14,15 fills three stages with
// two, two and one runner.
const QString kTeamHeader = QStringLiteral("TEAMNUMBER,CLASS,TEAMNAME,MEMBER1,MEMBER2,MEMBER3");

// The element's children of that name.
QList<XmlNode> Children(const XmlNode& node, const QString& name) {
  QList<XmlNode> found;
  for (const XmlNode& child : node.ChildElements())
    if (child.LocalName() == name) found << child;
  return found;
}

XmlNode Child(const XmlNode& node, const QString& name) {
  const QList<XmlNode> found = Children(node, name);
  return found.isEmpty() ? XmlNode() : found.first();
}

// A missing attribute gives a marker text, so that a check for an empty value, such as the rank of
// a disqualified team, cannot pass because the attribute is absent.
QString Attr(const XmlNode& node, const char* name) {
  return node.Attribute(QLatin1String(name), QStringLiteral("<none>"));
}

// Class T runs three stages of 2, 2 and 1 members from 10:00; teams 12, 7
// and 9 (in this table order) are run by 11 to 15, 21 to 25 and 31 to 35.
class ForkRelayXmlDataTest : public ForkRelayDataFixture {
 public:
  // Fills runners and table lines but does not call Load, so a test can still change them. It is
  // public, as are the helpers below, because the case functions work on the fixture from outside.
  void SetUp() override {
    ForkRelayDataFixture::SetUp();
    for (int first : {11, 21, 31}) AddRunners(first, first + 4);
    classLines = {kClassHeader, QStringLiteral("T,t_file,3,2,2,1,10:00")};
    teamLines = {kTeamHeader, QStringLiteral("12,T,Team Twelve,11 12,13 14,15"),
                 QStringLiteral("7,T,Team Seven,21 22,23 24,25"),
                 QStringLiteral("9,T,Team Nine,31 32,33 34,35")};
    xml.SetForkRelayDataObject(&data);
  }
  // Every member of the team's runners finishes, the last at 11:`minutes`.
  void FinishTeam(int firstRunner, int minutes, bool disqualified = false) {
    // FinishTeam(11, 20) lets runners 11 to 14 finish from 10:30 to 10:33 and runner 15 at 11:20.
    // The last one decides the team's place, and his flag alone disqualifies the team.
    for (int n = firstRunner; n < firstRunner + 4; ++n) Finish(n, Clock(10, 30 + n - firstRunner));
    Finish(firstRunner + 4, Clock(11, minutes), 0, disqualified);
  }
  void RefreshAll() {
    QList<int> all;
    for (int first : {11, 21, 31})
      for (int n = first; n <= first + 4; ++n) all << n;
    // Queues two events for each of the fifteen runners, thirty in all, and then reports the end
    // of the refresh, so that the loaded data takes in the finishes. Older events are dropped
    // first.
    events.clear();
    for (int n : all) {
      events.append({3, QStringLiteral("RUNNER_%1").arg(n)});
      events.append({6, QStringLiteral("RUNNER_%1").arg(n)});
    }
    data.OnFinishRefreshEvent();
  }
  // The two forked-relay nodes under an "export" element.
  XmlNode Build() {
    // The document is kept in the fixture, so the returned root stays usable after this function
    // ends.
    document = Platform::XmlDocument::Create(QStringLiteral("export"));
    const Platform::XmlElement root(document->Root());
    xml.AddForkRelayClassesNode(root, nullptr);
    xml.AddForkRelayTeamsNode(root, nullptr);
    return document->Root();
  }
  XmlNode TeamNode(const XmlNode& root, const QString& objectId) {
    for (const XmlNode& team : Children(Child(root, QStringLiteral("fork-relay-teams")),
                                        QStringLiteral("fork-relay-team")))
      if (Attr(team, "object-id") == objectId) return team;
    return XmlNode();
  }

  InstalledTexts texts;
  clsForkRelayXmlData xml;
  std::shared_ptr<Platform::XmlDocument> document;
};

// The arrange step runs before Load and may replace the table lines; check sees the document built
// after the refresh.
struct DocumentCase {
  const char* name;
  std::function<void(ForkRelayXmlDataTest&)> arrange;
  std::function<void(ForkRelayXmlDataTest&, const XmlNode&)> check;
};

TEST_F(ForkRelayXmlDataTest, TheExportNodesFollowTheClassesAndTeams) {
  const DocumentCase cases[] = {
      {"an event without forked-relay classes",
       [](ForkRelayXmlDataTest& t) {
         t.classLines = {kClassHeader};
         t.teamLines = {kTeamHeader};
       },
       [](ForkRelayXmlDataTest&, const XmlNode& root) {
         const XmlNode classes = Child(root, QStringLiteral("fork-relay-classes"));
         EXPECT_EQ(Attr(classes, "count"), "0");
         EXPECT_EQ(Attr(classes, "selected-count"), "0");
         EXPECT_TRUE(classes.ChildElements().isEmpty());
         EXPECT_EQ(Attr(Child(root, QStringLiteral("fork-relay-teams")), "count"), "0");
       }},
      {"a class of three stages",
       [](ForkRelayXmlDataTest&) {},
       [](ForkRelayXmlDataTest&, const XmlNode& root) {
         const XmlNode classNode =
             Child(Child(root, QStringLiteral("fork-relay-classes")), QStringLiteral("fork-relay-class"));
         EXPECT_EQ(Attr(classNode, "object-id"), "FORK_RELAY_CLASS_T");
         EXPECT_EQ(Attr(classNode, "selected"), "true");
         QStringList order;
         // An element without an index shows nothing between the equals sign and the colon, as in
         // name=:T, while the single member of stage 3 reads stage-member-count=3:1.
         for (const XmlNode& child : classNode.ChildElements())
           order << child.LocalName() + u'=' + child.Attribute(QStringLiteral("index"), QString()) +
                        u':' + child.Text();
         EXPECT_EQ(order, (QStringList{"name=:T", "file-name=:t_file", "stage-count=:3",
                                       "stage-member-max-count=:2", "stage-member-count=1:2",
                                       "stage-member-count=2:2", "stage-member-count=3:1",
                                       "fork-relay-entry-list=:", "fork-relay-result-list=:"}));
         // The entry list in team-number order.
         QStringList entries;
         // The order is numeric: sorted as text, 12 would come before 7.
         for (const XmlNode& team : Child(classNode, QStringLiteral("fork-relay-entry-list")).ChildElements())
           entries << Attr(team, "index") + u' ' + Attr(team, "object-id");
         EXPECT_EQ(entries, (QStringList{"1 FORK_RELAY_TEAM_7", "2 FORK_RELAY_TEAM_9",
                                         "3 FORK_RELAY_TEAM_12"}));
       }},
      {"a team without a class",
       [](ForkRelayXmlDataTest&) {},
       [](ForkRelayXmlDataTest& t, const XmlNode&) {
         // This team is made by hand and belongs to no loaded class. Its node simply lacks the
         // class element, keeps an element for the stages, and reports the status finished
         // although nobody has run.
         clsForkRelayTeamData loose;
         loose.setTeamNumber(40);
         auto document = Platform::XmlDocument::Create(QStringLiteral("teams"));
         t.xml.AddForkRelayTeamNode(Platform::XmlElement(document->Root()), loose);
         const XmlNode team = Child(document->Root(), QStringLiteral("fork-relay-team"));
         EXPECT_TRUE(Child(team, QStringLiteral("fork-relay-class")).IsNull());
         EXPECT_EQ(Child(team, QStringLiteral("team-number")).Text(), "40");
         EXPECT_FALSE(Child(team, QStringLiteral("stages")).IsNull());
         EXPECT_EQ(Attr(Child(team, QStringLiteral("status")), "type"), "finished");
       }},
      {"a team ranked 2 and a disqualified team",
       [](ForkRelayXmlDataTest& t) {
         // Team 12 ends at 11:20, team 7 at 11:10 and team 9 at 11:05. Team 9 is the fastest but
         // disqualified, so it is listed last with an empty rank, which shows as two blanks in a
         // row in the expected text.
         t.FinishTeam(11, 20);
         t.FinishTeam(21, 10);
         t.FinishTeam(31, 5, true);
       },
       [](ForkRelayXmlDataTest& t, const XmlNode& root) {
         const XmlNode results = Child(
             Child(Child(root, QStringLiteral("fork-relay-classes")), QStringLiteral("fork-relay-class")),
             QStringLiteral("fork-relay-result-list"));
         QStringList ranks;
         for (const XmlNode& team : results.ChildElements())
           ranks << Attr(team, "index") + u' ' + Attr(team, "rank") + u' ' + Attr(team, "object-id");
         EXPECT_EQ(ranks, (QStringList{"1 1 FORK_RELAY_TEAM_7", "2 2 FORK_RELAY_TEAM_12",
                                       "3  FORK_RELAY_TEAM_9"}));
         const XmlNode twelve = t.TeamNode(root, QStringLiteral("FORK_RELAY_TEAM_12"));
         EXPECT_EQ(Attr(Child(twelve, QStringLiteral("fork-relay-class")), "rank"), "2");
         EXPECT_EQ(Attr(Child(twelve, QStringLiteral("fork-relay-class")), "object-id"),
                   "FORK_RELAY_CLASS_T");
         EXPECT_EQ(Child(twelve, QStringLiteral("complete-stage-count")).Text(), "3");
         // Position 2 in the list is the stage with index 3, since the attribute counts from 1.
         // Runner 15 is the one member of team 12 there.
         const XmlNode stage3 = Children(Child(twelve, QStringLiteral("stages")), QStringLiteral("stage")).at(2);
         EXPECT_EQ(Attr(stage3, "index"), "3");
         EXPECT_EQ(Attr(Child(stage3, QStringLiteral("member")), "object-id"), "RUNNER_15");
         const XmlNode nine = t.TeamNode(root, QStringLiteral("FORK_RELAY_TEAM_9"));
         EXPECT_EQ(Attr(Child(nine, QStringLiteral("fork-relay-class")), "rank"), "");
         EXPECT_EQ(Attr(Child(nine, QStringLiteral("status")), "type"), "disqualify");
       }},
  };
  for (const DocumentCase& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    // The framework calls SetUp once per test and not once per case, so runners and tables are put
    // back by hand; otherwise finishes of one case would reach the next.
    runners.clear();
    SetUp();
    testCase.arrange(*this);
    Load();
    RefreshAll();
    testCase.check(*this, Build());
  }
}

TEST_F(ForkRelayXmlDataTest, TheRequestsOfTheStyleEngineAreAnsweredForForkedRelayObjectsOnly) {
  Load();
  const QVariant none;
  const QVariant classT = ObjectRef::Of(data.ForkRelayClassData(1));
  OrvikClient2::clsClassData eventClass;
  const QVariant ofEvent = ObjectRef::Of(&eventClass);
  // The count starts at 0 and stays there when the command or the current object is a foreign one.
  // An invalid variant stands for no current object, which gives the whole event.
  const auto size = [&](const char* command, const QVariant& current) {
    int count = 0;
    xml.OnRequestEnumElementSize(QLatin1String(command), current, count);
    return count;
  };
  EXPECT_EQ(size("each-fork-relay-class", none), 1);
  EXPECT_EQ(size("each-fork-relay-team", none), 3);
  EXPECT_EQ(size("each-fork-relay-team", classT), 3);
  EXPECT_EQ(size("each-fork-relay-team", ofEvent), 0);
  EXPECT_EQ(size("each-relay-team", none), 0);
  // Inside a class in team-number order, outside in table order.
  const auto teams = [&](const QVariant& current) {
    QStringList numbers;
    // Elements are numbered from 1 up to and including the count.
    for (int i = 1; i <= size("each-fork-relay-team", current); ++i) {
      QVariant element;
      xml.OnRequestEnumElement(QStringLiteral("each-fork-relay-team"), current, i, element);
      numbers << QString::number(ObjectRef::As<clsForkRelayTeamData>(element)->TeamNumber());
    }
    return numbers;
  };
  EXPECT_EQ(teams(classT), (QStringList{"7", "9", "12"}));
  EXPECT_EQ(teams(none), (QStringList{"12", "7", "9"}));

  QVariant target;
  xml.OnRequestTargetObject(QStringLiteral("FORK_RELAY_CLASS_T"), target);
  EXPECT_FALSE(target.isValid());
  xml.OnRequestTargetObject(QStringLiteral("FORK_RELAY_TEAM_12"), target);
  ASSERT_NE(ObjectRef::As<clsForkRelayTeamData>(target), nullptr);
  EXPECT_EQ(ObjectRef::As<clsForkRelayTeamData>(target)->TeamNumber(), 12);
  // The variant still holds team 12 at this point, so an unknown team number has to clear it and
  // not merely leave it alone.
  xml.OnRequestTargetObject(QStringLiteral("FORK_RELAY_TEAM_99"), target);
  EXPECT_FALSE(target.isValid());

  QString name;
  QString text;
  xml.OnRequestTargetObjectParamNode(classT, name, text);
  EXPECT_EQ(name + u'=' + text, "param-fork-relay-class=FORK_RELAY_CLASS_T");
  const QVariant seven = ObjectRef::Of(data.ForkRelayTeamData(QStringLiteral("FORK_RELAY_TEAM_7")));
  xml.OnRequestTargetObjectParamNode(seven, name, text);
  EXPECT_EQ(name + u'=' + text, "param-fork-relay-team=FORK_RELAY_TEAM_7");

  // Both occurrences are replaced, and the upper-case spelling stays because the match is
  // case-sensitive. A variable is replaced for its own kind of object: with a class as the current
  // object the team variable remains in the text.
  QString expression = QStringLiteral("$fork-relay-team-$fork-relay-team.xml $FORK-RELAY-TEAM");
  xml.OnRequestReplaceMetaExpression(seven, expression);
  EXPECT_EQ(expression, "7-7.xml $FORK-RELAY-TEAM");
  expression = QStringLiteral("$fork-relay-class.xml $fork-relay-team");
  xml.OnRequestReplaceMetaExpression(classT, expression);
  EXPECT_EQ(expression, "t_file.xml $fork-relay-team");
  expression = QStringLiteral("$fork-relay-class");
  xml.OnRequestReplaceMetaExpression(ofEvent, expression);
  EXPECT_EQ(expression, "$fork-relay-class");
}

// A class table served by the root names the file a viewer writes: only a
// bare file name may come of it.
TEST_F(ForkRelayXmlDataTest, TheClassPathVariableIsOneFileNameWhateverTheTableStores) {
  Load();
  clsForkRelayClassData& classT = *data.ForkRelayClassData(1);
  // A stored path is cut down to its last part. A single letter with a colon in front goes as a
  // drive, other colons are just dropped: a:b:c gives bc, but ab:c gives abc. If nothing usable is
  // left, the class name is used in lower case with underscores, so Men 21 gives men_21 and
  // Open/Long gives open_long. When that name holds nothing but dots and a separator, two
  // underscores remain.
  const struct {
    const char* stored;
    const char* name;
    const char* expected;
  } cases[] = {
      {"results", "T", "results"},
      {"..\\..\\Windows\\evil", "T", "evil"},
      {"/etc/cron.d/job", "T", "job"},
      {"C:evil", "T", "evil"},
      {"a:b:c", "T", "bc"},
      {"ab:c", "T", "abc"},
      {"..", "Men 21", "men_21"},
      {".", "..\\x", "x"},
      {"", "..\\..", "__"},
      {"", "Open/Long", "open_long"},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.stored);
    classT.setFileName(QString::fromLatin1(testCase.stored));
    classT.setForkRelayClassName(QString::fromLatin1(testCase.name));
    EXPECT_EQ(clsForkRelayXmlData::ClassPathComponent(classT), QString::fromLatin1(testCase.expected));
    // The document keeps what the table stores.
    if (*testCase.stored) {
      EXPECT_EQ(classT.FileName(), QString::fromLatin1(testCase.stored));
    }
  }
}

TEST_F(ForkRelayXmlDataTest, AMemberThatNamesNoCompetitorBreaksTheTeamsNode) {
  Load();
  // Removed after Load, so the tables still read well: team 7 lists runner 23 in its second stage,
  // but no runner has that id any more. The export has to throw and not write a team with a gap.
  runners.erase(QStringLiteral("RUNNER_23"));
  EXPECT_THROW(Build(), std::exception);
}

// The split tool's records over one team of its own class.
struct SplitCase {
  const char* name;
  const char* classLine;
  const char* teamLine;
  std::function<void(ForkRelayDataFixture&)> arrange;
  QList<clsForkRelayManager::SplitEdit> expected;
};

class ForkRelaySplitEditsTest : public ForkRelayDataFixture {};

// The values are read, changed in one place and written back, so a finish set earlier survives.
void StartAt(ForkRelayDataFixture& t, int runner, double time) {
  OrvikClient2::RunnerComputedValues values = t.Runner(runner).ComputedValues();
  values.StartTime = time;
  t.Runner(runner).setComputedValues(values);
}

// The link is kept on the later runner, who points back to the one he takes over from. An edit
// with both ids asks for the same link.
void Link(ForkRelayDataFixture& t, int before, int after) {
  t.Runner(after).setBeforeRunnerData(t.runners[QStringLiteral("RUNNER_%1").arg(before)]);
}

QString Id(int runner) {
  return QStringLiteral("RUNNER_%1").arg(runner);
}

TEST_F(ForkRelaySplitEditsTest, ChangeOversFollowTheFinishesOfTheStageBefore) {
  const char* three = "T,3,2,2,1,10:00";
  const char* threeTeam = "1,T,11 12,13 14,15";
  const char* two = "D,2,2,2,,10:00";
  const char* twoTeam = "1,D,11 12,13 14";
  const SplitCase cases[] = {
      {"two stages: the first of stage 2 takes over from the latest finisher of stage 1", two,
       twoTeam,
       [](ForkRelayDataFixture& t) {
         // Runner 12 finishes last, at 10:35, so he hands over. Runner 13 has the team start of
         // 10:00 as his start time, and an edit without a predecessor or a time comes before his
         // link. Runner 14 starts at 10:05, a time of his own, and gets no edit.
         t.Finish(11, Clock(10, 30));
         t.Finish(12, Clock(10, 35));
         StartAt(t, 13, Clock(10, 0));
         StartAt(t, 14, Clock(10, 5));
       },
       {{QString(), Id(13)}, {Id(12), Id(13)}}},
      {"the other members of the last stage start at that finish", "D,2,1,3,,10:00",
       "1,D,11,12 13 14",
       [](ForkRelayDataFixture& t) {
         // One runner hands over to three. The first, 12, is linked to 11; 13 and 14 cannot be
         // linked to him too and get his finish, 10:30 and 250 milliseconds, as their start. For
         // 13 it replaces the team start, for 14 it fills a gap.
         t.Finish(11, Clock(10, 30), 250);
         StartAt(t, 12, Clock(10, 0));
         StartAt(t, 13, Clock(10, 0));
       },
       {{QString(), Id(12)},
        {Id(11), Id(12)},
        {QString(), Id(13), Clock(10, 30), 250},
        {QString(), Id(14), Clock(10, 30), 250}}},
      {"one stage", "S,1,2,,,10:00", "1,S,11 12",
       [](ForkRelayDataFixture& t) {
         t.Finish(11, Clock(10, 30));
         t.Finish(12, Clock(10, 35));
       },
       {}},
      {"an entry linked already and started on its own time", three, threeTeam,
       [](ForkRelayDataFixture& t) {
         // Runner 13 has his link and his own start at 10:01, so stage 2 needs no edit and just
         // the change to stage 3 remains.
         t.Finish(11, Clock(10, 30));
         t.Finish(13, Clock(11, 0));
         StartAt(t, 13, Clock(10, 1));
         Link(t, 11, 13);
       },
       {{Id(13), Id(15)}}},
      {"an unfinished partner", three, threeTeam,
       [](ForkRelayDataFixture& t) {
         // Runner 14 is still out, which does not hold back the change to 15. With no finish in
         // stage 1, the start of 13 is left as it is.
         t.Finish(13, Clock(11, 0));
         StartAt(t, 13, Clock(10, 0));
       },
       {{Id(13), Id(15)}}},
      {"a middle stage with both finished and the team start repeated", three, threeTeam,
       [](ForkRelayDataFixture& t) {
         // Runner 14 gets no start here although he has none: handing a finish to the other
         // members is confined to the last stage.
         t.Finish(11, Clock(10, 30));
         t.Finish(13, Clock(11, 0));
         StartAt(t, 13, Clock(10, 0));
       },
       {{QString(), Id(13)}, {Id(11), Id(13)}, {Id(13), Id(15)}}},
      {"11:02:10 against 11:05:40", three, threeTeam,
       [](ForkRelayDataFixture& t) {
         // The later finish counts, since a stage is over when its last runner is in.
         t.Finish(13, Clock(11, 2, 10));
         t.Finish(14, Clock(11, 5, 40));
       },
       {{Id(14), Id(15)}}},
      {"a same-second tie takes the lower entry", three, threeTeam,
       [](ForkRelayDataFixture& t) {
         t.Finish(13, Clock(11, 5, 40));
         t.Finish(14, Clock(11, 5, 40));
       },
       {{Id(13), Id(15)}}},
      {"no finisher after the team start", three, threeTeam,
       [](ForkRelayDataFixture& t) { t.Finish(13, Clock(9, 59)); },
       {}},
      {"a member's own start time is kept", two, twoTeam,
       [](ForkRelayDataFixture& t) {
         // One second makes the difference: 10:00:01 is not the team start, so 13 is passed over
         // and 14, who repeats 10:00 exactly, takes the link.
         t.Finish(11, Clock(10, 30));
         StartAt(t, 13, Clock(10, 0, 1));
         StartAt(t, 14, Clock(10, 0));
       },
       {{QString(), Id(14)}, {Id(11), Id(14)}}},
      {"after a run nothing is left to change", two, twoTeam,
       [](ForkRelayDataFixture& t) {
         // The state a run leaves behind must give an empty list, so that the tool can be run
         // again without changing anything.
         t.Finish(11, Clock(10, 30));
         t.Finish(12, Clock(10, 35));
         Link(t, 12, 13);
         StartAt(t, 13, Clock(10, 35));
         StartAt(t, 14, Clock(10, 35));
       },
       {}},
      {"the member linked already keeps the link; one left without a start gets it", two,
       twoTeam,
       [](ForkRelayDataFixture& t) {
         // The link stays with 14 although 13 is the first member of the stage. Runner 13 then
         // counts as one of the others and gets the finish of 12, 10:35, as his start.
         t.Finish(11, Clock(10, 30));
         t.Finish(12, Clock(10, 35));
         Link(t, 12, 14);
         StartAt(t, 14, Clock(10, 35));
       },
       {{QString(), Id(13), Clock(10, 35)}}},
      {"a team without a start time", "N,2,1,1,,", "1,N,11,12",
       [](ForkRelayDataFixture& t) { t.Finish(11, Clock(10, 30)); },
       {}},
  };
  for (const SplitCase& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    // Here the order differs from the export cases: Load comes first, and arrange then sets
    // finishes, starts and links on the loaded runners. Runners 11 to 15 exist in each case, also
    // where the team uses fewer.
    runners.clear();
    AddRunners(11, 15);
    classLines = {QStringLiteral("CLASS,STAGE,MEMBERCOUNT1,MEMBERCOUNT2,MEMBERCOUNT3,START"),
                  QString::fromLatin1(testCase.classLine)};
    teamLines = {QStringLiteral("TEAMNUMBER,CLASS,MEMBER1,MEMBER2,MEMBER3"),
                 QString::fromLatin1(testCase.teamLine)};
    Load();
    testCase.arrange(*this);
    const auto edits = clsForkRelayManager::SplitEdits(data);
    // Turns the edits into texts, so a failure shows them readably and the order counts. Times are
    // fractions of a day; times 86400 and rounded to whole seconds, 10:30 is 37800 and tiny
    // differences in the fraction vanish. With 250 milliseconds it reads 37800.250. A link shows
    // no time, so its time fields are not compared.
    const auto texts = [](const QList<clsForkRelayManager::SplitEdit>& list) {
      QStringList shown;
      for (const auto& edit : list)
        shown << edit.before + QStringLiteral(" > ") + edit.after +
                     (edit.before.isEmpty() ? QStringLiteral(" at %1.%2")
                                                  .arg(edit.startListStart * 86400.0, 0, 'f', 0)
                                                  .arg(edit.startListMilliSec)
                                            : QString());
      return shown;
    };
    EXPECT_EQ(texts(edits), texts(testCase.expected));
  }
}

}  // namespace
}  // namespace OrvikForkRelay2::XmlDataTest
