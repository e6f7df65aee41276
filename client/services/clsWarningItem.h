#pragma once

#include <QString>
#include <cstdint>

#include "client/data/WarningDataLink.h"

namespace OrvikClient2 {

// Who raised a warning.
enum OrvikWarningType : int32_t {
  owtUnknownObjectId = 0,
  owtRankFixIncorrect = WarningDataLink::kRankFixIncorrect,
  owtIrregularStartTime = 2,
  owtEmitCardWarning = 3,
  owtOther = 4,
};

// One warning. Its identity comes from its source, so every node that
// replays the same journal raises the same warning under the same identity
// and can apply the same confirmations to it.
class clsWarningItem {
 public:
  clsWarningItem() = default;
  explicit clsWarningItem(const WarningItemValues& values);

  QString Expression;
  QString TargetObjectId;
  bool ConfirmedFlag = false;
  QString SourceId;
  double SourceDate = 0.0;
  int32_t WarningType = owtUnknownObjectId;

  // The identity set, or else one made of the source date and source id.
  QString ObjectId() const;
  void setObjectId(const QString& objectId) { objectId_ = objectId; }

 private:
  QString objectId_;
};

}  // namespace OrvikClient2
