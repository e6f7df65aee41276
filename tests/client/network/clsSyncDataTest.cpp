/*
 * Tests the channels through which a node sends and receives changes to one data entry. Two
 * folders stand for a root and a client, joined by fake links. A change goes from a channel to its
 * link and on to the root, which applies it and queues a relay for every client; the file data
 * that takes it in then raises the event the channel passes on. Relays wait in the event loop, so
 * a test can look at the state before and after they are delivered. Each channel's signals are
 * recorded as text, which shows both their content and their order.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTimer>

#include "DataFolderTestSupport.h"
#include "client/network/SyncDataLink.h"
#include "client/network/clsFileData.h"
#include "client/network/clsFolderData.h"
#include "client/network/clsSyncData.h"
#include "platform/ScriptedPrompt.h"
#include "support/TemporaryHome.h"

namespace {

using namespace DataFolderTest;
using OrvikClient2::clsFileData;
using OrvikClient2::clsFolderData;
using OrvikClient2::clsSyncData;
using OrvikClient2::OrvikNetworkStatus;

// The link of one node. The root applies every change to its own data first
// and relays it to every client, the sender included; the relay arrives
// later, through the event loop, as it would over a socket.
class FakeLink : public OrvikClient2::SyncDataLink {
 public:
  // A link without a root is the root itself. It keeps plain pointers to its clients, so they must
  // live as long as it relays.
  FakeLink(clsFolderData& folder, FakeLink* root) : folder_(folder), root_(root) {
    if (root_ != nullptr) root_->clients_.append(this);
  }

  OrvikNetworkStatus NetworkStatus() const override { return status; }
  // A client only hands the change on and leaves its own folder alone until the relay comes back.
  // The count goes up on both links: one addition by a client makes sent 1 there and 1 at the
  // root.
  void SendAddSyncData(const QString& dataName, const QString& value) override {
    ++sent;
    if (root_ != nullptr) return root_->SendAddSyncData(dataName, value);
    folder_.FileData(dataName)->AddData(value);
    Relay([=](FakeLink* client) { client->folder_.FileData(dataName)->AddData(value); });
  }
  void SendRenewSyncData(const QString& dataName, const QString& value) override {
    ++sent;
    if (root_ != nullptr) return root_->SendRenewSyncData(dataName, value);
    folder_.FileData(dataName)->RenewData(value);
    Relay([=](FakeLink* client) { client->folder_.FileData(dataName)->RenewData(value); });
  }
  // The status changes between the two signals, so a channel is still offline while it hands out
  // its initial lines.
  void Connect() {
    emit GotInitData();
    status = OrvikNetworkStatus::onsConnect;
    emit Connected();
  }

  OrvikNetworkStatus status = OrvikNetworkStatus::onsDisconnect;
  int sent = 0;

 private:
  // The call is run after the sender has returned, so everything is captured by value; a reference
  // to the name or the text would be dead by then. With the client as context, Qt drops the call
  // if the client is gone.
  template <typename Apply>
  void Relay(Apply apply) {
    for (FakeLink* client : clients_) QTimer::singleShot(0, client, [=] { apply(client); });
  }

  clsFolderData& folder_;
  FakeLink* root_;
  QList<FakeLink*> clients_;
};

// A channel with a record of what it raised.
struct Channel {
  // Lines are joined with a bar, so an empty last line shows as a bar at the end, and no lines at
  // all as the bare "Init:".
  Channel(clsFolderData& folder, FakeLink& link, const QString& dataName) {
    channel.SetNetworkDataObject(&link);
    channel.SetFileDataObject(folder.FileData(dataName));
    QObject::connect(&channel, &clsSyncData::GotInitData,
                     [this](const QStringList& lines) { events << "Init:" + lines.join('|'); });
    QObject::connect(&channel, &clsSyncData::GotAdditionalData,
                     [this](const QStringList& lines) { events << "Add:" + lines.join('|'); });
    QObject::connect(&channel, &clsSyncData::Renewed,
                     [this](const QStringList& lines) { events << "Renew:" + lines.join('|'); });
    QObject::connect(&channel, &clsSyncData::Online, [this] { events << "Online"; });
    QObject::connect(&channel, &clsSyncData::Offline, [this] { events << "Offline"; });
  }
  clsSyncData channel;
  QStringList events;
};

class SyncDataTest : public ::testing::Test {
 protected:
  // The links hold references to the folders, which are therefore declared before them. Only the
  // root's link is tied to its folder; the client opens no folder and is brought online through
  // Connect.
  SyncDataTest()
      : scopedPrompt_(prompt_),
        rootLink_(rootFolder_, nullptr),
        clientLink_(clientFolder_, &rootLink_) {
    RegisterEventTable(rootFolder_);
    RegisterEventTable(clientFolder_);
    folderName_ = CopyFixture("unicode", dir_.filePath("event"));
    // The root's link reports what its folder reports.
    QObject::connect(&rootFolder_, &clsFolderData::GotInitData, &rootLink_, &FakeLink::GotInitData);
    // The status is set before the signal goes on, so whoever asks the link during Connected finds
    // it connected.
    QObject::connect(&rootFolder_, &clsFolderData::Connected, [this] {
      rootLink_.status = OrvikNetworkStatus::onsConnect;
      emit rootLink_.Connected();
    });
  }

  // One pass of the event loop runs the zero timers that Relay has started.
  static void DeliverRelays() { QCoreApplication::processEvents(); }

  TemporaryHome home_;
  QTemporaryDir dir_;
  QString folderName_;
  Platform::ScriptedPrompt prompt_;
  Platform::ScopedPrompt scopedPrompt_;
  clsFolderData rootFolder_;
  clsFolderData clientFolder_;
  FakeLink rootLink_;
  FakeLink clientLink_;
};

TEST_F(SyncDataTest, AChannelReportsItsInitialLinesOnceAndThenGoesOnline) {
  Channel root(rootFolder_, rootLink_, "EVENT");
  // A change asked for while the initial data arrives is dropped: not online yet.
  QObject::connect(&root.channel, &clsSyncData::GotInitData, [&] {
    // That sent stays 0 below shows the change was dropped in the channel and never reached the
    // link.
    EXPECT_FALSE(root.channel.IsOnline());
    root.channel.AddData("TOO,early");
  });

  rootFolder_.OpenFolder(folderName_, false);

  EXPECT_EQ(root.events, QStringList({"Init:NAME,Spring Cup|DATE,2026/04/12|", "Online"}));
  EXPECT_EQ(rootLink_.sent, 0);
  EXPECT_TRUE(root.channel.IsOnline());
  EXPECT_TRUE(root.channel.InitData().isEmpty()) << "lines are dropped once connected";
  EXPECT_EQ(root.channel.DataName(), "EVENT");
}

TEST_F(SyncDataTest, ChangesTakeTheRoadThroughTheRootToEveryNodeTheSenderIncluded) {
  rootFolder_.OpenFolder(folderName_, false);
  clientLink_.Connect();
  // Both links are connected before the channels are attached, so neither Init nor Online is
  // recorded, yet changes can be sent at once.
  Channel root(rootFolder_, rootLink_, "CLASS");
  Channel client(clientFolder_, clientLink_, "CLASS");

  client.channel.AddData("H21,Boys");
  EXPECT_TRUE(client.events.isEmpty()) << "the sender waits for the root's relay";
  EXPECT_EQ(root.events, QStringList({"Add:H21,Boys"}));
  DeliverRelays();
  EXPECT_EQ(client.events, QStringList({"Add:H21,Boys"}));

  root.channel.RenewData("M21,Men/ov2ld/W21,Women");
  EXPECT_EQ(root.events.last(), "Renew:M21,Men|W21,Women") << "the root applies before relaying";
  EXPECT_EQ(client.events.size(), 1);
  DeliverRelays();
  EXPECT_EQ(client.events.last(), "Renew:M21,Men|W21,Women");
  EXPECT_EQ(ReadBytes(dir_.filePath("event/class.dat")), Utf16File({"M21,Men", "W21,Women"}));
}

TEST_F(SyncDataTest, AChannelWithoutFileTravelsLikeAnyOtherAndTouchesNoDisk) {
  rootFolder_.OpenFolder(folderName_, false);
  clientLink_.Connect();
  Channel root(rootFolder_, rootLink_, "LOCK");
  Channel client(clientFolder_, clientLink_, "LOCK");
  // Taken after the opening, so the lock file it may leave is no difference.
  const QStringList before = QDir(folderName_).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

  client.channel.AddData("Lock,RUNNER_1");
  DeliverRelays();

  EXPECT_EQ(root.events, QStringList({"Add:Lock,RUNNER_1"}));
  EXPECT_EQ(client.events, QStringList({"Add:Lock,RUNNER_1"}));
  EXPECT_EQ(QDir(folderName_).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

TEST_F(SyncDataTest, NothingIsSentWhileOfflineAndDisconnectingRaisesOffline) {
  Channel client(clientFolder_, clientLink_, "EVENT");
  client.channel.AddData("X");
  client.channel.RenewData("Y");
  EXPECT_EQ(clientLink_.sent, 0);
  EXPECT_FALSE(client.channel.IsOnline());

  clientLink_.Connect();
  // The status goes first here too, as in Connect.
  clientLink_.status = OrvikNetworkStatus::onsDisconnect;
  emit clientLink_.Disconnected();
  // The client's folder holds no lines, hence the empty Init. The two changes asked for while
  // offline are not made up for later.
  EXPECT_EQ(client.events, QStringList({"Init:", "Online", "Offline"}));

  // A detached channel follows nothing.
  client.channel.SetNetworkDataObject(nullptr);
  emit clientLink_.Connected();
  EXPECT_EQ(client.events.size(), 3);
}

TEST_F(SyncDataTest, TheFileDataOwnInitialNoticeIsNotPassedOn) {
  Channel client(clientFolder_, clientLink_, "EVENT");
  // This raises the notice of the file data alone. The channel waits for the link's notice and
  // then reads the lines from the file data.
  clientFolder_.SetInitData("EVENT", {"NAME,Spring Cup"});
  EXPECT_TRUE(client.events.isEmpty());
  emit clientLink_.GotInitData();
  EXPECT_EQ(client.events, QStringList({"Init:NAME,Spring Cup"}));
}

}  // namespace
