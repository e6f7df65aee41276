#include "launcher/ReplayJournal.h"

#include <algorithm>
#include <cmath>

#include "client/network/DataFolderFiles.h"
#include "client/network/LanMessageFrame.h"
#include "client/network/SyncLineRules.h"
#include "client/network/clsNetworkSystem.h"
#include "common/CbasGeneralFiles.h"
#include "common/CbasGeneralText.h"
#include "common/DelimiterTokens.h"
#include "platform/DateText.h"
#include "platform/TrimSpaces.h"

namespace OrvikMenu2 {

namespace {

using Common::DelimiterTokens::kLineDelimiter;

constexpr double kMillisecondsPerDay = 86400000.0;

QString FirstField(const QString& line) {
  const qsizetype comma = line.indexOf(u',');
  return comma < 0 ? line : line.left(comma);
}

// The reading ignores the spaces around the text.
std::optional<double> LineTime(const QString& line) {
  return Platform::DateText::Parse(Common::CbasGeneral::ToHalfWidth(FirstField(line)));
}

QString LineNumber(int index) {
  return QStringLiteral("%1").arg(index + 1, 5, 10, QLatin1Char('0'));
}

// Compared in whole milliseconds, so that a line exactly at the end of the
// step counts within it whatever the rounding of the date values.
bool IsWithinStep(double time, double reference, int windowSeconds) {
  return std::llround((time - reference) * kMillisecondsPerDay) <= windowSeconds * 1000LL;
}

// A line from the file travels in one change joined to others by the line
// token: nothing in it may form that token or one of the frame's across its
// edges, or the root would store other lines than the file holds. And it
// goes into the journal as a client's change would: the journal's line rule
// refuses what no record builder writes.
bool IsReplayable(const QString& line) {
  namespace Rules = OrvikClient2::SyncLineRules;
  return OrvikClient2::LanMessageFrame::CanCarryAsLine(line) &&
         Rules::FirstFault(QStringLiteral("CHANGES"), line).fault == Rules::Fault::kNone;
}

}  // namespace

QString ReplayJournal::Step::JoinedLines() const {
  return lines.join(kLineDelimiter);
}

void ReplayJournal::Load(const QString& dataFolder) {
  lines_.clear();
  nextLine_ = 0;
  loaded_ = true;
  const QString path = OrvikClient2::DataFolderFiles::ResolvePath(
      dataFolder, OrvikClient2::clsNetworkSystem::ChannelFileName(QStringLiteral("CHANGES")));
  if (path.isEmpty()) return;
  lines_ = Common::CbasGeneral::ReadTextLines(path).value_or(QStringList());
}

std::optional<ReplayJournal::Listing> ReplayJournal::List(int windowSeconds) const {
  if (!loaded_) return std::nullopt;
  Listing listing;
  std::optional<double> reference;
  for (int index = nextLine_; index < LineCount(); ++index) {
    const QString& line = lines_[index];
    const std::optional<double> time = LineTime(line);
    if (!time) {
      listing.rows.append(LineNumber(index) + QStringLiteral("  ") + line);
      continue;
    }
    listing.rows.append(LineNumber(index) + QStringLiteral("   ") +
                        Platform::TrimSpaces(FirstField(line)) + QStringLiteral("   ") +
                        line.section(u',', 2));
    if (!reference || IsWithinStep(*time, *reference, windowSeconds)) {
      if (!reference) reference = time;
      listing.selectedRow = static_cast<int>(listing.rows.size()) - 1;
    } else if (listing.rows.size() >= kMinimumRows) {
      break;
    }
  }
  return listing;
}

ReplayJournal::Step ReplayJournal::TakeStep(int selectedRow) {
  Step step;
  if (selectedRow < 0) return step;
  const int end =
      static_cast<int>(std::min<qint64>(qint64{nextLine_} + selectedRow + 1, LineCount()));
  for (int index = nextLine_; index < end; ++index) {
    const QString& line = lines_[index];
    if (const std::optional<double> time = LineTime(line)) lastReplayedTime_ = *time;
    if (IsReplayable(line))
      step.lines.append(line);
    else
      step.refusedLineNumbers.append(index + 1);
  }
  nextLine_ = end;
  return step;
}

}  // namespace OrvikMenu2
