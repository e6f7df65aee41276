/*
 * Drives the external card reader panel with a scripted reader, on a desk program networked to a
 * root program. A click on the mode button opens the port, the reader's reports move the panel
 * between offline, connecting and connected, and cards arrive by timed polls or are pushed. The
 * panel's own reaction is checked at once, but whatever has to cross the network is awaited with
 * WaitUntil. The panels of a test share the fixture's reader, its call log and the prompt, so
 * answers must be set before the click that uses them.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <stdexcept>

#include "client/cards/clsCardData.h"
#include "client/data/clsDataSystem.h"
#include "client/entities/clsPersonalData.h"
#include "client/journal/clsChangesData.h"
#include "client/network/clsConfigData.h"
#include "common/basCommonFunctionResources.h"
#include "controls/cardreader/ctlCardUserInput.h"
#include "controls/cardreader/frmExtCardReaderHs.h"
#include "controls/cardviews/ctlTestCardView.h"
#include "controls/shell/ViewGrid.h"
#include "platform/Timer.h"
#include "support/WindowScreenshot.h"
#include "tests/controls/cardreader/ExtCardReaderSupport.h"

namespace OrvikClientCtrl2::ExtReaderTest {
namespace {

using Common::basCommonFunction::GetResourceText;
using OrvikClient2::ocrmCompetition;
using OrvikClient2::ocrmTest;
using OrvikClient2::ocrsConnect;
using OrvikClient2::ocrsConnecting;
using OrvikClient2::ocrsDisconnect;
using PortAnswer = SampleCardReader::PortAnswer;

// A reader whose every poll raises.
class FaultyPollReader : public QObject {
  Q_OBJECT
  Q_PROPERTY(QObject* EventListener READ EventListener WRITE setEventListener)

 public:
  // The listener is the object that the panel hands over; it is kept as a plain pointer and never
  // deleted here.
  QObject* EventListener() const { return listener_; }
  void setEventListener(QObject* listener) { listener_ = listener; }
  // Reports the connection from inside OpenPort, so the listener has to be set before the port is
  // opened.
  Q_INVOKABLE void OpenPort(int) { QMetaObject::invokeMethod(listener_, "NotifyConnected"); }
  Q_INVOKABLE int CheckInterval() const { return 100; }
  Q_INVOKABLE QObject* GetNewData() {
    // Counted before the throw, so that failed polls show up in the count.
    ++polls;
    throw std::runtime_error("no answer from the device");
  }
  int polls = 0;

 private:
  QObject* listener_ = nullptr;
};

// Builds on the desk fixture, which supplies the reader, the prompt and the two programs. The
// helpers read the call log and reach data objects; PanelIn also changes the reader, as it sets
// the port answer.
class ExtCardReaderPanelTest : public ExtReaderDeskTest {
 protected:
  // Matches the whole log entry, so it suits calls logged without an argument, such as ClosePort.
  // OpenPort is logged with its port, as in "OpenPort 1", and needs CallsStartingWith.
  int CallCount(const QString& call) const { return static_cast<int>(reader.Calls().count(call)); }
  int CallsStartingWith(const QString& head) const {
    int count = 0;
    for (const QString& call : reader.Calls()) count += call.startsWith(head) ? 1 : 0;
    return count;
  }
  // The panel in competition mode in the given reader state.
  std::unique_ptr<ctlExtCardReader> PanelIn(OrvikClient2::OrvikCardReadingStatus state) {
    auto panel = MakePanel();
    ChooseMode(*panel, ocrmCompetition);
    // A panel in competition mode is offline until its button is clicked; the reader's port answer
    // stays as it was.
    if (state == ocrsDisconnect) return panel;
    // A silent reader makes no report, which holds the panel in the connecting state. The answer
    // must be set before the click, because the click opens the port.
    reader.setPortAnswer(state == ocrsConnect ? PortAnswer::Connected : PortAnswer::Silent);
    panel->cmdMode()->click();
    return panel;
  }
  OrvikClient2::clsCardData& Cards(NetViewsTest::Program& node) {
    return dynamic_cast<OrvikClient2::clsCardData&>(
        *node.clientSystem.DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Card));
  }
  // The cast to a reference throws std::bad_cast if the object in that role has another type, so a
  // wrong setup fails right here.
  OrvikClient2::clsPersonalData& Personal(NetViewsTest::Program& node) {
    return dynamic_cast<OrvikClient2::clsPersonalData&>(
        *node.clientSystem.DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Personal));
  }
  // Gives false for a runner the root does not have, so it can be called repeatedly while records
  // are still on their way.
  bool RootHasCardOf(const char* runnerId) {
    const auto* runner = RootRunner(runnerId);
    return runner && !runner->CardObjectIdList().isEmpty();
  }
};

// Every report of the implementation in every reader state, as the state
// table of the contract has it: where the panel ends, whether it closed the
// port, and what its status line says.
TEST_F(ExtCardReaderPanelTest, ReportsMoveTheReaderAsTheStateTableSays) {
  // Timeout lets the connect time pass without a report; LateAnswer does the same and then reports
  // a connection.
  enum class Report { Connected, Failed, Disconnected, Timeout, LateAnswer };
  struct Case {
    const char* name;
    OrvikClient2::OrvikCardReadingStatus state;
    Report report;
    OrvikClient2::OrvikCardReadingStatus after;
    // How many ClosePort calls the report itself must cause. A second connected report or a
    // failure while connected closes the port once; a reported disconnection closes nothing, as
    // the reader has already let go.
    int closePorts;
    const char* info;
  };
  const Case cases[] = {
      {"offline, connected", ocrsDisconnect, Report::Connected, ocrsDisconnect, 0, "RES_250_OFFLINE"},
      {"offline, failed", ocrsDisconnect, Report::Failed, ocrsDisconnect, 0, "RES_250_OFFLINE"},
      {"offline, disconnected", ocrsDisconnect, Report::Disconnected, ocrsDisconnect, 0, "RES_250_OFFLINE"},
      {"offline, 10 s", ocrsDisconnect, Report::Timeout, ocrsDisconnect, 0, "RES_250_OFFLINE"},
      {"connecting, connected", ocrsConnecting, Report::Connected, ocrsConnect, 0, "RES_250_ONLINE"},
      {"connecting, failed", ocrsConnecting, Report::Failed, ocrsDisconnect, 0, "RES_250_CONNECT_FAILED"},
      {"connecting, disconnected", ocrsConnecting, Report::Disconnected, ocrsDisconnect, 0,
       "RES_250_OFFLINE"},
      {"connecting, 10 s", ocrsConnecting, Report::Timeout, ocrsDisconnect, 0, "RES_250_CONNECT_FAILED"},
      {"connecting, late answer", ocrsConnecting, Report::LateAnswer, ocrsDisconnect, 0,
       "RES_250_CONNECT_FAILED"},
      {"connected, connected", ocrsConnect, Report::Connected, ocrsDisconnect, 1, "RES_250_OFFLINE"},
      {"connected, failed", ocrsConnect, Report::Failed, ocrsDisconnect, 1, "RES_250_OFFLINE"},
      {"connected, disconnected", ocrsConnect, Report::Disconnected, ocrsDisconnect, 0, "RES_250_OFFLINE"},
      {"connected, 10 s", ocrsConnect, Report::Timeout, ocrsConnect, 0, "RES_250_ONLINE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto panel = PanelIn(c.state);
    ASSERT_EQ(panel->ReaderState(), c.state);
    // The call log goes on growing over all rows, so only the difference counts for this one.
    const int closedBefore = CallCount(QStringLiteral("ClosePort"));
    switch (c.report) {
      case Report::Connected:
        reader.ReportConnected();
        break;
      case Report::Failed:
        reader.ReportConnectionFailed();
        break;
      case Report::Disconnected:
        reader.ReportDisconnected();
        break;
      case Report::Timeout:
        Run(ctlExtCardReader::kConnectTimeoutMs + 200);
        break;
      case Report::LateAnswer:
        // The panel has given up by the time the answer comes, so the answer must be ignored just
        // as in the offline rows.
        Run(ctlExtCardReader::kConnectTimeoutMs + 200);
        reader.ReportConnected();
        break;
    }
    // The time-out never fires after the state it was meant for.
    Run(ctlExtCardReader::kConnectTimeoutMs + 200);
    EXPECT_EQ(panel->ReaderState(), c.after);
    EXPECT_EQ(CallCount(QStringLiteral("ClosePort")) - closedBefore, c.closePorts);
    EXPECT_EQ(panel->lblInfo()->text(), GetResourceText(c.info));
    // No row ends in the connecting state, so the checks below only have to tell offline from
    // connected.
    const bool offline = c.after == ocrsDisconnect;
    EXPECT_EQ(panel->cboMode()->isEnabled(), offline);
    EXPECT_EQ(panel->cmdHistory()->isEnabled(), c.after == ocrsConnect);
    EXPECT_EQ(panel->picCompetiotionInfo()->isVisible(), c.after == ocrsConnect);
  }
}

// An implementation that answers during OpenPort leaves the panel connected;
// one whose OpenPort fails shows a failed connection; the operator's
// disconnect asks first (serial) and then closes the port.
TEST_F(ExtCardReaderPanelTest, ConnectingAndDisconnectingThroughTheButton) {
  auto panel = PanelIn(ocrsConnect);
  EXPECT_EQ(panel->ReaderState(), ocrsConnect);
  // Takes the log from the first OpenPort on: the poll interval is asked for once the port is
  // open, and nothing else is called.
  EXPECT_EQ(reader.Calls().mid(reader.Calls().indexOf(QStringLiteral("OpenPort 1"))),
            (QStringList{"OpenPort 1", "CheckInterval"}));
  EXPECT_EQ(panel->cmdMode()->text(), GetResourceText("RES_250_DISCONNECT"));
  // The click asks its question at once, so the answer has to be queued beforehand.
  prompt.QueueAnswer(Platform::Prompt::Answer::Cancel);
  panel->cmdMode()->click();
  EXPECT_EQ(panel->ReaderState(), ocrsConnect) << "a refused question changes nothing";
  prompt.QueueAnswer(Platform::Prompt::Answer::Ok);
  panel->cmdMode()->click();
  EXPECT_EQ(panel->ReaderState(), ocrsDisconnect);
  EXPECT_EQ(reader.Calls().last(), QStringLiteral("ClosePort"));
  EXPECT_EQ(prompt.MessageTexts().last(), GetResourceText("RES_CONFIRM_DISCONNECT"));

  // A reader object without OpenPort fails to connect, at once.
  QObject bare;
  // Declared after the bare reader, so the panel is destroyed first and never outlives the object
  // it points to.
  auto barePanel = std::make_unique<ctlExtCardReader>();
  barePanel->DataSet(&desk.clientSystem, &bare, false, true);
  Connect(*barePanel, ocrmCompetition);
  EXPECT_EQ(barePanel->ReaderState(), ocrsDisconnect);
  EXPECT_EQ(barePanel->lblInfo()->text(), GetResourceText("RES_250_CONNECT_FAILED"));
  // A time-out still running here would later report a failure for an attempt that is already
  // over.
  EXPECT_FALSE(barePanel->timTimeout()->isActive());
}

// With sockets: no port list, the listening wording, port 1, no question.
// Without: the stored port, even one outside the list, reaches OpenPort, and
// a port chosen is stored.
TEST_F(ExtCardReaderPanelTest, PortsAndTheSocketWording) {
  OrvikClient2::clsConfigData& settings = *desk.clientSystem.ServiceConfigDataObject();
  // Lies outside the sixteen entries of the port list on purpose: the serial panel below must pass
  // it on, and the socket panel must ignore it.
  settings.setValue(QStringLiteral("EXT_READER"), QStringLiteral("COM_PORT"), QStringLiteral("20"));
  {
    auto socketPanel = MakePanel(true);
    ChooseMode(*socketPanel, ocrmCompetition);
    EXPECT_TRUE(socketPanel->cboComPort()->isHidden());
    EXPECT_EQ(socketPanel->cmdMode()->text(), GetResourceText("RES_EXT_CARD_READER_START_TO_LISTEN"));
    // The first attempt fails and the second succeeds on the same panel, so a failed start must
    // leave the button usable.
    reader.setPortAnswer(PortAnswer::Failed);
    socketPanel->cmdMode()->click();
    EXPECT_EQ(socketPanel->lblInfo()->text(), GetResourceText("RES_NETWORK_LISTEN_FAILED"));
    reader.setPortAnswer(PortAnswer::Connected);
    socketPanel->cmdMode()->click();
    // Both attempts use port 1 although 20 is stored.
    EXPECT_EQ(reader.Calls().filter(QStringLiteral("OpenPort")), (QStringList{"OpenPort 1", "OpenPort 1"}));
    EXPECT_EQ(socketPanel->cmdMode()->text(), GetResourceText("RES_EXT_CARD_READER_STOP_TO_LISTEN"));
    EXPECT_EQ(socketPanel->lblInfo()->text(), GetResourceText("RES_EXT_CARD_READER_READY_TO_CONNECT"));
    // Remembers the number of questions so far; stopping must leave it unchanged.
    const qsizetype asked = prompt.MessageTexts().size();
    socketPanel->cmdMode()->click();
    EXPECT_EQ(socketPanel->ReaderState(), ocrsDisconnect);
    EXPECT_EQ(prompt.MessageTexts().size(), asked) << "stopping to listen asks nothing";
  }
  auto panel = MakePanel();
  ChooseMode(*panel, ocrmCompetition);
  EXPECT_TRUE(panel->cboComPort()->isVisible());
  EXPECT_EQ(panel->cboComPort()->count(), 16);
  EXPECT_EQ(panel->cboComPort()->itemText(15), QStringLiteral("COM16"));
  EXPECT_EQ(panel->cboComPort()->currentIndex(), -1) << "port 20 is no entry of the list";
  panel->cmdMode()->click();
  EXPECT_EQ(reader.Calls().filter(QStringLiteral("OpenPort")).last(), QStringLiteral("OpenPort 20"));
  prompt.QueueAnswer(Platform::Prompt::Answer::Ok);
  panel->cmdMode()->click();
  // Ports count from 1 and list entries from 0, so index 2 is COM3 and is stored as 3.
  panel->cboComPort()->setCurrentIndex(2);
  EXPECT_EQ(settings.Value(QStringLiteral("EXT_READER"), QStringLiteral("COM_PORT")), QStringLiteral("3"));
  // A fresh panel turns the stored 3 back into index 2.
  EXPECT_EQ(MakePanel()->cboComPort()->currentIndex(), 2);
}

// The history button only in competition mode of a reader with a history,
// and test reading refused while the network is down.
TEST_F(ExtCardReaderPanelTest, ModesTheHistoryButtonAndTheNetwork) {
  auto panel = MakePanel();
  EXPECT_TRUE(panel->cmdMode()->isHidden()) << "no mode chosen yet";
  ChooseMode(*panel, ocrmTest);
  EXPECT_TRUE(panel->cmdHistory()->isHidden());
  ChooseMode(*panel, ocrmCompetition);
  EXPECT_TRUE(panel->cmdHistory()->isVisible());
  EXPECT_FALSE(panel->cmdHistory()->isEnabled());
  desk.clientSystem.Disconnect();
  // The connection does not end within the call, so the test waits until the desk has noticed.
  ASSERT_TRUE(WaitUntil([&] { return !desk.IsConnected(); }));
  EXPECT_TRUE(panel->picMain()->isHidden()) << "the panel hides while the network is down";
  ChooseMode(*panel, ocrmTest);
  // click() works on a hidden button as long as it is enabled, so the refusal is tested even
  // though the panel is hidden.
  panel->cmdMode()->click();
  EXPECT_EQ(panel->ReaderState(), ocrsDisconnect);
  // No port was opened earlier in this test, so a count of zero shows that the refusal comes
  // before the reader is reached.
  EXPECT_EQ(CallsStartingWith(QStringLiteral("OpenPort")), 0) << "test cards need the network";
  ChooseMode(*panel, ocrmCompetition);
  panel->cmdMode()->click();
  EXPECT_EQ(panel->ReaderState(), ocrsConnect) << "competition reading goes on without it";

  auto withoutHistory = MakePanel(false, false);
  ChooseMode(*withoutHistory, ocrmCompetition);
  EXPECT_TRUE(withoutHistory->cmdHistory()->isHidden());
}

// Polls follow CheckInterval: none for 0 or less, one card a poll
// otherwise, none while the history window is open, when pushed cards are
// still handled; a poll that fails is skipped.
TEST_F(ExtCardReaderPanelTest, PollingFollowsTheCheckInterval) {
  for (int interval : {0, -5}) {
    SCOPED_TRACE(interval);
    // Must be set before connecting, since the panel asks for the interval when the port opens.
    reader.setCheckIntervalValue(interval);
    auto panel = PanelIn(ocrsConnect);
    Run(3000);
    EXPECT_EQ(CallCount(QStringLiteral("GetNewData")), 0);
    EXPECT_FALSE(panel->timCheck()->isActive());
  }
  reader.setCheckIntervalValue(500);
  auto panel = PanelIn(ocrsConnect);
  Run(1200);
  // At 500 ms the polls fall due at 500 and 1000, and the third lies beyond 1200. The count covers
  // the whole test, so it also confirms that the earlier panels made none.
  EXPECT_EQ(CallCount(QStringLiteral("GetNewData")), 2);
  reader.QueueCard(QStringLiteral("clsSICardData"), Runner104SIText());
  // Brings the time to 1700 ms, past the poll at 1500 that fetches the queued card.
  Run(500);
  EXPECT_TRUE(panel->lblCompetitionInfo()->text().startsWith(QStringLiteral("<8001092> ")))
      << panel->lblCompetitionInfo()->text().toStdString();
  EXPECT_EQ(panel->LatestRunnerObjectId(), QStringLiteral("RUNNER_104"));

  panel->cmdHistory()->click();
  ASSERT_NE(panel->HistoryWindow(), nullptr);
  const int polls = CallCount(QStringLiteral("GetNewData"));
  Run(2000);
  EXPECT_EQ(CallCount(QStringLiteral("GetNewData")), polls) << "no polls while the history is open";
  // A pushed card reaches the panel through the listener and needs no poll, so the label changes
  // without any time passing.
  reader.PushCard(QStringLiteral("clsEmitCardData"), UnknownEmitText());
  EXPECT_TRUE(panel->lblCompetitionInfo()->text().startsWith(QStringLiteral("<123456> ")));
  panel->HistoryWindow()->close();
  // Longer than one interval of 500 ms, so at least one poll must follow the closing.
  Run(600);
  EXPECT_GT(CallCount(QStringLiteral("GetNewData")), polls);

  // A poll that fails is skipped and the next one made.
  FaultyPollReader faulty;
  auto faultyPanel = std::make_unique<ctlExtCardReader>();
  faultyPanel->DataSet(&desk.clientSystem, &faulty, false, true);
  Connect(*faultyPanel, ocrmCompetition);
  ASSERT_EQ(faultyPanel->ReaderState(), ocrsConnect);
  Run(1000);
  // At 100 ms about ten polls fit into the second; asking for five leaves room for timing while
  // still showing that a raised error does not stop the timer.
  EXPECT_GE(faulty.polls, 5);
  EXPECT_EQ(faultyPanel->ReaderState(), ocrsConnect);
}

// A competitor card goes the change road: pushed even while the reader is
// offline, it is handled in the chosen mode, and the root gets the runner's
// card; the desk then follows the runner through an edit replayed from the root.
TEST_F(ExtCardReaderPanelTest, CompetitorCardsReachTheRootAndTheDeskFollowsTheRunner) {
  auto panel = PanelIn(ocrsConnect);
  // Closing a serial port asks first, so the disconnect needs an answer in the queue.
  prompt.QueueAnswer(Platform::Prompt::Answer::Ok);
  panel->cmdMode()->click();
  ASSERT_EQ(panel->ReaderState(), ocrsDisconnect);
  reader.PushCard(QStringLiteral("clsSICardData"), Runner104SIText());
  EXPECT_TRUE(panel->lblCompetitionInfo()->text().startsWith(QStringLiteral("<8001092> ")));
  // The panel shows the card at once, but the root gets it over the network.
  ASSERT_TRUE(WaitUntil([&] { return RootHasCardOf("RUNNER_104"); }));
  EXPECT_EQ(RootRunner("RUNNER_104")->Status(), OrvikClient2::OrvikRunnerStatus::orsFinish);

  // The desk follows the latest competitor only while connected.
  panel->cmdMode()->click();
  ASSERT_EQ(panel->ReaderState(), ocrsConnect);
  // The same card text under the external type is read as a SPORTident card and leads to the same
  // runner.
  reader.PushCard(QStringLiteral("clsExtCardData"), Runner104SIText());
  ASSERT_EQ(panel->LatestRunnerObjectId(), QStringLiteral("RUNNER_104"));
  OrvikClient2::clsChangesData& journal = *root.clientSystem.DataSystemObject()->ChangesDataObject();
  // Times are fractions of a day, so 2.0 / 1440.0 is two minutes, which the desk must then show as
  // penalty time.
  journal.AddCompulsoryResultEdit(QStringLiteral("RUNNER_104"), QString(), -1.0, 0, -1.0, 0, 2.0 / 1440.0, 0);
  ASSERT_TRUE(journal.FlashStock());
  // The edit is made on the root, so the desk's label changes only after the record has been
  // replayed there.
  ASSERT_TRUE(WaitUntil([&] {
    return panel->lblCompetitionDisqInfo()->text().startsWith(
        GetResourceText("RES_SUSPICIOUS_MESSAGE_PENALTY_TIME"));
  })) << panel->lblCompetitionDisqInfo()->text().toStdString();
  // Compared with the desk's own runner, so a label left over from before the edit would fail.
  EXPECT_EQ(panel->lblCompetitionResult()->text(), DeskRunner("RUNNER_104")->ResultToString(-1, false));
}

// A card that misses a control disqualifies once its records are replayed:
// the desk shows the basic result and the laps' detail.
TEST_F(ExtCardReaderPanelTest, ADisqualifiedCompetitorShowsTheDetailOfItsLaps) {
  auto panel = PanelIn(ocrsConnect);
  reader.PushCard(QStringLiteral("clsSICardData"),
                  OrvikClient2::CourseCheckTest::SICardText(OrvikClient2::CardManagerTest::Runner104Card(45)));
  // The runner is known as soon as the card is pushed; the disqualification is not, which is why
  // the next step waits.
  ASSERT_EQ(panel->LatestRunnerObjectId(), QStringLiteral("RUNNER_104"));
  ASSERT_TRUE(WaitUntil([&] { return !panel->lblCompetitionDisqInfo()->text().isEmpty(); }));
  EXPECT_TRUE(DeskRunner("RUNNER_104")->DisqualifyFlag());
  // A disqualified runner is shown with BasicResult, where the penalty case above uses
  // ResultToString.
  EXPECT_EQ(panel->lblCompetitionResult()->text(), DeskRunner("RUNNER_104")->BasicResult());
  SaveWindowScreenshot(*panel, QStringLiteral("ctlExtCardReader_competition"));
}

// Test cards are listed by the test card view; with start-number input on,
// a competition card waits until its number is given and is then checked
// for that runner, and the switch is stored with the personal data.
TEST_F(ExtCardReaderPanelTest, TestCardsAndStartNumberInput) {
  {
    auto panel = MakePanel();
    // Test mode asks for confirmation before the port opens and takes Yes, whereas disconnecting
    // takes Ok.
    prompt.QueueAnswer(Platform::Prompt::Answer::Yes);
    Connect(*panel, ocrmTest);
    ASSERT_EQ(panel->ReaderState(), ocrsConnect);
    // Only the first ten characters are compared, so the rest of the message may differ from the
    // resource text.
    EXPECT_TRUE(prompt.MessageTexts().last().startsWith(
        GetResourceText("RES_MESSAGE_EMIT_READER_CONFIRM_TEST_MODE", true).left(10)));
    reader.PushCard(QStringLiteral("clsSICardData"), Runner104SIText());
    EXPECT_TRUE(panel->lblTestInfo()->text().startsWith(QStringLiteral("<8001092> \r\n")));
    // The info label is set directly by the push, but the row in the list appears later and has to
    // be awaited.
    ASSERT_TRUE(WaitUntil(
        [&] { return GridHolds(panel->viewTestCard()->Table(), QStringLiteral("8001092")); }));
    EXPECT_TRUE(panel->picTestInfo()->isVisible());
    SaveWindowScreenshot(*panel, QStringLiteral("ctlExtCardReader_test"));
  }
  auto panel = PanelIn(ocrsConnect);
  auto* checkBox = panel->pnlNumberInput()->findChild<QCheckBox*>(QStringLiteral("chkInputNumber"));
  ASSERT_NE(checkBox, nullptr);
  checkBox->click();
  EXPECT_EQ(Personal(desk).ItemValue(QStringLiteral("EXT_READER_INPUT_NUMBER"), QString()),
            QStringLiteral("true"));
  // The same punches under a number other than the runner's 8001092, so the card alone cannot lead
  // to runner 104.
  const QString unknownSI = OrvikClient2::CourseCheckTest::SICardText(
      OrvikClient2::CardManagerTest::WithNumber(OrvikClient2::CardManagerTest::Runner104Card(), 8009999));
  reader.PushCard(QStringLiteral("clsSICardData"), unknownSI);
  EXPECT_EQ(panel->pnlNumberInput()->WaitingCardNumbers(), (QList<int32_t>{8009999}));
  // Gives a wrongly stored card time to arrive; without this pause the next check could pass too
  // early.
  Run(500);
  EXPECT_FALSE(RootHasCardOf("RUNNER_104")) << "nothing is stored while the card waits";
  auto* number = panel->pnlNumberInput()->findChild<QLineEdit*>(QStringLiteral("txtStartNumber"));
  number->setFocus();
  // With everything selected, insert() replaces the old content instead of adding to it.
  number->selectAll();
  number->insert(QStringLiteral("104"));
  // Queued before the click on OK, which may ask for confirmation while it is being handled.
  prompt.QueueAnswer(Platform::Prompt::Answer::Ok);
  panel->pnlNumberInput()->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
  // The runner now comes from the start number typed in, as the card number is unknown.
  EXPECT_EQ(panel->LatestRunnerObjectId(), QStringLiteral("RUNNER_104"));
  ASSERT_TRUE(WaitUntil([&] { return RootHasCardOf("RUNNER_104"); }));
  // A new panel starts with the stored switch.
  EXPECT_TRUE(MakePanel()->pnlNumberInput()->IsWorking());
}

}  // namespace
}  // namespace OrvikClientCtrl2::ExtReaderTest

#include "ExtCardReaderPanelTest.moc"
