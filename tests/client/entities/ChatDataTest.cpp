/*
 * Checks the chat shared between nodes: how a message becomes one comma-separated line, how lines
 * from the channel become list items, and when a message counts as unread. The fixture ties the
 * chat to a fake node and a test channel and logs its signals in order, so the tests can compare
 * what was raised with what was sent. A sent message is not put in the list directly; it enters
 * when its line comes back over the channel. Texts that could break the line format are refused
 * before anything is raised or sent.
 */
#include <gtest/gtest.h>

#include "SharedDataTestSupport.h"
#include "client/entities/clsChatData.h"
#include "common/DelimiterTokens.h"
#include "platform/TestClock.h"
#include "support/RuntimeErrorCode.h"

namespace OrvikClient2 {
namespace {

using SharedDataTest::FakeNode;
using SharedDataTest::TestChannel;
using TestSupport::RuntimeErrorCode;

using Common::DelimiterTokens::kLineDelimiter;

// The chat of node "HQ(2)desk2" on its channel, with what it raised.
class ChatDataTest : public ::testing::Test {
 protected:
  ChatDataTest() {
    // The node supplies the sender address and the channel carries the lines, so both are set
    // before a test sends anything.
    chat.SetNetworkDataObject(&node);
    chat.SetSyncDataObject(&channel.channel);
    QObject::connect(&chat, &clsChatData::Refreshed, [this] { events << "Refreshed"; });
    QObject::connect(&chat, &clsChatData::GotNewMessage, [this](const clsChatItem& item) {
      events << "New:" + item.Message;
    });
    QObject::connect(&chat, &clsChatData::Sennding, [this](const clsChatItem& item) {
      events << "Sending:" + item.Message;
    });
    QObject::connect(&chat, &clsChatData::Checked, [this] { events << "Checked"; });
  }

  // The order of these members matters: the scoped clock refers to the clock, and the chat to the
  // node and channel. Members are destroyed in reverse order, so the chat goes first.
  Platform::TestClock clock{QDateTime(QDate(2026, 5, 17), QTime(14, 5, 9))};
  Platform::ScopedClock scopedClock{clock};
  FakeNode node{QStringLiteral("desk2"), QStringLiteral("HQ(2)desk2")};
  TestChannel channel{QStringLiteral("CHAT-LOG")};
  clsChatData chat;
  QStringList events;
};

TEST_F(ChatDataTest, AMessageWithCommasTravelsAsOneLineAndJoinsTheListWhenItComesBack) {
  channel.Connect();
  // Drops what connecting raised, leaving only the signals of the message itself.
  events.clear();
  chat.SendMessage(QString(), QStringLiteral("Smith, J."), QStringLiteral("Start, then finish"),
                   255);
  // The fields are time, sender, receiver, author, text and colour. An empty receiver leaves two
  // commas side by side, and commas inside author and text travel as "/ov2ec/", so the line still
  // splits into six fields.
  EXPECT_EQ(channel.link.sent,
            QStringList{"2026/05/17 14:05:09,HQ(2)desk2,,Smith/ov2ec/ J.,Start/ov2ec/ then "
                        "finish,255" +
                        kLineDelimiter});
  ASSERT_EQ(chat.MessageList().size(), 1);
  const clsChatItem& item = chat.MessageList().first();
  EXPECT_EQ(item.AuthorName, QStringLiteral("Smith, J."));
  EXPECT_EQ(item.Message, QStringLiteral("Start, then finish"));
  EXPECT_EQ(item.FromNodeAddress, QStringLiteral("HQ(2)desk2"));
  EXPECT_EQ(item.ToNodeAddress, QString());
  EXPECT_EQ(item.FontColor, 255);
  EXPECT_DOUBLE_EQ(item.SendDate, clock.Now());
  EXPECT_EQ(events, (QStringList{"Sending:Start, then finish", "New:Start, then finish",
                                 "Refreshed"}));
  EXPECT_FALSE(chat.IsNotChecked()) << "this node's own message is not news to it";
}

TEST_F(ChatDataTest, AMessageOfAnotherNodeIsUnreadUntilConfirmedButHistoryIsNot) {
  // Lines passed to the connect call are the stored history. They fill the list without marking
  // the chat as unread, even when they come from another node.
  channel.Connect({"2026/05/17 13:00:00,HQ(3)desk3,,Ann,Old news,0"});
  EXPECT_FALSE(chat.IsNotChecked());
  channel.Arrive("2026/05/17 14:00:00,HQ(3)desk3,HQ(2)desk2,Ann,Fresh,16711680" + kLineDelimiter);
  EXPECT_TRUE(chat.IsNotChecked());
  chat.RaiseChecked();
  EXPECT_FALSE(chat.IsNotChecked());
  EXPECT_EQ(events.last(), QStringLiteral("Checked"));
  EXPECT_EQ(chat.MessageList().last().ToNodeAddress, QStringLiteral("HQ(2)desk2"));
}

TEST_F(ChatDataTest, AMessageSentOfflineIsLostAndReconnectingReplacesTheHistory) {
  chat.SendMessage(QString(), QStringLiteral("Ann"), QStringLiteral("Lost"), 0);
  // The signal for sending is raised even without a connection, but no line comes back, so the
  // list stays empty.
  EXPECT_EQ(events, QStringList{"Sending:Lost"});
  EXPECT_TRUE(chat.MessageList().isEmpty());

  // The blank line is skipped: it raises no signal for a new message.
  channel.Connect({"2026/05/17 13:00:00,HQ(3)desk3,,Ann,One,0", "   ",
                   "2026/05/17 13:01:00,HQ,,Bo,Two,1"});
  channel.Connect({"2026/05/17 13:00:00,HQ(3)desk3,,Ann,One,0",
                   "2026/05/17 13:01:00,HQ,,Bo,Two,1", "2026/05/17 13:02:00,HQ,,Bo,Three,1"});
  ASSERT_EQ(chat.MessageList().size(), 3);
  // The first event belongs to the lost message. Each connection then reports every history line
  // again and ends with a single refresh, while the list holds three items and not five.
  EXPECT_EQ(events.mid(1), (QStringList{"New:One", "New:Two", "Refreshed", "New:One", "New:Two",
                                        "New:Three", "Refreshed"}));
}

TEST_F(ChatDataTest, LinesWithMissingOrOddFieldsGiveEmptyTextsAndZeros) {
  // Only two of the six fields are present. The blanks around the address are trimmed, and the
  // missing fields read as empty or 0.
  const clsChatItem shortLine = clsChatData::ItemOf(QStringLiteral("2026/05/17 13:00:00, HQ "));
  EXPECT_EQ(shortLine.FromNodeAddress, QStringLiteral("HQ"));
  EXPECT_EQ(shortLine.Message, QString());
  EXPECT_EQ(shortLine.FontColor, 0);
  const clsChatItem odd = clsChatData::ItemOf(QStringLiteral("not a date,HQ,,Ann,Hi,red"));
  EXPECT_EQ(odd.SendDate, 0.0);
  EXPECT_EQ(odd.FontColor, 0);
  EXPECT_EQ(odd.Message, QStringLiteral("Hi"));
}

TEST_F(ChatDataTest, MessagesThatCouldSplitTheLineAreRefused) {
  channel.Connect();
  events.clear();
  // In the added text the comma would become "/ov2ec/", giving "a/ov2ld/ov2ec/b". That contains
  // "/ov2ld/", which the typed text did not, so looking at the text before replacement is not
  // enough.
  for (const QString& text : SharedDataTest::HostileTexts() + QStringList{"a/ov2ld,b"}) {
    EXPECT_EQ(RuntimeErrorCode([&] { chat.SendMessage(QString(), QStringLiteral("Ann"), text, 0); }),
              Platform::ErrorCode::InvalidArgument)
        << text.toStdString();
    EXPECT_EQ(RuntimeErrorCode([&] { chat.SendMessage(QString(), text, QStringLiteral("Hi"), 0); }),
              Platform::ErrorCode::InvalidArgument);
  }
  EXPECT_EQ(RuntimeErrorCode([&] {
              // A comma in the receiver address is refused, not replaced as it is in author and
              // text.
              chat.SendMessage(QStringLiteral("HQ,forged"), QStringLiteral("Ann"),
                               QStringLiteral("Hi"), 0);
            }),
            Platform::ErrorCode::InvalidArgument);
  EXPECT_TRUE(channel.link.sent.isEmpty());
  EXPECT_TRUE(events.isEmpty()) << "nothing was even about to be sent";
}

TEST_F(ChatDataTest, AViewShowingTheChatSaysSoWhenAsked) {
  EXPECT_FALSE(chat.GetWatching());
  // The flag is passed by reference: a connected view answers by setting it, and with no view
  // connected it stays false.
  QObject::connect(&chat, &clsChatData::CheckWatching, [](bool& watching) { watching = true; });
  EXPECT_TRUE(chat.GetWatching());
}

}  // namespace
}  // namespace OrvikClient2
