#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "client/multiday/clsMultiDayEntryData.h"
#include "client/multiday/clsMultiDayParsed.h"
#include "tests/client/multiday/MultiDaySeriesFolder.h"

namespace OrvikClientCtrl2::MultiScoreTest {

inline constexpr double kHour = 1.0 / 24.0;

// The series the multi-day editors are tried on: stages D1 to Dn, each with
// the classes M21, W21 and W21E; the multi-day classes M21E and W21E; and,
// besides the entries 1 to 3, entry 57 (Anna Berg of W21E, card 123, age 34,
// female) entered in D1 (101 at 10:00:00) and D3 (103 at 10:30:00 in W21).
inline void AddEditedEntry(OrvikClient2::MultiDayTest::Series& series) {
  series.AddClass(QStringLiteral("W21E"));
  series.AddStageClasses({QStringLiteral("M21"), QStringLiteral("W21"), QStringLiteral("W21E")});
  const auto entry = series.AddEntry(QStringLiteral("57"), QStringLiteral("W21E"),
                                     QStringLiteral("Anna Berg"));
  entry->setClubName1(QStringLiteral("OK Linne"));
  entry->setCardNumber(123);
  entry->setAge(34);
  entry->setSex(OrvikClient2::OrvikRunnerSex::Female);
  entry->EventEntryTable().Add(true, QStringLiteral("D1"));
  entry->EventStartNumberTable().Add(101, QStringLiteral("D1"));
  entry->EventStartTimeTable().Add(10 * kHour, QStringLiteral("D1"));
  entry->EventEntryTable().Add(true, QStringLiteral("D3"));
  entry->EventStartNumberTable().Add(103, QStringLiteral("D3"));
  entry->EventStartTimeTable().Add(10.5 * kHour, QStringLiteral("D3"));
  entry->EventClassNameTable().Add(QStringLiteral("W21"), QStringLiteral("D3"));
}

// The series as the given stage reads it from its data folder.
class ParsedStage {
 public:
  ParsedStage(int stageCount, const QString& stageId) : series_(QStringLiteral("Spring Week"), stageCount) {
    AddEditedEntry(series_);
    const QString path = folder_.filePath(QStringLiteral("MultiDay.dat"));
    if (OrvikClient2::MultiDayTest::StoreStageFile(folder_.path(), series_, stageId))
      parsed_.DataSet(path);
  }
  OrvikClient2::clsMultiDayParsed& Parsed() { return parsed_; }
  std::shared_ptr<OrvikClient2::clsMultiDayEntryData> Entry(const QString& id) const {
    return parsed_.EntryData(QStringLiteral("MULTI_ENTRY_") + id);
  }

 private:
  OrvikClient2::MultiDayTest::Series series_;
  QTemporaryDir folder_;
  OrvikClient2::clsMultiDayParsed parsed_;
};

}  // namespace OrvikClientCtrl2::MultiScoreTest
