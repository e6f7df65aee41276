/*
 * Builds a small loaded event, feeds change records to it and renders the outcome as text, so that
 * a replayed state can be compared with an expected one. The constructor loads the tables and
 * closes that first batch, which leaves the event list empty for the records that follow. Apply
 * wraps a record in the journal's leading fields and passes it to the replay, which works on the
 * harness's main data. Events and Dump then read that same main data without changing it.
 */
#include "MainChangesReplayTestSupport.h"

#include "client/entities/clsCategoryData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsRunnerData.h"
#include "common/CclsSplit.h"

namespace OrvikClient2::Testing {

ReplayEvent::ReplayEvent() {
  harness.SetLines(QStringLiteral("INTERMEDIATE"),
                   {QStringLiteral("Point Name,Control"), QStringLiteral("Radio,51")});
  // The number after the course name states how many controls follow. B has one, so its second
  // control cell stays empty and F keeps its column.
  harness.SetLines(QStringLiteral("COURSE"),
                   {QStringLiteral("Course,Controls,S,1,2,F"), QStringLiteral("A,2,,31,32,F"),
                    QStringLiteral("B,1,,41,,F")});
  harness.SetLines(QStringLiteral("CLASS"), {QStringLiteral("Class,Course"),
                                             QStringLiteral("M21,A"), QStringLiteral("W21,B")});
  harness.SetLines(QStringLiteral("STARTLIST"),
                   {QStringLiteral("Start Number,Class,Name,Start Time,Card Number"),
                    QStringLiteral("1,M21,Ann,10:00:00,501"),
                    QStringLiteral("2,M21,Bea,10:05:00,502"),
                    QStringLiteral("3,M21,Cid,10:20:00,503"),
                    QStringLiteral("4,W21,Dot,10:10:00,504")});
  // The tables must be set before this call, since it reads them from the harness's files. The
  // initial check and ClearFlag then finish the load as a batch of its own, otherwise its
  // leftovers would mix with the first replayed record.
  harness.main.LoadInitData();
  harness.main.CheckRefreshEvent(true);
  harness.main.ClearFlag();
  // The harness has already given this warning store to the main data, so both sides share one
  // list.
  replay.SetWarningDataObject(&harness.warnings);
}

void ReplayEvent::Apply(const QString& record, bool initFlag) {
  Common::CclsSplit line;
  // The key rises before use, so the first record carries K1 and the next K2. The number is filled
  // in before the record is appended, so a percent sign followed by a digit within the record
  // stays as written.
  line.setExpression(QStringLiteral(","), QStringLiteral("2026/12/17 09:05:03,K%1,MAIN,").arg(++key) +
                                              record);
  replay.Apply(harness.main, line, initFlag);
}

clsRunnerData& ReplayEvent::Runner(int startNumber) {
  // The number must belong to a runner in the table, because the pointer is dereferenced without a
  // check.
  return *harness.main.RunnerData(QStringLiteral("RUNNER_%1").arg(startNumber));
}

// Reads the events of the open batch. ClearFlag empties that list, so call this before it.
QStringList ReplayEvent::Events() const {
  QStringList events;
  for (const auto& item : harness.main.DataEventList()) {
    QString text = QString::number(item->EventType) + QLatin1Char(':') + item->ObjectId;
    // An empty part is left out together with its colon, so a text with three fields does not tell
    // which of the two optional parts it holds.
    if (!item->InterPointObjectId.isEmpty()) text += QLatin1Char(':') + item->InterPointObjectId;
    if (!item->OperationComputerName.isEmpty())
      text += QLatin1Char(':') + item->OperationComputerName;
    events << text;
  }
  return events;
}

QString ReplayEvent::Dump() const {
  const clsMainData& main = harness.main;
  QStringList lines;
  for (const auto& runner : *main.RunnerDataTable()) {
    QStringList categories;
    // Categories count from 1, like the items of the class, course and category tables below.
    for (int i = 1; i <= runner->CategoryDataCount(); ++i) categories << runner->CategoryName(i);
    // Lists inside a field are joined with a bar, which keeps the semicolon for the borders
    // between fields.
    lines << QStringList{runner->ObjectId(), runner->ClassName(), runner->CourseName(),
                         runner->RunnerName1(), runner->ClubName1(), runner->AllCardNumberToString(),
                         runner->StartTimeToString(), runner->FinishTimeToString(),
                         runner->ResultToString(), runner->StatusToString(), runner->RankToString(),
                         runner->Memo(), categories.join(QLatin1Char('|')),
                         runner->CardObjectIdList().join(QLatin1Char('|')),
                         runner->NoticeLogList().join(QLatin1Char('|'))}
                 .join(QLatin1Char(';'));
  }
  for (int i = 1; i <= main.ClassDataTable()->Count(); ++i) {
    const auto& classData = main.ClassDataTable()->Item(i);
    lines << QStringList{classData->ObjectId(), classData->CourseName(),
                         QString::number(classData->PrizeCount()),
                         QString::number(classData->RunnerTable().Count()),
                         QString::number(classData->ResultList().Count()), classData->FileName()}
                 .join(QLatin1Char(';'));
  }
  for (int i = 1; i <= main.CourseDataTable()->Count(); ++i) {
    const auto& course = main.CourseDataTable()->Item(i);
    lines << QStringList{course->ObjectId(), course->ControlSettingToString(true),
                         course->CourseShortName(), QString::number(course->CourseLength())}
                 .join(QLatin1Char(';'));
  }
  for (int i = 1; i <= main.CategoryDataTable()->Count(); ++i) {
    const auto& category = main.CategoryDataTable()->Item(i);
    lines << category->ObjectId() + QLatin1Char(';') + QString::number(category->EntryCount());
  }
  // The label comes first, so an empty list still gives its line and the line count does not
  // depend on it.
  QStringList suspicious{QStringLiteral("suspicious")};
  for (const clsRunnerData* runner : *main.SuspiciousRunnerTable()) suspicious << runner->ObjectId();
  lines << suspicious.join(QLatin1Char(';'));
  // The order is entries, open entries, starts, finishes.
  lines << QStringLiteral("counts;%1;%2;%3;%4")
               .arg(main.EntryCount())
               .arg(main.OpenEntryCount())
               .arg(main.StartCount())
               .arg(main.FinishCount());
  return lines.join(QLatin1Char('\n'));
}

}  // namespace OrvikClient2::Testing
