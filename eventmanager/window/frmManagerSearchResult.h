#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <memory>

class QModelIndex;

namespace OrvikClient2 {
class clsManagerRunner;
}

namespace OrvikClientCtrl2 {
class ModelGrid;
class ModelGridTable;
}  // namespace OrvikClientCtrl2

namespace OrvikEventManager2 {

class clsSingleEventManager;

// The entries a search of the entry list found, one row each under a header
// row: start number, class, start time, name, club and course. The list of
// entries stays as it was handed over; the values shown follow the
// document's start list. A double click opens the entry's editor
// ("frmEditEntry" of the window registry, given the document and the entry
// by its DataSet), or brings forward the open editor whose entry has the
// same start number.
class frmManagerSearchResult : public QWidget {
  Q_OBJECT

 public:
  using RunnerPointer = std::shared_ptr<OrvikClient2::clsManagerRunner>;

  explicit frmManagerSearchResult(QWidget* parent = nullptr);
  ~frmManagerSearchResult() override;

  Q_INVOKABLE void DataSet(OrvikEventManager2::clsSingleEventManager* aSingleEventManager,
                           const QList<std::shared_ptr<OrvikClient2::clsManagerRunner>>& aRunnerList);
  OrvikClientCtrl2::ModelGrid* Grid() const { return grdObject_; }
  const OrvikClientCtrl2::ModelGridTable& Table() const { return *table_; }

  // The open entry editor whose entry has the start number; nullptr for none.
  static QWidget* OpenEntryEditor(int startNumber);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void FillGrid();
  void OnGridDoubleClicked(const QModelIndex& index);
  void KeepSelectionOnCurrentRow();
  void ReleaseDocument();

  QPointer<clsSingleEventManager> mSingleEventManager_;
  QList<RunnerPointer> runnerList_;
  OrvikClientCtrl2::ModelGridTable* table_;
  OrvikClientCtrl2::ModelGrid* grdObject_;
};

}  // namespace OrvikEventManager2
