/*
 * Runs one personal data object, acting for the computer desk2, against a fake node and a test
 * channel, and checks the values it returns, the texts in channel.link.sent and the signals
 * gathered in events. Once connected, a written value goes out as a line of computer, item and
 * value, and the channel hands it back; that return raises Changed and Refreshed. Values for all
 * computers carry the mark _ instead of a name. The fixture starts disconnected, so a test that
 * expects traffic calls channel.Connect() first.
 */
#include <gtest/gtest.h>

#include "SharedDataTestSupport.h"
#include "client/entities/clsPersonalData.h"
#include "common/DelimiterTokens.h"
#include "support/RuntimeErrorCode.h"

namespace OrvikClient2 {
namespace {

using SharedDataTest::FakeNode;
using SharedDataTest::TestChannel;
using TestSupport::RuntimeErrorCode;

using Common::DelimiterTokens::kLineDelimiter;

// The personal data of the computer "desk2" on its channel, with what it raised.
class PersonalDataTest : public ::testing::Test {
 protected:
  // Node and channel are handed over before Init. The signals are connected after it, so events
  // holds nothing that Init might raise.
  PersonalDataTest() {
    personal.SetNetworkDataObject(&node);
    personal.SetSyncDataObject(&channel.channel);
    personal.Init();
    QObject::connect(&personal, &clsPersonalData::Refreshed, [this] { events << "Refreshed"; });
    QObject::connect(&personal, &clsPersonalData::Initialized, [this] { events << "Initialized"; });
    QObject::connect(&personal, &clsPersonalData::Changed,
                     [this](const QString& item) { events << "Changed:" + item; });
  }

  // Declared before personal, which gets pointers to node and channel, so both are destroyed after
  // it.
  FakeNode node{QStringLiteral("desk2"), QStringLiteral("HQ(1)desk2")};
  TestChannel channel{QStringLiteral("PERSONAL")};
  clsPersonalData personal;
  QStringList events;
};

TEST_F(PersonalDataTest, AComputersValueTravelsUnderItsNameAndFallsBackToTheGlobalValue) {
  channel.Connect();
  events.clear();
  // The second argument is the default and the third the value. The lower-case name goes out and
  // is looked up in upper case, while the value keeps its case and its comma.
  personal.setItemValue(QStringLiteral("si-reader_radio-readout"), QString(),
                        QStringLiteral("On, always"));
  EXPECT_EQ(channel.link.sent,
            QStringList{"DESK2::SI-READER_RADIO-READOUT = On, always" + kLineDelimiter});
  EXPECT_EQ(personal.ItemValue(QStringLiteral("SI-READER_RADIO-READOUT"), QStringLiteral("x")),
            QStringLiteral("On, always"));
  EXPECT_EQ(events, (QStringList{"Changed:SI-READER_RADIO-READOUT", "Refreshed"}))
      << "this computer's own line comes back from the root";

  // Another computer sees only the value for all computers, or the default.
  FakeNode otherNode(QStringLiteral("desk3"), QString());
  // Shares the channel but has a node of its own, so it reads as DESK3 and DESK2's line means
  // nothing to it.
  clsPersonalData other;
  other.SetNetworkDataObject(&otherNode);
  other.SetSyncDataObject(&channel.channel);
  EXPECT_EQ(other.ItemValue(QStringLiteral("SI-READER_RADIO-READOUT"), QStringLiteral("Off")),
            QStringLiteral("Off"));
  personal.setGlobalItemValue(QStringLiteral("SI-READER_RADIO-READOUT"), QString(),
                              QStringLiteral("Auto"));
  EXPECT_EQ(other.ItemValue(QStringLiteral("SI-READER_RADIO-READOUT"), QStringLiteral("Off")),
            QStringLiteral("Auto"));
  EXPECT_EQ(other.GlobalItemValue(QStringLiteral("si-reader_radio-readout"), QString()),
            QStringLiteral("Auto"));

  // An empty own value falls back to the global one.
  channel.Arrive(QStringLiteral("DESK2::SI-READER_RADIO-READOUT = ") + kLineDelimiter);
  // The default passed here is empty, so "Auto" can come from nowhere but the global line.
  EXPECT_EQ(personal.ItemValue(QStringLiteral("SI-READER_RADIO-READOUT"), QString()),
            QStringLiteral("Auto"));
}

TEST_F(PersonalDataTest, AnEmptyValueStoresTheDefaultAndWritingOfflineStaysOnThisNode) {
  // An empty value makes the second argument the one that is stored.
  personal.setItemValue(QStringLiteral("CHAT_NAME"), QStringLiteral("Desk two"), QString());
  EXPECT_EQ(personal.ItemValue(QStringLiteral("CHAT_NAME"), QString()), QStringLiteral("Desk two"));
  EXPECT_TRUE(channel.link.sent.isEmpty()) << "nothing travels while disconnected";
  EXPECT_FALSE(personal.IsOnline());
  channel.Connect();
  EXPECT_TRUE(personal.IsOnline());
  EXPECT_EQ(personal.ItemValue(QStringLiteral("CHAT_NAME"), QString()), QString())
      << "the connection's data replaces what only this node knew";
}

TEST_F(PersonalDataTest, TheInitialDataReplacesTheValuesLaterLinesWinAndOnlyOwnLinesRaiseChanged) {
  personal.AddStock(QStringLiteral("KEPT"), QStringLiteral("stocked"));
  // The first line stores First; the desk3 and _ lines raise nothing; the line without = is
  // skipped; the fifth matches DESK2::CHAT_NAME despite its case and overwrites First; the last
  // has no key. That makes two Changed signals, ahead of Initialized and Refreshed. Blanks around
  // a value go, inner ones stay.
  channel.Connect({"DESK2::CHAT_NAME = First", "desk3::CHAT_NAME = Other", "_::CHAT_NAME = All",
                   "no separator here", "Desk2::chat_name =  Second , with comma ",
                   " = value without key"});
  EXPECT_EQ(personal.ItemValue(QStringLiteral("CHAT_NAME"), QString()),
            QStringLiteral("Second , with comma"));
  EXPECT_EQ(events, (QStringList{"Changed:CHAT_NAME", "Changed:CHAT_NAME", "Initialized",
                                 "Refreshed"}));
  personal.FlashStock();
  EXPECT_EQ(channel.link.sent, QStringList{QString()})
      << "the connection emptied the stock; an empty stock still goes to the channel";

  events.clear();
  // Two lines in one arrival give a single Refreshed, and no Changed since neither belongs to
  // DESK2.
  channel.Arrive("DESK3::CHAT_NAME = Three" + kLineDelimiter + "_::CHAT_NAME = Everyone" +
                 kLineDelimiter);
  EXPECT_EQ(events, QStringList{"Refreshed"});
  EXPECT_EQ(personal.GlobalItemValue(QStringLiteral("CHAT_NAME"), QString()),
            QStringLiteral("Everyone"));

  events.clear();
  // Renewed brings a full set, not an addition: DESK2's own line is gone afterwards, so the read
  // below falls through to the global value. Losing the own line raises no Changed.
  emit channel.file.Renewed({"_::CHAT_NAME = Renewed"});
  EXPECT_EQ(events, QStringList{"Refreshed"});
  EXPECT_EQ(personal.ItemValue(QStringLiteral("CHAT_NAME"), QStringLiteral("none")),
            QStringLiteral("Renewed"));
}

TEST_F(PersonalDataTest, StockedLinesChangeNothingUntilTheyComeBack) {
  channel.Connect();
  personal.AddStock(QStringLiteral("A"), QStringLiteral("1"));
  personal.AddGlobalStock(QStringLiteral("B"), QString(), QStringLiteral("2"));
  EXPECT_EQ(personal.ItemValue(QStringLiteral("A"), QStringLiteral("none")), QStringLiteral("none"));
  // Without this the first A and B would be sent too, and the text below would open with DESK2::A
  // = 1.
  personal.KillStock();
  personal.AddStock(QStringLiteral("A"), QStringLiteral("3"));
  personal.AddGlobalStock(QStringLiteral("B"), QString(), QStringLiteral("2"));
  // The stock travels as one text, its lines in the order they were added. The values become
  // readable because the channel returns them.
  personal.FlashStock();
  EXPECT_EQ(channel.link.sent,
            QStringList{"DESK2::A = 3" + kLineDelimiter + "_::B = 2" + kLineDelimiter});
  EXPECT_EQ(personal.ItemValue(QStringLiteral("A"), QString()), QStringLiteral("3"));
  EXPECT_EQ(personal.ItemValue(QStringLiteral("B"), QString()), QStringLiteral("2"));
}

TEST_F(PersonalDataTest, NamesAndValuesThatCouldSplitALineAreRefused) {
  channel.Connect();
  // Both carry a separator of the line format: in DESK2::A=B = v the name's own = comes before the
  // real one, and DESK3::ITEM would bring a second computer part.
  QStringList names{QStringLiteral("A=B"), QStringLiteral("DESK3::ITEM")};
  for (const QString& text : SharedDataTest::HostileTexts()) {
    names << text;
    const auto write = [&](const QString& name, const QString& value) {
      return RuntimeErrorCode([&] { personal.setItemValue(name, QString(), value); });
    };
    EXPECT_EQ(write(QStringLiteral("CHAT_NAME"), text), Platform::ErrorCode::InvalidArgument)
        << text.toStdString();
    EXPECT_EQ(RuntimeErrorCode([&] {
                personal.AddGlobalStock(QStringLiteral("X"), QString(), text);
              }),
              Platform::ErrorCode::InvalidArgument);
  }
  for (const QString& name : names) {
    EXPECT_EQ(RuntimeErrorCode([&] { personal.AddStock(name, QStringLiteral("v")); }),
              Platform::ErrorCode::InvalidArgument)
        << name.toStdString();
    EXPECT_EQ(RuntimeErrorCode([&] {
                personal.setGlobalItemValue(name, QString(), QStringLiteral("v"));
              }),
              Platform::ErrorCode::InvalidArgument);
  }
  // A single empty text shows both that no refused line was stocked and that no refused write was
  // sent.
  personal.FlashStock();
  EXPECT_EQ(channel.link.sent, QStringList{QString()}) << "nothing was stored or stocked";
  EXPECT_EQ(personal.ItemValue(QStringLiteral("CHAT_NAME"), QStringLiteral("none")),
            QStringLiteral("none"));
}

TEST_F(PersonalDataTest, AReportViewsSettingsKeepTheirOwnTokens) {
  channel.Connect();
  // The value holds slashes, tokens and an empty field between two ov2rf2 marks, and must pass as
  // one text in both directions.
  const QString settings =
      "False/ov2rf1/True/ov2rf1/A/ov2rf3/B/ov2rf2//ov2rf2/FINISH_POINT/ov2rf2/192";
  personal.setItemValue(QStringLiteral("REPORT_VIEW_1"), QString(), settings);
  EXPECT_EQ(personal.ItemValue(QStringLiteral("REPORT_VIEW_1"), QString()), settings);
  EXPECT_EQ(channel.link.sent, QStringList{"DESK2::REPORT_VIEW_1 = " + settings + kLineDelimiter});
}

TEST(PersonalDataLine, TheComputerOfALineIsItsKeysFirstPart) {
  // " Desk3 ::X=" gives "DESK3 " because blanks are cut at the start of the key but not before the
  // ::. An empty result stands for the mark _, a key without ::, a line without = and an empty
  // line.
  const struct {
    const char* line;
    const char* computer;
  } cases[] = {{"desk2::ITEM = 1", "DESK2"}, {" Desk3 ::X=", "DESK3 "}, {"_::ITEM = 1", ""},
               {"ITEM = 1", ""},           {"DESK2::ITEM", ""},       {"", ""}};
  for (const auto& c : cases)
    EXPECT_EQ(clsPersonalData::LineComputerName(QString::fromLatin1(c.line)),
              QString::fromLatin1(c.computer))
        << c.line;
}

}  // namespace
}  // namespace OrvikClient2
