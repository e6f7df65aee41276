/*
 * Checks the list of option data blocks, each a name with a file name, which is read from channel
 * lines of the form "name = file". The tests connect the channel with initial lines, change the
 * options, and compare both the local list and the messages that the link recorded.
 */
#include <gtest/gtest.h>

#include "SharedDataTestSupport.h"
#include "client/entities/clsOptionsData.h"
#include "common/DelimiterTokens.h"
#include "support/RuntimeErrorCode.h"

namespace OrvikClient2 {
namespace {

using SharedDataTest::TestChannel;
using TestSupport::RuntimeErrorCode;

using Common::DelimiterTokens::kLineDelimiter;

class OptionsDataTest : public ::testing::Test {
 protected:
  OptionsDataTest() {
    options.SetSyncDataObject(&channel.channel);
    options.Init();
  }

  // Declared before options, so it is built first and still exists while options is destroyed.
  TestChannel channel{QStringLiteral("OPTIONS")};
  clsOptionsData options;
};

TEST_F(OptionsDataTest, TheFirstLineOfANameListsTheBlockUnderItsUpperCaseName) {
  channel.Connect({"SCORE = Score.dat", "score = Other.dat", "no separator", " = Nameless.dat",
                   " multiDay =  MultiDay.dat "});
  // Two of the five lines survive: the second score loses to the first, the lines without a
  // separator or without a name are dropped, and the blanks around multiDay and its file name are
  // trimmed.
  EXPECT_EQ(options.DataNameList(), (QStringList{"SCORE", "MULTIDAY"}));
  EXPECT_EQ(options.DataFileName(QStringLiteral("score")), QStringLiteral("Score.dat"));
  EXPECT_EQ(options.DataFileName(QStringLiteral("MULTIDAY")), QStringLiteral("MultiDay.dat"));
  EXPECT_EQ(options.DataFileName(QStringLiteral("TEAM")), QString());
  EXPECT_TRUE(options.IsUseScoreData());
  EXPECT_FALSE(options.IsDataExists(QStringLiteral("score"))) << "the name compares exactly";

  // Lines that other nodes add reach this node with its next initial data.
  channel.Arrive("TEAM = Team.dat" + kLineDelimiter);
  EXPECT_FALSE(options.IsDataExists(QStringLiteral("TEAM")));
  options.LoadInitData();
  EXPECT_EQ(options.DataNameList(), (QStringList{"SCORE", "MULTIDAY"}));
}

TEST_F(OptionsDataTest, AddingAndRemovingChangeThisNodeAtOnceAndTheChannel) {
  channel.Connect({"SCORE = Score.dat"});
  options.AddOptionData(QStringLiteral("Score"), QStringLiteral("Other.dat"));
  EXPECT_TRUE(channel.link.sent.isEmpty()) << "a block listed already changes nothing";

  options.AddOptionData(QStringLiteral("Team"), QStringLiteral("Team, Day 1.dat"));
  // The line is sent with the name as it was given, and the comma in the file name passes
  // unchanged.
  EXPECT_EQ(channel.link.sent, QStringList{"Team = Team, Day 1.dat" + kLineDelimiter});
  // An added name keeps its case, while names loaded from the channel are put in upper case.
  EXPECT_TRUE(options.IsDataExists(QStringLiteral("Team")));

  options.RemoveOptionData(QStringLiteral("score"));
  EXPECT_FALSE(options.IsUseScoreData());
  // Removal ignores case and sends the whole remaining list as a renewal, not a message about the
  // one block. Removing the last block therefore sends an empty renewal.
  EXPECT_EQ(channel.link.sent.last(), QStringLiteral("renew:Team = Team, Day 1.dat"));
  options.RemoveOptionData(QStringLiteral("SCORE"));
  EXPECT_EQ(channel.link.sent.size(), 2) << "a block not listed changes nothing";
  options.RemoveOptionData(QStringLiteral("TEAM"));
  EXPECT_EQ(channel.link.sent.last(), QStringLiteral("renew:"));
  EXPECT_TRUE(options.DataNameList().isEmpty());
}

TEST_F(OptionsDataTest, ABlockThatCouldSplitALineIsRefused) {
  channel.Connect();
  // The empty name and the one holding the separator are tried only as names; the other texts are
  // tried both as names and as file names.
  QStringList names{QString(), QStringLiteral("A=B")};
  for (const QString& text : SharedDataTest::HostileTexts()) {
    names << text;
    EXPECT_EQ(RuntimeErrorCode([&] { options.AddOptionData(QStringLiteral("X"), text); }),
              Platform::ErrorCode::InvalidArgument)
        << text.toStdString();
  }
  for (const QString& name : names)
    EXPECT_EQ(RuntimeErrorCode([&] { options.AddOptionData(name, QStringLiteral("x.dat")); }),
              Platform::ErrorCode::InvalidArgument)
        << name.toStdString();
  // Refusal comes before any effect: nothing has been sent and nothing listed.
  EXPECT_TRUE(channel.link.sent.isEmpty());
  EXPECT_TRUE(options.DataNameList().isEmpty());
}

}  // namespace
}  // namespace OrvikClient2
