/*
 * Event settings are read from and written to a channel of "KEY = value" lines, with a loopback in
 * place of the network. EventChannel wires the file data, link, sync data and settings together;
 * Load feeds lines in as initial data, and Refresh sends a clsManagerEvent out through the link,
 * which applies it at once so that the settings are read again. The same fixture files serve as
 * input for the reading tests and as expected output for the writing tests, so a change of format
 * affects both directions. The last tests check the defaults and formatting of the record alone.
 */
#include <gtest/gtest.h>

#include <functional>

#include "client/data/clsEventData.h"
#include "client/data/clsManagerEvent.h"
#include "client/network/SyncDataLink.h"
#include "client/network/clsFileData.h"
#include "client/network/clsSyncData.h"
#include "common/CbasGeneralFiles.h"
#include "common/DelimiterTokens.h"
#include "platform/DateSerial.h"
#include "support/RuntimeErrorCode.h"

namespace {

using OrvikClient2::clsEventData;
using OrvikClient2::clsFileData;
using OrvikClient2::clsManagerEvent;
using OrvikClient2::clsSyncData;
using OrvikClient2::OrvikNetworkStatus;

using Platform::DateSerial::kSecond;

// A node whose root applies a renewal at once and hands it straight back.
class LoopbackLink : public OrvikClient2::SyncDataLink {
 public:
  explicit LoopbackLink(clsFileData& fileData) : fileData_(fileData) {}
  OrvikNetworkStatus NetworkStatus() const override { return status; }
  void SendAddSyncData(const QString&, const QString&) override {}
  void SendRenewSyncData(const QString&, const QString& value) override {
    // The value is recorded before it is applied, because RenewData runs the rereading and its
    // signals within this call. A Refresh in these tests has therefore finished its whole round
    // when it returns.
    renewals.append(value);
    fileData_.RenewData(value);
  }
  // Public so that a test can take the node offline after the channel is built.
  OrvikNetworkStatus status = OrvikNetworkStatus::onsConnect;
  QStringList renewals;

 private:
  clsFileData& fileData_;
};

// One node's "EVENT" channel with its live settings bound to it.
class EventChannel {
 public:
  // The link keeps a reference to fileData. The data name and both ends of syncData are set before
  // eventData is bound to it, and Init comes last, when the whole chain is in place.
  EventChannel() : link(fileData) {
    fileData.setDataName(QStringLiteral("EVENT"));
    syncData.SetFileDataObject(&fileData);
    syncData.SetNetworkDataObject(&link);
    eventData.setEventSyncDataObject(&syncData);
    eventData.Init();
  }
  void Load(const QStringList& lines) {
    // Storing the lines is not enough; the settings are read when the link announces the initial
    // data.
    fileData.SetInitData(lines);
    emit link.GotInitData();
  }
  // The lines the last Refresh wrote to the channel.
  QStringList Written() const {
    // An empty list means that nothing was sent. This differs from a Refresh with default
    // settings, which still sends a line.
    return link.renewals.isEmpty()
               ? QStringList()
               : link.renewals.last().split(Common::DelimiterTokens::kLineDelimiter);
  }

  // The order of these members matters: link refers to fileData, and destruction runs in reverse,
  // so the settings go before the objects they are bound to.
  clsFileData fileData;
  LoopbackLink link;
  clsSyncData syncData;
  clsEventData eventData;
};

QStringList Golden(const QString& name) {
  const QString path =
      qEnvironmentVariable("ORVIK_FIXTURES") + QStringLiteral("/eventsettings/") + name;
  // A file that cannot be read records a failure and yields an empty list, so the test goes on and
  // reports its further mismatches under the same trace.
  const auto lines = Common::CbasGeneral::ReadTextLines(path);
  if (!lines) ADD_FAILURE() << "missing fixture " << path.toStdString();
  return lines.value_or(QStringList());
}

double Date(int year, int month, int day) {
  return Platform::DateSerial::FromDate(year, month, day).value();
}

TEST(clsEventDataTest, DefaultsBeforeAnyLine) {
  EventChannel channel;
  // Even an empty channel is loaded, so these are the values after a reading that found no line.
  // Both tolerances default to ten seconds, and a date of 0 means no date and prints as empty
  // text.
  channel.Load({});
  const clsEventData& event = channel.eventData;
  EXPECT_EQ(event.FormatDisqExpression(), "DISQ");
  EXPECT_EQ(event.FormatMissPunchExpression(), "DISQ");
  EXPECT_EQ(event.FormatScoreLateExpression(), "LATE");
  EXPECT_TRUE(event.FormatDisqFlag() && event.FormatMissPunchFlag() && event.FormatScoreLateFlag());
  EXPECT_DOUBLE_EQ(event.LateStartAlert(), 10 * kSecond);
  EXPECT_DOUBLE_EQ(event.EarlyStartAlert(), 10 * kSecond);
  EXPECT_EQ(event.EventId(), "");
  EXPECT_EQ(event.EventName1(), "");
  EXPECT_EQ(event.EventDate(), 0.0);
  EXPECT_EQ(event.EventDateToString(), "");
  EXPECT_EQ(event.FileName(), "");
  EXPECT_FALSE(event.OvernightFlag() || event.IgnoreMissPunch() || event.UseDnfResult());
}

struct ReadCase {
  const char* file;
  std::function<void(const clsEventData&)> check;
};

TEST(clsEventDataTest, ReadsGoldenFiles) {
  const std::vector<ReadCase> cases{
      {"all-settings.dat",
       [](const clsEventData& e) {
         EXPECT_EQ(e.EventName(), "Spring Cup, 2025");
         EXPECT_EQ(e.EventName2(), QStringLiteral("Fr\u00fchlingspokal \u6625"));
         EXPECT_EQ(e.EventDate(), Date(2025, 8, 15));
         EXPECT_EQ(e.EventDateToString(), "2025/08/15");
         EXPECT_EQ(e.TerrainName(), "North Forest");
         // The address contains an equals sign of its own, so a line is divided at the first one
         // and the rest belongs to the value.
         EXPECT_EQ(e.OfficialHomepage(), "https://example.org/spring?day=1");
         EXPECT_EQ(e.FileName(), "springcup");
         EXPECT_EQ(e.MilliSecOrder(), 2);
         EXPECT_EQ(e.FormatDisqExpression(), "DSQ");
         EXPECT_FALSE(e.FormatMissPunchFlag());
         // With its flag off, an expression reads as empty text here. A clsManagerEvent behaves
         // differently and keeps the text.
         EXPECT_EQ(e.FormatMissPunchExpression(), "");
         EXPECT_EQ(e.FormatScoreLateExpression(), "OVT");
         EXPECT_TRUE(e.IgnoreLatePossibilityFlag() && e.IgnoreRankFixAlertIncorrectFlag() &&
                     e.OvernightFlag() && e.RoundedUpFlag() && e.CheckGrossTimeOverFlag() &&
                     e.UseMsecForRank() && e.RankTimeOverLower() && e.RankRestartTeamLower() &&
                     e.UseDnfResult() && e.IgnoreMissPunch());
         EXPECT_DOUBLE_EQ(e.LateStartAlert(), 30 * kSecond);
         // Tolerances may be negative; minus five seconds is kept as it stands.
         EXPECT_DOUBLE_EQ(e.EarlyStartAlert(), -5 * kSecond);
         EXPECT_EQ(e.EventId(), "20250815123456");
       }},
      {"some-settings.dat",
       [](const clsEventData& e) {
         // Passing true falls back to the first name when there is no second one; without it the
         // result stays empty.
         EXPECT_EQ(e.EventName2(true), "Night Sprint");
         EXPECT_EQ(e.EventName2(), "");
         EXPECT_EQ(e.EventDateToString(), "2024/02/29");
         EXPECT_FALSE(e.FormatDisqFlag());
         EXPECT_EQ(e.FormatDisqExpression(), "");
         EXPECT_TRUE(e.FormatMissPunchFlag());
         EXPECT_TRUE(e.OvernightFlag());
         EXPECT_FALSE(e.RoundedUpFlag());
         EXPECT_EQ(e.EarlyStartAlert(), 0.0);
         // The export name is derived here: the last two digits of 2024, then the event name in
         // lower case with underscores for spaces.
         EXPECT_EQ(e.FileName(), "24_night_sprint");
       }},
      {"hand-edited.dat",
       [](const clsEventData& e) {
         EXPECT_EQ(e.EventName1(), "Spring Cup = Day 1");
         EXPECT_EQ(e.EventName2(), "Second");
         EXPECT_FALSE(e.OvernightFlag()) << "only true reads as true";
         EXPECT_TRUE(e.RoundedUpFlag());
         EXPECT_FALSE(e.CheckGrossTimeOverFlag());
         EXPECT_TRUE(e.IgnoreMissPunch());
         EXPECT_EQ(e.MilliSecOrder(), 2) << "2.5 rounds to the even neighbour";
         EXPECT_DOUBLE_EQ(e.LateStartAlert(), 10 * kSecond) << "out of range keeps the default";
         EXPECT_DOUBLE_EQ(e.EarlyStartAlert(), 20 * kSecond);
         EXPECT_EQ(e.EventDate(), 0.0);
         EXPECT_EQ(e.FileName(), "myexportfileu6625");
         EXPECT_EQ(e.FormatScoreLateExpression(), "=LATE=");
         EXPECT_EQ(e.TerrainName(), "last");
         EXPECT_EQ(e.EventId(), "SpringCup=Day1");
       }},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.file);
    // A new channel for each file keeps settings of one case from reaching the next.
    EventChannel channel;
    channel.Load(Golden(QString::fromLatin1(c.file)));
    c.check(channel.eventData);
  }
}

TEST(clsEventDataTest, ReadingRules) {
  struct Case {
    QStringList lines;
    QString name;
    QString id;
  };
  // EVENT_NAME and EVENT_NAME_1 set the same name, and whichever line comes later wins. Without an
  // EVENT_ID line the ID is made from the name by dropping spaces and commas, the wide space
  // U+3000 included, so "Spring Cup, 2025" becomes SpringCup2025. A given ID is used as it is.
  const std::vector<Case> cases{
      {{"EVENT_NAME = A", "EVENT_NAME_1 = B"}, "B", "B"},
      {{"EVENT_NAME_1 = B", "EVENT_NAME = A"}, "A", "A"},
      {{"EVENT_NAME_1 = Spring Cup, 2025"}, "Spring Cup, 2025", "SpringCup2025"},
      {{QStringLiteral("EVENT_NAME_1 = A\u3000B")}, QStringLiteral("A\u3000B"), "AB"},
      {{"EVENT_NAME_1 = X", "EVENT_ID = given"}, "X", "given"},
  };
  for (const Case& c : cases) {
    EventChannel channel;
    channel.Load(c.lines);
    EXPECT_EQ(channel.eventData.EventName1(), c.name) << c.lines.join('|').toStdString();
    EXPECT_EQ(channel.eventData.EventId(), c.id) << c.lines.join('|').toStdString();
  }
}

TEST(clsEventDataTest, ExportBaseNameFollowsNameAndDate) {
  EventChannel channel;
  channel.Load({"EVENT_NAME_1 = Spring Cup 2025", "EVENT_DATE = 2025/08/15"});
  EXPECT_EQ(channel.eventData.FileName(), "25_spring_cup_2025");
  // The second load has no date, so the year prefix disappears; nothing remains from the 2025 date
  // loaded before. An empty FILE_NAME counts as not given. The slash becomes an underscore, the
  // space and quote before C yield just one, and the closing quote leaves none at the end.
  channel.Load({"EVENT_NAME_1 = A/B \"C\"", "FILE_NAME = "});
  EXPECT_EQ(channel.eventData.FileName(), "a_b_c");
}

struct WriteCase {
  const char* file;
  std::function<void(clsManagerEvent&)> fill;
};

TEST(clsEventDataTest, WritesOnlyChangedSettingsAndTheIdLast) {
  const std::vector<WriteCase> cases{
      {"defaults.dat", [](clsManagerEvent&) {}},
      {"some-settings.dat",
       [](clsManagerEvent& r) {
         r.setEventName1("Night Sprint");
         r.setEventDate(Date(2024, 2, 29));
         r.setFormatDisqFlag(false);
         r.setOvernightFlag(true);
         // Zero is a real setting, distinct from the ten-second default, so it has to be written.
         r.setEarlyStartAlert(0.0);
         r.setEventId("NightSprint");
       }},
      {"all-settings.dat",
       [](clsManagerEvent& r) {
         // The setters run roughly from the last line of the file to the first, which shows that
         // the order of the written lines is fixed by the writer and not by the calls.
         r.setEventId("20250815123456");
         r.setEarlyStartAlert(-5 * kSecond);
         r.setLateStartAlert(30 * kSecond);
         r.setIgnoreMissPunch(true);
         r.setUseDnfResult(true);
         r.setRankRestartTeamLower(true);
         r.setRankTimeOverLower(true);
         r.setUseMsecForRank(true);
         r.setCheckGrossTimeOverFlag(true);
         r.setRoundedUpFlag(true);
         r.setOvernightFlag(true);
         r.setIgnoreRankFixAlertIncorrectFlag(true);
         r.setIgnoreLatePossibilityFlag(true);
         r.setFormatScoreLateExpression("OVT");
         r.setFormatMissPunchFlag(false);
         r.setFormatDisqExpression("DSQ");
         r.setMilliSecOrder(2);
         r.setFileName("springcup");
         r.setOfficialHomepage("https://example.org/spring?day=1");
         r.setTerrainName("North Forest");
         // The added 0.75 is six in the evening. Only the day is written, so the line must match
         // the file's plain date.
         r.setEventDate(Date(2025, 8, 15) + 0.75);
         r.setEventName2(QStringLiteral("Fr\u00fchlingspokal \u6625"));
         r.setEventName1("Spring Cup, 2025");
       }},
  };
  for (const WriteCase& c : cases) {
    SCOPED_TRACE(c.file);
    EventChannel channel;
    clsManagerEvent record;
    c.fill(record);
    channel.eventData.Refresh(record);
    EXPECT_EQ(channel.Written(), Golden(QString::fromLatin1(c.file)));
  }
}

// Loading, copying into a record and refreshing must reproduce the lines exactly.
// some-settings.dat is the delicate one: its DISQ flag is off and the expression reads as empty,
// yet no extra expression line may appear.
TEST(clsEventDataTest, UnchangedCopyWritesBackWhatItCameFrom) {
  for (const char* file : {"defaults.dat", "some-settings.dat", "all-settings.dat"}) {
    SCOPED_TRACE(file);
    EventChannel channel;
    channel.Load(Golden(QString::fromLatin1(file)));
    clsManagerEvent record;
    record.setEventData(channel.eventData);
    channel.eventData.Refresh(record);
    EXPECT_EQ(channel.Written(), Golden(QString::fromLatin1(file)));
  }
}

TEST(clsEventDataTest, ChangedToleranceIsWrittenAndDefaultOneIsNot) {
  EventChannel channel;
  channel.Load({"LATE_START_ALERT_SECONDS = 30", "EARLY_START_ALERT_SECONDS = 10"});
  clsManagerEvent record;
  record.setEventData(channel.eventData);
  channel.eventData.Refresh(record);
  // Thirty seconds differs from the default and is written. Ten equals it and is dropped, although
  // the channel had a line for it. EVENT_ID is written even when empty.
  EXPECT_EQ(channel.Written(), QStringList({"LATE_START_ALERT_SECONDS = 30", "EVENT_ID = "}));
}

TEST(clsEventDataTest, RenewalRereadsAndSignalsInOrder) {
  EventChannel channel;
  channel.Load({"OVERNIGHT = True", "EVENT_NAME_1 = Old"});
  QStringList order;
  // The settings are replaced before RenewStarted is emitted, so a slot on either renewal signal
  // already reads the new values.
  QObject::connect(&channel.eventData, &clsEventData::RenewStarted, [&] {
    order << "RenewStarted";
    EXPECT_EQ(channel.eventData.EventName1(), "New") << "listeners see the new settings";
  });
  QObject::connect(&channel.eventData, &clsEventData::RenewFinished,
                   [&] { order << "RenewFinished"; });
  QObject::connect(&channel.eventData, &clsEventData::Refreshed, [&] { order << "Refreshed"; });
  clsManagerEvent record;
  record.setEventName1("New");
  // The record was not copied from the channel, so its overnight flag is the default false. No
  // OVERNIGHT line is sent, and the earlier True is lost on rereading.
  channel.eventData.Refresh(record);
  EXPECT_EQ(order, QStringList({"RenewStarted", "RenewFinished", "Refreshed"}));
  EXPECT_FALSE(channel.eventData.OvernightFlag()) << "every setting is rebuilt from defaults";
  EXPECT_EQ(channel.eventData.EventId(), "New");

  order.clear();
  // Initial data is not a renewal, so it raises Refreshed without the two renewal signals.
  channel.Load({});
  EXPECT_EQ(order, QStringList({"Refreshed"}));
}

TEST(clsEventDataTest, OfflineRefreshWritesNothing) {
  EventChannel channel;
  channel.link.status = OrvikNetworkStatus::onsDisconnect;
  int refreshed = 0;
  QObject::connect(&channel.eventData, &clsEventData::Refreshed, [&] { ++refreshed; });
  clsManagerEvent record;
  record.setEventName1("Lost");
  EXPECT_FALSE(channel.eventData.IsOnline());
  // Offline, the call returns without an error, a renewal or a signal, and the record's name does
  // not reach the settings.
  channel.eventData.Refresh(record);
  EXPECT_TRUE(channel.link.renewals.isEmpty());
  EXPECT_EQ(refreshed, 0);
  EXPECT_EQ(channel.eventData.EventName1(), "");
}

TEST(clsEventDataTest, TextThatWouldSplitTheChannelIsRefused) {
  // A value holding the line marker or a line break would come back as more than one line and
  // could switch on OVERNIGHT. The third name has no closing slash, but a slash directly after it
  // would complete the marker seen in the first.
  for (const QString& name :
       {QStringLiteral("Cup/ov2ld/OVERNIGHT = True"), QStringLiteral("Cup\r\nOVERNIGHT = True"),
        QStringLiteral("Cup /ov2ld")}) {
    EventChannel channel;
    channel.Load({"EVENT_NAME_1 = Old"});
    clsManagerEvent record;
    record.setEventData(channel.eventData);
    record.setTerrainName(name);
    EXPECT_EQ(TestSupport::RuntimeErrorCode([&] { channel.eventData.Refresh(record); }),
              Platform::ErrorCode::InvalidArgument)
        << name.toStdString();
    // The refusal comes before anything is sent, so the channel and the live settings stay as they
    // were loaded.
    EXPECT_TRUE(channel.link.renewals.isEmpty());
    EXPECT_EQ(channel.eventData.EventName1(), "Old");
    EXPECT_FALSE(channel.eventData.OvernightFlag());
  }
}

TEST(clsEventDataTest, NewEventIdLastsUntilTheNextReading) {
  EventChannel channel;
  channel.Load({"EVENT_ID = first"});
  // The new ID is set on this node alone and sends no renewal. The next reading rebuilds the
  // settings from the lines, so "first" returns.
  channel.eventData.SetNewEventId("20250815654321");
  EXPECT_EQ(channel.eventData.EventId(), "20250815654321");
  EXPECT_TRUE(channel.link.renewals.isEmpty());
  channel.Load({"EVENT_ID = first"});
  EXPECT_EQ(channel.eventData.EventId(), "first");
}

TEST(clsManagerEventTest, NewRecordHoldsTheDefaults) {
  // These defaults must agree with those clsEventData has after an empty reading. Refresh leaves
  // default values out, so a difference would change a setting on its way through the channel.
  const clsManagerEvent record;
  EXPECT_EQ(record.EventDateToString(), "");
  EXPECT_EQ(record.FormatDisqExpression(), "DISQ");
  EXPECT_EQ(record.FormatMissPunchExpression(), "DISQ");
  EXPECT_EQ(record.FormatScoreLateExpression(), "LATE");
  EXPECT_DOUBLE_EQ(record.LateStartAlert(), 10 * kSecond);
  EXPECT_DOUBLE_EQ(record.EarlyStartAlert(), 10 * kSecond);
  EXPECT_TRUE(record.FormatDisqFlag() && record.FormatMissPunchFlag() &&
              record.FormatScoreLateFlag());
  EXPECT_FALSE(record.IgnoreLatePossibilityFlag() || record.IgnoreRankFixAlertIncorrectFlag() ||
               record.OvernightFlag() || record.RoundedUpFlag() ||
               record.CheckGrossTimeOverFlag() || record.UseMsecForRank() ||
               record.RankTimeOverLower() || record.RankRestartTeamLower() ||
               record.UseDnfResult() || record.IgnoreMissPunch());
}

TEST(clsManagerEventTest, ExpressionTextsStayWhileTheirFlagsAreOff) {
  clsManagerEvent record;
  // The flag does not clear the text, so switching it on again restores the expression.
  record.setFormatDisqFlag(false);
  EXPECT_EQ(record.FormatDisqExpression(), "DISQ");
  record.setEventDate(Date(2025, 8, 15));
  EXPECT_EQ(record.EventDateToString(), "2025/08/15");
  // In this pattern mm is the month, and yy shortens 2025 to 25.
  EXPECT_EQ(record.EventDateToString("dd.mm.yy"), "15.08.25");
}

}  // namespace
