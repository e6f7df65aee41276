/*
 * Tests the record that carries an edit of a multi-day entry, from its setters to the data another
 * node reads. The first tests compare the two payload texts, personal and per event, with exact
 * strings, covering fields left out, fields emptied and values that would break the format. One
 * test shows that the record works on the entry's own tables. The replay tests then send both
 * payloads through the journal of a desk and wait until the root and the desk hold the edited
 * entry.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "client/data/clsDataSystem.h"
#include "client/journal/clsChangesData.h"
#include "client/multiday/clsMultiDayData.h"
#include "client/multiday/clsMultiDayEntryData.h"
#include "client/multiday/clsMultiDayEntryEvCtegry.h"
#include "client/multiday/clsMultiDayEventData.h"
#include "client/multiday/clsMultiDayParsed.h"
#include "controls/netviews/NetViewsTestSupport.h"
#include "controls/shell/basClientControl.h"
#include "controls/shell/clsRunnerMultiDayEdit.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"
#include "tests/client/multiday/MultiDaySeriesFolder.h"

namespace OrvikClientCtrl2 {
namespace {

using OrvikClient2::clsMultiDayEntryData;
using OrvikClient2::clsMultiDayEntryEvCtegry;
using OrvikClient2::clsMultiDayEventData;
using OrvikClient2::MultiDayEventTable;

// Start times are fractions of a day: 10.5 * kHour is 0.4375 and is written as 10:30:00.
constexpr double kHour = 1.0 / 24.0;

MultiDayEventTable Events(const QStringList& ids) {
  MultiDayEventTable events;
  for (const QString& id : ids) {
    auto event = std::make_shared<clsMultiDayEventData>();
    event->setMultiDayEventId(id);
    events.Add(event);
  }
  return events;
}

// Category numbers start at 1, so the name at list index 0 is stored as number 1. An empty list
// gives a category object with count 0, which is not the same as passing nullptr.
std::shared_ptr<clsMultiDayEntryEvCtegry> Categories(const QStringList& names) {
  auto category = std::make_shared<clsMultiDayEntryEvCtegry>();
  category->setCategoryCount(static_cast<int32_t>(names.size()));
  for (int index = 0; index < names.size(); ++index) category->setCategoryName(index + 1, names[index]);
  return category;
}

// The two payloads of the record, field by field as the tables say.
TEST(RunnerMultiDayEditTest, ThePayloadsWriteTheirFieldsUnderTheirConditions) {
  struct Case {
    const char* name;
    std::function<void(clsRunnerMultiDayEdit&)> fill;
    QString personal;
  };
  // The shortest payload: the object id of the entry followed by its EID field. Each expected text
  // in the table is this start plus the fields that the case fills.
  const QString start = QStringLiteral("MULTI_ENTRY_57/ov2wd/EID:57");
  const Case cases[] = {
      {"entry 57 alone", [](clsRunnerMultiDayEdit&) {}, start},
      {"the example",
       [](clsRunnerMultiDayEdit& edit) {
         edit.setClassName(QStringLiteral("W21E"));
         edit.setRunnerName1(QStringLiteral("Sample Runner"));
         edit.setClubName1(QStringLiteral("Sample Club"));
         edit.setCardNumber(123456);
         edit.setAge(34);
         edit.setSex(2);
       },
       start + QStringLiteral("/ov2wd/CLN:W21E/ov2wd/RN1:Sample Runner/ov2wd/CN1:Sample Club"
                              "/ov2wd/CDN:123456/ov2wd/AGE:34/ov2wd/SEX:f")},
      {"not competing", [](clsRunnerMultiDayEdit& edit) { edit.setNotCompeteFlag(true); },
       start + QStringLiteral("/ov2wd/NCM:true")},
      {"age 0", [](clsRunnerMultiDayEdit& edit) { edit.setAge(0); }, start},
      {"age below 0", [](clsRunnerMultiDayEdit& edit) { edit.setAge(-3); }, start},
      {"card -5", [](clsRunnerMultiDayEdit& edit) { edit.setCardNumber(-5); },
       start + QStringLiteral("/ov2wd/CDN:-5")},
      {"sex 0", [](clsRunnerMultiDayEdit& edit) { edit.setSex(0); }, start},
      {"sex 1", [](clsRunnerMultiDayEdit& edit) { edit.setSex(1); },
       start + QStringLiteral("/ov2wd/SEX:m")},
      {"sex 2", [](clsRunnerMultiDayEdit& edit) { edit.setSex(2); },
       start + QStringLiteral("/ov2wd/SEX:f")},
      {"sex 7", [](clsRunnerMultiDayEdit& edit) { edit.setSex(7); },
       start + QStringLiteral("/ov2wd/SEX:m")},
      {"every other field",
       [](clsRunnerMultiDayEdit& edit) {
         // The setters run in the order of the expected tags, but the record decides the order of
         // the output: in the example above the club comes before the card number although the
         // names of a runner and a club have second fields here.
         edit.setRunnerName2(QStringLiteral("r2"));
         edit.setClubName2(QStringLiteral("c2"));
         edit.setCountryName1(QStringLiteral("n1"));
         edit.setCountryName2(QStringLiteral("n2"));
         edit.setCardMemo(QStringLiteral("rented"));
         edit.setMemo(QStringLiteral("memo"));
         edit.setPhoneNumber(QStringLiteral("+46"));
         edit.setCompetitorId(QStringLiteral("SE-1"));
       },
       start + QStringLiteral("/ov2wd/RN2:r2/ov2wd/CN2:c2/ov2wd/NN1:n1/ov2wd/NN2:n2/ov2wd/"
                              "CDM:rented/ov2wd/MEM:memo/ov2wd/PHN:+46/ov2wd/CID:SE-1")},
  };
  // Each case fills a new record, so no field can carry over from the case before. Together the
  // cases show when a number is written: an age only above 0, a card number also when negative,
  // and a sex of 0 not at all, with 2 as f and 1 or 7 as m.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clsRunnerMultiDayEdit edit;
    edit.setMultiDayEntryId(QStringLiteral("57"));
    c.fill(edit);
    EXPECT_EQ(edit.PersonalDataForChanges(), c.personal);
  }
}

TEST(RunnerMultiDayEditTest, ThePerEventPayloadCarriesEveryEventOfTheList) {
  clsRunnerMultiDayEdit edit;
  edit.setMultiDayEntryId(QStringLiteral("57"));
  edit.setSingleEventList(Events({"D1", "D2"}));
  // D1 gets its start number, time and class, while D2 stays in the list without being entered and
  // goes out as ENT:false alone. The empty class name and the null category leave no tag behind.
  edit.SetEventEntered(QStringLiteral("D1"), 101, 10.5 * kHour, QStringLiteral("W21E"), QString(),
                       nullptr);
  EXPECT_EQ(edit.EventEntryDataForChanges(),
            QStringLiteral("MULTI_ENTRY_57/ov2wd/VID:D1/ov2wd/ENT:true/ov2wd/STN:101/ov2wd/"
                           "STT:10:30:00/ov2wd/CLN:W21E/ov2wd/VID:D2/ov2wd/ENT:false"));

  // Entered without start number or time; categories of count 2 and 0.
  edit.setSingleEventList(Events({"D3", "D4"}));
  // The id is given in lower case but goes out as the list spells it, D3. A start time of 10.0 is
  // the value for no time, being far above one day, and is written as the plain number 10. D1 was
  // entered before but is no longer in the list, so it is not part of the payload.
  edit.SetEventEntered(QStringLiteral("d3"), -1, 10.0, QString(), QStringLiteral("A"),
                       Categories({"Elite", "Veteran"}));
  // A category object with count 0 adds no CTN field. The hour is written without a leading zero,
  // as 9:00:00.
  edit.SetEventEntered(QStringLiteral("D4"), 7, 9 * kHour, QString(), QString(), Categories({}));
  EXPECT_TRUE(edit.EventEntry(QStringLiteral("D3"))) << "event ids regardless of case";
  EXPECT_EQ(edit.EventEntryDataForChanges(),
            QStringLiteral("MULTI_ENTRY_57/ov2wd/VID:D3/ov2wd/ENT:true/ov2wd/STN:-1/ov2wd/STT:10/"
                           "ov2wd/CSN:A/ov2wd/CTN:1=Elite/ov2wd/CTN:2=Veteran/ov2wd/VID:D4/ov2wd/"
                           "ENT:true/ov2wd/STN:7/ov2wd/STT:9:00:00"));

  // Without an entry id the per-event data stays under the competitor.
  edit.setSingleEventList(Events({"D9"}));
  // With the entry id empty the payload opens with the competitor's object id. With that empty too
  // it opens directly with the separator, and the event fields still follow.
  edit.setMultiDayEntryId(QString());
  edit.setRunnerObjectId(QStringLiteral("RUNNER_104"));
  EXPECT_EQ(edit.EventEntryDataForChanges(), QStringLiteral("RUNNER_104/ov2wd/VID:D9/ov2wd/ENT:false"));
  edit.setRunnerObjectId(QString());
  EXPECT_EQ(edit.EventEntryDataForChanges(), QStringLiteral("/ov2wd/VID:D9/ov2wd/ENT:false"));

  // A true flag stored or a false one: the event counts as entered either way.
  edit.EventEntryTable().Add(false, QStringLiteral("D9"));
  EXPECT_TRUE(edit.EventEntry(QStringLiteral("D9")));
  // Once removed, the event reads as its defaults: not entered, start number -1 and start time
  // 10.0. An empty event id has no category either.
  edit.RemoveEvent(QStringLiteral("D9"));
  EXPECT_FALSE(edit.EventEntry(QStringLiteral("D9")));
  EXPECT_EQ(edit.EventStartNumber(QStringLiteral("D9")), -1);
  EXPECT_EQ(edit.EventStartTime(QStringLiteral("D9")), 10.0);
  EXPECT_EQ(edit.EventCategory(QString()), nullptr);
}

// An edit that empties what the entry held sends the field emptied, so the
// earlier value does not stay on the other nodes; what the entry never held
// stays out, as do the fields of a record filled without an entry.
TEST(RunnerMultiDayEditTest, AValueTheEntryHeldAndTheEditEmptiedGoesOutAsItsTagAlone) {
  clsMultiDayEntryData entry;
  entry.setEntryId(QStringLiteral("57"));
  entry.setClassName(QStringLiteral("W21E"));
  // The flag is set so that switching it off later is a change from what the entry held.
  entry.setNotCompeteFlag(true);
  entry.setRunnerName1(QStringLiteral("Anna"));
  entry.setRunnerName2(QStringLiteral("Anna Berg"));
  entry.setCardNumber(123);
  entry.setAge(34);
  entry.setSex(OrvikClient2::OrvikRunnerSex::Female);
  clsRunnerMultiDayEdit edit;
  edit.setMultiDayEntryId(QStringLiteral("57"));
  // The record takes over the values here and also remembers which fields the entry held. The
  // second payload depends on it: the same empty values in a record without this call would simply
  // leave their fields out.
  edit.InitPersonalData(entry);
  // Nothing has been edited yet, and still each value the entry held is sent, not just the
  // differences.
  EXPECT_EQ(edit.PersonalDataForChanges(),
            QStringLiteral("MULTI_ENTRY_57/ov2wd/EID:57/ov2wd/CLN:W21E/ov2wd/NCM:true/ov2wd/"
                           "RN1:Anna/ov2wd/RN2:Anna Berg/ov2wd/CDN:123/ov2wd/AGE:34/ov2wd/SEX:f"));
  // Six fields are emptied and the first runner name is kept. Text and numbers go out as a bare
  // tag, so a card number of 0 becomes CDN: and not CDN:0, while the flag is written out as
  // NCM:false.
  edit.setClassName(QString());
  edit.setNotCompeteFlag(false);
  edit.setRunnerName2(QString());
  edit.setCardNumber(0);
  edit.setAge(0);
  edit.setSex(0);
  EXPECT_EQ(edit.PersonalDataForChanges(),
            QStringLiteral("MULTI_ENTRY_57/ov2wd/EID:57/ov2wd/CLN:/ov2wd/NCM:false/ov2wd/RN1:Anna/"
                           "ov2wd/RN2:/ov2wd/CDN:/ov2wd/AGE:/ov2wd/SEX:"));
}

// The payload is one text whose fields are parted by a token, so a value that holds the token
// would look like further fields. UnsafeValue hands back the first such value for the caller to
// name, or a null string when there is none.
TEST(RunnerMultiDayEditTest, AValueHoldingTheFieldTokenIsNamedAsUnsafe) {
  clsRunnerMultiDayEdit edit;
  edit.setMultiDayEntryId(QStringLiteral("57"));
  edit.setRunnerName1(QStringLiteral("Berg, Anna"));
  EXPECT_TRUE(edit.UnsafeValue().isNull()) << "a comma is the journal's to escape";
  // The token is caught in several shapes: with a whole field behind it, at the end of the value,
  // after a comma instead of a slash, and in the second spelling ov2ld. The first value would put
  // another EID field, 99, into the payload of entry 57.
  for (const QString& hostile : {QStringLiteral("x/ov2wd/EID:99"), QStringLiteral("x/ov2wd"),
                                 QStringLiteral("a,ov2wd/EID:9"), QStringLiteral("x/ov2ld/y")}) {
    SCOPED_TRACE(hostile.toStdString());
    edit.setClubName1(hostile);
    EXPECT_EQ(edit.UnsafeValue(), hostile);
  }
  // The club has to be emptied first, or it would still be the value reported. What follows shows
  // that the texts of the events are checked as well as the personal ones.
  edit.setClubName1(QString());
  edit.SetEventEntered(QStringLiteral("D1"), 1, 10.0, QStringLiteral("W21/ov2wd/CLN:M"), QString(),
                       nullptr);
  EXPECT_EQ(edit.UnsafeValue(), QStringLiteral("W21/ov2wd/CLN:M"));
}

// The record shares the entry's tables: what it stores shows in the entry.
TEST(RunnerMultiDayEditTest, InitEventEntrySharesTheTablesOfTheEntry) {
  auto entry = std::make_shared<clsMultiDayEntryData>();
  entry->setEntryId(QStringLiteral("57"));
  entry->EventEntryTable().Add(true, QStringLiteral("D1"));
  clsRunnerMultiDayEdit edit;
  // From here on the record and the entry use the same tables, so D1 is known to the record at
  // once and D2, stored through the record, is read from the entry.
  edit.InitEventEntry(entry);
  EXPECT_TRUE(edit.EventEntry(QStringLiteral("D1")));
  edit.SetEventEntered(QStringLiteral("D2"), 12, 10.0, QStringLiteral("W21"), QString(), nullptr);
  EXPECT_EQ(entry->EventStartNumber(QStringLiteral("D2")), 12);
  EXPECT_EQ(entry->EventClassName(QStringLiteral("D2")), QStringLiteral("W21"));
  // Gives up the test's hold on the entry. The record must share ownership of the tables, as a
  // plain reference into the entry would be left dangling.
  entry.reset();
  EXPECT_EQ(edit.EventStartNumber(QStringLiteral("D2")), 12) << "the record keeps the tables";
}

// Both payloads through the real journal of one node, replayed by the
// multi-day data of the other.
class RunnerMultiDayEditReplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The steps build on each other: the class has to be in the series before the stage folder is
    // written from it, the root opens that folder, and the desk can join only once the root
    // listens on the port.
    series.AddClass(QStringLiteral("W21E"));
    ASSERT_TRUE(OrvikClient2::MultiDayTest::MakeStageFolder(folder.path(), series,
                                                            QStringLiteral("D1")));
    ASSERT_TRUE(root.OpenRoot(folder.path(), port));
    ASSERT_TRUE(desk.Join(port));
    // Loading goes on after the root has opened, so the tests wait for the multi-day data to be
    // there.
    ASSERT_TRUE(NetViewsTest::WaitFor([&] { return MultiDay(root).DataExists(); }));
  }
  static OrvikClient2::clsMultiDayData& MultiDay(NetViewsTest::Program& node) {
    return *dynamic_cast<OrvikClient2::clsMultiDayData*>(
        node.clientSystem.DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::MultiDay));
  }
  // Puts the edit into the node's journal and flushes it. An ASSERT in a helper leaves only the
  // helper, which is why the callers wrap it in ASSERT_NO_FATAL_FAILURE.
  static void Send(NetViewsTest::Program& node, const clsRunnerMultiDayEdit& edit) {
    basClientControl::ApplyRunnerMultiDayEdit(node.clientSystem, edit);
    ASSERT_TRUE(node.clientSystem.DataSystemObject()->ChangesDataObject()->FlashStock());
  }
  // Takes the bare entry number and adds the prefix of the object ids: "2" looks up MULTI_ENTRY_2.
  static std::shared_ptr<clsMultiDayEntryData> Entry(NetViewsTest::Program& node, const char* id) {
    return MultiDay(node).ParsedData()->EntryData(QStringLiteral("MULTI_ENTRY_") + id);
  }

  // The two programs come last because members are destroyed in reverse: both nodes end before the
  // folder and the home they work in are removed. The port is chosen before anything uses it.
  TemporaryHome home;
  InstalledTexts texts;
  OrvikClient2::MultiDayTest::Series series{QStringLiteral("Spring Week")};
  QTemporaryDir folder;
  qint32 port = NetViewsTest::FreePort();
  NetViewsTest::Program root{QStringLiteral("hq"), true};
  NetViewsTest::Program desk{QStringLiteral("desk2"), false};
};

TEST_F(RunnerMultiDayEditReplayTest, TheOtherNodeReadsTheEntryAsEdited) {
  clsRunnerMultiDayEdit edit;
  edit.setMultiDayEntryId(QStringLiteral("2"));
  // Starts from the entry as the desk holds it, so the fields this edit does not touch are sent
  // with their present values.
  edit.InitPersonalData(*Entry(desk, "2"));
  // The comma is deliberate: it has to survive the journal's own separators and arrive unchanged.
  edit.setRunnerName1(QStringLiteral("Berg, Anna"));
  edit.setClassName(QStringLiteral("W21E"));
  edit.setCardNumber(-5);
  edit.setSex(2);
  edit.setEditPersonalData(true);
  edit.setSingleEventList(Events({"D1", "D2"}));
  // D1 is in the list but not entered, so the edit says so explicitly and both nodes are checked
  // for it below.
  edit.SetEventEntered(QStringLiteral("D2"), 205, 9.5 * kHour, QStringLiteral("W21"), QString(),
                       Categories({"Elite", "Veteran"}));
  edit.setEditEventEntry(true);
  ASSERT_NO_FATAL_FAILURE(Send(desk, edit));
  ASSERT_TRUE(NetViewsTest::WaitFor([&] {
    const auto entry = Entry(root, "2");
    return entry && entry->EventEntry(QStringLiteral("D2"));
  }));
  for (NetViewsTest::Program* node : {&root, &desk}) {
    SCOPED_TRACE(node->clientSystem.objectName().toStdString());
    // The node that sent the edit is waited for as well, since its own data also follows from the
    // journal.
    ASSERT_TRUE(NetViewsTest::WaitFor([&] { return Entry(*node, "2")->EventEntry("D2"); }));
    const auto entry = Entry(*node, "2");
    EXPECT_EQ(entry->RunnerName1(), QStringLiteral("Berg, Anna"));
    EXPECT_EQ(entry->ClassName(), QStringLiteral("W21E"));
    EXPECT_EQ(entry->CardNumber(), -5);
    EXPECT_EQ(entry->Sex(), OrvikClient2::OrvikRunnerSex::Female);
    EXPECT_FALSE(entry->EventEntry(QStringLiteral("D1")));
    EXPECT_EQ(entry->EventStartNumber(QStringLiteral("D2")), 205);
    EXPECT_EQ(entry->EventStartTimeToString(QStringLiteral("D2")), QStringLiteral("9:30:00"));
    EXPECT_EQ(entry->EventClassName(QStringLiteral("D2")), QStringLiteral("W21"));
    ASSERT_NE(entry->EventCategory(QStringLiteral("D2")), nullptr);
    EXPECT_EQ(entry->EventCategory(QStringLiteral("D2"))->CategoryName(2), QStringLiteral("Veteran"));
  }

  // A second edit empties the class, the card and the sex: cleared everywhere.
  clsRunnerMultiDayEdit second;
  second.setMultiDayEntryId(QStringLiteral("2"));
  // The emptied fields count as held only because the record is filled from the entry first;
  // otherwise they would be left out and the old class, card and sex would remain.
  second.InitPersonalData(*Entry(desk, "2"));
  second.setClassName(QString());
  second.setCardNumber(0);
  second.setSex(0);
  second.setEditPersonalData(true);
  ASSERT_NO_FATAL_FAILURE(Send(desk, second));
  // The runner name is part of the condition, so the wait also shows that emptying three fields
  // leaves the others alone.
  for (NetViewsTest::Program* node : {&root, &desk})
    ASSERT_TRUE(NetViewsTest::WaitFor([&] {
      const auto entry = Entry(*node, "2");
      return entry->ClassName().isEmpty() && entry->CardNumber() == 0 &&
             entry->Sex() == OrvikClient2::OrvikRunnerSex::None &&
             entry->RunnerName1() == QStringLiteral("Berg, Anna");
    }));
}

}  // namespace
}  // namespace OrvikClientCtrl2
