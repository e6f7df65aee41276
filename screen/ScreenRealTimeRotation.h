#pragma once

#include <QStringList>
#include <optional>

#include "screen/clsScreenResultManager.h"
#include "screen/clsScreenStartManager.h"

namespace OrvikClient2 {
class clsClassData;
class clsClientSystem;
class clsInterTimeList;
class clsMainData;
class clsRelayClassData;
class clsRelayData;
}  // namespace OrvikClient2

namespace OrvikScreen2 {

// The real-time pages between arrivals: one class (relay class) a request,
// the classes whose results are still open with their leaders or an
// intermediate standing, a single followed class cycling through its finish
// and its points, and the own list pagers when no class qualifies.
class ScreenRealTimeRotation {
 public:
  struct Selection {
    const std::optional<QStringList>& classIds;
    const std::optional<QStringList>& pointIds;
    int lineCount;
  };

  void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);
  void setScreenLineCount(int lineCount);
  // Both own pagers begin a new cycle.
  void InitPagers();
  // The followed class's cycle opens with its finish page again.
  void ResetCycle() { cyclePosition_ = 0; }
  // An arrival page's class is the one looked at first next time.
  void setPosition(int position) { position_ = position; }
  int Position() const { return position_; }

  ScreenPage NextPage(const OrvikClient2::clsMainData& mainData, const Selection& selection);
  ScreenPage NextRelayPage(const OrvikClient2::clsRelayData& relayData, const Selection& selection);

 private:
  bool FinishCandidate(const OrvikClient2::clsClassData& classData, int lineCount) const;
  ScreenPage CandidatePage(const OrvikClient2::clsClassData& classData, const Selection& selection);
  // The last list with passings at a selected point before list position `before`.
  static const OrvikClient2::clsInterTimeList* LastPassedList(const OrvikClient2::clsClassData& classData,
                                                              const Selection& selection, int before,
                                                              int* position = nullptr);
  ScreenPage Fallback(bool resultsSeen, const Selection& selection);

  int position_ = 0;
  int cyclePosition_ = 0;
  clsScreenResultManager resultPager_;
  clsScreenStartManager startPager_;
};

// The pages both the rotation and the arrivals build, with plain lines.
namespace ScreenRealTimePages {
ScreenPage FinishPage(const OrvikClient2::clsClassData& classData, int lineCount);
ScreenPage IntermediatePage(const OrvikClient2::clsClassData& classData,
                            const OrvikClient2::clsInterTimeList& list, int lineCount);
}  // namespace ScreenRealTimePages

}  // namespace OrvikScreen2
