#pragma once

#include <QPointer>
#include <QWidget>

#include "controls/shell/CbasControl.h"

class QLabel;
class QPushButton;

namespace OrvikClientCtrl2 {
class ViewGrid;
}

namespace OrvikEventManager2 {

class clsSingleEventManager;
class ctlSingleEventDrop;

// The control points half of the score panel: a read-only grid of every
// score control with its station codes and each class's point ("+" when
// it counts at every visit), with the export and import of the point file
// "ScorePoint.csv". The import is the drop area's reading of that file; the
// export writes the same layout through a temporary file and says why when
// it cannot. The grid redraws only while the page is active.
class ctlSingleEventScPoint : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kDesignWidth = 12735;
  static constexpr int kDesignHeight = 2895;

  explicit ctlSingleEventScPoint(QWidget* parent = nullptr);

  void DataSet(clsSingleEventManager* aSingleEventManager);
  void setActive(bool value);

  OrvikClientCtrl2::ViewGrid* Grid() const { return grdClass_; }
  QPushButton* ExportButton() const { return cmdExport_; }
  QPushButton* ImportButton() const { return cmdImport_; }
  // The commands, as the buttons run them.
  void ExportFile();
  void ImportFile();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void RefreshList();
  void RefreshWhenActive();
  // The file dialog starts on "ScorePoint.csv" on the desktop.
  QString AskFile(int mode, const QPushButton* command);
  void LayOut();

  QPointer<clsSingleEventManager> document_;
  bool active_ = false;
  bool resizeBusy_ = false;
  QLabel* lblPointCaption_;
  QPushButton* cmdExport_;
  QPushButton* cmdImport_;
  OrvikClientCtrl2::ViewGrid* grdClass_;
  ctlSingleEventDrop* pnlDrop_;
  OrvikClientCtrl2::CbasControl::FileDialogObject dlgSetting_;
};

}  // namespace OrvikEventManager2
