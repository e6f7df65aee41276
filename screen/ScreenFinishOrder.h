#pragma once

namespace OrvikClient2 {
class clsClassData;
class clsResultList;
class clsRunnerData;
class clsScoreResultList;
}  // namespace OrvikClient2

namespace OrvikScreen2 {

class clsScreenResultItem;

// The order in which a class's finished runners stand on every finish page:
// the class's result list, or for a score-orienteering class its score
// result list (most points first), whose lines show the score rank and the
// points, as the score desk and the score result lists do.
class ScreenFinishOrder {
 public:
  explicit ScreenFinishOrder(const OrvikClient2::clsClassData& classData);

  int Count() const;
  // Position 1 is the first; null for a score line without a competitor.
  const OrvikClient2::clsRunnerData* RunnerData(int position) const;
  // The runner's place in this order (0 when it has none).
  int Rank(const OrvikClient2::clsRunnerData& runner) const;
  void FillLine(clsScreenResultItem& line, int position) const;

 private:
  const OrvikClient2::clsResultList& results_;
  const OrvikClient2::clsScoreResultList* scoreResults_ = nullptr;
};

}  // namespace OrvikScreen2
