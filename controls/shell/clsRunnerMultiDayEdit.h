#pragma once

#include <QString>

namespace OrvikClientCtrl2 {

// One multi-day edit of a competitor as an edit window fills it: the link of
// the competitor to a multi-day entry, and the payloads of the personal and
// per-stage change records when those parts were edited.
struct clsRunnerMultiDayEdit {
  QString RunnerObjectId;
  // Empty when the competitor has no multi-day entry.
  QString MultiDayEntryId;
  bool EditPersonalData = false;
  bool EditEventEntry = false;
  QString PersonalDataForChanges;
  QString EventEntryDataForChanges;
};

}  // namespace OrvikClientCtrl2
