#pragma once

#include <QPointer>
#include <QWidget>

namespace OrvikClientCtrl2 {
class ctlEventEdit;
}

namespace OrvikEventManager2 {

class clsSingleEventManager;

// The event settings page of a stage: the event editor of the control
// library bound to the document's event record, every edit written back
// into the record and the document marked for saving. The page is always
// exactly as large as its editor.
class ctlSingleEventEvent : public QWidget {
  Q_OBJECT

 public:
  explicit ctlSingleEventEvent(QWidget* parent = nullptr);

  // Keeps the document; the editor is bound at its first successful load.
  void DataSet(clsSingleEventManager* aSingleEventManager);
  OrvikClientCtrl2::ctlEventEdit* EventEditor() const { return pnlEdit_; }
  bool IsBound() const { return bound_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void mSingleEventManager_DataLoaded(bool aSuccessFlag);
  void pnlEdit_Changed();
  void FitToEditor();

  QPointer<clsSingleEventManager> mSingleEventManager_;
  OrvikClientCtrl2::ctlEventEdit* pnlEdit_;
  bool bound_ = false;
  bool resizing_ = false;
};

}  // namespace OrvikEventManager2
