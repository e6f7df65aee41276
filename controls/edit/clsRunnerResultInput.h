#pragma once

#include <QString>

namespace OrvikClient2 {
class clsChangesData;
class clsOperationData;
class clsRunnerData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// How a time typed as a result is read: Auto takes one under six hours as a
// record time and any other as a finish time.
enum OrvikParseTime { optAuto = 0, optRecordTime = 1, optFinishTime = 2 };

// What the result edit's inputs give: the manual result of a competitor
// (-1.0 for a time not given) and the penalty (0 for none).
struct RunnerResultValues {
  QString Result;
  double RecordTime = -1.0;
  int RecordMilliSec = 0;
  double FinishTime = -1.0;
  int FinishMilliSec = 0;
  double PenaltyTime = 0.0;
  int PenaltyMilliSec = 0;
};

// The competitor's flags as the result edit's boxes hold them.
struct RunnerResultFlags {
  bool NotCompete = false;
  bool SubstitutionEntry = false;
  bool OpenEntry = false;
  bool LateConfirmed = false;
};

// The reading of a competitor's manual result as desk staff type it, and
// the log lines and change records it gives against the competitor's
// present values: one for each value that differs, none otherwise.
class clsRunnerResultInput {
 public:
  // A time reads as "OK" with its time; any other text is the result as it
  // stands (upper-cased with `enlarge`); "OK" in any case or width is "OK".
  static RunnerResultValues Read(const QString& resultInput, const QString& penaltyInput,
                                 OrvikParseTime parseTime, bool enlarge);
  // The result the competitor would show with the values.
  static QString Preview(const OrvikClient2::clsRunnerData& runner,
                         const RunnerResultValues& values);
  // The text the result input starts with: the manual result text, or else
  // its record or finish time.
  static QString ManualResultText(const OrvikClient2::clsRunnerData& runner, int milliSecOrder);
  // A penalty typed as a time of day: its distance from the start-list
  // start, "(+h:nn:ss)" or "(-h:nn:ss)"; empty within a second of the start
  // or for any other input.
  static QString PenaltyNotice(const QString& penaltyInput,
                               const OrvikClient2::clsRunnerData* runner);
  // A number typed without fractions beyond the last second of a day is cut
  // to its first six characters; false when `input` stays as it is.
  static bool CutLongNumber(QString& input);

  // `newResultText` is the preview as shown.
  static void StockLogLines(OrvikClient2::clsOperationData& log,
                            const OrvikClient2::clsRunnerData& runner,
                            const RunnerResultValues& values, const RunnerResultFlags& flags,
                            const QString& newResultText);
  static void StockChanges(OrvikClient2::clsChangesData& journal, const QString& objectId,
                           const OrvikClient2::clsRunnerData& runner,
                           const RunnerResultValues& values, const RunnerResultFlags& flags);

 private:
  static bool ResultChanged(const OrvikClient2::clsRunnerData& runner,
                            const RunnerResultValues& values);
};

}  // namespace OrvikClientCtrl2
