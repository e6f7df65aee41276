#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

#include "client/base/OrvikDataEventTypes.h"
#include "client/base/OrvikEntityTypes.h"
#include "client/data/MainChangesReplay.h"

namespace Common {
class CclsSplit;
}

namespace OrvikClient2 {

class WarningDataLink;
class clsClassData;
class clsCourseData;
class clsMainData;
class clsRunnerData;

namespace MainChangesReplayParts {

// The compulsory result of a runner who did not start.
inline const QString kDns = QStringLiteral("DNS");

// One change record on its way into the main data: reads its items the way
// the journal's writers put them and records what a live record leaves for
// the refresh check.
struct ReplayRecord {
  clsMainData& main;
  WarningDataLink* warnings;
  const Common::CclsSplit& line;
  bool initFlag;

  int Bound() const;
  QString Text(int item) const;
  // Free texts carry their commas as the comma escape token.
  QString FreeText(int item) const;
  // A time, or plain number of days; Default when the text is no time. A
  // time beyond the range every time field holds (the no-time values
  // included) is a runtime error.
  double Time(int item, double defaultValue = 0.0) const;
  // The time of the item when it lies in that range; a runtime error otherwise.
  double InTimeRange(double time, int item) const;
  // A millisecond item: a whole number 0 to 999, else a runtime error.
  int32_t MilliSec(int item) const;
  // The leading number rounded to a 32-bit whole number (0 when there is
  // none); a runtime error when it does not fit.
  int32_t Number(int item) const { return WholeNumber(Text(item)); }
  static int32_t WholeNumber(const QString& text);
  bool Flag(int item) const { return Text(item) == QLatin1String("True"); }
  // The free texts of the items from First to the last.
  QStringList FreeTextsFrom(int first) const;

  // The runner named by the item; raises the unknown-identity warning and
  // gives nullptr when there is none.
  clsRunnerData* Runner(int item = 4) const;
  clsClassData* Class(int item = 4) const;
  clsCourseData* Course(int item = 4) const;
  // Shared forms for the links a runner or class keeps; empty for an empty
  // or unknown identity.
  std::shared_ptr<clsClassData> SharedClass(const QString& classId) const;
  std::shared_ptr<clsCourseData> SharedCourse(const QString& courseId) const;
  std::shared_ptr<clsRunnerData> SharedRunner(const QString& runnerId) const;
  void WarnUnknown(const QString& objectId) const;
  // A warning of the resource text and the subject, one for the record.
  void Warn(const QString& resourceKey, const QString& subject) const;
  // Ends the record with the resource text and the item's text.
  [[noreturn]] void Refuse(const QString& resourceKey, int item) const;

  // Outside the initial replay only: a data event, and the runner's state
  // before the batch for the refresh check.
  void Event(OrvikDataEventType type, const QString& objectId,
             const QString& interPointObjectId = QString(),
             const QString& operationComputerName = QString()) const;
  void Check(const clsRunnerData& runner) const;
  // The runner's status check after a change of its times: in the initial
  // replay once for the batch, at its end; otherwise at once.
  void CheckStatus(clsRunnerData& runner) const;
  // The personal-data event and the snapshot that go together.
  void PersonalEvent(const clsRunnerData& runner) const;
  void Done() const;
};

// Files a runner again when a change between taking it out of its tables and
// filing it again fails, so a failed record never loses the runner. Restore,
// when given, first puts back what the change had changed, so the runner is
// filed as it was before the record.
class RefileOnFailure {
 public:
  explicit RefileOnFailure(clsRunnerData& runner, std::function<void()> restore = {});
  ~RefileOnFailure();
  RefileOnFailure(const RefileOnFailure&) = delete;
  RefileOnFailure& operator=(const RefileOnFailure&) = delete;

 private:
  clsRunnerData& runner_;
  std::function<void()> restore_;
  int exceptionsAtStart_;
};

// "M" and "F" exactly; anything else, a missing item too, is no sex.
OrvikRunnerSex SexOf(const QString& letter);

using HandlerTable = QHash<QString, CommandHandler>;
void AddRunnerHandlers(HandlerTable& handlers);
void AddRunnerFieldHandlers(HandlerTable& handlers);
void AddAssignmentHandlers(HandlerTable& handlers);
void AddTimingHandlers(HandlerTable& handlers);
void AddClassCourseHandlers(HandlerTable& handlers);
void AddOpenEntryHandlers(HandlerTable& handlers);

}  // namespace MainChangesReplayParts
}  // namespace OrvikClient2
