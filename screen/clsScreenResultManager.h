/*
 * Adapts the general list pager to finish results: ScreenListPager does the paging and calls the
 * overrides here for the count, the page heading and the lines.
 */
#pragma once

#include "screen/ScreenListPager.h"

namespace OrvikScreen2 {

// The result-list pages of the selected classes, class after class.
class clsScreenResultManager : public ScreenListPager {
 public:
  // Only the first page of each class.
  void setLimitOnePage(bool limit) { limitOnePage_ = limit; }
  // The limit is read at each build, so a change through setLimitOnePage affects only pages built
  // afterwards.
  std::optional<ScreenPages> ResultContentsList(const QString& classObjectId) const {
    return ClassPages(classObjectId, limitOnePage_);
  }

 protected:
  // Paged requests thus follow the same one-page limit as direct callers.
  std::optional<ScreenPages> BuildPages(const QString& classObjectId) const override {
    return ResultContentsList(classObjectId);
  }
  bool RestartsWithinCall() const override { return true; }
  int ListCount(const OrvikClient2::clsClassData& classData) const override;
  void InitPage(clsScreenContents& page, const QString& classObjectId, int pageIndex, int pageCount,
                int lineCount) const override;
  void AppendLine(clsScreenContents& page, const OrvikClient2::clsClassData& classData,
                  int position) const override;

 private:
  bool limitOnePage_ = false;
};

}  // namespace OrvikScreen2
