#pragma once

#include "controls/shell/SelectionCheckList.h"

namespace OrvikClientCtrl2 {

// Check list of the event's courses by name, in course table order; its
// selection holds course identities.
class ctlCourseCheckList : public SelectionCheckList {
  Q_OBJECT

 public:
  explicit ctlCourseCheckList(QWidget* parent = nullptr);

 protected:
  QStringList LoadRows(const OrvikClient2::clsMainData& mainData) override;
  int RowOfIdentity(const OrvikClient2::clsMainData& mainData,
                    const QString& identity) const override;
  QString IdentityOfRow(int row) const override;
};

}  // namespace OrvikClientCtrl2
