#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;

namespace OrvikClientCtrl2 {
class ViewGrid;
}

namespace OrvikEventManager2 {

class clsMultiDayManager;

// The stages of a series, one row a stage by date and id, with Add and
// Delete; a double click opens a stage's window. Every change goes through the manager; the rows follow the
// manager's signals, a stage's name passing through "-- Loading --" while
// the stage loads.
class ctlMultiEventList : public QWidget {
  Q_OBJECT

 public:
  explicit ctlMultiEventList(QWidget* parent = nullptr);

  void DataSet(clsMultiDayManager* aMultiDayManager);

  OrvikClientCtrl2::ViewGrid* Grid() const { return grdSingleEvent_; }
  QPushButton* AddButton() const { return cmdAddEvent_; }
  QPushButton* DeleteButton() const { return cmdDeleteEvent_; }

  void AddEvent();
  void DeleteEvent();
  // Opens the window of the stage in a grid row (from 1); while a stage
  // window is open, whichever stage it shows, it is only brought forward.
  void OpenEvent(int row);
  // The id the add-stage dialog proposes: "Day" and the next number, or
  // empty when a stage has it already.
  QString DefaultEventId() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void RefreshGrid();
  void MarkLoading(const QString& aEventId);
  void MarkLoaded(const QString& aEventId);
  int RowOf(const QString& aEventId) const;
  void ShowUsed(const QString& text) const;
  void Run(const char* handler, const std::function<void()>& work);
  void LayOut();

  QPointer<clsMultiDayManager> mMultiDayManager_;
  OrvikClientCtrl2::ViewGrid* grdSingleEvent_;
  QPushButton* cmdAddEvent_;
  QPushButton* cmdDeleteEvent_;
  QLabel* lblEventItemsMessage_;
  QLabel* lblEventItemsMessage2_;
  bool resizing_ = false;
};

}  // namespace OrvikEventManager2
