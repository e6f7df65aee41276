#pragma once

#include "controls/shell/SelectionCheckList.h"

namespace OrvikClientCtrl2 {

// Check list of the event's classes by name, in class table order; its
// selection holds class identities.
class ctlClassCheckList : public SelectionCheckList {
  Q_OBJECT

 public:
  explicit ctlClassCheckList(QWidget* parent = nullptr);

 protected:
  QStringList LoadRows(const OrvikClient2::clsMainData& mainData) override;
  int RowOfIdentity(const OrvikClient2::clsMainData& mainData,
                    const QString& identity) const override;
  QString IdentityOfRow(int row) const override;
};

}  // namespace OrvikClientCtrl2
