/*
 * Checks the COM port chooser against canned port answers: how its list is built, which numbers
 * count as found, and when it reports a click. The tests set the canned source first and then call
 * Init, which reads the answers, so changes to the source take effect at the next Init. One
 * table-driven test covers the scan itself, and the fixture tests start from a chooser with COM3
 * and COM7 found. The last test installs no source and maps port numbers to device paths instead.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <stdexcept>

#include "common/frmTwips.h"
#include "controls/cardreader/SerialPortInfoSource.h"
#include "controls/cardreader/ctlComPortCombo.h"
#include "controls/shell/ControlFactory.h"
#include "platform/RuntimeError.h"
#include "platform/SerialPortDevices.h"
#include "support/CutTexts.h"
#include "support/WidgetInput.h"

namespace OrvikClientCtrl2::CardReaderTest {
namespace {

// Canned answers of the computer's port information; `fails` makes both
// queries fail as a computer without the management interface does.
class CannedPortInfo : public SerialPortInfoSource {
 public:
  QList<SerialPort> ports;
  QStringList plugAndPlayNames;
  // Takes precedence over the two lists: a query throws before it looks at them, so ports set
  // alongside it stay unseen.
  bool fails = false;

  QList<SerialPort> SerialPorts() override {
    if (fails) throw std::runtime_error("no management interface");
    return ports;
  }
  QStringList PlugAndPlayNames() override {
    if (fails) throw std::runtime_error("no management interface");
    return plugAndPlayNames;
  }
};

// Registers the source for the lifetime of this object. The destructor sets no source rather than
// the one before, so two of these must not overlap, and the source has to outlive it.
class InstalledPortInfo {
 public:
  explicit InstalledPortInfo(SerialPortInfoSource& source) { SerialPortInfoSource::SetCurrent(&source); }
  ~InstalledPortInfo() { SerialPortInfoSource::SetCurrent(nullptr); }
};

QStringList ListTexts(const ctlComPortCombo& combo) {
  QStringList texts;
  for (int i = 0; i < combo.PortList()->count(); ++i) texts << combo.PortList()->itemText(i);
  return texts;
}

// The tail of an expected list: the bare names COM1 to COM16 without the numbers already listed as
// found. Skipping 3 and 7 gives COM1, COM2, COM4 and so on, 14 texts.
QStringList PlainPorts(QList<int> skipped = {}) {
  QStringList texts;
  for (int number = 1; number <= 16; ++number)
    if (!skipped.contains(number)) texts << QStringLiteral("COM%1").arg(number);
  return texts;
}

struct ScanCase {
  const char* name;
  QList<SerialPortInfoSource::SerialPort> ports;
  QStringList plugAndPlayNames;
  bool fails;
  // The whole list in order: found ports by ascending number with their description, then the bare
  // remaining names.
  QStringList expectedList;
  QList<int> validPorts;
};

class ComPortScanTest : public ::testing::TestWithParam<ScanCase> {};

// Click is connected before Init, so a signal raised while the list is filled or its first entry
// selected would be counted.
TEST_P(ComPortScanTest, ListsTheReportedPortsFirstAndEverySixteenNumbers) {
  const ScanCase& scanCase = GetParam();
  CannedPortInfo source;
  source.ports = scanCase.ports;
  source.plugAndPlayNames = scanCase.plugAndPlayNames;
  source.fails = scanCase.fails;
  InstalledPortInfo installed(source);
  ctlComPortCombo combo;
  int clicks = 0;
  QObject::connect(&combo, &ctlComPortCombo::Click, [&clicks] { ++clicks; });

  combo.Init(false);

  EXPECT_EQ(ListTexts(combo), scanCase.expectedList);
  EXPECT_EQ(combo.PortList()->currentIndex(), 0);
  EXPECT_EQ(combo.PortList()->toolTip(), scanCase.expectedList.first());
  // Runs past both ends of 1 to 16, so 0, 17 and 18 must come back as not valid even when the
  // source reports them.
  for (int number = 0; number <= 18; ++number)
    EXPECT_EQ(combo.IsValid(number), scanCase.validPorts.contains(number)) << number;
  EXPECT_EQ(clicks, 0);
}

// The number is read leniently: blanks inside it are skipped, so "COM1 2" is 12, and it ends at a
// point, so "COM2.5" is 2. A plug and play name loses its "(COM4)" suffix when it becomes the
// description, and an empty description still leaves the " : " separator. The case names become
// test names, which googletest allows letters and digits in, but no blanks.
INSTANTIATE_TEST_SUITE_P(
    PortAnswers, ComPortScanTest,
    ::testing::Values(
        ScanCase{"NothingFound", {}, {}, false, PlainPorts(), {}},
        ScanCase{"NoManagementInterface", {{"COM3", "Serial"}}, {}, true, PlainPorts(), {}},
        ScanCase{"Ports3And7",
                 {{"COM7", "Second port"}, {"COM3", "First port"}},
                 {},
                 false,
                 QStringList{"COM3 : First port", "COM7 : Second port"} + PlainPorts({3, 7}),
                 {3, 7}},
        ScanCase{"Com0AndCom17AreNoPorts",
                 {{"COM0", "Zero"}, {"COM17", "Seventeen"}},
                 {"Modem (COM17)"},
                 false,
                 PlainPorts(),
                 {}},
        ScanCase{"PlugAndPlayNameReplacesTheDescription",
                 {{"COM4", "Communications Port"}},
                 {"USB Serial Port (COM4)"},
                 false,
                 QStringList{"COM4 : USB Serial Port"} + PlainPorts({4}),
                 {4}},
        ScanCase{"LowerCaseComAndNoNumberAddNothing",
                 {{"com5", "Lower"}, {"COM", "Bare"}},
                 {"usb serial port (com6)", "COM port without number", "Printer"},
                 false,
                 PlainPorts(),
                 {}},
        ScanCase{"FoundWithoutDescription",
                 {{"COM2", ""}},
                 {},
                 false,
                 QStringList{"COM2 : "} + PlainPorts({2}),
                 {2}},
        ScanCase{"BlanksAndFractionsInTheNumber",
                 {{"COM1 2", "Twelve"}, {"COM2.5", "Two and a half"}},
                 {},
                 false,
                 QStringList{"COM2 : Two and a half", "COM12 : Twelve"} + PlainPorts({2, 12}),
                 {2, 12}}),
    [](const ::testing::TestParamInfo<ScanCase>& info) { return std::string(info.param.name); });

class ComPortComboTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The source is already installed here, but nothing has queried it yet; Init below does. The
    // list then runs COM3, COM7, COM1, COM2, COM4 and onwards.
    source.ports = {{"COM3", "First port"}, {"COM7", "Second port"}};
    QObject::connect(&combo, &ctlComPortCombo::Click, [this] { ++clicks; });
    combo.Init(false);
  }
  CannedPortInfo source;
  // Stands after the source and before the combo, because members are destroyed in reverse: the
  // combo goes first, then the registration, then the source it points to.
  InstalledPortInfo installed{source};
  ctlComPortCombo combo;
  int clicks = 0;
};

TEST_F(ComPortComboTest, TheEmptyEntryGivesNoPortAndCannotBeChosenAgain) {
  combo.Init(true);
  EXPECT_EQ(combo.PortList()->itemText(0), QString());
  EXPECT_EQ(combo.ComPort(), -1);
  combo.SetComPort(7, false);
  EXPECT_EQ(combo.ComPort(), 7);
  // ComPort reports -1 for the empty entry, but that value cannot be handed back, even when
  // forced.
  EXPECT_THROW(combo.SetComPort(-1, true), Platform::RuntimeError);
  EXPECT_EQ(combo.ComPort(), 7);
}

TEST_F(ComPortComboTest, ARememberedPortIsRestoredOnlyWhenPresentUnlessForced) {
  EXPECT_EQ(combo.ComPort(), 3);
  // 5 is in the list but was not reported, so without force the selection stays at 3 and no error
  // is raised.
  combo.SetComPort(5, false);
  EXPECT_EQ(combo.ComPort(), 3);
  combo.SetComPort(5, true);
  EXPECT_EQ(combo.ComPort(), 5);
  EXPECT_EQ(combo.PortList()->toolTip(), QStringLiteral("COM5"));
  combo.SetComPort(7, false);
  EXPECT_EQ(combo.ComPort(), 7);
  EXPECT_EQ(combo.PortList()->toolTip(), QStringLiteral("COM7 : Second port"));
  EXPECT_EQ(clicks, 0);
}

TEST_F(ComPortComboTest, OutOfRangeNumbersAreAnErrorToTheCallerAndChangeNothing) {
  for (int number : {0, 17, 255, -1}) {
    try {
      // Forced, so that a refusal comes from the range check and not from the port being absent.
      combo.SetComPort(number, true);
      ADD_FAILURE() << number << " was accepted";
    } catch (const Platform::RuntimeError& error) {
      EXPECT_EQ(error.code(), Platform::ErrorCode::SubscriptOutOfRange);
    }
    EXPECT_EQ(combo.ComPort(), 3);
  }
  // Asking about a number out of range is answered with false, where setting it throws.
  EXPECT_FALSE(combo.IsValid(17));
}

TEST_F(ComPortComboTest, OnlyTheOperatorsPickRaisesClick) {
  combo.show();
  combo.Init(false);
  combo.SetComPort(7, false);
  EXPECT_EQ(clicks, 0);
  PressKeyOn(combo.PortList(), Qt::Key_Down);
  EXPECT_EQ(clicks, 1);
  // COM7 is the second entry and the bare names follow it, so one step down lands on COM1.
  EXPECT_EQ(combo.ComPort(), 1);
  EXPECT_EQ(combo.PortList()->toolTip(), QStringLiteral("COM1"));
}

TEST_F(ComPortComboTest, TheControlIsAsHighAsItsListAndMadeByName) {
  combo.show();
  combo.resize(300, 200);
  EXPECT_EQ(combo.height(), combo.PortList()->height());
  EXPECT_EQ(combo.PortList()->width(), 300);
  std::unique_ptr<QWidget> made(
      ControlFactory::Create(QStringLiteral("OrvikControl2.ctlComPortCombo")));
  EXPECT_NE(qobject_cast<ctlComPortCombo*>(made.get()), nullptr);
}

// A host places the chooser narrower than its entries: it widens with its
// list like any combo box, what stands beside it moves right, and placing it
// again at the host's width changes nothing of that.
TEST_F(ComPortComboTest, TheChooserWidensWithItsListAndWhatStandsBesideItMoves) {
  using Common::frmTwips::ToPixels;
  source.ports = {{"COM3", "A communications port with a long description"}};
  QWidget host;
  host.resize(400, 60);
  auto* chooser = new ctlComPortCombo(&host);
  chooser->setGeometry(10, 10, ToPixels(900), 20);
  auto* button = new QPushButton(QStringLiteral("Connect"), &host);
  button->setGeometry(chooser->geometry().right() + 5, 10, 80, 24);
  // Filled after both widgets are placed, so the long description has to widen the chooser and
  // push the button along.
  chooser->Init(false);
  host.show();
  EXPECT_TRUE(TestSupport::CutTexts(host).isEmpty()) << TestSupport::CutTexts(host).join(u'\n').toStdString();
  EXPECT_GT(button->x(), chooser->geometry().right());
  // Repeats the narrow geometry from above, as a host laying out again would.
  chooser->setGeometry(10, 10, ToPixels(900), 20);
  EXPECT_TRUE(TestSupport::CutTexts(host).isEmpty()) << TestSupport::CutTexts(host).join(u'\n').toStdString();
  EXPECT_EQ(chooser->height(), chooser->PortList()->height());
}

// On this machine a port number stands for a device path; a device that is
// there is a found port, described by the serial-port layer or its path.
TEST(ComPortComboOnThisComputer, TheMappedDevicesAreTheFoundPorts) {
  QTemporaryDir folder;
  const QString device = folder.filePath(QStringLiteral("ttyReader"));
  // An empty ordinary file is enough to stand for a device. The temporary QFile closes it at once,
  // and the file stays until the folder is removed.
  QFile(device).open(QIODevice::WriteOnly);
  Platform::SerialPortDevices::SetDevicePath(2, device);
  Platform::SerialPortDevices::SetDevicePath(3, QStringLiteral("/nonexistent/serial"));
  ctlComPortCombo combo;
  combo.Init(false);
  // The mapping is static and would reach later tests, so it is cleared before any check can fail.
  // The checks below therefore rely on what Init gathered.
  Platform::SerialPortDevices::SetDevicePath(2, QString());
  Platform::SerialPortDevices::SetDevicePath(3, QString());
  EXPECT_TRUE(combo.IsValid(2));
  EXPECT_FALSE(combo.IsValid(3));
  // A plain file has no description of its own, so its path appears in that place.
  EXPECT_TRUE(ListTexts(combo).contains(QStringLiteral("COM2 : ") + device));
  EXPECT_TRUE(ListTexts(combo).contains(QStringLiteral("COM3")));
}

}  // namespace
}  // namespace OrvikClientCtrl2::CardReaderTest
