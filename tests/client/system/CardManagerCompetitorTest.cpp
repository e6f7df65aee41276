/*
 * Runs one card read per table row through the card manager and follows it to the root and back. A
 * row first puts its own records into the journal, then its card is read, and the test checks the
 * returned result, the signals, the dialogs, the echoed records, the registry and the runner. The
 * order matters: echoes of the preparation are taken away before the read, so that the record list
 * holds the read's records alone. Values that differ between runs, such as the card's identity and
 * the computer name, are replaced by placeholders before the comparison.
 */
#include <gtest/gtest.h>

#include <functional>

#include "client/network/clsNetworkData.h"
#include "common/basCommonFunctionResources.h"
#include "tests/client/system/CardManagerTestSupport.h"

namespace OrvikClient2 {
namespace {

using namespace CardManagerTest;

using Common::basCommonFunction::GetResourceText;

// One competitor card read at a desk, end to end: the card manager decides,
// the journal carries its records to the root and back, and the registry and
// the runner follow.
struct CompetitorRow {
  // The rows fill these fields by position, so a field added or moved here shifts the values in
  // the table below. The name also becomes part of the test's name and has to be unique.
  const char* name;
  bool multiCard = false;
  // Records flushed before the card is read.
  std::function<void(clsChangesData&)> before;
  SICardOutline card;
  // Handed to the card manager as it is. With -1 the runner is found from the card; the row that
  // passes 104 gets RUNNER_104 even though the registry has the card under RUNNER_105.
  int startNumber = -1;
  // The result's text, or the key of its language text.
  QString managedResult;
  // Empty when the result is expected to carry no runner, as for an unknown card or an undecided
  // user.
  const char* runnerId = "";  // the result's runner
  // Tells what the result says, not the registry: in the "recorded for another runner" row this is
  // true while the card stays attended by RUNNER_105.
  bool unattended = false;
  const char* dialog = "";    // the card management window's mode, when one opens
  // The echoed records: "<id>" stands for the card's identity, "<card>" for
  // its text form, "<computer>" for this node's name and "<result>" for the
  // result's text.
  QStringList records;
  // Decides the expected status too: an empty user means the card must be unattended, any other
  // that it is attended.
  const char* userAfter = "";  // the read's user in the registry afterwards
  QString runnerResult;         // the runner's result afterwards, for a card that went to one
};

// Course B of the demo event, punched clean from 11:02.
SICardOutline CourseBCard(int number) {
  // Nine punches two minutes apart run from 11:02 to 11:18, between the start at 11:00 and the
  // finish at 11:20.
  SICardOutline card;
  card.number = number;
  card.start = Hms(11, 0, 0);
  int minute = 2;
  for (int code : {33, 45, 150, 58, 39, 160, 62, 44, 100}) {
    card.punches.push_back(Punch{code, Hms(11, minute, 0)});
    minute += 2;
  }
  card.finish = Hms(11, 20, 0);
  return card;
}

// Enters RUNNER_500 with the given card number and without a course, so a read of that card finds
// the runner but has to find the course by search.
void OpenEntry(clsChangesData& journal, int cardNumber) {
  journal.AddOpenEntryInput(QStringLiteral("RUNNER_500"), nullptr, nullptr, 10.0, cardNumber,
                            QStringLiteral("Open Runner"), QString(), QStringLiteral("Club"),
                            QString(), 0, OrvikRunnerSex::None);
}

std::vector<CompetitorRow> CompetitorRows() {
  // Each arg() call fills the lowest marker left, so the card number goes in first and the runner
  // second: arg(8001092).arg("RUNNER_104") ends in "8001092,SI,<card>,RUNNER_104".
  const QString attended = QStringLiteral("CARD,ATTENDED_CARD,<id>,%1,SI,<card>,%2");
  const QString unattended = QStringLiteral("CARD,UNATTENDED_CARD,<id>,%1,SI,<card>");
  const QString notice = QStringLiteral("CARD,CARD_READ,DESK1,<id>,%1,<result>");
  const QString noCheckTime = QStringLiteral("MAIN,GOT_CARD_CHECK_TIME,%1,-1");
  const QString cardData = QStringLiteral("MAIN,RUNNER_CARD_DATA,%1,<id>,<computer>");
  // The same run under another card number, used as the card RUNNER_104 already has.
  const SICardOutline other = WithNumber(Runner104Card(), 8001888);
  SICardOutline empty;
  // Shares its number with the open entry, so the runner is found and only the course is in doubt.
  empty.number = 8005000;

  std::vector<CompetitorRow> rows;
  // The start at 10:12 and the finish at 10:52:00 make the result 0:40:00. The records come in a
  // fixed order, with the read notice last.
  rows.push_back({"clean card", false, nullptr, Runner104Card(), -1, "OK", "RUNNER_104", false, "",
                  {attended.arg(8001092).arg("RUNNER_104"), noCheckTime.arg("RUNNER_104"),
                   "MAIN,GOT_SECONDARY_TIME,RUNNER_104,OK,-1,0,10:52:00,0",
                   cardData.arg("RUNNER_104"), notice.arg("RUNNER_104")},
                  "RUNNER_104", "0:40:00"});
  // A card with a punch missing is still attended and its finish time recorded; only the result
  // changes, from OK to P1.
  rows.push_back({"missing punch", false, nullptr, Runner104Card(52), -1, "P1", "RUNNER_104",
                  false, "",
                  {attended.arg(8001092).arg("RUNNER_104"), noCheckTime.arg("RUNNER_104"),
                   "MAIN,GOT_SECONDARY_TIME,RUNNER_104,P1,-1,0,10:52:00,0",
                   cardData.arg("RUNNER_104"), notice.arg("RUNNER_104")},
                  "RUNNER_104", "P1"});
  // Nobody has number 7777777, so the card is stored unattended and the notice has an empty runner
  // field.
  rows.push_back({"unknown card", false, nullptr, WithNumber(Runner104Card(), 7777777), -1,
                  "RES_CARD_MANAGER_UNKNOWN_CARD", "", true, "UNKNOWN",
                  {unattended.arg(7777777), notice.arg("")}, "", ""});
  rows.push_back({"undecided user", false,
                  [](clsChangesData& journal) {
                    // RUNNER_104 already has this number, so two runners now match and neither is
                    // chosen. The notice names both, joined by "/ov2ec/".
                    journal.AddRunnerCardNumberEdit(QStringLiteral("RUNNER_105"), 8001092, QString());
                  },
                  Runner104Card(), -1, "RES_CARD_MANAGER_USER_UNDECIDED", "", true, "UNDECIDED",
                  {unattended.arg(8001092), notice.arg("RUNNER_104/ov2ec/RUNNER_105")}, "", ""});
  // The card is already attended by RUNNER_105 when start number 104 asks for it. The notice is
  // the only record sent, and the registry keeps RUNNER_105 as the user.
  rows.push_back({"recorded for another runner", false,
                  [](clsChangesData& journal) {
                    const auto card = SICard(Runner104Card());
                    journal.AddGotAttendedCard(card->ObjectId(), 8001092,
                                               QStringLiteral("RUNNER_105"), ocdSI,
                                               card->OrvikFormat());
                  },
                  Runner104Card(), 104, QString(), "RUNNER_104", true, "CHANGE",
                  {notice.arg("RUNNER_104")}, "RUNNER_105", ""});
  // The lambda copies the other card because it is called long after this function has returned.
  rows.push_back({"runner has another card", false,
                  [other](clsChangesData& journal) {
                    const auto card = SICard(other);
                    journal.AddGotAttendedCard(card->ObjectId(), other.number,
                                               QStringLiteral("RUNNER_104"), ocdSI,
                                               card->OrvikFormat());
                    // Ties the other card to the runner, beside the record that makes the card
                    // attended. The new card then waits unattended instead of replacing it.
                    journal.AddGotCardData(QStringLiteral("RUNNER_104"), card->ObjectId());
                  },
                  Runner104Card(), -1, QString(), "RUNNER_104", true, "OVERWRITE",
                  {unattended.arg(8001092), notice.arg("RUNNER_104")}, "", ""});
  // The runner's times are cleared until its primary card is read.
  rows.push_back({"backup card before the primary", true, nullptr,
                  WithNumber(Runner104Card(), 8001093), -1, "RES_CARD_MANAGER_READ_PRIMARY_FIRST",
                  "RUNNER_104", false, "",
                  {attended.arg(8001093).arg("RUNNER_104"), noCheckTime.arg("RUNNER_104"),
                   "MAIN,GOT_SECONDARY_TIME,RUNNER_104,,-1,0,-1,0", cardData.arg("RUNNER_104"),
                   notice.arg("RUNNER_104")},
                  "RUNNER_104", ""});
  // The course edit has to come before the attended record and the times, which follow once the
  // runner has COURSE_B. The read itself ends as OK, while the runner's own result shows "?".
  rows.push_back({"course found by search", false,
                  [](clsChangesData& journal) { OpenEntry(journal, 8005000); },
                  CourseBCard(8005000), -1, "OK", "RUNNER_500", false, "",
                  {"MAIN,RUNNER_COURSE_EDIT,RUNNER_500,COURSE_B",
                   attended.arg(8005000).arg("RUNNER_500"), noCheckTime.arg("RUNNER_500"),
                   "MAIN,GOT_SECONDARY_TIME,RUNNER_500,OK,-1,0,11:20:00,0",
                   cardData.arg("RUNNER_500"), notice.arg("RUNNER_500")},
                  "RUNNER_500", "?"});
  // A card without punches is refused by every course alike ("DISQ"): no
  // course is taken from it, and the runner keeps having none.
  rows.push_back({"no course for the card", false,
                  [](clsChangesData& journal) { OpenEntry(journal, 8005000); }, empty, -1,
                  "RES_CARD_MANAGER_SETTING_ERROR", "RUNNER_500", true, "",
                  {unattended.arg(8005000), notice.arg("RUNNER_500")}, "", ""});
  return rows;
}

class CompetitorCardTest : public CardManagerFixture,
                           public ::testing::WithParamInterface<CompetitorRow> {};

TEST_P(CompetitorCardTest, TheCardEndsAsItsCaseSays) {
  const CompetitorRow& row = GetParam();
  StartEvent(row.multiCard);
  if (row.before) {
    row.before(Journal());
    FlushAndWait();
  }
  // Drops the echoes of the preparation, which would otherwise be compared as records of the read.
  TakeEchoed();
  const auto card = PhysicalSI(row.card);
  QStringList raised;
  // Both signals write to one list, so their order can be checked as well as their number.
  QObject::connect(&manager, &clsCardManager::CompetitorCardUserFound,
                   [&](const QString& cardId, const QString& runnerId) {
                     raised << QStringLiteral("found ") + cardId + QLatin1Char(' ') + runnerId;
                   });
  QObject::connect(&manager, &clsCardManager::CompetitorCardManaged,
                   [&](const QString& cardId, const QString& result) {
                     raised << QStringLiteral("managed ") + cardId + QLatin1Char(' ') + result;
                   });

  const clsCardManagerResult result =
      manager.ManageCompetitorCard(card, true, true, false, true, true, true, row.startNumber, 0);

  // Rows name a language key instead of its text, so they hold in whichever language the resources
  // are loaded.
  QString expected = row.managedResult.startsWith(QLatin1String("RES_"))
                         ? Common::basCommonFunction::GetResourceText(row.managedResult)
                         : row.managedResult;
  // These two texts contain a runner's name, so the rows leave them empty and they are built here:
  // the present user RUNNER_105 for a change, the card's runner RUNNER_104 for an overwrite.
  if (QString::fromLatin1(row.dialog) == QLatin1String("CHANGE"))
    expected = GetResourceText("RES_CARD_MANAGER_CHANGE_CARD_USER")
                   .replace(QStringLiteral("$1"), Runner("RUNNER_105")->RunnerName());
  if (QString::fromLatin1(row.dialog) == QLatin1String("OVERWRITE"))
    expected = GetResourceText("RES_CARD_MANAGER_OVERWRITE")
                   .replace(QStringLiteral("$1"), Runner("RUNNER_104")->RunnerName());
  EXPECT_EQ(result.ManagedResult, expected);
  EXPECT_EQ(result.RunnerData ? result.RunnerData->ObjectId() : QString(),
            QString::fromLatin1(row.runnerId));
  EXPECT_EQ(result.Unattended, row.unattended);
  // The list of possible runners comes with the result exactly when the card is left unattended,
  // even if that list is empty.
  EXPECT_EQ(result.RunnerList.has_value(), row.unattended);
  EXPECT_EQ(host->dialogs, QString::fromLatin1(row.dialog).isEmpty()
                               ? QStringList()
                               : QStringList{QString::fromLatin1(row.dialog) + QLatin1Char(' ') +
                                             card->ObjectId()});
  EXPECT_EQ(raised.last(), QStringLiteral("managed ") + card->ObjectId() + QLatin1Char(' ') + expected);
  // An attended card raises "found" and then "managed"; an unattended one raises "managed" alone.
  EXPECT_EQ(raised.size(), row.unattended ? 1 : 2);
  EXPECT_EQ(host->log.lines.last(), QStringLiteral("flush"));

  // The records travel to the root and back, so they are not there yet when the call returns.
  ASSERT_TRUE(ClientSystemTest::WaitFor([&] { return !echoed.isEmpty(); }));
  QStringList records;
  const QString computer =
      clientSystem.NetworkSystemObject()->NetworkDataObject()->ThisComputerName();
  for (QString record : TakeEchoed()) {
    // The card's text form is replaced before its identity: if the text contained the identity,
    // the other order would alter it and it would no longer match.
    record.replace(card->OrvikFormat(), QStringLiteral("<card>"));
    record.replace(card->ObjectId(), QStringLiteral("<id>"));
    record.replace(QLatin1Char(',') + computer, QStringLiteral(",<computer>"));
    // Swaps the last field for the placeholder, which relies on the result's text holding no
    // comma. The text itself is checked in the registry's notice below.
    if (record.startsWith(QLatin1String("CARD,CARD_READ,")))
      record = record.section(QLatin1Char(','), 0, -2) + QStringLiteral(",<result>");
    records << record;
  }
  EXPECT_EQ(records, row.records) << records.join(QLatin1Char('\n')).toStdString();
  const auto item = Registry().CardItem(card->ObjectId());
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->UserObjectId(), QString::fromLatin1(row.userAfter));
  EXPECT_EQ(item->Status(), QString::fromLatin1(row.userAfter).isEmpty() ? ocsUnattended : ocsAttended);
  ASSERT_FALSE(Registry().ReaderNoticeList()->IsEmpty());
  // Items are numbered from one, so Count() gives the newest notice.
  const auto notice = Registry().ReaderNoticeList()->Item(Registry().ReaderNoticeList()->Count());
  EXPECT_EQ(notice->ClientComputerName, QStringLiteral("DESK1"));
  EXPECT_EQ(notice->ManagedResult, expected);
  if (!row.unattended) {
    // Only an attended card has reached a runner, so the other rows leave runnerResult unchecked.
    EXPECT_EQ(Runner(row.runnerId)->BasicResult(), row.runnerResult);
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, CompetitorCardTest, ::testing::ValuesIn(CompetitorRows()),
                         [](const auto& info) {
                           // Test names may not contain spaces: "clean card" becomes "clean_card".
                           QString name = QString::fromLatin1(info.param.name);
                           name.replace(QLatin1Char(' '), QLatin1Char('_'));
                           return name.toStdString();
                         });

}  // namespace
}  // namespace OrvikClient2
