/*
 * Exercises the recorder panel from choosing or creating a session to connecting, polling and
 * losing the network. Most tests run one panel against the real service with a scripted recorder
 * and a manual clock, so a link moves on only when the test advances time. Clicks on the panel go
 * in, and labels, enabled states, service properties and the recorder's log are read back. The
 * last test uses two networked nodes and waits on real events, since sessions travel between them.
 * In the session list, index 0 is the new-session entry and real sessions start at 1.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <memory>

#include "client/network/frmWinsock.h"
#include "client/readers/clsEmitRtrService.h"
#include "controls/cardviews/ctlEmitRtrReader.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/SampleEventNetwork.h"
#include "tests/client/readers/EmitRadioTestSupport.h"

namespace OrvikClientCtrl2 {
namespace {

using OrvikClient2::clsEmitRtrService;

QString RtrText(const char* key) {
  return Common::basCommonFunction::GetResourceText(key);
}

// Goes through the factory by class name, as a host would. No parent is given, so the caller's
// unique_ptr owns the panel, and DataSet ties it to the client system before any test touches it.
std::unique_ptr<ctlEmitRtrReader> MakeReader(OrvikClient2::clsClientSystem& clientSystem) {
  std::unique_ptr<ctlEmitRtrReader> made(qobject_cast<ctlEmitRtrReader*>(
      ControlFactory::Create(QStringLiteral("OrvikControl2.ctlEmitRtrReader"), nullptr)));
  made->DataSet(&clientSystem);
  return made;
}

// The panel on the root of the demo event, a scripted recorder behind the
// serial port and every timer on the test clock.
class EmitRtrReaderTest : public OrvikClient2::EmitRadioTest::RadioFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartEvent());
    service = clientSystem.ServiceSystemObject()->EmitRtrServiceObject();
    panel = MakeReader(clientSystem);
  }
  void ChooseSession(const QString& name) {
    panel->cboSession()->setCurrentIndex(panel->cboSession()->findText(name));
    // findText gives -1 for an unknown name, and 0 is the new-session entry; either fails here, so
    // a test cannot go on unnoticed without a real session.
    ASSERT_GT(panel->cboSession()->currentIndex(), 0) << name.toStdString();
  }
  // The label's text colour is its palette's WindowText role.
  QColor InfoColor() const { return panel->lblInfo()->palette().color(QPalette::WindowText); }
  // Counts the "?" queries the recorder has heard since the start; tests subtract two readings to
  // get the polls in between.
  int Polls() const { return static_cast<int>(recorder.heard.count(QStringLiteral("?"))); }

  clsEmitRtrService* service = nullptr;
  // Declared in the derived fixture, so the panel is destroyed before the client system and
  // service it is attached to.
  std::unique_ptr<ctlEmitRtrReader> panel;
};

// On a computer "pc7" whose store holds PC7 and PC7-2, Create asks for PC7-3
// with the preselected program, waits for it to come back through the
// journal and then chooses it.
TEST_F(EmitRtrReaderTest, CreateNamesTheSessionAfterTheComputerAndChoosesItOnceItArrives) {
  // The name must be in place before Create is clicked, as the new session's name is built from
  // it. It is given in lower case while the sessions use upper case.
  clientSystem.NetworkSystemObject()->NetworkDataObject()->findChild<OrvikClient2::frmWinsock*>()->setThisComputerName(
      QStringLiteral("pc7"));
  CreateSession(QStringLiteral("PC7"), QStringLiteral("PROGRAM_1_START"));
  CreateSession(QStringLiteral("PC7-2"), QStringLiteral("PROGRAM_1_START"));
  // Two sessions have arrived, yet the choice stays on the new-session entry; Create depends on
  // that.
  EXPECT_EQ(panel->cboSession()->currentIndex(), 0);
  EXPECT_FALSE(panel->picNew()->isHidden());
  QStringList selected;
  // Connected before the click, so that a selection announced during creation is not missed.
  QObject::connect(panel.get(), &ctlEmitRtrReader::SessionSelected, [&](const QString& id) { selected << id; });

  panel->cmdCreate()->click();
  const QString id = QStringLiteral("EMIT_RTR_SESSION_PC7-3");
  ASSERT_TRUE(OrvikClient2::ClientSystemTest::WaitFor([&] { return RtrData().SessionData(id) != nullptr; }));
  EXPECT_EQ(RtrData().SessionData(id)->SessionType(), QStringLiteral("PROGRAM_1_MANUAL_FINISH_PRIMARY"));
  // PC7 and PC7-2 are taken, so the first free number is 3. Once the session data is there the
  // panel must already have chosen it; there is no further wait.
  EXPECT_EQ(panel->cboSession()->currentText(), QStringLiteral("PC7-3"));
  EXPECT_EQ(panel->lblSessionDescription()->text(), RtrText("RES_RTR_PROGRAM_1_MANUAL_FINISH_PRIMARY"));
  EXPECT_TRUE(panel->picWait()->isHidden());
  EXPECT_TRUE(panel->picNew()->isHidden());
  EXPECT_FALSE(panel->picComm()->isHidden());
  ASSERT_FALSE(selected.isEmpty());
  // The signal may fire more than once on the way, so only the last id counts.
  EXPECT_EQ(selected.last(), id);
}

// The panel's display follows the real service through a link's life.
TEST_F(EmitRtrReaderTest, StateDisplayFollowsTheService) {
  CreateSession(QStringLiteral("Finish"), QStringLiteral("PROGRAM_2_PRIMARY"));
  ChooseSession(QStringLiteral("Finish"));
  struct Step {
    const char* name;
    std::function<void()> act;
    const char* info;
    QColor color;
    const char* button;
    bool buttonEnabled;
    bool listsEnabled;
  };
  // Every step starts from the state the one before left behind. Without a clock advance the first
  // click stays at connecting; 1000 ms later the recorder has answered and the link is online. In
  // the last step the greeting goes unanswered, and after 2000 ms the panel must report failure
  // and unlock its lists.
  const QList<Step> steps{
      {"connecting", [&] { panel->cmdMode()->click(); }, "RES_RTR2_CONNECTING", QColor(128, 128, 128),
       "RES_RTR2_CONNECT", false, false},
      {"connected", [&] { clock.Advance(1000); }, "RES_RTR2_ONLINE", QColor(Qt::blue), "RES_RTR2_DISCONNECT", true,
       false},
      {"disconnected", [&] { panel->cmdMode()->click(); }, "RES_RTR2_OFFLINE", QColor(Qt::red), "RES_RTR2_CONNECT",
       true, true},
      {"recorder silent",
       [&] {
         recorder.answerGreeting = false;
         panel->cmdMode()->click();
         clock.Advance(2000);
       },
       "RES_RTR2_CONNECT_FAILED", QColor(Qt::red), "RES_RTR2_CONNECT", true, true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.act();
    EXPECT_EQ(panel->lblInfo()->text(), RtrText(step.info));
    EXPECT_EQ(InfoColor(), step.color);
    EXPECT_EQ(panel->cmdMode()->text(), RtrText(step.button));
    EXPECT_EQ(panel->cmdMode()->isEnabled(), step.buttonEnabled);
    EXPECT_EQ(panel->cboSession()->isEnabled(), step.listsEnabled);
    EXPECT_EQ(panel->cboComPort()->isEnabled(), step.listsEnabled);
    // The interval may be changed in any state, unlike the session and port, which are locked
    // while connecting or connected.
    EXPECT_TRUE(panel->cboTimer()->isEnabled());
    EXPECT_EQ(panel->cboSession()->currentText(), QStringLiteral("Finish"));
  }
}

// Connect does nothing on the new-session entry or while connecting; else it
// hands the chosen port, interval and session to the service.
TEST_F(EmitRtrReaderTest, ConnectHandsTheChoicesToTheServiceOnlyWhenASessionIsChosen) {
  const QString id = CreateSession(QStringLiteral("Start"), QStringLiteral("PROGRAM_1_START"));
  int connecting = 0;
  QObject::connect(service, &clsEmitRtrService::Connecting, [&] { ++connecting; });
  // The list is still on the new-session entry, so this click must not reach the service.
  panel->cmdMode()->click();
  EXPECT_EQ(connecting, 0);

  ChooseSession(QStringLiteral("Start"));
  panel->cboComPort()->setCurrentIndex(panel->cboComPort()->findText(QStringLiteral("COM9")));
  panel->cboTimer()->setCurrentIndex(panel->cboTimer()->findData(2000));
  // Cleared on purpose: the id found after the click can then only have been set by connecting,
  // not left over from choosing the session.
  service->setSessionObjectId(QString());
  panel->cmdMode()->click();
  EXPECT_EQ(connecting, 1);
  EXPECT_EQ(service->ComPortNumber(), 9);
  EXPECT_EQ(service->IntervalMilliSec(), 2000);
  EXPECT_EQ(service->SessionObjectId(), id);
  EXPECT_EQ(service->ConnectionStatus(), OrvikClient2::oersConnecting);

  // The button is disabled while connecting, and click() on a disabled button does nothing.
  // Enabling it lets the click through, so the test reaches the guard behind the button: the count
  // stays at 1.
  panel->cmdMode()->setEnabled(true);
  panel->cmdMode()->click();
  EXPECT_EQ(connecting, 1);
  EXPECT_EQ(service->ConnectionStatus(), OrvikClient2::oersConnecting);
}

// The interval list drives the polling period at once, also while connected,
// and shows an interval set by other means.
TEST_F(EmitRtrReaderTest, IntervalChangesThePollingAtOnceAndFollowsTheService) {
  CreateSession(QStringLiteral("Finish"), QStringLiteral("PROGRAM_2_PRIMARY"));
  ChooseSession(QStringLiteral("Finish"));
  panel->cmdMode()->click();
  clock.Advance(1000);
  ASSERT_EQ(service->ConnectionStatus(), OrvikClient2::oersConnect);
  const int before = Polls();
  // At the initial interval of 1000 ms, 5000 ms on the test clock give 5 polls.
  clock.Advance(5000);
  EXPECT_EQ(Polls() - before, 5);

  panel->cboTimer()->setCurrentIndex(panel->cboTimer()->findData(500));
  EXPECT_EQ(service->IntervalMilliSec(), 500);
  const int faster = Polls();
  clock.Advance(5000);
  // The link was not reopened, so the new interval must have reached the running timer: 5000 / 500
  // = 10 polls.
  EXPECT_EQ(Polls() - faster, 10);

  struct Case {
    int milliSec;
    int entry;
  };
  // 5000 and 1000 are in the list, as entries 3 and 1. 700 is not, so the list shows no choice
  // (-1), and that must not write anything back: the service keeps 700.
  for (const Case& c : {Case{5000, 3}, Case{700, -1}, Case{1000, 1}}) {
    SCOPED_TRACE(c.milliSec);
    service->setIntervalMilliSec(c.milliSec);
    EXPECT_EQ(panel->cboTimer()->currentIndex(), c.entry);
    EXPECT_EQ(service->IntervalMilliSec(), c.milliSec);
  }
}

// Two nodes: a session created on one appears in the other's list without
// changing its choice; the creator waits for its session to come back; a
// desk that loses its network hides the panel and tells its host no session
// is chosen.
class EmitRtrReaderNetworkTest : public SampleEventNetworkTest {};

TEST_F(EmitRtrReaderNetworkTest, ASessionOfAnotherNodeJoinsTheListWithoutChangingTheChoice) {
  auto panelA = MakeReader(root.clientSystem);
  auto panelB = MakeReader(desk.clientSystem);
  panelA->cmdCreate()->click();
  // The new-session entry plus the root's session make two.
  ASSERT_TRUE(NetViewsTest::WaitFor([&] { return panelB->cboSession()->count() == 2; }));
  EXPECT_EQ(panelB->cboSession()->currentIndex(), 0);
  ASSERT_TRUE(NetViewsTest::WaitFor([&] { return panelA->cboSession()->currentIndex() == 1; }));
  EXPECT_EQ(panelA->cboSession()->currentText(), QStringLiteral("HQ"));

  panelB->cmdCreate()->click();
  // Checked right after the click, before the session has made its way back; the wait sign must be
  // up during that time.
  EXPECT_FALSE(panelB->picWait()->isHidden());
  ASSERT_TRUE(NetViewsTest::WaitFor([&] { return panelA->cboSession()->count() == 3; }));
  EXPECT_EQ(panelA->cboSession()->currentText(), QStringLiteral("HQ"));
  ASSERT_TRUE(NetViewsTest::WaitFor([&] { return panelB->cboSession()->currentText() == QStringLiteral("DESK2"); }));

  QStringList selected;
  // Connected only now, so the list holds what the network loss announces and not the earlier
  // choices.
  QObject::connect(panelB.get(), &ctlEmitRtrReader::SessionSelected, [&](const QString& id) { selected << id; });
  desk.clientSystem.Disconnect();
  ASSERT_TRUE(NetViewsTest::WaitFor([&] { return panelB->picMain()->isHidden(); }));
  ASSERT_FALSE(selected.isEmpty());
  EXPECT_EQ(selected.last(), QString());
  // The loss concerns the desk alone; the root's panel stays in view.
  EXPECT_FALSE(panelA->picMain()->isHidden());
}

}  // namespace
}  // namespace OrvikClientCtrl2
