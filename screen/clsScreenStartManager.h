/*
 * Supplies ScreenListPager with what it needs to page start lists. The public StartContentsList
 * and the BuildPages override both end in ClassPages with the same arguments, so a direct call and
 * one through the base class take the same path for a class.
 */
#pragma once

#include "screen/ScreenListPager.h"

namespace OrvikScreen2 {

// The start-list pages of the selected classes, class after class.
class clsScreenStartManager : public ScreenListPager {
 public:
  std::optional<ScreenPages> StartContentsList(const QString& classObjectId) const {
    return ClassPages(classObjectId, false);
  }

 protected:
  std::optional<ScreenPages> BuildPages(const QString& classObjectId) const override {
    return StartContentsList(classObjectId);
  }
  bool RestartsWithinCall() const override { return false; }
  int ListCount(const OrvikClient2::clsClassData& classData) const override;
  void InitPage(clsScreenContents& page, const QString& classObjectId, int pageIndex, int pageCount,
                int lineCount) const override;
  void AppendLine(clsScreenContents& page, const OrvikClient2::clsClassData& classData,
                  int position) const override;
};

}  // namespace OrvikScreen2
