// Runner commands: names, group members, phone number, notice confirmations,
// start numbers, the runner's read cards, and the single-field edits.
#include "client/base/basObjectId.h"
#include "client/data/MainChangesReplayRecord.h"
#include "client/data/basTableFile.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "common/basCommonFunctionTextForms.h"

namespace OrvikClient2::MainChangesReplayParts {
namespace {

void NameEdit(const ReplayRecord& record) {
  clsRunnerData* runner = record.Runner();
  if (!runner) return;
  // Number raises a runtime error for an age beyond 32 bits, so it is read before the first setter
  // and a refused record leaves the names untouched.
  const int32_t age = record.Number(11);
  record.PersonalEvent(*runner);
  runner->setRunnerName1(record.FreeText(5));
  runner->setRunnerName2(record.FreeText(6));
  runner->setClubName1(record.FreeText(7));
  runner->setClubName2(record.FreeText(8));
  runner->setCountryName1(record.FreeText(9));
  runner->setCountryName2(record.FreeText(10));
  runner->setAge(age);
  runner->setSex(SexOf(record.Text(12)));
  // An open entry gets its "did not start" from the entry desk; naming the
  // runner means it turned up after all.
  if (runner->OpenEntryFlag() && runner->CompulsoryResult() == kDns) {
    // The empty result text clears "DNS", while the runner's own record and finish times are
    // handed back so that they stay as they were.
    runner->SetCompulsoryTime(QString(), runner->CompulsoryRecordTime(),
                              runner->CompulsoryRecordMilliSec(), runner->CompulsoryFinishTime(),
                              runner->CompulsoryFinishMilliSec());
    // Only this branch changes the result, so a plain change of names needs no new status check.
    runner->CheckStatus(false);
  }
  record.Done();
}

void GroupMemberEdit(const ReplayRecord& record) {
  clsRunnerData* runner = record.Runner();
  if (!runner) return;
  const QStringList members = record.FreeTextsFrom(5);
  record.PersonalEvent(*runner);
  // The count comes from the record: items 5 to 7 give three members. Slots count from 1 and the
  // list from 0, so slot 1 takes members[0].
  runner->setGroupMemberCount(static_cast<int>(members.size()));
  for (int i = 1; i <= members.size(); ++i) runner->setGroupMemberName(i, members[i - 1]);
  record.Done();
}

void PhoneNumberEdit(const ReplayRecord& record) {
  clsRunnerData* runner = record.Runner();
  if (!runner) return;
  record.PersonalEvent(*runner);
  runner->setPhoneNumber(record.FreeText(5));
  record.Done();
}

void NoticeLateConfirm(const ReplayRecord& record) {
  clsRunnerData* runner = record.Runner();
  if (!runner) return;
  // The snapshot for the refresh check must hold the state before the flag changes, so it comes
  // first.
  record.Check(*runner);
  runner->setLateConfirmedFlag(record.Flag(5));
  runner->CheckStatus(false);
  record.Done();
}

void NoticeConfirm(const ReplayRecord& record) {
  clsRunnerData* runner = record.Runner();
  if (!runner) return;
  const int32_t index = record.Number(5);
  record.Check(*runner);
  // Log entries count from 1. With three entries, 0 (also the result of a text without a number)
  // and 4 change no flag, yet the status check and Done still run.
  if (index >= 1 && index <= runner->NoticeLogCount())
    runner->setNoticeLogConfirmed(index, record.Flag(6));
  runner->CheckStatus(false);
  record.Done();
}

// Takes the runner out of its tables and its intermediate-time lists. No CheckStatus(false)
// follows, so this command does not file it again.
void DeleteStartNumber(const ReplayRecord& record) {
  clsRunnerData* runner = record.Runner();
  if (!runner) return;
  runner->CheckStatus(true);
  runner->RemoveFromIntermediateTimeLists();
  record.Done();
}

void ChangeStartNumber(const ReplayRecord& record) {
  // Refused quietly: a number already taken, or no number at all. The taken
  // test looks for the identity the runner would get, so "007" finds RUNNER_7.
  clsRunnerData* runner = record.main.RunnerData(record.Text(4));
  const QString numberText = record.Text(5);
  // The lookup bypasses record.Runner(), so an unknown runner ends here without the
  // unknown-identity warning.
  if (!runner || !basTableFile::IsNumber(numberText)) return;
  const auto number = basTableFile::WholeNumber(numberText);
  // The runner's own number counts as taken too: changing 7 to 7 finds the runner itself and ends
  // here.
  if (!number || record.main.RunnerData(basObjectId::RunnerObjectId(*number))) return;
  // The identity follows the start number, so the old one is kept before setStartNumber changes
  // it.
  const QString oldId = runner->ObjectId();
  runner->CheckStatus(true);
  // Guards the steps from here on: the runner is already out of its tables, and an exception would
  // otherwise leave it there.
  RefileOnFailure refile(*runner);
  runner->RemoveFromIntermediateTimeLists();
  runner->setStartNumber(*number);
  // The snapshot is held by identity and has to move along, or the refresh check would look for it
  // under the new one in vain.
  record.main.RenameRunnerSnapshot(oldId, runner->ObjectId());
  runner->AddToIntermediateTimeLists();
  runner->CheckStatus(false);
  record.Done();
}

// Drops empty identities; order and duplicates stay.
QStringList NonEmpty(const QStringList& items) {
  QStringList kept;
  for (const QString& item : items)
    if (!item.isEmpty()) kept << item;
  return kept;
}

void CardData(const ReplayRecord& record) {
  clsRunnerData* runner = record.Runner();
  if (!runner) return;
  // Item 6 is no card but the computer name for the event, so the identities are item 5 and those
  // from 7 on: "A", "PC", "B", "" gives A and B.
  QStringList ids{record.Text(5)};
  for (int item = 7; item <= record.Bound(); ++item) ids << record.Text(item);
  record.Event(odetGotRunnerCardData, runner->ObjectId(), QString(), record.Text(6));
  record.Check(*runner);
  runner->setCardObjectIdList(NonEmpty(ids));
  record.Done();
}

void ScoreRunnerCard(const ReplayRecord& record) {
  clsRunnerData* runner = record.Runner();
  if (!runner) return;
  QStringList ids;
  // Here every item from 5 on is a card identity; the record carries no computer name and raises
  // no data event.
  for (int item = 5; item <= record.Bound(); ++item) ids << record.Text(item);
  runner->setCardObjectIdList(NonEmpty(ids));
  record.Check(*runner);
  record.Done();
}

}  // namespace

// QHash::insert replaces an entry with the same key, so a command text must be unique among all
// handlers put into one table.
void AddRunnerHandlers(HandlerTable& handlers) {
  handlers.insert(QStringLiteral("RUNNER_NAME_EDIT"), NameEdit);
  handlers.insert(QStringLiteral("RUNNER_GROUP_MEMBER_EDIT"), GroupMemberEdit);
  handlers.insert(QStringLiteral("RUNNER_PHONE_NUMBER_EDIT"), PhoneNumberEdit);
  handlers.insert(QStringLiteral("RUNNER_NOTICE_LATE_CONFIRM"), NoticeLateConfirm);
  handlers.insert(QStringLiteral("RUNNER_NOTICE_CONFIRM"), NoticeConfirm);
  handlers.insert(QStringLiteral("DELETE_START_NUMBER"), DeleteStartNumber);
  handlers.insert(QStringLiteral("CHANGE_START_NUMBER"), ChangeStartNumber);
  handlers.insert(QStringLiteral("RUNNER_CARD_DATA"), CardData);
  handlers.insert(QStringLiteral("RUNNER_CARD"), ScoreRunnerCard);
  // Partial cards are kept by the card data alone.
  handlers.insert(QStringLiteral("REGISTER_PARTIAL_CARD"), [](const ReplayRecord&) {});
  handlers.insert(QStringLiteral("MERGE_PARTIAL_CARD"), [](const ReplayRecord&) {});
}

}  // namespace OrvikClient2::MainChangesReplayParts
