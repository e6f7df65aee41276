/*
 * Builds the settings panel and carries a screen's settings in both directions. They come in as a
 * decoded answer from a remote node or straight from the local reply object, and ShowDescription
 * and ShowSelections put them on the controls; they leave through SettingsToSend and SendSettings.
 * When screenReply_ is set, sending and the HTML file list use it directly, otherwise they go as
 * requests to targetNodeAddress_. All the controls sit in picMain, which stays hidden until
 * settings have been shown and hides again when the client disconnects.
 */
#include "screen/ctlScreenMode.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/network/clsRequest.h"
#include "client/system/clsClientSystem.h"
#include "common/DelimiterTokens.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/shell/SelectTextOnFocus.h"
#include "controls/shell/ctlClassCheckList.h"
#include "controls/shell/ctlInterPointCheckList.h"
#include "controls/shell/ctlRelayClassCheckList.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"
#include "screen/ScreenSelection.h"
#include "screen/basScreen.h"
#include "screen/basScreenConst.h"
#include "screen/clsScreenControlReply.h"
#include "screen/clsScreenReply.h"

namespace OrvikScreen2 {

namespace {
using Common::basCommonFunction::GetResourceText;

// None becomes a null selection, while an empty list stays a real but empty one. The ids are
// copied, so the check list does not share them with the settings.
OrvikClient2::StyleSelection ToSelection(const std::optional<QStringList>& ids) {
  return ids ? std::make_shared<QStringList>(*ids) : nullptr;
}

// The way back is not symmetrical: a null selection becomes an empty list, not none.
QStringList FromSelection(const OrvikClient2::StyleSelection& selection) {
  return selection != nullptr ? *selection : QStringList();
}
}  // namespace

// Members are initialised in the order the header declares them, not in the order written here.
// picMain is the parent of the other controls, so its declaration has to stay ahead of theirs.
ctlScreenMode::ctlScreenMode(QWidget* parent)
    : QWidget(parent),
      picMain(new QWidget(this)),
      lblCurrentModeStatic(new QLabel(GetResourceText("RES_CAPTION_CURRENT_MODE"), picMain)),
      lblCurrentMode(new QLabel(picMain)),
      lblModeStatic(new QLabel(GetResourceText("RES_CAPTION_SCREEN_MODE"), picMain)),
      optResultList(new QRadioButton(GetResourceText("RES_SCREEN_MODE_RESULTLIST"), picMain)),
      chkOnlyOnePage(new QCheckBox(GetResourceText("RES_LABEL_ONLY_HIGH_RANK"), picMain)),
      optStartList(new QRadioButton(GetResourceText("RES_SCREEN_MODE_STARTLIST"), picMain)),
      optRealTime(new QRadioButton(GetResourceText("RES_SCREEN_MODE_REALTIME"), picMain)),
      optClock(new QRadioButton(GetResourceText("RES_SCREEN_MODE_CLOCK"), picMain)),
      optApproach(new QRadioButton(GetResourceText("RES_SCREEN_MODE_APPROACHING"), picMain)),
      optHtmlFile(new QRadioButton(GetResourceText("RES_SCREEN_MODE_HTML"), picMain)),
      lblInterval(new QLabel(GetResourceText("RES_LABEL_SCREEN_INTERVAL"), picMain)),
      txtInterval(new QLineEdit(QStringLiteral("10"), picMain)),
      lblIntervalSeconds(new QLabel(GetResourceText("RES_LABEL_SECONDS"), picMain)),
      lblLineSize(new QLabel(GetResourceText("RES_LABEL_SCREEN_LINE_SIZE"), picMain)),
      txtLineSize(new QLineEdit(QStringLiteral("6"), picMain)),
      lblHtmlFileName(new QLabel(GetResourceText("RES_LABEL_HTML_FILE_NAME"), picMain)),
      picReload(new QToolButton(picMain)),
      cboHtmlFile(new QComboBox(picMain)),
      chkSelectClass(new QCheckBox(GetResourceText("RES_CAPTION_SHOW_SELECTED_CLASS"), picMain)),
      lstClass(new OrvikClientCtrl2::ctlClassCheckList(picMain)),
      lstRelayClass(new OrvikClientCtrl2::ctlRelayClassCheckList(picMain)),
      cmdClassAll(new QPushButton(GetResourceText("RES_STYLE_SELECT_ALL"), picMain)),
      cmdClassClear(new QPushButton(GetResourceText("RES_STYLE_SELECT_CLEAR"), picMain)),
      cmdRelayClassAll(new QPushButton(GetResourceText("RES_STYLE_SELECT_ALL"), picMain)),
      cmdRelayClassClear(new QPushButton(GetResourceText("RES_STYLE_SELECT_CLEAR"), picMain)),
      chkSelectPoint(new QCheckBox(GetResourceText("RES_CAPTION_SHOW_SELECTED_POINT"), picMain)),
      lstIndividualInterPoint(new OrvikClientCtrl2::ctlInterPointCheckList(picMain)),
      cmdPointAll(new QPushButton(GetResourceText("RES_STYLE_SELECT_ALL"), picMain)),
      cmdPointClear(new QPushButton(GetResourceText("RES_STYLE_SELECT_CLEAR"), picMain)),
      cmdChange(new QPushButton(GetResourceText("RES_BUTTON_CHANGE"), picMain)) {
  // Fixed, whatever the host asks for.
  setFixedSize(Common::frmTwips::ToPixels(kWidthTwips), Common::frmTwips::ToPixels(kHeightTwips));
  picReload->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
  cboHtmlFile->setEditable(false);
  lstIndividualInterPoint->setAddFinish(true);
  // Object names make the options reachable through findChild and style sheet selectors.
  const std::pair<QWidget*, const char*> named[] = {
      {optResultList, "optResultList"}, {optStartList, "optStartList"}, {optRealTime, "optRealTime"},
      {optClock, "optClock"},           {optApproach, "optApproach"},   {optHtmlFile, "optHtmlFile"}};
  for (const auto& [control, name] : named) control->setObjectName(QLatin1String(name));
  BuildLayout();
  Common::basCommonFunction::ApplyFontToControls(this);

  // Start states: the fields follow the first mode option clicked.
  for (QWidget* field : std::initializer_list<QWidget*>{
           lblInterval, txtInterval, lblIntervalSeconds, lblLineSize, txtLineSize, cboHtmlFile,
           chkSelectClass, cmdClassAll, cmdClassClear, chkSelectPoint, cmdPointAll, cmdPointClear})
    field->setEnabled(false);
  // Which of the two class lists applies is known only once the client is connected, so both stay
  // hidden until OnConnected picks one.
  for (QWidget* hidden : std::initializer_list<QWidget*>{lstClass, lstRelayClass, cmdClassAll,
                                                         cmdClassClear, cmdRelayClassAll,
                                                         cmdRelayClassClear})
    hidden->hide();
  picMain->hide();

  // Options in one group, none chosen at the start.
  auto* modes = new QButtonGroup(this);
  for (QRadioButton* option :
       {optResultList, optStartList, optRealTime, optClock, optApproach, optHtmlFile}) {
    modes->addButton(option);
    // The signal is clicked, not toggled: it comes from the operator, also when the option is
    // already chosen. Clicking the same mode again therefore reopens the fields that
    // ShowSelections has locked.
    connect(option, &QRadioButton::clicked, this, [this, option] { OnModeOptionClicked(option); });
  }
  // A tick changed by code also raises toggled, so the rules run for ShowSelections as well as for
  // the operator.
  connect(chkSelectClass, &QCheckBox::toggled, this, &ctlScreenMode::ApplyClassRule);
  connect(chkSelectPoint, &QCheckBox::toggled, this, &ctlScreenMode::ApplyPointRule);
  connect(cmdClassAll, &QPushButton::clicked, lstClass, &OrvikClientCtrl2::ctlClassCheckList::SelectAll);
  connect(cmdClassClear, &QPushButton::clicked, lstClass, &OrvikClientCtrl2::ctlClassCheckList::ClearAll);
  connect(cmdRelayClassAll, &QPushButton::clicked, lstRelayClass,
          &OrvikClientCtrl2::ctlRelayClassCheckList::SelectAll);
  connect(cmdRelayClassClear, &QPushButton::clicked, lstRelayClass,
          &OrvikClientCtrl2::ctlRelayClassCheckList::ClearAll);
  connect(cmdPointAll, &QPushButton::clicked, lstIndividualInterPoint,
          &OrvikClientCtrl2::ctlInterPointCheckList::SelectAll);
  connect(cmdPointClear, &QPushButton::clicked, lstIndividualInterPoint,
          &OrvikClientCtrl2::ctlInterPointCheckList::ClearAll);
  connect(picReload, &QToolButton::clicked, this, &ctlScreenMode::ReloadHtmlFiles);
  connect(cmdChange, &QPushButton::clicked, this, &ctlScreenMode::SendSettings);
  for (QLineEdit* box : {txtInterval, txtLineSize}) {
    OrvikClientCtrl2::SelectTextOnFocus(box);
    // Return moves on to the next control and does not send the settings; only the change button
    // does that.
    connect(box, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
  }
}

// Qt would cut these connections by itself only in the QObject destructor, after the members of
// this class are gone. Cutting them here keeps a late signal from reaching a handler that uses
// those members.
ctlScreenMode::~ctlScreenMode() {
  for (const auto& connection : clientConnections_) disconnect(connection);
  disconnect(screenReplyConnection_);
  disconnect(controlReplyConnection_);
}

void ctlScreenMode::BuildLayout() {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(picMain);

  auto* main = new QVBoxLayout(picMain);
  main->setContentsMargins(6, 4, 6, 4);
  main->setSpacing(4);
  auto* current = new QHBoxLayout;
  current->addWidget(lblCurrentModeStatic);
  current->addWidget(lblCurrentMode, 1);
  // The description can contain a file name received from another node. QLabel guesses the format
  // by default, so plain text makes sure markup in it is shown as characters.
  lblCurrentMode->setTextFormat(Qt::PlainText);
  // An explicit minimum replaces the one derived from the text, so a long description is cut off
  // instead of pushing the fixed-size panel's layout wider.
  lblCurrentMode->setMinimumWidth(1);
  main->addLayout(current);

  auto* columns = new QHBoxLayout;
  columns->setSpacing(10);
  main->addLayout(columns, 1);

  auto* modes = new QGridLayout;
  modes->setVerticalSpacing(2);
  modes->addWidget(lblModeStatic, 0, 0, 1, 4);
  modes->addWidget(optResultList, 1, 0, 1, 2);
  modes->addWidget(chkOnlyOnePage, 1, 2, 1, 2);
  modes->addWidget(optStartList, 2, 0, 1, 4);
  modes->addWidget(optRealTime, 3, 0, 1, 4);
  modes->addWidget(optClock, 4, 0, 1, 4);
  modes->addWidget(optApproach, 5, 0, 1, 4);
  modes->addWidget(optHtmlFile, 6, 0, 1, 4);
  modes->addWidget(lblInterval, 7, 0, 1, 2);
  modes->addWidget(txtInterval, 7, 2);
  modes->addWidget(lblIntervalSeconds, 7, 3);
  modes->addWidget(lblLineSize, 8, 0, 1, 2);
  modes->addWidget(txtLineSize, 8, 2);
  modes->addWidget(lblHtmlFileName, 9, 0);
  modes->addWidget(picReload, 9, 1);
  modes->addWidget(cboHtmlFile, 9, 2, 1, 2);
  // The empty row below the last field takes the spare height and keeps rows 0 to 9 together at
  // the top.
  modes->setRowStretch(10, 1);
  txtInterval->setMaximumWidth(60);
  txtLineSize->setMaximumWidth(60);
  cboHtmlFile->setMinimumWidth(120);
  // The stretch factors of the three columns are 5, 4 and 4, so the mode column gets the largest
  // share of the width.
  columns->addLayout(modes, 5);

  auto* classes = new QVBoxLayout;
  classes->setSpacing(2);
  classes->addWidget(chkSelectClass);
  classes->addWidget(lstClass, 1);
  // Both lists have the same stretch, but a hidden widget takes no room in a layout, so the
  // visible list fills the column. The four buttons below work the same way.
  classes->addWidget(lstRelayClass, 1);
  auto* classButtons = new QHBoxLayout;
  for (QPushButton* button : {cmdClassAll, cmdClassClear, cmdRelayClassAll, cmdRelayClassClear})
    classButtons->addWidget(button);
  classes->addLayout(classButtons);
  columns->addLayout(classes, 4);

  auto* points = new QVBoxLayout;
  points->setSpacing(2);
  points->addWidget(chkSelectPoint);
  points->addWidget(lstIndividualInterPoint, 1);
  auto* pointButtons = new QHBoxLayout;
  pointButtons->addWidget(cmdPointAll);
  pointButtons->addWidget(cmdPointClear);
  points->addLayout(pointButtons);
  points->addWidget(cmdChange, 0, Qt::AlignRight);
  columns->addLayout(points, 4);
}

// Can be called again with another client or with null: the old connections are cut first, so
// signals from a former client no longer reach the panel.
void ctlScreenMode::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  for (const auto& connection : clientConnections_) disconnect(connection);
  clientConnections_.clear();
  clientSystem_ = clientSystem;
  picMain->hide();
  if (clientSystem == nullptr) return;
  clientConnections_ << connect(clientSystem, &OrvikClient2::clsClientSystem::Connected, this,
                                &ctlScreenMode::OnConnected);
  clientConnections_ << connect(clientSystem, &OrvikClient2::clsClientSystem::Disconnected,
                                picMain, &QWidget::hide);
  // A client that is already connected will not raise Connected for this panel, so the same
  // handler is called directly.
  if (clientSystem->NetworkStatus() == OrvikClient2::OrvikNetworkStatus::onsConnect) OnConnected();
}

// May be called before or after the connection is up. Before it, only the object is stored, and
// OnConnected shows the local settings later.
void ctlScreenMode::setScreenReplyObject(clsScreenReply* screenReply) {
  disconnect(screenReplyConnection_);
  screenReply_ = screenReply;
  if (screenReply == nullptr) return;
  // A mode change refreshes only the description line. The option, lists and boxes keep what the
  // operator is preparing.
  screenReplyConnection_ = connect(screenReply, &clsScreenReply::ModeChanged, this,
                                   [this] { ShowDescription(LocalSettings()); });
  if (clientSystem_ != nullptr &&
      clientSystem_->NetworkStatus() == OrvikClient2::OrvikNetworkStatus::onsConnect)
    ShowLocalSettings();
}

void ctlScreenMode::setConrtolReplyObject(clsScreenControlReply* controlReply) {
  disconnect(controlReplyConnection_);
  controlReply_ = controlReply;
  if (controlReply == nullptr) return;
  controlReplyConnection_ = connect(controlReply, &clsScreenControlReply::ModeChangedReceived2, this,
                                    &ctlScreenMode::OnNoticeReceived);
}

// Before the connection is up the address is only kept; OnConnected then asks for the settings,
// provided no local reply object is set.
void ctlScreenMode::setTargetNodeAddress(const QString& nodeAddress) {
  targetNodeAddress_ = nodeAddress;
  if (clientSystem_ != nullptr &&
      clientSystem_->NetworkStatus() == OrvikClient2::OrvikNetworkStatus::onsConnect)
    AskCurrentSettings();
}

bool ctlScreenMode::RelayEvent() const {
  return ScreenSelection::RelayMode(ScreenSelection::RelayDataOf(
      clientSystem_ != nullptr ? clientSystem_->DataSystemObject() : nullptr));
}

// Prepares the panel for the kind of event: a relay event shows the relay class list and hides the
// point controls, any other event does the reverse. The lists receive their data before the
// settings are requested or shown, so the selections are applied to lists of the current event. A
// local reply object takes precedence over a target address.
void ctlScreenMode::OnConnected() {
  picMain->hide();
  const bool relay = RelayEvent();
  for (QWidget* control : std::initializer_list<QWidget*>{lstClass, cmdClassAll, cmdClassClear})
    control->setVisible(!relay);
  for (QWidget* control :
       std::initializer_list<QWidget*>{lstRelayClass, cmdRelayClassAll, cmdRelayClassClear})
    control->setVisible(relay);
  for (QWidget* control : std::initializer_list<QWidget*>{chkSelectPoint, lstIndividualInterPoint,
                                                          cmdPointAll, cmdPointClear})
    control->setVisible(!relay);
  OrvikClient2::clsDataSystem* dataSystem = clientSystem_->DataSystemObject();
  lstClass->DataSet(dataSystem);
  lstRelayClass->DataSet(dataSystem);
  lstIndividualInterPoint->DataSet(dataSystem);
  if (screenReply_ != nullptr) ShowLocalSettings();
  else if (!targetNodeAddress_.isEmpty()) AskCurrentSettings();
}

// Follows the chain from client system to network system to link and gives null as soon as one
// step is missing, so callers have to test the result. The caller owns the request.
std::unique_ptr<OrvikClient2::clsRequest> ctlScreenMode::NewRequest() {
  OrvikClient2::clsNetworkSystem* network =
      clientSystem_ != nullptr ? clientSystem_->NetworkSystemObject() : nullptr;
  OrvikClient2::clsNetworkData* link = network != nullptr ? network->NetworkDataObject() : nullptr;
  return link != nullptr ? link->RequestObject() : nullptr;
}

void ctlScreenMode::Drop(std::unique_ptr<OrvikClient2::clsRequest>& request) {
  // Releasing the pointer first leaves the member null at once, ready for a new request, while the
  // old object lives until the event loop deletes it.
  if (request) request.release()->deleteLater();
}

void ctlScreenMode::AskCurrentSettings() {
  picMain->hide();
  // A newer question replaces the waiting one, whose answer is then not used.
  Drop(currentModeRequest_);
  currentModeRequest_ = NewRequest();
  if (!currentModeRequest_) return;
  connect(currentModeRequest_.get(), &OrvikClient2::clsRequest::Answered, this,
          &ctlScreenMode::OnCurrentSettingsAnswered);
  currentModeRequest_->SendRequest(QStringLiteral("ScreenCurrentMode2"), QString(), targetNodeAddress_);
  // Takes the previous screen's selection out of the class lists while the panel is hidden and the
  // answer is awaited.
  lstClass->setSelectionTable(nullptr);
  lstRelayClass->setSelectionTable(nullptr);
}

// Decodes the answer and opens the panel. The controller address and the one-page limit are
// decoded too but have no place in Settings, so chkOnlyOnePage keeps its state. An empty answer
// still shows the panel, with no mode and no class or point restriction.
void ctlScreenMode::OnCurrentSettingsAnswered(const QString& answer) {
  // The request is raising this signal right now, which is why it is dropped through deleteLater
  // and not deleted here.
  Drop(currentModeRequest_);
  clsScreenStatus status;
  status.Decode(answer);
  const Settings settings{status.ScreenMode,
                          status.ContentsInterval,
                          status.ContentsLineSize,
                          status.SelectedClassIdList,
                          status.SelectedInterPointIdList,
                          status.HtmlFileName};
  ShowDescription(settings);
  ShowSelections(settings);
  picMain->show();
}

// Reads through screenReply_ without a test, so call it only while a reply object is set.
ctlScreenMode::Settings ctlScreenMode::LocalSettings() const {
  return {screenReply_->ScreenMode(),
          screenReply_->ContentsInterval(),
          screenReply_->ContentsLineSize(),
          screenReply_->SelectedClassIdList(),
          screenReply_->SelectedInterPointIdList(),
          screenReply_->HtmlFileName()};
}

void ctlScreenMode::ShowLocalSettings() {
  const Settings settings = LocalSettings();
  ShowDescription(settings);
  ShowSelections(settings);
  picMain->show();
}

void ctlScreenMode::ShowDescription(const Settings& settings) {
  lblCurrentMode->setText(basScreen::GetScreenModeDescription(
      clientSystem_, settings.mode, settings.interval, settings.lineSize, settings.classIds,
      settings.pointIds, settings.htmlFileName));
}

// Shows the selections and then locks them. The mode options are left alone: the mode in force
// appears only in the description line.
void ctlScreenMode::ShowSelections(const Settings& settings) {
  lstClass->setSelectionTable(ToSelection(settings.classIds));
  lstRelayClass->setSelectionTable(ToSelection(settings.classIds));
  chkSelectClass->setChecked(settings.classIds.has_value());
  // toggled is raised only when the tick changes, so the rule is also applied by hand for a box
  // that already had the right state. The locks have to follow it, because with the box still
  // enabled and ticked the rule opens the lists.
  ApplyClassRule();
  chkSelectClass->setEnabled(false);
  lstClass->setEnabled(false);
  lstRelayClass->setEnabled(false);
  lstIndividualInterPoint->setSelectionTable(ToSelection(settings.pointIds));
  chkSelectPoint->setChecked(settings.pointIds.has_value());
  ApplyPointRule();
  chkSelectPoint->setEnabled(false);
  lstIndividualInterPoint->setEnabled(false);
}

// Opens the fields that the clicked mode uses: classes for every mode but clock and HTML, the
// interval for both lists and real time, line size and points for real time alone. The two rules
// run last because they read the enabled state set here.
void ctlScreenMode::OnModeOptionClicked(QRadioButton* option) {
  const bool lists = option == optResultList || option == optStartList;
  const bool realTime = option == optRealTime;
  chkSelectClass->setEnabled(lists || realTime || option == optApproach);
  for (QWidget* field : std::initializer_list<QWidget*>{lblLineSize, txtLineSize})
    field->setEnabled(realTime);
  for (QWidget* field : std::initializer_list<QWidget*>{lblInterval, txtInterval, lblIntervalSeconds})
    field->setEnabled(lists || realTime);
  chkSelectPoint->setEnabled(realTime);
  cboHtmlFile->setEnabled(option == optHtmlFile);
  ApplyClassRule();
  ApplyPointRule();
}

void ctlScreenMode::ApplyClassRule() {
  // A disabled box keeps its tick, so both conditions count. With the box ticked under the result
  // list, a click on clock closes the class lists, and a click on the start list opens them again
  // with the tick still there.
  const bool open = chkSelectClass->isEnabled() && chkSelectClass->isChecked();
  lstClass->setEnabled(open);
  lstRelayClass->setEnabled(open);
  cmdClassAll->setEnabled(lstClass->Enabled());
  cmdClassClear->setEnabled(lstClass->Enabled());
  cmdRelayClassAll->setEnabled(lstRelayClass->Enabled());
  cmdRelayClassClear->setEnabled(lstRelayClass->Enabled());
}

void ctlScreenMode::ApplyPointRule() {
  const bool open = chkSelectPoint->isEnabled() && chkSelectPoint->isChecked();
  lstIndividualInterPoint->setEnabled(open);
  cmdPointAll->setEnabled(open);
  cmdPointClear->setEnabled(open);
}

// Fetches the file names from the local reply object or, without one, from the target node. The
// combo box and the reload button are disabled meanwhile; FillHtmlFiles ends that state on both
// paths.
void ctlScreenMode::ReloadHtmlFiles() {
  cboHtmlFile->setEnabled(false);
  picReload->setEnabled(false);
  if (screenReply_ != nullptr) {
    FillHtmlFiles(screenReply_->ContentsFolderHtmlFileList());
    return;
  }
  Drop(htmlFileListRequest_);
  htmlFileListRequest_ = NewRequest();
  if (!htmlFileListRequest_) return;
  connect(htmlFileListRequest_.get(), &OrvikClient2::clsRequest::Answered, this,
          [this](const QString& answer) {
            Drop(htmlFileListRequest_);
            // Splitting an empty answer would give one empty name, so it is turned into an empty
            // list first.
            FillHtmlFiles(answer.isEmpty()
                              ? QStringList()
                              : answer.split(Common::DelimiterTokens::kResultScreenStatusDelimiter));
          });
  htmlFileListRequest_->SendRequest(QStringLiteral("HtmlFileList"), QString(), targetNodeAddress_);
}

void ctlScreenMode::FillHtmlFiles(const QStringList& names) {
  cboHtmlFile->clear();
  cboHtmlFile->addItems(names);
  if (!names.isEmpty()) cboHtmlFile->setCurrentIndex(0);
  // The list opens only if HTML is the chosen mode, the same condition as in OnModeOptionClicked,
  // so a reload under another mode leaves it closed.
  cboHtmlFile->setEnabled(optHtmlFile->isChecked());
  picReload->setEnabled(true);
}

// Collects the controls into a record without sending it. ControlAddress stays empty; SendSettings
// fills it for the local case only. With no option chosen, ScreenMode keeps its default of 0.
clsScreenStatus ctlScreenMode::SettingsToSend() const {
  clsScreenStatus status;
  const std::pair<QRadioButton*, int> modes[] = {
      {optResultList, basScreenConst::kResultList}, {optStartList, basScreenConst::kStartList},
      {optRealTime, basScreenConst::kRealTime},     {optClock, basScreenConst::kClock},
      {optApproach, basScreenConst::kApproaching},  {optHtmlFile, basScreenConst::kHtml}};
  for (const auto& [option, mode] : modes)
    if (option->isChecked()) {
      status.ScreenMode = mode;
      break;
    }
  // The boxes accept free text, so the numbers go through the same conversions that Decode uses
  // for the received fields.
  status.ContentsInterval = static_cast<float>(Platform::NumberText::LeadingNumber(txtInterval->text()));
  status.ContentsLineSize =
      Platform::Rounding::ToLongHalfEven(Platform::NumberText::LeadingNumber(txtLineSize->text()))
          .value_or(0);
  // An unticked box gives an empty list. Encode writes that as an empty field, which Decode on the
  // other side reads as none, meaning every class.
  status.SelectedClassIdList = QStringList();
  if (chkSelectClass->isChecked())
    status.SelectedClassIdList =
        FromSelection(RelayEvent() ? lstRelayClass->SelectionTable() : lstClass->SelectionTable());
  status.SelectedInterPointIdList = QStringList();
  // Points count only while their box is enabled, which a click on real time does. After real time
  // with ticked points and then a click on clock, the point list sent is empty.
  if (chkSelectPoint->isEnabled() && chkSelectPoint->isChecked())
    status.SelectedInterPointIdList = FromSelection(lstIndividualInterPoint->SelectionTable());
  // An empty combo box has index -1, which gives an empty file name.
  status.HtmlFileName = cboHtmlFile->currentIndex() >= 0 ? cboHtmlFile->currentText() : QString();
  status.LimitOnePageByClass = chkOnlyOnePage->isChecked();
  return status;
}

void ctlScreenMode::SendSettings() {
  clsScreenStatus status = SettingsToSend();
  if (screenReply_ != nullptr) {
    status.ControlAddress = kLocalControlAddress;
    screenReply_->ChangeMode(status);
    return;
  }
  // Nobody waits for the answer; the requester goes once it came or failed.
  OrvikClient2::clsRequest* change = NewRequest().release();
  if (change == nullptr) return;
  // As a child of the panel, the request is also deleted with it if neither an answer nor an error
  // arrives before then.
  change->setParent(this);
  connect(change, &OrvikClient2::clsRequest::Answered, change, &QObject::deleteLater);
  connect(change, &OrvikClient2::clsRequest::RequestError, change, &QObject::deleteLater);
  change->SendRequest(QStringLiteral("ScreenChangeMode2"), status.Encode(), targetNodeAddress_);
}

void ctlScreenMode::OnNoticeReceived(const QString& remoteNodeAddress, const clsScreenStatus& status) {
  // Notices can come from other screens too; only those of the node this panel is set to are
  // shown. Like a local mode change, they update the description and leave the controls untouched.
  if (remoteNodeAddress != targetNodeAddress_) return;
  ShowDescription({status.ScreenMode, status.ContentsInterval, status.ContentsLineSize,
                   status.SelectedClassIdList, status.SelectedInterPointIdList, status.HtmlFileName});
}

}  // namespace OrvikScreen2
