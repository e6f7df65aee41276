#pragma once

#include <QAbstractTableModel>
#include <QSet>
#include <QStringList>
#include <memory>
#include <vector>

namespace OrvikClient2 {
class clsMainData;
class clsRunnerData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// The finish list as a model for a ModelGrid: row 0 the header, then one row
// per listed runner in the order of the finish times (to the second; a
// runner put in goes above those of the same second). It keeps the runners
// as weak references with their times: a row's texts are read from its
// runner when the row is drawn, so a new finisher goes in without writing
// the other rows, a new start number shows at once, and a runner the main
// data no longer hold (main data built anew) shows an empty row instead of
// being read.
class FinishListTable : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit FinishListTable(QObject* parent = nullptr);

  // Lists every finished runner with a finish time of the main data's
  // runner table; none without main data.
  void Fill(const OrvikClient2::clsMainData* mainData);
  // Puts a runner into its place.
  void Add(const std::shared_ptr<OrvikClient2::clsRunnerData>& runner);
  // Compares the address only.
  bool Holds(const OrvikClient2::clsRunnerData* runner) const;
  // The runners' texts may have changed: the grid draws and measures again.
  void TextsChanged();
  // Row 0 is the header; empty outside the table.
  QString Text(int row, int column) const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  struct FinishLine {
    double finishTime;
    std::weak_ptr<const OrvikClient2::clsRunnerData> runner;
  };
  QStringList header_;
  std::vector<FinishLine> lines_;
  QSet<const OrvikClient2::clsRunnerData*> listed_;
};

}  // namespace OrvikClientCtrl2
