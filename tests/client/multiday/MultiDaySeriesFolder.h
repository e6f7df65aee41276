#pragma once

#include <QFile>
#include <QString>
#include <QStringEncoder>
#include <QStringList>
#include <memory>

#include "client/data/clsManagerClass.h"
#include "client/multiday/basMultiDayResultCalc.h"
#include "client/multiday/clsMultiDayClassData.h"
#include "client/multiday/clsMultiDayEntryData.h"
#include "client/multiday/clsMultiDayEventData.h"
#include "client/multiday/clsMultiDayRsltClcMethd.h"
#include "client/multiday/clsMultiDayXmlData.h"
#include "client/styles/clsXmlData.h"
#include "support/DemoEventCopy.h"

namespace OrvikClient2::MultiDayTest {

// A series as the event manager prepares it: stages D1 to Dn (two unless
// told), the multi-day class M21E and entries 1 to 3 in it, no results yet.
// Tests add classes of their own to the stages, further multi-day classes
// and entries.
struct Series {
  explicit Series(const QString& name, int stageCount = 2) : name(name) {
    for (int number = 1; number <= stageCount; ++number) {
      auto stage = std::make_shared<clsMultiDayEventData>();
      stage->setMultiDayEventId(QStringLiteral("D%1").arg(number));
      stage->setEventName1(QStringLiteral("Day %1").arg(number));
      stages->Add(stage, stage->MultiDayEventId());
    }
    AddClass(QStringLiteral("M21E"));
    for (const char* entryId : {"1", "2", "3"})
      AddEntry(QString::fromLatin1(entryId), QStringLiteral("M21E"),
               QStringLiteral("Runner ") + QString::fromLatin1(entryId));
  }

  void AddClass(const QString& className) {
    auto multiDayClass = std::make_shared<clsMultiDayClassData>();
    multiDayClass->setClassName(className);
    classes->Add(multiDayClass, multiDayClass->ObjectId());
  }
  // Every stage gets these classes of its own.
  void AddStageClasses(const QStringList& names) {
    for (const auto& stage : *stages) {
      if (!stage->ClassTable())
        stage->setClassTable(std::make_shared<clsMultiDayEventData::ManagerClassTable>());
      for (const QString& className : names) {
        auto eventClass = std::make_shared<clsManagerClass>();
        eventClass->setClassName(className);
        stage->ClassTable()->Add(eventClass, className);
      }
    }
  }
  std::shared_ptr<clsMultiDayEntryData> AddEntry(const QString& entryId, const QString& className,
                                                 const QString& runnerName1) {
    auto entry = std::make_shared<clsMultiDayEntryData>();
    entry->setEntryId(entryId);
    entry->setClassName(className);
    entry->setRunnerName1(runnerName1);
    entries->Add(entry, entry->ObjectId());
    if (const auto* multiDayClass = classes->Find(QStringLiteral("MULTI_CLASS_") + className))
      (*multiDayClass)->EntryTable().Add(entry, entry->ObjectId());
    return entry;
  }

  // The text the event manager puts into a stage's data folder.
  QString PrecedingResults(const QString& stageId) const {
    clsXmlData xml;
    clsMultiDayXmlData writer;
    writer.DataSet(name, classes, entries, nullptr,
                   basMultiDayResultCalc::CalcMultiDayResult(*entries, *classes, *method, nullptr,
                                                             *stages),
                   method, stages, 1, 1, 1);
    return writer.GetPrecedingResults(xml, stageId);
  }

  QString name;
  std::shared_ptr<MultiDayEventTable> stages = std::make_shared<MultiDayEventTable>();
  std::shared_ptr<MultiDayClassTable> classes = std::make_shared<MultiDayClassTable>();
  std::shared_ptr<MultiDayEntryTable> entries = std::make_shared<MultiDayEntryTable>();
  std::shared_ptr<clsMultiDayRsltClcMethd> method = std::make_shared<clsMultiDayRsltClcMethd>();
};

inline bool StoreUtf16File(const QString& path, const QString& text) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  QStringEncoder encoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
  const QByteArray bytes = encoder(text);
  return file.write(bytes) == bytes.size();
}

// The series' preceding results as a stage's data folder holds them.
inline bool StoreStageFile(const QString& folder, const Series& series, const QString& stageId) {
  return StoreUtf16File(folder + QStringLiteral("/MultiDay.dat"), series.PrecedingResults(stageId));
}

// A stage's data folder: the sample event with the series' preceding results.
inline bool MakeStageFolder(const QString& folder, const Series& series, const QString& stageId) {
  return !TestSupport::CopyDemoEvent(folder).isEmpty() && StoreStageFile(folder, series, stageId);
}

}  // namespace OrvikClient2::MultiDayTest
