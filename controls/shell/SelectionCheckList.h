#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "client/base/clsStyleItem.h"

class QListWidget;

namespace OrvikClient2 {
class clsDataSystem;
class clsMainData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// What the check lists of the event's classes, courses, intermediate points,
// categories, clubs and relay classes share: one row with a check mark per
// record of an event table, filled when the host hands over a selection (none
// meaning every row) and read back as the selection of the checked rows. The
// list follows later changes of its table only when the host sets the
// selection again. Each list says how its rows, identities and rows of
// identities come from the event.
class SelectionCheckList : public QWidget {
  Q_OBJECT

 public:
  // The inner list's enabled state.
  bool Enabled() const;
  void setEnabled(bool enabled);
  // Keeps the data system; loads nothing.
  void DataSet(OrvikClient2::clsDataSystem* DataSystemObject);
  // Rebuilds the rows from the event and checks those of the identities
  // given (every row for none); identities the event does not hold are
  // skipped. Nothing happens while no data system is kept. Each row it
  // checks raises Click, as an operator's check would.
  void setSelectionTable(const OrvikClient2::StyleSelection& selection);
  void SelectAll();
  void ClearAll();
  // A new list of the checked rows' identities, in row order.
  OrvikClient2::StyleSelection SelectionTable() const;
  // The height (pixels) of the list showing one row, its frame included.
  int OneRowHeight() const;

 signals:
  // A row was checked or unchecked.
  void Click();

 protected:
  // How SelectAll and ClearAll reach the host: once when they are done (the
  // rows' own changes held back), or only through each row they change.
  enum class AllRowsClick { Once, PerChangedRow };

  SelectionCheckList(const QString& listName, AllRowsClick allRowsClick, QWidget* parent);

  // The texts of the rows of a load, in table order.
  virtual QStringList LoadRows(const OrvikClient2::clsMainData& mainData) = 0;
  // The row of an identity at the present load; -1 when it has none.
  virtual int RowOfIdentity(const OrvikClient2::clsMainData& mainData,
                            const QString& identity) const = 0;
  // The identity a checked row stands for; empty when it stands for none.
  virtual QString IdentityOfRow(int row) const = 0;

  // The kept data system; nullptr while none is kept.
  const OrvikClient2::clsDataSystem* DataSystem() const;
  // The event's main data; nullptr while no data system is kept.
  const OrvikClient2::clsMainData* MainData() const;
  // The names of the records of a table, in its order.
  template <class Table, class Record>
  static QStringList NamesOf(const Table& table, QString (Record::*name)() const) {
    QStringList names;
    for (const auto& record : table) names << ((*record).*name)();
    return names;
  }
  // The identity of the record now at a row's place in its table, which may
  // have changed since the load; empty when there is none.
  template <class Record>
  QString IdentityAtPlace(Record* (OrvikClient2::clsMainData::*recordAt)(int) const,
                          int row) const {
    const OrvikClient2::clsMainData* mainData = MainData();
    const Record* record = mainData != nullptr ? (mainData->*recordAt)(row + 1) : nullptr;
    return record != nullptr ? record->ObjectId() : QString();
  }
  QString RowText(int row) const;
  // The first row showing exactly the text; -1 when none does.
  int RowWithText(const QString& text) const;

  void resizeEvent(QResizeEvent* event) override;

 private:
  void CheckEveryRow(Qt::CheckState state);
  // The height of one row: the list shows whole rows only.
  int RowHeight() const;

  QListWidget* list_;
  const AllRowsClick allRowsClick_;
  QPointer<OrvikClient2::clsDataSystem> dataSystem_;
  // Set while SelectAll or ClearAll changes the rows and while the control
  // takes the list's height.
  bool busy_ = false;
};

}  // namespace OrvikClientCtrl2
