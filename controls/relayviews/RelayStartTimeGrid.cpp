/*
 * Shows the start, change-over limit and restart times of the relay classes as grid texts and
 * turns edited texts into log lines and journal edits. Fill keeps the class table and writes its
 * times; Change and Set then alter texts and leave the classes as they are. FirstFault checks the
 * limit and restart pairs, and should pass before StockChanges compares the texts with the kept
 * table. The edits live in the grid alone, so another Fill discards them. The class at position p
 * stands in row p + 1.
 */
#include "controls/relayviews/RelayStartTimeGrid.h"

#include <cmath>

#include "client/entities/clsRelayClassData.h"
#include "client/entities/clsRelayEntryList.h"
#include "client/entities/clsRelayTeamData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "common/CbasGeneralTime.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionTextForms.h"
#include "controls/relayviews/MergeGridTable.h"
#include "controls/resultviews/ReportLineTexts.h"
#include "platform/Format.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;

const QString kShownTimeFormat = QStringLiteral("h\\:nn\\:ss");
constexpr int kClassWidth = 1200;
constexpr int kGapWidth = 30;
constexpr int kTimeWidth = 900;

}  // namespace

void RelayStartTimeGrid::Fill(
    std::shared_ptr<const OrvikClient2::clsRelayData::RelayClassTable> classes) {
  // The table is held on to because the stock methods later compare the edited texts with the same
  // class objects.
  classes_ = std::move(classes);
  // Starting from 1 keeps the start column in place even if no class reports a member.
  legs_ = 1;
  const int count = ClassCount();
  for (int position = 1; position <= count; ++position)
    legs_ = std::max(legs_, classes_->Item(position)->MemberCount());
  // Each leg takes three columns. With three legs there are 9: the class name, a gap and the start
  // in 0 to 2, then a gap, limit and restart in 3 to 5 and again in 6 to 8. Without classes the
  // grid keeps the first three columns and one blank row under the headers.
  const int columns = count == 0 ? 3 : 3 * legs_;
  table_.BeginFill(count == 0 ? 3 : count + 2, columns);
  table_.SetMerging(true);
  table_.SetRowMergeable(0, true);
  table_.SetColumnWidth(0, kClassWidth);
  table_.SetColumnAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
  table_.SetText(1, 0, GetResourceText("RES_CLIENT_CONTROL_CLASS"));
  for (int column = 1; column < columns; ++column) {
    table_.SetColumnWidth(column, IsTimeColumn(column) ? kTimeWidth : kGapWidth);
    table_.SetColumnAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
  }
  table_.SetText(0, kStartColumn, ReportLineTexts::LegText(1));
  table_.SetText(1, kStartColumn, GetResourceText("RES_WINDOW_START"));
  if (count > 0)
    for (int leg = 2; leg <= legs_; ++leg) {
      // Both cells carry the leg, so that the header shows it once over the pair.
      table_.SetText(0, LimitColumn(leg), ReportLineTexts::LegText(leg));
      table_.SetText(0, RestartColumn(leg), ReportLineTexts::LegText(leg));
      table_.SetText(1, LimitColumn(leg), GetResourceText("RES_CHANGE_OVER_LIMIT"));
      table_.SetText(1, RestartColumn(leg), GetResourceText("RES_RESTART"));
    }
  for (int position = 1; position <= count; ++position) {
    const OrvikClient2::clsRelayClassData& relayClass = *classes_->Item(position);
    const int row = position + 1;
    table_.SetText(row, 0, relayClass.RelayClassName());
    table_.SetText(row, kStartColumn, relayClass.StartTimeToString(kShownTimeFormat));
    // The loop runs to the longest class's leg count, so shorter classes get the missing-leg mark,
    // which IsTimeCell later uses to refuse the cell.
    for (int leg = 2; leg <= legs_; ++leg) {
      const bool has = leg <= relayClass.MemberCount();
      table_.SetText(row, LimitColumn(leg),
                     has ? relayClass.ChangeOverLimitTimeToString(leg, kShownTimeFormat) : kMissingLeg);
      table_.SetText(row, RestartColumn(leg),
                     has ? relayClass.RestartTimeToString(leg, kShownTimeFormat) : kMissingLeg);
    }
  }
  table_.EndFill();
}

bool RelayStartTimeGrid::IsTimeCell(int row, int column) const {
  return ClassCount() > 0 && row >= kFirstRow && row < table_.rowCount() && IsTimeColumn(column) &&
         column < table_.columnCount() && table_.Text(row, column) != kMissingLeg;
}

QString RelayStartTimeGrid::ColumnTitle(int column) const {
  return table_.Text(0, column) + u' ' + table_.Text(1, column);
}

// The answer is first brought into the time pattern and then parsed. A result of 0 stands for no
// time and gives an empty text, which clears the cell.
QString RelayStartTimeGrid::EditedText(const QString& answer) {
  using namespace Common::CbasGeneral;
  const double time = TextToTime(FormatTimeText(answer, false, kTimePatternHH), false, false, 0);
  return time != 0 ? Platform::Format::Value(time, kTimePatternHH) : QString();
}

std::optional<double> RelayStartTimeGrid::CellTime(const QString& text) {
  if (text.isEmpty()) return std::nullopt;
  // NAN as the fallback keeps unreadable text apart from a text that parses to 0.
  const double time = Common::basCommonFunction::ParseDateTimeText(text, NAN);
  if (std::isnan(time)) return std::nullopt;
  return time;
}

void RelayStartTimeGrid::Change(double from, const QString& to) {
  for (int row = kFirstRow; row < table_.rowCount(); ++row)
    for (int column = kStartColumn; column < table_.columnCount(); ++column) {
      const QString text = table_.Text(row, column);
      if (text.isEmpty()) continue;
      // Comparing parsed values lets 9:05:00 from Fill and 09:05:00 from Set match the same time.
      // Text that is no time, such as the missing-leg mark, falls back to 0 and so is left alone
      // for any time above 0.
      if (Common::basCommonFunction::ParseDateTimeText(text, 0) == from) table_.SetText(row, column, to);
    }
}

// A limit or restart of 0 leaves that half of the pair as it is: limit 0 with restart 11:30
// changes the restart cells alone. Positions and legs that a class does not have are skipped,
// which keeps the missing-leg marks intact.
void RelayStartTimeGrid::Set(const QList<int>& classPositions, const QList<int>& legs, double limit,
                             double restart) {
  using Common::CbasGeneral::kTimePatternHH;
  for (int position : classPositions) {
    if (position < 1 || position > ClassCount()) continue;
    const int memberCount = classes_->Item(position)->MemberCount();
    for (int leg : legs) {
      if (leg < 2 || leg > memberCount) continue;
      if (limit > 0)
        table_.SetText(position + 1, LimitColumn(leg), Platform::Format::Value(limit, kTimePatternHH));
      if (restart > 0)
        table_.SetText(position + 1, RestartColumn(leg),
                       Platform::Format::Value(restart, kTimePatternHH));
    }
  }
}

// Goes by class, then leg, and looks at the limit before the restart. A limit of 11:00:00 beside
// an empty restart returns the restart cell, with the column as x and the row as y. Start cells
// are not checked here.
std::optional<QPoint> RelayStartTimeGrid::FirstFault() const {
  for (int position = 1; position <= ClassCount(); ++position) {
    const int row = position + 1;
    for (int leg = 2; leg <= classes_->Item(position)->MemberCount(); ++leg) {
      const QString limit = table_.Text(row, LimitColumn(leg));
      const QString restart = table_.Text(row, RestartColumn(leg));
      // A fully empty pair is valid and means that the leg has no restart.
      if (limit.isEmpty() && restart.isEmpty()) continue;
      if (!CellTime(limit)) return QPoint(LimitColumn(leg), row);
      if (!CellTime(restart)) return QPoint(RestartColumn(leg), row);
    }
  }
  return std::nullopt;
}

// An empty or unreadable start counts as unchanged, so clearing the cell does not clear the
// class's start.
std::optional<double> RelayStartTimeGrid::ChangedStart(int position) const {
  const std::optional<double> start = CellTime(table_.Text(position + 1, kStartColumn));
  if (!start || *start == classes_->Item(position)->StartTime()) return std::nullopt;
  return start;
}

// Unreadable text becomes 0 just like an empty cell, and StockChanges would take that as a cleared
// time. This is why FirstFault has to come first.
std::pair<double, double> RelayStartTimeGrid::LegTimes(int row, int leg) const {
  return {CellTime(table_.Text(row, LimitColumn(leg))).value_or(0),
          CellTime(table_.Text(row, RestartColumn(leg))).value_or(0)};
}

// Only changed class starts give log lines, one for each team that has a first-leg member; limits
// and restarts are left to the journal.
void RelayStartTimeGrid::StockLogLines(OrvikClient2::clsOperationData& log) const {
  for (int position = 1; position <= ClassCount(); ++position) {
    const std::optional<double> start = ChangedStart(position);
    if (!start) continue;
    const OrvikClient2::clsRelayEntryList& teams = classes_->Item(position)->RelayEntryList();
    for (int team = 1; team <= teams.Count(); ++team)
      if (const OrvikClient2::clsRunnerData* first = teams.RelayTeamData(team)->Member(1))
        log.AddChangeStartTimeLog(*first, *start);
  }
}

void RelayStartTimeGrid::StockChanges(OrvikClient2::clsChangesData& journal) const {
  for (int position = 1; position <= ClassCount(); ++position) {
    const OrvikClient2::clsRelayClassData& relayClass = *classes_->Item(position);
    // A new start goes into the class record and also into the start list time of the first-leg
    // members, so that both agree.
    if (const std::optional<double> start = ChangedStart(position)) {
      journal.AddRelayStartTimeEdit(relayClass.ObjectId(), *start);
      const OrvikClient2::clsRelayEntryList& teams = relayClass.RelayEntryList();
      for (int team = 1; team <= teams.Count(); ++team)
        if (const OrvikClient2::clsRunnerData* first = teams.RelayTeamData(team)->Member(1))
          journal.AddRunnerStartListStartTimeEdit(first->ObjectId(), *start, 0);
    }
    for (int leg = 2; leg <= relayClass.MemberCount(); ++leg) {
      const auto [limit, restart] = LegTimes(position + 1, leg);
      // Limit and restart are compared separately, so an edit to one does not journal the other.
      // Emptying a pair recorded as 11:00 and 11:30 journals two edits with the value 0.
      if (limit != relayClass.ChangeOverLimitTime(leg))
        journal.AddRelayChangeOverLimitTimeEdit(relayClass.ObjectId(), leg, limit);
      if (restart != relayClass.RestartTime(leg))
        journal.AddRelayRestartTimeEdit(relayClass.ObjectId(), leg, restart);
    }
  }
}

}  // namespace OrvikClientCtrl2
