#pragma once

#include <QString>
#include <memory>

#include "lapanalysis/analysis/AnalyzerTestSupport.h"
#include "lapanalysis/analysis/clsAnalyzer.h"

namespace TelvaneTest {

// A class of three controls with runners of known laps, analysed: the
// fixture the chart and page tests draw and write from.
//   Anna Berg   60 120 90 30 = 5:00, start 10:00:00
//   Bo Ek       70 110 100 40 = 5:20, start 10:02:00
//   Cia Dahl    80 150 (skip) 70 = 6:40 (legs 3 and 4 combined in the last lap)
//   Dan         90 130 110 50 = 6:20, no start time
class ChartFixture {
 public:
  ChartFixture() : root_(Telvane2::clsTelvane2::Create()) {
    auto classData = root_->AddClass(QStringLiteral("M21"));
    classData->ControlCount = 3;
    classData->Length = 4500;
    classData->Climb = 120;
    AddRunner(*classData, QStringLiteral("Anna Berg"), {60, 120, 90, 30}, QStringLiteral("5:00"))
        ->StartTime.SetValue(Hms(10, 0, 0));
    AddRunner(*classData, QStringLiteral("Bo Ek"), {70, 110, 100, 40}, QStringLiteral("5:20"))
        ->StartTime.SetValue(Hms(10, 2, 0));
    AddRunner(*classData, QStringLiteral("Cia Dahl"), {80, 150, kSkipLap, 170}, QStringLiteral("6:40"));
    AddRunner(*classData, QStringLiteral("Dan"), {90, 130, 110, 50}, QStringLiteral("6:20"));
    Analyze();
  }

  void Analyze() {
    analyzer_ = root_->NewAnalyzer();
    analyzer_->AddClass(QVariant(QStringLiteral("M21")));
    analyzer_->Execute();
    analyzer_->ExtraAnalyze();
  }

  Telvane2::clsTelvane2& Root() { return *root_; }
  Telvane2::clsAnalyzer& Analyzer() { return *analyzer_; }

 private:
  std::shared_ptr<Telvane2::clsTelvane2> root_;
  std::unique_ptr<Telvane2::clsAnalyzer> analyzer_;
};

}  // namespace TelvaneTest
