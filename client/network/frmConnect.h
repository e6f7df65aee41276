#pragma once

#include <QDialog>
#include <QMap>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace OrvikClient2 {

// What the connect dialog needs of the network system: the file that marks
// an event folder, and the default data and backup folders.
class ConnectDialogFolders {
 public:
  virtual ~ConnectDialogFolders() = default;
  // The file name of the data `dataName` in the data folder ("Event.dat").
  virtual QString MarkerFileName(const QString& dataName) const = 0;
  // Both end with a separator.
  virtual QString DefaultDataFolder() const = 0;
  virtual QString BackupDataFolder() const = 0;
};

// The window in which the user chooses how this process joins the event
// network: open an event data folder (the folder page, "SERVER") or connect
// to a host (the host page, "CLIENT"), and whether to listen and keep a
// backup. The choice comes back once through Selected; closing the window
// raises nothing. The caller sets the members in the order they are declared.
class frmConnect : public QDialog {
  Q_OBJECT

 public:
  explicit frmConnect(QWidget* parent = nullptr);

  // Not owned; it must outlive the window.
  void setNetworkSystemObject(ConnectDialogFolders* networkSystem);
  void setLastType(const QString& value) { LastType_ = value; }
  void setLastHost(const QString& value) { LastHost_ = value; }
  // An existing folder becomes the chosen one; otherwise the sample folder.
  void setLastFolder(const QString& value);
  QString LastFolder() const { return LastFolder_; }
  void setDefaultPort(qint32 value) { DefaultPort_ = value; }
  void setIsAllowListen(bool value) { IsAllowListen_ = value; }
  void setIsLoadListener(bool value) { IsLoadListener_ = value; }
  bool IsLoadListener() const { return IsLoadListener_; }
  void setIsStartBackup(bool value) { IsStartBackup_ = value; }
  bool IsStartBackup() const { return IsStartBackup_; }
  // Also written into both port boxes.
  void setListenerPort(qint32 value);
  qint32 ListenerPort() const { return ListenerPort_; }
  void setAllowDataFolderConnection(bool allow);
  void setAllowWinsockConnection(bool allow);
  void setDataName(const QString& value) { DataName_ = value; }
  void setReadOnlyMode(bool value) { ReadOnlyMode_ = value; }
  // Puts the boxes of both pages in their starting state.
  void ApplySettings();

  // The folder page lists the event folders of the base folder anew; a
  // failure on the way leaves the list as far as it got.
  void RefillFolderList();

 signals:
  void Selected(const QString& Expression, bool IsLoadListener, qint32 ListenerPort,
                bool IsStartBackup, bool ReadOnlyMode);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Page {
    QWidget* page = nullptr;
    QLabel* label = nullptr;
    QComboBox* list = nullptr;
    QPushButton* ok = nullptr;
    QCheckBox* listen = nullptr;
    QCheckBox* defaultPort = nullptr;
    QLineEdit* port = nullptr;
  };

  void BuildPage(Page& page, const QString& name, bool editableList);
  void AddTab(Page& page, const QString& key, const char* captionKey);
  void OnTabChanged(int index);
  void UpdatePortBoxes(Page& page);
  void OnDefaultPortClicked(Page& page);
  void OnHostTextChanged(const QString& text);
  void OnFolderChosen(int index);
  void ChooseAnotherFolder();
  void FillFolderList();
  void ShowSingleFolder();
  void AddFolderEntry(const QString& text, const QString& folder);
  bool TakePageBoxes(const Page& page);
  void OnFolderOk();
  void OnHostOk();
  QString MarkerFileName() const;
  bool FirstHostIsLocalhost() const;

  ConnectDialogFolders* networkSystem_ = nullptr;
  QTabWidget* tabs_;
  Page folderPage_;
  Page hostPage_;
  QCheckBox* chkBackup_;
  // Folder list position (as decimal text) to the folder the entry stands for.
  QMap<QString, QString> folderMap_;
  QString LastType_;
  QString LastHost_;
  QString LastFolder_;
  QString baseFolder_;
  qint32 DefaultPort_ = 0;
  qint32 ListenerPort_ = 0;
  bool IsAllowListen_ = false;
  bool IsLoadListener_ = false;
  bool IsStartBackup_ = false;
  bool ReadOnlyMode_ = false;
  QString DataName_;
};

}  // namespace OrvikClient2
