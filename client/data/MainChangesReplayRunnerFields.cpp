// Single-field runner edits. Each decides three things: whether it is a
// personal-data event, whether the runner leaves its tables around the change
// (fields that decide where it is filed: card numbers, the open-entry flag)
// and whether its status is checked afterwards.
#include "client/data/MainChangesReplayRecord.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"

#include <functional>

namespace OrvikClient2::MainChangesReplayParts {
namespace {

// Both values run before the change is made, and exactly one of them does: CheckTable hands the
// runner to record.Check, PersonalEvent hands it to record.PersonalEvent instead.
enum class Before { CheckTable, PersonalEvent };
// OutAndIn calls CheckStatus(true) before the change and CheckStatus(false) after it. StatusCheck
// makes only the second call, and None makes neither.
enum class Filing { OutAndIn, StatusCheck, None };

// Reads the record into a change to make; reading may fail, the change may not.
using ReadChange = std::function<std::function<void(clsRunnerData&)>(const ReplayRecord&)>;

// Common path of the handlers registered below. A record whose runner is not found returns early,
// so nothing is read or changed and Done is not reached.
void ApplyFieldEdit(const ReplayRecord& record, Before before, Filing filing,
                    const ReadChange& read) {
  clsRunnerData* runner = record.Runner();
  if (!runner) return;
  // Reading comes before the event, the check and the removal, so an item that fails to read
  // leaves the runner filed and unchanged.
  const auto change = read(record);
  if (before == Before::PersonalEvent)
    record.PersonalEvent(*runner);
  else
    record.Check(*runner);
  if (filing == Filing::OutAndIn) {
    // The runner must go out while it still holds its old card number or flag, because the tables
    // file it under those values.
    runner->CheckStatus(true);
    // Stands after the removal and before the change, so its scope covers both the setters and the
    // filing back in.
    RefileOnFailure refile(*runner);
    change(*runner);
    runner->CheckStatus(false);
  } else {
    change(*runner);
    if (filing == Filing::StatusCheck) runner->CheckStatus(false);
  }
  record.Done();
}

// Items 5 to 8 go to card positions 2 to 5. Position 1 is left alone here; CardNumber edits that
// one.
std::function<void(clsRunnerData&)> MultiCardNumbers(const ReplayRecord& record) {
  const int32_t second = record.Number(5), third = record.Number(6);
  // Older journals end after the third number.
  const bool allFour = record.Bound() > 7;
  // Both numbers hang on item 8 being there. A record ending at item 7 has a bound of 7, so its
  // fourth number is ignored as well.
  const int32_t fourth = allFour ? record.Number(7) : 0, fifth = allFour ? record.Number(8) : 0;
  return [=](clsRunnerData& runner) {
    runner.setCardNumberAt(2, second);
    runner.setCardNumberAt(3, third);
    // A short record leaves cards 4 and 5 as they were instead of setting them to the zeros read
    // above.
    if (!allFour) return;
    runner.setCardNumberAt(4, fourth);
    runner.setCardNumberAt(5, fifth);
  };
}

std::function<void(clsRunnerData&)> CardNumber(const ReplayRecord& record) {
  const int32_t number = record.Number(5);
  const QString memo = record.FreeText(6);
  return [=](clsRunnerData& runner) {
    runner.setCardNumberAt(1, number);
    runner.setCardMemo(memo);
  };
}

std::function<void(clsRunnerData&)> StartListStartTime(const ReplayRecord& record) {
  const double time = record.Time(5);
  // The milliseconds are item 6, so a record with a bound of 5 sets the time alone and makes no
  // call for milliseconds.
  const bool hasMilliSec = record.Bound() > 5;
  const int32_t milliSec = hasMilliSec ? record.MilliSec(6) : 0;
  return [=](clsRunnerData& runner) {
    runner.setStartListStartTime(time);
    if (hasMilliSec) runner.setStartListStartMilliSec(milliSec);
  };
}

// The setter is a template argument, so one reader serves every flag whose new value is item 5.
template <void (clsRunnerData::*Setter)(bool)>
std::function<void(clsRunnerData&)> FlagField(const ReplayRecord& record) {
  const bool flag = record.Flag(5);
  return [=](clsRunnerData& runner) { (runner.*Setter)(flag); };
}

template <void (clsRunnerData::*Setter)(const QString&)>
std::function<void(clsRunnerData&)> TextField(const ReplayRecord& record) {
  const QString text = record.FreeText(5);
  // The text is captured by value, so the change no longer depends on the record.
  return [=](clsRunnerData& runner) { (runner.*Setter)(text); };
}

std::function<void(clsRunnerData&)> RelayOrder(const ReplayRecord& record) {
  const QString name1 = record.FreeText(5), name2 = record.FreeText(6);
  const int32_t age = record.Number(7);
  const OrvikRunnerSex sex = SexOf(record.Text(8));
  return [=](clsRunnerData& runner) {
    runner.setRunnerName1(name1);
    runner.setRunnerName2(name2);
    runner.setAge(age);
    runner.setSex(sex);
  };
}

std::function<void(clsRunnerData&)> CompetitorIds(const ReplayRecord& record) {
  const QString first = record.FreeText(5);
  // The second and third ids change together or not at all: with a bound of 6 only the first is
  // set.
  const bool allThree = record.Bound() > 6;
  const QString second = record.FreeText(6), third = record.FreeText(7);
  return [=](clsRunnerData& runner) {
    runner.setCompetitorId(first);
    if (!allThree) return;
    runner.setCompetitorId2(second);
    runner.setCompetitorId3(third);
  };
}

// Fixing the three choices as template arguments gives each combination its own function taking
// only the record, the form in which the table below stores handlers.
template <Before before, Filing filing, auto read>
void FieldEdit(const ReplayRecord& record) {
  ApplyFieldEdit(record, before, filing, read);
}

}  // namespace

void AddRunnerFieldHandlers(HandlerTable& handlers) {
  using B = Before;
  using F = Filing;
  handlers.insert(QStringLiteral("RUNNER_MULTI_CARD_NUMBER_EDIT"),
                  FieldEdit<B::CheckTable, F::OutAndIn, MultiCardNumbers>);
  // Shares its handler with the command above, so both names must keep the same item layout.
  handlers.insert(QStringLiteral("CHANGE_CARD_NUMBER"),
                  FieldEdit<B::CheckTable, F::OutAndIn, MultiCardNumbers>);
  handlers.insert(QStringLiteral("RUNNER_CARD_NUMBER_EDIT"),
                  FieldEdit<B::CheckTable, F::OutAndIn, CardNumber>);
  // The start time does not decide where the runner is filed, so the status is checked afterwards
  // without taking the runner out.
  handlers.insert(QStringLiteral("RUNNER_START_LIST_START_TIME_EDIT"),
                  FieldEdit<B::CheckTable, F::StatusCheck, StartListStartTime>);
  handlers.insert(QStringLiteral("RUNNER_OPEN_ENTRY_FLAG_EDIT"),
                  FieldEdit<B::CheckTable, F::OutAndIn, FlagField<&clsRunnerData::setOpenEntryFlag>>);
  handlers.insert(
      QStringLiteral("RUNNER_SUBSTITUTE_FLAG_EDIT"),
      FieldEdit<B::CheckTable, F::None, FlagField<&clsRunnerData::setSubstitutionEntryFlag>>);
  // The one personal-data edit here that also checks the status, since not competing bears on it.
  handlers.insert(
      QStringLiteral("RUNNER_NOT_COMPETE_EDIT"),
      FieldEdit<B::PersonalEvent, F::StatusCheck, FlagField<&clsRunnerData::setNotCompeteFlag>>);
  handlers.insert(QStringLiteral("RELAY_ORDER_EDIT"),
                  FieldEdit<B::PersonalEvent, F::None, RelayOrder>);
  handlers.insert(
      QStringLiteral("RUNNER_MULTI_DAY_ENTRY_ID_EDIT"),
      FieldEdit<B::PersonalEvent, F::None, TextField<&clsRunnerData::setMultiDayEntryId>>);
  handlers.insert(QStringLiteral("RUNNER_MEMO_EDIT"),
                  FieldEdit<B::PersonalEvent, F::None, TextField<&clsRunnerData::setMemo>>);
  handlers.insert(QStringLiteral("RUNNER_COMPETITOR_ID_EDIT"),
                  FieldEdit<B::PersonalEvent, F::None, CompetitorIds>);
}

}  // namespace OrvikClient2::MainChangesReplayParts
