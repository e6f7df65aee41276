/*
 * Hands out list pages one by one from two queues: the ids of classes waiting for their turn and
 * the built pages of the class now showing. NextContents empties the page queue first, then takes
 * class ids until one yields pages, and refills the class queue when it has run out. Subclasses
 * supply the list, the page set-up and the lines, while ClassPages cuts a list into pages.
 */
#include "screen/ScreenListPager.h"

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsClassData.h"
#include "client/system/clsClientSystem.h"

namespace OrvikScreen2 {

void ScreenListPager::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  clientSystem_ = clientSystem;
  lineCount_ = 12;
}

void ScreenListPager::Init() {
  pageQueue_.clear();
  classQueue_.clear();
}

std::optional<ScreenPages> ScreenListPager::ClassPages(const QString& classObjectId,
                                                       bool onePageOnly) const {
  OrvikClient2::clsDataSystem* dataSystem =
      clientSystem_ != nullptr ? clientSystem_->DataSystemObject() : nullptr;
  OrvikClient2::clsMainData* mainData = dataSystem != nullptr ? dataSystem->MainDataObject() : nullptr;
  const OrvikClient2::clsClassData* classData =
      mainData != nullptr ? mainData->ClassData(classObjectId) : nullptr;
  if (classData == nullptr) return std::nullopt;
  // A count of 0 would divide by zero below, so at least one line is assumed.
  const int lineCount = std::max(1, lineCount_);
  const int count = ListCount(*classData);
  // Rounds up: 25 runners at 12 lines give 24 / 12 + 1 = 3 pages, and 12 runners give 11 / 12 + 1
  // = 1.
  const int pageCount = count == 0 ? 0 : (count - 1) / lineCount + 1;
  ScreenPages pages;
  ScreenPage page;
  for (int i = 1; i <= count; ++i) {
    // Moving a full page into the vector leaves this pointer null, so the next runner opens a new
    // page.
    if (!page) {
      page = std::make_unique<clsScreenContents>();
      InitPage(*page, classData->ObjectId(), static_cast<int>(pages.size()) + 1, pageCount,
               lineCount);
    }
    AppendLine(*page, *classData, i);
    if (i == count || i % lineCount == 0) {
      pages.push_back(std::move(page));
      if (onePageOnly) break;
    }
  }
  return pages;
}

void ScreenListPager::FillClassQueue(const std::optional<QStringList>& selectedClassIds) {
  OrvikClient2::clsDataSystem* dataSystem =
      clientSystem_ != nullptr ? clientSystem_->DataSystemObject() : nullptr;
  OrvikClient2::clsMainData* mainData = dataSystem != nullptr ? dataSystem->MainDataObject() : nullptr;
  if (mainData == nullptr) return;
  const bool everyClass = !selectedClassIds || selectedClassIds->isEmpty();
  // The queue follows the order of the class table, not that of the selection.
  for (const auto& classData : *mainData->ClassDataTable())
    if (everyClass || selectedClassIds->contains(classData->ObjectId()))
      classQueue_.push_back(classData->ObjectId());
}

bool ScreenListPager::QueueNextClassPages() {
  while (!classQueue_.empty()) {
    const QString classId = classQueue_.front();
    classQueue_.pop_front();
    std::optional<ScreenPages> pages = BuildPages(classId);
    if (!pages || pages->empty()) continue;
    for (ScreenPage& page : *pages) pageQueue_.push_back(std::move(page));
    return true;
  }
  return false;
}

ScreenPage ScreenListPager::NextContents(qint32 contentsType,
                                         const std::optional<QStringList>& selectedClassIds) {
  if (pageQueue_.empty()) {
    // Classes left over from the running cycle come first, so a changed selection takes effect at
    // the next refill.
    if (classQueue_.empty()) FillClassQueue(selectedClassIds);
    if (!QueueNextClassPages()) {
      // With null answered here, the next call refills the queue. The restart is tried just once,
      // so an event whose classes have no pages ends in null instead of an endless loop.
      if (!RestartsWithinCall()) return nullptr;
      FillClassQueue(selectedClassIds);
      if (!QueueNextClassPages()) return nullptr;
    }
  }
  ScreenPage page = std::move(pageQueue_.front());
  pageQueue_.pop_front();
  page->ContentsType = contentsType;
  return page;
}

}  // namespace OrvikScreen2
