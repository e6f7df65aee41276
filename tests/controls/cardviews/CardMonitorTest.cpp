/*
 * Runs a card monitor widget against notices from a network of a root node and a desk node, and
 * checks the texts, visible parts, focus and follow-up actions it produces. The fixture puts the
 * monitor on the desk window. A test looks up a desk notice by card number, may alter a copy of
 * it, and hands it over through Show before reading the widget. Where a test enters a card or an
 * edit at the root, it waits until the change has reached the desk, because the nodes do not
 * update in the same call.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <functional>

#include "client/cards/clsCardReaderNotice.h"
#include "client/data/clsEventData.h"
#include "client/entities/clsEmitChecker.h"
#include "client/entities/clsLapData.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/cardviews/ctlCardMonitor.h"
#include "controls/cardviews/ctlEmitLabelView.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/OpenerStandInWindow.h"
#include "support/WindowScreenshot.h"
#include "tests/controls/cardviews/ReadCardNetwork.h"

namespace OrvikClientCtrl2::CardViewsTest {
namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;
using OrvikClient2::clsCardReaderNotice;

// A card monitor on the desk, made by the control factory.
class CardMonitorTest : public ReadCardNetworkTest {
 protected:
  void SetUp() override {
    ReadCardNetworkTest::SetUp();
    // A fatal assertion in the base SetUp leaves only that function, so it has to be tested here
    // before deskWindow is used.
    if (HasFatalFailure()) return;
    monitor = qobject_cast<ctlCardMonitor*>(
        ControlFactory::Create(QStringLiteral("OrvikControl2.ctlCardMonitor"), &deskWindow));
    // The cast gives null both when the factory makes nothing and when it makes another type, so
    // this covers both.
    ASSERT_NE(monitor, nullptr);
    monitor->show();
  }
  // The newest notice on `node` of the card numbered `cardNumber`.
  static std::shared_ptr<clsCardReaderNotice> NoticeOf(NetViewsTest::Program& node,
                                                       int cardNumber) {
    // Items are numbered from 1 and searched from the end, so with several notices of one card the
    // last in the list wins. Notices without a card item are skipped. Null means no match, which
    // lets tests poll this function while waiting for a card to arrive.
    const auto notices = Cards(node).ReaderNoticeList();
    for (int i = notices->Count(); i >= 1; --i) {
      const auto& notice = notices->Item(i);
      if (notice->CardItem && notice->CardItem->CardNumber() == cardNumber) return notice;
    }
    return nullptr;
  }
  // A copy of a notice of the desk, changed by `change`.
  static std::shared_ptr<clsCardReaderNotice> Changed(
      const std::shared_ptr<clsCardReaderNotice>& notice,
      const std::function<void(clsCardReaderNotice&)>& change) {
    // Copying the notice alone would leave both notices pointing at the same card item, and a
    // change such as setUserObjectId would then alter the desk's own data. The card item is
    // therefore copied too. Other objects that the notice points to are not cloned, so a change
    // may replace or reset those pointers but should not write through them. The notice and its
    // card item must not be null.
    auto copy = std::make_shared<clsCardReaderNotice>(*notice);
    copy->CardItem = std::make_shared<OrvikClient2::clsCardItem>(*notice->CardItem);
    change(*copy);
    return copy;
  }
  // A null notice is reported here and does not reach DataSet. The assertion ends Show only, and
  // the calling test carries on.
  void Show(std::shared_ptr<clsCardReaderNotice> notice) {
    ASSERT_NE(notice, nullptr);
    monitor->DataSet(&desk.clientSystem, std::move(notice));
  }
  // Set by SetUp. The test over the kinds of notice deletes it and puts a new one in its place, so
  // keep no other pointer to it across that step.
  ctlCardMonitor* monitor = nullptr;
};

// One row of the table test. An empty change means that the desk's notice is shown as it is.
struct NoticeCase {
  const char* name;
  int cardNumber;
  // Applied to a copy of the desk's notice of that card.
  std::function<void(clsCardReaderNotice&)> change;
  // The key of a resource text, looked up when the caption is compared.
  const char* activateCaption;
  // A null string here or in readTime does not expect an empty label: it accepts any text except
  // the dashes of noTime. A non-null string must match exactly.
  QString activateTime;
  QString readTime;
  bool labelShown;
  bool detailShown;
  bool inputShown;
};

// Card 8001092 appears in the first and the last row. That works because the last row strips the
// physical card and the runner from a copy, which leaves the desk's notice intact.
TEST_F(CardMonitorTest, EachKindOfNoticeShowsItsTimesLabelAndRunner) {
  const QString noTime = QStringLiteral("------");
  const std::vector<NoticeCase> cases = {
      {"SPORTident without check punch", 8001092, nullptr, "RES_CARD_CHECK_TIME", noTime, QString(),
       false, true, false},
      {"SPORTident with check punch", 8001093, nullptr, "RES_CARD_CHECK_TIME",
       QStringLiteral("10:10:00"), QString(), false, true, false},
      {"Emit card", 123456, nullptr, "RES_LABEL_ACTIVATE_TIME", QString(), QString(), true, true,
       false},
      {"no physical card", 8001092,
       [](clsCardReaderNotice& notice) {
         notice.PhysicalCardItem.reset();
         notice.RunnerId.clear();
       },
       "RES_LABEL_ACTIVATE_TIME", noTime, noTime, false, false, false},
  };
  for (const NoticeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The monitor starts fresh, so the label drawing's kept state is its first.
    delete monitor;
    monitor = new ctlCardMonitor(&deskWindow);
    auto notice = NoticeOf(desk, c.cardNumber);
    ASSERT_NE(notice, nullptr);
    if (c.change) notice = Changed(notice, c.change);
    Show(notice);
    EXPECT_EQ(monitor->ActivateTimeCaption()->text(), GetResourceText(c.activateCaption));
    if (!c.activateTime.isNull())
      EXPECT_EQ(monitor->ActivateTimeLabel()->text(), c.activateTime);
    else
      EXPECT_NE(monitor->ActivateTimeLabel()->text(), noTime);
    if (!c.readTime.isNull())
      EXPECT_EQ(monitor->ReadTimeLabel()->text(), c.readTime);
    else
      EXPECT_NE(monitor->ReadTimeLabel()->text(), noTime);
    // isVisibleTo asks whether the part would show if the monitor did. isVisible would not do,
    // since the loop does not call show on the new monitor.
    EXPECT_EQ(monitor->LabelView()->isVisibleTo(monitor), c.labelShown);
    EXPECT_EQ(monitor->ShowDetailButton()->isVisibleTo(monitor), c.detailShown);
    EXPECT_EQ(monitor->InputPanel()->isVisibleTo(monitor), c.inputShown);
    // Only the start is compared, because start number, class and start time can follow the card
    // number, as in "<8001092> (104)   ...".
    EXPECT_TRUE(monitor->CardNumberLabel()->text().startsWith(
        notice->CardItem->CardNumberToString(QStringLiteral("\\<0000\\>"))));
  }
}

TEST_F(CardMonitorTest, TheDetailButtonOpensTheInformationWindowOfTheShownRunner) {
  OpenerStandInWindow::RegisterFor({"frmRunnerInfo"});
  Show(NoticeOf(desk, 8001092));
  monitor->ShowDetailButton()->click();
  const QList<QWidget*> windows = OpenWindowList::Windows(QStringLiteral("frmRunnerInfo"));
  ASSERT_EQ(windows.size(), 1);
  // The library's own window, once there is one, has no calls to read.
  if (auto* standIn = qobject_cast<OpenerStandInWindow*>(windows.first())) {
    // The recorded call proves that the button passes on the id of the runner in the notice,
    // RUNNER_104 for card 8001092.
    EXPECT_EQ(standIn->Calls(), QStringList{QStringLiteral("DataSet RUNNER_104")});
  }
  EXPECT_TRUE(windows.first()->isVisible());
  delete windows.first();
}

// Start number, class and start time come from the desk's runner data, while the card number comes
// from the notice. The exact comparison also fixes the gaps: three spaces after the start number
// and two before the start time.
TEST_F(CardMonitorTest, AKnownRunnerShowsNumberClassStartAndTheManagedResult) {
  const auto notice = NoticeOf(desk, 8001092);
  Show(notice);
  const auto& runner = Runner(desk, "RUNNER_104");
  EXPECT_EQ(monitor->CardNumberLabel()->text(), QStringLiteral("<8001092> (104)   ") +
                                                    runner.ClassName() + QStringLiteral("  ") +
                                                    runner.StartTimeToString());
  EXPECT_EQ(monitor->Data1Label()->text(), runner.RunnerName() + "  " + runner.ClubName());
  EXPECT_EQ(monitor->Data2Label()->text(), runner.ResultToString(-1, false));
  // With Qt's default automatic format, a name that looks like markup would be rendered instead of
  // shown as typed.
  EXPECT_EQ(monitor->Data1Label()->textFormat(), Qt::PlainText);
}

// The drawn marks as text, to compare drawings.
QStringList MarkTexts(const ctlEmitLabelView& view) {
  QStringList texts;
  for (const EmitLabelDrawing::Mark& mark : view.ShownMarks())
    texts << QStringLiteral("%1 %2 %3 %4")
                 .arg(static_cast<int>(mark.kind))
                 .arg(mark.code)
                 .arg(mark.text, mark.color.name());
  return texts;
}

// On a multi-card event the runner's own card is checked with the others as
// backups, whichever of them the notice is about.
TEST_F(CardMonitorTest, AnEmitCardIsDrawnCheckedWithTheRunnersOwnCardFirst) {
  ASSERT_TRUE(Main(desk).UseMultiCardFlag());
  // A second card of runner 105 that punched only the first half of course A.
  EmitCardOutline half;
  half.number = 123457;
  // The six punches fall at 0:03:00, 0:06:00 and so on up to 0:18:00, before the race end at
  // 0:21:00. The read time becomes 10:16:00 + 0:21:00 = 10:37:00.
  for (int i = 0; i < 6; ++i) half.punches.push_back(Punch{kCourseACodes[i], Hms(0, 3 * i + 3, 0)});
  half.raceEnd = Hms(0, 21, 0);
  half.readTime = Hms(10, 16, 0) + half.raceEnd;
  auto halfCard = std::make_shared<OrvikClient2::clsEmitCardData>();
  halfCard->setOrvikFormat(EmitCardText(half));
  auto halfRead = std::make_shared<OrvikClient2::clsPhysicalCardData>();
  halfRead->SetEmitCardData(halfCard);
  root.clientSystem.CardManagerObject()->ManageCompetitorCard(halfRead, true, true, false, false,
                                                              true, true, 105, 0);
  ASSERT_TRUE(NetViewsTest::WaitFor([&] { return NoticeOf(desk, 123457) != nullptr; }));
  ASSERT_EQ(NoticeOf(desk, 123457)->RunnerId, QStringLiteral("RUNNER_105"));
  // The notice and the runner's second card are awaited separately, since seeing one at the desk
  // does not prove that the other is there. CardOf counts from 1.
  ASSERT_TRUE(NetViewsTest::WaitFor([&] { return !CardOf("RUNNER_105", 2).isEmpty(); }));
  Show(NoticeOf(desk, 123457));
  ASSERT_TRUE(monitor->LabelView()->isVisibleTo(monitor));

  const auto& runner = Runner(desk, "RUNNER_105");
  const auto course = *Main(desk).CourseDataTable()->Find(runner.CourseData()->ObjectId());
  const auto own = Cards(desk).PhyisicalCardData(Cards(desk).CardItem(CardOf("RUNNER_105", 1)));
  const auto other = Cards(desk).PhyisicalCardData(Cards(desk).CardItem(CardOf("RUNNER_105", 2)));
  // Makes sure that the first card is not the one in the notice; otherwise the test would not show
  // that the monitor goes back to the runner's own card.
  ASSERT_EQ(own->CardNumber(), 123456);
  const OrvikClient2::clsEventData& event = Settings(desk);
  OrvikClient2::clsEmitChecker withBackups;
  OrvikClient2::PhysicalCardList backups{other};
  withBackups.Check(own->EmitCardData(), &backups, course, event.UseDnfResult(),
                    event.IgnoreMissPunch());
  OrvikClient2::clsEmitChecker alone;
  alone.Check(other->EmitCardData(), nullptr, course, event.UseDnfResult(),
              event.IgnoreMissPunch());
  // The expected marks come from the same view class, so the test compares which cards were
  // checked and does not fix the look of the drawing. The checkers are declared before the views
  // and so outlive them.
  ctlEmitLabelView expected;
  expected.setEmitCheckerObject(&withBackups);
  ctlEmitLabelView noticeCardAlone;
  noticeCardAlone.setEmitCheckerObject(&alone);
  // If both checks gave the same marks, the last comparison would pass whichever card came first.
  ASSERT_NE(MarkTexts(expected), MarkTexts(noticeCardAlone));
  EXPECT_EQ(MarkTexts(*monitor->LabelView()), MarkTexts(expected));
}

TEST_F(CardMonitorTest, SeveralCandidatesOfferTheInputPanelWithTheFocusInTheNumberBox) {
  deskWindow.activateWindow();
  Show(Changed(NoticeOf(desk, 8001092), [](clsCardReaderNotice& notice) {
    // The runner and the card's registered user are both cleared, so that the candidate list is
    // all that is left to name a runner.
    notice.RunnerId.clear();
    notice.CardItem->setUserObjectId(QString());
    notice.RunnerIdList = {QStringLiteral("RUNNER_104"), QStringLiteral("RUNNER_999"),
                           QStringLiteral("RUNNER_102")};
    notice.ManagedResult = QStringLiteral("SEVERAL");
  }));
  EXPECT_EQ(monitor->Data1Label()->text(), QStringLiteral("SEVERAL"));
  ASSERT_TRUE(monitor->InputPanel()->isVisibleTo(monitor));
  EXPECT_FALSE(monitor->ShowDetailButton()->isVisibleTo(monitor));
  // Three ids give two rows: RUNNER_999 gets none, and the other two keep their order.
  ASSERT_EQ(monitor->RunnerList()->count(), 2);
  EXPECT_TRUE(monitor->RunnerList()->item(0)->text().contains(QStringLiteral("(104)")));
  EXPECT_TRUE(monitor->RunnerList()->item(1)->text().contains(QStringLiteral("(102)")));
  EXPECT_TRUE(monitor->StartNumberText()->text().isEmpty());
  // Asks the window for its focus child, which does not depend on the window system having really
  // activated the window.
  EXPECT_EQ(deskWindow.focusWidget(), monitor->StartNumberText());
  EXPECT_TRUE(SaveWindowScreenshot(*monitor, QStringLiteral("ctlCardMonitor-input")));

  // A click on a candidate puts its number into the box.
  monitor->RunnerList()->setCurrentRow(1);
  // Setting the current row does not emit itemClicked, so the signal is sent by hand.
  emit monitor->RunnerList()->itemClicked(monitor->RunnerList()->item(1));
  EXPECT_EQ(monitor->StartNumberText()->text(), QStringLiteral("102"));
  // A refresh of the main data rebuilds the panel and empties the box.
  Journal(root).AddRunnerMemoEdit(QStringLiteral("RUNNER_101"), QStringLiteral("refresh"));
  ASSERT_TRUE(Journal(root).FlashStock());
  ASSERT_TRUE(NetViewsTest::WaitFor(
      [&] { return Runner(desk, "RUNNER_101").Memo() == QStringLiteral("refresh"); }));
  EXPECT_TRUE(monitor->StartNumberText()->text().isEmpty());
  EXPECT_EQ(monitor->RunnerList()->count(), 2);
}

TEST_F(CardMonitorTest, ACardOfNoRunnerNamesItsRegisteredUser) {
  Show(Changed(NoticeOf(desk, 123456), [](clsCardReaderNotice& notice) {
    notice.RunnerId.clear();
    notice.ManagedResult = QStringLiteral("UNKNOWN");
    // The registered user is stored on the card item, not on the notice, so this relies on Changed
    // having copied the card item.
    notice.CardItem->setUserObjectId(QStringLiteral("RUNNER_105"));
  }));
  EXPECT_EQ(monitor->Data1Label()->text(),
            QStringLiteral("UNKNOWN ") + GetResourceText("RES_CLIENT_RIGHT_ARROW") +
                QLatin1Char(' ') + Runner(desk, "RUNNER_105").RunnerName());
  EXPECT_TRUE(monitor->Data2Label()->text().isEmpty());
  EXPECT_TRUE(monitor->InfoLabel()->text().isEmpty());
}

TEST_F(CardMonitorTest, ADisqualifiedRunnerShowsTheDisqualificationDetailFirst) {
  const auto& runner = Runner(desk, "RUNNER_107");
  ASSERT_TRUE(runner.DisqualifyFlag());
  Main(desk).RunnerData(QStringLiteral("RUNNER_107"))->AddNoticeLog(QStringLiteral("Look here"));
  Show(NoticeOf(desk, 323232));
  EXPECT_EQ(monitor->Data2Label()->text(), runner.BasicResult());
  const auto lap = desk.clientSystem.DataSystemObject()->LapData(QStringLiteral("RUNNER_107"));
  ASSERT_NE(lap, nullptr);
  const QStringList lines = monitor->InfoLabel()->text().split(QStringLiteral("\r\n"));
  // More lines are allowed, since a message brings its own line break and the split can then end
  // with an empty entry.
  ASSERT_GE(lines.size(), 2);
  EXPECT_EQ(lines.at(0), lap->DisqDetail());
  EXPECT_EQ(lines.at(1), QStringLiteral("Look here"));
}

TEST_F(CardMonitorTest, APenaltyOrCreditShowsOnlyWithoutUnconfirmedMessages) {
  struct Case {
    double penalty;
    const char* unconfirmedMessage;
    QString info;
  };
  // Times are fractions of a day: 2 of 1440 minutes, shown as 0:02:00. The negative value picks
  // the other text but is shown without its sign.
  const double twoMinutes = 2.0 / 1440;
  const std::vector<Case> cases = {
      {twoMinutes, nullptr,
       GetResourceText("RES_SUSPICIOUS_MESSAGE_PENALTY_TIME") + QStringLiteral(" (0:02:00)")},
      {-twoMinutes, nullptr,
       GetResourceText("RES_SUSPICIOUS_MESSAGE_HANDY_TIME") + QStringLiteral(" (0:02:00)")},
      {twoMinutes, "Check the card", QStringLiteral("Check the card\r\n")},
      {0, nullptr, QString()},
  };
  OrvikClient2::clsRunnerData& runner = *Main(desk).RunnerData(QStringLiteral("RUNNER_104"));
  ASSERT_FALSE(runner.DisqualifyFlag());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.info.toStdString());
    runner.SetPenaltyTime(c.penalty, 0);
    // All cases share one runner, so messages of earlier rows must be confirmed first. Otherwise
    // "Check the card" from the third row would still appear in the fourth, which expects no text.
    // Message numbers start at 1.
    for (int i = 1; i <= runner.NoticeLogCount(); ++i) runner.setNoticeLogConfirmed(i, true);
    if (c.unconfirmedMessage) runner.AddNoticeLog(QString::fromLatin1(c.unconfirmedMessage));
    Show(NoticeOf(desk, 8001092));
    EXPECT_EQ(monitor->InfoLabel()->text(), c.info);
  }
}

TEST_F(CardMonitorTest, AStartNumberHandsTheCardToTheCardManagerForThatRunner) {
  ReadUnknownCardAtRoot(8005555);
  deskWindow.activateWindow();
  Show(NoticeOf(desk, 8005555));
  ASSERT_TRUE(monitor->InputPanel()->isVisibleTo(monitor));
  // Counted before any input, so that later growth can only come from the number typed below.
  const int deskNotices = NoticeCount(desk);
  const int rootNotices = NoticeCount(root);

  // Letters name no runner: only the box gets the focus back.
  monitor->StartNumberText()->setText(QStringLiteral("abc"));
  // Takes the focus away from the box first; otherwise the next check could pass without the
  // monitor doing anything.
  monitor->setFocus();
  emit monitor->StartNumberText()->returnPressed();
  EXPECT_EQ(deskWindow.focusWidget(), monitor->StartNumberText());
  // Gives pending events a chance to run, so that a wrongly sent card has an opportunity to show
  // up in the count.
  QApplication::processEvents();
  EXPECT_EQ(NoticeCount(desk), deskNotices);

  // The blanks around the number check that they do not stop it from being understood as 108.
  monitor->StartNumberText()->setText(QStringLiteral(" 108 "));
  emit monitor->StartNumberText()->returnPressed();
  ASSERT_TRUE(NetViewsTest::WaitFor(
      [&] { return NoticeCount(desk) > deskNotices && NoticeCount(root) > rootNotices; }));
  // The earlier notice without a runner may still be listed; the search from the end finds the new
  // one first.
  EXPECT_EQ(NoticeOf(desk, 8005555)->RunnerId, QStringLiteral("RUNNER_108"));
  EXPECT_EQ(NoticeOf(root, 8005555)->RunnerId, QStringLiteral("RUNNER_108"));
}

TEST_F(CardMonitorTest, TheSearchWindowPicksARunnerIntoTheNumberBox) {
  ReadUnknownCardAtRoot(8005555);
  Show(NoticeOf(desk, 8005555));
  monitor->SearchNumberButton()->click();
  frmSearchStartNumber* search = monitor->SearchWindow();
  ASSERT_NE(search, nullptr);
  // Stands for the user's choice in the search window. The signal carries the runner's id, and the
  // monitor has to turn it into the start number 103.
  emit search->Selected(QStringLiteral("RUNNER_103"));
  EXPECT_EQ(monitor->StartNumberText()->text(), QStringLiteral("103"));
  // A second use keeps the one window.
  search->close();
  monitor->SearchNumberButton()->click();
  EXPECT_EQ(monitor->SearchWindow(), search);
  EXPECT_TRUE(search->isVisible());
}

// The design's size, higher where the font of its texts needs it.
TEST_F(CardMonitorTest, EveryResizeRestoresTheMonitorsSize) {
  const QSize own = monitor->size();
  EXPECT_EQ(own.width(), ToPixels(8610));
  EXPECT_GE(own.height(), ToPixels(4875));
  monitor->resize(200, 100);
  // Read straight after the resize with no event processing in between, so the size must be
  // restored within that call.
  EXPECT_EQ(monitor->size(), own);
}

}  // namespace
}  // namespace OrvikClientCtrl2::CardViewsTest
