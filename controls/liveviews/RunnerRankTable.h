#pragma once

#include <QColor>
#include <QFont>
#include <QList>

#include "controls/liveviews/RunnerRankList.h"
#include "controls/shell/ModelGridTable.h"

namespace OrvikClientCtrl2 {

// The rank view's grid texts: a model grid table whose cells of the last
// point a runner reached are bold and navy, and whose running-time cell of
// a runner still out is grey.
class RunnerRankTable : public ModelGridTable {
  Q_OBJECT

 public:
  explicit RunnerRankTable(QObject* parent = nullptr);

  // The font of a highlighted cell: the grid's own, made bold.
  void SetGridFont(const QFont& font);
  // The ranking's rows with their looks, and its header and alignments
  // when they differ from those shown; true when they did.
  bool SetRankList(const RunnerRankList& rankList);

  // Data rows from 1; an invalid colour and no bold for a plain cell.
  QColor CellColor(int row, int column) const;
  bool IsCellBold(int row, int column) const;

  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  // The group (from 1) whose rank (`part` 0) or time (`part` 1) the column
  // shows; 0 for a gap, name or club column.
  int GroupOf(int column, int part) const;

  QFont boldFont_;
  int groups_ = 0;
  QList<RunnerRankList::RowLook> looks_;
};

}  // namespace OrvikClientCtrl2
