#pragma once

#include <QDateTime>
#include <QTimeZone>
#include <memory>

#include "MultiDaySeries.h"
#include "client/data/clsManagerClass.h"
#include "client/data/clsManagerCourse.h"
#include "client/entities/clsManagerRunner.h"
#include "client/multiday/basMultiDayResultCalc.h"
#include "client/multiday/clsMultiDayEntryEvCtegry.h"
#include "client/multiday/clsMultiDayResultData.h"
#include "client/multiday/clsMultiDayXmlData.h"
#include "common/CbasGeneralTime.h"
#include "platform/DateSerial.h"
#include "platform/TestClock.h"

namespace OrvikClient2::Testing {

// The names of the sample event's entries show every kind of character it
// holds: kanji, hiragana, katakana and Latin letters with digits, blanks and
// points; the fixture adds what XML must escape, accents, full-width letters
// and a character beyond the basic plane.
inline const QString kKanjiName = QStringLiteral("渡辺 拓也");
inline const QString kKanaClub = QStringLiteral("京葉OLクラブ みちの会");
inline const QString kLatinName = QStringLiteral("Takuya Watanabe");
inline const QString kEscapedMemo = QStringLiteral("a&b <c> \"d\" 'e'");
inline const QString kAccentedName = QStringLiteral("Åsa Öberg-Linné");
inline const QString kWideName = QStringLiteral("ＯＬ 𠮷田");

// A series of four stages (D1, D2 and D4 counted, D3 left out of the totals)
// in two multi-day classes, totalled by simple time:
// - entry 1 (M21): every stage run and entered, two categories, two group
//   members, the sample event's kinds of names;
// - entry 2 (M21): D1 run, D2 not started, entered for D4 only without a
//   start time or number;
// - entry 3 (W21): not competing, a score result on D2;
// - entry 4: a class that no multi-day class has, no results.
// The stage D1 carries its classes, courses and runners; the others none.
class MultiDayXmlSeries : public MultiDaySeries {
 public:
  MultiDayXmlSeries() {
    method.setIncludeRaceCount(0);
    AddStages();
    auto m21 = AddClass(QStringLiteral("M21"));
    AddClass(QStringLiteral("W21"));
    AddFirstEntry();
    AddSecondEntry();
    auto third = AddEntry(QStringLiteral("3"), QStringLiteral("W21"), true);
    third->setRunnerName1(kWideName);
    third->setSex(OrvikRunnerSex::Female);
    third->setCategoryNameCount(1);
    third->setCategoryName(1, QStringLiteral("W21E"));
    SetResult(*third, QStringLiteral("D1"), QStringLiteral("1:20:00"), -1);
    SetScoreResult(*third, QStringLiteral("D2"), 50, QStringLiteral("0:45:00"), 0);
    auto fourth = AddEntry(QStringLiteral("4"), QStringLiteral("H35"));
    fourth->setRunnerName1(QStringLiteral("Jonas Berg"));
  }

  // An entry known only from one stage's result, as the importer adds them.
  std::shared_ptr<clsMultiDayEntryData> AddTemporaryEntry(const QString& entryId,
                                                          const QString& className,
                                                          const QString& stageId,
                                                          const QString& result) {
    auto entry = std::make_shared<clsMultiDayEntryData>();
    entry->setEntryId(entryId);
    entry->setClassName(className);
    SetResult(*entry, stageId, result, 1);
    tempEntries.Add(entry, entry->ObjectId());
    return entry;
  }

  // Totals and ranks of the series as it stands.
  std::shared_ptr<clsMultiDayResultData> Rank() const {
    return basMultiDayResultCalc::CalcMultiDayResult(entries, classes, method, &tempEntries,
                                                     stages);
  }

  // A writer over the series, sharing its tables.
  std::unique_ptr<clsMultiDayXmlData> Writer(int32_t nameDefault = 1) {
    auto writer = std::make_unique<clsMultiDayXmlData>();
    writer->DataSet(kSeriesName, shared(classes), shared(entries), shared(tempEntries), Rank(),
                    std::make_shared<clsMultiDayRsltClcMethd>(method), shared(stages), nameDefault,
                    nameDefault, nameDefault);
    return writer;
  }

  static inline const QString kSeriesName = QStringLiteral("Spring Week <&> 春");
  MultiDayEntryTable tempEntries;
  // 2026/05/01 08:15:30 at UTC+09:00, for the document's system element.
  Platform::TestClock clock{QDateTime(QDate(2026, 5, 1), QTime(8, 15, 30), QTimeZone(9 * 3600))};

 private:
  // The writer shares the tables without owning them.
  template <class T>
  static std::shared_ptr<T> shared(T& table) {
    return std::shared_ptr<T>(&table, [](T*) {});
  }

  void AddStages() {
    auto d1 = AddStage(QStringLiteral("D1"));
    d1->setEventName1(QStringLiteral("Day 1"));
    d1->setEventName2(QStringLiteral("Première étape"));
    d1->setEventDate(*Platform::DateSerial::FromDate(2026, 5, 1));
    d1->setTerrainName(QStringLiteral("Forest & Hills"));
    d1->setFileName(QStringLiteral("day1"));
    d1->setMultiDayDisplayName(QStringLiteral("Day One"));
    AddStageTables(*d1);
    auto d2 = AddStage(QStringLiteral("D2"));
    d2->setEventName1(QStringLiteral("Day 2"));
    d2->setEventDate(*Platform::DateSerial::FromDate(2026, 5, 2));
    d2->setFileName(QStringLiteral("day2"));
    auto d3 = AddStage(QStringLiteral("D3"), true);
    d3->setEventName1(QStringLiteral("Night"));
    d3->setFileName(QStringLiteral("night"));
    auto d4 = AddStage(QStringLiteral("D4"));
    d4->setEventName1(QStringLiteral("Day 4"));
    d4->setEventDate(*Platform::DateSerial::FromDate(2026, 5, 4));
    d4->setFileName(QStringLiteral("day4"));
  }

  static void AddStageTables(clsMultiDayEventData& stage) {
    auto course = std::make_shared<clsManagerCourse>();
    course->setCourseName(QStringLiteral("A"));
    course->setCourseShortName(QStringLiteral("A1"));
    course->setFileName(QStringLiteral("course_a"));
    course->setCourseLength(5200);
    auto shortCourse = std::make_shared<clsManagerCourse>();
    shortCourse->setCourseName(QStringLiteral("B"));
    shortCourse->setCourseClimb(35);
    auto courses = std::make_shared<clsMultiDayEventData::ManagerCourseTable>();
    courses->Add(course, course->CourseName());
    courses->Add(shortCourse, shortCourse->CourseName());
    stage.setCourseTable(courses);

    auto eventClass = std::make_shared<clsManagerClass>();
    eventClass->setClassName(QStringLiteral("M21"));
    eventClass->setFileName(QStringLiteral("m21"));
    eventClass->setPrizeCount(3);
    eventClass->setCourseName(QStringLiteral("A"));
    auto classes = std::make_shared<clsMultiDayEventData::ManagerClassTable>();
    classes->Add(eventClass, eventClass->ClassName());
    stage.setClassTable(classes);

    auto runner = std::make_shared<clsManagerRunner>();
    runner->setStartNumber(101);
    runner->setStartListStartTime(10.0 / 24);
    runner->setMultiDayEntryId(QStringLiteral("1"));
    runner->setClassName(QStringLiteral("M21"));
    runner->setSpecifiedCourseName(QStringLiteral("A"));
    runner->setCardNumber(8001001);
    runner->setRunnerName1(kKanjiName);
    runner->setRunnerName2(kLatinName);
    runner->setClubName1(kKanaClub);
    runner->setAge(34);
    runner->setSex(OrvikRunnerSex::Male);
    auto open = std::make_shared<clsManagerRunner>();
    open->setStartListStartTime(Common::CbasGeneral::kNoTime);
    open->setNotCompeteFlag(true);
    open->setOpenEntryFlag(true);
    auto runners = std::make_shared<clsMultiDayEventData::ManagerRunnerTable>();
    runners->Add(runner, QStringLiteral("101"));
    runners->Add(open, QStringLiteral("0"));
    stage.setRunnerTable(runners);
  }

  void AddFirstEntry() {
    auto entry = AddEntry(QStringLiteral("1"), QStringLiteral("M21"));
    entry->setRunnerName1(kKanjiName);
    entry->setRunnerName2(kLatinName);
    entry->setClubName1(kKanaClub);
    entry->setClubName2(QStringLiteral("Keiyo OL Club"));
    entry->setCountryName1(QStringLiteral("日本"));
    entry->setCountryName2(QStringLiteral("JPN"));
    entry->setMemo(kEscapedMemo);
    entry->setPhoneNumber(QStringLiteral("+81 3-1234"));
    entry->setCompetitorId(QStringLiteral("JP-0001"));
    entry->setAge(34);
    entry->setSex(OrvikRunnerSex::Male);
    entry->setCardNumber(8001001);
    entry->setCardMemo(kAccentedName);
    entry->setGroupMemberCount(2);
    entry->setGroupMemberName(1, kAccentedName);
    entry->setGroupMemberName(2, kWideName);
    entry->setCategoryNameCount(2);
    entry->setCategoryName(1, QStringLiteral("M21E"));
    entry->setCategoryName(2, QStringLiteral("Veteran"));
    const QStringList stageIds = {"D1", "D2", "D3", "D4"};
    const QStringList times = {"1:00:00", "1:05:00", "0:30:00", "0:58:00"};
    for (int i = 0; i < stageIds.size(); ++i) {
      const QString& stageId = stageIds[i];
      SetResult(*entry, stageId, times[i], i == 1 ? 2 : 1)->setRacePoint(100 - 12.5 * i);
      entry->EventResult(stageId)->setStartNumber(101);
      entry->EventResult(stageId)->setCardNumber(8001001);
      entry->EventEntryTable().Add(true, stageId);
      entry->EventStartNumberTable().Add(101, stageId);
      entry->EventClassNameTable().Add(QStringLiteral("M21"), stageId);
      entry->EventStartTimeTable().Add((10.0 + i) / 24, stageId);
    }
    entry->EventCourseNameTable().Add(QStringLiteral("A"), QStringLiteral("D1"));
    entry->EventStartTimeTable().Item(QStringLiteral("D4")) = 1.0 + 1.0 / 24;  // 25:00:00
    auto categories = std::make_shared<clsMultiDayEntryEvCtegry>();
    categories->setCategoryCount(2);
    categories->setCategoryName(1, QStringLiteral("M21E"));
    entry->EventCategoryTable().Add(categories, QStringLiteral("D1"));
  }

  void AddSecondEntry() {
    auto entry = AddEntry(QStringLiteral("2"), QStringLiteral("M21"));
    entry->setRunnerName1(kLatinName + QStringLiteral(" Jr."));
    entry->setCategoryNameCount(1);
    entry->setCategoryName(1, QStringLiteral("M21E"));
    SetResult(*entry, QStringLiteral("D1"), QStringLiteral("1:10:00"), 2);
    auto missed = SetResult(*entry, QStringLiteral("D2"), QStringLiteral("DNS"), 0);
    missed->setAlphabetStatus(QStringLiteral("not start"));
    entry->EventEntryTable().Add(true, QStringLiteral("D4"));
  }
};

}  // namespace OrvikClient2::Testing
