/*
 * Gathers start card numbers, compares them with the main data and registers the DNS changes that
 * follow from the comparison. Numbers arrive from an MTR, from a station's memory, from a text
 * file or by hand, and each path stocks them in the change journal and then flushes. The lists on
 * screen are not edited directly: when the card data reports a refreshed start card list, the
 * counts are reset and the comparison runs again. DataSet supplies the data objects and the MTR
 * reader the handlers work on; ReleaseAll takes that wiring down again before a new DataSet, on
 * close and on destruction.
 */
#include "controls/cardreader/frmEmitStartCheck.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

#include "client/cards/clsCardData.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "client/network/OrvikNetworkStatus.h"
#include "client/network/clsConfigData.h"
#include "client/readers/clsCardReader.h"
#include "client/readers/clsEmitMtrData.h"
#include "client/readers/ctlSIMemoryReader.h"
#include "client/services/clsServiceSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasGeneralFiles.h"
#include "common/CbasWinAPI.h"
#include "common/DamagedLinesNotice.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/cardreader/EmitMtrSource.h"
#include "controls/cardreader/StartCardSources.h"
#include "controls/cardreader/ctlEmitMtrPanel.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/OpenWindowList.h"
#include "platform/Prompt.h"
#include "platform/SoundPlayer.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikClientCtrl2 {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;
using Platform::Prompt;

namespace {

// Serves three purposes: the prefix of the names given to the event guard, the window's object
// name, and the key under which its position is cascaded.
const QString kStartCheckRoutine = QStringLiteral("frmEmitStartCheck");
// Bounds both the port lists and the configured port accepted in DataSet, so a configured port
// always has a list entry.
constexpr int kStartCheckPorts = 16;

// Wraps a slot body so that it runs inside RunEventHandler under a name such as
// frmEmitStartCheck.cmdRead_Click. The inner lambda takes whatever the signal sends and passes all
// of it on, so a handler must accept the signal's full argument list; that is why the clicked
// handlers declare an unused bool. Only the pointer to the routine name is kept, so it must be a
// literal or otherwise outlive the connection.
template <typename Handler>
auto StartCheckHandler(const char* routine, Handler handler) {
  return [routine, handler](auto&&... args) {
    Common::RunEventHandler(kStartCheckRoutine + QLatin1Char('.') + QString::fromLatin1(routine),
                            [&] { handler(args...); });
  };
}

QPushButton* StartCheckButton(QWidget* parent, const char* key) {
  auto* button = new QPushButton(GetResourceText(key), parent);
  button->setAutoDefault(false);
  return button;
}

// Plain text is forced because QLabel otherwise detects rich text by itself, and a text containing
// something like <b> would be rendered as markup instead of shown as it is.
QLabel* StartCheckLabel(QWidget* parent, const QString& text = QString()) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  return label;
}

// The entries run from COM1 upwards without gaps, so list index and port number differ by exactly
// one: COM3 sits at index 2. The code that reads the selection adds 1 and the code that sets it
// subtracts 1; inserting an entry or reordering the list would break both.
QComboBox* StartCheckPortList(QWidget* parent) {
  auto* list = new QComboBox(parent);
  for (int port = 1; port <= kStartCheckPorts; ++port) list->addItem(QStringLiteral("COM%1").arg(port));
  list->setCurrentIndex(0);
  return list;
}

void FillLines(QListWidget* list, const QStringList& lines) {
  list->clear();
  list->addItems(lines);
}

QStringList LinesOf(const QList<StartCheckComparison::Entry>& entries) {
  QStringList lines;
  for (const auto& entry : entries) lines << entry.line;
  return lines;
}

void ShowStartCheckMessage(const QString& text, const QString& title, Prompt::Icon icon) {
  Prompt::Message message;
  message.text = text;
  message.title = title;
  message.icon = icon;
  Prompt::Current().ShowMessage(message);
}

}  // namespace

// The window deletes itself when closed, so nobody may keep using a plain pointer to it after
// close(). The constructor only builds the controls and wires the station reader; the MTR reader
// and the data objects come with DataSet.
frmEmitStartCheck::frmEmitStartCheck(QWidget* parent) : QWidget(parent, Qt::Window) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(kStartCheckRoutine);
  setWindowTitle(GetResourceText("RES_WINDOW_TITLE_EMIT_START_CHECK"));
  comMemoryReader_ = new OrvikClient2::ctlSIMemoryReader(this);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(ToPixels(120), ToPixels(120), ToPixels(120), ToPixels(120));
  auto* tabs = new QHBoxLayout();
  tabs->setSpacing(0);
  // The order of these captions is the panel index used everywhere: 0 MTR, 1 comparison, 2 station
  // memory. It must match the order in which the panels are appended to pnlMain_, because
  // SelectPanel pairs tab and panel by position, and OnStationOk takes its message title from tab
  // 2.
  const char* const captions[] = {"RES_TAB_READ_FROM_MTR", "RES_TAB_CHECK_DNS", "RES_TAB_READ_FROM_CHECK_STATION"};
  for (int i = 0; i < 3; ++i) {
    auto* tab = new ctlFloatButton(this);
    tab->setObjectName(QStringLiteral("cmdPanel%1").arg(i));
    tab->setStyle(ctlFloatButton::fbsRectangleButton);
    tab->setCaption1(GetResourceText(captions[i]));
    tab->setCaption2(QString());
    tab->setFixedSize(ToPixels(3200), ToPixels(400));
    tabs->addWidget(tab);
    cmdPanel_ << tab;
    connect(tab, &ctlFloatButton::Click, this, StartCheckHandler("cmdPanel_Click", [this, i] { SelectPanel(i); }));
  }
  tabs->addStretch(1);
  layout->addLayout(tabs);
  pnlMain_ << BuildMtrPanel() << BuildCheckPanel() << BuildStationPanel();
  for (QWidget* panel : pnlMain_) layout->addWidget(panel, 1);
  lblOffline_ = StartCheckLabel(this, GetResourceText("RES_WINDOW_OFFLINE"));
  lblOffline_->setAlignment(Qt::AlignCenter);
  lblOffline_->setWordWrap(true);
  lblOffline_->hide();
  layout->addWidget(lblOffline_, 1);

  // These signals drive the station panel through SetReadoutState, whose flags are the port list
  // first and the read button second. The port stays locked while connecting and while connected;
  // the read button is locked only while connecting. A disconnection also clears the status text.
  connect(comMemoryReader_, &OrvikClient2::ctlSIMemoryReader::Connecting, this,
          StartCheckHandler("comMemoryReader_Connecting",
                            [this] { SetReadoutState(false, false, GetResourceText("RES_250_CONNECTING")); }));
  connect(comMemoryReader_, &OrvikClient2::ctlSIMemoryReader::ConnectFailed, this,
          StartCheckHandler("comMemoryReader_ConnectFailed",
                            [this] { SetReadoutState(true, true, GetResourceText("RES_250_CONNECT_FAILED")); }));
  connect(comMemoryReader_, &OrvikClient2::ctlSIMemoryReader::Connected, this,
          StartCheckHandler("comMemoryReader_Connected",
                            [this] { SetReadoutState(false, true, GetResourceText("RES_250_ONLINE")); }));
  connect(comMemoryReader_, &OrvikClient2::ctlSIMemoryReader::Disconnected, this,
          StartCheckHandler("comMemoryReader_Disconnected", [this] { SetReadoutState(true, true, QString()); }));
  // A timeout changes the text alone and leaves the controls as the last connection signal set
  // them.
  connect(comMemoryReader_, &OrvikClient2::ctlSIMemoryReader::CommTimeOut, this,
          StartCheckHandler("comMemoryReader_CommTimeOut",
                            [this] { lblReadoutStatus_->setText(GetResourceText("RES_250_CONNECT_FAILED")); }));
  // The signal gives the total first, but the label shows the part done first: total 120 and done
  // 30 read "30 / 120". The repaint draws the label at once rather than when the event loop next
  // gets to it, so the count moves even if the reader is busy between reports.
  connect(comMemoryReader_, &OrvikClient2::ctlSIMemoryReader::Progress, this,
          StartCheckHandler("comMemoryReader_Progress", [this](int32_t total, int32_t done) {
            lblReadoutStatus_->setText(QStringLiteral("%1 / %2").arg(done).arg(total));
            lblReadoutStatus_->repaint();
          }));
  connect(comMemoryReader_, &OrvikClient2::ctlSIMemoryReader::Done, this,
          StartCheckHandler("comMemoryReader_Done", [this](const QStringList& records) { OnStationDone(records); }));

  // Fonts are applied once all controls exist, since a control added later would be missed. The
  // tabs then get their caption font on top of that, and only afterwards is the size hint taken,
  // because it depends on the fonts.
  Common::basCommonFunction::ApplyFontToControls(this);
  for (ctlFloatButton* tab : cmdPanel_) tab->ApplyCommonCaptionFont();
  resize(std::max(ToPixels(11000), sizeHint().width()), std::max(ToPixels(9000), sizeHint().height()));
  OpenWindowList::PlaceCascaded(this, kStartCheckRoutine);
  SelectPanel(1);
}

// Runs while the child widgets still exist, as Qt deletes them only in the base class destructor;
// ReleaseAll can therefore still reach pnlMtr_.
frmEmitStartCheck::~frmEmitStartCheck() { ReleaseAll(); }

OrvikClient2::clsCardReader* frmEmitStartCheck::MtrReader() const { return mtrReader_; }

// Two close buttons are built here: cmdClose3_ in the connection row and cmdClose_ inside picMtr_.
// ShowMtrLayout shows the first one only while picMtr_ is hidden, so one of them is on offer in
// either state.
QWidget* frmEmitStartCheck::BuildMtrPanel() {
  auto* panel = new QWidget(this);
  auto* layout = new QVBoxLayout(panel);
  auto* row = new QHBoxLayout();
  cboComPort_ = StartCheckPortList(panel);
  cmdMode_ = StartCheckButton(panel, "RES_250_CONNECT");
  lblInfo_ = StartCheckLabel(panel, GetResourceText("RES_250_OFFLINE"));
  cmdClose3_ = StartCheckButton(panel, "RES_WINDOW_CLOSE");
  row->addWidget(cboComPort_);
  row->addWidget(cmdMode_);
  row->addWidget(lblInfo_, 1);
  row->addWidget(cmdClose3_);
  layout->addLayout(row);
  picMtr_ = new QWidget(panel);
  auto* mtrLayout = new QVBoxLayout(picMtr_);
  mtrLayout->setContentsMargins(0, 0, 0, 0);
  pnlMtr_ = new ctlEmitMtrPanel(picMtr_);
  mtrLayout->addWidget(pnlMtr_, 1);
  cmdRead_ = StartCheckButton(pnlMtr_->ResultButtonArea(), "RES_MTR_MANAGER_READ");
  // The read button belongs to this window but is placed among the result buttons of the MTR
  // panel, below whatever that column already holds. It joins the layout only if that area is laid
  // out by a QVBoxLayout.
  if (auto* buttons = qobject_cast<QVBoxLayout*>(pnlMtr_->ResultButtonArea()->layout())) buttons->addWidget(cmdRead_);
  cmdClose_ = StartCheckButton(picMtr_, "RES_WINDOW_CLOSE");
  auto* closeRow = new QHBoxLayout();
  closeRow->addStretch(1);
  closeRow->addWidget(cmdClose_);
  mtrLayout->addLayout(closeRow);
  layout->addWidget(picMtr_, 1);
  layout->addStretch(0);
  picMtr_->hide();

  connect(cmdMode_, &QPushButton::clicked, this, StartCheckHandler("cmdMode_Click", [this](bool) { OnModeClick(); }));
  connect(cmdRead_, &QPushButton::clicked, this, StartCheckHandler("cmdRead_Click", [this](bool) { OnMtrRead(); }));
  for (QPushButton* closeButton : {cmdClose_, cmdClose3_})
    connect(closeButton, &QPushButton::clicked, this, StartCheckHandler("cmdClose_Click", [this](bool) { close(); }));
  // A search starting forgets the latest package of the one before.
  for (QPushButton* search : {pnlMtr_->cmdSearchSession(), pnlMtr_->cmdSearchNumber(), pnlMtr_->cmdSearchTimestamp()})
    connect(search, &QPushButton::clicked, this, [this](bool) {
      // Zero in both means that no package has arrived in this search. OnMtrTimeOut logs these
      // values, so without the reset a timeout in a new search would be logged with the last card
      // of the previous one.
      latestCardId_ = 0;
      latestTimeStamp_ = 0;
    });
  return panel;
}

QWidget* frmEmitStartCheck::BuildCheckPanel() {
  auto* panel = new QWidget(this);
  auto* layout = new QGridLayout(panel);
  // Builds one column: caption and count side by side in row 0, the list below in row 1. The count
  // and list parameters are references to the member pointers, so the call itself fills in members
  // such as lblDoDns_ and lstDoDns_. Each caption is also appended to resultStatics_.
  auto column = [&](int at, QLabel*& count, QListWidget*& list, const char* key) {
    auto* caption = StartCheckLabel(panel, GetResourceText(key));
    resultStatics_ << caption;
    count = StartCheckLabel(panel);
    list = new QListWidget(panel);
    auto* head = new QHBoxLayout();
    head->addWidget(caption, 1);
    head->addWidget(count);
    layout->addLayout(head, 0, at);
    layout->addWidget(list, 1, at);
  };
  column(0, lblCardCount_, lstStart_, "RES_LABEL_MTR_DATA_COUNT");
  // The first column's caption is taken out of resultStatics_ again and kept under its own name,
  // which leaves the four result captions in the list. This has to happen before the next column
  // is built, or takeLast would fetch the wrong caption.
  lblCardCountStatic_ = resultStatics_.takeLast();
  column(1, lblDoDns_, lstDoDns_, "RES_LABEL_MTR_DO_DNS");
  column(2, lblCancelDns_, lstCancelDns_, "RES_LABEL_MTR_CANCEL_DNS");
  column(3, lblAlreadyDns_, lstAlreadyDns_, "RES_LABEL_MTR_ALREADY_DNS");
  column(4, lblUnknownCard_, lstUnknown_, "RES_LABEL_MTR_UNKNOWN_NUMBER");
  cmdManualAdd_ = StartCheckButton(panel, "RES_BUTTON_MTR_MANUAL_ADD");
  cmdManualDelete_ = StartCheckButton(panel, "RES_BUTTON_MTR_MANUAL_DELETE");
  cmdFileAdd_ = StartCheckButton(panel, "RES_BUTTON_MTR_FILE_ADD");
  cmdDeleteAll_ = StartCheckButton(panel, "RES_BUTTON_MTR_DELETE_ALL");
  cmdCheckDns_ = StartCheckButton(panel, "RES_BUTTON_MTR_DNS_CHECK");
  cmdExecuteDns_ = StartCheckButton(panel, "RES_BUTTON_MTR_DNS_EXECUTE");
  cmdClose2_ = StartCheckButton(panel, "RES_WINDOW_CLOSE");
  auto* startButtons = new QVBoxLayout();
  for (QPushButton* button : {cmdManualAdd_, cmdManualDelete_, cmdFileAdd_, cmdDeleteAll_}) startButtons->addWidget(button);
  layout->addLayout(startButtons, 2, 0);
  auto* commands = new QHBoxLayout();
  commands->addWidget(cmdCheckDns_);
  commands->addWidget(cmdExecuteDns_);
  commands->addStretch(1);
  commands->addWidget(cmdClose2_);
  layout->addLayout(commands, 2, 1, 1, 4, Qt::AlignBottom);
  layout->setRowStretch(1, 1);

  connect(cmdManualAdd_, &QPushButton::clicked, this,
          StartCheckHandler("cmdManualAdd_Click", [this](bool) { OnManualAdd(); }));
  connect(cmdManualDelete_, &QPushButton::clicked, this,
          StartCheckHandler("cmdManualDelete_Click", [this](bool) { OnManualDelete(); }));
  connect(cmdFileAdd_, &QPushButton::clicked, this, StartCheckHandler("cmdFileAdd_Click", [this](bool) { OnFileAdd(); }));
  connect(cmdDeleteAll_, &QPushButton::clicked, this,
          StartCheckHandler("cmdDeleteAll_Click", [this](bool) { OnDeleteAll(); }));
  connect(cmdCheckDns_, &QPushButton::clicked, this, StartCheckHandler("cmdCheckDns_Click", [this](bool) { CheckDns(); }));
  connect(cmdExecuteDns_, &QPushButton::clicked, this,
          StartCheckHandler("cmdExecuteDns_Click", [this](bool) { ExecuteDns(); }));
  connect(cmdClose2_, &QPushButton::clicked, this, StartCheckHandler("cmdClose2_Click", [this](bool) { close(); }));
  return panel;
}

QWidget* frmEmitStartCheck::BuildStationPanel() {
  auto* panel = new QWidget(this);
  auto* layout = new QVBoxLayout(panel);
  auto* row = new QHBoxLayout();
  cboComPort2_ = StartCheckPortList(panel);
  cmdReadOut_ = StartCheckButton(panel, "RES_BUTTON_READOUT");
  lblReadoutStatus_ = StartCheckLabel(panel);
  auto* countStatic = StartCheckLabel(panel, GetResourceText("RES_LABEL_MTR_DATA_COUNT"));
  lblCardCount2_ = StartCheckLabel(panel);
  row->addWidget(cboComPort2_);
  row->addWidget(cmdReadOut_);
  row->addWidget(lblReadoutStatus_, 1);
  row->addWidget(countStatic);
  row->addWidget(lblCardCount2_);
  layout->addLayout(row);
  lblSIRead1_ = StartCheckLabel(panel, GetResourceText("RES_MESSAGE_SI_CHECK_1"));
  lblSIRead2_ = StartCheckLabel(panel, GetResourceText("RES_MESSAGE_SI_CHECK_2"));
  lblSIRead1_->setWordWrap(true);
  lblSIRead2_->setWordWrap(true);
  layout->addWidget(lblSIRead1_);
  layout->addWidget(lblSIRead2_);
  txtReadoutResult_ = new QPlainTextEdit(panel);
  layout->addWidget(txtReadoutResult_, 1);
  cmdRead2_ = StartCheckButton(panel, "RES_OK");
  cmdCancel2_ = StartCheckButton(panel, "RES_CLIENT_CONTROL_CANCEL");
  auto* buttons = new QHBoxLayout();
  buttons->addStretch(1);
  buttons->addWidget(cmdRead2_);
  buttons->addWidget(cmdCancel2_);
  layout->addLayout(buttons);
  layout->addStretch(0);

  connect(cmdReadOut_, &QPushButton::clicked, this, StartCheckHandler("cmdReadOut_Click", [this](bool) { OnReadOut(); }));
  connect(cmdRead2_, &QPushButton::clicked, this, StartCheckHandler("cmdRead2_Click", [this](bool) { OnStationOk(); }));
  connect(cmdCancel2_, &QPushButton::clicked, this,
          StartCheckHandler("cmdCancel2_Click", [this](bool) { SetStationIdle(); }));
  // Puts the panel into its idle state; this needs the text box, both buttons and both hint
  // labels, so it comes after all of them are created.
  SetStationIdle();
  return panel;
}

// Binds the window to a client system and may be called again with another one. ReleaseAll has to
// come first: it uses the old pointers to cut the old connections, and without it a second call
// would leave handlers of the former system connected. With a null system the window stays
// unbound. Otherwise the data objects are fetched, the MTR reader is created, and the comparison
// is run once at the end.
void frmEmitStartCheck::DataSet(OrvikClient2::clsClientSystem* ClientSystemObject) {
  ReleaseAll();
  clientSystem_ = ClientSystemObject;
  if (!clientSystem_) return;
  OrvikClient2::clsDataSystem* dataSystem = clientSystem_->DataSystemObject();
  changesData_ = dataSystem ? dataSystem->ChangesDataObject() : nullptr;
  operationData_ = clientSystem_->OperationDataObject();
  mainData_ = dataSystem ? dataSystem->MainDataObject() : nullptr;
  cardData_ = dataSystem ? dynamic_cast<OrvikClient2::clsCardData*>(
                               dataSystem->DataObject(OrvikClient2::DataObjectRole::Card))
                         : nullptr;
  connect(clientSystem_, &OrvikClient2::clsClientSystem::Disconnected, this,
          StartCheckHandler("mClientSystem_Disconnected", [this] { close(); }));
  // This is the way every change gets back to the screen: the add and delete handlers only stock
  // and flush, and the lists follow when the card data reports its new start card list.
  if (cardData_)
    connect(cardData_, &OrvikClient2::clsCardData::RefreshedStartCardList, this,
            StartCheckHandler("mCardData_RefreshedStartCardList", [this] {
              ResetDnsDisplay();
              CheckDns();
            }));

  // The window's own MTR reader: the desk's reading service is not touched.
  auto* reader = new OrvikClient2::clsCardReader(this);
  reader->setClientSystemObject(clientSystem_);
  reader->setCardReaderType(OrvikClient2::oerutEmit);
  reader->setEmitHardwareType(OrvikClient2::oehtMtr);
  mtrReader_ = reader;
  mtrSource_ = EmitMtrSource::OfCardReader(reader);
  // The panel receives a bare pointer while mtrSource_ keeps the ownership, so the panel must be
  // given a null source before mtrSource_ is reset or replaced.
  pnlMtr_->setSource(mtrSource_.get(), mainData_);
  connect(reader, &OrvikClient2::clsCardReader::Connecting, this, StartCheckHandler("mMtrReader_Connecting", [this] {
            ShowMtrLayout(1);
            lblInfo_->repaint();
          }));
  connect(reader, &OrvikClient2::clsCardReader::Connected, this,
          StartCheckHandler("mMtrReader_Connected", [this] { ShowMtrLayout(2); }));
  connect(reader, &OrvikClient2::clsCardReader::ConnectFailed, this,
          StartCheckHandler("mMtrReader_ConnectFailed", [this] { ShowMtrLayout(-1); }));
  connect(reader, &OrvikClient2::clsCardReader::Disconnected, this,
          StartCheckHandler("mMtrReader_Disconnected", [this] { ShowMtrLayout(0); }));
  connect(reader, &OrvikClient2::clsCardReader::GotMtrDataMessage, this,
          [this](std::shared_ptr<OrvikClient2::clsEmitMtrData> data) { OnMtrData(std::move(data)); });
  // Connected without StartCheckHandler because OnMtrTimeOut sets up the guard itself, separately
  // for the log entry and for the message shown later.
  connect(reader, &OrvikClient2::clsCardReader::MtrDataTimeOut, this,
          [this](int32_t package) { OnMtrTimeOut(package); });
  ShowMtrLayout(reader->ConnectionStatus() != 0 ? 2 : 0);
  pnlMtr_->RefreshStatusDisplay();

  if (clientSystem_->NetworkStatus() == OrvikClient2::OrvikNetworkStatus::onsConnect) {
    SelectPanel(1);
  } else {
    ShowOffline();
  }
  if (OrvikClient2::clsServiceSystem* services = clientSystem_->ServiceSystemObject()) {
    bool ok = false;
    const int port = services->ConfigDataObject()
                         ->Value(QStringLiteral("SI_READER"), QStringLiteral("COM_PORT"), QStringLiteral("1"))
                         .trimmed()
                         .toInt(&ok);
    // Only a whole number from 1 to 16 moves the selection of the station port list: "3" selects
    // index 2, while "0", "17" or "abc" leave the list where it was. An absent setting counts as
    // port 1.
    if (ok && port >= 1 && port <= kStartCheckPorts) cboComPort2_->setCurrentIndex(port - 1);
  }
  // The reset comes before the comparison because it sets the counts, which CheckDns does not
  // touch, and hides the results, which CheckDns shows again. Both run offline as well; the
  // results then stay unseen since the panel around them is hidden.
  ResetDnsDisplay();
  CheckDns();
}

void frmEmitStartCheck::ShowOffline() {
  for (auto* tab : cmdPanel_) tab->hide();
  for (QWidget* panel : pnlMain_) panel->hide();
  lblOffline_->show();
}

// Shows the panel at this index, hides the others and recolours the tabs to match. While the
// offline notice is visible it does nothing, so that no panel appears beside the notice.
void frmEmitStartCheck::SelectPanel(int index) {
  if (lblOffline_->isVisible()) return;
  for (int i = 0; i < pnlMain_.size(); ++i) {
    ctlFloatButton* tab = cmdPanel_.at(i);
    const bool selected = i == index;
    pnlMain_.at(i)->setVisible(selected);
    tab->setFillColor(selected ? QColor(96, 96, 96) : QColor(192, 192, 192));
    tab->setFillColorOnMouse(selected ? QColor(96, 96, 96) : QColor(160, 160, 160));
    tab->setBorderColor(Qt::black);
    tab->setBorderColorOnMouse(Qt::black);
    tab->setForeColor1(selected ? QColor(Qt::white) : QColor(96, 96, 96));
    tab->setForeColorOnMouse1(selected ? QColor(Qt::white) : QColor(Qt::black));
    // The tabs sit edge to edge without spacing, so the selected one is raised to be drawn above
    // its neighbours.
    if (selected) tab->raise();
    tab->ReDraw();
  }
}

void frmEmitStartCheck::Beep() { Common::CbasWinAPI::Beep(Platform::SoundPlayer::kDefaultBeep); }

// The change journal always leaves before the operation log.
void frmEmitStartCheck::Flush() {
  if (changesData_) changesData_->FlashStock();
  if (operationData_) operationData_->FlashStock();
}

// ---- MTR ----------------------------------------------------------------

void frmEmitStartCheck::OnModeClick() {
  if (!mtrReader_) return;
  // Any status other than 0 counts as a connection to be ended, including one that is still being
  // set up.
  if (mtrReader_->ConnectionStatus() != 0) {
    mtrReader_->Disconnect();
    return;
  }
  mtrReader_->setEmitHardwareType(OrvikClient2::oehtMtr);
  mtrReader_->setComPort(cboComPort_->currentIndex() + 1);
  mtrReader_->Connect();
}

// 1 connecting, 2 connected, -1 failed, 0 disconnected.
void frmEmitStartCheck::ShowMtrLayout(int status) {
  // The port can be chosen only when disconnected or after a failure (0 and -1). The mode button
  // is locked only while connecting, so a failed attempt can be repeated at once.
  cboComPort_->setEnabled(status <= 0);
  cmdMode_->setEnabled(status != 1);
  cmdMode_->setText(GetResourceText(status == 2 ? "RES_250_DISCONNECT" : "RES_250_CONNECT"));
  picMtr_->setVisible(status == 2);
  cmdClose3_->setVisible(status != 2);
  QString key = "RES_250_OFFLINE";
  QString colour = QStringLiteral("red");
  if (status == 1) key = "RES_250_CONNECTING", colour = QStringLiteral("rgb(128,128,128)");
  if (status == 2) key = "RES_250_ONLINE", colour = QStringLiteral("blue");
  if (status == -1) key = "RES_250_CONNECT_FAILED";
  lblInfo_->setText(GetResourceText(key));
  lblInfo_->setStyleSheet(QStringLiteral("color: %1").arg(colour));
  // A disconnection may cut off a search, so the search and result areas are put away and the
  // three search buttons made usable again; the next connection then starts with a fresh panel. A
  // failed attempt does not come through here.
  if (status == 0) {
    pnlMtr_->picSearch()->hide();
    pnlMtr_->picSearchResult()->hide();
    for (QPushButton* search : {pnlMtr_->cmdSearchSession(), pnlMtr_->cmdSearchNumber(), pnlMtr_->cmdSearchTimestamp()})
      search->setEnabled(true);
  }
}

// Keeps card number and time of the latest package for the timeout log. Packages that arrive while
// the panel is not waiting for any are ignored, so they cannot overwrite what belongs to a search.
void frmEmitStartCheck::OnMtrData(std::shared_ptr<OrvikClient2::clsEmitMtrData> data) {
  if (!data || !pnlMtr_->Waiting()) return;
  latestCardId_ = data->CardId();
  latestTimeStamp_ = data->TimeStampTime();
}

// Takes the ticked packages over as start cards, each number once. A number is skipped if it is
// already in the card data's list or came up earlier in this run: with 501, 501 and 502 ticked and
// 502 already listed, only 501 is added, and once. The log entry is stocked even if nothing is
// added.
void frmEmitStartCheck::OnMtrRead() {
  if (!changesData_ || !operationData_ || !cardData_) return;
  const auto listed = cardData_->StartCardNumberList();
  QSet<int32_t> taken;
  operationData_->AddEmitStartCardLog();
  for (const auto& package : pnlMtr_->TickedPackages()) {
    const int32_t number = package->CardId();
    if (taken.contains(number) || listed->HasKey(QString::number(number))) continue;
    taken.insert(number);
    changesData_->AddGotStartCard(number);
  }
  Flush();
  pnlMtr_->picSearchResult()->hide();
  pnlMtr_->picSearch()->hide();
  for (QPushButton* search : {pnlMtr_->cmdSearchSession(), pnlMtr_->cmdSearchNumber(), pnlMtr_->cmdSearchTimestamp()})
    search->setEnabled(true);
  // Moves on to the comparison, whose lists are brought up to date by the card data's refresh
  // signal and not by this call.
  SelectPanel(1);
}

// Told once the reader's report has returned: the search goes on meanwhile.
void frmEmitStartCheck::OnMtrTimeOut(int32_t packageNumber) {
  Common::RunEventHandler(kStartCheckRoutine + QStringLiteral(".mMtrReader_MtrDataTimeOut"), [&] {
    if (operationData_) {
      operationData_->AddEmitMtrTimeOutLog(QString::number(packageNumber), latestCardId_, latestTimeStamp_);
      operationData_->FlashStock();
    }
  });
  // The lambda runs after this method has returned, so packageNumber is captured by value; the
  // reference capture used for the log entry above would be dangling here.
  Common::RunEventHandlerLater(this, kStartCheckRoutine + QStringLiteral(".MtrDataTimeOut"), [this, packageNumber] {
    ShowStartCheckMessage(GetResourceText("RES_MESSAGE_MTR_TIMEOUT", true) + QStringLiteral(" : ") +
                              QString::number(packageNumber),
                          windowTitle(), Prompt::Icon::None);
  });
}

// ---- Comparison -------------------------------------------------------------

void frmEmitStartCheck::SetComparisonVisible(bool visible) {
  // The element type is spelled out because the list mixes list widgets, labels and buttons, from
  // which no common type would be deduced. The check and close buttons are left out on purpose of
  // use: they stay available while the results are hidden.
  for (QWidget* widget : std::initializer_list<QWidget*>{
           lstDoDns_, lstCancelDns_, lstAlreadyDns_, lstUnknown_, lblDoDns_, lblCancelDns_, lblAlreadyDns_,
           lblUnknownCard_, lstStart_, lblCardCount_, lblCardCountStatic_, cmdExecuteDns_, cmdManualAdd_,
           cmdManualDelete_, cmdDeleteAll_, cmdFileAdd_})
    widget->setVisible(visible);
  for (QLabel* caption : resultStatics_) caption->setVisible(visible);
}

void frmEmitStartCheck::ResetDnsDisplay() {
  int count = 0;
  // The count is the sum of both start lists, card numbers and runner numbers: 40 cards and 3
  // runners show 43. Without card data it is 0. The station panel shows the same figure.
  if (cardData_) count = cardData_->StartCardNumberList()->Count() + cardData_->StartRunnerNumberList()->Count();
  lblCardCount_->setText(QString::number(count));
  lblCardCount2_->setText(QString::number(count));
  comparison_.Clear();
  SetComparisonVisible(false);
}

// Compares the main data with both start lists and fills the five lists and four result counts
// from comparison_. It runs on the button, after DataSet and after each refresh of the start card
// list. comparison_ keeps the result, and ExecuteDns later registers exactly that result without
// comparing again.
void frmEmitStartCheck::CheckDns() {
  if (!mainData_ || !cardData_) return;
  const StartCheckComparison::Texts texts{GetResourceText("RES_CARD_MANAGER_USER_UNDECIDED"),
                                          GetResourceText("RES_CARD_MANAGER_UNKNOWN_CARD")};
  comparison_.Compare(*mainData_, *cardData_->StartCardNumberList(), *cardData_->StartRunnerNumberList(), texts);
  ++comparisonCount_;
  FillLines(lstStart_, comparison_.StartLines());
  FillLines(lstDoDns_, LinesOf(comparison_.DoDns()));
  FillLines(lstCancelDns_, LinesOf(comparison_.CancelDns()));
  FillLines(lstAlreadyDns_, LinesOf(comparison_.AlreadyDns()));
  FillLines(lstUnknown_, comparison_.UnknownCardLines());
  lblDoDns_->setText(QString::number(comparison_.DoDns().size()));
  lblCancelDns_->setText(QString::number(comparison_.CancelDns().size()));
  lblAlreadyDns_->setText(QString::number(comparison_.AlreadyDns().size()));
  lblUnknownCard_->setText(QString::number(comparison_.UnknownCards().size()));
  SetComparisonVisible(true);
  // The only place that enables the execute button again, so each registration needs a comparison
  // made after the previous one.
  cmdExecuteDns_->setEnabled(true);
}

void frmEmitStartCheck::ExecuteDns() {
  if (!mainData_ || !changesData_ || !operationData_) return;
  // Disabled before anything is registered, so that a second click cannot register the same
  // comparison twice. The flush also comes before the message, so the changes do not wait for the
  // user to close it.
  cmdExecuteDns_->setEnabled(false);
  comparison_.Register(*mainData_, *changesData_, *operationData_);
  Flush();
  ShowStartCheckMessage(GetResourceText("RES_MESSAGE_MTR_DNS_DONE", true), windowTitle(), Prompt::Icon::Information);
}

// Asks for a card number under `title`: nothing for an empty answer or
// Cancel; a text that is no card number beeps and gives nothing.
std::optional<int32_t> frmEmitStartCheck::AskCardNumber(const QString& title) {
  Prompt::Input input;
  input.prompt = GetResourceText("RES_MESSAGE_MTR_INPUT_CARD_NUMBER", true);
  input.title = title;
  const auto answer = Prompt::Current().AskText(input);
  if (!answer) return std::nullopt;
  const StartCardSources::Typed typed = StartCardSources::FromTypedText(*answer);
  if (typed.empty) return std::nullopt;
  if (!typed.number) Beep();
  // Callers get an empty result for a cancelled, an empty and an invalid answer alike and simply
  // stop; the beep above is the only sign that tells the invalid one apart.
  return typed.number;
}

// Adds one typed number unless the card data already lists it, in which case it beeps and stocks
// nothing. The log entry is stocked before the change, but Flush decides the order in which they
// leave.
void frmEmitStartCheck::OnManualAdd() {
  if (!changesData_ || !operationData_ || !cardData_) return;
  const std::optional<int32_t> number = AskCardNumber(cmdManualAdd_->text());
  if (!number) return;
  if (cardData_->StartCardNumberList()->HasKey(QString::number(*number))) {
    Beep();
  } else {
    operationData_->AddEmitStartCardManualAddLog(*number);
    changesData_->AddGotStartCard(*number);
  }
  Flush();
}

// The mirror of OnManualAdd: here the number must be in the list, and an unknown one beeps and
// stocks nothing.
void frmEmitStartCheck::OnManualDelete() {
  if (!changesData_ || !operationData_ || !cardData_) return;
  const std::optional<int32_t> number = AskCardNumber(cmdManualDelete_->text());
  if (!number) return;
  if (!cardData_->StartCardNumberList()->HasKey(QString::number(*number))) {
    Beep();
  } else {
    operationData_->AddEmitStartCardManualDeleteLog(*number);
    changesData_->AddDeleteStartCard(*number);
  }
  Flush();
}

void frmEmitStartCheck::OnDeleteAll() {
  if (!changesData_ || !operationData_) return;
  Prompt::Message message;
  message.text = GetResourceText("RES_DELETE_TIME_CONFIRM", true);
  message.title = cmdDeleteAll_->text();
  message.buttons = Prompt::Buttons::OkCancel;
  message.icon = Prompt::Icon::Exclamation;
  // Any answer but Ok ends here, before the log or the journal has been touched.
  if (Prompt::Current().ShowMessage(message) != Prompt::Answer::Ok) return;
  operationData_->AddEmitStartCardDeleteAllLog();
  changesData_->AddDeleteAllStartCard();
  Flush();
}

// The whole file is converted before anything is stocked: a failure records nothing.
void frmEmitStartCheck::OnFileAdd() {
  if (!changesData_ || !operationData_) return;
  Prompt::FileRequest request;
  request.kind = Prompt::FileDialog::Open;
  request.title = cmdFileAdd_->text();
  request.filter = QStringLiteral("SI-Config Text File (*.txt)");
  const QStringList chosen = Prompt::Current().AskFiles(request);
  if (chosen.isEmpty() || chosen.first().isEmpty()) return;
  const QString path = chosen.first();
  StartCardSources::Numbers numbers;
  // A missing file, an exception while reading or converting, and a failure told by the conversion
  // all end up in numbers.failure, so the single Ok() check below covers the three cases with one
  // message.
  try {
    const auto lines = Common::CbasGeneral::ReadTextLinesTellingDamage(path);
    if (!lines)
      numbers.failure = QStringLiteral("File not found: %1").arg(path);
    else
      numbers = StartCardSources::FromFileLines(*lines);
  } catch (const std::exception& failure) {
    numbers.failure = QString::fromLocal8Bit(failure.what());
  }
  if (!numbers.Ok()) {
    ShowStartCheckMessage(numbers.failure, cmdFileAdd_->text(), Prompt::Icon::Critical);
    return;
  }
  for (int32_t number : numbers.numbers) changesData_->AddGotStartCard(number);
  operationData_->AddEmitStartCardAddFromFileLog(path);
  Flush();
}

// ---- Station memory -------------------------------------------------------

void frmEmitStartCheck::SetReadoutState(bool portEnabled, bool readOutEnabled, const QString& status) {
  cboComPort2_->setEnabled(portEnabled);
  cmdReadOut_->setEnabled(readOutEnabled);
  lblReadoutStatus_->setText(status);
}

// The station panel has three states: idle with the first hint, reading with both hints, the text
// box and its buttons hidden, and review with the second hint, the text box, OK and Cancel. This
// restores the first; OnReadOut sets the second and OnStationDone the third.
void frmEmitStartCheck::SetStationIdle() {
  txtReadoutResult_->hide();
  txtReadoutResult_->clear();
  cmdRead2_->hide();
  cmdCancel2_->hide();
  lblSIRead2_->hide();
  lblSIRead1_->show();
}

void frmEmitStartCheck::OnReadOut() {
  txtReadoutResult_->hide();
  txtReadoutResult_->clear();
  lblSIRead1_->hide();
  lblSIRead2_->hide();
  cmdRead2_->hide();
  cmdCancel2_->hide();
  comMemoryReader_->setComPort(cboComPort2_->currentIndex() + 1);
  comMemoryReader_->Connect();
}

// Nothing is recorded yet. The records are put into an editable box, and OnStationOk reads that
// box and not the records, so whatever the user changes there counts.
void frmEmitStartCheck::OnStationDone(const QStringList& records) {
  txtReadoutResult_->setPlainText(StartCardSources::StationText(records));
  txtReadoutResult_->show();
  cmdRead2_->show();
  cmdCancel2_->show();
  lblSIRead1_->hide();
  lblSIRead2_->show();
}

void frmEmitStartCheck::OnStationOk() {
  if (!changesData_ || !operationData_) return;
  // The text box gives LF line ends; the reviewed text is read with CR LF.
  QString text = txtReadoutResult_->toPlainText();
  // Existing CR LF pairs are first reduced to LF, then every LF becomes CR LF. Done in one step, a
  // pair already present would turn into CR CR LF.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  const StartCardSources::Numbers numbers = StartCardSources::FromStationText(text);
  if (!numbers.Ok()) {
    ShowStartCheckMessage(numbers.failure, cmdPanel_.at(2)->Caption1(), Prompt::Icon::Critical);
    // On a failure the panel stays in review with the text intact, so it can be corrected and
    // confirmed again; no number has been stocked at this point.
    return;
  }
  for (int32_t number : numbers.numbers) changesData_->AddGotStartCard(number);
  Flush();
  SetStationIdle();
}

// ---- Lifetime -------------------------------------------------------------

void frmEmitStartCheck::ReleaseAll() {
  if (mtrSource_) {
    mtrSource_->Release();
    disconnect(mtrSource_.get(), nullptr, this, nullptr);
  }
  // The panel lets go of the source before the reset below destroys it; the other way round it
  // would hold a dangling pointer.
  if (pnlMtr_) pnlMtr_->setSource(nullptr, nullptr);
  mtrSource_.reset();
  if (mtrReader_) {
    // The signals are cut before Disconnect() so that the reader's own report cannot call
    // ShowMtrLayout on a window being taken down. deleteLater is used because this may run inside
    // a handler called by an object still at work; the reader goes once control is back in the
    // event loop.
    disconnect(mtrReader_, nullptr, this, nullptr);
    mtrReader_->Disconnect();
    mtrReader_->deleteLater();
  }
  mtrReader_ = nullptr;
  if (clientSystem_) disconnect(clientSystem_, nullptr, this, nullptr);
  if (cardData_) disconnect(cardData_, nullptr, this, nullptr);
}

// Releases at closing time instead of waiting for the deferred deletion that follows, so the port
// is given up and no further signal from the reader or the data objects reaches a closed window.
void frmEmitStartCheck::closeEvent(QCloseEvent* event) {
  ReleaseAll();
  QWidget::closeEvent(event);
}

ORVIK_REGISTER_CONTROL(frmEmitStartCheck)

}  // namespace OrvikClientCtrl2
