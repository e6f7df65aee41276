#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace OrvikClient2 {
class clsChangesData;
class clsOperationData;
class clsRunnerData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// A competitor's card numbers (places 1 to 5, 0 for no card) and card memo
// as the card number edit reads them.
struct RunnerCardValues {
  std::array<int32_t, 5> Numbers{};
  QString Memo;
  // The event uses several cards per competitor: places 2 to 5 count.
  bool MultiCard = false;
};

// The reading of typed card numbers and the log line and change records
// they give against the competitor's present values.
class clsRunnerCardInput {
 public:
  // A typed card number: a number rounded to a whole one, halves to even,
  // 0 for an empty text; none for a text that is no number, negative or too
  // large ("1e20" is refused, never read as card 1).
  static std::optional<int32_t> ReadNumber(const QString& text);
  // Moves the cards up over every empty place, keeping their order: the
  // competitor's first card is always the first place that holds one.
  static void CloseGaps(std::array<int32_t, 5>& numbers);

  // One line at most: the five numbers when a further card changed, else
  // the first number and the memo when either changed.
  static void StockLogLine(OrvikClient2::clsOperationData& log,
                           const OrvikClient2::clsRunnerData& runner,
                           const RunnerCardValues& values);
  // The first card and memo's record, then the further cards' record, each
  // only when changed.
  static void StockChanges(OrvikClient2::clsChangesData& journal, const QString& objectId,
                           const OrvikClient2::clsRunnerData& runner,
                           const RunnerCardValues& values);

 private:
  static bool FirstCardChanged(const OrvikClient2::clsRunnerData& runner,
                               const RunnerCardValues& values);
  static bool FurtherCardChanged(const OrvikClient2::clsRunnerData& runner,
                                 const RunnerCardValues& values);
};

}  // namespace OrvikClientCtrl2
