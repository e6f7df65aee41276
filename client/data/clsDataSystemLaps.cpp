// The data system's laps and lap ranks, built over the main data, the event
// settings and the read cards.
#include "client/base/clsCardItem.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsEventData.h"
#include "client/data/clsMainData.h"
#include "client/entities/LapDataSource.h"
#include "client/entities/clsLapData.h"
#include "client/entities/clsLapRankData.h"

namespace OrvikClient2 {

namespace {

// The event as the lap data looks it up, for the length of one build.
class MainDataLapSource : public LapDataSource {
 public:
  // The runner and course tables are taken once, here, so one build reads the same two tables from
  // start to end. The handles share ownership, so these tables stay alive even if the main data
  // replaces its own meanwhile.
  MainDataLapSource(const clsMainData& main, const clsEventData* event, const CardItemSource* cards,
                    CourseChoiceMemo* courseChoices)
      : main_(main),
        event_(event),
        cards_(cards),
        courseChoices_(courseChoices),
        runners_(main.RunnerDataTable()),
        courses_(main.CourseDataTable()) {}

  // Without event settings this flag and the two below read as false, so callers may pass a null
  // event.
  bool OvernightFlag() const override { return event_ && event_->OvernightFlag(); }
  bool UseDnfResult() const override { return event_ && event_->UseDnfResult(); }
  bool IgnoreMissPunch() const override { return event_ && event_->IgnoreMissPunch(); }
  bool UseMultiCardFlag() const override { return main_.UseMultiCardFlag(); }

  std::shared_ptr<clsRunnerData> RunnerData(const QString& runnerId) const override {
    // An empty id is answered without asking the table. Find gives a pointer into the table; the
    // shared pointer behind it is copied, so the caller becomes a co-owner of the runner.
    const auto* found = runnerId.isEmpty() ? nullptr : runners_->Find(runnerId);
    return found ? *found : nullptr;
  }
  std::shared_ptr<clsCourseData> CourseData(const QString& courseId) const override {
    const auto* found = courseId.isEmpty() ? nullptr : courses_->Find(courseId);
    return found ? *found : nullptr;
  }
  int CourseCount() const override { return courses_->Count(); }
  std::shared_ptr<clsCourseData> CourseAt(int position) const override {
    // Positions run from 1 to Count inclusive: with three courses, 1 to 3 give a course while 0
    // and 4 give nullptr.
    if (position < 1 || position > courses_->Count()) return nullptr;
    return courses_->Item(position);
  }
  // The registry's item is copied: the laps keep the read as it was.
  std::shared_ptr<clsCardItem> CardItem(const QString& cardId) const override {
    // Both a host without a card registry and an id the registry does not know end in nullptr.
    const clsCardItem* item = cards_ ? cards_->CardItem(cardId) : nullptr;
    return item ? std::make_shared<clsCardItem>(*item) : nullptr;
  }
  CourseChoiceMemo* CourseChoices() const override { return courseChoices_; }

 private:
  // The references and plain pointers here are borrowed from the data system; only the two table
  // handles own anything.
  const clsMainData& main_;
  const clsEventData* event_;
  const CardItemSource* cards_;
  CourseChoiceMemo* courseChoices_;
  std::shared_ptr<const clsMainData::RunnerTable> runners_;
  std::shared_ptr<const clsMainData::Table<std::shared_ptr<clsCourseData>>> courses_;
};

// A new lap data over the source, built by `build`.
template <class Build>
std::unique_ptr<clsLapData> NewLapData(const LapDataSource& source, Build&& build) {
  // The source is set before `build` runs, so the setter that `build` calls can already look up
  // runners, courses and cards.
  auto laps = std::make_unique<clsLapData>();
  laps->SetDataSystemObject(&source);
  build(*laps);
  return laps;
}

}  // namespace

std::unique_ptr<clsLapData> clsDataSystem::LapData(const QString& objectId,
                                                   bool ignoreManualLap) const {
  if (!mainData_) return nullptr;
  // Only the main data is required, because it is dereferenced here; the event settings and card
  // registry may be null. The choice memo belongs to the data system, so it carries over from one
  // build to the next.
  const MainDataLapSource source(*mainData_, eventData_.get(), cards_, &courseChoices_);
  // The prefix picks the lookup: "RUNNER_12" is sought among the runners, "CARD_12" in the card
  // registry, and "CLASS_12" reaches the final nullptr.
  if (objectId.startsWith(QLatin1String("RUNNER_"))) {
    auto runner = source.RunnerData(objectId);
    if (!runner) return nullptr;
    return NewLapData(source, [&](clsLapData& laps) {
      // Moving out of the captured pointer is fine because NewLapData calls the function exactly
      // once.
      laps.SetRunnerData(std::move(runner), ignoreManualLap);
    });
  }
  if (objectId.startsWith(QLatin1String("CARD_"))) {
    auto item = source.CardItem(objectId);
    if (!item) return nullptr;
    // The false turns off the choice by card user, so the best fitting course is used.
    return NewLapData(source, [&](clsLapData& laps) { laps.SetCardItem(std::move(item), false); });
  }
  return nullptr;
}

std::unique_ptr<clsLapData> clsDataSystem::LapDataByCardItem(std::shared_ptr<clsCardItem> cardItem,
                                                             bool useCardUser) const {
  if (!mainData_ || !cardItem) return nullptr;
  const MainDataLapSource source(*mainData_, eventData_.get(), cards_, &courseChoices_);
  return NewLapData(source, [&](clsLapData& laps) {
    laps.SetCardItem(std::move(cardItem), useCardUser);
  });
}

std::unique_ptr<clsLapData> clsDataSystem::LapDataByEmitCard(
    std::shared_ptr<clsEmitCardData> emitCard) const {
  if (!mainData_) return nullptr;
  const MainDataLapSource source(*mainData_, eventData_.get(), cards_, &courseChoices_);
  // A null card is not filtered out here: it is passed on as given, and only missing main data
  // gives nullptr.
  return NewLapData(source, [&](clsLapData& laps) { laps.SetEmitCardData(std::move(emitCard)); });
}

std::unique_ptr<clsLapData> clsDataSystem::LapDataBySICard(
    std::shared_ptr<clsSICardData> siCard) const {
  if (!mainData_) return nullptr;
  const MainDataLapSource source(*mainData_, eventData_.get(), cards_, &courseChoices_);
  return NewLapData(source, [&](clsLapData& laps) { laps.SetSICardData(std::move(siCard)); });
}

std::unique_ptr<clsLapData> clsDataSystem::LapDataByPhysicalCard(
    const clsPhysicalCardData& card, std::shared_ptr<const clsCourseData> course,
    double startTime, double finishTime, double recordTime) const {
  if (!mainData_) return nullptr;
  const MainDataLapSource source(*mainData_, eventData_.get(), cards_, &courseChoices_);
  return NewLapData(source, [&](clsLapData& laps) {
    // The course and the three times are the caller's and go in unchanged; nothing is looked up by
    // identity first.
    laps.SetPhysicalCardData(card, std::move(course), startTime, finishTime, recordTime);
  });
}

std::unique_ptr<clsLapRankData> clsDataSystem::LapRankData(const QString& objectId) const {
  if (!mainData_) return nullptr;
  const MainDataLapSource source(*mainData_, eventData_.get(), cards_, &courseChoices_);
  auto ranks = std::make_unique<clsLapRankData>();
  ranks->SetDataSystemObject(&source);
  if (objectId.startsWith(QLatin1String("CLASS_"))) {
    // The handle is kept in a local because `found` points into the table and must stay valid
    // until SetClassData has run.
    const auto classes = mainData_->ClassDataTable();
    const auto* found = classes->Find(objectId);
    // A class without a course has nothing to rank laps against and is treated like an unknown
    // one.
    if (!found || !(*found)->CourseData()) return nullptr;
    ranks->SetClassData(*found);
    return ranks;
  }
  if (objectId.startsWith(QLatin1String("COURSE_"))) {
    auto course = source.CourseData(objectId);
    if (!course) return nullptr;
    ranks->SetCourseData(std::move(course));
    return ranks;
  }
  // The rank object made above is discarded on this path, as on the earlier nullptr returns.
  return nullptr;
}

}  // namespace OrvikClient2
