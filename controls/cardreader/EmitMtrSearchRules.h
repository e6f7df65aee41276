#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

namespace OrvikClient2 {
class clsEmitMtrData;
class clsMainData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class EmitMtrSource;

// What the MTR windows show and accept, apart from their widgets: the
// status block's texts, the package-range line of a session, the checks of
// the typed search bounds and the text of one found package.
class EmitMtrSearchRules {
 public:
  static constexpr int kPreviousSessions = 7;
  static constexpr const char* kNoValue = "---";

  // The texts of the status block; `shown` is false while the source has no
  // MTR connected or no status yet.
  struct StatusTexts {
    bool shown = false;
    QString recent, oldest, battery, pcTime, mtrTime;
    QString currentPackage, currentTimestamp;
    std::array<QString, kPreviousSessions> previousPackage, previousTimestamp;
  };
  static StatusTexts Status(const EmitMtrSource& source);
  // The first and last package of session `session` (0 the current one).
  static QString PackageRange(const EmitMtrSource& source, int session);

  // Leaving a package-number box; `isTo` for the upper bound, whose check
  // reads the lower box.
  struct NumberLeave {
    bool accepted = true;
    bool beep = false;
    // The box's new text, when it changes.
    std::optional<QString> text;
    // The upper box's text, filled from the lower one.
    std::optional<QString> toText;
  };
  static NumberLeave LeaveNumberBox(const QString& text, bool isTo, const QString& fromText,
                                    const QString& toText, std::optional<int32_t> oldestPackage);
  // The bounds of a number search; empty (a beep) when from is not above 0
  // or to is below from.
  static std::optional<std::pair<int32_t, int32_t>> NumberRange(const QString& fromText,
                                                                const QString& toText);

  // A time-stamp search: the range, or the box (0 from, 1 to) to focus, or
  // neither when the to date alone cannot be read.
  struct TimestampRange {
    std::optional<std::pair<double, double>> range;
    std::optional<int> focusBox;
  };
  static TimestampRange TimestampBounds(const QString& fromText, const QString& toText);

  // One found package: number, time stamp, card, holders and punch count.
  static QString ResultRow(const OrvikClient2::clsEmitMtrData& package,
                           const OrvikClient2::clsMainData* mainData);
  // The wait panel's line for the latest package received.
  static QString WaitCounter(const OrvikClient2::clsEmitMtrData& package);
};

}  // namespace OrvikClientCtrl2
