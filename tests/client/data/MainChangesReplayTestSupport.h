#pragma once

#include <QString>
#include <QStringList>

#include "MainDataTestSupport.h"
#include "client/data/MainChangesReplay.h"

namespace OrvikClient2::Testing {

// A small event whose main data replays change records: course A (controls
// 31, 32) and course B, classes M21 (course A) and W21 (course B), a radio
// point, runners 1 to 3 in M21 and runner 4 in W21.
class ReplayEvent {
 public:
  ReplayEvent();

  // Applies "stamp,key,MAIN,<record>" as the journal hands it over.
  void Apply(const QString& record, bool initFlag = false);
  clsRunnerData& Runner(int startNumber);
  // The events recorded so far as "type:ObjectId[:InterPoint][:Computer]".
  QStringList Events() const;
  // Every runner, class, course and category, and the suspicious list, in a canonical text.
  QString Dump() const;

  ScopedEnglishTexts texts;
  MainDataHarness harness;
  MainChangesReplay replay;
  int key = 0;
};

}  // namespace OrvikClient2::Testing
