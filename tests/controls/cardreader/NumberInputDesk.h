#pragma once

#include <QApplication>
#include <memory>
#include <optional>

#include "client/cards/clsCardData.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/readers/StartNumberInput.h"
#include "client/readers/clsEmitReadingService.h"
#include "client/services/clsServiceSystem.h"
#include "controls/cardreader/ctlCardUserInput.h"
#include "controls/shell/SampleEventNetwork.h"
#include "platform/MemorySerialPort.h"
#include "platform/TestClock.h"
#include "tests/client/readers/EmitMessageBuilders.h"
#include "tests/client/system/CardManagerTestSupport.h"

namespace OrvikClientCtrl2::CardReaderTest {

// What a reader panel does with its number input, and no more: it offers
// the panel to the Emit reading service while input is on, queues the cards
// the service hands over, has the service attend a card with the confirmed
// runner's start number and switches the service's input with the check box.
class NumberInputHost : public OrvikClient2::StartNumberInput {
 public:
  NumberInputHost(ctlCardUserInput& panel, OrvikClient2::clsEmitReadingService& service)
      : panel_(panel) {
    QObject::connect(&service, &OrvikClient2::clsEmitReadingService::RequestInputNumberWindow,
                     &panel, [this](OrvikClient2::StartNumberInput*& window) {
                       if (panel_.IsWorking() && !window) window = this;
                     });
    QObject::connect(&panel, &ctlCardUserInput::NumberEntered, &service,
                     [&service](int32_t, const ReadCardItem& item, OrvikClient2::clsRunnerData* runner) {
                       service.AttendCardDataWithStartNumber(
                           std::get<std::shared_ptr<OrvikClient2::clsEmitCardData>>(item),
                           runner->StartNumber());
                     });
    QObject::connect(&panel, &ctlCardUserInput::WorkingStatusChanged, &service,
                     [&service](bool working) { service.setInputStartNumberFlag(working); });
  }
  void RequireInputNumber(std::shared_ptr<OrvikClient2::clsSICardData> card) override {
    panel_.AddRequest(card->CardNumber(), card);
  }
  void RequireEmitInputNumber(std::shared_ptr<OrvikClient2::clsEmitCardData> card) override {
    panel_.AddRequest(card->CardNumber(), card);
  }

 private:
  ctlCardUserInput& panel_;
};

// The test clock outlives the nodes, whose reader timers keep it.
struct DeskTestClock {
  Platform::TestClock clock;
};

// The sample event's root "hq" (node A) reads Emit cards at its desk in
// competition mode, through its real Emit reading service and a scripted
// reading unit on the test clock; its number input panel is made by the
// control factory. "desk2" (node B) sees what the desk records.
class NumberInputDeskTest : public DeskTestClock, public SampleEventNetworkTest {
 protected:
  void SetUp() override {
    SampleEventNetworkTest::SetUp();
    if (HasFatalFailure()) return;
    // The devices and the panel's timers run on the test clock; the network
    // came up on the real one.
    scopedClock.emplace(clock);
    Platform::SerialPort::SetFactory([this] {
      auto made = std::make_unique<Platform::MemorySerialPort>();
      port = made.get();
      return made;
    });
    panel = qobject_cast<ctlCardUserInput*>(
        ControlFactory::Create(QStringLiteral("OrvikControl2.ctlCardUserInput"), &deskWindow));
    ASSERT_NE(panel, nullptr);
    panel->setClientSystemObject(&root.clientSystem);
    panel->Clear(false);
    service = root.clientSystem.ServiceSystemObject()->EmitReadingServiceObject();
    host.emplace(*panel, *service);
    service->setMode(OrvikClient2::ocrmCompetition);
    service->Connect();
    ASSERT_EQ(service->ConnectionStatus(), OrvikClient2::ocrsConnect);
    deskWindow.resize(panel->size());
    deskWindow.show();
    QApplication::setActiveWindow(&deskWindow);
  }
  void TearDown() override {
    if (service) service->Disconnect();
    Platform::SerialPort::SetFactory(nullptr);
  }
  void Read(int cardNumber) {
    port->Feed(OrvikClient2::Testing::Scrambled(OrvikClient2::Testing::CardFrame(cardNumber)));
    clock.Advance(10);
  }
  static OrvikClient2::clsCardData& Cards(NetViewsTest::Program& node) {
    return dynamic_cast<OrvikClient2::clsCardData&>(
        *node.clientSystem.DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Card));
  }
  static OrvikClient2::clsRunnerData& Runner(NetViewsTest::Program& node, const QString& id) {
    return *node.clientSystem.DataSystemObject()->MainDataObject()->RunnerData(id);
  }

  OrvikClient2::CardManagerTest::RecordedSounds sounds;
  std::optional<Platform::ScopedClock> scopedClock;
  Platform::MemorySerialPort* port = nullptr;
  QWidget deskWindow;
  ctlCardUserInput* panel = nullptr;
  OrvikClient2::clsEmitReadingService* service = nullptr;
  std::optional<NumberInputHost> host;
};

}  // namespace OrvikClientCtrl2::CardReaderTest
