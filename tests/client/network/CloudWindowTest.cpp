/*
 * Opens the cloud password and cloud option windows, works their controls by object name and
 * checks what a click leaves behind: the secret store, the link status or the window's return
 * value. The password fixture joins a network system to a listening TCP server that accepts links
 * and stays silent, so an attempt can be observed halfway and its bytes read. The option fixture
 * writes a CloudSavedInfo.ini into a temporary folder, which has to happen before DataSet is given
 * that folder. Both declare the temporary home first, so it is in place before the other members
 * are built and goes last.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include "NetworkSystemTestSupport.h"
#include "NetworkTestSupport.h"
#include "client/network/QtNetworkSystemWindows.h"
#include "client/network/SavedNodePassword.h"
#include "client/network/clsNetworkSystem.h"
#include "client/network/frmCloudOption.h"
#include "client/network/frmCloudPassword.h"
#include "platform/ScriptedPrompt.h"
#include "platform/SecretStore.h"
#include "platform/TestClock.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"
#include "support/Utf16Text.h"
#include "support/WindowScreenshot.h"

namespace OrvikClient2 {
namespace {

using Common::basCommonFunction::GetResourceText;

class CloudPasswordWindowTest : public ::testing::Test {
 protected:
  // Runs after all members are built, the window included. EXPECT is used because the ASSERT
  // macros return from the function, which a constructor does not allow.
  CloudPasswordWindowTest() {
    network.Init(nullptr, QStringLiteral("Node"), true, true, true, false, false, false, false);
    EXPECT_TRUE(cloudRelay.listen(QHostAddress::LocalHost));
  }
  // Box and Click go through the QPointer on each call, so neither may be used once the window has
  // been deleted.
  QLineEdit* Box() { return window->findChild<QLineEdit*>(QStringLiteral("txtPassword")); }
  void Click(const char* name) {
    window->findChild<QPushButton*>(QString::fromLatin1(name))->click();
  }
  // Needs the relay to be listening already, since serverPort() is 0 before that.
  void Open() {
    window->DataSet(&network, QStringLiteral("127.0.0.1"), cloudRelay.serverPort());
    window->show();
  }

  TemporaryHome home;
  InstalledTexts texts;
  // Answers the notice that the password lasts until the program ends.
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt usePrompt{prompt};
  Platform::TestClock clock;
  // Declared after the clock it is given, so it is destroyed first and never outlasts it.
  Platform::ScopedClock scopedClock{clock};
  NetworkSystemTest::RecordingNetworkWindows windows;
  clsNetworkSystem network;
  // Accepts the link and never answers, so the new attempt stays under way.
  QTcpServer cloudRelay;
  // The QPointer does not own the window. It turns null if the window is deleted on closing, which
  // is why the tests accept either a null pointer or a hidden window.
  QPointer<frmCloudPassword> window = new frmCloudPassword;
};

TEST_F(CloudPasswordWindowTest, OkStoresTheTrimmedPasswordOnlyInTheSecretStoreAndConnects) {
  Open();
  EXPECT_EQ(window->windowTitle(), GetResourceText(QStringLiteral("RES_PASSWORD_REQUIRED")));
  EXPECT_EQ(Box()->echoMode(), QLineEdit::Password);
  EXPECT_TRUE(Box()->text().isEmpty());
  // Blanks at both ends go and the one between the words stays, so "cloud kite" is what must be
  // stored.
  Box()->setText(QStringLiteral("  cloud kite  "));
  ASSERT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmCloudPassword")));
  Click("cmdOK");

  EXPECT_TRUE(window.isNull() || !window->isVisible());
  // Asked of a newly made SecretStore rather than of the window, and the settings entry is checked
  // to be empty as well.
  EXPECT_EQ(Platform::SecretStore().Get(SavedNodePassword::SecretName()),
            QStringLiteral("cloud kite"));
  EXPECT_TRUE(network.ConfigDataObject()
                  ->Value(QStringLiteral("CONNECT"), QStringLiteral("PASSWORD"))
                  .isEmpty());
  // Read straight after the click, without waiting for events, so the attempt has only just begun;
  // the next line ends it before the fixture goes.
  EXPECT_EQ(network.NetworkDataObject()->NetworkStatus(), OrvikNetworkStatus::onsConnecting);
  network.NetworkDataObject()->DisconnectHost();
}

TEST_F(CloudPasswordWindowTest, StartsWithTheSavedPasswordMaskedAndCancelChangesNothing) {
  // Stored before Open, so that it is there when the window gets its data.
  SavedNodePassword(network.ConfigDataObject()).setValue(QStringLiteral("kept"));
  Open();
  EXPECT_EQ(Box()->text(), QStringLiteral("kept"));
  EXPECT_EQ(Box()->echoMode(), QLineEdit::Password);
  // A different text is needed here: with "kept" still in the box, storing and cancelling would
  // leave the same password behind.
  Box()->setText(QStringLiteral("other"));
  Click("cmdCancel");

  EXPECT_TRUE(window.isNull() || !window->isVisible());
  EXPECT_EQ(Platform::SecretStore().Get(SavedNodePassword::SecretName()), QStringLiteral("kept"));
  EXPECT_EQ(network.NetworkDataObject()->NetworkStatus(), OrvikNetworkStatus::onsDisconnect);
}

// The relay knows a node by its cloud user id: the window opened for a
// refused cloud link connects again under the id of that link.
TEST_F(CloudPasswordWindowTest, TheNewAttemptKeepsTheCloudUserIdOfTheRefusedLink) {
  QList<QTcpSocket*> links;
  QObject::connect(&cloudRelay, &QTcpServer::newConnection, [&] {
    while (QTcpSocket* socket = cloudRelay.nextPendingConnection()) links << socket;
  });
  // The id org7 is named only in this first attempt. The window opened below is given just the
  // host and the port, so finding org7 in the second login shows that it was carried over.
  network.NetworkDataObject()->ConnectHost(QStringLiteral("127.0.0.1"), cloudRelay.serverPort(),
                                           QStringLiteral("wrong"), QStringLiteral("org7"));
  ASSERT_TRUE(NetworkTest::WaitFor([&] { return links.size() == 1; }));
  network.NetworkDataObject()->DisconnectHost();

  QtNetworkSystemWindows().ShowCloudPasswordWindow(network, QStringLiteral("127.0.0.1"),
                                                   cloudRelay.serverPort());
  frmCloudPassword* shown = nullptr;
  // The fixture's own frmCloudPassword is a top-level widget too, but this test never shows it, so
  // isVisible() leaves the newly opened one.
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* candidate = qobject_cast<frmCloudPassword*>(widget); candidate && candidate->isVisible())
      shown = candidate;
  ASSERT_NE(shown, nullptr);
  shown->findChild<QLineEdit*>(QStringLiteral("txtPassword"))->setText(QStringLiteral("right"));
  shown->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();

  ASSERT_TRUE(NetworkTest::WaitFor([&] { return links.size() == 2; }));
  QByteArray heard;
  // Gathers the bytes across calls, because readAll() empties the socket and a frame may come in
  // pieces. The whole is decoded anew each time, so a character split between two reads comes out
  // right once its second half is there.
  const auto heardText = [&] {
    heard += links[1]->readAll();
    return TestSupport::Utf16LeText(heard);
  };
  // The relay keeps silent about the durable mode, so the link goes on plain.
  ASSERT_TRUE(NetworkTest::WaitFor([&] { return !heardText().isEmpty(); }));
  // The test clock moves only when told to, so the wait for a durable answer takes no real time.
  // The first bytes are awaited beforehand, so the clock is not advanced until the node has begun
  // to talk.
  clock.Advance(5000);
  ASSERT_TRUE(NetworkTest::WaitFor([&] {
    return heardText().contains(QStringLiteral("Cloud::RequestNodeService/ov2od/org7/ov2od/right"));
  })) << heardText().toStdString();
  network.NetworkDataObject()->DisconnectHost();
}

class CloudOptionWindowTest : public ::testing::Test {
 protected:
  // The file as the cloud hand-over left it, the password still in it.
  void SaveInfo(const char* savedDate) {
    // Only the date varies between tests; the other fields are the values the expectations below
    // are built from. A failed ASSERT leaves this helper alone, and the test body goes on.
    QFile file(eventFolder.filePath(QStringLiteral("CloudSavedInfo.ini")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("savedDate = ") + savedDate +
               "\r\nserverDomain = cloud.example.org\r\nuserId = ev42\r\n"
               "password = s3cret\r\nworkingHour = 48\r\ndataKey = k1\r\n");
  }
  template <typename T>
  T* Child(const char* name) {
    return window->findChild<T*>(QString::fromLatin1(name));
  }

  TemporaryHome home;
  InstalledTexts texts;
  Platform::TestClock clock;
  Platform::ScopedClock scopedClock{clock};
  QTemporaryDir eventFolder;
  // Owned here because the tests still ask the window for its visibility and return value after it
  // has closed.
  std::unique_ptr<frmCloudOption> window = std::make_unique<frmCloudOption>();
};

TEST_F(CloudOptionWindowTest, ShowsTheSavedHandOverWithASecureAddressAndAMaskedPassword) {
  SaveInfo("2026/05/18 09:05:03");
  // The second argument decides whether the client road is open: true enables optClient here,
  // false disables it in the next test.
  window->DataSet(eventFolder.path(), true);
  window->show();
  EXPECT_EQ(window->windowTitle(), GetResourceText(QStringLiteral("RES_CLIENT_CONNECT")));
  // Put together from two fields of the file, serverDomain cloud.example.org and userId ev42.
  EXPECT_EQ(Child<QLineEdit>("txtUrl")->text(),
            QStringLiteral("https://cloud.example.org/cloud/index.jsp?id=ev42"));
  EXPECT_EQ(Child<QLineEdit>("txtPassword")->echoMode(), QLineEdit::Password);
  EXPECT_EQ(Child<QLabel>("lblWorkingStart")->text(), QStringLiteral("2026/05/18 09:05:03"));
  EXPECT_EQ(Child<QLabel>("lblWorkingHour")->text(),
            QStringLiteral("48 ") + GetResourceText(QStringLiteral("RES_LABEL_HOURS")));
  EXPECT_TRUE(Child<QRadioButton>("optMoveHome")->isChecked());
  EXPECT_TRUE(Child<QRadioButton>("optClient")->isEnabled());
  ASSERT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmCloudOption")));
}

TEST_F(CloudOptionWindowTest, AStartThatIsNotADateIsShownAsWritten) {
  SaveInfo("not yet");
  // The window is not shown, as a label's text and a button's enabled state can be read without
  // that.
  window->DataSet(eventFolder.path(), false);
  EXPECT_EQ(Child<QLabel>("lblWorkingStart")->text(), QStringLiteral("not yet"));
  // No TCP connections: only the move-home road.
  EXPECT_FALSE(Child<QRadioButton>("optClient")->isEnabled());
}

TEST_F(CloudOptionWindowTest, TheClientRoadAnswersWithoutThePassword) {
  SaveInfo("2026/05/18 09:05:03");
  window->DataSet(eventFolder.path(), true);
  window->show();
  // Moving home is chosen at the start, so the client road has to be picked before OK.
  Child<QRadioButton>("optClient")->setChecked(true);
  Child<QPushButton>("cmdOK")->click();
  EXPECT_FALSE(window->isVisible());
  // Road, server domain and user id, parted by tabs. The exact comparison also proves that the
  // file's s3cret is not in the answer.
  EXPECT_EQ(window->GetReturnValue(), QStringLiteral("Client\tcloud.example.org\tev42"));
}

TEST_F(CloudOptionWindowTest, CancelAnswersNothing) {
  SaveInfo("2026/05/18 09:05:03");
  window->DataSet(eventFolder.path(), true);
  window->show();
  Child<QPushButton>("cmdCancel")->click();
  EXPECT_FALSE(window->isVisible());
  // An empty answer alone does not mean cancelled: it is also what the window returns while moving
  // home is under way.
  EXPECT_TRUE(window->GetReturnValue().isEmpty());
}

TEST_F(CloudOptionWindowTest, MovingHomeLocksTheChoiceAndShowsTheProgress) {
  SaveInfo("2026/05/18 09:05:03");
  window->DataSet(eventFolder.path(), true);
  window->show();
  // Moving home is already chosen, so OK starts it at once. Unlike the client road, it keeps the
  // window open.
  Child<QPushButton>("cmdOK")->click();
  EXPECT_FALSE(Child<QPushButton>("cmdOK")->isEnabled());
  EXPECT_FALSE(Child<QPushButton>("cmdCancel")->isEnabled());
  EXPECT_FALSE(Child<QRadioButton>("optMoveHome")->isEnabled());
  // The road not taken is hidden, whereas the chosen one stays in view and is only disabled.
  EXPECT_FALSE(Child<QRadioButton>("optClient")->isVisible());
  EXPECT_TRUE(Child<QLabel>("lblStatus")->isVisible());
  EXPECT_TRUE(window->GetReturnValue().isEmpty());
  // Unloading mid-way ends the download's own network system.
  window.reset();
}

}  // namespace
}  // namespace OrvikClient2
