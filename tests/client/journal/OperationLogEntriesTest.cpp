/*
 * Checks the text that the entry builders of clsOperationData put on the log channel, row by row
 * from tables of a builder call and its expected line. The fixture connects a log to a fake node
 * and a test channel and fills in a small event. Logged runs one builder, flushes the stock and
 * hands back the sent line without its stamp, and Check compares that with the row. Rows of one
 * test run in order on the same log, runners and courses, so a row relies on earlier builders
 * leaving that data alone. The last test takes the other direction and looks at an entry in the
 * log's own list.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "client/base/clsCardItem.h"
#include "client/base/clsEmitRtrTimingItem.h"
#include "client/base/clsPhysicalCardData.h"
#include "client/base/clsSICardData.h"
#include "client/base/clsStyleItem.h"
#include "client/entities/SharedDataTestSupport.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsInterPointData.h"
#include "client/entities/clsRelayTeamData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsOperationData.h"
#include "platform/DateSerial.h"
#include "platform/Format.h"
#include "platform/TestClock.h"
#include "support/InstalledTexts.h"

namespace OrvikClient2 {
namespace {

using SharedDataTest::FakeNode;
using SharedDataTest::TestChannel;

// Turns a clock time into a fraction of a day, the unit in which the builders take times. At(9, 0,
// 2) is 32402 / 86400, about 0.37502. Nothing is wrapped or range-checked, so a time on the next
// day is written as 1.0 plus the time: 1.0 + At(2, 0) is logged as 26:00:00.
double At(int hours, int minutes, int seconds = 0) {
  return (hours * 3600.0 + minutes * 60.0 + seconds) / 86400.0;
}

// A team of the team competition as the log reads it.
struct FakeTeam {
  // Becomes the object id field of the line, in the place where a runner entry has RUNNER_7.
  QString ObjectId() const { return QStringLiteral("TEAM_3"); }
  // The builder supplies the format, so the padding seen in the expected lines is its choice: the
  // plain number 3 comes out as [03], two digits wide, where runner numbers take three.
  QString TeamNumberToString(const QString& format) const {
    return Platform::Format::Value(3, format);
  }
  // The team rows expect the name straight after the bracketed number, as in [03] Hawks.
  QString TeamName() const { return QStringLiteral("Hawks"); }
  // Serves as the old value in the team result row, left of the arrow: 1:00:00 -> DSQ.
  QString Result() const { return QStringLiteral("1:00:00"); }
};

// A radio recorder session as the log reads it.
struct FakeSession {
  // Stands in the object id field, and matches the id that the session creation rows expect for a
  // session named S1.
  QString ObjectId() const { return QStringLiteral("EMIT_RTR_SESSION_S1"); }
  // Shows up in the description of the unattended row but not in that of the session finish row,
  // which has the time alone.
  QString SessionName() const { return QStringLiteral("S1"); }
};

// One row of a table. The expected text is worked out while the table is being built, before any
// builder of that test has run, so old values taken from a runner in a row are those set by the
// fixture.
struct EntryCase {
  const char* name;
  std::function<void(clsOperationData&)> build;
  // What follows the stamp: type name, node address, computer name, object
  // ids and the description as the line carries it; empty for nothing stocked.
  QString line;
};

// The builders of the log on a node whose flushes come back at once, with
// the English texts of the installation and a small event: runner 7 Anna
// Berg of class M21 on course A, runner 12 Bo Ek without class or card.
class OperationLogEntriesTest : public ::testing::Test {
 protected:
  // Wires the log first and fills in the event afterwards. The values set here are the old values
  // in the expected lines, so changing one of them means changing the rows that show it left of an
  // arrow.
  OperationLogEntriesTest() {
    log.SetNetworkDataObject(&node);
    log.SetSyncDataObject(&channel.channel);
    // Done after the log has been given the channel, and before the first builder runs, so that a
    // flush has a connection to go out on.
    channel.Connect();
    courseA->setCourseName(QStringLiteral("A"));
    courseA->setCourseLength(4500);
    courseA->setCourseClimb(120);
    courseB->setCourseName(QStringLiteral("B"));
    m21->setClassName(QStringLiteral("M21"));
    // Anna is given a class but no course of her own. The course row still expects A as her old
    // course, so it has to come from the class through this link.
    m21->setCourseData(courseA);
    w21->setClassName(QStringLiteral("W21"));
    anna->setStartNumber(7);
    anna->setRunnerName1(QStringLiteral("Anna Berg"));
    anna->setClassData(m21);
    anna->setPhoneNumber(QStringLiteral("555-1234"));
    anna->setCompetitorId(QStringLiteral("ID1"));
    anna->setMultiDayEntryId(QStringLiteral("E1"));
    // Together with the memo below this is the old side of the card number row, 1234 rental. Bo
    // gets neither, which gives the row with nothing on either side of the arrow.
    anna->setCardNumberAt(1, 1234);
    anna->setCardMemo(QStringLiteral("rental"));
    // Makes room for one intermediate time but sets none. The intermediate time rows therefore
    // expect an empty old value, which leaves two blanks before the arrow.
    anna->InitIntermediateTimes(1);
    bo->setStartNumber(12);
    bo->setRunnerName1(QStringLiteral("Bo Ek"));
    point->setPointName(QStringLiteral("Radio 1"));
    // Points at the one intermediate time prepared for Anna above, so the builder finds a slot to
    // read the old value from.
    point->setPointIndex(1);
    team->setTeamNumber(7);
    team->setTeamName1(QStringLiteral("Team A"));
    // The card rows print this card as <99999>, without the leading zeros.
    siCard->setOrvikFormat(QStringLiteral("V2_00099999_000"));
    card.SetSICardData(siCard);
    cardItem.setCardNumber(1234);
    cardItem.setObjectId(QStringLiteral("CARD_E1234"));
    // The two styles differ in nothing but the case of the method type. That is enough to change
    // the logged verb: print gives Print Results, while Print gives Export Results.
    printStyle.StyleName = QStringLiteral("Results");
    printStyle.MethodType = QStringLiteral("print");
    exportStyle.StyleName = QStringLiteral("Results");
    exportStyle.MethodType = QStringLiteral("Print");
    // Left at 0 on purpose for the recorder rows, which still expect RUNNER_7: the runner named in
    // the line is the one passed to the builder, not the number in the item.
    timing.StartNumber = 0;
    // The day fraction holds whole seconds and the milliseconds travel beside it. The recorder
    // rows join both again: At(9, 0, 2) with 530 is written 9:00:02.530.
    timing.TimeValue = At(9, 0, 2);
    timing.MilliSecValue = 530;
  }

  // The line the builder stocked, after its stamp.
  QString Logged(const std::function<void(clsOperationData&)>& build) {
    // Drops what earlier rows sent. Without this, a builder that stocks nothing would be credited
    // with the line of the row before it.
    channel.link.sent.clear();
    build(log);
    // The builders put their entry in the stock, and the flush moves it to the channel where it
    // can be read.
    log.FlashStock();
    // Cuts at the first comma, which ends the stamp, and keeps everything after it, further commas
    // included. Commas inside a value arrive as /ov2ec/ and so can't be taken for field borders.
    // An empty result means that nothing was sent at all.
    return channel.link.sent.isEmpty() ? QString() : channel.link.sent.last().section(u',', 1);
  }

  // Uses EXPECT and a trace with the row's name, so a wrong line is reported under that name and
  // the remaining rows still run. The texts are compared as std::string, which the test framework
  // prints readably on a mismatch.
  void Check(const EntryCase* cases, size_t count) {
    for (size_t k = 0; k < count; ++k) {
      SCOPED_TRACE(cases[k].name);
      EXPECT_EQ(Logged(cases[k].build).toStdString(), cases[k].line.toStdString());
    }
  }

  // Declared before the log and the event data, so the English texts are in place when those are
  // constructed and stay until they are gone.
  InstalledTexts texts;
  // Holds the time still at 2024-05-19 09:03:07, which keeps the tests independent of the real
  // clock. The stamp itself is cut off in Logged and not compared.
  Platform::TestClock clock{QDateTime(QDate(2024, 5, 19), QTime(9, 3, 7))};
  // Must follow the clock it is built from, because members are initialised in the order of their
  // declaration. It is also destroyed before that clock.
  Platform::ScopedClock scopedClock{clock};
  // The first text is the computer name and the second the node address. In a log line they stand
  // the other way round: HQ(2)desk2,desk2.
  FakeNode node{QStringLiteral("desk2"), QStringLiteral("HQ(2)desk2")};
  TestChannel channel{QStringLiteral("OPERATIONS-LOG")};
  // Keeps plain pointers to the node and the channel from the constructor. As it is declared after
  // both, it is destroyed before them, and the pointers hold for its whole life.
  clsOperationData log;
  // The event objects are shared pointers because they are linked to each other, class to course
  // and runner to class. The builders receive them as references or raw pointers and the fixture
  // remains an owner throughout.
  std::shared_ptr<clsCourseData> courseA = std::make_shared<clsCourseData>();
  std::shared_ptr<clsCourseData> courseB = std::make_shared<clsCourseData>();
  std::shared_ptr<clsClassData> m21 = std::make_shared<clsClassData>();
  std::shared_ptr<clsClassData> w21 = std::make_shared<clsClassData>();
  std::shared_ptr<clsRunnerData> anna = std::make_shared<clsRunnerData>();
  std::shared_ptr<clsRunnerData> bo = std::make_shared<clsRunnerData>();
  std::shared_ptr<clsInterPointData> point = std::make_shared<clsInterPointData>();
  std::shared_ptr<clsRelayTeamData> team = std::make_shared<clsRelayTeamData>();
  std::shared_ptr<clsSICardData> siCard = std::make_shared<clsSICardData>();
  // Carries the SI card set in the constructor. A wrapper without such a call is what the reader
  // test uses for the rows where no entry may appear.
  clsPhysicalCardData card;
  clsCardItem cardItem;
  clsStyleItem printStyle;
  clsStyleItem exportStyle;
  clsEmitRtrTimingItem timing;
};

// Ends with the comma after the computer name, so the object id follows directly. A row that adds
// a text starting with a comma, such as the start list one, expects an empty object id and hence
// two commas in a row.
const QString kPerson = QStringLiteral("LOG_TYPE_CHANGE_PERSON_DATA,HQ(2)desk2,desk2,");

// Covers edits logged as person data, including those of a competition team. The usual pattern is
// the object id, what changed, the padded number with the name, then old -> new. Rows with on and
// off forms call the same builder with true and false and expect two different sentences.
TEST_F(OperationLogEntriesTest, EventAndRunnerEditsNameTheRunnerAndShowOldAndNewValues) {
  // A few values mean none and are written as nothing: 10.0 for a new start time, 0.0 for an
  // intermediate time, 0 for a card number, a null class. The arrow stays even then, so such lines
  // may end in a blank. In the row with five card numbers, 1234, 0, 5678, 0, 0 gives <1234>
  // <5678>, with the gap closed. A comma in a new name is escaped: Anna Lind, Jr becomes Anna
  // Lind/ov2ec/ Jr.
  const EntryCase cases[] = {
      {"event", [](auto& l) { l.AddChangeEventDataLog(); },
       "LOG_TYPE_CHANGE_EVENT_DATA,HQ(2)desk2,desk2,EVENT,Event data changed"},
      {"timing unit", [](auto& l) { l.AddChangeTimingUnitLog("1/100"); },
       "LOG_TYPE_CHANGE_EVENT_DATA,HQ(2)desk2,desk2,EVENT,Timing unit changed (1/100)"},
      {"disqualification text", [](auto& l) { l.AddChangeDisqFormatLog("DSQ"); },
       "LOG_TYPE_CHANGE_EVENT_DATA,HQ(2)desk2,desk2,EVENT,Disqualification text changed (DSQ)"},
      {"no disqualification text", [](auto& l) { l.AddChangeDisqFormatLog(""); },
       "LOG_TYPE_CHANGE_EVENT_DATA,HQ(2)desk2,desk2,EVENT,Disqualification text removed"},
      {"personal data", [this](auto& l) { l.AddChangePersonalInfoLog(*anna, "Anna Lind, Jr"); },
       kPerson + "RUNNER_7,Personal data changed (007) Anna Berg -> Anna Lind/ov2ec/ Jr"},
      {"group member", [this](auto& l) { l.AddChangeGroupMemberLog(*anna, "Cy"); },
       kPerson + "RUNNER_7,Group members changed (007) Cy"},
      {"phone", [this](auto& l) { l.AddChangeRunnerPhoneNumberLog(*anna, "555-9999"); },
       kPerson + "RUNNER_7,Phone number changed (007) Anna Berg 555-1234 -> 555-9999"},
      {"competitor id", [this](auto& l) { l.AddChangeRunnerCompetitorIdLog(*anna, "ID2"); },
       kPerson + "RUNNER_7,Competitor ID changed (007) Anna Berg ID1 -> ID2"},
      {"not competing", [this](auto& l) { l.AddChangeNotCompeteLog(*anna, true); },
       kPerson + "RUNNER_7,Set not competing (007) Anna Berg"},
      {"competing again", [this](auto& l) { l.AddChangeNotCompeteLog(*anna, false); },
       kPerson + "RUNNER_7,Not competing cancelled (007) Anna Berg"},
      {"substitute", [this](auto& l) { l.AddChangeSubstitutionEntryLog(*anna, true); },
       kPerson + "RUNNER_7,Set as substitute entry (007) Anna Berg"},
      {"no substitute", [this](auto& l) { l.AddChangeSubstitutionEntryLog(*anna, false); },
       kPerson + "RUNNER_7,Substitute entry cancelled (007) Anna Berg"},
      {"open entry", [this](auto& l) { l.AddChangeOpenEntryLog(*anna, true); },
       kPerson + "RUNNER_7,Set as open entry (007) Anna Berg"},
      {"no open entry", [this](auto& l) { l.AddChangeOpenEntryLog(*anna, false); },
       kPerson + "RUNNER_7,Open entry cancelled (007) Anna Berg"},
      {"result", [this](auto& l) { l.AddChangeResultLog(*anna, "DSQ"); },
       kPerson + "RUNNER_7,Result changed (007) Anna Berg " + anna->ResultToString(-1, false) +
           " -> DSQ"},
      {"start number, under the new identity",
       [this](auto& l) { l.AddChangeStartNumberLog(*anna, 15); },
       kPerson + "RUNNER_15,Start number changed Anna Berg (007) -> (15)"},
      {"deletion names no object", [this](auto& l) { l.AddDeleteStartNumberLog(*anna); },
       kPerson + ",Competitor deleted (007) Anna Berg"},
      {"start time over a day", [this](auto& l) { l.AddChangeStartTimeLog(*anna, 1.0 + At(2, 0)); },
       kPerson + "RUNNER_7,Start time changed (007) Anna Berg " + anna->StartTimeToString() +
           " -> 26:00:00"},
      {"no new start time", [this](auto& l) { l.AddChangeStartTimeLog(*anna, 10.0); },
       kPerson + "RUNNER_7,Start time changed (007) Anna Berg " + anna->StartTimeToString() +
           " -> "},
      {"class", [this](auto& l) { l.AddChangeClassLog(*anna, w21.get()); },
       kPerson + "RUNNER_7,Class changed (007) Anna Berg M21 -> W21"},
      {"no new class", [this](auto& l) { l.AddChangeClassLog(*anna, nullptr); },
       kPerson + "RUNNER_7,Class changed (007) Anna Berg M21 -> "},
      {"course", [this](auto& l) { l.AddChangeCourseLog(*anna, courseB.get()); },
       kPerson + "RUNNER_7,Course changed (007) Anna Berg A -> B"},
      {"category", [this](auto& l) { l.AddChangeCategoryLog(*anna); },
       kPerson + "RUNNER_7,Categories changed (007) Anna Berg"},
      {"multi-day entry id", [this](auto& l) { l.AddChangeMultiDayEntryIdLog(*anna, "E2"); },
       kPerson + "RUNNER_7,Multi-day entry ID changed (007) Anna Berg E1 -> E2"},
      {"multi-day entry edited", [](auto& l) { l.AddEditMultiDayEntryLog("MD_E2", "E2"); },
       kPerson + "MD_E2,Multi-day entry edited E2"},
      {"multi-day entry deleted", [](auto& l) { l.AddDeleteMultiDayEntryLog("MD_E2", "E2"); },
       kPerson + "MD_E2,Multi-day entry deleted E2"},
      {"card number and memo", [this](auto& l) { l.AddChangeCardNumberLog(*anna, 5678, "own"); },
       kPerson + "RUNNER_7,Card number changed (007) Anna Berg 1234 rental -> 5678 own"},
      {"no card before or after", [this](auto& l) { l.AddChangeCardNumberLog(*bo, 0, ""); },
       kPerson + "RUNNER_12,Card number changed (012) Bo Ek  ->  "},
      {"several cards", [this](auto& l) { l.AddChangeMultiCardNumber(*anna, 1234, 0, 5678, 0, 0); },
       kPerson + "RUNNER_7,Card number changed (007) Anna Berg <1234> <5678>"},
      {"no cards", [this](auto& l) { l.AddChangeMultiCardNumber(*anna, 0, 0, 0, 0, 0); },
       kPerson + "RUNNER_7,Card number changed (007) Anna Berg"},
      {"start list replaced", [](auto& l) { l.AddReplaceStartListLog(); },
       kPerson + ",Start list replaced"},
      {"intermediate time",
       [this](auto& l) { l.AddChangeIntermediateTimeLog(*anna, *point, At(10, 30)); },
       kPerson + "RUNNER_7,Intermediate time changed (007) Anna Berg  -> 10:30:00"},
      {"intermediate time removed",
       [this](auto& l) { l.AddChangeIntermediateTimeLog(*anna, *point, 0.0); },
       kPerson + "RUNNER_7,Intermediate time changed (007) Anna Berg  -> "},
      {"times", [this](auto& l) { l.AddChangeTimeLog(*anna); },
       kPerson + "RUNNER_7,Times changed (007) Anna Berg"},
      {"laps", [this](auto& l) { l.AddChangeLapLog(*anna); },
       kPerson + "RUNNER_7,Lap times changed (007) Anna Berg"},
      {"penalty check", [this](auto& l) { l.AddRemovePenacheckLog(*anna); },
       kPerson + "RUNNER_7,Penalty check removed Anna Berg"},
      {"team result", [](auto& l) { l.AddChangeTeamResultLog(FakeTeam(), "DSQ"); },
       kPerson + "TEAM_3,Result changed [03] Hawks 1:00:00 -> DSQ"},
      {"team not competing", [](auto& l) { l.AddChangeTeamNotCompeteLog(FakeTeam(), true); },
       kPerson + "TEAM_3,Set not competing [03] Hawks"},
      {"team competing", [](auto& l) { l.AddChangeTeamNotCompeteLog(FakeTeam(), false); },
       kPerson + "TEAM_3,Not competing cancelled [03] Hawks"},
  };
  // The row order is harmless because the builders log a change without carrying it out: after the
  // start number row has passed 15, the rows below it still expect RUNNER_7 and (007).
  Check(cases, std::size(cases));
}

// An edit is filed under the object being edited, not under the one it refers to. Giving class M21
// another course is thus a class entry under CLASS_M21, even though the courses A and B are what
// its description shows.
TEST_F(OperationLogEntriesTest, ClassCourseAndRelayTeamEditsNameTheirObject) {
  const QString cls = QStringLiteral("LOG_TYPE_CHANGE_CLASS_DATA,HQ(2)desk2,desk2,CLASS_M21,");
  const QString crs = QStringLiteral("LOG_TYPE_CHANGE_COURSE_DATA,HQ(2)desk2,desk2,COURSE_A,");
  // Stops before the object id, unlike the two prefixes above, because the rows name two different
  // objects: RELAY_TEAM_7 for one team and RELAY_TEAM_ATTRIBUTE for the setting shared by the
  // teams.
  const QString relay = QStringLiteral("LOG_TYPE_CHANGE_RELAY_TEAM_DATA,HQ(2)desk2,desk2,");
  // Lengths are written with a thousands comma, which is then escaped like any other: 4500 becomes
  // 4/ov2ec/500m. A climb of 0 is left out but its blank remains. In the limit rows a time of 0.0
  // or 10.0 and a percentage of 0 count as not set. Where neither a time nor a percentage is
  // given, the text R and its bracket vanish too, and the finish closing time can stand alone.
  const EntryCase cases[] = {
      {"class file", [this](auto& l) { l.AddChangeClassFileNameLog(*m21, "m21.htm"); },
       cls + "Class file name changed (M21) m21.htm"},
      {"course file", [this](auto& l) { l.AddChangeCourseFileNameLog(*courseA, "a.htm"); },
       crs + "Course file name changed (A) a.htm"},
      {"short name", [this](auto& l) { l.AddChangeCourseShortNameLog(*courseA, "A1"); },
       crs + "Course short name changed (A) A1"},
      {"course type", [this](auto& l) { l.AddChangeCourseMethodTypeLog(*courseA, "Score"); },
       crs + "Course type changed (A) Score"},
      {"length and climb", [this](auto& l) { l.AddChangeCourseLengthLog(*courseA, 5000, 0); },
       crs + "Course length changed (A) 4/ov2ec/500m 120m -> 5/ov2ec/000m "},
      {"controls", [this](auto& l) { l.AddChangeCourseControlLog(*courseA); },
       crs + "Course controls changed (A)"},
      {"course of class", [this](auto& l) { l.AddChangeClassCourseLog(*m21, courseB.get()); },
       cls + "Course of class changed (M21) A -> B"},
      {"prize places", [this](auto& l) { l.AddChangeClassCountLog(*m21, 3, 10); },
       cls + "Prize and qualifying places changed (M21) Prizes: 3 Qualifying: 10"},
      {"winning time", [this](auto& l) { l.AddChangeClassWinningLog(*m21, At(1, 5)); },
       cls + "Winning time changed (M21) 1:05:00"},
      {"no winning time", [this](auto& l) { l.AddChangeClassWinningLog(*m21, 0.0); },
       cls + "Winning time changed (M21)"},
      {"time limit",
       [this](auto& l) { l.AddChangeClassLimitLog(*m21, At(1, 30), 0, "R", At(0, 1), 10.0); },
       cls + "Time limit changed (M21) 1:30:00 R (0:01:00)"},
      {"percent limit",
       [this](auto& l) { l.AddChangeClassLimitLog(*m21, 10.0, 150, "R", At(0, 1), 10.0); },
       cls + "Time limit changed (M21) 150% R (0:01:00)"},
      {"no limit", [this](auto& l) { l.AddChangeClassLimitLog(*m21, 0.0, 0, "R", 0.0, 10.0); },
       cls + "Time limit changed (M21) "},
      {"finish time limit only",
       [this](auto& l) { l.AddChangeClassLimitLog(*m21, 10.0, 0, "R", 0.0, At(14, 0)); },
       cls + "Time limit changed (M21) Finish closes at 14:00:00"},
      {"every limit",
       [this](auto& l) {
         // Has every part present, which fixes their order: time, percentage, text, bracketed
         // time, finish closing time. The first is 1.0 + 1/24 of a day and is written 25:00:00, so
         // hours go on counting past midnight.
         l.AddChangeClassLimitLog(*m21, 1.0 + At(1, 0), 120, "R", At(0, 1), At(14, 0));
       },
       cls + "Time limit changed (M21) 25:00:00 120% R (0:01:00) Finish closes at 14:00:00"},
      {"team order", [this](auto& l) { l.AddChangeRelayTeamOrderLog(*team, "Anna/Bo"); },
       relay + "RELAY_TEAM_7,Team order changed [07] Team A - Anna/Bo"},
      {"team name", [this](auto& l) { l.AddChangeRelayTeamInfoLog(*team, "Team B"); },
       relay + "RELAY_TEAM_7,Team name changed [07] Team B"},
      {"team attributes", [](auto& l) { l.AddChangeRelayTeamAttributeSetting(); },
       relay + "RELAY_TEAM_ATTRIBUTE,Relay team attributes changed"},
  };
  Check(cases, std::size(cases));
}

// Decides which identity a card entry gets. A card read for a runner is filed under the runner,
// and one read without a runner under the card itself. A check without runners has an empty object
// id instead, not that of the card.
TEST_F(OperationLogEntriesTest, CardsReadAtADeskAreLoggedUnderTheirCardSystem) {
  const QString si = QStringLiteral("LOG_TYPE_SI_READER,HQ(2)desk2,desk2,");
  // Taken from the card rather than spelled out, so the rows test that the builder uses the card's
  // identity without fixing how that identity is written.
  const QString cardId = siCard->ObjectId();
  // A wrapper that never received a card. It has to be told apart from a card that was read but
  // belongs to nobody, which does produce a line.
  const clsPhysicalCardData noCard;
  // The closing text is treated differently by the builders: an empty one leaves a blank at the
  // end of the check line, while the test card line given a single blank ends right after <99999>.
  // In the time-out rows a card number of 0 and a time of 0.0 are both shown as ---, and the $2
  // inside the package text P$2 comes through unchanged.
  const EntryCase cases[] = {
      {"checked for two runners",
       [this](auto& l) {
         // Passed by pointer so that null can mean no runners, as in the next row. The list lives
         // in the lambda and outlasts the call. Its ids are joined with a slash,
         // RUNNER_7/RUNNER_12, which keeps them within one comma-separated field.
         const QList<const clsRunnerData*> runners{anna.get(), bo.get()};
         l.AddCheckCardLog(card, &runners, "Anna Berg");
       },
       si + "RUNNER_7/RUNNER_12,SI card checked <99999> Anna Berg"},
      {"checked without runners", [this](auto& l) { l.AddCheckCardLog(card, nullptr, ""); },
       si + ",SI card checked <99999> "},
      {"test card", [this](auto& l) { l.AddReadTestCardLog(card, " "); },
       si + cardId + ",SI test card read <99999>"},
      {"competitor card", [this](auto& l) { l.AddReadCompetitorCardLog(anna.get(), card, "OK"); },
       si + "RUNNER_7,SI card read <99999> (007) Anna Berg OK"},
      {"card without runner", [this](auto& l) { l.AddReadCompetitorCardLog(nullptr, card, ""); },
       si + cardId + ",SI card read <99999>"},
      {"a wrapper without a card stocks nothing",
       [&](auto& l) {
         // Three builders share this row, and the empty expected line holds if none of them sent
         // anything. The last one is given a runner as well, so a known runner doesn't make up for
         // the missing card.
         l.AddCheckCardLog(noCard, nullptr, "x");
         l.AddReadTestCardLog(noCard, "x");
         l.AddReadCompetitorCardLog(anna.get(), noCard, "x");
       },
       QString()},
      {"radio readout timed out", [](auto& l) { l.AddSIACRadioReadoutTimeoutLog(99); },
       si + ",SI card read <99> ***** Timed out *****"},
      {"MTR time-out, values taken as they stand",
       [](auto& l) { l.AddEmitMtrTimeOutLog("P$2", 0, 0.0); },
       "LOG_TYPE_EMIT_READER,HQ(2)desk2,desk2,,MTR package P$2 timed out (latest card ---/ov2ec/ "
       "read ---)"},
      {"MTR time-out with its latest card",
       [](auto& l) {
         // Adds a day number and a day fraction to get a full date and time. The line shows both
         // parts, 2024/05/19 09:03:07, with the hour padded to two digits, unlike 9:00:02 in the
         // recorder rows.
         l.AddEmitMtrTimeOutLog("12", 4321,
                                *Platform::DateSerial::FromDate(2024, 5, 19) + At(9, 3, 7));
       },
       "LOG_TYPE_EMIT_READER,HQ(2)desk2,desk2,,MTR package 12 timed out (latest card 4321/ov2ec/ "
       "read 2024/05/19 09:03:07)"},
  };
  Check(cases, std::size(cases));
}

// Checks that entries from different sources keep their own type in the first field, since four
// prefixes are used for much the same kind of description. Open entries and system messages have
// types of their own, spelled out in their rows.
TEST_F(OperationLogEntriesTest, StartCardsExportsRecordersAndDevicesHaveTheirTypes) {
  const QString other = QStringLiteral("LOG_TYPE_OTHER_OPERATION,HQ(2)desk2,desk2,");
  const QString rtr = QStringLiteral("LOG_TYPE_EMIT_RTR,HQ(2)desk2,desk2,");
  const QString live = QStringLiteral("LOG_TYPE_EMIT_LIVE,HQ(2)desk2,desk2,");
  const QString seiko = QStringLiteral("LOG_TYPE_SEIKO_CT400,HQ(2)desk2,desk2,");
  // Milliseconds are padded to three digits, so 45 is written .045. The online rows drop them
  // without rounding: 11:00:05 with 999 stays 11:00:05. A device time of 10.0 or -1.0 is shown as
  // --:--:--, whereas a session's zero time of 0.0 is left out together with its blank. From the
  // path of a start card file the name alone is kept, with its comma escaped. Start numbers are
  // padded to three digits but not cut: (005) and (1234).
  const EntryCase cases[] = {
      {"start card", [](auto& l) { l.AddEmitStartCardLog(); }, other + ",Start card read"},
      {"start card added", [](auto& l) { l.AddEmitStartCardManualAddLog(55); },
       other + ",Start card added by hand 55"},
      {"start card deleted", [](auto& l) { l.AddEmitStartCardManualDeleteLog(55); },
       other + ",Start card deleted by hand 55"},
      {"start cards deleted", [](auto& l) { l.AddEmitStartCardDeleteAllLog(); },
       other + ",All start cards deleted"},
      {"start cards from a file",
       [](auto& l) { l.AddEmitStartCardAddFromFileLog("C:\\cards\\start, day 1.txt"); },
       other + ",Start cards read from file start/ov2ec/ day 1.txt"},
      {"clock", [](auto& l) { l.AddSyncClockLog(); }, other + ",Clock synchronised"},
      {"print", [this](auto& l) { l.AddFileExportLog(printStyle); }, other + ",Print Results"},
      {"a method other than exactly print is an export",
       [this](auto& l) { l.AddFileExportLog(exportStyle); }, other + ",Export Results"},
      {"card user removed", [this](auto& l) { l.AddRemoveCardUserRelationLog(cardItem, *anna); },
       other + "CARD_E1234,Card user removed <1234> Anna Berg"},
      {"hand-timed finish", [this](auto& l) { l.AddManualFinishDataLog(*anna); },
       other + "RUNNER_7,Hand-timed finish  (007) Anna Berg"},
      {"session", [](auto& l) { l.AddCreateEmitRtrSessionLog("S1", "Finish", At(9, 0)); },
       rtr + "EMIT_RTR_SESSION_S1,Radio recorder session created S1 Finish 9:00:00"},
      {"session without zero time",
       [](auto& l) { l.AddCreateEmitRtrSessionLog("S1", "Finish", 0.0); },
       rtr + "EMIT_RTR_SESSION_S1,Radio recorder session created S1 Finish"},
      {"recorder start", [this](auto& l) { l.AddEmitRtrStartDataLog(*anna, timing); },
       rtr + "RUNNER_7,Radio recorder start (007) Anna Berg 9:00:02.530"},
      {"recorder finish", [this](auto& l) { l.AddEmitRtrFinishDataLog(*anna, timing); },
       rtr + "RUNNER_7,Radio recorder finish (007) Anna Berg 9:00:02.530"},
      {"session finish", [this](auto& l) { l.AddEmitRtrFinishTimeDataLog(FakeSession(), timing); },
       rtr + "EMIT_RTR_SESSION_S1,Radio recorder finish 9:00:02.530"},
      {"unattended", [this](auto& l) { l.AddEmitRtrUnattendedDataLog(FakeSession(), timing); },
       rtr + "EMIT_RTR_SESSION_S1,Radio recorder unattended S1  9:00:02.530"},
      {"online intermediate",
       [this](auto& l) { l.AddOnlineControlIntermediateTimeLog(*anna, *point, At(11, 0)); },
       live + "RUNNER_7,Online control (007) Anna Berg Radio 1 11:00:00"},
      {"online unknown card", [](auto& l) { l.AddOnlineControlUnknownCardLog(4321, At(11, 0)); },
       live + ",Online control  unknown card 4321 11:00:00"},
      {"online undecided", [](auto& l) { l.AddOnlineControlUndecidedCardLog(4321, At(11, 0)); },
       live + ",Online control  runner not decided 4321 11:00:00"},
      {"primary, to the second",
       [this](auto& l) { l.AddOnlineControlPrimaryTimingLog(*anna, At(11, 0, 5), 999); },
       live + "RUNNER_7,Primary timing (007) Anna Berg 11:00:05"},
      {"secondary",
       [this](auto& l) { l.AddOnlineControlSecondaryTimingLog(*anna, At(11, 0, 5), 0); },
       live + "RUNNER_7,Secondary timing (007) Anna Berg 11:00:05"},
      {"backup", [this](auto& l) { l.AddOnlineControlBackupTimingLog(*anna, At(11, 0, 5), 0); },
       live + "RUNNER_7,Backup timing (007) Anna Berg 11:00:05"},
      {"start gate",
       [this](auto& l) { l.AddOnlineControlStartGateTimingLog(*anna, At(11, 0, 5), 0); },
       live + "RUNNER_7,Start gate timing (007) Anna Berg 11:00:05"},
      {"online data cleared", [](auto& l) { l.AddClearOnlineDataLog("Radio 1"); },
       live + ",Online data cleared (Radio 1)"},
      {"device start", [this](auto& l) { l.AddSeikoCt400StartDataLog(*anna, At(10, 31, 7), 45); },
       seiko + "RUNNER_7,Timing device start (007) Anna Berg 10:31:07.045"},
      {"device start without time",
       [this](auto& l) { l.AddSeikoCt400StartDataLog(*anna, 10.0, 0); },
       seiko + "RUNNER_7,Timing device start (007) Anna Berg --:--:--"},
      {"device finish without time",
       [this](auto& l) { l.AddSeikoCt400FinishDataLog(*anna, -1.0, 0); },
       seiko + "RUNNER_7,Timing device finish (007) Anna Berg --:--:--"},
      {"device unattended start",
       [](auto& l) { l.AddSeikoCt400UnattendedStartDataLog("15", At(10, 31, 7), 45); },
       seiko + ",Timing device unattended start (15) 10:31:07.045"},
      {"device unattended finish",
       [](auto& l) { l.AddSeikoCt400UnattendedFinishDataLog("15", -1.0, 0); },
       seiko + ",Timing device unattended finish (15) --:--:--"},
      {"open entry",
       [this](auto& l) { l.AddOpenEntryInputLog(5, m21.get(), 10.0, "Cy", "", "OK Club", ""); },
       "LOG_TYPE_OPEN_ENTRY,HQ(2)desk2,desk2,RUNNER_5,Open entry (005) M21 Cy  OK Club  "},
      {"open entry with start time and no class",
       [](auto& l) { l.AddOpenEntryInputLog(1234, nullptr, At(10, 0), "Cy", "", "", ""); },
       "LOG_TYPE_OPEN_ENTRY,HQ(2)desk2,desk2,RUNNER_1234,Open entry (1234) 10:00:00  Cy  "},
      {"system", [](auto& l) { l.AddSystemLog("SI", "Port opened"); },
       "LOG_TYPE_SYSTEM,HQ(2)desk2,desk2,,[SI] Port opened"},
      {"system about an object", [](auto& l) { l.AddSystemLog("SI", "Port opened", "PORT_1"); },
       "LOG_TYPE_SYSTEM,HQ(2)desk2,desk2,PORT_1,[SI] Port opened"},
  };
  // The two style rows belong together: they call one builder with the same style name, so the
  // verb in the result can come from nothing but the method type.
  Check(cases, std::size(cases));
}

// The line on the channel and the entry in the list differ here. Sent, this description ends with
// the blank after the arrow, as the row for no new class expects, and in the list that blank is
// missing.
TEST_F(OperationLogEntriesTest, TrailingSpacesOfAnEntryAreGoneWhenItIsReadBack) {
  // A null class makes the new value empty, which is what leaves a blank at the very end of the
  // description.
  log.AddChangeClassLog(*anna, nullptr);
  // The channel returns the flush at once, so the entry can be looked up in the next statement
  // without waiting.
  log.FlashStock();
  // An ASSERT, not an EXPECT, because the next check calls first(), which must not be used on an
  // empty list.
  ASSERT_EQ(log.LogList().size(), 1);
  EXPECT_EQ(log.LogList().first().Description,
            QStringLiteral("Class changed (007) Anna Berg M21 ->"));
}

}  // namespace
}  // namespace OrvikClient2
