/*
 * Tests the event XML documents: which sections each kind has and in what order, how selections,
 * times and numbers are written, and what happens when a section fails. The fixture copies an
 * event to a temporary folder; Start() opens it and puts marking sections in place of the real
 * builders, so the tests see the frame and the arguments it passes on. Tests set the shared style
 * first and then call Build(). Whole documents are compared with golden files under a fixed clock,
 * others by their section names or single values.
 */
#include "EventXmlCanonical.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTimeZone>
#include <functional>

#include "QuietWriter.h"
#include "client/base/clsStyleItem.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/styles/EventXmlSections.h"
#include "client/styles/MultiDayXmlSections.h"
#include "client/styles/clsXmlData.h"
#include "client/styles/clsXmlGeneratedData.h"
#include "client/system/ClientSystemTestSupport.h"
#include "client/system/XmlDataComponent.h"
#include "client/system/clsClientSystem.h"
#include "platform/ScriptedPrompt.h"
#include "platform/TestClock.h"
#include "platform/XmlDocument.h"
#include "platform/XmlElement.h"
#include "support/DemoEventCopy.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"

namespace OrvikClient2 {
namespace {

using Platform::XmlElement;
using Platform::XmlNode;

// Times are fractions of a day, so one minute is 60 of 86400 seconds; 30 * kMinute is about
// 0.020833.
constexpr double kMinute = 60.0 / 86400.0;

using EventXmlTest::Canonical;
using EventXmlTest::FixturePath;
using EventXmlTest::Golden;

// The names of the elements directly below "export".
QStringList Sections(const Platform::XmlDocument& document) {
  // Keeps document order, so comparing the result with a list checks the order of the sections as
  // well as their presence.
  QStringList names;
  for (const XmlNode& child :
       document.Root().FirstDescendant(QStringLiteral("export")).ChildElements())
    names << child.LocalName();
  return names;
}

// Stands in for the sections other builders write: each leaves a marker
// element naming what it was asked, so the frame's order and arguments show.
class MarkingSections : public EventXmlSections {
 public:
  std::shared_ptr<const RacePointTable> GetRacePointTable(const QString& styleId) override {
    calls << QStringLiteral("race points ") + styleId;
    // An empty table rather than null: AddCompetitorNode shows "points=1" for any table it is
    // handed, so the flag tells whether the frame passed the table on.
    return std::make_shared<const RacePointTable>();
  }
  void AddCompetitorNode(const XmlElement& competitors, clsRunnerData& runner,
                         const CompetitorNodeOptions& options) override {
    // Lets a test break the document in the middle of the competitors section. The name is empty
    // by default, and then no runner with an id matches.
    if (failOnRunner == runner.ObjectId()) throw std::runtime_error("broken runner");
    // Booleans are formatted as 0 or 1, so the options given for a runner can be compared as one
    // string.
    competitors.AppendElement(QStringLiteral("competitor"))
        .SetAttribute(QStringLiteral("object-id"), runner.ObjectId())
        .SetAttribute(QStringLiteral("flags"),
                      QStringLiteral("penacheck=%1 gross=%2 country=%3 names=%4 points=%5")
                          .arg(options.PenacheckData)
                          .arg(options.GrossTime)
                          .arg(options.ExportCountryId)
                          .arg(options.WriteGroupNames)
                          .arg(options.RacePoints != nullptr));
  }
  void AddRelayTeamsNode(const XmlElement& parent, const StyleSelection& selection,
                         bool countryId) override {
    // Only a null selection counts as "all"; a list that exists but is empty gives "no".
    parent.AppendElement(QStringLiteral("relay-teams"))
        .SetAttribute(QStringLiteral("all"),
                      selection ? QStringLiteral("no") : QStringLiteral("yes"))
        .SetAttribute(QStringLiteral("country"),
                      countryId ? QStringLiteral("yes") : QStringLiteral("no"));
  }
  void AddManualFinishNode(const XmlElement& parent) override {
    parent.AppendElement(QStringLiteral("manual-finish-list"));
  }
  void AddWarningNode(const XmlElement& parent) override {
    parent.AppendElement(QStringLiteral("warning-list"));
  }
  void AddAnalyzedDataNode(const XmlElement& parent, clsRunnerData& runner) override {
    parent.AppendElement(QStringLiteral("analyzed-data"))
        .SetAttribute(QStringLiteral("runner"), runner.ObjectId());
  }
  void AddAllCompetitorsNode(const XmlElement& parent) override {
    parent.AppendElement(QStringLiteral("competitors-name"));
  }
  void AddClassesNodeForCalcDayPoint(const XmlElement& parent) override {
    parent.AppendElement(QStringLiteral("classes"));
  }
  bool TeamDataExists() override { return teams; }
  void AddTeamClassesNode(const XmlElement& parent) override {
    parent.AppendElement(QStringLiteral("team-classes"));
  }
  void AddTeamCategoriesNode(const XmlElement& parent) override {
    parent.AppendElement(QStringLiteral("team-categories"));
  }
  void AddTeamsNode(const XmlElement& parent) override {
    parent.AppendElement(QStringLiteral("teams"));
  }

  // Collects across all builds of a test and is not cleared between them.
  QStringList calls;
  // Off by default, so the team sections appear only in a test that turns them on.
  bool teams = false;
  QString failOnRunner;
};

// A multi-day writer that only records the sections it is asked for.
class RecordingMultiDay : public StyleTest::QuietWriter, public MultiDayXmlSections {
 public:
  // Keeps a reference to the caller's list, which must outlive this writer. The test can thus read
  // the calls after the writer has moved into its holder.
  explicit RecordingMultiDay(QStringList& calls) : calls_(calls) {}
  // The writer is its own section provider, so the returned pointer lives exactly as long as the
  // writer.
  MultiDayXmlSections* MultiDaySections() override { return this; }

  void AddMultiDayResultCalcMethodNode(const XmlElement& parent) override {
    Add(parent, QStringLiteral("result-calc"));
  }
  void AddMultiDayEventsNode(const XmlElement& parent, const QString& event, bool classDetail,
                             bool courseDetail) override {
    Add(parent, QStringLiteral("events"));
    calls_ << QStringLiteral("events '%1' %2 %3").arg(event).arg(classDetail).arg(courseDetail);
  }
  void AddMultiDayClassesNode(const XmlElement& parent, bool withResults) override {
    Add(parent, QStringLiteral("multi-day-classes"));
    calls_ << QStringLiteral("classes %1").arg(withResults);
  }
  void AddMultiDayCategoriesNode(const XmlElement& parent) override {
    Add(parent, QStringLiteral("multi-day-categories"));
  }
  void AddEntriesNode(const XmlElement& parent, const QString& event) override {
    Add(parent, QStringLiteral("multi-day-entries"));
    calls_ << QStringLiteral("entries '%1'").arg(event);
  }

 private:
  // The element left in the document shows the place of a section; its arguments go to calls_
  // instead, and only from the methods that receive some.
  void Add(const XmlElement& parent, const QString& name) { parent.AppendElement(name); }
  QStringList& calls_;
};

// A root node on a copy of the event of "eventxml/event" (classes with and
// without course, a course with two codes at a control, a timed-out leg,
// leg names and a punching finish, a category, option fields, a relay class
// of two legs), with the English texts.
class EventXmlDocumentTest : public ::testing::Test {
 protected:
  // Only copies the files and does not open the event, so a test can still change the copy before
  // it calls Start().
  void SetUp() override {
    const QDir fixture(FixturePath(QStringLiteral("event")));
    for (const QString& name : fixture.entryList(QDir::Files))
      ASSERT_TRUE(QFile::copy(fixture.filePath(name), folder.filePath(name)));
  }

  // To be called before Start(), which opens the folder. Truncating drops the whole old content,
  // and the file is closed, and so flushed, when the method returns.
  void ReplaceEventFile(const QByteArray& text) {
    QFile file(folder.filePath(QStringLiteral("Event.dat")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
  }

  // Sets xml and main, which are null until then; the other helpers and the tests rely on both.
  void Start() {
    ASSERT_TRUE(ClientSystemTest::StartRoot(clientSystem, folder.path()));
    xml = clientSystem.Component<XmlDataComponent>()->XmlData();
    xml->SetEventXmlSections(&sections);
    main = clientSystem.DataSystemObject()->MainDataObject();
  }

  // Finishes in H21: 30:00, 32:00, 32:00, 40:00 (ranks 1, 2, 2, 4); Eva of
  // D21 45:00; the relay legs of team 1 and the first leg of team 2; Anders
  // and Bertil pass Radio1.
  void RecordResults() {
    clsChangesData& journal = *clientSystem.DataSystemObject()->ChangesDataObject();
    // These are race times counted from the start, not times of day. RUNNER_21 has to stay last,
    // because the wait below takes its rank as the sign that the batch has been worked through.
    const QList<std::pair<const char*, int>> finishes = {
        {"RUNNER_1", 30}, {"RUNNER_2", 32},  {"RUNNER_3", 32},  {"RUNNER_4", 40},
        {"RUNNER_5", 45}, {"RUNNER_11", 35}, {"RUNNER_12", 31}, {"RUNNER_21", 33}};
    for (const auto& [runner, minutes] : finishes)
      journal.AddGotPrimaryTime(QString::fromLatin1(runner), QStringLiteral("OK"),
                                minutes * kMinute, 0, -1.0, 0);
    // A passing is given as a time of day, unlike the finishes: 10.0 / 24 is 10:00, and 12 minutes
    // more make 10:12:00, or 0.425 of a day.
    journal.AddGotIntermediateTime(QStringLiteral("RUNNER_1"), PointId(1),
                                   10.0 / 24 + 12 * kMinute);
    journal.AddGotIntermediateTime(QStringLiteral("RUNNER_2"), PointId(1),
                                   10.0 / 24 + 13 * kMinute);
    journal.FlashStock();
    // Waits for ranks and not just for times, since ranks are worked out after the times arrive. A
    // document built too early would still hold rank 0 and differ from its golden file.
    ASSERT_TRUE(ClientSystemTest::WaitFor([this] {
      const clsRunnerData* last = main->RunnerData(QStringLiteral("RUNNER_21"));
      const clsRunnerData* passed = main->RunnerData(QStringLiteral("RUNNER_2"));
      return last && last->Rank() != 0 && passed && passed->IntermediateRank(1) != 0;
    }));
  }
  // Looks the id up by position, the same number that IntermediateRank() takes; position 1 is
  // Radio1.
  QString PointId(int position) const {
    return main->IntermediatePointTable()->Item(position)->ObjectId();
  }

  // Uses the fixture's style as it stands at the time of the call, so options must be set before.
  // The holder is fresh and empty, which means no multi-day writer. The result is null when the
  // document cannot be built, for example for a competitor kind without a runner.
  XmlDocumentPtr Build(const QString& kind, clsRunnerData* runner = nullptr) {
    clsXmlGeneratedData holder;
    return xml->CreateEventDocument(kind, style, runner, holder);
  }

  TemporaryHome home;
  InstalledTexts texts;
  QTemporaryDir folder;
  ClientSystemTest::RecordingClientWindows windows;
  clsClientSystem clientSystem;
  MarkingSections sections;
  clsStyleItem style;
  clsXmlData* xml = nullptr;
  clsMainData* main = nullptr;
  // 2024/05/11 09:30:15 at UTC+05:45.
  Platform::TestClock clock{
      QDateTime(QDate(2024, 5, 11), QTime(9, 30, 15), QTimeZone(5 * 3600 + 45 * 60))};
};

TEST_F(EventXmlDocumentTest, TheWholeEventMatchesItsGoldenDocument) {
  Start();
  RecordResults();
  // The selections cover different cases in one document: one class, an empty course list, relay
  // classes with an id in lower case and one that does not exist, every club, and no category list
  // at all.
  style.AdditionalData = QStringList{"gross-time", "event-detail", "disq-info", "race-points"};
  style.PointsCalcStyleObjectId = QStringLiteral("STYLE_points");
  style.ClassSelectionObjectIdList = std::make_shared<QStringList>(QStringList{"CLASS_H21"});
  style.CourseSelectionObjectIdList = std::make_shared<QStringList>();
  style.RelayClassSelectionObjectIdList =
      std::make_shared<QStringList>(QStringList{"relay_class_r2", "RELAY_CLASS_GONE"});
  style.ClubSelectionList = std::make_shared<QStringList>(main->ClubList());

  const Platform::ScopedClock useClock(clock);
  const XmlDocumentPtr document = Build(QStringLiteral("all"));
  ASSERT_NE(document, nullptr);
  // Compared as std::string so that GoogleTest prints readable text when they differ.
  EXPECT_EQ(Canonical(document->Root()).toStdString(),
            Golden(QStringLiteral("all.xml")).toStdString());
  // The comparison above starts at the root node, so the XML declaration is checked separately
  // here.
  EXPECT_TRUE(document->Serialize().startsWith(R"(<?xml version="1.0" encoding="UTF-8"?>)"));
  // One call for the whole document: the points table is fetched once for the style in
  // PointsCalcStyleObjectId, not again for each runner.
  EXPECT_EQ(sections.calls, QStringList{"race points STYLE_points"});
}

// The same on the sample event that comes with the program, as an
// individual race (without its relays).
class DemoEventXmlTest : public EventXmlDocumentTest {
 protected:
  // Does not call the base SetUp(), so the folder holds the sample event alone. An empty result
  // from the copy helper means that it failed.
  void SetUp() override {
    ASSERT_FALSE(TestSupport::CopyDemoEventWithoutRelays(folder.path()).isEmpty());
  }
};

TEST_F(DemoEventXmlTest, TheSampleEventMatchesItsGoldenDocument) {
  Start();
  style.AdditionalData = QStringList{"event-detail"};
  // The category list is empty here but null in the test above, so the two golden files cover both
  // forms.
  style.CategorySelectionObjectIdList = std::make_shared<QStringList>();
  style.ClubSelectionList = std::make_shared<QStringList>();
  const Platform::ScopedClock useClock(clock);
  const XmlDocumentPtr document = Build(QStringLiteral("all"));
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(Canonical(document->Root()).toStdString(),
            Golden(QStringLiteral("demo-all.xml")).toStdString());
}

TEST_F(EventXmlDocumentTest, TheCompetitorDocumentsCarryTheirOwnSections) {
  Start();
  const Platform::ScopedClock useClock(clock);
  clsRunnerData* runner = main->RunnerData(QStringLiteral("RUNNER_3"));
  ASSERT_NE(runner, nullptr);
  style.AdditionalData = QStringList{"all-competitors", "analyzed-data", "gross-time"};

  // Built while sections.teams is still false, so the golden file has no team sections. Turning
  // the flag on before this line would break the comparison.
  const XmlDocumentPtr competitor = Build(QStringLiteral("competitor"), runner);
  ASSERT_NE(competitor, nullptr);
  EXPECT_EQ(Canonical(competitor->Root()).toStdString(),
            Golden(QStringLiteral("competitor.xml")).toStdString());

  sections.teams = true;
  const QStringList lists = {"system",      "application", "event",      "intermediate-point-list",
                             "classes",     "courses",     "categories", "relay-classes",
                             "competitors", "relay-teams"};
  const QStringList teams = {"team-classes", "team-categories", "teams"};
  // The team sections go between the common lists and the two sections that the style options add.
  EXPECT_EQ(Sections(*Build(QStringLiteral("competitor"), runner)),
            (lists + teams + QStringList{"competitors-name", "analyzed-data"}));
  // The style still asks for "all-competitors" and "analyzed-data", but this kind leaves both out
  // and has none of the list sections except the competitors.
  EXPECT_EQ(Sections(*Build(QStringLiteral("competitor-splits"), runner)),
            (QStringList{"system", "application", "event", "competitors"}));
  EXPECT_EQ(Sections(*Build(QStringLiteral("manual-finish"))),
            (QStringList{"system", "application", "event", "manual-finish-list"}));
  EXPECT_EQ(Sections(*Build(QStringLiteral("warning"))),
            (QStringList{"system", "application", "event", "warning-list"}));
  // The only kind here without the system, application and event sections in front.
  EXPECT_EQ(Sections(*Build(QStringLiteral("calc-race-point"))), QStringList{"classes"});
  EXPECT_EQ(Build(QStringLiteral("competitor")), nullptr) << "a competitor kind needs its runner";

  // The chosen runners: never the team sections, and an id that no runner
  // has any more is passed over instead of failing the document.
  const XmlDocumentPtr chosen =
      xml->CreateCompetitorsXmlDocument(style, {"RUNNER_5", "RUNNER_GONE", "RUNNER_1"});
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(Sections(*chosen), lists);
  const XmlNode competitors = chosen->Root().FirstDescendant(QStringLiteral("competitors"));
  // The count does not follow the children written: it is 10 although only two runners are in the
  // list.
  EXPECT_EQ(competitors.Attribute(QStringLiteral("count"), QString()), QStringLiteral("10"));
  QStringList ids;
  for (const XmlNode& child : competitors.ChildElements())
    ids << child.Attribute(QStringLiteral("object-id"), QString());
  // The runners keep the order of the given ids, so RUNNER_5 comes before RUNNER_1.
  EXPECT_EQ(ids, (QStringList{"RUNNER_5", "RUNNER_1"}));
  // The gross flag is 0 although the style holds "gross-time", so that option does not reach the
  // runners on this path, while the group names are switched on.
  EXPECT_EQ(competitors.ChildElements().first().Attribute(QStringLiteral("flags"), QString()),
            QStringLiteral("penacheck=0 gross=0 country=0 names=1 points=0"));
}

TEST_F(EventXmlDocumentTest, EveryKindIsMarkedSelectedByItsSelection) {
  Start();
  struct Case {
    const char* name;
    StyleSelection selection;
    QStringList selectedClasses;
    int selectedCount;
  };
  // A null selection takes every class, an empty list none. In the last case the list has three
  // entries, but "class_d21" and "CLASS_D21" differ only in case and count once; with CLASS_GONE
  // that makes 2, although a single class is marked.
  const QList<Case> cases = {
      {"no selection: every class", nullptr, {"CLASS_H21", "CLASS_D21", "CLASS_H10"}, 3},
      {"an empty selection: none", std::make_shared<QStringList>(), {}, 0},
      {"an unknown id counts but marks nothing",
       std::make_shared<QStringList>(QStringList{"CLASS_GONE", "class_d21", "CLASS_D21"}),
       {"CLASS_D21"},
       2},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const auto document = Platform::XmlDocument::Create(QStringLiteral("export"));
    const XmlElement root(document->Root());
    xml->AddClassesNode(root, test.selection, false);
    const XmlNode classes = document->Root().FirstDescendant(QStringLiteral("classes"));
    // The count is the number of classes in the event and stays 3 whatever is selected.
    EXPECT_EQ(classes.Attribute(QStringLiteral("count"), QString()), QStringLiteral("3"));
    EXPECT_EQ(classes.Attribute(QStringLiteral("selected-count"), QString()),
              QString::number(test.selectedCount));
    QStringList selected;
    for (const XmlNode& element : classes.ChildElements())
      if (element.Attribute(QStringLiteral("selected"), QString()) == QLatin1String("true"))
        selected << element.Attribute(QStringLiteral("object-id"), QString());
    EXPECT_EQ(selected, test.selectedClasses);
  }
}

TEST_F(EventXmlDocumentTest, TheEventsStartsAndTheClockFollowTheirForms) {
  Start();
  // Frida starts on the day after the event (1.25 days: 06:00 the next
  // morning); the others at 10:00 and later.
  clsChangesData& journal = *clientSystem.DataSystemObject()->ChangesDataObject();
  // Whole days count from the event date, so 1.25 is one day plus 0.25 * 24 = 6 hours.
  journal.AddGotStartGateTime(QStringLiteral("RUNNER_6"), 1.25, 0);
  journal.FlashStock();
  // The exact comparison works because 1.25 has an exact binary form; a value such as 10.0 / 24
  // would be rounded.
  ASSERT_TRUE(ClientSystemTest::WaitFor(
      [this] { return main->RunnerData(QStringLiteral("RUNNER_6"))->StartTime() == 1.25; }));

  struct Zone {
    int offsetSeconds;
    const char* text;
  };
  // The offsets have minutes as well as hours: 5 * 3600 + 45 * 60 = 20700 seconds gives "+05:45".
  // The negative one is negated as a whole, so the sign must appear once, in front, and the
  // minutes stay positive. Zero is written with a plus sign.
  for (const Zone& zone : {Zone{5 * 3600 + 45 * 60, "+05:45"},
                           Zone{-(3 * 3600 + 30 * 60), "-03:30"}, Zone{0, "+00:00"}}) {
    Platform::TestClock zoned(
        QDateTime(QDate(2024, 5, 11), QTime(9, 30, 15), QTimeZone(zone.offsetSeconds)));
    // Ends with each pass of the loop, so the next zone starts from the usual clock again.
    const Platform::ScopedClock useClock(zoned);
    const auto document = Platform::XmlDocument::Create(QStringLiteral("export"));
    xml->AddSystemNode(XmlElement(document->Root()));
    EXPECT_EQ(document->Root().FirstDescendant(QStringLiteral("time-zone")).Text(),
              QString::fromLatin1(zone.text));
  }

  const auto document = Platform::XmlDocument::Create(QStringLiteral("export"));
  xml->AddEventNode(XmlElement(document->Root()), true);
  const XmlNode event = document->Root().FirstDescendant(QStringLiteral("event"));
  const XmlNode first = event.FirstDescendant(QStringLiteral("first-start"));
  const XmlNode last = event.FirstDescendant(QStringLiteral("last-start"));
  EXPECT_EQ(first.FirstDescendant(QStringLiteral("date")).Text(), QStringLiteral("2024/05/11"));
  EXPECT_EQ(first.FirstDescendant(QStringLiteral("time")).Text(), QStringLiteral("10:00:00"));
  // The day part of 1.25 has to move the date on; the time alone would not show that the start is
  // on the next morning.
  EXPECT_EQ(last.FirstDescendant(QStringLiteral("date")).Text(), QStringLiteral("2024/05/12"));
  EXPECT_EQ(last.FirstDescendant(QStringLiteral("time")).Text(), QStringLiteral("06:00:00"));
}

TEST_F(EventXmlDocumentTest, AnEventWithoutDateHasNoStartsEvenInDetail) {
  // Has no date line, so a start time has no day to be placed on.
  ReplaceEventFile("EVENT_NAME_1 = Undated\r\nEVENT_ID = 1\r\n");
  Start();
  const auto document = Platform::XmlDocument::Create(QStringLiteral("export"));
  xml->AddEventNode(XmlElement(document->Root()), true);
  const XmlNode event = document->Root().FirstDescendant(QStringLiteral("event"));
  QStringList children;
  for (const XmlNode& child : event.ChildElements())
    children << child.LocalName() + '=' + child.Text();
  // The list is complete, so a "first-start" or "last-start" element would make it differ. Fields
  // without a value, such as the date, are still written as empty elements.
  EXPECT_EQ(children, (QStringList{"name=Undated", "name-1=Undated", "name-2=", "date=", "terrain=",
                                   "file-name=undated", "homepage="}));
}

TEST_F(EventXmlDocumentTest, NumbersUseAPointWhateverTheLocale) {
  Start();
  RecordResults();
  const Platform::ScopedClock useClock(clock);
  style.AdditionalData = QStringList{"gross-time", "event-detail"};
  const XmlDocumentPtr usual = Build(QStringLiteral("all"));
  // A default-constructed QLocale is the current default, kept here so that it can be put back.
  const QLocale previous;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  const XmlDocumentPtr german = Build(QStringLiteral("all"));
  // Put back before the assertions, because a failing ASSERT leaves the test at once and the
  // German locale would carry over into later tests.
  QLocale::setDefault(previous);
  ASSERT_NE(usual, nullptr);
  ASSERT_NE(german, nullptr);
  // German writes a decimal comma, so a number formatted with the default locale would give "2,29"
  // here.
  EXPECT_EQ(german->Root().Attribute(QStringLiteral("version"), QString()), QStringLiteral("2.29"));
  EXPECT_EQ(Canonical(german->Root()).toStdString(), Canonical(usual->Root()).toStdString());
}

TEST_F(EventXmlDocumentTest, AFailingSectionGivesNoDocumentAndOneNoticePair) {
  Start();
  QStringList notices;
  QObject::connect(xml, &clsXmlData::XmlDocCreating, [&] { notices << "creating"; });
  QObject::connect(xml, &clsXmlData::XmlDocCreated, [&] { notices << "created"; });
  // The exception comes from inside the competitors section, after the document has been started.
  sections.failOnRunner = QStringLiteral("RUNNER_4");
  EXPECT_EQ(Build(QStringLiteral("all")), nullptr);
  // The closing notice is sent even though the build failed, so a listener that reacts to
  // "creating" is always released by "created" in this case.
  EXPECT_EQ(notices, (QStringList{"creating", "created"}));
}

TEST_F(EventXmlDocumentTest, TheMultiDaySectionsComeOnlyFromAWriterThatHasThem) {
  Start();
  const Platform::ScopedClock useClock(clock);
  style.AdditionalData = QStringList{"multi-day"};
  clsXmlGeneratedData empty;
  const XmlDocumentPtr without =
      xml->CreateEventDocument(QStringLiteral("all"), style, nullptr, empty);
  ASSERT_NE(without, nullptr);
  // The option is set, but the empty holder has no writer to supply the sections, so they are left
  // out and the document is still built.
  EXPECT_FALSE(Sections(*without).contains(QStringLiteral("result-calc")));
  EXPECT_FALSE(Sections(*without).contains(QStringLiteral("clubs"))) << "no club selection list";

  // Declared before the holder, so it is destroyed later than the writer that refers to it.
  QStringList calls;
  clsXmlGeneratedData holder;
  holder.setMultiDayXmlData(std::make_unique<RecordingMultiDay>(calls));
  const XmlDocumentPtr with =
      xml->CreateEventDocument(QStringLiteral("all"), style, nullptr, holder);
  ASSERT_NE(with, nullptr);
  // Takes everything after the option fields, so the check also fails if another section follows
  // the multi-day ones.
  const QStringList names = Sections(*with);
  EXPECT_EQ(names.mid(names.indexOf(QStringLiteral("competitor-option-fields")) + 1),
            (QStringList{"result-calc", "events", "multi-day-classes", "multi-day-categories",
                         "multi-day-entries"}));
  // Three calls for five sections, because the result method and the categories have no arguments
  // to record. An empty event name with both details off is passed for the events, while the
  // classes are asked for with results.
  EXPECT_EQ(calls, (QStringList{"events '' 0 0", "classes 1", "entries ''"}));

  // The holder still has its writer here, which shows that the writer alone is not enough: the
  // option is needed too.
  style.AdditionalData.reset();
  EXPECT_FALSE(Sections(*xml->CreateEventDocument(QStringLiteral("all"), style, nullptr, holder))
                   .contains(QStringLiteral("result-calc")));
}

TEST_F(EventXmlDocumentTest, ApplyingAStyleOnTheRealSystemBuildsTheEventDocument) {
  // In place before the system starts, so that a message shown at any later point is caught and
  // can be checked at the end.
  Platform::ScriptedPrompt prompt;
  const Platform::ScopedPrompt promptScope(prompt);
  const QString definition = folder.filePath(QStringLiteral("style.xml"));
  QFile file(definition);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(
      "<orvik version=\"2.29\"><style><name>x</name><target>all</target>"
      "<method>file</method><type>test</type><command/></style></orvik>");
  // Closing writes the buffered text to disk before ApplyStyle() is given the file name.
  file.close();
  Start();
  // Start() has put the marking sections in; null takes their place here, as this test is not
  // meant to run on markers.
  xml->SetEventXmlSections(nullptr);
  style.DefinitionFileName = definition;
  style.TargetType = QStringLiteral("all");
  int built = 0;
  QObject::connect(xml, &clsXmlData::XmlDocCreated, [&] { ++built; });
  // The count of notices is not enough by itself, since a failed build also sends XmlDocCreated.
  // Only together with the true result and the empty message list does it show that the style was
  // applied.
  EXPECT_TRUE(xml->ApplyStyle(&style, QString(), false, true));
  EXPECT_EQ(built, 1);
  EXPECT_TRUE(prompt.MessageTexts().isEmpty()) << "no failure message";
}

}  // namespace
}  // namespace OrvikClient2
