#pragma once

#include <memory>

#include "controls/resultviews/clsReportFilterItem.h"

namespace OrvikClientCtrl2::ReportFilterTest {

// A condition for individual classes, as the condition dialog makes one.
inline std::shared_ptr<clsReportFilterItem> ClassCondition(QStringList classes, QStringList points,
                                                           int32_t color) {
  auto condition = std::make_shared<clsReportFilterItem>();
  condition->ClassObjectIdList = std::move(classes);
  condition->RelayClassObjectIdList = QStringList();
  condition->PointObjectIdList = std::move(points);
  condition->TextColor = color;
  return condition;
}

}  // namespace OrvikClientCtrl2::ReportFilterTest
