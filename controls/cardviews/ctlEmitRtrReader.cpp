/*
 * Drives the recorder service from three strips laid in the same place: new session, port and
 * connection, and the waiting text. DataSet binds the panel to the client system, its session
 * store and the service, whose signals then update the display. The service holds the chosen
 * session id, by which FillSessionList finds the entry again after a refill. ChooseSession writes
 * that id and swaps the strips, and ShowServiceState sets texts and locks by connection state.
 * While filling_ is set the session, port and interval handlers stay silent, so that a refill is
 * not taken for the operator's choice.
 */
#include "controls/cardviews/ctlEmitRtrReader.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "client/data/clsDataSystem.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/readers/clsEmitRtrData.h"
#include "client/readers/clsEmitRtrService.h"
#include "client/services/clsServiceSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/WidgetColors.h"
#include "controls/shell/basClientControl.h"

namespace OrvikClientCtrl2 {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;
using OrvikClient2::clsEmitRtrService;

namespace {

// Ports are offered by number, COM1 to COM30, without asking which of them exist.
constexpr int kRtrPortCount = 30;
// A position in typeKeys_, which counts from 1; the combo box index is one less, so 5 selects
// index 4.
constexpr int kRtrPreselectedType = 5;

// The text is what the operator reads, in seconds; milliSec becomes the entry's data and is what
// the service gets, as in "0.5" with 500.
struct RtrInterval {
  const char* text;
  int milliSec;
};
constexpr std::array<RtrInterval, 4> kRtrIntervals{{{"0.5", 500}, {"1", 1000}, {"2", 2000}, {"5", 5000}}};

// Runs a handler of the panel where no error may leave it.
template <typename Handler>
auto RtrHandler(const char* routine, Handler handler) {
  // The lambda takes whatever the signal sends and passes it on, so one wrapper serves handlers
  // with an int, a bool, a string or nothing. The routine name is kept as a bare pointer and must
  // outlive the connection, as a string literal does.
  return [routine, handler](auto&&... args) {
    Common::RunEventHandler(QString::fromLatin1(routine), [&] { handler(args...); });
  };
}

}  // namespace

// Builds the widgets once. picMain_ and each strip are constructed before the widgets that take
// them as parent, so the order of the members in the class matters. Until DataSet supplies a store
// and a service, the button and combo box handlers return at once.
ctlEmitRtrReader::ctlEmitRtrReader(QWidget* parent)
    : QWidget(parent),
      typeKeys_(basClientControl::GetRtrProgramKeys()),
      typeCaptions_(basClientControl::GetRtrProgramCaptions()),
      picMain_(new QWidget(this)),
      lblSessionStatic_(new QLabel(GetResourceText("RES_WINDOW_RTR2_SESSION"), picMain_)),
      cboSession_(new QComboBox(picMain_)),
      lblSessionDescription_(new QLabel(picMain_)),
      picNew_(new QWidget(picMain_)),
      lblTypeStatic_(new QLabel(GetResourceText("RES_WINDOW_RTR2_SESSION_TYPE"), picNew_)),
      cboType_(new QComboBox(picNew_)),
      cmdCreate_(new QPushButton(GetResourceText("RES_WINDOW_RTR2_CREATE"), picNew_)),
      picComm_(new QWidget(picMain_)),
      cboComPort_(new QComboBox(picComm_)),
      lblInterval_(new QLabel(GetResourceText("RES_RTR2_INTERVAL"), picComm_)),
      cboTimer_(new QComboBox(picComm_)),
      cmdMode_(new QPushButton(picComm_)),
      lblInfo_(new QLabel(picComm_)),
      picWait_(new QWidget(picMain_)),
      lblWait_(new QLabel(GetResourceText("RES_WINDOW_RTR2_WAIT"), picWait_)) {
  setObjectName(QStringLiteral("ctlEmitRtrReader"));
  Common::basCommonFunction::ApplyFontToControls(this);
  // A fixed format keeps Qt from guessing whether a text is rich text.
  lblSessionDescription_->setTextFormat(Qt::PlainText);
  lblInfo_->setTextFormat(Qt::PlainText);

  for (int port = 1; port <= kRtrPortCount; ++port) cboComPort_->addItem(QStringLiteral("COM%1").arg(port), port);
  cboComPort_->setCurrentIndex(0);
  filling_ = true;
  const QString second = GetResourceText("RES_WINDOW_RTR2_SECOND");
  for (const auto& interval : kRtrIntervals)
    cboTimer_->addItem(QString::fromLatin1(interval.text) + second, interval.milliSec);
  cboTimer_->setCurrentIndex(1);
  filling_ = false;
  for (int position = 1; position <= typeKeys_.Count(); ++position) {
    const QString& key = typeKeys_.Item(position);
    const QString* caption = typeCaptions_.Find(key);
    // A key without a caption still gets an entry, though a blank one: CreateSession takes index i
    // for item i + 1 of typeKeys_, and a skipped entry would shift the later types.
    cboType_->addItem(caption ? *caption : QString());
  }
  cboType_->setCurrentIndex(kRtrPreselectedType - 1);
  picWait_->hide();

  PlaceFitted(lblSessionStatic_, 60, 75, 1200, 255);
  Placed(cboSession_, 1320, 45, 2700, 315);
  PlaceFitted(lblSessionDescription_, 4080, 75, 5400, 255);
  // picNew_, picComm_ and picWait_ share this rectangle. ChooseSession shows one of the first two
  // and hides the other; CreateSession raises the third over them.
  Placed(picNew_, 0, 450, 9600, 420);
  PlaceFitted(lblTypeStatic_, 60, 60, 1200, 255);
  Placed(cboType_, 1320, 30, 2700, 315);
  // The type captions are read whole: the list grows to the longest.
  cboType_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // Takes the larger of the placed width and the size hint, so short captions leave the layout as
  // it is.
  cboType_->resize(qMax(cboType_->width(), cboType_->sizeHint().width()), cboType_->height());
  PlaceFitted(cmdCreate_, 4080, 15, 1200, 345);
  // A widened type list pushes the button to the right, with about 60 twips between them;
  // otherwise the button keeps its place.
  cmdCreate_->move(qMax(cmdCreate_->x(), cboType_->geometry().right() + ToPixels(60)), cmdCreate_->y());
  Placed(picComm_, 0, 450, 9600, 420);
  Placed(cboComPort_, 60, 30, 1020, 315);
  PlaceFitted(lblInterval_, 1140, 60, 900, 255);
  Placed(cboTimer_, 2100, 30, 900, 315);
  PlaceFitted(cmdMode_, 3060, 15, 1200, 345);
  PlaceFitted(lblInfo_, 4320, 60, 2700, 255);
  Placed(picWait_, 0, 450, 9600, 420);
  PlaceFitted(lblWait_, 60, 60, 4000, 255);

  // The handlers are connected after the lists are filled, so the entries preselected above do not
  // reach them.
  connect(cboSession_, &QComboBox::currentIndexChanged, this,
          RtrHandler("ctlEmitRtrReader.cboSession_Click", [this](int) {
            if (!filling_) ChooseSession();
          }));
  connect(cboComPort_, &QComboBox::currentIndexChanged, this,
          RtrHandler("ctlEmitRtrReader.cboComPort_Click", [this](int) { OnPortClicked(); }));
  connect(cboTimer_, &QComboBox::currentIndexChanged, this,
          RtrHandler("ctlEmitRtrReader.cboTimer_Click", [this](int) { OnTimerClicked(); }));
  connect(cmdCreate_, &QPushButton::clicked, this,
          RtrHandler("ctlEmitRtrReader.cmdCreate_Click", [this](bool) { CreateSession(); }));
  connect(cmdMode_, &QPushButton::clicked, this,
          RtrHandler("ctlEmitRtrReader.cmdMode_Click", [this](bool) { OnModeClicked(); }));
  // Lets eventFilter see the Enter key before the combo box does.
  cboSession_->installEventFilter(this);
  resize(ToPixels(9600), ToPixels(960));
}

ctlEmitRtrReader::~ctlEmitRtrReader() {
  Release();
}

// Detaches the panel from everything DataSet bound it to. The connections are cut by hand because
// their senders may live on while the panel moves to another client system. The cleared pointers
// are what the handlers test before they act, so a late call after Terminating finds nothing to
// work on.
void ctlEmitRtrReader::Release() {
  for (const auto& connection : connections_) disconnect(connection);
  connections_.clear();
  clientSystem_ = nullptr;
  rtrData_ = nullptr;
  service_ = nullptr;
}

// Binds the panel to a client system; null only detaches it. After subscribing it also shows the
// present state, since signals sent before this call were missed.
void ctlEmitRtrReader::DataSet(OrvikClient2::clsClientSystem* clientSystem) {
  Release();
  clientSystem_ = clientSystem;
  if (!clientSystem_) return;
  auto* dataSystem = clientSystem_->DataSystemObject();
  // An object of another class in this role gives null, which keeps the panel hidden below.
  rtrData_ = dataSystem ? dynamic_cast<OrvikClient2::clsEmitRtrData*>(
                              dataSystem->DataObject(OrvikClient2::DataObjectRole::EmitRtr))
                        : nullptr;
  auto* serviceSystem = clientSystem_->ServiceSystemObject();
  service_ = serviceSystem ? serviceSystem->EmitRtrServiceObject() : nullptr;

  connections_ << connect(clientSystem_, &OrvikClient2::clsClientSystem::Connected, this,
                          RtrHandler("ctlEmitRtrReader.mClientSystem_Connected",
                                     [this] { OnSystemConnected(); }));
  connections_ << connect(clientSystem_, &OrvikClient2::clsClientSystem::Disconnected, this,
                          RtrHandler("ctlEmitRtrReader.mClientSystem_Disconnected",
                                     [this] { OnSystemDisconnected(); }));
  connections_ << connect(clientSystem_, &OrvikClient2::clsClientSystem::Terminating, this,
                          [this] { Release(); });
  if (rtrData_)
    connections_ << connect(rtrData_, &OrvikClient2::clsEmitRtrData::SessionCreated, this,
                            RtrHandler("ctlEmitRtrReader.mEmitRtrData_SessionCreated",
                                       [this](const QString& objectId) { OnSessionCreated(objectId); }));
  if (service_) {
    // The four connection signals differ only in the state they show, so the helper pairs each
    // routine name with its state.
    const auto state = [this](const char* routine, ServiceState shown) {
      return RtrHandler(routine, [this, shown] { ShowServiceState(shown); });
    };
    connections_ << connect(service_, &clsEmitRtrService::Connecting, this,
                            state("ctlEmitRtrReader.mEmitRtrService_Connecting", ServiceState::Connecting));
    connections_ << connect(service_, &clsEmitRtrService::Connected, this,
                            state("ctlEmitRtrReader.mEmitRtrService_Connected", ServiceState::Connected));
    connections_ << connect(service_, &clsEmitRtrService::ConnectFailed, this,
                            state("ctlEmitRtrReader.mEmitRtrService_ConnectFailed", ServiceState::ConnectFailed));
    connections_ << connect(service_, &clsEmitRtrService::Disconnected, this,
                            state("ctlEmitRtrReader.mEmitRtrService_Disconnected", ServiceState::Disconnected));
    connections_ << connect(service_, &clsEmitRtrService::IntervalChanged, this,
                            RtrHandler("ctlEmitRtrReader.mEmitRtrService_IntervalChanged",
                                       [this](int newValue) { OnIntervalChanged(newValue); }));
  }

  // With no network the panel stays hidden until OnSystemConnected shows it. Without a store or a
  // service that handler returns early, so the panel remains hidden.
  if (clientSystem_->NetworkStatus() != OrvikClient2::OrvikNetworkStatus::onsConnect || !rtrData_ ||
      !service_) {
    picMain_->hide();
    return;
  }
  // The list is filled first because ChooseSession reads its current entry. When connected,
  // ShowServiceState fills the list and chooses the session itself; repeating that here would emit
  // SessionSelected twice.
  switch (service_->ConnectionStatus()) {
    case OrvikClient2::oersDisconnect:
      FillSessionList();
      ShowServiceState(ServiceState::Disconnected);
      ChooseSession();
      break;
    case OrvikClient2::oersConnecting:
      FillSessionList();
      ShowServiceState(ServiceState::Connecting);
      ChooseSession();
      break;
    case OrvikClient2::oersConnect:
      ShowServiceState(ServiceState::Connected);
      break;
  }
  picMain_->show();
}

// Entry 0 stands for a new session, so entry k is item k of the store's table. The choice is
// restored by the service's session id, not by the old index, and an id that is not in the store
// falls back to entry 0. With sessions A and B and the id of B, the list is new, A, B and chosen
// is 2. The fill itself announces nothing: a caller that wants the panel to follow runs
// ChooseSession afterwards.
void ctlEmitRtrReader::FillSessionList() {
  filling_ = true;
  QStringList names{GetResourceText("RES_WINDOW_RTR2_NEW_SESSION")};
  int chosen = 0;
  const auto& sessions = rtrData_->SessionDataTable();
  for (int position = 1; position <= sessions.Count(); ++position) {
    names << sessions.Item(position)->SessionName();
    if (sessions.Item(position)->ObjectId() == service_->SessionObjectId()) chosen = position;
  }
  // Clearing and refilling move the current index by themselves: the first item added makes it 0.
  // Without the flag that would run ChooseSession on the new-session entry and overwrite the
  // service's session id.
  cboSession_->clear();
  cboSession_->addItems(names);
  cboSession_->setCurrentIndex(chosen);
  filling_ = false;
}

// Makes the current entry the service's session, shows the strip that fits it and announces the
// id. It acts on the entry as it stands, so it can also be called when the index did not change.
void ctlEmitRtrReader::ChooseSession() {
  if (filling_ || !rtrData_ || !service_) return;
  const int entry = cboSession_->currentIndex();
  if (entry == 0) {
    lblSessionDescription_->clear();
    service_->setSessionObjectId(QString());
    picNew_->show();
    picComm_->hide();
    // Focus in the list lets Enter reach eventFilter, which creates a session while picNew_ is
    // shown.
    cboSession_->setFocus();
    emit SessionSelected(QString());
    return;
  }
  // An emptied list has index -1, and a store that shrank since the last fill could leave an entry
  // past its end.
  if (entry < 0 || entry > rtrData_->SessionDataTable().Count()) return;
  const auto session = rtrData_->SessionDataTable().Item(entry);
  service_->setSessionObjectId(session->ObjectId());
  const QString* caption = typeCaptions_.Find(session->SessionType());
  lblSessionDescription_->setText(caption && !session->SessionType().isEmpty() ? *caption : QString());
  Common::ContentWidth::Refit(lblSessionDescription_);
  picNew_->hide();
  picComm_->show();
  // When offline, connecting is the next step, so its button gets the focus. Once connected the
  // same button disconnects, and a stray press of the space bar would trigger it.
  if (service_->ConnectionStatus() == OrvikClient2::oersDisconnect) cmdMode_->setFocus();
  emit SessionSelected(session->ObjectId());
}

// A failed connection differs from a disconnected one only in its text: both are red and leave
// port and session open to change. Connecting locks the button, the port and the session;
// connected frees only the button, which then disconnects. The interval list is not locked in any
// state, so OnTimerClicked can pass a new interval to a connected service.
void ctlEmitRtrReader::ShowServiceState(ServiceState state) {
  const bool connecting = state == ServiceState::Connecting;
  const bool connected = state == ServiceState::Connected;
  struct Display {
    const char* infoKey;
    QColor color;
  };
  const Display display = connecting  ? Display{"RES_RTR2_CONNECTING", QColor(128, 128, 128)}
                          : connected ? Display{"RES_RTR2_ONLINE", QColor(Qt::blue)}
                          : state == ServiceState::ConnectFailed
                              ? Display{"RES_RTR2_CONNECT_FAILED", QColor(Qt::red)}
                              : Display{"RES_RTR2_OFFLINE", QColor(Qt::red)};
  lblInfo_->setText(GetResourceText(display.infoKey));
  SetWidgetColor(lblInfo_, QPalette::WindowText, display.color);
  Common::ContentWidth::Refit(lblInfo_);
  // Painted at once instead of on the next pass of the event loop, so the text shows even if the
  // work that follows holds that loop up.
  if (connecting) lblInfo_->repaint();
  cmdMode_->setText(GetResourceText(connected ? "RES_RTR2_DISCONNECT" : "RES_RTR2_CONNECT"));
  Common::ContentWidth::Refit(cmdMode_);
  cmdMode_->setEnabled(!connecting);
  cboComPort_->setEnabled(!connecting && !connected);
  cboSession_->setEnabled(!connecting && !connected);
  // The panel must show the session the service holds, whatever entry was current before, so the
  // list is refilled and chosen from the service's id.
  if (connected) {
    picComm_->show();
    picNew_->hide();
    FillSessionList();
    ChooseSession();
  }
}

// Takes this computer's name with a to z turned into capitals; other letters stay as they are.
// While the store has a session under the resulting id, a number from 2 upwards is added: for pc1,
// with PC1 and PC1-2 taken, the result is PC1-3. The client system and the store must be set.
QString ctlEmitRtrReader::NewSessionName() const {
  QString base = clientSystem_->NetworkSystemObject()->NetworkDataObject()->ThisComputerName();
  for (QChar& character : base)
    if (character >= QLatin1Char('a') && character <= QLatin1Char('z')) character = character.toUpper();
  const QString& prefix = OrvikClient2::clsEmitRtrSession::kObjectIdPrefix;
  QString name = base;
  for (int number = 2; rtrData_->SessionData(prefix + name); ++number)
    name = base + QLatin1Char('-') + QString::number(number);
  return name;
}

void ctlEmitRtrReader::CreateSession() {
  // picMain_ is hidden while the node has no network. isVisibleTo(this) tests for that alone and
  // does not depend on whether the panel's own window is shown.
  if (!clientSystem_ || !rtrData_ || !service_ || !picMain_->isVisibleTo(this)) return;
  // With nothing selected the index is -1, which gives position 0 and ends here.
  const int position = cboType_->currentIndex() + 1;
  if (position < 1 || position > typeKeys_.Count()) return;
  const QString name = NewSessionName();
  const QString type = typeKeys_.Item(position);
  const QString* caption = typeCaptions_.Find(type);
  picWait_->show();
  picWait_->raise();
  // Must come before the entries are flushed: OnSessionCreated compares the arriving id with this
  // one. If the session arrived first, it would not be recognised and the waiting text would stay.
  service_->setSessionObjectId(OrvikClient2::clsEmitRtrSession::kObjectIdPrefix + name);
  auto* operations = clientSystem_->OperationDataObject();
  auto* changes = clientSystem_->DataSystemObject()->ChangesDataObject();
  // The operation log gets the caption, a text to read; the change entry below gets the type key.
  operations->AddCreateEmitRtrSessionLog(name, caption ? *caption : QString(), 0.0);
  changes->AddCreateEmitRtrSession(name, type, 0.0);
  changes->FlashStock();
  operations->FlashStock();
}

// A session created by any node refills the list, but only the one whose id the service holds ends
// the wait and is chosen. For the others the current choice survives, because FillSessionList
// restores it by id.
void ctlEmitRtrReader::OnSessionCreated(const QString& objectId) {
  if (!rtrData_ || !service_) return;
  FillSessionList();
  if (objectId != service_->SessionObjectId()) return;
  picWait_->hide();
  ChooseSession();
}

// The one button connects or disconnects by the service's own status, not by the text it shows,
// and does nothing while a connection is being made.
void ctlEmitRtrReader::OnModeClicked() {
  if (!service_ || !rtrData_) return;
  if (service_->ConnectionStatus() == OrvikClient2::oersConnect) {
    service_->Disconnect();
    return;
  }
  if (service_->ConnectionStatus() == OrvikClient2::oersConnecting) return;
  // Entry 0 creates a session and has none to connect to, so the range starts at 1.
  const int entry = cboSession_->currentIndex();
  if (entry < 1 || entry > rtrData_->SessionDataTable().Count()) return;
  // The preselected port and interval reached no handler, so they are handed over here, before
  // Connect.
  service_->setComPortNumber(cboComPort_->currentData().toInt());
  service_->setIntervalMilliSec(ChosenInterval());
  service_->setSessionObjectId(rtrData_->SessionDataTable().Item(entry)->ObjectId());
  service_->Connect();
}

int ctlEmitRtrReader::ChosenInterval() const {
  return cboTimer_->currentData().toInt();
}

void ctlEmitRtrReader::OnPortClicked() {
  if (filling_ || !service_) return;
  service_->setComPortNumber(cboComPort_->currentData().toInt());
}

void ctlEmitRtrReader::OnTimerClicked() {
  if (filling_ || !service_) return;
  // Without a current entry the data would convert to 0 milliseconds, so the first entry, 500, is
  // taken. The flag keeps this change from running the handler again.
  if (cboTimer_->currentIndex() < 0) {
    filling_ = true;
    cboTimer_->setCurrentIndex(0);
    filling_ = false;
  }
  service_->setIntervalMilliSec(ChosenInterval());
}

// Shows the service's interval in the list. The flag keeps the change from going back to the
// service as if the operator had made it.
void ctlEmitRtrReader::OnIntervalChanged(int newValue) {
  filling_ = true;
  cboTimer_->setCurrentIndex(cboTimer_->findData(newValue));
  filling_ = false;
}

// The list is filled before ChooseSession, which then announces the restored session to listeners
// that got an empty id when the network was lost.
void ctlEmitRtrReader::OnSystemConnected() {
  if (!rtrData_ || !service_) return;
  FillSessionList();
  picMain_->show();
  picWait_->hide();
  ShowServiceState(ServiceState::Disconnected);
  ChooseSession();
}

// The service's session id is not cleared here, so FillSessionList can find the same session when
// the network returns.
void ctlEmitRtrReader::OnSystemDisconnected() {
  picMain_->hide();
  picWait_->hide();
  emit SessionSelected(QString());
}

bool ctlEmitRtrReader::eventFilter(QObject* watched, QEvent* event) {
  // Enter in the session list creates a session, as the default button would.
  if (watched == cboSession_ && event->type() == QEvent::KeyPress && picNew_->isVisibleTo(picMain_)) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // click() runs the same handler as the mouse would, and returning true keeps the key from
      // the combo box.
      cmdCreate_->click();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void ctlEmitRtrReader::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // picMain_ is in no layout, so it has to follow the panel's size by hand.
  picMain_->setGeometry(rect());
}

ORVIK_REGISTER_CONTROL(ctlEmitRtrReader)

}  // namespace OrvikClientCtrl2
