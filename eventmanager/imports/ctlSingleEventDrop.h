#pragma once

#include <QWidget>

#include "eventmanager/imports/clsSingleEventImport.h"

class QFrame;
class QLabel;
class QMimeData;

namespace OrvikClientCtrl2 {
class ctlFloatButton;
}

namespace OrvikEventManager2 {

class clsSingleEventManager;

// The strip at the foot of the event's window onto which the organiser
// drops files to import into the event, with a button that chooses one in
// a file dialog instead. A thin view: the imports are the document's
// (clsSingleEventImport).
class ctlSingleEventDrop : public QWidget {
  Q_OBJECT

 public:
  explicit ctlSingleEventDrop(QWidget* parent = nullptr);

  void DataSet(clsSingleEventManager* aSingleEventManager);
  // Reads a score point file into the document (also for the score point page).
  void ParseScorePointFile(const QString& aFileName);
  // Imports every file of the data in its order, then reloads the document once.
  void ImportDroppedFiles(const QMimeData& data);
  // The open button: a chosen file is imported, then the document reloads.
  void OpenFile();
  void SetControlCaption();

  QLabel* DropLabel() const { return lblDrop_; }
  OrvikClientCtrl2::ctlFloatButton* OpenFileButton() const { return cmdOpenFile_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void LayOut();
  void SetBusy(bool busy);

  clsSingleEventImport import_;
  bool layingOut_ = false;
  QWidget* picDrop_;
  QFrame* shape1_;
  QLabel* lblDrop_;
  OrvikClientCtrl2::ctlFloatButton* cmdOpenFile_;
};

}  // namespace OrvikEventManager2
