/*
 * Checks the hub that passes events of the client system, its data, its network and its card
 * manager on to registered receivers. The logging receivers share one list, so a comparison covers
 * the order among receivers as well as the content. The fixture registers a receiver without any
 * overrides and one that throws ahead of the first logging one, so delivery has to get past both
 * in each test. Receivers for card manager events are registered separately from the others.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>
#include <stdexcept>

#include "client/cards/clsCardManager.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/services/clsServiceSystem.h"
#include "client/services/clsSystemEventListener.h"
#include "client/system/ClientSystemTestSupport.h"
#include "client/system/clsClientSystem.h"
#include "support/DemoEventCopy.h"
#include "support/TemporaryHome.h"

namespace OrvikClient2 {
namespace {

// Writes every notice it hears into a shared log as "<who> <source> <event>".
class LoggingReceiver : public SystemEventReceiver {
 public:
  // The log is held by reference so that several receivers can write to the same list; it has to
  // outlive them.
  LoggingReceiver(QString name, QStringList& log) : name_(std::move(name)), log_(log) {}
  void Notice(const QString& SourceName, const QString& EventName) override {
    log_ << name_ + u' ' + SourceName + u' ' + EventName;
    // The hook runs after the line is written, so whatever it sets off is logged behind the notice
    // that caused it.
    if (onNotice) onNotice();
  }
  void NoticeCompetitorCardManaged(const QString& card, const QString& result) override {
    log_ << name_ + QStringLiteral(" managed ") + card + u' ' + result;
  }
  void NoticeCompetitorCardUserFound(const QString& card, const QString& runner) override {
    log_ << name_ + QStringLiteral(" user found ") + card + u' ' + runner;
  }
  std::function<void()> onNotice;

 private:
  QString name_;
  QStringList& log_;
};

// Only Notice throws. Registered for card manager events, this receiver behaves as its base class
// does.
class FailingReceiver : public SystemEventReceiver {
 public:
  void Notice(const QString&, const QString&) override { throw std::runtime_error("broken"); }
};

class SystemEventListenerTest : public ::testing::Test {
 protected:
  // The receivers are added before Init runs, otherwise they would miss the Initialized notice.
  // The members declared below are already constructed when this body runs, so first is ready for
  // use.
  SystemEventListenerTest() {
    listener().AddListener(std::make_shared<SystemEventReceiver>());  // offers no notice at all
    listener().AddListener(std::make_shared<FailingReceiver>());
    listener().AddListener(first);
  }
  clsSystemEventListener& listener() { return *clientSystem.SystemEventListenerObject(); }

  TemporaryHome home;
  QTemporaryDir folder;
  clsClientSystem clientSystem;
  // Must stay above first, whose initializer binds a reference to it.
  QStringList log;
  std::shared_ptr<LoggingReceiver> first = std::make_shared<LoggingReceiver>("first", log);
};

TEST_F(SystemEventListenerTest, NoticesOfTheClientSystemAndItsDataReachEveryReceiverInOrder) {
  ASSERT_FALSE(TestSupport::CopyDemoEvent(folder.path()).isEmpty());
  listener().AddListener(std::make_shared<LoggingReceiver>("second", log));
  ASSERT_TRUE(ClientSystemTest::StartRoot(clientSystem, folder.path()));
  // Waiting for the line of the second receiver, not the first, makes sure that the last pair is
  // complete. The result is not checked here, because a missing notice fails in the list below.
  ClientSystemTest::WaitFor([&] { return log.contains("second DataSystem FinishInitData"); });

  // Each notice reaches the two receivers in their order, the failing one in between
  // stopping neither.
  ASSERT_EQ(log.size() % 2, 0) << log.join('\n').toStdString();
  QStringList notices;
  // The log is read in pairs. Cutting five characters off "first MainData Initialized" keeps the
  // blank, so putting "second" in front gives the line expected next; cutting six leaves the bare
  // notice.
  for (qsizetype i = 0; i < log.size(); i += 2) {
    ASSERT_TRUE(log[i].startsWith("first ")) << log.join('\n').toStdString();
    ASSERT_EQ(log[i + 1], QStringLiteral("second") + log[i].mid(5));
    notices << log[i].mid(6);
  }
  EXPECT_EQ(notices.first(), QStringLiteral("ClientSystem Initialized"));
  for (const char* expected : {"ClientSystem Connecting", "ClientSystem Connected",
                               "DataSystem StartInitData", "MainData Initialized",
                               "DataSystem FinishInitData"})
    EXPECT_TRUE(notices.contains(expected)) << expected << "\n" << notices.join('\n').toStdString();
  // The data may only report themselves initialized after loading has been announced.
  EXPECT_LT(notices.indexOf("DataSystem StartInitData"), notices.indexOf("MainData Initialized"));

  log.clear();
  // The arguments of the signal are appended to the event name with tabs. The tab inside the
  // answer is passed on unchanged, so a receiver that splits at tabs gets four parts, not three.
  emit clientSystem.NetworkSystemObject()->NetworkDataObject()->DataAnswered(
      42, QStringLiteral("12:00:00\tsecond part"));
  EXPECT_EQ(log, QStringList({"first NetworkData DataAnswered\t42\t12:00:00\tsecond part",
                              "second NetworkData DataAnswered\t42\t12:00:00\tsecond part"}));
}

TEST_F(SystemEventListenerTest, DataNoticesStartOnlyWithTheClientSystemsInitialized) {
  // The listener exists before Init: nothing of the data objects is followed yet.
  clientSystem.Init(nullptr, QStringLiteral("Root"), true, true, false, false, false, false, false,
                    false);
  // The list must match exactly, so a notice from the data objects during Init would fail here.
  EXPECT_EQ(log, QStringList({"first ClientSystem Initialized"}));
  log.clear();
  // The signal is emitted by hand and the log is read right after it, so the notice has to be
  // delivered within the emit.
  emit clientSystem.DataSystemObject()->MainDataObject()->Refreshed();
  EXPECT_EQ(log, QStringList({"first MainData Refreshed"}));
}

TEST_F(SystemEventListenerTest, AReceiverAddedDuringANoticeHearsTheNextOne) {
  // This receiver is registered from within the delivery of Initialized. It must not hear that
  // notice, and adding it must not disturb the round in progress.
  auto late = std::make_shared<LoggingReceiver>("late", log);
  first->onNotice = [&] {
    first->onNotice = nullptr;
    listener().AddListener(late);
  };
  clientSystem.Init(nullptr, QStringLiteral("Root"), true, true, false, false, false, false, false,
                    false);
  // This is the first notice after the late receiver was added; it comes behind first, in the
  // order of registration.
  emit clientSystem.DataSystemObject()->StartRefreshEvent();
  EXPECT_EQ(log, QStringList({"first ClientSystem Initialized", "first DataSystem StartRefreshEvent",
                              "late DataSystem StartRefreshEvent"}));
}

TEST_F(SystemEventListenerTest, CardManagerEventsReachOnlyTheCardManagerReceivers) {
  clientSystem.Init(nullptr, QStringLiteral("Root"), true, true, false, false, false, false, false,
                    false);
  // The card manager is fetched before the log is cleared, so a notice caused by making it cannot
  // get into the comparisons.
  clsCardManager* cardManager = clientSystem.ServiceSystemObject()->CardManagerObject();
  log.clear();
  // The receiver first has a method for this event as well, yet it hears nothing, since it was
  // added with AddListener only.
  emit cardManager->CompetitorCardManaged(QStringLiteral("CARD_1"), QStringLiteral("OK"));
  EXPECT_TRUE(log.isEmpty()) << "no card-manager receiver yet";

  listener().AddCardManagerListener(std::make_shared<FailingReceiver>());
  listener().AddCardManagerListener(std::make_shared<LoggingReceiver>("cards", log));
  emit cardManager->CompetitorCardManaged(QStringLiteral("CARD_1"), QStringLiteral("OK"));
  emit cardManager->CompetitorCardUserFound(QStringLiteral("CARD_2"), QStringLiteral("RUNNER_5"));
  // The two events arrive through their own methods with both arguments, not as general notices.
  EXPECT_EQ(log, QStringList({"cards managed CARD_1 OK", "cards user found CARD_2 RUNNER_5"}));
}

}  // namespace
}  // namespace OrvikClient2
