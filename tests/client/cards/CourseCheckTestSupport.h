#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <memory>
#include <vector>

#include "client/cards/clsEmitCardData.h"
#include "client/entities/clsCourseData.h"
#include "client/readers/clsSICardData.h"
#include "platform/DateSerial.h"
#include "platform/Format.h"

// Courses and cards for the course check, lap data and lap rank tests, built
// the way the event's tables and the card records carry them.
namespace OrvikClient2::CourseCheckTest {

inline constexpr double kNone = -1.0;
inline constexpr double kTolerance = 1e-9;

inline double Hms(int hours, int minutes, int seconds) {
  return Platform::DateSerial::FromTime(hours, minutes, seconds);
}

struct CourseSpec {
  // The accepted codes of each control, in course order.
  std::vector<std::vector<int>> controls;
  std::vector<int> finishCodes;
  bool liftUp = false;
  bool freePoint = false;
  QString name = QStringLiteral("A");
};

inline std::shared_ptr<clsCourseData> MakeCourse(const CourseSpec& spec) {
  auto course = std::make_shared<clsCourseData>();
  course->setCourseName(spec.name);
  course->setControlCount(static_cast<int>(spec.controls.size()));
  for (int k = 1; k <= static_cast<int>(spec.controls.size()); ++k) {
    const auto& codes = spec.controls[k - 1];
    course->setUnitCodeKind(k, static_cast<int>(codes.size()));
    for (int j = 1; j <= static_cast<int>(codes.size()); ++j)
      course->setUnitCode(k, j, codes[j - 1]);
  }
  course->setFinishUnitCodeKind(static_cast<int>(spec.finishCodes.size()));
  for (int j = 1; j <= static_cast<int>(spec.finishCodes.size()); ++j)
    course->setFinishUnitCode(j, spec.finishCodes[j - 1]);
  course->setIsLiftUpStart(spec.liftUp);
  course->setIsFreePoint(spec.freePoint);
  return course;
}

// Controls of one code each.
inline CourseSpec Controls(std::initializer_list<int> codes) {
  CourseSpec spec;
  for (int code : codes) spec.controls.push_back({code});
  return spec;
}

inline CourseSpec WithFinish(CourseSpec spec, std::vector<int> finishCodes) {
  spec.finishCodes = std::move(finishCodes);
  return spec;
}
inline CourseSpec LiftUp(CourseSpec spec) {
  spec.liftUp = true;
  return spec;
}
inline CourseSpec FreeOrder(CourseSpec spec) {
  spec.freePoint = true;
  return spec;
}

inline std::shared_ptr<clsCourseData> Course(std::initializer_list<int> codes) {
  return MakeCourse(Controls(codes));
}

struct Punch {
  int code = 0;
  double time = kNone;  // time of day (SPORTident) or card time (Emit)
  int milliSec = 0;
};

// "hhnnss"; "000000" is no time.
inline QString TimeDigits(double time) {
  return time == kNone ? QStringLiteral("000000")
                       : Platform::Format::Value(time, QStringLiteral("hhnnss"));
}

// A SPORTident card in its record text form: a start record (code 0) first
// when it has a start time, the punches, and a finish record (code 9999)
// last when it has a finish time. Numbers above 499999 are 24-hour cards.
struct SICardSpec {
  int number = 800001;
  double start = kNone;
  std::vector<Punch> punches;
  double finish = kNone;
  double check = kNone;
  int startMilliSec = 0;
  int finishMilliSec = 0;
};

inline QString SICardText(const SICardSpec& spec) {
  QStringList entries;
  auto entry = [&](int code, double time, int milliSec) {
    entries << Platform::Format::Value(code, QStringLiteral("0000")) + TimeDigits(time) +
                   Platform::Format::Value(milliSec, QStringLiteral("000"));
  };
  if (spec.start != kNone) entry(clsSICardData::kStartCode, spec.start, spec.startMilliSec);
  for (const Punch& punch : spec.punches) entry(punch.code, punch.time, punch.milliSec);
  if (spec.finish != kNone) entry(clsSICardData::kFinishCode, spec.finish, spec.finishMilliSec);
  const QStringList head = {QStringLiteral("V2"),
                            Platform::Format::Value(spec.number, QStringLiteral("00000000")),
                            Platform::Format::Value(entries.size(), QStringLiteral("000")),
                            QStringLiteral("20240512120000"),
                            TimeDigits(spec.start),
                            TimeDigits(spec.finish),
                            TimeDigits(spec.check),
                            QString::number(spec.startMilliSec),
                            QString::number(spec.finishMilliSec),
                            QStringLiteral("0"),
                            QStringLiteral("0")};
  return head.join(QLatin1Char('_')) + QLatin1Char('/') + entries.join(QLatin1Char('_'));
}

// A run started at 10:00 with punches five minutes apart from 10:05 and,
// unless left out, the finish record at 11:00.
inline SICardSpec SIRun(const std::vector<int>& codes, bool finishRecord = true) {
  SICardSpec card;
  card.start = Hms(10, 0, 0);
  int minute = 5;
  for (int code : codes) {
    card.punches.push_back(Punch{code, Hms(10, minute, 0)});
    minute += 5;
  }
  if (finishRecord) card.finish = Hms(11, 0, 0);
  return card;
}

inline std::shared_ptr<clsSICardData> SICard(const SICardSpec& spec) {
  auto card = std::make_shared<clsSICardData>();
  card->setOrvikFormat(SICardText(spec));
  return card;
}

// An Emit card in its record text form, read at `readTime` on 12 May 2024:
// the start record (code 0 at card time 0), the punches at their card times
// and the race end (code 250) at `raceEnd`. Its clock started at readTime -
// raceEnd.
struct EmitCardSpec {
  int number = 123456;
  std::vector<Punch> punches;
  double raceEnd = kNone;  // none: the last punch's time plus one minute
  double readTime = 0.5;   // 12:00
  bool startRecord = true;
};

inline QString EmitCardText(const EmitCardSpec& spec) {
  QStringList items;
  std::vector<Punch> punches = spec.punches;
  double raceEnd = spec.raceEnd;
  if (raceEnd == kNone)
    raceEnd = (punches.empty() ? 0.0 : punches.back().time) + Hms(0, 1, 0);
  punches.push_back(Punch{clsEmitCardData::kRaceEndCode, raceEnd});
  if (spec.startRecord) punches.insert(punches.begin(), Punch{0, 0.0});
  for (size_t i = 0; i < punches.size(); ++i) {
    QString item = Platform::Format::Value(punches[i].code, QStringLiteral("000")) +
                   Platform::Format::Value(punches[i].time, QStringLiteral("hhnnss"));
    if (i > 0) item += QStringLiteral("000");
    items << item;
  }
  return QStringLiteral("20240512") + TimeDigits(spec.readTime) + QStringLiteral("000_CLUB_") +
         Platform::Format::Value(spec.number, QStringLiteral("00000000")) +
         QStringLiteral("_200907_2.00_EPT_EMIT/ov2emd/") + items.join(QLatin1Char('_'));
}

// Punches at the given card minutes and the race end five minutes after the
// last one.
inline EmitCardSpec EmitRun(const std::vector<std::pair<int, int>>& codeAndMinute) {
  EmitCardSpec card;
  for (const auto& [code, minute] : codeAndMinute)
    card.punches.push_back(Punch{code, Hms(0, minute, 0)});
  card.raceEnd = Hms(0, codeAndMinute.empty() ? 5 : codeAndMinute.back().second + 5, 0);
  return card;
}

inline std::shared_ptr<clsEmitCardData> EmitCard(const EmitCardSpec& spec) {
  auto card = std::make_shared<clsEmitCardData>();
  card->setOrvikFormat(EmitCardText(spec));
  return card;
}

}  // namespace OrvikClient2::CourseCheckTest
