#include "client/data/basRelayClassTable.h"

#include <QMap>
#include <cmath>
#include <limits>

#include "client/base/basObjectId.h"
#include "client/base/clsFieldParser.h"
#include "client/data/MainTables.h"
#include "client/data/basClassTable.h"
#include "client/data/basTableHeader.h"
#include "client/entities/RelayTimes.h"
#include "common/CbasGeneralTime.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2::basRelayClassTable {

namespace {

using basTableFile::Cell;

constexpr double kNotRead = std::numeric_limits<double>::quiet_NaN();

// The values of one line that apply only once all its columns are read.
struct RelayClassLine {
  std::shared_ptr<clsRelayClassData> relayClass = std::make_shared<clsRelayClassData>();
  QString memberCountText;
  QMap<int, std::shared_ptr<clsInterPointData>> points;
  QMap<int, double> changeOverLimitTimes;
  QMap<int, double> restartTimes;
};

struct RelayClassLineContext {
  const PointTable& points;
  RelayTables& tables;
  int lineNumber;

  void Error(const char* key, const std::optional<QString>& value) const {
    tables.AddError(QString::fromLatin1(key), value, kRelayClassFileName, lineNumber);
  }
};

// A date or time of day; nullopt, with the error, for any other text.
std::optional<double> TimeValue(const QString& value, const char* errorKey,
                                const RelayClassLineContext& context) {
  const double time = Common::CbasGeneral::TextToDate(value, kNotRead);
  if (!std::isnan(time)) return time;
  context.Error(errorKey, value);
  return std::nullopt;
}

void ApplyRelayClassPoint(RelayClassLine& line, int number, const QString& value,
                          const RelayClassLineContext& context) {
  if (value.isEmpty()) return;
  // Numbers beyond any header width would ask for points that no line can name.
  const bool numberFits = number >= 0 && number <= basTableFile::kColumnLimit;
  const auto* point =
      context.points.Find(basObjectId::MakeObjectId(basObjectId::kPointPrefix, value));
  if (!point || !numberFits) {
    context.Error("RES_CLIENT_WRONG_POINT", value);
    return;
  }
  line.points.insert(number, *point);
}

void ApplyRelayClassField(RelayClassLine& line, const basTableHeader::Column& column,
                          const QString& value, const RelayClassLineContext& context) {
  clsRelayClassData& relayClass = *line.relayClass;
  switch (column.FieldType) {
    case ftrcClassName:
      relayClass.setRelayClassName(value);
      break;
    case ftrcFileName:
      relayClass.setFileName(value);
      break;
    case ftrcMemberCount:
      line.memberCountText = value;
      break;
    case ftrcStartTime:
      if (const auto time = TimeValue(value, "RES_CLIENT_WRONG_START_TIME", context))
        relayClass.setStartTime(*time);
      break;
    case ftrcPointName:
      ApplyRelayClassPoint(line, column.Index, value, context);
      break;
    case ftrcChangeOverLimitTime:
      if (value.isEmpty()) break;
      if (const auto time = TimeValue(value, "RES_CLIENT_WRONG_CHANGE_OVER_LIMIT_TIME", context))
        line.changeOverLimitTimes.insert(column.Index, *time);
      break;
    case ftrcRestartTime:
      if (value.isEmpty()) break;
      if (const auto time = TimeValue(value, "RES_CLIENT_WRONG_RESTART_TIME", context))
        line.restartTimes.insert(column.Index, *time);
      break;
    case ftrcLimitTime:
      if (!value.isEmpty()) {
        // Whole seconds, as the totals compared with it are.
        const double limit = RelayTimes::ToWholeSecond(basClassTable::MinutesOrTime(value));
        relayClass.setLimitTime(limit == 0.0 ? kNoTime : limit);
      }
      break;
    case ftrcOther:
      relayClass.OptionValueTable().Add(value, column.Name);
      break;
    default:
      // Qualifying and prize counts and the percentage limit belong to other programs.
      break;
  }
}

// Legs first, since the points give every leg its lists. False, with the
// error, for a count no team could run: a team check would ask for a first
// runner that cannot exist.
bool SetLegs(RelayClassLine& line, const RelayClassLineContext& context) {
  const auto count = basTableFile::WholeNumber(line.memberCountText);
  try {
    line.relayClass->setMemberCount(count.value_or(0));
    return true;
  } catch (const Platform::RuntimeError&) {
    context.Error("RES_CLIENT_WRONG_MEMBER_COUNT",
                  line.memberCountText.isEmpty() ? std::nullopt
                                                 : std::optional<QString>(line.memberCountText));
    return false;
  }
}

void AddPoints(RelayClassLine& line, const RelayClassLineContext& context) {
  if (line.points.isEmpty()) return;
  const int highest = line.points.lastKey();
  for (int number = 1; number <= highest; ++number) {
    const auto point = line.points.value(number);
    if (!point) {
      context.Error("RES_CLIENT_NONE_POINT", QString::number(number));
      continue;
    }
    try {
      line.relayClass->AddInterPoint(point);
    } catch (const Platform::RuntimeError&) {
      // The same point named in two columns of the class.
      context.Error("RES_CLIENT_DUPLICATE_POINT", point->PointName());
    }
  }
}

// Restart and change-over columns must name a leg a class can have: a time
// beyond them could never apply. One without a number, or for leg 1, is read
// and applies to no leg.
void CheckLegColumns(QList<basTableHeader::Column>& columns, RelayTables& tables) {
  for (basTableHeader::Column& column : columns) {
    if (column.FieldType != ftrcRestartTime && column.FieldType != ftrcChangeOverLimitTime)
      continue;
    const auto leg = basTableFile::WholeNumber(column.FieldText);
    if (leg && *leg >= 0 && *leg <= clsRelayClassData::kMaxMemberCount) continue;
    tables.AddError(QStringLiteral("RES_CLIENT_WRONG_LEG_COLUMN"), column.Name, kRelayClassFileName,
                    -1);
    column.FieldType = ftrcNone;
  }
}

}  // namespace

void LoadRelayClassTable(const QStringList& lines, const PointTable& points,
                         const RelayRankingOptions& ranking, RelayTables& tables) {
  const clsFieldParser parser;
  MainTables header;
  auto table = basTableHeader::ReadTable(
      lines, basTableFile::kColumnLimit,
      [&](QString& text) { return static_cast<int>(parser.RelayClassDataFieldType(text)); },
      tables.RelayClassOtherFieldTable, basTableHeader::Repeat::Refuse, header,
      kRelayClassFileName);
  tables.Errors << header.Errors;
  if (!table) return;
  CheckLegColumns(table->Columns, tables);
  for (const auto& [lineNumber, cells] : table->Records) {
    const RelayClassLineContext context{points, tables, lineNumber};
    RelayClassLine line;
    for (int k = 0; k < table->Columns.size(); ++k)
      ApplyRelayClassField(line, table->Columns[k], Cell(cells, k), context);
    clsRelayClassData& relayClass = *line.relayClass;
    if (relayClass.RelayClassName().isEmpty()) continue;
    if (!SetLegs(line, context)) continue;
    relayClass.setRelayClassIndex(tables.RelayClassDataTable.Count() + 1);
    relayClass.RelayResultList().SetRankingOption(ranking);
    AddPoints(line, context);
    for (int leg = 2; leg <= relayClass.MemberCount(); ++leg) {
      relayClass.setRestartTime(leg, line.restartTimes.value(leg, 0.0));
      relayClass.setChangeOverLimitTime(leg, line.changeOverLimitTimes.value(leg, 0.0));
    }
    if (tables.RelayClassDataTable.HasKey(relayClass.ObjectId())) {
      context.Error("RES_CLIENT_DUPLICATE_CLASS", relayClass.RelayClassName());
      continue;
    }
    tables.RelayClassDataTable.Add(line.relayClass, relayClass.ObjectId());
  }
}

}  // namespace OrvikClient2::basRelayClassTable
