#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>

#include "eventmanager/window/SingleEventPages.h"

class QPushButton;
class QSizeGrip;

namespace Platform {
class Timer;
}

namespace OrvikClientCtrl2 {
class ctlFloatButton;
}

namespace OrvikEventManager2 {

class clsManagerConfig;
class clsSingleEventManager;
class ctlSingleEventDrop;
class frmNewSingleEvent;

// The window in which the organiser prepares one single event. It owns the
// event's document, which works on a temporary copy of the folder; the pages
// edit the document, Apply saves it back, OK saves and closes, Cancel closes
// without saving, and direct edit closes and shows the folder in the file
// browser. A folder held by a running root is opened only when the
// organiser says so; a folder that fails to load leaves an empty window.
class frmSingleEventEdit : public QWidget {
  Q_OBJECT

 public:
  explicit frmSingleEventEdit(QWidget* parent = nullptr);
  ~frmSingleEventEdit() override;

  // Opens `aFolderPath`; false only when the folder is locked and the
  // organiser declines, and the window is then to be discarded.
  bool DataSet(const QString& aFolderPath, std::shared_ptr<clsManagerConfig> aManagerConfig);
  void SetControlCaption();
  // Places a page on its area with its button; the page table's rows come
  // here, in the order the document is handed to the pages.
  void AddPage(const SingleEventPageRow& row);
  void ShowPanel(int index);
  void RefreshScorePanelButton();

  clsSingleEventManager* Document() const { return document_.get(); }
  int CurrentPage() const { return currentPage_; }
  QWidget* MainArea() const { return picMain_; }
  QWidget* PageArea(int index) const { return picPanel_[index]; }
  OrvikClientCtrl2::ctlFloatButton* PageButton(int index) const { return cmdPanel_[index]; }
  QPushButton* EventEditButton() const { return cmdEventEdit_; }
  QPushButton* DirectEditButton() const { return cmdFolder_; }
  ctlSingleEventDrop* DropArea() const { return pnlDrop_; }
  QPushButton* OkButton() const { return cmdOK_; }
  QPushButton* CancelButton() const { return cmdCancel_; }
  QPushButton* ApplyButton() const { return cmdApply_; }
  frmNewSingleEvent* EventDataDialog() const;

  void Apply();
  void ConfirmAndClose();
  void CancelAndClose();
  void DirectEdit();
  void EditEventData();
  // The developer's switch: with the command line exactly "/d" the user's
  // own texts are read again and every caption is set anew.
  void ReloadUserTexts();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  static bool IsFolderLocked(const QString& folderPath);
  void OnModifiedFlagRefreshed();
  void WarnOfJournal();
  void SaveAndClose();
  void SetBusy(bool busy);
  bool AskBeforeClosing();
  void LayOut();

  std::unique_ptr<clsSingleEventManager> document_;
  std::shared_ptr<clsManagerConfig> config_;
  // By page index; a page not built has no button, area or functions.
  std::array<SingleEventPage, kPageCount> pages_{};
  // The indexes of the built pages in the order they were added.
  QList<int> pageOrder_;
  int currentPage_ = 0;
  bool openFolder_ = false;
  bool layingOut_ = false;
  QPointer<frmNewSingleEvent> eventDataDialog_;

  QWidget* picMain_;
  std::array<OrvikClientCtrl2::ctlFloatButton*, kPageCount> cmdPanel_{};
  std::array<QWidget*, kPageCount> picPanel_{};
  QPushButton* cmdEventEdit_;
  QPushButton* cmdFolder_;
  ctlSingleEventDrop* pnlDrop_;
  QPushButton* cmdOK_;
  QPushButton* cmdCancel_;
  QPushButton* cmdApply_;
  QSizeGrip* imgAnchor_;
  Platform::Timer* timSave_;
};

}  // namespace OrvikEventManager2
