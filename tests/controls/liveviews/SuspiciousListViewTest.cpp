/*
 * Drives the suspicious results list on two connected clients, the root through its window and the
 * desk through a view of its own, and checks that both show the same rows. The root writes records
 * to its journal, FlashStock sends them, and the tests wait until both nodes hold them before they
 * read rows. Rows are found by kind and content, not by fixed positions. A double-click on a found
 * row then asks for a confirmation or opens a window, depending on the row's kind. The last test
 * needs no network and covers the empty list.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPushButton>
#include <algorithm>

#include "client/cards/clsCardData.h"
#include "client/services/clsWarningData.h"
#include "client/services/clsWarningItem.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/edit/RunnerEditNetwork.h"
#include "controls/liveviews/ctlSuspiciousListView.h"
#include "controls/liveviews/frmSuspiciousResultList.h"
#include "controls/shell/ModelGridTestSupport.h"
#include "controls/shell/OpenWindowList.h"
#include "platform/TestClock.h"
#include "support/WindowScreenshot.h"
#include "tests/client/entities/CourseCheckTestSupport.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::basCommonFunction::GetResourceText;
using Kind = SuspiciousRowItem::Kind;
using NetViewsTest::WaitFor;
using Platform::Prompt;
using ShellTest::ClickRow;
using ShellTest::DataRows;

// Gives a moment on the day the cards are read: At(12, 0, 31) lies 31 seconds after their read
// time of 12:00:00.
QDateTime At(int hour, int minute, int second) {
  return QDateTime(QDate(2024, 5, 12), QTime(hour, minute, second));
}

// Client A is the root "hq" with its suspicious results window, opened by
// its dialog launcher; client B the desk "desk2" with the view in a window
// of its own. The root writes: RUNNER_110 has two notices (marked as not
// started twice, it ran each time) and a possible early start, RUNNER_111
// a card that was not activated, RUNNER_112 an indefinite result. Cards,
// warnings and the weak battery come in the tests. Cards are read on 12 May
// 2024 at 12:00:00; the lists' "now" is the test clock.
class SuspiciousListViewTest : public RunnerEditNetworkTest {
 protected:
  // The base set-up comes first because the steps below use its nodes, hostA and deskWindow. The
  // helpers are wrapped in ASSERT_NO_FATAL_FAILURE since a fatal assertion returns only from the
  // function it stands in; without the wrapper SetUp would go on with half the data.
  void SetUp() override {
    RunnerEditNetworkTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(GiveNoticesAndEarlyStart(kNotices));
    // Both edits are made in one call, and the condition is given for RUNNER_112 alone, whose edit
    // is the later of the two.
    ASSERT_NO_FATAL_FAILURE(RootWrites(
        [&](OrvikClient2::clsChangesData& journal) {
          journal.AddCompulsoryResultEdit(kCardError, QStringLiteral("NO ACTIVATE"), -1.0, 0, -1.0,
                                          0, 0.0, 0);
          journal.AddCompulsoryResultEdit(kIndefinite, QStringLiteral("?"), -1.0, 0, -1.0, 0, 0.0,
                                          0);
        },
        [&](const OrvikClient2::clsRunnerData& runner) { return runner.IndefiniteResultFlag(); },
        kIndefinite));
    hostA.Dialog().ShowSuspiciousResultListWindow();
    // The launcher returns no window, so it is looked up by class name. Exactly one must be open;
    // a second one left by another test would stop the set-up here.
    const QList<QWidget*> windows =
        OpenWindowList::Windows(QStringLiteral("frmSuspiciousResultList"));
    ASSERT_EQ(windows.size(), 1);
    windowA = qobject_cast<frmSuspiciousResultList*>(windows.first());
    ASSERT_NE(windowA, nullptr);
    viewB = qobject_cast<ctlSuspiciousListView*>(
        ControlFactory::Create(QStringLiteral("OrvikControl2.ctlSuspiciousListView"), &deskWindow));
    ASSERT_NE(viewB, nullptr);
    viewB->resize(900, 400);
    viewB->setClientSystemObject(&desk.clientSystem);
    viewB->show();
  }
  // Usable only after SetUp has found the window, as windowA is null until then.
  ctlSuspiciousListView& ViewA() { return *windowA->HostedView(); }
  // The object in the Card role must be a clsCardData, because the result of the cast is
  // dereferenced directly.
  static OrvikClient2::clsCardData& Cards(NetViewsTest::Program& node) {
    return *dynamic_cast<OrvikClient2::clsCardData*>(
        node.clientSystem.DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Card));
  }
  static OrvikClient2::clsWarningData& Warnings(NetViewsTest::Program& node) {
    return *dynamic_cast<OrvikClient2::clsWarningData*>(
        node.clientSystem.DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Warning));
  }
  // The warning about a card; nullptr when there is none.
  static std::shared_ptr<OrvikClient2::clsWarningItem> CardWarning(NetViewsTest::Program& node,
                                                                   const QString& cardId) {
    // The first match wins. The shared pointer that is returned keeps the item alive for the
    // caller, even if the table drops it later.
    for (const auto& warning : Warnings(node).WarningTable())
      if (warning->TargetObjectId == cardId) return warning;
    return nullptr;
  }
  // The root's records, once both clients have them.
  void SendFromRoot(const std::function<bool(NetViewsTest::Program&)>& arrived) {
    // The condition has to hold on the root as well as on the desk, because the tests compare the
    // views of both.
    ASSERT_TRUE(Journal(root).FlashStock());
    ASSERT_TRUE(WaitFor([&] { return arrived(root) && arrived(desk); }));
  }
  // A warning about an object nobody has, an Emit card with weak-battery
  // marks and a mark of its own read for RUNNER_113 and one without a
  // competitor, and an SI card without a competitor.
  void ReadCardsAndRaiseWarnings() {
    using namespace OrvikClient2::CourseCheckTest;
    Journal(root).AddRunnerMemoEdit(QStringLiteral("RUNNER_99999"), QStringLiteral("memo"));
    EmitCardOutline emitCard = EmitRun({{31, 3}, {45, 6}, {52, 9}});
    emitCard.punches.insert(emitCard.punches.begin() + 1, Punch{99, Hms(0, 3, 2)});
    // This position counts the mark inserted just before: with 31, 99, 45, 52 in place, begin() +
    // 3 puts the new mark between 45 and 52. The times 0:03:02 and 0:06:03 thus stay in ascending
    // order.
    emitCard.punches.insert(emitCard.punches.begin() + 3, Punch{99, Hms(0, 6, 3)});
    // A mark just before the race's end: the unit's own warning.
    emitCard.punches.push_back(Punch{99, emitCard.raceEnd - Hms(0, 0, 3)});
    Journal(root).AddGotAttendedCard(QStringLiteral("CARD_W2"), 123456, kCardUser,
                                     OrvikClient2::ocdEmit, EmitCardText(emitCard));
    // The same outline serves a second card. The number must be changed before EmitCardText is
    // called again, as the text is built from the outline at that moment.
    emitCard.number = 123457;
    Journal(root).AddGotUnattendedCard(QStringLiteral("CARD_W3"), 123457, OrvikClient2::ocdEmit,
                                       EmitCardText(emitCard));
    SICardOutline si = SIRun({31, 45});
    si.number = 7001;
    Journal(root).AddGotUnattendedCard(QStringLiteral("CARD_W1"), 7001, OrvikClient2::ocdSI,
                                       SICardText(si));
    // The two unattended cards are 123457 and 7001; CARD_W2 was read for a competitor and is not
    // among them. The weak codes are awaited as well, since the battery row depends on them.
    SendFromRoot([](NetViewsTest::Program& node) {
      return Cards(node).UnattendedCardTable()->Count() == 2 &&
             Cards(node).BatteryShortCodeList()->Count() > 0;
    });
  }
  // Any later batch: the lists are rebuilt at its refresh.
  void AnotherBatch() {
    // The phone number only marks the arrival of the batch. It is raised before each write, giving
    // 5551 on the first call, so the wait cannot be met by the value of an earlier batch.
    Journal(root).AddRunnerPhoneNumberEdit(QStringLiteral("RUNNER_113"), QString::number(++phone));
    const QString number = QString::number(phone);
    SendFromRoot([&](NetViewsTest::Program& node) {
      return Runner(node, QStringLiteral("RUNNER_113")).PhoneNumber() == number;
    });
  }
  // Returns a grid row: item 0 stands in row 1, below the header. Callers subtract 1 to get back
  // to an index into RowItemList() or DataRows(). The result is -1 when no item matches, and the
  // first match counts when there are several.
  static int RowOf(const ctlSuspiciousListView& view,
                   const std::function<bool(const SuspiciousRowItem&)>& match) {
    const QList<SuspiciousRowItem>& items = view.RowItemList();
    for (int index = 0; index < items.size(); ++index)
      if (match(items[index])) return index + 1;
    return -1;
  }
  // The kind is tested first, so that item.card is read only on rows of unattended cards.
  static int CardRow(const ctlSuspiciousListView& view, int cardNumber) {
    return RowOf(view, [cardNumber](const SuspiciousRowItem& item) {
      return item.kind == Kind::UnattendedCard && item.card->CardNumber() == cardNumber;
    });
  }
  static int WarningRow(const ctlSuspiciousListView& view, const QString& target) {
    return RowOf(view, [&target](const SuspiciousRowItem& item) {
      return item.kind == Kind::Warning && item.warning->TargetObjectId == target;
    });
  }
  static int KindRow(const ctlSuspiciousListView& view, Kind kind) {
    return RowOf(view, [kind](const SuspiciousRowItem& item) { return item.kind == kind; });
  }

  static inline const QString kNotices = QStringLiteral("RUNNER_110");
  static inline const QString kCardError = QStringLiteral("RUNNER_111");
  static inline const QString kIndefinite = QStringLiteral("RUNNER_112");
  static inline const QString kCardUser = QStringLiteral("RUNNER_113");
  frmSuspiciousResultList* windowA = nullptr;
  ctlSuspiciousListView* viewB = nullptr;
  int phone = 5550;
};

TEST_F(SuspiciousListViewTest, EveryKindOfRowShowsOnBothClientsInItsOrder) {
  // The clock is put in place before the cards arrive, because the lists compare the read time
  // with it whenever they are built.
  Platform::TestClock clock(At(12, 0, 20));
  Platform::ScopedClock clockScope{clock};
  ReadCardsAndRaiseWarnings();
  // The time a card has to wait lies between 20 and 31 seconds: there is no row for it yet at
  // 12:00:20, but there is one at 12:00:31.
  EXPECT_EQ(CardRow(ViewA(), 7001), -1) << "read 20 seconds ago";
  EXPECT_EQ(CardRow(*viewB, 7001), -1);
  // Moving the clock does not rebuild the lists by itself. The batch that follows brings the
  // refresh at which the 31 seconds are noticed.
  clock.SetDateTime(At(12, 0, 31));
  AnotherBatch();

  for (ctlSuspiciousListView* view : {&ViewA(), viewB}) {
    SCOPED_TRACE(view == viewB ? "client B" : "client A");
    const QList<SuspiciousRowItem>& items = view->RowItemList();
    // The checks below use one index for the items and for the table's rows, so a difference in
    // length has to end the test here.
    ASSERT_EQ(DataRows(view->Table()).size(), items.size());
    // Messages, warnings, cards, battery: each group after the one before.
    EXPECT_TRUE(std::is_sorted(
        items.begin(), items.end(),
        [](const SuspiciousRowItem& a, const SuspiciousRowItem& b) { return a.kind < b.kind; }));
    // The runner's two notices and its possible early start, one after another.
    const int first = RowOf(*view, [](const SuspiciousRowItem& item) {
      return item.kind == Kind::Message && item.message.ObjectId == kNotices;
    });
    ASSERT_GT(first, 0);
    // The expected texts come from the desk's runner for both views, so client A's rows are also
    // held against the other node's data.
    const QList<OrvikClient2::clsSuspiciousMessage> messages =
        Runner(desk, kNotices).SuspiciousMessageList();
    ASSERT_EQ(messages.size(), 3);
    const OrvikClient2::OrvikSuspiciousReasonType reasons[] = {
        OrvikClient2::ostNoticeLog, OrvikClient2::ostNoticeLog, OrvikClient2::ostLatePossibility};
    // first counts from 1, so first - 1 + offset is the index of the item. With first = 1 the
    // three messages would be items 0, 1 and 2.
    for (int offset = 0; offset < 3; ++offset) {
      EXPECT_EQ(items[first - 1 + offset].message.ReasonType, reasons[offset]);
      EXPECT_EQ(DataRows(view->Table())[first - 1 + offset],
                (QStringList{QString(), "(110)", Runner(desk, kNotices).ClassName(),
                             Runner(desk, kNotices).RunnerName(), messages[offset].Message}));
    }
    // An Emit card warning names the card's competitor, or nobody.
    const OrvikClient2::clsRunnerData& user = Runner(desk, kCardUser);
    const int named = WarningRow(*view, QStringLiteral("CARD_W2"));
    ASSERT_GT(named, 0);
    // mid(1, 3) takes the number, the class and the name, and leaves out the mark in column 0 and
    // the message in column 4.
    EXPECT_EQ(DataRows(view->Table())[named - 1].mid(1, 3),
              (QStringList{"(113)", user.ClassName(), user.RunnerName()}));
    const int unnamed = WarningRow(*view, QStringLiteral("CARD_W3"));
    ASSERT_GT(unnamed, 0);
    EXPECT_EQ(DataRows(view->Table())[unnamed - 1].mid(1, 3), (QStringList{"---", "---", "---"}));
    EXPECT_GT(KindRow(*view, Kind::Warning), 0);
    // The card waited 31 seconds.
    const int card = CardRow(*view, 7001);
    ASSERT_GT(card, 0);
    EXPECT_EQ(DataRows(view->Table())[card - 1],
              (QStringList{QString(), "---", "---", "---",
                           GetResourceText("RES_MESSAGE_UNATTENDED_CARD_EXISTS")
                               .replace(QLatin1String("$1"), QLatin1String("7001"))}));
    // One row for the weak units, last, with their codes in ascending order.
    const int battery = KindRow(*view, Kind::Battery);
    // battery is a grid row counted from 1, so being equal to the number of items means that it is
    // the last row.
    ASSERT_EQ(battery, items.size());
    // The codes are copied and sorted here, so the order in which the code list holds them does
    // not matter. Codes 45 and 31, for example, would be expected as " 31 45" after the message.
    QList<int> codes;
    for (int code : *Cards(desk).BatteryShortCodeList()) codes << code;
    std::sort(codes.begin(), codes.end());
    QString expected = GetResourceText("RES_MESSAGE_EMIT_BATTERY_SHORT");
    for (int code : codes) expected += QLatin1Char(' ') + QString::number(code);
    EXPECT_EQ(DataRows(view->Table())[battery - 1],
              (QStringList{QString(), "---", "---", "---", expected}));
    EXPECT_TRUE(items[battery - 1].batteryText.startsWith(QLatin1String("BATTERY_SHORT_UNIT\t")));
  }
  EXPECT_EQ(DataRows(ViewA().Table()), DataRows(viewB->Table()));
}

// Confirming on client A records it through the journal; both clients then
// show the mark, a second confirmation withdraws it, Cancel records nothing.
TEST_F(SuspiciousListViewTest, AWarningAndTheWeakBatteryAreConfirmedAndWithdrawnOnBothClients) {
  ReadCardsAndRaiseWarnings();
  windowA->show();
  const QString mark = GetResourceText("RES_CLIENT_CONTROL_WARNING_CONFIRMED_FLAG");
  // With an empty mark a confirmed row would look like an unconfirmed one, and the waits for the
  // mark would end without a change.
  ASSERT_FALSE(mark.isEmpty());
  const QString confirm = GetResourceText("RES_WARNING_LOG_CONFIRM");
  const QString withdraw = GetResourceText("RES_WARNING_LOG_NON_CONFIRM");
  // The cases hold functions instead of values: the row is searched again for each use, because
  // the list is rebuilt after a confirmation, and the warning's text exists only once the warning
  // has been raised.
  const struct {
    const char* row;
    std::function<int(const ctlSuspiciousListView&)> find;
    // The box's text before its question.
    std::function<QString()> before;
    std::function<bool(NetViewsTest::Program&)> confirmed;
  } cases[] = {
      {"warning", [](const ctlSuspiciousListView& view) { return WarningRow(view, "CARD_W2"); },
       [this] { return CardWarning(root, "CARD_W2")->Expression + QStringLiteral("\r\n\r\n"); },
       [](NetViewsTest::Program& node) { return CardWarning(node, "CARD_W2")->ConfirmedFlag; }},
      {"battery", [](const ctlSuspiciousListView& view) { return KindRow(view, Kind::Battery); },
       [] { return QString(); },
       [](NetViewsTest::Program& node) { return Cards(node).BatteryShortCodeConfirmed(); }},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.row);
    // The lambda returns nothing, as ASSERT_GT demands. Its failure ends only the lambda, which is
    // why the calls stand in ASSERT_NO_FATAL_FAILURE.
    const auto doubleClick = [&] {
      const int at = row.find(ViewA());
      ASSERT_GT(at, 0);
      ClickRow(*ViewA().Grid(), at, true);
    };
    const auto shownMark = [&](const ctlSuspiciousListView& view) {
      return view.Table().Text(row.find(view), 0);
    };
    const auto bothShow = [&](const QString& text) {
      return WaitFor([&] { return shownMark(ViewA()) == text && shownMark(*viewB) == text; });
    };
    // Read once for each case, before the first click, and used for both questions, the one to
    // confirm and the one to withdraw.
    const QString before = row.before();

    // The answer is queued before the click, because the box opens and is answered while the click
    // is being handled.
    prompt.QueueAnswer(Prompt::Answer::Cancel);
    ASSERT_NO_FATAL_FAILURE(doubleClick());
    ASSERT_FALSE(prompt.Records().isEmpty());
    EXPECT_EQ(prompt.Records().last().message.text, before + confirm);
    EXPECT_EQ(prompt.Records().last().message.title, ViewA().Caption());
    EXPECT_EQ(prompt.Records().last().message.buttons, Prompt::Buttons::OkCancel);
    EXPECT_TRUE(Journal(root).NetworkWaitList().Entries().empty()) << "Cancel records nothing";

    prompt.QueueAnswer(Prompt::Answer::Ok);
    ASSERT_NO_FATAL_FAILURE(doubleClick());
    EXPECT_TRUE(bothShow(mark));
    // The flag is read on the desk, which did not do the confirming, so the record must have
    // travelled there.
    EXPECT_TRUE(row.confirmed(desk));
    SaveWindowScreenshot(
        *windowA, QStringLiteral("frmSuspiciousResultList-confirmed-") + QLatin1String(row.row));

    // The same double-click on a confirmed row asks the opposite question, and Ok empties column 0
    // again.
    prompt.QueueAnswer(Prompt::Answer::Ok);
    ASSERT_NO_FATAL_FAILURE(doubleClick());
    EXPECT_EQ(prompt.Records().last().message.text, before + withdraw);
    EXPECT_TRUE(bothShow(QString()));
    EXPECT_FALSE(row.confirmed(desk));
  }
  EXPECT_EQ(prompt.UnscriptedCount(), 0);
}

// A double-click acts by the kind of the row. The cards were read long
// before the present time.
TEST_F(SuspiciousListViewTest, ADoubleClickOpensTheWindowOfTheRowsKind) {
  ReadCardsAndRaiseWarnings();
  windowA->move(120, 90);
  windowA->show();
  SaveWindowScreenshot(*windowA, QStringLiteral("frmSuspiciousResultList"));
  // Returns a function, so that the search runs when its case is reached. The runner and the
  // reason are captured by value, because the returned function outlives this call.
  const auto messageRow = [this](const QString& runner,
                                 OrvikClient2::OrvikSuspiciousReasonType reason) {
    return [this, runner, reason] {
      return RowOf(ViewA(), [&](const SuspiciousRowItem& item) {
        return item.kind == Kind::Message && item.message.ObjectId == runner &&
               item.message.ReasonType == reason;
      });
    };
  };
  const struct {
    const char* window;
    std::function<int()> row;
  } cases[] = {
      {"frmRunnerResultEdit", messageRow(kNotices, OrvikClient2::ostLatePossibility)},
      {"frmRunnerCardInfo", messageRow(kCardError, OrvikClient2::ostCardError)},
      {"frmRunnerInfo", messageRow(kNotices, OrvikClient2::ostNoticeLog)},
      {"frmRunnerInfo", messageRow(kIndefinite, OrvikClient2::ostIndefiniteResult)},
      {"frmCompetitorCardInfo", [this] { return CardRow(ViewA(), 7001); }},
  };
  for (const auto& step : cases) {
    SCOPED_TRACE(step.window);
    const int row = step.row();
    ASSERT_GT(row, 0);
    // frmRunnerInfo occurs twice in the cases and its first window stays open, so the check asks
    // for one window more than before, not for exactly one.
    const QList<QWidget*> before = OpenWindowList::Windows(QLatin1String(step.window));
    ClickRow(*ViewA().Grid(), row, true);
    const QList<QWidget*> after = OpenWindowList::Windows(QLatin1String(step.window));
    ASSERT_EQ(after.size(), before.size() + 1);
    if (QLatin1String(step.window) == QLatin1String("frmRunnerResultEdit")) {
      using Common::frmTwips::ToPixels;
      // The result editor opens 900 twips to the right of the list window and 900 below it, which
      // is why the list window was moved to a known place first.
      EXPECT_EQ(after.last()->pos(), windowA->pos() + QPoint(ToPixels(900), ToPixels(900)));
    }
  }
  // The header opens nothing, nor asks anything.
  const int windows = QApplication::topLevelWidgets().size();
  ClickRow(*ViewA().Grid(), 0, true);
  EXPECT_EQ(QApplication::topLevelWidgets().size(), windows);
  EXPECT_TRUE(prompt.Records().isEmpty());
}

// Without anything to look at the list has one empty row, on which a
// double-click does nothing.
TEST(SuspiciousListViewEmptyTest, TheEmptyListHasOneBlankRowThatOpensNothing) {
  InstalledTexts texts;
  QWidget host;
  auto* view = qobject_cast<ctlSuspiciousListView*>(
      ControlFactory::Create(QStringLiteral("OrvikControl2.ctlSuspiciousListView"), &host));
  ASSERT_NE(view, nullptr);
  host.resize(700, 300);
  view->resize(700, 300);
  host.show();
  // The view was given no client system and so has nothing to list. The blank row has five cells,
  // as many as a filled one.
  EXPECT_EQ(DataRows(view->Table()), QList<QStringList>{QStringList(5, QString())});
  const int windows = QApplication::topLevelWidgets().size();
  // Row 1 is the blank row, since row 0 is the header.
  ClickRow(*view->Grid(), 1, true);
  EXPECT_EQ(QApplication::topLevelWidgets().size(), windows);
}

}  // namespace
}  // namespace OrvikClientCtrl2
