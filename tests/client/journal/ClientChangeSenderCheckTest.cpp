/*
 * Puts blocks of lines a client might send to one ClientChangeSenderCheck and compares its verdict
 * with the expected one. The fixture loads a small network log into a tree and the check is built
 * on that tree, so which nodes the log lists decides many verdicts. Accepts sends the text in the
 * name of desk2; one test asks the check directly to play another client. No test feeds the judged
 * lines back into the tree, so rows do not build on one another.
 */
#include <gtest/gtest.h>

#include "client/entities/SharedDataTestSupport.h"
#include "client/journal/ClientChangeSenderCheck.h"
#include "client/network/clsNetworkTreeData.h"
#include "common/DelimiterTokens.h"

namespace OrvikClient2 {
namespace {

using Common::DelimiterTokens::kLineDelimiter;

// The rules as the root "HQ" applies them to its client "desk2" on socket 1,
// which serves "desk5" below it; "desk3" hangs on socket 2.
class ClientChangeSenderCheckTest : public ::testing::Test {
 protected:
  // A number in brackets is the slot a node takes in the one before it: HQ(1)desk2(3)desk5 is
  // desk5 in slot 3 of desk2, which is in slot 1 of HQ.
  ClientChangeSenderCheckTest() {
    tree.SetNetworkLogSyncDataObject(&networkLog.channel);
    networkLog.Connect({"2026/05/17 14:00:00,HQ,RootNodeStarted,Server",
                        "2026/05/17 14:00:01,HQ(1)desk2,ClientConnected,Main",
                        "2026/05/17 14:00:02,HQ(1)desk2(3)desk5,ClientConnected,Screen",
                        "2026/05/17 14:00:03,HQ(2)desk3,ClientConnected,Main"});
  }
  bool Accepts(const QString& dataName, const QString& lines, bool isRenewal = false) const {
    return check.IsAccepted(QStringLiteral("HQ(1)desk2"), QStringLiteral("desk2"), isRenewal,
                            dataName, lines);
  }

  // Order matters here: the tree is given a pointer into networkLog and the check is built on the
  // tree, so each must be made before, and destroyed after, the one that uses it.
  SharedDataTest::TestChannel networkLog{QStringLiteral("NETWORK-LOG")};
  clsNetworkTreeData tree;
  ClientChangeSenderCheck check{tree};
};

// The address is the second field, and one foreign line refuses the whole block, whether /ov2ld/
// or a line break parts the lines. HQ(1)desk22 begins with the client's own address, so comparing
// beginnings alone would let it through; a node below goes on with a bracket, as in
// HQ(1)desk2(3)desk5.
TEST_F(ClientChangeSenderCheckTest, AChatLineMustComeFromTheClientOrANodeBelowIt) {
  const struct {
    const char* lines;
    bool accepted;
  } cases[] = {
      {"2026/05/17 14:05:09,HQ(1)desk2,,Ann,Hi,0/ov2ld/", true},
      {"2026/05/17 14:05:09, HQ(1)desk2(3)desk5 ,,Bo,Hi,0", true},
      {"2026/05/17 14:05:09,HQ(1)desk2,,Ann,Hi,0/ov2ld/   /ov2ld/", true},
      {"2026/05/17 14:05:09,HQ(2)desk3,,Ann,Hi,0", false},
      {"2026/05/17 14:05:09,HQ(1)desk22,,Ann,Hi,0", false},
      {"2026/05/17 14:05:09,HQ,,Ann,Hi,0", false},
      {"2026/05/17 14:05:09,,,Ann,Hi,0", false},
      {"2026/05/17 14:05:09,HQ(1)desk2,,Ann,Hi,0/ov2ld/2026/05/17 14:05:09,HQ(2)desk3,,A,B,0",
       false},
      {"2026/05/17 14:05:09,HQ(1)desk2,,Ann,Hi\r\n2026/05/17 14:05:09,HQ(2)desk3,,A,B,0", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Accepts(QStringLiteral("CHAT-LOG"), QString::fromLatin1(c.lines)), c.accepted)
        << c.lines;
    EXPECT_EQ(Accepts(QStringLiteral("chat-log"), QString::fromLatin1(c.lines)), c.accepted)
        << "channel names ignore letter case: " << c.lines;
  }
}

// An item names a computer, not an address, so telling DESK5 from DESK3 takes the tree. The name
// before :: ignores letter case; _ and lines without a computer pass, while HQ, the node above, is
// refused.
TEST_F(ClientChangeSenderCheckTest, APerComputerItemMustBeTheClientsOrOneOfAComputerBelowIt) {
  const struct {
    const char* lines;
    bool accepted;
  } cases[] = {
      {"DESK2::CHAT_NAME = Ann/ov2ld/", true},
      {"desk2::CHAT_NAME = Ann", true},
      {"DESK5::SOUND = On", true},
      {"_::CHAT_NAME = Everyone", true},
      {"CHAT_NAME = no computer", true},
      {"no separator", true},
      {"DESK3::CHAT_NAME = Eve", false},
      {"HQ::CHAT_NAME = Eve", false},
      {"DESK2::A = 1/ov2ld/DESK3::B = 2/ov2ld/", false},
      {"DESK2::CHAT_NAME = Ann\r\nDESK3::ITEM = x", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Accepts(QStringLiteral("PERSONAL"), QString::fromLatin1(c.lines)), c.accepted)
        << c.lines;
    EXPECT_EQ(Accepts(QStringLiteral("Personal"), QString::fromLatin1(c.lines)), c.accepted)
        << c.lines;
  }
}

// The address stands third when a LOG_TYPE_ word comes second, and second in the older layout
// without that word. Both layouts are tried with desk3's address, and an empty address is refused
// too.
TEST_F(ClientChangeSenderCheckTest, AnOperationLogLineMustComeFromTheClientOrANodeBelowIt) {
  const struct {
    const char* lines;
    bool accepted;
  } cases[] = {
      {"2026/05/17 14:05:09,LOG_TYPE_SI_READER,HQ(1)desk2,desk2,RUNNER_1,Read/ov2ld/", true},
      {"2026/05/17 14:05:09,LOG_TYPE_SYSTEM,HQ(1)desk2(3)desk5,desk5,,[SI] Open", true},
      {"2026/05/17 14:05:09,HQ(1)desk2,desk2,,An older line", true},
      {"2026/05/17 14:05:09,LOG_TYPE_SI_READER,HQ(2)desk3,desk3,,Forged", false},
      {"2026/05/17 14:05:09,LOG_TYPE_SI_READER,HQ,hq,,Forged", false},
      {"2026/05/17 14:05:09,LOG_TYPE_SI_READER,,desk2,,No sender", false},
      {"2026/05/17 14:05:09,HQ(2)desk3,desk3,,Forged older line", false},
      {"2026/05/17 14:05:09,LOG_TYPE_OTHER_OPERATION,HQ(1)desk2,desk2,,A\r\n"
       "2026/05/17 14:05:09,LOG_TYPE_OTHER_OPERATION,HQ(2)desk3,desk3,,B",
       false},
  };
  for (const auto& c : cases) {
    const QString lines = QString::fromLatin1(c.lines);
    EXPECT_EQ(Accepts(QStringLiteral("OPERATIONS-LOG"), lines), c.accepted) << c.lines;
  }
  // The text is empty, so no line can cause the refusal; the renewal flag does.
  EXPECT_FALSE(Accepts(QStringLiteral("Operations-Log"), QString(), true))
      << "a client never rewrites the whole log";
}

// A client's node log lists below it no more than real nodes can hold: a new
// node (and any node above it the line lists with it) takes a free slot of 1
// to 20; the client itself is listed by the root alone.
TEST_F(ClientChangeSenderCheckTest, TheNodeLogListsNoMoreBelowAClientThanItsNodesCanHold) {
  const auto line = [](const QString& address, const char* word = "ClientConnected,Screen") {
    return "2026/05/17 14:05:09," + address + ',' + QLatin1String(word);
  };
  // desk5 holds slot 3 of desk2.
  QStringList otherSlots;
  // arg fills both %1 marks with the same number, as in HQ(1)desk2(4)pc4. These 19 lines and desk5
  // in slot 3 make the full twenty.
  for (int slot = 1; slot <= 20; ++slot)
    if (slot != 3) otherSlots << line(QStringLiteral("HQ(1)desk2(%1)pc%1").arg(slot));
  // Lines of a block count in order: HQ(1)desk2(3)other is refused alone because desk5 holds slot
  // 3, yet passes after a line that disconnects that slot. Listing pc9 below ghost takes a slot
  // for ghost as well, which works in free slot 4 but not in slot 3.
  const struct {
    const char* what;
    QString lines;
    bool accepted;
  } cases[] = {
      {"a new node in a free slot", line("HQ(1)desk2(4)desk6"), true},
      {"a node below a node of the branch", line("HQ(1)desk2(3)desk5(1)pc9"), true},
      {"a line about a listed node", line("HQ(1)desk2", "Version,Ver.2.29"), true},
      {"words that list no node", line("HQ(1)desk2(9)", "SocketOpened,127.0.0.1"), true},
      {"a slot beyond the twenty a node has", line("HQ(1)desk2(21)pc21"), false},
      {"slot 0", line("HQ(1)desk2(0)pc0"), false},
      {"a second node in a slot held", line("HQ(1)desk2(3)other"), false},
      {"a node with the node above it, as the tree lists both", line("HQ(1)desk2(4)ghost(1)pc9"),
       true},
      {"a node above it in a slot held", line("HQ(1)desk2(3)ghost(1)pc9"), false},
      {"a node outside the client's branch", line("HQ(3)desk7", "Version,1"), false},
      {"a slot freed first",
       line("HQ(1)desk2(3)", "ClientDisconnected,") + kLineDelimiter + line("HQ(1)desk2(3)other"),
       true},
      {"every slot of the client filled", otherSlots.join(kLineDelimiter), true},
      {"a node deeper than any tree",
       line("HQ(1)desk2(3)desk5" + QStringLiteral("(1)x").repeated(40)), false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Accepts(QStringLiteral("NETWORK-LOG"), c.lines), c.accepted) << c.what;
  // A client the root has not listed (it never finished joining) lists
  // nothing, itself included.
  for (const QString& address : {QStringLiteral("HQ(4)desk8"), QStringLiteral("HQ(4)desk8(1)x")})
    EXPECT_FALSE(check.IsAccepted(QStringLiteral("HQ(4)desk8"), QStringLiteral("desk8"), false,
                                  QStringLiteral("NETWORK-LOG"), line(address, "Version,1")))
        << address.toStdString();
}

TEST_F(ClientChangeSenderCheckTest, AClientMayNotRenewTheChatOrTheSettingsButOtherDataPass) {
  EXPECT_FALSE(Accepts(QStringLiteral("CHAT-LOG"), QString(), true));
  // An item of desk2 itself, which may be added, so the renewal alone gets it refused.
  EXPECT_FALSE(Accepts(QStringLiteral("PERSONAL"), "DESK2::A = 1" + kLineDelimiter, true));
  EXPECT_TRUE(Accepts(QStringLiteral("OPTIONS"), QStringLiteral("SCORE = Score.dat"), true));
  EXPECT_TRUE(Accepts(QStringLiteral("CHANGES"), QStringLiteral("anything\r\nat all")));
}

}  // namespace
}  // namespace OrvikClient2
