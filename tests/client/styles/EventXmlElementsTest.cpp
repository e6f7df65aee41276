/*
 * Tests the event XML that the client builds for a style. The fixture tests start a real client
 * system on a temporary event folder, ask it for a document of one kind and compare sections
 * either with golden text or attribute by attribute. Input reaches the client through the event's
 * files, journal lines, a card held in memory and, for teams, a hand-filled source. The client
 * takes these in asynchronously, so a test has to wait for a connection, a rank or a result count
 * before it builds the document that depends on it. The race point tests at the end need no client
 * and hand text or a file straight to the reader.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTimeZone>

#include "EventXmlCanonical.h"
#include "client/base/clsCardItem.h"
#include "client/base/clsStyleItem.h"
#include "client/data/WarningDataLink.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/styles/EventXmlElements.h"
#include "client/styles/RacePointFile.h"
#include "client/styles/TeamXmlSource.h"
#include "client/styles/clsXmlData.h"
#include "client/styles/clsXmlGeneratedData.h"
#include "client/system/ClientSystemTestSupport.h"
#include "client/system/XmlDataComponent.h"
#include "client/system/clsClientSystem.h"
#include "common/TextFileWriter.h"
#include "platform/TestClock.h"
#include "platform/XmlDocument.h"
#include "support/DemoEventCopy.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"
#include "tests/client/entities/CourseCheckTestSupport.h"

namespace OrvikClient2 {
namespace {

using CourseCheckTest::Hms;
using EventXmlTest::Canonical;
using EventXmlTest::Golden;
using Platform::XmlNode;

// The read cards as a registry would hold them.
class ReadCards : public CardItemSource {
 public:
  // An unknown id makes the hash return an empty shared pointer, so the caller gets null. For a
  // known id the raw pointer stays good after the temporary copy is gone, because the hash still
  // holds its own reference; removing the entry would end that.
  const clsCardItem* CardItem(const QString& objectId) const override {
    return items.value(objectId).get();
  }
  QHash<QString, std::shared_ptr<clsCardItem>> items;
};

// Course A of the sample event run by runner 104, who started at 10:12:
// punches every three minutes from 10:15, control 52 missed, a stray 99.
CourseCheckTest::SICardOutline Runner104Card() {
  // The times must agree with the journal line for runner 104 in the fixture: 10:52:00 less
  // 10:12:00 is the 0:40:00 recorded there. The first punch at 10:15 gives the 3:00 first leg that
  // the analysis test expects.
  CourseCheckTest::SICardOutline card;
  card.number = 8001092;
  card.start = Hms(10, 12, 0);
  int minute = 15;
  // Twelve punches at 10:15, 10:18 and so on to 10:48. The stray 99 takes the 10:24 slot, so the
  // leg to 38 runs from 150 at 10:21 to 10:27, six minutes instead of three.
  for (int code : {31, 45, 150, 99, 38, 61, 47, 160, 55, 42, 66, 100}) {
    card.punches.push_back(CourseCheckTest::Punch{code, Hms(10, minute, 0)});
    minute += 3;
  }
  card.finish = Hms(10, 52, 0);
  return card;
}

// Searches below the root at any depth, and gives a null node when the document has no such
// element. Tests that expect a section to be missing can therefore check IsNull.
XmlNode Section(const Platform::XmlDocument& document, const QString& name) {
  return document.Root().FirstDescendant(name);
}

// Names the direct children of the export element in document order, so that tests can check the
// order of sections as well as their presence.
QStringList ExportSections(const Platform::XmlDocument& document) {
  QStringList names;
  for (const XmlNode& child : Section(document, QStringLiteral("export")).ChildElements())
    names << child.LocalName();
  return names;
}

// The element of `name` below `parent` whose attribute `key` is `value`.
XmlNode Find(const XmlNode& parent, const QString& name, const QString& key, const QString& value) {
  // Looks at direct children and stops at the first match. A child without the attribute reads as
  // an empty string here, so an empty `value` would match it.
  for (const XmlNode& child : parent.ChildElements())
    if (child.LocalName() == name && child.Attribute(key, QString()) == value) return child;
  // A null node stands for no match; callers go on to read from the result, so a missing element
  // shows up as a failed comparison of its text or attributes.
  return XmlNode();
}

// A root node of the sample event (without its teams) with the client
// system's real components:
// M21E runners 101 to 104 finished in 45, 50, 55 and 40 minutes, the first
// three with laps typed by hand (3:00, 4:00, 5:00 / 2:30, 4:00, 6:00 /
// 3:30, 3:00, 5:00), 104 with a read card; hand-timed finish lines.
class EventXmlElementsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The fatal assertions in this method keep the test body from running on a half-prepared
    // event, since googletest skips the body after a fatal failure in SetUp.
    ASSERT_FALSE(TestSupport::WithoutTeams(folder.path(),
                                           TestSupport::CopyDemoEventWithoutRelays(folder.path()))
                     .isEmpty());
    Common::TextFileWriter journal(folder.filePath(QStringLiteral("Changes.dat")));
    int key = 0;
    // Numbers the journal lines K1-1, K1-2 and so on, which gives each line its own key. The time
    // stamp is the same on all of them, so only the key and the position tell the lines apart.
    auto record = [&](const QString& fields) {
      journal.WriteUnicodeLine(QStringLiteral("2026/04/19 11:00:00,K1-%1,").arg(++key) + fields);
    };
    // The finish time less the running time gives the start: 10:45 less 45 minutes is 10:00. The
    // next three lines work out to 10:04, 10:08 and 10:12 in the same way. Changing one of the two
    // times alone would shift a runner's start.
    record(QStringLiteral("MAIN,GOT_PRIMARY_TIME,RUNNER_101,OK,0:45:00,0,10:45:00,0"));
    record(QStringLiteral("MAIN,GOT_PRIMARY_TIME,RUNNER_102,OK,0:50:00,0,10:54:00,0"));
    record(QStringLiteral("MAIN,GOT_PRIMARY_TIME,RUNNER_103,OK,0:55:00,0,11:03:00,0"));
    record(QStringLiteral("MAIN,GOT_PRIMARY_TIME,RUNNER_104,OK,0:40:00,0,10:52:00,0"));
    // Three laps are typed for a course of twelve controls and a finish, so the remaining laps
    // have no time. The test of typed laps relies on this gap.
    record(QStringLiteral("MAIN,RUNNER_LAP_EDIT,RUNNER_101,0:03:00,0:04:00,0:05:00"));
    record(QStringLiteral("MAIN,RUNNER_LAP_EDIT,RUNNER_102,0:02:30,0:04:00,0:06:00"));
    record(QStringLiteral("MAIN,RUNNER_LAP_EDIT,RUNNER_103,0:03:30,0:03:00,0:05:00"));
    // Ties the runner to the card by its object id. The id must be the one under which the card is
    // stored in `cards` below, or the lookup finds nothing.
    record(QStringLiteral("MAIN,RUNNER_CARD_DATA,RUNNER_104,CARD_S8001092,DESK1"));
    // A time line is followed by the numbers entered after it. The sequence covers a number with
    // its own time, a number 999 that the warning test also treats as no runner, and a further
    // number 101 with no new time before it.
    record(QStringLiteral("MANUAL_FINISH,FINISH_TIME,10:52:00"));
    record(QStringLiteral("MANUAL_FINISH,FINISH_NUMBER,104"));
    record(QStringLiteral("MANUAL_FINISH,FINISH_TIME,10:53:30"));
    record(QStringLiteral("MANUAL_FINISH,FINISH_NUMBER,999"));
    record(QStringLiteral("MANUAL_FINISH,FINISH_NUMBER,101"));
    // The journal has to be written out before Connect is given the folder below, as the tests
    // expect its results to be loaded with the event.
    journal.Commit();

    auto item = std::make_shared<clsCardItem>();
    item->setObjectId(QStringLiteral("CARD_S8001092"));
    item->setCardNumber(8001092);
    item->setCardType(ocdSI);
    item->setCardValue(CourseCheckTest::SICardText(Runner104Card()));
    item->setUserObjectId(QStringLiteral("RUNNER_104"));
    // Stored under the item's own id, so that the key and the card cannot drift apart.
    cards.items.insert(item->ObjectId(), item);

    clientSystem.Init(nullptr, QStringLiteral("Root"), true, true, false, false, false, false,
                      false, false);
    // Set before Connect, so that the card can already be found when the journal line naming it is
    // processed. The client system is given the address of the `cards` member, which therefore has
    // to outlive its use.
    clientSystem.DataSystemObject()->SetCardItemSource(&cards);
    clientSystem.Connect(folder.path());
    // Connecting completes later, so the test polls the status. The pointers below are fetched
    // after that, and the test bodies can count on a connected client.
    ASSERT_TRUE(ClientSystemTest::WaitFor(
        [this] { return clientSystem.NetworkStatus() == OrvikNetworkStatus::onsConnect; }));
    xml = clientSystem.Component<XmlDataComponent>()->XmlData();
    main = clientSystem.DataSystemObject()->MainDataObject();
  }

  // Builds one document of the given kind with the fixture's `style`, so a test that needs
  // AdditionalData must set it before calling. An empty runner id passes a null runner, which is
  // how the whole-event kinds are requested here.
  XmlDocumentPtr Build(const QString& kind, const QString& runnerId = QString()) {
    // Local to this call and gone on return; the tests look solely at the returned document.
    clsXmlGeneratedData holder;
    return xml->CreateEventDocument(kind, style, runnerId.isEmpty() ? nullptr : Runner(runnerId),
                                    holder);
  }
  clsRunnerData* Runner(const QString& id) const { return main->RunnerData(id); }
  // Finds the runner's element among the direct children of the competitors section; it is null if
  // the document does not list that runner.
  XmlNode Competitor(const Platform::XmlDocument& document, const QString& id) const {
    return Find(Section(document, QStringLiteral("competitors")), QStringLiteral("competitor"),
                QStringLiteral("object-id"), id);
  }

  // Members are destroyed in reverse order, so the client system goes before the windows, the
  // cards, the folder and the home it was set up with. Moving `clientSystem` above them would
  // leave it running on things that no longer exist.
  TemporaryHome home;
  InstalledTexts texts;
  QTemporaryDir folder;
  ReadCards cards;
  ClientSystemTest::RecordingClientWindows windows;
  clsClientSystem clientSystem;
  clsStyleItem style;
  // Both pointers are borrowed from the client system and filled at the end of SetUp; they are not
  // to be deleted here.
  clsXmlData* xml = nullptr;
  clsMainData* main = nullptr;
};

// Compares the whole competitors section as canonical text, so a change to the card's punches or
// to the runner's journal lines also changes what the golden file has to contain.
TEST_F(EventXmlElementsTest, ARunnerWithAReadCardMatchesItsGoldenElement) {
  const XmlDocumentPtr document = Build(QStringLiteral("competitor-splits"), "RUNNER_104");
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(Canonical(Section(*document, QStringLiteral("competitors"))).toStdString(),
            Golden(QStringLiteral("competitor-104.xml")).toStdString());
}

// Elapsed times are running sums of the typed laps: 3:00, then 3:00 + 4:00 = 7:00, then 7:00 +
// 5:00 = 12:00. The fourth lap has no time, so its text and its sum are both a dash, while the
// list still runs on to the finish.
TEST_F(EventXmlElementsTest, TypedLapsRunOnPastALapWithoutTime) {
  const XmlDocumentPtr document = Build(QStringLiteral("all"));
  ASSERT_NE(document, nullptr);
  const XmlNode laps = Competitor(*document, "RUNNER_101").FirstDescendant(QStringLiteral("laps"));
  ASSERT_FALSE(laps.IsNull());
  // Twelve controls and the finish make 13 laps, though just three were typed.
  EXPECT_EQ(laps.Attribute(QStringLiteral("count"), QString()), QStringLiteral("13"));
  // This local list hides the fixture member `texts` for the rest of the test.
  QStringList texts, elapses;
  for (const XmlNode& lap : laps.ChildElements()) {
    texts << lap.Text();
    elapses << lap.Attribute(QStringLiteral("elapse"), QString());
  }
  EXPECT_EQ(texts.mid(0, 4), (QStringList{"0:03:00", "0:04:00", "0:05:00", "-"}));
  EXPECT_EQ(elapses.mid(0, 4), (QStringList{"0:03:00", "0:07:00", "0:12:00", "-"}));
  EXPECT_EQ(laps.ChildElements().last().Attribute(QStringLiteral("code"), QString()),
            QStringLiteral("F"));
  // The whole-event list writes no names of class, course or category.
  EXPECT_FALSE(Competitor(*document, "RUNNER_101")
                   .FirstDescendant(QStringLiteral("class"))
                   .Attribute(QStringLiteral("name")));
}

// Separates a zero from no value. Runner 104 took 40 minutes, so the hour is written as "0" and
// the seconds as 40 x 60 = 2400, whereas runner 105, who has no finish in the journal, gets empty
// parts.
TEST_F(EventXmlElementsTest, ResultPartsAreBlankWithoutARunningTime) {
  const XmlDocumentPtr document = Build(QStringLiteral("all"));
  ASSERT_NE(document, nullptr);
  const XmlNode finished = Competitor(*document, "RUNNER_104");
  const XmlNode result = finished.FirstDescendant(QStringLiteral("result"));
  EXPECT_EQ(result.Attribute(QStringLiteral("minute"), QString()), QStringLiteral("40"));
  EXPECT_EQ(result.Attribute(QStringLiteral("hour"), QString()), QStringLiteral("0"));
  EXPECT_EQ(finished.FirstDescendant(QStringLiteral("record-time"))
                .Attribute(QStringLiteral("seconds"), QString()),
            QStringLiteral("2400"));

  // The one-argument Attribute tells an empty attribute from a missing one. The parts must be
  // present and empty, while time-over further down must not be there at all.
  const XmlNode waiting = Competitor(*document, "RUNNER_105");
  for (const char* name : {"result", "record-time"}) {
    const XmlNode element = waiting.FirstDescendant(QString::fromLatin1(name));
    for (const char* part : {"hour", "minute", "second", "millisecond"})
      EXPECT_EQ(element.Attribute(QString::fromLatin1(part)), QString()) << name << ' ' << part;
  }
  const XmlNode record = waiting.FirstDescendant(QStringLiteral("record-time"));
  EXPECT_EQ(record.Text(), QString());
  EXPECT_EQ(record.Attribute(QStringLiteral("seconds")), QString());
  EXPECT_FALSE(record.Attribute(QStringLiteral("time-over")));
  // Without a course check there are no penalty-check parts in this list.
  EXPECT_TRUE(finished.FirstDescendant(QStringLiteral("check-detail-list")).IsNull());
}

// The style asks for two extra sections, which must come last and in the order requested. The
// analysis is for the class of the runner passed to Build.
TEST_F(EventXmlElementsTest, TheAnalysisFollowsTheStylesOrderAndTheLegsBest) {
  style.AdditionalData = QStringList{"all-competitors", "analyzed-data"};
  const XmlDocumentPtr document = Build(QStringLiteral("competitor"), "RUNNER_104");
  ASSERT_NE(document, nullptr);
  const QStringList sections = ExportSections(*document);
  // Guards the mid call below, whose start index would be negative with fewer than two sections.
  ASSERT_GE(sections.size(), 2);
  EXPECT_EQ(sections.mid(sections.size() - 2), (QStringList{"competitors-name", "analyzed-data"}));

  const XmlNode analyzed = Section(*document, QStringLiteral("analyzed-data"));
  EXPECT_EQ(analyzed.Attribute(QStringLiteral("class"), QString()), QStringLiteral("CLASS_M21E"));
  EXPECT_EQ(analyzed.Attribute(QStringLiteral("leg-count"), QString()), QStringLiteral("13"));
  ASSERT_EQ(analyzed.ChildElements().size(), 13);
  // Best first leg of the class: runner 102 typed 2:30, against 3:00 for 101, 3:30 for 103 and
  // 3:00 from the card of 104 (10:12 to 10:15).
  const XmlNode firstLeg = analyzed.ChildElements().first();
  EXPECT_EQ(firstLeg.FirstDescendant(QStringLiteral("top"))
                .Attribute(QStringLiteral("object-id"), QString()),
            QStringLiteral("RUNNER_102"));
  const XmlNode own = firstLeg.FirstDescendant(QStringLiteral("own"));
  // Trimmed because the lap time may carry padding; the elapsed time beside it is compared
  // exactly, with its hour.
  EXPECT_EQ(own.Attribute(QStringLiteral("lap-time"), QString()).trimmed(), QStringLiteral("3:00"));
  EXPECT_EQ(own.Attribute(QStringLiteral("elapse-time"), QString()), QStringLiteral("0:03:00"));

  const XmlNode names = Section(*document, QStringLiteral("competitors-name"));
  // The expected count comes from the runner table, so the test holds for whatever number of
  // runners the sample event has.
  EXPECT_EQ(names.Attribute(QStringLiteral("count"), QString()),
            QString::number(main->RunnerDataTable()->Count()));
  EXPECT_EQ(names.ChildElements().size(), main->RunnerDataTable()->Count());
}

// Makes the same request as the test above for a runner without a finish: the section is left out
// altogether rather than written empty.
TEST_F(EventXmlElementsTest, AnUnfinishedRunnerHasNoAnalysis) {
  style.AdditionalData = QStringList{"analyzed-data"};
  const XmlDocumentPtr document = Build(QStringLiteral("competitor"), "RUNNER_105");
  ASSERT_NE(document, nullptr);
  EXPECT_FALSE(ExportSections(*document).contains(QStringLiteral("analyzed-data")));
}

// The value at each place is the mean of the times up to it. Ranked 40, 45, 50 and 55 minutes,
// these give 40, 42.5, 45 and 47.5 minutes; the second is (2400000 + 2700000) / 2 = 2550000
// milliseconds.
TEST_F(EventXmlElementsTest, DayPointAveragesTakeEveryRankUpToEachPlace) {
  const XmlDocumentPtr document = Build(QStringLiteral("calc-race-point"));
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(ExportSections(*document), QStringList{"classes"});
  const XmlNode m21e = Find(Section(*document, QStringLiteral("classes")), QStringLiteral("class"),
                            QStringLiteral("object-id"), QStringLiteral("CLASS_M21E"));
  EXPECT_EQ(m21e.FirstDescendant(QStringLiteral("finish-count")).Text(), QStringLiteral("4"));
  QStringList averages;
  for (const XmlNode& average :
       m21e.FirstDescendant(QStringLiteral("result-average-list")).ChildElements())
    averages << average.Attribute(QStringLiteral("millisec"), QString());
  EXPECT_EQ(averages, (QStringList{"2400000", "2550000", "2700000", "2850000"}));
}

// One runner's 23 hours are 82,800,000 ms. Twenty-five of them make 2,070,000,000, still below
// 2^31 = 2,147,483,648; the twenty-sixth brings the sum to 2,152,800,000. With fewer runners or
// shorter times the test would no longer cross the limit.
TEST_F(EventXmlElementsTest, DayPointAveragesOfALargeClassDoNotOverflow) {
  // 26 runners of 23 hours each sum to more than 2^31 milliseconds.
  clsChangesData& journal = *clientSystem.DataSystemObject()->ChangesDataObject();
  const clsClassData* m21e = main->ClassData(QStringLiteral("CLASS_M21E"));
  journal.AddClassLimitEdit(m21e->ObjectId(), 10.0, 0, 0, 0.0, 10.0);
  // The ids are copied out first, so the walk over the runner table has ended before the edits
  // begin.
  QStringList runners;
  for (const auto& runner : *main->RunnerDataTable())
    if (runners.size() < 26) runners << runner->ObjectId();
  for (const QString& runner : runners) {
    journal.AddRunnerClassEdit(runner, m21e);
    journal.AddGotPrimaryTime(runner, QStringLiteral("OK"), Hms(23, 0, 0), 0, -1.0, 0);
  }
  // The edits take effect some time after this call, so the test waits until the class has all 26
  // results. The class is looked up again at each poll instead of relying on the earlier pointer.
  journal.FlashStock();
  ASSERT_TRUE(ClientSystemTest::WaitFor(
      [&] { return main->ClassData(QStringLiteral("CLASS_M21E"))->ResultList().Count() == 26; }));

  const XmlDocumentPtr document = Build(QStringLiteral("calc-race-point"));
  ASSERT_NE(document, nullptr);
  const XmlNode classNode =
      Find(Section(*document, QStringLiteral("classes")), QStringLiteral("class"),
           QStringLiteral("object-id"), QStringLiteral("CLASS_M21E"));
  const QList<XmlNode> averages =
      classNode.FirstDescendant(QStringLiteral("result-average-list")).ChildElements();
  // Needed before last(), which must not be called on an empty list.
  ASSERT_FALSE(averages.isEmpty());
  // The mean of 26 equal times is that time again: 23 x 3,600,000 = 82,800,000.
  EXPECT_EQ(averages.last().Attribute(QStringLiteral("millisec"), QString()),
            QStringLiteral("82800000"));
}

// Takes just the manual-finish-list children and writes them one level below a heading line made
// up here, so other sections of the export do not affect the comparison.
TEST_F(EventXmlElementsTest, ManualFinishLinesMatchTheirGoldenDocument) {
  const XmlDocumentPtr document = Build(QStringLiteral("manual-finish"));
  ASSERT_NE(document, nullptr);
  QString lists = QStringLiteral("manual-finish-lists\n");
  for (const XmlNode& list : Section(*document, QStringLiteral("export")).ChildElements())
    if (list.LocalName() == QLatin1String("manual-finish-list"))
      TestSupport::CanonicalXml(list, 1, lists);
  EXPECT_EQ(lists.toStdString(), Golden(QStringLiteral("manual-finish.xml")).toStdString());
}

TEST_F(EventXmlElementsTest, TheWarningListWritesEachKindOfWarning) {
  // The lookup by role returns a more general type, and the cast gives null if another kind of
  // object holds that role; the assertion below stops the test in that case.
  auto* warnings = dynamic_cast<WarningDataLink*>(
      clientSystem.DataSystemObject()->DataObject(DataObjectRole::Warning));
  ASSERT_NE(warnings, nullptr);
  // The two items differ in what the XML should show: the first comes out with the type unknown-id
  // and confirmed as TRUE, the second without a type attribute and with confirmed left blank.
  // Neither names a runner of the event, so number, class and name stay empty.
  warnings->AddWarningItem({QStringLiteral("No runner RUNNER_999"), QStringLiteral("RUNNER_999"),
                            true, QString(), 0.0, 0, QStringLiteral("W1")});
  warnings->AddWarningItem({QStringLiteral("Something else"), QString(), false, QString(), 0.0, 4,
                            QStringLiteral("W2")});
  const XmlDocumentPtr document = Build(QStringLiteral("warning"));
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(ExportSections(*document),
            (QStringList{"system", "application", "event", "warning-list"}));
  EXPECT_EQ(Canonical(Section(*document, QStringLiteral("warning-list"))).toStdString(),
            "warning-list\n"
            "  warning type=\"unknown-id\" confirmed=\"TRUE\" start-number=\"\" class-name=\"\" "
            "runner-name=\"\" message=\"No runner RUNNER_999\"\n"
            "  warning confirmed=\"\" start-number=\"\" class-name=\"\" runner-name=\"\" "
            "message=\"Something else\"\n");
}

// Three teams of individual runners of the sample event, as the team data
// would give them: one not started, the winner, one 12:05 behind.
class FakeTeams : public TeamXmlSource {
 public:
  // Reports that team data is there; the test without a source covers the opposite case.
  bool IsDataExists() const override { return true; }
  // The open class lists three teams but ranks for two, since the first did not start. The second
  // class has no teams at all and covers the empty lists.
  QList<TeamXmlClass> TeamClasses() const override {
    return {{"TEAM_CLASS_Open",
             "Open",
             3,
             {"TEAM_TEAM_1", "TEAM_TEAM_2", "TEAM_TEAM_3"},
             {{"TEAM_TEAM_2", "1"}, {"TEAM_TEAM_3", "2"}}},
            {"TEAM_CLASS_Empty", "Empty", 0, {}, {}}};
  }
  QList<TeamXmlCategory> TeamCategories() const override {
    return {{"TEAM_CATEGORY_Club", "Club", {{"TEAM_TEAM_2", "1"}}}};
  }
  // Each team starts as a copy of the one before, so a field not set again carries over: all three
  // share the name, the class and the winner's time of 1:35:05. A field added to an earlier team
  // also reaches the later ones unless it is reset there.
  QList<TeamXmlTeam> Teams() const override {
    TeamXmlTeam first;
    first.ObjectId = QStringLiteral("TEAM_TEAM_1");
    first.TeamNumber = QStringLiteral("1");
    first.Result = QStringLiteral("DNS");
    first.Name = first.Name1 = QStringLiteral("North");
    first.Status = QStringLiteral("Not started");
    first.StatusType = QStringLiteral("not start");
    first.NotCompete = true;
    first.ClassObjectId = QStringLiteral("TEAM_CLASS_Open");
    first.ClassHasResults = true;
    first.FirstPlaceRecordTime = Hms(1, 35, 5);
    first.Members = {QStringLiteral("RUNNER_105"), QStringLiteral("RUNNER_106")};
    TeamXmlTeam second = first;
    second.ObjectId = QStringLiteral("TEAM_TEAM_2");
    second.TeamNumber = QStringLiteral("2");
    // Has to be reset, because the copied team was marked as not competing.
    second.NotCompete = false;
    second.FinishedMemberCount = 2;
    second.Result = QStringLiteral("1:35:05");
    second.Status = QStringLiteral("Finished");
    second.StatusType = QStringLiteral("finished");
    second.ClassRank = QStringLiteral("1");
    // Given directly and not summed from the members, whose own 45 and 40 minutes would make
    // 1:25:00.
    second.RecordTime = Hms(1, 35, 5);
    second.CategoryCount = 2;
    second.Categories = {{2, QStringLiteral("TEAM_CATEGORY_Club"), QStringLiteral("1")}};
    second.Members = {QStringLiteral("RUNNER_101"), QStringLiteral("RUNNER_104")};
    second.StartOrder = second.Members;
    // The reverse of the start order, so the lists are not interchangeable.
    second.FinishOrder = {QStringLiteral("RUNNER_104"), QStringLiteral("RUNNER_101")};
    second.RecordOrder = second.FinishOrder;
    TeamXmlTeam third = second;
    third.ObjectId = QStringLiteral("TEAM_TEAM_3");
    third.TeamNumber = QStringLiteral("3");
    third.Result = QStringLiteral("1:47:10");
    third.ClassRank = QStringLiteral("2");
    // 1:47:10 less the winner's 1:35:05 is the 12:05 behind.
    third.RecordTime = Hms(1, 47, 10);
    // Empties the category and member lists copied from the winner, which leaves a finished team
    // with nothing in them.
    third.CategoryCount = 0;
    third.Categories.clear();
    third.Members = third.StartOrder = third.FinishOrder = third.RecordOrder = {};
    return {first, second, third};
  }
  // Runner 104 alone is tied to a team, which is what puts a team element into that competitor in
  // the test below.
  QStringList RelatedTeamObjectIds(const clsRunnerData& runner) const override {
    return runner.ObjectId() == QLatin1String("RUNNER_104") ? QStringList{"TEAM_TEAM_2"}
                                                            : QStringList();
  }
};

TEST_F(EventXmlElementsTest, TheTeamCompetitionMatchesItsGoldenSections) {
  FakeTeams teams;
  clientSystem.Component<XmlDataComponent>()->EventSections()->SetTeamSource(&teams);
  const XmlDocumentPtr document = Build(QStringLiteral("competitor"), "RUNNER_104");
  // The source is taken away before the first assertion. `teams` lives on this test's stack while
  // the client system belongs to the fixture, so an early return from a failed ASSERT would
  // otherwise leave the client with a pointer to a destroyed object.
  clientSystem.Component<XmlDataComponent>()->EventSections()->SetTeamSource(nullptr);
  ASSERT_NE(document, nullptr);
  QString sections = QStringLiteral("team-sections\n");
  for (const char* name : {"team-classes", "team-categories", "teams"})
    TestSupport::CanonicalXml(Section(*document, QString::fromLatin1(name)), 1, sections);
  EXPECT_EQ(sections.toStdString(), Golden(QStringLiteral("teams.xml")).toStdString());
  const XmlNode team = Competitor(*document, "RUNNER_104").FirstDescendant(QStringLiteral("team"));
  EXPECT_EQ(team.Attribute(QStringLiteral("object-id"), QString()), QStringLiteral("TEAM_TEAM_2"));
}

// The counterpart of the test above: with no source set, both the teams section and the team
// element inside the competitor are absent.
TEST_F(EventXmlElementsTest, WithoutTeamDataThereAreNoTeamSections) {
  const XmlDocumentPtr document = Build(QStringLiteral("competitor"), "RUNNER_104");
  ASSERT_NE(document, nullptr);
  EXPECT_FALSE(ExportSections(*document).contains(QStringLiteral("teams")));
  EXPECT_TRUE(Competitor(*document, "RUNNER_104").FirstDescendant(QStringLiteral("team")).IsNull());
}

// A root node on a copy of the event of "eventxml/event": relay class R2 of
// two legs with team 1 (legs 35 and 31 minutes) and team 2 (first leg 33
// minutes), a memo and a not-compete attribute.
class RelayTeamXmlTest : public ::testing::Test {
 protected:
  // Copies the event into a temporary folder, because the results added below go into its journal
  // and must not alter the stored event. The second runner of team 2 gets no time here, so that
  // team stays incomplete.
  void SetUp() override {
    const QDir fixture(EventXmlTest::FixturePath(QStringLiteral("event")));
    for (const QString& name : fixture.entryList(QDir::Files))
      ASSERT_TRUE(QFile::copy(fixture.filePath(name), folder.filePath(name)));
    ASSERT_TRUE(ClientSystemTest::StartRoot(clientSystem, folder.path()));
    xml = clientSystem.Component<XmlDataComponent>()->XmlData();
    main = clientSystem.DataSystemObject()->MainDataObject();
    clsChangesData& journal = *clientSystem.DataSystemObject()->ChangesDataObject();
    for (const auto& [runner, minutes] : QList<std::pair<const char*, int>>{
             {"RUNNER_11", 35}, {"RUNNER_12", 31}, {"RUNNER_21", 33}})
      journal.AddGotPrimaryTime(QString::fromLatin1(runner), QStringLiteral("OK"),
                                Hms(0, minutes, 0), 0, -1.0, 0);
    journal.FlashStock();
    // Runner 21 is the last of the three to be added, so a rank for that runner is taken as the
    // sign that the results have been worked out. The null check covers polls at which the runner
    // cannot be found.
    ASSERT_TRUE(ClientSystemTest::WaitFor([this] {
      const clsRunnerData* last = main->RunnerData(QStringLiteral("RUNNER_21"));
      return last && last->Rank() != 0;
    }));
  }

  TemporaryHome home;
  InstalledTexts texts;
  QTemporaryDir folder;
  ClientSystemTest::RecordingClientWindows windows;
  clsClientSystem clientSystem;
  clsStyleItem style;
  clsXmlData* xml = nullptr;
  clsMainData* main = nullptr;
};

// Passes no runner and an untouched style, and compares the relay section by itself.
TEST_F(RelayTeamXmlTest, TheRelayTeamsMatchTheirGoldenSection) {
  clsXmlGeneratedData holder;
  const XmlDocumentPtr document =
      xml->CreateEventDocument(QStringLiteral("all"), style, nullptr, holder);
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(Canonical(Section(*document, QStringLiteral("relay-teams"))).toStdString(),
            Golden(QStringLiteral("relay-teams.xml")).toStdString());
}

// The race points a points-calculation style exports come back into the
// competitor elements, and its file is gone afterwards.
TEST(RacePointFileTest, ReadsTheFirstPointsOfEachRunner) {
  // For a repeated id the first point stays, so RUNNER_1 keeps 12.5 and the later 3 is ignored. A
  // missing or unreadable point counts as 0.0 and the runner is still listed. An entry without an
  // id, or under another element name, is dropped.
  const RacePointTable table = RacePointFile::Parse(
      "<race-point><competitor object-id=\"RUNNER_1\" point=\"12.5\"/>"
      "<competitor object-id=\"RUNNER_1\" point=\"3\"/>"
      "<competitor object-id=\"RUNNER_2\"/>"
      "<competitor object-id=\"RUNNER_3\" point=\"x4\"/>"
      "<competitor point=\"9\"/><other object-id=\"RUNNER_4\" point=\"1\"/></race-point>");
  EXPECT_EQ(table, (RacePointTable{{"RUNNER_1", 12.5}, {"RUNNER_2", 0.0}, {"RUNNER_3", 0.0}}));
}

TEST(RacePointFileTest, AnythingButARacePointRootGivesNoPoints) {
  // Three ways to have no usable root: a different root name around a well-formed entry, XML cut
  // off in the middle, and no text at all. Each gives an empty table.
  for (const QByteArray& text :
       {QByteArray("<points><competitor object-id=\"R\" point=\"1\"/></points>"),
        QByteArray("<race-point><competitor"), QByteArray()})
    EXPECT_TRUE(RacePointFile::Parse(text).isEmpty()) << text.constData();
}

TEST(RacePointFileTest, TheFileIsDeletedOnceRead) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("points.xml"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The content has the wrong root on purpose: the file must be gone even when it gave no points.
  file.write("<wrong/>");
  // Closing writes the buffered text out and, on Windows, releases the handle that would stop the
  // file from being deleted.
  file.close();
  EXPECT_TRUE(RacePointFile::ReadAndDelete(path).isEmpty());
  EXPECT_FALSE(QFile::exists(path));
}

}  // namespace
}  // namespace OrvikClient2
