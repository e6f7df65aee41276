/*
 * Checks how a folder's data is listed for a joining client and turned into load messages, either
 * in full or as the difference from what the client reports. A fixture fills one folder with three
 * small data. The tests compare the messages as flat text and check their size in bytes.
 */
#include <gtest/gtest.h>

#include "client/network/LanInitialData.h"
#include "client/network/clsFileData.h"
#include "client/network/clsFolderData.h"

namespace OrvikClient2 {
namespace {


// An empty option or data still leaves its space, so the closing message reads with two trailing
// spaces in the expected texts.
QString Describe(const LanInitialData::Messages& messages) {
  QStringList parts;
  for (const LanInitialData::LoadMessage& message : messages)
    parts << message.command + u' ' + message.option + u' ' + message.JoinedData();
  return parts.join(u'|');
}

class LanInitialDataTest : public ::testing::Test {
 protected:
  LanInitialDataTest() {
    folder_.setIsKeepSyncData(true);
    Add("EVENT", 0, "e1/ov2ld/e2");
    Add("CLASS", 3, "c1/ov2ld/c2/ov2ld/c3");
    // Empty content counts as zero lines, not one, in the data list.
    Add("LOCK", 0, "");
  }

  void Add(const char* name, int version, const char* joined) {
    const QString dataName = QString::fromLatin1(name);
    // The data must exist before FileData is dereferenced below.
    folder_.AddFile(dataName, QString(), false, OrvikEncodeType::oecUnicode, false);
    folder_.FileData(dataName)->setVersion(version);
    folder_.SetJoinedData(dataName, QString::fromLatin1(joined));
  }

  clsFolderData folder_;
};

TEST_F(LanInitialDataTest, DataListNamesVersionAndLineCountOfEveryData) {
  EXPECT_EQ(LanInitialData::DataList(folder_),
            "EVENT/ov2rd/0/ov2rd/2/ov2rd/CLASS/ov2rd/3/ov2rd/3/ov2rd/LOCK/ov2rd/0/ov2rd/0");
}

TEST_F(LanInitialDataTest, FullLoadSendsVersionAndContentOfEachThenTheEnd) {
  EXPECT_EQ(Describe(LanInitialData::FullLoad(folder_)),
            "AnswerSyncDataVersion EVENT 0|AnswerInitData EVENT e1/ov2ld/e2|"
            "AnswerSyncDataVersion CLASS 3|AnswerInitData CLASS c1/ov2ld/c2/ov2ld/c3|"
            "AnswerSyncDataVersion LOCK 0|AnswerInitData LOCK |AnswerInitDataComplete  ");
  // Without data only the end message remains: 22 characters at 2 bytes plus 42 bytes of
  // delimiters make 86.
  clsFolderData empty;
  EXPECT_EQ(LanInitialData::ByteCount(LanInitialData::FullLoad(empty)), 86);
}

TEST_F(LanInitialDataTest, IncrementalLoadSendsOnlyWhatTheClientLacks) {
  // The version decides first. EVENT at 0 with count 1 matches the folder's 0, so only e2 follows;
  // CLASS at 2 differs from 3, so its version and all three lines go out. Messages keep the
  // folder's order whatever the list names.
  struct Case {
    const char* name;
    const char* dataList;
    const char* expected;
  } cases[] = {
      {"same versions: the lines after each count, empty when none are new",
       "EVENT/ov2rd/0/ov2rd/1/ov2rd/CLASS/ov2rd/3/ov2rd/3/ov2rd/LOCK/ov2rd/0/ov2rd/0",
       "AnswerIncrementalInitData EVENT e2|AnswerIncrementalInitData CLASS |"
       "AnswerIncrementalInitData LOCK |AnswerInitDataComplete  "},
      {"a renewed data comes whole with its version; one not named reads as version 0",
       "CLASS/ov2rd/2/ov2rd/3",
       "AnswerIncrementalInitData EVENT e1/ov2ld/e2|AnswerSyncDataVersion CLASS 3|"
       "AnswerInitData CLASS c1/ov2ld/c2/ov2ld/c3|AnswerIncrementalInitData LOCK |"
       "AnswerInitDataComplete  "},
      {"fields that are no numbers read as zero",
       "EVENT/ov2rd/x/ov2rd/y/ov2rd/CLASS/ov2rd/three/ov2rd/1/ov2rd/LOCK",
       "AnswerIncrementalInitData EVENT e1/ov2ld/e2|AnswerSyncDataVersion CLASS 3|"
       "AnswerInitData CLASS c1/ov2ld/c2/ov2ld/c3|AnswerIncrementalInitData LOCK |"
       "AnswerInitDataComplete  "},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const LanInitialData::Messages messages =
        LanInitialData::IncrementalLoad(folder_, QString::fromLatin1(test.dataList));
    EXPECT_EQ(Describe(messages), test.expected);
  }
}

TEST_F(LanInitialDataTest, ByteCountIsTheWireSizeOfEveryMessage) {
  const LanInitialData::Messages messages = {{"AnswerInitData", "EVENT", {"名前", "𠀋"}},
                                             {"AnswerInitDataComplete", "", {}}};
  // The data pieces join with nothing between them, and 𠀋 takes two UTF-16 units, hence 4 units of
  // data.
  EXPECT_EQ(LanInitialData::ByteCount(messages), 2 * (14 + 5 + 4) + 42 + 86);
}

}  // namespace
}  // namespace OrvikClient2
