/*
 * Holds one class's settings, its entry and result lists and a block of state for each stage.
 * Teams are put into the lists and the flags raised from outside; the refresh methods then re-rank
 * the lists whose flags are up. Member-finish ranking takes two steps: RefreshStageListRank marks
 * the stages due, and SettleMemberFinishRanks does the work on demand. setStageCount has to run
 * before the per-stage calls, since it creates the stages.
 */
#include "forkrelay/data/clsForkRelayClassData.h"

#include "common/CbasGeneralFiles.h"
#include "common/CbasGeneralText.h"
#include "common/CbasGeneralTime.h"
#include "forkrelay/data/clsForkRelayElapseList.h"
#include "forkrelay/data/clsForkRelayEntryList.h"
#include "forkrelay/data/clsForkRelayMemberElps.h"
#include "forkrelay/data/clsForkRelayResultList.h"
#include "platform/RuntimeError.h"

namespace OrvikForkRelay2 {

// Defined here so that the header needs only forward declarations of the list types.
struct clsForkRelayClassData::Stage {
  explicit Stage(int stageIndex) : elapseList(stageIndex), memberFinishList(stageIndex) {}
  int memberCount = 0;
  bool elapseFlag = false;
  bool memberRanksDue = false;
  clsForkRelayElapseList elapseList;
  clsForkRelayMemberElps memberFinishList;
};

clsForkRelayClassData::clsForkRelayClassData()
    : entryList_(std::make_unique<clsForkRelayEntryList>()),
      resultList_(std::make_unique<clsForkRelayResultList>()) {}

// Defaulted here, where Stage and the list types are complete, because unique_ptr cannot delete an
// incomplete type.
clsForkRelayClassData::~clsForkRelayClassData() = default;

void clsForkRelayClassData::setForkRelayClassName(const QString& name) {
  name_ = name;
  objectId_ = QStringLiteral("FORK_RELAY_CLASS_") + name;
}

QString clsForkRelayClassData::FileName() const {
  return fileName_.isEmpty() ? DerivedFileName() : fileName_;
}

QString clsForkRelayClassData::DerivedFileName() const {
  namespace G = Common::CbasGeneral;
  QString derived = G::ToHalfWidth(name_, true, true, true, true, false, true);
  // "M 21/A" becomes "M_21_A" at this step, before the removal of invalid characters sees the
  // slash.
  derived.replace(u' ', u'_').replace(u'/', u'_');
  return G::EscapeNonAnsiChars(G::RemoveInvalidFileNameChars(derived));
}

void clsForkRelayClassData::setStageCount(int count) {
  // The old stages go together with their lists, so references taken from ElapseResultList or
  // MemberFinishList end here. A count of 0 or less leaves no stage.
  stages_.clear();
  for (int stage = 1; stage <= count; ++stage) stages_.push_back(std::make_unique<Stage>(stage));
}

clsForkRelayClassData::Stage& clsForkRelayClassData::StageAt(int stageIndex) const {
  if (stageIndex < 1 || stageIndex > StageCount())
    throw Platform::RuntimeError(Platform::ErrorCode::SubscriptOutOfRange,
                                 QStringLiteral("stage %1").arg(stageIndex));
  return *stages_[static_cast<size_t>(stageIndex - 1)];
}

int clsForkRelayClassData::StageMemberCount(int stageIndex) const {
  return StageAt(stageIndex).memberCount;
}

void clsForkRelayClassData::setStageMemberCount(int stageIndex, int count) {
  StageAt(stageIndex).memberCount = count;
  if (count > memberMaxCount_) memberMaxCount_ = count;
}

QString clsForkRelayClassData::StartTimeToString(const QString& formatExpression) const {
  if (startTime_ == kNoStartTime) return QString();
  return Common::CbasGeneral::FormatTimeOverDay(startTime_, formatExpression);
}

clsForkRelayElapseList& clsForkRelayClassData::ElapseResultList(int stageIndex) const {
  return StageAt(stageIndex).elapseList;
}

clsForkRelayMemberElps& clsForkRelayClassData::MemberFinishList(int stageIndex) const {
  return StageAt(stageIndex).memberFinishList;
}

bool clsForkRelayClassData::ElapseResultListRefreshedFlag(int stageIndex) const {
  return StageAt(stageIndex).elapseFlag;
}

void clsForkRelayClassData::setElapseResultListRefreshedFlag(int stageIndex, bool flag) {
  StageAt(stageIndex).elapseFlag = flag;
}

void clsForkRelayClassData::RefreshResultListRank() {
  if (resultFlag_) resultList_->RefreshRank();
}

void clsForkRelayClassData::RefreshStageListRank() {
  for (const auto& stage : stages_) {
    if (stage->elapseFlag) stage->elapseList.RefreshRank();
    // The flag is one for the whole class, so it marks every stage due, whether or not the stage's
    // elapse list was flagged.
    if (memberFinishFlag_) stage->memberRanksDue = true;
  }
}

void clsForkRelayClassData::SettleMemberFinishRanks(int stageIndex) {
  if (stageIndex < 1 || stageIndex > StageCount()) return;
  Stage& stage = *stages_[static_cast<size_t>(stageIndex - 1)];
  if (!stage.memberRanksDue) return;
  // Cleared before ranking, so a call for the same stage made while RefreshRank runs returns at
  // once.
  stage.memberRanksDue = false;
  stage.memberFinishList.RefreshRank();
}

}  // namespace OrvikForkRelay2
