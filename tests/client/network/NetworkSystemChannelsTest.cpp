/*
 * Checks which channels a newly built clsNetworkSystem offers before any Init or Connect. One test
 * walks a table of names and looks each up twice, in the folder data for its file and in the
 * network system for its channel, as both must know the same name. The other asks for a name
 * without a file and still expects a usable channel.
 */
#include <gtest/gtest.h>

#include "client/network/clsFileData.h"
#include "client/network/clsFolderData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/network/clsSyncData.h"
#include "support/TemporaryHome.h"

namespace OrvikClient2 {
namespace {

TEST(NetworkSystemChannelsTest, EveryChannelOfTheEventExistsWithItsFile) {
  TemporaryHome home;
  clsNetworkSystem network;
  clsFolderData* folder = network.NetworkDataObject()->FolderDataObject();
  const struct {
    const char* dataName;
    const char* fileName;
    bool isLoad;
    bool isFixed;
  } rows[] = {
      {"OPTIONS", "Options.dat", true, false},
      {"EVENT", "Event.dat", true, false},
      {"MULTI-DAY", "MultiDay.dat", true, false},
      {"CHAT-LOG", "Chat.log", true, false},
      {"NETWORK-LOG", "Network.log", false, true},
      {"CLOUD", "Cloud.dat", true, false},
      {"LOCK", "", false, true},
  };
  for (const auto& row : rows) {
    const QString dataName = QString::fromLatin1(row.dataName);
    // Asserted first because the pointer from FileData is dereferenced straight after.
    ASSERT_TRUE(folder->HasFile(dataName)) << row.dataName;
    const clsFileData* file = folder->FileData(dataName);
    EXPECT_EQ(file->FileName(), QString::fromLatin1(row.fileName)) << row.dataName;
    EXPECT_EQ(file->IsLoad(), row.isLoad) << row.dataName;
    EXPECT_EQ(file->IsFixed(), row.isFixed) << row.dataName;
    const clsSyncData* channel = network.SyncDataObject(dataName);
    ASSERT_NE(channel, nullptr) << row.dataName;
    EXPECT_EQ(channel->DataName(), dataName);
  }
  EXPECT_TRUE(folder->FileData(QStringLiteral("MULTI-DAY"))->IsXmlFile());
  // The folder holds more than the seven files listed above, so one added or dropped elsewhere
  // shows up only in this count.
  EXPECT_EQ(folder->FileCollection().Count(), 20);
}

TEST(NetworkSystemChannelsTest, AnUnknownNameBecomesAChannelWithoutAFile) {
  TemporaryHome home;
  clsNetworkSystem network;
  clsSyncData* channel = network.SyncDataObject(QStringLiteral("PROGRAM-DATA"));
  ASSERT_NE(channel, nullptr);
  EXPECT_EQ(channel->DataName(), QStringLiteral("PROGRAM-DATA"));
  EXPECT_EQ(network.NetworkDataObject()->FolderDataObject()->FileName(QStringLiteral("PROGRAM-DATA")),
            QString());
  // Names match without regard to case: the same pointer shows that the second request found the
  // first channel and made no other.
  EXPECT_EQ(network.SyncDataObject(QStringLiteral("program-data")), channel);
}

}  // namespace
}  // namespace OrvikClient2
