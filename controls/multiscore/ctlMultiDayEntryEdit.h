#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

#include "client/multiday/MultiDayTables.h"

class QCheckBox;
class QLabel;

namespace OrvikClient2 {
class clsMultiDayEntryData;
class clsMultiDayEntryEvCtegry;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class clsRunnerMultiDayEdit;
class ctlFloatButton;
class ctlMultiDaySingleEvent;

// The per-event part of one multi-day entry: a row for every event of the
// series, seven to a page. In edit mode the rows of the events after today's
// take input; the host reads them back by index (from 1) at OK.
class ctlMultiDayEntryEdit : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kRowsPerPage = 7;

  explicit ctlMultiDayEntryEdit(QWidget* parent = nullptr);

  // The entry table is the parsed data's and must outlive the next DataSet;
  // the record may be none.
  void DataSet(const OrvikClient2::MultiDayEntryTable* aEntryTable, const QString& aEntryId,
               const OrvikClient2::MultiDayEventTable& aSingleEventDataList,
               std::shared_ptr<clsRunnerMultiDayEdit> aEditInfo, const QString& aThisEventId);
  bool Editing() const { return editing_; }
  bool EventEditing(int aIndex) const;
  bool EventEntry(int aIndex) const;
  int32_t EventStartNumber(int aIndex) const;
  QString EventClassName(int aIndex) const;
  QString EventCourseName(int aIndex) const;
  std::shared_ptr<OrvikClient2::clsMultiDayEntryEvCtegry> EventCategory(int aIndex) const;
  double EventStartTime(int aIndex) const;
  const OrvikClient2::MultiDayEventTable& SingleEventDataList() const { return events_; }

  int Page() const { return page_; }
  int PageCount() const;
  int RowCount() const { return static_cast<int>(rows_.size()); }
  ctlMultiDaySingleEvent* Row(int aIndex) const { return rows_[static_cast<size_t>(aIndex - 1)]; }
  QCheckBox* EditBox() const { return chkEdit_; }
  ctlFloatButton* LeftButton() const { return cmdLeft_; }
  ctlFloatButton* RightButton() const { return cmdRight_; }
  QLabel* PageLabel() const { return lblPage_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void RefreshPage();
  void OnEditBox();
  void StepPage(int step);
  // The rows after the one of today's event.
  bool IsFutureRow(int aIndex) const;

  const OrvikClient2::MultiDayEntryTable* entryTable_ = nullptr;
  QString entryId_;
  OrvikClient2::MultiDayEventTable events_;
  QString thisEventId_;
  std::shared_ptr<OrvikClient2::clsMultiDayEntryData> entry_;
  int page_ = 1;
  bool editing_ = false;
  bool loading_ = false;
  // The first row of a future event; past the last row when none is.
  int firstFutureRow_ = 1;
  std::vector<ctlMultiDaySingleEvent*> rows_;

  QCheckBox* chkEdit_;
  ctlFloatButton* cmdLeft_;
  ctlFloatButton* cmdRight_;
  QLabel* lblPage_;
};

}  // namespace OrvikClientCtrl2
