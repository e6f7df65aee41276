/*
 * Lets the operator choose an event folder or a host to connect to, and whether this node listens,
 * on which port and with backup. The setters supply the last choices, the two permission setters
 * then add the tabs from them, and ApplySettings puts the listening options into the boxes of both
 * pages. The folder list starts with the last folder alone and is read from the disk when it is
 * first opened. Either OK button checks its own page, writes the boxes back into the fields, hides
 * the window and emits Selected; a refused entry leaves the window open.
 */
#include "client/network/frmConnect.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <functional>

#include "client/network/HostExpression.h"
#include "client/network/basClient.h"
#include "client/network/clsNetworkConfig.h"
#include "common/CbasGeneralFiles.h"
#include "common/CbasGeneralText.h"
#include "common/CclsSort.h"
#include "common/CclsSplit.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "platform/NumberText.h"
#include "platform/Prompt.h"
#include "platform/Rounding.h"
#include "platform/TrimSpaces.h"

namespace OrvikClient2 {

namespace {

namespace gen = Common::CbasGeneral;
using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

// These two serve both as the keys stored with the tabs and as the values LastType_ is compared
// with.
const QString kServerType = QStringLiteral("SERVER");
const QString kClientType = QStringLiteral("CLIENT");
const QString kLocalhostName = QStringLiteral("localhost");

// Every failure of this window is silent: a handler that fails leaves the
// window as far as it got, and the failure goes to the debug log only.
void Guarded(const char* handler, const std::function<void()>& run) {
  Common::RunEventHandler(QStringLiteral("frmConnect.") + QLatin1String(handler), run);
}

// A drop-down list that lets its window refill it just before it opens.
class FolderComboBox : public QComboBox {
 public:
  FolderComboBox(QWidget* parent, std::function<void()> beforePopup)
      : QComboBox(parent), beforePopup_(std::move(beforePopup)) {}
  void showPopup() override {
    beforePopup_();
    QComboBox::showPopup();
  }

 private:
  std::function<void()> beforePopup_;
};

// Compares two paths after giving both the same kind of separator and a closing one, so /a/Data
// and /a/Data/ are one folder. Letter case is not evened out here.
bool SameFolder(const QString& a, const QString& b) {
  return gen::AddPathSeparator(gen::ToPlatformSeparators(a)) ==
         gen::AddPathSeparator(gen::ToPlatformSeparators(b));
}

}  // namespace

frmConnect::frmConnect(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      tabs_(new QTabWidget(this)),
      chkBackup_(nullptr) {
  setFixedSize(ToPixels(6300), ToPixels(3300));
  setWindowTitle(GetResourceText("RES_CLIENT_CONNECT"));
  tabs_->setGeometry(rect().adjusted(ToPixels(120), ToPixels(120), -ToPixels(120), -ToPixels(120)));
  BuildPage(folderPage_, QStringLiteral("Folder"), false);
  BuildPage(hostPage_, QStringLiteral("Host"), true);
  folderPage_.label->setText(GetResourceText("RES_CLIENT_SELECT_FOLDER"));
  hostPage_.label->setText(GetResourceText("RES_CLIENT_SELECT_HOST"));
  chkBackup_ = new QCheckBox(GetResourceText("RES_CLIENT_BACKUP"), hostPage_.page);
  chkBackup_->setObjectName(QStringLiteral("chkBackup"));
  chkBackup_->setGeometry(ToPixels(120), ToPixels(1980), ToPixels(5400), ToPixels(300));

  Common::ContentWidth::FitTexts(this);
  Common::basCommonFunction::ApplyFontToControls(this);
  Common::basCommonFunction::ApplyControlFont(folderPage_.label, 2, false, false);
  Common::basCommonFunction::ApplyControlFont(hostPage_.label, 2, false, false);

  connect(tabs_, &QTabWidget::currentChanged, this, &frmConnect::OnTabChanged);
  // The activated signal comes only from a choice by the operator. Setting the current index in
  // code doesn't send it, so a refill started from OnFolderChosen can't call it again.
  connect(folderPage_.list, &QComboBox::activated, this,
          [this](int index) { Guarded("OnFolderChosen", [&] { OnFolderChosen(index); }); });
  connect(folderPage_.ok, &QPushButton::clicked, this,
          [this] { Guarded("OnFolderOk", [this] { OnFolderOk(); }); });
  connect(hostPage_.ok, &QPushButton::clicked, this,
          [this] { Guarded("OnHostOk", [this] { OnHostOk(); }); });
  // This signal comes for changes made in code as well, so filling the host list also passes
  // through OnHostTextChanged.
  connect(hostPage_.list, &QComboBox::editTextChanged, this, &frmConnect::OnHostTextChanged);
}

// Builds the same set of controls for either page; the name goes into the object names, so
// "Folder" gives cmbFolder, cmdFolderOK and txtFolderPort. The click handlers keep a reference to
// the page, so it has to be one that lives as long as the window.
void frmConnect::BuildPage(Page& page, const QString& name, bool editableList) {
  // Created without a parent; AddTab hands it to the tab widget later.
  page.page = new QWidget;
  page.page->setObjectName(name + QStringLiteral("Page"));
  page.label = new QLabel(page.page);
  page.label->setObjectName(QStringLiteral("lblSelect") + name);
  page.label->setTextFormat(Qt::PlainText);
  page.label->setGeometry(ToPixels(120), ToPixels(120), ToPixels(5400), ToPixels(360));
  if (editableList) {
    page.list = new QComboBox(page.page);
    page.list->setEditable(true);
  } else {
    // ShowSingleFolder leaves one entry, so the first opening reads the disk. A list with two or
    // more entries is shown as it is.
    page.list = new FolderComboBox(page.page, [this] {
      if (folderPage_.list->count() <= 1) RefillFolderList();
    });
  }
  page.list->setObjectName(QStringLiteral("cmb") + name);
  page.list->setGeometry(ToPixels(120), ToPixels(540), ToPixels(4200), ToPixels(360));
  page.ok = new QPushButton(GetResourceText("RES_OK"), page.page);
  page.ok->setObjectName(QStringLiteral("cmd") + name + QStringLiteral("OK"));
  page.ok->setGeometry(ToPixels(4440), ToPixels(540), ToPixels(1200), ToPixels(360));
  page.listen = new QCheckBox(GetResourceText("RES_CLIENT_START_LISTEN"), page.page);
  page.listen->setObjectName(QStringLiteral("chk") + name + QStringLiteral("Listen"));
  page.listen->setGeometry(ToPixels(120), ToPixels(1080), ToPixels(5400), ToPixels(300));
  page.defaultPort = new QCheckBox(GetResourceText("RES_CLIENT_DEFAULT_PORT"), page.page);
  page.defaultPort->setObjectName(QStringLiteral("chk") + name + QStringLiteral("DefaultPort"));
  page.defaultPort->setGeometry(ToPixels(360), ToPixels(1530), ToPixels(2400), ToPixels(300));
  page.port = new QLineEdit(page.page);
  page.port->setObjectName(QStringLiteral("txt") + name + QStringLiteral("Port"));
  page.port->setGeometry(ToPixels(2880), ToPixels(1500), ToPixels(1200), ToPixels(330));
  page.port->installEventFilter(this);

  connect(page.listen, &QCheckBox::clicked, this, [this, &page] { UpdatePortBoxes(page); });
  connect(page.defaultPort, &QCheckBox::clicked, this,
          [this, &page] { OnDefaultPortClicked(page); });
}

void frmConnect::setNetworkSystemObject(ConnectDialogFolders* networkSystem) {
  networkSystem_ = networkSystem;
}

// Takes the last folder and makes its parent the base folder, so that the list offers the folders
// beside it. An empty path or a folder that no longer exists falls back to the sample data in the
// documents folder.
void frmConnect::setLastFolder(const QString& value) {
  if (!value.isEmpty() && QFileInfo(value).isDir()) {
    LastFolder_ = gen::RemovePathSeparator(value);
    baseFolder_ = gen::CombinePath(QStringLiteral(".."), LastFolder_);
  } else {
    LastFolder_ = clsNetworkConfig::DocumentsFolder(QStringLiteral("Data/Sample"));
    baseFolder_ = clsNetworkConfig::DocumentsFolder(QStringLiteral("Data/"));
  }
}

void frmConnect::setListenerPort(qint32 value) {
  ListenerPort_ = value;
  folderPage_.port->setText(QString::number(value));
  hostPage_.port->setText(QString::number(value));
}

void frmConnect::AddTab(Page& page, const QString& key, const char* captionKey) {
  const int index = tabs_->addTab(page.page, GetResourceText(captionKey));
  tabs_->tabBar()->setTabData(index, key);
  // LastType_ has to be set before the tabs are added, as it is compared only here.
  if (LastType_ == key) tabs_->setCurrentIndex(index);
  // The first tab is current as soon as it is added, so setCurrentIndex sends no signal and the
  // focus and default button are set by a direct call.
  if (tabs_->count() == 1) {
    tabs_->setCurrentIndex(0);
    OnTabChanged(0);
  }
}

// Passing false adds nothing and doesn't take a tab away. The last folder must already be set,
// because the list entry is made from it here.
void frmConnect::setAllowDataFolderConnection(bool allow) {
  if (!allow) return;
  AddTab(folderPage_, kServerType, "RES_CLIENT_SERVER");
  ShowSingleFolder();
}

// Reads LastHost_ at once, so that has to be set first. The text is split at commas: "pc1,pc2"
// gives two entries with the first one selected.
void frmConnect::setAllowWinsockConnection(bool allow) {
  if (!allow) return;
  AddTab(hostPage_, kClientType, "RES_CLIENT_CLIENT");
  Common::CclsSplit hosts;
  hosts.setExpression(QStringLiteral(","), LastHost_);
  QStringList names;
  // Bound is the last index, not the count, so the loop includes it.
  for (int i = 0; i <= hosts.Bound(); ++i) names << hosts.Value(i);
  hostPage_.list->addItems(names);
  hostPage_.list->setCurrentIndex(hostPage_.list->count() > 0 ? 0 : -1);
}

// Moves the default button along with the tab, so that Enter presses the OK of the page in view
// and not that of the hidden one.
void frmConnect::OnTabChanged(int index) {
  Page& shown = tabs_->widget(index) == hostPage_.page ? hostPage_ : folderPage_;
  Page& hidden = &shown == &hostPage_ ? folderPage_ : hostPage_;
  hidden.ok->setDefault(false);
  shown.ok->setDefault(true);
  shown.list->setFocus();
}

// True only when the last connection was made as a client and the first host in the list is the
// local one; later hosts in the list don't matter.
bool frmConnect::FirstHostIsLocalhost() const {
  Common::CclsSplit hosts;
  hosts.setExpression(QStringLiteral(","), LastHost_);
  return LastType_ == kClientType && gen::LowerCaseAscii(hosts.Value(0)) == kLocalhostName;
}

// Puts the fields into the boxes, so it has to run after they are set. With listening allowed and
// on, last type CLIENT and hosts "localhost,pc2", the listen box is checked on the folder page,
// while the one on the host page and the backup box stay clear.
void frmConnect::ApplySettings() {
  const bool listening = IsAllowListen_ && IsLoadListener_;
  const bool onDefaultPort = ListenerPort_ == DefaultPort_;
  const bool localhost = FirstHostIsLocalhost();
  for (Page* page : {&folderPage_, &hostPage_}) {
    page->listen->setEnabled(IsAllowListen_);
    page->listen->setChecked(listening && !(page == &hostPage_ && localhost));
    page->defaultPort->setEnabled(listening);
    page->defaultPort->setChecked(onDefaultPort);
    page->port->setEnabled(listening && !onDefaultPort);
  }
  chkBackup_->setEnabled(IsAllowListen_);
  chkBackup_->setChecked(listening && IsStartBackup_ && !localhost);
}

// The port can be edited only while listening is on and the default port is not chosen.
void frmConnect::UpdatePortBoxes(Page& page) {
  page.defaultPort->setEnabled(page.listen->isChecked());
  page.port->setEnabled(page.listen->isChecked() && !page.defaultPort->isChecked());
}

void frmConnect::OnDefaultPortClicked(Page& page) {
  UpdatePortBoxes(page);
  // Clearing the box leaves the default number in place as a start for editing.
  if (page.defaultPort->isChecked()) page.port->setText(QString::number(DefaultPort_));
}

// Typing the local host turns listening (and backup) off, any other host on.
// Boxes disabled because listening is not allowed stay clear.
void frmConnect::OnHostTextChanged(const QString& text) {
  if (!IsAllowListen_ || !IsLoadListener_) return;
  const bool remote = text != kLocalhostName;
  hostPage_.listen->setChecked(remote);
  // Typing a remote host brings backup back only if the settings had it on; otherwise the box is
  // left as the operator set it.
  if (IsStartBackup_) chkBackup_->setChecked(remote);
}

bool frmConnect::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    // Selected through the event queue: a mouse click that brings the focus also places the
    // cursor, which would undo a selection made right now.
    if (auto* port = qobject_cast<QLineEdit*>(watched))
      QMetaObject::invokeMethod(port, &QLineEdit::selectAll, Qt::QueuedConnection);
  }
  return QDialog::eventFilter(watched, event);
}

// Without a network system the marker is empty, and FillFolderList then finds no event folders.
QString frmConnect::MarkerFileName() const {
  return networkSystem_ ? networkSystem_->MarkerFileName(DataName_) : QString();
}

void frmConnect::AddFolderEntry(const QString& text, const QString& folder) {
  // The key is the position the entry is about to get, so this must come before addItem.
  // OnFolderOk looks the folder up by the same position.
  folderMap_.insert(QString::number(folderPage_.list->count()), folder);
  folderPage_.list->addItem(text);
}

void frmConnect::ShowSingleFolder() {
  folderMap_.clear();
  folderPage_.list->clear();
  AddFolderEntry(gen::GetFileName(LastFolder_), LastFolder_);
  folderPage_.list->setCurrentIndex(0);
}

// Shows the wait text and pointer while the disk is read. Override cursors are stacked, so the one
// set here needs exactly one restore.
void frmConnect::RefillFolderList() {
  folderPage_.label->setText(GetResourceText("RES_CLIENT_WAIT"));
  Common::ContentWidth::Refit(folderPage_.label);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The label and the pointer come back even when the list stops half way.
  Guarded("RefillFolderList", [this] { FillFolderList(); });
  folderPage_.label->setText(GetResourceText("RES_CLIENT_SELECT_FOLDER"));
  Common::ContentWidth::Refit(folderPage_.label);
  QApplication::restoreOverrideCursor();
}

void frmConnect::FillFolderList() {
  const QString marker = MarkerFileName();
  const QString defaultFolder = networkSystem_ ? networkSystem_->DefaultDataFolder() : QString();
  const QString backupFolder = networkSystem_ ? networkSystem_->BackupDataFolder() : QString();

  // The listing holds "." and ".." too: a base folder (or its parent) that
  // is itself an event folder is offered like its subfolders. Names that
  // differ only in letter case are different folders here, so the sorted list
  // holds positions in `names` rather than the names as its keys.
  Common::CclsSort sorted;
  QStringList names;
  const QString base = gen::AddPathSeparator(baseFolder_);
  // An entry counts as an event folder only if the marker file lies in it; other folders and plain
  // files drop out at this test.
  for (const QString& entry :
       QDir(base).entryList(QDir::AllEntries | QDir::Hidden | QDir::System)) {
    if (!marker.isEmpty() && gen::FileExists(base + entry + QLatin1Char('/') + marker)) {
      sorted.AddLong(entry, static_cast<int>(names.size()));
      names.append(entry);
    }
  }
  folderMap_.clear();
  folderPage_.list->clear();
  int chosen = -1;
  // Ranks start at 1, whereas the positions they lead to in the name list start at 0.
  for (int rank = 1; rank <= sorted.Count(); ++rank) {
    const QString& name = names.at(sorted.LongItem(rank));
    // Taken before the entry is added, when the count equals the index it will get.
    if (SameFolder(base + name, LastFolder_)) chosen = folderPage_.list->count();
    AddFolderEntry(name, base + name);
  }
  // Counts the event folders alone, before the fixed entries join them. With three listed and none
  // of them the last folder, the selection falls on index 2; with none listed nothing is selected.
  const int listed = folderPage_.list->count();
  // The default folder is offered only if it exists and isn't the base folder whose contents are
  // already listed; the backup folder follows the same rule.
  if (!defaultFolder.isEmpty() && !SameFolder(defaultFolder, base) &&
      QFileInfo(defaultFolder).isDir())
    AddFolderEntry(GetResourceText("RES_CLIENT_DEFAULT_FOLDER"), defaultFolder);
  if (!backupFolder.isEmpty() && !SameFolder(backupFolder, base) && QFileInfo(backupFolder).isDir())
    AddFolderEntry(GetResourceText("RES_CLIENT_BACKUP_FOLDER"), backupFolder);
  // Added without an entry in the folder map, so OK finds no folder for it and does nothing.
  folderPage_.list->addItem(GetResourceText("RES_CLIENT_ANOTHER_FOLDER"));
  // The chosen folder when it is listed, else the last event folder.
  folderPage_.list->setCurrentIndex(listed == 0 ? -1 : chosen >= 0 ? chosen : listed - 1);
}

// The fixed entries are known by their text. Default and backup folder become the new base, and
// the list is filled again with the event folders inside; an ordinary event folder only gets its
// tool tip here.
void frmConnect::OnFolderChosen(int index) {
  const QString text = folderPage_.list->itemText(index);
  folderPage_.list->setToolTip(text);
  if (text == GetResourceText("RES_CLIENT_DEFAULT_FOLDER") ||
      text == GetResourceText("RES_CLIENT_BACKUP_FOLDER")) {
    baseFolder_ = folderMap_.value(QString::number(index));
    RefillFolderList();
  } else if (text == GetResourceText("RES_CLIENT_ANOTHER_FOLDER")) {
    ChooseAnotherFolder();
  }
}

// The operator picks the marker file in a file dialog, but only the folder it lies in is used.
// Cancelling leaves the list and both folders as they were.
void frmConnect::ChooseAnotherFolder() {
  const QString marker = MarkerFileName();
  const QString base = gen::AddPathSeparator(baseFolder_);
  const QString chosenFile =
      basClient::ShowSaveDialog(GetResourceText("RES_CLIENT_SELECT_FOLDER"),
                                marker + QLatin1Char('|') + marker, base + marker, base, true);
  if (chosenFile.isEmpty()) return;
  LastFolder_ = gen::RemovePathSeparator(gen::GetFolderPart(gen::ToPlatformSeparators(chosenFile)));
  baseFolder_ = gen::CombinePath(QStringLiteral(".."), LastFolder_);
  // Back to a single entry, so the next opening reads the disk again from the new base folder.
  ShowSingleFolder();
}

namespace {

void ShowRefusal(const QString& text) {
  Platform::Prompt::Current().ShowMessage({text, QStringLiteral("Orvik 2"),
                                           Platform::Prompt::Buttons::Ok,
                                           Platform::Prompt::Icon::Exclamation, 1});
}

}  // namespace

// The port box gives its leading number, rounded; a number that is no port
// is refused and the window stays, as listening on it would listen on
// another port.
bool frmConnect::TakePageBoxes(const Page& page) {
  // Halves go to the even neighbour: 4000.5 gives 4000 and 4001.5 gives 4002.
  const auto port =
      Platform::Rounding::ToLongHalfEven(Platform::NumberText::LeadingNumber(page.port->text()));
  // When the rounding yields no number, the window stays open without a message.
  if (!port) return false;
  // The range matters only for listening; with the listen box clear the number is taken over
  // unchecked.
  if (page.listen->isChecked() && !HostExpression::IsPort(*port)) {
    ShowRefusal(Common::basCommonFunction::FormatResourceText(
        QStringLiteral("RES_NETWORK_LISTEN_PORT_REFUSED"), page.port->text()));
    return false;
  }
  // The fields are written only after all checks, so a refused port leaves the earlier values. The
  // backup choice comes from the box on the host page, whichever page was confirmed.
  ListenerPort_ = *port;
  IsLoadListener_ = page.listen->isChecked();
  IsStartBackup_ = chkBackup_->isChecked();
  return true;
}

void frmConnect::OnFolderOk() {
  const auto folder = folderMap_.find(QString::number(folderPage_.list->currentIndex()));
  // The folder is looked for again, since it may have gone after the list was filled.
  if (folder == folderMap_.end() || !QFileInfo(*folder).isDir()) return;
  if (!TakePageBoxes(folderPage_)) return;
  // Copied out of the map, so that the text given to the receivers doesn't depend on the map
  // staying unchanged.
  const QString expression = *folder;
  hide();
  emit Selected(expression, IsLoadListener_, ListenerPort_, IsStartBackup_, ReadOnlyMode_);
}

void frmConnect::OnHostOk() {
  // " PC1 " becomes "pc1"; this cleaned text is what is checked and emitted.
  const QString host = Platform::TrimSpaces(gen::LowerCaseAscii(hostPage_.list->currentText()));
  if (host.isEmpty()) return;
  // The parse is used only for its refusal text; the receivers of Selected get the expression
  // itself.
  const QString refusal = HostExpression::Parse(host).refusal;
  if (!refusal.isEmpty()) {
    ShowRefusal(refusal);
    return;
  }
  if (!TakePageBoxes(hostPage_)) return;
  hide();
  // A host is always passed on with read-only off; only the folder page hands over ReadOnlyMode_.
  emit Selected(host, IsLoadListener_, ListenerPort_, IsStartBackup_, false);
}

}  // namespace OrvikClient2
