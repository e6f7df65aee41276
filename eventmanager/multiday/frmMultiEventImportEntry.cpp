/*
 * Puts an entry list that has already been read into the series held by the manager, replacing or
 * merging, and closes with accept or reject. DataSet takes the manager and the list, and Import
 * changes the manager's table in memory. Without the stage option Import goes straight to Finish;
 * with it, applying_ is set, the manager is asked to work through the stages, and Finish runs when
 * the manager's signal arrives. Finish writes the entry file and has it read back, while Fail is
 * the exit for an error in the backup or the write.
 */
#include "eventmanager/multiday/frmMultiEventImportEntry.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "client/multiday/clsMultiDayEntryData.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "eventmanager/multiday/clsMultiDayManager.h"
#include "platform/Prompt.h"
#include "platform/RuntimeError.h"

namespace OrvikEventManager2 {

using Common::basCommonFunction::GetResourceText;
using OrvikClientCtrl2::Placed;

frmMultiEventImportEntry::frmMultiEventImportEntry(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("frmMultiEventImportEntry"));
  setFixedSize(Common::frmTwips::ToPixels(5400), Common::frmTwips::ToPixels(2700));
  lblMessage_ = Placed(new QLabel(this), 240, 180, 4920, 480);
  lblMessage_->setObjectName(QStringLiteral("lblMessage"));
  lblMessage_->setWordWrap(true);
  // The group makes the two options exclusive, and optReplace_ is checked below, so one of them is
  // set at any time and Import need only test optMerge_.
  auto* choice = new QButtonGroup(this);
  optReplace_ = Placed(new QRadioButton(this), 360, 780, 4800, 300);
  optReplace_->setObjectName(QStringLiteral("optReplace"));
  optMerge_ = Placed(new QRadioButton(this), 360, 1140, 4800, 300);
  optMerge_->setObjectName(QStringLiteral("optMerge"));
  choice->addButton(optReplace_);
  choice->addButton(optMerge_);
  chkApply_ = Placed(new QCheckBox(this), 360, 1560, 4800, 300);
  chkApply_->setObjectName(QStringLiteral("chkApply"));
  cmdOK_ = Placed(new QPushButton(this), 2880, 2100, 1080, 375);
  cmdOK_->setObjectName(QStringLiteral("cmdOK"));
  cmdOK_->setDefault(true);
  cmdCancel_ = Placed(new QPushButton(this), 4080, 2100, 1080, 375);
  cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
  // Qt lets a focused auto-default button in a dialog take over the Enter key; with this off,
  // Enter stays with cmdOK_.
  cmdCancel_->setAutoDefault(false);

  Common::basCommonFunction::ApplyFontToControls(this);
  setWindowTitle(GetResourceText("RES_WINDOW_TITLE_IMPORT_MULTI_DAY_ENTRY_LIST"));
  cmdOK_->setText(GetResourceText("RES_OK"));
  cmdCancel_->setText(GetResourceText("RES_CANCEL"));
  optMerge_->setText(GetResourceText("RES_LABEL_MERGE_ENTRY_FILE"));
  optReplace_->setText(GetResourceText("RES_LABEL_REPLACE_ENTRY_FILE"));
  chkApply_->setText(GetResourceText("RES_LABEL_SYNC_SINGLE_EVENT_START_LIST"));
  Common::ContentWidth::FitText(cmdOK_);
  Common::ContentWidth::FitText(cmdCancel_);
  optReplace_->setChecked(true);
  chkApply_->setChecked(true);

  connect(cmdOK_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(QStringLiteral("frmMultiEventImportEntry.cmdOK_Click"), [this] { Import(); });
  });
  connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void frmMultiEventImportEntry::DataSet(clsMultiDayManager* aMultiDayManager,
                                       const OrvikClient2::MultiDayEntryTable& aEntryDataTable) {
  // A second DataSet must first drop the connection to the earlier manager, or that manager's
  // signal could end an import started on the new one.
  if (mMultiDayManager_) mMultiDayManager_->disconnect(this);
  mMultiDayManager_ = aMultiDayManager;
  imported_ = aEntryDataTable;
  lblMessage_->setText(GetResourceText("RES_MESSAGE_IMPORT_ENTRY_LIST")
                           .replace(QStringLiteral("$1"), QString::number(imported_.Count())));
  if (!mMultiDayManager_) return;
  connect(mMultiDayManager_, &clsMultiDayManager::LoadInitialSingleEventDataFinished, this, [this] {
    Common::RunEventHandler(QStringLiteral("frmMultiEventImportEntry.mMultiDayManager_LoadInitialSingleEventDataFinished"),
                            [this] {
                              // The signal counts only while Import is waiting for it; raised at
                              // another time, it neither writes the file nor closes the dialog.
                              if (applying_) Finish();
                            });
  });
}

void frmMultiEventImportEntry::Import() {
  if (!mMultiDayManager_ || applying_) return;
  try {
    mMultiDayManager_->BackupEntryFile();
  } catch (const Platform::RuntimeError& error) {
    Fail(error.description());
    return;
  }
  OrvikClient2::MultiDayEntryTable& entries = mMultiDayManager_->EntryDataTable();
  if (optMerge_->isChecked()) {
    // The table counts from 1. Removing first means Add does not meet a key that is still present.
    // With ids 3 and 5 in the series and 5 and 9 imported, the result holds 3 as it was, 5 as
    // imported, and 9.
    for (int i = 1; i <= imported_.Count(); ++i) {
      const QString key = imported_.KeyAt(i);
      if (entries.HasKey(key)) entries.Remove(key);
      entries.Add(imported_.Item(i), key);
    }
  } else {
    mMultiDayManager_->setEntryDataTable(imported_);
  }
  if (!chkApply_->isChecked()) {
    Finish();
    return;
  }
  setCursor(Qt::WaitCursor);
  cmdOK_->setEnabled(false);
  cmdCancel_->setEnabled(false);
  repaint();
  // Set before the call, because the finished signal may come before the call returns. Set
  // afterwards, it would let that signal pass unused, and the dialog would stay open with both
  // buttons disabled.
  applying_ = true;
  mMultiDayManager_->ApplyEntryDataTableToSingle(imported_, false, true);
}

void frmMultiEventImportEntry::Finish() {
  // Cleared first, so that a finished signal raised during the reload below cannot run Finish a
  // second time.
  applying_ = false;
  unsetCursor();
  if (!mMultiDayManager_) return;
  try {
    mMultiDayManager_->SaveEntryFile();
  } catch (const Platform::RuntimeError& error) {
    Fail(error.description());
    return;
  }
  mMultiDayManager_->LoadEntryAndResult();
  accept();
}

// The entry file was not touched: the series reads it again, so the list
// in memory is the one on disk.
void frmMultiEventImportEntry::Fail(const QString& detail) {
  Platform::Prompt::Message message;
  message.text = GetResourceText("RES_MESSAGE_MULTIDAY_ENTRY_FILE_NOT_SAVED").replace(QStringLiteral("$1"), detail);
  message.title = windowTitle();
  message.icon = Platform::Prompt::Icon::Exclamation;
  Platform::Prompt::Current().ShowMessage(message);
  if (mMultiDayManager_) mMultiDayManager_->LoadEntryAndResult();
  // To the caller a failed import ends like a cancelled one: accept is reached only after the file
  // has been written and read again.
  reject();
}

ORVIK_REGISTER_CONTROL(frmMultiEventImportEntry)

}  // namespace OrvikEventManager2
