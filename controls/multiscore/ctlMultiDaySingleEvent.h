#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace OrvikClient2 {
class clsMultiDayEntryEvCtegry;
class clsMultiDayEventData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// One event of a multi-day entry's per-event editor: the event's name, the
// start number, start time and class of the entry in it, as labels or, in
// edit mode, as inputs with the entered box.
class ctlMultiDaySingleEvent : public QWidget {
  Q_OBJECT
  // The row's background, also the entered box's; &HE0E0E0 unless set.
  Q_PROPERTY(QColor BackColor READ BackColor WRITE setBackColor)

 public:
  explicit ctlMultiDaySingleEvent(QWidget* parent = nullptr);

  // The stored values the row shows and refills its inputs from.
  void DataSet(std::shared_ptr<OrvikClient2::clsMultiDayEventData> aEventData, bool aEntried,
               int32_t aStartNumber, double aStartTime, const QString& aClassName,
               const QString& aCourseName,
               std::shared_ptr<OrvikClient2::clsMultiDayEntryEvCtegry> aCategory);
  // Greys the event, start number and start time labels.
  void setNotFutureEvent(bool value);
  bool Editing() const { return editing_; }
  // On: the inputs show, filled from the stored values; off: they hide and keep their text.
  void setEditing(bool value);
  bool Entried() const;
  void setEntried(bool value);
  // The start number box rounded to a whole number; 0 when empty.
  int32_t StartNumber() const;
  void setStartNumber(int32_t value);
  QString ClassName() const;
  void setClassName(const QString& value);
  QString CourseName() const { return courseName_; }
  void setCourseName(const QString& value) { courseName_ = value; }
  std::shared_ptr<OrvikClient2::clsMultiDayEntryEvCtegry> Category() const { return category_; }
  void setCategory(std::shared_ptr<OrvikClient2::clsMultiDayEntryEvCtegry> value) {
    category_ = std::move(value);
  }
  // The start time box read as a time of day; 10.0 (no time) when empty or unreadable.
  double StartTime() const;
  void setStartTime(double value);
  QColor BackColor() const { return backColor_; }
  void setBackColor(const QColor& value);

  // The checks of the inputs, as leaving them or Enter runs them; false for
  // a refused value (the focus is put back into the input).
  bool CheckStartNumber();
  void NormaliseStartTime();
  bool CheckClass();

  QCheckBox* EntryBox() const { return chkEntry_; }
  QLineEdit* StartNumberBox() const { return txtStartNumber_; }
  QLineEdit* StartTimeBox() const { return txtStartTime_; }
  QComboBox* ClassBox() const { return cboClass_; }
  QLabel* EventLabel() const { return lblEventId_; }
  QLabel* StartNumberLabel() const { return lblStartNumber_; }
  QLabel* StartTimeLabel() const { return lblStartTime_; }
  QLabel* ClassLabel() const { return lblClass_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void EnableInputs(bool enabled);
  QStringList ClassNames() const;

  std::shared_ptr<OrvikClient2::clsMultiDayEventData> event_;
  bool entried_ = false;
  int32_t startNumber_ = -1;
  double startTime_ = 10.0;
  QString className_;
  QString storedCourseName_;
  std::shared_ptr<OrvikClient2::clsMultiDayEntryEvCtegry> storedCategory_;
  QString courseName_;
  std::shared_ptr<OrvikClient2::clsMultiDayEntryEvCtegry> category_;
  bool editing_ = false;
  bool suppress_ = false;
  QColor backColor_;

  QLabel* lblEventId_;
  QLabel* lblStartNumber_;
  QLabel* lblStartTime_;
  QLabel* lblClass_;
  QCheckBox* chkEntry_;
  QLineEdit* txtStartNumber_;
  QLineEdit* txtStartTime_;
  QComboBox* cboClass_;
};

}  // namespace OrvikClientCtrl2
