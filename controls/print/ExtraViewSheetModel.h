#pragma once

#include <QAbstractTableModel>
#include <QList>

#include "client/styles/ExtraViewTable.h"

namespace OrvikClientCtrl2 {

// One extra-view sheet as a grid: a column per shown column, headed by its
// heading; a row per sheet row, one empty row for a sheet without rows.
// Cells beyond the columns are not shown, missing cells are empty.
class ExtraViewSheetModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;

  void SetSheet(const OrvikClient2::ExtraViewSheet& sheet);
  void Clear();
  const QList<OrvikClient2::ExtraViewColumn>& Columns() const { return columns_; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 private:
  QList<OrvikClient2::ExtraViewColumn> columns_;
  QList<Qt::Alignment> alignments_;
  QList<QStringList> rows_;
};

}  // namespace OrvikClientCtrl2
