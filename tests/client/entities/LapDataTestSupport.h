/*
 * Gives the lap data classes an event whose settings, courses, runners and cards a test fills in
 * directly. The overrides only read these members, while the Add methods build a record, register
 * it and return it for further changes. Runners and cards are stored under their object ids, and
 * lookups by id return null for an unknown one, so a test can also leave a record out.
 */
#pragma once

#include <QHash>
#include <memory>
#include <vector>

#include "client/base/clsCardItem.h"
#include "client/entities/CourseSearch.h"
#include "client/entities/LapDataSource.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsRunnerData.h"

namespace OrvikClient2::CourseCheckTest {

// The event as the lap data sees it, held by the test.
class FakeLapSource : public LapDataSource {
 public:
  bool overnight = false;
  bool useDnfResult = false;
  bool ignoreMissPunch = false;
  bool multiCard = false;
  std::vector<std::shared_ptr<clsCourseData>> courses;
  QHash<QString, std::shared_ptr<clsRunnerData>> runners;
  QHash<QString, std::shared_ptr<clsCardItem>> cards;
  // Where the data system keeps the courses chosen for cards; none by default.
  CourseChoiceMemo* courseChoices = nullptr;

  bool OvernightFlag() const override { return overnight; }
  bool UseDnfResult() const override { return useDnfResult; }
  bool IgnoreMissPunch() const override { return ignoreMissPunch; }
  bool UseMultiCardFlag() const override { return multiCard; }
  std::shared_ptr<clsRunnerData> RunnerData(const QString& runnerId) const override {
    // value() gives a null pointer for an unknown id and does not insert an entry.
    return runners.value(runnerId);
  }
  std::shared_ptr<clsCourseData> CourseData(const QString& courseId) const override {
    for (const auto& course : courses)
      if (course->ObjectId() == courseId) return course;
    return nullptr;
  }
  int CourseCount() const override { return static_cast<int>(courses.size()); }
  std::shared_ptr<clsCourseData> CourseAt(int position) const override {
    // Positions count from 1, so position 1 reads element 0. Position 0 or one past the count
    // makes at() throw std::out_of_range.
    return courses.at(position - 1);
  }
  std::shared_ptr<clsCardItem> CardItem(const QString& cardId) const override {
    return cards.value(cardId);
  }
  CourseChoiceMemo* CourseChoices() const override { return courseChoices; }

  std::shared_ptr<clsCourseData> AddCourse(std::shared_ptr<clsCourseData> course) {
    courses.push_back(course);
    return course;
  }
  // A runner on the course with the computed times; 10.0 and -1 for none.
  std::shared_ptr<clsRunnerData> AddRunner(int startNumber,
                                           const std::shared_ptr<clsCourseData>& course,
                                           double start, double finish = -1.0,
                                           double record = -1.0) {
    auto runner = std::make_shared<clsRunnerData>();
    runner->setStartNumber(startNumber);
    // The course is set on the runner itself, so no class is needed.
    runner->setSpecificCourseData(course);
    RunnerComputedValues values;
    values.StartTime = start;
    values.FinishTime = finish;
    values.RecordTime = record;
    runner->setComputedValues(values);
    // The start number is set before the id is read as the key; a second runner with the same id
    // would replace the first.
    runners.insert(runner->ObjectId(), runner);
    return runner;
  }
  // A registered read of the card's text form, given to the runner when one is named.
  std::shared_ptr<clsCardItem> AddCard(const QString& cardId, OrvikCardDataType type,
                                       int32_t number, const QString& value,
                                       clsRunnerData* user = nullptr) {
    auto item = std::make_shared<clsCardItem>();
    item->setObjectId(cardId);
    item->setCardType(type);
    item->setCardNumber(number);
    item->setCardValue(value);
    // The link is made on both sides: the card names its user and the runner lists the card. The
    // extended list goes back through the setter, so the runner's earlier cards stay in it.
    if (user) {
      item->setUserObjectId(user->ObjectId());
      user->setCardObjectIdList(user->CardObjectIdList() << cardId);
    }
    cards.insert(cardId, item);
    return item;
  }
};

}  // namespace OrvikClient2::CourseCheckTest
