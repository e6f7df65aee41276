#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

namespace OrvikClient2 {
class clsMultiDayEntryData;
}

namespace OrvikEventManager2 {

class clsMultiDayManager;

// The series' entry list, one row per entry with its class, name, club,
// card and, per stage, its class there and start time; filtered by a
// multi-day class and in one of four orders. It exports the list, imports
// one through the import dialog and deletes every entry, each time through
// the manager, and refills itself on the manager's refresh events.
class frmMultiEventEntryList : public QWidget {
  Q_OBJECT

 public:
  // The orders of the order combo.
  enum Order { ByEntryId = 0, ByClass = 1, ByClubName = 2, ByRunnerName = 3 };

  explicit frmMultiEventEntryList(QWidget* parent = nullptr);

  void DataSet(clsMultiDayManager* aMultiDayManager);
  void RefreshSortList();
  void RefreshGrid();

  void DeleteAll();
  void ExportList();
  void ImportList();
  // The export's proposed file: the desktop, "EntryList-" and the series
  // name without the characters a file name may not hold, cut to 180
  // characters, then ".csv".
  QString DefaultExportPath() const;

  QComboBox* ClassCombo() const { return cboClass_; }
  QComboBox* OrderCombo() const { return cboOrder_; }
  QTableView* Grid() const { return grdMain_; }
  // The grid's text: row 0 the headings, rows 1 and on the entries; an
  // empty list shows one empty row.
  QString CellText(int row, int column) const;
  int RowCount() const;
  int ColumnCount() const;
  QPushButton* ExportButton() const { return cmdExport_; }
  QPushButton* ImportButton() const { return cmdImport_; }
  QPushButton* DeleteAllButton() const { return cmdDeleteAll_; }
  QPushButton* CloseButton() const { return cmdClose_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FillClassCombo();
  // A class chosen.
  void Reselect();
  // An order chosen.
  void Reorder();
  // The entries of the chosen class in the chosen order.
  std::vector<std::shared_ptr<OrvikClient2::clsMultiDayEntryData>> SortedEntries() const;
  void LayOut();
  void ShowFailure(const QString& title, const QString& detail);

  class EntryGridModel;

  QPointer<clsMultiDayManager> mMultiDayManager_;
  // Shared with the grid's model until the next refill.
  std::vector<std::shared_ptr<OrvikClient2::clsMultiDayEntryData>> sorted_;
  EntryGridModel* model_;
  bool busy_ = false;
  QLabel* lblClass_;
  QComboBox* cboClass_;
  QLabel* lblOrder_;
  QComboBox* cboOrder_;
  QTableView* grdMain_;
  QPushButton* cmdExport_;
  QPushButton* cmdImport_;
  QPushButton* cmdDeleteAll_;
  QPushButton* cmdClose_;
};

}  // namespace OrvikEventManager2
