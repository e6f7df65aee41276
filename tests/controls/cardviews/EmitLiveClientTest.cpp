/*
 * Drives the live punch panel against a fake punch server and checks both ends: what the widgets
 * show, and what reaches the service and the server. A test chooses points in the panel's lists,
 * connects by its button, may let the server send text messages, and reads back assignments,
 * status line or punch list. Panels share one service, which holds the state of the slots, so a
 * second panel can show another slot or pick up a connected one. Connecting and receiving are
 * asynchronous, so tests wait with WaitFor before they compare.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <functional>
#include <memory>

#include "client/entities/clsInterPointData.h"
#include "client/readers/clsEmitLiveService.h"
#include "controls/cardviews/ctlEmitLiveClient.h"
#include "controls/netviews/NetViewsTestSupport.h"
#include "controls/shell/ControlFactory.h"
#include "tests/client/readers/EmitRadioTestSupport.h"

namespace OrvikClientCtrl2 {
namespace {

using OrvikClient2::ClientSystemTest::WaitFor;
using OrvikClient2::clsEmitLiveService;

// The panel of slot 0 on the root of the demo event (intermediate points
// "Radio 1" code 150 and "Radio 2" code 160), a punch server on loopback.
class EmitLiveClientTest : public OrvikClient2::EmitRadioTest::RadioFixture {
 protected:
  // A fatal failure in StartEvent ends only that function; the wrapper ends SetUp as well, before
  // the client system is used. The port is set before a test connects, so the service reaches the
  // fake server.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartEvent());
    service = clientSystem.ServiceSystemObject()->EmitLiveServiceObject();
    service->setServerPort(server.Port());
    panel = MakePanel();
  }
  std::unique_ptr<ctlEmitLiveClient> MakePanel(int socketIndex = 0) {
    std::unique_ptr<ctlEmitLiveClient> made(qobject_cast<ctlEmitLiveClient*>(
        ControlFactory::Create(QStringLiteral("OrvikControl2.ctlEmitLiveClient"), nullptr)));
    made->setSocketIndex(socketIndex);
    made->setClientSystemObject(&clientSystem);
    made->resize(900, 400);
    return made;
  }
  // An entry that is not in the list makes findText return -1, which clears the choice and fails
  // the assertion with the text looked for. The failure ends only this helper, not the calling
  // test.
  void Choose(int slot, const QString& text) {
    QComboBox* list = panel->cboPoint(slot);
    list->setCurrentIndex(list->findText(text));
    ASSERT_GE(list->currentIndex(), 0) << text.toStdString();
  }
  static QString Text(const char* key) {
    return Common::basCommonFunction::GetResourceText(key);
  }
  // Connects the way an operator would and returns false if slot 0 does not get connected in time.
  // The same button disconnects a connected slot, so call this only on a disconnected one.
  bool ConnectPanel(const QString& host = QStringLiteral("127.0.0.1")) {
    panel->txtRemoteHost()->setText(host);
    panel->cmdConnectType1()->click();
    return WaitFor([&] { return service->ConnectionStatus(0) == OrvikClient2::oelsConnect; });
  }
  QStringList GridRow(int row) const {
    QStringList texts;
    for (int column = 0; column < panel->grdList()->columnCount(); ++column) {
      // An unset cell gives a null item and counts as empty text, so a blank row reads as four
      // empty strings.
      const QTableWidgetItem* cell = panel->grdList()->item(row, column);
      texts << (cell ? cell->text() : QString());
    }
    return texts;
  }
  QColor RowColor(int row) const { return panel->grdList()->item(row, 0)->foreground().color(); }
  QColor StatusColor() const {
    return panel->lblStatusType1()->palette().color(QPalette::WindowText);
  }

  OrvikClient2::EmitRadioTest::FakePunchServer server;
  clsEmitLiveService* service = nullptr;
  std::unique_ptr<ctlEmitLiveClient> panel;
};

// The boxes are walked in order: the first slot not in use, or in use
// without a chosen entry, ends the assignments; every later slot is cleared.
TEST_F(EmitLiveClientTest, ConnectSendsTheAssignmentsUpToTheFirstGap) {
  struct Case {
    const char* name;
    QList<int> clicks;      // boxes clicked in this order
    QList<int> withEntry;   // extra slots given an entry
    QStringList expected;   // point ids of slots 0 to 4
  };
  const QString radio1 = Main().IntermediatePointData(QStringLiteral("POINT_Radio 1"))->ObjectId();
  // In the first case box 2 is clicked twice and ends unchecked, so slot 3 is cleared although its
  // box is checked and has an entry. In the last case box 2 is checked but its list has no entry,
  // with the same result.
  const QList<Case> cases{
      {"boxes 1 and 3 checked, 2 unchecked", {1, 2, 3, 2}, {1, 2, 3}, {"PRIMARY_TIMING", radio1, "", "", ""}},
      {"all boxes checked", {1, 2, 3, 4}, {1, 2, 3, 4},
       {"PRIMARY_TIMING", radio1, "MULTIPLE_INTERMEDIATE_POINT", "BACKUP_TIMING", "START_GATE_TIMING"}},
      {"box 2 checked without an entry", {1, 2, 3}, {1, 3}, {"PRIMARY_TIMING", radio1, "", "", ""}},
  };
  const QStringList entries{Text("RES_LABEL_ONLINE_CONTROL_PRIMARY_TIMING"), QStringLiteral("Radio 1"),
                            Text("RES_LABEL_INTERMEDIATE_MULTIPLE_POINTS"), Text("RES_CAPTION_BACKUP_TIME"),
                            Text("RES_LABEL_START_TIMING")};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Fills the slots with a value that no case expects, so an empty id afterwards proves that
    // connecting cleared the slot.
    for (int slot = 0; slot < ctlEmitLiveClient::kPointSlots; ++slot)
      service->setPointObjectId(0, slot, QStringLiteral("SECONDARY_TIMING"));
    panel = MakePanel();
    // Brings the new panel to a known start, with boxes 1 to 4 unchecked and their lists without a
    // choice, whatever it took over from the service.
    for (int slot = ctlEmitLiveClient::kPointSlots - 1; slot >= 1; --slot) {
      if (panel->chkPoint(slot)->isChecked()) panel->chkPoint(slot)->click();
      panel->cboPoint(slot)->setCurrentIndex(-1);
    }
    Choose(0, entries[0]);
    for (int box : c.clicks) panel->chkPoint(box)->click();
    for (int slot : c.withEntry) Choose(slot, entries[slot]);
    ASSERT_TRUE(ConnectPanel());
    QStringList sent;
    for (int slot = 0; slot < ctlEmitLiveClient::kPointSlots; ++slot) sent << service->PointObjectId(0, slot);
    EXPECT_EQ(sent, c.expected);
    // The cases share one service, and the next one needs slot 0 disconnected for the button to
    // connect again.
    service->Disconnect(0);
    ASSERT_TRUE(WaitFor([&] { return service->ConnectionStatus(0) == OrvikClient2::oelsDisconnect; }));
  }
}

// Without a host or a main point the panel beeps, puts the focus on what is
// missing and sends nothing.
TEST_F(EmitLiveClientTest, ConnectWithoutHostOrMainPointBeepsAndSendsNothing) {
  struct Case {
    const char* name;
    QString host;
    bool choosePoint;
    bool hostFocused;
  };
  const QList<Case> cases{{"no host", QString(), true, true},
                          {"no main point", QStringLiteral("127.0.0.1"), false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    panel = MakePanel();
    panel->cboPoint(0)->setCurrentIndex(-1);
    if (c.choosePoint) Choose(0, Text("RES_LABEL_ONLINE_CONTROL_PRIMARY_TIMING"));
    panel->txtRemoteHost()->setText(c.host);
    NetViewsTest::RecordedBeeps beeps;
    panel->cmdConnectType1()->click();
    EXPECT_EQ(beeps.count, 1);
    QWidget* missing = c.hostFocused ? static_cast<QWidget*>(panel->txtRemoteHost()) : panel->cboPoint(0);
    // focusWidget() names the child that last took the focus inside the panel, which works even
    // though the panel is not shown.
    EXPECT_EQ(panel->focusWidget(), missing);
    EXPECT_EQ(service->ConnectionStatus(0), OrvikClient2::oelsDisconnect);
    // The second case does give a host, and a refused connect must not remember it.
    EXPECT_EQ(clientSystem.ConfigDataObject()->Value(QStringLiteral("EMIT_LIVE"), QStringLiteral("LAST_HOST")),
              QString());
  }
  EXPECT_TRUE(server.TakeHeard().isEmpty());
}

// The slot's display follows the real service through a connection's life;
// events of other slots leave it alone.
TEST_F(EmitLiveClientTest, SlotDisplayFollowsTheServiceEvents) {
  Choose(0, Text("RES_LABEL_ONLINE_CONTROL_PRIMARY_TIMING"));
  struct Step {
    const char* name;
    std::function<bool()> act;
    const char* status;
    QColor color;
    const char* button;
    bool buttonEnabled;
    bool hostEnabled;
  };
  auto otherPanel = MakePanel(1);
  // A step starts from the state the one before it left, so the order matters: the failed connect
  // closes the server for good, and the last step tries the closed server again.
  const QList<Step> steps{
      {"connected", [&] { return ConnectPanel(); }, "RES_ONLINE_ONLINE", Qt::blue, "RES_ONLINE_DISCONNECT", true,
       false},
      {"disconnected", [&] {
         panel->cmdConnectType1()->click();
         return service->ConnectionStatus(0) == OrvikClient2::oelsDisconnect;
       },
       "RES_ONLINE_OFFLINE", QColor(255, 0, 0), "RES_ONLINE_CONNECT", true, true},
      {"connect failed", [&] {
         server.server.close();
         panel->cmdConnectType1()->click();
         // The status is the same after a plain disconnect, so the text is what tells a failed
         // connect from an ended one.
         return WaitFor([&] { return service->ConnectionStatus(0) == OrvikClient2::oelsDisconnect; }) &&
                panel->lblStatusType1()->text() == Text("RES_ONLINE_CONNECT_FAILED");
       },
       "RES_ONLINE_CONNECT_FAILED", QColor(255, 0, 0), "RES_ONLINE_CONNECT", true, true},
      {"connecting", [&] {
         panel->cmdConnectType1()->click();
         // The test processes no events between the click and this check, so the refusal has not
         // been handled yet.
         return service->ConnectionStatus(0) == OrvikClient2::oelsConnecting;
       },
       "RES_ONLINE_CONNECTING", QColor(128, 128, 128), "RES_ONLINE_CONNECT", false, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    ASSERT_TRUE(step.act());
    EXPECT_EQ(panel->lblStatusType1()->text(), Text(step.status));
    EXPECT_EQ(StatusColor(), step.color);
    EXPECT_EQ(panel->cmdConnectType1()->text(), Text(step.button));
    EXPECT_EQ(panel->cmdConnectType1()->isEnabled(), step.buttonEnabled);
    EXPECT_EQ(panel->txtRemoteHost()->isEnabled(), step.hostEnabled);
    EXPECT_EQ(panel->cboPoint(0)->isEnabled(), step.hostEnabled);
    EXPECT_EQ(otherPanel->lblStatusType1()->text(), Text("RES_ONLINE_OFFLINE"));
    EXPECT_TRUE(otherPanel->txtRemoteHost()->isEnabled());
  }
}

// Punches are listed newest first with the newest selected; unknown cards
// in red with the control code of a multiple-points slot, a runner's punch
// with the point it went to.
TEST_F(EmitLiveClientTest, PunchesAreListedNewestFirstWithUnknownCardsInRed) {
  Choose(0, Text("RES_LABEL_INTERMEDIATE_MULTIPLE_POINTS"));
  // Has to be set before connecting, as the server sends it in answer to the connect. It carries
  // one punch, from a card the event knows, so the list has a row before the two sent below.
  server.connectAnswer = QStringLiteral("ServerName:emit1|InitData:10:11:58,8001092,0,150;");
  ASSERT_TRUE(ConnectPanel());
  server.Send(QStringLiteral("NewData:10:20:00,1234567,0,160|NewData:10:21:00,7777777,0,0|"));
  ASSERT_TRUE(WaitFor([&] { return panel->grdList()->rowCount() == 3; }));
  const QString runnerName = Runner("RUNNER_104")->RunnerName1();
  // An unknown card shows the bare code in brackets, "(160)" even though Radio 2 has that code,
  // and code 0 gives no text. The known card shows the point's name, so its code 150 becomes
  // "Radio 1".
  EXPECT_EQ(GridRow(0), (QStringList{"10:21:00", "7777777", Text("RES_ONLINE_UNKNOWN"), ""}));
  EXPECT_EQ(GridRow(1), (QStringList{"10:20:00", "1234567", Text("RES_ONLINE_UNKNOWN"), "(160)"}));
  EXPECT_EQ(GridRow(2), (QStringList{"10:11:58", "8001092", runnerName, "Radio 1"}));
  EXPECT_EQ(RowColor(0), QColor(255, 0, 0));
  EXPECT_EQ(RowColor(2), QColor(Qt::black));
  EXPECT_EQ(panel->grdList()->currentRow(), 0);

  panel->cmdConnectType1()->click();
  // Disconnecting empties the list but leaves one blank row.
  EXPECT_EQ(panel->grdList()->rowCount(), 1);
  EXPECT_EQ(GridRow(0), (QStringList{"", "", "", ""}));
}

// "Clear" is offered only once the server announced it, and sent only after
// the operator confirmed.
TEST_F(EmitLiveClientTest, ClearIsOfferedAfterTheFeatureAndAskedBeforeItIsSent) {
  Choose(0, Text("RES_LABEL_ONLINE_CONTROL_PRIMARY_TIMING"));
  ASSERT_TRUE(ConnectPanel());
  // isHidden() is used because the panel is not shown: isVisible() would be false for its children
  // in either state.
  EXPECT_TRUE(panel->cmdClearServer()->isHidden());
  server.Send(QStringLiteral("Feature:Clear|"));
  ASSERT_TRUE(WaitFor([&] { return !panel->cmdClearServer()->isHidden(); }));
  // Discards what the server has heard so far, so that the messages of the connect do not mix with
  // those of the clear button.
  server.TakeHeard();

  // The answer is queued before the click that asks, because the prompt needs it while the click
  // is being handled.
  prompt.QueueAnswer(Platform::Prompt::Answer::Cancel);
  panel->cmdClearServer()->click();
  prompt.QueueAnswer(Platform::Prompt::Answer::Ok);
  panel->cmdClearServer()->click();
  ASSERT_TRUE(WaitFor([&] { return !server.heard.isEmpty(); }));
  // One message after two clicks: the cancelled one sent nothing.
  EXPECT_EQ(server.TakeHeard(), QStringList{"Clear:"});
  ASSERT_EQ(prompt.Records().size(), 2);
  EXPECT_EQ(prompt.Records()[0].message.text, Text("RES_MESSAGE_CONFRIM_CLEAR_SERVER_DATA"));
  EXPECT_EQ(prompt.Records()[0].message.title, panel->cmdClearServer()->text());
}

// The host of the last connect comes back in a new panel; the slot and the
// client system may be given in either order, and a connected slot's
// assignments show in its lists.
TEST_F(EmitLiveClientTest, ABoundPanelShowsTheLastHostAndTheSlotsAssignments) {
  Choose(0, Text("RES_LABEL_ONLINE_CONTROL_PRIMARY_TIMING"));
  panel->chkPoint(1)->click();
  Choose(1, QStringLiteral("Radio 2"));
  // Uses another name than the helper's default address, so the host found in the new panel must
  // be the one stored by this connect.
  ASSERT_TRUE(ConnectPanel(QStringLiteral("localhost")));
  for (bool systemFirst : {true, false}) {
    SCOPED_TRACE(systemFirst ? "client system first" : "slot first");
    // Built directly because MakePanel sets the slot first and the client system second, and both
    // orders are tested here.
    std::unique_ptr<ctlEmitLiveClient> other(new ctlEmitLiveClient());
    if (systemFirst) other->setClientSystemObject(&clientSystem);
    other->setSocketIndex(0);
    if (!systemFirst) other->setClientSystemObject(&clientSystem);
    EXPECT_EQ(other->txtRemoteHost()->text(), QStringLiteral("localhost"));
    EXPECT_EQ(other->cboPoint(0)->currentText(), Text("RES_LABEL_ONLINE_CONTROL_PRIMARY_TIMING"));
    EXPECT_TRUE(other->chkPoint(1)->isChecked());
    EXPECT_EQ(other->cboPoint(1)->currentText(), QStringLiteral("Radio 2"));
    EXPECT_EQ(other->cboPoint(2)->currentIndex(), -1);
    EXPECT_EQ(other->lblStatusType1()->text(), Text("RES_ONLINE_ONLINE"));
    // Slot 0 is still connected, so a panel bound to it now starts with its host field locked.
    EXPECT_FALSE(other->txtRemoteHost()->isEnabled());
    EXPECT_TRUE(other->chkPoint(2)->isHidden());
  }
}

}  // namespace
}  // namespace OrvikClientCtrl2
