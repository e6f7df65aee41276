#pragma once

#include <QDialog>
#include <QPointer>
#include <array>

#include "eventmanager/entries/ExtraEntrySettings.h"

class QCheckBox;
class QPushButton;

namespace OrvikClientCtrl2 {
class ctlFloatButton;
}

namespace OrvikEventManager2 {

class clsSingleEventManager;
class ctlExtraEntry;

// Which optional fields the late-entry form shows, ticked per user; OK
// stores them and lays out the open form at once. The window also imports
// an orienteer database file into this computer's name database and opens
// the help page about that database.
class frmExtraEntrySetting : public QDialog {
  Q_OBJECT

 public:
  explicit frmExtraEntrySetting(QWidget* parent = nullptr);
  ~frmExtraEntrySetting() override;

  void DataSet(clsSingleEventManager* aSingleEventManager, ctlExtraEntry* entryForm);

  // The commands as the buttons run them.
  void Ok();
  void ImportOrienteerFile();

  QCheckBox* Check(ExtraEntrySettings::Item item) const { return checks_[item]; }
  QPushButton* OrienteerButton() const { return cmdOrienteer_; }
  OrvikClientCtrl2::ctlFloatButton* HelpButton() const { return cmdHelp_; }
  QPushButton* OkButton() const { return cmdOK_; }
  QPushButton* CancelButton() const { return cmdCancel_; }

 private:
  QPointer<clsSingleEventManager> document_;
  QPointer<ctlExtraEntry> entryForm_;
  std::array<QCheckBox*, ExtraEntrySettings::kFieldItemCount> checks_{};
  QPushButton* cmdOrienteer_;
  OrvikClientCtrl2::ctlFloatButton* cmdHelp_;
  QPushButton* cmdOK_;
  QPushButton* cmdCancel_;
};

}  // namespace OrvikEventManager2
