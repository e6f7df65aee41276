#pragma once

#include "controls/shell/SelectionCheckList.h"

namespace OrvikClientCtrl2 {

// Check list of the event's intermediate points by name, in table order,
// with the finish as a last row when asked for; its selection holds point
// identities and "FINISH_POINT" for the finish. Every check of a row reaches
// the host, those of SelectAll and ClearAll too, which raise no Click of
// their own.
class ctlInterPointCheckList : public SelectionCheckList {
  Q_OBJECT

 public:
  explicit ctlInterPointCheckList(QWidget* parent = nullptr);

  // Whether each load adds the finish row; off at the start.
  void setAddFinish(bool addFinish) { addFinish_ = addFinish; }

 protected:
  QStringList LoadRows(const OrvikClient2::clsMainData& mainData) override;
  int RowOfIdentity(const OrvikClient2::clsMainData& mainData,
                    const QString& identity) const override;
  QString IdentityOfRow(int row) const override;

 private:
  bool addFinish_ = false;
  // The identity of each row of the present load.
  QStringList rowIdentities_;
};

}  // namespace OrvikClientCtrl2
