#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "controls/shell/SearchResultTable.h"

class QModelIndex;

namespace OrvikClient2 {
class clsClientSystem;
class clsDataSystem;
class clsRunnerData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class ModelGrid;

// The competitors of one search (or any list of identities a caller hands
// over), one row each under a header row: start number, class, start time,
// name, club, course and result. The list stays as it was handed over; the
// rows follow every batch of changes. A double-click opens the competitor
// whose start number the row shows.
class frmSearchResult : public QWidget {
  Q_OBJECT

 public:
  explicit frmSearchResult(QWidget* parent = nullptr);
  ~frmSearchResult() override;

  // Opened by the object-window route with a list of several identities.
  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem,
                           const QStringList& objectIdList);
  ModelGrid* Grid() const { return grdObject_; }
  const SearchResultTable& Table() const { return *table_; }

  // The cells of a competitor's row, in column order; the start number cell
  // takes `startNumberText` unless that is empty.
  static SearchResultTable::Row RowTexts(const OrvikClient2::clsRunnerData& runner,
                                         const QString& startNumberText = QString());

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Refill();
  void OnGridDoubleClicked(const QModelIndex& index);

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsDataSystem> mDataSystem_;
  QStringList objectIdList_;
  // The start number of each listed competitor as its row shows it; 0 for none.
  std::vector<int> shownStartNumbers_;
  SearchResultTable* table_;
  ModelGrid* grdObject_;
};

}  // namespace OrvikClientCtrl2
