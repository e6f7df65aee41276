/*
 * Tests the cloud settings of a single root and the saved cloud login of an event folder, without
 * a network. In the first half a change made on clsCloudData goes through the sync channel to
 * RootOnlyLink, which writes it to the folder's file data; the channel then hears of it from there
 * and clsCloudData applies it and signals a refresh. Records can also be put straight into the
 * channel, as the cloud service does. The second half checks that CloudSavedInfoFile keeps the
 * password in the secret store while the other fields stay in an ini file.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "DataFolderTestSupport.h"
#include "client/network/CloudSavedInfoFile.h"
#include "client/network/SyncDataLink.h"
#include "client/network/clsCloudData.h"
#include "client/network/clsFileData.h"
#include "client/network/clsFolderData.h"
#include "client/network/clsSyncData.h"
#include "common/CbasGeneralFiles.h"
#include "platform/DateSerial.h"
#include "platform/ScriptedPrompt.h"
#include "platform/TestClock.h"
#include "support/TemporaryHome.h"

namespace {

using namespace DataFolderTest;
using OrvikClient2::CloudSavedInfo;
using OrvikClient2::CloudSavedInfoFile;
using OrvikClient2::clsCloudData;
using OrvikClient2::clsCloudPrmisnRequest;
using OrvikClient2::clsFolderData;
using OrvikClient2::clsSyncData;
using OrvikClient2::OrvikCloudOperationRoleModel;
using OrvikClient2::OrvikNetworkStatus;

// The link of a root without clients: the root appends a change to its data
// at once, and the channel hears of it from the file data like any node.
class RootOnlyLink : public OrvikClient2::SyncDataLink {
 public:
  explicit RootOnlyLink(clsFolderData& folder) : folder_(folder) {}
  OrvikNetworkStatus NetworkStatus() const override { return status; }
  void SendAddSyncData(const QString& dataName, const QString& value) override {
    // Goes straight to the file data with no relay, so a change is already applied when the call
    // that made it returns, and the tests need no waiting.
    folder_.FileData(dataName)->AddData(value);
  }
  void SendRenewSyncData(const QString& dataName, const QString& value) override {
    folder_.FileData(dataName)->RenewData(value);
  }
  // Starts offline; the fixture sets it to connected once a folder has been opened.
  OrvikNetworkStatus status = OrvikNetworkStatus::onsDisconnect;

 private:
  clsFolderData& folder_;
};

// Wires folder, link, channel and cloud data together as on a root, and counts the signals that
// come out. The folder stays closed until a test calls OpenWith, so a test can also act while
// offline.
class CloudDataTest : public ::testing::Test {
 protected:
  CloudDataTest() : scopedClock_(clock_), scopedPrompt_(prompt_), link_(folder_) {
    // The file has to be added under its name before FileData is asked for it below.
    folder_.AddFile("CLOUD", "Cloud.dat", true, OrvikClient2::OrvikEncodeType::oecUnicode, false);
    channel_.SetNetworkDataObject(&link_);
    channel_.SetFileDataObject(folder_.FileData("CLOUD"));
    cloud_.BindSyncData(&channel_);
    QObject::connect(&cloud_, &clsCloudData::Refreshed, [this] { ++refreshes_; });
    QObject::connect(&cloud_, &clsCloudData::PermissionRequested,
                     [this](const clsCloudPrmisnRequest& request) {
                       requested_.append(request.UserName + "/" + request.RoleCode);
                     });
    // With no network to report them, the folder's initial data and its connection are passed on
    // as signals of the link, which is the channel's network object.
    QObject::connect(&folder_, &clsFolderData::GotInitData, &link_, &RootOnlyLink::GotInitData);
    QObject::connect(&folder_, &clsFolderData::Connected, [this] {
      // Set before the signal goes out, so whoever asks for the status on Connected already sees
      // the connected one.
      link_.status = OrvikNetworkStatus::onsConnect;
      emit link_.Connected();
    });
    QDir().mkpath(EventFolder());
  }

  QString EventFolder() const { return dir_.filePath("event"); }
  // Opens the event folder with "Cloud.dat" holding `lines`.
  void OpenWith(const QStringList& lines) {
    QFile file(EventFolder() + "/Cloud.dat");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Written before the folder is opened, because the lines are to arrive as initial data and not
    // as later changes.
    file.write(Utf16File(lines));
    file.close();
    folder_.OpenFolder(EventFolder(), false);
    // Opening has to finish within the call; the tests read the settings right after it.
    ASSERT_EQ(link_.status, OrvikNetworkStatus::onsConnect);
  }
  // A record as the cloud service writes it: straight into the channel.
  void Arrive(const QString& line) { channel_.AddData(line); }
  std::string CloudFile() const {
    const QStringList lines =
        Common::CbasGeneral::ReadTextLines(EventFolder() + "/Cloud.dat").value_or(QStringList());
    // Lines are joined with a line break, and the empty text after the last one gives the result a
    // final break. An absent or empty file gives an empty string.
    return lines.join('\n').toStdString();
  }

  TemporaryHome home_;
  QTemporaryDir dir_;
  // The order of the members matters: they are built downwards and destroyed upwards, so clock_
  // and prompt_ outlive the scope objects that were given them, and folder_ outlives the link that
  // refers to it.
  Platform::TestClock clock_{QDateTime(QDate(2026, 5, 17), QTime(9, 4, 3))};
  Platform::ScopedClock scopedClock_;
  Platform::ScriptedPrompt prompt_;
  Platform::ScopedPrompt scopedPrompt_;
  clsFolderData folder_;
  RootOnlyLink link_;
  clsSyncData channel_;
  clsCloudData cloud_;
  int refreshes_ = 0;
  QStringList requested_;
};

TEST_F(CloudDataTest, AnInitialLoadClearsAppliesEveryRecordAndAlwaysRefreshes) {
  OpenWith({"2026/05/01 10:00:00,RELEASE_RESULT,-2,-1",
            "2026/05/01 10:00:00,RELEASE_RESULT_LIMIT_KEY,club7",
            "2026/05/01 10:00:01,RELEASE_RESULT_LIMIT_KEY,",
            "2026/05/01 10:00:02,OPERATION_ROLE_MODEL,2",
            "2026/05/01 10:00:03,REQUEST_PERMISSION,ann/ov2ec/ lee,EDIT,Editor/ov2ec/ full",
            "2026/05/01 10:00:04,REQUEST_PERMISSION,ann/ov2ec/ lee,EDIT,Editor",
            "2026/05/01 10:00:05,ANSWER_REQUEST_PERMISSION,ann/ov2ec/ lee,EDIT,1"});

  // Seven records, one refresh: an initial load is applied as a whole before it is announced.
  EXPECT_EQ(refreshes_, 1);
  EXPECT_EQ(cloud_.ReleaseResultToPublicDate(), -2);
  EXPECT_EQ(cloud_.ReleaseCourseToPublicDate(), -1);
  EXPECT_EQ(cloud_.ReleaseLimitKey(), "") << "an empty key empties the limit";
  EXPECT_EQ(cloud_.ReleaseLimitLastKey(), "club7") << "and keeps the last key";
  EXPECT_EQ(cloud_.OperationRoleModel(), OrvikCloudOperationRoleModel::ocormPermission);
  // The signal is sent for each request record, also during the initial load and also for a
  // repeated role.
  EXPECT_EQ(requested_, QStringList({"ann, lee/EDIT", "ann, lee/EDIT"}));

  const QList<clsCloudPrmisnRequest>* list = cloud_.RequestList("ANN, LEE");
  ASSERT_NE(list, nullptr) << "user names are keys without regard to case";
  ASSERT_EQ(list->size(), 2);
  EXPECT_EQ(list->at(0).RoleName, "Editor, full");
  EXPECT_EQ(list->at(0).AnswerValue, 0) << "the answer goes to the last request of the role";
  EXPECT_EQ(list->at(1).AnswerValue, 1);
  // The date is the record's own stamp, 10:00:04, and not the time of the test clock. A date
  // serial is the day plus the time of day.
  EXPECT_EQ(list->at(1).RequestedDate,
            *Platform::DateSerial::FromDate(2026, 5, 1) + Platform::DateSerial::FromTime(10, 0, 4));
  EXPECT_EQ(list->at(1).AnswerDate,
            *Platform::DateSerial::FromDate(2026, 5, 1) + Platform::DateSerial::FromTime(10, 0, 5));
  EXPECT_EQ(cloud_.RequestList("nobody"), nullptr);

  // A second load starts from nothing.
  folder_.CloseFolder();
  OpenWith({"2026/05/02 08:00:00,RELEASE_RESULT,-1,-1"});
  // One more than before, so closing the folder does not count as a refresh.
  EXPECT_EQ(refreshes_, 2);
  EXPECT_EQ(cloud_.ReleaseResultToPublicDate(), -1);
  EXPECT_EQ(cloud_.ReleaseLimitLastKey(), "");
  EXPECT_EQ(cloud_.RequestUserTable().Count(), 0);
  EXPECT_EQ(cloud_.OperationRoleModel(), OrvikCloudOperationRoleModel::ocormNone);
}

TEST_F(CloudDataTest, ChangesComeBackThroughTheChannelAndLandInTheFile) {
  // An empty file still counts as an initial load and refreshes once, which the counts in these
  // tests start from.
  OpenWith({});
  cloud_.ChangeCloudResultRelease(-2, -1, "key 5");
  cloud_.ChangeCloudOperationRoleModel(OrvikCloudOperationRoleModel::ocormDisabled);
  Arrive("2026/05/17 09:00:00,REQUEST_PERMISSION,bo/ov2ec/b,VIEW,Viewer");
  cloud_.AnswerCloudPermissionRequest("bo,b", "VIEW", 2);

  // Records made by clsCloudData carry the test clock's 09:04:03, while the request keeps the
  // stamp it arrived with. The comma in the name is written as /ov2ec/, since a plain one would
  // begin a new field.
  EXPECT_EQ(CloudFile(),
            "2026/05/17 09:04:03,RELEASE_RESULT,-2,-1\n"
            "2026/05/17 09:04:03,RELEASE_RESULT_LIMIT_KEY,key 5\n"
            "2026/05/17 09:04:03,OPERATION_ROLE_MODEL,3\n"
            "2026/05/17 09:00:00,REQUEST_PERMISSION,bo/ov2ec/b,VIEW,Viewer\n"
            "2026/05/17 09:04:03,ANSWER_REQUEST_PERMISSION,bo/ov2ec/b,VIEW,2\n");
  EXPECT_EQ(cloud_.ReleaseResultToPublicDate(), -2);
  EXPECT_EQ(cloud_.ReleaseLimitKey(), "key 5");
  EXPECT_EQ(cloud_.OperationRoleModel(), OrvikCloudOperationRoleModel::ocormDisabled);
  EXPECT_EQ(cloud_.RequestList("bo,b")->at(0).AnswerValue, 2);
  // The five are the release, its limit key, the role model, the request and the answer.
  // ChangeCloudResultRelease writes two records and so causes two refreshes.
  EXPECT_EQ(refreshes_, 1 + 5) << "one initial load, then one batch per record";
}

TEST_F(CloudDataTest, PublicationValuesAreWrittenAndReadBack) {
  const double date =
      *Platform::DateSerial::FromDate(2026, 6, 1) + Platform::DateSerial::FromTime(18, 30, 0);
  // A negative value is written as a whole number, so -1.4 becomes -1 and loses its fraction,
  // while a positive one is written as a date and time.
  const struct {
    double value;
    const char* text;
    double readBack;
  } cases[] = {{0, "0", 0},
               {-1, "-1", -1},
               {-2, "-2", -2},
               {-1.4, "-1", -1},
               {date, "2026/06/01 18:30:00", date}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(clsCloudData::PublicationValueText(c.value), c.text);
    EXPECT_NEAR(clsCloudData::ReadPublicationValue(c.text), c.readBack, 1e-9);
  }
  const struct {
    const char* text;
    // Reading accepts more than writing produces: a minus before a date negates its serial, a
    // plain number keeps its fraction, and text that is neither gives 0.
    double value;
  } readings[] = {{"-2026/06/01 18:30:00", -date}, {"1.5", 1.5}, {"soon", 0}, {"", 0}};
  for (const auto& r : readings) {
    SCOPED_TRACE(r.text);
    EXPECT_NEAR(clsCloudData::ReadPublicationValue(r.text), r.value, 1e-9);
  }
}

TEST_F(CloudDataTest, AdditionalRecordsRefreshOnlyWhenSomethingWasApplied) {
  OpenWith({});
  // One arrival holding three lines, split at /ov2ld/: an unknown key, a line of blanks and
  // another unknown key. The count stays at the 1 of the initial load.
  Arrive("2026/05/17 09:00:00,SOMETHING_NEW,1/ov2ld/   /ov2ld/2026/05/17 09:00:01,OTHER");
  EXPECT_EQ(refreshes_, 1) << "unknown keys and blank lines change nothing";

  // An answer nobody asked for still counts as a change.
  Arrive("2026/05/17 09:00:02,ANSWER_REQUEST_PERMISSION,ghost,EDIT,1");
  EXPECT_EQ(refreshes_, 2);
  // The answer does not create an entry for a user without a request.
  EXPECT_EQ(cloud_.RequestUserTable().Count(), 0);

  // Too few fields apply empty values.
  Arrive("2026/05/17 09:00:03,RELEASE_RESULT");
  EXPECT_EQ(cloud_.ReleaseResultToPublicDate(), 0);
  EXPECT_EQ(cloud_.ReleaseCourseToPublicDate(), 0);
}

TEST_F(CloudDataTest, ARecordThatWouldSplitItsLineIsNotWritten) {
  OpenWith({});
  Arrive("2026/05/17 09:00:00,REQUEST_PERMISSION,eve,EDIT,Editor");
  // Taken after the request has arrived, so the comparison below covers only the four calls that
  // follow.
  const std::string before = CloudFile();

  // A limit key with a comma would publish to a cut key; a token would start a forged record.
  cloud_.ChangeCloudResultRelease(-2, -2, "a,b");
  cloud_.ChangeCloudResultRelease(-2, -2, "x/ov2ld/2026/05/17 09:00:00,OPERATION_ROLE_MODEL,1");
  // Here the token is in the user name, and in the next call a comma is in the role code. The role
  // code is refused for a comma, while a user name may hold one, as "bo,b" does above.
  cloud_.AnswerCloudPermissionRequest("eve/ov2wd/EDIT", "X", 1);
  cloud_.AnswerCloudPermissionRequest("eve", "EDIT,X", 1);

  EXPECT_EQ(CloudFile(), before);
  EXPECT_EQ(cloud_.OperationRoleModel(), OrvikCloudOperationRoleModel::ocormNone);
  EXPECT_EQ(cloud_.RequestList("eve")->at(0).AnswerValue, 0);
}

TEST_F(CloudDataTest, NothingIsWrittenWhileOffline) {
  cloud_.ChangeCloudOperationRoleModel(OrvikCloudOperationRoleModel::ocormNoLimit);
  EXPECT_EQ(refreshes_, 0);
  EXPECT_EQ(cloud_.OperationRoleModel(), OrvikCloudOperationRoleModel::ocormNone);
  OpenWith({});
  // The change made offline was dropped, not kept for later; otherwise its record would appear
  // once the folder is open.
  EXPECT_EQ(CloudFile(), "");
}

// The saved cloud information of an event folder.
class CloudSavedInfoTest : public ::testing::Test {
 protected:
  CloudSavedInfoTest() : scopedClock_(clock_) { QDir().mkpath(EventFolder()); }

  QString EventFolder() const { return dir_.filePath("event"); }
  QString SecretsFolder() const { return dir_.filePath("secrets"); }
  CloudSavedInfoFile File() const {
    // Builds a new object for each call, so what a test reads back has to come from the folder or
    // the secret store and not from an earlier object's memory.
    return CloudSavedInfoFile(EventFolder(), Platform::SecretStore(SecretsFolder()));
  }
  void WriteFile(const QByteArray& bytes) {
    // Opening for writing empties an existing file, so each case starts from its own bytes alone.
    QFile file(EventFolder() + "/CloudSavedInfo.ini");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  // Every byte under the event folder, to look for the password in it.
  QByteArray FolderBytes() const {
    QByteArray all;
    for (const QString& name : QDir(EventFolder()).entryList(QDir::Files))
      all += ReadBytes(EventFolder() + "/" + name);
    return all;
  }
  // Each line ends in a carriage return and line feed, the last one included, which the byte
  // comparison below depends on.
  static QByteArray Ansi(const QStringList& lines) {
    return (lines.join("\r\n") + "\r\n").toLatin1();
  }

  QTemporaryDir dir_;
  Platform::TestClock clock_{QDateTime(QDate(2026, 5, 17), QTime(7, 8, 9))};
  Platform::ScopedClock scopedClock_;
  // Answers the notice that the password lasts until the program ends.
  Platform::ScriptedPrompt prompt_;
  Platform::ScopedPrompt usePrompt_{prompt_};
};

TEST_F(CloudSavedInfoTest, ThePasswordRestsInTheSecretStoreAndNeverInTheFolder) {
  CloudSavedInfo info;
  info.ServerDomain = "cloud.example.org";
  info.UserId = "ev2026";
  info.Password = "s3cret-pw";
  info.WorkingHour = "48";
  info.DataKey = "DK-17";
  ASSERT_TRUE(File().Write(info));

  // Compared byte by byte: the saved date comes from the clock, as info sets none, and the
  // password has no line at all.
  EXPECT_EQ(ReadBytes(EventFolder() + "/CloudSavedInfo.ini"),
            Ansi({"savedDate = 2026/05/17 07:08:09", "serverDomain = cloud.example.org",
                  "userId = ev2026", "workingHour = 48", "dataKey = DK-17"}));
  EXPECT_FALSE(FolderBytes().contains("s3cret-pw"));

  const std::optional<CloudSavedInfo> read = File().Read();
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Password, "s3cret-pw");
  EXPECT_EQ(read->SavedDate, "2026/05/17 07:08:09");
  EXPECT_EQ(read->DataKey, "DK-17");

  // Another event folder does not find this folder's password.
  QDir().mkpath(dir_.filePath("other"));
  QFile::copy(EventFolder() + "/CloudSavedInfo.ini", dir_.filePath("other/CloudSavedInfo.ini"));
  CloudSavedInfoFile other(dir_.filePath("other"), Platform::SecretStore(SecretsFolder()));
  // Both folders use the same secret store and hold the same ini file, so only the folder itself
  // can tell their passwords apart. A password that is not found reads as empty, and the read
  // still succeeds.
  EXPECT_EQ(other.Read()->Password, "");

  // Once the data has come home, the password goes with the file.
  ASSERT_TRUE(File().Remove());
  EXPECT_FALSE(File().Exists());
  // The secret's name can still be asked for after the ini file is gone, which makes it possible
  // to check that the entry was removed.
  EXPECT_FALSE(Platform::SecretStore(SecretsFolder()).Get(File().SecretName()));
  EXPECT_FALSE(File().Read());
}

// Reading changes the file here: the first Read moves the password into the secret store and takes
// its line out of the ini file. Both encodings have to come through this with the same result.
TEST_F(CloudSavedInfoTest, AnOlderFileGivesItsPasswordToTheSecretStoreOnce) {
  const struct {
    const char* name;
    QByteArray bytes;
  } cases[] = {
      {"ansi", Ansi({"savedDate = 2025/11/02 12:00:00", "serverDomain=old.example.org",
                     "password = old pw", "userId = u1", "unknownKey = kept", "userId = u2"})},
      {"utf16",
       Utf16File({"savedDate = 2025/11/02 12:00:00", "serverDomain=old.example.org",
                  "password = old pw", "userId = u1", "unknownKey = kept", "userId = u2"})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(c.bytes);

    const std::optional<CloudSavedInfo> first = File().Read();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Password, "old pw");
    EXPECT_EQ(first->ServerDomain, "old.example.org");
    EXPECT_EQ(first->UserId, "u2") << "a key met twice takes its last value";
    EXPECT_FALSE(FolderBytes().contains("old pw"));
    // The same password as UTF-16 bytes, low byte first. The length is given because the text
    // holds zero bytes; 11 is six characters of two bytes less the last zero.
    EXPECT_FALSE(FolderBytes().contains(QByteArray("o\0l\0d\0 \0p\0w", 11)));
    const QStringList rest = *Common::CbasGeneral::ReadTextLines(File().FilePath());
    // Only the password line is gone. The unknown key, both userId lines and the missing blanks
    // around an equals sign stay as they were, and the empty text at the end is the final line
    // break.
    EXPECT_EQ(rest, QStringList({"savedDate = 2025/11/02 12:00:00", "serverDomain=old.example.org",
                                 "userId = u1", "unknownKey = kept", "userId = u2", ""}));
    // The file no longer holds the password, so this second read has to get it from the secret
    // store.
    EXPECT_EQ(File().Read()->Password, "old pw");
  }
}

}  // namespace
