#pragma once

#include <QFont>
#include <QList>

#include "controls/shell/ModelGridTable.h"

namespace OrvikClientCtrl2 {

// The prize view's grid texts: a model grid table whose data rows may be
// drawn bold (a settled class without a mark), and whose mark column is
// centred under a centred header.
class PrizeViewTable : public ModelGridTable {
  Q_OBJECT

 public:
  explicit PrizeViewTable(QObject* parent = nullptr);

  // The font of a bold row: the grid's own, made bold.
  void SetGridFont(const QFont& font);
  // The data rows with whether each is bold (a missing flag is plain).
  void SetRows(QList<QStringList> rows, QList<bool> bold);
  // Data rows from 1.
  void SetRowBold(int row, bool bold);
  bool IsRowBold(int row) const;

  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  QFont boldFont_;
  QList<bool> bold_;
};

}  // namespace OrvikClientCtrl2
