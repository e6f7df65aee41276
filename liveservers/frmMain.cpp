/*
 * Collects punches from three station readers and passes them to the server core as text records.
 * The constructor builds the widgets, starts the core, loads the ports and the two options, wires
 * the readers and leaves connecting to a single-shot timer. Each punch signal then runs
 * OnGettingCardData, which drops repeats, shows the card and adds the record. A click on an option
 * stores it and hands it to all three readers.
 */
#include "liveservers/frmMain.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/EventHandlerGuard.h"
#include "liveservers/ServerWindowParts.h"
#include "liveservers/clsLiveServerCore.h"
#include "liveservers/ctlSILiveReader.h"

namespace SILive {

namespace {

const QString kConfig = QStringLiteral("Config");

// The constructor reads these back with toInt() == 1, so text that is missing or not a number
// counts as off.
QString Flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

}  // namespace

frmMain::frmMain(const LiveServers::ServerOptions& options, QWidget* parent)
    : QWidget(parent),
      core_(new LiveServers::clsLiveServerCore(options.dataFolder, options.settingsFile, options.port, this)),
      opt4800_(new QRadioButton(QStringLiteral("4800bps"))),
      opt38400_(new QRadioButton(QStringLiteral("38400bps"))),
      chkSkipCheck_(new QCheckBox(QStringLiteral("Skip initial check"))),
      lblTagNo_(new QLabel) {
  setWindowTitle(QStringLiteral("Online Control Server for SPORTident Ver.1.6"));
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(BuildLayout());

  LiveServers::MakeDataFolder(options.dataFolder);
  core_->Start();
  LiveServers::AddListenFailure(outer, *core_);
  // Set before the first stored value is read or written below, so that loading and saving use the
  // same name.
  core_->setRegistoryKeyName(QStringLiteral("EmitLive"));
  for (int n = 1; n <= 3; ++n) comReader_[n - 1]->setComPort(LiveServers::StoredComPort(*core_, n));
  chkSkipCheck_->setChecked(core_->RegistoryValue(kConfig, QStringLiteral("SkipCheck"), QStringLiteral("0")).toInt() == 1);
  for (ctlSILiveReader* reader : comReader_) reader->setSkipCheck(chkSkipCheck_->isChecked());
  const bool use38400 = core_->RegistoryValue(kConfig, QStringLiteral("Use38400"), QStringLiteral("0")).toInt() == 1;
  (use38400 ? opt38400_ : opt4800_)->setChecked(true);
  // Reads opt38400_, so one of the two buttons must be checked by now. It also writes the choice
  // back to the settings.
  ApplyBaud();
  core_->setRegistoryValue(kConfig, QStringLiteral("SkipCheck"), QStringLiteral("0"), Flag(chkSkipCheck_->isChecked()));

  // The clicked signal comes from the user and not from setChecked, so the loading above never
  // runs these handlers. Either button may call ApplyBaud, since it looks only at which one is
  // checked.
  connect(opt4800_, &QRadioButton::clicked, this, [this] { ApplyBaud(); });
  connect(opt38400_, &QRadioButton::clicked, this, [this] { ApplyBaud(); });
  connect(chkSkipCheck_, &QCheckBox::clicked, this, [this] { ApplySkipCheck(); });
  for (int i = 0; i < 3; ++i) ConnectReader(i);

  // The readers connect from the timer, after the constructor has finished wiring them, so their
  // first Connecting signals are logged.
  timAutoStart_.setInterval(kAutoStartMs);
  timAutoStart_.setSingleShot(true);
  connect(&timAutoStart_, &Platform::Timer::timeout, this, [this] {
    Common::RunEventHandler(QStringLiteral("timAutoStart_Timer"), [this] {
      for (ctlSILiveReader* reader : comReader_) reader->Connect();
    });
  });
  timAutoStart_.start();
}

frmMain::~frmMain() {
  // The units close their ports as they go; the window no longer listens.
  for (ctlSILiveReader* reader : comReader_) reader->disconnect(this);
}

// Creates the readers, so it must run before anything uses comReader_. Both baud buttons end up as
// children of this one frame, which makes Qt treat them as exclusive.
QWidget* frmMain::BuildLayout() {
  auto* frame = new QFrame;
  frame->setFrameShape(QFrame::Box);
  auto* grid = new QGridLayout(frame);
  for (int i = 0; i < 3; ++i) {
    comReader_[i] = new ctlSILiveReader;
    grid->addWidget(comReader_[i], i, 0, 1, 3);
  }
  auto* choices = new QHBoxLayout;
  choices->addWidget(opt4800_);
  choices->addWidget(opt38400_);
  choices->addWidget(chkSkipCheck_);
  choices->addStretch();
  grid->addLayout(choices, 3, 0, 1, 3);
  grid->addWidget(new QLabel(QStringLiteral("Mode = Control or BCCN, Auto send = ON, Extended protocol = ON")), 4, 0,
                  1, 5);
  grid->addWidget(new QLabel(QStringLiteral("'Send last record' should be used in BCCN mode.")), 5, 0, 1, 5);
  QFont big = lblTagNo_->font();
  big.setPointSizeF(big.pointSizeF() * 2.2);
  big.setBold(true);
  lblTagNo_->setFont(big);
  lblTagNo_->setMinimumHeight(QFontMetrics(big).height() + 4);
  grid->addWidget(lblTagNo_, 6, 0, 1, 3);
  LiveServers::AddCounters(grid, 0, 6, 3, *core_, QStringLiteral("Card"), QStringLiteral("Socket"), &lblCount_,
                           &lblSocket_);
  grid->setColumnStretch(2, 1);
  return frame;
}

void frmMain::ConnectReader(int index) {
  ctlSILiveReader* reader = comReader_[index];
  const QString unit = QStringLiteral("Unit#") + QString::number(index);
  connect(reader, &ctlSILiveReader::Connecting, this, [this, unit] { core_->AddLog(unit + QStringLiteral(" connecting")); });
  connect(reader, &ctlSILiveReader::Connected, this, [this, unit, reader] {
    core_->AddLog(unit + QStringLiteral(" connected,COM") + QString::number(reader->ComPort()));
  });
  connect(reader, &ctlSILiveReader::Disconnected, this,
          [this, unit] { core_->AddLog(unit + QStringLiteral(" disconnected")); });
  connect(reader, &ctlSILiveReader::ComPortChanged, this, [this, index](int port) {
    // Categories count from 1, as in the constructor's StoredComPort calls: reader 0 keeps its
    // port under category 1. Log lines use the index itself.
    core_->setRegistoryValue(LiveServers::PortCategory(index + 1), QStringLiteral("COM"), QString(), QString::number(port));
  });
  connect(reader, &ctlSILiveReader::GettingCardData, this,
          [this, index](int card, double punchDate, int milliSec, int code) {
            Common::RunEventHandler(QStringLiteral("comReader_GettingCardData"), [&] {
              OnGettingCardData(index, card, punchDate, milliSec, code);
            });
          });
}

// Stores the choice and sets a flag in each reader. The setter does nothing more, so the call
// itself leaves an open port as it is.
void frmMain::ApplyBaud() {
  const bool use38400 = opt38400_->isChecked();
  core_->setRegistoryValue(kConfig, QStringLiteral("Use38400"), QStringLiteral("0"), Flag(use38400));
  for (ctlSILiveReader* reader : comReader_) reader->setUse38400(use38400);
}

void frmMain::ApplySkipCheck() {
  const bool skip = chkSkipCheck_->isChecked();
  core_->setRegistoryValue(kConfig, QStringLiteral("SkipCheck"), QStringLiteral("0"), Flag(skip));
  for (ctlSILiveReader* reader : comReader_) reader->setSkipCheck(skip);
}

void frmMain::OnGettingCardData(int index, int cardNumber, double punchDate, int milliSec, int controlCode) {
  // A repeat needs both the same card and the same control code, whichever reader sent it. Card
  // 500 at control 31 twice gives one record; card 500 at 31, then 32, then 31 gives three.
  if (cardNumber == lastCardNumber_ && controlCode == lastControlCode_) return;
  core_->AddLog(QStringLiteral("Unit#%1 received,%2").arg(index).arg(cardNumber));
  lblTagNo_->setText(QStringLiteral("%1 from %2").arg(cardNumber).arg(controlCode));
  lastCardNumber_ = cardNumber;
  lastControlCode_ = controlCode;
  // Rounding keeps a fraction that falls just under a whole second from losing that second. The
  // remainder turns a result of 86400 into midnight: 0.999999 gives 86399.91, which rounds to
  // 86400 and becomes 0. For 0.4376736 the result is 37815, shown below as 10:30:15.
  const int seconds = static_cast<int>(qRound64(punchDate * 86400.0) % 86400);
  const QString time = QStringLiteral("%1:%2:%3")
                           .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
                           .arg(seconds % 3600 / 60, 2, 10, QLatin1Char('0'))
                           .arg(seconds % 60, 2, 10, QLatin1Char('0'));
  // The milliseconds stay a field of their own and are not added to the time, as in
  // 10:30:15,500,250,31.
  core_->AddData(QStringLiteral("%1,%2,%3,%4").arg(time).arg(cardNumber).arg(milliSec).arg(controlCode));
}

QString frmMain::TagText() const { return lblTagNo_->text(); }
QString frmMain::CountText() const { return lblCount_->text(); }
QString frmMain::SocketText() const { return lblSocket_->text(); }

}  // namespace SILive
