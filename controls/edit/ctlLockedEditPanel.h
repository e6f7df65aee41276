#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include "controls/edit/LockedEditArea.h"
#include "controls/edit/LockedEditFields.h"
#include "controls/edit/clsLockedEdit.h"

class QPushButton;

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikClientCtrl2 {

// An edit panel: a user control that holds the lock of the object it edits
// itself, on a small host window or on a desk window that shows it for one
// object after another. Besides the edit area's Cancel, a second Cancel
// beside the wait label lets a panel still waiting for its lock be left.
// Every way out ends in Hidden; OK raises ClickOk and either Cancel
// ClickCancel just before it.
class ctlLockedEditPanel : public QWidget, protected LockedEditFields {
  Q_OBJECT
  Q_PROPERTY(QColor BackColor READ BackColor WRITE setBackColor)
  Q_PROPERTY(int BorderStyle READ BorderStyle WRITE setBorderStyle)

 public:
  // The panel's own back colour by default: RGB(192, 192, 192).
  static constexpr QRgb kDefaultBackColor = 0xC0C0C0;

  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem, const QString& objectId);
  // The host's way to end the edit without a change: as Cancel, with
  // Hidden alone.
  void Hide();

  // Kept with the control by the desk windows that host it; BorderStyle 1
  // draws the border of the edit area, 0 none.
  QColor BackColor() const { return backColor_; }
  void setBackColor(const QColor& color);
  int BorderStyle() const { return borderStyle_; }
  void setBorderStyle(int style);

  const clsLockedEdit& Frame() const { return frame_; }
  QLabel* WaitLabel() const { return area_.WaitLabel(); }
  QPushButton* SecondCancelButton() const { return cmdCancel2_; }
  QWidget* EditArea() const;
  QPushButton* OkButton() const { return area_.OkButton(); }
  QPushButton* CancelButton() const { return area_.CancelButton(); }

 signals:
  void Hidden();
  void ClickOk();
  void ClickCancel();
  // A design property took a new value.
  void PropertyChanged(const QString& name);

 protected:
  // The panel keeps this size (twips) whatever its host does.
  ctlLockedEditPanel(QWidget* parent, int widthTwips, int heightTwips);

  LockedEditArea& Area() { return area_; }
  bool Filling() const { return area_.Filling(); }

 private:
  void ApplyLook();

  clsLockedEdit frame_;
  LockedEditArea area_;
  QPushButton* cmdCancel2_;
  QColor backColor_{kDefaultBackColor};
  int borderStyle_ = 1;
};

}  // namespace OrvikClientCtrl2
