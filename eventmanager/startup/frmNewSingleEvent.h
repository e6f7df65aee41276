#pragma once

#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <memory>

#include "client/data/clsManagerEvent.h"

class QPushButton;

namespace OrvikClient2 {
class clsClientSystem;
class clsEventData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {
class ctlEventEdit;
}

namespace OrvikEventManager2 {

class clsSingleEventManager;

// The event settings dialog around the control library's event editor. Given
// no document it creates a new event: OK makes the folder the editor names,
// opens it with the dialog's own client system as root, gives the event a new
// identity and writes its settings (and the score data when asked). Given
// a document it edits the settings of the folder the document works on and
// hands them to the document, which saves them with its next save. The dialog
// opens its folder only while it reads or writes.
class frmNewSingleEvent : public QDialog {
  Q_OBJECT

 public:
  explicit frmNewSingleEvent(QWidget* parent = nullptr);
  ~frmNewSingleEvent() override;

  // Where the new or edited event's folder is added on success; set before DataSet.
  void setRetValue(QStringList* aRetValue) { retValue_ = aRetValue; }
  // None: new-event mode; a document: edit mode on its folder.
  void DataSet(clsSingleEventManager* aSingleEventManager);

  bool IsNewEvent() const { return new_; }
  QString FolderPath() const { return folderPath_; }
  OrvikClientCtrl2::ctlEventEdit* Editor() const { return editor_; }
  QWidget* EditPanel() const { return pnlEdit_; }
  QPushButton* OkButton() const { return cmdOK_; }
  QPushButton* CancelButton() const { return cmdCancel_; }

  void Confirm();

 protected:
  // Neither Enter nor Escape closes the dialog: both belong to the editor.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void OnConnected();
  void FillEditor();
  void WriteSettings();
  void ShowMessage(const char* key);

  QStringList* retValue_ = nullptr;
  QPointer<clsSingleEventManager> document_;
  std::unique_ptr<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsEventData> eventData_;
  QString folderPath_;
  bool new_ = false;
  bool loaded_ = false;
  // The settings as edited; the editor holds it while the dialog lives.
  OrvikClient2::clsManagerEvent managerEvent_;

  QWidget* pnlEdit_;
  OrvikClientCtrl2::ctlEventEdit* editor_;
  QPushButton* cmdOK_;
  QPushButton* cmdCancel_;
};

}  // namespace OrvikEventManager2
