#include "eventmanager/document/basEventManagerTables.h"

#include <algorithm>

#include "client/base/clsFieldParser.h"
#include "client/data/basRunnerList.h"
#include "client/data/basTableFile.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/data/clsManagerClass.h"
#include "client/data/clsManagerCourse.h"
#include "client/network/clsNetworkSystem.h"
#include "client/network/clsSyncData.h"
#include "client/score/clsScoreFieldParser.h"
#include "client/system/clsClientSystem.h"
#include "common/DelimiterTokens.h"
#include "common/basCommonFunctionTextForms.h"
#include "eventmanager/document/basScoreControlOrder.h"
#include "eventmanager/document/clsManagerScClass.h"
#include "platform/Format.h"

namespace OrvikEventManager2::basEventManager {

namespace {

using OrvikClient2::clsManagerClass;
using OrvikClient2::clsManagerCourse;
using Common::basCommonFunction::FormatDecimal;

const QString kTimeText = QStringLiteral("h\\:nn\\:ss");
const QString kRoundUnitText = QStringLiteral("hh\\:nn\\:ss");
const QString kCrLf = QStringLiteral("\r\n");

clsManagerScClass* ScoreClassOf(const ScoreClassTableType& scoreClasses, const QString& className) {
  const auto* found = scoreClasses.Find(className);
  return found ? found->get() : nullptr;
}

// Which optional class columns the records need.
struct ClassColumns {
  bool ordinary = false;
  bool score = false;
  bool fileName = false;
  bool prize = false;
  bool qualify = false;
  bool finishClose = false;
  int intermediates = 0;
  bool limitPercent = false;
  bool winning = false;
  bool extended = false;
  bool maximum = false;
  bool visitLimit = false;
};

ClassColumns ClassColumnsOf(const ClassTableType& classes, const ScoreClassTableType& scoreClasses) {
  ClassColumns columns;
  columns.ordinary = scoreClasses.IsEmpty() || scoreClasses.Count() < classes.Count();
  columns.score = !scoreClasses.IsEmpty();
  for (const auto& record : classes) {
    columns.fileName = columns.fileName || record->FileName() !=
                                               Common::basCommonFunction::NameToFileName(
                                                   record->ClassName());
    columns.prize = columns.prize || record->PrizeCount() >= 1;
    columns.qualify = columns.qualify || record->QualifyCount() >= 1;
    columns.finishClose = columns.finishClose || record->FinishTimeLimit() != OrvikClient2::kNoTime;
    if (!columns.ordinary) continue;
    columns.intermediates = std::max(columns.intermediates, record->IntermediateCount());
    columns.limitPercent = columns.limitPercent || record->LimitPercent() != 0;
    columns.winning = columns.winning || record->WinningTime() != 0;
  }
  for (const auto& score : scoreClasses) {
    columns.extended = columns.extended || score->ExtendedTime() != OrvikClient2::kNoTime ||
                       score->ExtendedDeductionPoint() > 0 || score->ExtendedDeductionRate() >= 1;
    columns.maximum = columns.maximum || score->MaximumTime() != OrvikClient2::kNoTime;
    columns.visitLimit = columns.visitLimit || score->MemberVisitTimeLimit() != 0;
  }
  return columns;
}

// The option fields the class table writes: score rules among them are
// written by their own columns.
QStringList ClassOptionColumns(const NameTableType& optionFields) {
  const OrvikClient2::clsScoreFieldParser parser;
  QStringList names;
  for (const QString& name : optionFields) {
    QString expression = name;
    if (parser.ClassDataScoreFieldType(expression) == OrvikClient2::ftsrOther) names << name;
  }
  return names;
}

QStringList ClassHeader(const ClassColumns& columns, const QStringList& optionNames) {
  const OrvikClient2::clsFieldParser fields;
  const OrvikClient2::clsScoreFieldParser scores;
  const auto name = [&](int type) { return fields.ClassDataStandardFieldName(type); };
  const auto scoreName = [&](OrvikClient2::OrvikScoreDataFieldType type) {
    return scores.ScoreDataStandardFieldName(type);
  };
  QStringList header{name(OrvikClient2::ftclClassName)};
  if (columns.ordinary) {
    header << name(OrvikClient2::ftclCourseName) << name(OrvikClient2::ftclLimitTime);
    if (columns.limitPercent)
      header << name(OrvikClient2::ftclLimitPercent) << name(OrvikClient2::ftclLimitRoundUnit)
             << name(OrvikClient2::ftclLimitRoundType);
    if (columns.winning) header << name(OrvikClient2::ftclWinningTime);
  }
  if (columns.score) {
    header << scoreName(OrvikClient2::ftsrStandardTime)
           << scoreName(OrvikClient2::ftsrStandardDeductionRate)
           << scoreName(OrvikClient2::ftsrStandardDeductionPoint);
    if (columns.extended)
      header << scoreName(OrvikClient2::ftsrExtendedTime)
             << scoreName(OrvikClient2::ftsrExtendedDeductionRate)
             << scoreName(OrvikClient2::ftsrExtendedDeductionPoint);
    if (columns.maximum) header << scoreName(OrvikClient2::ftsrMaximumTime);
    if (columns.visitLimit) header << scoreName(OrvikClient2::ftsrMemberVisitTimeLimit);
  }
  if (columns.prize) header << name(OrvikClient2::ftclPrizeCount);
  if (columns.qualify) header << name(OrvikClient2::ftclQualifiedCount);
  if (columns.finishClose) header << name(OrvikClient2::ftclFinishLimitTime);
  if (columns.fileName) header << name(OrvikClient2::ftclFileName);
  if (columns.ordinary)
    for (int point = 1; point <= columns.intermediates; ++point)
      header << fields.ClassDataStandardFieldName(OrvikClient2::ftclPointName, point);
  return header + optionNames;
}

QStringList ClassRow(const clsManagerClass& record, const clsManagerScClass* score,
                     const ClassColumns& columns, const QStringList& optionNames) {
  QStringList row{record.ClassName()};
  if (columns.ordinary) {
    const bool ordinary = score == nullptr;
    row << (ordinary ? record.CourseName() : QString())
        << (ordinary ? record.LimitTimeToString(kTimeText, QString()) : QString());
    if (columns.limitPercent) {
      if (ordinary)
        row << FormatDecimal(record.LimitPercent())
            << Platform::Format::Value(record.LimitRoundUnit(), kRoundUnitText)
            << OrvikClient2::clsFieldParser().RoundTypeToString(record.LimitRoundType());
      else
        row << QString() << QString() << QString();
    }
    if (columns.winning)
      row << (ordinary ? record.WinningTimeToString(kTimeText, QString()) : QString());
  }
  if (columns.score) {
    const int scoreColumns = 3 + (columns.extended ? 3 : 0) + (columns.maximum ? 1 : 0) +
                             (columns.visitLimit ? 1 : 0);
    if (score == nullptr) {
      for (int column = 0; column < scoreColumns; ++column) row << QString();
    } else {
      row << score->StandardTimeToString(kTimeText, QString())
          << FormatDecimal(score->StandardDeductionRate())
          << FormatDecimal(score->StandardDeductionPoint());
      if (columns.extended)
        row << score->ExtendedTimeToString(kTimeText, QString())
            << FormatDecimal(score->ExtendedDeductionRate())
            << FormatDecimal(score->ExtendedDeductionPoint());
      if (columns.maximum) row << score->MaximumTimeToString(kTimeText, QString());
      if (columns.visitLimit)
        row << (score->MemberVisitTimeLimit() == 0 ? QString()
                                                   : QString::number(score->MemberVisitTimeLimit()));
    }
  }
  if (columns.prize) row << QString::number(record.PrizeCount());
  if (columns.qualify) row << QString::number(record.QualifyCount());
  if (columns.finishClose) row << record.FinishTimeLimitToString(kTimeText, QString());
  if (columns.fileName) row << record.FileName();
  if (columns.ordinary)
    for (int point = 1; point <= columns.intermediates; ++point)
      row << record.IntermediatePointName(point);
  for (const QString& option : optionNames) row << record.OptionValue(option);
  return row;
}

// One control's cell: "*" for a leg without timing, the codes, "#" and the leg's name.
QString LegCell(const clsManagerCourse& course, int legIndex, const QString& codes) {
  QString cell = course.NoTimingLeg(legIndex) ? QStringLiteral("*") : QString();
  cell += codes;
  const QString legName = course.LegName(legIndex);
  if (!legName.isEmpty()) cell += QLatin1Char('#') + legName;
  return cell;
}

QString StationCodeText(int32_t code) {
  if (code == clsManagerScClass::kFinishStationCode) return QStringLiteral("F");
  if (code == clsManagerScClass::kAnyStationCode) return QStringLiteral("*");
  return QString::number(code);
}

void Renew(OrvikClient2::clsClientSystem& clientSystem, const QString& dataName, const QString& text) {
  clientSystem.NetworkSystemObject()->SyncDataObject(dataName)->RenewData(text);
}

}  // namespace

QString ClassTableText(const ClassTableType& classes, const NameTableType& optionFields,
                       const ScoreClassTableType& scoreClasses) {
  const ClassColumns columns = ClassColumnsOf(classes, scoreClasses);
  const QStringList optionNames = ClassOptionColumns(optionFields);
  QList<QStringList> rows{ClassHeader(columns, optionNames)};
  for (const auto& record : classes)
    rows << ClassRow(*record, ScoreClassOf(scoreClasses, record->ClassName()), columns, optionNames);
  return OrvikClient2::basTableFile::JoinTable(rows, Common::DelimiterTokens::kLineDelimiter);
}

QString CourseTableText(const CourseTableType& courses, const NameTableType& optionFields) {
  int controls = 0;
  bool fileName = false;
  bool method = false;
  for (const auto& course : courses) {
    controls = std::max(controls, course->ControlCount());
    fileName = fileName || course->FileName() !=
                               Common::basCommonFunction::NameToFileName(course->CourseName());
    method = method || course->CourseTypeToAlphabetString() != u"Point-O";
  }
  const OrvikClient2::clsFieldParser fields;
  const auto name = [&](int type) { return fields.CourseDataStandardFieldName(type); };
  QStringList header{name(OrvikClient2::ftcsCourseName), name(OrvikClient2::ftcsCourseShortName)};
  if (fileName) header << name(OrvikClient2::ftcsFileName);
  if (method) header << name(OrvikClient2::ftcsType);
  header << name(OrvikClient2::ftcsCourseLength) << name(OrvikClient2::ftcsCourseClimb)
         << name(OrvikClient2::ftcsControlCount) << name(OrvikClient2::ftcsStartUnit);
  for (int position = 1; position <= controls; ++position)
    header << fields.CourseDataStandardFieldName(OrvikClient2::ftcsControlUnit, position);
  header << name(OrvikClient2::ftcsFinishUnit);
  for (const QString& option : optionFields) header << option;

  QList<QStringList> rows{header};
  for (const auto& course : courses) {
    QStringList row{course->CourseName(), course->CourseShortName()};
    if (fileName) row << course->FileName();
    if (method) row << course->CourseTypeToAlphabetString();
    row << FormatDecimal(course->CourseLength()) << FormatDecimal(course->CourseClimb())
        << QString::number(course->ControlCount())
        << (course->IsLiftUpStart() ? QStringLiteral("0") : QString());
    for (int position = 1; position <= controls; ++position)
      row << (position > course->ControlCount()
                  ? QString()
                  : LegCell(*course, position, course->UnitCodeToString(position, QStringLiteral(" "))));
    row << LegCell(*course, course->ControlCount() + 1,
                   course->FinishUnitCodeToString(QStringLiteral(" ")));
    for (const QString& option : optionFields) row << course->OptionValue(option);
    rows << row;
  }
  return OrvikClient2::basTableFile::JoinTable(rows, Common::DelimiterTokens::kLineDelimiter);
}

QString ScoreTableText(const ClassTableType& classes, const ScoreClassTableType& scoreClasses,
                       const NameTableType& controlNames, const NameTableType& stationCodes) {
  if (scoreClasses.IsEmpty()) return QString();
  const OrvikClient2::clsScoreFieldParser parser;
  QStringList header{parser.ScorePointDataStandardFieldName(OrvikClient2::ftspControlCode),
                     parser.ScorePointDataStandardFieldName(OrvikClient2::ftspUnitCode)};
  QList<const clsManagerScClass*> pointColumns;
  bool punchedStart = false;
  QList<int32_t> finishCodes;
  for (const auto& record : classes) {
    const clsManagerScClass* score = ScoreClassOf(scoreClasses, record->ClassName());
    if (score == nullptr) continue;
    header << record->ClassName();
    pointColumns << score;
    punchedStart = punchedStart || score->IsLiftUpStart();
    for (int32_t code : score->PunchingFinishCodeList())
      if (!finishCodes.contains(code)) finishCodes << code;
  }

  QList<QStringList> rows{header};
  if (punchedStart) {
    QStringList start{QString(), QStringLiteral("0")};
    for (const clsManagerScClass* score : pointColumns)
      start << (score->IsLiftUpStart() ? QStringLiteral("S") : QString());
    rows << start;
  }
  QStringList names;
  for (const QString& name : controlNames) names << name;
  for (const QString& name : basScoreControlOrder::Sorted(names)) {
    const QString* codes = stationCodes.Find(name);
    QStringList line{name, codes ? *codes : QString()};
    for (const clsManagerScClass* score : pointColumns) {
      const float point = score->ControlPoint(name);
      QString cell;
      if (point != 0) {
        cell = FormatDecimal(point);
        if (score->ControlPointMultiple(name)) cell += QLatin1Char('+');
      }
      line << cell;
    }
    rows << line;
  }
  std::sort(finishCodes.begin(), finishCodes.end());
  for (int32_t code : finishCodes) {
    QStringList line{QString(), StationCodeText(code)};
    for (const clsManagerScClass* score : pointColumns)
      line << (score->IsFinishCode(code) ? QStringLiteral("F") : QString());
    rows << line;
  }
  return OrvikClient2::basTableFile::JoinTable(rows, kCrLf) + kCrLf;
}

void WriteClassTable(OrvikClient2::clsClientSystem& clientSystem, const ClassTableType& classes,
                     const NameTableType& optionFields, const ScoreClassTableType& scoreClasses) {
  Renew(clientSystem, QStringLiteral("CLASS"), ClassTableText(classes, optionFields, scoreClasses));
}

void WriteCourseTable(OrvikClient2::clsClientSystem& clientSystem, const CourseTableType& courses,
                      const NameTableType& optionFields) {
  Renew(clientSystem, QStringLiteral("COURSE"), CourseTableText(courses, optionFields));
}

void WriteRunnerListTable(OrvikClient2::clsClientSystem& clientSystem,
                          const RunnerTableType& runners, const NameTableType& optionFields,
                          bool openList, const QString& fieldString) {
  const OrvikClient2::clsMainData* main = clientSystem.DataSystemObject()->MainDataObject();
  const QString stored = openList ? main->OpenListFieldString() : main->StartListFieldString();
  OrvikClient2::basRunnerList::RunnerCollection collection;
  for (const auto& runner : runners) collection << runner;
  QStringList optionNames;
  for (const QString& name : optionFields) optionNames << name;
  Renew(clientSystem, openList ? QStringLiteral("OPENLIST") : QStringLiteral("STARTLIST"),
        OrvikClient2::basRunnerList::CreateRunnerListTable(collection, optionNames, !openList,
                                                           openList, fieldString, stored));
}

void WriteScoreTable(OrvikClient2::clsClientSystem& clientSystem, const ClassTableType& classes,
                     const ScoreClassTableType& scoreClasses, const NameTableType& controlNames,
                     const NameTableType& stationCodes) {
  OrvikClient2::clsSyncData* score =
      clientSystem.NetworkSystemObject()->SyncDataObject(QStringLiteral("SCORE"));
  if (scoreClasses.IsEmpty()) {
    if (!score->InitData().isEmpty()) score->RenewData(QString());
    return;
  }
  score->RenewData(ScoreTableText(classes, scoreClasses, controlNames, stationCodes));
}

}  // namespace OrvikEventManager2::basEventManager
