#pragma once

namespace OrvikClient2 {

// Places for the ranked entries of a list, walked in list order: an entry
// whose key equals the one ranked before it shares that place, any other
// takes the number of ranked entries so far (1, 2, 2, 4). Keys compare exactly.
class RankCounter {
 public:
  int Next(double key) {
    ++counter_;
    if (counter_ == 1 || key != lastKey_) rank_ = counter_;
    lastKey_ = key;
    return rank_;
  }

 private:
  int counter_ = 0;
  int rank_ = 0;
  double lastKey_ = 0.0;
};

}  // namespace OrvikClient2
