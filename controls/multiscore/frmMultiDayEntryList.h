#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <unordered_map>

#include "client/multiday/MultiDayTables.h"
#include "controls/multiscore/MultiDayEntryRows.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;

namespace OrvikClient2 {
class clsClientSystem;
class clsMultiDayData;
class clsMultiDayParsed;
}  // namespace OrvikClient2

namespace Platform {
class Timer;
}

namespace OrvikClientCtrl2 {

class ModelGrid;
class ModelGridTable;

// Every entry of the multi-day series in one list, for the desk to find one
// quickly: by class, by a typed filter (one second after the last key, or
// at once on Enter) and in one of four orders. A double click opens the
// entry's dialog, one dialog per double click. It only reads: it follows the
// multi-day data after every batch of edits, and closes when a new
// connection starts.
class frmMultiDayEntryList : public QWidget {
  Q_OBJECT

 public:
  explicit frmMultiDayEntryList(QWidget* parent = nullptr);
  ~frmMultiDayEntryList() override;

  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem);

  QComboBox* ClassCombo() const { return cboClass_; }
  QComboBox* OrderCombo() const { return cboOrder_; }
  QCheckBox* FilterCheck() const { return chkFilter_; }
  QLineEdit* FilterBox() const { return txtFilter_; }
  ModelGrid* Grid() const { return grdMain_; }
  const ModelGridTable& Table() const { return *table_; }
  // The entries of the grid's lines, line 1 first.
  const MultiDayEntryRows::EntryList& ShownEntries() const { return shown_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ReadParsedData();
  void FillClassCombo();
  void BuildSortList();
  void FillGrid();
  void ApplyFilterNow();
  void OpenEntry(int line);
  void LayOut();

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsMultiDayData> multiDay_;
  QList<QMetaObject::Connection> connections_;
  std::shared_ptr<const OrvikClient2::clsMultiDayParsed> parsed_;
  // Fixed at DataSet: the grid's event columns.
  OrvikClient2::MultiDayEventTable events_;
  MultiDayEntryRows::EntryList sorted_;
  MultiDayEntryRows::EntryList shown_;
  // The grid texts of each entry of the parsed data, written once, so that
  // a new order or filter only picks lines.
  std::unordered_map<const OrvikClient2::clsMultiDayEntryData*, QStringList> rowTexts_;
  bool busy_ = false;

  QFrame* shape1_;
  QLabel* lblClass_;
  QComboBox* cboClass_;
  QLabel* lblOrder_;
  QComboBox* cboOrder_;
  QCheckBox* chkFilter_;
  QLineEdit* txtFilter_;
  Platform::Timer* timFilter_;
  ModelGridTable* table_;
  ModelGrid* grdMain_;
};

}  // namespace OrvikClientCtrl2
