#pragma once

#include <QPointer>
#include <QWidget>
#include <optional>

#include "eventmanager/multiday/CardChangeList.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace OrvikEventManager2 {

class clsMultiDayManager;

// The stage window's list of entries that ran with another card than the
// registered one, a tick box a row; Apply hands the ticked card changes to
// the window, which applies them on save.
class ctlMultiCardResult : public QWidget {
  Q_OBJECT

 public:
  explicit ctlMultiCardResult(QWidget* parent = nullptr);

  void DataSet(clsMultiDayManager* aMultiDayManager, const QString& aEventId);
  void RefreshView(const std::optional<CardChangeList::ResultList>& aTempResultList,
                   const std::optional<OrvikClient2::MultiDayEntryTable>& aAppliedTable);

  QListWidget* List() const { return lstMain_; }
  QPushButton* AllButton() const { return cmdAll_; }
  QPushButton* ClearButton() const { return cmdClear_; }
  QPushButton* ApplyButton() const { return cmdApply_; }
  const OrvikClient2::MultiDayEntryTable& CardChangeTable() const { return list_.Records(); }

 signals:
  void ApplyButtonClicked(const OrvikClient2::MultiDayEntryTable& aSelectedTable);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void TickAll(bool ticked);
  void Apply();
  void LayOut();

  QPointer<clsMultiDayManager> mMultiDayManager_;
  QString stageId_;
  CardChangeList list_;
  bool busy_ = false;
  QLabel* lblCaption_;
  QListWidget* lstMain_;
  QPushButton* cmdAll_;
  QPushButton* cmdClear_;
  QPushButton* cmdApply_;
};

}  // namespace OrvikEventManager2
