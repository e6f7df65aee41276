/*
 * Turns card reports from three reading units into log lines, a large on-screen number and records
 * in the server core. The constructor builds the widgets, starts the core, restores the ports and
 * wires the signals before it tells any unit to connect. From then on a Reading signal runs
 * OnReading, which drops repeats by one last card number shared by the units. Typed commands go
 * the other way, through SendCommand to unit 1.
 */
#include "liveservers/frmEmitLiveServer.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/EventHandlerGuard.h"
#include "liveservers/ServerWindowParts.h"
#include "liveservers/clsLiveServerCore.h"
#include "liveservers/ctlEcardOnline.h"
#include "platform/Clock.h"

namespace EmitLive {

frmEmitLiveServer::frmEmitLiveServer(const LiveServers::ServerOptions& options, QWidget* parent)
    : QWidget(parent),
      core_(new LiveServers::clsLiveServerCore(options.dataFolder, options.settingsFile, options.port, this)),
      lblTagNo_(new QLabel),
      txtAT_(new QLineEdit),
      cmdAT_(new QPushButton(QStringLiteral("Send"))),
      lblLatest_(new QLabel) {
  setWindowTitle(QStringLiteral("Online Control Server for EMIT Ver.2.0"));
  auto* outer = new QVBoxLayout(this);
  // Fills units_, so it has to run before the first Unit call below; the core it hands to
  // AddCounters already exists from the initializer list.
  outer->addWidget(BuildLayout());
  cmdAT_->setEnabled(false);
  cmdAT_->setDefault(true);

  LiveServers::MakeDataFolder(options.dataFolder);
  core_->Start();
  LiveServers::AddListenFailure(outer, *core_);
  connect(core_, &LiveServers::clsLiveServerCore::RecordAdded, lblLatest_, &QLabel::setText);
  core_->setRegistoryKeyName(QStringLiteral("EmitLive"));
  for (int n = 1; n <= 3; ++n) {
    Unit(n)->setDebugFolder(options.dataFolder);
    // The stored port is set before ConnectUnit, so restoring it cannot run the ComPortChanged
    // handler that writes the port back.
    Unit(n)->setComPort(LiveServers::StoredComPort(*core_, n));
    ConnectUnit(n);
  }
  // A second loop, so that every unit has its log handlers, and unit 1 its control of the Send
  // button, before any unit is told to connect.
  for (int n = 1; n <= 3; ++n) Unit(n)->Connect();

  connect(cmdAT_, &QPushButton::clicked, this,
          [this] { Common::RunEventHandler(QStringLiteral("cmdAT_Click"), [this] { SendCommand(); }); });
  // Enter in the box presses the default button, which is only live with unit 1.
  connect(txtAT_, &QLineEdit::returnPressed, this, [this] {
    if (cmdAT_->isEnabled()) cmdAT_->click();
  });
}

// The units are child widgets that the QWidget base destroys after this body. A DisConnected
// signal sent then would run a handler on a window whose own part is gone, so the connections are
// cut first.
frmEmitLiveServer::~frmEmitLiveServer() {
  for (ctlEcardOnline* unit : units_) unit->disconnect(this);
}

QWidget* frmEmitLiveServer::BuildLayout() {
  auto* frame = new QFrame;
  frame->setFrameShape(QFrame::Box);
  auto* grid = new QGridLayout(frame);
  for (int i = 0; i < 3; ++i) {
    units_[i] = new ctlEcardOnline;
    grid->addWidget(units_[i], i, 0, 1, 3);
  }
  QFont big = lblTagNo_->font();
  big.setPointSizeF(big.pointSizeF() * 2.2);
  big.setBold(true);
  lblTagNo_->setFont(big);
  // Room for eight digits, so that shorter numbers do not change the width of the column.
  lblTagNo_->setMinimumWidth(QFontMetrics(big).horizontalAdvance(QStringLiteral("99999999")));
  lblTagNo_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  grid->addWidget(lblTagNo_, 1, 3, 2, 2);
  auto* command = new QHBoxLayout;
  command->addWidget(new QLabel(QStringLiteral("AT Command")));
  command->addWidget(txtAT_, 1);
  command->addWidget(cmdAT_);
  grid->addLayout(command, 3, 0, 1, 3);
  grid->addWidget(lblLatest_, 4, 0, 1, 3);
  LiveServers::AddCounters(grid, 0, 4, 3, *core_, QStringLiteral("Card"), QStringLiteral("Socket"), &lblCount_,
                           &lblSocket_);
  grid->setColumnStretch(2, 1);
  return frame;
}

void frmEmitLiveServer::ConnectUnit(int number) {
  ctlEcardOnline* unit = Unit(number);
  const QString name = QStringLiteral("Unit#") + QString::number(number);
  connect(unit, &ctlEcardOnline::ComPortChanged, this, [this, number](int port) {
    core_->setRegistoryValue(LiveServers::PortCategory(number), QStringLiteral("COM"), QString(), QString::number(port));
  });
  connect(unit, &ctlEcardOnline::Connected, this, [this, number, name, unit] {
    core_->AddLog(name + QStringLiteral(" connected,COM") + QString::number(unit->ComPort()));
    if (number == 1) cmdAT_->setEnabled(true);
  });
  connect(unit, &ctlEcardOnline::DisConnected, this, [this, number, name] {
    core_->AddLog(name + QStringLiteral(" disconnected"));
    if (number == 1) cmdAT_->setEnabled(false);
  });
  connect(unit, &ctlEcardOnline::Reading, this, [this, number](int card) {
    Common::RunEventHandler(QStringLiteral("ctlEcard250Reader_Reading"), [&] { OnReading(number, card); });
  });
}

void frmEmitLiveServer::OnReading(int unitNumber, int cardNumber) {
  // The last number is shared by all units: 1234 on unit 1 and then on unit 2 gives one record,
  // while 1234, 5678, 1234 gives three. It starts at 0, so a first report of 0 counts as a repeat.
  if (cardNumber == lastCardNumber_) return;
  core_->AddLog(QStringLiteral("Unit#%1 received,%2").arg(unitNumber).arg(cardNumber));
  lblTagNo_->setText(QString::number(cardNumber));
  lastCardNumber_ = cardNumber;
  const QString time = Platform::Clock::Current().CurrentDateTime().toString(QStringLiteral("HH:mm:ss"));
  core_->AddData(time + QLatin1Char(',') + QString::number(cardNumber));
}

void frmEmitLiveServer::SendCommand() {
  if (txtAT_->text().isEmpty()) return;
  Unit(1)->Output(txtAT_->text());
  txtAT_->clear();
}

QString frmEmitLiveServer::TagText() const { return lblTagNo_->text(); }
QString frmEmitLiveServer::LatestText() const { return lblLatest_->text(); }

}  // namespace EmitLive
