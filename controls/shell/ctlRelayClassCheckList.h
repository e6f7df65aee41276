#pragma once

#include "controls/shell/SelectionCheckList.h"

namespace OrvikClient2 {
class clsRelayData;
}

namespace OrvikClientCtrl2 {

// Check list of the event's relay classes by name, in relay class table
// order; its selection holds relay class identities.
class ctlRelayClassCheckList : public SelectionCheckList {
  Q_OBJECT

 public:
  explicit ctlRelayClassCheckList(QWidget* parent = nullptr);

 protected:
  QStringList LoadRows(const OrvikClient2::clsMainData& mainData) override;
  int RowOfIdentity(const OrvikClient2::clsMainData& mainData,
                    const QString& identity) const override;
  QString IdentityOfRow(int row) const override;

 private:
  // The relay side of the kept data system; nullptr while none is kept.
  const OrvikClient2::clsRelayData* RelayData() const;
};

}  // namespace OrvikClientCtrl2
