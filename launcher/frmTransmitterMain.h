#pragma once

#include <QPointer>
#include <QStringList>
#include <optional>

#include "controls/shell/CbasControl.h"
#include "launcher/ToolModeWindow.h"

class QLabel;
class QPushButton;

namespace OrvikClient2 {
class clsSyncData;
}

namespace OrvikClientCtrl2 {
class ctlNetworkLabel;
}

namespace OrvikMenu2 {

// The change-log transfer window: carries change records between two event
// networks that have no link, by files. Joined to one network it collects
// every line of the change journal as it arrives and writes chosen ranges
// into numbered transfer files; joined to the other it feeds such a file
// into that network's journal, where every node replays the lines. A file
// goes only whole: one that cannot be written changes nothing here, and one
// with a line the journal could not take sends nothing there.
class frmTransmitterMain : public ToolModeWindow {
  Q_OBJECT

 public:
  // Made by name: joins through the connect dialog.
  explicit frmTransmitterMain(QWidget* parent = nullptr);
  // `launcherArguments`: the launcher's own, read for "/a:" and "/n".
  explicit frmTransmitterMain(const QStringList& launcherArguments, QWidget* parent = nullptr);
  ~frmTransmitterMain() override;

  // The number of the last journal line written to a transfer file.
  qint32 LastExportNumber() const { return lastExportNumber_; }
  // The upper number of the last imported transfer file.
  qint32 LastImportNumber() const { return lastImportNumber_; }

 protected:
  void OnInitialized() override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateControls();
  void SetTexts();
  void ShowCount();
  void ShowDisconnected();

  void OnGotInitData(const QStringList& initData);
  void OnGotAdditionalData(const QStringList& additionalData);
  void AppendLines(const QStringList& lines);

  bool Export(qint32 firstNumber, qint32 lastNumber);
  void ExportNew();
  void ExportAll();
  void ImportFile();
  QString ImportFilter() const;
  void SetLastNumber();
  void ShowError(const QString& text);
  bool AskClose();

  QPointer<OrvikClient2::clsSyncData> mChangesSyncData;
  // From the first GotInitData on.
  std::optional<QStringList> journalLines_;
  qint32 lastExportNumber_ = 0;
  qint32 lastImportNumber_ = 0;
  OrvikClientCtrl2::CbasControl::FileDialogObject dlgSave_;
  OrvikClientCtrl2::CbasControl::FileDialogObject dlgOpen_;

  QLabel* lblLastExportFilenameStatic_;
  QLabel* lblLastExportFilename_;
  QPushButton* cmdExportNew_;
  QPushButton* cmdExportAll_;
  QLabel* lblLastImportFilenameStatic_;
  QLabel* lblLastImportFilename_;
  QPushButton* cmdImportFile_;
  OrvikClientCtrl2::ctlNetworkLabel* lblNetwork_;
  QLabel* lblCommandsCountStatic_;
  QLabel* lblCommandsCount_;
  QAction* mnuEdit_;
  QAction* mnuSetLastNumber_;
};

}  // namespace OrvikMenu2
