#pragma once

#include <QPointer>
#include <QWidget>

#include "controls/shell/CbasControl.h"
#include "platform/Prompt.h"

class QLabel;
class QPushButton;

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikClientCtrl2 {

// Replaces the start data of the running event from a comma- or
// tab-separated file, all or nothing (every error of the file listed before
// anything changes), and exports the present start list as such a file for
// editing outside. Offline it offers neither; a disconnection closes it.
class frmStartListReplace : public QWidget {
  Q_OBJECT

 public:
  explicit frmStartListReplace(QWidget* parent = nullptr);

  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem);

  QWidget* MainPanel() const { return picMain_; }
  QPushButton* ImportButton() const { return cmdImport_; }
  QPushButton* ExportButton() const { return cmdExport_; }
  QPushButton* CloseButton() const { return cmdClose_; }

 private:
  void Import();
  void Export();
  void ShowMessage(const char* key, const QString& title, Platform::Prompt::Icon icon);

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  CbasControl::FileDialogObject dlgFile_;

  QWidget* picMain_;
  QLabel* lblMessage_;
  QLabel* lblMessage2_;
  QPushButton* cmdImport_;
  QPushButton* cmdExport_;
  QPushButton* cmdClose_;
};

}  // namespace OrvikClientCtrl2
