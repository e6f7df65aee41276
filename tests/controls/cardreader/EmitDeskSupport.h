#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QRadioButton>

#include "client/base/clsCardItem.h"
#include "client/base/clsPhysicalCardData.h"
#include "client/cards/clsCardData.h"
#include "client/cards/clsCardManager.h"
#include "client/cards/frmCardManagement.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsLocalSystem.h"
#include "client/readers/clsEmitReadingService.h"
#include "client/services/clsServiceSystem.h"
#include "platform/DateSerial.h"
#include "platform/MemorySerialPort.h"
#include "platform/TestClock.h"
#include "support/OpenWindows.h"
#include "tests/client/readers/EmitMessageBuilders.h"
#include "tests/client/system/CardManagerTestSupport.h"
#include "tests/controls/shell/SampleEventNetwork.h"

namespace OrvikClientCtrl2::EmitDeskTest {

using OrvikClient2::clsCardData;
using OrvikClient2::frmCardManagement;

inline const QString kUnattended = QStringLiteral("3 ");

struct DeskClock {
  Platform::TestClock clock;
  Platform::ScopedClock clockScope{clock};
};

// The sample event's desk "desk2" reads Emit cards in competition mode on a
// reading unit behind an in-memory port, with the card manager's dialogs on;
// the root "hq" is the second node that every outcome is checked on. The
// desk's name database holds the orienteer fixture and is searched on first
// use. Runner 104 holds card 123456.
class EmitDesk : public DeskClock, public SampleEventNetworkTest {
 protected:
  EmitDesk() : SampleEventNetworkTest(true) {}

  void SetUp() override {
    SampleEventNetworkTest::SetUp();
    if (HasFatalFailure()) return;
    Platform::SerialPort::SetFactory([this] {
      auto made = std::make_unique<Platform::MemorySerialPort>(
          [](const QByteArray&) { return QByteArray(); });
      unitPort = made.get();
      return made;
    });
    const QString names = home.Documents() + QStringLiteral("/Orvik2/Orienteer");
    ASSERT_TRUE(QDir().mkpath(names));
    ASSERT_TRUE(QFile::copy(qEnvironmentVariable("ORVIK_FIXTURES") +
                                QStringLiteral("/orienteer/desk.csv"),
                            names + QStringLiteral("/desk.csv")));
    desk.clientSystem.LocalSystemObject()->ConfigDataObject()->setValue(
        QStringLiteral("ORIENTEER_DATABASE"), QStringLiteral("FILE_WAIT_MSEC"), QStringLiteral("0"));
    clock.SetDateTime(QDateTime(Platform::DateSerial::ToQDateTime(Settings(desk).EventDate()).date(),
                                QTime(10, 52)));
    GiveCard("RUNNER_104", 123456);
    OrvikClient2::clsEmitReadingService& reading =
        *desk.clientSystem.ServiceSystemObject()->EmitReadingServiceObject();
    reading.setMode(OrvikClient2::ocrmCompetition);
    reading.setComPort(8);
    reading.Connect();
    ASSERT_EQ(reading.ConnectionStatus(), OrvikClient2::ocrsConnect);
  }
  void TearDown() override {
    for (frmCardManagement* window : TestSupport::OpenWindows<frmCardManagement>()) delete window;
    Platform::SerialPort::SetFactory(nullptr);
  }

  void GiveCard(const char* runner, int cardNumber) {
    OrvikClient2::clsChangesData& journal = *root.clientSystem.DataSystemObject()->ChangesDataObject();
    journal.AddRunnerCardNumberEdit(QString::fromLatin1(runner), cardNumber, QString());
    ASSERT_TRUE(journal.FlashStock());
    ASSERT_TRUE(WaitUntil([&] { return Runner(desk, runner)->CardNumber() == cardNumber; }));
  }
  // The desk reads the card; the dialog it opens, or nullptr.
  frmCardManagement* Read(int cardNumber) {
    return TestSupport::NewOpenWindow<frmCardManagement>([&] {
      unitPort->Feed(OrvikClient2::Testing::Scrambled(OrvikClient2::Testing::Runner104EmitFrame(cardNumber)));
      clock.Advance(10);
      QCoreApplication::processEvents();
    });
  }
  // A card read now, left unattended, handed to the card manager again with
  // a start number, as a desk that was told the number does: its dialog.
  frmCardManagement* ReadWithStartNumber(int cardNumber, int startNumber) {
    frmCardManagement* unknown = Read(cardNumber);
    if (unknown == nullptr) return nullptr;
    const auto card = unknown->PhysicalCardDataObject();
    delete unknown;
    if (!BothRecord(card->ObjectId(), kUnattended)) return nullptr;
    return TestSupport::NewOpenWindow<frmCardManagement>([&] {
      desk.clientSystem.CardManagerObject()->ManageCompetitorCard(card, true, true, false, true, true,
                                                                 true, startNumber, 0);
    });
  }
  // An open entry entered at the root, replayed on the desk.
  void EnterRunner(int startNumber) {
    OrvikClient2::clsChangesData& journal = *root.clientSystem.DataSystemObject()->ChangesDataObject();
    const OrvikClient2::clsMainData& main = *root.clientSystem.DataSystemObject()->MainDataObject();
    const auto* runner104 = main.RunnerData(QStringLiteral("RUNNER_104"));
    const QString id = QStringLiteral("RUNNER_%1").arg(startNumber);
    journal.AddOpenEntryInput(id, runner104->ClassData(), nullptr, 10.0, 0, QStringLiteral("Entered"),
                              QString(), QString(), QString(), 0, OrvikClient2::OrvikRunnerSex::None);
    ASSERT_TRUE(journal.FlashStock());
    ASSERT_TRUE(WaitUntil([&] {
      return desk.clientSystem.DataSystemObject()->MainDataObject()->RunnerData(id) != nullptr;
    }));
  }
  bool WaitUntil(const std::function<bool()>& condition) {
    return NetViewsTest::WaitFor([&] {
      clock.Advance(20);
      return condition();
    });
  }
  static OrvikClient2::clsRunnerData* Runner(NetViewsTest::Program& node, const char* id) {
    return node.clientSystem.DataSystemObject()->MainDataObject()->RunnerData(QString::fromLatin1(id));
  }
  static clsCardData& Registry(NetViewsTest::Program& node) {
    return dynamic_cast<clsCardData&>(
        *node.clientSystem.DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Card));
  }
  // The card's registered read on the node: "status user", or "none".
  static QString Recorded(NetViewsTest::Program& node, const QString& cardId) {
    const auto item = Registry(node).CardItem(cardId);
    return item ? QStringLiteral("%1 %2").arg(int(item->Status())).arg(item->UserObjectId())
                : QStringLiteral("none");
  }
  // Waits until both nodes record the card so.
  bool BothRecord(const QString& cardId, const QString& recorded) {
    const bool both = WaitUntil(
        [&] { return Recorded(root, cardId) == recorded && Recorded(desk, cardId) == recorded; });
    if (!both)
      ADD_FAILURE() << "root " << Recorded(root, cardId).toStdString() << ", desk "
                    << Recorded(desk, cardId).toStdString() << ", dialogs "
                    << TestSupport::OpenWindows<frmCardManagement>().size();
    return both;
  }
  void Choose(QRadioButton* option) { option->click(); }
  const OrvikClient2::clsMainData& main() {
    return *desk.clientSystem.DataSystemObject()->MainDataObject();
  }
  // The box loses the focus as a click elsewhere takes it away.
  static void LeaveBox(QWidget* box) {
    QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(box, &out);
    QCoreApplication::processEvents();
  }

  Platform::MemorySerialPort* unitPort = nullptr;
  OrvikClient2::CardManagerTest::RecordedSounds sounds;
};

}  // namespace OrvikClientCtrl2::EmitDeskTest
