/*
 * Changes and card reads are made at the root node, and the competitor window is opened on the
 * desk node, so a check passes only if data crossed the network and the window displayed it. The
 * first test is a table: an optional preparation writes to the root's journal or reads a card
 * there and waits for the desk, then the window is opened, checked by widget name and closed.
 * Cases share one running event and therefore build on what earlier cases wrote. The second test
 * saves a picture of each panel for two runners and of the window for an unknown runner.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <functional>
#include <vector>

#include "common/CbasGeneralTime.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/cardviews/ReadCardNetwork.h"
#include "controls/liveviews/frmRunnerInfo.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/ViewGrid.h"
#include "support/WindowScreenshot.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::basCommonFunction::GetResourceText;
using NetViewsTest::WaitFor;

// Converts seconds to the time unit of the journal calls, so Seconds(90) is one and a half minutes
// and can be added directly to a stored start time.
double Seconds(double seconds) {
  return seconds * Common::CbasGeneral::kOneSecond;
}

// What the competitor information window shows on the desk for the read
// cards of the sample event (see ReadCardNetworkTest) and a few changes.
class RunnerInfoDisplayTest : public CardViewsTest::ReadCardNetworkTest {
 protected:
  // Takes the last entry of the open window list as the window just opened, so it relies on new
  // windows being appended. The result is null when none is open or the last one is of another
  // type, and callers must check it.
  frmRunnerInfo* OpenOnDesk(const QString& runnerId) {
    hostB.Dialog().ShowObjectWindow(runnerId);
    const QList<QWidget*> windows = OpenWindowList::Windows(QStringLiteral("frmRunnerInfo"));
    return windows.isEmpty() ? nullptr : qobject_cast<frmRunnerInfo*>(windows.last());
  }
  // The root records the changes and the desk has them once `arrived`.
  void RootRecords(const std::function<void(OrvikClient2::clsChangesData&)>& stock,
                   const std::function<bool()>& arrived) {
    // Changes are first gathered in the journal and go out together at the flush. The wait polls
    // the desk's own data, so a window opened afterwards already finds the change. A failed
    // assertion here leaves only this helper, which is why the table loop wraps the preparation in
    // a check of its own.
    stock(Journal(root));
    ASSERT_TRUE(Journal(root).FlashStock());
    ASSERT_TRUE(WaitFor(arrived));
  }
  // A missing label is reported under its name and replaced by an empty static one, so the
  // remaining checks of the case still run and no null pointer is followed.
  static QLabel& Label(const frmRunnerInfo& window, const char* name) {
    auto* label = window.findChild<QLabel*>(QLatin1String(name));
    EXPECT_NE(label, nullptr) << name;
    static QLabel none;
    return label != nullptr ? *label : none;
  }
  // The name must be that of a grid in the window, because the result is dereferenced without a
  // check.
  static ViewGrid& Grid(const frmRunnerInfo& window, const char* name) {
    return *window.findChild<ViewGrid*>(QLatin1String(name));
  }
};

// The order of the rows matters: RUNNER_112 appears twice, and its second row confirms the message
// that the first one caused. Runners are otherwise kept apart, so that one row's changes do not
// alter what another expects.
TEST_F(RunnerInfoDisplayTest, ShowsEachKindOfRunnerAsItIs) {
  const QString noLap = GetResourceText("RES_WINDOW_NONE_LAP");
  // An empty prepare means that the sample data already has the wanted state; the loop tests the
  // function before calling it. Both functions capture locals of the test by reference, which is
  // fine because the table is used only inside it.
  const struct Case {
    const char* name;
    const char* runnerId;
    std::function<void()> prepare;
    std::function<void(const frmRunnerInfo&)> check;
  } cases[] = {
      {"SPORTident card with a check punch", "RUNNER_104", {},
       [&](const frmRunnerInfo& window) {
         // Row 0 of the grid is the header, so the check punch is in row 1, the start in row 2 and
         // control 31 in row 3, where the last checked column counts it as number 1. The check
         // itself has an hour but no text in column 2.
         const ViewGrid& card = Grid(window, "grdCard");
         EXPECT_EQ(card.Text(0, 2), QStringLiteral(".00"));
         EXPECT_EQ(card.Text(1, 0), QStringLiteral("CH"));
         EXPECT_EQ(card.Text(1, 1), QStringLiteral("10:10:00")) << "the hour column";
         EXPECT_EQ(card.Text(1, 2), QString());
         EXPECT_EQ(card.Text(2, 0), QStringLiteral("S")) << "the punches below the check";
         EXPECT_EQ(card.Text(3, 0), QStringLiteral("31"));
         EXPECT_EQ(card.Text(3, 3), QStringLiteral("1"));
       }},
      {"disqualified with a missing lap", "RUNNER_113",
       [&] {
         RootRecords(
             [](OrvikClient2::clsChangesData& journal) {
               // The runner gets the new card number first and the read card is given the same
               // number, so that the two match. Without the wait, the desk could still hold the
               // former number when the card is read.
               journal.AddRunnerCardNumberEdit(QStringLiteral("RUNNER_113"), 8001095, QString());
             },
             [&] { return Runner(desk, "RUNNER_113").CardNumber() == 8001095; });
         ReadAtRoot(CardViewsTest::PhysicalSI(CardViewsTest::WithNumber(
                        CardViewsTest::Runner104Card(52), 8001095)),
                    "RUNNER_113", 1);
       },
       [&](const frmRunnerInfo& window) {
         EXPECT_FALSE(Label(window, "lblDisqDetail").text().isEmpty());
         const ViewGrid& laps = Grid(window, "grdLap");
         // Starting at -1 lets a single assertion cover a search without a hit. Row 0 is skipped
         // as the header, and the last matching row wins if there are several.
         int missing = -1;
         for (int row = 1; row < laps.rowCount(); ++row)
           if (laps.Text(row, 2) == noLap) missing = row;
         ASSERT_GT(missing, 0);
         EXPECT_EQ(laps.Text(missing, 3), QString());
         // The missing control has no elapsed time, but the row after it has one again, so a gap
         // does not blank the rest of the grid. The finish row marked F comes last, so a missing
         // control has a row below it.
         EXPECT_FALSE(laps.Text(missing + 1, 3).isEmpty()) << "the elapsed time goes on";
         EXPECT_EQ(laps.Text(laps.rowCount() - 1, 0), QStringLiteral("F"));
         EXPECT_EQ(laps.Text(1, 0), QStringLiteral("1"));
         EXPECT_EQ(laps.Text(1, 1), QStringLiteral("31"));
       }},
      {"Emit card whose punch runs back", "RUNNER_107", {},
       [&](const frmRunnerInfo& window) {
         // Only the hour of the punch that breaks the time order is left blank. The start row is
         // not affected, and the rows from the next punch to the last one checked keep their
         // hours.
         const ViewGrid& card = Grid(window, "grdCard");
         EXPECT_EQ(card.Text(0, 1), GetResourceText("RES_WINDOW_PUNCH_TIME"));
         EXPECT_EQ(card.Text(0, 2), GetResourceText("RES_WINDOW_PUNCH_HOUR"));
         EXPECT_EQ(card.Text(1, 0), QStringLiteral("S"));
         EXPECT_EQ(card.Text(2, 2), QString()) << "later than the punch after it";
         EXPECT_FALSE(card.Text(3, 2).isEmpty());
         EXPECT_FALSE(card.Text(card.rowCount() - 1, 2).isEmpty());
       }},
      {"one card, finished", "RUNNER_105", {},
       [&](const frmRunnerInfo& window) {
         // A runner with a single card uses the one large label, with the number in angle
         // brackets, and the numbered labels stay hidden. The case with a second and a fifth card
         // checks the opposite arrangement.
         EXPECT_EQ(Label(window, "lblCardNumber").text(), QStringLiteral("<123456>"));
         EXPECT_FALSE(Label(window, "lblCardNumber").isHidden());
         EXPECT_TRUE(Label(window, "lblCardNumber2_2").isHidden());
         EXPECT_FALSE(Label(window, "imgResultBlueArrow0").isHidden());
         EXPECT_TRUE(Label(window, "imgResultGrayArrow0").isHidden());
         EXPECT_EQ(Label(window, "lblResultCaption").palette().color(QPalette::WindowText),
                   QColor(0, 0, 96));
         EXPECT_TRUE(Label(window, "lblGross").isHidden());
         EXPECT_TRUE(window.CheckButton()->isHidden()) << "no messages";
         // Two rows are the header and one blank row: a runner without categories still gets an
         // empty line instead of a bare header.
         EXPECT_EQ(Grid(window, "grdCategory").rowCount(), 2);
         EXPECT_EQ(Grid(window, "grdCategory").Text(1, 0), QString()) << "in no category";
         EXPECT_TRUE(Label(window, "lblBattery").isHidden());
       }},
      {"a second and a fifth card", "RUNNER_108",
       [&] {
         RootRecords(
             [](OrvikClient2::clsChangesData& journal) {
               // The four numbers fill slots 2 to 5 in that order, so slot 2 gets 2, slots 3 and 4
               // get 0 and slot 5 gets 5. The wait looks at slot 5, which shows that the edit has
               // arrived.
               journal.AddRunnerMultiCardNumberEdit(QStringLiteral("RUNNER_108"), 2, 0, 0, 5);
             },
             [&] { return Runner(desk, "RUNNER_108").CardNumber5() == 5; });
       },
       [&](const frmRunnerInfo& window) {
         EXPECT_TRUE(Label(window, "lblCardNumber").isHidden());
         EXPECT_TRUE(Label(window, "lblCardNumberCaption").isHidden());
         for (int slot = 2; slot <= 5; ++slot) {
           // The temporary byte array lives until the end of this statement, which is enough: the
           // name is used only for the lookup, and the returned reference is to the label, not to
           // the text.
           const QLabel& label =
               Label(window, QStringLiteral("lblCardNumber2_%1").arg(slot).toLatin1().constData());
           EXPECT_FALSE(label.isHidden());
           // Empty slots are shown as 0 and are not hidden, so the expected texts are 2, 0, 0 and
           // 5.
           EXPECT_EQ(label.text(), QString::number(slot == 2 || slot == 5 ? slot : 0));
         }
       }},
      {"group members", "RUNNER_109",
       [&] {
         RootRecords(
             [](OrvikClient2::clsChangesData& journal) {
               journal.AddRunnerGroupMemberEdit(QStringLiteral("RUNNER_109"),
                                                {QStringLiteral("Aoi"), QStringLiteral("Ren")});
             },
             [&] { return Runner(desk, "RUNNER_109").GroupMemberCount() == 2; });
       },
       [&](const frmRunnerInfo& window) {
         EXPECT_TRUE(Label(window, "lblClubName").isHidden());
         // With the club label hidden, the name label takes over its room. At 96 dots per inch,
         // 6615 twips are 441 pixels; only a lower limit is checked, so a wider label passes too.
         EXPECT_GE(Label(window, "lblRunnerName").minimumWidth(),
                   Common::frmTwips::ToPixels(6615));
         EXPECT_EQ(Label(window, "lblRunnerName").text(),
                   Runner(desk, "RUNNER_109").RunnerNameWithGroupMemberAllName());
         EXPECT_EQ(Label(window, "lblRunnerName22").text(),
                   Runner(desk, "RUNNER_109").GroupMemberAllName());
       }},
      {"substitute", "RUNNER_110",
       [&] {
         RootRecords(
             [](OrvikClient2::clsChangesData& journal) {
               journal.AddRunnerSubstitutionEntryFlagEdit(QStringLiteral("RUNNER_110"), true);
             },
             [&] { return Runner(desk, "RUNNER_110").SubstitutionEntryFlag(); });
       },
       [&](const frmRunnerInfo& window) {
         EXPECT_EQ(Label(window, "lblRunnerName").text(),
                   Runner(desk, "RUNNER_110").RunnerName() + u' ' +
                       GetResourceText("RES_LABEL_RUNNER_CHANGED"));
         EXPECT_FALSE(Label(window, "lblClubName").isHidden());
       }},
      {"exclusion times", "RUNNER_111",
       [&] {
         RootRecords(
             [](OrvikClient2::clsChangesData& journal) {
               // The finish time of 40000 seconds is 11 hours, 6 minutes and 40 seconds, and the
               // 456 passed with it must appear as .45, cut and not rounded to .46. The exclusion
               // of 90 seconds appears as 0:01:30.
               journal.AddGotPrimaryExclusionTime(QStringLiteral("RUNNER_111"), Seconds(90));
               journal.AddGotPrimaryTime(QStringLiteral("RUNNER_111"), QStringLiteral("OK"),
                                         Seconds(3000), 456, Seconds(40000), 456);
             },
             [&] { return Runner(desk, "RUNNER_111").PrimaryExclusionTime() != 0; });
       },
       [&](const frmRunnerInfo& window) {
         EXPECT_EQ(Label(window, "lblPrimaryFinishTime").text(), QStringLiteral("11:06:40.45"))
             << "hundredths whatever the event shows";
         EXPECT_FALSE(Label(window, "lblGross").isHidden());
         EXPECT_FALSE(Label(window, "lblGrossCaption").isHidden());
         EXPECT_EQ(Label(window, "lblPrimaryExclusionTime").text(), QStringLiteral("0:01:30"));
       }},
      {"a late start entered", "RUNNER_114",
       [&] {
         RootRecords(
             [](OrvikClient2::clsChangesData& journal) {
               // The 120 seconds reach the desk as a penalty time above zero, and that alone must
               // add the late start text after the normal status.
               journal.AddCompulsoryResultEdit(QStringLiteral("RUNNER_114"), QString(), -1.0, 0,
                                               -1.0, 0, Seconds(120), 0);
             },
             [&] { return Runner(desk, "RUNNER_114").PenaltyTime() > 0; });
       },
       [&](const frmRunnerInfo& window) {
         EXPECT_EQ(Label(window, "lblStatus").text(),
                   Runner(desk, "RUNNER_114").StatusToString() + u' ' +
                       GetResourceText("RES_LABEL_LATE_START_ENTERED"));
       }},
      {"an unconfirmed message", "RUNNER_112",
       [&] {
         RootRecords(
             [&](OrvikClient2::clsChangesData& journal) {
               // The two entries contradict each other: the runner is first set to DNS and then
               // gets an OK time, with a finish 3000 seconds after the listed start. Together they
               // must produce exactly one notice, which the wait counts on the desk.
               const QString id = QStringLiteral("RUNNER_112");
               journal.AddCompulsoryResultEdit(id, QStringLiteral("DNS"), -1.0, 0, -1.0, 0, 0.0, 0);
               const double start = Runner(root, "RUNNER_112").StartListStartTime();
               journal.AddGotPrimaryTime(id, QStringLiteral("OK"), Seconds(3000), 0,
                                         start + Seconds(3000), 0);
             },
             [&] { return Runner(desk, "RUNNER_112").NoticeLogCount() == 1; });
       },
       [&](const frmRunnerInfo& window) {
         EXPECT_FALSE(window.CheckButton()->isHidden());
         EXPECT_EQ(window.CheckButton()->FillColor(), QColor(255, 170, 170));
         EXPECT_EQ(window.CheckButton()->ForeColor1(), QColor(64, 0, 0));
       }},
      {"all messages confirmed", "RUNNER_112",
       [&] {
         RootRecords(
             [](OrvikClient2::clsChangesData& journal) {
               // Confirming the message left by the previous case brings the unconfirmed count to
               // zero. The button must stay visible, since the message still exists, and change
               // only from the red to the grey colours.
               journal.AddRunnerNoticeConfirm(QStringLiteral("RUNNER_112"), 1, true);
             },
             [&] { return Runner(desk, "RUNNER_112").SuspiciousMessageUnconfirmedCount() == 0; });
       },
       [&](const frmRunnerInfo& window) {
         EXPECT_FALSE(window.CheckButton()->isHidden());
         EXPECT_EQ(window.CheckButton()->FillColor(), QColor(204, 204, 204));
         EXPECT_EQ(window.CheckButton()->ForeColor1(), QColor(96, 96, 96));
       }},
      {"two Emit cards with the same weak unit", "RUNNER_106",
       [&] {
         RootRecords(
             [](OrvikClient2::clsChangesData& journal) {
               // The second card number must be known at the desk before that card is read. The
               // read is built with code 45, and the label must then list 45 before 61, naming
               // each code once even though the runner has two cards.
               journal.AddRunnerMultiCardNumberEdit(QStringLiteral("RUNNER_106"), 223345, 0, 0, 0);
             },
             [&] { return Runner(desk, "RUNNER_106").CardNumber2() == 223345; });
         ReadAtRoot(CardViewsTest::EmitRunOfA(223345, CardViewsTest::Hms(10, 21, 0),
                                              QStringLiteral("ECB"), {45}),
                    "RUNNER_106", 2);
       },
       [&](const frmRunnerInfo& window) {
         EXPECT_FALSE(Label(window, "lblBattery").isHidden());
         EXPECT_EQ(Label(window, "lblBattery").text(),
                   GetResourceText("RES_MESSAGE_EMIT_PUNCH_BATTERY_SHORT") +
                       QStringLiteral(" 45 61"));
       }},
  };
  // A fatal failure inside a check leaves only that function, so the window is still closed and
  // the next case runs. A fatal failure in a preparation ends the whole test, because later cases
  // may depend on it.
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    if (each.prepare) {
      ASSERT_NO_FATAL_FAILURE(each.prepare());
    }
    frmRunnerInfo* window = OpenOnDesk(QString::fromLatin1(each.runnerId));
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->ObjectPane()->isHidden());
    each.check(*window);

    window->close();
  }
}

// Every panel of a SPORTident runner and of an Emit runner, and the empty
// state, as the operator sees them; no text is cut.
TEST_F(RunnerInfoDisplayTest, Screenshots) {
  // The size is adjusted after each panel change so that the picture fits the panel now in front.
  // The file name carries runner and panel number, as in frmRunnerInfo-RUNNER_104-panel0, so no
  // picture overwrites another.
  for (const char* runnerId : {"RUNNER_104", "RUNNER_106"}) {
    frmRunnerInfo* window = OpenOnDesk(QString::fromLatin1(runnerId));
    ASSERT_NE(window, nullptr);
    for (int panel = 0; panel < frmRunnerInfo::kPanelCount; ++panel) {
      window->PanelButton(panel)->Click();
      window->adjustSize();
      EXPECT_TRUE(SaveWindowScreenshot(
          *window, QStringLiteral("frmRunnerInfo-%1-panel%2").arg(QLatin1String(runnerId)).arg(panel)));
    }
  }
  // An unknown runner still gets a window, but its content pane is hidden.
  frmRunnerInfo* empty = OpenOnDesk(QStringLiteral("RUNNER_9999"));
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(empty->ObjectPane()->isHidden());
  EXPECT_TRUE(SaveWindowScreenshot(*empty, QStringLiteral("frmRunnerInfo-empty")));
}

}  // namespace
}  // namespace OrvikClientCtrl2
