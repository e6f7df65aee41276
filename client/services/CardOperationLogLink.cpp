/*
 * Passes each log call straight on to the method of the same name in one clsOperationData,
 * adapting the arguments where the two sides differ in form. Nothing is buffered or checked here,
 * so the calls arrive in the order they were made.
 */
#include "client/services/CardOperationLogLink.h"

#include "client/journal/clsOperationData.h"

namespace OrvikClient2 {

// Only a reference is bound, so the operation data must outlive this link.
CardOperationLogLink::CardOperationLogLink(clsOperationData& operationData)
    : operationData_(operationData) {}

void CardOperationLogLink::AddChangeCourseLog(const clsRunnerData& runner,
                                              const clsCourseData& newCourse) {
  operationData_.AddChangeCourseLog(runner, &newCourse);
}

void CardOperationLogLink::AddCheckCardLog(const clsPhysicalCardData& card,
                                           const CardRunnerList& runners,
                                           const QString& runnerCaption) {
  // The operation data takes a list of plain pointers. The list lives only for this call and the
  // runners stay owned by `runners`; with no runners it receives an empty list, not a null
  // pointer.
  QList<const clsRunnerData*> runnerList;
  for (const auto& runner : runners) runnerList.append(runner.get());
  operationData_.AddCheckCardLog(card, &runnerList, runnerCaption);
}

void CardOperationLogLink::AddReadCompetitorCardLog(const clsRunnerData* runner,
                                                    const clsPhysicalCardData& card,
                                                    const QString& checkResult) {
  operationData_.AddReadCompetitorCardLog(runner, card, checkResult);
}

void CardOperationLogLink::AddReadTestCardLog(const clsPhysicalCardData& card,
                                              const QString& memo) {
  operationData_.AddReadTestCardLog(card, memo);
}

void CardOperationLogLink::AddRemoveCardUserRelationLog(const clsCardItem& cardItem,
                                                        const clsRunnerData& formerRunner) {
  operationData_.AddRemoveCardUserRelationLog(cardItem, formerRunner);
}

void CardOperationLogLink::AddRemovePenacheckLog(const clsRunnerData& runner) {
  operationData_.AddRemovePenacheckLog(runner);
}

// The link holds no stock itself; the call acts on the operation data's.
void CardOperationLogLink::FlashStock() { operationData_.FlashStock(); }

}  // namespace OrvikClient2
