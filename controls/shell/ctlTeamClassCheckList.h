#pragma once

#include "controls/shell/SelectionCheckList.h"

namespace OrvikClient2 {
class clsTeamSystem;
}

namespace OrvikClientCtrl2 {

// Check list of the team classes of the team competition by name, in team
// class table order; its selection holds team class identities.
class ctlTeamClassCheckList : public SelectionCheckList {
  Q_OBJECT

 public:
  explicit ctlTeamClassCheckList(QWidget* parent = nullptr);

 protected:
  QStringList LoadRows(const OrvikClient2::clsMainData& mainData) override;
  int RowOfIdentity(const OrvikClient2::clsMainData& mainData,
                    const QString& identity) const override;
  QString IdentityOfRow(int row) const override;

 private:
  // The team side of the kept data system; nullptr while none is kept.
  const OrvikClient2::clsTeamSystem* TeamSystem() const;
};

}  // namespace OrvikClientCtrl2
