/*
 * Lays out the folder list with its buttons and turns clicks into folder actions, while a subclass
 * supplies the list's content, the record of the last folder and the new-event work. The combo
 * box's texts and the paths in folders_ run in parallel, so the current index picks the path;
 * ShowList replaces both together. Confirming goes from SelectedFolder through RememberConfirmed
 * to the Selected signal. The configuration must be set before the first drop-down, as OpenList
 * does nothing without it.
 */
#include "eventmanager/startup/EventFolderChooser.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "common/CbasGeneralFiles.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/WidgetColors.h"
#include "eventmanager/startup/FolderComboBox.h"
#include "eventmanager/startup/FolderOpener.h"

namespace OrvikEventManager2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using OrvikClientCtrl2::Placed;

const QString kChooserRoutine = QStringLiteral("EventFolderChooser");
const QColor kChooserBackground(0xE0, 0xE0, 0xE0);
const QColor kChooserLabelColor(0x00, 0x00, 0x80);

}  // namespace

EventFolderChooser::EventFolderChooser(QWidget* parent) : QWidget(parent) {
  setFixedSize(Common::frmTwips::ToPixels(6015), Common::frmTwips::ToPixels(1815));
  setAutoFillBackground(true);
  OrvikClientCtrl2::SetWidgetColor(this, QPalette::Window, kChooserBackground);
  lblSelectFolder_ = Placed(new QLabel(this), 180, 180, 5655, 360);
  lblSelectFolder_->setObjectName(QStringLiteral("lblSelectFolder"));
  OrvikClientCtrl2::SetWidgetColor(lblSelectFolder_, QPalette::WindowText, kChooserLabelColor);
  cboFolder_ = Placed(new FolderComboBox(this), 180, 600, 4635, 300);
  cboFolder_->setObjectName(QStringLiteral("cboFolder"));
  cmdOK_ = Placed(new QPushButton(QStringLiteral("OK"), this), 4920, 540, 915, 375);
  cmdOK_->setObjectName(QStringLiteral("cmdOK"));
  cmdOK_->setDefault(true);
  auto* line = Placed(new QFrame(this), 60, 1080, 5880, 30);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  cmdNew_ = Placed(new QPushButton(GetResourceText("RES_CREATE_NEW_EVENT"), this), 180, 1260, 1275,
                   375);
  cmdNew_->setObjectName(QStringLiteral("cmdNew"));
  cmdFolder_ = Placed(new QPushButton(GetResourceText("RES_DIRECT_EDIT"), this), 4620, 1260, 1215,
                      375);
  cmdFolder_->setObjectName(QStringLiteral("cmdFolder"));
  Common::basCommonFunction::ApplyFontToControls(this);
  Common::basCommonFunction::ApplyControlFont(lblSelectFolder_, 2, false, false);
  lblSelectFolder_->setText(GetResourceText("RES_SELECT_DATA_FOLDER"));
  Common::ContentWidth::FitTexts(this);
  // The chooser's focus is its list, so Enter there reaches the default OK.
  setFocusProxy(cboFolder_);

  connect(cboFolder_, &FolderComboBox::DroppingDown, this, &EventFolderChooser::OpenList);
  connect(cboFolder_, &QComboBox::currentIndexChanged, this,
          [this] { cboFolder_->setToolTip(cboFolder_->currentText()); });
  // Unlike currentIndexChanged, activated comes only from a user's choice, and also when the entry
  // already selected is picked again.
  connect(cboFolder_, &QComboBox::activated, this, [this](int index) {
    // The chosen entry may open a file dialog: it runs once the list has closed.
    Common::RunEventHandlerLater(this, kChooserRoutine, [this, index] { OnEntryChosen(index); });
  });
  connect(cmdOK_, &QPushButton::clicked, this,
          [this] { Common::RunEventHandler(kChooserRoutine, [this] { ConfirmSelected(); }); });
  connect(cmdFolder_, &QPushButton::clicked, this,
          [this] { Common::RunEventHandler(kChooserRoutine, [this] { OpenSelectedFolder(); }); });
  connect(cmdNew_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandlerLater(this, kChooserRoutine, [this] { CreateNew(); });
  });
}

QString EventFolderChooser::SelectedFolder() const {
  const int index = cboFolder_->currentIndex();
  // The box reports -1 while nothing is selected, which gives an empty path that callers treat as
  // no choice.
  if (index < 0 || index >= folders_.size()) return QString();
  return folders_[index];
}

void EventFolderChooser::OpenList() {
  // A single entry, such as OneFolder makes, counts as not built yet: 0 or 1 entries lead to a
  // build, 2 or more keep the list. A full list that comes out with one entry is therefore built
  // again at the next drop-down.
  if (cboFolder_->count() > 1 || config_ == nullptr) return;
  RebuildList();
}

void EventFolderChooser::RebuildList() {
  lblSelectFolder_->setText(GetResourceText("RES_NODE_MONITOR_WAIT"));
  // Painted at once, since the build below holds up the event loop and a queued update would show
  // too late.
  lblSelectFolder_->repaint();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const EventFolderListContent content = BuildFullList();
  ShowList(content);
  QApplication::restoreOverrideCursor();
  lblSelectFolder_->setText(GetResourceText("RES_SELECT_DATA_FOLDER"));
}

void EventFolderChooser::ShowList(const EventFolderListContent& content) {
  folders_ = content.folders;
  // Blocked signals keep the tooltip handler from running for each interim index during the
  // refill, which is why the tooltip is set by hand at the end.
  const QSignalBlocker quiet(cboFolder_);
  cboFolder_->clear();
  cboFolder_->addItems(content.texts);
  // Filling the emptied box selects entry 0 by itself, so the index is set even when it is -1,
  // which clears the selection.
  cboFolder_->setCurrentIndex(content.selected);
  cboFolder_->setToolTip(cboFolder_->currentText());
}

void EventFolderChooser::ConfirmSelected() {
  const QString folder = SelectedFolder();
  // The folder may have gone since the list was built, so the disk is asked again; then nothing is
  // recorded or reported.
  if (folder.isEmpty() || !Common::CbasGeneral::FolderExists(folder)) return;
  RememberConfirmed(folder);
  ReportSelected(folder);
}

void EventFolderChooser::ReportSelected(const QString& folder) {
  emit Selected(Common::CbasGeneral::RemovePathSeparator(folder));
}

// Leaves the choice unconfirmed: unlike ConfirmSelected, it neither records the folder nor emits
// Selected.
void EventFolderChooser::OpenSelectedFolder() {
  const QString folder = SelectedFolder();
  if (folder.isEmpty() || !Common::CbasGeneral::FolderExists(folder)) return;
  OpenFolderInFileBrowser(folder);
}

}  // namespace OrvikEventManager2
