/*
 * Declares an adapter through which code that knows only the CardOperationLog interface writes to
 * a clsOperationData.
 */
#pragma once

#include "client/cards/CardManagerHost.h"

namespace OrvikClient2 {

// A forward declaration is enough because the class holds only a reference; the methods that call
// it are defined where the full type is included.
class clsOperationData;

// Hands the card manager's log lines to the client system's operation log.
class CardOperationLogLink : public CardOperationLog {
 public:
  explicit CardOperationLogLink(clsOperationData& operationData);

  void AddChangeCourseLog(const clsRunnerData& runner, const clsCourseData& newCourse) override;
  void AddCheckCardLog(const clsPhysicalCardData& card, const CardRunnerList& runners,
                       const QString& runnerCaption) override;
  // The runner comes as a pointer here and is handed on as given, null included.
  void AddReadCompetitorCardLog(const clsRunnerData* runner, const clsPhysicalCardData& card,
                                const QString& checkResult) override;
  void AddReadTestCardLog(const clsPhysicalCardData& card, const QString& memo) override;
  void AddRemoveCardUserRelationLog(const clsCardItem& cardItem,
                                    const clsRunnerData& formerRunner) override;
  void AddRemovePenacheckLog(const clsRunnerData& runner) override;
  void FlashStock() override;

 private:
  // Not owned, and fixed for the life of the link.
  clsOperationData& operationData_;
};

}  // namespace OrvikClient2
