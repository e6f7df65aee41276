/*
 * Collects the read cards affected by a course change and hands them to the re-check window. Each
 * card leads to its competitor, and the competitor to a course, whose identity is looked up in the
 * given set. False covers missing data, an empty selection and a window that did not open.
 */
#include "controls/setup/CourseRecheckOffer.h"

#include "client/base/clsCardItem.h"
#include "client/cards/clsCardData.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsRunnerData.h"
#include "client/system/clsClientSystem.h"
#include "controls/cardviews/ClientCardData.h"
#include "controls/cardviews/frmCourseRecheck.h"

namespace OrvikClientCtrl2 {

bool CourseRecheckOffer::Open(OrvikClient2::clsClientSystem* clientSystem,
                              const QSet<QString>& courseIds) {
  OrvikClient2::clsCardData* cardData = ClientCardData(clientSystem);
  // This test comes before the client system is used below, and an empty set of courses ends here
  // without a walk through the table.
  if (cardData == nullptr || courseIds.isEmpty()) return false;
  const OrvikClient2::clsMainData* mainData = clientSystem->DataSystemObject()->MainDataObject();
  const auto table = cardData->CardTable();
  if (mainData == nullptr || !table) return false;
  frmCourseRecheck::CardItemList cards;
  // Table positions count from 1, and Count itself is a valid position.
  for (int position = 1; position <= table->Count(); ++position) {
    const std::shared_ptr<OrvikClient2::clsCardItem>& card = table->Item(position);
    // A card without a competitor's identity cannot lead to a course.
    if (!card || card->UserObjectId().isEmpty()) continue;
    const OrvikClient2::clsRunnerData* runner = mainData->RunnerData(card->UserObjectId());
    const OrvikClient2::clsCourseData* course = runner ? runner->CourseData() : nullptr;
    if (course != nullptr && courseIds.contains(course->ObjectId())) cards.append(card);
  }
  if (cards.isEmpty()) return false;
  return frmCourseRecheck::Open(clientSystem, cards) != nullptr;
}

}  // namespace OrvikClientCtrl2
