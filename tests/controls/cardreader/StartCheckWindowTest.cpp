/*
 * Runs the start check window on the desk node and checks the ways start cards get into it: by
 * hand, from a file, from a station and from an MTR. What the window records goes to the root and
 * comes back as records, and the list changes when they arrive, so the tests wait on the data of
 * the nodes and not on the click. Data that a test needs beforehand is written to the root's
 * journal and flushed. Answers to questions are queued in `prompt` before the click that asks
 * them, and beeps are read from `sounds`.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringEncoder>
#include <QTemporaryDir>

#include "client/cards/clsCardData.h"
#include "client/data/clsDataSystem.h"
#include "client/journal/clsOperationData.h"
#include "client/readers/clsCardReader.h"
#include "client/readers/ctlSIMemoryReader.h"
#include "common/DamagedLinesNotice.h"
#include "common/basCommonFunctionResources.h"
#include "controls/cardreader/ctlEmitMtrPanel.h"
#include "controls/cardreader/frmEmitStartCheck.h"
#include "controls/shell/basClientControlWindows.h"
#include "support/OpenWindows.h"
#include "support/WindowScreenshot.h"
#include "tests/controls/cardreader/CardReaderDeskSupport.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikClientCtrl2::CardReaderTest {
namespace {

using Common::basCommonFunction::GetResourceText;
using Platform::Prompt;

QStringList Lines(const QListWidget& list) {
  QStringList lines;
  for (int i = 0; i < list.count(); ++i) lines << list.item(i)->text();
  return lines;
}

// The start check window of the desk node, the root "hq" beside it.
class StartCheckWindowTest : public CardReaderDeskTest {
 protected:
  // Windows a test left open are deleted here, while the nodes they work on still exist; the
  // members of the fixture are destroyed only after TearDown.
  void TearDown() override {
    for (QWidget* window : TestSupport::OpenWindows<frmEmitStartCheck>()) delete window;
  }
  static OrvikClient2::clsCardData& Cards(NetViewsTest::Program& node) {
    return *dynamic_cast<OrvikClient2::clsCardData*>(
        node.clientSystem.DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Card));
  }
  // The numbers keep the order of the list, and duplicates stay in, so comparing with an expected
  // list checks both.
  static QStringList StartCards(NetViewsTest::Program& node) {
    QStringList numbers;
    for (int32_t number : *Cards(node).StartCardNumberList()) numbers << QString::number(number);
    return numbers;
  }
  OrvikClient2::clsChangesData& RootJournal() {
    return *root.clientSystem.DataSystemObject()->ChangesDataObject();
  }
  // The node's address selects the host whose dialog object opens the window. The result is null
  // when no window is open afterwards, which is why callers assert on it before going on.
  frmEmitStartCheck* Open(NetViewsTest::Program& node) {
    (&node == &desk ? hostB : hostA).Dialog().ShowEmitStartCheckWindow();
    const auto open = TestSupport::OpenWindows<frmEmitStartCheck>();
    return open.isEmpty() ? nullptr : open.last();
  }
  // The root's log lines written since `from`.
  QStringList RootLog(int from) {
    // Take `from` from RootLogSize before the action. With 5 lines in the log at that time,
    // reading starts at index 5 and shows what was added since.
    QStringList lines;
    const auto& log = root.clientSystem.OperationDataObject()->LogList();
    for (int i = from; i < log.size(); ++i) lines << log.at(i).Description;
    return lines;
  }
  int RootLogSize() { return static_cast<int>(root.clientSystem.OperationDataObject()->LogList().size()); }
  // Waits until the desk's list shows `numbers` (the records came back).
  bool DeskListIs(const QStringList& numbers) {
    // Both nodes have to show the list. Waiting for the desk alone would let a test go on while
    // the root still differs.
    return WaitUntil([&] { return StartCards(desk) == numbers && StartCards(root) == numbers; });
  }
  // Lets whatever was flushed travel, for checks that nothing changed.
  void Settle() {
    // When nothing is expected to happen there is no condition to wait for, so a fixed amount of
    // time passes instead: 20 turns that move the test clock by 400 in all.
    for (int i = 0; i < 20; ++i) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      clock.Advance(20);
    }
  }
};

// Typed numbers go the change road: the list changes only once the records
// come back; a number already listed (in any spelling), not listed, or
// beyond what a card number holds only beeps.
TEST_F(StartCheckWindowTest, TypedNumbersTravelThroughTheRootAndBack) {
  // One start number is confirmed before the window opens. It explains the first count of 1, and
  // the count of 2 once card 123 has come back.
  RootJournal().AddStartRunnerCheck(104);
  ASSERT_TRUE(RootJournal().FlashStock());
  ASSERT_TRUE(WaitUntil([this] { return Cards(desk).StartRunnerNumberList()->Count() == 1; }));
  frmEmitStartCheck* window = Open(desk);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->lblCardCount()->text(), "1");
  const int logFrom = RootLogSize();

  prompt.QueueText(QStringLiteral("123"));
  window->cmdManualAdd()->click();
  EXPECT_TRUE(StartCards(desk).isEmpty());  // not before it came back
  ASSERT_TRUE(DeskListIs({"123"}));
  EXPECT_EQ(window->lblCardCount()->text(), "2");
  EXPECT_EQ(window->lblCardCount2()->text(), "2");
  // No competitor holds card 123, so its line has the text for an unknown card in place of a name.
  EXPECT_TRUE(Lines(*window->lstStart()).contains("<123> " + GetResourceText("RES_CARD_MANAGER_UNKNOWN_CARD")));
  // Drops what was played so far, so that each row below finds exactly its own beep.
  sounds.TakePlayed();

  struct Beeping {
    const char* typed;
    bool add;
  };
  // "0123" and "123.0" both read as 123, which is already listed, and 77 is not there to be
  // deleted. 4294967419 is 2 to the power of 32 plus 123: cut to 32 bits it would become 123 and
  // delete the listed card.
  for (const Beeping& c : {Beeping{"123", true}, Beeping{"0123", true}, Beeping{"123.0", true},
                           Beeping{"12x", true}, Beeping{"99999999999", true}, Beeping{"77", false},
                           Beeping{"4294967419", false}}) {
    SCOPED_TRACE(c.typed);
    prompt.QueueText(QString::fromLatin1(c.typed));
    (c.add ? window->cmdManualAdd() : window->cmdManualDelete())->click();
    EXPECT_EQ(sounds.TakePlayed().size(), 1);
  }
  prompt.QueueText(QString());  // nothing typed: no beep either
  window->cmdManualAdd()->click();
  EXPECT_TRUE(sounds.TakePlayed().isEmpty());
  prompt.QueueText(QStringLiteral("456"));
  window->cmdManualAdd()->click();
  ASSERT_TRUE(DeskListIs({"123", "456"}));
  // Deletion goes by value as well, so "0123" removes 123.
  prompt.QueueText(QStringLiteral("0123"));
  window->cmdManualDelete()->click();
  ASSERT_TRUE(DeskListIs({"456"}));

  // Delete all asks first; the confirmed start numbers stay.
  prompt.QueueAnswer(Prompt::Answer::Cancel);
  window->cmdDeleteAll()->click();
  // After Cancel no change is expected, so time has to pass before an unchanged list proves
  // anything.
  Settle();
  EXPECT_EQ(StartCards(desk), QStringList{"456"});
  prompt.QueueAnswer(Prompt::Answer::Ok);
  window->cmdDeleteAll()->click();
  ASSERT_TRUE(DeskListIs({}));
  // The count falls from 2 to 1: the last card is gone and the confirmed start number remains.
  EXPECT_EQ(Cards(desk).StartRunnerNumberList()->Count(), 1);
  EXPECT_EQ(window->lblCardCount()->text(), "1");

  // Waiting for at least four lines and then comparing the whole list also catches surplus ones.
  // The beeping entries, the empty one and the cancelled deletion must have written nothing.
  ASSERT_TRUE(WaitUntil([&] { return RootLog(logFrom).size() >= 4; }));
  const QStringList log = RootLog(logFrom);
  EXPECT_EQ(log, (QStringList{GetResourceText("RES_CLIENT_LOG_START_CARD_MANUAL_ADD") + " 123",
                              GetResourceText("RES_CLIENT_LOG_START_CARD_MANUAL_ADD") + " 456",
                              GetResourceText("RES_CLIENT_LOG_START_CARD_MANUAL_DELETE") + " 123",
                              GetResourceText("RES_CLIENT_LOG_START_CARD_DELETE_ALL")}));
}

// For a failing case `listed` is not looked at; the test then takes the other branch and checks
// the message and a later entry.
struct FileCase {
  const char* name;
  QByteArray bytes;
  QStringList listed;  // the start card list afterwards
  bool fails;
};

// WriteBom puts the byte order mark in front of the text, by which a reader can tell it from the
// system code page.
QByteArray Utf16WithMark(const QString& text) {
  QStringEncoder encoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
  return encoder(text);
}

// A file is converted whole first: a failure records nothing and writes no
// log line; a good one stocks every five-field line after the header.
TEST_F(StartCheckWindowTest, FilesAreConvertedWholeBeforeAnythingIsRecorded) {
  // Cards 501 and 505 are the ones to remain. The lines of 502, 503 and 504 have three, four and
  // six fields, and " 505.4 " is trimmed and cut to 505 although its line ends with a surplus
  // carriage return.
  const QString lines = QStringLiteral(
      "No,Card,Day,Time,Station\r\n"
      "1,501,Mo,10:00:00,1\r\n"
      "2,502,x\r\n"                 // three fields
      "3,503,Mo,10:00:00\r\n"       // four fields
      "4,504,Mo,10:00:00,1,9\r\n"   // six fields
      "5, 505.4 ,Mo,10:00:01,1\r\r\n");
  // Quotes are not removed, so "506" in quotes is no number and is recorded as 0; the station
  // text, in contrast, leaves out a 0. In "header only" the single line is skipped although it
  // looks like a record. In the last case 508 is good, but the number after it fails the whole
  // file.
  const FileCase cases[] = {
      {"system code page", lines.toLatin1(), {"501", "505"}, false},
      {"UTF-16 with a mark", Utf16WithMark(lines), {"501", "505"}, false},
      {"quoted field", QByteArray("h\r\n1,\"506\",a,b,c\r\n"), {"0"}, false},
      {"header only", QByteArray("1,507,a,b,c\r\n"), {}, false},
      {"number out of range", QByteArray("h\r\n1,508,a,b,c\r\n2,99999999999,a,b,c\r\n"), {}, true},
  };
  frmEmitStartCheck* window = Open(desk);
  ASSERT_NE(window, nullptr);
  QTemporaryDir files;
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from an empty list, so the expected numbers are those of its own file.
    prompt.QueueAnswer(Prompt::Answer::Ok);
    window->cmdDeleteAll()->click();
    ASSERT_TRUE(DeskListIs({}));
    const int logFrom = RootLogSize();
    // The distance from the start of the array is the index of the case, which works because the
    // loop takes each case by reference. The index makes the file name unique, and the log line
    // checked below ends with that name.
    const QString path = files.filePath(QStringLiteral("start%1.txt").arg(&c - cases));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(c.bytes);
    file.close();
    prompt.QueueFiles({path});
    const int messages = prompt.Records().size();
    window->cmdFileAdd()->click();
    if (c.fails) {
      // The click adds two records, the file question and then the error message.
      ASSERT_EQ(prompt.Records().size(), messages + 2);
      EXPECT_EQ(prompt.Records().last().message.icon, Prompt::Icon::Critical);
      // A later flush carries nothing of the failed file.
      prompt.QueueText(QStringLiteral("900"));
      window->cmdManualAdd()->click();
      // If 508 had been left in the stock, it would travel together with 900 and the list would
      // show both.
      ASSERT_TRUE(DeskListIs({"900"}));
      const QString typed = GetResourceText("RES_CLIENT_LOG_START_CARD_MANUAL_ADD") + QStringLiteral(" 900");
      // The file's log line must be absent. Waiting for the line of 900 first gives an unwanted
      // line, which would have been stocked earlier, time to arrive.
      ASSERT_TRUE(WaitUntil([&] { return RootLog(logFrom).contains(typed); }));
      for (const QString& line : RootLog(logFrom))
        EXPECT_FALSE(line.startsWith(GetResourceText("RES_CLIENT_LOG_START_CARD_FILE_READ")));
      continue;
    }
    ASSERT_TRUE(DeskListIs(c.listed));
    const QString read =
        GetResourceText("RES_CLIENT_LOG_START_CARD_FILE_READ") + QStringLiteral(" start%1.txt").arg(&c - cases);
    // With "header only" the list is empty before and after, so this line is the only sign that
    // the file was read.
    EXPECT_TRUE(WaitUntil([&] { return RootLog(logFrom).contains(read); }));
  }
}

// A file whose third line lost a byte of a letter is read, and the user is
// told that line.
TEST_F(StartCheckWindowTest, ADamagedLineOfAFileIsToldWithItsNumber) {
  frmEmitStartCheck* window = Open(desk);
  ASSERT_NE(window, nullptr);
  QTemporaryDir files;
  const QString path = files.filePath(QStringLiteral("start.txt"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // C3 A9 is a complete two-byte letter in UTF-8. In the last line C3 is followed by a comma, so
  // its second byte is missing.
  file.write("No,Card,Day,Time,Station\r\n1,501,D\xC3\xA9,10:00:00,1\r\n2,502,M\xC3,10:00:00,1\r\n");
  file.close();
  prompt.QueueFiles({path});
  window->cmdFileAdd()->click();
  EXPECT_TRUE(prompt.MessageTexts().contains(Common::CbasGeneral::DamagedLinesNotice(path, {3})))
      << prompt.MessageTexts().join(QStringLiteral("\n")).toStdString();
  EXPECT_TRUE(DeskListIs({"501", "502"}));
}

// The comparison over a small fixture, seen on the desk and on a window open
// on the root; Execute on the desk registers and withdraws on every node.
TEST_F(StartCheckWindowTest, TheComparisonSortsTheCompetitorsAndExecuteRegistersThemEverywhere) {
  // Everything up to FlashStock is stocked and then sent together, so the window opens on a
  // finished situation and not on a partly filled one.
  OrvikClient2::clsChangesData& journal = RootJournal();
  auto dns = [&](const char* id) {
    journal.AddCompulsoryResultEdit(QString::fromLatin1(id), QStringLiteral("DNS"), -1.0, 0, -1.0, 0, 0, 0);
  };
  auto card = [&](const char* id, int number) {
    journal.AddRunnerCardNumberEdit(QString::fromLatin1(id), number, QString());
  };
  // 102 and 103 both have a card that was read at the start. 103 is also registered as DNS, so
  // only that one needs a withdrawal, while 104 is DNS with no sign of a start and stays so.
  card("RUNNER_102", 5001);
  card("RUNNER_103", 5002), dns("RUNNER_103");
  dns("RUNNER_104");
  // 105 and 106 are DNS with the open entry flag set. 105 then falls into none of the three lists,
  // but 106 is confirmed by start number below and is therefore proposed for withdrawal.
  dns("RUNNER_105"), journal.AddRunnerOpenEntryFlagEdit(QStringLiteral("RUNNER_105"), true);
  dns("RUNNER_106"), journal.AddRunnerOpenEntryFlagEdit(QStringLiteral("RUNNER_106"), true);
  // A time received clears a registration: the secondary time comes first.
  journal.AddGotSecondaryTime(QStringLiteral("RUNNER_107"), QStringLiteral("OK"), 1.0 / 24, 0, 1.0 / 24, 0);
  dns("RUNNER_107");
  // 108 has both a card read at the start and a time, so there is nothing left to propose.
  card("RUNNER_108", 5003);
  journal.AddGotPrimaryTime(QStringLiteral("RUNNER_108"), QString(), 1.0 / 24, 0, 1.0 / 24, 0);
  // 109 and 110 share card 5004. A read of that card withdraws the DNS of 109 and keeps 110 from
  // being proposed for one, though its holder remains undecided.
  card("RUNNER_109", 5004), dns("RUNNER_109");
  card("RUNNER_110", 5004);
  card("RUNNER_111", 5005), dns("RUNNER_111");
  journal.AddStartRunnerCheck(106);
  journal.AddStartRunnerCheck(111);
  journal.AddStartRunnerCheck(999);
  // 7777 belongs to no competitor and must come out as the unknown card.
  for (int number : {5001, 5002, 5003, 5004, 5005, 7777}) journal.AddGotStartCard(number);
  ASSERT_TRUE(journal.FlashStock());
  ASSERT_TRUE(WaitUntil([this] { return StartCards(desk).size() == 6; }));

  frmEmitStartCheck* window = Open(desk);
  ASSERT_NE(window, nullptr);
  auto has = [](const QList<StartCheckComparison::Entry>& list, const char* id) {
    return std::any_of(list.begin(), list.end(), [id](const auto& e) { return e.objectId == QLatin1String(id); });
  };
  const StartCheckComparison& c = window->Comparison();
  struct Outcome {
    const char* id;
    bool doDns, cancelDns, alreadyDns;
  };
  // 101 has no card read, no confirmed number and no result, so it is the one in this table to be
  // registered as DNS.
  for (const Outcome& o : {Outcome{"RUNNER_101", true, false, false}, Outcome{"RUNNER_102", false, false, false},
                           Outcome{"RUNNER_103", false, true, false}, Outcome{"RUNNER_104", false, false, true},
                           Outcome{"RUNNER_105", false, false, false}, Outcome{"RUNNER_106", false, true, false},
                           Outcome{"RUNNER_107", false, true, false}, Outcome{"RUNNER_108", false, false, false},
                           Outcome{"RUNNER_109", false, true, false}, Outcome{"RUNNER_110", false, false, false},
                           Outcome{"RUNNER_111", false, true, false}}) {
    SCOPED_TRACE(o.id);
    EXPECT_EQ(has(c.DoDns(), o.id), o.doDns);
    EXPECT_EQ(has(c.CancelDns(), o.id), o.cancelDns);
    EXPECT_EQ(has(c.AlreadyDns(), o.id), o.alreadyDns);
  }
  // Marked started first, in the order reached, then the secondary results.
  QStringList cancelOrder;
  for (const auto& e : c.CancelDns()) cancelOrder << e.objectId;
  // Cards 5002, 5004 and 5005 lead to 103, 109 and 111 in the order of the card list. 106 follows
  // through its start number, and 107 comes last because only its secondary time speaks for a
  // start.
  EXPECT_EQ(cancelOrder, (QStringList{"RUNNER_103", "RUNNER_109", "RUNNER_111", "RUNNER_106", "RUNNER_107"}));
  EXPECT_EQ(c.UnknownCards(), QList<int32_t>{7777});
  EXPECT_EQ(Lines(*window->lstUnknown()), QStringList{"<7777>"});
  const QStringList start = Lines(*window->lstStart());
  // Six cards and one start number make seven lines. 111 is already there through card 5005, and
  // 999 gets no line of its own.
  ASSERT_EQ(start.size(), 7) << start.join('|').toStdString();
  EXPECT_TRUE(start.at(0).startsWith("<5001> "));
  // Index 3 is the fourth card read, 5004, whose two holders leave the user undecided.
  EXPECT_EQ(start.at(3), "<5004> " + GetResourceText("RES_CARD_MANAGER_USER_UNDECIDED"));
  EXPECT_EQ(start.at(5), "<7777> " + GetResourceText("RES_CARD_MANAGER_UNKNOWN_CARD"));
  EXPECT_TRUE(start.at(6).startsWith("(106) "));
  // The count takes in all six cards and all three confirmed numbers, 9 in total, and so exceeds
  // the seven lines of the list.
  EXPECT_EQ(window->lblCardCount()->text(), "9");
  EXPECT_EQ(window->lblDoDns()->text(), QString::number(c.DoDns().size()));
  EXPECT_TRUE(Lines(*window->lstCancelDns()).first().startsWith("(103) <5002> "));
  SaveWindowScreenshot(*window, QStringLiteral("frmEmitStartCheck_comparison"));

  // Execute once: the proposal goes to every node through the root.
  const int comparisons = window->ComparisonCount();
  const int logFrom = RootLogSize();
  // Taken before the click, since every proposed competitor must produce one log line; the wait
  // for RootLog further down compares with this number.
  const int proposed = c.DoDns().size() + c.CancelDns().size();
  prompt.QueueAnswer(Prompt::Answer::Ok);
  window->cmdExecuteDns()->click();
  // The button stays disabled until a new comparison has been made, so the same proposal cannot be
  // sent twice.
  EXPECT_FALSE(window->cmdExecuteDns()->isEnabled());
  EXPECT_EQ(prompt.Records().last().message.text, GetResourceText("RES_MESSAGE_MTR_DNS_DONE", true));
  // One registration and one withdrawal are awaited on the root, so both halves of the proposal
  // are seen to arrive.
  ASSERT_TRUE(WaitUntil([this] {
    return RootRunner("RUNNER_101")->Status() == OrvikClient2::OrvikRunnerStatus::orsNotStart &&
           RootRunner("RUNNER_111")->Status() != OrvikClient2::OrvikRunnerStatus::orsNotStart;
  }));
  // The desk gets its own copy of the results after the root has them and needs a separate wait.
  EXPECT_TRUE(WaitUntil([this] {
    return DeskRunner("RUNNER_101").Status() == OrvikClient2::OrvikRunnerStatus::orsNotStart &&
           DeskRunner("RUNNER_103").Status() != OrvikClient2::OrvikRunnerStatus::orsNotStart;
  }));
  EXPECT_NE(RootRunner("RUNNER_103")->Status(), OrvikClient2::OrvikRunnerStatus::orsNotStart);
  EXPECT_NE(RootRunner("RUNNER_107")->Status(), OrvikClient2::OrvikRunnerStatus::orsNotStart);
  EXPECT_EQ(RootRunner("RUNNER_104")->Status(), OrvikClient2::OrvikRunnerStatus::orsNotStart);
  ASSERT_TRUE(WaitUntil([&] { return RootLog(logFrom).size() == proposed; }));
  EXPECT_TRUE(RootLog(logFrom).first().startsWith(GetResourceText("RES_CLIENT_LOG_CHANGE_RESULT")));
  // Results alone start no comparison; a change of the start list made on
  // the other node does.
  EXPECT_EQ(window->ComparisonCount(), comparisons);
  // Card 5006 was not listed before. It changes the start list, so one more comparison runs and
  // Execute becomes available again.
  journal.AddGotStartCard(5006);
  ASSERT_TRUE(journal.FlashStock());
  ASSERT_TRUE(WaitUntil([&] { return window->ComparisonCount() == comparisons + 1; }));
  EXPECT_TRUE(window->cmdExecuteDns()->isEnabled());
}

TEST_F(StartCheckWindowTest, ExecuteWithNothingProposedStillReportsDone) {
  OrvikClient2::clsChangesData& journal = RootJournal();
  // Every competitor already finished: nothing to register or withdraw.
  for (const auto& runner : *root.clientSystem.DataSystemObject()->MainDataObject()->RunnerDataTable())
    journal.AddGotPrimaryTime(runner->ObjectId(), QString(), 1.0 / 24, 0, 1.0 / 24, 0);
  ASSERT_TRUE(journal.FlashStock());
  ASSERT_TRUE(WaitUntil([this] {
    // One competitor stands for all of them, because the times were flushed together.
    return DeskRunner("RUNNER_101").Status() == OrvikClient2::OrvikRunnerStatus::orsFinish;
  }));
  frmEmitStartCheck* window = Open(desk);
  ASSERT_NE(window, nullptr);
  // These two assertions secure the situation the test is about. With a proposal left over, the
  // message would prove nothing about the empty case.
  ASSERT_TRUE(window->Comparison().DoDns().isEmpty());
  ASSERT_TRUE(window->Comparison().CancelDns().isEmpty());
  prompt.QueueAnswer(Prompt::Answer::Ok);
  // The question is asked even when there is nothing to do, so an answer has to be queued here
  // too.
  window->cmdExecuteDns()->click();
  EXPECT_EQ(prompt.MessageTexts().last(), GetResourceText("RES_MESSAGE_MTR_DNS_DONE", true));
}

// The station path: read out on the station's port, review, OK records what
// is left (the header line skipped whatever it holds); Cancel records nothing.
TEST_F(StartCheckWindowTest, AStationReadoutIsReviewedThenRecorded) {
  OrvikClient2::SITest::SIStationOnPty station(kSIPort);
  ASSERT_TRUE(station.Start()) << "no pseudo-terminal for the fake device";
  QByteArray memory;
  // A record has eight bytes with the card number in bytes 1 and 2, high byte first: 601 is 02 59
  // in hexadecimal. The zeros in the rest appear as day 0 and time 00:00:00. 601 occurs twice, so
  // that losing its first record can be told from losing the card.
  for (int number : {601, 602, 601}) {
    QByteArray record(8, '\0');
    record[1] = char(number >> 8), record[2] = char(number & 0xFF);
    memory += record;
  }
  station.station.backup = memory;
  // Three records of eight bytes make 24, so the pointer stands at 280.
  station.station.backupPointer = 256 + memory.size();
  // The port has to be configured before the window opens, because the window picks its entry in
  // the port list from it. Entry i is port i + 1, hence the index kSIPort - 1.
  desk.clientSystem.ServiceSystemObject()->ConfigDataObject()->setValue(QStringLiteral("SI_READER"),
                                                                        QStringLiteral("COM_PORT"),
                                                                        QString::number(kSIPort));
  frmEmitStartCheck* window = Open(desk);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->cboComPort2()->currentIndex(), kSIPort - 1);
  window->cmdPanel(2)->Click();
  EXPECT_FALSE(window->pnlMain(2)->isHidden());
  EXPECT_TRUE(window->txtReadoutResult()->isHidden());
  SaveWindowScreenshot(*window, QStringLiteral("frmEmitStartCheck_station_idle"));

  // Starts a read-out and lets the clock and the fake station run until the reader has
  // disconnected, which it does by itself at the end. The limit of 40 steps keeps a read-out that
  // gets stuck from hanging the test.
  auto readOut = [&] {
    window->cmdReadOut()->click();
    EXPECT_FALSE(window->cmdReadOut()->isEnabled());
    for (int i = 0; i < 40 && window->comMemoryReader()->ConnectionStatus() != OrvikClient2::simrDisconnect; ++i)
      Run(100, &station);
  };
  readOut();
  ASSERT_FALSE(window->txtReadoutResult()->isHidden());
  SaveWindowScreenshot(*window, QStringLiteral("frmEmitStartCheck_station_review"));
  EXPECT_TRUE(window->cmdReadOut()->isEnabled());
  const QStringList text = window->txtReadoutResult()->toPlainText().split('\n');
  // A header and three records make at least four lines; the accesses by index below depend on it.
  ASSERT_GE(text.size(), 4);
  EXPECT_EQ(text.at(0), "Day   ,   Time   ,   Card number");
  EXPECT_EQ(text.at(1), "0   ,   00:00:00   ,   601");

  window->cmdCancel2()->click();
  EXPECT_TRUE(window->txtReadoutResult()->isHidden());
  // Cancel should record nothing, so time passes before the list is checked.
  Settle();
  EXPECT_TRUE(StartCards(desk).isEmpty());

  // The operator removes the header: its first record is lost with it.
  readOut();
  // Without the header the first 601 stands on line one and is skipped. "not a record" does not
  // have three fields and is left out, so 602 and the second 601 remain, in that order.
  window->txtReadoutResult()->setPlainText(text.mid(1).join('\n') + "\nnot a record");
  window->cmdRead2()->click();
  ASSERT_TRUE(DeskListIs({"602", "601"}));
  EXPECT_TRUE(window->txtReadoutResult()->isHidden());
  // The page is back in its idle state and ready for the next read-out.
  EXPECT_FALSE(window->lblSIRead1()->isHidden());
}

TEST_F(StartCheckWindowTest, WhileReadingTheStatusShowsTheProgress) {
  frmEmitStartCheck* window = Open(desk);
  ASSERT_NE(window, nullptr);
  window->SelectPanel(2);
  // The reader's signals are emitted by hand, so no device is needed and only the window's
  // reaction is tested.
  emit window->comMemoryReader()->Connected();
  // The total comes first and the part already read second; the label shows them the other way
  // round.
  emit window->comMemoryReader()->Progress(40, 16);
  EXPECT_EQ(window->lblReadoutStatus()->text(), "16 / 40");
  EXPECT_FALSE(window->cboComPort2()->isEnabled());
  SaveWindowScreenshot(*window, QStringLiteral("frmEmitStartCheck_station_reading"));
  emit window->comMemoryReader()->Disconnected();
  // A disconnection before any data arrived must still give the port list back to the user.
  EXPECT_TRUE(window->cboComPort2()->isEnabled());
}

// The MTR at the start, on the window's own reader: Read stocks the ticked
// cards not listed yet, once each, always with its log line, then shows the
// comparison; a data time-out is logged and told.
TEST_F(StartCheckWindowTest, AnMtrAtTheStartAddsTheTickedCards) {
  // The device's answer function holds `mtr` by reference, so `mtr` is declared first and is
  // destroyed after the device.
  OrvikClient2::EmitTest::FakeMtr mtr;
  OrvikClient2::Testing::DeviceOnPty device{kEmitPort, [&mtr](const QByteArray& heard) { return mtr.Answer(heard); }};
  ASSERT_TRUE(device.Start()) << "no pseudo-terminal for the fake device";
  // This card is listed before the MTR is read, so the read further down may add only three of its
  // four cards.
  RootJournal().AddGotStartCard(200031);
  ASSERT_TRUE(RootJournal().FlashStock());
  ASSERT_TRUE(DeskListIs({"200031"}));
  frmEmitStartCheck* window = Open(desk);
  ASSERT_NE(window, nullptr);
  window->cmdPanel(0)->Click();
  EXPECT_TRUE(window->picMtr()->isHidden());
  SaveWindowScreenshot(*window, QStringLiteral("frmEmitStartCheck_mtr_disconnected"));
  window->cboComPort()->setCurrentIndex(kEmitPort - 1);
  window->cmdMode()->click();
  // Connecting takes several exchanges with the device. The picture appears when the window is
  // connected, and the limit keeps a failed connection from looping forever.
  for (int i = 0; i < 30 && window->picMtr()->isHidden(); ++i) Run(100, &device);
  ASSERT_FALSE(window->picMtr()->isHidden());
  EXPECT_EQ(window->lblInfo()->text(), GetResourceText("RES_250_ONLINE"));
  EXPECT_EQ(window->cmdMode()->text(), GetResourceText("RES_250_DISCONNECT"));
  // The desk's own reading service stays as it was.
  EXPECT_EQ(EmitService(desk).ConnectionStatus(), OrvikClient2::ocrsDisconnect);
  ctlEmitMtrPanel& panel = *window->pnlMtr();
  Run(1000, &device);  // the MTR's first status
  // Enters the range of package numbers and runs the device until the panel no longer waits, for
  // at most 60 steps. The panel keeps the results, which the caller then ticks and reads.
  auto search = [&](int from, int to) {
    panel.txtSelectNumber(0)->setText(QString::number(from));
    panel.txtSelectNumber(1)->setText(QString::number(to));
    panel.cmdSearchNumber()->click();
    for (int i = 0; i < 60 && panel.Waiting(); ++i) Run(100, &device);
  };
  const int logFrom = RootLogSize();
  search(30, 33);
  ASSERT_EQ(panel.lstResult()->count(), 4);
  SaveWindowScreenshot(*window, QStringLiteral("frmEmitStartCheck_mtr_result"));
  panel.cmdSelectAll()->click();
  // Read switches to the comparison page at once, before the stocked cards have come back from the
  // root.
  window->cmdRead()->click();
  EXPECT_FALSE(window->pnlMain(1)->isHidden());
  // Packages 30 to 33 hold the cards 200030 to 200033. 200031 keeps its first place and is not
  // added again, and the other three follow in package order.
  ASSERT_TRUE(DeskListIs({"200031", "200030", "200032", "200033"}));

  // Nothing ticked: the log line alone.
  search(30, 31);
  window->cmdRead()->click();
  const QString taken = GetResourceText("RES_CLIENT_LOG_START_CARD");
  // The count of 2 covers the earlier Read and this one. The list keeps its four cards, as nothing
  // was ticked.
  ASSERT_TRUE(WaitUntil([&] { return RootLog(logFrom).count(taken) == 2; }));
  EXPECT_EQ(StartCards(desk).size(), 4);

  // A package that never comes, before any other arrived.
  mtr.silent = {35};
  const int messages = prompt.MessageTexts().size();
  panel.txtSelectNumber(0)->setText(QStringLiteral("35"));
  panel.txtSelectNumber(1)->setText(QStringLiteral("36"));
  panel.cmdSearchNumber()->click();
  // Long enough for the window to give up on package 35. The call after it delivers what was
  // queued meanwhile, so that the message is there to be checked.
  Run(3400, &device);
  QCoreApplication::processEvents();
  ASSERT_EQ(prompt.MessageTexts().size(), messages + 1);
  // The message names the package that was awaited, which is the first of the range.
  EXPECT_EQ(prompt.MessageTexts().last(), GetResourceText("RES_MESSAGE_MTR_TIMEOUT") + QStringLiteral(" : 35"));
  ASSERT_TRUE(WaitUntil([&] {
    const QStringList log = RootLog(logFrom);
    // No package arrived before the time-out, and the log line then carries "---".
    return !log.isEmpty() && log.last().contains(QLatin1String("---"));
  }));

  // Closing the window disconnects and releases its reader.
  QPointer<OrvikClient2::clsCardReader> reader = window->MtrReader();
  ASSERT_EQ(reader->ConnectionStatus(), OrvikClient2::ocrsConnect);
  window->close();
  // Closing may already have destroyed the reader, and a destroyed reader counts as disconnected.
  // Only a reader that is still connected fails here.
  EXPECT_NE(reader.isNull() ? OrvikClient2::ocrsDisconnect : reader->ConnectionStatus(), OrvikClient2::ocrsConnect);
  // Lets the pending deletions of the window and its reader run before both are expected to be
  // gone.
  for (int i = 0; i < 5; ++i) Run(100, &device);
  EXPECT_TRUE(TestSupport::OpenWindows<frmEmitStartCheck>().isEmpty());
  EXPECT_TRUE(reader.isNull());
}

// One batch of start card records, however long, compares once.
TEST_F(StartCheckWindowTest, ABatchOfStartCardsComparesOnce) {
  frmEmitStartCheck* window = Open(desk);
  ASSERT_NE(window, nullptr);
  const int comparisons = window->ComparisonCount();
  // The cards 900001 to 900500 belong to no competitor, so all 500 of them must end up among the
  // unknown cards.
  for (int number = 1; number <= 500; ++number) RootJournal().AddGotStartCard(900000 + number);
  ASSERT_TRUE(RootJournal().FlashStock());
  ASSERT_TRUE(WaitUntil([this] { return StartCards(desk).size() == 500; }));
  // The list can be complete before a late second comparison has run. Time passes here so that
  // such a comparison would be counted.
  Settle();
  EXPECT_EQ(window->ComparisonCount(), comparisons + 1);
  EXPECT_EQ(window->Comparison().UnknownCards().size(), 500);
}

// Offline the window only says so; the node's disconnection closes it.
TEST_F(StartCheckWindowTest, OfflineItShowsOnlyTheOfflineTextAndADisconnectionClosesIt) {
  frmEmitStartCheck* window = Open(desk);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->lblOffline()->isHidden());
  desk.clientSystem.Disconnect();
  // Disconnecting the node closes the window without any action of the user.
  ASSERT_TRUE(WaitUntil([] { return TestSupport::OpenWindows<frmEmitStartCheck>().isEmpty(); }));

  // The node is still disconnected, so this second window opens in its offline form.
  frmEmitStartCheck* offline = Open(desk);
  ASSERT_NE(offline, nullptr);
  EXPECT_FALSE(offline->lblOffline()->isHidden());
  EXPECT_EQ(offline->lblOffline()->text(), GetResourceText("RES_WINDOW_OFFLINE"));
  // The three pages and the buttons leading to them are hidden, so none can be reached while
  // offline.
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(offline->pnlMain(i)->isHidden());
    EXPECT_TRUE(offline->cmdPanel(i)->isHidden());
  }
  SaveWindowScreenshot(*offline, QStringLiteral("frmEmitStartCheck_offline"));
}

}  // namespace
}  // namespace OrvikClientCtrl2::CardReaderTest
