#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include "forkrelay/data/clsForkRelayTeamData.h"

namespace OrvikClient2 {
class clsClientSystem;
class clsDataSystem;
}  // namespace OrvikClient2

namespace OrvikForkRelay2 {

class clsForkRelayData;

// The split modification tool: links the members of consecutive stages of
// every team as change-overs and clears start-list start times that only
// repeat the team start, so that each member's leg counts from the finish of
// the member before him. A competitor hands over to one follower only, so
// of the last stage one member is linked to the latest finisher before it
// and the others take that finish as their start-list start time. It changes nothing itself: the records go through
// the change journal and take effect when they come back from the root.
class clsForkRelayManager : public QObject {
  Q_OBJECT

 public:
  // One record the tool stocks: the change-over from `before` to `after`,
  // or (`before` empty) the start-list start time of `after`: the no-time
  // value clears it.
  struct SplitEdit {
    QString before;
    QString after;
    double startListStart = clsForkRelayTeamData::kNoTime;
    int startListMilliSec = 0;
    friend bool operator==(const SplitEdit&, const SplitEdit&) = default;
  };

  explicit clsForkRelayManager(QObject* parent = nullptr);

  void SetForkRelayDataObject(clsForkRelayData* data) { data_ = data; }
  void SetClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);

  // Asks, stocks and flushes the records and the log line, and says it is done.
  void ModifySplits();

  // The records of one run over the data set's teams, in stocking order.
  static QList<SplitEdit> SplitEdits(const clsForkRelayData& data);

 private:
  clsForkRelayData* data_ = nullptr;
  OrvikClient2::clsClientSystem* clientSystem_ = nullptr;
  OrvikClient2::clsDataSystem* dataSystem_ = nullptr;
};

}  // namespace OrvikForkRelay2
