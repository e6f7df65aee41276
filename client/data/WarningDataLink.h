#pragma once

#include <QString>
#include <cstdint>

namespace OrvikClient2 {

// The fields of one warning as the main data raises it.
struct WarningItemValues {
  QString Expression;
  QString TargetObjectId;
  bool ConfirmedFlag = false;
  QString SourceId;
  double SourceDate = 0.0;
  int32_t WarningType = 0;
  QString ObjectId;
};

// What the main data needs of the warnings store: whether a warning is shown
// under an identity, and adding one. The warning data object implements it.
class WarningDataLink {
 public:
  static constexpr int32_t kRankFixIncorrect = 1;

  virtual ~WarningDataLink() = default;
  virtual bool HasWarningItem(const QString& objectId) const = 0;
  virtual void AddWarningItem(const WarningItemValues& item) = 0;
};

}  // namespace OrvikClient2
