#pragma once

// The large lap-analysis model of the benchmarks: 20,000 runners in 300
// classes, 25 legs each, on 100 courses whose groups of ten share their first
// twelve controls; every fiftieth runner did not finish.
#include <QString>
#include <memory>

#include "lapanalysis/common/basTelvaneCommonSettings.h"
#include "lapanalysis/model/clsClassData.h"
#include "lapanalysis/model/clsCourseData.h"
#include "lapanalysis/model/clsLapData.h"
#include "lapanalysis/model/clsTelvane2.h"

namespace LargeLapModel {

constexpr int kRunners = 20000;
constexpr int kClasses = 300;
constexpr int kCourses = 100;
constexpr int kControls = 24;  // 25 legs

// A new current root holding the model, with the library's shipped settings.
inline std::shared_ptr<Telvane2::clsTelvane2> Build() {
  using namespace Telvane2;
  basTelvaneCommon::SetLibraryFolder(QStringLiteral(ORVIK_SOURCE_DIR) + QStringLiteral("/lapanalysis/resources"));
  auto root = clsTelvane2::Create();
  for (int c = 1; c <= kCourses; ++c) {
    auto course = root->AddCourse(c);
    course->SetControlCount(kControls);
    // Courses of a group of ten share their first twelve controls and
    // each has a tail of its own.
    for (int p = 1; p <= kControls; ++p)
      course->SetControlNum(p, p <= 12 ? 31 + (c % 10) * 20 + p : 300 + c * 30 + p);
  }
  for (int n = 0; n < kRunners; ++n) {
    const int classIndex = n % kClasses;
    auto cls = root->AddClass(QStringLiteral("Class %1").arg(classIndex + 1));
    cls->CourseNum = classIndex % kCourses + 1;
    cls->ControlCount = kControls;
    auto runner = cls->AddLap();
    runner->RunnerName = QStringLiteral("Runner %1").arg(n + 1);
    runner->ClubName = QStringLiteral("Club %1").arg(n % 97);
    runner->ID = n + 1;
    runner->StartTime.SetValue((10 * 3600 + n % 3600) / 86400.0);
    int total = 0;
    for (int leg = 1; leg <= kControls + 1; ++leg) {
      const int seconds = 60 + (n * 7 + leg * 13) % 240;
      total += seconds;
      runner->SetLap(leg, seconds / 86400.0);
    }
    runner->SetResult(n % 50 == 0 ? QStringLiteral("DNF")
                                  : QStringLiteral("%1:%2:%3")
                                        .arg(total / 3600)
                                        .arg(total / 60 % 60, 2, 10, QLatin1Char('0'))
                                        .arg(total % 60, 2, 10, QLatin1Char('0')));
  }
  return root;
}

}  // namespace LargeLapModel
