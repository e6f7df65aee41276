/*
 * Drives the hand-over of an event to the cloud through the real main window, against loopback
 * fakes of the control port and the relay. The button leads to a confirmation window, OK starts
 * the uploader, and the Connected notice of the cloud's node leads to the server start, the
 * hand-over file and the move of the event files into Old. One test follows this path to its end
 * and opens the folder again afterwards. The others stop it with a refusal, a failed upload, load
 * errors, a failed save or a hand-over file that cannot be written.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTcpServer>

#include "client/data/clsManagerEvent.h"
#include "client/network/CloudEventPassword.h"
#include "client/network/CloudSavedInfoFile.h"
#include "client/network/FolderLockFile.h"
#include "client/network/NetworkSystemTestSupport.h"
#include "client/network/clsConfigData.h"
#include "client/network/clsFolderData.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/network/clsSyncData.h"
#include "client/network/frmWinsock.h"
#include "client/system/clsClientSystem.h"
#include "common/basCommonFunctionResources.h"
#include "eventmanager/EventManagerTestSupport.h"
#include "eventmanager/cloud/CloudServiceFake.h"
#include "eventmanager/cloud/ctlCloudUploader.h"
#include "eventmanager/cloud/ctlSingleEventCloud.h"
#include "eventmanager/cloud/frmConfirmCloudParam.h"
#include "eventmanager/document/clsSingleEventManager.h"
#include "eventmanager/startup/clsManagerConfig.h"
#include "eventmanager/window/SingleEventCloudPage.h"
#include "eventmanager/window/frmSingleEventEdit.h"
#include "support/WindowScreenshot.h"

namespace OrvikEventManager2 {
namespace {

using CloudTest::FakeCloudControl;
using CloudTest::FakeCloudRelay;
using Common::basCommonFunction::GetResourceText;
using EventManagerTest::WaitFor;
using Platform::Prompt;

// The number of names here is also what the wait for the node's data counts up to, so a table
// added to the list has to be one that the root sends.
const QStringList kComparedTables = {QStringLiteral("EVENT"),    QStringLiteral("COURSE"),
                                     QStringLiteral("CLASS"),    QStringLiteral("STARTLIST"),
                                     QStringLiteral("OPENLIST"), QStringLiteral("INTERMEDIATE")};

// The main window on a copy of the sample event, its cloud page shown with
// an account and the loopback server, and the cloud's control port and relay.
class CloudHandOverWindowTest : public EventManagerTest::EventManagerFixture {
 protected:
  // The order matters: the account setting has to be stored before panel 4 is shown, because
  // showing it reads the accounts, and the server text is typed afterwards, because showing it
  // also refills the server box.
  void SetUp() override {
    folder = CopySampleEvent(QStringLiteral("Kitayama"));
    window = new frmSingleEventEdit;
    ASSERT_TRUE(window->DataSet(folder, std::make_shared<clsManagerConfig>()));
    window->show();
    page = window->PageArea(4)->findChild<SingleEventCloudPage*>();
    ASSERT_NE(page, nullptr);
    Settings().setValue(QStringLiteral("CLOUD"), QStringLiteral("ACCOUNTS"),
                        QStringLiteral("org42=Kitayama OC"));
    window->ShowPanel(4);
    page->CloudPanel()->ServerBox()->setEditText(QStringLiteral("127.0.0.1"));
    // Both ports have to be set before a hand-over starts, or the uploader would go to its default
    // ports and not reach the fakes.
    page->Uploader()->setControlPort(control.Port());
    page->Uploader()->PasvPort()->setRelayPort(relay.RelayPort());
    control.answers[QStringLiteral("SetUserId")] = QStringLiteral("SetUserId:ACK");
    // Disconnect is the node status that lets an upload go on; RefusalsBeforeTheConfirmation swaps
    // it for Connecting to make one fail.
    control.answers[QStringLiteral("NodeStatus")] = QStringLiteral("NodeStatus:Disconnect");
  }
  // A finished hand-over may already have deleted the window, in which case the pointer is null.
  // Otherwise No is queued first, so that a question asked on closing finds its answer.
  void TearDown() override {
    if (window) {
      prompt.QueueAnswer(Prompt::Answer::No);
      window->close();
    }
    EventManagerFixture::TearDown();
  }
  clsSingleEventManager& Document() { return *window->Document(); }
  OrvikClient2::clsConfigData& Settings() {
    return *Document().ClientSystemObject()->NetworkSystemObject()->ConfigDataObject();
  }
  // The button clicked and the confirmation waited for.
  frmConfirmCloudParam* Confirmation() {
    // The window opens after a pause for load errors, not within the click, hence the wait. Null
    // after three seconds means it did not come, so callers assert on the result.
    page->CloudAsServerButton()->click();
    if (!WaitFor([&] { return page->ConfirmWindow() != nullptr; }, 3000)) return nullptr;
    return page->ConfirmWindow();
  }
  // Directories are listed too, so that Old and a folder standing in the place of the hand-over
  // file take part in the comparisons.
  QStringList FolderEntries() const {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
  }

  OrvikClient2::NetworkSystemTest::RecordingNetworkWindows networkWindows;
  CloudTest::RecordedBeeps beeps;
  FakeCloudControl control;
  FakeCloudRelay relay;
  QString folder;
  // Turns null by itself when the window is deleted, which a successful hand-over may bring about
  // in the middle of a test.
  QPointer<frmSingleEventEdit> window;
  SingleEventCloudPage* page = nullptr;
};

TEST_F(CloudHandOverWindowTest, TheCloudNodeGetsTheEventAndTheFolderKeepsTheHandOverFile) {
  // Taken before the hand-over, to be compared at the end with the names recovered from the
  // backups.
  const QStringList filesBefore = QDir(folder).entryList(QDir::Files, QDir::Name);
  EXPECT_EQ(page->HoursBox()->currentText(), QStringLiteral("48"));
  // A value other than the preset 48, so that it can be traced to the StartServerMode option and
  // to the workingHour line of the hand-over file.
  page->HoursBox()->setCurrentText(QStringLiteral("12"));
  frmConfirmCloudParam* confirmation = Confirmation();
  ASSERT_NE(confirmation, nullptr);
  // The button stays off while a hand-over is under way, so a second one cannot be started beside
  // it.
  EXPECT_FALSE(page->CloudAsServerButton()->isEnabled());
  // Server and account are stored by the time the confirmation shows. Typing in the page alone
  // does not write the server setting, as CloudPageTest checks.
  EXPECT_EQ(Settings().Value(QStringLiteral("CLOUD"), QStringLiteral("SERVER")),
            QStringLiteral("127.0.0.1"));
  EXPECT_EQ(Settings().Value(QStringLiteral("CLOUD"), QStringLiteral("USER_ID")),
            QStringLiteral("org42"));
  EXPECT_EQ(confirmation->CloudUrlBox()->text(),
            QStringLiteral("https://127.0.0.1/cloud/index.jsp?id=org42"));
  EXPECT_TRUE(confirmation->LiveUrlBox()->isHidden()) << "the results are not released";
  EXPECT_TRUE(confirmation->LiveUrlCaption()->isHidden());
  SaveWindowScreenshot(*confirmation, QStringLiteral("frmConfirmCloudParam_without_live_url"));

  // This client system belongs to the hand-over: the page returns null for it before the button is
  // clicked and after a cancellation.
  OrvikClient2::clsClientSystem* handOverRoot = page->HandOverClientSystem();
  ASSERT_NE(handOverRoot, nullptr);
  const OrvikClient2::clsNetworkData* rootLink =
      handOverRoot->NetworkSystemObject()->NetworkDataObject();
  ASSERT_TRUE(rootLink->IsListen());
  // Nothing but this computer reaches the hand-over's listener.
  bool listensOnLoopbackOnly = false;
  for (const QTcpServer* server : handOverRoot->findChildren<QTcpServer*>())
    if (server->isListening())
      listensOnLoopbackOnly = server->serverAddress() == QHostAddress(QHostAddress::LocalHost);
  EXPECT_TRUE(listensOnLoopbackOnly);

  confirmation->OkButton()->click();
  EXPECT_FALSE(page->Uploader()->isHidden());
  // The frames arrive through the event loop, so the one at index 2 may be read only after this
  // wait.
  ASSERT_TRUE(WaitFor([&] { return relay.openingFrames.size() >= 6; }));
  // The third opening frame hands over the password computed from the event id, the same value
  // that the page shows to the organiser.
  EXPECT_EQ(relay.openingFrames[2], QStringLiteral("Cloud::CloudParameter/ov2od/Password/ov2od/") +
                                        OrvikClient2::CloudEventPassword::FromEventId(
                                            Document().ManagerEventData()->EventId()));

  // The cloud's node joins the hand-over's root through the relay.
  OrvikClient2::clsClientSystem cloudNode;
  cloudNode.Init(nullptr, QStringLiteral("CloudService_127.0.0.1"), true, false, false, false,
                 false, false, false, false);
  // The node takes the name cloudpc, which the ClientConnected and Connected notices further down
  // carry as well.
  cloudNode.NetworkSystemObject()
      ->NetworkDataObject()
      ->findChild<OrvikClient2::frmWinsock*>()
      ->setThisComputerName(QStringLiteral("cloudpc"));
  QMap<QString, QStringList> received;
  // The handlers have to be in place before Connect, or the first data could arrive with nobody
  // listening. The table name is captured by value because the loop variable is gone when the
  // signal comes.
  for (const QString& table : kComparedTables)
    QObject::connect(cloudNode.NetworkSystemObject()->SyncDataObject(table),
                     &OrvikClient2::clsSyncData::GotInitData,
                     [&received, table](const QStringList& lines) { received[table] = lines; });
  // The node is given the relay's port, not the root's, so data that arrives has passed through
  // the tunnel the uploader opened.
  cloudNode.Connect(QStringLiteral("127.0.0.1:%1").arg(relay.NodePort()));
  ASSERT_TRUE(WaitFor(
      [&] { return cloudNode.NetworkStatus() == OrvikClient2::OrvikNetworkStatus::onsConnect; }));
  // The map is keyed by table, so a table delivered twice does not count twice, and reaching the
  // full size means that each table has come.
  ASSERT_TRUE(WaitFor([&] { return received.size() == kComparedTables.size(); }))
      << "the cloud node received the event";
  for (const QString& table : kComparedTables) {
    SCOPED_TRACE(table.toStdString());
    // Rules out that an empty table on both sides passes as equal.
    EXPECT_FALSE(received[table].isEmpty());
    // What the root read from the saved work copy, line for line.
    EXPECT_TRUE(received[table].join(Common::DelimiterTokens::kLineDelimiter) ==
                rootLink->FolderDataObject()->JoinedData(table));
  }
  // StartServerMode has no answer prepared yet at this point; it is the later Connected notice
  // that needs it.
  control.Notice(QStringLiteral("ClientConnected"), QStringLiteral("cloudpc"));
  ASSERT_TRUE(WaitFor([&] { return page->Uploader()->LogList()->count() >= 3; }));
  SaveWindowScreenshot(*window, QStringLiteral("frmSingleEventEdit_cloud_hand_over_running"));
  // The picture is taken from the signal because the window, and the uploader in it, may be gone
  // once the wait below ends.
  QObject::connect(page->Uploader(), &ctlCloudUploader::Done, [&] {
    SaveWindowScreenshot(*page->Uploader(), QStringLiteral("ctlCloudUploader_done"));
  });
  // The answer has to be there before the Connected notice, which sets off the request. What
  // follows the command name is the data key, inner colon included: StartServerMode:df1:pw gives
  // df1:pw.
  control.answers[QStringLiteral("StartServerMode")] = QStringLiteral("StartServerMode:df1:pw");
  control.Notice(QStringLiteral("Connected"), QStringLiteral("cloudpc"));
  // The null check comes first, since a deleted window must not be asked whether it is visible.
  ASSERT_TRUE(WaitFor([&] { return window.isNull() || !window->isVisible(); }));
  EXPECT_EQ(control.OptionOf(QStringLiteral("StartServerMode")), QStringLiteral("12"));
  EXPECT_EQ(prompt.MessageTexts().last(), GetResourceText("RES_MESSAGE_STARTED_SERVER_ON_CLOUD"));
  cloudNode.Disconnect();

  // Event.dat is found here and also among the backups below, which cover each file from before;
  // the other event files remain in Old alone.
  EXPECT_EQ(FolderEntries(), (QStringList{QStringLiteral("CloudSavedInfo.ini"),
                                          QStringLiteral("Event.dat"), QStringLiteral("Old")}));
  const QStringList backups = QDir(folder + QStringLiteral("/Old")).entryList(QDir::Files);
  ASSERT_EQ(backups.size(), filesBefore.size());
  // Splits a backup name into the original name and the stamp: Class.dat-20260509-143005.bak gives
  // Class.dat and 20260509-143005.
  const QRegularExpression backupName(QStringLiteral("^(.+)-(\\d{8}-\\d{6})\\.bak$"));
  // A set, so that its final size of 1 proves that one time was used for the whole hand-over and
  // not a new one for each file.
  QSet<QString> stamps;
  QStringList backedUp;
  for (const QString& backup : backups) {
    const QRegularExpressionMatch match = backupName.match(backup);
    ASSERT_TRUE(match.hasMatch()) << backup.toStdString();
    backedUp << match.captured(1);
    stamps.insert(match.captured(2));
  }
  // The backup folder was listed without a chosen order, so the recovered names are sorted to
  // match the list taken at the start.
  backedUp.sort();
  EXPECT_EQ(backedUp, filesBefore);
  EXPECT_EQ(stamps.size(), 1);

  // The hand-over file: its keys in order, the password kept out of it.
  const QStringList lines =
      EventManagerTest::EventFileLines(folder + QStringLiteral("/CloudSavedInfo.ini"));
  QStringList keys;
  // Keeps the part before the separator: "userId = org42" gives userId.
  for (const QString& line : lines) keys << line.section(QStringLiteral(" = "), 0, 0);
  EXPECT_EQ(keys, (QStringList{"savedDate", "serverDomain", "userId", "workingHour", "dataKey"}));
  EXPECT_TRUE(
      QRegularExpression(QStringLiteral("^savedDate = \\d{4}/\\d{2}/\\d{2} \\d{2}:\\d{2}:\\d{2}$"))
          .match(lines.value(0))
          .hasMatch())
      << lines.value(0).toStdString();
  EXPECT_EQ(lines.value(4), QStringLiteral("dataKey = df1:pw"));
  EXPECT_EQ(lines.value(3), QStringLiteral("workingHour = 12"));

  // A client system opening the folder again is asked where to go on, and
  // the hand-over file answers with the cloud's values.
  networkWindows.cloudOptionAnswer.clear();
  OrvikClient2::clsClientSystem reopened;
  reopened.Init(nullptr, QStringLiteral("Main"), true, true, false, false, false, false, false,
                false);
  reopened.Connect(folder);
  EXPECT_TRUE(networkWindows.shown.contains(QStringLiteral("cloud option ") + folder));
  EXPECT_EQ(reopened.NetworkStatus(), OrvikClient2::OrvikNetworkStatus::onsDisconnect);
  const std::optional<OrvikClient2::CloudSavedInfo> saved =
      OrvikClient2::CloudSavedInfoFile(folder).Read();
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->ServerDomain, QStringLiteral("127.0.0.1"));
  EXPECT_EQ(saved->UserId, QStringLiteral("org42"));
  EXPECT_EQ(saved->DataKey, QStringLiteral("df1:pw"));
  // The file has no password key, as checked above, yet the value read back has one of three
  // characters, so Read gets it by other means than a line of the file.
  EXPECT_EQ(saved->Password.size(), 3);
}

TEST_F(CloudHandOverWindowTest, AHandOverFileThatCannotBeWrittenLeavesTheFolderAsItWas) {
  // A folder in the place of the file: the hand-over file cannot be written.
  ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("CloudSavedInfo.ini")));
  // The blocking folder is part of this list, so the comparison at the end also demands that it is
  // still there.
  const QStringList before = FolderEntries();
  frmConfirmCloudParam* confirmation = Confirmation();
  ASSERT_NE(confirmation, nullptr);
  confirmation->OkButton()->click();
  ASSERT_TRUE(WaitFor([&] { return relay.openingFrames.size() >= 6; }));
  // The cloud agrees to the server mode and even gives a data key, which leaves the writing of the
  // file as the step that fails.
  control.answers[QStringLiteral("StartServerMode")] = QStringLiteral("StartServerMode:df2");
  control.Notice(QStringLiteral("Connected"));
  // The message names the folder on a second line, and the search is for the whole text, so a
  // changed layout fails here too.
  ASSERT_TRUE(WaitFor([&] {
    return prompt.MessageTexts().contains(
        GetResourceText("RES_MESSAGE_CLOUD_HAND_OVER_FILE_FAILED", true) + u'\n' + folder);
  }));
  EXPECT_FALSE(
      prompt.MessageTexts().contains(GetResourceText("RES_MESSAGE_STARTED_SERVER_ON_CLOUD")));
  EXPECT_EQ(FolderEntries(), before) << "nothing moved";
  // Unlike after a success, the window stays open, and the button comes back so that the organiser
  // can try again.
  ASSERT_FALSE(window.isNull());
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(Document().UseTempFolder()) << "the window goes on with a work copy";
  EXPECT_TRUE(page->CloudAsServerButton()->isEnabled());
}

TEST_F(CloudHandOverWindowTest, RefusalsBeforeTheConfirmation) {
  // No account: a beep and nothing else.
  Settings().setValue(QStringLiteral("CLOUD"), QStringLiteral("ACCOUNTS"), QStringLiteral(" "));
  window->ShowPanel(0 + 4);
  // A blank setting gives no account entry, and no remembered user id stands in for one.
  EXPECT_TRUE(page->CloudPanel()->CloudUserId().isEmpty());
  page->CloudAsServerButton()->click();
  // The beep counter is not reset between the steps, so the next refusal is expected to bring it
  // to 2.
  EXPECT_EQ(beeps.count, 1);
  EXPECT_EQ(page->HandOverClientSystem(), nullptr);
  // No server: the same.
  Settings().setValue(QStringLiteral("CLOUD"), QStringLiteral("ACCOUNTS"), QStringLiteral("org42"));
  // Showing the panel again makes the page read the changed account setting. It also refills the
  // server box, so the blank text has to be typed after it.
  window->ShowPanel(4);
  page->CloudPanel()->ServerBox()->setEditText(QStringLiteral("  "));
  page->CloudAsServerButton()->click();
  EXPECT_EQ(beeps.count, 2);
  EXPECT_EQ(page->HandOverClientSystem(), nullptr);
  // Both refusals were silent, which is why the next step can compare the complete list of
  // messages with a single text.
  EXPECT_TRUE(prompt.MessageTexts().isEmpty());

  // Unsaved changes: Cancel stops, OK saves before the hand-over goes on.
  page->CloudPanel()->ServerBox()->setEditText(QStringLiteral("127.0.0.1"));
  // The two values of -2 release results and courses. This marks the document as modified and is
  // also why the confirmation further down shows a live address.
  Document().ChangeCloudResultRelease(-2, -2, QString());
  ASSERT_TRUE(Document().ModifiedFlag());
  // The question is asked and answered within the click, so its answer has to be queued
  // beforehand.
  prompt.QueueAnswer(Prompt::Answer::Cancel);
  page->CloudAsServerButton()->click();
  EXPECT_EQ(prompt.MessageTexts(),
            QStringList{GetResourceText("RES_MESSAGE_SAVE_BEFORE_UPLOAD_CLOUD")});
  EXPECT_TRUE(Document().ModifiedFlag());
  EXPECT_EQ(page->HandOverClientSystem(), nullptr);
  prompt.QueueAnswer(Prompt::Answer::Ok);
  frmConfirmCloudParam* confirmation = Confirmation();
  ASSERT_NE(confirmation, nullptr);
  EXPECT_FALSE(Document().ModifiedFlag()) << "saved first";
  EXPECT_EQ(confirmation->LiveUrlBox()->text(), QStringLiteral("https://127.0.0.1/cloud/live"));
  EXPECT_FALSE(confirmation->LiveUrlBox()->isHidden());
  SaveWindowScreenshot(*confirmation, QStringLiteral("frmConfirmCloudParam_with_live_url"));
  confirmation->ShowPasswordButton()->click();
  // The save questions are still in the recorded list, so the last entry is the one to look at.
  EXPECT_EQ(prompt.MessageTexts().last(), page->CloudPanel()->CloudPassword());
  EXPECT_EQ(prompt.Records().last().message.title, GetResourceText("RES_LABEL_CLOUD_PASSWORD"));

  // Closed with its close box: cancelled, the hand-over's root shut down.
  OrvikClient2::clsClientSystem* handOverRoot = page->HandOverClientSystem();
  ASSERT_NE(handOverRoot, nullptr);
  // Records 2 for a cancellation and 1 for an upload. A list of exactly one 2 shows that the
  // signal came once and that no upload was started.
  QList<int> events;
  QObject::connect(confirmation, &frmConfirmCloudParam::UploadCanceled,
                   [&](OrvikClient2::clsClientSystem* system) {
                     events << 2;
                     EXPECT_EQ(system, handOverRoot);
                   });
  QObject::connect(confirmation, &frmConfirmCloudParam::UploadToCloud, [&] { events << 1; });
  confirmation->close();
  EXPECT_EQ(events, QList<int>{2});
  // No wait is needed: the page has let go of the root by the time close() returns.
  EXPECT_EQ(page->HandOverClientSystem(), nullptr);
  EXPECT_TRUE(page->CloudAsServerButton()->isEnabled());
  EXPECT_TRUE(page->Uploader()->isHidden());

  // A failed upload gives the button back.
  control.answers[QStringLiteral("NodeStatus")] = QStringLiteral("NodeStatus:Connecting");
  // This time the cloud reports its node as Connecting, so the upload begun by OK fails and the
  // button's return marks its end.
  confirmation = Confirmation();
  ASSERT_NE(confirmation, nullptr);
  EXPECT_FALSE(page->CloudAsServerButton()->isEnabled());
  confirmation->OkButton()->click();
  ASSERT_TRUE(WaitFor([&] { return page->CloudAsServerButton()->isEnabled(); }));
  EXPECT_FALSE(page->Uploader()->IsUploading());
  EXPECT_EQ(FolderEntries().size(),
            QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size());
  // A failed upload must not leave a hand-over file, since opening the folder again would then ask
  // about going on in the cloud.
  EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/CloudSavedInfo.ini")));
}

TEST_F(CloudHandOverWindowTest, LoadErrorsInTheWorkCopyStopTheHandOverQuietly) {
  // This is the path of the work copy, not of the event folder. The file is exchanged after the
  // document was loaded, so the document stays unmodified and the hand-over's root is the one to
  // meet the errors.
  const QString course = Document().FolderPath() + QStringLiteral("/Course.dat");
  // QFile::copy does not overwrite, so the existing file has to go first.
  ASSERT_TRUE(QFile::remove(course));
  // The test environment has to set ORVIK_SOURCE_DIR; without it the path does not lead to the
  // fixture and the assertion stops the test.
  ASSERT_TRUE(QFile::copy(qEnvironmentVariable("ORVIK_SOURCE_DIR") +
                              QStringLiteral("/tests/fixtures/maindata/course-error/Course.dat"),
                          course));
  // Confirmation() is not used here because it would wait for a window that must not appear.
  page->CloudAsServerButton()->click();
  OrvikClient2::clsClientSystem* handOverRoot = page->HandOverClientSystem();
  // The root exists right after the click and is dropped when its load errors are noticed, so both
  // states are checked in this order.
  ASSERT_NE(handOverRoot, nullptr);
  ASSERT_TRUE(WaitFor([&] { return page->HandOverClientSystem() == nullptr; }, 3000));
  EXPECT_EQ(page->ConfirmWindow(), nullptr);
  EXPECT_TRUE(page->CloudAsServerButton()->isEnabled());
  EXPECT_TRUE(prompt.MessageTexts().isEmpty()) << "no message of the window's own";
  // The control port was not contacted, so the stop came before the upload.
  EXPECT_EQ(control.connections, 0);
}

TEST_F(CloudHandOverWindowTest, ASaveThatFailsKeepsTheOldDataFromTheCloud) {
  // Modifies the document, so that the hand-over has to save before it can go on.
  Document().ChangeCloudResultRelease(-2, -2, QString());
  // A root serving the event folder refuses the copy-back of the save.
  OrvikClient2::FolderLockFile serving;
  ASSERT_TRUE(serving.Take(folder));
  prompt.QueueAnswer(Prompt::Answer::Ok);
  page->CloudAsServerButton()->click();
  // The save runs within the click, so the lock must be held until the click has returned.
  serving.Release();
  EXPECT_TRUE(Document().ModifiedFlag()) << "the save failed";
  EXPECT_EQ(prompt.MessageTexts().first(), GetResourceText("RES_MESSAGE_SAVE_BEFORE_UPLOAD_CLOUD"));
  // The first message is the question about saving; at least one more has to give the reason for
  // the failure.
  EXPECT_GE(prompt.MessageTexts().size(), 2) << "the document told why";
  EXPECT_EQ(page->HandOverClientSystem(), nullptr);
  // Waits longer than the pause that precedes the confirmation. Without this the null check below
  // would pass even if the window were still to come.
  CloudTest::Settle(SingleEventCloudPage::kErrorCheckPauseMs + 100);
  EXPECT_EQ(page->ConfirmWindow(), nullptr);
  EXPECT_TRUE(page->CloudAsServerButton()->isEnabled());
}

}  // namespace
}  // namespace OrvikEventManager2
