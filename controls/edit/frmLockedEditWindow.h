#pragma once

#include <QDialog>
#include <QString>

#include "controls/edit/LockedEditArea.h"
#include "controls/edit/LockedEditFields.h"
#include "controls/edit/clsLockedEdit.h"

class QPushButton;

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikClientCtrl2 {

// An edit window: a window that holds the lock of the object it edits
// itself, without a panel. OK writes and unloads it; Cancel, the close box
// and a disconnection unload it; unloading gives the lock back.
class frmLockedEditWindow : public QDialog, protected LockedEditFields {
  Q_OBJECT

 public:
  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem, const QString& objectId);

  const clsLockedEdit& Frame() const { return frame_; }
  QLabel* WaitLabel() const { return area_.WaitLabel(); }
  QWidget* EditArea() const;
  QPushButton* OkButton() const { return area_.OkButton(); }
  QPushButton* CancelButton() const { return area_.CancelButton(); }

 protected:
  // The caption is the resource text of `captionKey`; the window keeps the
  // size (twips).
  frmLockedEditWindow(QWidget* parent, const char* captionKey, int widthTwips, int heightTwips);

  LockedEditArea& Area() { return area_; }
  bool Filling() const { return area_.Filling(); }
  // After OK the window stays until the root confirms the unlock.
  void CloseOnUnlockAnswer() { frame_.SetEndOnUnlock(true); }

 private:
  clsLockedEdit frame_;
  LockedEditArea area_;
};

}  // namespace OrvikClientCtrl2
