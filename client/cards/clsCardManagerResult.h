#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <optional>

namespace OrvikClient2 {

class clsRunnerData;

using CardRunnerList = QList<std::shared_ptr<clsRunnerData>>;

// What the card manager made of one card: the text shown to the operator and
// sounded, a test card's faults, the runner the card went to (or was found
// for) and, for a card left unattended or a check card, the runners in question.
struct clsCardManagerResult {
  QString ManagedResult;
  QString TestRunDetail;
  std::shared_ptr<clsRunnerData> RunnerData;
  // No list at all for a card that went to a runner; a list, possibly empty, otherwise.
  std::optional<CardRunnerList> RunnerList;
  bool Unattended = false;
};

}  // namespace OrvikClient2
