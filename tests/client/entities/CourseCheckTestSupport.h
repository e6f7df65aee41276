#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <memory>
#include <vector>

#include "client/base/clsEmitCardData.h"
#include "client/base/clsSICardData.h"
#include "client/entities/clsCourseData.h"
#include "platform/DateSerial.h"
#include "platform/Format.h"
#include "tests/client/base/EmitCardTestSupport.h"

// Courses and cards for the course check, lap data and lap rank tests, built
// the way the event's tables and the card records carry them.
namespace OrvikClient2::CourseCheckTest {

inline constexpr double kNone = -1.0;
inline constexpr double kTolerance = 1e-9;

using Testing::Hms;

struct CourseOutline {
  // The accepted codes of each control, in course order.
  std::vector<std::vector<int>> controls;
  std::vector<int> finishCodes;
  bool liftUp = false;
  bool freePoint = false;
  QString name = QStringLiteral("A");
};

inline std::shared_ptr<clsCourseData> MakeCourse(const CourseOutline& outline) {
  auto course = std::make_shared<clsCourseData>();
  course->setCourseName(outline.name);
  course->setControlCount(static_cast<int>(outline.controls.size()));
  for (int k = 1; k <= static_cast<int>(outline.controls.size()); ++k) {
    const auto& codes = outline.controls[k - 1];
    course->setUnitCodeKind(k, static_cast<int>(codes.size()));
    for (int j = 1; j <= static_cast<int>(codes.size()); ++j)
      course->setUnitCode(k, j, codes[j - 1]);
  }
  course->setFinishUnitCodeKind(static_cast<int>(outline.finishCodes.size()));
  for (int j = 1; j <= static_cast<int>(outline.finishCodes.size()); ++j)
    course->setFinishUnitCode(j, outline.finishCodes[j - 1]);
  course->setIsLiftUpStart(outline.liftUp);
  course->setIsFreePoint(outline.freePoint);
  return course;
}

// Controls of one code each.
inline CourseOutline Controls(std::initializer_list<int> codes) {
  CourseOutline outline;
  for (int code : codes) outline.controls.push_back({code});
  return outline;
}

inline CourseOutline WithFinish(CourseOutline outline, std::vector<int> finishCodes) {
  outline.finishCodes = std::move(finishCodes);
  return outline;
}
inline CourseOutline LiftUp(CourseOutline outline) {
  outline.liftUp = true;
  return outline;
}
inline CourseOutline FreeOrder(CourseOutline outline) {
  outline.freePoint = true;
  return outline;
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
struct SICardOutline {
  int number = 800001;
  double start = kNone;
  std::vector<Punch> punches;
  double finish = kNone;
  double check = kNone;
  int startMilliSec = 0;
  int finishMilliSec = 0;
};

inline QString SICardText(const SICardOutline& outline) {
  QStringList entries;
  auto entry = [&](int code, double time, int milliSec) {
    entries << Platform::Format::Value(code, QStringLiteral("0000")) + TimeDigits(time) +
                   Platform::Format::Value(milliSec, QStringLiteral("000"));
  };
  if (outline.start != kNone) entry(clsSICardData::kStartCode, outline.start, outline.startMilliSec);
  for (const Punch& punch : outline.punches) entry(punch.code, punch.time, punch.milliSec);
  if (outline.finish != kNone) entry(clsSICardData::kFinishCode, outline.finish, outline.finishMilliSec);
  const QStringList head = {QStringLiteral("V2"),
                            Platform::Format::Value(outline.number, QStringLiteral("00000000")),
                            Platform::Format::Value(entries.size(), QStringLiteral("000")),
                            QStringLiteral("20240512120000"),
                            TimeDigits(outline.start),
                            TimeDigits(outline.finish),
                            TimeDigits(outline.check),
                            QString::number(outline.startMilliSec),
                            QString::number(outline.finishMilliSec),
                            QStringLiteral("0"),
                            QStringLiteral("0")};
  return head.join(QLatin1Char('_')) + QLatin1Char('/') + entries.join(QLatin1Char('_'));
}

// A run started at 10:00 with punches five minutes apart from 10:05 and,
// unless left out, the finish record at 11:00.
inline SICardOutline SIRun(const std::vector<int>& codes, bool finishRecord = true) {
  SICardOutline card;
  card.start = Hms(10, 0, 0);
  int minute = 5;
  for (int code : codes) {
    card.punches.push_back(Punch{code, Hms(10, minute, 0)});
    minute += 5;
  }
  if (finishRecord) card.finish = Hms(11, 0, 0);
  return card;
}

inline std::shared_ptr<clsSICardData> SICard(const SICardOutline& outline) {
  auto card = std::make_shared<clsSICardData>();
  card->setOrvikFormat(SICardText(outline));
  return card;
}

// An Emit card in its record text form, read at `readTime` on 12 May 2024:
// the start record (code 0 at card time 0), the punches at their card times
// and the race end (code 250) at `raceEnd`. Its clock started at readTime -
// raceEnd.
struct EmitCardOutline {
  int number = 123456;
  std::vector<Punch> punches;
  double raceEnd = kNone;  // none: the last punch's time plus one minute
  double readTime = 0.5;   // 12:00
  bool startRecord = true;
};

inline QString EmitCardText(const EmitCardOutline& outline) {
  QStringList items;
  std::vector<Punch> punches = outline.punches;
  double raceEnd = outline.raceEnd;
  if (raceEnd == kNone)
    raceEnd = (punches.empty() ? 0.0 : punches.back().time) + Hms(0, 1, 0);
  punches.push_back(Punch{clsEmitCardData::kRaceEndCode, raceEnd});
  if (outline.startRecord) punches.insert(punches.begin(), Punch{0, 0.0});
  for (size_t i = 0; i < punches.size(); ++i) {
    QString item = Platform::Format::Value(punches[i].code, QStringLiteral("000")) +
                   Platform::Format::Value(punches[i].time, QStringLiteral("hhnnss"));
    if (i > 0) item += QStringLiteral("000");
    items << item;
  }
  return QStringLiteral("20240512") + TimeDigits(outline.readTime) + QStringLiteral("000_CLUB_") +
         Platform::Format::Value(outline.number, QStringLiteral("00000000")) +
         QStringLiteral("_200907_2.00_EPT_EMIT/ov2emd/") + items.join(QLatin1Char('_'));
}

// Punches at the given card minutes and the race end five minutes after the
// last one.
inline EmitCardOutline EmitRun(const std::vector<std::pair<int, int>>& codeAndMinute) {
  EmitCardOutline card;
  for (const auto& [code, minute] : codeAndMinute)
    card.punches.push_back(Punch{code, Hms(0, minute, 0)});
  card.raceEnd = Hms(0, codeAndMinute.empty() ? 5 : codeAndMinute.back().second + 5, 0);
  return card;
}

inline std::shared_ptr<clsEmitCardData> EmitCard(const EmitCardOutline& outline) {
  auto card = std::make_shared<clsEmitCardData>();
  card->setOrvikFormat(EmitCardText(outline));
  return card;
}

}  // namespace OrvikClient2::CourseCheckTest
