#pragma once

#include <QHash>

#include "controls/shell/SelectionCheckList.h"

namespace OrvikClientCtrl2 {

// Check list of the event's clubs (the competitors' first club names, sorted);
// its selection holds club names.
class ctlClubCheckList : public SelectionCheckList {
  Q_OBJECT

 public:
  explicit ctlClubCheckList(QWidget* parent = nullptr);

 protected:
  QStringList LoadRows(const OrvikClient2::clsMainData& mainData) override;
  int RowOfIdentity(const OrvikClient2::clsMainData& mainData,
                    const QString& identity) const override;
  QString IdentityOfRow(int row) const override;

 private:
  // The row of each club name of the present load, by its case-folded form.
  QHash<QString, int> rowOfName_;
};

}  // namespace OrvikClientCtrl2
