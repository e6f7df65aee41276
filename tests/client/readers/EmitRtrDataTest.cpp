/*
 * Checks how one recorder record is cut into fields, and how the session store is built from
 * journal lines. The fixture plays the journal: Replay hands the store one line at a time, and
 * Batch ends a group of lines and returns the events raised at its end. Creation events come
 * during the replay and refresh events at the end of the batch, so a test looks at the event list
 * before calling Batch if it wants the former. Lines that do not fit are either passed over
 * silently or refused with an exception, and the tests keep the two apart.
 */
#include <gtest/gtest.h>

#include "client/readers/clsEmitRtrData.h"
#include "common/CclsSplit.h"
#include "platform/DateSerial.h"
#include "platform/RuntimeError.h"
#include "tests/client/base/EmitCardTestSupport.h"

namespace OrvikClient2 {
namespace {

using Testing::Hms;

// Latin-1 gives one character for each byte, so positions in the literal are the positions the
// package reads.
clsEmitRtrPackage Package(const char* record) {
  clsEmitRtrPackage package;
  package.setRtrString(QString::fromLatin1(record));
  return package;
}

TEST(EmitRtrPackageTest, FieldsReadByPosition) {
  struct Case {
    const char* record;
    const char* type;
    const char* dataType;
    int startNumber;
    double time;
    int milliSec;
    int bunch;
    int pairs;
  };
  // "A90001001540:02.530100" splits into type A, data type 9, a "0", start number 001001, time
  // 540:02.530, package 1 and "00". The 540 minutes are nine hours, so the time is 9:00:02, with
  // the 530 milliseconds kept apart. Blanks inside a number are skipped: "12 3 4" reads as 1234,
  // and six blanks as 0. When the clock reading is refused, as with 60 seconds, the milliseconds
  // are still read.
  for (const Case& c : {
           Case{"A90001001540:02.530100", "A", "9", 1001, Hms(9, 0, 2), 530, 0, 0},
           Case{"C90      541:04.280200", "C", "9", 0, Hms(9, 1, 4), 280, 0, 0},
           Case{"A00001002573:28.430500", "A", "0", 1002, Hms(9, 33, 28), 430, 0, 0},
           Case{"B00001003          000", "B", "0", 1003, 0.0, 0, 0, 0},
           Case{"D00 0002 0002      100", "D", "0", 0, 0.0, 0, 2, 2},
           Case{"F00      012:05.007300", "F", "0", 0, Hms(0, 12, 5), 7, 0, 0},
           Case{"A0 12 3 4", "A", "0", 1234, 0.0, 0, 0, 0},
           // A time field that is no clock reading gives no time.
           Case{"A00001002 -9:59.430500", "A", "0", 1002, 0.0, 430, 0, 0},
           Case{"A00001002573:60.430500", "A", "0", 1002, 0.0, 430, 0, 0},
           Case{"A0000100257.5:0.430500", "A", "0", 1002, 0.0, 430, 0, 0},
           Case{"", "", "", 0, 0.0, 0, 0, 0},
       }) {
    const clsEmitRtrPackage package = Package(c.record);
    EXPECT_EQ(package.StringType(), QString::fromLatin1(c.type)) << c.record;
    EXPECT_EQ(package.DataType(), QString::fromLatin1(c.dataType)) << c.record;
    EXPECT_EQ(package.StartNumber(), c.startNumber) << c.record;
    // Times are floating-point values, so they are compared with a small tolerance instead of
    // exactly.
    EXPECT_NEAR(package.TimeValue(), c.time, 1e-9) << c.record;
    EXPECT_EQ(package.MilliSecValue(), c.milliSec) << c.record;
    EXPECT_EQ(package.SyncBunchNumber(), c.bunch) << c.record;
    EXPECT_EQ(package.PairDataNumber(), c.pairs) << c.record;
  }
  // Positions 5 to 13 of an "A" record are no synchronisation data.
  EXPECT_EQ(Package("A00 0002 0002      100").SyncBunchNumber(), 0);
  EXPECT_EQ(Package("A00 0002 0002      100").PairDataNumber(), 0);
}

// The store fed record lines the way the journal hands them over, with the
// events it raised in order.
class EmitRtrDataTest : public ::testing::Test {
 protected:
  // The closing Batch clears the flags and events that Init may have left, so each test starts
  // with an untouched store and an empty list.
  EmitRtrDataTest() {
    store.Init();
    QObject::connect(&store, &clsEmitRtrData::SessionCreated,
                     [this](const QString& id) { events << QStringLiteral("Created ") + id; });
    QObject::connect(&store, &clsEmitRtrData::SessionRefreshed,
                     [this](const QString& id) { events << QStringLiteral("Refreshed ") + id; });
    QObject::connect(&store, &clsEmitRtrData::Refreshed,
                     [this] { events << QStringLiteral("Refreshed"); });
    QObject::connect(&store, &clsEmitRtrData::Initialized,
                     [this] { events << QStringLiteral("Initialized"); });
    Batch(false);
  }
  void Replay(const QString& body, bool isInitData = false) {
    Common::CclsSplit line;
    // Puts a time, a running key and the data name in front of the body, so the command is the
    // fourth field. The key is filled in before the body is appended, so a percent sign in the
    // body is left alone.
    line.setExpression(QStringLiteral(","),
                       QStringLiteral("2026/12/17 09:00:00,K%1,EMIT_RTR,").arg(++key) + body);
    store.GotChangesData(line, isInitData);
  }
  // Ends a batch as the journal does; the events it raised.
  QStringList Batch(bool isInitData) {
    // Drops what the replay raised, so the result holds just the events of the batch's end.
    // ClearFlag has to follow CheckRefreshEvent, which needs the flags to know what was touched;
    // without it the next batch would report the same changes again.
    events.clear();
    store.CheckRefreshEvent(isInitData);
    store.ClearFlag();
    return std::exchange(events, {});
  }
  // A session's id is a fixed prefix and its name. An unknown name gives null.
  std::shared_ptr<clsEmitRtrSession> Session(const char* name) const {
    return store.SessionData(QStringLiteral("EMIT_RTR_SESSION_") + QString::fromUtf8(name));
  }
  static QList<int32_t> Serials(const EmitRtrTimingItemTable& table) {
    QList<int32_t> serials;
    for (const auto& item : table) serials << item->SerialNumber;
    return serials;
  }

  clsEmitRtrData store;
  QStringList events;
  int key = 0;
};

TEST_F(EmitRtrDataTest, ItemsAreNumberedPerListInReplayOrder) {
  Replay(QStringLiteral("CREATE_SESSION,Finish A,PROGRAM_2_PRIMARY,0:00:30"));
  Replay(QStringLiteral("PACKAGE,EMIT_RTR_SESSION_Finish A,1,A90001001540:02.530100"));
  Replay(QStringLiteral("FINISH_LIST_ITEM,EMIT_RTR_SESSION_Finish A,ATTENDED,1001,9:00:32,530"));
  Replay(QStringLiteral("FINISH_LIST_ITEM,EMIT_RTR_SESSION_Finish A,UNATTENDED,0,9:01:04,280"));
  // Comes after two finish items and still gets number 1, since start and finish lists count
  // separately. The time -1 means that there is none.
  Replay(QStringLiteral("START_LIST_ITEM,EMIT_RTR_SESSION_Finish A,UNATTENDED,1003,-1,0"));
  Replay(QStringLiteral("FINISH_LIST_ITEM,EMIT_RTR_SESSION_Finish A,DELETED,1004,9:02:00,0"));

  const auto session = Session("Finish A");
  ASSERT_NE(session, nullptr);
  EXPECT_EQ(session->SessionName(), QStringLiteral("Finish A"));
  EXPECT_EQ(session->SessionType(), QStringLiteral("PROGRAM_2_PRIMARY"));
  EXPECT_NEAR(session->ZeroTime(), Hms(0, 0, 30), 1e-12);
  ASSERT_EQ(session->PackageTable().Count(), 1);
  EXPECT_EQ(session->PackageTable().Item(QStringLiteral("1"))->StartNumber(), 1001);
  // The deleted item keeps its place and number 3 in the full list. The unattended list holds a
  // selection with the same numbers, so its one item is 2 and not 1.
  EXPECT_EQ(Serials(session->FinishListTable()), (QList<int32_t>{1, 2, 3}));
  EXPECT_EQ(Serials(session->UnattendedFinishListTable()), QList<int32_t>{2});
  EXPECT_EQ(Serials(session->StartListTable()), QList<int32_t>{1});
  EXPECT_EQ(session->LastFinishSerialNumber(), 3);
  EXPECT_EQ(session->LastStartSerialNumber(), 1);

  const auto& finish = session->FinishListTable().Item(1);
  EXPECT_EQ(finish->DoneFlag, oetAttended);
  // The store takes the time as the line gives it and does not add the session's zero time:
  // 9:00:32 is already the package's 9:00:02 plus 30 seconds.
  EXPECT_EQ(finish->TimeToString(), QStringLiteral("9:00:32.530"));
  EXPECT_EQ(session->FinishListTable().Item(3)->DoneFlag, oetDeleted);
  // A time without a start number, and a start number without a time.
  EXPECT_EQ(session->FinishListTable().Item(2)->StartNumberToString(), QString());
  const auto& noTime = session->StartListTable().Item(1);
  EXPECT_EQ(noTime->TimeValue, -1.0);
  EXPECT_EQ(noTime->TimeToString(), QString());
  EXPECT_EQ(noTime->StartNumber, 1003);
}

TEST_F(EmitRtrDataTest, LiveBatchesRaiseTheirEventsInOrder) {
  Replay(QStringLiteral("CREATE_SESSION,North,PROGRAM_1_START,0"));
  Replay(QStringLiteral("CREATE_SESSION,South,PROGRAM_2_START,0"));
  // Creation is told while the line is replayed, before the batch ends. The new sessions then get
  // no refresh event of their own, just the general one.
  EXPECT_EQ(events, (QStringList{QStringLiteral("Created EMIT_RTR_SESSION_North"),
                                 QStringLiteral("Created EMIT_RTR_SESSION_South")}));
  EXPECT_EQ(Batch(false), QStringList{QStringLiteral("Refreshed")});

  Replay(QStringLiteral("PACKAGE,EMIT_RTR_SESSION_South,1,C90      541:04.280200"));
  Replay(QStringLiteral("START_LIST_ITEM,EMIT_RTR_SESSION_North,UNATTENDED,0,9:01:04,280"));
  // South's line was replayed first, yet North is reported first: the order is that of the
  // sessions in the store, not of the lines.
  EXPECT_EQ(Batch(false), (QStringList{QStringLiteral("Refreshed EMIT_RTR_SESSION_North"),
                                       QStringLiteral("Refreshed EMIT_RTR_SESSION_South"),
                                       QStringLiteral("Refreshed")}));

  // A package number the session holds already changes nothing of it, but
  // the store was touched.
  Replay(QStringLiteral("PACKAGE,EMIT_RTR_SESSION_South,1,C90      542:00.000300"));
  EXPECT_EQ(Batch(false), QStringList{QStringLiteral("Refreshed")});
  EXPECT_EQ(Session("South")->PackageTable().Item(1)->RtrString(),
            QStringLiteral("C90      541:04.280200"));
  // Nor does one that leaves a gap: a reader tells kept packages by their
  // place, so a session with a gap could never be read again.
  for (const char* serial : {"0", "3", "99"})
    Replay(QStringLiteral("PACKAGE,EMIT_RTR_SESSION_South,%1,C90      542:00.000300").arg(QLatin1String(serial)));
  // The result is not looked at; the call clears the flag that the passed-over lines set.
  Batch(false);
  EXPECT_EQ(Session("South")->PackageTable().Count(), 1);
  Replay(QStringLiteral("PACKAGE,EMIT_RTR_SESSION_South,2,C90      542:00.000300"));
  Batch(false);
  EXPECT_EQ(Session("South")->PackageTable().Count(), 2);

  // A second session of the same name keeps the first as it was.
  Replay(QStringLiteral("CREATE_SESSION,North,PROGRAM_6_PRIMARY,0:10:00"));
  EXPECT_TRUE(events.isEmpty());
  // Unlike a repeated package, a repeated session does not even mark the store as touched, so no
  // refresh follows.
  EXPECT_TRUE(Batch(false).isEmpty());
  EXPECT_EQ(Session("North")->SessionType(), QStringLiteral("PROGRAM_1_START"));
  EXPECT_EQ(Session("North")->ZeroTime(), 0.0);

  // Records of a session this node does not know are passed over.
  Replay(QStringLiteral("PACKAGE,EMIT_RTR_SESSION_West,1,C90      541:04.280200"));
  Replay(QStringLiteral("FINISH_LIST_ITEM,EMIT_RTR_SESSION_West,UNATTENDED,0,9:01:04,280"));
  Replay(QStringLiteral("UNKNOWN_COMMAND,EMIT_RTR_SESSION_North"));
  EXPECT_TRUE(Batch(false).isEmpty());
  // Records for West did not create it: only CREATE_SESSION adds a session.
  EXPECT_EQ(store.SessionDataTable().Count(), 2);
  EXPECT_EQ(store.SessionData(QString()), nullptr);
}

TEST_F(EmitRtrDataTest, InitialReplayRebuildsWithoutCreationEvents) {
  Replay(QStringLiteral("CREATE_SESSION,Old,PROGRAM_1_START,0"));
  Batch(false);

  // Starts the rebuild: the replay that follows describes the whole content anew, so the earlier
  // session must not survive it.
  store.LoadInitData();
  Replay(QStringLiteral("CREATE_SESSION,Start,PROGRAM_1_START,0"), true);
  Replay(QStringLiteral("CREATE_SESSION,Finish,PROGRAM_2_PRIMARY,0"), true);
  Replay(QStringLiteral("PACKAGE,EMIT_RTR_SESSION_Finish,1,C90      541:04.280200"), true);
  EXPECT_TRUE(events.isEmpty());
  // Finish is refreshed because it got a package; Start was merely created and is not named.
  // Initialized comes before the general refresh.
  EXPECT_EQ(Batch(true), (QStringList{QStringLiteral("Refreshed EMIT_RTR_SESSION_Finish"),
                                      QStringLiteral("Initialized"), QStringLiteral("Refreshed")}));
  EXPECT_EQ(Session("Old"), nullptr);
  // The first place belongs to Start, so the dropped session has left no gap in the order.
  EXPECT_EQ(store.SessionDataTable().KeyAt(1), QStringLiteral("EMIT_RTR_SESSION_Start"));
}

TEST_F(EmitRtrDataTest, TextsKeepTheirCommasAndBadValuesAreRefusedWhole) {
  Replay(QStringLiteral("CREATE_SESSION,Finish/ov2ec/ line 2,PROGRAM_2_SECONDARY,0"));
  ASSERT_NE(Session("Finish, line 2"), nullptr);
  Batch(false);

  // Milliseconds must lie from 0 to 999, so 1000 and -1 are both refused. 2147483648 is one more
  // than a signed 32-bit number can hold, and -2147483648 is the lowest one.
  for (const char* body : {
           "FINISH_LIST_ITEM,EMIT_RTR_SESSION_Finish/ov2ec/ line 2,UNATTENDED,0,99999,0",
           "FINISH_LIST_ITEM,EMIT_RTR_SESSION_Finish/ov2ec/ line 2,UNATTENDED,0,9:00:00,1000",
           "CREATE_SESSION,Late,PROGRAM_1_START,-12",
           // A negative value out of range is refused like its positive twin.
           "FINISH_LIST_ITEM,EMIT_RTR_SESSION_Finish/ov2ec/ line 2,UNATTENDED,0,99999999:00:00,0",
           "FINISH_LIST_ITEM,EMIT_RTR_SESSION_Finish/ov2ec/ line 2,UNATTENDED,0,-99999999:00:00,0",
           "FINISH_LIST_ITEM,EMIT_RTR_SESSION_Finish/ov2ec/ line 2,UNATTENDED,0,9:00:00,2147483648",
           "FINISH_LIST_ITEM,EMIT_RTR_SESSION_Finish/ov2ec/ line 2,UNATTENDED,0,9:00:00,-2147483648",
           "FINISH_LIST_ITEM,EMIT_RTR_SESSION_Finish/ov2ec/ line 2,UNATTENDED,0,9:00:00,-1",
       }) {
    EXPECT_THROW(Replay(QString::fromLatin1(body)), Platform::RuntimeError) << body;
  }
  // A refused line leaves no trace: no item, no session and no refresh flag. The values must
  // therefore be checked before the store is changed.
  EXPECT_TRUE(Batch(false).isEmpty());
  EXPECT_TRUE(Session("Finish, line 2")->FinishListTable().IsEmpty());
  EXPECT_EQ(Session("Late"), nullptr);

  // Numbers read as the recorder writes them: blanks count for nothing.
  Replay(QStringLiteral("START_LIST_ITEM,EMIT_RTR_SESSION_Finish/ov2ec/ line 2,ATTENDED,1 001,"
                        "9:00:00,5x"));
  // "1 001" reads as 1001 with its blank skipped, and "5x" as 5, since reading stops at the first
  // character that is no part of a number.
  const auto& item = Session("Finish, line 2")->StartListTable().Item(1);
  EXPECT_EQ(item->StartNumber, 1001);
  EXPECT_EQ(item->MilliSecValue, 5);
}

}  // namespace
}  // namespace OrvikClient2
