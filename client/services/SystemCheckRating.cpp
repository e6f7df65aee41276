#include "client/services/SystemCheckRating.h"

#include "common/CbasGeneralTime.h"
#include "common/DelimiterTokens.h"
#include "common/basCommonFunctionTextForms.h"
#include "platform/DateSerial.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"

namespace OrvikClient2::SystemCheckRating {

namespace {

using Level = OrvikSystemConditionLevel;

constexpr double kLowBatteryPercent = 20.0;
constexpr double kSilentRedSeconds = 300.0;
constexpr double kSilentYellowSeconds = 120.0;
constexpr int kDefaultRedMinutes = 30;
constexpr int kDefaultYellowMinutes = 20;

// The flags one node's lines add to the rating of function 4.
struct IntermediateFlags {
  bool anyRunning = false;
  bool red = false;
  bool yellow = false;
};

// The line of one Emit live connection; its battery text tells the level.
QString EmitLiveLine(const QString& entry, const QString& computerName, double nowSecondsOfDay,
                     IntermediateFlags& flags) {
  const QStringList parts = entry.split(Common::DelimiterTokens::kEmitOnlineDelimiter);
  if (entry.isEmpty() || parts.size() < 2) return QStringLiteral("EL,UNKNOWN,") + computerName;
  const QString serverName = parts.at(0);
  const QString battery =
      entry.mid(serverName.size() + Common::DelimiterTokens::kEmitOnlineDelimiter.size());
  QString levelText;
  const qsizetype percent = battery.indexOf(u'%');
  if (percent >= 0 &&
      Platform::NumberText::LeadingNumber(battery.left(percent)) <= kLowBatteryPercent) {
    levelText = QStringLiteral("LOW");
    flags.yellow = true;
  }
  const qsizetype open = battery.indexOf(u'(');
  const qsizetype close = battery.indexOf(u')');
  if (open >= 0 && close > open) {
    const double lastSent =
        Common::CbasGeneral::TextToDate(battery.mid(open + 1, close - open - 1), 0.0);
    if (lastSent > 0) {
      const Platform::DateSerial::DateParts parts = Platform::DateSerial::Split(lastSent);
      const double age = nowSecondsOfDay - (parts.hour * 3600 + parts.minute * 60 + parts.second);
      if (age > kSilentRedSeconds) {
        levelText = QStringLiteral("SUSPENDED");
        flags.red = true;
      } else if (age > kSilentYellowSeconds) {
        levelText = QStringLiteral("SUSPENDED");
        flags.yellow = true;
      }
    }
  }
  if (battery.contains(QLatin1String("Stopped"))) {
    levelText = QStringLiteral("STOPPED");
    flags.red = true;
  }
  if (levelText.isEmpty()) levelText = QStringLiteral("GOOD");
  return QStringLiteral("EL,") + levelText + u',' + computerName + u',' + serverName + u',' +
         Common::basCommonFunction::EscapeComma(battery);
}

QString IntermediateClientLine(const QString& entry, const QString& computerName,
                               IntermediateFlags& flags) {
  const QString line = QStringLiteral("IC,") + computerName;
  if (entry == QLatin1String("FAILED")) {
    flags.red = true;
    return line + QStringLiteral(",FAILED");
  }
  return Platform::NumberText::IsNumeric(entry) ? line + u',' + entry : line;
}

// A minutes setting as a whole number; the default when it gives none above 0.
int MinutesSetting(const QString& setting, int defaultMinutes) {
  const std::optional<double> number = Platform::NumberText::ToNumber(setting);
  const std::optional<int32_t> minutes =
      number ? Platform::Rounding::ToLongHalfEven(*number) : std::nullopt;
  return minutes && *minutes > 0 ? *minutes : defaultMinutes;
}

QDateTime StampDate(const QString& stamp) {
  return Platform::DateSerial::ToQDateTime(Common::CbasGeneral::TextToDate(stamp, 0.0));
}

bool IsEventDay(double eventDate, const QDateTime& now) {
  return Platform::DateSerial::ToQDateTime(eventDate).date() == now.date();
}

QString HoursAndMinutes(const QDateTime& dateTime) {
  return dateTime.toString(QStringLiteral("hh:mm"));
}

}  // namespace

FunctionRating RateRunningFunction(const clsNetworkTreeData::TreeItemSet& nodes,
                                   const QString& functionKey) {
  QStringList computers;
  for (int position = 1; position <= nodes.Count(); ++position) {
    const clsNetworkTreeItem& node = *nodes.Item(position);
    if (node.IsFunctionWork(functionKey)) computers.append(node.ComputerName);
  }
  if (computers.isEmpty()) return {Level::osclRed, QString()};
  return {Level::osclGreen, computers.join(QStringLiteral(", "))};
}

FunctionRating RateIntermediate(const clsNetworkTreeData::TreeItemSet& nodes,
                                const QDateTime& now) {
  const double nowSecondsOfDay = now.time().msecsSinceStartOfDay() / 1000.0;
  IntermediateFlags flags;
  QStringList lines;
  for (int position = 1; position <= nodes.Count(); ++position) {
    // Only sets that exist are asked for, so none is created here.
    clsNetworkTreeItem& node = *nodes.Item(position);
    if (node.IsFunctionWork(kEmitLive)) {
      flags.anyRunning = true;
      const clsNetworkTreeItem::WorkingSet& entries = node.GetFunctionWorkingSet(kEmitLive);
      for (int index = 1; index <= entries.Count(); ++index)
        lines.append(
            EmitLiveLine(entries.Item(index).trimmed(), node.ComputerName, nowSecondsOfDay, flags));
    }
    if (node.IsFunctionWork(kIntermediateClient)) {
      flags.anyRunning = true;
      const clsNetworkTreeItem::WorkingSet& entries =
          node.GetFunctionWorkingSet(kIntermediateClient);
      for (int index = 1; index <= entries.Count(); ++index)
        lines.append(
            IntermediateClientLine(entries.Item(index).trimmed(), node.ComputerName, flags));
    }
  }
  const QString text = lines.join(Common::DelimiterTokens::kSystemCheckDelimiter);
  if (flags.red || !flags.anyRunning) return {Level::osclRed, text};
  return {flags.yellow ? Level::osclYellow : Level::osclGreen, text};
}

FunctionRating RatePrintResultList(int finishCount, double eventDate,
                                   const QStringList& printHistory, const QString& redMinutes,
                                   const QString& yellowMinutes, const QDateTime& now) {
  if (finishCount <= 0 || !IsEventDay(eventDate, now)) return {Level::osclGreen, QString()};
  if (printHistory.isEmpty()) return {Level::osclRed, QString()};
  const QStringList fields = printHistory.last().split(u',');
  const QDateTime printed = StampDate(fields.value(1));
  if (printed.date() != now.date()) return {Level::osclRed, QString()};
  const qint64 secondsSince = printed.secsTo(now);
  if (secondsSince >= MinutesSetting(redMinutes, kDefaultRedMinutes) * 60LL)
    return {Level::osclRed, HoursAndMinutes(printed)};
  const Level level = secondsSince >= MinutesSetting(yellowMinutes, kDefaultYellowMinutes) * 60LL
                          ? Level::osclYellow
                          : Level::osclGreen;
  return {level, HoursAndMinutes(printed) + u',' + fields.value(0)};
}

FunctionRating RateNetTime(int netTimeComputerCount, double eventDate,
                           const QStringList& syncHistory, const QDateTime& now) {
  if (netTimeComputerCount < 2 || !IsEventDay(eventDate, now)) return {Level::osclGreen, QString()};
  if (syncHistory.isEmpty()) return {Level::osclRed, QStringLiteral("NEVER")};
  const QStringList fields = syncHistory.last().split(u',');
  if (fields.value(0) != QLatin1String("SYNC")) return {Level::osclRed, QStringLiteral("GAP")};
  const QDateTime synchronised = StampDate(fields.value(2));
  if (synchronised.date() != now.date()) return {Level::osclRed, QStringLiteral("NEVER")};
  return {Level::osclGreen, HoursAndMinutes(synchronised) + u',' + fields.value(1)};
}

OrvikSystemConditionLevel Worse(OrvikSystemConditionLevel a, OrvikSystemConditionLevel b) {
  return static_cast<int32_t>(a) >= static_cast<int32_t>(b) ? a : b;
}

}  // namespace OrvikClient2::SystemCheckRating
