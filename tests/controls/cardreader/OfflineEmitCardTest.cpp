#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "client/base/clsEmitCardData.h"
#include "client/data/clsEventData.h"
#include "client/journal/clsLocalEmitData.h"
#include "client/network/clsFolderData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/system/frmRetry.h"
#include "common/DelimiterTokens.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/cardreader/OfflineEmitCards.h"
#include "controls/cardreader/frmEmitOfflineCard.h"
#include "controls/shell/basClientControlWindows.h"
#include "support/WindowScreenshot.h"
#include "tests/controls/cardreader/EmitDeskSupport.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;
using EmitDeskTest::frmCardManagement;
using EmitDeskTest::kUnattended;

// The desk reads Emit competitor cards while its link to the root is cut,
// joins again and hands them over through the offline card window.
class OfflineEmitCardTest : public EmitDeskTest::EmitDesk {
 protected:
  void TearDown() override {
    for (QWidget* window : QApplication::topLevelWidgets())
      if (qobject_cast<frmEmitOfflineCard*>(window)) delete window;
    EmitDesk::TearDown();
  }
  void CutLink() {
    desk.clientSystem.Disconnect();
    ASSERT_TRUE(WaitUntil([&] { return !desk.IsConnected(); }));
  }
  // Joins again; the records of the cards read meanwhile are given up in the
  // retry window, as they never reached the root: the offline card window
  // hands the cards over.
  void JoinAgain() {
    ASSERT_NO_FATAL_FAILURE(JoinAgainAsked());
    Answer("cmdAway");
  }
  // Joins again, the retry window asking about the records of the cards read meanwhile.
  void JoinAgainAsked() {
    ASSERT_TRUE(desk.Join(port));
    ASSERT_TRUE(WaitUntil([&] { return !Settings(desk).EventId().isEmpty(); }));
    ASSERT_TRUE(
        WaitUntil([] { return !TestSupport::OpenWindows<OrvikClient2::frmRetry>().isEmpty(); }));
  }
  // Answers the retry window with its button.
  static void Answer(const char* button) {
    TestSupport::OpenWindows<OrvikClient2::frmRetry>()
        .first()
        ->findChild<QPushButton*>(QString::fromLatin1(button))
        ->click();
  }
  // The records of the card's read that the root's journal holds.
  int StoredReads(const QString& cardId) {
    const QString journal = root.clientSystem.NetworkSystemObject()
                                ->NetworkDataObject()
                                ->FolderDataObject()
                                ->JoinedData(QStringLiteral("CHANGES"));
    int count = 0;
    for (const QString& line : journal.split(Common::DelimiterTokens::kLineDelimiter))
      if (line.contains(QStringLiteral("ATTENDED_CARD")) && line.contains(cardId)) ++count;
    return count;
  }
  // Reads the card on the desk, dropping any dialog it opens: the identity
  // of the read in the desk's own log.
  QString ReadCard(int cardNumber) {
    const int before = LocalLog().ItemList().size();
    if (frmCardManagement* dialog = Read(cardNumber)) delete dialog;
    const auto& items = LocalLog().ItemList();
    for (int i = before; i < items.size(); ++i)
      if (items.at(i).ItemType == OrvikClient2::OrvikLocalEmitItemType::oleCompetition)
        return items.at(i).EmitCardData()->ObjectId();
    return QString();
  }
  OrvikClient2::clsLocalEmitData& LocalLog() {
    return *desk.clientSystem.LocalSystemObject()->LocalEmitDataObject();
  }
  frmEmitOfflineCard* OpenWindow() {
    return TestSupport::NewOpenWindow<frmEmitOfflineCard>(
        [&] { basClientControl::ShowOffliceEmitCardWindow(&desk.clientSystem); });
  }
  static QStringList Rows(const frmEmitOfflineCard& window) {
    QStringList rows;
    for (int row = 0; row < window.CardList()->count(); ++row)
      rows << window.CardList()->item(row)->text();
    return rows;
  }
  QString NameOf(const char* runner) { return Runner(desk, runner)->RunnerName(); }
};

TEST_F(OfflineEmitCardTest, CardsReadWhileCutOffAreHandedOverOnceTheLinkReturns) {
  const QString eventId = Settings(desk).EventId();
  GiveCard("RUNNER_107", 777803);
  GiveCard("RUNNER_108", 777804);
  GiveCard("RUNNER_109", 777804);
  const QString online = ReadCard(123456);
  ASSERT_TRUE(BothRecord(online, QStringLiteral("4 RUNNER_104")));

  ASSERT_NO_FATAL_FAILURE(CutLink());
  const QStringList offline{ReadCard(777801), ReadCard(99999), ReadCard(777802), ReadCard(777803),
                            ReadCard(777804), ReadCard(100000)};
  ASSERT_FALSE(offline.contains(QString()));
  // The start number given at the desk while the second card was read.
  LocalLog().AddCompetitionCardUser(eventId, offline.at(2), 105);
  // What the list never shows: another event's card, check and test cards,
  // and a logged card whose text gives no valid card.
  const auto last = LocalLog().ItemList().last().EmitCardData();
  const OrvikClient2::clsEmitCardData& card = *last;
  LocalLog().AddCompetitionCard(QStringLiteral("ANOTHER_EVENT"), card);
  LocalLog().AddCheckCard(eventId, card);
  LocalLog().AddTestCard(eventId, card);
  LocalLog().AddCompetitionCard(eventId, OrvikClient2::clsEmitCardData());
  ASSERT_NO_FATAL_FAILURE(JoinAgain());
  for (const QString& id : offline) ASSERT_EQ(Recorded(desk, id), QStringLiteral("none"));

  frmEmitOfflineCard* window = OpenWindow();
  ASSERT_NE(window, nullptr);
  const QStringList rows = Rows(*window);
  ASSERT_EQ(rows.size(), 6);
  const QString unknownUser = GetResourceText("RES_META_ECARD_UNKNOWN");
  const struct {
    const char* number;
    QString user;
  } expected[] = {{"<777801>", unknownUser}, {" <99999>", unknownUser},
                  {"<777802>", NameOf("RUNNER_105")}, {"<777803>", NameOf("RUNNER_107")},
                  {"<777804>", unknownUser}, {"<100000>", unknownUser}};
  for (int row = 0; row < rows.size(); ++row) {
    SCOPED_TRACE(rows.at(row).toStdString());
    EXPECT_TRUE(rows.at(row).startsWith(QLatin1String(expected[row].number) + QStringLiteral("   ")));
    EXPECT_TRUE(rows.at(row).endsWith(GetResourceText("RES_META_ECARD_USER") + u' ' + expected[row].user));
    EXPECT_TRUE(rows.at(row).contains(GetResourceText("RES_META_READ_TIME") + QStringLiteral(" 10:52:")));
  }
  EXPECT_EQ(window->OfflineCards().UnreadableCount(), 1);
  EXPECT_TRUE(window->MessageLabel()->text().contains(Settings(desk).EventName()));
  EXPECT_TRUE(window->MessageLabel()->text().contains(
      GetResourceText("RES_MESSAGE_OFFLINE_CARD_UNREADABLE").replace(QStringLiteral("$1"), QStringLiteral("1"))));
  EXPECT_TRUE(window->OkButton()->isEnabled());
  EXPECT_EQ(window->CancelButton()->x(), ToPixels(4020));
  EXPECT_TRUE(SaveWindowScreenshot(*window, "offline-emit-cards"));

  sounds.played.clear();
  window->OkButton()->click();
  EXPECT_EQ(sounds.played, QStringList{QStringLiteral("beep 0")});
  EXPECT_TRUE(window->isVisible());
  window->SelectAllButton()->click();
  window->CardList()->item(0)->setCheckState(Qt::Unchecked);
  QPointer<frmEmitOfflineCard> open(window);
  window->OkButton()->click();
  EXPECT_TRUE(sounds.played.size() == 1);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(open.isNull());

  EXPECT_TRUE(BothRecord(offline.at(2), QStringLiteral("4 RUNNER_105")));
  EXPECT_TRUE(BothRecord(offline.at(3), QStringLiteral("4 RUNNER_107")));
  EXPECT_TRUE(BothRecord(offline.at(4), kUnattended));
  EXPECT_FALSE(Runner(root, "RUNNER_107")->SecondaryResult().isEmpty());
  EXPECT_EQ(Recorded(root, offline.at(0)), QStringLiteral("none"));

  // The unticked card is offered again, alone.
  frmEmitOfflineCard* again = OpenWindow();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(Rows(*again).size(), 1);
  again->SelectAllButton()->click();
  again->OkButton()->click();
  ASSERT_TRUE(BothRecord(offline.at(0), kUnattended));

  frmEmitOfflineCard* empty = OpenWindow();
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(empty->CardList()->isHidden());
  EXPECT_TRUE(empty->OkButton()->isHidden());
  EXPECT_TRUE(empty->SelectAllButton()->isHidden());
  EXPECT_EQ(empty->CancelButton()->text(), GetResourceText("RES_WINDOW_CLOSE"));
  EXPECT_EQ(empty->CancelButton()->x(), ToPixels(7020));
  EXPECT_TRUE(SaveWindowScreenshot(*empty, "offline-emit-cards-none"));
}

// A card read while cut off, whose records wait to be sent again, handed
// over in the offline card window as well, before or after the retry
// window's answer, is stored once: its waiting records go under their own
// identity, which the root stores once, and no records are made anew.
TEST_F(OfflineEmitCardTest, ACardSentAgainAndHandedOverIsStoredOnce) {
  struct Case {
    const char* name;
    const char* answerFirst;  // before the offline card window opens, or nullptr
    const char* answerAfter;  // once the card was handed over, or nullptr
  };
  const Case cases[] = {
      {"handed over while the retry window asks, then Retry", nullptr, "cmdRetry"},
      {"handed over while the retry window asks, then Away", nullptr, "cmdAway"},
      {"Retry, then handed over before the records come back", "cmdRetry", nullptr},
      {"Away, then handed over", "cmdAway", nullptr},
  };
  int cardNumber = 777950;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(CutLink());
    const QString card = ReadCard(++cardNumber);
    ASSERT_FALSE(card.isEmpty());
    ASSERT_NO_FATAL_FAILURE(JoinAgainAsked());
    if (c.answerFirst) Answer(c.answerFirst);
    frmEmitOfflineCard* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(Rows(*window).size(), 1);
    window->SelectAllButton()->click();
    window->OkButton()->click();
    if (c.answerAfter) Answer(c.answerAfter);
    ASSERT_TRUE(BothRecord(card, kUnattended));
    ASSERT_TRUE(WaitUntil([&] {
      return desk.clientSystem.DataSystemObject()->ChangesDataObject()->NetworkWaitList().IsEmpty();
    }));
    EXPECT_EQ(StoredReads(card), 1);
  }
}

// Opened while cut off the window lists the cards but cannot hand them
// over; a disconnection closes an open window.
TEST_F(OfflineEmitCardTest, WithoutTheLinkNothingCanBeHandedOver) {
  ASSERT_NO_FATAL_FAILURE(CutLink());
  ASSERT_FALSE(ReadCard(777901).isEmpty());
  frmEmitOfflineCard* offline = OpenWindow();
  ASSERT_NE(offline, nullptr);
  EXPECT_EQ(Rows(*offline).size(), 1);
  EXPECT_FALSE(offline->OkButton()->isEnabled());
  delete offline;

  ASSERT_NO_FATAL_FAILURE(JoinAgain());
  QPointer<frmEmitOfflineCard> open = OpenWindow();
  ASSERT_FALSE(open.isNull());
  EXPECT_TRUE(open->OkButton()->isEnabled());
  desk.clientSystem.Disconnect();
  EXPECT_TRUE(WaitUntil([&] { return open.isNull(); }));
}

}  // namespace
}  // namespace OrvikClientCtrl2
