#pragma once

#include <memory>

#include "client/styles/GeneratedDataWriter.h"

namespace OrvikClient2 {

// Made anew for each application of a style: the multi-day and the score
// XML writers that the application needs, each possibly absent.
class clsXmlGeneratedData {
 public:
  GeneratedDataWriter* MultiDayXmlData() const { return multiDay_.get(); }
  void setMultiDayXmlData(std::unique_ptr<GeneratedDataWriter> writer) {
    multiDay_ = std::move(writer);
  }
  GeneratedDataWriter* ScoreXmlData() const { return score_.get(); }
  void setScoreXmlData(std::unique_ptr<GeneratedDataWriter> writer) { score_ = std::move(writer); }

  // Lets each writer drop its data and releases it.
  void PrepareTerminate();

 private:
  std::unique_ptr<GeneratedDataWriter> multiDay_;
  std::unique_ptr<GeneratedDataWriter> score_;
};

}  // namespace OrvikClient2
